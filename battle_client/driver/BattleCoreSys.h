#pragma once

// The battle driver: the one owner of the running core battle. It creates the battle's context,
// registers the visual functions, starts the level with a local, relay or replay step and input,
// steps it on every fixed update, turns player actions into frame commands, fills the stage's
// verification record, checks a replay and destroys the battle.

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "battle/config/BattleConfigSet.h"
#include "battle/fixmath/TSVector.h"
#include "battle/frame/BattleCoreMgr.h"
#include "battle/frame/StartLevelParam.h"
#include "battle_client/driver/BattleCorePreCache.h"
#include "battle_client/driver/BattleStartParams.h"
#include "core/app/ILogicSys.h"

namespace BattleCore {
class ActorEntity;
class Battle;
class BattleClient;
class BattleContext;
class BattleInput;
class BattlePlayer;
class BattleRuntimeInput;
class BattleStep;
class InputCmdDataSet;
class RelayFrameDataSet;
enum class ActorEntitySide : int32_t;
}  // namespace BattleCore

namespace net {
class CSBattleLevelStartParam;
class CSBattlePackData;
class CSBattleRunCheckData;
class CSLevelFinStageClientData;
}  // namespace net

namespace KyvGame {

class BattleCoreDriver;
class BattleNativeStepDebugger;
class IResBinResources;

class BattleCoreSys : public BaseLogicSys<BattleCoreSys> {
public:
    static constexpr std::string_view kSysName = "BattleCoreSys";
    // The most bytes of input record a stage end carries.
    static constexpr int32_t kMaxInputDataSize = 204800;

    BattleCoreSys();
    ~BattleCoreSys() override;

    // Where the driver reads the battle's tables and skill display documents; set before OnInit.
    static void SetResources(IResBinResources* resources) { s_resources = resources; }

    bool OnInit() override;
    void OnFixedUpdate() override;
    void OnLateUpdate() override;
    void OnDestroy() override { DestroyBattle(); }

    // Starts a battle; the previous one is destroyed first. False when the battle or its level does
    // not start (the battle is destroyed again then).
    bool InitBattle(const BattleCore::StartLevelParam& startParam, const BattleParam& battleParam, bool stepDebug,
                    const RelayBattleStartParam* relayParam, const VisitStartParam* visitParam,
                    const std::function<void(BattleCore::BattleContext&)>& initContext);
    void DestroyBattle();
    // The relay's owner lets go of its client and frame source: the running battle stops reading them.
    void ForgetRelayClient(const BattleCore::BattleClient* client);
    // The server finished the battle: stepping stops for good.
    void FinishBattleByServer() { m_stopByServer = true; }
    void PauseBattleForGuide() { m_pause = true; }
    void ResumeBattle();
    bool IsPause() const { return m_pause; }

    bool HasTables() const { return m_tables != nullptr; }
    BattleCore::BattleConfigSet& Tables() { return *m_tables; }
    BattleCoreDriver* Driver() const { return m_driver.get(); }
    BattleCore::BattleCoreMgr& CoreMgr() { return m_coreMgr; }
    // The battle version of the running tables (parameter 500 of the battle), 0 without tables.
    int32_t GetBattleVersion() const;

    // Queries; every one answers 0, false or none without a battle.
    BattleCore::Battle* CurrentBattle() const { return m_currBattle.get(); }
    const BattleCore::StartLevelParam* GetStartParam() const { return m_currStartParam.get(); }
    bool IsVisitMode() const { return m_isVisitMode; }
    bool IsCurrBattleFinish() const;
    bool IsWin() const;
    bool IsGuide() const;
    BattleCore::BattlePlayer* GetCurBattlePlayer() const;
    float GetBattleTime() const;
    float GetBattleLastTime() const;
    float GetBattleMaxTime() const;
    uint32_t GetFrameID() const;
    int32_t GetCurBattleLevelLogicType() const;
    uint32_t GetBattleLevelID() const;
    int32_t CurBattleType() const;
    void ChangeVisitPlaySpeed(float speed);
    int32_t GetVisitPlayLeftTime() const;
    void DestroyBattleBullet();
    void OnDrawGizmos() override {
        if (m_currBattle) m_currBattle->OnDrawGizmos();
    }

    // Relay status.
    int32_t BattleFps() const;
    bool IsInRelayBattle() const;
    int32_t DelayFrameCount() const;
    int32_t FrameCountInQueue() const;
    int32_t SmoothWindowCount() const;
    int32_t ClientStatus() const;
    bool IsTraceReadyStatus() const;
    int32_t BattlePing() const;
    int64_t SendBattleSize() const;
    int64_t RecvBattleSize() const;
    // Asks the player whether to quit the program.
    static void ShowQuitUI();

    void ShowGmText(const std::string& text);

