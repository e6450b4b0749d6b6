#pragma once

namespace Engine {

// Frame time. time and deltaTime are scaled and read at the start of the frame; inside FixedUpdate
// they answer fixedTime and fixedDeltaTime. realtimeSinceStartup is read live from the clock.
class Time {
public:
    static float time();
    static double timeAsDouble();
    static float deltaTime();
    static float fixedTime();
    static float fixedDeltaTime();
    static void SetFixedDeltaTime(float seconds);
    static float unscaledTime();
    static float unscaledDeltaTime();
    static float realtimeSinceStartup();
    static double realtimeSinceStartupAsDouble();
    static float timeScale();
    static void SetTimeScale(float scale);  // below 0 reads as 0
    static int frameCount();
    static float maximumDeltaTime();
    static void SetMaximumDeltaTime(float seconds);
    static bool inFixedTimeStep();
};

}  // namespace Engine
