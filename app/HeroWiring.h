#pragma once

namespace KyvGame {

class DataCenterRegistry;
class UIControllerRegistry;
class UIWindow;

// The hero feature in the running client: the player data's hero, attribute and fashion hooks, the
// hero request module, the hero screens' controller and the common screens' roster checks.
namespace HeroWiring {
void Install(DataCenterRegistry& modules, UIControllerRegistry& controllers);
// The main-screen tour's look into a window it opened, when it is the hero window: its tabs and
// roster, then the resonance window (opened, logged, closed).
void Tour(UIWindow* opened);
}

}  // namespace KyvGame
