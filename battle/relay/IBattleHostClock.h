#pragma once

#include <cstdint>

namespace BattleCore {

// The host's clocks as relay pacing reads them. Host time never changes battle state: it only
// decides how many frames run in a host frame and when packets are resent.
class IBattleHostClock {
public:
    virtual ~IBattleHostClock() = default;
    // Seconds of real time since start-up.
    virtual float GetHostRealTime() const = 0;
    // The host's frame counter.
    virtual int32_t GetHostFrameCount() const = 0;
};

}  // namespace BattleCore
