// The line-up editor and the chapter start windows over a role's roster: picking, swapping, emptying
// and the same-kind refusal change only the working plan, with their deploy sounds; the chapter start
// window shows the line-up and opens the editor.
#include <gtest/gtest.h>

#include <array>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "battle_client/BattleClientTestUtil.h"
#include "config/ConfigTextTable.h"
#include "core/text/TextConfigMgr.h"
#include "features/heroes/screens/HeroItem.h"
#include "engine/Asset.h"
#include "features/heroes/data/HeroDataMgr.h"
#include "features/heroes/data/HeroRoleData.h"
#include "features/heroes/data/HeroSessionHooks.h"
#include "battle_client/session/SelectChapterDataMgr.h"
#include "features/stages/ChapterPassAwardUI.h"
#include "features/stages/ChapterStartUI.h"
#include "features/stages/StagesHooks.h"
#include "features/stages/StagesTestHooks.h"
#include "battle_client/session/LevelCfgMgr.h"
#include "config/FuncGateOverrideTestUtil.h"
#include "config/mgr/ConfigHooks.h"
#include "config/schema/Chapter.h"
#include "engine/ui/RectTransform.h"
#include "ui/framework/kit/KitTypes.h"
#include "ui/framework/kit/UIImageEffect.h"
#include "session/player/PlayerLevelData.h"
#include "features/stages/ChapterStrategyUI.h"
#include "engine/ui/LoopListView.h"
#include "features/stages/ClimbTowerFriendLstUI.h"
#include "ui/common/GetRewardUI.h"
#include "ui/common/RewardItem.h"
#include "engine/ui/Graphic.h"
#include "features/stages/ClimbTowerSideUI.h"
#include "features/stages/ClimbTowerUI.h"
#include "config/schema/GamePlaySkill.h"
#include "core/events/GameEvent.h"
#include "core/util/RedNoteMgr.h"
#include "ui/common/RedNoteIcon.h"
#include "core/events/schema/UIEventsAToH.h"
#include "core/events/schema/UIEventsHToZ.h"
#include "core/events/schema/LogicEvents.h"
#include "protocol/schema/ChapterFlow.h"
#include "features/stages/EmbattleUI.h"
#include "features/stages/DailyChallengeUI.h"
#include "features/stages/DailyChallengeDataMgr.h"
#include "config/mgr/AttrDataConfigMgr.h"
#include "config/schema/Attribute.h"
#include "config/schema/Hero.h"
#include "features/heroes/data/HeroDataEntry.h"
#include "ui/framework/SwitchPageMgr.h"
#include "ui/framework/kit/UIButton.h"
#include "protocol/schema/catalogue.h"
#include "session/datacenter/DataCenterSys.h"
#include "session/player/PlayerData.h"
#include "ui/framework/UIManager.h"
#include "ui/framework/UISys.h"
#include "ui/framework/UiTestUtil.h"
#include "config/mgr/ClimbTowerCfgMgr.h"
#include "config/mgr/DailyChallengeConfigMgr.h"
#include "config/schema/ClimbTower.h"
#include "core/events/EventOwner.h"
#include "core/util/TimeUtil.h"
#include "features/stages/ChallengeDataMgr.h"
#include "features/stages/ClimbTowerDataMgr.h"
#include "features/stages/ResLevelDataMgr.h"
#include "features/stages/ResLevelUI.h"
#include "features/stages/StagesModules.h"
#include "net/game/GameClient.h"
#include "protocol/package/CSPkg.h"
#include "protocol/schema/ChallengeTower.h"
#include "protocol/schema/Constants.h"
#include "protocol/schema/RoleProfile.h"
#include "session/player/PlayerDataHooks.h"
#include "session/player/PrivilegeDataMgr.h"

