/*
 * Enters the session's own modules and steps into a registry under the names that the data centre
 * looks up, and adapts the red-dot tree to the module interface. The order of the entries does not
 * matter, since the centre walks the registry's name lists.
 */
#include "session/datacenter/SessionModules.h"

#include "core/util/RedNoteMgr.h"
#include "session/datacenter/DataCenterRegistry.h"
#include "session/player/BindRewardMgrs.h"
#include "session/player/BoxNetMgr.h"
#include "session/player/PrivilegeDataMgr.h"
#include "session/player/RedNodeDataMgr.h"
#include "session/wechat/WXShare.h"
#include "session/wechat/WXSubscribe.h"

namespace KyvGame {

// Forwards to the tree's manager and keeps no state of its own, so both methods speak for the same
// nodes.
void RedNoteDataModule::OnRoleLogout() { RedNoteMgr::Instance().OnRoleLogout(); }

bool RedNoteDataModule::HoldsRoleData() const { return RedNoteMgr::Instance().HoldsRoleNodes(); }

void DataCenterRegistry::AddSessionEntries(DataCenterRegistry& registry) {
    // The lambdas put off each Instance() call until the entry is used, so registering creates no
    // module.
    registry.RegisterModule("BoxNetMgr", []() -> IDataCenterModule& { return BoxNetMgr::Instance(); });
    registry.RegisterModule("RedNoteMgr", []() -> IDataCenterModule& { return RedNoteDataModule::Instance(); });
    registry.RegisterModule("PrivilegeDataMgr", []() -> IDataCenterModule& { return PrivilegeDataMgr::Instance(); });
    registry.RegisterModule("WXShareNetMgr", []() -> IDataCenterModule& { return WXShareNetMgr::Instance(); });
    registry.RegisterModule("WXSubscribeNetMgr", []() -> IDataCenterModule& { return WXSubscribeNetMgr::Instance(); });
    registry.RegisterModule("BindAccountActNetMgr", []() -> IDataCenterModule& { return BindAccountActNetMgr::Instance(); });
    // Steps do not join the centre's module list and are not ticked, so the logout entry is what
    // clears them.
    registry.RegisterInitStep("BindPhoneDataMgr", [] { BindPhoneDataMgr::Instance().Init(); });
    registry.RegisterLogoutStep("BindPhoneDataMgr", [] { BindPhoneDataMgr::Instance().OnRoleLogout(); });
    registry.RegisterInitStep("RedNodeDataMgr", [] { RedNodeDataMgr::Instance().Init(); });
    registry.RegisterLogoutStep("RedNodeDataMgr", [] { RedNodeDataMgr::Instance().OnRoleLogout(); });
}

}  // namespace KyvGame
