/*
 * Creates and executes the runs of frame commands. The factory picks a run class by command type,
 * MakeRun fills a pooled object with its own copy of the command, and the OnRun methods turn the
 * payload into calls on the player or the host. Create has set m_data before a run leaves MakeRun,
 * so OnRun reads it unchecked. The host is bound later, by the command manager, so the code here
 * allows for a null one.
 */
#include "battle/input/BattleCmdRun.h"

#include "core/app/BLogger.h"

namespace BattleCore {

using WukGame::BLogger;

namespace {

// Relay frames and replays may name a player the battle does not have.
bool HavePlayer(IBattleCmdPlayer* player, uint8_t cmdType) {
    if (player) return true;
    BLogger::Warning("battle cmd {0} has no player", cmdType);
    return false;
}

// A run that is bound to no host counts as having no level logic, so callers may use m_context
// freely once this returns true.
bool HaveLevelLogic(const IBattleCmdHost* context) { return context && context->HasLevelLogic(); }

template <class TRun>
BattleCmdRun* MakeRun(FMemPoolMgr& pools, FProtoUtil& proto, const BattleFrameCmd& cmdData) {
    // There is one pool per run class. SelfDestroy casts the stored pointer back to
    // FMemPool<TRun>, so the pool given to SetPool must be of exactly this type.
    auto& pool = pools.GetPool<FMemPool<TRun>>();
    TRun* run = pool.Alloc();
    run->SetPool(&pool);
    // Create refuses a command of another type, one that the codec cannot copy, or one whose
    // payload is null.
    if (!run->Create(cmdData, proto)) {
        // A pooled run would otherwise run the payload of its previous use.
        BLogger::Error("battle cmd {0} has no data", cmdData.Type);
        pool.Free(run);
        return nullptr;
    }
    return run;
}

}  // namespace

void BattleCmdGmRun::OnRun(IBattleCmdPlayer* player) {
    // A missing player does not stop a GM text: the host receives the null pointer, and the log
    // line shows 0 as the actor.
    if (m_context) m_context->HandleClientGM(m_data->GmString, player);
    BLogger::Info("Actor:{0} run gm: {1}", player ? player->PlayerID() : 0, m_data->GmString);
}

void BattleCmdReliveRun::OnRun(IBattleCmdPlayer* player) {
    // Returns without a log line, unlike the runs that go through HavePlayer.
    if (!player || !HaveLevelLogic(m_context)) return;
    player->ReliveHero(m_data->HeroId);
}

void BattleCmdSelectRandomSkill::OnRun(IBattleCmdPlayer* player) {
    if (!HavePlayer(player, CmdType())) return;
    BLogger::Warning("[Battle]CMD SelectRandomSkill. playerId:{0}. gid:{1}. skillIdx:{2} type:{3}", player->PlayerID(),
                     m_data->EventGID, m_data->SkillIdx, m_data->Type);
    player->CheckAndSelectSkill(m_data->EventGID, m_data->SkillIdx, m_data->Type);
}

void BattleCmdLearnAllRandomSkill::OnRun(IBattleCmdPlayer* player) {
    if (!HavePlayer(player, CmdType())) return;
    BLogger::Warning("[Battle]CMD BattleCmdStartRandomSkillOperate. playerId:{0}. EventGID:{1}", player->PlayerID(),
                     m_data->EventGID);
    player->CheckAndLearnAllSkill(m_data->EventGID);
    // Only this follow-up needs level logic; the player has learned the skills by now either way.
    if (HaveLevelLogic(m_context)) m_context->StartRandomSkillOperate();
}

void BattleCmdReRandSkillRun::OnRun(IBattleCmdPlayer* player) {
    if (!player || !HaveLevelLogic(m_context)) return;
    // The type goes before the event id here, whereas the two skill commands above pass the event
    // id first.
    player->RequestReRandSkill(m_data->ReRandomType, m_data->EventGID);
}

void BattleCmdGetPropRun::OnRun(IBattleCmdPlayer* player) {
    if (!player || !HaveLevelLogic(m_context)) return;
    player->GPSkillTriggerToGetPropItem(m_data->ItemId, m_data->ItemType, m_data->ItemCnt);
}

void BattleCmdSelectHeroRun::OnRun(IBattleCmdPlayer* player) {
    if (!HavePlayer(player, CmdType())) return;
    player->OnSelectHero(m_data->HeroId);
    // The type is read after OnSelectHero. An unbound run gets -1, which matches neither value, so
    // it selects without the automatic pick; type 2 makes both calls, type 3 only the first.
    const int32_t logicType = m_context ? m_context->CurLevelLogicType() : -1;
    if (logicType == 4 || logicType == 2) player->AutoRandomSelectHero();
}

void BattleCmdTouchScreen::OnRun(IBattleCmdPlayer* player) {
    if (!HavePlayer(player, CmdType())) return;
    // The screen's Y becomes z and y stays zero, the same layout in which BattleCmdMgr remembers
    // the last touch.
    player->OnTouchScreen(TSVector(m_data->X, FP::Zero, m_data->Y));
}

void BattleCmdAutoAttack::OnRun(IBattleCmdPlayer* player) {
    if (!HavePlayer(player, CmdType())) return;
    // Any non-zero state switches auto attack on, so 1 and 2 act alike.
    player->SetAutoAtkState(m_data->AutoAtkState != 0);
}

void BattleCmdUpgradeHero::OnRun(IBattleCmdPlayer* player) {
    if (!HavePlayer(player, CmdType())) return;
    player->OnUpgradeHero(m_data->HeroId);
}

void BattleCmdClickDropItem::OnRun(IBattleCmdPlayer* player) {
    if (!HavePlayer(player, CmdType())) return;
    // The item type is carried and recorded, not passed on.
    player->AddCollectScrollNum();
    player->ClickDropItem();
}

BattleCmdRun* BattleCmdRunFactory::CreateRunData(FMemPoolMgr& pools, FProtoUtil& proto, const BattleFrameCmd& cmdData) {
    // A case must name the run class declared with that same type. With another class, Create
    // would refuse the command on its type, and the log would claim that it has no data.
    switch (static_cast<FrameCmdType>(cmdData.Type)) {
        case FrameCmdType::FRAME_CMD_RELIVE: return MakeRun<BattleCmdReliveRun>(pools, proto, cmdData);
        case FrameCmdType::FRAME_CMD_SELECT_RANDOM_SKILL: return MakeRun<BattleCmdSelectRandomSkill>(pools, proto, cmdData);
        case FrameCmdType::FRAME_CMD_LEARN_ALL_RANDOM_SKILL:
            return MakeRun<BattleCmdLearnAllRandomSkill>(pools, proto, cmdData);
        case FrameCmdType::FRAME_CMD_RERAND_GPSKILL: return MakeRun<BattleCmdReRandSkillRun>(pools, proto, cmdData);
        case FrameCmdType::FRAME_CMD_GET_BATTLE_PROP: return MakeRun<BattleCmdGetPropRun>(pools, proto, cmdData);
        case FrameCmdType::FRAME_CMD_SELECT_HERO: return MakeRun<BattleCmdSelectHeroRun>(pools, proto, cmdData);
        case FrameCmdType::FRAME_CMD_TOUCH_SCREEN: return MakeRun<BattleCmdTouchScreen>(pools, proto, cmdData);
        case FrameCmdType::FRAME_CMD_AUTO_ATK_STATE: return MakeRun<BattleCmdAutoAttack>(pools, proto, cmdData);
        case FrameCmdType::FRAME_CMD_UPGRAED_HERO: return MakeRun<BattleCmdUpgradeHero>(pools, proto, cmdData);
        case FrameCmdType::FRAME_CMD_CLICK_DROP_ITEM: return MakeRun<BattleCmdClickDropItem>(pools, proto, cmdData);
        // GM text, props used and props added make no run, on every client alike.
        case FrameCmdType::FRAME_CMD_GM:
        case FrameCmdType::FRAME_CMD_USE_BATTLE_PROP:
        case FrameCmdType::FRAME_CMD_ADD_BATTLE_PROP: return nullptr;
    }
    // Values that match no enumerator, such as 255, arrive here. Without a default label, a
    // compiler that checks enum switches can point out a newly added type.
    return nullptr;
}

}  // namespace BattleCore
