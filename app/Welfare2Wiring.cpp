#include "app/Welfare2Wiring.h"

#include <memory>

#include "app/WindowTour.h"

#include "core/app/LogicSysRegistry.h"
#include "features/main/MainScreenHooks.h"
#include "features/summon/SummonHooks.h"
#include "features/welfare/carnival/SevenDayHappyDataMgr.h"
#include "features/welfare/carnival/SevenDayHappyNetMgr.h"
#include "features/welfare/carnival/SevenDayHappyUI.h"
#include "features/welfare/signin/SevenDaySignInDataMgr.h"
#include "features/welfare/signin/SignInDataMgr.h"
#include "features/welfare/signin/SignInNetMgr.h"
#include "session/datacenter/DataCenterRegistry.h"
#include "ui/common/UIJumpMgr.h"

namespace KyvGame {

namespace {

SignInDataMgr& SignIns() { return SignInDataMgr::Instance(); }

void InstallSignInHooks() {
    SummonHooks::SevenDayLoginActCfg = [](const net::CSNotifyLoginActCfg& cfg) { SignIns().UpdateSevenDayLoginActCfg(cfg); };
    SummonHooks::SevenDayLoginActData = [](const net::CSNotifyLoginActData& data) { SignIns().UpdateSevenDayLoginActData(data); };
    MainScreenHooks::RegisterCheck(MainCheck::SignInEnd, [] { return SignIns().IsSignInEnd(); });
    MainScreenHooks::RegisterCheck(MainCheck::CanSignIn, [] { return SignIns().IsCanSignIn(false); });
    MainScreenHooks::RegisterCheck(MainCheck::SevenDayLoginOver, [] { return SignIns().CheckSevenDayLoginActIsOver(); });
    MainScreenHooks::RegisterCheck(MainCheck::SevenDayLoginRed, [] { return SignIns().CheckSevenDayLoginRedPoint(); });
}

void InstallCarnivalHooks() {
    const SevenDayHappyDataMgr& carnival = SevenDayHappyDataMgr::Instance();
    MainScreenHooks::RegisterCheck(MainCheck::SevenDayOpen, [&carnival] { return carnival.CheckActivityIsOpen(); });
    MainScreenHooks::RegisterCheck(MainCheck::SevenDayOpenSec, [&carnival] { return carnival.CheckActivityIsOpenSec(); });
    MainScreenHooks::RegisterCheck(MainCheck::SevenDayShowRed, [&carnival] { return carnival.ShowRed(); });
    MainScreenHooks::RegisterCheck(MainCheck::SevenDayShowRedSec, [&carnival] { return carnival.ShowRedSec(); });
    MainScreenHooks::RegisterCount(MainCount::SevenDayEndTime, [&carnival] { return static_cast<int64_t>(carnival.Seven().EndTime()); });
}

}  // namespace

void Welfare2Wiring::Install(LogicSysRegistry& registry) {
    if (!registry.Contains("SevenDaySignInDataMgr"))
        registry.Register("SevenDaySignInDataMgr", []() -> ILogicSys& { return SevenDaySignInDataMgr::Instance(); });
    DataCenterRegistry& modules = DataCenterRegistry::Global();
    if (!modules.ContainsModule("SignInDataMgr")) {
        modules.RegisterModule("SignInDataMgr", []() -> IDataCenterModule& { return SignInDataMgr::Instance(); });
        modules.RegisterModule("SignInNetMgr", []() -> IDataCenterModule& { return SignInNetMgr::Instance(); });
        modules.RegisterModule("SevenDaySignInNetMgr", []() -> IDataCenterModule& { return SevenDaySignInNetMgr::Instance(); });
        modules.RegisterModule("SevenDayHappyDataMgr", []() -> IDataCenterModule& { return SevenDayHappyDataMgr::Instance(); });
        modules.RegisterModule("SevenDayHappyNetMgr", []() -> IDataCenterModule& { return SevenDayHappyNetMgr::Instance(); });
    }
    UIJumpTargets::RegisterWindow<SevenDayHappyUI>("SevenDayHappyUI");
    InstallSignInHooks();
    InstallCarnivalHooks();
}

bool Welfare2Wiring::TourStep() {
    static WindowTour tour({
        {"carnival", "SevenDayHappyUI", [] { UIJumpTargets::Open("SevenDayHappyUI", {}); }},
    });
    return tour.Step();
}

}  // namespace KyvGame
