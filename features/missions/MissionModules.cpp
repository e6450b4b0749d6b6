/*
 * Ties the missions to the data centre: the login module resolves to the MissionDataMgr singleton,
 * and an init step has MissionNetMgr register its push handlers.
 */
#include "features/missions/MissionModules.h"

#include "features/missions/MissionDataMgr.h"
#include "features/missions/MissionNetMgr.h"
#include "session/datacenter/DataCenterRegistry.h"

namespace KyvGame {

void MissionModules::Register(DataCenterRegistry& registry) {
    registry.RegisterModule(DataCenterRegistry::kLoginModule, []() -> IDataCenterModule& { return MissionDataMgr::Instance(); });
    registry.RegisterInitStep("MissionNetMgr", [] { MissionNetMgr::Instance().RegCmdHandle(); });
}

}  // namespace KyvGame
