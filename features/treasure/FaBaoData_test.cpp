// The treasure data's rules over hand-built notifications and the sample tables, the chip decompose
// preview, and the draw windows' tables.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "config/mgr/FaBaoNewConfigMgr.h"
#include "config/mgr/GamePlaySkillCfgMgr.h"
#include "config/schema/GamePlaySkill.h"
#include "config/schema/Item.h"
#include "core/events/EventOwner.h"
#include "core/events/GameEvent.h"
#include "core/events/schema/LogicEvents.h"
#include "core/events/schema/UIEventsAToH.h"
#include "features/treasure/FaBaoDrawWindows.h"
#include "features/treasure/FaBaoMainUI.h"
#include "features/treasure/FaBaoNewDataMgr.h"
#include "features/treasure/FaBaoNewNetMgr.h"
#include "features/treasure/FaBaoSuitPages.h"
#include "features/treasure/FaBaoTipsUI.h"
#include "features/treasure/FaBaoWidgets.h"
#include "features/treasure/TreasureModules.h"
#include "features/treasure/TreasureTestUtil.h"
#include "net/game/ProtoUtil.h"
#include "protocol/schema/CardDraw.h"
#include "protocol/schema/Constants.h"
#include "protocol/schema/EquipmentTreasure.h"
#include "protocol/schema/catalogue.h"
#include "session/datacenter/DataCenterRegistry.h"
#include "session/datacenter/DataCenterSys.h"
#include "session/save/ClientSaveData.h"
#include "session/save/SaveRecords.h"

