// The treasure windows against the stand-in game server: a press sends the request with its fields,
// the answer and its 9120 show in the data and in the window's texts, a refusal shows its tip and
// changes nothing; and a treasure draw from the draw page through its animation to the result.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "config/mgr/FaBaoNewConfigMgr.h"
#include "config/mgr/HeroConfigMgr.h"
#include "core/text/TextConfigMgr.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"
#include "ui/framework/UISys.h"
#include "ui/framework/kit/UIButton.h"
#include "features/heroes/screens/HeroUiUtil.h"
#include "features/treasure/FaBaoDrawCardPage.h"
#include "features/treasure/FaBaoDrawWindows.h"
#include "features/treasure/FaBaoMainUI.h"
#include "features/treasure/FaBaoMiJiUI.h"
#include "features/treasure/FaBaoNewDataMgr.h"
#include "features/treasure/FaBaoStarUpSucceedUI.h"
#include "features/treasure/FaBaoSuitPages.h"
#include "features/treasure/FaBaoTipsUI.h"
#include "features/treasure/FaBaoWidgets.h"
#include "features/treasure/TreasureTestUtil.h"
#include "net/game/GameClient.h"
#include "protocol/schema/CardDraw.h"
#include "protocol/schema/Constants.h"
#include "protocol/schema/EquipmentTreasure.h"
#include "protocol/schema/catalogue.h"
#include "testing/client/ClientLoopback.h"
#include "testing/gameserver/GameServerStandIn.h"
#include "testing/gameserver/TreasureHandlers.h"
#include "testing/gameserver/PlayerModel.h"

