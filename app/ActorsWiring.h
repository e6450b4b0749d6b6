#pragma once

namespace KyvGame {

class LogicSysRegistry;

// The game actors in the running client: the actor manager and the battle input among the logic
// systems, the battle's actor, binder, frame-sprite and skill-queue hooks, and the UI actor widget's
// actor.
struct ActorsWiring {
    static void Install(LogicSysRegistry& registry);
};

}  // namespace KyvGame
