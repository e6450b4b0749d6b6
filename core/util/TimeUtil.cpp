/*
 * Keeps a game clock from one server timestamp and the real time elapsed since it, then derives
 * wall-clock dates, day counts and display texts from that clock. SetServerTime stores the anchor,
 * GetServerSeconds and GetServerDetailSeconds extrapolate from it, and the server-local functions
 * add the server's zone offset on top. Real time, device time, device zone and tuning values come
 * through replaceable function objects, with built-in defaults when one is empty. Date fields are
 * worked out here with integer arithmetic, while duration texts first split the time into a Span.
 * The anchor, zone, login and feedback values are static state shared by all callers, so a
 * synchronisation must come before results mean real dates.
 */
#include "core/util/TimeUtil.h"

#include <chrono>
#include <cmath>
#include <ctime>
#include <utility>

#include "core/app/CoreClock.h"
#include "core/text/TextConfigMgr.h"
#include "core/util/NumberFormat.h"
#include "core/util/NumericCast.h"
#include "core/util/StringFormat.h"
#include "core/util/WukMath.h"

namespace KyvGame {

namespace {

// Built on first use, so a setter called during another file's static initialisation still finds a
// constructed object. The reference lets the setters replace members in place.
TimeUtilSources& Sources() {
    static TimeUtilSources sources;
    return sources;
}

// The offset is looked up for the given instant, so daylight saving counts as it stood then. A
// failed conversion yields 0, which makes local time equal UTC.
int32_t SystemZoneOffset(int64_t utcSeconds) {
    std::time_t t = static_cast<std::time_t>(utcSeconds);
    std::tm tm{};
    if (localtime_r(&t, &tm) == nullptr) return 0;
    return static_cast<int32_t>(tm.tm_gmtoff);
}

int64_t SystemNow() {
    return std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch()).count();
}

// C++ division truncates toward zero, which would put times just before the epoch on day 0. Here
// -1 / 86400 gives -1, so the second before 1970 belongs to the previous day.
int64_t FloorDiv(int64_t a, int64_t b) {
    int64_t q = a / b;
    return (a % b != 0 && ((a < 0) != (b < 0))) ? q - 1 : q;
}

struct CivilDate {
    int year, month, day;
};

// The calendar date of a day count since 1970-01-01 (proleptic Gregorian).
CivilDate CivilFromDays(int64_t z) {
    // Moves day 0 to 1 March of year 0. With years that begin in March the leap day is the last
    // day of a year, so it never shifts the months after it.
    z += 719468;
    // The Gregorian calendar repeats after 400 years, or 146097 days. Flooring keeps the day
    // within that cycle in 0..146096 even for negative counts, which the divisions below rely on.
    const int64_t era = FloorDiv(z, 146097);
    const int64_t doe = z - era * 146097;
    const int64_t yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const int64_t doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    // Months count from March as 0 to February as 11. For 1970-01-01 the day of the year is 306,
    // so mp is 10, d is 1 and m becomes 1.
    const int64_t mp = (5 * doy + 2) / 153;
    const int64_t d = doy - (153 * mp + 2) / 5 + 1;
    const int64_t m = mp < 10 ? mp + 3 : mp - 9;
    // January and February close the March-based year, so they belong to the next calendar year:
    // 369 + 4 * 400 + 1 = 1970.
    const int64_t y = yoe + era * 400 + (m <= 2 ? 1 : 0);
    return {static_cast<int>(y), static_cast<int>(m), static_cast<int>(d)};
}

// A duration split as the platform's time spans split it: whole milliseconds, rounded.
struct Span {
    int64_t days = 0, hours = 0, minutes = 0, seconds = 0, milliseconds = 0;
    double totalHours = 0;
};

// Rounding happens once, on the total, so a carry reaches the larger units: 59.9996 s becomes
// 60000 ms and reads as 1 minute 0 seconds, not 60 seconds. A negative time gives parts that are
// negative or zero, since % keeps the sign of the dividend.
Span SpanFromSeconds(double time) {
    const int64_t totalMs = TruncToInt<int64_t>(time * 1000.0 + (time >= 0 ? 0.5 : -0.5));
    Span s;
    s.days = totalMs / 86400000;
    s.hours = totalMs / 3600000 % 24;
    s.minutes = totalMs / 60000 % 60;
    s.seconds = totalMs / 1000 % 60;
    s.milliseconds = totalMs % 1000;
    // Not reduced by whole days, unlike hours: 90000 s gives 25.0 here and 1 in hours.
    s.totalHours = static_cast<double>(totalMs) / 3600000.0;
    return s;
}

std::string D2(int64_t v) { return StringFormat::Format("{0:D2}", v); }

const TextConfigMgr& Texts() { return TextConfigMgr::Instance(); }

// Adds as unsigned because signed overflow is undefined, while this sum wraps modulo 2^32.
int32_t WrapAdd(int32_t a, int32_t b) {
    return static_cast<int32_t>(static_cast<uint32_t>(a) + static_cast<uint32_t>(b));
}

}  // namespace

