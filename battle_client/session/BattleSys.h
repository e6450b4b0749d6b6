#pragma once

// The battle session: starts a level when the game server says so (or from a replay record, or for
// the skill-editor preview), loads it behind the loading screen, hands it to the driver, reports the
// end of each stage and keeps that report until the server answers, re-sending it after a time-out,
// checks the server's room status against its own, and leaves the battle back to the main screen.
// It also owns game speed, pause and the GM batch input of a running battle.

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "battle/frame/StartLevelParam.h"
#include "battle_client/driver/BattleCorePreCache.h"
#include "battle_client/driver/BattleStartParams.h"
#include "battle_client/session/BattleDataMgr.h"
#include "battle_client/session/BattleMapEffMgr.h"
#include "battle_client/session/LevelBuilder.h"
#include "battle_client/session/LevelLogicVisual.h"
#include "battle_client/session/ReceiveAndResendCtrl.h"
#include "core/app/ILogicSys.h"
#include "core/app/RoutineMgr.h"
#include "engine/Object.h"

namespace Engine {
class Animator;
class Transform;
}

namespace net {
class CSPkg;
class CSLevelNotifyEnterStage;
class CSNotifyFinChapter;
class CSNotifyLevelRoomStatus;
class CSNotifyUnFinishLevelData;
}  // namespace net

namespace KyvGame {

class CameraMgr;
class DataCenterRegistry;

enum class ClientBattleState : int32_t {
    None = 0,
    Loading = 1,
    LoadingErr = 2,
    InBattle = 3,
    WaitFinStage = 4,
    WaitGoNext = 5,
    EndBattle = 6,
};

class BattleSys : public BaseLogicSys<BattleSys> {
public:
    static constexpr std::string_view kSysName = "BattleSys";

    BattleSys();
    ~BattleSys() override;

    bool OnInit() override;
    void OnUpdate() override;
    void OnDestroy() override;
    // Auto attack and every hold on the pause end with the role.
    void OnRoleLogout() override;
    void OnApplicationPause(bool pause) override;

    // Starting.
    void StartLevel(const net::CSLevelNotifyEnterStage& notify);
    void BeginEnterLevel(const BattleCore::StartLevelParam& startParam, const BattleParam& battleParam,
                         const RelayBattleStartParam* relayParam, const VisitStartParam* visitParam);
    // Result 0, or the reason no replay started (logged).
    int32_t StartVisitLevel(const std::string& filePath);
    void StartSkillEditor(const BattleCore::SkillEditorRunParam& runParam);
    void StartLevelFromClient(uint32_t) {}

    // Ending, re-sending and leaving.
    void OnBattleEnd();
    void StopBattle(bool fromFightFailed);
    void ReqBattleFin(bool isBattleEnd);
    void OpenNextStage();
    void OnBattleFinish(const net::CSNotifyFinChapter& notify);
    void LeaveBattle(bool jumpMain, bool isCutLevel, const std::function<void()>& action, int32_t jumpID);
    void BackToHome();
    void LeaveBattleShowGameMainUI(int32_t jumpID);
    void OnLevelbattleGameMianUIShow(int32_t jumpID);
    void CheckServerStatusMatch(const net::CSNotifyLevelRoomStatus& notify);
    bool CheckIsSameUnFinishBattle(const net::CSNotifyUnFinishLevelData& notify) const;
    void PauseResend() { m_pauseResend = true; }
    void RefreshStatusTime();
    bool IsStatusTimeout() const;
    void OnStageFinRes() { DropWaitReq(); }
    void OnNextStageRes() { DropWaitReq(); }
    void OnBattleFinRes() { DropWaitReq(); }

    // Queries.
    bool IsRunningBattle() const { return m_runningBattle; }
    bool IsQuitBattle() const { return m_isQuitBattle; }
    bool IsVisitBattle() const { return m_isVisitBattle; }
    bool IsClientOnly() const { return m_clientOnly; }
    bool IsSingleMode() const { return m_isSingleMode; }
    ClientBattleState CurBattleState() const { return m_battleState; }
    // Stamps the status time when the state changes.
    void SetCurBattleState(ClientBattleState state);
    Engine::SceneObject* BattleMapObj() const { return m_levelBuilder.GetMapObj(); }
    float GetBattleMonsterRunTime() const { return m_logicVisual.GetRefreshMonsterTime(); }
    int32_t GetKillMonsterNumber() const { return m_logicVisual.GetKillMonsterNumber(); }
    int32_t GetKillBossNumber() const { return m_logicVisual.GetKillBossNumber(); }
    static int32_t GetBattleFrameRate();
    static int32_t GetH5OrMiniFrameRate();
    static int32_t GetOutBattleFrameRate();
    static int32_t GetOutH5OrMiniFrameRate();
    void ClearSysMemory();
    void ForceDestroyRoot();
    void OnBossCome() { m_levelBuilder.OnBossCome(); }
    void OnLevelStageChg(bool) {}
    void UpdateBossComeWarningSize() {}
    const net::CSPkg* WaitReqPkg() const { return m_waitReqPkg.get(); }
    bool IsResendPaused() const { return m_pauseResend; }
    bool IsLevelLoading() const { return m_loadCorout.has_value(); }

