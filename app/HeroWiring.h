#pragma once

namespace KyvGame {

class DataCenterRegistry;
class UIControllerRegistry;

// The hero feature in the running client: the player data's hero, attribute and fashion hooks, the
// hero request module, the hero screens' controller and the common screens' roster checks.
namespace HeroWiring {
void Install(DataCenterRegistry& modules, UIControllerRegistry& controllers);
}

}  // namespace KyvGame
