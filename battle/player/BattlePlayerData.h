#pragma once

// The records a battle player keeps: task counters for the stage result, gameplay-skill scratch
// data with the props held, player-wide extra values and the booty won.

#include <cstdint>
#include <map>
#include <memory>
#include <vector>

#include "battle/actor/ActorDefine.h"
#include "battle/fixmath/EntityVisualEventParam.h"
#include "battle/fixmath/FP.h"
#include "battle/player/PlayerCreateParam.h"
#include "battle/schema/Monster.h"

namespace BattleCore {

class ActorEntity;
class BattleContext;
class BattlePlayer;

// A grid entity as the battle screens' move hints look at it; the battle itself never fills one.
struct HeroCheckHintData {
    ActorEntityType Type = ActorEntityType::eActorNone;
    uint32_t CfgId = 0;
    int32_t Lv = 0;
    int32_t GridIdx = 0;
    ActorEntity* BindEntity = nullptr;
    bool IsMaxCompose = false;
};

struct HeroMergeLvData {
    int32_t HeroID = 0;
    int32_t MaxComposeLevel = 0;
};

struct TaskEventData {
    void AddKillEntityNum() { ++KillEntityNum; }
    void AddKillBossNum() { ++KillBossNum; }
    void AddOpenPurpleBoxCnt() { ++OpenPurpleBoxCnt; }
    void AddComposeData(int32_t heroLv);
    void AddMergeLvData(int32_t heroId, int32_t mergeLevel);

    int32_t KillEntityNum = 0;
    int32_t KillBossNum = 0;
    int32_t OpenPurpleBoxCnt = 0;
    // Pairwise: compose level and how many heroes reached it by merging.
    std::vector<int32_t> HeroComposeLv;
    std::vector<int32_t> HeroComposeCount;
    std::vector<HeroMergeLvData> HeroMergeLvDataList;
};

struct GPSkillTempData {
    void Destroy();

    std::map<uint32_t, uint32_t> m_dicHeroId2MergeLv;
    FP m_GPSkillAddExpRate = FP::Zero;
    int32_t m_GPSkillPickExtraHeroCnt = 0;
    bool m_GPSkillIsHurtToday = false;
    int32_t m_GPSkillRecoverHPWithoutHurt = 0;
    int32_t m_GPSkillRecoverHPIgnoreOther = 0;
    bool m_GPSkillIsCanBevelSwitch = false;
    std::vector<uint32_t> m_listMonsterBuffId;
    uint32_t m_GPSkill14LibrarySkillId = 0;
    FP m_GPSkill14LowerHpRate = FP::Zero;
    bool m_GPSkill14Added = false;
    uint32_t m_GPSkill15LibrarySkillId = 0;
    int32_t m_GPSkill15LimitMaxHp = 0;
    bool m_addHeroEveryDay = false;
    bool m_addGoldWhen5Eliminate = false;
    bool m_heroLvUpWhen5Eliminate = false;
    // The props the player holds; shared with the stage result.
    std::vector<std::shared_ptr<BattleDropItemData>> m_GPSkillGetBtlPropData;
};

// Player-wide extra values from the global attributes, talents and heroes.
class BattlePlayerAttrData {
public:
    void Init(const PlayerCreateParam& param, BattlePlayer& ownPlayer);
    void SetAttr(const AttrData& data);
    void AddTalentAttr(const HeroTalentData& talentData, BattlePlayer& ownPlayer);
    void Destory() { m_extraFeatherDropNum = 0; }

    int32_t ExtraFeatherDropNum() const { return m_extraFeatherDropNum; }
    int32_t ExtraHp() const { return m_extraHp; }
    int32_t ExtraAtk() const { return m_extraAtk; }

    int32_t m_extraFeatherDropNum = 0;
    int32_t m_extraHp = 0;
    int32_t m_extraAtk = 0;
};

// The level's running booty counter as the battle screen shows it.
struct BattleDropBootyParams : EntityVisualParamObject {
    int32_t DropItemType = 0;
    int32_t DropItemId = 0;
    uint64_t DropShowItemNum = 0;
};

using BootyConfigList = std::vector<std::shared_ptr<const BootyConfig>>;

class BattlePlayerBootyData {
public:
    void Init(BattleContext& context);
    void OnBootyDrop(const BootyConfig& booty);
    void OnBootyDrops(const std::vector<std::shared_ptr<const BootyConfig>>* list);
    void OnActorDropEvent(const BootyConfig& booty);
    // The booty, or null when there is none; queues LEVEL_DROP_ITEM either way.
    const BootyConfigList* FinalBootyAward();
    void Destory();
    BattleDropBootyParams& DropBootyParams();

    BootyConfigList m_bootyCfgs;
    // Item id to the entry of m_bootyCfgs it accumulates into.
    std::map<int32_t, BootyConfig*> m_dicTotalBootys;
    BattleContext* m_context = nullptr;
    std::unique_ptr<BattleDropBootyParams> m_dropBootyParams;
    uint64_t m_readlyItemNum = 0;

private:
    void CalNeedShowItemNum(const BootyConfig& booty);
    void SendDropItem();
};

}  // namespace BattleCore
