#pragma once

#include <string>
#include <vector>

namespace KyvGame {

// The summon feature's share of the client: its data modules, the summon window's controller and jump
// target, and the hooks of lower layers the draw pools and the draw display answer.
struct SummonWiring {
    static void Install();
    // The summon feature's own hooks still at their default, for --verbose.
    static std::vector<std::string> DefaultHooks();
};

}  // namespace KyvGame
