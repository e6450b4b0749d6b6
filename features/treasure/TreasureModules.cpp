/*
 * Hooks the treasure request and data singletons into the data centre, each under a name with a
 * lambda, so Instance() runs when that lambda is called.
 */
#include "features/treasure/TreasureModules.h"

#include "features/treasure/FaBaoNewDataMgr.h"
#include "features/treasure/FaBaoNewNetMgr.h"
#include "session/datacenter/DataCenterRegistry.h"

namespace KyvGame {

void TreasureModules::Register(DataCenterRegistry& registry) {
    registry.RegisterModule("FaBaoNewNetMgr", []() -> IDataCenterModule& { return FaBaoNewNetMgr::Instance(); });
    registry.RegisterModule("FaBaoNewDataMgr", []() -> IDataCenterModule& { return FaBaoNewDataMgr::Instance(); });
}

}  // namespace KyvGame