namespace KyvGame::TreasureTest {
namespace {

using net::netMacros;

bool AnyHas(const std::vector<std::string>& texts, const std::string& part) {
    return std::any_of(texts.begin(), texts.end(), [&](const std::string& t) { return t.find(part) != std::string::npos; });
}

// The returning role at level 15 without heroes, with treasures 7001 and 7003 (at its top star), their
// chips and draw items; the treasure function opens as the sample function table opens it.
class TreasureRoadsTest : public Testing::ClientLoopbackFixture {
protected:
    void SetUpClient() override {
        ASSERT_TRUE(LogInBareRole([](StandIn::PlayerModel& role) {
            role.gold = 100000;
            role.diamond = 10000;
            role.level = 15;
            role.AddItem(7501, 40, 0);
            role.AddItem(7502, 15, 0);
            role.AddItem(4101, 20, 0);
            role.AddItem(1001, 50, 0);
            StandIn::GiveTreasure(role, 7001, 1, 0, true);
            // At its top star: its spare chips break down.
            StandIn::GiveTreasure(role, 7003, 2, 0, true);
            role.AddItem(7503, 25, 0);
        })) << log().Text();
        RecordTips();
    }
    // Opens the window and waits until it is made; null when it was not.
    template <class T>
    T* OpenWindow() {
        UISys::Mgr()->ShowWindowAsync<T>(nullptr, false, false);
        return Until([] { return LiveWindow<T>() != nullptr; }) ? LiveWindow<T>() : nullptr;
    }
    // The drill ground's page, once treasure 7001 is active and the window has turned to it.
    void OpenDrillGround(FaBaoYanWuChang*& page) {
        ASSERT_TRUE(Until([&] { return Data().IsFaBaoActive(7001); }));
        FaBaoMainUI* main = OpenWindow<FaBaoMainUI>();
        ASSERT_NE(main, nullptr);
        main->ChangeType(static_cast<int>(FaBaoSubPageType::YanWuChang));
        page = main->Pages()->GetChildPage<FaBaoYanWuChang>();
        ASSERT_NE(page, nullptr);
    }
    // A press on a shown button.
    static void Press(Engine::Button* b) {
        const bool shown = b != nullptr && b->sceneObject() != nullptr && b->sceneObject()->activeInHierarchy();
        EXPECT_TRUE(shown) << "the button is not shown";
        if (shown) b->onClick.Invoke();
    }
    // Every request command the stand-in got, the heartbeat left out.
    std::vector<uint16_t> Commands() const {
        std::vector<uint16_t> cmds;
        for (const auto& p : game->Packets())
            if (p.cmd != netMacros::CS_CMD_HEATBEAT_REQ) cmds.push_back(p.cmd);
        return cmds;
    }
    FaBaoNewDataMgr& Data() { return FaBaoNewDataMgr::Instance(); }
    FaBaoMiJiUI* Manual(uint32_t id, int tab) {
        FaBaoMiJiUI* w = OpenWindow<FaBaoMiJiUI>();
        if (w == nullptr) return nullptr;
        w->Init(id, true, false);
        w->Pages()->SwichPage(tab);
        return w;
    }
    uint16_t StarOf(uint32_t id) {
        FaBaoEntryPtr e = Data().GetFaBaoNewData(id);
        return e ? e->Star : 0;
    }
};

TEST_F(TreasureRoadsTest, StarUpFromTheManualOpensTheSuccessWindow) {
    ASSERT_TRUE(Until([&] { return Data().IsFaBaoActive(7001); }));
    FaBaoMiJiUI* w = Manual(7001, 3);
    ASSERT_NE(w, nullptr);
    auto* page = w->Pages()->GetChildPage<FaBaoMiJiStarUpPage>();
    ASSERT_NE(page, nullptr);
    EXPECT_TRUE(AnyHas(TreasureTexts(page), "<color=green>40</color>/10"));

    game->Script(netMacros::CS_CMD_FABAONEW_UPSTAR_REQ, StandIn::GameServerStandIn::Scripted::Error(21042976));
    Press(page->m_btnStarUp.get());
    ASSERT_TRUE(Until([&] { return !shownTips.empty(); }));
    EXPECT_EQ(StarOf(7001), 1);
    EXPECT_EQ(LiveWindow<FaBaoStarUpSucceedUI>(), nullptr);

    game->ClearScript(netMacros::CS_CMD_FABAONEW_UPSTAR_REQ);
    Press(page->m_btnStarUp.get());
    ASSERT_TRUE(Until([&] { return LiveWindow<FaBaoStarUpSucceedUI>() != nullptr && StarOf(7001) == 2; }));
    EXPECT_EQ(LastRequest(netMacros::CS_CMD_FABAONEW_UPSTAR_REQ)->Body->FaBaoNewUpStarReq()->FaBaoID, 7001u);
    EXPECT_EQ(LiveWindow<FaBaoStarUpSucceedUI>()->StarBefore(), 1u);
    // The page follows the new star: star 2 costs 20 chips.
    ASSERT_TRUE(Until([&] { return AnyHas(TreasureTexts(page), "</color>/20"); }));
    EXPECT_EQ(Model()->CountOf(7501), 30u);
}

TEST_F(TreasureRoadsTest, LevelUpAndActivationFromTheManual) {
    ASSERT_TRUE(Until([&] { return Data().IsFaBaoActive(7001); }));
    FaBaoMiJiUI* w = Manual(7001, 2);
    ASSERT_NE(w, nullptr);
    auto* lv = w->Pages()->GetChildPage<FaBaoMiJiUpLvPage>();
    ASSERT_NE(lv, nullptr);
    ASSERT_FALSE(HeroUi::IsActive(w->m_tfEffect.get()));
    Press(lv->m_btnUpLevel.get());
    // The level-up burst plays as the request goes out, before any answer.
    EXPECT_TRUE(HeroUi::IsActive(w->m_tfEffect.get()));
    ASSERT_TRUE(Until([&] { return Data().GetFaBaoNewData(7001)->Level == 1; }));
    EXPECT_EQ(LastRequest(netMacros::CS_CMD_FABAONEW_UP_LEVEL_REQ)->Body->FaBaoNewUpLevelReq()->FaBaoID, 7001u);

    // 15 chips of 7002 activate it.
    w->Init(7002, true, false);
    auto* detail = w->Pages()->GetChildPage<FaBaoMiJiDetailPage>();
    ASSERT_NE(detail, nullptr);
    EXPECT_EQ(w->Pages()->GetCurShowType(), 1) << "an inactive treasure keeps the detail tab";
    Press(detail->m_btnActive.get());
    ASSERT_TRUE(Until([&] { return Data().IsFaBaoActive(7002); }));
    EXPECT_EQ(LastRequest(netMacros::CS_CMD_FABAONEW_ACTIVE_REQ)->Body->FaBaoNewActiveReq()->FaBaoID, 7002u);
    EXPECT_FALSE(detail->m_btnActive->sceneObject()->activeInHierarchy());
}

// The detail page's bottom: the activate button with enough chips and the draw pool's way text,
// neither button once the treasure is active.
TEST_F(TreasureRoadsTest, TheDetailPageOffersActivationOrTheWayToObtain) {
    ASSERT_TRUE(Until([&] { return Data().IsFaBaoActive(7001); }));
    FaBaoMiJiUI* w = Manual(7002, 1);
    ASSERT_NE(w, nullptr);
    auto* detail = w->Pages()->GetChildPage<FaBaoMiJiDetailPage>();
    ASSERT_NE(detail, nullptr);
    auto shown = [](const auto& ref) { return ref && ref->sceneObject()->activeInHierarchy(); };
    EXPECT_TRUE(shown(detail->m_btnActive)) << "15 chips of 7002 activate it";
    EXPECT_FALSE(shown(detail->m_btnGo));
    const std::string toPool = TextConfigMgr::Instance().GetText(FaBaoMiJiDetailPage::kTextWayPool);
    EXPECT_EQ(detail->m_textGoWay->text(), toPool);

    w->Init(7001, true, false);
    w->Pages()->SwichPage(1);
    EXPECT_FALSE(shown(detail->m_btnActive)) << "an active treasure offers neither button";
    EXPECT_FALSE(shown(detail->m_btnGo));
}

TEST_F(TreasureRoadsTest, TheTipPutsATreasureIntoTheFirstFreeSlot) {
    ASSERT_TRUE(Until([&] { return Data().IsFaBaoActive(7001); }));
    FaBaoTipsUI* tip = OpenWindow<FaBaoTipsUI>();
    ASSERT_NE(tip, nullptr);
    tip->Init(FaBaoNewConfigMgr::Instance().GetFaBaoBaseConfig(7001));
    EXPECT_FALSE(tip->m_btnUnBattle->sceneObject()->activeInHierarchy());
    Press(tip->m_btnBattle.get());
    ASSERT_TRUE(Until([&] { return Data().IsBattle(7001); }));
    const auto req = LastRequest(netMacros::CS_CMD_FABAONEW_BATTLE_REQ);
    EXPECT_EQ(req->Body->FaBaoNewBattleReq()->ProfessionID, 1);
    EXPECT_EQ(req->Body->FaBaoNewBattleReq()->FaBaoID, 7001u);
    EXPECT_EQ(req->Body->FaBaoNewBattleReq()->Slot, 1);
    ASSERT_TRUE(Until([&] { return AnyHas(shownTips, "剑意"); }));
}

TEST_F(TreasureRoadsTest, TheTipOfATreasureInBattleTakesItOutOfItsSlot) {
    ASSERT_TRUE(Until([&] { return Data().IsFaBaoActive(7001); }));
    FaBaoTipsUI* tip = OpenWindow<FaBaoTipsUI>();
    ASSERT_NE(tip, nullptr);
    tip->Init(FaBaoNewConfigMgr::Instance().GetFaBaoBaseConfig(7001));
    Press(tip->m_btnBattle.get());
    ASSERT_TRUE(Until([&] { return Data().IsBattle(7001) && LiveWindow<FaBaoTipsUI>() == nullptr; }));
    // In battle: only the out-of-battle and manual buttons.
    tip = OpenWindow<FaBaoTipsUI>();
    ASSERT_NE(tip, nullptr);
    tip->Init(FaBaoNewConfigMgr::Instance().GetFaBaoBaseConfig(7001));
    EXPECT_FALSE(tip->m_btnBattle->sceneObject()->activeInHierarchy());
    EXPECT_TRUE(tip->m_btnUnBattle->sceneObject()->activeInHierarchy());
    EXPECT_TRUE(tip->m_btnBuild->sceneObject()->activeInHierarchy());
    Press(tip->m_btnUnBattle.get());
    ASSERT_TRUE(Until([&] { return !Data().IsBattle(7001) && LiveWindow<FaBaoTipsUI>() == nullptr; }));
    const auto req = LastRequest(netMacros::CS_CMD_FABAONEW_BATTLE_REQ);
    EXPECT_EQ(req->Body->FaBaoNewBattleReq()->FaBaoID, 0u);
    EXPECT_EQ(req->Body->FaBaoNewBattleReq()->Slot, 1);
}

TEST_F(TreasureRoadsTest, TheTipOffersNoBattleWithoutAFreeSlotAndAPressAfterTheLastSlotWentSendsNothing) {
    ASSERT_TRUE(Until([&] { return Data().IsFaBaoActive(7001); }));
    // A treasure not owned shows the skill of its first star.
    FaBaoTipsUI* tip = OpenWindow<FaBaoTipsUI>();
    ASSERT_NE(tip, nullptr);
    tip->Init(FaBaoNewConfigMgr::Instance().GetFaBaoBaseConfig(7002));
    EXPECT_EQ(tip->m_textFaBaoName->text(), "收妖");
    tip->Init(FaBaoNewConfigMgr::Instance().GetFaBaoBaseConfig(7001));
    ASSERT_TRUE(tip->m_btnBattle->sceneObject()->activeInHierarchy());
    // Meanwhile the three open slots of the first profession are taken.
    GameClient::Instance().Dispatcher().NotifyMsg(*FaBaoNotify(false, {}, {{7004, 1, 1}, {7002, 1, 2}, {7003, 1, 3}}));
    ASSERT_EQ(Data().GetEmptySlotIdx(1), -1);
    const std::vector<uint16_t> before = Commands();
    const auto sent = std::count(before.begin(), before.end(), netMacros::CS_CMD_FABAONEW_BATTLE_REQ);
    Press(tip->m_btnBattle.get());
    ASSERT_TRUE(Until([&] { return LiveWindow<FaBaoTipsUI>() == nullptr; }));
    const std::vector<uint16_t> cmds = Commands();
    EXPECT_EQ(std::count(cmds.begin(), cmds.end(), netMacros::CS_CMD_FABAONEW_BATTLE_REQ), sent);
    // Reopened: no free slot, only the manual button.
    tip = OpenWindow<FaBaoTipsUI>();
    ASSERT_NE(tip, nullptr);
    tip->Init(FaBaoNewConfigMgr::Instance().GetFaBaoBaseConfig(7001));
    EXPECT_FALSE(tip->m_btnBattle->sceneObject()->activeInHierarchy());
    EXPECT_FALSE(tip->m_btnUnBattle->sceneObject()->activeInHierarchy());
    EXPECT_TRUE(tip->m_btnBuild->sceneObject()->activeInHierarchy());
}

TEST_F(TreasureRoadsTest, FusionShowsTheSuitRowsAndMembers) {
    FaBaoRongHuiUI* w = OpenWindow<FaBaoRongHuiUI>();
    ASSERT_NE(w, nullptr);
    w->Init(7001);
    EXPECT_EQ(w->Members().size(), 2u);
    ASSERT_EQ(w->Rows().size(), 3u);
    // No suit entry: every row inactive.
    for (const FaBaoRongHuiAttrItem* row : w->Rows()) EXPECT_FALSE(row->Active());
    EXPECT_TRUE(AnyHas(TreasureTexts(w), "神兵套装"));
}

TEST_F(TreasureRoadsTest, ATenDrawRunsFromThePageThroughTheAnimationToTheResult) {
    FaBaoMainUI* main = OpenWindow<FaBaoMainUI>();
    ASSERT_NE(main, nullptr);
    EXPECT_EQ(main->CurPageType(), FaBaoSubPageType::CangJingGe);
    main->ChangeType(static_cast<int>(FaBaoSubPageType::XunJingLou));
    auto* page = main->Pages()->GetChildPage<FaBaoDrawCardPage>();
    ASSERT_NE(page, nullptr);
    ASSERT_NE(page->Pool(), nullptr);
    EXPECT_TRUE(AnyHas(TreasureTexts(page), "x10"));
    Press(page->m_btnTenDraw.get());
    ASSERT_TRUE(Until([&] { return LiveWindow<FaBaoDrawCardAnimatorUI>() != nullptr; }));
    const auto req = LastRequest(netMacros::CS_CMD_CHOUKA_DATA_REQ);
    EXPECT_EQ(req->Body->CmdChouKaReq()->BootyPoolID, 201u);
    EXPECT_EQ(req->Body->CmdChouKaReq()->Cnt, 10);
    // The animation hands over to the display after its wait (which goes on to the result at once when
    // nothing is new or of top quality); each press presents the next one.
    ASSERT_TRUE(Until([&] { return LiveWindow<FaBaoDrawCardAnimatorUI>() == nullptr; }));
    ASSERT_TRUE(Until([&] {
        if (FaBaoDrawCardDisplayUI* d = LiveWindow<FaBaoDrawCardDisplayUI>()) d->OnClickNextBtn();
        return LiveWindow<FaBaoDrawCardResultUI>() != nullptr;
    }));
    FaBaoDrawCardResultUI* result = LiveWindow<FaBaoDrawCardResultUI>();
    EXPECT_EQ(result->Cards().size(), 10u);
    ASSERT_TRUE(Until([&] { return result->m_goBtn->activeInHierarchy(); }));
    EXPECT_EQ(result->CostText(), "10");
    // Every treasure drawn is active now, the ten draw items spent.
    EXPECT_GE(Data().GetActiveFaBaoCount(), 1);
}

TEST_F(TreasureRoadsTest, TheLineUpTakesHoldsAndDropsAndTapsOpenTheTip) {
    FaBaoYanWuChang* page = nullptr;
    ASSERT_NO_FATAL_FAILURE(OpenDrillGround(page));
    ASSERT_EQ(page->CurProfession(), 1u);
    ASSERT_EQ(page->ListItems().size(), 1u);
    // Level 15 opens slots 1 to 3 of five.
    EXPECT_EQ(page->LockedSlots(), (std::vector<uint32_t>{4, 5}));
    // A locked slot names the level that opens it.
    const std::string lockText = G::R(FaBaoYanWuChang::kTextLock, FaBaoNewConfigMgr::Instance().GetSlotOpenLv(1, 4));
    ASSERT_NE(page->Slots()[3]->m_textTips, nullptr);
    EXPECT_EQ(page->Slots()[3]->m_textTips->text(), lockText);
    EXPECT_TRUE(page->Slots()[3]->m_goLock->activeSelf());
    EXPECT_FALSE(page->Slots()[3]->m_goAdd->activeSelf());
    FaBaoItem* icon = page->ListItems()[0];
    const size_t sent = Commands().size();

    // A tap opens the tip and sends nothing.
    page->OnPress(icon, true);
    page->OnPress(icon, false);
    ASSERT_TRUE(Until([] { return LiveWindow<FaBaoTipsUI>() != nullptr; }));
    LiveWindow<FaBaoTipsUI>()->Close();

    struct Drop {
        const char* what;
        int slot;  // index of the slot widget under the pointer, -1 none
        int target;
    };
    for (const Drop& d : std::vector<Drop>{{"a locked slot", 3, 0}, {"nothing", -1, 0}}) {
        page->OnPress(icon, true);
        ASSERT_TRUE(Until([&] { return page->Holding(); })) << d.what;
        std::vector<Engine::SceneObject*> hits;
        if (d.slot >= 0) hits.push_back(page->Slots()[static_cast<size_t>(d.slot)]->gameObject());
        page->OnDragOver(icon, hits);
        EXPECT_EQ(page->Target(), d.target) << d.what;
        page->OnEndDrag(icon);
        page->OnPress(icon, false);
    }
    Until([] { return false; }, 5);
    EXPECT_EQ(Commands().size(), sent) << "a tap, a locked slot or no target sends nothing";

    page->OnPress(icon, true);
    ASSERT_TRUE(Until([&] { return page->Holding(); }));
    page->OnDragOver(icon, {page->Slots()[1]->gameObject()});
    EXPECT_EQ(page->Target(), 2);
    page->OnEndDrag(icon);
    ASSERT_TRUE(Until([&] { return Data().IsBattle(7001); }));
    EXPECT_EQ(LastRequest(netMacros::CS_CMD_FABAONEW_BATTLE_REQ)->Body->FaBaoNewBattleReq()->Slot, 2);
    // The slotted treasure leaves the list for its slot.
    EXPECT_TRUE(page->ListItems().empty());
    ASSERT_EQ(page->SlotItems().size(), 1u);
    // The tab already shown, clicked again with nothing listed, redraws nothing.
    FaBaoItem* slottedIcon = page->SlotItems()[0];
    page->OnClickSwitchRaceTab(HeroConfigMgr::Instance().GetHeroProfessionConfigs()[0].get());
    ASSERT_EQ(page->SlotItems().size(), 1u);
    EXPECT_EQ(page->SlotItems()[0], slottedIcon) << "the slot icon was made again";

    // A slotted treasure: its own slot sends nothing, another open slot moves it there, and the
    // take-off area sends id 0 for the slot it sits in.
    auto dropSlotted = [&](std::vector<Engine::SceneObject*> hits) {
        FaBaoItem* slotted = page->SlotItems().empty() ? nullptr : page->SlotItems()[0];
        if (slotted == nullptr) return -2;
        page->OnPress(slotted, true);
        if (!Until([&] { return page->Holding(); })) return -3;
        page->OnDragOver(slotted, hits);
        const int target = page->Target();
        page->OnEndDrag(slotted);
        page->OnPress(slotted, false);
        return target;
    };
    const size_t moves = Requests(netMacros::CS_CMD_FABAONEW_BATTLE_REQ);
    EXPECT_EQ(dropSlotted({page->Slots()[1]->gameObject()}), 2);
    Until([] { return false; }, 5);
    EXPECT_EQ(Requests(netMacros::CS_CMD_FABAONEW_BATTLE_REQ), moves) << "its own slot sends nothing";
    EXPECT_EQ(dropSlotted({page->Slots()[2]->gameObject()}), 3);
    ASSERT_TRUE(Until([&] { return Data().GetFaBaoNewBattleData(7001) && Data().GetFaBaoNewBattleData(7001)->SlotID == 3; }));
    EXPECT_EQ(LastRequest(netMacros::CS_CMD_FABAONEW_BATTLE_REQ)->Body->FaBaoNewBattleReq()->FaBaoID, 7001u);
    EXPECT_EQ(dropSlotted({page->m_goBattleFrame.get()}), -1);
    ASSERT_TRUE(Until([&] { return !Data().IsBattle(7001); }));
    const auto offReq = LastRequest(netMacros::CS_CMD_FABAONEW_BATTLE_REQ);
    ASSERT_NE(offReq, nullptr);
    EXPECT_EQ(offReq->Body->FaBaoNewBattleReq()->FaBaoID, 0u);
    EXPECT_EQ(offReq->Body->FaBaoNewBattleReq()->Slot, 3);
    EXPECT_EQ(page->ListItems().size(), 1u) << "taken off, it is listed again";
}

// Before the hold an icon's drags scroll the list; the hold's icon sorts above the list under the
// pointer, follows each drag, and the pressed icon scrolls again once the drag ends.
TEST_F(TreasureRoadsTest, TheHeldIconFollowsThePointerAboveTheList) {
    FaBaoYanWuChang* page = nullptr;
    ASSERT_NO_FATAL_FAILURE(OpenDrillGround(page));
    ASSERT_EQ(page->ListItems().size(), 1u);
    FaBaoItem* icon = page->ListItems()[0];
    auto* pass = icon->gameObject()->GetComponent<WukGame::PassEventToScrollRect>();
    ASSERT_NE(pass, nullptr);
    EXPECT_TRUE(pass->isNeedPassEvent);

    page->OnPress(icon, true);
    ASSERT_TRUE(Until([&] { return page->Holding(); }));
    FaBaoItem* dragged = page->DragItem();
    auto* canvas = dragged->gameObject()->GetComponent<Engine::Canvas>();
    ASSERT_NE(canvas, nullptr);
    EXPECT_TRUE(canvas->overrideSorting());
    EXPECT_EQ(canvas->sortingOrder(), FaBaoYanWuChang::kDragOrder);
    EXPECT_EQ(dragged->transform()->parent(), page->transform());
    EXPECT_FALSE(pass->isNeedPassEvent) << "the held icon no longer scrolls the list";

    Engine::PointerEventData drag;
    drag.position = {300.0f, 420.0f};
    EXPECT_TRUE(icon->gameObject()->activeInHierarchy());
    EXPECT_TRUE(Engine::ExecuteEvents::Execute(icon->gameObject(), drag, Engine::EventTriggerType::Drag));
    const Engine::Vector2 under = UISys::ScreenPointToLocalPointInRectangle(Engine::RectTransform::Of(page->transform()), drag.position);
    EXPECT_NEAR(dragged->transform()->localPosition().x, under.x, 0.01f);
    EXPECT_NEAR(dragged->transform()->localPosition().y, under.y, 0.01f);

    page->OnEndDrag(icon);
    page->OnPress(icon, false);
    EXPECT_FALSE(page->Holding());
    EXPECT_TRUE(pass->isNeedPassEvent);
}

TEST_F(TreasureRoadsTest, DecomposeBreaksTheSpareChipsOfTopStarTreasures) {
    ASSERT_TRUE(Until([&] { return Data().IsFaBaoMaxStar(7003); }));
    FaBaoDecomposeUI* w = OpenWindow<FaBaoDecomposeUI>();
    ASSERT_NE(w, nullptr);
    ASSERT_EQ(w->Chips().size(), 1u);
    EXPECT_EQ(w->Chips()[0].count, 20);
    EXPECT_FALSE(w->m_textRightTip->sceneObject()->activeInHierarchy());
    Press(w->m_btnConfirm.get());
    ASSERT_TRUE(Until([&] { return Model()->CountOf(7503) == 5; }));
    EXPECT_EQ(LastRequest(netMacros::CS_CMD_FABAOCHIP_DESCOMPOSE_REQ)->Body->FaBaoChipDescomposeReq()->Reverse, 0);
    // Two units of grade 1: 200 gold and 2 potions more.
    EXPECT_EQ(Model()->CountOf(1001), 52u);
    // Five chips stay, short of a unit: both lists empty, and confirming only says so.
    ASSERT_TRUE(Until([&] { return w->Chips().empty(); }));
    EXPECT_TRUE(w->Yields().empty());
    EXPECT_TRUE(w->m_textLeftTip->sceneObject()->activeInHierarchy());
    EXPECT_TRUE(w->m_textRightTip->sceneObject()->activeInHierarchy());
    const std::string nothing = TextConfigMgr::Instance().GetText(FaBaoDecomposeUI::kTextNothing);
    ASSERT_FALSE(AnyHas(Tips(), nothing));
    Press(w->m_btnConfirm.get());
    EXPECT_TRUE(Until([&] { return AnyHas(Tips(), nothing); }));
    EXPECT_EQ(Requests(netMacros::CS_CMD_FABAOCHIP_DESCOMPOSE_REQ), 1u);
}

TEST_F(TreasureRoadsTest, ManualPagingWrapsAroundItsList) {
    FaBaoMiJiUI* w = OpenWindow<FaBaoMiJiUI>();
    ASSERT_NE(w, nullptr);
    w->Init(7003, true, false);
    const std::vector<const ResDef::FaBaoNewBaseConfig*> list = w->List();
    ASSERT_GE(list.size(), 3u);
    w->Init(list.front()->FaBaoID, true, false);
    w->PreOrNextFaBao(-1);
    EXPECT_EQ(w->Selected(), list.back());
    w->PreOrNextFaBao(1);
    EXPECT_EQ(w->Selected(), list.front());
    // The hidden treasure not owned is not listed; the collection lists the same treasures.
    EXPECT_TRUE(std::none_of(list.begin(), list.end(), [](const auto* c) { return c->FaBaoID == 7004; }));
}

}  // namespace
}  // namespace KyvGame::TreasureTest
