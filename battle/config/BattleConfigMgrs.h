#pragma once

// The battle's config managers: each owns the tables of one area, builds the indexes the plain
// tables do not give and answers look-ups by id with the row or nothing, never logging a miss.
// A set (BattleConfigSet) makes each manager on first use.

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "battle/config/BattleConfigSet.h"
#include "battle/config/ResDictionary.h"
#include "battle/config/ResDictionaryList.h"
#include "battle/config/ResList.h"
#include "battle/fixmath/FP.h"
#include "battle/schema/Buff.h"
#include "battle/schema/Challenge.h"
#include "battle/schema/Hero.h"
#include "battle/schema/Level.h"
#include "battle/schema/Map.h"
#include "battle/schema/Monster.h"
#include "battle/schema/Param.h"
#include "battle/schema/Skill.h"

namespace BattleCore {

class BattlePlayer;
struct HeroTalentData;

class BattleConfigMgr : public IBattleConfigMgr {
public:
    explicit BattleConfigMgr(BattleConfigSet& set);
    const LevelMapConfig* GetMapCfg(uint32_t mapId);
    const GamePlaySkillGroupCfg* GetGamePlaySkillGroupCfg(int32_t id);
    const HuiZhangSkillConfig* GetHuiZhangSkillConfig(int32_t skillID);
    // The row of the latest open day at or before `openDay`.
    const ClimbTowerFaceDifficultCfg* GetClimbTowerFaceDifficultCfg(int32_t openDay);

private:
    ResDictionary<uint32_t, LevelMapConfig> m_mapCfgDic;
    ResDictionary<int32_t, GamePlaySkillGroupCfg> m_skillGropCfgDic;
    ResDictionary<int32_t, HuiZhangSkillConfig> m_huiZhangSkillCfgDic;
    ResList<ClimbTowerFaceDifficultCfg> m_ctFaceDifficultCfgLst;
};

// A buff's row and its attribute rows for stack counts 1, 2, 3 ... without gaps.
class BuffConfigClient {
public:
    // The row of the highest stack count not above `stackNum`; the first row when all are above.
    const BuffAttrConfig* FindAttr(int32_t stackNum) const;

    std::shared_ptr<const BuffConfig> buffConfig;
    std::vector<const BuffAttrConfig*> listAttrConfig;
};

class BuffConfigMgr : public IBattleConfigMgr {
public:
    static constexpr int32_t kForbidRuleCount = 25;

    // Reads the attribute rows, the forbid rules and the buffs at once.
    explicit BuffConfigMgr(BattleConfigSet& set);
    const BuffConfigClient* GetBuffConfig(int32_t buffID) const;
    // Nothing outside 0..24 or where no rule was stored.
    const BuffStateForbidRule* GetBuffForbidRule(int32_t buffStateId) const;
    const BuffGlobalAttrConfig* GetBuffGlobalAttrCfg(int32_t globalID);

private:
    ResOrderedMap<int32_t, std::unique_ptr<BuffConfigClient>> m_dictBuffConfig;
    ResOrderedMap<uint64_t, const BuffAttrConfig*> m_allBuffAttrConfig;
    ResDictionary<int32_t, BuffGlobalAttrConfig> m_allGlobalAttrCfg;
    std::array<std::shared_ptr<const BuffStateForbidRule>, kForbidRuleCount> m_forbitRule{};
    ResRowList<BuffAttrConfig> m_attrRows;
};

class DropItemConfigMgr : public IBattleConfigMgr {
public:
    // The denominator of booty draws.
    static constexpr uint32_t ProbabilityBase = 10000;

    explicit DropItemConfigMgr(BattleConfigSet& set);
    const std::vector<const BattleDropLibCfg*>* GetDropItemLibCfgs(uint32_t libId);
    const BattleDropItemCfg* GetDropItemCfg(uint32_t itemId);
    const BattleDropCfg* GetDropCfg(uint32_t dropId);
    const std::vector<const BootyConfig*>* GetBootyConfigByBootyID(int32_t bootyID);

private:
    ResDictionaryList<uint32_t, BattleDropLibCfg> m_dicLstDropLibCfg;
    ResDictionary<uint32_t, BattleDropItemCfg> m_dicDropItemCfg;
    ResDictionary<uint32_t, BattleDropCfg> m_dicDropCfg;
    ResDictionaryList<int32_t, BootyConfig> m_dictBootyConfig;
};

class GamePlaySkillCfgMgr : public IBattleConfigMgr {
public:
    explicit GamePlaySkillCfgMgr(BattleConfigSet& set);
    const GamePlaySkillCfg* GetGamePlaySkillCfg(uint32_t skillId);
    const SkillRandomConfig* GetSkillRandomConfig(uint32_t randomLibID, uint32_t randomID);
    // For each id of the player's random skill library, its row in the library when present.
    std::vector<const SkillRandomConfig*> GetSkillRandomConfigList(const BattlePlayer* player, uint32_t randomLibID);
    const GamePlayGongFaCfg* GetGongFaCfg(uint32_t gongfaID);

private:
    ResDictionary<uint32_t, GamePlaySkillCfg> m_dicSkillCfg;
    ResDictionary<uint64_t, SkillRandomConfig> m_dicSkillRandomConfig;
    ResDictionary<uint32_t, GamePlayGongFaCfg> m_dicGongFaCfg;
};

class HeroConfigMgr : public IBattleConfigMgr {
public:
    static constexpr uint32_t kMaxComposeLv = 19;

