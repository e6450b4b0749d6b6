/*
 * Copies the engine's clocks into static fields that hold until the next StartFrame; only
 * realtimeSinceStartup asks the engine directly.
 */
#include "core/app/GameTime.h"

#include "engine/Time.h"

namespace KyvGame {

void GameTime::StartFrame() {
    time = Engine::Time::time();
    deltaTime = Engine::Time::deltaTime();
    frameCount = Engine::Time::frameCount();
    unscaledTime = Engine::Time::unscaledTime();
}

float GameTime::realtimeSinceStartup() {
    return Engine::Time::realtimeSinceStartup();
}

}  // namespace KyvGame
