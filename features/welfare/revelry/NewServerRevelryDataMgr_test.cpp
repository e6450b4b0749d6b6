/*
 * Feeds the revelry data manager hand-built configuration and progress messages, then checks the
 * day number, day list, counts and red dots it derives from them. The fixture's Cfg and Data
 * helpers turn short lists of ids into the two notify messages and push them into the manager's
 * shared instance. Within a test each push therefore meets the state left by the earlier ones, and
 * the configuration goes in before the progress that refers to it.
 */
#include "features/welfare/revelry/NewServerRevelryDataMgr.h"

#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <vector>

#include "features/welfare/WelfareTestUtil.h"

namespace KyvGame::WelfareTest {
namespace {

// An id and the day it belongs to; Cfg takes the same pair for tasks and for gifts.
struct RevTask {
    uint32_t id, day;
};
// The complete value lands in CompleteTime, where nonzero means finished, so 1 is enough to mark a
// task as done.
struct RevProgress {
    uint32_t id, complete, drawn;
};

class RevelryDataTest : public WelfareFixture {
protected:
    static NewServerRevelryDataMgr& Rev() { return NewServerRevelryDataMgr::Instance(); }
    static void Cfg(const std::vector<RevTask>& tasks, const std::vector<RevTask>& gifts, std::vector<uint32_t> awards) {
        // The message is built on the heap because it carries its entry lists inside itself;
        // value-initialisation by make_unique leaves the fields not set below at their defaults.
        auto held = std::make_unique<net::CSNotifySecondWeekActCfg>();
        net::CSNotifySecondWeekActCfg& msg = *held;
        msg.TaskCfgCnt = static_cast<uint32_t>(tasks.size());
        for (size_t i = 0; i < tasks.size(); ++i) {
            msg.TaskCfgList[i].TaskID = tasks[i].id;
            msg.TaskCfgList[i].TaskDay = tasks[i].day;
            msg.TaskCfgList[i].MaxProgress = 5;
        }
        msg.GiftCfgCnt = static_cast<uint32_t>(gifts.size());
        for (size_t i = 0; i < gifts.size(); ++i) {
            msg.GiftCfgList[i].GiftID = gifts[i].id;
            msg.GiftCfgList[i].TaskDay = gifts[i].day;
            // A limit of one makes the purchase count in Data work as a switch: 0 bought leaves
            // the gift available, 1 bought uses it up.
            msg.GiftCfgList[i].LimitCnt = 1;
        }
        msg.AwardCfgCnt = static_cast<uint32_t>(awards.size());
        for (size_t i = 0; i < awards.size(); ++i) msg.AwardCfgList[i].TaskDay = awards[i];
        Rev().UpdateCfg(msg);
    }
    static void Data(const std::vector<RevProgress>& tasks, const std::vector<std::array<uint32_t, 2>>& gifts,
                     const std::vector<uint32_t>& drawnDays) {
        auto held = std::make_unique<net::CSNotifySecondWeekActData>();
        net::CSNotifySecondWeekActData& msg = *held;
        msg.TaskDataCnt = static_cast<uint32_t>(tasks.size());
        for (size_t i = 0; i < tasks.size(); ++i) {
            msg.TaskDataList[i].TaskID = tasks[i].id;
            msg.TaskDataList[i].CompleteTime = tasks[i].complete;
            msg.TaskDataList[i].HaveDrawn = static_cast<uint8_t>(tasks[i].drawn);
        }
        msg.GiftDataCnt = static_cast<uint32_t>(gifts.size());
        for (size_t i = 0; i < gifts.size(); ++i) {
            msg.GiftDataList[i].GiftID = gifts[i][0];
            msg.GiftDataList[i].BuyCnt = gifts[i][1];
        }
        msg.AwardDataCnt = static_cast<uint32_t>(drawnDays.size());
        for (size_t i = 0; i < drawnDays.size(); ++i) {
            msg.AwardDataList[i].TaskDay = drawnDays[i];
            // Only drawn days are listed, so a day left out of drawnDays has no award record in
            // the message at all.
            msg.AwardDataList[i].HaveDrawn = 1;
        }
        Rev().UpdateData(msg);
    }
};

TEST_F(RevelryDataTest, ActivityDay) {
    EXPECT_EQ(NewServerRevelryDataMgr::GetActivityDay(), 1u);  // no open entry
    // The entry opens 100000 seconds before kNow and closes well after it. The largest offset
    // below, 518405, is still inside that span, so every case finds an open entry.
    const uint32_t t = static_cast<uint32_t>(kNow - 100000);
    SetActivities({{36, t, static_cast<uint32_t>(kNow + 999999)}});
    // Pairs of seconds since opening and expected day. The division rounds up: 86400 / 86400 is
    // exactly 1, one second more gives 2, and 518405 / 86400 is just over 6 and gives 7. At the
    // opening second itself the result is 0, not 1.
    const std::vector<std::array<int64_t, 2>> cases = {{0, 0}, {1, 1}, {86400, 1}, {86401, 2}, {6 * 86400 + 5, 7}};
    for (auto [offset, day] : cases) {
        SetServerNow(t + offset);
        EXPECT_EQ(NewServerRevelryDataMgr::GetActivityDay(), static_cast<uint32_t>(day)) << offset;
    }
}

TEST_F(RevelryDataTest, DaysTabsAndDayAwards) {
    // Three tasks on day 2, one on day 1 and one on day 0. Day 0 gets no entry in DayList, yet its
    // list can be fetched and its task counts in the total of 5. The expected list is ascending
    // although day 2 arrives first.
    Cfg({{1, 2}, {2, 2}, {3, 2}, {9, 0}, {4, 1}}, {}, {0, 2});
    EXPECT_EQ(Rev().DayList(), (std::vector<uint32_t>{1, 2}));
    ASSERT_NE(Rev().GetTaskCfgByDay(0), nullptr);
    EXPECT_EQ(Rev().AllTaskCount, 5u);
    struct Case {
        std::vector<RevProgress> progress;
        std::vector<uint32_t> drawnDays;
        bool tabRed;
    };
    const Case cases[] = {
        {{{1, 1, 1}, {2, 1, 1}, {3, 0, 0}}, {}, false},  // two claimed, one incomplete
        {{{1, 1, 1}, {2, 1, 1}, {3, 1, 0}}, {}, true},   // the third completes
        {{{1, 1, 1}, {2, 1, 1}, {3, 1, 1}}, {}, true},   // all claimed, day award not
        {{{1, 1, 1}, {2, 1, 1}, {3, 1, 1}}, {2}, false},
    };
    // The cases run in order on one manager, each push replacing the progress of the one before.
    for (const Case& c : cases) {
        Data(c.progress, {}, c.drawnDays);
        EXPECT_EQ(Rev().GetNewServerTabRed(2), c.tabRed) << c.progress[2].complete << c.progress[2].drawn << c.drawnDays.size();
    }
    // Counts the last push alone: the four pushes complete 2, 3, 3 and 3 tasks, and a running sum
    // would give 11.
    EXPECT_EQ(Rev().AllCompleteCount, 3u);
    // A day without configured tasks is never lit.
    EXPECT_FALSE(Rev().GetNewServerTabRed(7));
}

TEST_F(RevelryDataTest, MainDotIgnoresLaterDaysAndGiftTabClickSilencesGifts) {
    // Ten seconds after opening rounds up to day 1, so day 3 is still ahead.
    const uint32_t open = static_cast<uint32_t>(kNow - 10);
    SetActivities({{36, open, static_cast<uint32_t>(kNow + 999999)}});  // day 1
    Cfg({{1, 1}, {2, 3}}, {{50, 1}}, {});
    // Before any gift data every gift dot is lit.
    EXPECT_TRUE(Rev().GetGiftRed(1));
    EXPECT_TRUE(Rev().GetNewServerHasRed());
    Data({{2, 1, 0}}, {{50, 1}}, {});
    EXPECT_FALSE(Rev().GetGiftRed(1));
    EXPECT_FALSE(Rev().GetNewServerHasRed());  // day 3's claimable task is in the future
    // The same push with gift 50 unbought: the gift dot alone now lights the main button.
    Data({{2, 1, 0}}, {{50, 0}}, {});
    EXPECT_TRUE(Rev().GetNewServerHasRed());
    WelfareDataMgr::Instance().SetWelfareClick(WelfareClick::NEW_SERVER_REVELRY_GIFT);
    EXPECT_FALSE(Rev().GetGiftRed(1));
    EXPECT_FALSE(Rev().GetNewServerHasRed());
    // Everything claimed and the final award open: lit even after the gift tab was opened.
    Data({{1, 1, 1}, {2, 1, 1}}, {}, {});
    EXPECT_TRUE(Rev().GetNewServerHasRed());
    // Day 0 is the final award. With it and day 1's award drawn, nothing is left to claim.
    Data({{1, 1, 1}, {2, 1, 1}}, {}, {0, 1});
    EXPECT_FALSE(Rev().GetNewServerHasRed());
}

TEST_F(RevelryDataTest, LogoutClearsTheStoresAndTheCounts) {
    Cfg({{1, 1}}, {{50, 1}}, {0});
    // One task of one claimed and no award drawn lights the dot, so the false after logout shows a
    // real change.
    Data({{1, 1, 1}}, {{50, 1}}, {});
    EXPECT_TRUE(Rev().HoldsRoleData());
    EXPECT_TRUE(Rev().GetNewServerHasRed());
    Rev().OnRoleLogout();
    EXPECT_FALSE(Rev().HoldsRoleData());
    EXPECT_TRUE(Rev().DayList().empty());
    EXPECT_EQ(Rev().GetTaskDataByTaskId(1), nullptr);
    // The first role claimed every task; the next role sees no main-screen dot before its own push.
    EXPECT_EQ(Rev().AllCompleteCount, 0u);
    EXPECT_EQ(Rev().AllTaskCount, 0u);
    EXPECT_FALSE(Rev().GetNewServerHasRed());
}

}  // namespace
}  // namespace KyvGame::WelfareTest
