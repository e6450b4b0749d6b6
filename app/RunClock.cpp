#include "app/RunClock.h"

#include <cstdint>
#include <functional>
#include <utility>

#include "core/util/TimeUtil.h"
#include "engine/Application.h"
#include "engine/EngineGeneration.h"
#include "engine/Time.h"

namespace KyvGame {

double RunClock::Seconds() {
    static double seconds = 0;
    static int lastFrame = 0;
    static uint64_t generation = 0;
    const int frame = Engine::Time::frameCount();
    // A new engine counts its frames from 0 again.
    if (generation != Engine::Generation() || frame < lastFrame) {
        generation = Engine::Generation();
        lastFrame = frame;
    }
    const int rate = Engine::Application::targetFrameRate();
    seconds += static_cast<double>(frame - lastFrame) / (rate > 0 ? rate : 60);
    lastFrame = frame;
    return seconds;
}

void RunClock::HoldServerTime(bool on) {
    // Only the real-time source: the tuning parameters stay where the tables put them.
    TimeUtil::SetRealtimeSource(on ? std::function<float()>([] { return 0.0f; }) : std::function<float()>());
}

}  // namespace KyvGame
