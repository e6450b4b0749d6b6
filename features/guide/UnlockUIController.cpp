/*
 * Shows the main screen's unlock notices, popups and hints one after another, so that two never
 * compete for the player. The controller holds an ordered chain of steps and starts the first when
 * the main screen appears or after a step asks for a re-check. A started step either opens
 * something and waits for its close event, or ends at once; ending hands control back to the
 * controller, which starts the next step. Steps collect what they have to show through event
 * listeners, even while no pass runs. Logout clears the pass state, so each role begins with a
 * fresh chain.
 */
#include "features/guide/UnlockUIController.h"

#include "config/mgr/FuncOpenCfgMgr.h"
#include "config/mgr/HeroConfigMgr.h"
#include "config/mgr/ParamConfigMgr.h"
#include "config/schema/Chapter.h"
#include "core/events/GameEvent.h"
#include "core/events/schema/LogicEvents.h"
#include "core/events/schema/UIEventsAToH.h"
#include "core/events/schema/UIEventsHToZ.h"
#include "core/text/TextConfigMgr.h"
#include "core/util/TimeUtil.h"
#include "engine/Routine.h"
#include "features/guide/FuncOpenMgr.h"
#include "features/guide/GuideEngine.h"
#include "features/guide/GuideHooks.h"
#include "features/guide/GuideUtil.h"
#include "session/datacenter/DataCenterSys.h"
#include "session/player/ActorHelper.h"
#include "session/player/BoxNetMgr.h"
#include "session/player/PlayerData.h"
#include "session/player/PlayerDataHooks.h"
#include "ui/common/UIJumpMgr.h"
#include "ui/framework/UIManager.h"
#include "ui/framework/UISys.h"

