#pragma once

namespace KyvGame {

class DataCenterRegistry;

// Enters the gate's, the guide's and the beginner tasks' data modules and the guide's logout clear
// into the data centre's registry; nothing when they are in already.
void RegisterGuideModules(DataCenterRegistry& registry);

}  // namespace KyvGame