// --- DateTime

DateTime DateTime::FromSeconds(double secondsSinceEpoch, Kind kind) {
    DateTime dt;
    // Rounds down instead of toward zero so that the fraction counts forward from the whole
    // second: -0.25 becomes second -1 with fraction 0.75.
    const double whole = std::floor(secondsSinceEpoch);
    dt.seconds = TruncToInt<int64_t>(whole);
    // Infinity minus infinity is NaN, so input that is not finite gets a zero fraction.
    dt.fraction = std::isfinite(secondsSinceEpoch) ? secondsSinceEpoch - whole : 0;
    dt.kind = kind;
    return dt;
}

int64_t DateTime::DaysSinceEpoch() const { return FloorDiv(seconds, 86400); }
int DateTime::Year() const { return CivilFromDays(DaysSinceEpoch()).year; }
int DateTime::Month() const { return CivilFromDays(DaysSinceEpoch()).month; }
int DateTime::Day() const { return CivilFromDays(DaysSinceEpoch()).day; }
int DateTime::Hour() const { return static_cast<int>((seconds - DaysSinceEpoch() * 86400) / 3600); }
int DateTime::Minute() const { return static_cast<int>((seconds - DaysSinceEpoch() * 86400) / 60 % 60); }
int DateTime::Second() const { return static_cast<int>((seconds - DaysSinceEpoch() * 86400) % 60); }
int DateTime::Millisecond() const { return static_cast<int>(fraction * 1000.0); }
// 1970-01-01 was a Thursday.
int DateTime::DayOfWeek() const { return static_cast<int>((DaysSinceEpoch() % 7 + 11) % 7); }

// --- sources

void TimeUtil::SetSources(TimeUtilSources sources) { Sources() = std::move(sources); }

// Passing an empty function brings back the core clock. Replacing the source after a
// synchronisation leaves lastUpdateSeverTime measured on the old one, so synchronise again if the
// two do not share a start.
void TimeUtil::SetRealtimeSource(std::function<float()> realtime) { Sources().realtime = std::move(realtime); }

void TimeUtil::SetIntParamSource(std::function<int32_t(int32_t paramId)> intParam) {
    Sources().intParam = std::move(intParam);
}

bool TimeUtil::HasIntParamSource() { return static_cast<bool>(Sources().intParam); }

float TimeUtil::Realtime() {
    auto& source = Sources().realtime;
    return source ? source() : CoreClock::RealtimeSinceStartup();
}

int32_t TimeUtil::DeviceZoneOffset(int64_t utcSeconds) {
    auto& source = Sources().deviceZoneOffset;
    return source ? source(utcSeconds) : SystemZoneOffset(utcSeconds);
}

// --- clock

void TimeUtil::SetServerTime(uint64_t curSvrTime, int32_t Secswest) {
    // ServerTime and lastUpdateSeverTime form one anchor and must change together, otherwise the
    // elapsed part is measured from the wrong moment. Secswest is added to UTC by the readers, so
    // 28800 means a clock eight hours ahead.
    ServerTime = static_cast<int64_t>(curSvrTime);
    ServerTimeGreenwich = Secswest;
    lastUpdateSeverTime = Realtime();
}

