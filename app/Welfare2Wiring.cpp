/*
 * Connects the sign-in, carnival and event managers to the rest of the client by storing callbacks
 * in registries and static hook slots. Install first enters systems, modules, the controller and
 * windows under their names, then runs the three hook installers. After that data is pulled on
 * demand: a hook that is called asks the manager singleton for its state at that moment, while the
 * login activity pushes run the other way, from the summon hooks into the manager. TourStep opens
 * part of its windows through the jump targets that Install registers, so Install has to come
 * first.
 */
#include "app/Welfare2Wiring.h"

#include <algorithm>
#include <memory>
#include <optional>

#include "app/WindowTour.h"

#include "config/mgr/ConfigHooks.h"
#include "core/app/LogicSysRegistry.h"
#include "core/events/GameEvent.h"
#include "core/events/schema/UIEventsHToZ.h"
#include "core/util/RedNoteMgr.h"
#include "features/main/MainScreenHooks.h"
#include "features/summon/SummonHooks.h"
#include "features/welfare/carnival/SevenDayHappyDataMgr.h"
#include "features/welfare/carnival/SevenDayHappyUI.h"
#include "features/welfare/core/WelfareDataMgr.h"
#include "features/welfare/core/WelfareUI.h"
#include "features/welfare/core/WelfareUIController.h"
#include "features/welfare/events/FunctionPreviewUI.h"
#include "features/welfare/events/WelfareEventWindows.h"
#include "features/welfare/signin/LoginRewardUI.h"
#include "features/welfare/signin/SevenDaySignInDataMgr.h"
#include "features/welfare/signin/SevenDaySignInNetMgr.h"
#include "session/datacenter/DataCenterRegistry.h"
#include "ui/common/UIJumpMgr.h"
#include "ui/framework/UISys.h"

