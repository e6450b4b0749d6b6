// The stage data modules on their own: the challenge activity lists, the kept-skill notice, the daily
// challenge's red dots and the climb tower's floors, dots and recommended fight values, each fed the
// server's notifications as the connection hands them over.
#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <vector>

#include "battle_client/BattleClientTestUtil.h"
#include "config/FuncGateOverrideTestUtil.h"
#include "config/mgr/ClimbTowerCfgMgr.h"
#include "config/schema/ClimbTower.h"
#include "core/events/GameEvent.h"
#include "core/events/schema/LogicEvents.h"
#include "core/events/schema/UIEventsAToH.h"
#include "core/util/RedNoteMgr.h"
#include "core/util/TimeUtil.h"
#include "features/stages/ChallengeDataMgr.h"
#include "features/stages/ClimbTowerDataMgr.h"
#include "features/stages/DailyChallengeDataMgr.h"
#include "features/stages/KeepSkillDataMgr.h"
#include "features/stages/StagesModules.h"
#include "features/stages/StagesTestHooks.h"
#include "net/game/GameClient.h"
#include "protocol/package/CSPkg.h"
#include "protocol/schema/Constants.h"
#include "protocol/schema/catalogue.h"
#include "session/datacenter/DataCenterRegistry.h"
#include "session/datacenter/DataCenterSys.h"
#include "session/datacenter/FuncOpenTypeList.h"
#include "session/player/PlayerData.h"