    explicit HeroConfigMgr(BattleConfigSet& set);
    const HeroBaseConfig* GetHeroConfig(uint32_t heroID);
    const HeroGradingConfig* GetHeroGradingConfig(uint32_t grading);
    const HeroProfessionConfig* GetHeroProfessionConfig(uint32_t professionID);
    const SpecialTalentConfig* TryGetSpecialTalentConfigByID(uint32_t id);
    const std::vector<const SPHeroConfig*>* GetHeroSpSkillCfgs(uint32_t heroId);
    const SPHeroConfig* GetHeroSpSkillCfgByStage(uint32_t heroId, uint32_t stage);
    const HeroStarGrowUpConfig* GetHeroStarGrowUpConfig(uint32_t heroID, uint32_t starLevel);
    const HeroCompositeInfoCfg* GetHeroCompositeCfg(uint32_t heroID, uint32_t starLv, uint32_t level);
    // The last level of 1, 2 ... 19 with a row before the first gap; 1 when level 1 has none.
    uint32_t GetMaxComposeLv(uint32_t heroID, uint32_t heroStar);
    bool IsMaxComposeLv(uint32_t heroID, int32_t level, uint32_t heroStar);
    uint32_t GetBattleComposeLvLimit(uint32_t /*heroID*/) const { return 0; }
    bool IsBattleComposeLvLimit(uint32_t /*heroID*/, int32_t level) const { return level > 0; }
    uint32_t GetRandomUpWeight(uint32_t /*heroID*/, uint32_t /*combo*/) const { return 0; }
    const NormalTalentConfig* GetNormalTalentConfigByIndex(int32_t index);
    std::vector<const NormalTalentConfig*> GetNormalTalentConfigListByIndex(int32_t index);
    // The special talent's skill id, 0 when absent.
    uint32_t TryGetSpecialTalentSkillConfig(uint32_t id);
    std::vector<const SpecialTalentConfig*> GetSpecialTalentConfigs(const HeroTalentData& m_data);

private:
    ResDictionary<uint32_t, HeroBaseConfig> m_dictHeroCfg;
    ResDictionary<std::string, HeroCompositeInfoCfg> m_dictHeroCompositeInfoCfg;
    ResDictionary<uint32_t, NormalTalentConfig> m_normalCfgDic;
    ResDictionary<uint32_t, SpecialTalentConfig> m_specialTalentDic;
    ResDictionaryList<uint32_t, SkillLvUpConfig> m_dicSkillLvUpConfig;
    ResDictionaryList<uint32_t, HeroStarGrowUpConfig> m_dicHeroStarGrowUpConfig;
    ResDictionary<uint32_t, HeroGradingConfig> m_dicHeroGradingCfgList;
    ResDictionary<uint32_t, HeroProfessionConfig> m_dicHeroProfessionCfg;
    ResDictionaryList<uint32_t, SPHeroConfig> m_dicSpHeroCfgList;
};

class ItemConfigMgr : public IBattleConfigMgr {
public:
    explicit ItemConfigMgr(BattleConfigSet& set);
    const GoodsConfig* GetGoodsConfig(int32_t itemID);

private:
    ResDictionary<int32_t, GoodsConfig> m_dictGoodsConfig;
};

class LevelCfgMgr : public IBattleConfigMgr {
public:
    explicit LevelCfgMgr(BattleConfigSet& set);
    const LevelBaseConfig* GetLevelBaseCfg(uint32_t levelID);
    const std::vector<const LevelWaveConfig*>* GetLevelWaves(uint32_t levelID);
    const MonsterCfg* GetMonsterCfg(uint32_t MonsterID);
    const ChapterConfig* GetChapterCfg(int32_t chapterId);
    int32_t GetChapterNum(int32_t chapterId);
    const EliteChallengeConfig* GetEliteChallengeConfig(int32_t chapterID);
    const ResRowList<EliteChallengeConfig>& GetEliteChallengeConfigList();
    const BornAreaConfig* GetBornAreaCfg(uint32_t AreaID);
    std::vector<const ChallengeParamCfg*> GetChallengeParamCfgs(int32_t ChapterType, uint8_t funid);

private:
    ResDictionary<uint32_t, LevelBaseConfig> m_dictLevelBaseCfg;
    ResDictionary<int32_t, ChapterConfig> m_dictChapterCfg;
    ResDictionaryList<uint32_t, LevelWaveConfig> m_levelWaveDicList;
    ResDictionary<uint32_t, MonsterCfg> m_monsterCfg;
    ResDictionaryList<int32_t, ChallengeParamCfg> m_dicChallengeParamCfg;
    ResDictionary<int32_t, EliteChallengeConfig> m_eliteChallengeCfgDic;
    ResDictionary<uint32_t, BornAreaConfig> m_bornAreaCfgDic;
};

class ModelConfigMgr : public IBattleConfigMgr {
public:
    explicit ModelConfigMgr(BattleConfigSet& set);
    const ModelConfig* GetModelConfig(uint32_t modelID);

private:
    ResDictionary<uint32_t, ModelConfig> m_dictModelConfigCfg;
};

class MonsterConfigMgr : public IBattleConfigMgr {
public:
    explicit MonsterConfigMgr(BattleConfigSet& set);
    const MonsterCfg* GetMonsterCfg(uint32_t monsterID);
    const AITaskConfig* GetAITaskConfig(uint32_t aiID);

private:
    ResDictionary<uint32_t, MonsterCfg> m_dictMonsterCfg;
    ResDictionary<uint32_t, AITaskConfig> m_dictAITaskCfg;
};

class ParamConfigMgr : public IBattleConfigMgr {
public:
    // Reads the parameter table at once; a later row of an id replaces an earlier one.
    explicit ParamConfigMgr(BattleConfigSet& set);
    // 0 for an id without a row.
    FP GetFloatParam(FuncIdDef paramID) const;
    FP GetFloatParam(int32_t paramID) const;
    // The floor of the value.
    int32_t GetIntParam(FuncIdDef paramID) const { return GetFloatParam(paramID).AsInt(); }
    int32_t GetIntParam(int32_t paramID) const { return GetFloatParam(paramID).AsInt(); }
    static BattleParamFuncIdDef GetFuncIDDefByType(ReRandSkillType type);

private:
    ResOrderedMap<int32_t, FP> m_dictVal;
};

class SkillConfigMgr : public IBattleConfigMgr {
public:
    explicit SkillConfigMgr(BattleConfigSet& set);
    const SkillBaseConfg* GetSkillBaseConfig(uint32_t skillID);
    int32_t GetSkillDispIdBySkillId(uint32_t skillId);
    const RandomSkillLibraryConfig* GetRandomSkillLibCfgById(uint32_t libId);

private:
    ResDictionary<uint32_t, RandomSkillLibraryConfig> m_dictRandomSkillCfg;
    ResDictionary<uint32_t, SkillBaseConfg> m_dictSkillBaseConfig;
};

class WorldBossConfigMgr : public IBattleConfigMgr {
public:
    explicit WorldBossConfigMgr(BattleConfigSet& set);
    const WorldBossConfig* GetWorldBossConfig(int32_t levelID);
    const std::vector<const WorldBossBuffCfg*>* GetWorldBossBuffCfgList(int32_t processID, uint8_t upType);
    const WorldBossBuffCfg* GetWorldBossBuffCfg(int32_t processID, uint8_t upType, int32_t damage);
    const std::vector<const WorldBossFeatherAwardCfg*>* GetWorldBossFeatherAwardCfgList(int32_t featherID);
    const WorldBossFeatherAwardCfg* GetWorldBossFeatherAwardCfg(int32_t featherID, int32_t time);

private:
    ResDictionary<int32_t, WorldBossConfig> m_dictWorldBossCfg;
    ResDictionaryList<uint64_t, WorldBossBuffCfg> m_dictWorldBossBuffCfg;
    ResDictionaryList<int32_t, WorldBossFeatherAwardCfg> m_dictWorldBossFeatherAwardCfg;
};

// A sub-skill's attribute rows by ascending stack count; its owner fills it.
class SubSkillAttrData {
public:
    // Refused, with an editor-fatal line, unless the stack count is above the last one.
    void AddAttrItem(const SubSkillAttrConfig* item);
    const SubSkillAttrConfig* FindMatchAttr(int32_t stackNum) const;

    std::vector<const SubSkillAttrConfig*> m_listAttr;
};

}  // namespace BattleCore
