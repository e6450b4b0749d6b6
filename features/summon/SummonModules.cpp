#include "features/summon/SummonModules.h"

#include "features/summon/draw/DrawCardDataMgr.h"
#include "features/summon/draw/DrawCardNetMgr.h"
#include "session/datacenter/DataCenterRegistry.h"

namespace KyvGame {

void SummonModules::Register(DataCenterRegistry& registry) {
    registry.RegisterModule("DrawCardDataMgr", []() -> IDataCenterModule& { return DrawCardDataMgr::Instance(); });
    registry.RegisterModule("DrawCardNetMgr", []() -> IDataCenterModule& { return DrawCardNetMgr::Instance(); });
}

void SummonModules::ResetForTests() {
    DrawCardDataMgr::Instance().OnRoleLogout();
    DrawCardNetMgr::Instance().OnRoleLogout();
}

}  // namespace KyvGame
