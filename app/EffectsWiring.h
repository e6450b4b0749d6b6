#pragma once

namespace KyvGame {

class LogicSysRegistry;

// The battle's effects in the running client: the effect system and the drop manager among the logic
// systems, the effect components' engine types, and the battle's effect, drop and bullet hooks.
struct EffectsWiring {
    static void Install(LogicSysRegistry& registry);
};

}  // namespace KyvGame
