/*
 * Registers three modules by name, each with a function that returns its singleton by reference,
 * so the registry is given a way to reach the instance and no ownership of it.
 */
#include "features/equipment/EquipmentModules.h"

#include "features/equipment/equip/EquipNetMgr.h"
#include "features/equipment/pill/DanYaoDataMgr.h"
#include "features/equipment/pill/DanYaoNetMgr.h"
#include "session/datacenter/DataCenterRegistry.h"

namespace KyvGame {

void EquipmentModules::Register(DataCenterRegistry& registry) {
    registry.RegisterModule("DanYaoDataMgr", []() -> IDataCenterModule& { return DanYaoDataMgr::Instance(); });
    registry.RegisterModule("DanYaoNetMgr", []() -> IDataCenterModule& { return DanYaoNetMgr::Instance(); });
    registry.RegisterModule("EquipNetMgr", []() -> IDataCenterModule& { return EquipNetMgr::Instance(); });
}

}  // namespace KyvGame
