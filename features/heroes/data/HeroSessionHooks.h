#pragma once

namespace KyvGame {

// Points the player data's hero, attribute and fashion hooks, the other player's roster hook, the config managers' roster check and
// the login's red-dot recheck at the hero feature. app/ calls it once at start-up; tests call it
// per fixture.
void InstallHeroSessionHooks();

}  // namespace KyvGame
