#pragma once

namespace KyvGame {

// The answers the treasure data gives to lower layers' hooks: the config managers' treasure entries,
// suit stars and growth checks, the hero attributes' treasures and suits, and the other player's
// treasures. app/ installs them; tests install them the same way.
struct TreasureHookAnswers {
    static void Install();
};

}  // namespace KyvGame
