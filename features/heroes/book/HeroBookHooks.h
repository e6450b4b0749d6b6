#pragma once

namespace KyvGame {

// Points the roster's and the config managers' picture-book hooks and the atlas bonus at the picture
// book and atlas modules. app/ calls it once at start-up; tests call it per fixture.
void InstallHeroBookHooks();

}  // namespace KyvGame

namespace KyvGame {

class DataCenterRegistry;

// The picture book's data modules under their names: the book, its requests and the atlas.
namespace HeroBookModules {
void Register(DataCenterRegistry& registry);
}

}  // namespace KyvGame
