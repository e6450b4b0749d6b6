/*
 * Connects the guide, function gate, beginner tasks and notices to the rest of the client.
 * Register enters their systems, data modules and window controller, then fills function hooks
 * that other layers call. The hooks look up their singleton or window when called, so they can be
 * set before any window exists; the HUD's touch panel is handed out with a liveness token because
 * its functions are kept longer than one call. PlayStep and TourStep give a headless run its
 * turns: one presses what a running guide points at, the other visits these windows.
 */
#include "app/GuideWiring.h"
#include "app/WindowTour.h"

#include <memory>
#include <optional>
#include <span>

#include "config/mgr/ConfigHooks.h"
#include "core/app/LogicSysRegistry.h"
#include "core/events/GameEvent.h"
#include "core/events/schema/UIEventsAToH.h"
#include "core/util/StringFormat.h"
#include "engine/Debug.h"
#include "engine/ui/EventSystem.h"
#include "battle_client/actors/ActorManager.h"
#include "battle_client/actors/GameActor.h"
#include "battle_client/driver/BattleCoreSys.h"
#include "battle_client/effects/DropItems.h"
#include "battle_client/session/BattleClientHooks.h"
#include "battle_client/session/BattleSys.h"
#include "features/battle/BattleMainUI.h"
#include "features/battle/BattlePauseHolders.h"
#include "features/guide/BeginnerGuide.h"
#include "features/guide/FuncOpenMgr.h"
#include "features/guide/FuncOpenUI.h"
#include "features/guide/GameNotice.h"
#include "features/guide/GuideDelayAction.h"
#include "features/guide/GuideEngine.h"
#include "features/guide/GuideHooks.h"
#include "features/guide/GuideModules.h"
#include "features/guide/GuideTools.h"
#include "features/guide/GuideUI.h"
#include "features/guide/GuideWidgets.h"
#include "features/guide/UnlockUIController.h"
#include "features/main/GameMainUI.h"
#include "features/main/MainScreenHooks.h"
#include "features/shop/ActivityDataMgr.h"
#include "features/shop/AdDataMgr.h"
#include "session/datacenter/DataCenterRegistry.h"
#include "session/login/AccountAuthMgr.h"
#include "session/login/LoginHooks.h"
#include "session/login/LoginSys.h"
#include "ui/common/BootyHelper.h"
#include "ui/common/CommonDialogs.h"
#include "ui/common/CommonUIController.h"
#include "ui/common/UICommonCfg.h"
#include "ui/common/UIJumpMgr.h"
#include "ui/framework/UIManager.h"
#include "ui/framework/UIRoutine.h"
#include "ui/framework/UISys.h"
#include "ui/login/LoginUIController.h"

