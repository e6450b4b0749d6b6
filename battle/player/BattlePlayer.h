#pragma once

// One battle player: its hero roster, drops, random and gameplay skills, star missions and task
// counters. The command runs reach it through IBattleCmdPlayer.

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "battle/actor/ActorEntity.h"
#include "battle/input/IBattleCmdHost.h"
#include "battle/player/BattleHeroMgr.h"
#include "battle/player/BattlePlayerData.h"
#include "battle/player/PlayerCreateParam.h"

namespace BattleCore {

class Battle;
class BattleContext;

class BattleDropItemMgr {
public:
    void AddCollectScrollNum() { ++m_collectScrollNum; }
    void ClickDropItem() {}

    int32_t m_collectScrollNum = 0;
};

class BattlePlayerBootyData {
public:
    explicit BattlePlayerBootyData(BattlePlayer& player) : m_ownPlayer(&player) {}
    // The booty, or null when there is none; queues LEVEL_DROP_ITEM on the level logic.
    const BootyConfigList* FinalBootyAward();

    BootyConfigList m_bootyList;

private:
    BattlePlayer* m_ownPlayer;
};

struct GPSkillTempData {
    std::vector<std::shared_ptr<BattleDropItemData>> m_GPSkillGetBtlPropData;
};

class BattlePlayer : public IBattleCmdPlayer {
public:
    explicit BattlePlayer(Battle& battle);
    ~BattlePlayer() override;
    BattlePlayer(const BattlePlayer&) = delete;
    BattlePlayer& operator=(const BattlePlayer&) = delete;

    BattleContext& Context() const;
    void Init(const PlayerCreateParam& param, ActorEntitySide side);
    void Update();
    void Destroy();

    std::vector<HeroEntity*> GetHeroList() const;
    // Empties the list and fills it with the selected skills in selection order.
    void GetAllSelectSkillId(std::vector<BattleSkillData>& list) const;

    // IBattleCmdPlayer
    uint64_t PlayerID() const override { return m_playerID; }
    void ReliveHero(uint32_t heroId) override { m_heroMgr->ReliveHero(heroId); }
    void OnSelectHero(uint32_t heroId) override { m_heroMgr->OnSelectHero(heroId); }
    void OnTouchScreen(const TSVector& touchPos) override { m_heroMgr->OnTouchScreen(touchPos); }
    void SetAutoAtkState(bool value) override { m_heroMgr->SetAutoAtkState(value); }
    void OnUpgradeHero(uint32_t heroId) override { m_heroMgr->OnUpgradeHero(heroId); }
    void CheckAndSelectSkill(uint32_t gid, uint8_t skillIdx, uint8_t type) override;
    void CheckAndLearnAllSkill(uint32_t /*gid*/) override {}
    void GPSkillTriggerToGetPropItem(uint32_t itemId, uint8_t itemType, uint32_t itemCnt) override;
    void RequestReRandSkill(uint8_t /*reRandomType*/, uint32_t /*gid*/) override {}
    void AutoRandomSelectHero() override {}
    void AddCollectScrollNum() override { m_dropItemMgr.AddCollectScrollNum(); }
    void ClickDropItem() override { m_dropItemMgr.ClickDropItem(); }
    bool CanCaptainTakeTouch(uint32_t captainActorId) const override;

    ActorEntitySide m_side = ActorEntitySide::SideNone;
    uint64_t m_playerID = 0;
    int32_t PlayerLv = 0;
    int32_t AutoReliveNum = 0;
    int32_t ReliveNum = 0;
    Battle* m_ownBattle;
    std::unique_ptr<BattleHeroMgr> m_heroMgr;
    BattleDropItemMgr m_dropItemMgr;
    std::unique_ptr<BattlePlayerBootyData> m_playerBootyData;
    TaskEventData m_taskEventData;
    std::unique_ptr<GPSkillTempData> m_GPSkillTempData;
    std::vector<StarMissionData> m_starMissionDataMgr;
    std::vector<BattleSkillData> m_selectSkills;
    // Gameplay skills added to the player, by skill id, in order.
    std::vector<uint32_t> m_playSkillIds;
    PlayerCreateParam m_createParam;
};

}  // namespace BattleCore