namespace KyvGame {

namespace {

WelfareDataMgr& SignIns() { return WelfareDataMgr::Instance(); }

// The lambdas capture nothing and fetch the manager through SignIns() on each call, so installing
// these hooks neither touches the manager nor keeps a reference to it.
void InstallSignInHooks() {
    SummonHooks::SevenDayLoginActCfg = [](const net::CSNotifyLoginActCfg& cfg) { SignIns().UpdateSevenDayLoginActCfg(cfg); };
    SummonHooks::SevenDayLoginActData = [](const net::CSNotifyLoginActData& data) { SignIns().UpdateSevenDayLoginActData(data); };
    MainScreenHooks::RegisterCheck(MainCheck::SignInEnd, [] { return SignIns().IsSignInEnd(); });
    MainScreenHooks::RegisterCheck(MainCheck::CanSignIn, [] { return SignIns().IsCanSignIn(false); });
    MainScreenHooks::RegisterCheck(MainCheck::SevenDayLoginOver, [] { return SignIns().CheckSevenDayLoginActIsOver(); });
    MainScreenHooks::RegisterCheck(MainCheck::SevenDayLoginRed, [] { return SignIns().CheckSevenDayLoginRedPoint(); });
}

void InstallCarnivalHooks() {
    // Unlike the sign-in hooks, these fetch the singleton once, here, and keep a reference to it.
    // Capturing a reference by reference binds to the manager object itself, not to this local
    // name, so the lambdas stay valid after the function returns as long as the manager lives.
    const SevenDayHappyDataMgr& carnival = SevenDayHappyDataMgr::Instance();
    MainScreenHooks::RegisterCheck(MainCheck::SevenDayOpen, [&carnival] { return carnival.CheckActivityIsOpen(); });
    MainScreenHooks::RegisterCheck(MainCheck::SevenDayOpenSec, [&carnival] { return carnival.CheckActivityIsOpenSec(); });
    MainScreenHooks::RegisterCheck(MainCheck::SevenDayShowRed, [&carnival] { return carnival.ShowRed(); });
    MainScreenHooks::RegisterCheck(MainCheck::SevenDayShowRedSec, [&carnival] { return carnival.ShowRedSec(); });
    // The cast fixes the lambda's result as a signed 64-bit value, whatever integer type EndTime
    // has.
    MainScreenHooks::RegisterCount(MainCount::SevenDayEndTime, [&carnival] { return static_cast<int64_t>(carnival.Seven().EndTime()); });
}

void InstallEventHooks() {
    const WelfareDataMgr& events = WelfareDataMgr::Instance();
    // The return type is spelled out because the two returns have different types, nullopt and a
    // filled record, and the compiler could not deduce one from them. Without a config the answer
    // is nullopt, which the main screen can tell apart from a config full of zeros.
    MainScreenHooks::GetStoreCommentCfg = [&events]() -> std::optional<MainScreenHooks::StoreCommentCfg> {
        const net::CSStoreCommentGuideConfigNotify* cfg = events.GetStoreCommentCfg();
        if (cfg == nullptr) return std::nullopt;
        // The amount is clamped before it turns unsigned: -1 would otherwise wrap to 4294967295,
        // while here it becomes 0 and 30 stays 30.
        return MainScreenHooks::StoreCommentCfg{static_cast<uint32_t>(std::max(cfg->Rmb, 0)), cfg->LevelID};
    };
    MainScreenHooks::RegisterCheck(MainCheck::StoreCommentFuncOpen, [&events] { return events.CheckStoreCommentFuncOpen(); });
    MainScreenHooks::RegisterCheck(MainCheck::StoreCommentAward, [&events] { return events.HaveStoreCommentAwardToGet(); });
    MainScreenHooks::RegisterCheck(MainCheck::NoviceOnlineAllRecved, [&events] { return events.CheckNoviceOnlineRewardAllRecved(); });
    MainScreenHooks::RegisterCheck(MainCheck::NoviceOnlineRed, [&events] { return events.CheckNoviceOnlineRewardActRed(); });
    MainScreenHooks::RegisterCheck(MainCheck::HeroRecruitRed, [&events] { return events.CheckHeroRecruitRed(); });
    MainScreenHooks::GetOpenRankNoteItem = []() -> std::shared_ptr<RedNoteBaseItem> { return WelfareDataMgr::Instance().OpenRankActivityNoteItem(); };
    ConfigHooks::IsActivityRankOpen = [](uint32_t rankID) { return WelfareDataMgr::Instance().isActivityRankOpen(rankID); };
}

}  // namespace

// The name checks keep a second call from registering the same system, module or controller twice.
// Jump targets and hooks stand outside those checks and are set again on each call.
void Welfare2Wiring::Install(LogicSysRegistry& registry) {
    // The explicit reference return type matters: a lambda without it would deduce a plain value
    // and try to copy the singleton.
    if (!registry.Contains("SevenDaySignInDataMgr"))
        registry.Register("SevenDaySignInDataMgr", []() -> ILogicSys& { return SevenDaySignInDataMgr::Instance(); });
    DataCenterRegistry& modules = DataCenterRegistry::Global();
    // The sign-in store and the sign-in and carnival pushes ride on the welfare modules.
    if (!modules.ContainsModule("SevenDaySignInNetMgr")) {
        // One check on the first name stands for both modules, so the two must stay registered
        // together; a module added in here is skipped whenever that first name is already known.
        modules.RegisterModule("SevenDaySignInNetMgr", []() -> IDataCenterModule& { return SevenDaySignInNetMgr::Instance(); });
        modules.RegisterModule("SevenDayHappyDataMgr", []() -> IDataCenterModule& { return SevenDayHappyDataMgr::Instance(); });
    }
    UIControllerRegistry& controllers = UIControllerRegistry::Global();
    // What is registered is a factory, not a controller: each call of it makes a new object and
    // hands its ownership to the caller.
    if (!controllers.Contains("LoginRewardUIController"))
        controllers.Register("LoginRewardUIController", [] { return std::make_unique<LoginRewardUIController>(); });
    // The strings are lookup keys. TourStep opens these windows by the same spelling, so a renamed
    // key has to change in both places.
    UIJumpTargets::RegisterWindow<SevenDayHappyUI>("SevenDayHappyUI");
    UIJumpTargets::RegisterWindow<StoreReviewsActPage>("StoreReviewsActPage");
    UIJumpTargets::RegisterWindow<NoviceOnlineAwardUI>("NoviceOnlineAwardUI");
    UIJumpTargets::RegisterWindow<FunctionPreviewUI>("FunctionPreviewUI");
    InstallSignInHooks();
    InstallCarnivalHooks();
    InstallEventHooks();
}

bool Welfare2Wiring::TourStep() {
    // The tour is static, so the list is built on the first call only and its progress survives
    // between calls. Each entry holds a label, the name of the expected window and the action that
    // opens it. Several entries may share a window name and differ only in the page they ask for,
    // as the three for SuperWelfareNewUI do.
    static WindowTour tour({
        {"carnival", "SevenDayHappyUI", [] { UIJumpTargets::Open("SevenDayHappyUI", {}); }},
        {"store review", "StoreReviewsActPage", [] { UIJumpTargets::Open("StoreReviewsActPage", {}); }},
        {"novice online rewards", "NoviceOnlineAwardUI", [] { UIJumpTargets::Open("NoviceOnlineAwardUI", {}); }},
        {"function preview", "FunctionPreviewUI", [] { UIJumpTargets::Open("FunctionPreviewUI", {}); }},
        {"daily sign-in", "HeroWelfareMainUI", [] { WelfareUIController::ShowHeroWelfareMainUI(HeroWelfarePageType::SignInPage); }},
        {"hero recruit", "HeroWelfareMainUI", [] { WelfareUIController::ShowHeroWelfareMainUI(HeroWelfarePageType::HeroRecruitActPage); }},
        {"festival sign-in", "WelfareUI", [] { WelfareUIController::ShowWelfareUI(WelfareType::Welfare_ContinueLogin); }},
        {"novice seven-day sign-in", "SuperWelfareNewUI", [] { WelfareUIController::ShowSuperWelfareNewUI(SuperWelfareNewPageType::NoviceSevenDaySignIn); }},
        {"seven-day sign-in", "SuperWelfareNewUI", [] { WelfareUIController::ShowSuperWelfareNewUI(SuperWelfareNewPageType::SevenDaySignIn); }},
        {"collect activity", "SuperWelfareNewUI", [] { WelfareUIController::ShowSuperWelfareNewUI(SuperWelfareNewPageType::CollectAct); }},
        {"login rewards", "LoginRewardUI", [] {
             // With no event interface to be had, this step raises nothing and opens no window.
             if (auto* e = GameEvent::Get<ILoginRewardUI>()) e->ShowLoginRewardUI();
         }},
    });
    return tour.Step();
}

}  // namespace KyvGame