int32_t TimeUtil::GetServerSeconds() {
    // Each real time is truncated on its own, so a sync at 10.7 s counts 15.2 s as five seconds later.
    const int32_t base = static_cast<int32_t>(static_cast<uint32_t>(static_cast<uint64_t>(ServerTime)));
    const int32_t now = TruncToInt<int32_t>(Realtime());
    const int32_t last = TruncToInt<int32_t>(lastUpdateSeverTime);
    // Unsigned arithmetic makes the sum wrap modulo 2^32 instead of overflowing. A time from 2^31
    // on comes back negative, and casting it to uint32_t, as the span texts do, restores the
    // number.
    return static_cast<int32_t>(static_cast<uint32_t>(base) + static_cast<uint32_t>(now) - static_cast<uint32_t>(last));
}

// Keeps the fraction that GetServerSeconds drops, so the two can differ by part of a second: a
// sync at 10.7 read at 15.2 adds 4.5 here and 5 there.
double TimeUtil::GetServerDetailSeconds() {
    return static_cast<double>(ServerTime) + static_cast<double>(Realtime()) - static_cast<double>(lastUpdateSeverTime);
}

int32_t TimeUtil::GetSvrLocalSec() { return WrapAdd(GetServerSeconds(), ServerTimeGreenwich); }

double TimeUtil::UTCToSvrLocalSec(double utcTime) { return utcTime + ServerTimeGreenwich; }

// The zone offset is already inside the seconds. The kind is only a label, which the calendar
// getters do not read.
DateTime TimeUtil::UTCToSvrLocalDateTime(double utcTime) {
    return DateTime::FromSeconds(UTCToSvrLocalSec(utcTime), DateTime::Kind::Utc);
}

// Both branches return the server's wall clock with ServerTimeGreenwich applied. isUTC picks the
// fractional clock, so only that branch can report milliseconds.
DateTime TimeUtil::GetSvrDateTime(bool isUTC) {
    if (isUTC) return UTCToSvrLocalDateTime(GetServerDetailSeconds());
    return DateTime::FromSeconds(GetSvrLocalSec(), DateTime::Kind::Utc);
}

uint32_t TimeUtil::GetServerTodaySeconds(bool isUTC) {
    DateTime now = GetSvrDateTime(isUTC);
    return static_cast<uint32_t>(now.Hour() * 3600 + now.Minute() * 60 + now.Second());
}

int32_t TimeUtil::GetTodayWeekDay() {
    int dayOfWeek = GetSvrDateTime(false).DayOfWeek();
    return dayOfWeek == 0 ? 7 : dayOfWeek;
}

// Widened to 64 bits before adding, so a zone west of UTC can give a negative result near the
// epoch instead of wrapping.
int64_t TimeUtil::UTCToClientLocalSec(uint32_t utcTime) {
    return static_cast<int64_t>(utcTime) + DeviceZoneOffset(utcTime);
}

int64_t TimeUtil::GetClientLocalSec() { return UTCToClientLocalSec(static_cast<uint32_t>(GetServerSeconds())); }

DateTime TimeUtil::UTCToClientLocalDateTime(uint32_t utcTime) {
    return DateTime::FromSeconds(static_cast<double>(UTCToClientLocalSec(utcTime)), DateTime::Kind::Local);
}

int64_t TimeUtil::GetLocalDateTimeUtc() {
    auto& source = Sources().deviceNow;
    return source ? source() : SystemNow();
}

// Counts from LoginTime, which must be set from the same server clock. While it is still 0, the
// result is the whole server time.
int64_t TimeUtil::CalcInGameTime() { return static_cast<int64_t>(GetServerSeconds()) - LoginTime; }

// --- days

uint32_t TimeUtil::CalcDiffDay(uint32_t time1, uint32_t time2, uint32_t offsetZeroSecond) {
    // The order of the two times does not matter. Only the earlier one is moved back to its day
    // start, so the result counts day boundaries crossed, not full 24-hour periods. Both times
    // must be at least offsetZeroSecond, because the subtraction is unsigned.
    const uint32_t hi = time1 > time2 ? time1 : time2;
    const uint32_t lo = time1 > time2 ? time2 : time1;
    const uint32_t loDayStart = (lo - offsetZeroSecond) / 86400 * 86400;
    return ((hi - offsetZeroSecond) - loDayStart) / 86400;
}

