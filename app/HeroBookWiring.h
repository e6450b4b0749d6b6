#pragma once

namespace KyvGame {

class DataCenterRegistry;

// The picture book and atlas in the running client: their data modules, the hero roster's and the
// config managers' picture-book hooks, the atlas bonus and red dot, the atlas windows and the pills page.
namespace HeroBookWiring {
void Install(DataCenterRegistry& modules);
// The tour's atlas and pill windows, one per call; false once every one has been opened.
bool TourStep();
}

}  // namespace KyvGame
