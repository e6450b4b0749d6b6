/*
 * Checks the clock, day arithmetic and texts against fixed instants, with no dependence on the
 * machine's time or zone. The fixture replaces the four outside sources with lambdas that read its
 * own members, so a test moves time or changes zone by assigning a member. Because the tested
 * state is static, SetUp resets it before each fixture test and TearDown removes the lambdas. The
 * expected Chinese texts depend on the table installed in SetUp. The calendar test at the end uses
 * no fixture, as DateTime needs no source.
 */
#include "core/util/TimeUtil.h"

#include <gtest/gtest.h>

#include "core/text/TextTestTable.h"

namespace KyvGame {
namespace {

// 2024-03-09 16:30:00 UTC, a Saturday; 2024-03-10 00:30 on a UTC+8 clock, a Sunday.
constexpr uint32_t kSaturdayAfternoonUtc = 1710001800;

class TimeUtilTest : public ::testing::Test {
protected:
    // Static values outlive a test, so a leftover synchronisation or zone would shift the results
    // of the next one. Sources are installed whole, which also discards anything set one at a
    // time.
    void SetUp() override {
        testing::InstallTestTextTable();
        TimeUtil::ServerTime = 0;
        TimeUtil::ServerTimeGreenwich = 0;
        TimeUtil::lastUpdateSeverTime = 0;
        TimeUtil::LoginTime = 0;
        TimeUtil::LastFeedBackTime = 0;
        TimeUtil::ServerTimeZone = 8;
        TimeUtilSources sources;
        // The lambdas read the members when called, not when installed, so assigning m_realtime
        // later in a test advances the clock.
        sources.realtime = [this] { return m_realtime; };
        sources.deviceNow = [this] { return m_deviceNow; };
        sources.deviceZoneOffset = [this](int64_t) { return m_deviceZone; };
        // Answers only the cool-down id with 300, so asking for a different parameter would change
        // the expected values.
        sources.intParam = [](int32_t id) { return id == TimeUtil::FeedBackCoolTime ? 300 : 0; };
        TimeUtil::SetSources(std::move(sources));
    }
    // The lambdas hold this fixture's address, so they must be gone before it is destroyed. Empty
    // sources bring the defaults back.
    void TearDown() override { TimeUtil::SetSources({}); }