namespace KyvGame::BattleTest {
namespace {

using net::netMacros;

// Drives the module singletons through their notification handlers and reads the results back from
// the data managers. Since singletons outlive a test, each test relies on TearDown to start from a
// known state.
class StagesDataTest : public BattleClientFixture {
protected:
    // The base fixture comes first because the modules need its client environment. The Init calls
    // precede any Deliver, so that the handlers are in place when a package arrives.
    void SetUp() override {
        BattleClientFixture::SetUp();
        ChallengeNetMgr::Instance().Init();
        KeepSkillNetMgr::Instance().Init();
        DailyChallengeNetMgr::Instance().Init();
        ClimbTowerNetMgr::Instance().Init();
        ClimbTowerDataMgr::Instance().OnInit();
        gates.Install();
        // Counts the update events, which lets a test tell one event for a whole list from one
        // event for each entry.
        GameEvent::AddListener(IBattleUI_Event::OnPlayerChallengeDataUpdate(), EventListener::Callable(this, [this] { ++challengeEvents; }));
    }
    // Undoes the set-up with the base fixture last: module state, then red dots, then the gate
    // override. A dot or a closed gate left behind would change the outcome of the next test.
    void TearDown() override {
        StagesModules::ResetForTests();
        RedNoteMgr::Instance().OnRoleLogout();
        testing::FuncGateOverride::Remove();
        BattleClientFixture::TearDown();
    }
    static std::unique_ptr<net::CSPkg> Pkg(int32_t cmd) { return StagesTest::NoticePkg(cmd); }
    static void Deliver(const net::CSPkg& pkg) { StagesTest::Deliver(pkg); }
    // Reads the node's own flag, not one derived from child nodes. A node that does not exist also
    // gives false, so an expected false does not prove that the dot was ever created.
    static bool Dot(RedNoteNotify node) {
        auto item = RedNoteMgr::Instance().GetRedNoteItem(node);
        return item && item->SelfNote();
    }
    // One row of the activity list in short form. funcType is the number
    // GetChallengeActCfgsBySysOpenID searches by, and an entry is listed only when open is exactly
    // 1.
    struct Activity {
        int32_t id, group, funcType;
        uint8_t open;
    };
    static void DeliverActivities(const std::vector<Activity>& list) {
        std::vector<StagesTest::ChallengeActivityRow> rows;
        for (const Activity& a : list) rows.push_back({.id = a.id, .group = a.group, .funcType = a.funcType, .open = a.open});
        StagesTest::DeliverChallengeActivities(rows);
    }
    testing::FuncGateOverride gates;
    int challengeEvents = 0;
};

// Keeps the order of the list, so comparisons check order as well as content. A null list gives an
// empty vector; where a missing group must be told from an empty one, the tests compare with
// nullptr instead.
std::vector<int32_t> Ids(const std::vector<const net::CSChallengeActivityEntry*>* list) {
    std::vector<int32_t> ids;
    if (list)
        for (const auto* e : *list) ids.push_back(e->ChallengeID);
    return ids;
}

TEST_F(StagesDataTest, OpenEntriesAreListedByGroupInNotificationOrderAndLookUpsFindClosedOnes) {
    // Groups 0 and -3 both land in the general list, giving {1, 2}, while group 2 gets a list of
    // its own. Entry 5 (open 0) and entry 6 (open 2) are left out of the lists, and the six
    // entries together raise a single event.
    DeliverActivities({{1, 0, 101, 1}, {2, -3, 121, 1}, {3, 2, 122, 1}, {4, 2, 130, 1}, {5, 0, 103, 0}, {6, 2, 131, 2}});
    const ChallengeDataMgr& data = ChallengeDataMgr::Instance();
    EXPECT_EQ(challengeEvents, 1);
    EXPECT_EQ(Ids(&data.GetChallengeData()), (std::vector<int32_t>{1, 2}));
    EXPECT_EQ(Ids(data.GetChallengeByGroupID(2)), (std::vector<int32_t>{3, 4}));
    // Asserted, not merely expected, because the result of the next lookup is dereferenced and a
    // null there would crash the whole test run.
    ASSERT_NE(data.GetChallengeActCfgsByID(5), nullptr);
    ASSERT_NE(data.GetChallengeActCfgsBySysOpenID(103), nullptr);
    EXPECT_EQ(data.GetChallengeActCfgsBySysOpenID(103)->ChallengeID, 5);
    EXPECT_EQ(data.GetChallengeActCfgsByID(99), nullptr);
    // A second notification replaces the whole set: group 2 is gone.
    DeliverActivities({{7, 0, 101, 1}});
    EXPECT_EQ(data.GetChallengeByGroupID(2), nullptr);
    EXPECT_EQ(Ids(&data.GetChallengeData()), (std::vector<int32_t>{7}));
    EXPECT_EQ(data.GetChallengeActCfgsByID(5), nullptr);
    // A push whose transport failed changes nothing.
    auto late = Pkg(netMacros::CS_CMD_NOTIFY_CHALLENGE_ACTIVITY_CFG);
    // Calls the handler directly, since Deliver has no parameter for a transport result. The
    // package has no entries filled in, so applying it would lose entry 7, which the next check
    // still finds.
    ChallengeNetMgr::Instance().NotifyChallengeData(CSMsgResult::MsgTimeOut, late.get());
    EXPECT_EQ(Ids(&data.GetChallengeData()), (std::vector<int32_t>{7}));
}

TEST_F(StagesDataTest, TheKeptSkillNoticeOpensOnlyWithASavedSkill) {
    struct Row {
        int32_t saved;
        bool open;
    };
    // The skill list is the same in all three rows, so only SaveSkillID decides: 0 and -1 both
    // count as nothing saved, although two skills are on offer. The data itself is stored in every
    // case.
    for (const Row& row : std::vector<Row>{{0, false}, {-1, false}, {31, true}}) {
        auto pkg = Pkg(netMacros::CS_CMD_NOTIFY_BATTLE_AFTER_DATA);
        pkg->Body->NotifyBattleAfterData()->SkillCount = 2;
        pkg->Body->NotifyBattleAfterData()->SkillList[0] = 30;
        pkg->Body->NotifyBattleAfterData()->SkillList[1] = 31;
        pkg->Body->NotifyBattleAfterData()->SaveSkillID = row.saved;
        Deliver(*pkg);
        ASSERT_NE(KeepSkillDataMgr::Instance().GetKeepSkillData(), nullptr);
        EXPECT_EQ(KeepSkillDataMgr::Instance().GetKeepSkillData()->SkillCount, 2);
        EXPECT_EQ(KeepSkillDataMgr::Instance().CheckKeepSkillOpen(), row.open) << row.saved;
    }
    // The loop ends on the row with skill 31, so the notice is open at this point and it is the
    // clearing that closes it.
    KeepSkillDataMgr::Instance().ClearKeepSkillData();
    EXPECT_FALSE(KeepSkillDataMgr::Instance().CheckKeepSkillOpen());
}

// The daily challenge's level 60101 (boxes at 100, 300, 600 and 1000; 5 stamina to start).
TEST_F(StagesDataTest, DailyChallengeDotsFollowTheScoreTheSweepsAndTheStamina) {
    // level goes into LevelInfo.LevelID alone, and boxParams is the expected number of parameters
    // on the challenge button's dot: boxes whose score is reached but which are not collected yet.
    struct Row {
        const char* name;
        int32_t level, point, best, sweeps, battles;
        uint32_t stamina;
        bool sweepDot, challengeDot;
        std::vector<int32_t> collected;
        size_t boxParams;
    };
    // At 400 points the boxes at 100 and 300 are reached, hence 2 parameters, or 1 once box 100 is
    // collected. With 3 battles used of 3 free ones, or 4 stamina against a cost of 5, both dots
    // go out, yet the parameters remain: they do not depend on whether the dot is lit.
    const std::vector<Row> rows = {
        // (1000 - 400) / 2 = 300 against a best of 300: the sweep dot, not the challenge dot.
        {"sweep reaches", 60101, 400, 300, 2, 0, 50, true, false, {}, 2},
        {"sweep falls short", 60101, 400, 299, 2, 0, 50, false, true, {}, 2},
        {"no attempts left", 60101, 400, 299, 2, 3, 50, false, false, {100}, 1},
        {"full score", 60101, 1000, 900, 2, 0, 50, false, false, {100, 300, 600, 1000}, 0},
        {"short of stamina", 60101, 400, 300, 2, 0, 4, false, false, {}, 2},
        // No row: the full score is 10000 and no box lights the dot.
        {"no row", 7777, 400, 300, 2, 0, 50, false, true, {}, 0},
    };
    for (const Row& row : rows) {
        // Has to be set before Deliver, because handling the notification computes the dots from
        // the stamina the player has at that moment.
        DataCenterSys::Instance().CurPlayerData()->Stma = row.stamina;
        auto pkg = Pkg(netMacros::CS_CMD_NOTIFY_DAILY_CHALLENGE_DATA);
        net::CSNotifyDailyChallengeData& n = *pkg->Body->NotifyDailyChallengeData();
        n.FreeBattleNum = 3;
        n.BattleCount = row.battles;
        n.SaoDangCount = row.sweeps;
        n.LevelInfo.LevelID = row.level;
        // Stays 60101 even in the row with level 7777, so the missing config there comes from the
        // level id and not from the challenge id.
        n.ChallengeID = 60101;
        n.BattlePoint = row.point;
        n.BestBattlePoint = row.best;
        n.AwardCount = static_cast<int32_t>(row.collected.size());
        for (size_t i = 0; i < row.collected.size(); ++i) n.AwardPointList[i] = row.collected[i];
        Deliver(*pkg);
        EXPECT_EQ(Dot(RedNoteNotify::RedDailyChallengeSaoDang), row.sweepDot) << row.name;
        EXPECT_EQ(Dot(RedNoteNotify::RedDailyChallengeBtn) , row.challengeDot) << row.name;
        auto dot = RedNoteMgr::Instance().GetRedNoteItem(RedNoteNotify::RedDailyChallengeBtn);
        EXPECT_EQ(dot->GetParams().size(), row.boxParams) << row.name;
    }
    // The row the client lacks was named in the log.
    EXPECT_EQ(Warnings("daily challenge level 7777 has no DailyChallengeCfg row"), 1);
    // With the function closed the dots keep what they had.
    gates.closed.insert(122);
    // The last row of the loop left the challenge dot lit, and that is the state to be kept. The
    // field is written directly and the dots are recomputed by hand, so no notification is
    // involved.
    DailyChallengeDataMgr::Instance().BattlePoint = 0;
    DailyChallengeDataMgr::Instance().UpdateRedNoteState();
    EXPECT_TRUE(Dot(RedNoteNotify::RedDailyChallengeBtn));
}

// Floors 1 (40101, recommended 300), 2 (40201, 600) and 3 (40301, 900, never pressed); the raise of
// day 1 multiplies by 1.2, 1.1 and 1.05; pressing above 3 times the recommendation.
TEST_F(StagesDataTest, RecommendedFightScalesTheNewestFloorsAndJudgesPressing) {
    ClimbTowerDataMgr& tower = ClimbTowerDataMgr::Instance();
    // A hand-made floor numbered 4 that borrows level id 40101, so it has floor 1's recommendation
    // of 300 but lies above the highest open floor. That separates the check on the floor number
    // from the table lookup.
    ResDef::ClimbTowerConfig beyond;
    beyond.LevelNumber = 4;
    beyond.LevelID = 40101;
    struct Row {
        const char* name;
        int32_t maxOpen;
        uint32_t day;
        const ResDef::ClimbTowerConfig* floor;
        uint32_t fight;
        int32_t value;
        bool pressing, face;
    };
    ClimbTowerCfgMgr& cfgs = ClimbTowerCfgMgr::Instance();
    const auto* f1 = cfgs.GetClimbTowerConfig(40101);
    const auto* f2 = cfgs.GetClimbTowerConfig(40201);
    const auto* f3 = cfgs.GetClimbTowerConfig(40301);
    // The rows below pass these pointers on as floors, and a null floor is a case of its own with
    // result 0, so a missing table row must stop the test here.
    ASSERT_TRUE(f1 && f2 && f3);
    // The highest open floor minus the floor's number picks the raise: 2 - 2 = 0 gives 600 * 1.2 =
    // 720, and 2 - 1 = 1 gives 300 * 1.1 = 330. Pressing is judged against the raised value: 3 *
    // 330 = 990, so 991 presses and 990 does not. A difference of 3 or of -1 leaves 300 unraised.
    // Floor 3 stays unpressed even at 100000, far above 3 * 1080.
    const std::vector<Row> rows = {
        {"newest floor, entry 0", 2, 1, f2, 0, 720, false, true},
        {"one below, entry 1", 2, 1, f1, 0, 330, false, true},
        {"pressed", 2, 1, f1, 991, 330, true, true},
        {"exactly three times is not pressed", 2, 1, f1, 990, 330, false, true},
        {"three below is not face-difficult", 4, 1, f1, 0, 300, false, false},
        {"a floor above the highest open one", 3, 1, &beyond, 0, 300, false, false},
        {"no raise before its day: unscaled but face-difficult", 2, 0, f2, 0, 600, false, true},
        {"never pressed", 3, 1, f3, 100000, 1080, false, true},
    };
    for (const Row& row : rows) {
        tower.MaxOpenLvlNumber = row.maxOpen;
        tower.CurDay = row.day;
        DataCenterSys::Instance().CurPlayerData()->FightVal = row.fight;
        // Both flags start true, so an expected false can only come from the function writing to
        // them; it has to set them on every path.
        bool pressing = true;
        bool face = true;
        EXPECT_EQ(tower.GetLevelRecommondFight(row.floor, pressing, face), row.value) << row.name;
        EXPECT_EQ(pressing, row.pressing) << row.name;
        EXPECT_EQ(face, row.face) << row.name;
    }
    bool p = true;
    bool f = true;
    // Without a floor the value is 0 and both flags are still written, so callers can read them
    // without checking the floor first.
    EXPECT_EQ(tower.GetLevelRecommondFight(nullptr, p, f), 0);
    EXPECT_FALSE(p || f);
}

// The function is static and takes its floor numbers and day as arguments, so no tower state has
// to be prepared. The distance from the highest open floor picks the percentage: 3 - 3 = 0 gives
// 20, 3 - 2 = 1 gives 10, 3 - 1 = 2 gives 5. A distance of 3, a floor above the highest open one,
// and day 0 all give an empty text.
TEST_F(StagesDataTest, TheFaceDifficultPercentIsEmptyOutsideTheThreeNewestFloors) {
    struct Row {
        int32_t maxOpen, floor;
        uint32_t day;
        std::string text;
    };
    // 1.2 gives 20.500004 in single precision, truncated to 20.
    for (const Row& row : std::vector<Row>{{3, 3, 1, "20"}, {3, 2, 1, "10"}, {3, 1, 1, "5"}, {4, 1, 1, ""}, {2, 3, 1, ""}, {3, 3, 0, ""}}) {
        EXPECT_EQ(ChallengeNetMgr::FaceDifficultPercent(row.maxOpen, row.floor, row.day), row.text)
            << row.maxOpen << " " << row.floor << " day " << row.day;
    }
}

TEST_F(StagesDataTest, TowerNotificationSetsTheTakenListTheFloorNumberAndTheDots) {
    struct Row {
        const char* name;
        int32_t yesterday, unlock, pass, battles, free;
        uint8_t awardToday;
        std::vector<int32_t> taken;
        bool daily, passDot, challenge;
    };
    // The daily dot needs a passed floor, today's or yesterday's, and goes out once IsAwardToday
    // is set. The pass dot follows whether 40201 or 40301 is still missing from the taken list;
    // the absence of 40101 does not light it. The challenge dot needs attempts left (1 of 3, not 3
    // of 3) and an unlocked floor beyond the passed one, so with 40301 as both it stays dark.
    const std::vector<Row> rows = {
        {"new role", 0, 40101, 0, 0, 3, 0, {}, false, false, true},
        {"yesterday none, passed floor 2", 0, 40301, 40201, 1, 3, 0, {}, true, true, true},
        {"pass reward taken, daily taken", 0, 40301, 40201, 3, 3, 1, {40201}, false, false, false},
        {"top floor passed", 40101, 40301, 40301, 0, 3, 0, {40201, 40301}, true, false, false},
        // A floor the tables lack: logged, its number 0.
        {"unknown floor", 0, 49999, 40201, 0, 3, 1, {40201}, false, false, true},
    };
    ClimbTowerDataMgr& tower = ClimbTowerDataMgr::Instance();
    for (const Row& row : rows) {
        auto pkg = Pkg(netMacros::CS_CMD_NOTIFY_CLIMB_TOWER_DATA);
        net::CSNotifyClimbTowerData& n = *pkg->Body->NotifyClimbTowerData();
        n.YesterdayLevelID = row.yesterday;
        n.UnlockMaxLevelID = row.unlock;
        n.PassMaxLevelID = row.pass;
        n.BattleCount = row.battles;
        n.DailyFreeChallengeNum = row.free;
        n.IsAwardToday = row.awardToday;
        // Stale ids past the count are never read.
        n.AwardLevelIDList = {};
        // Plants an id just behind the valid ones, for instance at index 2 when two are taken. A
        // reader that ignored AwardCount would return it and fail the comparison with row.taken.
        n.AwardLevelIDList[row.taken.size()] = 40101;
        n.AwardCount = static_cast<int32_t>(row.taken.size());
        for (size_t i = 0; i < row.taken.size(); ++i) n.AwardLevelIDList[i] = row.taken[i];
        Deliver(*pkg);
        EXPECT_EQ(tower.GetAwardIdList(), row.taken) << row.name;
        // For the unknown floor both sides are 0, so the absolute value is checked once more after
        // the loop.
        EXPECT_EQ(tower.CurChallengeLvlNumber, tower.LevelIdToLevelNumber(row.unlock)) << row.name;
        EXPECT_EQ(Dot(RedNoteNotify::RedClimbTowerDailyRewardBtn), row.daily) << row.name;
        EXPECT_EQ(Dot(RedNoteNotify::RedClimbTowerPassRewardBtn), row.passDot) << row.name;
        EXPECT_EQ(Dot(RedNoteNotify::RedClimbTowerChallengeBtn), row.challenge) << row.name;
    }
    EXPECT_EQ(tower.CurChallengeLvlNumber, 0);
    // One warning in total, although the loop asks for the number of floor 49999 again after the
    // notification was handled.
    EXPECT_EQ(Warnings("climb tower floor 49999 has no tower config"), 1);
}

// While the tower is closed its dots stay as they are; the report of its opening computes them, and
// the opening of another function does not.
TEST_F(StagesDataTest, TowerDotsWaitForTheTowersOpening) {
    constexpr int32_t kTower = 103;
    gates.closed = {kTower};
    // Filled so that all three dots would light if the tower were open: floor 2 passed with
    // nothing taken, no daily reward today and 1 of 3 attempts used. The dark dots below are
    // therefore due to the closed gate alone.
    auto pkg = Pkg(netMacros::CS_CMD_NOTIFY_CLIMB_TOWER_DATA);
    net::CSNotifyClimbTowerData& n = *pkg->Body->NotifyClimbTowerData();
    n.UnlockMaxLevelID = 40301;
    n.PassMaxLevelID = 40201;
    n.BattleCount = 1;
    n.DailyFreeChallengeNum = 3;
    Deliver(*pkg);
    const RedNoteNotify dots[] = {RedNoteNotify::RedClimbTowerDailyRewardBtn, RedNoteNotify::RedClimbTowerPassRewardBtn,
                                  RedNoteNotify::RedClimbTowerChallengeBtn};
    for (RedNoteNotify dot : dots) EXPECT_FALSE(Dot(dot)) << static_cast<int>(dot);

    // Sends the event a real opening would send, with a list holding only the given function. It
    // does not touch the gate, which the test opens separately.
    auto opened = [](int32_t func) {
        auto list = std::make_shared<FuncOpenTypeList>();
        net::CSFuncOpenEntry entry;
        entry.FuncOpenID = func;
        list->Add(entry);
        if (auto* ev = GameEvent::Get<IFuncOpenLogic>()) ev->OnFuncOpenDataChange(list);
    };
    // The gate opens before either report. The first report, for function 104, thus meets an open
    // tower and still changes nothing, which shows that the function id in the list is what
    // counts.
    gates.closed.clear();
    opened(kTower + 1);
    for (RedNoteNotify dot : dots) EXPECT_FALSE(Dot(dot)) << "another function " << static_cast<int>(dot);
    opened(kTower);
    for (RedNoteNotify dot : dots) EXPECT_TRUE(Dot(dot)) << "tower opened " << static_cast<int>(dot);
}

// Both the clock and the opening time are set by hand. 1699891200 is midnight of the opening day
// in UTC+8, so adding ten hours gives the 10:00 opening.
TEST_F(StagesDataTest, TheDayNumberCountsFromTheServersOpeningAtTheResetHour) {
    // Opened 2023-11-14 10:00 UTC+8; the day turns at 05:00 (parameter 101 = 18000).
    const uint32_t open = 1699891200 + 10 * 3600;
    DataCenterSys::Instance().SvrOpenTime = open;
    ClimbTowerDataMgr& tower = ClimbTowerDataMgr::Instance();
    // Zeroed so that the first calculation finds a changed day and works out the highest open
    // floor; with the day already at 1 it would leave the floor alone.
    tower.CurDay = 0;
    tower.MaxOpenLvlNumber = 0;
    struct Row {
        int64_t now;
        uint32_t day;
        int32_t maxOpen;
    };
    // One hour after opening is 11:00 on day 1. Eighteen hours after is 04:00 the next morning,
    // before the reset and so still day 1. Twenty hours after is 06:00, past the reset, which
    // makes it day 2 and opens floor 3.
    for (const Row& row : std::vector<Row>{{open + 3600, 1, 2}, {open + 18 * 3600, 1, 2}, {open + 20 * 3600, 2, 3}}) {
        TimeUtil::ServerTime = row.now;
        tower.OnRoleLogout();
        tower.CalcCurDay();
        EXPECT_EQ(tower.CurDay, row.day) << row.now - open;
        EXPECT_EQ(tower.MaxOpenLvlNumber, row.maxOpen) << row.now - open;
    }
    // The highest open floor follows the day alone: the same day, across a logout, leaves it as it was.
    tower.MaxOpenLvlNumber = 9;
    tower.OnRoleLogout();
    tower.CalcCurDay();
    EXPECT_EQ(tower.CurDay, 2u);
    EXPECT_EQ(tower.MaxOpenLvlNumber, 9);
    // 44 hours after opening is 06:00 two mornings later, so the day changes to 3 and the marker
    // is overwritten. The floor is 3, the same as on day 2.
    TimeUtil::ServerTime = open + 44 * 3600;
    tower.CalcCurDay();
    EXPECT_EQ(tower.CurDay, 3u);
    EXPECT_EQ(tower.MaxOpenLvlNumber, 3);
    // Day 1 opens at the reset hour of the opening day.
    EXPECT_EQ(tower.GetLevelOpenTime(1), static_cast<int32_t>(open - 10 * 3600 + 18000));
    // The clock and the opening time are shared by the whole process, so they are put back for the
    // tests that follow.
    TimeUtil::ServerTime = 0;
    DataCenterSys::Instance().SvrOpenTime = 0;
}

}  // namespace
}  // namespace KyvGame::BattleTest