    // Player actions: each one frame command for the logged-in role's player, nothing when no battle
    // runs, it has finished, the role has no player in it, or it is a replay.
    void ReliveHero(uint32_t heroID);
    void SelectRandomSkill(uint32_t gid, uint32_t skillIdx, uint32_t type);
    void LearnAllRandomSkill(uint32_t gid);
    void ReRandSkill(uint32_t reRandType, uint32_t gid);
    void UseBattleProp(uint32_t gpSkillId, uint32_t propId, uint32_t itemId);
    void GetBattleProp(uint32_t itemId, uint32_t itemType, uint32_t itemCnt);
    void AddBattleProp(uint32_t itemId, uint32_t itemType, uint32_t itemCnt, uint32_t propId);
    void SelectHero(uint32_t heroId, bool isMain);
    void TouchAttack(BattleCore::ActorEntity* captainEntity, const BattleCore::TSVector& pos);
    void SetAutoAtkState(bool isAutoAtk);
    void UpgradeHero(uint32_t heroId);
    void ClickDropItem(uint32_t itemType);
    // Needs only a battle and a runtime input.
    void SendBattleGm(const std::string& gm);

    // The skill editor's requests to its level logic.
    BattleCore::ActorEntity* EditorCreateHero(BattleCore::ActorEntitySide playerSide, uint32_t heroID, uint32_t heroLv,
                                              uint32_t composeLv, uint32_t star, int32_t pos);
    BattleCore::ActorEntity* EditorCreateMonster(BattleCore::ActorEntitySide playerSide, uint32_t npcResId,
                                                 const BattleCore::TSVector& pos, bool isAi);
    void EditorAddSkillCtrl(BattleCore::ActorEntity* entity, bool isCtrl);
    void EditorSetHeroPos(BattleCore::ActorEntity* entity, int32_t pos);
    BattleCore::ActorEntity* EditorFindHeroEntity(int32_t pos);
    // The grid cell of a clicked world point in a running skill-editor battle; -1 otherwise.
    int32_t EditorGetClickGridPos(const BattleCore::TSVector& worldPos);
    void SkillEditorCreateOtherHero() {}

    // The stage-end pieces of the running battle: start record, packed input record, check snapshot.
    bool FillCSLevelStartParam(net::CSBattleLevelStartParam& csParam, net::CSBattlePackData& csInputData,
                               net::CSBattleRunCheckData& checkData, bool reportFailures);
    bool FillCsInputData(net::CSBattleLevelStartParam& csParam);
    bool ConvertInputParamToCsParam(const BattleCore::StartLevelParam& startParam, net::CSBattleLevelStartParam& csParam);

    // Battle record files (PC or editor builds, outside the skill editor and replays).
    std::optional<std::string> SaveCurBattleRecord();
    std::optional<std::string> SaveRecordFile(const net::CSLevelFinStageClientData& clientData);
    void DebugDecode(const uint8_t* buff, int32_t length);
    // The step debugger of a battle started with one; none otherwise.
    const BattleNativeStepDebugger* StepDebugger() const { return m_nativeDebugger.get(); }
    // The result of the replay check once it ran; none before.
    std::optional<int32_t> VisitCheckResult() const { return m_visitCheckResult; }

    // Back to the state after OnInit (tests).
    void ResetForTests();

private:
    BattleCore::BattleInput* CurInput() const;
    // The player of the logged-in role and the runtime input, when a player action may go out.
    bool ActionTarget(BattleCore::BattlePlayer*& player, bool checkFinish = true) const;
    void CheckVisitResult();
    BattleCore::BattleClient* RelayClient() const;

    static inline IResBinResources* s_resources = nullptr;

    std::unique_ptr<BattleCoreDriver> m_driver;
    std::unique_ptr<BattleCore::BattleConfigSet> m_tables;
    BattleCore::BattleCoreMgr m_coreMgr;
    std::unique_ptr<BattleCore::BattleContext> m_context;

    std::unique_ptr<BattleCore::BattleInput> m_input;
    // The local or relay input player actions go to; none in a replay.
    BattleCore::BattleRuntimeInput* m_runtimeInput = nullptr;
    std::unique_ptr<BattleCore::BattleStep> m_battleStep;
    std::unique_ptr<BattleCore::Battle> m_currBattle;
    BattleCore::RelayFrameDataSet* m_currRelaySource = nullptr;
    std::unique_ptr<BattleCore::StartLevelParam> m_currStartParam;
    std::unique_ptr<BattleNativeStepDebugger> m_nativeDebugger;
    BattleCore::BattleClient* m_currClient = nullptr;
    bool m_isVisitMode = false;
    std::shared_ptr<const net::CSBattleRunCheckData> m_visitCheckData;
    bool m_hasCheckVisitResult = false;
    std::optional<int32_t> m_visitCheckResult;
    int32_t m_visitTotalRunFrameCount = 0;
    std::shared_ptr<BattleCore::InputCmdDataSet> m_visitCmdSet;
    bool m_lastIsTraceReadyStatus = false;
    BattleCorePreCache m_cache;
    bool m_stopByServer = false;
    bool m_pause = false;
    bool m_needRecoverStep = false;
};

}  // namespace KyvGame
