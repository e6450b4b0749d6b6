#pragma once

#include <functional>

namespace KyvGame {

struct LocalDateTime {
    int Year = 1970;
    int Month = 1;   // 1..12
    int Day = 1;     // 1..31
    int Hour = 0;    // 0..23
    int Minute = 0;
    int Second = 0;
};

// The time values that core reads before the engine's clock is wired in: the real seconds since
// start-up and the local date and time. Both sources can be replaced (the engine's clock at start-up,
// fixed values in tests); an empty function restores the default (a steady clock counted from
// program start, and the system's local time).
class CoreClock {
public:
    static float RealtimeSinceStartup();
    static LocalDateTime LocalNow();

    static void SetRealtimeSource(std::function<float()> source);
    static void SetLocalTimeSource(std::function<LocalDateTime()> source);
};

}  // namespace KyvGame