    BattleDataMgr& DataMgr() { return m_dataMgr; }
    const BattleDataMgr& DataMgr() const { return m_dataMgr; }
    LevelLogicVisual& LogicVisual() { return m_logicVisual; }
    LevelBuilder& LevelBuilderObj() { return m_levelBuilder; }
    LevelMgr& LevelMgrObj() { return m_levelMgr; }
    ReceiveAndResendCtrl& GetReceiveAndResendCtrl() { return m_receiveAndResendCtrl; }
    BattleMapEffMgr& MapEffMgr() { return m_mapEffMgr; }
    // The battle camera; made over the scene's camera root when there is none yet.
    CameraMgr& GetCameraMgr();
    void InitCameraMgr();
    // The camera's animator; nothing gives the session one.
    Engine::Animator* CameraAnimator() const { return nullptr; }
    ::KyvGame::RunData& CurRunData() { return m_runData; }
    Engine::Transform* TransBattleRoot() const { return m_transBattleRoot.get(); }
    Engine::Transform* TransDropItemRoot() const { return m_transDropItemRoot.get(); }
    Engine::Transform* TransHeroActorRoot() const { return m_transHeroActorRoot.get(); }

    // Speed and pause.
    int32_t MaxSpeed() const;
    int32_t GameSpeed();
    void SetGameSpeed(int32_t value);
    void ReCalcuTimeScale(int32_t speed);
    void DefaultGameTimeScale() { ReCalcuTimeScale(1); }
    void ChangeGameTimeScale() { ReCalcuTimeScale(GameSpeed()); }
    void PauseGame(bool pause);
    bool IsPause() const { return m_isPause; }
    // A battle runs in the driver and has not finished.
    bool IsInBattle() const;
    void TryShowPauseUI();
    bool IsCanApplicationPause() const { return IsInBattle() && !m_isPause; }
    bool AutoAtk() const { return m_isAutoAtk; }
    void SetAutoAtkValue(bool value) { m_isAutoAtk = value; }
    bool IsOpenAutoFight() const;
    int32_t GetLeftReliveCnt() const { return 0; }
    bool IsInjuredVibrate = false;
    bool IsElementalDamageTips = false;

    // GM input.
    void InputGmStr(const std::string& gmStr);
    bool ChangeDefaultChessboard(const std::string&) { return false; }
    bool AddSeveralGMCommandAtOneTime(const std::string&) { return false; }
    bool IsNeedStepDebug(const VisitStartParam*) const { return false; }
    // Where the GM commands go (the client GM console); empty: nowhere.
    static inline std::function<void(const std::string& command)> HandleClientGM;

    // The data centre's view of the session: whether a battle is open, and leaving it at logout.
    static void InstallDataCenterHooks(DataCenterRegistry& registry);

    // Back to the state after OnInit (tests).
    void ResetForTests();
    void KeepWaitReqForTests(std::unique_ptr<net::CSPkg> pkg);

private:
    Engine::Routine LevelStartRoutine(std::unique_ptr<BattleCore::StartLevelParam> start, BattleParam battle,
                                      std::optional<RelayBattleStartParam> relay, std::optional<VisitStartParam> visit);
    bool DoStartLevel(const BattleCore::StartLevelParam& startParam, const BattleParam& battleParam,
                      const RelayBattleStartParam* relayParam, const VisitStartParam* visitParam);
    // A level that cannot start: the loading screen closes, a tip shows and the session leaves.
    void AbandonLevelStart();
    void DropWaitReq();
    // The request as sent, kept until its answer.
    void KeepWaitReq(std::unique_ptr<net::CSPkg> pkg);
    void LogoutAccount();
    // A leave asked for inside the battle's step, done in the next update.
    void LeaveIfAsked();
    void SendGm(const std::string& collected);
    void EnsureRoots();

    BattleDataMgr m_dataMgr;
    LevelBuilder m_levelBuilder;
    std::optional<GameRoutine> m_loadCorout;
    LevelMgr m_levelMgr;
    ReceiveAndResendCtrl m_receiveAndResendCtrl;
    bool m_clientOnly = false;
    bool m_runningBattle = false;
    bool m_isQuitBattle = false;
    uint32_t m_nextMapId = 0;
    bool m_isVisitBattle = false;
    bool m_isSingleMode = false;
    ClientBattleState m_battleState = ClientBattleState::None;
    LevelLogicVisual m_logicVisual;
    uint32_t m_curGMPlayLvlId = 0;
    Engine::Ref<Engine::Transform> m_transBattleRoot;
    Engine::Ref<Engine::Transform> m_transDropItemRoot;
    Engine::Ref<Engine::Transform> m_transHeroActorRoot;
    BattleMapEffMgr m_mapEffMgr;
    std::unique_ptr<net::CSPkg> m_waitReqPkg;
    float m_statusTime = 0;
    bool m_pauseResend = false;
    bool m_haveLoadingUI = false;
    bool m_leaveAfterStep = false;
    BattleCorePreCache m_cache;

    int32_t m_defaultSpeed = 1;
    int32_t m_gameSpeed = 0;
    float m_paramBattleDoubleSpeed = 2;
    float m_paramBattleTripleSpeed = 3;
    bool m_isPause = false;
    bool m_isAutoAtk = false;
    ::KyvGame::RunData m_runData;
};

}  // namespace KyvGame
