#pragma once

#include <cstdint>
#include <span>
#include <string_view>

namespace ProtoBase {

class PbPrintBuf;

// A time of day. Packed (uint32): bits 0-15 the hour (signed), 16-23 the
// minute, 24-31 the second.
class PbTime {
public:
    PbTime() = default;
    explicit PbTime(uint32_t time) { unpack(time); }

    // Unpacks; 0 when valid, else PB_ERR_INVALID_TIME_VALUE.
    int32_t parse(uint32_t time);
    bool isValid() const;
    // Packs the fields as they are, unchecked.
    void toTime(uint32_t& time) const;

    int16_t nHour = 0;
    uint8_t bMin = 0;
    uint8_t bSec = 0;

private:
    void unpack(uint32_t time);
};

// A Gregorian date, year 1 to 9999. Packed (uint32): bits 0-15 the year
// (signed), 16-23 the month, 24-31 the day.
class PbDate {
public:
    PbDate() = default;
    explicit PbDate(uint32_t date) { unpack(date); }

    // Unpacks; 0 when valid, else PB_ERR_INVALID_DATE_VALUE.
    int32_t parse(uint32_t date);
    bool isValid() const;
    void toDate(uint32_t& date) const;

    int16_t nYear = 0;
    uint8_t bMon = 0;
    uint8_t bDay = 0;

private:
    void unpack(uint32_t date);
};

// Packed (uint64): bits 0-31 the packed date, 32-63 the packed time.
class PbDateTime {
public:
    PbDateTime() = default;
    explicit PbDateTime(uint64_t datetime);

    // The date first: when it is invalid, -15 at once and the time is left as
    // it was; then the time: -15 when invalid; else 0.
    int32_t parse(uint64_t datetime);
    bool isValid() const { return pbDate.isValid() && pbTime.isValid(); }
    void toDateTime(uint64_t& datetime) const;

    PbDate pbDate;
    PbTime pbTime;
};

// Conversions between packed values and their texts. The parse operations
// set their first parameter to 0 on failure. Accepted texts: dates
// "Y-M-D" or "Y/M/D" (year 1 to 4 digits, month and day 1 or 2), times
// "h:m" or "h:m:s" (1 or 2 digits each), a date and a time separated by one
// blank or a "T"; IP addresses as four decimal numbers 0 to 255 joined by
// dots.
class PbTypeUtil {
public:
    // Index of the first zero, or the array's length when there is none.
    static int32_t cstrlen(std::span<const uint8_t> str);
    static int32_t wstrlen(std::span<const int16_t> str);

    // The first number of the dotted form goes to bits 0-7.
    static int32_t str2PbIP(uint32_t& ip, std::string_view strip);
    static int32_t pbIP2Str(PbPrintBuf& buf, uint32_t ip);

    // The time of day of a date-and-time text (00:00:00 for a date alone).
    static int32_t str2PbTime(uint32_t& time, std::string_view strTime);
    static int32_t pbTime2Str(PbPrintBuf& buf, uint32_t time);

    // The date of a date text (a time of day after it is allowed).
    static int32_t str2PbDate(uint32_t& date, std::string_view strDate);
    static int32_t pbDate2Str(PbPrintBuf& buf, uint32_t date);

    static int32_t str2PbDateTime(uint64_t& datetime, std::string_view strDateTime);
    static int32_t pbDateTime2Str(PbPrintBuf& buf, uint64_t datetime);
};

}  // namespace ProtoBase