uint32_t TimeUtil::FormatTimeToZeroClock(uint32_t time) {
    // 64-bit arithmetic keeps the zone shift from wrapping. With zone 8, 100000 + 28800 is 42400 s
    // into its day, so the day began at 57600.
    const int64_t t = time;
    return static_cast<uint32_t>(t - (t + static_cast<int64_t>(ServerTimeZone) * 3600) % 86400);
}

int32_t TimeUtil::CalcOpenDays(uint32_t svrOpenTime, uint32_t curTime, uint32_t offsetZeroSecond) {
    // Measured from the midnight that starts the opening day, not from the opening hour. curTime
    // must not lie before that midnight, since the difference is unsigned.
    const uint32_t diff = curTime - offsetZeroSecond - FormatTimeToZeroClock(svrOpenTime - offsetZeroSecond);
    // Rounding up makes the opening day number 1. The exact midnight still belongs to the day
    // before: a difference of 86400 gives 1 and 86401 gives 2.
    return WukMath::CeilToInt(static_cast<float>(diff) / 86400.0f);
}

int32_t TimeUtil::GetSpanDay(int32_t preServerTime, int32_t rearServerTime, int32_t offsetZeroSecond) {
    // Each time gets its own zone offset, so a daylight saving change between the two is counted
    // correctly. The result is negative when the second time falls on an earlier day.
    auto localDay = [](int32_t t) {
        const int64_t local = static_cast<int64_t>(t) + DeviceZoneOffset(t);
        return FloorDiv(local, 86400);
    };
    const int32_t pre = WrapAdd(preServerTime, -offsetZeroSecond);
    const int32_t rear = WrapAdd(rearServerTime, -offsetZeroSecond);
    return static_cast<int32_t>(localDay(rear) - localDay(pre));
}

// --- texts

std::string TimeUtil::GetFormatTime(double time, FormatTimeType formatType, std::string_view fenge) {
    const Span s = SpanFromSeconds(time);
    const std::string sep(fenge);
    switch (formatType) {
        // Whole days are dropped here: 90061 s reads 01:01:01. DayToHourMinSecType folds them into
        // the hours and gives 25:01:01.
        case FormatTimeType::HourMinSecType: return D2(s.hours) + sep + D2(s.minutes) + sep + D2(s.seconds);
        case FormatTimeType::HourType: return std::to_string(s.hours);
        case FormatTimeType::TotalHorType: return NumberFormat::ToText(FormatArg(s.totalHours));
        case FormatTimeType::HourMinType: return D2(s.hours) + sep + D2(s.minutes);
        // Hours go into the minutes but days do not: 3725 s reads 62:05.
        case FormatTimeType::MinSecType: return D2(s.hours * 60 + s.minutes) + sep + D2(s.seconds);
        // Shows hundredths, cut rather than rounded: 250 ms gives 25.
        case FormatTimeType::SecMillType: return D2(s.seconds) + sep + D2(s.milliseconds / 10);
        case FormatTimeType::DayHourMinType:
            return Texts().GetText(TextDefine::ID_LABEL_DAY_HOUR_MIN_TEXT, s.days, D2(s.hours), D2(s.minutes));
        case FormatTimeType::DayHourMinSecType:
            // Under a day the text is a plain clock with ":" whatever fenge was passed. The nested
            // call takes the first case, so it goes no deeper.
            if (s.days < 1) return GetFormatTime(time, FormatTimeType::HourMinSecType, ":");
            return Texts().GetText(TextDefine::ID_LABEL_DAY_HOUR_MIN_SEC_TEXT, s.days, D2(s.hours), D2(s.minutes),
                                   D2(s.seconds));
        case FormatTimeType::ChineseHourMinType:
            return Texts().GetText(TextDefine::ID_LABEL_COMMON_HOUR_MIN_TEXT, D2(s.days * 24 + s.hours), D2(s.minutes));
        case FormatTimeType::ChineseHourMinSecType:
            return Texts().GetText(TextDefine::ID_LABEL_CHINESE_HOUR_MIN_SEC_TEXT, D2(s.hours), D2(s.minutes),
                                   D2(s.seconds));
        case FormatTimeType::ChineseMinSecType:
            return Texts().GetText(TextDefine::LabelId21042625, D2(s.minutes), D2(s.seconds));
        case FormatTimeType::ChineseDayHourMinSecType:
            return Texts().GetText(TextDefine::ID_LABEL_CHINESE_DAY_HOUR_MIN_SEC_TEXT, s.days, D2(s.hours),
                                   D2(s.minutes), D2(s.seconds));
        case FormatTimeType::DayToHourMinSecType:
            return D2(s.days * 24 + s.hours) + sep + D2(s.minutes) + sep + D2(s.seconds);
    }
    // Reached only by a value outside the listed types, which yields an empty text.
    return {};
}