namespace KyvGame::BattleTest {
namespace {

// The data centre's role logout with the stage modules: nothing of role 1001's challenges, kept
// skill, daily challenge or tower is seen by role 2002, except the fields kept on purpose.
TEST_F(StagesDataTest, TheDataCentresLogoutClearsTheStageModulesButTheKeptFields) {
    StagesTest::StagesCentre stages(1001);
    ASSERT_TRUE(stages.started);
    DataCenterSys& centre = stages.centre;
    DeliverActivities({{4, 0, 103, 1}, {9, 3, 121, 1}});
    auto times = Pkg(netMacros::CS_CMD_NOTIFY_CHALLENGE_ACT_TIME);
    times->Body->NotifyChallengeActTime()->NotifyCount = 1;
    times->Body->NotifyChallengeActTime()->NotifyList[0].ChallengeID = 4;
    Deliver(*times);
    auto kept = Pkg(netMacros::CS_CMD_NOTIFY_BATTLE_AFTER_DATA);
    kept->Body->NotifyBattleAfterData()->SaveSkillID = 31;
    Deliver(*kept);
    auto daily = Pkg(netMacros::CS_CMD_NOTIFY_DAILY_CHALLENGE_DATA);
    net::CSNotifyDailyChallengeData& d = *daily->Body->NotifyDailyChallengeData();
    // Nearly every field gets a value other than 0, so that a 0 after the logout shows a field
    // that was cleared and not one that was never set.
    d.BuyBattleNum = 1, d.FreeBattleNum = 3, d.BattleCount = 2, d.SaoDangCount = 2, d.LevelInfo.LevelID = 60101, d.LevelInfo.Difficult = 1;
    d.ChallengeID = 60101, d.BattlePoint = 400, d.BestBattlePoint = 300, d.AwardTime = 77, d.AwardCount = 1, d.AwardPointList[0] = 100;
    d.SelectSkillID = 1;
    Deliver(*daily);
    auto towerPkg = Pkg(netMacros::CS_CMD_NOTIFY_CLIMB_TOWER_DATA);
    net::CSNotifyClimbTowerData& t = *towerPkg->Body->NotifyClimbTowerData();
    t.BattleCount = 1, t.BuyBattleCount = 1, t.DailyFreeChallengeNum = 3, t.YesterdayLevelID = 40101, t.IsAwardToday = 1;
    t.AwardCount = 1, t.AwardLevelIDList[0] = 40201, t.UnlockMaxLevelID = 40301, t.PassMaxLevelID = 40201;
    Deliver(*towerPkg);
    ClimbTowerDataMgr& tower = ClimbTowerDataMgr::Instance();
    // Taken before the logout, because both depend on the clock and not on the package, so there
    // is no fixed number to compare with later.
    const uint32_t day = tower.CurDay;
    const int32_t maxOpen = tower.MaxOpenLvlNumber;

    // The order is that of a change of role: the data centre clears its modules first, and only
    // then does the next player's data take the old one's place.
    centre.CleanClientData();
    auto next = std::make_unique<PlayerData>();
    next->roleid = 2002;
    centre.SetCurPlayerData(std::move(next));
    // The tower is a logic system: the application's role logout reaches it beside the data centre.
    tower.OnRoleLogout();
    const ChallengeDataMgr& challenges = ChallengeDataMgr::Instance();
    EXPECT_TRUE(challenges.GetChallengeData().empty());
    EXPECT_EQ(challenges.GetChallengeByGroupID(3), nullptr);
    EXPECT_EQ(challenges.GetChallengeActCfgsByID(4), nullptr);
    EXPECT_EQ(challenges.GetChallengeTimeDataByID(4), nullptr);
    EXPECT_EQ(KeepSkillDataMgr::Instance().GetKeepSkillData(), nullptr);
    const DailyChallengeDataMgr& dm = DailyChallengeDataMgr::Instance();
    for (int32_t v : {dm.BuyBattleNum, dm.FreeBattleNum, dm.BattleCount, dm.SaoDangCount, dm.LevelID, dm.Difficult, dm.BattlePoint, dm.SkillGroupID})
        EXPECT_EQ(v, 0);
    EXPECT_EQ(dm.AwardTime, 0u);
    EXPECT_TRUE(dm.GetAwardList().empty());
    EXPECT_FALSE(dm.IsHaveTime());
    // Kept until the next notification.
    EXPECT_EQ(dm.ChallengeID, 60101);
    EXPECT_EQ(dm.BestBattlePoint, 300);
    EXPECT_EQ(tower.ClimbTowerData(), nullptr);
    EXPECT_EQ(tower.BattleCount, 0);
    EXPECT_EQ(tower.BuyBattleCount, 0);
    EXPECT_EQ(tower.YesterdayLevelID, 0);
    EXPECT_FALSE(tower.IsAwardToday);
    EXPECT_TRUE(tower.GetAwardIdList().empty());
    EXPECT_TRUE(tower.TmpFirstPassBoxData().empty());
    // Kept on purpose.
    EXPECT_EQ(tower.DailyFreeChallengeNum, 3);
    EXPECT_EQ(tower.UnlockMaxLevelID, 40301);
    EXPECT_EQ(tower.PassMaxLevelID, 40201);
    EXPECT_EQ(tower.CurDay, day);
    EXPECT_EQ(tower.MaxOpenLvlNumber, maxOpen);
    EXPECT_EQ(tower.CurChallengeLvlNumber, 3);
    // The count stays at 1 while GetAwardIdList is already empty, so after a logout the list and
    // not the count tells what has been taken.
    EXPECT_EQ(tower.AwardCount, 1);
    // Covers each module registered with the data centre, including those the checks above do not
    // name.
    for (IDataCenterModule* module : centre.Modules()) EXPECT_FALSE(module->HoldsRoleData());
}

}  // namespace
}  // namespace KyvGame::BattleTest
