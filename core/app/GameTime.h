#pragma once

namespace KyvGame {

// The engine's time, taken at the start of every start-up, fixed-step, frame, late and destroy
// callback of the game logic. Timers read these fields, so within one callback they never move.
struct GameTime {
    static inline float time = 0;       // scaled seconds
    static inline float deltaTime = 0;  // frame delta, seconds
    static inline int frameCount = 0;
    static inline float unscaledTime = 0;  // seconds

    static void StartFrame();
    // Real seconds since start-up, read live.
    static float realtimeSinceStartup();
};

}  // namespace KyvGame
