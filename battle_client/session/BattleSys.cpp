// The battle session: its roots, the starting of levels and the per-frame update.
#include "battle_client/session/BattleSys.h"

#include "battle/frame/StartLevelParam.h"
#include "battle_client/driver/BattleCoreSys.h"
#include "battle_client/driver/BattleHelper.h"
#include "battle_client/scene/CameraMgr.h"
#include "battle_client/session/BattleClientHooks.h"
#include "battle_client/session/BattleNetMgr.h"
#include "config/mgr/ParamConfigMgr.h"
#include "core/app/DLogger.h"
#include "core/app/GameRuntime.h"
#include "core/app/GameTime.h"
#include "core/events/GameEvent.h"
#include "core/events/schema/LogicEvents.h"
#include "core/events/schema/UIEventsAToH.h"
#include "core/events/schema/UIEventsHToZ.h"
#include "core/services/CoreHooks.h"
#include "core/services/DEngineUtil.h"
#include "core/services/DPlatform.h"
#include "core/text/TextConfigMgr.h"
#include "core/util/WukUtil.h"
#include "engine/SceneObject.h"
#include "net/game/GameClient.h"
#include "protocol/package/CSPkg.h"
#include "protocol/record/BattleRecordFile.h"
#include "protocol/schema/ChapterFlow.h"
#include "protocol/schema/LevelVerify.h"
#include "session/datacenter/DataCenterRegistry.h"
#include "startup/resource/DResources.h"
#include "ui/framework/UIManager.h"
#include "ui/framework/UISys.h"

