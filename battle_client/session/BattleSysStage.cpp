// The end of a stage, the kept request and its re-send, the server's room status, and leaving.
#include <memory>

#include "battle_client/driver/BattleCoreSys.h"
#include "battle_client/scene/CameraMgr.h"
#include "battle_client/session/BattleClientHooks.h"
#include "battle_client/session/BattleNetMgr.h"
#include "battle_client/session/BattleSys.h"
#include "battle_client/session/LevelCfgMgr.h"
#include "config/mgr/ParamConfigMgr.h"
#include "core/app/DLogger.h"
#include "core/app/GameRuntime.h"
#include "core/app/GameTime.h"
#include "core/app/GameTimer.h"
#include "core/events/GameEvent.h"
#include "core/events/schema/UIEventsAToH.h"
#include "core/services/CoreHooks.h"
#include "core/services/DEngineUtil.h"
#include "core/services/DPlatform.h"
#include "core/text/TextConfigMgr.h"
#include "core/util/StackTrace.h"
#include "core/util/GameUtilTypes.h"
#include "core/util/WukPlatform.h"
#include "core/util/WukUtil.h"
#include "engine/SceneObject.h"
#include "platform/DWukLib.h"
#include "platform/webgl/WebGLHelper.h"
#include "protocol/package/CSPkg.h"
#include "protocol/schema/ChapterFlow.h"
#include "session/login/AccountAuthMgr.h"
#include "startup/resource/DResources.h"
#include "ui/common/UIJumpMgr.h"
#include "ui/framework/UIManager.h"
#include "ui/framework/UISys.h"

