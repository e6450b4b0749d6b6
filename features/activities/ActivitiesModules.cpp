#include "features/activities/ActivitiesModules.h"

#include "features/activities/battle_pass/TongXingZhengDataMgr.h"
#include "features/activities/battle_pass/TongXingZhengNetMgr.h"
#include "features/activities/battle_pass/ZhanLingTimeTypeDataMgr.h"
#include "session/datacenter/DataCenterRegistry.h"

namespace KyvGame {

void ActivitiesModules::Register(DataCenterRegistry& registry) {
    registry.RegisterModule("TongXingZhengDataMgr", []() -> IDataCenterModule& { return TongXingZhengDataMgr::Instance(); });
    registry.RegisterModule("TongXingZhengNetMgr", []() -> IDataCenterModule& { return TongXingZhengNetMgr::Instance(); });
    // Registered like the others so that role logout reaches the timed passes too.
    registry.RegisterModule("ZhanLingTimeTypeDataMgr", []() -> IDataCenterModule& { return ZhanLingTimeTypeDataMgr::Instance(); });
}

}  // namespace KyvGame
