#include "core/codec/PbTypeUtil.h"

#include <optional>

#include "core/codec/PbError.h"
#include "core/codec/PbPrintBuf.h"

namespace ProtoBase {
namespace {

bool IsLeapYear(int year) {
    return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
}

int DaysInMonth(int year, int month) {
    static constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    return month == 2 && IsLeapYear(year) ? 29 : kDays[month - 1];
}

bool ValidDate(int year, int month, int day) {
    return year >= 1 && year <= 9999 && month >= 1 && month <= 12 && day >= 1 && day <= DaysInMonth(year, month);
}

bool ValidTime(int hour, int minute, int second) {
    return hour >= 0 && hour <= 23 && minute >= 0 && minute <= 59 && second >= 0 && second <= 59;
}

// A cursor over a text that reads bounded runs of digits.
struct Scanner {
    std::string_view text;
    size_t pos = 0;

    bool atEnd() const { return pos >= text.size(); }
    bool take(char c) {
        if (!atEnd() && text[pos] == c) {
            ++pos;
            return true;
        }
        return false;
    }
    std::optional<int> number(size_t maxDigits) {
        size_t start = pos;
        int value = 0;
        while (!atEnd() && pos - start < maxDigits && text[pos] >= '0' && text[pos] <= '9')
            value = value * 10 + (text[pos++] - '0');
        if (pos == start || (!atEnd() && text[pos] >= '0' && text[pos] <= '9')) return std::nullopt;
        return value;
    }
};

struct DateTimeText {
    bool hasDate = false;
    int year = 0, month = 0, day = 0;
    int hour = 0, minute = 0, second = 0;
};

std::string_view Trim(std::string_view s) {
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t')) s.remove_suffix(1);
    return s;
}

bool ParseTimePart(Scanner& sc, DateTimeText& out) {
    auto h = sc.number(2);
    if (!h || !sc.take(':')) return false;
    auto m = sc.number(2);
    if (!m) return false;
    int s = 0;
    if (sc.take(':')) {
        auto sec = sc.number(2);
        if (!sec) return false;
        s = *sec;
    }
    out.hour = *h;
    out.minute = *m;
    out.second = s;
    return ValidTime(out.hour, out.minute, out.second);
}

// A date, a time, or a date and a time; every part present must be valid.
std::optional<DateTimeText> ParseDateTime(std::string_view text) {
    Scanner sc{Trim(text)};
    DateTimeText out;
    const size_t colon = sc.text.find(':');
    const size_t dateEnd = sc.text.find_first_of(" T");
    const bool timeOnly = colon != std::string_view::npos && (dateEnd == std::string_view::npos || colon < dateEnd);
    if (!timeOnly) {
        auto y = sc.number(4);
        if (!y) return std::nullopt;
        char sep = sc.take('-') ? '-' : (sc.take('/') ? '/' : 0);
        if (sep == 0) return std::nullopt;
        auto mo = sc.number(2);
        if (!mo || !sc.take(sep)) return std::nullopt;
        auto d = sc.number(2);
        if (!d || !ValidDate(*y, *mo, *d)) return std::nullopt;
        out.hasDate = true;
        out.year = *y;
        out.month = *mo;
        out.day = *d;
        if (sc.atEnd()) return out;
        if (!sc.take(' ') && !sc.take('T')) return std::nullopt;
    }
    if (!ParseTimePart(sc, out) || !sc.atEnd()) return std::nullopt;
    return out;
}

// Times and dates share one layout: bits 0-15 the first part (signed), 16-23 the second, 24-31 the third.
uint32_t PackParts(int first, int second, int third) {
    return static_cast<uint32_t>(static_cast<uint16_t>(first)) | (static_cast<uint32_t>(second) << 16) |
           (static_cast<uint32_t>(third) << 24);
}

void UnpackParts(uint32_t packed, int16_t& first, uint8_t& second, uint8_t& third) {
    first = static_cast<int16_t>(packed & 0xFFFFu);
    second = static_cast<uint8_t>(packed >> 16);
    third = static_cast<uint8_t>(packed >> 24);
}

}  // namespace

void PbTime::unpack(uint32_t time) {
    UnpackParts(time, nHour, bMin, bSec);
}

int32_t PbTime::parse(uint32_t time) {
    unpack(time);
    return isValid() ? PbError::PB_NO_ERROR : PbError::PB_ERR_INVALID_TIME_VALUE;
}

bool PbTime::isValid() const {
    return ValidTime(nHour, bMin, bSec);
}

void PbTime::toTime(uint32_t& time) const {
    time = PackParts(nHour, bMin, bSec);
}

void PbDate::unpack(uint32_t date) {
    UnpackParts(date, nYear, bMon, bDay);
}

int32_t PbDate::parse(uint32_t date) {
    unpack(date);
    return isValid() ? PbError::PB_NO_ERROR : PbError::PB_ERR_INVALID_DATE_VALUE;
}

bool PbDate::isValid() const {
    return ValidDate(nYear, bMon, bDay);
}

void PbDate::toDate(uint32_t& date) const {
    date = PackParts(nYear, bMon, bDay);
}

PbDateTime::PbDateTime(uint64_t datetime)
    : pbDate(static_cast<uint32_t>(datetime)), pbTime(static_cast<uint32_t>(datetime >> 32)) {}

int32_t PbDateTime::parse(uint64_t datetime) {
    if (pbDate.parse(static_cast<uint32_t>(datetime)) != PbError::PB_NO_ERROR)
        return PbError::PB_ERR_INVALID_DATETIME_VALUE;
    if (pbTime.parse(static_cast<uint32_t>(datetime >> 32)) != PbError::PB_NO_ERROR)
        return PbError::PB_ERR_INVALID_DATETIME_VALUE;
    return PbError::PB_NO_ERROR;
}

void PbDateTime::toDateTime(uint64_t& datetime) const {
    uint32_t date = 0, time = 0;
    pbDate.toDate(date);
    pbTime.toTime(time);
    datetime = static_cast<uint64_t>(date) | (static_cast<uint64_t>(time) << 32);
}

int32_t PbTypeUtil::cstrlen(std::span<const uint8_t> str) {
    for (size_t i = 0; i < str.size(); ++i)
        if (str[i] == 0) return static_cast<int32_t>(i);
    return static_cast<int32_t>(str.size());
}

int32_t PbTypeUtil::wstrlen(std::span<const int16_t> str) {
    for (size_t i = 0; i < str.size(); ++i)
        if (str[i] == 0) return static_cast<int32_t>(i);
    return static_cast<int32_t>(str.size());
}

int32_t PbTypeUtil::str2PbIP(uint32_t& ip, std::string_view strip) {
    ip = 0;
    Scanner sc{strip};
    uint32_t packed = 0;
    for (int part = 0; part < 4; ++part) {
        if (part > 0 && !sc.take('.')) return PbError::PB_ERR_INVALID_IP_VALUE;
        auto n = sc.number(3);
        if (!n || *n > 255) return PbError::PB_ERR_INVALID_IP_VALUE;
        packed |= static_cast<uint32_t>(*n) << (8 * part);
    }
    if (!sc.atEnd()) return PbError::PB_ERR_INVALID_IP_VALUE;
    ip = packed;
    return PbError::PB_NO_ERROR;
}

int32_t PbTypeUtil::pbIP2Str(PbPrintBuf& buf, uint32_t ip) {
    return buf.sprintf("{0}.{1}.{2}.{3}", static_cast<uint8_t>(ip), static_cast<uint8_t>(ip >> 8),
                       static_cast<uint8_t>(ip >> 16), static_cast<uint8_t>(ip >> 24));
}

int32_t PbTypeUtil::str2PbTime(uint32_t& time, std::string_view strTime) {
    time = 0;
    auto parsed = ParseDateTime(strTime);
    if (!parsed) return PbError::PB_ERR_INVALID_TIME_VALUE;
    time = PackParts(parsed->hour, parsed->minute, parsed->second);
    return PbError::PB_NO_ERROR;
}

int32_t PbTypeUtil::pbTime2Str(PbPrintBuf& buf, uint32_t time) {
    PbTime t;
    if (t.parse(time) != PbError::PB_NO_ERROR) return PbError::PB_ERR_INVALID_TIME_VALUE;
    return buf.sprintf("{0:d2}:{1:d2}:{2:d2}", t.nHour, t.bMin, t.bSec);
}

int32_t PbTypeUtil::str2PbDate(uint32_t& date, std::string_view strDate) {
    date = 0;
    auto parsed = ParseDateTime(strDate);
    if (!parsed || !parsed->hasDate) return PbError::PB_ERR_INVALID_DATE_VALUE;
    date = PackParts(parsed->year, parsed->month, parsed->day);
    return PbError::PB_NO_ERROR;
}

int32_t PbTypeUtil::pbDate2Str(PbPrintBuf& buf, uint32_t date) {
    PbDate d;
    if (d.parse(date) != PbError::PB_NO_ERROR) return PbError::PB_ERR_INVALID_DATE_VALUE;
    return buf.sprintf("{0:d4}-{1:d2}-{2:d2}", d.nYear, d.bMon, d.bDay);
}

int32_t PbTypeUtil::str2PbDateTime(uint64_t& datetime, std::string_view strDateTime) {
    datetime = 0;
    auto parsed = ParseDateTime(strDateTime);
    if (!parsed || !parsed->hasDate) return PbError::PB_ERR_INVALID_DATETIME_VALUE;
    datetime = static_cast<uint64_t>(PackParts(parsed->year, parsed->month, parsed->day)) |
               (static_cast<uint64_t>(PackParts(parsed->hour, parsed->minute, parsed->second)) << 32);
    return PbError::PB_NO_ERROR;
}

int32_t PbTypeUtil::pbDateTime2Str(PbPrintBuf& buf, uint64_t datetime) {
    PbDateTime dt;
    if (dt.parse(datetime) != PbError::PB_NO_ERROR) return PbError::PB_ERR_INVALID_DATETIME_VALUE;
    return buf.sprintf("{0:d4}-{1:d2}-{2:d2} {3:d2}:{4:d2}:{5:d2}", dt.pbDate.nYear, dt.pbDate.bMon, dt.pbDate.bDay,
                       dt.pbTime.nHour, dt.pbTime.bMin, dt.pbTime.bSec);
}

}  // namespace ProtoBase