namespace KyvGame {

namespace {

// "The battle has ended": a level that cannot start returns the player with this tip.
constexpr int32_t kTextBattleCannotStart = 21041313;

// The lookup can come back null, so each caller tests the result before using it.
ICommUI* Comm() { return GameEvent::Get<ICommUI>(); }

// The value is out of 100. With no loading UI registered the call does nothing, so the level start
// can report its steps without checking first.
void Progress(int32_t value) {
    if (ICommUI* comm = Comm()) comm->UpdateLoadingUIProgress(value, 100);
}

// Only a root without a parent is marked to survive scene loads; a child stays with the parent it
// hangs under.
Engine::Transform* MakeRoot(const char* name, Engine::Transform* parent) {
    Engine::SceneObject* go = Engine::SceneObject::Create(name);
    if (parent) {
        go->transform()->SetParent(parent, false);
    } else {
        Engine::DontDestroyOnLoad(go);
    }
    return go->transform();
}

}  // namespace

BattleSys::BattleSys() = default;

BattleSys::~BattleSys() = default;

// The two speed factors are read once here and kept, while the frame rates below are looked up on
// every call. In the skill editor no camera manager is made at this point; GetCameraMgr creates it
// on first request.
bool BattleSys::OnInit() {
    ParamConfigMgr& params = ParamConfigMgr::Instance();
    m_paramBattleDoubleSpeed = params.GetFloatParam(ResDef::FuncIdDef::BattleDoubleSpeed);
    m_paramBattleTripleSpeed = params.GetFloatParam(ResDef::FuncIdDef::BattleTripleSpeed);
    EnsureRoots();
    if (!GameRuntime::IsSkillEditor()) InitCameraMgr();
    m_mapEffMgr.Init(this);
    m_levelBuilder.Init(this);
    m_levelMgr.Init();
    m_receiveAndResendCtrl.Init();
    return true;
}

CameraMgr& BattleSys::GetCameraMgr() {
    if (CameraMgr* camera = CameraMgr::Battle()) return *camera;
    InitCameraMgr();
    // Looked up again after InitCameraMgr, and dereferenced untested: this relies on InitBattle
    // having set the instance.
    return *CameraMgr::Battle();
}

void BattleSys::InitCameraMgr() { CameraMgr::InitBattle(); }

// The battle root stands for all three: if it exists, the others are taken to exist too and a
// repeated call changes nothing. It has to be made first because the other two are parented to it.
void BattleSys::EnsureRoots() {
    if (!m_transBattleRoot) {
        m_transBattleRoot = MakeRoot("BattleRoot", nullptr);
        m_transDropItemRoot = MakeRoot("DropItemRoot", m_transBattleRoot.get());
        m_transHeroActorRoot = MakeRoot("HeroActorRoot", m_transBattleRoot.get());
    }
}

void BattleSys::OnDestroy() {
    m_mapEffMgr.Destroy();
    ForceDestroyRoot();
}

// Setting the state it already has returns early, so the status time keeps running from the moment
// the state was first entered. Code that writes m_battleState directly skips the new time stamp as
// well.
void BattleSys::SetCurBattleState(ClientBattleState state) {
    if (state == m_battleState) return;
    m_battleState = state;
    RefreshStatusTime();
}

void BattleSys::RefreshStatusTime() { m_statusTime = GameTime::unscaledTime; }

int32_t BattleSys::GetBattleFrameRate() {
    return ParamConfigMgr::Instance().GetIntParam(ResDef::FuncIdDef::BattleFrameRate);
}
int32_t BattleSys::GetH5OrMiniFrameRate() {
    return ParamConfigMgr::Instance().GetIntParam(ResDef::FuncIdDef::H5OrMiniFrameRate);
}
int32_t BattleSys::GetOutBattleFrameRate() {
    return ParamConfigMgr::Instance().GetIntParam(ResDef::FuncIdDef::OutBattleFrameRate);
}
int32_t BattleSys::GetOutH5OrMiniFrameRate() {
    return ParamConfigMgr::Instance().GetIntParam(ResDef::FuncIdDef::OutH5OrMiniFrameRate);
}

// Auto attack is switched off so that it does not carry over to the next role. The hook is
// optional and is tested before the call.
void BattleSys::OnRoleLogout() {
    m_isAutoAtk = false;
    if (BattleClientHooks::ReleaseBattlePauses) BattleClientHooks::ReleaseBattlePauses();
}

// The order matters: caches and pools let go of their objects first, so that what only they were
// holding can count as unused in the later steps.
void BattleSys::ClearSysMemory() {
    WukGame::DResources::FreeCacheAndPool();
    WukGame::DResources::UnloadUnusedAb(true);
    WukUtil::CollectGC();
    WukGame::DResources::UnloadUnusedAssets();
}

// Despite its name this empties the hero actor root and keeps the root itself, so the next battle
// can use it again. It does nothing before EnsureRoots has run.
void BattleSys::ForceDestroyRoot() {
    Engine::Transform* root = m_transHeroActorRoot.get();
    if (!root) return;
    // Counts down from the last child, so a child that drops out of the list does not shift the
    // indexes still to be visited.
    for (int i = root->childCount() - 1; i >= 0; --i) Engine::Destroy(root->GetChild(i)->sceneObject());
}

// Ends in one of three ways: the running battle goes on, a new one is begun through
// BeginEnterLevel, or the start is abandoned with a tip.
void BattleSys::StartLevel(const net::CSLevelNotifyEnterStage& notify) {
    bool sameLevel = true;
    if (m_runningBattle && m_isSingleMode) {
        // Must be compared before m_dataMgr is cleared and refilled below, while it still
        // describes the running battle.
        const bool levelEqual = static_cast<uint32_t>(notify.LevelInfo.LevelID) == m_dataMgr.LevelId();
        // Example: level 500 runs with BattleGID 7. A notify for level 500 with BattleGID 9 just
        // takes over the 9 and returns; one for level 501 falls through with sameLevel false. If
        // the current BattleGID is 0, even level 500 is started again, with sameLevel true.
        if (m_dataMgr.BattleGID != 0 && levelEqual) {
            // The same battle goes on: nothing reloads.
            m_dataMgr.BattleGID = notify.BattleGID;
            // A request is still unanswered: resending is allowed again, and the fresh time stamp
            // gives it a full timeout before OnUpdate sends it once more.
            if (m_waitReqPkg) {
                m_pauseResend = false;
                RefreshStatusTime();
            }
            if (auto* level = GameEvent::Get<ILevelUI>()) level->OnContinueLevel();
            return;
        }
        sameLevel = levelEqual;
    }
    m_clientOnly = false;
    m_isVisitBattle = false;
    m_isSingleMode = notify.PlayerCnt == 1;
    // Clearing comes before the setters below, since the values they store belong to the new
    // battle.
    m_dataMgr.Clear();
    m_dataMgr.SetIsSameLevelID(sameLevel);
    m_dataMgr.BattleGID = notify.BattleGID;
    auto handle = std::make_unique<SvrBattleParamHandle>();
    handle->Init(notify);
    const bool known = m_dataMgr.InitBaseInfo(static_cast<uint32_t>(notify.LevelInfo.LevelID),
                                              static_cast<uint32_t>(notify.MapID));
    m_dataMgr.SetHandle(std::move(handle));
    // An unknown level or map gives a null start parameter and so ends in the same failure branch
    // as parameters that could not be generated.
    std::unique_ptr<BattleCore::StartLevelParam> start = known ? m_dataMgr.GenStartLevelParam() : nullptr;
    std::optional<BattleParam> battle = m_dataMgr.GenBattleParam();
    if (!start || !battle) {
        AbandonLevelStart();
        return;
    }
    BeginEnterLevel(*start, *battle, nullptr, nullptr);
}

// Common entry for server levels and visits. It closes a battle that is still open, resets the
// session flags, then runs the loading routine either at once or when the loading window calls
// back. A null relayParam or visitParam means the battle is not of that kind.
void BattleSys::BeginEnterLevel(const BattleCore::StartLevelParam& startParam, const BattleParam& battleParam,
                                const RelayBattleStartParam* relayParam, const VisitStartParam* visitParam) {
    WukGame::DEngineUtil::SetFrameRate(WukGame::DPlatform::IsWebGLPlatform() ? GetH5OrMiniFrameRate()
                                                                            : GetBattleFrameRate());
    // Remembered now because m_runningBattle is set to true further down, and the choice about the
    // loading window still needs the old value.
    const bool wasOpen = m_runningBattle;
    m_nextMapId = startParam.m_mapID;
    // The old battle is left before the flags below are set, so its closing cannot undo the state
    // of the new one.
    if (wasOpen) LeaveBattle(false, m_dataMgr.IsSameLevelID(), nullptr, 0);
    // A battle starts with nothing holding it paused.
    if (BattleClientHooks::ReleaseBattlePauses) BattleClientHooks::ReleaseBattlePauses();
    // A request kept from the previous battle must not be resent during the new one.
    DropWaitReq();
    m_leaveAfterStep = false;
    m_runningBattle = true;
    m_isQuitBattle = false;
    m_pauseResend = false;
    if (BattleClientHooks::ClearGuideBattleDropFlag) BattleClientHooks::ClearGuideBattleDropFlag();
    if (auto* ui = GameEvent::Get<IBattleUI>()) ui->CloseAllBattleUI(false);
    DLogger::Error("[BattleProcessLog]StartLevel. levelId:{0}. mapId:{1}.", startParam.m_levelID, startParam.m_mapID);
    GetCameraMgr().OnEnterBattle();

    // The routine owns its own copies of the arguments.
    auto start = std::make_shared<BattleCore::StartLevelParam>(startParam);
    // The pointers refer to the caller's locals, which may be gone by the time the loading window
    // runs the callback, so the values are copied into optionals.
    std::optional<RelayBattleStartParam> relay = relayParam ? std::optional(*relayParam) : std::nullopt;
    std::optional<VisitStartParam> visit = visitParam ? std::optional(*visitParam) : std::nullopt;
    auto loaded = [this, start, battleParam, relay, visit] {
        Progress(10);
        // Stops a level start still in progress, otherwise two routines would load into the same
        // members.
        if (m_loadCorout) RoutineMgr::Instance().StopRoutine(*m_loadCorout);
        m_loadCorout = RoutineMgr::Instance().StartGlobalRoutine(
            "BattleSys.LevelStart",
            LevelStartRoutine(std::make_unique<BattleCore::StartLevelParam>(*start), battleParam, relay, visit));
    };
    // Restarting the level that was open skips the loading window, the camera refresh and the
    // clearing of hero actors.
    if (wasOpen && m_dataMgr.IsSameLevelID()) {
        loaded();
        return;
    }
    // Records that a loading window is owed a close: LevelStartRoutine finishes it on success,
    // AbandonLevelStart closes it on failure.
    m_haveLoadingUI = true;
    GetCameraMgr().RefreshInit();
    ForceDestroyRoot();
    if (ICommUI* comm = Comm()) comm->ShowLoadingUI(loaded);
}

// All parameters are taken by value because the routine suspends; references could dangle after
// the first co_await.
Engine::Routine BattleSys::LevelStartRoutine(std::unique_ptr<BattleCore::StartLevelParam> start, BattleParam battle,
                                             std::optional<RelayBattleStartParam> relay,
                                             std::optional<VisitStartParam> visit) {
    m_nextMapId = 0;
    m_battleState = ClientBattleState::Loading;
    co_await Engine::NextFrame{};
    co_await Engine::NextFrame{};
    Progress(30);
    // On WebGL the level data is awaited before any later step runs; elsewhere the routine goes on
    // without this wait.
    if (WukGame::DPlatform::IsWebGLMode()) {
        GameRoutine preload =
            RoutineMgr::Instance().StartGlobalRoutine("PreloadLevelDataWebGL", m_levelBuilder.PreloadLevelDataWebGL(start->m_mapID));
        co_await preload.m_cort;
    }
    Progress(40);
    // The list is collected first, as the bundle preload and the synchronous load after it work on
    // the same m_cache.
    m_cache.CollectPreloadList(*start);
    if (WukGame::DPlatform::IsWebGLMode()) {
        GameRoutine preload = RoutineMgr::Instance().StartGlobalRoutine("PreloadWebGLAssetBundle", m_cache.PreloadWebGLAssetBundle());
        co_await preload.m_cort;
    }
    Progress(50);
    m_cache.SyncPreloadAsset();
    Progress(60);
    m_levelBuilder.CreateLevelObj();
    Progress(70);
    if (!DoStartLevel(*start, battle, relay ? &*relay : nullptr, visit ? &*visit : nullptr)) {
        // The routine is about to end by itself, so its handle is dropped before the clean-up; a
        // later start then has nothing stale to stop.
        m_loadCorout.reset();
        AbandonLevelStart();
        co_return;
    }
    Progress(80);
    // Old windows are closed before the main battle UI opens, or it would be closed along with
    // them. A visit does not open that UI here.
    if (UIManager* mgr = UISys::Mgr()) mgr->CloseAllWindow(false);
    if (!visit) {
        if (auto* ui = GameEvent::Get<IBattleUI>()) ui->ShowBattleMainUI();
    }
    Progress(90);
    Progress(100);
    if (m_haveLoadingUI) {
        m_haveLoadingUI = false;
        if (ICommUI* comm = Comm()) comm->OnLoadFinish();
    }
    // Cleared before the event goes out, so a listener that starts another level does not stop
    // this routine from within itself.
    m_loadCorout.reset();
    if (auto* logic = GameEvent::Get<IBattleLogicEvent>()) logic->AfterBattleStart();
}

// On false the state is not moved to InBattle and no scroll scene is created; the caller does the
// clean-up.
bool BattleSys::DoStartLevel(const BattleCore::StartLevelParam& startParam, const BattleParam& battleParam,
                             const RelayBattleStartParam* relayParam, const VisitStartParam* visitParam) {
    DLogger::Warning("[BattleProcessLog]DoStartLevel. levelId:{0}. mapId:{1}. stageNum:{2}. IsRelay:{3} PlayerCount:{4}",
                     startParam.m_levelID, startParam.m_mapID, m_dataMgr.GetCurStage(), relayParam != nullptr,
                     m_dataMgr.GetPlayerCnt());
    if (!BattleCoreSys::Instance().InitBattle(startParam, battleParam, false, relayParam, visitParam, nullptr)) return false;
    SetCurBattleState(ClientBattleState::InBattle);
    m_levelBuilder.CreateScrollSceneGo();
    // SetCurBattleState stamps the time only when the state changes, so this call makes the stamp
    // unconditional.
    RefreshStatusTime();
    return true;
}

// Reached both before loading, from StartLevel, and in the middle of it, from the routine. That is
// why the loading window and the running battle are each checked before they are closed.
void BattleSys::AbandonLevelStart() {
    DLogger::Error("[BattleProcessLog]the level could not start. levelId:{0}. mapId:{1}.", m_dataMgr.LevelId(),
                   m_dataMgr.MapId());
    BattleCoreSys::Instance().DestroyBattle();
    if (m_haveLoadingUI) {
        m_haveLoadingUI = false;
        if (ICommUI* comm = Comm()) comm->CloseLoadingUI();
    }
    // The player is back where they were, told why.
    CoreHooks::ShowTip(G::R(kTextBattleCannotStart));
    m_battleState = ClientBattleState::None;
    if (m_runningBattle) LeaveBattle(true, false, nullptr, 0);
}

// Returns 0 once the visit has begun, -1 if the file cannot be read or decoded, and otherwise a
// check result code. Loading goes on after the return, so a failure inside the routine is reported
// by AbandonLevelStart and not by this value.
int32_t BattleSys::StartVisitLevel(const std::string& filePath) {
    auto record = std::make_unique<net::CSLevelVerifyBattleReq>();
    const net::BattleRecordReadResult read =
        net::BattleRecordFile::Read(filePath, BattleCoreSys::Instance().GetBattleVersion(), *record);
    int32_t result = 0;
    if (read.status == net::BattleRecordStatus::ReadFailed) {
        DLogger::Error("read log file failed");
        return -1;
    }
    if (read.status == net::BattleRecordStatus::WrongVersion) {
        result = static_cast<int32_t>(net::CSBattleCheckResult::CS_BATTLE_CHECK_BATTLE_VERSION_FAIL);
    } else if (read.status == net::BattleRecordStatus::UnpackFailed) {
        DLogger::Error("unpack log file faild: {0}", read.code);
        return -1;
    } else if (!read.ok()) {
        // A file cut short, padded or damaged has no codec code: the reader's text says what is wrong.
        DLogger::Error("{0}", read.message);
        return -1;
    } else {
        m_clientOnly = true;
        // Makes OnUpdate return early, so a visit neither scrolls the scene there nor resends
        // requests to the server.
        m_isVisitBattle = true;
        m_isSingleMode = record->StartParam.PlayerCount == 1;
        WukGame::DEngineUtil::SetFrameRate(GetBattleFrameRate());
        m_dataMgr.Clear();
        auto handle = std::make_unique<VisitBattleParamHandle>();
        result = handle->Init(*record);
        // A non-zero result from the handle goes to the caller unchanged, and no level is entered.
        if (result == 0) {
            const bool known = m_dataMgr.InitBaseInfo(static_cast<uint32_t>(record->StartParam.LevelInfo.LevelID),
                                                      record->StartParam.MapID);
            m_dataMgr.SetHandle(std::move(handle));
            std::unique_ptr<BattleCore::StartLevelParam> start = known ? m_dataMgr.GenStartLevelParam() : nullptr;
            std::optional<BattleParam> battle = m_dataMgr.GenBattleParam();
            std::optional<VisitStartParam> visit = m_dataMgr.GenVisitParam();
            if (start && battle && visit) {
                BeginEnterLevel(*start, *battle, nullptr, &*visit);
            } else {
                result = static_cast<int32_t>(net::CSBattleCheckResult::CS_BATTLE_CHECK_CREATE_BATTLE_FAILED);
            }
        }
    }
    if (result != 0) DLogger::Warning("PrepareVisitLevel failed: {0}", BattleHelper::CheckResultName(result));
    return result;
}

// Starts the battle directly, without BeginEnterLevel: no loading window, no routine, and neither
// m_runningBattle nor m_battleState is set here. The level objects are still created before
// InitBattle, in the same order as in LevelStartRoutine.
void BattleSys::StartSkillEditor(const BattleCore::SkillEditorRunParam& runParam) {
    m_clientOnly = true;
    m_dataMgr.Clear();
    m_dataMgr.InitBaseInfo(100101, 100101);
    auto handle = std::make_unique<SkillEditorBattleParamHandle>();
    handle->Init(100101, 100101, runParam);
    m_dataMgr.SetHandle(std::move(handle));
    m_levelBuilder.CreateLevelObj();
    std::unique_ptr<BattleCore::StartLevelParam> start = m_dataMgr.GenStartLevelParam();
    std::optional<BattleParam> battle = m_dataMgr.GenBattleParam();
    if (start && battle) BattleCoreSys::Instance().InitBattle(*start, *battle, false, nullptr, nullptr, nullptr);
}

void BattleSys::OnUpdate() {
    // After the frame's battle steps: nothing of the battle is on the call stack any more.
    LeaveIfAsked();
    if (GameRuntime::IsSkillEditor() || m_isVisitBattle || !GameClient::Instance().IsEntered()) return;
    m_levelBuilder.ScrollSceneGoUpdate();
    const bool waiting =
        m_battleState == ClientBattleState::WaitFinStage || m_battleState == ClientBattleState::WaitGoNext;
    // A resend needs all of these: a waiting state, resending not paused, a kept request and an
    // expired timeout.
    if (waiting && !m_pauseResend && m_waitReqPkg && IsStatusTimeout()) {
        BattleNetMgr::Instance().ResendWaitReq(*m_waitReqPkg);
        // Restarts the timeout, so the request goes out once per timeout and not on every
        // following frame.
        RefreshStatusTime();
    }
}

void BattleSys::DropWaitReq() { m_waitReqPkg.reset(); }

// Takes ownership and replaces any earlier request, so at most one is held for resending.
void BattleSys::KeepWaitReq(std::unique_ptr<net::CSPkg> pkg) { m_waitReqPkg = std::move(pkg); }

// The lambdas capture nothing and fetch the session when called. leaveBattle does nothing when no
// battle is running.
void BattleSys::InstallDataCenterHooks(DataCenterRegistry& registry) {
    registry.isBattleRunning = [] { return BattleSys::Instance().IsRunningBattle(); };
    registry.leaveBattle = [] {
        if (BattleSys::Instance().IsRunningBattle()) BattleSys::Instance().LeaveBattle(false, false, nullptr, 0);
    };
}

void BattleSys::KeepWaitReqForTests(std::unique_ptr<net::CSPkg> pkg) { KeepWaitReq(std::move(pkg)); }

// Puts the session back to its idle values without going through LeaveBattle. The scene roots and
// the camera manager are left in place.
void BattleSys::ResetForTests() {
    // Stopped first, so the routine cannot resume on state that has been cleared.
    if (m_loadCorout) RoutineMgr::Instance().StopRoutine(*m_loadCorout);
    m_loadCorout.reset();
    m_dataMgr.Clear();
    m_dataMgr.SetHandle(nullptr);
    m_dataMgr.BattleGID = 0;
    m_levelBuilder.DestroyScrollSceneSys();
    m_levelBuilder.OnDestroy(0);
    m_levelMgr.Clear();
    m_mapEffMgr.Destroy();
    m_clientOnly = m_runningBattle = m_isQuitBattle = m_isVisitBattle = m_isSingleMode = false;
    m_nextMapId = 0;
    m_battleState = ClientBattleState::None;
    m_curGMPlayLvlId = 0;
    m_waitReqPkg.reset();
    m_statusTime = 0;
    m_pauseResend = m_haveLoadingUI = false;
    m_leaveAfterStep = false;
    m_gameSpeed = 0;
    m_isPause = m_isAutoAtk = false;
    m_runData = ::KyvGame::RunData{};
    m_logicVisual.SetOwner(nullptr);
}

}  // namespace KyvGame