namespace KyvGame::BattleTest {
namespace {

class StagesUiTest : public BattleClientFixture {
protected:
    void SetUp() override {
        BattleClientFixture::SetUp();
        // The window templates hold the kit's components.
        WukGame::RegisterKitTypes();
        const char* src = std::getenv("GC_SOURCE_DIR");
        for (const auto& entry : std::filesystem::directory_iterator(std::filesystem::path(src ? src : ".") / "data/ui/UI")) {
            std::ifstream in(entry.path());
            std::stringstream text;
            text << in.rdbuf();
            Engine::Resources::AddFile("UI/" + entry.path().filename().string(), text.str());
        }
        TextConfigMgr::SetTableReader(ConfigTextTableReader());
        InstallHeroSessionHooks();
        UISys::Instance().ResetForTests();
        ASSERT_TRUE(UISys::Instance().OnInit());
    }
    void TearDown() override {
        UISys::Instance().ResetForTests();
        StagesModules::ResetForTests();
        TimeUtil::ServerTime = 0;
        HeroRoleData::Instance().Clear();
        BattleClientFixture::TearDown();
    }
    void Frame(float dt = 1.0f / 30.0f) override {
        BattleClientFixture::Frame(dt);
        UISys::Instance().OnUpdate();
    }
    // Heroes (number, id) and the plan's numbers in slot order.
    void Roster(const std::vector<std::pair<uint32_t, uint32_t>>& heroes, const std::vector<uint32_t>& plan) {
        auto data = std::make_unique<net::CSHeroData>();
        data->IsAll = 1;
        data->BagSize = 100;
        data->HeroNum = static_cast<uint32_t>(heroes.size());
        for (size_t i = 0; i < heroes.size(); ++i) {
            data->HeroList[i].HeroNO = heroes[i].first;
            data->HeroList[i].HeroID = heroes[i].second;
            data->HeroList[i].Level = 3;
            data->HeroList[i].Star = 1;
        }
        PlayerData& player = *DataCenterSys::Instance().CurPlayerData();
        player.UpdateHeroData(data.get());
        auto fight = std::make_unique<net::CSFightPlanData>();
        fight->HeroNum = static_cast<uint32_t>(plan.size());
        for (size_t i = 0; i < plan.size(); ++i) fight->HeroList[i] = plan[i];
        player.UpdateFightPlan(*fight);
    }
    template <class W>
    W* Open(std::function<void(W*)> onCreated = nullptr) {
        UISys::Mgr()->ShowWindowAsync<W>(std::move(onCreated), false, false);
        PumpUntil([] { return UiTest::CreatedWindow<W>() != nullptr; }, 60);
        return UiTest::CreatedWindow<W>();
    }
    HeroDataEntryPtr Hero(uint32_t no) { return HeroRoleData::RosterOrEmpty().GetDataEntry(no); }
    // A role with both chapters of resource challenge 31 passed and the challenge modules listening;
    // the caller resets the player data hooks.
    void PassBothResourceChapters() {
        StagesTest::InstallLevelRecordHooks();
        auto role = std::make_unique<PlayerData>();
        role->roleid = kRoleId;
        DataCenterSys::Instance().SetCurPlayerData(std::move(role));
        for (int32_t level : {30101, 30201}) {
            ChapterInfo* record = DataCenterSys::Instance().CurPlayerData()->LevelData().GetChapterInfo(1, level);
            ASSERT_NE(record, nullptr) << level;
            record->PassCount = 1;
        }
        ChallengeNetMgr::Instance().Init();
        ResLevelNetMgr::Instance().Init();
    }
};

TEST_F(StagesUiTest, TheLineUpEditorChangesOnlyItsWorkingPlan) {
    // Hero 4 is a second copy of hero 1's kind.
    Roster({{1, 1001}, {2, 1002}, {3, 1011}, {4, 1001}}, {1, 2, 0, 0, 0});
    EmbattleUI* w = Open<EmbattleUI>([](EmbattleUI* e) { e->InitUIType(EmbattleType::Normal); });
    ASSERT_NE(w, nullptr);
    using Plan = std::vector<uint32_t>;
    EXPECT_EQ(w->WorkingPlan(), (Plan{1, 2, 0, 0, 0}));
    EXPECT_EQ(w->PickedSlot(), 2);
    EXPECT_TRUE(w->sounds.empty());
    EXPECT_EQ(w->Roster().size(), 4u);
    struct Step {
        const char* name;
        std::function<void()> act;
        Plan plan;
        int picked;
        std::vector<uint32_t> sounds;
        std::string tip;
    };
    const std::vector<Step> steps = {
        {"a roster hero fills the picked slot", [&] { w->OnChangHeroLick(Hero(3)); }, {1, 2, 3, 0, 0}, 3, {311}, ""},
        {"a second copy of a kind on the plan is refused", [&] { w->OnChangHeroLick(Hero(4)); }, {1, 2, 3, 0, 0}, 3, {311}, "不能上阵相同的英雄"},
        {"a hero on the plan leaves it", [&] { w->OnChangHeroLick(Hero(2)); }, {1, 0, 3, 0, 0}, 1, {311, 312}, ""},
        {"another slot becomes the picked one", [&] { w->OnClickPickHero(w->Slots()[0]); }, {1, 0, 3, 0, 0}, 0, {311, 312, 200}, ""},
        {"the picked slot clicked again is emptied and stays picked", [&] { w->OnClickPickHero(w->Slots()[0]); }, {0, 0, 3, 0, 0}, 0,
         {311, 312, 200, 312}, ""},
        {"saving a plan with a gap only tells", [&] { w->m_btnSaveHeroGroup->onClick.Invoke(); }, {0, 0, 3, 0, 0}, 0, {311, 312, 200, 312},
         "阵容未满"},
    };
    for (const Step& step : steps) {
        tips.clear();
        step.act();
        EXPECT_EQ(w->WorkingPlan(), step.plan) << step.name;
        EXPECT_EQ(w->PickedSlot(), step.picked) << step.name;
        EXPECT_EQ(w->sounds, step.sounds) << step.name;
        EXPECT_EQ(tips.empty() ? std::string() : tips.back(), step.tip) << step.name;
    }
    // The server's plan is untouched by all of it.
    const auto& serverPlan = HeroRoleData::RosterOrEmpty().GetCurFightPlanList();
    ASSERT_GE(serverPlan.size(), 2u);
    EXPECT_EQ(serverPlan[1]->HeroNO, 2u);
    EXPECT_TRUE(w->m_btnOnekeyUp->sceneObject()->activeSelf());
    EXPECT_FALSE(w->m_btnOnekeyDown->sceneObject()->activeSelf());
}

// The fifth hero fills the plan: the fill button gives way to the empty one and the pick stays on the
// fifth slot. A further hero replaces the picked slot's, whose roster icon loses its mark; saving a full
// plan tells so, and the empty button clears every slot.
TEST_F(StagesUiTest, AFullLineUpReplacesThePickedHeroAndEmptiesAtOnce) {
    Roster({{1, 1001}, {2, 1002}, {3, 1011}, {4, 1012}, {5, 1021}, {6, 5001}}, {1, 2, 3, 4, 0});
    EmbattleUI* w = Open<EmbattleUI>([](EmbattleUI* e) { e->InitUIType(EmbattleType::Normal); });
    ASSERT_NE(w, nullptr);
    using Plan = std::vector<uint32_t>;
    EXPECT_EQ(w->PickedSlot(), 4);
    EXPECT_TRUE(w->m_btnOnekeyUp->sceneObject()->activeSelf());
    w->OnChangHeroLick(Hero(5));
    EXPECT_EQ(w->WorkingPlan(), (Plan{1, 2, 3, 4, 5}));
    EXPECT_EQ(w->PickedSlot(), 4);
    EXPECT_FALSE(w->m_btnOnekeyUp->sceneObject()->activeSelf());
    EXPECT_TRUE(w->m_btnOnekeyDown->sceneObject()->activeSelf());
    // Hero 5's icon in the roster rows of five.
    auto iconOf = [w](uint32_t heroNo) -> HeroItem* {
        for (size_t at = 0; at < w->Roster().size(); ++at) {
            if (w->Roster()[at]->HeroNO != heroNo) continue;
            const size_t row = at / 5;
            return row < w->Rows().size() ? w->Rows()[row]->GetItem(static_cast<int>(at % 5)) : nullptr;
        }
        return nullptr;
    };
    ASSERT_NE(iconOf(5), nullptr);
    EXPECT_TRUE(iconOf(5)->m_goPick->activeSelf());
    tips.clear();
    w->m_btnSaveHeroGroup->onClick.Invoke();
    EXPECT_EQ(tips, (std::vector<std::string>{TextConfigMgr::Instance().GetText(EmbattleUI::kTextSaved)}));

    w->OnChangHeroLick(Hero(6));
    EXPECT_EQ(w->WorkingPlan(), (Plan{1, 2, 3, 4, 6}));
    EXPECT_EQ(w->PickedSlot(), 4);
    ASSERT_NE(iconOf(5), nullptr);
    EXPECT_FALSE(iconOf(5)->m_goPick->activeSelf()) << "the replaced hero loses its mark";
    ASSERT_NE(iconOf(6), nullptr);
    EXPECT_TRUE(iconOf(6)->m_goPick->activeSelf());

    w->m_btnOnekeyDown->onClick.Invoke();
    EXPECT_EQ(w->WorkingPlan(), (Plan{0, 0, 0, 0, 0}));
    EXPECT_EQ(w->PickedSlot(), 0);
    EXPECT_TRUE(w->m_btnOnekeyUp->sceneObject()->activeSelf());
    EXPECT_FALSE(w->m_btnOnekeyDown->sceneObject()->activeSelf());
    EXPECT_EQ(w->sounds, (std::vector<uint32_t>{311, 311, 312}));
}

// The one-key sweep's confirmation with nothing left to sweep: the purchase cannot be unticked, and
// with more diamonds asked than the player has the confirm offers the quick buy and closes.
TEST_F(StagesUiTest, TheOneKeySweepConfirmationKeepsThePurchaseWhenNothingIsLeftToSweep) {
    ResLevelTipUI* tip = Open<ResLevelTipUI>();
    ASSERT_NE(tip, nullptr);
    constexpr int32_t kDiamond = 3;
    PlayerData& player = *DataCenterSys::Instance().CurPlayerData();
    const int64_t cost = static_cast<int64_t>(player.GetMoney(kDiamond)) + 1;
    tip->SetData(3, 31, 0, 2, kDiamond, static_cast<int32_t>(cost), "钻石");
    TextConfigMgr& texts = TextConfigMgr::Instance();
    EXPECT_TRUE(tip->IsBuy());
    const std::string buyOnly = tip->m_textContent->text();
    EXPECT_FALSE(buyOnly.empty());
    tips.clear();
    tip->m_toggleBtn->SetIsOn(false);
    EXPECT_TRUE(tip->m_toggleBtn->isOn());
    EXPECT_TRUE(tip->IsBuy());
    EXPECT_EQ(tips, (std::vector<std::string>{texts.GetText(ResLevelTipUI::kTextCannotUntick)}));
    EXPECT_EQ(tip->m_textContent->text(), buyOnly);

    int quickBuys = 0;
    EventOwner listener;
    GameEvent::AddListener(IShopUI_Event::ShowQuickBuyUI(), EventListener::Callable(&listener, [&quickBuys] { ++quickBuys; }));
    tip->m_btnConfirm->onClick.Invoke();
    EXPECT_EQ(quickBuys, 1);
    PumpUntil([] { return UiTest::CreatedWindow<ResLevelTipUI>() == nullptr; }, 30);
    EXPECT_EQ(UiTest::CreatedWindow<ResLevelTipUI>(), nullptr);
}

// Challenge 31 with both chapters passed: only the last passed one has the sweep button, the first its
// passed mark. With the free sweeps used and every buy made, a sweep tells that no buy is left and the
// one-key sweep that nothing is left at all.
TEST_F(StagesUiTest, ResourceLevelsWithEveryBuyMadeRefuseTheSweeps) {
    struct ResetHooks {
        ~ResetHooks() { PlayerDataHooks::Reset(); }
    } resetHooks;
    PassBothResourceChapters();
    ASSERT_FALSE(HasFatalFailure());
    StagesTest::DeliverChallengeActivities({{.id = 3, .funcType = ResLevelDataMgr::kFuncResLevel}, {.id = 31, .group = 3, .funcType = 120, .free = 2, .buyMax = 3}});
    // Free 2, bought 3 of 3, swept 5: nothing left.
    auto pkg = StagesTest::NoticePkg(net::netMacros::CS_CMD_NOTIFY_REPLICA_CHALLENGE_DATA);
    net::CSNotifyReplicaChallengeData& n = *pkg->Body->NotifyReplicaChallengeData();
    n.Count = 1;
    n.List[0].ChallengeID = 31;
    n.List[0].BuyBattleNum = 3;
    n.List[0].SaoDangCount = 5;
    StagesTest::Deliver(*pkg);
    ResLevelUI* w = Open<ResLevelUI>();
    ASSERT_NE(w, nullptr);
    w->InitUI(0);
    ASSERT_EQ(w->Tabs().size(), 1u);
    ASSERT_EQ(w->Items().size(), 2u);
    ResLevelItem* first = w->Items()[0];
    ResLevelItem* last = w->Items()[1];
    EXPECT_FALSE(first->m_btnSweep->sceneObject()->activeSelf());
    EXPECT_TRUE(first->m_goHasPass->activeSelf());
    EXPECT_TRUE(last->m_btnSweep->sceneObject()->activeSelf());
    EXPECT_FALSE(last->m_goHasPass->activeSelf());
    EXPECT_FALSE(last->m_goSweepCost->activeSelf()) << "no buy left to price";
    EXPECT_TRUE(last->m_textSweep->sceneObject()->activeSelf());
    TextConfigMgr& texts = TextConfigMgr::Instance();
    tips.clear();
    last->m_btnSweep->onClick.Invoke();
    EXPECT_EQ(tips, (std::vector<std::string>{texts.GetText(ResLevelItem::kTextNoBuys)}));
    tips.clear();
    w->m_btnOneKeySweep->onClick.Invoke();
    EXPECT_EQ(tips, (std::vector<std::string>{texts.GetText(ResLevelUI::kTextNothingLeft)}));
    EXPECT_EQ(UiTest::CreatedWindow<ResLevelTipUI>(), nullptr);
}

// A notice that closes the resource challenge group replaces the records the windows were filled from
// and refreshes nothing of theirs: their tabs, rows and buttons go on with the challenge they show,
// also after the challenge's data changes, and the rule window asked for just before fills from the
// group it was asked for.
TEST_F(StagesUiTest, TheResourceLevelWindowsGoOnWhenTheirChallengeGroupCloses) {
    struct ResetHooks {
        ~ResetHooks() { PlayerDataHooks::Reset(); }
    } resetHooks;
    PassBothResourceChapters();
    ASSERT_FALSE(HasFatalFailure());
    const auto data = [](int32_t bought, int32_t swept) {
        auto pkg = StagesTest::NoticePkg(net::netMacros::CS_CMD_NOTIFY_REPLICA_CHALLENGE_DATA);
        net::CSNotifyReplicaChallengeData& n = *pkg->Body->NotifyReplicaChallengeData();
        n.Count = 1;
        n.List[0].ChallengeID = 31;
        n.List[0].BuyBattleNum = bought;
        n.List[0].SaoDangCount = swept;
        StagesTest::Deliver(*pkg);
    };
    StagesTest::DeliverChallengeActivities({{.id = 3, .funcType = ResLevelDataMgr::kFuncResLevel}, {.id = 31, .group = 3, .funcType = 120, .free = 2, .buyMax = 3}});
    data(0, 1);
    ResLevelUI* w = Open<ResLevelUI>();
    ASSERT_NE(w, nullptr);
    w->InitUI(0);
    ResLevelGainPrizeUI* prizes = Open<ResLevelGainPrizeUI>();
    ASSERT_NE(prizes, nullptr);
    prizes->InitUI(0);
    ASSERT_EQ(w->Tabs().size(), 1u);
    ASSERT_EQ(w->Items().size(), 2u);
    ASSERT_EQ(prizes->Tabs().size(), 1u);
    ResLevelItem* last = w->Items()[1];
    ASSERT_TRUE(last->m_btnSweep->sceneObject()->activeSelf());
    // The rule window loads as the mini-game build loads its windows, after the notices below.
    UiTest::ScopedManualPreloader preloading;
    UiTest::ManualPreloader& preloader = preloading.preloader;
    preloader.instant = {"ResLevelTipUI"};
    w->m_btnTips->onClick.Invoke();

    StagesTest::DeliverChallengeActivities({{.id = 6, .funcType = 122}});
    data(3, 5);
    preloader.FinishAll();
    PumpUntil([] { return UiTest::CreatedWindow<ChallengeBattleRuleUI>() != nullptr; }, 60);
    ASSERT_NE(UiTest::CreatedWindow<ChallengeBattleRuleUI>(), nullptr);
    EXPECT_EQ(UiTest::CreatedWindow<ChallengeBattleRuleUI>()->m_textRule->text(), ChallengeBattleRuleUI::JoinedRuleText(3));
    ASSERT_EQ(w->Items().size(), 2u);
    EXPECT_TRUE(last->m_btnSweep->sceneObject()->activeSelf());
    tips.clear();
    last->m_btnSweep->onClick.Invoke();
    EXPECT_TRUE(tips.empty()) << "the sweep left as the row shows it";
    w->m_btnOneKeySweep->onClick.Invoke();
    PumpUntil([] { return UiTest::CreatedWindow<ResLevelTipUI>() != nullptr; }, 60);
    EXPECT_NE(UiTest::CreatedWindow<ResLevelTipUI>(), nullptr) << "the sweep and buys left as the page shows them";
    EXPECT_TRUE(tips.empty());
    // A tab of the closed group asks the gate of its challenge, as the client does, and opens no page.
    testing::FuncGateOverride gates;
    gates.Install();
    struct RemoveGates {
        ~RemoveGates() { testing::FuncGateOverride::Remove(); }
    } removeGates;
    w->Tabs()[0]->gameObject()->GetComponent<Engine::Button>()->onClick.Invoke();
    prizes->Tabs()[0]->gameObject()->GetComponent<Engine::Button>()->onClick.Invoke();
    EXPECT_EQ(gates.askedWithTip, (std::vector<int32_t>{120, 120}));
    EXPECT_EQ(w->Items().size(), 2u);
    EXPECT_EQ(prizes->Items().size(), 2u);
}

// The box rewards are re-sorted on every challenge update (claimed boxes last), and the list then starts
// again from its first box.
TEST_F(StagesUiTest, TheBoxRewardsListStartsAgainFromItsFirstBoxOnAnUpdate) {
    ChallengeNetMgr::Instance().Init();
    ResLevelNetMgr::Instance().Init();
    StagesTest::DeliverChallengeActivities({{.id = 3, .funcType = ResLevelDataMgr::kFuncResLevel}, {.id = 31, .group = 3, .funcType = 120, .free = 2, .buyMax = 3}});
    ResLevelGainPrizeUI* w = Open<ResLevelGainPrizeUI>();
    ASSERT_NE(w, nullptr);
    w->InitUI(0);
    ASSERT_NE(w->RecycleList(), nullptr);
    Engine::LoopListView* view = w->RecycleList()->LoopRectView();
    ASSERT_NE(view, nullptr);
    ASSERT_EQ(view->ItemTotalCount(), 2);
    // A viewport shorter than one box, so that the list can rest on the second one.
    view->scrollRect()->viewRect()->SetSizeWithCurrentAnchors(Engine::RectTransform::Axis::Vertical, 10);
    view->MovePanelToItemIndex(1);
    view->UpdateListView();
    ASSERT_FALSE(view->ShownItemIndexes().empty());
    ASSERT_EQ(view->ShownItemIndexes().front(), 1);
    if (auto* ev = GameEvent::Get<IBattleUI>()) ev->OnPlayerChallengeDataUpdate();
    view->UpdateListView();
    ASSERT_FALSE(view->ShownItemIndexes().empty());
    EXPECT_EQ(view->ShownItemIndexes().front(), 0);
    EXPECT_EQ(view->ItemTotalCount(), 2);
}

// The profession tabs are the kit's tabs: click sound 5, the all-professions tab selected at first, one
// tab selected at a time; the roster rows recycle and follow the filter.
TEST_F(StagesUiTest, TheLineUpEditorsProfessionTabsSelectOneAtATimeAndFilterTheRoster) {
    Roster({{1, 1001}, {2, 1002}, {3, 1011}, {4, 1001}, {5, 1002}, {6, 1011}}, {1});
    EmbattleUI* w = Open<EmbattleUI>([](EmbattleUI* e) { e->InitUIType(EmbattleType::Normal); });
    ASSERT_NE(w, nullptr);
    ASSERT_NE(w->AllTab(), nullptr);
    EXPECT_TRUE(w->AllTab()->IsSelect());
    EXPECT_EQ(w->AllTab()->ClickSoundName, EmbattleUI::kTabSound);
    ASSERT_FALSE(w->RaceTabs().empty());
    for (SwitchTabItem* tab : w->RaceTabs()) {
        EXPECT_FALSE(tab->IsSelect());
        EXPECT_EQ(tab->ClickSoundName, EmbattleUI::kTabSound);
        ASSERT_NE(tab->gameObject(), nullptr);
        const auto* kit = tab->gameObject()->GetComponent<WukGame::UIButton>();
        ASSERT_NE(kit, nullptr) << "the tab clicks through the kit's button";
        EXPECT_EQ(kit->clickSoundName, EmbattleUI::kTabSound);
    }
    ASSERT_NE(w->RosterList(), nullptr);
    Engine::LoopListView* view = w->RosterList()->LoopRectView();
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->ItemTotalCount(), 2) << "six heroes in rows of five";
    ASSERT_FALSE(w->Rows().empty());
    // A profession with heroes on the roster.
    const HeroDataEntryPtr first = Hero(1);
    ASSERT_TRUE(first && first->BaseCfg());
    const auto profession = static_cast<int32_t>(first->BaseCfg()->ProfessionID);
    SwitchTabItem* chosen = nullptr;
    for (size_t i = 0; i < w->RaceTabs().size(); ++i)
        if (AttrDataConfigMgr::Instance().GetShowAttrCfg()[i]->AttrID == profession) chosen = w->RaceTabs()[i];
    ASSERT_NE(chosen, nullptr) << "a tab of profession " << profession;
    w->OnClickTab(chosen, profession);
    EXPECT_FALSE(w->AllTab()->IsSelect());
    for (SwitchTabItem* tab : w->RaceTabs()) EXPECT_EQ(tab->IsSelect(), tab == chosen);
    ASSERT_FALSE(w->Roster().empty());
    for (const HeroDataEntryPtr& hero : w->Roster()) EXPECT_EQ(static_cast<int32_t>(hero->BaseCfg()->ProfessionID), profession);
    EXPECT_LT(w->Roster().size(), 6u);
    w->OnClickTab(nullptr, 0);
    EXPECT_TRUE(w->AllTab()->IsSelect());
    for (SwitchTabItem* tab : w->RaceTabs()) EXPECT_FALSE(tab->IsSelect());
    EXPECT_EQ(w->Roster().size(), 6u);
}

// The daily rule popup sits in the shared pop-up frame; a box's reward preview names each reward in
// its quality's colours with the quality's outline.
TEST_F(StagesUiTest, TheDailyRulesUseThePopUpFrameAndThePreviewColoursItsNames) {
    DailyChallengeDataMgr::Instance().LevelID = 60101;
    DailyChallengeRuleUI* rules = Open<DailyChallengeRuleUI>();
    ASSERT_NE(rules, nullptr);
    ASSERT_NE(rules->PopBG(), nullptr);
    ASSERT_NE(rules->PopBG()->m_textTitle, nullptr);
    EXPECT_EQ(rules->PopBG()->m_textTitle->text(), TextConfigMgr::Instance().GetText(DailyChallengeRuleUI::kTextTitle));
    ASSERT_NE(rules->PopBG()->m_btnClose, nullptr);
    rules->PopBG()->m_btnClose->onClick.Invoke();
    PumpUntil([] { return UISys::Mgr()->GetWindow<DailyChallengeRuleUI>() == nullptr; }, 30);
    EXPECT_EQ(UISys::Mgr()->GetWindow<DailyChallengeRuleUI>(), nullptr) << "the frame's close closes the popup";

    DailyChallengeUI* daily = Open<DailyChallengeUI>();
    ASSERT_NE(daily, nullptr);
    ASSERT_NE(daily->Preview(), nullptr);
    // The booty rows are filtered by the player's level.
    ConfigHooks::CurPlayer = [] { return std::optional<ConfigPlayerInfo>(ConfigPlayerInfo{10, 0}); };
    daily->Preview()->ShowAwardByBootyID(6001);
    ConfigHooks::CurPlayer = nullptr;
    ASSERT_EQ(daily->Preview()->RewardCount(), 2u);
    for (RewardItemEx* item : daily->Preview()->Rewards()) {
        ASSERT_NE(item, nullptr);
        ASSERT_NE(item->m_textName, nullptr);
        EXPECT_FALSE(item->m_textName->text().empty());
        if (item->m_textNameOutline) {
            EXPECT_TRUE(item->m_textNameOutline->enabled());
        }
    }
    DailyChallengeDataMgr::Instance().LevelID = 0;
}

TEST_F(StagesUiTest, TheChapterStartWindowShowsTheLineUpAndOpensTheEditor) {
    Roster({{1, 1001}, {2, 1002}, {3, 1011}}, {1, 2, 3});
    ChapterStartUI* w = Open<ChapterStartUI>();
    ASSERT_NE(w, nullptr);
    ASSERT_EQ(w->PlanItems().size(), 5u);
    for (size_t i = 0; i < 5; ++i) {
        EXPECT_EQ(w->PlanItems()[i]->m_entry != nullptr, i < 3) << i;
    }
    w->PlanItems()[1]->m_btnSelf->onClick.Invoke();
    ASSERT_TRUE(PumpUntil([] { return UISys::Mgr()->GetWindow<EmbattleUI>() != nullptr; }, 60));
    EmbattleUI* editor = UISys::Mgr()->GetWindow<EmbattleUI>();
    EXPECT_EQ(editor->WorkingPlan(), (std::vector<uint32_t>{1, 2, 3, 0, 0}));
    // An empty slot of the start window ignores clicks.
    UISys::Mgr()->CloseWindow(editor);
    PumpUntil([] { return false; }, 3);
    w->PlanItems()[4]->m_btnSelf->onClick.Invoke();
    PumpUntil([] { return false; }, 3);
    EXPECT_EQ(UISys::Mgr()->GetWindow<EmbattleUI>(), nullptr);
}

// Chapter 101: physical -0.1 and fire 0.2; nine suggested heroes, so two line-ups of four.
TEST_F(StagesUiTest, TheStrategySheetListsTheModifiersAndWholeLineUpsWithOwnership) {
    Roster({{1, 1001}}, {1});
    ChapterStrategyUI* w = Open<ChapterStrategyUI>([](ChapterStrategyUI* s) { s->SetData(101); });
    ASSERT_NE(w, nullptr);
    ASSERT_NE(w->m_scrollRect, nullptr);
    EXPECT_EQ(w->m_scrollRect->content(), w->m_tfContent.get()) << "the sheet scrolls its content";
    ASSERT_EQ(w->Modifiers().size(), 2u);
    EXPECT_EQ(w->Modifiers()[0]->m_textHeroType->text(), "物理");
    EXPECT_EQ(w->Modifiers()[0]->m_textAttrsValue->text(), "+10%");
    EXPECT_EQ(w->Modifiers()[1]->m_textHeroType->text(), "火");
    EXPECT_EQ(w->Modifiers()[1]->m_textAttrsValue->text(), "-20%");
    EXPECT_FALSE(w->m_textTipsNoAttrs->sceneObject()->activeSelf());
    ASSERT_EQ(w->Groups().size(), 2u);
    EXPECT_EQ(w->Groups()[1]->m_textFormation->text(), "推荐阵容2");
    const auto& cards = w->Groups()[0]->Cards();
    ASSERT_EQ(cards.size(), 4u);
    EXPECT_TRUE(cards[0]->IsActive());
    EXPECT_FALSE(cards[1]->IsActive());
    EXPECT_EQ(cards[1]->LevelLabel(), "未拥有");
    EXPECT_TRUE(cards[1]->m_imgLockMask->sceneObject()->activeSelf());
    EXPECT_FALSE(cards[0]->m_imgLockMask->sceneObject()->activeSelf());
    for (size_t i = 0; i < cards.size(); ++i) EXPECT_EQ(cards[i]->m_imgCoreFlag->sceneObject()->activeSelf(), i == 3) << i;
    // Cards are clones of the line-up's hidden card template, placed beside it.
    for (const StrategyGroupItem* group : w->Groups()) {
        ASSERT_NE(group->m_itemHeroPlanPage.get(), nullptr);
        EXPECT_FALSE(group->m_itemHeroPlanPage->activeSelf());
        EXPECT_EQ(group->m_tfHeroContent->childCount(), static_cast<int>(group->Cards().size()) + 1);
        for (const StrategyHeroPlanPageItem* card : group->Cards()) {
            ASSERT_NE(card->gameObject(), nullptr);
            EXPECT_EQ(card->gameObject()->name().rfind("m_itemHeroPlanPage", 0), 0u) << card->gameObject()->name();
            EXPECT_TRUE(card->gameObject()->activeSelf());
        }
    }
    // The hero is obtained: the roster event refreshes the sheet.
    Roster({{1, 1001}, {2, 1002}}, {1});
    EXPECT_TRUE(w->Groups()[0]->Cards()[1]->IsActive());
}

TEST_F(StagesUiTest, TheTechniqueWindowShowsOneRowPerCompletePair) {
    struct Row {
        std::array<uint32_t, 4> ids;
        std::vector<bool> lines;
    };
    for (const Row& row : std::vector<Row>{{{0, 0, 7, 9}, {false}}, {{3, 5, 7, 0}, {false}}, {{3, 5, 7, 9}, {true, false}}, {{3, 0, 0, 9}, {}}}) {
        ResDef::GamePlaySkillCfg cfg;
        std::copy(row.ids.begin(), row.ids.end(), cfg.GongFaIDLst.begin());
        ClimbTowerGongFaUI* w = Open<ClimbTowerGongFaUI>([&cfg](ClimbTowerGongFaUI* g) { g->InitUI(cfg); });
        ASSERT_NE(w, nullptr);
        ASSERT_EQ(w->Rows().size(), row.lines.size()) << row.ids[0] << row.ids[1] << row.ids[2] << row.ids[3];
        for (size_t k = 0; k < row.lines.size(); ++k) EXPECT_EQ(w->Rows()[k]->m_goLine->activeSelf(), row.lines[k]);
        UISys::Mgr()->CloseWindow(w);
        PumpUntil([] { return false; }, 3);
    }
}

TEST_F(StagesUiTest, TheShortcutWindowOpensOnceWithItsPageAndTheTourOnlyTells) {
    auto* ev = GameEvent::Get<IClimbTowerUI>();
    ASSERT_NE(ev, nullptr);
    ClimbTowerUIController controller;
    controller.RegUIMessage();
    ev->OnShowClimbTowerCommonPage(ClimbTowerSubPage::GO_TOUR);
    ASSERT_TRUE(PumpUntil([] { return UISys::Mgr()->GetWindow<ClimbTowerShortcutUI>() != nullptr; }, 60));
    ClimbTowerShortcutUI* w = UISys::Mgr()->GetWindow<ClimbTowerShortcutUI>();
    EXPECT_EQ(w->m_textTitle->text(), "游历");
    auto* tour = dynamic_cast<ClimbTowerTourPage*>(w->CurPage());
    ASSERT_NE(tour, nullptr);
    // The tour layout: the close button's place and the page node's top padding; the tour's red
    // node is hidden and holds its effect.
    auto* close = Engine::RectTransform::Of(w->m_btnClose->transform());
    ASSERT_NE(close, nullptr);
    EXPECT_EQ(close->anchoredPosition(), Engine::Vector2(-42, -36));
    ASSERT_NE(w->m_vrtLygpPageNode, nullptr);
    EXPECT_EQ(w->m_vrtLygpPageNode->padding().top, 20);
    EXPECT_FALSE(tour->m_tfRedNode->sceneObject()->activeSelf());
    EXPECT_NE(tour->RedNodeEffect(), nullptr);
    // A second event, another style: nothing changes.
    ev->OnShowClimbTowerCommonPage(ClimbTowerSubPage::PREVIEW_RWD);
    PumpUntil([] { return false; }, 3);
    EXPECT_EQ(w->CurPage(), tour);
    EXPECT_EQ(w->m_textTitle->text(), "游历");
    tips.clear();
    tour->m_btnGoTour->onClick.Invoke();
    ASSERT_FALSE(tips.empty());
    EXPECT_EQ(tips.back(), "暂无可游历的关卡");
    // The rest-switch window needs a result with a new record.
    ev->OnShowClimbTowerRestSwitchUI(nullptr);
    ev->OnShowClimbTowerRestSwitchUI(std::make_shared<net::CSNotifyFinChapter>());
    PumpUntil([] { return false; }, 3);
    EXPECT_EQ(UISys::Mgr()->GetWindow<ClimbTowerRestSwitchUI>(), nullptr);
}

// Level 10101's boxes: 60 s without a boss, 120 s with one.
TEST_F(StagesUiTest, PassBoxesShowReachedCollectedAndUnreachedAndTheGetButtonAsksForTheBox) {
    ChapterInfo progress(1, 10101);
    progress.MaxPassTime = 100;
    progress.BossCnt = 0;
    // A level-10 role: the boxes' booty rows apply.
    ConfigHooks::CurPlayer = [] { return std::optional<ConfigPlayerInfo>(ConfigPlayerInfo{10, 0}); };
    ChapterPassAwardUI* w = Open<ChapterPassAwardUI>([&progress](ChapterPassAwardUI* p) { p->SetData(10101, &progress); });
    ConfigHooks::CurPlayer = nullptr;
    ASSERT_NE(w, nullptr);
    ASSERT_EQ(w->Items().size(), 2u);
    EXPECT_EQ(w->m_textTitle->text(), "1-1 通关奖励");
    auto shown = [](const auto& c) { return c && c->sceneObject()->activeSelf(); };
    ChapterPassRewardItem* first = w->Items()[0];
    ChapterPassRewardItem* second = w->Items()[1];
    // Each box's rewards are made from the row's own reward template, which stays hidden.
    for (ChapterPassRewardItem* row : w->Items()) {
        ASSERT_NE(row->m_itemReward, nullptr);
        EXPECT_FALSE(row->m_itemReward->activeSelf());
        ASSERT_FALSE(row->Rewards().empty());
        for (RewardItemEx* reward : row->Rewards()) EXPECT_EQ(reward->gameObject()->name(), "m_itemReward(Clone)");
    }
    EXPECT_TRUE(shown(first->m_btnGet));
    EXPECT_FALSE(shown(first->m_btnCantGet));
    // Reached by time but not by boss count.
    EXPECT_FALSE(shown(second->m_btnGet));
    EXPECT_TRUE(shown(second->m_btnCantGet));
    std::vector<std::array<int32_t, 4>> asked;
    StagesHooks::GetChapterBox = [&asked](int32_t level, int32_t time, int32_t bosses, bool all) { asked.push_back({level, time, bosses, all ? 1 : 0}); };
    first->m_btnGet->onClick.Invoke();
    second->m_btnCantGet->onClick.Invoke();
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_EQ(asked[0], (std::array<int32_t, 4>{10101, 60, 0, 0}));
    StagesHooks::ResetAll();
    // The box notification's collect time: only the finish image.
    SelectChapterDataMgr::Instance().UpdateChapterBoxGetTime(10101, 60, 0, 1700000000);
    EXPECT_TRUE(shown(first->m_imgFinish));
    EXPECT_FALSE(shown(first->m_btnGet) || shown(first->m_btnCantGet) || shown(first->m_tfRedPoint));
    EXPECT_FALSE(first->IsCanGet());
    SelectChapterDataMgr::Instance().OnRoleLogout();
}

// A role whose normal chapter is open to 10102, with these records (level, seconds, bosses): the window
// moves to the first level with a reached box left when a box is collected or the role's levels
// change, and stays where it is when none is left; a level without boxes changes nothing; without a
// record every box of the level is out of reach.
TEST_F(StagesUiTest, ThePassAwardsMoveToTheNextLevelWithABoxLeftAndStayWhenNoneIs) {
    StagesTest::InstallLevelRecordHooks();
    struct ResetHooks {
        ~ResetHooks() {
            PlayerDataHooks::Reset();
            SelectChapterDataMgr::Instance().OnRoleLogout();
        }
    } reset;
    auto role = std::make_unique<PlayerData>();
    role->roleid = kRoleId;
    DataCenterSys::Instance().SetCurPlayerData(std::move(role));
    PlayerData& player = *DataCenterSys::Instance().CurPlayerData();
    ChapterGroupInfo* normal = player.LevelData().GetChapterGroupInfo(1, 1);
    ASSERT_NE(normal, nullptr);
    normal->UnlockLevelID = 10102;
    for (const auto& [level, seconds, bosses] : std::vector<std::array<int32_t, 3>>{{10101, 100, 0}, {10102, 200, 1}}) {
        ChapterInfo* record = player.LevelData().GetChapterInfo(1, level);
        ASSERT_NE(record, nullptr) << level;
        record->MaxPassTime = seconds;
        record->BossCnt = bosses;
    }
    ConfigHooks::CurPlayer = [] { return std::optional<ConfigPlayerInfo>(ConfigPlayerInfo{10, 0}); };
    ChapterPassAwardUI* w = Open<ChapterPassAwardUI>([&player](ChapterPassAwardUI* p) { p->SetData(10101, player.GetChapterInfoByIdType(10101, 1)); });
    ASSERT_NE(w, nullptr);
    ASSERT_EQ(w->Items().size(), 2u);
    EXPECT_EQ(w->m_textTitle->text(), "1-1 通关奖励");
    // 10101's first box is collected; its second is out of reach, so 10102's box is the next one left.
    SelectChapterDataMgr::Instance().UpdateChapterBoxGetTime(10101, 60, 0, 1700000000);
    EXPECT_EQ(w->m_textTitle->text(), "1-2 通关奖励");
    ASSERT_EQ(w->Items().size(), 1u);
    EXPECT_TRUE(w->Items()[0]->IsCanGet());
    // The role's levels change: the window stays on the level that has the box.
    GameEvent::Get<IActorLogicEvent>()->OnMainPlayerLevelDataChange();
    EXPECT_EQ(w->m_textTitle->text(), "1-2 通关奖励");
    // That box collected too: none is left anywhere, and the window stays on the level shown.
    SelectChapterDataMgr::Instance().UpdateChapterBoxGetTime(10102, 120, 1, 1700000001);
    EXPECT_EQ(w->m_textTitle->text(), "1-2 通关奖励");
    ASSERT_EQ(w->Items().size(), 1u);
    EXPECT_FALSE(w->Items()[0]->IsCanGet());
    EXPECT_TRUE(w->Items()[0]->m_imgFinish->sceneObject()->activeSelf());
    // A level without box config leaves the window as it was.
    w->SetData(10103, player.GetChapterInfoByIdType(10103, 1));
    EXPECT_EQ(w->m_textTitle->text(), "1-2 通关奖励");
    EXPECT_EQ(w->Items().size(), 1u);
    UISys::Mgr()->CloseWindow(w);
    Frame();
    Frame();
    // Opened without a record: every box shows the cannot-get button.
    SelectChapterDataMgr::Instance().OnRoleLogout();
    ChapterPassAwardUI* bare = Open<ChapterPassAwardUI>([](ChapterPassAwardUI* p) { p->SetData(10101, nullptr); });
    ASSERT_NE(bare, nullptr);
    ASSERT_EQ(bare->Items().size(), 2u);
    for (ChapterPassRewardItem* row : bare->Items()) {
        EXPECT_FALSE(row->IsCanGet());
        EXPECT_TRUE(row->m_btnCantGet->sceneObject()->activeSelf());
        EXPECT_FALSE(row->m_btnGet->sceneObject()->activeSelf());
    }
    ConfigHooks::CurPlayer = nullptr;
}

// The eight modifiers in their fixed order, whatever order the table holds them in: physical, poison,
// water, fire, earth, electric, dark, light. A chapter without any shows the no-modifier tip alone.
TEST_F(StagesUiTest, TheStrategySheetListsTheModifiersInTheirOrderAndWithoutAnyShowsTheTip) {
    Roster({{1, 1001}}, {1});
    ChapterStrategyUI* w = Open<ChapterStrategyUI>([](ChapterStrategyUI* s) { s->SetData(301); });
    ASSERT_NE(w, nullptr);
    std::vector<std::pair<std::string, std::string>> rows;
    for (const StrategyAttrsItem* row : w->Modifiers()) rows.emplace_back(row->m_textHeroType->text(), row->m_textAttrsValue->text());
    EXPECT_EQ(rows, (std::vector<std::pair<std::string, std::string>>{{"物理", "+25%"}, {"毒", "+150%"}, {"水", "-125%"}, {"火", "+75%"},
                                                                      {"土", "-50%"}, {"电", "-225%"}, {"暗", "-175%"}, {"光", "+200%"}}));
    EXPECT_FALSE(w->m_textTipsNoAttrs->sceneObject()->activeSelf());
    w->SetData(302);
    EXPECT_TRUE(w->Modifiers().empty());
    Frame();
    EXPECT_EQ(w->m_tfAttrsContent->childCount(), 1) << "only the hidden row template";
    EXPECT_TRUE(w->m_textTipsNoAttrs->sceneObject()->activeSelf());
    EXPECT_EQ(w->Groups().size(), 1u) << "the line-up still shows";
}

TEST_F(StagesUiTest, TheTowerFriendListShowsTheFriendsOfOneFloorInListOrder) {
    StagesHooks::ClimbTowerFriends = [] {
        auto one = [](uint64_t id, const char* name, uint32_t rank, int32_t best) {
            ClimbTowerFriend f;
            f.roleId = id;
            f.roleName = name;
            f.guanZhiId = rank;
            f.bestLevelId = best;
            return f;
        };
        return std::vector<ClimbTowerFriend>{one(1, "Ann", 1, 40101), one(2, "Bo", 1, 40201), one(3, "Cy", 0, 40101)};
    };
    StagesHooks::ShowOfficerTitle = [](Engine::Text* text, uint32_t guanZhiId) {
        if (guanZhiId == 0 || text == nullptr) return false;
        text->SetText("【Clerk】");
        return true;
    };
    ClimbTowerFriendLstUI* w = Open<ClimbTowerFriendLstUI>();
    ASSERT_NE(w, nullptr);
    ASSERT_NE(w->PopBG(), nullptr);
    // A level without a tower row keeps the title empty and still lists the floor's friends (none here).
    w->InitUI(99999);
    EXPECT_TRUE(w->Friends().empty());
    EXPECT_EQ(w->PopBG()->m_textTitle ? w->PopBG()->m_textTitle->text() : std::string(), "");
    w->InitUI(40101);
    ASSERT_EQ(w->Friends().size(), 2u);
    EXPECT_EQ(w->Friends()[0].roleName, "Ann");
    EXPECT_EQ(w->Friends()[1].roleName, "Cy");
    ASSERT_NE(w->RecycleList(), nullptr);
    Engine::LoopListView* view = w->RecycleList()->LoopRectView();
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->ItemTotalCount(), 2);
    ClimbTowerFriendItem* first = w->ItemAt(0);
    ClimbTowerFriendItem* second = w->ItemAt(1);
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(first->m_textOfficer->text(), "【Clerk】");
    EXPECT_EQ(second->m_textOfficer->text(), "");
    EXPECT_EQ(second->m_textName->text(), "Cy");
    ASSERT_NE(w->PopBG()->m_textTitle, nullptr);
    EXPECT_EQ(w->PopBG()->m_textTitle->text().rfind("镇妖塔-", 0), 0u) << w->PopBG()->m_textTitle->text();