namespace KyvGame {

namespace {

constexpr int32_t kGuaJiShowTipInterval = 212;
constexpr int32_t kActivityFirstCharge = 2;
constexpr int32_t kFirstChargeTypeFirst = 1;
constexpr int32_t kDifficultNormal = 1;
constexpr int32_t kChapterTypeNormal = 1;

// False without a UI manager; a window that is still listed but already freed counts as closed.
bool WindowOpen(std::string_view name) {
    UIManager* mgr = UISys::Mgr();
    UIWindow* w = mgr ? mgr->GetUIWindowByType(std::string(name)) : nullptr;
    return w != nullptr && !w->IsFreed();
}

template <class F>
void Listen(UnlockProgress* owner, int32_t eventId, F&& fn) {
    GameEvent::AddListener(eventId, EventListener::Callable(owner, std::forward<F>(fn)));
}

}  // namespace

// ---- base

void UnlockProgress::EndProgress() { UnlockUIController::Instance().OnProgressEnd(this); }

// Does not start a pass directly: OnUpdate picks the request up and runs Check after a delay, so
// several requests close together end in one pass.
void UnlockProgress::RequestReCheck() { UnlockUIController::Instance().MakeDrity(); }

// ---- 0 kept skill

void ShowKeppSkillProgress::Init() {
    // The close event arrives wherever the window was opened from; OnProgressEnd ignores it unless
    // this step is the current one of a running pass.
    Listen(this, ICommUI_Event::OnKeepSkillUIClose(), [this] {
        if (GuideHooks::ClearKeepSkillData) GuideHooks::ClearKeepSkillData();
        EndProgress();
    });
}

// Pattern shared by the steps: open a window and return, leaving the close event to end the step,
// or call EndProgress so that the chain moves on.
void ShowKeppSkillProgress::StartProgress() {
    if (GuideUtil::Ask(GuideHooks::CheckKeepSkillOpen)) {
        if (auto* comm = GameEvent::Get<ICommUI>()) comm->ShowKeepSkillUI();
        return;
    }
    EndProgress();
}

// ---- 1 function notices

void UnlockFuncProgress::Init() {
    Listen(this, IFuncOpenLogic_Event::OnFuncOpen(), [this](ResDef::FuncType type) {
        const ResDef::FuncOpenConfig* cfg = FuncOpenCfgMgr::Instance().GetFuncOpenCfg(static_cast<uint32_t>(type));
        // Function types without a config row, or whose row does not ask for a hint, never enter
        // the queue.
        if (cfg == nullptr || cfg->UseOpenHint != 1) return;
        m_waitToShowQueue.push_back(static_cast<int32_t>(type));
        RequestReCheck();
    });
    // Each close pulls the next notice. With two types queued, the start shows the first, its
    // close shows the second, and the second close finds the queue empty and ends the step.
    Listen(this, IFuncOpenUI_Event::OnFuncOpenUIClose(), [this] { ShowNext(); });
}

void UnlockFuncProgress::StartProgress() { ShowNext(); }

void UnlockFuncProgress::ShowNext() {
    if (m_waitToShowQueue.empty()) {
        EndProgress();
        return;
    }
    const int32_t type = m_waitToShowQueue.front();
    // Removed before the window opens, so a close event raised during that call already sees the
    // next entry.
    m_waitToShowQueue.pop_front();
    if (auto* ui = GameEvent::Get<IFuncOpenUI>()) ui->ShowFuncOpenUI(static_cast<ResDef::FuncType>(type));
}

// ---- 2, 3 chapter

void UnlockChapterProgressBase::Init() {
    Listen(this, IActorLogicEvent_Event::OnMainPlayerLevelDataChange(), [this] { OnLevelDataChange(); });
}

// Back to -1, the "nothing seen yet" mark, so the next role's first chapter is not compared with
// this role's.
void UnlockChapterProgressBase::OnRoleLogout() {
    m_needShowUnlockUI = false;
    m_lastMaxUnlockChapterId = -1;
}

void UnlockChapterProgressBase::OnLevelDataChange() {
    const int32_t chapter = ActorHelper::GetCurUnlockLevelID(kDifficultNormal, kChapterTypeNormal);
    // The first report after login only sets the baseline: going from -1 to 5 shows nothing, while
    // 5 to 6 raises the flag if chapter 6 has a config that is not locked.
    if (chapter != m_lastMaxUnlockChapterId && m_lastMaxUnlockChapterId != -1) {
        const ResDef::ChapterConfig* cfg = PlayerDataHooks::GetChapterCfg ? PlayerDataHooks::GetChapterCfg(chapter) : nullptr;
        if (cfg != nullptr && cfg->IsLocked != 1) m_needShowUnlockUI = true;
    }
    m_lastMaxUnlockChapterId = chapter;
    // The flag stays up until the step runs, so further level data changes ask again while an
    // unlock is still pending.
    if (m_needShowUnlockUI) RequestReCheck();
}

void UnlockChapterHeroProgress::Init() {
    UnlockChapterProgressBase::Init();
    Listen(this, ILevelUI_Event::OnUnlockChapterResultUIClose(), [this] { EndProgress(); });
}

void UnlockChapterHeroProgress::StartProgress() {
    if (!m_needShowUnlockUI) {
        EndProgress();
        return;
    }
    // Lowered before the hero lookup, so a chapter that unlocks no heroes is dealt with once and
    // not retried in every pass.
    m_needShowUnlockUI = false;
    // The lower bound of 0 keeps the -1 mark from becoming 4294967295 in the unsigned cast.
    const auto heroes =
        HeroConfigMgr::Instance().GetUnlockHeroesByChapterID(static_cast<uint32_t>(std::max(m_lastMaxUnlockChapterId, 0)));
    if (heroes.empty() || !GuideHooks::ShowUnlockChapterResultUI) {
        EndProgress();
        return;
    }
    GuideHooks::ShowUnlockChapterResultUI(heroes);
}

void UnlockChapterSkillProgress::Init() {
    UnlockChapterProgressBase::Init();
    // The hero step listens to the same event. Only the step at the current index can advance the
    // chain, so one close never moves it twice.
    Listen(this, ILevelUI_Event::OnUnlockChapterResultUIClose(), [this] { EndProgress(); });
}

// Opens no window: it drops its own copy of the unlock flag and passes control on.
void UnlockChapterSkillProgress::StartProgress() {
    m_needShowUnlockUI = false;
    EndProgress();
}

// ---- 4 level up

void ShowLvUpProgress::Init() {
    Listen(this, IActorLogicEvent_Event::OnMainPlayerLevelChange(), [this] {
        if (ActorHelper::GetPlayerLevel() > m_previousLevel && m_canShowUpUI) RequestReCheck();
    });
    Listen(this, ICommUI_Event::OnLevelUpUIClose(), [this] { EndProgress(); });
}

// The level at login is the baseline, so only levels gained afterwards count as a level-up.
void ShowLvUpProgress::OnRoleLogin() {
    m_canShowUpUI = true;
    m_previousLevel = ActorHelper::GetPlayerLevel();
}

void ShowLvUpProgress::StartProgress() {
    if (DataCenterSys::Instance().CurPlayerData() == nullptr) {
        EndProgress();
        return;
    }
    const uint32_t level = ActorHelper::GetPlayerLevel();
    BoxNetMgr& box = BoxNetMgr::Instance();
    // If the box flag is not set yet, m_previousLevel stays as it is and a later pass can still
    // show the whole gain. Logged in at 10 and now 12, the window gets 10 and 12, and 12 becomes
    // the new baseline.
    if (box.isNeedShowLevelUpUI && level > m_previousLevel && m_canShowUpUI) {
        const uint32_t from = m_previousLevel;
        box.isNeedShowLevelUpUI = false;
        m_previousLevel = level;
        if (auto* comm = GameEvent::Get<ICommUI>()) comm->ShowLevelUpUI(from, level);
        return;
    }
    // While showing is switched off, this pass takes the current level as seen without a window
    // and switches showing on for later gains.
    if (!m_canShowUpUI) {
        m_canShowUpUI = true;
        m_previousLevel = level;
    }
    EndProgress();
}

// ---- 5 first charge

void ShowFirstChargeProgress::Init() {
    Listen(this, IWelfareUI_Event::OnFirstChargeUIClose(), [this] {
        // Only a window opened by this step may end it; a first charge window opened from
        // elsewhere is ignored.
        if (!m_waitingClose) return;
        m_waitingClose = false;
        EndProgress();
    });
}

void ShowFirstChargeProgress::StartProgress() {
    // The && chain stops at the first failure, and an unset activity or draw hook counts as not
    // due.
    const bool due = FuncOpenMgr::Instance().CheckFuncOpen(static_cast<int32_t>(ResDef::FuncType::FUNC_TYPE_FIRST_CHARGE), false) &&
                     GuideHooks::IsActivtyOpen && GuideHooks::IsActivtyOpen(kActivityFirstCharge) &&
                     GuideHooks::HaveDrawFirCharge && !GuideHooks::HaveDrawFirCharge() && GuideUtil::Ask(GuideHooks::IsNeedShowFirstCharge);
    if (!due) {
        EndProgress();
        return;
    }
    if (GuideHooks::SetNeedShowFirstCharge) GuideHooks::SetNeedShowFirstCharge(false);
    // Set before the window opens, because the close listener ignores events while it is false.
    m_waitingClose = true;
    if (auto* welfare = GameEvent::Get<IWelfareUI>()) welfare->ShowFirstChargeUI(static_cast<ResDef::FirstChargeType>(kFirstChargeTypeFirst));
}

// ---- 6 target gifts

void TargetGiftProgress::Init() {
    auto due = [this] {
        if (GuideUtil::Ask(GuideHooks::HasToBeShowTargetGiftUI)) RequestReCheck();
    };
    // Both events can make a gift due. They only request a pass; the gift itself is taken off in
    // StartProgress.
    Listen(this, ITargetGiftUI_Event::CheckAutoTargetGiftUIPop(), due);
    Listen(this, IWelfareUI_Event::TargetGiftDataChange(), due);
    Listen(this, ITargetGiftUI_Event::OnTargetGiftUIRealClose(), [this] { EndProgress(); });
}

void TargetGiftProgress::StartProgress() {
    if (GuideUtil::Ask(GuideHooks::HasToBeShowTargetGiftUI) && GuideHooks::TryDequeueToBeShowTargetGift) {
        // A gift taken off while the hero display is open is dropped, not shown later.
        std::optional<uint32_t> gift = GuideHooks::TryDequeueToBeShowTargetGift();
        if (gift && !WindowOpen("DrawCardDisplayHeroUI")) {
            if (auto* welfare = GameEvent::Get<IWelfareUI>()) welfare->ShowTargetGiftUI(*gift, true);
            return;
        }
    }
    EndProgress();
}

// ---- 7 idle hint

void ShowGuaJiTipProgress::Init() {
    m_limitTime = ParamConfigMgr::Instance().GetFloatParam(kGuaJiShowTipInterval);
    Listen(this, ITourUI_Event::OnMainTourUIClose(), [this] { EndProgress(); });
}

void ShowGuaJiTipProgress::StartProgress() {
    const uint32_t start = GuideHooks::TourStartTimestamp ? GuideHooks::TourStartTimestamp() : 0;
    // Both values are widened to signed 64 bits first, so a start time ahead of the server clock
    // gives a negative span instead of wrapping to a huge one.
    const int64_t elapsed = static_cast<int64_t>(TimeUtil::GetServerSeconds()) - static_cast<int64_t>(start);
    // The limit is in hours and must be exceeded: with a limit of 2, 7200 seconds show nothing and
    // 7201 show the hint. A start of 0 means there is no tour to measure.
    if (m_showed || start == 0 || !GuideHooks::ShowCommonButtonTip ||
        static_cast<double>(elapsed) <= static_cast<double>(m_limitTime) * 3600.0) {
        EndProgress();
        return;
    }
    m_showed = true;
    // Closing the hint with its close button ends the step too, or the queue would wait for a tour
    // window that never opens.
    GuideHooks::ShowCommonButtonTip(
        G::R(20010029), G::R(20820001), G::R(20010001),
        [] { UIJumpTargets::Open("MainTourUI", {}); },
        [this] { EndProgress(); });
}

// ---- 8 battle pass

void ZhanLingProgress::Init() {
    Listen(this, IYueKaLogic_Event::OnZhanLingDialogClose(), [this] { EndProgress(); });
    Listen(this, IGuideLogic_Event::OnCloseWindow(), [this](std::string name) {
        if (!m_isWaiting || name != "OfficerUI") return;
        // Cleared before the retry, since StartProgress sets it again if the officer window still
        // counts as open.
        m_isWaiting = false;
        StartProgress();
    });
}

void ZhanLingProgress::StartProgress() {
    // At logout the officer window closes too: no dialog opens then.
    if (!UnlockUIController::InMainUI()) return;
    // Must come before the activity is taken: the step parks here with nothing consumed, and the
    // OnCloseWindow listener starts it again.
    if (WindowOpen("OfficerUI")) {
        m_isWaiting = true;
        return;
    }
    std::optional<int32_t> activity = GuideHooks::TakeZhanLingPopActivity ? GuideHooks::TakeZhanLingPopActivity() : std::nullopt;
    if (!activity) {
        EndProgress();
        return;
    }
    if (auto* yueKa = GameEvent::Get<IYueKaLogic>()) yueKa->OnOpenZhanLingDialog(static_cast<ResDef::ActivityType>(*activity));
}

// ---- 9 popup guide

void GuideProgress::Init() {
    Listen(this, IGuideLogic_Event::OnEndGuide(), [this](uint32_t guideID) {
        // Guides run outside this step too, so only the end of the guide it started counts; 0
        // means it started none.
        if (guideID != m_curTriggerGuideID || m_curTriggerGuideID == 0) return;
        m_curTriggerGuideID = 0;
        EndProgress();
    });
}

void GuideProgress::StartProgress() {
    GuideDataMgr& guides = GuideDataMgr::Instance();
    const uint32_t id = guides.m_popupGuideID;
    if (id == 0 || guides.IsGuideFinished(id)) {
        guides.m_popupGuideID = 0;
        EndProgress();
        return;
    }
    const bool started = guides.TryPerformGuide(id);
    // Cleared whether or not the guide started, so a popup guide gets one attempt and does not
    // come back in the next pass.
    guides.m_popupGuideID = 0;
    if (started) {
        m_curTriggerGuideID = id;
        return;
    }
    EndProgress();
}

// ---- controller

UnlockUIController::UnlockUIController() {
    // The order of these calls is the order in which popups appear, because OnProgressEnd walks
    // the list by index. A new step's place here decides what it waits for.
    m_unlockProgresses.push_back(std::make_unique<ShowKeppSkillProgress>());
    m_unlockProgresses.push_back(std::make_unique<UnlockFuncProgress>());
    m_unlockProgresses.push_back(std::make_unique<UnlockChapterHeroProgress>());
    m_unlockProgresses.push_back(std::make_unique<UnlockChapterSkillProgress>());
    m_unlockProgresses.push_back(std::make_unique<ShowLvUpProgress>());
    m_unlockProgresses.push_back(std::make_unique<ShowFirstChargeProgress>());
    m_unlockProgresses.push_back(std::make_unique<TargetGiftProgress>());
    m_unlockProgresses.push_back(std::make_unique<ShowGuaJiTipProgress>());
    m_unlockProgresses.push_back(std::make_unique<ZhanLingProgress>());
    m_unlockProgresses.push_back(std::make_unique<GuideProgress>());
}

UnlockUIController::~UnlockUIController() = default;

bool UnlockUIController::OnInit() {
    for (auto& step : m_unlockProgresses) step->Init();
    GameEvent::AddListener(ICommUI_Event::MainUIShowed(), EventListener::Callable(this, [this] { Check(); }));
    return true;
}

void UnlockUIController::ResetForTests() {
    RoutineMgr::Instance().StopRoutine(m_delayCheck);
    m_idx = 0;
    m_isInProgress = m_bNeedReCheck = m_drity = m_isChcek = false;
    OnInit();
}

// The HUD must be fully created and past loading; a window that merely exists is not enough to put
// popups over.
bool UnlockUIController::InMainUI() {
    UIManager* mgr = UISys::Mgr();
    UIWindow* hud = mgr ? mgr->GetUIWindowByType("GameMainUI") : nullptr;
    return hud != nullptr && hud->IsCreated() && !hud->IsInLoading();
}

void UnlockUIController::Check() {
    if (!InMainUI()) return;
    if (m_isInProgress) {
        // Requests during a pass collapse into one flag, which leads to a single new pass when the
        // chain ends.
        m_bNeedReCheck = true;
        return;
    }
    if (m_unlockProgresses.empty()) return;
    // Flag and index must be set before the first step starts: a step with nothing to show calls
    // OnProgressEnd inside StartProgress, and would be ignored there otherwise.
    m_isInProgress = true;
    m_idx = 0;
    m_unlockProgresses[0]->StartProgress();
}

void UnlockUIController::OnProgressEnd(UnlockProgress* progress) {
    // After a full pass the index equals the number of steps, so close events arriving later stop
    // here.
    if (m_idx < 0 || m_idx >= static_cast<int32_t>(m_unlockProgresses.size())) return;
    // Only a running pass moves on. A step ending while none runs (its window opened elsewhere, or the
    // pass stopped off the main screen) would otherwise start the later steps outside any pass, and the
    // next Check would start a second pass beside them: two popups at once, sharing one index.
    if (m_unlockProgresses[static_cast<size_t>(m_idx)].get() != progress || !m_isInProgress) return;
    // Leaving the main screen drops the rest of the pass and any noted re-check; the next
    // MainUIShowed begins again at step 0.
    if (!InMainUI()) {
        m_isInProgress = false;
        m_bNeedReCheck = false;
        return;
    }
    ++m_idx;
    if (m_idx < static_cast<int32_t>(m_unlockProgresses.size())) {
        m_unlockProgresses[static_cast<size_t>(m_idx)]->StartProgress();
        return;
    }
    // Both flags are lowered before Check, which would otherwise see a running pass and only note
    // another re-check.
    m_isInProgress = false;
    if (m_bNeedReCheck) {
        m_bNeedReCheck = false;
        Check();
    }
}

void UnlockUIController::OnUpdate() {
    // Off the main screen the request is kept, not dropped, and is served once the HUD is ready.
    if (!m_drity || !InMainUI()) return;
    if (!m_isChcek) {
        m_isChcek = true;
        std::weak_ptr<const void> alive = LivenessToken();
        m_delayCheck = RoutineMgr::Instance().StartGlobalRoutine(
            "UnlockUIController DelayCheck", [](UnlockUIController* self, std::weak_ptr<const void> token) -> Engine::Routine {
                co_await Engine::WaitForSeconds{kDelayCheck};
                // The controller may be destroyed during the wait, so self is not touched unless
                // its token is still alive.
                if (token.expired()) co_return;
                self->Check();
                self->m_isChcek = false;
            }(this, alive));
    }
    // Cleared even when a delay is already running, since the Check at its end covers this request
    // too.
    m_drity = false;
}

void UnlockUIController::OnRoleLogin() {
    for (auto& step : m_unlockProgresses) step->OnRoleLogin();
}

void UnlockUIController::OnRoleLogout() {
    for (auto& step : m_unlockProgresses) step->OnRoleLogout();
    // A pass of this role must not hold the next one's queue.
    RoutineMgr::Instance().StopRoutine(m_delayCheck);
    m_idx = 0;
    m_isInProgress = false;
    m_bNeedReCheck = false;
    m_drity = false;
    // The stopped routine can no longer lower this flag; left true, it would keep OnUpdate from
    // starting a delayed check for the next role.
    m_isChcek = false;
}

}  // namespace KyvGame
