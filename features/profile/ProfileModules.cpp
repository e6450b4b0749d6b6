#include "features/profile/ProfileModules.h"

#include "features/profile/heads/HeadNetMgr.h"
#include "features/profile/heads/ImageLoaderMgr.h"
#include "features/profile/officialrank/OfficerDataMgr.h"
#include "features/profile/skins/SkinDataMgr.h"
#include "features/profile/talent/TalentDataMgr.h"
#include "session/datacenter/DataCenterRegistry.h"

namespace KyvGame {

void ProfileModules::Register(DataCenterRegistry& registry) {
    registry.RegisterModule("HeadNetMgr", []() -> IDataCenterModule& { return HeadNetMgr::Instance(); });
    registry.RegisterModule("SkinNetMgr", []() -> IDataCenterModule& { return SkinNetMgr::Instance(); });
    registry.RegisterModule("SkinDataMgr", []() -> IDataCenterModule& { return SkinDataMgr::Instance(); });
    registry.RegisterModule("TalentNetMgr", []() -> IDataCenterModule& { return TalentNetMgr::Instance(); });
    registry.RegisterModule("OfficerNetMgr", []() -> IDataCenterModule& { return OfficerNetMgr::Instance(); });
    registry.RegisterModule("OfficerDataMgr", []() -> IDataCenterModule& { return OfficerDataMgr::Instance(); });
    registry.RegisterLogoutStep("ImageLoaderMgr", [] { ImageLoaderMgr::Instance().ClearData(); });
}

}  // namespace KyvGame