    // A long floor recycles its rows, and a new InitUI brings the list back to its first friend.
    StagesHooks::ClimbTowerFriends = [] {
        std::vector<ClimbTowerFriend> all;
        for (uint64_t i = 1; i <= 30; ++i) {
            ClimbTowerFriend f;
            f.roleId = i;
            f.roleName = "F" + std::to_string(i);
            f.bestLevelId = 40101;
            all.push_back(f);
        }
        return all;
    };
    w->InitUI(40101);
    EXPECT_EQ(view->ItemTotalCount(), 30);
    EXPECT_LT(view->ShownItemCount(), 30);
    view->MovePanelToItemIndex(20);
    view->UpdateListView();
    ASSERT_FALSE(view->ShownItemIndexes().empty());
    EXPECT_GT(view->ShownItemIndexes().front(), 0);
    w->InitUI(40101);
    ASSERT_FALSE(view->ShownItemIndexes().empty());
    EXPECT_EQ(view->ShownItemIndexes().front(), 0);
    ASSERT_NE(w->ItemAt(0), nullptr);
    EXPECT_EQ(w->ItemAt(0)->m_textName->text(), "F1");
    StagesHooks::ClimbTowerFriends = nullptr;
    StagesHooks::ShowOfficerTitle = nullptr;
}