namespace KyvGame {

namespace {

void FillGateHooks() {
    ConfigHooks::CheckFuncOpen = [](int32_t funcType, bool showTips) {
        return FuncOpenMgr::Instance().CheckFuncOpen(funcType, showTips);
    };
    ConfigHooks::GetFuncOpenAwardTime = [](uint32_t funcType) -> std::optional<uint32_t> {
        const net::CSFuncOpenEntry* entry = FuncOpenMgr::Instance().GetFuncOpenData(funcType);
        // A missing entry becomes nullopt, so a caller can tell a function without data from one
        // whose award time is 0.
        if (entry == nullptr) return std::nullopt;
        return entry->AwardTime;
    };
    UIJumpHooks::CheckFuncOpen = [](uint32_t funcType, bool showTips) {
        return FuncOpenMgr::Instance().CheckFuncOpenUint(funcType, showTips);
    };
    BootyClickHooks::heroFeatureOpen = [](bool showTip) {
        return FuncOpenMgr::Instance().CheckFuncOpen(static_cast<int32_t>(ResDef::FuncType::FUNC_TYPE_HERO), showTip);
    };
    MainScreenHooks::AddFuncTransform = [](int32_t funcType, Engine::Transform* transform) {
        FuncOpenMgr::Instance().AddTransform(static_cast<uint32_t>(funcType), transform);
    };
    // The function list is one of the login data requests.
    LoginHooks::SetLoginData(LoginHooks::LoginDataStep::FuncOpen, [] { FuncOpenMgr::Instance().ReqFuncOpenData(); });
}

void FillGuideHooks() {
    AccountAuthMgr::BreakGuide = [] { GuideDataMgr::Instance().BreakGuide(); };
    // A guide runs exactly while Current is set; the battle hook below and PlayStep use the same
    // test, so a change to it belongs in all three.
    BootyClickHooks::guideRunning = [] { return GuideDataMgr::Instance().Current != nullptr; };
    BattleClientHooks::IsGuideRunning = [] { return GuideDataMgr::Instance().Current != nullptr; };
    // A stage end breaks only the guide that runs; the others stay armed for what follows the battle.
    BattleClientHooks::BreakGuide = [] {
        if (GuideInfo* current = GuideDataMgr::Instance().Current) current->Break();
    };
    BattleClientHooks::ClearGuideBattleDropFlag = [] { GuideDataMgr::Instance().m_isBattleDropItem = false; };
}

// The HUD's touch panel, for as long as that panel lives.
std::optional<GuideHooks::TouchPanel> HudTouchPanel() {
    UIManager* mgr = UISys::Mgr();
    BattleMainUI* hud = mgr ? mgr->GetWindow<BattleMainUI>() : nullptr;
    // A caller gets either nothing or a panel with all its functions set: without a UI manager, a
    // created HUD or its panel the answer is nullopt.
    if (hud == nullptr || !hud->IsCreated() || hud->TouchPanel == nullptr) return std::nullopt;
    BattleMainTouchPanel* panel = hud->TouchPanel;
    // The functions below may be called after the HUD is gone, and the raw panel pointer cannot
    // tell. Each one therefore asks the weak token first; a press that comes too late does nothing
    // instead of reaching a destroyed panel.
    std::weak_ptr<const void> token = panel->LivenessToken();
    GuideHooks::TouchPanel out;
    out.alive = [token] { return !token.expired(); };
    out.pointerDown = [panel, token](Engine::PointerEventData& data) {
        if (!token.expired()) panel->OnPointDown(data.position);
    };
    out.pointerUp = [panel, token](Engine::PointerEventData&) {
        if (!token.expired()) panel->OnPointUp();
    };
    return out;
}

// What the guide's battle steps ask of the running battle: the session, its actors and drops, the HUD.
void FillBattleHooks() {
    GuideHooks::IsInBattle = [] { return BattleSys::Instance().IsRunningBattle() && BattleSys::Instance().IsInBattle(); };
    GuideHooks::IsQuitBattle = [] { return BattleSys::Instance().IsQuitBattle(); };
    GuideHooks::IsVisitMode = [] { return BattleCoreSys::Instance().IsVisitMode(); };
    // The guide holds the battle as the pick and pause windows do: each lets go of its own hold only,
    // so neither resumes a battle the other still holds.
    GuideHooks::PauseGame = [](bool pause) {
        if (pause) {
            // Hold and Release must be given the same key, or the guide's hold would stay behind
            // when a later step resumes the battle.
            BattlePauseHolders::Instance().Hold(GuideWiring::kPauseHolder);
        } else {
            BattlePauseHolders::Instance().Release(GuideWiring::kPauseHolder);
        }
    };
    GuideHooks::FirstMonsterPosition = []() -> std::optional<Engine::Vector3> {
        GameActor* monster = ActorManager::Instance().GetFisrtMonsterActor();
        // No monster gives nullopt rather than a zero vector, which would read as a real place on
        // the map. The drop position below follows the same rule.
        if (monster == nullptr) return std::nullopt;
        return monster->Position();
    };
    GuideHooks::DropItemPosition = [](uint32_t itemId) -> std::optional<Engine::Vector3> {
        DropItemVisual* drop = DropItemMgr::Instance().GetDropItemByItemID(itemId);
        if (drop == nullptr) return std::nullopt;
        return drop->GetPostion();
    };
    GuideHooks::SetDropItemRadius = [](uint32_t itemId, float radius) {
        if (DropItemVisual* drop = DropItemMgr::Instance().GetDropItemByItemID(itemId)) drop->SetCheckRaduis(radius);
    };
    // The hook is the function itself, not its result: each call looks up the HUD of that moment,
    // so a panel from an earlier battle is not handed out again.
    GuideHooks::GetBattleTouchPanel = &HudTouchPanel;
}

// The unlock queue's first-charge step and idle hint, and the advert preload after the first guide.
void FillQueueHooks() {
    GuideHooks::IsActivtyOpen = [](int32_t type) { return ActivityDataMgr::Instance().IsActivtyOpen(type); };
    GuideHooks::ShowCommonButtonTip = [](const std::string& title, const std::string& content, const std::string& button,
                                         std::function<void()> onButton, std::function<void()> onClose) {
        // The parameter object takes the content before the title, the reverse of the hook's own
        // order. Both are strings, so swapping them would still compile and show each in the
        // other's place.
        auto param = std::make_shared<CommonButtonTipUIParam>(content, title, button, CommonButtonColor::ORANGE, std::move(onButton));
        param->OnClickCloseBtn = std::move(onClose);
        // If no ICommUI answers, no window opens and neither callback runs, so a queue step
        // waiting on them gets no word.
        if (auto* ui = GameEvent::Get<ICommUI>()) ui->ShowCommonButtonTipUI(param);
    };
    GuideHooks::PreLoadAfterGuide = [] { AdDataMgr::Instance().PreLoadAfterGuide(); };
}

void FillTaskHooks() {
    MainScreenHooks::GetCurGuideTask = [] { return BeginnerGuideDataMgr::Instance().GetCurGuideTaskData(); };
    MainScreenHooks::GetGuideTaskCfg = [](uint32_t taskId) {
        return BeginnerGuideDataMgr::Instance().GetTaskInfoById(static_cast<int32_t>(taskId));
    };
    MainScreenHooks::RegisterCheck(MainCheck::GuideTaskAward, [] { return BeginnerGuideDataMgr::Instance().CheckTaskAwardIsHave(); });
    MainScreenHooks::RegisterCheck(MainCheck::GuideTaskTodayFirst, [] { return BeginnerGuideDataMgr::Instance().IsTodayFirstClick(); });
    MainScreenHooks::RegisterCheck(MainCheck::GuideTaskClicked, [] { return BeginnerGuideDataMgr::Instance().Clicked(); });
    // GuideTourEntries opens the window by this same name, so the two texts must agree. The jump's
    // arguments are ignored.
    UIJumpTargets::Register("GuideTaskUI", [](std::span<const uint32_t>, std::function<void()> onOpened) {
        UIManager* mgr = UISys::Mgr();
        if (mgr == nullptr) return;
        mgr->ShowWindowAsync<GuideTaskUI>([onOpened](GuideTaskUI* window) {
            if (window == nullptr) return;
            // Init runs before onOpened, so whoever asked for the window finds it initialised.
            window->Init();
            if (onOpened) onOpened();
        });
    });
}

void FillNoticeHooks() {
    LoginUIController::showNotifyUI = [](const std::string& text) {
        UIManager* mgr = UISys::Mgr();
        if (mgr == nullptr) return;
        // The board opens in place, without the pop-in tween.
        mgr->ShowWindowAsync<GameNotifyUI>(
            [text](GameNotifyUI* window) {
                // The text is captured by value because the window may arrive after the caller's
                // string is gone.
                if (window != nullptr) window->Init(text);
            },
            false, false);
    };
    CommonUIWindows::showGameWorldTip = [](const std::shared_ptr<net::CSBroadcastNotifyRes>& msg) {
        UIManager* mgr = UISys::Mgr();
        if (mgr == nullptr || msg == nullptr) return;
        // A tip window that is already created takes the message directly. Otherwise one is
        // opened, and the captured shared pointer keeps the message alive until the window is
        // there to receive it.
        if (GameWorldTip* tip = mgr->GetWindow<GameWorldTip>(); tip != nullptr && tip->IsCreated()) {
            tip->AddMessage(msg);
            return;
        }
        mgr->ShowWindowAsync<GameWorldTip>([msg](GameWorldTip* tip) {
            if (tip != nullptr) tip->AddMessage(msg);
        });
    };
}

// The windows of the tour, each with its opener.
std::vector<WindowTourEntry> GuideTourEntries() {
    // These openers rely on Register having run: the jump target and showGameWorldTip are set
    // there. They take the same routes as the game, so the tour exercises the hooks as well as the
    // windows.
    return {
        {"beginner tasks", "GuideTaskUI", [] { UIJumpTargets::Open("GuideTaskUI", {}); }},
        // The login service's notices, as at login: the board shows their pages.
        {"notice board", "GameNotifyUI", [] { LoginSys::Instance().LoadNotify(); }},
        {"function-unlocked notice", "FuncOpenUI",
         [] {
             if (auto* ui = GameEvent::Get<IFuncOpenUI>()) ui->ShowFuncOpenUI(ResDef::FuncType::FUNC_TYPE_ZHUJUE);
         }},
        {"world tip", "GameWorldTip",
         [] {
             // The message is made up here, so the tip can be shown without waiting for a
             // broadcast from the server.
             auto msg = std::make_shared<net::CSBroadcastNotifyRes>();
             msg->Msg = "欢迎来到世界";
             CommonUIWindows::showGameWorldTip(msg);
         }},
    };
}

}  // namespace

void GuideWiring::Register(LogicSysRegistry& registry) {
    // The two logic systems are checked one by one because the registry belongs to the caller and
    // may differ between calls, while the controllers, data modules and hooks further down are
    // global.
    if (!registry.Contains("UnlockUIController")) {
        registry.Register("UnlockUIController", []() -> ILogicSys& { return UnlockUIController::Instance(); });
    }
    if (!registry.Contains("BeginnerGuideDataMgr")) {
        registry.Register("BeginnerGuideDataMgr", []() -> ILogicSys& { return BeginnerGuideDataMgr::Instance(); });
    }
    UIControllerRegistry& controllers = UIControllerRegistry::Global();
    // This controller's name doubles as the mark that the global part is done. If it were
    // registered elsewhere first, the data modules, the routine runner and all the hooks below
    // would be skipped.
    if (controllers.Contains("FuncOpenUIController")) return;
    controllers.Register("FuncOpenUIController", [] { return std::make_unique<FuncOpenUIController>(); });
    RegisterGuideModules(DataCenterRegistry::Global());
    // The windows' stepped routines run on the guide's delay runner from now on.
    UIRoutineRunner::Install(&GuideDelayAction::Instance().Routines());
    FillGateHooks();
    FillGuideHooks();
    FillBattleHooks();
    FillQueueHooks();
    FillTaskHooks();
    FillNoticeHooks();
}

bool GuideWiring::PlayStep() {
    GuideInfo* current = GuideDataMgr::Instance().Current;
    // False is kept for "no guide runs". In all other cases the answer is true, even when nothing
    // was pressed, so the headless player touches nothing else while a guide is active.
    if (current == nullptr) return false;
    GuideUI* ui = GuideTools::FindGuideUI();
    if (ui == nullptr) return true;
    for (GuideWidget* widget : ui->Widgets()) {
        auto* replica = dynamic_cast<GuideReplicaWidget*>(widget);
        Engine::SceneObject* copy = replica ? replica->gameObject() : nullptr;
        // Widgets that are no replica, have no copy yet or have lost their target cannot be
        // pressed; the loop goes on to the next one.
        if (copy == nullptr || !replica->m_target) continue;
        Engine::Debug::Log(StringFormat::Format("guide {0}: the overlay points at {1}; the player presses it", current->m_guideID,
                                                replica->m_target->sceneObject()->name()));
        // The tap lands on the copy above the dark layer, which hands it to the real control.
        Engine::PointerEventData tap;
        Engine::ExecuteEvents::Execute(copy, tap, Engine::EventTriggerType::PointerClick);
        // One tap per call. The tap's handlers run inside Execute and may move the guide on, so
        // the loop must not continue over widgets that could have changed.
        return true;
    }
    return true;
}

bool GuideWiring::TourStep() {
    // Built on the first call and kept, so the tour's place in its list survives from one call to
    // the next.
    static WindowTour tour(GuideTourEntries());
    return tour.Step();
}

std::vector<std::string> GuideWiring::DefaultHooks() { return GuideHooks::DefaultHookNames(); }

}  // namespace KyvGame
