/*
 * Brings commands from live actions, a stored record or an unpacked snapshot into one manager per
 * player, then drives those managers through the frame. Live commands are addressed by role id and
 * translated to a player id on the way, while records and snapshots already carry player ids. Both
 * routes meet in AddCmdData, which picks the manager. Init has to come before CreatePlayerCmdMgr,
 * since the managers are built on the stored battle.
 */
#include "battle/input/BattleInput.h"

#include <algorithm>

#include "battle/input/FrameCmdUtil.h"
#include "core/app/BLogger.h"

namespace BattleCore {

using WukGame::BLogger;

// ---- BattleInput

BattleInput::BattleInput() = default;
BattleInput::~BattleInput() = default;

// Keeps only the address, so the battle must outlive this input. It is stored before OnInit so
// that an override can already use Context().
void BattleInput::Init(IBattleCmdHost& context) {
    m_context = &context;
    OnInit();
}

void BattleInput::CreatePlayerCmdMgr(uint32_t playerID) {
    if (!m_context) {
        BLogger::Error("battle input: player {0} created before the input was initialised", playerID);
        return;
    }
    // Ids should be distinct, because FindCmdMgr stops at the first match. The order of these
    // calls is also the order in which players run and are recorded.
    m_listCmdMgr.push_back(std::make_unique<BattleCmdMgr>(playerID, *m_context));
}

// Players run one after the other in creation order, so that order is part of the frame's outcome
// and has to be the same in a replay. AfterRunCmd sees the state after the last player.
void BattleInput::RunCmd(uint32_t frameId) {
    for (const auto& mgr : m_listCmdMgr) mgr->RunFrameCmd();
    AfterRunCmd(frameId);
}

void BattleInput::EndFrame(uint32_t frameId) {
    for (const auto& mgr : m_listCmdMgr) mgr->EndFrame();
    OnEndFrame(frameId);
}

// Compares battle player ids, not role ids, although the parameter is 64 bits wide. For a role use
// FindRoleCmdMgr.
BattleCmdMgr* BattleInput::FindCmdMgr(uint64_t playerID) const {
    const auto it = std::find_if(m_listCmdMgr.begin(), m_listCmdMgr.end(),
                                 [playerID](const auto& mgr) { return mgr->PlayerID() == playerID; });
    return it == m_listCmdMgr.end() ? nullptr : it->get();
}

void BattleInput::AddCmdData(const BattleFrameCmd& cmd, uint32_t playerID) {
    BattleCmdMgr* mgr = FindCmdMgr(playerID);
    if (!mgr) {
        // A role outside the battle, or a player id from a relay frame or record the battle lacks.
        BLogger::Warning("battle cmd {0} for unknown player {1} dropped", cmd.Type, playerID);
        return;
    }
    mgr->AddCmdData(cmd);
}

// Has to run between RunCmd and EndFrame, while the managers still hold their runs. The begin and
// end calls are made for idle players too, which gives each manager a player set in the record; a
// frame entry appears only once a command is added.
void BattleInput::CollectFrameInputSet(InputCmdDataSet& set, uint32_t frameId) const {
    for (const auto& mgr : m_listCmdMgr) {
        set.BeginFrameInput(frameId, mgr->PlayerID());
        for (const BattleCmdRun* run : mgr->CmdList()) set.AddCmd(*run);
        set.EndFrameInput();
    }
    set.SetTotalRunFrameCount(frameId);
}

// ---- BattleRuntimeInput

BattleRuntimeInput::BattleRuntimeInput() : m_gmCmd(BuildFrameCmdData(FrameCmdType::FRAME_CMD_GM)) {}
BattleRuntimeInput::~BattleRuntimeInput() = default;

// Without a battle the player id is 0. Managers are numbered from 1, so the command then ends in
// the warning of AddCmdData, just as for a role outside the battle.
void BattleRuntimeInput::AddInputCmd(const BattleFrameCmd& cmd, uint64_t roleID) {
    const uint32_t playerID = m_context ? m_context->GetPlayerID(roleID) : 0;
    AddCmdData(cmd, playerID);
}

BattleCmdMgr* BattleRuntimeInput::FindRoleCmdMgr(uint64_t roleID) const {
    if (!m_context) return nullptr;
    return FindCmdMgr(m_context->GetPlayerID(roleID));
}

// One command object is reused for each GM text. Whatever receives it must have copied what it
// needs on return, because the next call overwrites the string.
void BattleRuntimeInput::SendGmCmd(const std::string& gmCmd, uint64_t roleID) {
    m_gmCmd->Data.Gm->GmString = gmCmd;
    AddInputCmd(*m_gmCmd, roleID);
}

// As in the other Send methods, player.PlayerID() is the role id, which AddInputCmd translates.
// That call is virtual, so a derived input can redirect all of these commands at one point.
void BattleRuntimeInput::SendRelivePlayerCmd(IBattleCmdPlayer& player, uint32_t heroId) {
    auto cmd = BuildFrameCmdData(FrameCmdType::FRAME_CMD_RELIVE);
    cmd->Data.Relive->HeroId = heroId;
    AddInputCmd(*cmd, player.PlayerID());
}

void BattleRuntimeInput::SendSelectRandomSkillCmd(IBattleCmdPlayer& player, uint32_t gid, uint32_t skillIdx,
                                                  uint8_t type) {
    auto cmd = BuildFrameCmdData(FrameCmdType::FRAME_CMD_SELECT_RANDOM_SKILL);
    cmd->Data.SelectRandomSkill->EventGID = gid;
    // The payload holds one byte, so the index has to stay below 256: 258 would arrive as 2.
    cmd->Data.SelectRandomSkill->SkillIdx = static_cast<uint8_t>(skillIdx);
    cmd->Data.SelectRandomSkill->Type = type;
    AddInputCmd(*cmd, player.PlayerID());
}

void BattleRuntimeInput::SendStartRandomSkillOperateCmd(IBattleCmdPlayer& player, uint32_t gid) {
    auto cmd = BuildFrameCmdData(FrameCmdType::FRAME_CMD_LEARN_ALL_RANDOM_SKILL);
    cmd->Data.LearnAllRandomSkill->EventGID = gid;
    AddInputCmd(*cmd, player.PlayerID());
}

void BattleRuntimeInput::SendReRandGPSkillCmd(IBattleCmdPlayer& player, uint8_t cmdReRandType, uint32_t gid) {
    auto cmd = BuildFrameCmdData(FrameCmdType::FRAME_CMD_RERAND_GPSKILL);
    cmd->Data.ReRandGPSkill->ReRandomType = cmdReRandType;
    cmd->Data.ReRandGPSkill->EventGID = gid;
    AddInputCmd(*cmd, player.PlayerID());
}

void BattleRuntimeInput::SendUseBattlePropCmd(IBattleCmdPlayer& player, uint32_t gpSkillId, uint8_t propId,
                                              uint32_t itemId) {
    auto cmd = BuildFrameCmdData(FrameCmdType::FRAME_CMD_USE_BATTLE_PROP);
    cmd->Data.UseBattleProp->GpSkillID = gpSkillId;
    cmd->Data.UseBattleProp->PropID = propId;
    cmd->Data.UseBattleProp->ItemId = itemId;
    AddInputCmd(*cmd, player.PlayerID());
}

void BattleRuntimeInput::SendGetBattlePropCmd(IBattleCmdPlayer& player, uint32_t itemId, uint8_t itemType,
                                              uint32_t itemCnt) {
    auto cmd = BuildFrameCmdData(FrameCmdType::FRAME_CMD_GET_BATTLE_PROP);
    cmd->Data.GetBattleProp->ItemId = itemId;
    cmd->Data.GetBattleProp->ItemType = itemType;
    cmd->Data.GetBattleProp->ItemCnt = itemCnt;
    AddInputCmd(*cmd, player.PlayerID());
}

void BattleRuntimeInput::SendAddBattlePropCmd(IBattleCmdPlayer& player, uint32_t ItemId, uint8_t ItemType,
                                              uint32_t ItemCnt, uint8_t propId) {
    auto cmd = BuildFrameCmdData(FrameCmdType::FRAME_CMD_ADD_BATTLE_PROP);
    cmd->Data.AddBattleProp->ItemId = ItemId;
    cmd->Data.AddBattleProp->ItemType = ItemType;
    cmd->Data.AddBattleProp->ItemCnt = ItemCnt;
    cmd->Data.AddBattleProp->PropID = propId;
    AddInputCmd(*cmd, player.PlayerID());
}

void BattleRuntimeInput::SendSelectHeroCmd(IBattleCmdPlayer& player, uint32_t heroId) {
    auto cmd = BuildFrameCmdData(FrameCmdType::FRAME_CMD_SELECT_HERO);
    cmd->Data.SelectHero->HeroId = heroId;
    AddInputCmd(*cmd, player.PlayerID());
}

void BattleRuntimeInput::SendAutoAtkCmd(IBattleCmdPlayer& player, bool isAutoAtk) {
    auto cmd = BuildFrameCmdData(FrameCmdType::FRAME_CMD_AUTO_ATK_STATE);
    cmd->Data.AutoAtk->AutoAtkState = isAutoAtk ? 1 : 0;
    AddInputCmd(*cmd, player.PlayerID());
}

void BattleRuntimeInput::SendUpgradeHeroCmd(IBattleCmdPlayer& player, uint32_t heroId) {
    auto cmd = BuildFrameCmdData(FrameCmdType::FRAME_CMD_UPGRAED_HERO);
    cmd->Data.UpgradeHero->HeroId = heroId;
    AddInputCmd(*cmd, player.PlayerID());
}

void BattleRuntimeInput::SendClickDropItemCmd(IBattleCmdPlayer& player, uint8_t itemType) {
    const BattleCmdMgr* mgr = FindRoleCmdMgr(player.PlayerID());
    // The first click wins: a second one before the frame ends is ignored even when its item type
    // differs. Without a manager the code goes on, and AddCmdData logs the drop.
    if (mgr && mgr->HasQueuedCmd(FrameCmdType::FRAME_CMD_CLICK_DROP_ITEM)) return;
    auto cmd = BuildFrameCmdData(FrameCmdType::FRAME_CMD_CLICK_DROP_ITEM);
    cmd->Data.ClickDropItem->ItemType = itemType;
    AddInputCmd(*cmd, player.PlayerID());
}

// Each call replaces the request before it, so of several touches between two frames only the last
// counts. The player is kept by pointer and must stay alive while the request waits.
void BattleRuntimeInput::SendTouchAttackCmd(IBattleCmdPlayer& player, uint32_t captainActorId, const TSVector& pos) {
    m_battlePlayer = &player;
    m_captainActor = captainActorId;
    m_lastTouchPos = pos;
    m_hasNewPos = true;
}

void BattleRuntimeInput::CollectInput(uint32_t /*frameId*/) {
    // Returning here leaves m_hasNewPos set, so a touch the captain cannot take yet is tried again
    // next frame.
    if (!m_hasNewPos || !m_battlePlayer || !m_battlePlayer->CanCaptainTakeTouch(m_captainActor)) return;
    const BattleCmdMgr* mgr = FindRoleCmdMgr(m_battlePlayer->PlayerID());
    if (mgr && mgr->CanAddTouchScreenCmd(m_lastTouchPos)) {
        auto cmd = BuildFrameCmdData(FrameCmdType::FRAME_CMD_TOUCH_SCREEN);
        cmd->Data.TouchScreen->X = m_lastTouchPos.x;
        // The command has two coordinates: its Y carries the z of the position, and the height is
        // left out.
        cmd->Data.TouchScreen->Y = m_lastTouchPos.z;
        AddInputCmd(*cmd, m_battlePlayer->PlayerID());
    }
    // The request is spent even when no command was made, for instance because the point was too
    // close to the last one. A refused point is therefore not tried again.
    m_hasNewPos = false;
}

// ---- BattleSimulateInput

void BattleSimulateInput::CollectInput(uint32_t frameId) {
    if (!m_input) return;
    for (const auto& set : m_input->AllPlayerSet()) {
        // The frame is moved out of the record and freed after this pass, so a bound record can be
        // replayed once.
        std::unique_ptr<InputCmdFrameData> frame = set->PopFrameData(frameId);
        if (!frame) continue;
        if (frame->m_touchScreenCmd) AddCmdData(*frame->m_touchScreenCmd, set->PlayerID());
        for (const auto& cmd : frame->m_listCmd) AddCmdData(*cmd, set->PlayerID());
    }
}

// ---- BattleStepInput

BattleStepInput::BattleStepInput() : m_inputData(std::make_unique<BattleStepFrameInputData>()) {}
BattleStepInput::~BattleStepInput() = default;

bool BattleStepInput::SetFrameInputData(ProtoBase::PbReadBuf* readBuff) {
    // Cleared before anything can fail: m_inputData is reused, and a missing or half unpacked
    // snapshot must not let older content through.
    m_inputValid = false;
    if (!readBuff) return true;
    const int32_t ret = m_inputData->unpack(*readBuff, 0, m_stack);
    if (ret != 0) {
        BLogger::Warning("step frame input unreadable: {0}", ret);
        return false;
    }
    m_inputValid = true;
    return true;
}

void BattleStepInput::CollectInput(uint32_t /*frameId*/) {
    if (!m_inputValid) return;
    const BattleStepFrameInputData& data = *m_inputData;
    // The count comes from the snapshot, so it is capped by the slots that exist.
    const size_t players = std::min<size_t>(data.PlayerCount, data.PlayerData.size());
    for (size_t i = 0; i < players; ++i) {
        const BattleStepFrameOnePlayer& slot = data.PlayerData[i];
        // The count is signed and is clamped before the cast: -3 becomes 0, whereas casting first
        // would turn it into a huge number.
        const size_t cmds = static_cast<size_t>(std::clamp<int32_t>(slot.CmdCount, 0, static_cast<int32_t>(slot.CmdData.size())));
        for (size_t k = 0; k < cmds; ++k) AddCmdData(slot.CmdData[k], slot.ActorID);
    }
}

// Spends the snapshot, so a step without a new SetFrameInputData call has no input instead of
// repeating the last one.
void BattleStepInput::OnEndFrame(uint32_t /*frameId*/) { m_inputValid = false; }

}  // namespace BattleCore
