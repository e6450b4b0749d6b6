/*
 * Registers the badge request singleton through a callable, so the instance is looked up when the
 * registry invokes it.
 */
#include "features/badges/BadgeModules.h"

#include "features/badges/BadgeNetMgr.h"
#include "session/datacenter/DataCenterRegistry.h"

namespace KyvGame {

void BadgeModules::Register(DataCenterRegistry& registry) {
    registry.RegisterModule("BadgeNetMgr", []() -> IDataCenterModule& { return BadgeNetMgr::Instance(); });
}

}  // namespace KyvGame
