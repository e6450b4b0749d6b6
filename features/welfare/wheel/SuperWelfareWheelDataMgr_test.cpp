// The lucky wheel's store: every push is the whole state of its kind, taken lists are the union of
// a kind's entries, the red dot lights for a reached untaken box (the free box before any turn), and
// a refused turn tells only that the answer came.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "core/events/EventListener.h"
#include "core/events/GameEvent.h"
#include "core/events/schema/UIEventsHToZ.h"
#include "features/welfare/WelfareTestUtil.h"
#include "features/welfare/wheel/SuperWelfareWheelDataMgr.h"
#include "features/welfare/wheel/WheelTestUtil.h"

namespace KyvGame {
namespace {

using namespace WheelTest;

// The store is a singleton, so it is emptied on both sides of each test; otherwise boxes or turns
// pushed by one test would light the dot in another.
class WheelDataTest : public WelfareTest::WelfareFixture {
protected:
    void SetUp() override {
        WelfareFixture::SetUp();
        Wheel().OnRoleLogout();
    }
    void TearDown() override {
        Wheel().OnRoleLogout();
        WelfareFixture::TearDown();
    }
    static SuperWelfareWheelDataMgr& Wheel() { return SuperWelfareWheelDataMgr::Instance(); }
};

TEST_F(WheelDataTest, RedPointLightsForAReachedBoxNotTaken) {
    struct Case {
        const char* name;
        std::vector<uint32_t> boxes;
        int64_t turns;  // -1: no turn data
        std::vector<uint32_t> taken;
        bool red;
    };
    // Two cases sit on the edge: five turns reach the box of 5, while four do not, so the
    // comparison must include equality. The first case has no turn data at all and still expects
    // red, because that reads as zero turns and the box needs 0.
    const std::vector<Case> cases = {
        {"free box before any turn", {0, 5}, -1, {}, true},
        {"free box taken, none reached", {0, 5}, -1, {0}, false},
        {"exactly reached", {0, 5}, 5, {0}, true},
        {"reached and taken", {0, 5}, 7, {0, 5}, false},
        {"one short", {5, 10}, 4, {}, false},
        {"no boxes", {}, 10, {}, false},
    };
    for (const Case& c : cases) {
        // Needed per case, since not every case pushes every store. Without it the last one would
        // still hold the boxes 5 and 10 from the case before, and its ten turns would light the
        // dot.
        Wheel().OnRoleLogout();
        // With no boxes nothing is pushed, so the kind has no list at all and the check has to
        // cope with null.
        if (!c.boxes.empty()) PushBoxes(c.boxes);
        // The sign is tested before the cast, as -1 would otherwise become a huge number of turns.
        if (c.turns >= 0) PushTurns(static_cast<uint32_t>(c.turns));
        PushTaken({{1, c.taken, {}}});
        EXPECT_EQ(Wheel().CheckTurnTableDataRedPoint(), c.red) << c.name;
    }
}

TEST_F(WheelDataTest, PushesReplaceTheirKindAndTakenListsAreUnions) {
    int dataUpdates = 0;
    // Counts the data updates over the whole test; the total is checked further down.
    GameEvent::AddListener(IWelfareUI_Event::OnSuperWelfareWheelDataUpdate(), EventListener::Callable(this, [&] { ++dataUpdates; }));
    auto turns = std::make_unique<net::CSNotifyTurnTableTurnData>();
    // Both entries carry kind 1, so the second must replace the first within a single push: 8 is
    // expected, not 3 and not 11.
    turns->TurnTableTypeCnt = 2;
    turns->TurnTableList[0].TurnTableType = 1;
    turns->TurnTableList[0].TotalTurnCnt = 3;
    turns->TurnTableList[1].TurnTableType = 1;
    turns->TurnTableList[1].TotalTurnCnt = 8;
    Wheel().HandTurnTableData(*turns);
    ASSERT_NE(Wheel().GetTurnTableData(1), nullptr);
    EXPECT_EQ(Wheel().GetTurnTableData(1)->TotalTurnCnt, 8u);
    // For kind 1 the boxes join to 0, 5, 10 and the hits to 3, 4, 7, so the shared 5 and 4 are
    // held once. Kind 2 has box 2 alone, which must not show up under kind 1.
    PushTaken({{1, {0, 5}, {3, 4}}, {1, {5, 10}, {4, 7}}, {2, {2}, {}}});
    for (uint32_t box : {0u, 5u, 10u}) EXPECT_TRUE(Wheel().IsGotBoxReward(1, box)) << box;
    EXPECT_FALSE(Wheel().IsGotBoxReward(1, 2));
    EXPECT_TRUE(Wheel().IsGotBoxReward(2, 2));
    EXPECT_EQ(Wheel().GetCurTableHisHitCellCnt(1), 3u);
    EXPECT_TRUE(Wheel().IsGotTurnTableReward(1, 7));
    // The first entry of a kind is taken as it comes; only a later entry skips the values held.
    PushTaken({{1, {}, {6, 6}}, {1, {}, {6, 8}}});
    // The first entry gives 6, 6 and the second adds only 8, which makes three. Removing every
    // repeat would give two.
    EXPECT_EQ(Wheel().GetCurTableHisHitCellCnt(1), 3u);
    // An empty award push empties both lists and still tells the page.
    PushTaken({});
    EXPECT_FALSE(Wheel().IsGotBoxReward(1, 0));
    EXPECT_EQ(Wheel().GetCurTableHisHitCellCnt(1), 0u);
    // One update from the turn push and one from each of the three award pushes, the empty one
    // included.
    EXPECT_EQ(dataUpdates, 4);
    // Queries on a kind never pushed.
    EXPECT_EQ(Wheel().GetCurTableCellList(3), nullptr);
    EXPECT_EQ(Wheel().GetCurTableMaxCellCnt(3), 0u);
    // Cells raise the config event and not the data event, so this push would not have changed the
    // count above.
    PushCells(12);
    EXPECT_EQ(Wheel().GetCurTableMaxCellCnt(1), 12u);
}

// The registered push handlers: an arrived push fills its store, a failed one leaves it and tells the player.
TEST_F(WheelDataTest, PushHandlersFillTheStoreOnlyFromAnArrivedPackage) {
    using Net = SuperWelfareWheelNetMgr;
    auto turns = Pkg(net::netMacros::CS_CMD_NOTIFY_TURNTABLE_TURN_DATA);
    net::CSNotifyTurnTableTurnData& t = *turns->Body->NotifyTurnTableTurnData();
    t.TurnTableTypeCnt = 1;
    t.TurnTableList[0].TurnTableType = 2;
    t.TurnTableList[0].TotalTurnCnt = 6;
    // The package is already filled, so only the error result can keep its data out. The same
    // package is then passed again without an error and is stored.
    Net::NotifyTurnTableTurnData(CSMsgResult::NetworkError, turns.get());
    EXPECT_EQ(Wheel().GetTurnTableData(2), nullptr);
    EXPECT_EQ(Tips().size(), 1u);
    Net::NotifyTurnTableTurnData(CSMsgResult::NoError, turns.get());
    ASSERT_NE(Wheel().GetTurnTableData(2), nullptr);
    EXPECT_EQ(Wheel().GetTurnTableData(2)->TotalTurnCnt, 6u);

    auto params = Pkg(net::netMacros::CS_CMD_NOTIFY_TURNTABLE_PARAM_CFG);
    net::CSNotifyTurnTableParamCfg& p = *params->Body->NotifyTurnTableParamCfg();
    p.TurnTableTypeCnt = 1;
    p.TurnTableParamCfgList[0].TurnTableType = 2;
    // A value other than zero shows that the entry's content was copied, not just that a slot for
    // the kind was made.
    p.TurnTableParamCfgList[0].CostMoneyCntOnce = 40;
    Net::NotifyTurnTableParamCfg(CSMsgResult::NoError, params.get());
    ASSERT_NE(Wheel().GetCurTurnTableParamCfg(2), nullptr);
    EXPECT_EQ(Wheel().GetCurTurnTableParamCfg(2)->CostMoneyCntOnce, 40u);

    auto cells = Pkg(net::netMacros::CS_CMD_NOTIFY_TURNTABLE_CELL_CFG);
    net::CSNotifyTurnTableCellCfg& c = *cells->Body->NotifyTurnTableCellCfg();
    c.CellCnt = 2;
    // Both cells carry kind 2, so they must gather in one list for the count of 2 to come out.
    for (uint32_t i = 0; i < 2; ++i) {
        c.TurnTableCellList[i].TurnTableType = 2;
        c.TurnTableCellList[i].CellID = i + 1;
    }
    Net::NotifyTurnTableCellCfg(CSMsgResult::NoError, cells.get());
    EXPECT_EQ(Wheel().GetCurTableMaxCellCnt(2), 2u);

    auto boxes = Pkg(net::netMacros::CS_CMD_NOTIFY_TURNTABLE_BOX_CFG);
    net::CSNotifyTurnTableBoxCfg& b = *boxes->Body->NotifyTurnTableBoxCfg();
    b.TurnTableBoxBootyCfgCnt = 1;
    b.TurnTableBoxBootyCfgList[0].TurnTableType = 2;
    b.TurnTableBoxBootyCfgList[0].NeedTurnCnt = 5;
    Net::NotifyTurnTableBoxCfg(CSMsgResult::NoError, boxes.get());
    ASSERT_NE(Wheel().GetCurBoxBootyCfgList(2), nullptr);
    // The dot needs two stores at once: the box of 5 pushed here and the six turns kind 2 received
    // from the first handler.
    EXPECT_TRUE(Wheel().CheckTurnTableDataRedPoint());

    auto taken = Pkg(net::netMacros::CS_CMD_NOTIFY_TURNTABLE_AWARD_DATA);
    net::CSNotifyTurnTableAwardData& a = *taken->Body->NotifyTurnTableAwardData();
    a.TurnTableTypeCnt = 1;
    a.TurnTableAwardList[0].TurnTableType = 2;
    a.TurnTableAwardList[0].AwardBoxCnt = 1;
    a.TurnTableAwardList[0].AwardBoxList[0] = 5;
    Net::NotifyTurnTableAwardData(CSMsgResult::NoError, taken.get());
    EXPECT_TRUE(Wheel().IsGotBoxReward(2, 5));
    // Box 5 was the only one reached, so listing it as taken leaves nothing to light the dot.
    EXPECT_FALSE(Wheel().CheckTurnTableDataRedPoint());

    // The charge wheel's pushes are only checked: a failed one tells the player, neither touches the store.
    Net::GetNotifyChargeTurnTableCfg(CSMsgResult::NoError, Pkg(net::netMacros::CS_CMD_NOTIFY_CHARGE_TURNTABLE_CFG).get());
    // The temporary package lives until the whole call has ended, so the raw pointer stays valid
    // inside the handler.
    Net::NotifyTurnTableBuyDiamond(CSMsgResult::NetworkError, Pkg(net::netMacros::CS_CMD_NOTIFY_TURNTABLE_BUY_DIAMOND).get());
    // One tip comes from the failed turn push at the start and one from the failed push just
    // above; the handlers that got NoError added none.
    EXPECT_EQ(Tips().size(), 2u);
    EXPECT_EQ(Wheel().GetTurnTableData(2)->TotalTurnCnt, 6u);
}

TEST_F(WheelDataTest, ARefusedTurnTellsOnlyThatTheAnswerCame) {
    int answered = 0, succeeded = 0;
    GameEvent::AddListener(IWelfareUI_Event::OnTurnTableTurnRes(), EventListener::Callable(this, [&] { ++answered; }));
    GameEvent::AddListener(IWelfareUI_Event::SuperWelfareWheelTurntableTurnSucc(),
                           EventListener::Callable(this, [&](const std::shared_ptr<net::CSTurntableTurnRes>&) { ++succeeded; }));
    // The refusal runs first and the accepted answer second, through the same listeners, so the
    // totals below cover both paths.
    for (int32_t ret : {20660012, 0}) {
        auto pkg = Pkg(net::netMacros::CS_CMD_TURNTABLE_TURN_RES);
        pkg->Body->TurntableTurnRes()->Result.Ret = ret;
        pkg->Body->TurntableTurnRes()->TurnTableType = 1;
        // The handler is called directly and no request is sent, so the counts depend on the
        // answer alone.
        SuperWelfareWheelNetMgr::HandTurntableTurnRes(CSMsgResult::NoError, pkg.get());
    }
    // Both answers raise the first event, but only the one with code 0 goes on to the success
    // event. The single tip belongs to the refusal.
    EXPECT_EQ(answered, 2);
    EXPECT_EQ(succeeded, 1);
    EXPECT_EQ(Tips().size(), 1u);
    // The answer never writes the store.
    EXPECT_EQ(Wheel().GetTurnTableData(1), nullptr);
}

}  // namespace
}  // namespace KyvGame
