#pragma once

#include <string>
#include <vector>

namespace KyvGame {

// What the battle screens show of the features above them: the roster's hero icons, the skins the
// heroes wear, the team setting that hides compose levels, the music fades around the result and the
// guide's hold on drops.
struct BattleViewWiring {
    static void Install();
    static std::vector<std::string> DefaultHooks();
};

}  // namespace KyvGame