bool IsGreyImage(const Engine::Ref<Engine::Image>& image) {
    const auto* effect = image ? image->sceneObject()->GetComponent<WukGame::UIImageEffect>() : nullptr;
    return effect && effect->IsGray();
}

// Elite chapter 501 with stars 0 and 2 reached (5): goals 0 and 2 first, goal 1 last and grey.
TEST_F(StagesUiTest, EliteGoalsPutTheReachedFirstAndGiveTheStarsByPlace) {
    // A role with a record of every level.
    StagesTest::InstallLevelRecordHooks();
    auto role = std::make_unique<PlayerData>();
    role->roleid = kRoleId;
    DataCenterSys::Instance().SetCurPlayerData(std::move(role));
    ChapterInfo* record = DataCenterSys::Instance().CurPlayerData()->LevelData().GetChapterInfo(1, 501);
    ASSERT_NE(record, nullptr);
    record->BattleStar = 5;
    auto* w = Open<EliteChapterStartUI>();
    ASSERT_NE(w, nullptr);
    w->RefreshGoalData(501, 1);
    const std::vector<ChapterItemGoal*>& goals = w->Goals();
    ASSERT_EQ(goals.size(), 3u);
    std::vector<int32_t> order;
    for (int i = 0; i < w->m_rectGoalNode->childCount(); ++i) {
        for (ChapterItemGoal* goal : goals)
            if (goal->transform() == w->m_rectGoalNode->GetChild(i)) order.push_back(goal->GetStarIndex());
    }
    EXPECT_EQ(order, (std::vector<int32_t>{0, 2, 1}));
    EXPECT_TRUE(goals[0]->IsEligible());
    EXPECT_FALSE(goals[1]->IsEligible());
    EXPECT_TRUE(goals[2]->IsEligible());
    EXPECT_EQ(goals[1]->m_textGoal->text(), "阵亡≤1");
    EXPECT_TRUE(IsGreyImage(goals[1]->m_imgGoalIcon));
    EXPECT_FALSE(IsGreyImage(goals[2]->m_imgGoalIcon));
    EXPECT_STREQ(ChapterItemGoal::StarSprite(1), "jytz_icon_bzxx001");
    EXPECT_STREQ(ChapterItemGoal::StarSprite(2), "jytz_icon_bzxx002");
    EXPECT_STREQ(ChapterItemGoal::StarSprite(3), "jytz_icon_bzxx003");
    // A chapter without config or progress leaves the goals as they are.
    w->RefreshGoalData(999, 1);
    EXPECT_EQ(w->Goals().size(), 3u);
}