namespace KyvGame {

namespace {

// Values of the server's BattleStatus that CheckServerStatusMatch tells apart; any other value is
// judged by level and client state alone.
constexpr int32_t kBattleStatusFinStage = 5;
constexpr int32_t kBattleStatusFree = 7;
// "The battle has ended": a stage end the server never gets leaves the battle.
constexpr int32_t kTextBattleOver = 21041313;

void Tip(int32_t textId) { CoreHooks::ShowTip(G::R(textId)); }

}  // namespace

void BattleSys::OnBattleEnd() {
    // A client-only battle sends no report. The level number moves on by one, and when no level
    // has that number the result window opens without chapter data.
    if (m_clientOnly) {
        ++m_curGMPlayLvlId;
        if (!LevelCfgMgr::Instance().GetLevelBaseCfg(m_curGMPlayLvlId)) {
            if (auto* ui = GameEvent::Get<IBattleUI>()) ui->ShowBattleResultUI(nullptr);
        }
        return;
    }
    ReqBattleFin(true);
}

// With a server, stopping only sends the report, and the session stays until something else leaves
// it. The flag is turned round on the way: a failed fight reports isBattleEnd as false.
void BattleSys::StopBattle(bool fromFightFailed) {
    if (!m_clientOnly) {
        ReqBattleFin(!fromFightFailed);
        return;
    }
    // The record has to be saved before LeaveBattle, which destroys the battle that the driver
    // would save.
    if (BattleClientHooks::SaveBattleRecord && BattleClientHooks::SaveBattleRecord() &&
        WukGame::DPlatform::IsPcOrEditorPlatform() && !GameRuntime::IsSkillEditor()) {
        BattleCoreSys::Instance().SaveCurBattleRecord();
    }
    LeaveBattle(true, false, nullptr, 0);
}

void BattleSys::ReqBattleFin(bool isBattleEnd) {
    std::unique_ptr<net::CSPkg> pkg = BattleNetMgr::Instance().LevelFinStageReq(isBattleEnd);
    SetCurBattleState(ClientBattleState::WaitFinStage);
    // Noted before the move below, after which pkg is null whether or not a report was built.
    const bool sent = pkg != nullptr;
    KeepWaitReq(std::move(pkg));
    m_isQuitBattle = true;
    if (BattleClientHooks::IsGuideRunning && BattleClientHooks::IsGuideRunning() && BattleClientHooks::BreakGuide)
        BattleClientHooks::BreakGuide();
    if (!sent) {
        // No report can be answered, so waiting would never end: leave; the server offers the
        // unfinished level again. The end of a level arrives inside the battle's own step, which
        // still runs on the battle being left: the leave waits until the step has returned.
        Tip(kTextBattleOver);
        if (CoreHooks::ReportException)
            CoreHooks::ReportException("ReqBattleFin no report", "the stage-finish report could not be filled",
                                       CurrentStackTrace());
        m_leaveAfterStep = true;
    }
}

void BattleSys::LeaveIfAsked() {
    // The flag is cleared before leaving, so one request leads to one leave. The battle may have
    // been left another way since the flag was set, hence the check on m_runningBattle.
    if (!m_leaveAfterStep) return;
    m_leaveAfterStep = false;
    if (m_runningBattle) LeaveBattle(true, false, nullptr, 0);
}

// Works like ReqBattleFin: the request is kept for re-sending, and the waiting state tells
// CheckServerStatusMatch that an answer is still due.
void BattleSys::OpenNextStage() {
    std::unique_ptr<net::CSPkg> pkg = BattleNetMgr::Instance().OpenNextStage();
    SetCurBattleState(ClientBattleState::WaitGoNext);
    KeepWaitReq(std::move(pkg));
}

void BattleSys::OnBattleFinish(const net::CSNotifyFinChapter& notify) {
    // The chapter is over: nothing is left to hold paused.
    if (BattleClientHooks::ReleaseBattlePauses) BattleClientHooks::ReleaseBattlePauses();
    // The notice is only borrowed for this call, so the window gets a shared copy that it can hold
    // for as long as it is open.
    auto copy = std::make_shared<net::CSNotifyFinChapter>();
    notify.CopyTo(*copy);
    if (auto* ui = GameEvent::Get<IBattleUI>()) ui->ShowBattleResultUI(copy);
}

bool BattleSys::IsStatusTimeout() const {
    const float timeout = ParamConfigMgr::Instance().GetFloatParam(ResDef::FuncIdDef::BattleRetryNetPkgTimeout);
    // Unscaled time keeps the wait the same length when the game is paused or sped up. With a
    // stamp of 100 and a time-out of 5, the moment 105 is still in time and anything later is not.
    if (GameTime::unscaledTime <= m_statusTime + timeout) return false;
    DLogger::Warning("battle fin req timeout {0}", timeout);
    return true;
}

bool BattleSys::CheckIsSameUnFinishBattle(const net::CSNotifyUnFinishLevelData& notify) const {
    const ResDef::LevelBaseConfig* level = m_dataMgr.LevelBaseCfg();
    return m_runningBattle && level && notify.LevelInfo.LevelID == level->ChapterID &&
           notify.LevelInfo.Difficult == level->Difficult;
}

// In an SDK build the logout goes through the platform library; otherwise the account manager is
// called directly.
void BattleSys::LogoutAccount() {
    if (WukPlatform::IsSDKVersion()) {
        WukGame::DWukLib::GameToPlatformLogout();
    } else {
        AccountAuthMgr::Instance().OnPlatformLogout();
    }
}

// Compares the server's room with the client's battle and picks a way out: carry on, enter the
// stage again, leave, or log out. Notices that arrive while loading or outside a battle are
// ignored, since there is no settled state to compare.
void BattleSys::CheckServerStatusMatch(const net::CSNotifyLevelRoomStatus& notify) {
    const ClientBattleState state = m_battleState;
    const bool waiting = state == ClientBattleState::WaitFinStage || state == ClientBattleState::WaitGoNext;
    if (state != ClientBattleState::InBattle && !waiting) return;
    DLogger::Warning("[BattleStatus]check. clientStatus:{0}. svrStatus:{1}. clientLevelId:{2}. svrLevelId:{3}. isSingleMode:{4}",
                     static_cast<int32_t>(state), notify.BattleStatus, m_dataMgr.LevelId(), notify.LevelID, m_isSingleMode);
    if (notify.BattleStatus == kBattleStatusFree) {
        // Only a single-mode client that waits for an answer can recover from a free room; in any
        // other case the account is logged out. Re-sending stops first, so the old request does
        // not go out while the unfinished level is being asked for.
        if (m_isSingleMode && waiting) {
            PauseResend();
            Tip(21041312);
            DLogger::Warning("[Battle]CheckServerStatusMatch. svr status is free. QueryUnFinishBattle. svrLevelId:{0}.svrStatus:{1}",
                             notify.LevelID, notify.BattleStatus);
            BattleNetMgr::Instance().QueryUnFinishLevelReq([this](bool haveUnFinishLevel) {
                if (haveUnFinishLevel) return;
                Tip(21041313);
                // The battle may already have been left when this answer comes, so the flag is
                // checked again before leaving.
                if (m_runningBattle) LeaveBattle(true, false, nullptr, 0);
            });
        } else {
            Tip(21041314);
            LogoutAccount();
        }
        return;
    }
    const ResDef::LevelBaseConfig* level = m_dataMgr.LevelBaseCfg();
    // Both level and difficulty must match. Without a level config the battle counts as a
    // different one and ends in the leave at the bottom.
    const bool sameLevel = level && static_cast<uint32_t>(notify.LevelInfo.LevelID) == level->LevelID &&
                           notify.LevelInfo.Difficult == level->Difficult;
    if (sameLevel) {
        if (notify.BattleStatus == kBattleStatusFinStage && state == ClientBattleState::WaitFinStage && m_isSingleMode) {
            // The server has the report.
            DropWaitReq();
        } else if (state == ClientBattleState::InBattle) {
            // The server is asked to enter the stage that the client is in, using the client's
            // level, stage and battle id. The kept request is dropped first so that it is not
            // re-sent alongside.
            DropWaitReq();
            BattleNetMgr::Instance().ForceEnterStageReq(static_cast<int32_t>(m_dataMgr.LevelId()), m_dataMgr.GetCurStage(),
                                                        m_dataMgr.BattleGID);
        } else {
            // Reached by a waiting client whose state the server does not confirm, for example one
            // in WaitGoNext on the same level.
            Tip(21041317);
            LogoutAccount();
        }
        return;
    }
    Tip(21041315);
    DropWaitReq();
    // The old battle is left before the request goes out, and the request carries zeros in place
    // of the level, stage and battle id sent for a matching level.
    if (m_runningBattle) LeaveBattle(true, false, nullptr, 0);
    BattleNetMgr::Instance().ForceEnterStageReq(0, 0, 0);
}

void BattleSys::BackToHome() {
    // LeaveBattle does not check for itself whether a battle runs, so the guard keeps a second
    // call from repeating the teardown and opening the main screen again.
    if (m_runningBattle) LeaveBattle(true, false, nullptr, 0);
}

// Takes the battle down in a fixed order: time scale, scene, windows, driver, then the loading
// routine and memory. With jumpMain the shared roots and caches go too and the main screen opens;
// with isCutLevel the battle windows stay open. The action may be empty.
void BattleSys::LeaveBattle(bool jumpMain, bool isCutLevel, const std::function<void()>& action, int32_t jumpID) {
    m_leaveAfterStep = false;
    // No window or guide step keeps a battle that is gone paused (the next one would stay paused).
    if (BattleClientHooks::ReleaseBattlePauses) BattleClientHooks::ReleaseBattlePauses();
    // Back to speed 1 first, as a battle left while paused would otherwise leave scaled time at 0.
    // The player's chosen speed is kept.
    DefaultGameTimeScale();
    m_levelBuilder.DestroyScrollSceneSys();
    // The map stays when m_nextMapId names the one already built; with 0 it is destroyed.
    m_levelBuilder.OnDestroy(m_nextMapId);
    m_receiveAndResendCtrl.OnLeaveBattle();
    if (!isCutLevel) {
        if (auto* ui = GameEvent::Get<IBattleUI>()) ui->CloseAllBattleUI(true);
    }
    BattleCoreSys& driver = BattleCoreSys::Instance();
    // The driver may have no battle yet, for instance when the level is left during loading.
    if (driver.CurrentBattle()) driver.DestroyBattle();
    if (UIManager* mgr = UISys::Mgr()) {
        if (Engine::Transform* bubbles = mgr->DialogRootTransform.get()) Engine::Destroy(bubbles->sceneObject());
    }
    if (jumpMain) DLogger::Warning("Leave Battle to home UI");
    if (BattleClientHooks::ClearDurEffect) BattleClientHooks::ClearDurEffect(false);
    if (jumpMain) {
        m_mapEffMgr.Destroy();
        ForceDestroyRoot();
        if (BattleClientHooks::ClearDurEffect) BattleClientHooks::ClearDurEffect(true);
        if (BattleClientHooks::ClearFrameSpriteCache) BattleClientHooks::ClearFrameSpriteCache();
        // Runs after the roots, effects and sprite cache are gone, so that what they held can
        // count as unused.
        WukGame::DResources::UnloadUnusedAssets();
        WukUtil::CollectGC();
        LeaveBattleShowGameMainUI(jumpID);
    }
    GetCameraMgr().OnLeaveBattle();
    // A loading routine left running would go on to start the level that has just been left. The
    // reset also makes IsLevelLoading answer false.
    if (m_loadCorout) {
        RoutineMgr::Instance().StopRoutine(*m_loadCorout);
        m_loadCorout.reset();
    }
    // Runs with the battle destroyed and loading stopped, while IsRunningBattle still answers
    // true.
    if (action) action();
    WukGame::DEngineUtil::SetFrameRate(WukGame::DPlatform::IsWebGLPlatform() ? GetOutH5OrMiniFrameRate()
                                                                            : GetOutBattleFrameRate());
    // Empties the group that LevelBuilder::AddPreloadAsset fills for a level.
    if (WukGame::DPlatform::IsWebGLMode()) WebGLMiniGame::DWebGLHelper::ClearPreloadAsset(std::string(WebGLPreloadGroupKey::Preload4Level));
    ClearSysMemory();
    m_runningBattle = false;
}

void BattleSys::LeaveBattleShowGameMainUI(int32_t jumpID) {
    ICommUI* comm = GameEvent::Get<ICommUI>();
    if (!comm) return;
    // The main screen is opened behind the loading screen, which is told to finish only once the
    // main screen shows; the jump comes last. Each callback fetches the interface again, as it may
    // be gone by then, and jumpID is captured by value because the callbacks can outlive this
    // call.
    comm->ShowLoadingUI([this, jumpID] {
        ICommUI* loaded = GameEvent::Get<ICommUI>();
        if (!loaded) return;
        loaded->ShowGameMainUI([this, jumpID] {
            if (ICommUI* shown = GameEvent::Get<ICommUI>()) shown->OnLoadFinish();
            OnLevelbattleGameMianUIShow(jumpID);
        });
    });
}

void BattleSys::OnLevelbattleGameMianUIShow(int32_t jumpID) {
    // An explicit jump wins over the return to the chapter's own window.
    if (jumpID != 0) {
        UIJumpMgr::Instance().JumpUIWithDelay(static_cast<uint32_t>(jumpID), 0.2f);
        return;
    }
    const int32_t type = m_dataMgr.ChapterType();
    // Only types 2 to 6 have an entry window: 1 and 7 open nothing, 3 opens at once, and 4 waits
    // for the timer below.
    if (type < 2 || type > 6 || !BattleClientHooks::ShowChapterEntryWindow) return;
    if (type == 4) {
        // The climb tower opens on the next frame.
        GameTimerMgr::Instance().CreateOnceFrameTimer("ShowClimbTowerUI", [] {
            if (BattleClientHooks::ShowChapterEntryWindow) BattleClientHooks::ShowChapterEntryWindow(4);
        });
        return;
    }
    BattleClientHooks::ShowChapterEntryWindow(type);
}

}  // namespace KyvGame
