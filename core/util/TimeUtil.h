#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

namespace KyvGame {

// A wall-clock date and time: whole seconds since 1970-01-01 00:00 of that clock and the fraction of
// the current second.
struct DateTime {
    enum class Kind : uint8_t { Unspecified, Utc, Local };

    int64_t seconds = 0;
    double fraction = 0;  // 0 <= fraction < 1
    Kind kind = Kind::Unspecified;

    static DateTime FromSeconds(double secondsSinceEpoch, Kind kind);
    int Year() const;
    int Month() const;  // 1..12
    int Day() const;    // 1..31
    int Hour() const;
    int Minute() const;
    int Second() const;
    int Millisecond() const;
    // 0 Sunday, 1 Monday ... 6 Saturday.
    int DayOfWeek() const;
    // Whole days since 1970-01-01 of this clock.
    int64_t DaysSinceEpoch() const;
};

// Bits of DateFormatParam::mask.
struct DateMask {
    static constexpr uint32_t DATE_MASK_YEAR = 1;
    static constexpr uint32_t DATE_MASK_MONTH = 2;
    static constexpr uint32_t DATE_MASK_DAY = 4;
    static constexpr uint32_t DATE_MASK_HOUR = 8;
    static constexpr uint32_t DATE_MASK_MIN = 16;
    static constexpr uint32_t DATE_MASK_SEC = 32;
};

// Which parts of a date or duration a text shows, and the unit written after each.
struct DateFormatParam {
    uint32_t mask = 0;
    std::string strYear;
    std::string strMonth;
    std::string strDay;
    std::string strHour;
    std::string strMin;
    std::string strSec;
    bool numToChinese = false;  // parts as Chinese numerals
    bool showDouble = false;    // month and day padded to two digits
};

enum class FormatTimeType : int32_t {
    HourMinSecType = 0,
    HourType = 1,
    TotalHorType = 2,
    HourMinType = 3,
    MinSecType = 4,
    SecMillType = 5,
    DayHourMinType = 6,
    DayHourMinSecType = 7,
    ChineseHourMinType = 8,
    ChineseHourMinSecType = 9,
    ChineseMinSecType = 10,
    ChineseDayHourMinSecType = 11,
    DayToHourMinSecType = 12,
};

// Where the clock's outside values come from. An empty member means the default: the core clock's
// real time since start-up, the system clock and time zone, and no tuning parameters (every one 0).
struct TimeUtilSources {
    std::function<float()> realtime;                           // real seconds since start-up
    std::function<int64_t()> deviceNow;                        // the device's clock, UTC seconds
    std::function<int32_t(int64_t utcSeconds)> deviceZoneOffset;  // seconds east of UTC at that instant
    std::function<int32_t(int32_t paramId)> intParam;          // a tuning parameter, as an int
};

// The server clock: the server's seconds at the last synchronisation plus the real time since then,
// the server's and the device's wall clocks, day arithmetic and the duration and date texts.
// Game times are whole seconds since 1970-01-01 00:00 UTC.
class TimeUtil {
public:
    static void SetSources(TimeUtilSources sources);
    // One source at a time, the others kept.
    static void SetRealtimeSource(std::function<float()> realtime);
    static void SetIntParamSource(std::function<int32_t(int32_t paramId)> intParam);
    static bool HasIntParamSource();

    static inline const DateTime InitTime{};  // 1970-01-01 00:00:00, no zone

    static inline int64_t ServerTime = 0;           // server seconds at the last synchronisation
    static inline int32_t ServerTimeGreenwich = 0;  // the server zone's offset in seconds
    static inline float lastUpdateSeverTime = 0;    // real time at the last synchronisation
    static inline int64_t LoginTime = 0;
    static inline int32_t LastFeedBackTime = 0;
    static inline int32_t ServerTimeZone = 8;  // hours: days begin at 00:00 of UTC+8
    static constexpr int32_t SecoudOfHour = 3600;
    static constexpr int32_t SecondOfDay = 86400;
    static constexpr int32_t FeedBackCoolTime = 81;  // the tuning parameter of the feedback cool-down

    // Clock.
    static void SetServerTime(uint64_t curSvrTime, int32_t Secswest);
    static int32_t GetServerSeconds();
    static double GetServerDetailSeconds();
    static int32_t GetSvrLocalSec();
    static double UTCToSvrLocalSec(double utcTime);
    static DateTime UTCToSvrLocalDateTime(double utcTime);
    static DateTime GetSvrDateTime(bool isUTC);
    static uint32_t GetServerTodaySeconds(bool isUTC);
    // Monday 1 ... Saturday 6, Sunday 7, on the server's wall clock.
    static int32_t GetTodayWeekDay();
    static int64_t UTCToClientLocalSec(uint32_t utcTime);
    static int64_t GetClientLocalSec();
    static DateTime UTCToClientLocalDateTime(uint32_t utcTime);
    static DateTime UtcToLocalDateTime(uint32_t utcTime) { return UTCToClientLocalDateTime(utcTime); }
    static int64_t GetLocalDateTimeUtc();
    static float GetLastLoginTime() { return lastUpdateSeverTime; }
    static int64_t CalcInGameTime();

    // Days, with days starting `offsetZeroSecond` seconds after 00:00 UTC.
    static uint32_t CalcDiffDay(uint32_t time1, uint32_t time2, uint32_t offsetZeroSecond);
    static uint32_t CalcPassTimes(uint32_t time1, uint32_t time2, uint32_t offsetZeroSecond) {
        return CalcDiffDay(time1, time2, offsetZeroSecond);
    }
    // The start of the day holding `time` in UTC+ServerTimeZone.
    static uint32_t FormatTimeToZeroClock(uint32_t time);
    static int32_t CalcOpenDays(uint32_t svrOpenTime, uint32_t curTime, uint32_t offsetZeroSecond);
    // Device-local calendar days from (pre - offset) to (rear - offset).
    static int32_t GetSpanDay(int32_t preServerTime, int32_t rearServerTime, int32_t offsetZeroSecond);

    // Texts.
    static std::string GetFormatTime(double time, FormatTimeType formatType, std::string_view fenge);
    static std::string GetFormatTimeAuto(float time);
    static std::string GetChineseFormatHours(float time);
    static std::string GetDateFormat(uint32_t time, const DateFormatParam& param, bool toSvrLocalTime);
    static std::string GetTimeLeftFormat(uint32_t timeLeft, const DateFormatParam& param, std::string_view format,
                                         bool ignoreFirstZero);
    static std::string GetSpanTimeFormat(uint32_t time, bool showHourMin);
    static std::string GetSpanBeforeTimeFormat(uint32_t time, bool showHourMin);
    static std::string GetRecentTimeString(uint32_t sendTime);

    // Feedback cool-down.
    static void SetFeedBackTime();
    // Seconds before another feedback may be sent; zero or less when allowed.
    static int32_t GetCanFeedBackCoolTime();

    // The sources in use.
    static float Realtime();
    static int32_t DeviceZoneOffset(int64_t utcSeconds);
};

}  // namespace KyvGame