TEST_F(StagesUiTest, AChapterDayShowsItsTimeAndIsGreyUntilComplete) {
    auto* w = Open<ChapterStartUI>();
    ASSERT_NE(w, nullptr);
    Engine::Transform* node = w->FindChild("m_rectDayNode");
    ASSERT_NE(node, nullptr);
    auto* day = w->CreateWidget<ChapterItemDay>(w->FindChild("m_rectDayNode/m_itemDay")->sceneObject(), true);
    ASSERT_NE(day, nullptr);
    day->SetData(30, false);
    EXPECT_EQ(day->m_textDay->text(), "30秒");
    EXPECT_TRUE(IsGreyImage(day->m_imgDayIcon));
    day->SetData(45, true);
    EXPECT_FALSE(IsGreyImage(day->m_imgDayIcon));
}

TEST_F(StagesUiTest, TheTowerBoxTipShowsAFirstPassRewardAndItsCloseRunsTheAction) {
    auto* ev = GameEvent::Get<IClimbTowerUI>();
    ASSERT_NE(ev, nullptr);
    ClimbTowerUIController controller;
    controller.RegUIMessage();
    ev->OnShowClimbTowerCommonPage(ClimbTowerSubPage::PREVIEW_RWD);
    ASSERT_TRUE(PumpUntil([] { return UISys::Mgr()->GetWindow<ClimbTowerShortcutUI>() != nullptr; }, 60));
    ClimbTowerShortcutUI* w = UISys::Mgr()->GetWindow<ClimbTowerShortcutUI>();
    auto* page = dynamic_cast<ClimbTowerRewardPage*>(w->CurPage());
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->EntryCount(), 0u);
    EXPECT_TRUE(page->m_goEmptyTips->activeSelf());
    EXPECT_EQ(page->GetRow(0), nullptr) << "no entries, no rows";
    // A row of the preview list: one preview per child of its item root.
    auto* row = w->CreateWidget<CbTwrRewardItemGroup>(page->m_itemGroup.get(), true);
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->Count, 2);
    ASSERT_NE(row->GetItem(1), nullptr);
    EXPECT_EQ(row->GetItem(2), nullptr);
    row->HideItem(1);
    EXPECT_FALSE(row->GetItem(1)->Visible());
    row->ShowItem(1);
    EXPECT_TRUE(row->GetItem(1)->Visible());
    row->HideItem(5);
    // The box tip of a tower floor with first-pass rewards (booty 6001), for a player of level 10.
    ConfigHooks::CurPlayer = [] { return std::optional<ConfigPlayerInfo>(ConfigPlayerInfo{10, 0}); };
    const ResDef::LevelBaseConfig* level = LevelCfgMgr::Instance().GetLevelBaseCfg(40101u);
    ASSERT_NE(level, nullptr);
    auto* tip = w->CreateWidgetByType<ClimbTowerBoxTipsUI>(w->transform(), true);
    ASSERT_NE(tip, nullptr);
    EXPECT_FALSE(tip->m_goSkillNode->activeSelf());
    int closed = 0;
    tip->InitUI(level, [&closed] { ++closed; });
    EXPECT_FALSE(tip->Rewards().empty());
    tip->m_btnClose->onClick.Invoke();
    EXPECT_EQ(closed, 1);
    tip->SetDescTipsYPos(-40);
    EXPECT_FLOAT_EQ(dynamic_cast<Engine::RectTransform*>(tip->m_rectTips.get())->anchoredPosition().y, -40);
    ConfigHooks::CurPlayer = nullptr;
}

