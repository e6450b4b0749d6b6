/*
 * Enters the guide feature's data modules and its logout step into a registry, each as a function
 * that reaches a singleton when called.
 */
#include "features/guide/GuideModules.h"

#include "features/guide/BeginnerGuide.h"
#include "features/guide/FuncOpenMgr.h"
#include "features/guide/GuideEngine.h"
#include "session/datacenter/DataCenterRegistry.h"

namespace KyvGame {

void RegisterGuideModules(DataCenterRegistry& registry) {
    // The first module's name stands for the whole set, so a repeated call adds nothing.
    if (registry.ContainsModule("FuncOpenMgr")) return;
    registry.RegisterModule("FuncOpenMgr", []() -> IDataCenterModule& { return FuncOpenMgr::Instance(); });
    registry.RegisterModule("GuideNetMgr", []() -> IDataCenterModule& { return GuideNetMgr::Instance(); });
    registry.RegisterModule("BeginnerGuideNetMgr", []() -> IDataCenterModule& { return BeginnerGuideNetMgr::Instance(); });
    registry.RegisterLogoutStep("GuideDataMgr", [] { GuideDataMgr::Instance().OnRoleLogout(); });
}

}  // namespace KyvGame