std::string TimeUtil::GetFormatTimeAuto(float time) {
    // The spaced separator below shows only under a day, because the layout for longer times takes
    // its text from the table.
    FormatTimeType type = time < 3600.0f    ? FormatTimeType::MinSecType
                          : time < 86400.0f ? FormatTimeType::HourMinSecType
                                            : FormatTimeType::DayHourMinSecType;
    return GetFormatTime(time, type, " : ");
}

std::string TimeUtil::GetChineseFormatHours(float time) {
    return NumberFormat::ToText(FormatArg(SpanFromSeconds(time).totalHours)) + "小时";
}

std::string TimeUtil::GetDateFormat(uint32_t time, const DateFormatParam& param, bool toSvrLocalTime) {
    const DateTime dt = toSvrLocalTime ? UTCToSvrLocalDateTime(time) : DateTime::FromSeconds(time, DateTime::Kind::Utc);
    const TextConfigMgr& texts = Texts();
    // Chinese numerals take precedence over showDouble, which pads only plain month and day
    // digits. Time parts are padded without asking for it.
    auto monthOrDay = [&](int v) {
        if (param.numToChinese) return texts.NumberToChinese(v);
        std::string digits = param.showDouble && v <= 9 ? "0" : "";
        digits += std::to_string(v);
        return digits;
    };
    auto timePart = [&](int v) { return param.numToChinese ? texts.NumberToChinese(v) : D2(v); };
    std::string out;
    if (param.mask & DateMask::DATE_MASK_YEAR) {
        // The year has its own conversion because it is read digit by digit: 2024 becomes 二零二四,
        // while 16 as an hour becomes 十六.
        out += param.numToChinese ? texts.NumToChineseLikeYear(dt.Year()) : std::to_string(dt.Year());
        out += param.strYear;
    }
    if (param.mask & DateMask::DATE_MASK_MONTH) out += monthOrDay(dt.Month()) + param.strMonth;
    if (param.mask & DateMask::DATE_MASK_DAY) out += monthOrDay(dt.Day()) + param.strDay;
    if (param.mask & DateMask::DATE_MASK_HOUR) out += timePart(dt.Hour()) + param.strHour;
    if (param.mask & DateMask::DATE_MASK_MIN) out += timePart(dt.Minute()) + param.strMin;
    if (param.mask & DateMask::DATE_MASK_SEC) out += timePart(dt.Second()) + param.strSec;
    return out;
}

