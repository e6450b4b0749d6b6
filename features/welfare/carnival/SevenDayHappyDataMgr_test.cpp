// The carnival sets: the strict time window, progress routing and merging, and the red dots of goals,
// gifts, days and count boxes.
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <tuple>
#include <vector>

#include "features/welfare/WelfareTestUtil.h"
#include "features/welfare/carnival/SevenDayHappyDataMgr.h"

namespace KyvGame::WelfareTest {
namespace {

// The tests share the module's singleton, so the fixture empties both sets before and after each
// test to keep one test's progress out of the next.
class CarnivalDataTest : public WelfareFixture {
protected:
    void SetUp() override {
        WelfareFixture::SetUp();
        D().ResetForTests();
    }
    // Mirrors SetUp: the module is emptied while the base fixture is still in place.
    void TearDown() override {
        D().ResetForTests();
        WelfareFixture::TearDown();
    }
    static SevenDayHappyDataMgr& D() { return SevenDayHappyDataMgr::Instance(); }
    // One goal's progress record. A non-zero complete means finished, and a non-zero drawn means
    // its award has been taken.
    struct Goal {
        uint32_t task, sub;
        uint32_t complete;
        uint8_t drawn;
    };
    // Fills an entry whose window runs from 100 seconds before kNow to 100 after. GiftID is not
    // set on the records, and the goal cases rely on it reading 0, since CheckSubTaskHasRed treats
    // only such records as goals.
    static void Entry(net::CSCarnivalEntry& e, uint32_t id, uint32_t day, int32_t done, const std::vector<Goal>& goals) {
        e.ActivityID = id;
        e.ActDayIdx = day;
        e.TaskProgressCnt = done;
        e.ActOpenTime = static_cast<uint32_t>(kNow - 100);
        e.ActEndTime = static_cast<uint32_t>(kNow + 100);
        for (const Goal& g : goals) {
            // TaskCnt serves as the next free index, so a second call on the same entry would
            // append to its goals instead of replacing them.
            net::CSCarnivalTaskDataEntry& t = e.TaskList[static_cast<size_t>(e.TaskCnt++)];
            t.TaskID = g.task;
            t.TaskSubID = g.sub;
            t.CompleteTime = g.complete;
            t.HaveDrawn = g.drawn;
        }
    }
    // Tasks 1 (day 1) and 2 (day 3); task 1 has goal 1 and a gift 2, task 2 a goal 1.
    static void Configure(uint32_t id, int32_t giftShopType, int32_t giftPrice, std::vector<int32_t> boxes) {
        auto tasksPtr = std::make_unique<net::CSNotifyCarnivalTaskCfg>();
        net::CSNotifyCarnivalTaskCfg& tasks = *tasksPtr;
        tasks.ActivityID = id;
        for (auto [task, day] : std::vector<std::pair<int32_t, int32_t>>{{2, 3}, {1, 1}}) {
            net::CSCarnivalTaskCfgEntry& e = tasks.CfgList[static_cast<size_t>(tasks.CfgCnt++)];
            e.TaskID = task;
            e.Days = day;
        }
        // Goes straight to the edition's set, without the net module's routing or its events.
        D().Set(id).UpdateTaskCfg(tasks);
        auto subsPtr = std::make_unique<net::CSNotifyCarnivalSubTaskCfg>();
        net::CSNotifyCarnivalSubTaskCfg& subs = *subsPtr;
        subs.ActivityID = id;
        for (auto [task, sub, gift] : std::vector<std::tuple<uint32_t, uint32_t, uint32_t>>{{1, 1, 0}, {1, 2, 9}, {2, 1, 0}}) {
            net::CSCarnivalSubTaskCfgEntry& e = subs.CfgList[static_cast<size_t>(subs.CfgCnt++)];
            e.TaskID = task;
            e.TaskSubID = sub;
            e.GiftID = gift;
            // A goal gets no award count in its gift list, so it cannot pass the free-gift test
            // and lights only through its progress record.
            if (gift == 0) continue;
            e.GiftBootyList.AwardItemCnt = 1;
            e.LimitCnt = 1;
            e.ShopType = giftShopType;
            e.SalePrice = giftPrice;
        }
        D().Set(id).UpdateSubTaskCfg(subs);
        auto awardPtr = std::make_unique<net::CSNotifyCarnivalTaskCntAwardCfg>();
        net::CSNotifyCarnivalTaskCntAwardCfg& award = *awardPtr;
        award.ActivityID = id;
        // Only the count is filled in, as that is the key the red-dot check compares with the
        // completed tasks.
        for (int32_t cnt : boxes) award.CfgList[static_cast<size_t>(award.CfgCnt++)].TaskCnt = cnt;
        D().Set(id).UpdateTaskAwardCfg(award);
    }
};

// Pushes one window and then moves only the clock, which shows that the open state and the time
// left are worked out at each call.
TEST_F(CarnivalDataTest, TheTimeWindowIsStrictAtBothEnds) {
    auto dataPtr = std::make_unique<net::CSNotifyCarnivalTaskData>();
        net::CSNotifyCarnivalTaskData& data = *dataPtr;
    data.CarnivalCnt = 1;
    Entry(data.CarnivalList[0], 21001, 1, 0, {});
    // Replaces the wide window from Entry with one of 10 seconds starting exactly at kNow.
    data.CarnivalList[0].ActOpenTime = static_cast<uint32_t>(kNow);
    data.CarnivalList[0].ActEndTime = static_cast<uint32_t>(kNow + 10);
    D().UpdateCarnivalTaskData(data);
    struct Case {
        int64_t now;
        bool open;
        uint32_t left;
    };
    // At kNow the start is not yet past, so the carnival is closed with 10 seconds left. At kNow +
    // 10 it is closed with 0 left, and at kNow + 11 the time left stays 0 instead of wrapping.
    const Case cases[] = {{kNow, false, 10}, {kNow + 1, true, 9}, {kNow + 9, true, 1}, {kNow + 10, false, 0}, {kNow + 11, false, 0}};
    for (const Case& c : cases) {
        SetServerNow(c.now);
        EXPECT_EQ(D().CheckActivityIsOpen(), c.open) << c.now - kNow;
        EXPECT_EQ(D().Seven().GetLastTime(), c.left) << c.now - kNow;
    }
}

// With two carnivals running the state follows the id passed in. CheckNowState passes
// m_ActivityID, which is 0 and matches neither edition, hence 4.
TEST_F(CarnivalDataTest, TheModulesStateNamesNoCarnival) {
    D().UpdateActivityNum(2);
    EXPECT_EQ(D().NowState(21001), 2);
    EXPECT_EQ(D().NowState(21002), 3);
    EXPECT_EQ(D().CheckNowState(), 4);
    D().UpdateActivityNum(0);
    EXPECT_EQ(D().NowState(21001), 4);
}

TEST_F(CarnivalDataTest, ProgressGoesToTheEditionItNamesAndMergesUnlessFull) {
    struct Case {
        const char* name;
        std::vector<uint32_t> ids;
        bool stored;
        uint32_t sevenDay, secDay;
    };
    // A day of 0 means that nothing reached that edition, because the sets are emptied before each
    // case.
    const Case cases[] = {
        {"one seven-day entry", {21001}, true, 2, 0},
        {"one fourteen-day entry", {21002}, true, 0, 2},
        {"one entry of another activity", {30000}, false, 0, 0},
        {"two entries naming both in order", {21001, 21002}, true, 2, 3},
        {"two entries naming both in reverse go by id", {21002, 21001}, true, 3, 2},
        {"two entries, one of another activity, by position", {21002, 30000}, true, 2, 3},
        {"two entries naming one edition twice, by position", {21002, 21002}, true, 2, 3},
    };
    for (const Case& c : cases) {
        D().ResetForTests();
        auto dataPtr = std::make_unique<net::CSNotifyCarnivalTaskData>();
        net::CSNotifyCarnivalTaskData& data = *dataPtr;
        data.CarnivalCnt = static_cast<int32_t>(c.ids.size());
        // The first entry gets day 2 and the second day 3, so the day found in a set tells which
        // entry landed there. For 21002, 21001 the seven-day set must therefore show 3.
        for (size_t i = 0; i < c.ids.size(); ++i) Entry(data.CarnivalList[i], c.ids[i], static_cast<uint32_t>(2 + i), 0, {});
        EXPECT_EQ(D().UpdateCarnivalTaskData(data), c.stored) << c.name;
        // Holds for the rejected push too: the number of carnivals is stored before the entry's id
        // is looked at.
        EXPECT_EQ(D().ActiveNum(), static_cast<int32_t>(c.ids.size())) << c.name;
        EXPECT_EQ(D().Seven().CurDay(), c.sevenDay) << c.name;
        EXPECT_EQ(D().Fourteen().CurDay(), c.secDay) << c.name;
    }
    // A partial push keeps what it does not name; a full one drops it.
    auto partialPtr = std::make_unique<net::CSNotifyCarnivalTaskData>();
    net::CSNotifyCarnivalTaskData& partial = *partialPtr;
    partial.CarnivalCnt = 1;
    // The sets still carry the days of the last case, but no case had goals or gifts, so the
    // records checked below come from these pushes alone.
    Entry(partial.CarnivalList[0], 21001, 1, 0, {{1, 1, 5, 0}});
    partial.CarnivalList[0].GiftCnt = 1;
    partial.CarnivalList[0].GiftRecord[0].GiftID = 9;
    partial.CarnivalList[0].GiftRecord[0].BuyCnt = 1;
    D().UpdateCarnivalTaskData(partial);
    auto morePtr = std::make_unique<net::CSNotifyCarnivalTaskData>();
    net::CSNotifyCarnivalTaskData& more = *morePtr;
    more.CarnivalCnt = 1;
    // Names neither goal 1 of task 1 nor gift 9; both must survive, as FullList is not set.
    Entry(more.CarnivalList[0], 21001, 1, 0, {{2, 1, 0, 0}});
    D().UpdateCarnivalTaskData(more);
    EXPECT_NE(D().Seven().GetTaskDataEntry(1, 1), nullptr);
    EXPECT_EQ(D().Seven().GetGiftBuyNum(9), 1u);
    // The same message again, now marked full: the maps are cleared and refilled from it, so goal
    // 1 of task 2 is back while the other goal and the gift count are gone.
    more.FullList = 1;
    D().UpdateCarnivalTaskData(more);
    EXPECT_EQ(D().Seven().GetTaskDataEntry(1, 1), nullptr);
    EXPECT_EQ(D().Seven().GetGiftBuyNum(9), 0u);
    EXPECT_NE(D().Seven().GetTaskDataEntry(2, 1), nullptr);
}

// Each case configures the seven-day set, pushes progress, and compares the dots of both tasks and
// day 3 with the edition's flag.
TEST_F(CarnivalDataTest, RedDotsNeedAnOpenDayAndAFreeGiftOrAFinishedGoal) {
    struct Case {
        const char* name;
        uint32_t curDay;
        int32_t done;
        std::vector<Goal> goals;
        int32_t giftShopType, giftPrice;
        std::vector<int32_t> boxes;
        bool task1, task2, day3, flag;
    };
    // The real-money gift has price 0, so only its shop type keeps it dark. The finished goal
    // belongs to day 3 and lights once the current day goes from 1 to 3. In the box case 3
    // completed tasks reach box 3 but not box 5, and the flag lights with no task or day dot.
    const Case cases[] = {
        {"free gift on day 1", 1, 0, {}, 0, 0, {}, true, false, false, true},
        {"gift bought with currency", 1, 0, {}, 2, 50, {}, false, false, false, false},
        {"real-money gift", 1, 0, {}, 1, 0, {}, false, false, false, false},
        {"finished goal of a later day", 1, 0, {{2, 1, 5, 0}}, 2, 50, {}, false, false, false, false},
        {"finished goal once its day came", 3, 0, {{2, 1, 5, 0}}, 2, 50, {}, false, true, true, true},
        {"drawn goal", 3, 0, {{2, 1, 5, 1}}, 2, 50, {}, false, false, false, false},
        {"count box reached", 1, 3, {}, 2, 50, {3, 5}, false, false, false, true},
        {"count box not reached", 1, 2, {}, 2, 50, {3}, false, false, false, false},
    };
    for (const Case& c : cases) {
        D().ResetForTests();
        // Configuration has to come before the progress push, because the flag is worked out
        // during that push from the tasks and boxes known by then.
        Configure(21001, c.giftShopType, c.giftPrice, c.boxes);
        auto dataPtr = std::make_unique<net::CSNotifyCarnivalTaskData>();
        net::CSNotifyCarnivalTaskData& data = *dataPtr;
        data.CarnivalCnt = 1;
        // A full push, so the set holds exactly the case's goals.
        data.FullList = 1;
        Entry(data.CarnivalList[0], 21001, c.curDay, c.done, c.goals);
        D().UpdateCarnivalTaskData(data);
        EXPECT_EQ(D().Seven().CheckTaskHasRed(1), c.task1) << c.name;
        EXPECT_EQ(D().Seven().CheckTaskHasRed(2), c.task2) << c.name;
        EXPECT_EQ(D().Seven().CheckDayTaskRed(3), c.day3) << c.name;
        EXPECT_EQ(D().ShowRed(), c.flag) << c.name;
    }
    // No task is configured for day 5, so the lookup gives the empty list.
    EXPECT_EQ(D().Seven().GetTaskIDListByDay(5).size(), 0u);
    // The red flag outlives the logout; the open test does not.
    EXPECT_FALSE(D().ShowRed());
    // Logout sets both ends of the window to 0, and no current time lies before an end of 0.
    D().OnRoleLogout();
    EXPECT_FALSE(D().CheckActivityIsOpen());
}

}  // namespace
}  // namespace KyvGame::WelfareTest
