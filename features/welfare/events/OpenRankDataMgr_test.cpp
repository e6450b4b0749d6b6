// The ranking activities: types replace, the task chain orders by target and names its current task,
// and the activity's dot needs an open activity and a claimable task.
#include <gtest/gtest.h>

#include <memory>
#include <tuple>
#include <vector>

#include "config/FuncGateOverrideTestUtil.h"
#include "core/util/RedNoteMgr.h"
#include "features/welfare/WelfareTestUtil.h"
#include "features/welfare/core/WelfareDataMgr.h"

namespace KyvGame::WelfareTest {
namespace {

// The data centre is a single shared instance, so the fixture has to set it up and clear it around
// each test.
class OpenRankTest : public WelfareFixture {
protected:
    // Role login takes the ranking node that Dot reads; without it Dot would go through a null
    // pointer.
    void SetUp() override {
        WelfareFixture::SetUp();
        WelfareDataMgr::Instance().OnRoleLogin();
    }
    // Logging out first keeps pushed configuration and progress from reaching the next test.
    void TearDown() override {
        R().OnRoleLogout();
        WelfareFixture::TearDown();
    }
    static WelfareDataMgr& R() { return WelfareDataMgr::Instance(); }
    // Key and name have to match those in RefreshOpenRankRedNote, or this would read a different
    // child from the one being set.
    static bool Dot(int32_t activityID) {
        return R().OpenRankActivityNoteItem()->GetDynamicChild(static_cast<uint64_t>(activityID), "RedNoteDynamicItem")->SelfNote();
    }
};

// Covers replacement by type, the order of the chain and the choice of current task, with the dot
// checked for each set of progress.
TEST_F(OpenRankTest, TheChainOrdersByTargetAndItsCurrentTaskIsTheFirstNotDone) {
    auto cfg = std::make_unique<net::CSNotifyActRankCfg>();
    for (auto [id, type, map] : std::vector<std::tuple<int32_t, uint32_t, uint32_t>>{{1, 89, 5}, {2, 89, 6}}) {
        net::CSNotifyActRankEntry& e = cfg->CfgList[static_cast<size_t>(cfg->CfgCnt++)];
        e.ActivityID = id;
        e.ActivityType = type;
        e.MapRankID = map;
    }
    R().NotifyActRankCfg(*cfg);
    EXPECT_EQ(R().DictActRankCfg().Count(), 1) << "one type: the later entry stays";
    EXPECT_TRUE(R().isActivityRankOpen(6));
    EXPECT_FALSE(R().isActivityRankOpen(5));
    auto tasks = std::make_unique<net::CSNotifyActRankTaskCfg>();
    // Pushed out of order on purpose: by target the chain becomes 10, 20, 30, so the last task is
    // 30 although it was pushed first.
    for (auto [task, target] : std::vector<std::pair<int32_t, int32_t>>{{30, 100}, {10, 10}, {20, 50}}) {
        net::CSNotifyActRankTaskEntry& e = tasks->CfgList[static_cast<size_t>(tasks->CfgCnt++)];
        e.ActivityID = 2;
        e.TaskID = task;
        e.TaskProgress = target;
    }
    R().NotifyOpenRankTaskCfg(*tasks);
    // With the activity open, the dot in the cases below depends on the tasks alone.
    SetActivities({Open(89)});
    struct Case {
        const char* name;
        std::vector<std::tuple<uint32_t, uint32_t, uint8_t>> data;  // task, complete time, drawn
        int32_t current;
        bool dot;
    };
    // Only the second case has a task that is complete and not drawn, so only there is the dot
    // lit. In the last one, 20 has no record and is skipped, and 30 is current but incomplete, so
    // there is nothing to claim.
    const Case cases[] = {
        {"no progress: the last task", {}, 30, false},
        {"first taken, second complete", {{10, 5, 1}, {20, 5, 0}}, 20, true},
        {"all taken: the last task", {{10, 5, 1}, {20, 5, 1}, {30, 5, 1}}, 30, false},
        {"a task without progress is passed over", {{10, 5, 1}, {30, 0, 0}}, 30, false},
    };
    // Each push replaces the earlier progress, so the cases do not build on one another.
    for (const Case& c : cases) {
        auto data = std::make_unique<net::CSNotifyActRankTaskData>();
        for (auto [task, complete, drawn] : c.data) {
            net::CSActRankTaskEntry& e = data->RankTaskList[static_cast<size_t>(data->RankTaskCnt++)];
            e.TaskID = task;
            e.CompleteTime = complete;
            e.HaveDrawn = drawn;
        }
        R().NotifyOpenRankTaskData(*data);
        ASSERT_NE(R().GetOpenRankCurTask(2), nullptr) << c.name;
        EXPECT_EQ(R().GetOpenRankCurTask(2)->TaskID, c.current) << c.name;
        EXPECT_EQ(Dot(2), c.dot) << c.name;
    }
    // Activity 1 was never given tasks, which is the one way to get null instead of a last task.
    EXPECT_EQ(R().GetOpenRankCurTask(1), nullptr);
    EXPECT_TRUE(R().GetActRankBootyList(2).empty());
    EXPECT_TRUE(R().GetActResourceCfgEntryList(89).empty());
}

// Follows one claimable task through three states: activity closed, activity open after a new
// login, and function gated off.
TEST_F(OpenRankTest, RoleLoginLightsTheStoredChainAndAClosedFunctionClearsOnlyTheOwnNote) {
    auto cfg = std::make_unique<net::CSNotifyActRankCfg>();
    net::CSNotifyActRankEntry& rank = cfg->CfgList[static_cast<size_t>(cfg->CfgCnt++)];
    rank.ActivityID = 7;
    rank.ActivityType = 90;
    R().NotifyActRankCfg(*cfg);
    auto tasks = std::make_unique<net::CSNotifyActRankTaskCfg>();
    net::CSNotifyActRankTaskEntry& task = tasks->CfgList[static_cast<size_t>(tasks->CfgCnt++)];
    task.ActivityID = 7;
    task.TaskID = 70;
    R().NotifyOpenRankTaskCfg(*tasks);
    auto data = std::make_unique<net::CSNotifyActRankTaskData>();
    net::CSActRankTaskEntry& done = data->RankTaskList[static_cast<size_t>(data->RankTaskCnt++)];
    done.TaskID = 70;
    // Complete but not drawn, so the closed activity is the only thing keeping the dot off at
    // first.
    done.CompleteTime = 5;
    R().NotifyOpenRankTaskData(*data);
    EXPECT_FALSE(Dot(7)) << "the activity is closed";
    SetActivities({Open(90)});
    // Nothing is pushed again here, so the lit dot can come only from data stored before the
    // login.
    WelfareDataMgr::Instance().OnRoleLogin();
    EXPECT_TRUE(Dot(7)) << "the login refresh reads the stored chain";

    testing::FuncGateOverride gates;
    gates.closed = {WelfareDataMgr::kActRankFunc};
    gates.Install();
    // Lit by hand first, so that finding it off afterwards proves the refresh cleared it.
    R().OpenRankActivityNoteItem()->SelfNote(true);
    R().RefreshOpenRankRedNote();
    // The gate is removed as soon as the refresh has run, so it cannot affect later tests.
    testing::FuncGateOverride::Remove();
    EXPECT_FALSE(R().OpenRankActivityNoteItem()->SelfNote());
    EXPECT_TRUE(Dot(7)) << "the per-activity child keeps its value";
}

}  // namespace
}  // namespace KyvGame::WelfareTest
