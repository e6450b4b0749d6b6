#pragma once

namespace KyvGame {

class LogicSysRegistry;

// The battle camera, the scrolling map and the audio system in the client: their logic systems, and
// every sound, music and camera hook the lower layers left.
struct SceneAudioWiring {
    static void Install(LogicSysRegistry& registry);
};

}  // namespace KyvGame
