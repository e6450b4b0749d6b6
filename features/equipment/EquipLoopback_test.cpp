// The equipment and pill requests against the stand-in game server: the windows' controls send them,
// the server's pushes land in the data modules, the hero's attributes and the windows' texts.
#include <gtest/gtest.h>
#include "core/text/TextConfigMgr.h"

#include <algorithm>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "config/mgr/HeroConfigMgr.h"
#include "config/schema/Hero.h"
#include "core/app/DLogger.h"
#include "core/events/EventOwner.h"
#include "core/events/GameEvent.h"
#include "core/events/schema/UIEventsAToH.h"
#include "engine/testing/UiHarness.h"
#include "engine/ui/Layout.h"
#include "features/equipment/equip/EquipBagUi.h"
#include "features/equipment/equip/EquipDataMgr.h"
#include "features/equipment/equip/EquipDecomposeUI.h"
#include "features/equipment/equip/EquipGrowPages.h"
#include "features/equipment/equip/EquipMasterUI.h"
#include "features/equipment/equip/EquipNetMgr.h"
#include "features/equipment/pill/DanYaoDataMgr.h"
#include "features/equipment/pill/DanYaoNetMgr.h"
#include "features/heroes/data/HeroDataMgr.h"
#include "features/heroes/data/HeroRoleData.h"
#include "features/heroes/data/HeroDataEntry.h"
#include "features/heroes/screens/HeroDetailAreaPage.h"
#include "features/heroes/screens/HeroDetailUIParam.h"
#include "features/heroes/screens/HeroDetailWidgets.h"
#include "features/heroes/screens/HeroMainUI.h"
#include "features/heroes/screens/HeroUiUtil.h"
#include "features/equipment/equip/EquipWidgets.h"
#include "features/equipment/equip/HeroEquipPage.h"
#include "protocol/package/CSPkg.h"
#include "session/player/PlayerDataHooks.h"
#include "ui/common/ItemTipsUI.h"
#include "ui/common/UIActorWidget.h"
#include "protocol/schema/Constants.h"
#include "protocol/schema/DailyMissionPillEmoji.h"
#include "protocol/schema/EquipmentTreasure.h"
#include "protocol/schema/catalogue.h"
#include "testing/client/ClientLoopback.h"
#include "testing/gameserver/HeroModel.h"
#include "ui/framework/UIManager.h"
#include "ui/framework/UISys.h"
#include "ui/framework/kit/UIImageEffect.h"

namespace KyvGame {
namespace {

using net::netMacros;
using Json = nlohmann::json;

// Attribute types as Attr() passes them to the hero's attribute lookup.
constexpr int32_t kAttack = 1;
constexpr int32_t kHp = 2;

// A level-1 role that played before, with 1001 in its plan and 1002 on the bench, both at level 15,
// its equipment bag and pills; the equipment and pill functions open by the sample function table.
class EquipLoopbackTest : public Testing::ClientLoopbackFixture {
protected:
    // The player model is filled on the server side before the login completes, so the client
    // receives it as an ordinary returning role. The amounts matter: later tests check exact
    // remainders, such as 95 of currency 17 after one slot level.
    void SetUpClient() override {
        ASSERT_TRUE(LogInBareRole([this](StandIn::PlayerModel& m) {
            m.level = 1;
            m.gold = 100000;
            m.currencies[17] = 100;
            m.currencies[18] = 100;
            // AddHero returns the hero's number in this role, and the plan refers to that number,
            // not to the table id 1001.
            const uint32_t heroNo = m.AddHero(1001, 15);
            benchHero = m.AddHero(1002, 15);
            // Read gives a separate state object; the plan reaches the model only through Write.
            StandIn::HeroRoleState plan = StandIn::HeroRoleState::Read(m);
            plan.plan = {heroNo, 0, 0, 0, 0};
            plan.Write(m);
            // 901, 902 and 904 belong to profession 1: two swords and a shirt. 903 belongs to
            // another profession, so the whole bag counts 4 while profession 1 counts 3. No slot
            // exists until something is worn.
            m.Feature("equipment") = Json{{"bag", Json::array({Item(901, 1101, 150, {1, 2}), Item(902, 1102, 560, {4}), Item(903, 1201, 90, {1}),
                                                              Item(904, 1111, 300, {7, 8})})},
                                          {"slots", Json::array()}};
            // One pill more than the limit of three uses, so the limit can be reached with one
            // left over.
            m.AddItem(3501, 4, 0);
        })) << log().Text();
        RecordTips();
        // The roster arrives after the login. Without this wait a test could read its starting
        // attributes before the hero exists.
        ASSERT_TRUE(Until([this] { return Hero() != nullptr; }));
    }
    static HeroDataMgr& Roster() { return HeroRoleData::RosterOrEmpty(); }
    static Json Item(uint32_t gid, uint32_t id, int32_t fight, std::vector<int32_t> extras) {
        return Json{{"gid", gid}, {"id", id}, {"fight", fight}, {"extras", extras}};
    }
    static EquipDataMgr& Data() { return EquipDataMgr::Instance(); }
    HeroDataEntryPtr Hero() { return Roster().GetFightHeroDataByProfession(1); }
    float Attr(int32_t type) {
        HeroDataEntryPtr h = Hero();
        // Without a hero the result is -1, which keeps the lookup from going through a null entry.
        return h ? h->GetCurAttrValue(type) : -1.0f;
    }
    template <class T>
    T* Open() {
        // The result of the wait is ignored: if the window never appears this returns null, so
        // callers must check the pointer before using it.
        Until([] { return Window<T>() != nullptr; });
        return UISys::Mgr()->GetWindow<T>();
    }
    static std::vector<std::string> Texts(const UIWindowBase* w) {
        return TextsOf(w ? w->gameObject() : nullptr);
    }
    static bool Has(const std::vector<std::string>& texts, const std::string& text) {
        return std::find(texts.begin(), texts.end(), text) != texts.end();
    }
    static void Press(Engine::Button* b) {
        // A failed assertion leaves only this helper. The test that called it runs on, already
        // marked as failed.
        ASSERT_NE(b, nullptr);
        b->onClick.Invoke();
    }