TEST_F(StagesUiTest, ASkillDescriptionRowShowsTheTechniquesDescription) {
    auto* ev = GameEvent::Get<IClimbTowerUI>();
    ASSERT_NE(ev, nullptr);
    ClimbTowerUIController controller;
    controller.RegUIMessage();
    ev->OnShowClimbTowerCommonPage(ClimbTowerSubPage::GOT_SKILL);
    ASSERT_TRUE(PumpUntil([] { return UISys::Mgr()->GetWindow<ClimbTowerShortcutUI>() != nullptr; }, 60));
    ClimbTowerShortcutUI* w = UISys::Mgr()->GetWindow<ClimbTowerShortcutUI>();
    auto* page = dynamic_cast<ClimbTowerCheckSkillPage*>(w->CurPage());
    ASSERT_NE(page, nullptr);
    EXPECT_TRUE(page->DescItems().empty()) << "nothing fills the page";
    auto* row = w->CreateWidget<ClimbTowerSkillDescItem>(page->m_itemSkillDesc.get(), true);
    ASSERT_NE(row, nullptr);
    ASSERT_NE(row->SkillItem(), nullptr);
    row->RefreshDescItem(101);
    EXPECT_EQ(row->m_textSkillDesc->text(), "受到的伤害降低");
}

TEST_F(StagesUiTest, TheTowersBattlePassButtonOpensPageSix) {
    std::vector<int32_t> pages;
    StagesHooks::OpenBattlePassPage = [&pages](int32_t page) { pages.push_back(page); };
    auto* w = Open<ClimbTowerUI>();
    ASSERT_NE(w, nullptr);
    ASSERT_NE(w->m_btnZhanLing, nullptr);
    w->m_btnZhanLing->onClick.Invoke();
    EXPECT_EQ(pages, std::vector<int32_t>{6});
    StagesHooks::OpenBattlePassPage = nullptr;
    // Its dot follows the tower's activity child of the battle-pass node.
    ASSERT_NE(w->ZhanLingRedNote(), nullptr);
    auto pass = RedNoteMgr::Instance().GetRedNoteItem(RedNoteNotify::RedZhanLing);
    ASSERT_NE(pass, nullptr);
    EXPECT_EQ(w->ZhanLingRedNote()->BoundItem(), pass->GetDynamicChild(88, "RedNoteDynamicItem").get());
    EXPECT_EQ(w->ZhanLingRedNote()->Type, RedNoteType::All);
}


// Booty rows are read for a player of level 10 while this lives.
struct LevelTenBootyReader {
    LevelTenBootyReader() { ConfigHooks::CurPlayer = [] { return std::optional<ConfigPlayerInfo>(ConfigPlayerInfo{10, 0}); }; }
    ~LevelTenBootyReader() { ConfigHooks::CurPlayer = nullptr; }
};

// The daily challenge's activity entry (challenge 6, whose rule rows are in the sample) with its time
// window ending at `endTime`.
void GiveDailyActivity(int32_t endTime) {
    net::CSNotifyChallengeActivityCfg cfg;
    cfg.CfgCount = 1;
    cfg.CfgList[0].ChallengeID = 6;
    cfg.CfgList[0].SysOpenID = 122;
    cfg.CfgList[0].IsOpen = 1;
    ChallengeDataMgr::Instance().UpdatePlayerChallengeData(&cfg);
    net::CSNotifyChallengeActTime time;
    time.NotifyCount = 1;
    time.NotifyList[0].ChallengeID = 6;
    time.NotifyList[0].EndTime = endTime;
    ChallengeDataMgr::Instance().UpdatePlayerChallengeTimeData(&time);
}

void RaiseDailyRefresh() {
    if (auto* ev = GameEvent::Get<IDailyChallengeUI>()) ev->UpdateDailyChallengeUI();
}

// Today's difficulty 60101 (boxes at 100, 300, 600 and 1000), one free attempt: the window follows the
// score, the attempts and the advert, and without a difficulty row falls back to a maximum of 10000.
TEST_F(StagesUiTest, TheDailyWindowFollowsTheScoreTheAttemptsAndTheDifficulty) {
    TimeUtil::ServerTime = 1700000000;
    GiveDailyActivity(1700000000 - 5);
    DailyChallengeDataMgr& daily = DailyChallengeDataMgr::Instance();
    daily.LevelID = 60101;
    daily.ChallengeID = 60101;
    daily.SkillGroupID = 1;
    daily.FreeBattleNum = 1;
    daily.BattleCount = 0;
    daily.BattlePoint = 0;
    daily.BestBattlePoint = 700;
    DailyChallengeUI* w = Open<DailyChallengeUI>();
    ASSERT_NE(w, nullptr);
    TextConfigMgr& texts = TextConfigMgr::Instance();
    // Past the end of the activity the time left reads all zeros.
    EXPECT_EQ(w->m_textRefreshTime->text(), texts.GetText(DailyChallengeUI::kTextLeftTime, "00 : 00 : 00"));
    EXPECT_EQ(w->m_textDifficult->text(), "普通");
    EXPECT_EQ(w->m_textScore->text(), "0");
    EXPECT_FLOAT_EQ(w->m_dimgProgress->fillAmount(), 0.0f);
    EXPECT_FALSE(w->m_btnSaoDang->sceneObject()->activeSelf()) << "no score, no sweep";
    EXPECT_EQ(w->m_textHighScore->text(), texts.GetText(DailyChallengeUI::kTextHighScore, 700));
    ASSERT_EQ(w->Boxes().size(), 4u);
    for (DailyChallengeBoxItem* box : w->Boxes()) EXPECT_FALSE(box->EffectsShown());
    EXPECT_EQ(w->Boxes()[3]->m_textScore->text(), "1000");
    EXPECT_EQ(w->Buffs().size(), 2u);
    EXPECT_TRUE(w->m_btnChallenge->sceneObject()->activeSelf());
    EXPECT_FALSE(w->m_btnBuyTimes->sceneObject()->activeSelf());
    // A new role cannot raise the difficulty: the tip names the main chapter to reach first.
    EXPECT_FALSE(w->m_dimgUpAward->sceneObject()->activeSelf());
    tips.clear();
    w->m_btnUpReward->onClick.Invoke();
    EXPECT_EQ(tips, std::vector<std::string>{texts.GetText(DailyChallengeUI::kTextReachChapter, 1, "第一章")});

    // Above the fourth threshold: the bar is full, every box uncollected shows its effects and the
    // sweep shows. The attempt used up, the fight button goes; without the advert the extra attempt
    // stays hidden, grey with its grey label, and its click tells that no watches are left.
    daily.BattlePoint = 2500;
    daily.BattleCount = 1;
    RaiseDailyRefresh();
    EXPECT_EQ(w->m_textScore->text(), "2500");
    EXPECT_FLOAT_EQ(w->m_dimgProgress->fillAmount(), 1.0f);
    for (DailyChallengeBoxItem* box : w->Boxes()) EXPECT_TRUE(box->EffectsShown());
    EXPECT_TRUE(w->m_btnSaoDang->sceneObject()->activeSelf());
    EXPECT_FALSE(w->m_btnChallenge->sceneObject()->activeSelf());
    EXPECT_FALSE(w->m_btnBuyTimes->sceneObject()->activeSelf());
    EXPECT_TRUE(w->BuyTimesGray());
    EXPECT_TRUE(w->m_goGrayNormalAdText->activeSelf());
    EXPECT_FALSE(w->m_goNormalAdText->activeSelf());
    tips.clear();
    w->OnClickBuyTimesBtn();
    EXPECT_EQ(tips, std::vector<std::string>{texts.GetText(DailyChallengeUI::kTextNoWatches)});
    // The sweep needs privilege 24; without it and without its power row the click does nothing.
    tips.clear();
    w->m_btnSaoDang->onClick.Invoke();
    EXPECT_TRUE(tips.empty());
    // With the privilege but no sweep left, the tip tells so.
    {
        auto privileges = std::make_unique<net::CSPkg>();
        privileges->create(net::netMacros::CS_CMD_NOTIFY_PRIVILEGE_DATA);
        net::CSNotifyPrivilegeData& n = *privileges->Body->NotifyPrivilegeData();
        n.PrivilegeCnt = 1;
        n.PrivilegeList[0].PrivilegeType = DailyChallengeUI::kPrivilegeSweep;
        n.PrivilegeList[0].Val = 1;
        PrivilegeDataMgr::Instance().OnNotifyPrivilegeData(CSMsgResult::NoError, privileges.get());
    }
    daily.SaoDangCount = 0;
    tips.clear();
    w->m_btnSaoDang->onClick.Invoke();
    EXPECT_EQ(tips, std::vector<std::string>{texts.GetText(DailyChallengeUI::kTextNoSweeps)});
    PrivilegeDataMgr::Instance().ClearData();

    // The highest difficulty: no row above, tip 21042665.
    daily.LevelID = 60201;
    RaiseDailyRefresh();
    EXPECT_EQ(w->m_textDifficult->text(), "困难");
    tips.clear();
    w->m_btnUpReward->onClick.Invoke();
    EXPECT_EQ(tips, std::vector<std::string>{texts.GetText(DailyChallengeUI::kTextNoHigher)});

    // No row for the level: no boxes, no name, a maximum of 10000, and the raise button does nothing.
    daily.LevelID = 0;
    RaiseDailyRefresh();
    EXPECT_TRUE(w->Boxes().empty());
    EXPECT_EQ(w->m_textDifficult->text(), "");
    EXPECT_FLOAT_EQ(w->m_dimgProgress->fillAmount(), 0.25f);
    EXPECT_FALSE(w->m_dimgUpAward->sceneObject()->activeSelf());
    tips.clear();
    w->m_btnUpReward->onClick.Invoke();
    EXPECT_TRUE(tips.empty());
}

// A box's rewards float in a bubble over it, made from the window's own reward icon template; near
// the right edge the bubble is pulled back to 610 less half its width.
TEST_F(StagesUiTest, TheBoxPreviewIsMadeFromTheWindowsTemplateAndKeptInsideTheRightEdge) {
    const LevelTenBootyReader booty;
    DailyChallengeDataMgr& daily = DailyChallengeDataMgr::Instance();
    daily.LevelID = 60101;
    daily.BattlePoint = 50;
    DailyChallengeUI* w = Open<DailyChallengeUI>();
    ASSERT_NE(w, nullptr);
    AwardPreviewItem* preview = w->Preview();
    ASSERT_NE(preview, nullptr);
    EXPECT_FALSE(preview->Visible());
    ASSERT_EQ(w->Boxes().size(), 4u);
    DailyChallengeBoxItem* box = w->Boxes()[1];
    box->transform()->SetPosition(Engine::Vector3(5000, 0, 0));
    // Not reached: the click shows the preview of the box's booty.
    box->m_btnBox->onClick.Invoke();
    EXPECT_TRUE(preview->Visible());
    ASSERT_EQ(preview->RewardCount(), 3u) << "booty 6002";
    for (RewardItemEx* item : preview->Rewards()) {
        ASSERT_NE(item, nullptr);
        EXPECT_EQ(item->gameObject()->name(), "m_itemReward(Clone)");
        EXPECT_NE(item->m_imgQuality, nullptr);
    }
    auto* content = Engine::RectTransform::Of(preview->m_tfContent.get());
    ASSERT_NE(content, nullptr);
    const float half = content->rect().width / 2;
    EXPECT_GT(half, 0.0f);
    EXPECT_FLOAT_EQ(preview->m_dimgArrow->transform()->localPosition().x, DailyChallengeUI::kPreviewRightX - half);
    preview->m_btnClosePanel->onClick.Invoke();
    EXPECT_FALSE(preview->Visible());
}

