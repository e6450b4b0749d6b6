#include "features/activities/ActivitiesModules.h"

#include "features/activities/battle_pass/TongXingZhengDataMgr.h"
#include "features/activities/battle_pass/TongXingZhengNetMgr.h"
#include "features/activities/battle_pass/ZhanLingTimeTypeDataMgr.h"
#include "features/activities/centre/MainLevelGiftDataMgr.h"
#include "features/activities/festival/HolidayActNetMgr.h"
#include "session/datacenter/DataCenterRegistry.h"

namespace KyvGame {

void ActivitiesModules::Register(DataCenterRegistry& registry) {
    registry.RegisterModule("TongXingZhengDataMgr", []() -> IDataCenterModule& { return TongXingZhengDataMgr::Instance(); });
    registry.RegisterModule("TongXingZhengNetMgr", []() -> IDataCenterModule& { return TongXingZhengNetMgr::Instance(); });
    registry.RegisterModule("HolidayActNetMgr", []() -> IDataCenterModule& { return HolidayActNetMgr::Instance(); });
    registry.RegisterModule("MainLevelGiftDataMgr", []() -> IDataCenterModule& { return MainLevelGiftDataMgr::Instance(); });
    registry.RegisterModule("MainLevelGiftNetMgr", []() -> IDataCenterModule& { return MainLevelGiftNetMgr::Instance(); });
    // The timed passes are made on first use, outside the module list: their clear is a logout step.
    registry.RegisterLogoutStep("ZhanLingTimeTypeDataMgr", [] { ZhanLingTimeTypeDataMgr::Instance().OnRoleLogout(); });
}

}  // namespace KyvGame