namespace KyvGame::TreasureTest {
namespace {

using net::netMacros;

// An event owner, so that a test's listeners go with it and never outlive the locals they capture.
class FaBaoDataTest : public TreasureFixture, public EventOwner {
protected:
    FaBaoNewDataMgr& Data() { return FaBaoNewDataMgr::Instance(); }
    // Builds a record notification of n entries. RecordCnt tells the receiver how many slots of
    // RecordList are filled, so it has to match the loop below.
    static std::unique_ptr<net::CSPkg> Records(bool all, int n) {
        auto pkg = ProtoUtil::BuildCSMsg(netMacros::CS_CMD_NOTIFY_FABAONEW_RECORD);
        net::CSNotifyFaBaoNewRecord& r = *pkg->Body->NotifyFaBaoNewRecord();
        r.IsAll = all ? 1 : 0;
        r.RecordCnt = static_cast<uint32_t>(n);
        // The counts run 1 to n by position, which lets a test tell from ItemCnt alone which
        // record ended up at the front.
        for (int i = 0; i < n; ++i) r.RecordList[static_cast<size_t>(i)].ItemCnt = static_cast<uint32_t>(i + 1);
        return pkg;
    }
};

// The first notification is a full list, the later two are change lists. The test sets apart what
// each kind does to the entries, the battle list and the two UI events.
TEST_F(FaBaoDataTest, ChangeListsActivateInPlaceAndReplaceTheBattleList) {
    std::vector<uint32_t> activeUi;
    int changes = 0;
    // The lambdas capture the locals by reference, so the fixture is passed as their owner.
    GameEvent::AddListener(IFaBaoNewUI_Event::ShowFaBaoNewActiveUI(), EventListener::Callable(this, [&](uint32_t id) { activeUi.push_back(id); }));
    GameEvent::AddListener(IFaBaoNewUI_Event::FaBaoDataChange(), EventListener::Callable(this, [&] { ++changes; }));
    // Each entry reads id, star, level, active flag; each battle entry reads treasure, profession,
    // slot. 7002 and 9999 arrive already active here, and neither shows up in activeUi later: a
    // full list announces no activation.
    Deliver(*FaBaoNotify(true, {{7001, 1, 0, false}, {7002, 2, 1, true}, {9999, 1, 0, true}}, {{7002, 2, 1}, {0, 2, 2}}));
    EXPECT_NE(Data().GetFaBaoNewData(9999), nullptr) << "a treasure without its base row is kept";
    // Held across the next delivery on purpose. Were the entry replaced by a new object, this
    // pointer would still show the old inactive state, while a fresh lookup would hide the
    // difference.
    FaBaoEntryPtr held = Data().GetFaBaoNewData(7001);
    ASSERT_TRUE(held);
    // A battle entry naming no treasure is never stored.
    EXPECT_EQ(Data().BattleList().size(), 1u);
    // 7001 goes from inactive to active in a change list, which is what raises the activation
    // event. The battle entry for 7002 is sent again because the list that arrives replaces the
    // stored one.
    Deliver(*FaBaoNotify(false, {{7001, 1, 0, true}}, {{7002, 2, 1}}));
    EXPECT_EQ(held->IsActive, 1) << "the held entry is updated in place";
    EXPECT_EQ(Data().ActiveFaBaoIdList(), std::vector<uint32_t>{7001});
    // A change list that only moves slots raises the first id again; without battle entries the list empties.
    Deliver(*FaBaoNotify(false, {}, {}));
    // One 7001 comes from its activation, the second from the empty change list.
    EXPECT_EQ(activeUi, (std::vector<uint32_t>{7001, 7001}));
    EXPECT_TRUE(Data().BattleList().empty());
    // Three deliveries, one data change event for each, whether or not the list carried entries.
    EXPECT_EQ(changes, 3);
}

// The full list brings counts 1 to 30, then five single records each push the oldest one out.
// Counts 1 to 5 are gone, so the front holds 6 and the size stays at 30.
TEST_F(FaBaoDataTest, RecordsKeepTheNewestThirtyOneByOne) {
    Deliver(*Records(true, 30));
    for (int i = 0; i < 5; ++i) Deliver(*Records(false, 1));
    ASSERT_EQ(Data().FaBaoNewRecordList().size(), 30u);
    EXPECT_EQ(Data().FaBaoNewRecordList().front()->ItemCnt, 6u);
}

// Each case is a treasure's star and level plus the chips in the bag, with a check that returns
// true when the rule holds. The negative cases negate inside the lambda.
TEST_F(FaBaoDataTest, GrowthAndLimitChecks) {
    struct Case {
        const char* what;
        std::vector<FaBaoRec> entries;
        std::vector<std::pair<uint32_t, uint32_t>> bag;
        std::function<bool(FaBaoNewDataMgr&)> check;
    };
    // The chip cases sit on either side of the price: 4 of 7501 and 6 of 7600 make the 10 a
    // star-up of 7001 needs, 4 and 5 make 9 and fail. For the level, the same level 2 counts as
    // the maximum at star 2 but not at star 3.
    const std::vector<Case> cases = {
        // The level-4 row of grade 3 does not exist; level 2 waits for star 3 at level 3.
        {"level max while the next level needs a star", {{7001, 2, 2}}, {}, [](FaBaoNewDataMgr& d) { return d.IsLevelMax(7001); }},
        {"not level max once the star is reached", {{7001, 3, 2}}, {}, [](FaBaoNewDataMgr& d) { return !d.IsLevelMax(7001); }},
        {"level max at the last level", {{7001, 3, 3}}, {}, [](FaBaoNewDataMgr& d) { return d.IsLevelMax(7001); }},
        {"star-up counts both chip items", {{7001, 1, 0}}, {{7501, 4}, {7600, 6}}, [](FaBaoNewDataMgr& d) { return d.CanStarUp(7001); }},
        {"one chip short", {{7001, 1, 0}}, {{7501, 4}, {7600, 5}}, [](FaBaoNewDataMgr& d) { return !d.CanStarUp(7001); }},
        {"activatable from chips", {{7003, 1, 0, false}}, {{7503, 10}}, [](FaBaoNewDataMgr& d) { return d.CanActive(7003); }},
        {"active is not activatable", {{7003, 1, 0, true}}, {{7503, 10}}, [](FaBaoNewDataMgr& d) { return !d.CanActive(7003); }},
        {"star max at the row count", {{7003, 2, 0}}, {}, [](FaBaoNewDataMgr& d) { return d.IsStarMax(7003) && d.IsFaBaoMaxStar(7003); }},
    };
    // The cases run one after another on the same data manager, so each sets its own bag and sends
    // a full list before it is checked. The expectation is not fatal: a failing case prints its
    // name and the rest still run.
    for (const Case& c : cases) {
        Bag(c.bag);
        Deliver(*FaBaoNotify(true, c.entries));
        EXPECT_TRUE(c.check(Data())) << c.what;
    }
}

TEST_F(FaBaoDataTest, SlotsOpenByLevelAndFullAboveThree) {
    Player().Level(15);
    // Profession 1 opens slots 1-3 at level 15.
    Deliver(*FaBaoNotify(true, {{7001}}, {}));
    // With nothing placed, the first open slot is returned.
    EXPECT_EQ(Data().GetEmptySlotIdx(1), 1);
    // The treasures 101 to 103 have no entry in the list. The battle entries alone decide which
    // slots are taken.
    Deliver(*FaBaoNotify(true, {{7001}}, {{101, 1, 1}, {102, 1, 2}, {103, 1, 3}}));
    EXPECT_EQ(Data().GetEmptySlotIdx(1), -1);
    // No open slot is left here, yet the profession is not full: fullness asks for more than three
    // taken slots and does not look at what the level has opened. The argument is a treasure id,
    // while GetEmptySlotIdx takes a profession.
    EXPECT_FALSE(Data().IsFaBaoBattleFull(7001));
    Deliver(*FaBaoNotify(true, {{7001}}, {{101, 1, 1}, {102, 1, 2}, {103, 1, 3}, {104, 1, 4}}));
    EXPECT_TRUE(Data().IsFaBaoBattleFull(7001));
}

TEST_F(FaBaoDataTest, AttributesOfATreasureNotOwnedUseStarOne) {
    // An empty full list leaves 7001 without an entry, so the level 1 passed below has to stand on
    // its own.
    Deliver(*FaBaoNotify(true, {}));
    auto mgr = Data().GetFaBaoImpactMgr(7001, 1, 0);
    const ActorAttrImpactData* atk = mgr->GetOneTypeData(static_cast<ActorAttrDataType>(1));
    ASSERT_NE(atk, nullptr);
    // Level 1 of grade 3 gives 150 attack; star 1's ratio is 1.
    EXPECT_FLOAT_EQ(atk->m_value, 150.0f);
    // Now 7001 is owned at star 3, level 1. The call below passes 0 as the level, and the result
    // matches the entry's own level: 150 * (1 + 0.2) = 180.
    Deliver(*FaBaoNotify(true, {{7001, 3, 1}}));
    // Star 3 adds 0.2.
    EXPECT_FLOAT_EQ(Data().GetFaBaoImpactMgr(7001, 0, 0)->GetOneTypeData(static_cast<ActorAttrDataType>(1))->m_value, 180.0f);
}

TEST_F(FaBaoDataTest, RedDotsFollowTheGateAndTheNoRedSwitch) {
    // 10 of item 7503 are enough to activate 7003, so with the function open its dot has a reason
    // to light.
    Bag({{7503, 10}, {4101, 10}});
    openFuncs.erase(FaBaoNewDataMgr::kFuncFaBao);
    Deliver(*FaBaoNotify(true, {{7003, 1, 0, false}}));
    // The lambdas look the node up by its path on every call, so each expectation reads the dot's
    // present state.
    auto activeDot = [] { return FaBaoNewDataMgr::GetFaBaoItemRed(7003)->GetDynamicChild(FaBaoNewDataMgr::kRedActive, "RedNoteDynamicItem")->SelfNote(); };
    auto multiDot = [] {
        return FaBaoNewDataMgr::GetFaBaoMiTabRed(FaBaoSubPageType::XunJingLou)->GetDynamicChild(FaBaoNewDataMgr::kRedMulti, "RedNoteDynamicItem")->SelfNote();
    };
    EXPECT_FALSE(activeDot()) << "function 9 closed changes no dot";
    openFuncs.insert(FaBaoNewDataMgr::kFuncFaBao);
    // The same list is sent again so that the dots are worked out anew with the function open.
    Deliver(*FaBaoNotify(true, {{7003, 1, 0, false}}));
    EXPECT_TRUE(activeDot());
    EXPECT_TRUE(multiDot());
    // Setting the switch in the save data changes no dot by itself; the update call that follows
    // applies it.
    ClientSaveData::Instance().GetSaveData<ActorSaveData>().FaBaoDrawCard_NoRed = 1;
    Data().UpdateXunJingLouRed();
    EXPECT_FALSE(multiDot());
    // The save data is reached through a singleton, so the switch is put back to keep it from
    // muting the dot for whatever runs afterwards. The checks above are not fatal, so this line is
    // reached even when one fails.
    ClientSaveData::Instance().GetSaveData<ActorSaveData>().FaBaoDrawCard_NoRed = 0;
}

// A currency change reaches the red dots: the level-up dot lights once the gold for the level is there.
TEST_F(FaBaoDataTest, TheLevelUpDotFollowsACurrencyChange) {
    // The bag already covers the item part of the level-up, which leaves the gold as the one thing
    // missing.
    Bag({{1001, 2}});
    Player().Gold = 0;
    Deliver(*FaBaoNotify(true, {{7001, 1, 0, true}}));
    auto lvUpDot = [] { return FaBaoNewDataMgr::GetFaBaoItemRed(7001)->GetDynamicChild(FaBaoNewDataMgr::kRedLvUp, "RedNoteDynamicItem")->SelfNote(); };
    EXPECT_FALSE(lvUpDot());
    Player().Gold = 500;
    // Writing Player().Gold tells nobody. The event is what makes the dots look at the new amount,
    // so it has to come after the assignment.
    if (auto* e = GameEvent::Get<IActorLogicEvent>()) e->OnMainPlayerCurrencyChange(static_cast<ResDef::CurrencyType>(2), 0, 500);
    EXPECT_TRUE(lvUpDot());
}

TEST_F(FaBaoDataTest, DecomposePreviewCountsWholeUnitsOfTopStarTreasures) {
    // 7003 is at its top star (2); 7001 below it.
    Bag({{7503, 25}, {7501, 40}});
    Deliver(*FaBaoNotify(true, {{7003, 2, 0}, {7001, 1, 0}}));
    std::vector<FaBaoDecomposeLine> yields, chips;
    FaBaoDecomposeUI::Preview(yields, chips);
    ASSERT_EQ(chips.size(), 1u);
    EXPECT_EQ(chips[0].id, 7503);
    EXPECT_EQ(chips[0].count, 20) << "25 chips at 10 a unit: 2 units, 5 stay";
    ASSERT_EQ(yields.size(), 2u);
    // Two units give 2 of item 1001 and 200 of the other yield, so one unit is worth 1 and 100.
    // The 40 chips of 7001 add nothing to either line.
    for (const FaBaoDecomposeLine& y : yields) EXPECT_EQ(y.count, y.id == 1001 ? 2 : 200) << y.id;
    // The bag is unchanged and 7003 drops to star 1. The vectors still hold the previous lines
    // when Preview is called again, so this also checks that it empties them first.
    Deliver(*FaBaoNotify(true, {{7003, 1, 0}}));
    FaBaoDecomposeUI::Preview(yields, chips);
    EXPECT_TRUE(chips.empty() && yields.empty()) << "below the top star nothing counts";
}

// 10 and 20 chips are 30 in all. The expected 900 gold and 9 of item 1001 come to 300 and 3 for
// every 10 chips. The chips keep one line per treasure, while the yields merge.
TEST_F(FaBaoDataTest, DecomposeYieldsOfTwoTreasuresMergeAndRankByQualityThenItemId) {
    // 7001 (star 3) and 7004 (star 2) are both at their top star and decompose by the same row.
    Bag({{7501, 10}, {7504, 20}});
    Deliver(*FaBaoNotify(true, {{7001, 3, 0}, {7004, 2, 0}}));
    std::vector<FaBaoDecomposeLine> yields, chips;
    FaBaoDecomposeUI::Preview(yields, chips);
    ASSERT_EQ(yields.size(), 2u) << "one line per item, summed over both treasures";
    EXPECT_EQ(yields[0].id, 2) << "gold, quality 3, before the quality-2 item";
    EXPECT_EQ(yields[0].count, 900);
    EXPECT_EQ(yields[1].id, 1001);
    EXPECT_EQ(yields[1].count, 9);
    EXPECT_EQ(chips.size(), 2u);
    // Of equal quality a currency ranks by its item id: 1001 comes before the currency of item 99015.
    const int32_t goods = static_cast<int32_t>(ResDef::BootyItemType::BOOTY_ITEM_TYPE_GOODS);
    std::vector<FaBaoDecomposeLine> lines = {{17, 17, 1, 2, 99015}, {goods, 1001, 1, 2, 1001}, {3, 3, 1, 5, 0}};
    FaBaoDecomposeUI::SortMaterial(lines);
    EXPECT_EQ(lines[0].id, 3);
    EXPECT_EQ(lines[1].id, 1001);
    EXPECT_EQ(lines[2].id, 17);
}

TEST_F(FaBaoDataTest, ABattleAnswerPlaysTheFullSlotsEffectBeyondThreeSlotsWhileTheMainWindowIsOpen) {
    // Hands a successful answer for 7001 straight to the net manager's handler. The answer itself
    // does not alter the battle list, so each step below delivers the slots first.
    auto answer = [] {
        auto pkg = ProtoUtil::BuildCSMsg(netMacros::CS_CMD_FABAONEW_BATTLE_RES);
        pkg->Body->FaBaoNewBattleRes()->Operate = 0;
        pkg->Body->FaBaoNewBattleRes()->FaBaoID = 7001;
        FaBaoNewNetMgr::FaBaoNewBattleRes(CSMsgResult::NoError, pkg.get());
    };
    const std::vector<SlotRec> four = {{7001, 1, 1}, {7004, 1, 2}, {7002, 1, 3}, {7003, 1, 4}};
    // Four of the profession's slots taken with the main window closed: the tip alone.
    Deliver(*FaBaoNotify(true, {{7001, 1, 0}}, four));
    // Pins the precondition: the slots are full, so what is absent while the window is closed
    // cannot be put down to a free slot.
    ASSERT_TRUE(Data().IsFaBaoBattleFull(7001));
    answer();
    ASSERT_EQ(tips.size(), 1u);
    EXPECT_NE(tips[0].find("剑意"), std::string::npos);
    UISys::Mgr()->ShowWindowAsync<FaBaoMainUI>(nullptr, false, false);
    // The window opens asynchronously, so a frame has to pass before it can be looked up. The same
    // goes for the page after ChangeType.
    Frame();
    FaBaoMainUI* main = LiveWindow<FaBaoMainUI>();
    ASSERT_NE(main, nullptr);
    main->ChangeType(static_cast<int>(FaBaoSubPageType::YanWuChang));
    Frame();
    auto* page = main->Pages()->GetChildPage<FaBaoYanWuChang>();
    ASSERT_NE(page, nullptr);
    ASSERT_TRUE(page->m_goEffect);
    auto effectShown = [&] { return page->m_goEffect->activeSelf(); };
    // Four slots are already taken at this point. Opening the page does not play the effect by
    // itself; the answer has to trigger it.
    ASSERT_FALSE(effectShown());
    // Three taken: no effect.
    Deliver(*FaBaoNotify(true, {{7001, 1, 0}}, {four[0], four[1], four[2]}));
    answer();
    EXPECT_FALSE(effectShown());
    Deliver(*FaBaoNotify(true, {{7001, 1, 0}}, four));
    answer();
    EXPECT_TRUE(effectShown());
}

// A skill without a name: the battle answer shows no tip, and with four slots taken while the main
// window is open it still plays the full-slots effect.
TEST_F(FaBaoDataTest, ABattleAnswerForASkillWithoutANameShowsNoTipButStillPlaysTheEffect) {
    Deliver(*FaBaoNotify(true, {{7001, 1, 0}}, {{7001, 1, 1}, {7004, 1, 2}, {7002, 1, 3}, {7003, 1, 4}}));
    UISys::Mgr()->ShowWindowAsync<FaBaoMainUI>(nullptr, false, false);
    Frame();
    FaBaoMainUI* main = LiveWindow<FaBaoMainUI>();
    ASSERT_NE(main, nullptr);
    main->ChangeType(static_cast<int>(FaBaoSubPageType::YanWuChang));
    Frame();
    auto* page = main->Pages()->GetChildPage<FaBaoYanWuChang>();
    ASSERT_TRUE(page && page->m_goEffect);
    ASSERT_FALSE(page->m_goEffect->activeSelf());
    const ResDef::FaBaoNewUpStarConfig* star = FaBaoNewConfigMgr::Instance().GetCurrentFaBaoNewUpStarConfig(7001);
    ASSERT_NE(star, nullptr);
    // The name is blanked in the loaded table row itself, found through the treasure's current
    // star row, because the answer handler reads the same table.
    auto* skill = const_cast<ResDef::GamePlayGongFaCfg*>(GamePlaySkillCfgMgr::Instance().GetGongFaCfg(star->GongFaID));
    ASSERT_NE(skill, nullptr);
    // A copy, not a reference, since the row's own string is cleared next.
    const std::string name = skill->GongFaName;
    skill->GongFaName.clear();
    // Drops tips raised while the window was opening, so that the list shows what the answer
    // added.
    tips.clear();
    auto pkg = ProtoUtil::BuildCSMsg(netMacros::CS_CMD_FABAONEW_BATTLE_RES);
    pkg->Body->FaBaoNewBattleRes()->Operate = 0;
    pkg->Body->FaBaoNewBattleRes()->FaBaoID = 7001;
    FaBaoNewNetMgr::FaBaoNewBattleRes(CSMsgResult::NoError, pkg.get());
    // Restored before the expectations. Between the clear and this line there is no fatal
    // assertion, which would return early and leave the table without the name for later tests.
    skill->GongFaName = name;
    EXPECT_TRUE(tips.empty());
    EXPECT_TRUE(page->m_goEffect->activeSelf());
}

TEST_F(FaBaoDataTest, NothingOfTheFirstRolesTreasuresSurvivesALogout) {
    DataCenterRegistry registry;
    TreasureModules::Register(registry);
    DataCenterSys centre(registry);
    ASSERT_TRUE(centre.OnInit());
    FaBaoNewDataMgr& data = Data();
    Deliver(*FaBaoNotify(true, {{7001, 2, 1}}, {{7001, 1, 1}}, {{1, 2}}));
    // The activated ids are filled by a change list, not by the full list before it. The battle
    // entry for 7001 is repeated because a change list without it would empty the battle list.
    Deliver(*FaBaoNotify(false, {{7002, 1, 0}}, {{7001, 1, 1}}));
    Deliver(*Records(true, 3));
    net::CSPublicFabaoNewData other;
    other.BattleCnt = 1;
    other.BattleList[0].FaBaoInfo.FaBaoID = 7003;
    other.BattleList[0].FaBaoBattleInfo.FaBaoID = 7003;
    data.UpdateOtherPlayerFaBaoData(other);
    // Sending the request is what notes the star 7001 had at that moment; no answer follows, so
    // the note is still pending at logout.
    FaBaoNewNetMgr::Instance().FaBaoNewStarUpReq(7001);
    FaBaoDraw::RecordBeforeDraw();
    struct Row {
        const char* what;
        std::function<bool()> holds;
    };
    // One row for each piece of role state, run twice: every row has to hold before the logout and
    // fail after it. Role state added to these classes needs a row here and a line above that
    // fills it.
    const std::vector<Row> rows = {
        {"entries", [&] { return data.GetFaBaoNewData(7001) != nullptr; }},
        {"battle", [&] { return data.IsBattle(7001); }},
        {"suits", [&] { return data.GetCurFaBaoSuitStar(1) != 0; }},
        {"records", [&] { return !data.FaBaoNewRecordList().empty(); }},
        {"other player", [&] { return data.GetOtherPlayerFaBaoNewData(7003) != nullptr; }},
        {"activated ids", [&] { return !data.ActiveFaBaoIdList().empty(); }},
        {"star when sent", [] { return FaBaoNewNetMgr::Instance().StarWhenSent(7001).has_value(); }},
        {"draw record", [] { return FaBaoDraw::HasRecord(); }},
    };
    // Without this pass, a row that was never filled would count as cleared in the second loop.
    for (const Row& r : rows) EXPECT_TRUE(r.holds()) << r.what << " was not filled";
    centre.SetCurPlayerData(std::make_unique<PlayerData>());
    centre.CleanClientData();
    // The rows are read after the next login, so state carried over into the new session would
    // show.
    Login();
    for (const Row& r : rows) EXPECT_FALSE(r.holds()) << r.what << " survived the logout";
    // Asks every registered module as well, which reaches role state that has no row of its own.
    for (IDataCenterModule* module : centre.Modules()) EXPECT_FALSE(module->HoldsRoleData());
}

TEST(FaBaoTables, DrawLooksByQualityAndGrade) {
    struct Case {
        uint32_t quality, anim, backdrop;
    };
    // Qualities 2 and 7 lie just outside the range with backdrops: they get backdrop 0 and share
    // animation 307 with quality 6.
    for (const Case& c : std::vector<Case>{{2, 307, 0}, {3, 310, 314}, {4, 309, 313}, {5, 308, 312}, {6, 307, 311}, {7, 307, 0}}) {
        EXPECT_EQ(FaBaoDrawCardAnimatorUI::GetShowEffectID(c.quality), c.anim) << c.quality;
        EXPECT_EQ(FaBaoDrawCardDisplayUI::GetBGEffect(c.quality), c.backdrop) << c.quality;
    }
    EXPECT_EQ(FaBaoDrawCardDisplayUI::GetBg(4), "cjg_bg_xkzs2");
    EXPECT_EQ(FaBaoDrawCardDisplayUI::GetBg(5), "");
    EXPECT_EQ(FaBaoUi::GetQualityFrame(5), "cjg_kakuang3");
    EXPECT_EQ(FaBaoUi::GetQualityFrame(6), "");
    EXPECT_EQ(FaBaoShowBootyItem::GetQualityBg(6), "cjg_dj_kakuang3");
    // Four lines with the current star on the third scroll to a quarter; no entry or the first, to the top.
    EXPECT_FLOAT_EQ(FaBaoSkillTipsUI::ScrollPositionOf(4, 2), 0.25f);
    // Index 2 of 4 leaves one line below it, hence 1/4 above. Counted the same way index 0 would
    // give 0.75, so the first entry is a case of its own.
    EXPECT_FLOAT_EQ(FaBaoSkillTipsUI::ScrollPositionOf(4, 0), 1.0f);
    EXPECT_FLOAT_EQ(FaBaoSkillTipsUI::ScrollPositionOf(4, -1), 1.0f);
    // A treasure needing no chips shows a full bar rather than dividing by zero.
    EXPECT_FLOAT_EQ(FaBaoUi::ChipRatio(3, 0), 1.0f);
}

TEST_F(FaBaoDataTest, DrawAnswerSortsNewAndHighQualityTreasures) {
    Deliver(*FaBaoNotify(true, {{7001, 1, 0}}));
    // Notes which treasures are active now, here 7001 alone. MakeParam judges new treasures
    // against this note, not against the data at the time of the answer.
    FaBaoDraw::RecordBeforeDraw();
    // The notification activating 7002 came before the answer: 7002 is still new.
    Deliver(*FaBaoNotify(false, {{7002, 1, 0}}));
    net::CSChouKaFabaoData data;
    data.ChouKaFabaoCnt = 5;
    for (int32_t i = 0; i < 5; ++i) data.ChouKaFabaoList[static_cast<size_t>(i)].FabaoID = std::vector<int32_t>{7001, 7002, 7002, 7003, 9999}[static_cast<size_t>(i)];
    data.ChouKaFabaoList[0].IsDecompose = 1;
    data.ChouKaFabaoList[0].BootyList.AwardItemCnt = 1;
    data.ChouKaFabaoList[0].BootyList.AwardItem[0].AwardItemCnt = 5;
    const FaBaoDrawCardDisplayParam p = FaBaoDraw::MakeParam(data, 201, 10);
    ASSERT_EQ(p.FaBaoList.size(), 5u) << "a treasure without its base row is still one of the cards";
    EXPECT_EQ(p.FaBaoList[4]->FabaoID, 9999);
    // The list keeps the order of the cards and their duplicates: 7002, 7002, 7003, 9999. 7001 is
    // left out because it was active when the record was made.
    ASSERT_EQ(p.NewList.size(), 4u) << "both copies of a new treasure are new, and so is the unknown one";
    EXPECT_EQ(p.NewList[3]->FabaoID, 9999);
    ASSERT_EQ(p.HighQualityList.size(), 1u) << "a treasure without its base row is never high quality";
    EXPECT_EQ(p.HighQualityList[0]->FabaoID, 7001);
    // The first card is marked as decomposed and carries 5 of an award, which is the count shown;
    // a card that was not converted gives 0.
    EXPECT_EQ(FaBaoDrawCardResultUI::ConvertCount(*p.FaBaoList[0]), 5);
    EXPECT_EQ(FaBaoDrawCardResultUI::ConvertCount(*p.FaBaoList[1]), 0);
    // The record outlives the test's locals, so it is dropped here; left behind, it would decide
    // what the next draw calls new.
    FaBaoDraw::ClearRecord();
}

// A draw's record lasts until that draw ends; an answer pushed for another draw leaves it alone, and
// the end of an older draw does not drop the record of a later one.
TEST_F(FaBaoDataTest, ADrawsRecordEndsWithItsOwnDraw) {
    Deliver(*FaBaoNotify(true, {{7001, 1, 0}}));
    auto answer = [](int32_t ret, uint32_t pool) {
        auto pkg = ProtoUtil::BuildCSMsg(net::netMacros::CS_CMD_CHOUKA_DATA_RES);
        pkg->Body->CmdChouKaRes()->Result.Ret = ret;
        pkg->Body->CmdChouKaRes()->BootyPoolID = pool;
        return pkg;
    };
    // The returned number identifies this draw and is what EndDraw compares, so a caller has to
    // keep it until its draw ends.
    const uint64_t first = FaBaoDraw::RecordBeforeDraw();
    // A hero summon refused meanwhile is not this draw.
    Deliver(*answer(21042001, 102));
    EXPECT_TRUE(FaBaoDraw::HasRecord());
    // Started while the first draw is still open: the later record takes over, and the number held
    // in first no longer matches it.
    const uint64_t second = FaBaoDraw::RecordBeforeDraw();
    FaBaoDraw::EndDraw(first);
    EXPECT_TRUE(FaBaoDraw::HasRecord()) << "the older draw's end kept the later draw's record";
    FaBaoDraw::EndDraw(second);
    EXPECT_FALSE(FaBaoDraw::HasRecord());
    // Without a record the next answer, an advert's draw say, is judged by the treasures active then.
    Deliver(*FaBaoNotify(false, {{7002, 1, 0}}));
    net::CSChouKaFabaoData data;
    data.ChouKaFabaoCnt = 1;
    data.ChouKaFabaoList[0].FabaoID = 7002;
    EXPECT_TRUE(FaBaoDraw::MakeParam(data, 201, 1).NewList.empty()) << "7002 was active before this draw's answer";
}

}  // namespace
}  // namespace KyvGame::TreasureTest
