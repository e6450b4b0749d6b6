#include "core/app/TickWatcher.h"

#include "engine/Engine.h"

namespace {

int64_t NowTicks() {
    return Engine::GetClock().LocalTicks();
}

float TicksToSeconds(int64_t ticks) {
    return static_cast<float>(ticks / 10000) / 1000.0f;
}

}  // namespace

namespace KyvGame {

void GameTickWatcher::Refresh() {
    m_startTick = NowTicks();
}
float GameTickWatcher::ElapseTime() const {
    return TicksToSeconds(NowTicks() - m_startTick);
}

}  // namespace KyvGame

namespace WukGame {

void BTickWatcher::Refresh() {
    m_startTick = NowTicks();
}
float BTickWatcher::ElapseTime() const {
    return TicksToSeconds(NowTicks() - m_startTick);
}

}  // namespace WukGame
