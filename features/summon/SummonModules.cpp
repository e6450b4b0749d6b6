/*
 * Ties the summon singletons to the data centre. Each module is registered as a lambda returning a
 * reference, so its instance is fetched when the lambda runs, and the registry never receives
 * ownership.
 */
#include "features/summon/SummonModules.h"

#include "features/summon/draw/DrawCardDataMgr.h"
#include "features/summon/draw/DrawCardNetMgr.h"
#include "features/summon/uppool/UpPoolDataMgr.h"
#include "features/summon/uppool/UpPoolNetMgr.h"
#include "session/datacenter/DataCenterRegistry.h"

namespace KyvGame {

void SummonModules::Register(DataCenterRegistry& registry) {
    registry.RegisterModule("UpPoolNetMgr", []() -> IDataCenterModule& { return UpPoolNetMgr::Instance(); });
    registry.RegisterModule("UpPoolDataMgr", []() -> IDataCenterModule& { return UpPoolDataMgr::Instance(); });
    registry.RegisterModule("DrawCardDataMgr", []() -> IDataCenterModule& { return DrawCardDataMgr::Instance(); });
    registry.RegisterModule("DrawCardNetMgr", []() -> IDataCenterModule& { return DrawCardNetMgr::Instance(); });
}

void SummonModules::ResetForTests() {
    // The reset is the ordinary logout path, so anything OnRoleLogout leaves in place carries over
    // into the next test.
    DrawCardDataMgr::Instance().OnRoleLogout();
    DrawCardNetMgr::Instance().OnRoleLogout();
    UpPoolDataMgr::Instance().OnRoleLogout();
}

}  // namespace KyvGame
