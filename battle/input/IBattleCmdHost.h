#pragma once

// What frame commands and the battle inputs need of the battle they run in. The battle's context
// implements IBattleCmdHost and its players implement IBattleCmdPlayer; tests use fakes.

#include <cstdint>
#include <string>

#include "battle/fixmath/FMemPool.h"
#include "battle/fixmath/TSVector.h"

namespace BattleCore {

class FProtoUtil;

// One battle player as the command runs act on it: its hero roster, its random-skill controller,
// its drop-item manager and the player itself, flattened into the calls the runs make.
class IBattleCmdPlayer {
public:
    virtual ~IBattleCmdPlayer() = default;

    // The player's role id.
    virtual uint64_t PlayerID() const = 0;

    // Hero roster.
    virtual void ReliveHero(uint32_t heroId) = 0;
    virtual void OnSelectHero(uint32_t heroId) = 0;
    virtual void OnTouchScreen(const TSVector& touchPos) = 0;
    virtual void SetAutoAtkState(bool value) = 0;
    virtual void OnUpgradeHero(uint32_t heroId) = 0;

    // The player.
    virtual void CheckAndSelectSkill(uint32_t gid, uint8_t skillIdx, uint8_t type) = 0;
    virtual void CheckAndLearnAllSkill(uint32_t gid) = 0;
    virtual void GPSkillTriggerToGetPropItem(uint32_t itemId, uint8_t itemType, uint32_t itemCnt) = 0;

    // Random-skill controller.
    virtual void RequestReRandSkill(uint8_t reRandomType, uint32_t gid) = 0;
    virtual void AutoRandomSelectHero() = 0;

    // Drop-item manager.
    virtual void AddCollectScrollNum() = 0;
    virtual void ClickDropItem() = 0;

    // Whether a touch may steer the hero with this actor id: the hero still exists, is still this
    // player's captain, is alive and can act.
    virtual bool CanCaptainTakeTouch(uint32_t captainActorId) const = 0;
};

// The battle as its command managers and inputs see it.
class IBattleCmdHost {
public:
    virtual ~IBattleCmdHost() = default;

    // The battle's pools: command runs are pooled per run class, per battle.
    virtual FMemPoolMgr& CmdPools() = 0;
    // The battle's record buffers, through which command runs copy their commands.
    virtual FProtoUtil& ProtoUtil() = 0;
    // The player with this 1-based id in the battle's player list; nullptr for 0 or past the list.
    virtual IBattleCmdPlayer* FindCmdPlayer(uint32_t playerID) = 0;
    // The 1-based player id of a role; 0 when the role is not a battle player.
    virtual uint32_t GetPlayerID(uint64_t roleID) const = 0;

    // Whether the battle has a level logic.
    virtual bool HasLevelLogic() const = 0;
    // LogicType of the level logic's current level base config; -1 without a logic or a config.
    virtual int32_t CurLevelLogicType() const = 0;
    // The level logic's StartRandomSkillOperate; called only when there is a level logic.
    virtual void StartRandomSkillOperate() = 0;

    // The battle's GM manager (BattleGmMgr::HandleClientGM).
    virtual void HandleClientGM(const std::string& gmText, IBattleCmdPlayer* player) = 0;

    // Whether the battle has processed its finish.
    virtual bool HasBattleProcessFinish() const = 0;
};

}  // namespace BattleCore
