// The ranking activities: types replace, the task chain orders by target and names its current task,
// and the activity's dot needs an open activity and a claimable task.
#include <gtest/gtest.h>

#include <memory>
#include <tuple>
#include <vector>

#include "core/util/RedNoteMgr.h"
#include "features/welfare/WelfareTestUtil.h"
#include "features/welfare/events/OpenRankDataMgr.h"

namespace KyvGame::WelfareTest {
namespace {

class OpenRankTest : public WelfareFixture {
protected:
    void TearDown() override {
        R().OnRoleLogout();
        WelfareFixture::TearDown();
    }
    static OpenRankDataMgr& R() { return OpenRankDataMgr::Instance(); }
    static bool Dot(int32_t activityID) {
        return R().OpenRankActivityNoteItem()->GetDynamicChild(static_cast<uint64_t>(activityID), "RedNoteDynamicItem")->SelfNote();
    }
};

TEST_F(OpenRankTest, TheChainOrdersByTargetAndItsCurrentTaskIsTheFirstNotDone) {
    auto cfg = std::make_unique<net::CSNotifyActRankCfg>();
    for (auto [id, type, map] : std::vector<std::tuple<int32_t, uint32_t, uint32_t>>{{1, 89, 5}, {2, 89, 6}}) {
        net::CSNotifyActRankEntry& e = cfg->CfgList[static_cast<size_t>(cfg->CfgCnt++)];
        e.ActivityID = id;
        e.ActivityType = type;
        e.MapRankID = map;
    }
    R().NotifyActRankCfg(*cfg);
    EXPECT_EQ(R().DictActRankCfg().size(), 1u) << "one type: the later entry stays";
    EXPECT_TRUE(R().isActivityRankOpen(6));
    EXPECT_FALSE(R().isActivityRankOpen(5));
    auto tasks = std::make_unique<net::CSNotifyActRankTaskCfg>();
    for (auto [task, target] : std::vector<std::pair<int32_t, int32_t>>{{30, 100}, {10, 10}, {20, 50}}) {
        net::CSNotifyActRankTaskEntry& e = tasks->CfgList[static_cast<size_t>(tasks->CfgCnt++)];
        e.ActivityID = 2;
        e.TaskID = task;
        e.TaskProgress = target;
    }
    R().NotifyOpenRankTaskCfg(*tasks);
    SetActivities({Open(89)});
    struct Case {
        const char* name;
        std::vector<std::tuple<uint32_t, uint32_t, uint8_t>> data;  // task, complete time, drawn
        int32_t current;
        bool dot;
    };
    const Case cases[] = {
        {"no progress: the last task", {}, 30, false},
        {"first taken, second complete", {{10, 5, 1}, {20, 5, 0}}, 20, true},
        {"all taken: the last task", {{10, 5, 1}, {20, 5, 1}, {30, 5, 1}}, 30, false},
        {"a task without progress is passed over", {{10, 5, 1}, {30, 0, 0}}, 30, false},
    };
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
    EXPECT_EQ(R().GetOpenRankCurTask(1), nullptr);
    EXPECT_TRUE(R().GetActRankBootyList(2).empty());
    EXPECT_TRUE(R().GetActResourceCfgEntryList(89).empty());
}

}  // namespace
}  // namespace KyvGame::WelfareTest