// The daily rules: the first rule row in file order, not sorted; today's rewards and the next
// difficulty's, each merged by item id whatever the item type and sorted by item id; one line at the
// highest difficulty. The joined rule text of any challenge sorts its rows and joins them with "/n".
TEST_F(StagesUiTest, TheRulePopupsJoinTheRuleRowsAndMergeTheRewardsOfADifficulty) {
    const LevelTenBootyReader booty;
    EXPECT_EQ(ChallengeBattleRuleUI::JoinedRuleText(6), "每日挑战每天可免费挑战数次/n积分达到宝箱分数即可领取宝箱");
    EXPECT_EQ(ChallengeBattleRuleUI::JoinedRuleText(4), "逐层挑战镇妖塔");
    EXPECT_EQ(ChallengeBattleRuleUI::JoinedRuleText(99), "");
    using Line = std::tuple<int32_t, int32_t, int32_t>;
    auto lines = [](const std::vector<BoxRewardData>& list) {
        std::vector<Line> out;
        for (const BoxRewardData& d : list) out.emplace_back(d.RewardID, d.Num, d.ItemType);
        return out;
    };
    std::vector<BoxRewardData> merged;
    DailyChallengeRuleUI::SetRewardData(merged, DailyChallengeConfigMgr::Instance().GetDailyChallengeCfgByLvlID(60101));
    // Boxes 6001, 6002, 6003, 6001: item 0 is 200 gold + 50 of another type + 200 gold.
    EXPECT_EQ(lines(merged), (std::vector<Line>{{0, 450, 2}, {1001, 7, 1}, {2001, 1, 1}, {2002, 5, 1}}));
    DailyChallengeRuleUI::SetRewardData(merged, nullptr);
    EXPECT_TRUE(merged.empty());

    GiveDailyActivity(0);
    DailyChallengeDataMgr::Instance().LevelID = 60101;
    DailyChallengeRuleUI* rules = Open<DailyChallengeRuleUI>();
    ASSERT_NE(rules, nullptr);
    EXPECT_EQ(rules->m_textRule->text(), "积分达到宝箱分数即可领取宝箱");
    ASSERT_EQ(rules->Lines().size(), 2u);
    EXPECT_NE(rules->Lines()[0]->m_dimgBg, nullptr) << "the line's own image is the kit's";
    EXPECT_TRUE(rules->Lines()[0]->m_textDifficult->sceneObject()->activeSelf());
    EXPECT_EQ(rules->Lines()[0]->m_textDifficult->text(), "普通");
    EXPECT_FALSE(rules->Lines()[0]->m_textNextDifficult->sceneObject()->activeSelf());
    EXPECT_EQ(rules->Lines()[0]->RewardCount(), 4u);
    EXPECT_TRUE(rules->Lines()[1]->m_textNextDifficult->sceneObject()->activeSelf());
    EXPECT_EQ(rules->Lines()[1]->m_textNextDifficult->text(), "困难");
    EXPECT_EQ(rules->Lines()[1]->RewardCount(), 4u);
    EXPECT_EQ(rules->Lines()[0]->Rewards()[0]->gameObject()->name(), "m_itemReward(Clone)");
    EXPECT_NE(rules->Lines()[0]->Rewards()[0]->m_imgIcon, nullptr);
    UISys::Mgr()->CloseWindow(rules);
    PumpUntil([] { return UISys::Mgr()->GetWindow<DailyChallengeRuleUI>() == nullptr; }, 30);
    DailyChallengeDataMgr::Instance().LevelID = 60201;
    rules = Open<DailyChallengeRuleUI>();
    ASSERT_NE(rules, nullptr);
    ASSERT_EQ(rules->Lines().size(), 1u) << "the highest difficulty has no next line";
    EXPECT_EQ(rules->Lines()[0]->m_textDifficult->text(), "困难");
}

// The tower's state as the server's notification gives it, with the three sample floors open.
void TowerNotice(int32_t unlock, int32_t pass, int32_t battles, int32_t free) {
    net::CSNotifyClimbTowerData n;
    n.UnlockMaxLevelID = unlock;
    n.PassMaxLevelID = pass;
    n.BattleCount = battles;
    n.DailyFreeChallengeNum = free;
    ClimbTowerDataMgr& tower = ClimbTowerDataMgr::Instance();
    tower.UpdateClimbTowerData(&n);
    tower.MaxOpenLvlNumber = 3;
    if (auto* ev = GameEvent::Get<IClimbTowerUI>()) ev->RefreshClimbTowerUI();
}

ClimbTowerItem* FloorRow(ClimbTowerUI& w, int32_t number) {
    for (ClimbTowerItem* floor : w.Floors())
        if (floor != nullptr && floor->LevelNumber() == number) return floor;
    return nullptr;
}

// The sample tower has floors 1 to 3 (pass rewards on 2 and 3).
TEST_F(StagesUiTest, TheTowerWindowFollowsTheFloorToFightTheCountsAndThePassRewards) {
    const LevelTenBootyReader booty;
    TowerNotice(40201, 40101, 0, 3);
    ClimbTowerUI* w = Open<ClimbTowerUI>();
    ASSERT_NE(w, nullptr);
    TextConfigMgr& texts = TextConfigMgr::Instance();
    ASSERT_GE(w->Floors().size(), 4u);
    EXPECT_EQ(static_cast<int32_t>(w->Floors().size()), w->MaxTowerNum());
    // The column starts one floor below the one to fight, so the floor just passed stays in view.
    EXPECT_EQ(w->Floors()[0]->LevelNumber(), 1);
    ClimbTowerItem* passed = FloorRow(*w, 1);
    ClimbTowerItem* current = FloorRow(*w, 2);
    ClimbTowerItem* beyond = FloorRow(*w, 4);
    ASSERT_TRUE(passed && current && beyond);
    EXPECT_NE(current->m_towerBg, nullptr) << "the row's own image is the kit's";
    EXPECT_NE(current->m_monsterBg, nullptr) << "the boss frame is the kit's image";
    EXPECT_TRUE(passed->m_goFinish->activeSelf());
    EXPECT_TRUE(current->IsCurrent());
    EXPECT_TRUE(current->m_goMonster->activeSelf());
    EXPECT_TRUE(current->m_textCurTitle->sceneObject()->activeSelf());
    EXPECT_FALSE(current->m_textTitle->sceneObject()->activeSelf());
    // A row past the last floor: the closed node with its text and no title.
    EXPECT_TRUE(beyond->m_goCantChallenge->activeSelf());
    EXPECT_EQ(beyond->m_textTips->text(), texts.GetText(ClimbTowerItem::kTextNoFloor));
    EXPECT_FALSE(beyond->m_goTitle->activeSelf());
    EXPECT_EQ(w->m_textName->text(), "镇妖塔");
    EXPECT_EQ(w->m_textTowerNum->text(), texts.GetText(ClimbTowerUI::kTextFloorNum, "2"));
    // The next pass reward is one floor up.
    EXPECT_TRUE(w->m_dimgWenZiDi->sceneObject()->activeSelf());
    EXPECT_EQ(w->m_textNextLevel->text(), texts.GetText(ClimbTowerUI::kTextNextOne));
    // Attempts left: the normal button and the count.
    EXPECT_TRUE(w->m_btnChallengeNor->sceneObject()->activeSelf());
    EXPECT_FALSE(w->m_btnChallengeGray->sceneObject()->activeSelf());
    EXPECT_EQ(w->m_textLeftTime->text(), texts.GetText(ClimbTowerUI::kTextLeft, 3));
    // Fewer than five first-pass rewards sit in the centred node, made from the window's template.
    ASSERT_FALSE(w->Rewards().empty());
    EXPECT_TRUE(w->m_tfRewardCenter->sceneObject()->activeSelf());
    EXPECT_FALSE(w->m_scrollRewardLeft->activeSelf());
    for (RewardItemEx* reward : w->Rewards()) {
        EXPECT_EQ(reward->gameObject()->name(), "m_itemReward(Clone)");
        EXPECT_EQ(reward->transform()->parent(), w->m_tfRewardCenter.get());
    }
    // The recommended value equal to the player's fight value is red; below it, green.
    bool pressing = false;
    bool face = false;
    const int32_t value = ClimbTowerDataMgr::Instance().GetLevelRecommondFight(ClimbTowerCfgMgr::Instance().GetClimbTowerConfig(40201), pressing, face);
    DataCenterSys::Instance().CurPlayerData()->FightVal = static_cast<uint32_t>(value);
    TowerNotice(40201, 40101, 0, 3);
    EXPECT_TRUE(w->FightValueRed());
    DataCenterSys::Instance().CurPlayerData()->FightVal = static_cast<uint32_t>(value + 1);
    TowerNotice(40201, 40101, 0, 3);
    EXPECT_FALSE(w->FightValueRed());

    // No floor passed: the next pass reward is two floors up. All attempts used and no advert
    // watches: only the grey button, whose click tells that no attempt is left.
    TowerNotice(40101, 0, 3, 3);
    EXPECT_EQ(w->Floors()[0]->LevelNumber(), 1) << "the first floor starts the column";
    EXPECT_EQ(w->m_textNextLevel->text(), texts.GetText(ClimbTowerUI::kTextNextFloors, 2));
    EXPECT_FALSE(w->m_btnChallengeNor->sceneObject()->activeSelf());
    EXPECT_TRUE(w->m_btnChallengeGray->sceneObject()->activeSelf());
    EXPECT_FALSE(w->m_btnAddTimes->sceneObject()->activeSelf());
    EXPECT_EQ(w->m_textLeftTime->text(), texts.GetText(ClimbTowerUI::kTextLeft, 0));
    tips.clear();
    w->m_btnChallengeGray->onClick.Invoke();
    w->OnClickAddTimes();
    EXPECT_EQ(tips, (std::vector<std::string>{texts.GetText(ClimbTowerUI::kTextNoChallenge), texts.GetText(ClimbTowerUI::kTextNoWatches)}));

    // The top floor passed: the challenge group gives way to the top mark and the floor is finished.
    TowerNotice(40301, 40301, 0, 3);
    EXPECT_EQ(w->Floors()[0]->LevelNumber(), 2);
    EXPECT_FALSE(w->m_goChallenge->activeSelf());
    EXPECT_TRUE(w->m_goTopTower->activeSelf());
    ClimbTowerItem* top = FloorRow(*w, 3);
    ASSERT_NE(top, nullptr);
    EXPECT_TRUE(top->m_goFinish->activeSelf());
    EXPECT_FALSE(top->IsCurrent());
    // The floor's boss is a picture: it takes no tap.
    EXPECT_EQ(passed->m_goMonster->GetComponent<Engine::Button>(), nullptr);
}

