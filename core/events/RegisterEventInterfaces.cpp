#include "core/events/RegisterEventInterfaces.h"

#include "core/events/DEventMgr.h"

namespace KyvGame {

// No interface is declared yet; the generated registration replaces these.
void RegisterEventInterface_Logic::Register(DEventMgr&) {}

void RegisterEventInterface_UI::Register(DEventMgr&) {}

}  // namespace KyvGame
