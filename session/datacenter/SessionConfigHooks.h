#pragma once

namespace KyvGame {

// Fills the config managers' player hooks (current player, money, privilege values) from the data
// centre; app/ calls it at start-up.
void InstallSessionConfigHooks();

}  // namespace KyvGame
