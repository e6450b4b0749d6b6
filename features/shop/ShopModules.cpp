/*
 * Hands the shop area's singletons to the data centre registry under fixed names, as modules, init
 * steps or logout steps, and clears their state between tests. Register only stores callbacks with
 * the registry, while ResetForTests calls the singletons directly and so does not depend on
 * registration having happened. A manager added to one of the two is not picked up by the other.
 */
#include "features/shop/ShopModules.h"

#include "features/shop/ActivityDataMgr.h"
#include "features/shop/AdDataMgr.h"
#include "features/shop/BadgeRecastActDataMgr.h"
#include "features/shop/ChargeMgr.h"
#include "features/shop/FBActNetMgr.h"
#include "features/shop/GameClubDataMgr.h"
#include "features/shop/GrowfundDataMgr.h"
#include "features/shop/LoginRewardDataMgr.h"
#include "features/shop/PingLunActNetMgr.h"
#include "features/shop/PrivilegeCardDataMgr.h"
#include "features/shop/ShopDataMgr.h"
#include "features/shop/ShopNetMgr.h"
#include "features/shop/VIPDataMgr.h"
#include "session/datacenter/DataCenterRegistry.h"

namespace KyvGame {

void ShopModules::Register(DataCenterRegistry& registry) {
    // The explicit return type matters in these lambdas: without it the manager would be returned
    // by value instead of as a reference to the singleton. Passing a lambda also leaves the moment
    // of the Instance() call to the registry.
    registry.RegisterModule("ShopNetMgr", []() -> IDataCenterModule& { return ShopNetMgr::Instance(); });
    registry.RegisterModule("ShopDataMgr", []() -> IDataCenterModule& { return ShopDataMgr::Instance(); });
    registry.RegisterModule("VIPNetMgr", []() -> IDataCenterModule& { return VIPNetMgr::Instance(); });
    registry.RegisterModule("VIPDataMgr", []() -> IDataCenterModule& { return VIPDataMgr::Instance(); });
    registry.RegisterModule("GrowfundNetMgr", []() -> IDataCenterModule& { return GrowfundNetMgr::Instance(); });
    registry.RegisterModule("PrivilegeCardNetMgr", []() -> IDataCenterModule& { return PrivilegeCardNetMgr::Instance(); });
    registry.RegisterModule("LoginRewardNetMgr", []() -> IDataCenterModule& { return LoginRewardNetMgr::Instance(); });
    registry.RegisterModule("GameClubNetMgr", []() -> IDataCenterModule& { return GameClubNetMgr::Instance(); });
    registry.RegisterModule("FBActNetMgr", []() -> IDataCenterModule& { return FBActNetMgr::Instance(); });
    registry.RegisterModule("PingLunActNetMgr", []() -> IDataCenterModule& { return PingLunActNetMgr::Instance(); });
    registry.RegisterModule("QuestionnaireDataMgr", []() -> IDataCenterModule& { return QuestionnaireDataMgr::Instance(); });
    // The request module first.
    registry.RegisterModule("BadgeRecastActNetMgr", []() -> IDataCenterModule& { return BadgeRecastActNetMgr::Instance(); });
    registry.RegisterModule("BadgeRecastActDataMgr", []() -> IDataCenterModule& { return BadgeRecastActDataMgr::Instance(); });
    // These two are not registered as modules here, so Init has to be hooked up by a step of its
    // own.
    registry.RegisterInitStep("AdDataMgr", [] { AdDataMgr::Instance().Init(); });
    registry.RegisterInitStep("ChargeMgr", [] { ChargeMgr::Instance().Init(); });
    // A logout step covers managers without a module entry above, so that one role's data does not
    // carry over to the next. AdDataMgr needs both kinds of step, ActivityDataMgr only this one.
    registry.RegisterLogoutStep("ActivityDataMgr", [] { ActivityDataMgr::Instance().OnRoleLogout(); });
    registry.RegisterLogoutStep("AdDataMgr", [] { AdDataMgr::Instance().OnRoleLogout(); });
}

// The singletons outlive a single test, so whatever one test leaves in them would be seen by the
// next.
void ShopModules::ResetForTests() {
    ActivityDataMgr::Instance().OnRoleLogout();
    AdDataMgr::Instance().ResetForTests();
    ShopDataMgr::Instance().ResetForTests();
    VIPDataMgr::Instance().OnRoleLogout();
    GrowfundDataMgr::Instance().OnRoleLogout();
    PrivilegeCardDataMgr::Instance().OnRoleLogout();
    // Set by hand after the logout call, so the flag is false whatever OnRoleLogout does with it.
    PrivilegeCardDataMgr::Instance().IsShowRed = false;
    LoginRewardDataMgr::Instance().OnRoleLogout();
    BadgeRecastActDataMgr::Instance().OnRoleLogout();
    PingLunActNetMgr::Instance().OnRoleLogout();
    FBActNetMgr::Instance().OnRoleLogout();
    QuestionnaireDataMgr::Instance().OnRoleLogout();
    GameClubDataMgr::Instance().OnRoleLogout();
    // Cleared field by field, so a new field in ShopNetMgr that holds state between requests needs
    // its own line here. Leaving the processing flag set would carry an unfinished request into
    // the next test.
    ShopNetMgr& net = ShopNetMgr::Instance();
    net.m_lastRequestTime = 0;
    net.m_goodsHasDiamond.clear();
    net.m_targetGiftGoodsID = 0;
    net.m_IstargetGiftReqProcessing = false;
}

}  // namespace KyvGame