std::string TimeUtil::GetTimeLeftFormat(uint32_t timeLeft, const DateFormatParam& param, std::string_view format,
                                        bool ignoreFirstZero) {
    const Span s = SpanFromSeconds(timeLeft);
    auto value = [&](int64_t v) {
        std::string text = D2(v);
        return format.empty() ? text : StringFormat::Format(format, text);
    };
    std::string out;
    bool nothingYet = true;
    // Holds the larger units the mask leaves out, converted to the unit of the next part, so no
    // time is lost between parts. With minutes and seconds only, 3700 s carries 1 hour as 60 and
    // shows 61 minutes 40 seconds.
    int64_t carry = 0;
    if (param.mask & DateMask::DATE_MASK_DAY) {
        if (!(ignoreFirstZero && s.days == 0)) {
            // Days go in as an unpadded number, the other parts as text of at least two digits, so
            // a numeric format specifier would suit only the days.
            out += format.empty() ? std::to_string(s.days) : StringFormat::Format(format, s.days);
            out += param.strDay;
            nothingYet = false;
        }
    } else {
        carry = s.days * 24;
    }
    int64_t v = s.hours + carry;
    if (param.mask & DateMask::DATE_MASK_HOUR) {
        // A zero is skipped only while nothing has been written: 3605 s keeps its middle part as
        // 01h00m05s.
        if (!(nothingYet && ignoreFirstZero && v == 0)) {
            out += value(v) + param.strHour;
            nothingYet = false;
        }
        // These hours are either written or zero, so passing them on would count them twice.
        carry = 0;
    } else {
        carry = v * 60;
    }
    v = s.minutes + carry;
    if (param.mask & DateMask::DATE_MASK_MIN) {
        if (!(nothingYet && ignoreFirstZero && v == 0)) {
            out += value(v) + param.strMin;
            nothingYet = false;
        }
        carry = 0;
    } else {
        carry = v * 60;
    }
    // Seconds are written even when zero, so a finished countdown with this bit set still shows
    // 00.
    if (param.mask & DateMask::DATE_MASK_SEC) out += value(s.seconds + carry) + param.strSec;
    return out;
}

std::string TimeUtil::GetSpanTimeFormat(uint32_t time, bool showHourMin) {
    const uint32_t s = static_cast<uint32_t>(GetServerSeconds()) - time;
    const TextConfigMgr& texts = Texts();
    if (s <= 59) return texts.GetText(TextDefine::ID_LABEL_TIME_SPAN_SECOND);
    if (s <= 3599) return texts.GetText(TextDefine::ID_LABEL_TIME_SPAN_MINUTE, s / 60);
    // Tested before the hour texts, so h below stays within 1..23.
    if (s >= 86400) return texts.GetText(TextDefine::ID_LABEL_TIME_SPAN_DAY, s / 86400);
    const uint32_t h = s / 3600;
    if (showHourMin) return texts.GetText(TextDefine::ID_LABEL_TIME_SPAN_HOUR, h, s % 3600 / 60);
    return texts.GetText(TextDefine::ID_LABEL_TIME_SPAN_HOUR_WITHOUT_MIN, h);
}

std::string TimeUtil::GetSpanBeforeTimeFormat(uint32_t time, bool showHourMin) {
    const uint32_t now = static_cast<uint32_t>(GetServerSeconds());
    // A time already past has no time left, rather than wrapping to a span of decades.
    const uint32_t s = time > now ? time - now : 0;
    const TextConfigMgr& texts = Texts();
    // Less than a minute, or a time already past, reads as 1 minute, where the division below
    // would give 0.
    if (s <= 59) return texts.GetText(TextDefine::LabelId21042654, 1);
    if (s <= 3599) return texts.GetText(TextDefine::LabelId21042654, s / 60);
    if (s >= 86400) return texts.GetText(TextDefine::LabelId21042656, s / 86400);
    const uint32_t h = s / 3600;
    if (showHourMin) return texts.GetText(TextDefine::LabelId21042655, h, s % 3600 / 60);
    return texts.GetText(TextDefine::LabelId21042657, h);
}

std::string TimeUtil::GetRecentTimeString(uint32_t sendTime) {
    return Texts().GetText(TextDefine::ID_LABEL_TEAM_RECENT_ONLINE) + GetSpanTimeFormat(sendTime, false);
}

// --- feedback cool-down

void TimeUtil::SetFeedBackTime() { LastFeedBackTime = GetServerSeconds(); }

int32_t TimeUtil::GetCanFeedBackCoolTime() {
    // Without a source the cool-down is 0 and feedback is allowed at once. The result is not
    // clamped: a stamp at 1000000 with 300 s gives 200 after 100 s and -100 after 400 s.
    auto& param = Sources().intParam;
    const int32_t coolTime = param ? param(FeedBackCoolTime) : 0;
    return WrapAdd(WrapAdd(LastFeedBackTime, coolTime), -GetServerSeconds());
}

}  // namespace KyvGame