    float m_realtime = 0;
    int64_t m_deviceNow = 0;
    int32_t m_deviceZone = 0;
};

// Covers the anchor arithmetic: the whole-second clock subtracts truncated times, 15 - 10 = 5,
// while the detailed one subtracts first and gets 4.5.
TEST_F(TimeUtilTest, ServerSecondsAdvanceWithRealTimeTruncatedOnEachSide) {
    m_realtime = 12.7f;
    EXPECT_EQ(TimeUtil::GetServerSeconds(), 12);  // before the first synchronisation
    m_realtime = 10.7f;
    TimeUtil::SetServerTime(1000000, 28800);
    m_realtime = 15.2f;
    EXPECT_EQ(TimeUtil::GetServerSeconds(), 1000005);
    EXPECT_EQ(TimeUtil::GetSvrLocalSec(), 1028805);
    // The tolerance absorbs the rounding of 10.7f and 15.2f, which float cannot hold exactly.
    EXPECT_NEAR(TimeUtil::GetServerDetailSeconds(), 1000004.5, 1e-3);
    EXPECT_FLOAT_EQ(TimeUtil::GetLastLoginTime(), 10.7f);
    TimeUtil::LoginTime = 1000000;
    EXPECT_EQ(TimeUtil::CalcInGameTime(), 5);
    m_deviceNow = 1234;
    EXPECT_EQ(TimeUtil::GetLocalDateTimeUtc(), 1234);
}

TEST_F(TimeUtilTest, TheServerWallClockCrossesMidnight) {
    // 23:59:58 on the server's Saturday (UTC+8), synchronised at real time 100.
    m_realtime = 100;
    // 16:30:00 UTC less 1802 s is 15:59:58 UTC, which the 28800 s offset turns into 23:59:58, two
    // seconds before the server's midnight.
    TimeUtil::SetServerTime(kSaturdayAfternoonUtc - 1802, 28800);
    EXPECT_EQ(TimeUtil::GetTodayWeekDay(), 6);
    EXPECT_EQ(TimeUtil::GetServerTodaySeconds(false), 86398u);
    // 3.5 s later the clock stands at 00:00:01.5 on Sunday, so weekday and seconds of the day must
    // roll over together.
    m_realtime = 103.5f;
    EXPECT_EQ(TimeUtil::GetTodayWeekDay(), 7);
    EXPECT_EQ(TimeUtil::GetServerTodaySeconds(false), 1u);
    // The argument true still gives the server's wall clock. The value is 1 because the half
    // second is cut, and it shows up only in the milliseconds below.
    EXPECT_EQ(TimeUtil::GetServerTodaySeconds(true), 1u);
    DateTime now = TimeUtil::GetSvrDateTime(true);
    EXPECT_EQ(now.Day(), 10);
    EXPECT_EQ(now.Millisecond(), 500);
    // The same instant on a server in UTC reads the afternoon before.
    TimeUtil::ServerTimeGreenwich = 0;
    // Only the zone changes here, not the anchor, which shows that the offset is applied on
    // reading and not stored into ServerTime.
    EXPECT_EQ(TimeUtil::GetTodayWeekDay(), 6);
    EXPECT_EQ(TimeUtil::GetSvrDateTime(false).Hour(), 16);
}

TEST_F(TimeUtilTest, DayBoundaries) {
    struct Case {
        uint32_t a, b, offset, days;
    };
    // The first two cases swap the arguments to show that order does not matter. The offset cases
    // move the boundary to 01:00 UTC: 86400 and 88000 become 82800 and 84400, one day, while 86000
    // and 90100 become 82400 and 86500, two days.
    const Case cases[] = {{86399, 86400, 0, 1}, {86400, 86399, 0, 1}, {100, 86399, 0, 0},
                          {86400, 88000, 3600, 0}, {86000, 90100, 3600, 1}, {0, 3 * 86400 + 5, 0, 3}};
    for (const Case& c : cases) {
        EXPECT_EQ(TimeUtil::CalcDiffDay(c.a, c.b, c.offset), c.days) << c.a << " " << c.b;
        EXPECT_EQ(TimeUtil::CalcPassTimes(c.a, c.b, c.offset), c.days);
    }
    // 57600 is 16:00 UTC, midnight on a UTC+8 clock, so it maps to itself.
    EXPECT_EQ(TimeUtil::FormatTimeToZeroClock(57600), 57600u);
    EXPECT_EQ(TimeUtil::FormatTimeToZeroClock(100000), 57600u);
    EXPECT_EQ(TimeUtil::FormatTimeToZeroClock(57599), 57600u - 86400u);  // wraps: callers pass real times
    // Open at 10:00 UTC+8: that day is day 1 from its first second on, the next day day 2.
    const uint32_t open = 57600 + 86400 + 36000;
    // The opening day began 36000 s before open, so one second after opening the difference is
    // 36001 and rounds up to 1. On the next line it is 86401, which rounds up to 2.
    EXPECT_EQ(TimeUtil::CalcOpenDays(open, open + 1, 0), 1);
    EXPECT_EQ(TimeUtil::CalcOpenDays(open, 57600 + 2 * 86400 + 1, 0), 2);
}

TEST_F(TimeUtilTest, DeviceTimeZones) {
    struct Case {
        int32_t zone;
        int64_t localSec;
        int hour;
    };
    // From 16:30 UTC the zones give 16:30, 11:30, 22:00 and 01:30 on the next day. The half-hour
    // zone guards against an offset cut to whole hours.
    const Case cases[] = {{0, kSaturdayAfternoonUtc, 16},
                          {-5 * 3600, kSaturdayAfternoonUtc - 18000, 11},
                          {5 * 3600 + 1800, kSaturdayAfternoonUtc + 19800, 22},
                          {9 * 3600, kSaturdayAfternoonUtc + 32400, 1}};
    for (const Case& c : cases) {
        m_deviceZone = c.zone;
        EXPECT_EQ(TimeUtil::UTCToClientLocalSec(kSaturdayAfternoonUtc), c.localSec) << c.zone;
        EXPECT_EQ(TimeUtil::UTCToClientLocalDateTime(kSaturdayAfternoonUtc).Hour(), c.hour) << c.zone;
        EXPECT_EQ(TimeUtil::UtcToLocalDateTime(kSaturdayAfternoonUtc).kind, DateTime::Kind::Local);
    }
    // 16:30 and 20:00 UTC are one calendar day on a UTC-5 device, two on a UTC+5:30 one.
    const int32_t later = static_cast<int32_t>(kSaturdayAfternoonUtc) + 12600;
    m_deviceZone = -5 * 3600;
    EXPECT_EQ(TimeUtil::GetSpanDay(kSaturdayAfternoonUtc, later, 0), 0);
    m_deviceZone = 5 * 3600 + 1800;
    // The times read 22:00 and 01:30 on this device, so a midnight lies between them. Swapping
    // them below must give -1, not 1.
    EXPECT_EQ(TimeUtil::GetSpanDay(kSaturdayAfternoonUtc, later, 0), 1);
    EXPECT_EQ(TimeUtil::GetSpanDay(later, kSaturdayAfternoonUtc, 0), -1);
    // Shifting both back four hours gives 18:00 and 21:30 on the device, which puts them on one
    // day again.
    EXPECT_EQ(TimeUtil::GetSpanDay(kSaturdayAfternoonUtc, later, 4 * 3600), 0);
    TimeUtil::SetServerTime(kSaturdayAfternoonUtc, 0);
    EXPECT_EQ(TimeUtil::GetClientLocalSec(), kSaturdayAfternoonUtc + 19800);
}

TEST_F(TimeUtilTest, DurationLayouts) {
    struct Case {
        double time;
        FormatTimeType type;
        const char* sep;
        const char* text;
    };
    // 3725 s is 1 h 2 min 5 s and 90061 s is 1 day 1 h 1 min 1 s, so a unit dropped or carried
    // shows in the text. The "-" rows prove that DayHourMinSecType ignores the separator, and the
    // cast to 13, one past the last type, expects an empty text.
    const Case cases[] = {
        {3725, FormatTimeType::HourMinSecType, ":", "01:02:05"},
        {3725, FormatTimeType::MinSecType, ":", "62:05"},
        {90061, FormatTimeType::DayHourMinSecType, "-", "1天01:01:01"},
        {3725, FormatTimeType::DayHourMinSecType, "-", "01:02:05"},
        {90061, FormatTimeType::HourMinSecType, ":", "01:01:01"},
        {90061, FormatTimeType::DayToHourMinSecType, ":", "25:01:01"},
        {3725, FormatTimeType::HourType, ":", "1"},
        {5400, FormatTimeType::TotalHorType, ":", "1.5"},
        {3725, FormatTimeType::HourMinType, "h", "01h02"},
        {5.25, FormatTimeType::SecMillType, ".", "05.25"},
        {90061, FormatTimeType::DayHourMinType, ":", "1天01时01分"},
        {90061, FormatTimeType::ChineseHourMinType, ":", "25时01分"},
        {3725, FormatTimeType::ChineseHourMinSecType, ":", "01时02分05秒"},
        {3725, FormatTimeType::ChineseMinSecType, ":", "02分05秒"},
        {90061, FormatTimeType::ChineseDayHourMinSecType, ":", "1天01时01分01秒"},
        {3725, static_cast<FormatTimeType>(13), ":", ""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(TimeUtil::GetFormatTime(c.time, c.type, c.sep), c.text) << c.time << " " << static_cast<int>(c.type);
    }
    // One value for each branch: under an hour, under a day, and a day or more, where the spaced
    // separator no longer appears.
    EXPECT_EQ(TimeUtil::GetFormatTimeAuto(125), "02 : 05");
    EXPECT_EQ(TimeUtil::GetFormatTimeAuto(3725), "01 : 02 : 05");
    EXPECT_EQ(TimeUtil::GetFormatTimeAuto(90061), "1天01:01:01");
    EXPECT_EQ(TimeUtil::GetChineseFormatHours(5400), "1.5小时");
}

TEST_F(TimeUtilTest, CountdownsDropLeadingZerosOnlyBeforeTheFirstPart) {
    DateFormatParam p;
    p.mask = DateMask::DATE_MASK_HOUR | DateMask::DATE_MASK_MIN | DateMask::DATE_MASK_SEC;
    p.strHour = "h";
    p.strMin = "m";
    p.strSec = "s";
    // 3700 s is 1 h 1 min 40 s. With only 100 s the hour part is zero and comes first, so it is
    // dropped with the flag and kept as 00h without it.
    EXPECT_EQ(TimeUtil::GetTimeLeftFormat(3700, p, "", true), "01h01m40s");
    EXPECT_EQ(TimeUtil::GetTimeLeftFormat(100, p, "", true), "01m40s");
    EXPECT_EQ(TimeUtil::GetTimeLeftFormat(100, p, "", false), "00h01m40s");
    // The zero minutes stay because the hours were already written.
    EXPECT_EQ(TimeUtil::GetTimeLeftFormat(3605, p, "", true), "01h00m05s");
    // Without a days part whole days carry into the hours.
    EXPECT_EQ(TimeUtil::GetTimeLeftFormat(90061, p, "", true), "25h01m01s");
    // The format wraps the number alone, and the unit follows outside it.
    EXPECT_EQ(TimeUtil::GetTimeLeftFormat(100, p, "<{0}>", true), "<01>m<40>s");
    p.mask |= DateMask::DATE_MASK_DAY;
    p.strDay = "d";
    // With a days part shown, the same 90061 s no longer carries into the hours: 1d01h in place of
    // 25h.
    EXPECT_EQ(TimeUtil::GetTimeLeftFormat(90061, p, "", true), "1d01h01m01s");
    EXPECT_EQ(TimeUtil::GetTimeLeftFormat(100, p, "", true), "01m40s");
    // Minutes and seconds only: hours carry into the minutes.
    p.mask = DateMask::DATE_MASK_MIN | DateMask::DATE_MASK_SEC;
    EXPECT_EQ(TimeUtil::GetTimeLeftFormat(3700, p, "", true), "61m40s");
}

TEST_F(TimeUtilTest, Dates) {
    DateFormatParam p;
    p.mask = DateMask::DATE_MASK_YEAR | DateMask::DATE_MASK_MONTH | DateMask::DATE_MASK_DAY | DateMask::DATE_MASK_HOUR |
             DateMask::DATE_MASK_MIN | DateMask::DATE_MASK_SEC;
    p.strYear = "-";
    p.strMonth = "-";
    p.strDay = " ";
    p.strHour = ":";
    p.strMin = ":";
    // strSec stays empty, so nothing follows the seconds. Month and day are unpadded here, while
    // the time parts already have two digits.
    EXPECT_EQ(TimeUtil::GetDateFormat(kSaturdayAfternoonUtc, p, false), "2024-3-9 16:30:00");
    p.showDouble = true;
    EXPECT_EQ(TimeUtil::GetDateFormat(kSaturdayAfternoonUtc, p, false), "2024-03-09 16:30:00");
    TimeUtil::ServerTimeGreenwich = 28800;
    // The eight hours move the date as well as the hour, from the 9th to the 10th.
    EXPECT_EQ(TimeUtil::GetDateFormat(kSaturdayAfternoonUtc, p, true), "2024-03-10 00:30:00");
    p.numToChinese = true;
    p.mask = DateMask::DATE_MASK_YEAR | DateMask::DATE_MASK_MONTH | DateMask::DATE_MASK_DAY | DateMask::DATE_MASK_HOUR;
    // showDouble is still set but has no effect on Chinese numerals. The text ends in ":" because
    // the unit of the last shown part is always written.
    EXPECT_EQ(TimeUtil::GetDateFormat(kSaturdayAfternoonUtc, p, false), "二零二四-三-九 十六:");
}

TEST_F(TimeUtilTest, TimesAgoAndTimesLeft) {
    // Real time stays at 0 throughout, so the server clock stands still at this instant.
    TimeUtil::SetServerTime(kSaturdayAfternoonUtc, 0);
    const uint32_t now = kSaturdayAfternoonUtc;
    EXPECT_EQ(TimeUtil::GetSpanTimeFormat(now - 30, true), "刚刚");
    EXPECT_EQ(TimeUtil::GetSpanTimeFormat(now - 300, true), "5分钟前");
    // 7500 s is 2 h and 300 s, hence 5 minutes. The false variant uses a text without minutes.
    EXPECT_EQ(TimeUtil::GetSpanTimeFormat(now - 7500, true), "2小时5分钟前");
    EXPECT_EQ(TimeUtil::GetSpanTimeFormat(now - 7500, false), "2小时前");
    EXPECT_EQ(TimeUtil::GetSpanTimeFormat(now - 2 * 86400, false), "2天前");
    EXPECT_EQ(TimeUtil::GetRecentTimeString(now - 300), "最近在线:5分钟前");

    // A time less than a minute ahead reads as 1 minute, unlike a time just past, which has a text
    // of its own.
    EXPECT_EQ(TimeUtil::GetSpanBeforeTimeFormat(now + 30, true), "1分钟后");
    EXPECT_EQ(TimeUtil::GetSpanBeforeTimeFormat(now + 300, true), "5分钟后");
    EXPECT_EQ(TimeUtil::GetSpanBeforeTimeFormat(now + 3 * 3600, true), "3小时0分钟后");
    EXPECT_EQ(TimeUtil::GetSpanBeforeTimeFormat(now + 3 * 3600 + 600, false), "3小时后");
    EXPECT_EQ(TimeUtil::GetSpanBeforeTimeFormat(now + 2 * 86400, false), "2天后");
    EXPECT_EQ(TimeUtil::GetSpanBeforeTimeFormat(now - 5000, false), "1分钟后");  // already past
}

TEST_F(TimeUtilTest, FeedbackCoolDownUsesTheTuningParameter) {
    TimeUtil::SetServerTime(1000000, 0);
    TimeUtil::SetFeedBackTime();
    m_realtime = 100;
    // 1000000 + 300 - 1000100 leaves 200 s to wait. The later reading shows that the value goes
    // below zero once the wait is over.
    EXPECT_EQ(TimeUtil::GetCanFeedBackCoolTime(), 200);
    m_realtime = 400;
    EXPECT_EQ(TimeUtil::GetCanFeedBackCoolTime(), -100);
}

TEST(DateTime, CalendarFields) {
    // 2000 is divisible by 400, so it is a leap year despite being a century. The last second of
    // 29 February tests that rule and the end of a day together.
    DateTime leap = DateTime::FromSeconds(951782400 + 86399.25, DateTime::Kind::Utc);  // 2000-02-29 23:59:59.25
    EXPECT_EQ(leap.Year(), 2000);
    EXPECT_EQ(leap.Month(), 2);
    EXPECT_EQ(leap.Day(), 29);
    EXPECT_EQ(leap.Hour(), 23);
    EXPECT_EQ(leap.Second(), 59);
    EXPECT_EQ(leap.Millisecond(), 250);
    EXPECT_EQ(leap.DayOfWeek(), 2);  // a Tuesday
    // One second before the epoch falls on day -1. Truncating division would report 1970, and the
    // weekday comes from (-1 + 11) % 7 = 3, a Wednesday.
    DateTime before = DateTime::FromSeconds(-1, DateTime::Kind::Utc);
    EXPECT_EQ(before.Year(), 1969);
    EXPECT_EQ(before.Hour(), 23);
    EXPECT_EQ(before.DayOfWeek(), 3);
}

}  // namespace
}  // namespace KyvGame
