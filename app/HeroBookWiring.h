#pragma once

namespace KyvGame {

class DataCenterRegistry;

// The picture book and atlas in the running client: their data modules, the hero roster's and the
// config managers' picture-book hooks, the atlas bonus and red dot, and the atlas windows.
namespace HeroBookWiring {
void Install(DataCenterRegistry& modules);
// The tour's atlas windows, one per call; false once every one has been opened.
bool TourStep();
}

}  // namespace KyvGame
