// The sign-in stores: the calendar's end and claim checks, the festival day states, the seven-day
// login statuses and the day states and red dots of both seven-day sign-ins.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "core/util/RedNoteMgr.h"
#include "core/util/TimeUtil.h"
#include "features/welfare/WelfareTestUtil.h"
#include "features/welfare/core/WelfareDataMgr.h"
#include "features/welfare/signin/SevenDaySignInDataMgr.h"

namespace KyvGame::WelfareTest {
namespace {

// Both stores are singletons that outlive a test, so each test starts from emptied ones and leaves
// them empty. Without that, a calendar or login status pushed by one test would decide what the
// next one reads.
class SignInsTest : public WelfareFixture {
protected:
    void SetUp() override {
        WelfareFixture::SetUp();
        WelfareDataMgr::Instance().OnRoleLogout();
        SevenDaySignInDataMgr::Instance().OnRoleLogout();
    }
    void TearDown() override {
        WelfareDataMgr::Instance().OnRoleLogout();
        SevenDaySignInDataMgr::Instance().OnRoleLogout();
        // Passing an empty set drops the zone source that the novice test installs, so its
        // eight-hour offset cannot shift the days of a later test.
        TimeUtil::SetSources({});
        WelfareFixture::TearDown();
    }
    static WelfareDataMgr& S() { return WelfareDataMgr::Instance(); }
    static SevenDaySignInDataMgr& Seven() { return SevenDaySignInDataMgr::Instance(); }
    // A calendar of `states` (1-based days) and `stages` (Day, State), `signDay` signed, refreshing
    // `refreshIn` seconds from now.
    static void PushCalendar(int32_t signDay, const std::vector<uint8_t>& states, const std::vector<std::pair<int16_t, uint8_t>>& stages,
                             int64_t refreshIn) {
        // The counters of the fresh message double as write positions, so they have to start at
        // zero and end as the number of filled slots.
        net::CSGetDailySignActDataRes res;
        res.SignDay = signDay;
        res.RefreshTime = static_cast<int32_t>(kNow + refreshIn);
        for (uint8_t st : states) {
            // The slot is picked with the old count and the day takes the raised one: the first
            // state goes to slot 0 as day 1, the tenth to slot 9 as day 10.
            net::CSSignActAwardDataEntry& e = res.SignAwardBootyList[static_cast<size_t>(res.SignCnt)];
            e.Day = static_cast<int16_t>(++res.SignCnt);
            e.State = st;
        }
        for (auto [day, st] : stages) {
            // Stage days come from the pair and not from the position, since stages sit on chosen
            // days such as 7 and 30.
            net::CSSignActAwardDataEntry& e = res.TotalSignAwardBootyList[static_cast<size_t>(res.TotalSignAwardCnt++)];
            e.Day = day;
            e.State = st;
        }
        S().UpdateSignInData(res);
    }
};

TEST_F(SignInsTest, CalendarEndsOnlyWhenEveryDayIsSignedAndTheRefreshTimeHasCome) {
    // An empty store counts as ended, and so nothing can be claimed from it either.
    EXPECT_TRUE(S().IsSignInEnd()) << "before the first push";
    EXPECT_FALSE(S().IsCanSignIn(false));
    struct Case {
        const char* name;
        int32_t signDay;
        std::vector<uint8_t> days;
        std::vector<std::pair<int16_t, uint8_t>> stages;
        int64_t refreshIn;
        bool end, can, canDaily;
    };
    // The parentheses matter: they give thirty elements of value 1, where braces would give a list
    // of the two values 30 and 1.
    const std::vector<uint8_t> thirtySigned(30, 1);
    // Days 1 to 3 end up in state 1, day 4 in the claimable state 2, and days 5 to 10 stay in
    // state 3.
    std::vector<uint8_t> fourOpen(10, 3);
    fourOpen[0] = fourOpen[1] = fourOpen[2] = 1;
    fourOpen[3] = 2;
    // State 2 is what makes a day or stage claimable. An open stage counts for the general check
    // but not for the daily one, as the first case shows. In the fourth case stage 30 is still
    // open, yet the ended calendar turns both checks off; in the last the refresh time passed ten
    // seconds ago, but unsigned days keep the calendar running.
    const Case cases[] = {
        {"all signed, refresh ahead, a stage open", 30, thirtySigned, {{7, 1}, {30, 2}}, 3600, false, true, false},
        {"all signed, refresh ahead, nothing open", 30, thirtySigned, {{7, 1}}, 3600, false, false, false},
        {"day 4 claimable", 3, fourOpen, {{7, 3}}, 3600, false, true, true},
        {"all signed, refresh reached", 30, thirtySigned, {{30, 2}}, 0, true, false, false},
        {"refresh reached but days left", 3, fourOpen, {}, -10, false, true, true},
    };
    for (const Case& c : cases) {
        // No reset stands between the cases, so each push must replace the calendar before it.
        // Going from 30 days to 10 in the third case, the size check would catch days left over
        // from the second.
        PushCalendar(c.signDay, c.days, c.stages, c.refreshIn);
        EXPECT_EQ(S().IsSignInEnd(), c.end) << c.name;
        EXPECT_EQ(S().IsCanSignIn(false), c.can) << c.name;
        EXPECT_EQ(S().IsCanSignIn(true), c.canDaily) << c.name;
        EXPECT_EQ(S().CurSignDayNum(), c.signDay) << c.name;
        EXPECT_EQ(S().DaySignInData().size(), c.days.size()) << c.name;
    }
}

TEST_F(SignInsTest, FestivalDaysKeepTheLastStateAndLightOnlyWhileTheActivityIsOpen) {
    net::CSNotifyFestivalSignActData data;
    // Day 2 comes twice, first with state 3 and then with 2, so the order of the entries decides
    // what the store ends up with.
    for (auto [day, st] : std::vector<std::pair<uint32_t, uint8_t>>{{1, 1}, {2, 3}, {2, 2}}) {
        net::CSFestivalSignActGiftEntry& e = data.FestivalSignActGiftList[static_cast<size_t>(data.GiftCnt++)];
        e.Days = day;
        e.State = st;
    }
    S().UpdtaFestivalSignActData(data);
    EXPECT_EQ(S().GetFestivalSignStateByDay(1), SignInStateType::SIGNIN_STATE_DONE);
    EXPECT_EQ(S().GetFestivalSignStateByDay(2), SignInStateType::SIGNIN_STATE_CAN) << "a repeated day keeps the later state";
    EXPECT_EQ(S().GetFestivalSignStateByDay(4), SignInStateType::SIGNIN_STATE_CANNOT) << "a missing day";
    // Day 2 is claimable in both halves of this check and only the activity list changes, so the
    // dot's change can come from nothing else.
    SetActivities({});
    EXPECT_FALSE(S().IsNeedFestivalSignRed());
    SetActivities({Open(WelfareDataMgr::kFestivalSignActivity)});
    EXPECT_TRUE(S().IsNeedFestivalSignRed());
}

TEST_F(SignInsTest, SevenDayLoginStatusesMergeByDay) {
    EXPECT_FALSE(S().CheckSevenDayLoginActIsOver()) << "never over without a configuration";
    net::CSNotifyLoginActCfg cfg;
    // Three configured days set the goal: the activity is over once all three have status 3, which
    // the last push below brings about.
    for (int32_t day = 1; day <= 3; ++day) cfg.LoginActList[static_cast<size_t>(cfg.LoginActCnt++)].LoginDay = day;
    S().UpdateSevenDayLoginActCfg(cfg);
    auto push = [](std::vector<std::pair<int32_t, uint8_t>> days) {
        net::CSNotifyLoginActData data;
        for (auto [day, st] : days) {
            // The count is raised only in the second statement, so day and status land in the same
            // slot.
            data.LoginActList[data.LoginActCnt].LoginDay = day;
            data.LoginActList[data.LoginActCnt++].LoginStatus = st;
        }
        S().UpdateSevenDayLoginActData(data);
    };
    // Status 2 on day 2 lights the dot. Days 2 and 3 are not yet at 3, so the activity goes on.
    push({{1, 3}, {2, 2}, {3, 0}});
    EXPECT_TRUE(S().CheckSevenDayLoginRedPoint());
    EXPECT_EQ(S().GetSevenDayLoginDayCnt(), 2);
    EXPECT_FALSE(S().CheckSevenDayLoginActIsOver());
    // Day 2 was the only one at status 2, so moving it to 3 darkens the dot while day 3 still
    // holds the activity open.
    push({{2, 3}});
    EXPECT_EQ(S().GetSevenDayloginStatu(1), 3) << "days not in the push keep their status";
    EXPECT_FALSE(S().CheckSevenDayLoginRedPoint());
    push({{3, 3}});
    EXPECT_TRUE(S().CheckSevenDayLoginActIsOver());
    S().OnRoleLogout();
    EXPECT_EQ(S().SevenDayLoginActCfg(), nullptr);
    // Status 0 is also what a day without an entry gives, so the 3 held before the logout is
    // really gone.
    EXPECT_EQ(S().GetSevenDayloginStatu(1), 0);
}

TEST_F(SignInsTest, RegularSevenDayStatesFollowTheCurrentDayAndItsTakenFlag) {
    SetActivities({Open(SevenDaySignInDataMgr::kSevenActivity)});
    net::CSNotifySevenSignActCfg cfg;
    cfg.DayCnt = 7;
    Seven().UpdateSevenDaySignInCfg(cfg);
    net::CSNotifySevenSignActData data;
    // The push names only the current day; the states of the other days are derived from it. The
    // taken flag is left at its default here, which makes day 3 claimable.
    data.CurrSignRound = 1;
    data.CurrSignDayIdx = 3;
    Seven().UpdateSevenDaySignInData(data);
    using St = SevenDaySignInDayState;
    const St expected[] = {St::Received, St::Received, St::Claimable, St::Ahead, St::Ahead, St::Ahead, St::Ahead};
    // Reads one day's dot from the shared red-note tree, where the day number is the key of the
    // dynamic child.
    auto red = [](uint64_t day) {
        return RedNoteMgr::Instance().GetRedNoteItem(RedNoteNotify::RedSevenDaySignIn)->GetDynamicChild(day, "RedNoteDynamicItem")->SelfNote();
    };
    for (int32_t d = 1; d <= 7; ++d) {
        EXPECT_EQ(Seven().SevenDayState(d), expected[d - 1]) << "day " << d;
        EXPECT_EQ(red(static_cast<uint64_t>(d)), d == 3) << "day " << d;
    }
    // The same message goes out again with only the taken flag changed, so day 3 turning to
    // Received and losing its dot hangs on that flag alone.
    data.IsTodaySign = 1;
    Seven().UpdateSevenDaySignInData(data);
    EXPECT_EQ(Seven().SevenDayState(3), St::Received);
    EXPECT_FALSE(red(3));
    Seven().OnRoleLogout();
    EXPECT_EQ(Seven().SevenDaySignActData(), nullptr);
    EXPECT_EQ(Seven().SevenDayState(1), St::Ahead) << "without a state every day lies ahead";
    EXPECT_TRUE(Seven().GetSevenDaySignInCfg().empty());
}

TEST_F(SignInsTest, NoviceDaysOpenByCalendarDayInTheLocalZone) {
    // UTC+8: the role was made at 21:00 local yesterday, and now is 00:01 local today.
    TimeUtil::SetSources({nullptr, nullptr, [](int64_t) { return 8 * 3600; }, nullptr});
    // Shifts to local time, cuts down to a whole day and shifts back. For the instant 100000:
    // 128800 / 86400 gives 1, and 86400 - 28800 = 57600 is the local midnight before it.
    const int64_t localMidnight = (kNow + 8 * 3600) / 86400 * 86400 - 8 * 3600;
    // Creation and now lie only 10860 seconds apart but on two calendar days. Dividing the elapsed
    // time by 86400 would give a span of 0, where the test wants 1.
    SetServerNow(localMidnight + 60);
    Player().CreateTime = static_cast<uint32_t>(localMidnight - 3 * 3600);
    // The window runs from yesterday's local midnight to six days after today's, seven days in
    // all, so the activity is open now.
    SetActivities({{SevenDaySignInDataMgr::kNoviceActivity, static_cast<uint32_t>(localMidnight - 86400), static_cast<uint32_t>(localMidnight + 6 * 86400)}});
    net::CSNotifyNewPlayerSignActData data;
    // Only day 2 is listed as signed. With a span of 1, days 1 and 2 have opened, which leaves day
    // 1 claimable and day 3 ahead.
    data.SignTimeList[static_cast<size_t>(data.SignDayCnt++)] = 2;
    Seven().UpdateNoviceSevenDaySignInData(data);
    using St = SevenDaySignInDayState;
    EXPECT_EQ(SevenDaySignInDataMgr::NoviceSpanDays(), 1);
    EXPECT_EQ(Seven().NoviceDayState(1), St::Claimable) << "a day missed stays claimable";
    EXPECT_EQ(Seven().NoviceDayState(2), St::Received);
    EXPECT_EQ(Seven().NoviceDayState(3), St::Ahead);
    auto red = [](uint64_t day) {
        return RedNoteMgr::Instance().GetRedNoteItem(RedNoteNotify::RedNoviceSevenDaySignIn)->GetDynamicChild(day, "RedNoteDynamicItem")->SelfNote();
    };
    EXPECT_TRUE(red(1));
    EXPECT_FALSE(red(2));
    EXPECT_FALSE(red(3));
}

}  // namespace
}  // namespace KyvGame::WelfareTest
