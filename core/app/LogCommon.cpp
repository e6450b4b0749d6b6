/*
 * Builds the pieces of text that log lines are made of: level names, time stamps in two hour
 * styles and the text of a logged object. Both stamp styles go through one cached formatter.
 */
#include "core/app/LogCommon.h"

#include <cstdio>

#include "core/util/NumberFormat.h"

namespace KyvGame::LogDetail {

std::string LevelName(uint8_t level) {
    switch (level) {
        case 0: return "NONE";
        case 1: return "DEBUG";
        case 2: return "INFO";
        case 4: return "WARNING";
        case 8: return "ERROR";
        case 16: return "FATAL";
        case 31: return "ALL";
        default: return std::to_string(level);
    }
}

namespace {

bool SameSecond(const LocalDateTime& a, const LocalDateTime& b) {
    return a.Second == b.Second && a.Minute == b.Minute && a.Hour == b.Hour && a.Day == b.Day && a.Month == b.Month &&
           a.Year == b.Year;
}

// The hour is passed separately and is part of the cache key, because both styles share the cache:
// at 15:00 one needs 03 and the other 15. Each thread has its own copy, so no lock is needed.
std::string DateText(const LocalDateTime& time, int hour) {
    // A line comes every frame at times; the stamp changes once a second. Plain data, so a line
    // logged while the program ends finds it whole.
    struct Last {
        LocalDateTime time;
        int hour;
        char text[40];
    };
    // No real hour is -1, so the first call on a thread always formats.
    thread_local Last last{{}, -1, {}};
    if (hour == last.hour && SameSecond(time, last.time)) return last.text;
    // The double remainder keeps the year in 0 to 99 even when negative: -1 gives 99.
    std::snprintf(last.text, sizeof last.text, "%02d-%02d-%02d %02d:%02d:%02d", ((time.Year % 100) + 100) % 100,
                  time.Month, time.Day, hour, time.Minute, time.Second);
    last.time = time;
    last.hour = hour;
    return last.text;
}

}  // namespace

std::string GameDateText(const LocalDateTime& time) {
    // Midnight (0) and noon (12) both leave 0, which is shown as 12.
    const int hour = time.Hour % 12;
    return DateText(time, hour == 0 ? 12 : hour);
}

std::string FrameworkDateText(const LocalDateTime& time) { return DateText(time, time.Hour); }

std::string ObjectText(const FormatArg& object) {
    if (object.GetKind() == FormatArg::Kind::Null) return "<Null>";
    return NumberFormat::ToText(object);
}

}  // namespace KyvGame::LogDetail