// Five first-pass rewards or more leave the centred node for the scroll view (booty 6004 holds five).
TEST_F(StagesUiTest, FiveFirstPassRewardsGoToTheScrollView) {
    const LevelTenBootyReader booty;
    auto* level = const_cast<ResDef::LevelBaseConfig*>(LevelCfgMgr::Instance().GetLevelBaseCfg(40201));
    ASSERT_NE(level, nullptr);
    struct Restore {
        ResDef::LevelBaseConfig* level;
        int32_t booty;
        ~Restore() { level->FristBootyID = booty; }
    } restore{level, level->FristBootyID};
    level->FristBootyID = 6004;
    TowerNotice(40201, 40101, 0, 3);
    ClimbTowerUI* w = Open<ClimbTowerUI>();
    ASSERT_NE(w, nullptr);
    ASSERT_EQ(w->Rewards().size(), 5u);
    EXPECT_FALSE(w->m_tfRewardCenter->sceneObject()->activeSelf());
    EXPECT_TRUE(w->m_scrollRewardLeft->activeSelf());
    for (RewardItemEx* reward : w->Rewards()) {
        EXPECT_EQ(reward->gameObject()->name(), "m_itemReward(Clone)");
        EXPECT_EQ(reward->transform()->parent(), w->m_tfContent.get());
    }
    // Back to three: the icons return to the centred node.
    level->FristBootyID = restore.booty;
    TowerNotice(40201, 40101, 0, 3);
    EXPECT_TRUE(w->m_tfRewardCenter->sceneObject()->activeSelf());
    EXPECT_FALSE(w->m_scrollRewardLeft->activeSelf());
    ASSERT_EQ(w->Rewards().size(), 3u);
    for (RewardItemEx* reward : w->Rewards()) EXPECT_EQ(reward->transform()->parent(), w->m_tfRewardCenter.get());
}

// Pass rewards on floors 2 and 3: untaken floors first, then by floor; a passed floor can be taken, a
// taken one shows only its finish mark. The answers redraw the window through the tower's events.
TEST_F(StagesUiTest, TheTowerPassRewardsListUntakenFloorsFirstAndTheAnswerRedrawsThem) {
    const LevelTenBootyReader booty;
    TowerNotice(40301, 40201, 0, 3);
    ClimbTowerAwardUI* w = Open<ClimbTowerAwardUI>();
    ASSERT_NE(w, nullptr);
    auto rowIds = [w] {
        std::vector<int32_t> ids;
        for (ClimbTowerAwardUIRewardItem* row : w->Rows()) ids.push_back(row->LevelId());
        return ids;
    };
    EXPECT_EQ(rowIds(), (std::vector<int32_t>{40201, 40301}));
    ClimbTowerAwardUIRewardItem* second = w->Rows()[0];
    EXPECT_TRUE(second->m_btnGet->sceneObject()->activeSelf());
    EXPECT_TRUE(second->m_tfRedPoint->sceneObject()->activeSelf());
    EXPECT_FALSE(second->m_imgFinish->sceneObject()->activeSelf());
    EXPECT_TRUE(w->Rows()[1]->m_btnCantGet->sceneObject()->activeSelf());
    EXPECT_FALSE(w->Rows()[1]->m_btnGet->sceneObject()->activeSelf());
    ASSERT_FALSE(second->Rewards().empty());
    EXPECT_EQ(second->Rewards()[0]->gameObject()->name(), "m_itemReward(Clone)");

    // Floor 2's reward taken: the server's notification lists it, and the pass reward answer tells
    // the window, which puts it last with only its finish mark.
    net::CSNotifyClimbTowerData n;
    n.UnlockMaxLevelID = 40301;
    n.PassMaxLevelID = 40201;
    n.DailyFreeChallengeNum = 3;
    n.AwardCount = 1;
    n.AwardLevelIDList[0] = 40201;
    ClimbTowerDataMgr::Instance().UpdateClimbTowerData(&n);
    auto answer = std::make_unique<net::CSPkg>();
    answer->create(net::netMacros::CS_CLIMB_TOWER_AWARD_PASS_BOOTY_RES);
    ClimbTowerNetMgr::Instance().ClimbTowerAwardPassBootyRes(CSMsgResult::NoError, answer.get());
    EXPECT_EQ(rowIds(), (std::vector<int32_t>{40301, 40201}));
    ClimbTowerAwardUIRewardItem* taken = w->Rows()[1];
    EXPECT_TRUE(taken->m_imgFinish->sceneObject()->activeSelf());
    EXPECT_FALSE(taken->m_btnGet->sceneObject()->activeSelf());
    EXPECT_FALSE(taken->m_btnCantGet->sceneObject()->activeSelf());
    EXPECT_FALSE(taken->m_tfRedPoint->sceneObject()->activeSelf());

    // A refusal shows its tip and tells no window.
    int told = 0;
    EventOwner listener;
    GameEvent::AddListener(IClimbTowerUI_Event::OnGetClimbTowerPassAward(), EventListener::Callable(&listener, [&told] { ++told; }));
    GameEvent::AddListener(IClimbTowerUI_Event::OnGetClimbTowerDailyAward(), EventListener::Callable(&listener, [&told] { ++told; }));
    auto refused = std::make_unique<net::CSPkg>();
    refused->create(net::netMacros::CS_CLIMB_TOWER_AWARD_DAILY_BOOTY_RES);
    refused->Body->ClimbTowerAwardDailyBootyRes()->Result.Ret = 7;
    tips.clear();
    ClimbTowerNetMgr::Instance().ClimbTowerAwardDailyBootyRes(CSMsgResult::NoError, refused.get());
    EXPECT_EQ(told, 0);
    EXPECT_EQ(tips.size(), 1u);
    auto direct = std::make_unique<net::CSPkg>();
    direct->create(net::netMacros::CS_CLIMB_TOWER_DIRECT_PASS_RES);
    ClimbTowerNetMgr::Instance().ClimbTowerDirectPassRes(CSMsgResult::NoError, direct.get());
    EXPECT_EQ(told, 0) << "a direct pass tells no reward window";
}

// The daily reward: the default block without any floor behind it; the floor of yesterday's level with
// the next floor that improves it; the countdown to 05:00 runs after 05:00 only.
TEST_F(StagesUiTest, TheTowerDailyRewardShowsItsFloorsAndCountsDownToFiveOClock) {
    const LevelTenBootyReader booty;
    // The real clock stands still, so the server's wall clock reads exactly what is set; UTC+8.
    struct StillClock {
        StillClock() {
            const float now = TimeUtil::Realtime();
            TimeUtil::SetRealtimeSource([now] { return now; });
        }
        ~StillClock() {
            TimeUtil::SetRealtimeSource(nullptr);
            TimeUtil::SetServerTime(0, 0);
        }
    } still;
    // 2023-11-14 10:00 in the server's zone.
    TimeUtil::SetServerTime(1699891200 + 10 * 3600, 28800);
    TowerNotice(40101, 0, 0, 3);
    ClimbTowerDailyAwardUI* w = Open<ClimbTowerDailyAwardUI>();
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->NowCfg(), nullptr);
    EXPECT_TRUE(w->m_textNowDefault->sceneObject()->activeSelf());
    EXPECT_TRUE(w->m_btnCloseBuy->sceneObject()->activeSelf());
    EXPECT_FALSE(w->m_btnTake->sceneObject()->activeSelf());
    EXPECT_FALSE(w->m_btnDontTake->sceneObject()->activeSelf());
    EXPECT_EQ(w->m_textTopLevel->text(), "");
    ASSERT_NE(w->NextCfg(), nullptr);
    EXPECT_EQ(w->NextCfg()->LevelNumber, 1);
    EXPECT_FALSE(w->m_textNextDefault->sceneObject()->activeSelf());

    // Yesterday's floor 2 pays the daily reward of floor 1; the top floor passed, nothing improves it.
    net::CSNotifyClimbTowerData n;
    n.UnlockMaxLevelID = 40301;
    n.PassMaxLevelID = 40301;
    n.YesterdayLevelID = 40201;
    ClimbTowerDataMgr::Instance().UpdateClimbTowerData(&n);
    if (auto* ev = GameEvent::Get<IClimbTowerUI>()) ev->OnGetClimbTowerDailyAward();
    ASSERT_NE(w->NowCfg(), nullptr);
    EXPECT_EQ(w->NowCfg()->LevelNumber, 1);
    EXPECT_TRUE(w->m_btnTake->sceneObject()->activeSelf());
    EXPECT_TRUE(w->m_textTopLevelTip->sceneObject()->activeSelf());
    EXPECT_EQ(w->m_textTopLevel->text(), ClimbTowerFloorTitle(*w->NowCfg()));
    ASSERT_FALSE(w->NowRewards().empty());
    EXPECT_EQ(w->NowRewards()[0]->gameObject()->name(), "m_itemRewardNow(Clone)");
    EXPECT_EQ(w->NextCfg(), nullptr);
    EXPECT_TRUE(w->m_textNextDefault->sceneObject()->activeSelf());

    // Taken at 10:00: 19 hours to the next 05:00.
    n.IsAwardToday = 1;
    ClimbTowerDataMgr::Instance().UpdateClimbTowerData(&n);
    if (auto* ev = GameEvent::Get<IClimbTowerUI>()) ev->OnGetClimbTowerDailyAward();
    EXPECT_TRUE(w->m_btnDontTake->sceneObject()->activeSelf());
    EXPECT_FALSE(w->m_btnTake->sceneObject()->activeSelf());
    EXPECT_TRUE(w->m_textLostTime->sceneObject()->activeSelf());
    ASSERT_TRUE(w->TimerRunning());
    w->UpdateTime();
    EXPECT_EQ(w->m_textLostTime->text(), TimeUtil::GetFormatTime(19 * 3600, FormatTimeType::ChineseHourMinSecType, " : ") + " " +
                                             TextConfigMgr::Instance().GetText(ClimbTowerDailyAwardUI::kTextTakeIn));
    // At 03:00 the countdown is empty and stops.
    TimeUtil::SetServerTime(1699891200 + 3 * 3600, 28800);
    w->UpdateTime();
    EXPECT_EQ(w->m_textLostTime->text(), "");
    EXPECT_FALSE(w->TimerRunning());
}

// Before its first refresh the roster list is unbounded; the refresh gives it the rows of the heroes.
TEST_F(StagesUiTest, TheLineUpRosterListIsUnboundedUntilItsFirstRefresh) {
    Roster({{1, 1001}, {2, 1002}, {3, 1011}}, {1});
    EmbattleUI* w = Open<EmbattleUI>();
    ASSERT_NE(w, nullptr);
    ASSERT_NE(w->RosterList(), nullptr);
    Engine::LoopListView* view = w->RosterList()->LoopRectView();
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->ItemTotalCount(), EmbattleUI::kUnboundRows);
    w->InitUIType(EmbattleType::Normal);
    EXPECT_EQ(view->ItemTotalCount(), 1);
}

}  // namespace
}  // namespace KyvGame::BattleTest
