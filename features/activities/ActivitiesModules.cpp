/*
 * Hands the activity modules to the data centre registry under their names. An entry is a name
 * with a function that fetches the singleton, so registering creates no module; an instance is
 * first touched when the registry calls the function. The timed pass data is registered as a
 * logout step instead, which clears it when the role logs out.
 */
#include "features/activities/ActivitiesModules.h"

#include "features/activities/battle_pass/TongXingZhengDataMgr.h"
#include "features/activities/battle_pass/TongXingZhengNetMgr.h"
#include "features/activities/battle_pass/ZhanLingTimeTypeDataMgr.h"
#include "features/activities/centre/MainLevelGiftDataMgr.h"
#include "features/activities/festival/HolidayActNetMgr.h"
#include "features/activities/idletour/TourDataMgr.h"
#include "features/activities/worldboss/WorldBossDataMgr.h"
#include "session/datacenter/DataCenterRegistry.h"

namespace KyvGame {

void ActivitiesModules::Register(DataCenterRegistry& registry) {
    // The written return type matters: a lambda without it would deduce a plain value and try to
    // copy the singleton, while this one returns the instance itself as the common module
    // interface.
    registry.RegisterModule("TongXingZhengDataMgr", []() -> IDataCenterModule& { return TongXingZhengDataMgr::Instance(); });
    registry.RegisterModule("TongXingZhengNetMgr", []() -> IDataCenterModule& { return TongXingZhengNetMgr::Instance(); });
    registry.RegisterModule("HolidayActNetMgr", []() -> IDataCenterModule& { return HolidayActNetMgr::Instance(); });
    registry.RegisterModule("MainLevelGiftDataMgr", []() -> IDataCenterModule& { return MainLevelGiftDataMgr::Instance(); });
    registry.RegisterModule("MainLevelGiftNetMgr", []() -> IDataCenterModule& { return MainLevelGiftNetMgr::Instance(); });
    registry.RegisterModule("WorldBossNetMgr", []() -> IDataCenterModule& { return WorldBossNetMgr::Instance(); });
    registry.RegisterModule("TourDataMgr", []() -> IDataCenterModule& { return TourDataMgr::Instance(); });
    registry.RegisterModule("TourNetMgr", []() -> IDataCenterModule& { return TourNetMgr::Instance(); });
    // The timed passes are made on first use, outside the module list: their clear is a logout step.
    registry.RegisterLogoutStep("ZhanLingTimeTypeDataMgr", [] { ZhanLingTimeTypeDataMgr::Instance().OnRoleLogout(); });
}

}  // namespace KyvGame