    // The number of hero 1002, set while the model is filled.
    uint32_t benchHero = 0;
};

// Follows one sword and one shirt through wearing, enhancing and tempering. Each stage builds on
// the slots and values the stage before it left, so the order of the blocks matters.
TEST_F(EquipLoopbackTest, WearEnhanceAndTemperChangeTheHeroByTheTablesValues) {
    ASSERT_EQ(Data().GetAllEquipCnt(), 4u);
    ASSERT_NE(Hero(), nullptr);
    // The starting values are taken before anything is worn, so the checks below compare
    // differences and do not depend on what the hero has from its own level.
    const float attack0 = Attr(kAttack);
    const float hp0 = Attr(kHp);

    EquipBagUi::Open(1, EquipTabType::Bag, 1);
    EquipBagUi* window = Open<EquipBagUi>();
    ASSERT_NE(window, nullptr);
    auto* bag = window->Switcher()->GetChildPage<EquipBagPage>();
    ASSERT_NE(bag, nullptr);
    // The weapons of profession 1, the higher level first; the best one is marked.
    ASSERT_EQ(bag->EquipList().size(), 2u);
    // 904 is the level 2 sword and 901 the level 1 one; the third piece of profession 1 is the
    // shirt, which belongs to position 2 and is not listed here.
    EXPECT_EQ(bag->EquipList()[0]->EquipGID, 904u);
    EXPECT_EQ(bag->MarkedGid(), 904u);

    // One-key wear: the server puts the best weapon and the shirt on.
    Press(bag->m_btnWear.get());
    // The slots appear only once the server's push has arrived. Waiting for both also makes the
    // unchecked lookups further down valid.
    ASSERT_TRUE(Until([] { return Data().GetEquipPosEntry(1, 1) && Data().GetEquipPosEntry(1, 2); }));
    auto wearReq = LastRequest(netMacros::CS_EQUIP_ONE_KEY_WEAR_REQ);
    ASSERT_NE(wearReq, nullptr);
    EXPECT_EQ(wearReq->Body->EquipOneKeyWearReq()->EquipHeroType, 1);
    EXPECT_EQ(Data().GetEquipPosEntry(1, 1)->EquipData.EquipID, 1111u);
    // Worn pieces leave the bag: of the four, 902 and 904 are now in slots, while 901 and 903
    // remain.
    EXPECT_EQ(Data().GetAllEquipCnt(), 2u);
    // Weapon 200 attack with extras 30 attack and 80 hp; shirt 500 hp with 8 armour.
    EXPECT_FLOAT_EQ(Attr(kAttack) - attack0, 230);
    EXPECT_FLOAT_EQ(Attr(kHp) - hp0, 580);
    // The better sword is on, so the remaining one, 901, gets no mark.
    EXPECT_EQ(bag->MarkedGid(), 0u);

    // Enhancement: slot level 0 to 1 raises the base attribute by the row's ratio (0.1).
    window->Switcher()->SwichPage(static_cast<int>(EquipTabType::Enhance));
    auto* up = window->Switcher()->GetChildPage<EquipUpPosLevelPage>();
    ASSERT_NE(up, nullptr);
    // The page shows the present and the next value side by side: 200 at slot level 0 and 200 x
    // 1.1 = 220 at level 1.
    EXPECT_TRUE(Has(Texts(up), "200"));
    EXPECT_TRUE(Has(Texts(up), "220"));
    Press(up->m_btnUpLevel.get());
    ASSERT_TRUE(Until([] { return Data().GetEquipPosEntry(1, 1)->PosLevel == 1; }));
    auto upReq = LastRequest(netMacros::CS_EQUIP_POS_UP_LEVEL_REQ);
    ASSERT_NE(upReq, nullptr);
    EXPECT_EQ(upReq->Body->EquipPosUpLevelReq()->EquipHeroType, 1);
    EXPECT_EQ(upReq->Body->EquipPosUpLevelReq()->EquipPosType, 1);
    // The first slot level costs 5 of currency 17, from the 100 the role started with.
    EXPECT_EQ(Model()->currencies.at(17), 95u);
    // Only the base attribute is scaled by the slot level: 200 x 1.1 = 220, plus the unchanged
    // extra 30, gives 250.
    EXPECT_FLOAT_EQ(Attr(kAttack) - attack0, 250);
    // The open page has moved on by itself and now previews level 2, whose ratio is 0.15: 200 x
    // 1.15 = 230.
    EXPECT_TRUE(Has(Texts(up), "230"));

    // Tempering: level 0 always holds; the extras rise by the new row's ratio (0.2) and the result shows.
    window->Switcher()->SwichPage(static_cast<int>(EquipTabType::Tempering));
    auto* temper = window->Switcher()->GetChildPage<EquipCuiLianPage>();
    ASSERT_NE(temper, nullptr);
    Press(temper->m_btnCuiLian.get());
    ASSERT_TRUE(Until([] { return Data().GetEquipPosEntry(1, 1)->PosCuiLianLevel == 1; }));
    EquipCuiLianTipsUI* result = Open<EquipCuiLianTipsUI>();
    ASSERT_NE(result, nullptr);
    // One line for each of the sword's two extra attributes.
    ASSERT_EQ(result->AttrItems().size(), 2u);
    // The extra attack after tempering: 30 x 1.2 = 36.
    EXPECT_TRUE(Has(Texts(result), "36"));
    // Tempering scales the extras and leaves the base alone: the enhanced 220 plus 36 gives 256.
    EXPECT_FLOAT_EQ(Attr(kAttack) - attack0, 256);
    // The shirt's 500 is untouched, and the sword's extra 80 becomes 80 x 1.2 = 96, together 596.
    EXPECT_FLOAT_EQ(Attr(kHp) - hp0, 596);
    result->Close();

    // Level 1 fails until two failures in a row: the attempt fails with its tip and counts.
    shownTips.clear();
    Press(temper->m_btnCuiLian.get());
    // The failure count is what shows that the server has answered, because the level itself does
    // not move.
    ASSERT_TRUE(Until([] { return Data().GetEquipPosEntry(1, 1)->CuiLianFailCnt == 1; }));
    ASSERT_TRUE(Until([this] { return !shownTips.empty(); }));
    // Searched for as a part, since the tip shown may hold more than this text.
    EXPECT_NE(shownTips.back().find(TextConfigMgr::Instance().GetText(21042785)), std::string::npos);
    EXPECT_EQ(Data().GetEquipPosEntry(1, 1)->PosCuiLianLevel, 1);
}

TEST_F(EquipLoopbackTest, TheHeroPagesEquipmentTabWearsAndShowsTheTotals) {
    UISys::Mgr()->ShowWindowAsync<HeroMainUI>();
    HeroMainUI* main = Open<HeroMainUI>();
    ASSERT_NE(main, nullptr);
    // Shows the hero's detail page, switches it to the equipment tab and returns that tab's page,
    // or null if a step on the way is missing.
    auto showTab = [&](const HeroDataEntryPtr& hero) -> HeroEquipPage* {
        main->ShowHeroDetailPage(std::make_shared<HeroDetailUIParam>(hero, true), hero);
        // A condition that stays false makes the wait run out its limit of 2, which gives the page
        // time to be built before it is asked for.
        Until([] { return false; }, 2);
        HeroDetailAreaPage* detail = main->Page() ? main->Page()->DetailPage() : nullptr;
        if (detail == nullptr) return nullptr;
        detail->JumpToPage(static_cast<int32_t>(HeroDetailPageType::HEROPAGE_EQUIP));
        return detail->CurSwitchPageMgr() ? detail->CurSwitchPageMgr()->GetChildPage<HeroEquipPage>() : nullptr;
    };
    // A hero outside the line-up: only the notice.
    HeroEquipPage* page = showTab(Roster().GetDataEntry(benchHero));
    ASSERT_NE(page, nullptr);
    EXPECT_TRUE(HeroUi::IsActive(page->m_goNoDeploy.get()));
    EXPECT_FALSE(HeroUi::IsActive(page->m_goContent.get()));
    // The page is fetched again for the second hero, because the pointer from the first call need
    // not be the page shown now.
    page = showTab(Hero());
    ASSERT_NE(page, nullptr);
    ASSERT_TRUE(HeroUi::IsActive(page->m_goContent.get()));
    // The four slot icons and three masters are there even with nothing worn; only the attribute
    // lines depend on equipment.
    ASSERT_EQ(page->EquipItems().size(), 4u);
    EXPECT_EQ(page->Masters().size(), 3u);
    EXPECT_TRUE(page->AttrLines().empty());
    Press(page->m_btnWear.get());
    ASSERT_TRUE(Until([] { return Data().GetEquipPosEntry(1, 1) != nullptr; }));
    // The icon must hold the very entry the data module holds, not merely one with equal values.
    EXPECT_EQ(page->EquipItems()[0]->EquipPosData(), Data().GetEquipPosEntry(1, 1));
    // Attack 230, hp 580 and armour 7 from the sword and the shirt.
    ASSERT_EQ(page->AttrLines().size(), 3u);
    EXPECT_TRUE(Has(Texts(page), "230"));
    EXPECT_TRUE(Has(Texts(page), "580"));
}

// The equipment tab of a deployed hero keeps its sections apart and inside the page: the four icons
// and the badge, the attribute lines under their title, the three masters and the buttons.
TEST_F(EquipLoopbackTest, TheHeroPagesEquipmentTabKeepsItsSectionsApart) {
    using Engine::Testing::Overlap;
    using Engine::Testing::WorldRectOf;
    UISys::Mgr()->ShowWindowAsync<HeroMainUI>();
    HeroMainUI* main = Open<HeroMainUI>();
    ASSERT_NE(main, nullptr);
    main->ShowHeroDetailPage(std::make_shared<HeroDetailUIParam>(Hero(), true), Hero());
    Until([] { return false; }, 2);
    HeroDetailAreaPage* detail = main->Page() ? main->Page()->DetailPage() : nullptr;
    ASSERT_NE(detail, nullptr);
    detail->JumpToPage(static_cast<int32_t>(HeroDetailPageType::HEROPAGE_EQUIP));
    HeroEquipPage* page = detail->CurSwitchPageMgr() ? detail->CurSwitchPageMgr()->GetChildPage<HeroEquipPage>() : nullptr;
    ASSERT_NE(page, nullptr);
    Press(page->m_btnWear.get());
    // The layout is measured only once all three attribute lines exist; earlier, the lines would
    // be missing from the check.
    ASSERT_TRUE(Until([page] { return page->AttrLines().size() == 3u; }));
    // Positions of newly added children are settled by a layout pass. Forcing it here keeps the
    // rectangles below from being those of before the pass.
    for (Engine::Transform* t : {page->m_tfEquipContent.get(), page->m_tfAttrEquipContent.get(), page->m_tfEquipMasterContent.get()})
        Engine::LayoutRebuilder::ForceRebuildLayoutImmediate(Engine::RectTransform::Of(t));
    const Engine::Rect whole = WorldRectOf(page->transform());
    std::vector<std::pair<std::string, Engine::Rect>> placed;
    // Compares a section with the page and with all sections placed before it, then remembers it.
    // Every pair is thus tested once: 15 sections (4 icons, the badge, 2 titles, 3 lines, 3
    // masters, 2 buttons) make 105 pairs.
    auto place = [&](const std::string& what, Engine::Transform* t) {
        const Engine::Rect r = WorldRectOf(t);
        EXPECT_TRUE(Engine::Testing::Inside(r, whole)) << what;
        for (const auto& [name, other] : placed) EXPECT_FALSE(Overlap(r, other)) << what << " over " << name;
        placed.emplace_back(what, r);
    };
    for (size_t i = 0; i < page->EquipItems().size(); ++i) place("icon " + std::to_string(i), page->EquipItems()[i]->transform());
    place("badge", page->m_tfBadgeContent.get());
    // The title block is reached from its info button, two levels up; the master title below is
    // found the same way.
    place("attribute title", page->m_btnAttrInfo->transform()->parent()->parent());
    for (size_t i = 0; i < page->AttrLines().size(); ++i) place("line " + std::to_string(i), page->AttrLines()[i]->transform());
    place("master title", page->m_btnEquipMasterInfo->transform()->parent()->parent());
    for (size_t i = 0; i < page->Masters().size(); ++i) place("master " + std::to_string(i), page->Masters()[i]->transform());
    place("wear", page->m_btnWear->transform());
    place("details", page->m_btnDetails->transform());
}

TEST_F(EquipLoopbackTest, RefusalsShowTheirTipAndChangeNothing) {
    // Position 3 has no slot: the server refuses the slot level.
    shownTips.clear();
    // Sent through the network manager and not a window, so the refusal comes from the server and
    // no page can stop the request first.
    EquipNetMgr::Instance().EquipPosUpLevelReq(1, 3);
    ASSERT_TRUE(Until([this] { return !shownTips.empty(); }));
    EXPECT_EQ(Data().GetEquipPosEntry(1, 3), nullptr);
    EXPECT_EQ(Data().GetAllEquipCnt(), 4u);
    // One-key slot level without slots, refused for no currency: the refusal's message and nothing raised.
    shownTips.clear();
    int raised = 0;
    EventOwner owner;
    // Counts the success event, which the windows would react to. A refused request must not raise
    // it.
    GameEvent::AddListener(IEquipUI_Event::OnOneKeyEquipGrowUpSuc(),
                           EventListener::Callable(&owner, [&raised](const std::shared_ptr<net::CSEquipOneKeyUpPosLevelRes>&) { ++raised; }));
    // The count is taken before sending, so the wait below looks for the answer to this request
    // and not to an earlier one.
    const size_t seen = Requests(netMacros::CS_EQUIP_ONE_KEY_UP_POS_LEVEL_REQ);
    EquipNetMgr::Instance().EquipOneKeyUpPosLevelReq(1);
    ASSERT_TRUE(UntilAnswered(netMacros::CS_EQUIP_ONE_KEY_UP_POS_LEVEL_REQ, seen));
    // The checks that follow are about things not happening, so a few more frames give a second
    // tip or a late event the chance to show itself.
    Frames(3);
    ASSERT_EQ(shownTips.size(), 1u);
    EXPECT_EQ(shownTips.back(), TextConfigMgr::Instance().GetText(21042747));
    EXPECT_EQ(raised, 0);
    EXPECT_EQ(Model()->gold, 100000u);
}

TEST_F(EquipLoopbackTest, OneKeySlotLevelShortOfACurrencyOffersAWayToGetIt) {
    // The slots must exist first: without them the request is refused before any currency comes
    // into question.
    EquipNetMgr::Instance().EquipOneKeyWearReq(1);
    ASSERT_TRUE(Until([] { return Data().GetEquipPosEntry(1, 1) != nullptr; }));
    // Short of currency 17: its source window opens.
    ASSERT_TRUE(game->UpdatePlayer(ReturningAccount().uin, [](StandIn::PlayerModel& m) { m.currencies[17] = 0; }));
    EquipNetMgr::Instance().EquipOneKeyUpPosLevelReq(1);
    EXPECT_NE(Open<GetItemTipsUI>(), nullptr);
    // Being short of the currency raises nothing, not even partly.
    EXPECT_EQ(Data().GetEquipPosEntry(1, 1)->PosLevel, 0);
    // Short of gold: the gold quick-buy opens.
    int goldOffers = 0;
    PlayerDataHooks::OpenGoldQuickBuy = [&goldOffers] { ++goldOffers; };
    ASSERT_TRUE(game->UpdatePlayer(ReturningAccount().uin, [](StandIn::PlayerModel& m) {
        // Currency 17 is restored while the gold is taken away, so gold is the only thing lacking
        // and the other offer has to appear.
        m.currencies[17] = 100;
        m.gold = 0;
    }));
    EquipNetMgr::Instance().EquipOneKeyUpPosLevelReq(1);
    ASSERT_TRUE(Until([&goldOffers] { return goldOffers == 1; }));
    // With both: every slot rises as far as the currencies and the caps allow.
    ASSERT_TRUE(game->UpdatePlayer(ReturningAccount().uin, [](StandIn::PlayerModel& m) {
        m.gold = 100000;
        m.currencies[17] = 200;
    }));
    EquipNetMgr::Instance().EquipOneKeyUpPosLevelReq(1);
    // The waits in this test look at the slot of position 1, the sword's, as the sign that the
    // server has raised the levels.
    ASSERT_TRUE(Until([] { return Data().GetEquipPosEntry(1, 1)->PosLevel == 5; }));
    // The shirt's level 1 item stops at its cap, 4; the level 2 sword at 5.
    EXPECT_EQ(Data().GetEquipPosEntry(1, 2)->PosLevel, 4);
    // Nine levels in all, five for the sword and four for the shirt, have used 200 - 75 = 125 of
    // currency 17.
    EXPECT_EQ(Model()->currencies.at(17), 75u);
    // Every slot at its cap: the refusal names it, and no currency window opens.
    shownTips.clear();
    // Cleared again because the earlier offer would otherwise count against the check that none is
    // made now.
    goldOffers = 0;
    EquipNetMgr::Instance().EquipOneKeyUpPosLevelReq(1);
    ASSERT_TRUE(Until([this] { return !shownTips.empty(); }));
    EXPECT_EQ(shownTips.back(), TextConfigMgr::Instance().GetText(21042747));
    EXPECT_EQ(goldOffers, 0);
    EXPECT_EQ(Data().GetEquipPosEntry(1, 1)->PosLevel, 5);
}

// Position 3 holds nothing of the bag, but the profession has items elsewhere: wear still sends.
TEST_F(EquipLoopbackTest, AnEmptyPositionStillSendsOneKeyWear) {
    // Position 3 matches none of the role's four pieces, so the page opens with an empty list and
    // its notice.
    EquipBagUi::Open(1, EquipTabType::Bag, 3);
    EquipBagUi* window = Open<EquipBagUi>();
    ASSERT_NE(window, nullptr);
    auto* page = window->Switcher()->GetChildPage<EquipBagPage>();
    ASSERT_NE(page, nullptr);
    ASSERT_TRUE(page->EquipList().empty());
    EXPECT_TRUE(page->m_goNoEquip->activeInHierarchy());
    shownTips.clear();
    // Remembered so that the checks below can demand exactly one new request from the press.
    const size_t seen = Requests(netMacros::CS_EQUIP_ONE_KEY_WEAR_REQ);
    Press(page->m_btnWear.get());
    ASSERT_TRUE(UntilAnswered(netMacros::CS_EQUIP_ONE_KEY_WEAR_REQ, seen));
    EXPECT_EQ(Requests(netMacros::CS_EQUIP_ONE_KEY_WEAR_REQ), seen + 1);
    // Other tips may appear; only the one saying there is no equipment is ruled out, because the
    // profession does have pieces for positions 1 and 2.
    for (const std::string& tip : shownTips) EXPECT_NE(tip, TextConfigMgr::Instance().GetText(EquipBagPage::kNoEquipText));
}

// Nothing worn yet: every master is at level 0, greyed on the hero page, and its window shows current
// values of "0" against the first level's.
TEST_F(EquipLoopbackTest, MastersAtLevelZeroAreGreyAndShowNothingYet) {
    UISys::Mgr()->ShowWindowAsync<HeroMainUI>();
    HeroMainUI* main = Open<HeroMainUI>();
    ASSERT_NE(main, nullptr);
    main->ShowHeroDetailPage(std::make_shared<HeroDetailUIParam>(Hero(), true), Hero());
    Until([] { return false; }, 2);
    HeroDetailAreaPage* detail = main->Page() ? main->Page()->DetailPage() : nullptr;
    ASSERT_NE(detail, nullptr);
    detail->JumpToPage(static_cast<int32_t>(HeroDetailPageType::HEROPAGE_EQUIP));
    HeroEquipPage* page = detail->CurSwitchPageMgr() ? detail->CurSwitchPageMgr()->GetChildPage<HeroEquipPage>() : nullptr;
    ASSERT_NE(page, nullptr);
    ASSERT_EQ(page->Masters().size(), 3u);
    // Both signs are checked for each master: the text for "no level" and the grey effect on the
    // icon.
    for (EquipMasterItem* master : page->Masters()) {
        ASSERT_TRUE(master->m_textLevel && master->m_imgIcon);
        EXPECT_EQ(master->m_textLevel->text(), G::R(EquipMasterItem::kNoLevelText));
        auto* effect = master->m_imgIcon->GetComponent<WukGame::UIImageEffect>();
        EXPECT_TRUE(effect != nullptr && effect->IsGray());
    }
    EquipMasterUI::Open(1, EquipMasterType::Quality);
    EquipMasterUI* window = Open<EquipMasterUI>();
    ASSERT_NE(window, nullptr);
    Frames(2);
    ASSERT_FALSE(window->AttrItems().empty());
    for (EquipMasterAttrItem* row : window->AttrItems()) {
        // The window may keep rows it does not use. They are inactive and their texts mean
        // nothing, so they are skipped.
        if (!row->gameObject()->activeSelf()) continue;
        EXPECT_EQ(row->m_textCurVal->text(), "0");
        EXPECT_TRUE(HeroUi::IsActive(row->m_textNextVal.get()));
        // The next value has to be a real one: shown, not empty and not "0", or the player could
        // not see what the first level brings.
        EXPECT_NE(row->m_textNextVal->text(), "0");
        EXPECT_FALSE(row->m_textNextVal->text().empty());
    }
}

TEST_F(EquipLoopbackTest, ADecomposeOfMoreThan512ItemsSendsTheFirst512) {
    // The list holds 1 to 600 with the first entry replaced by 901. That is the only id among them
    // that the bag contains, so its disappearance shows that the server handled the request.
    std::vector<uint32_t> gids;
    for (uint32_t gid = 1; gid <= 600; ++gid) gids.push_back(gid);
    gids[0] = 901;
    EquipNetMgr::Instance().EquipDecomposeReq(gids);
    ASSERT_TRUE(Until([] { return Data().GetEquipDataByGID(901) == nullptr; }));
    auto req = LastRequest(netMacros::CS_EQUIP_DECOMPOSE_REQ);
    ASSERT_NE(req, nullptr);
    EXPECT_EQ(req->Body->EquipDecomposeReq()->EquipCnt, 512);
    // The last place, index 511, holds id 512, because entry i holds i + 1 after the first. The
    // sent part is therefore the start of the list in its original order.
    EXPECT_EQ(req->Body->EquipDecomposeReq()->EquipGIDList[511], 512u);
}

TEST_F(EquipLoopbackTest, AnItemTheTablesLackIsKeptButNeverListed) {
    // The client's own log level leaves errors out; this test reads the missing row's line.
    DLogger::SetLevel(31);
    // The server pushes a piece whose id 9999 has no table row. IsTotal is left unset, so the push
    // adds to the bag and does not replace it.
    ASSERT_TRUE(game->RunForRole(Player()->roleid, [](StandIn::Request& req) {
        req.Push(netMacros::CS_EQUIP_DATA_NOTIFY, [](net::CSPkgBody& body) {
            body.EquipDataNotify()->EquipCnt = 1;
            body.EquipDataNotify()->EquipList[0].EquipGID = 999;
            body.EquipDataNotify()->EquipList[0].EquipID = 9999;
        });
    }));
    ASSERT_TRUE(Until([] { return Data().GetEquipDataByGID(999) != nullptr; }));
    // Still 901, 902 and 904: a piece without a row has no profession to be listed under, yet it
    // can be found by its own id.
    EXPECT_EQ(Data().GetProfessionEquipEntry(1).size(), 3u);
    // At least one line, since the missing row may be looked up more than once.
    EXPECT_GE(LogCount("9999"), 1);
}

TEST_F(EquipLoopbackTest, DecomposeSendsThePickedItemsAndTheYieldArrives) {
    EquipDecomposeUI::Open(DecomposeTabType::Equip);
    EquipDecomposeUI* window = Open<EquipDecomposeUI>();
    ASSERT_NE(window, nullptr);
    auto* page = window->Switcher()->GetChildPage<EquipDecomposePage>();
    ASSERT_NE(page, nullptr);
    // Nothing picked: the confirm sends nothing.
    Press(page->m_btnEnsureDecompose.get());
    // The role's level preselects quality 2: the quality 3 sword stays out.
    EXPECT_EQ(page->CurSelectQuality(), 2);
    // The list takes pieces of every profession: 901, 902 and 903 are in it, and only the sword
    // 904 is left out.
    ASSERT_EQ(page->Listed().size(), 3u);
    EXPECT_EQ(page->RowCount(), 1);
    Press(page->m_btnOneKeySelect.get());
    // The yield is added up over the three picked pieces before anything is sent: 300 of one
    // currency and 15 of another. The model's balances further down must grow by exactly these
    // amounts.
    ASSERT_EQ(page->Yield().size(), 2u);
    EXPECT_EQ(page->Yield()[0].CurrencyType, 2);
    EXPECT_EQ(page->Yield()[0].CurrencyCnt, 300);
    EXPECT_EQ(page->Yield()[1].CurrencyCnt, 15);
    Press(page->m_btnEnsureDecompose.get());
    // Of four pieces three are gone, and the one left is the sword 904.
    ASSERT_TRUE(Until([] { return Data().GetAllEquipCnt() == 1; }));
    auto req = LastRequest(netMacros::CS_EQUIP_DECOMPOSE_REQ);
    ASSERT_NE(req, nullptr);
    EXPECT_EQ(req->Body->EquipDecomposeReq()->EquipCnt, 3);
    // Exactly one request in the whole test, which proves that the earlier press with nothing
    // picked sent none.
    EXPECT_EQ(Requests(netMacros::CS_EQUIP_DECOMPOSE_REQ), 1u);
    // 100000 + 300 gold, and below it 100 + 15 of currency 17, as the page had announced.
    EXPECT_EQ(Model()->gold, 100300u);
    EXPECT_EQ(Model()->currencies.at(17), 115u);
    // The page refreshes itself, and the remaining sword is still above the chosen quality.
    EXPECT_TRUE(page->Listed().empty());
}

TEST_F(EquipLoopbackTest, EatingPillsRaisesEveryHeroUntilTheLimit) {
    const float attack0 = Attr(kAttack);
    // Four pills are asked for although only three more uses are allowed, so the server has to cut
    // the number down.
    DanYaoNetMgr::Instance().DanYaoUseItemReq(3501, 4);
    ASSERT_TRUE(Until([] { return DanYaoDataMgr::Instance().GetDanYaoUseCnt(3501) == 3; }));
    auto req = LastRequest(netMacros::CS_CMD_DANYAO_USE_ITEM_REQ);
    ASSERT_NE(req, nullptr);
    // The request still carries the full 4: the client does not shorten it.
    EXPECT_EQ(req->Body->DanYaoUseItemReq()->ItemCnt, 4);
    // Three uses of 10 attack with the same-pill rate 0.5.
    EXPECT_FLOAT_EQ(Attr(kAttack) - attack0, 45);
    // Only the pills that took effect are consumed: 4 - 3 = 1.
    EXPECT_EQ(Model()->CountOf(3501), 1u);
    shownTips.clear();
    // One pill is left but its limit is reached, so using all has nothing to use: a tip appears
    // and the count stays at 3.
    DanYaoNetMgr::Instance().DanYaoUseAllReq();
    ASSERT_TRUE(Until([this] { return !shownTips.empty(); }));
    EXPECT_EQ(DanYaoDataMgr::Instance().GetDanYaoUseCnt(3501), 3u);
}


// Hero 1001 leads profession 1 wearing its skin 100102 (model 102; its own model is 101).
class EquipWindowSkinTest : public Testing::ClientLoopbackFixture {
protected:
    void SetUpClient() override {
        ASSERT_TRUE(LogInBareRole([](StandIn::PlayerModel& m) {
            const uint32_t heroNo = m.AddHero(1001, 15);
            StandIn::HeroRoleState plan = StandIn::HeroRoleState::Read(m);
            plan.plan = {heroNo, 0, 0, 0, 0};
            plan.Write(m);
            // The skin is both owned and current, which is how the server model describes a worn
            // skin.
            m.Feature("profile")["skins"]["1001"] = {{"cur", 100102}, {"owned", {100102}}};
        })) << log().Text();
        ASSERT_TRUE(Until([] { return HeroRoleData::RosterOrEmpty().GetFightHeroDataByProfession(1) != nullptr; }));
    }
};

TEST_F(EquipWindowSkinTest, TheEquipmentWindowShowsTheHeroInItsWornSkin) {
    // Waits until the hook names the skin's model, so that the window is opened only when the
    // client knows the skin. The checks before it matter: the table row and the hook must both
    // exist before they are used.
    ASSERT_TRUE(Until([] {
        const ResDef::HeroBaseConfig* hero = HeroConfigMgr::Instance().GetHeroBaseConfig(1001);
        return hero != nullptr && UIActorWidget::hooks.skinModelId && UIActorWidget::hooks.skinModelId(*hero) == 102;
    }));
    EquipBagUi::Open(1, EquipTabType::Bag, 1);
    // The window can exist before it has its hero, so both are awaited before the model is
    // examined.
    ASSERT_TRUE(Until([] { return Window<EquipBagUi>() != nullptr && Window<EquipBagUi>()->ShownHero() != nullptr; }));
    EquipBagUi* window = Window<EquipBagUi>();
    ASSERT_NE(window->ActorModel(), nullptr);
    // 101 here would mean that the window ignored the skin and showed the hero's own model.
    EXPECT_EQ(window->ActorModel()->GetModelId(), 102u);
}

}  // namespace
}  // namespace KyvGame
