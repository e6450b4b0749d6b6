#pragma once

// The battle's input: one command manager per player, filled at the start of each frame from the
// input's source (the player's own actions, a stored record, the step debugger's snapshot; relay
// play is BattleRelayInput), run, recorded and released at the frame's end. The battle's step calls,
// per frame: BeginFrame, RunCmd, (the frame's logic, then CollectFrameInputSet when recording),
// EndFrame.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "battle/fixmath/TSVector.h"
#include "battle/input/BattleCmdMgr.h"
#include "battle/input/IBattleCmdHost.h"
#include "battle/input/InputCmdDataSet.h"
#include "battle/schema/FrameCmd.h"
#include "core/codec/PbReadBuf.h"

namespace BattleCore {

class BattleInput {
public:
    BattleInput();
    virtual ~BattleInput();
    BattleInput(const BattleInput&) = delete;
    BattleInput& operator=(const BattleInput&) = delete;

    IBattleCmdHost* Context() const { return m_context; }
    // Stores the battle and calls OnInit; the battle calls it when its level starts.
    void Init(IBattleCmdHost& context);
    // Appends the command manager of a player; called once per battle player with ids 1, 2, ...
    void CreatePlayerCmdMgr(uint32_t playerID);

    void BeginFrame(uint32_t frameId) { CollectInput(frameId); }
    void RunCmd(uint32_t frameId);
    void EndFrame(uint32_t frameId);

    // The first manager with that player id, or nullptr.
    BattleCmdMgr* FindCmdMgr(uint64_t playerID) const;
    // Hands the command to that player's manager; a player id without one is dropped with a warning.
    void AddCmdData(const BattleFrameCmd& cmd, uint32_t playerID);
    // Records every manager's queued runs for `frameId` and sets the record's run frame count.
    void CollectFrameInputSet(InputCmdDataSet& set, uint32_t frameId) const;

    const std::vector<std::unique_ptr<BattleCmdMgr>>& CmdMgrs() const { return m_listCmdMgr; }

protected:
    virtual void OnInit() {}
    virtual void CollectInput(uint32_t frameId) = 0;
    virtual void AfterRunCmd(uint32_t /*frameId*/) {}
    virtual void OnEndFrame(uint32_t /*frameId*/) {}

    std::vector<std::unique_ptr<BattleCmdMgr>> m_listCmdMgr;
    IBattleCmdHost* m_context = nullptr;
};

// Local play: the host's screens send the player's actions between frames; they run in the next
// simulated frame.
class BattleRuntimeInput : public BattleInput {
public:
    BattleRuntimeInput();
    ~BattleRuntimeInput() override;

    // Hands the command to the manager of the role's player (the relay input sends it instead).
    virtual void AddInputCmd(const BattleFrameCmd& cmd, uint64_t roleID);
    // Called by the host after its per-frame update.
    virtual void LateUpdate() {}

    void SendGmCmd(const std::string& gmCmd, uint64_t roleID);
    void SendRelivePlayerCmd(IBattleCmdPlayer& player, uint32_t heroId);
    void SendSelectRandomSkillCmd(IBattleCmdPlayer& player, uint32_t gid, uint32_t skillIdx, uint8_t type);
    void SendStartRandomSkillOperateCmd(IBattleCmdPlayer& player, uint32_t gid);
    void SendReRandGPSkillCmd(IBattleCmdPlayer& player, uint8_t cmdReRandType, uint32_t gid);
    void SendUseBattlePropCmd(IBattleCmdPlayer& player, uint32_t gpSkillId, uint8_t propId, uint32_t itemId);
    void SendGetBattlePropCmd(IBattleCmdPlayer& player, uint32_t itemId, uint8_t itemType, uint32_t itemCnt);
    void SendAddBattlePropCmd(IBattleCmdPlayer& player, uint32_t ItemId, uint8_t ItemType, uint32_t ItemCnt,
                              uint8_t propId);
    void SendSelectHeroCmd(IBattleCmdPlayer& player, uint32_t heroId);
    void SendAutoAtkCmd(IBattleCmdPlayer& player, bool isAutoAtk);
    void SendUpgradeHeroCmd(IBattleCmdPlayer& player, uint32_t heroId);
    // Nothing while the player's manager already holds a drop-item click for this frame.
    void SendClickDropItemCmd(IBattleCmdPlayer& player, uint8_t itemType);
    // Sends nothing: the latest request waits for the next frame's input (see CollectInput).
    void SendTouchAttackCmd(IBattleCmdPlayer& player, uint32_t captainActorId, const TSVector& pos);

protected:
    // The waiting touch request becomes a touch command once the captain can take it and the point
    // differs enough from the last touch queued.
    void CollectInput(uint32_t frameId) override;

    BattleCmdMgr* FindRoleCmdMgr(uint64_t roleID) const;

    std::unique_ptr<BattleFrameCmd> m_gmCmd;
    uint32_t m_captainActor = 0;
    IBattleCmdPlayer* m_battlePlayer = nullptr;
    TSVector m_lastTouchPos = TSVector::zero;
    bool m_hasNewPos = false;
};

// Replay of a stored input record, consumed frame by frame.
class BattleSimulateInput : public BattleInput {
public:
    // The record is the host's; it must outlive the replay.
    void BindRelayData(InputCmdDataSet& input) { m_input = &input; }

protected:
    // Per player set: the frame's touch command first, then its other commands.
    void CollectInput(uint32_t frameId) override;

    InputCmdDataSet* m_input = nullptr;
};

// The step debugger's input: one packed frame snapshot per step.
class BattleStepInput : public BattleInput {
public:
    BattleStepInput();
    ~BattleStepInput() override;

    // No buffer: no input this frame (true). False when the snapshot does not unpack.
    bool SetFrameInputData(ProtoBase::PbReadBuf* readBuff);

protected:
    void CollectInput(uint32_t frameId) override;
    void OnEndFrame(uint32_t frameId) override;

    std::unique_ptr<BattleStepFrameInputData> m_inputData;
    bool m_inputValid = false;
    ProtoBase::PbStack m_stack;
};

}  // namespace BattleCore
