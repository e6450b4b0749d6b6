#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "config/ResDictionary.h"
#include "config/ResDictionaryList.h"
#include "config/schema/Hero.h"
#include "config/schema/HeroSkill.h"
#include "core/app/Singleton.h"

namespace KyvGame {

class ParamConfigMgr;

// The skill a hero unlocks at a level.
struct HeroUnlockSkillInfo {
    uint32_t SkillId = 0;
    uint32_t SkillUnlockLevel = 0;
};

// The design data of heroes: catalogue, grading, professions, star qualities, level-up costs and
// breaks, star growth with skill levels, rollback, decomposition, composite rows, picture book,
// resonance, line-ups and special-skill stages. Record look-ups return the tables' shared rows;
// lists described as new are the caller's.
class HeroConfigMgr : public Singleton<HeroConfigMgr> {
public:
    HeroConfigMgr() : HeroConfigMgr(nullptr) {}
    // `params` (null: the instance) answers the hero level cap.
    explicit HeroConfigMgr(ParamConfigMgr* params);

    // Keyed look-ups: null after the table's miss line.
    const ResDef::HeroBaseConfig* GetHeroBaseConfig(uint32_t heroID);
    const ResDef::HeroProfessionConfig* GetHeroProfessionCfgByID(uint32_t professionID);
    const ResDef::HeroGradingConfig* GetHeroGradingConfig(uint32_t grading);
    // Star 0 gives null at once, without a look-up.
    const ResDef::StarQualityConfig* GetStarQualityCfg(uint32_t starLevel);
    const ResDef::HeroDecomposeConfig* GetHeroDecomposeConfig(uint32_t heroId, uint32_t starLevel);
    const ResDef::HeroCompositeInfoCfg* GetHeroCompositeCfg(uint32_t heroId, uint32_t star, uint32_t heroComposeLv);
    const ResDef::HeroGongMingConfig* GetHeroLvByHeroGongMingLv(uint32_t gongminglv);

    // The tables' own rows and indexes.
    const ResRowList<ResDef::HeroBaseConfig>& GetAllHeroCfg();
    const ResRowList<ResDef::HeroProfessionConfig>& GetHeroProfessionConfigs();
    const ResRowList<ResDef::HeroGradingConfig>& GetHeroGradingConfigs();
    const ResRowList<ResDef::LevelUpConsumedConfig>& GetLevelUpConsumedConfig(uint32_t quality);
    ResDictionary<uint32_t, ResDef::HeroBaseConfig>& GetHeroBaseConfigDic() { return m_dictHeroBaseCfg; }
    // Hero id to its picture-book rows, heroes in order of first appearance.
    const ResDictionaryList<uint32_t, ResDef::HeroTuJianConfig>::Map& GetTuJianAllCfgDic();
    // The hero's rows, or null; silent.
    const ResRowList<ResDef::HeroTuJianConfig>* GetHeroTuJianCfgList(uint32_t heroID);
    const ResRowList<ResDef::SPHeroConfig>* GetHeroSpSkillCfgs(uint32_t heroId);
    // Always empty.
    const std::vector<uint32_t>& GetNoActiveHideList() const { return m_hideHeroIDList; }
    std::vector<const ResDef::HeroZhenRongConfig*> GetAllZhenRongCfgs();

    // The first level-up row of the level in file order; null, silently.
    const ResDef::LevelUpConsumedConfig* GetLevelUpConsumedCfg(uint32_t level);
    // The Level of the first row that needs a break; 0 when none.
    uint32_t GetLevelUpMinBreakLv(uint32_t quality);
    // The smallest Level of all rows; 2147483647 for an empty table.
    uint32_t GetQualityMinLevel(uint32_t quality);
    // The level reached after paying, from curLevel up to below nowMaxLevel, for every level the
    // player's currencies cover in total, plus one; a break level, or a level without a row, stops.
    uint32_t GetCanArrialMaxLevel(uint32_t curLevel, uint32_t nowMaxLevel);
    // The first row from curLevel up (below the table's row count) that needs a break; null when none.
    const ResDef::LevelUpConsumedConfig* GetNextBreakLevelUpConsumedCfg(int32_t curLevel);
    // The skill count of the hero's grading; 0 without a base or grading row.
    uint32_t GetHeroSkillCount(uint32_t heroID);

    // Star growth. A hero's grow-up rows are read in ascending StarLevel (equal stars in file order).
    const ResDef::HeroStarGrowUpConfig* GetHeroStarGrowUpConfig(uint32_t heroID, uint32_t starLevel,
                                                                uint32_t minStarLvl);
    // Null when the hero has no grow-up rows; else a new list of those of the star (maybe empty).
    std::optional<std::vector<const ResDef::HeroStarGrowUpConfig*>> GetHeroStarGrowUpCfgs(uint32_t heroID,
                                                                                          uint32_t starLevel);
    // A new list of the rows that set a level of the skill kind.
    std::vector<const ResDef::HeroStarGrowUpConfig*> GetHeroStarGrowUpConfigList(uint32_t heroId, uint32_t skillType);
    // Only the kinds Genius and Arousal have levels: 1 for any other kind.
    uint32_t GetSkillMaxLevel(uint32_t heroId, uint32_t skillType);
    // The SkillLevel of the last row of the kind at or below the star; 0 for other kinds or none.
    uint32_t GetSkillLevel(uint32_t heroId, uint32_t starLevel, uint32_t skillType);
    const ResDef::HeroStarRollbackConfig* GetHeroRollBackConfig(uint32_t heroID, uint32_t starLevel, uint32_t minStar);
    const ResDef::SkillLvUpConfig* GetUnlockSkillInfoBySkillType(uint32_t heroID, uint32_t SkillType);
    // Always nothing, after looking the hero's base row up.
    std::optional<HeroUnlockSkillInfo> GetUnlockSkillInfoBylevel(uint32_t heroID, uint32_t herolevel);
    const ResDef::SPHeroConfig* GetHeroSpSkillCfgByStage(uint32_t heroId, uint32_t stage);

    // The base rows of the chapter or profession, in file order, in one result list that both
    // refill: a caller uses it (or copies it) before calling either again.
    const std::vector<const ResDef::HeroBaseConfig*>& GetUnlockHeroesByChapterID(uint32_t chapterID);
    const std::vector<const ResDef::HeroBaseConfig*>& GetHeroesByHeroProfession(uint32_t heroProfession);

    // Picture book.
    bool IsShowInIllustratedBook(const ResDef::HeroBaseConfig* heroCfg) const;
    int32_t GetHeroTotalCnt();
    // Null when no listed hero has the grading (and profession).
    std::optional<std::vector<const ResDef::HeroBaseConfig*>> GetHeroesByHeroGrading(uint32_t grading);
    std::optional<std::vector<const ResDef::HeroBaseConfig*>> GetHeroesByHeroGradingAndProfession(
        uint32_t grading, uint32_t professionID);
    // The picture-book heroes of one quality group (and profession tab when attrID is not 0).
    std::vector<uint32_t> GetTuJianHeroIDListByQuality(int32_t quality, int32_t attrID);
    // Whether the compose level reached the tuning value HeroMaxLevel.
    bool IsMaxComposeLv(int32_t level);

    // Names by kind, entry type - 1, the first entry for any other type.
    std::string GetSkillLvUpSkillTypeName(uint32_t type) const {
        return GetValueInArraySafe(SkillLvUpSkillTypeNames, type);
    }
    std::string GetSkillDamageTypeName(uint32_t type) const { return GetValueInArraySafe(SkillDamgeTypeName, type); }
    std::string GetSkillDamageTypeIconName(uint32_t type) const {
        return GetValueInArraySafe(SkillDamageTypeIconName, type);
    }
    static std::string GetValueInArraySafe(std::span<const std::string> arr, uint32_t type);
    // Texts of the professions 1 to 5; empty for any other value.
    std::string GetHeroProfessionName(int32_t professionId) const;
    std::string GetHeroSkinProfessionLabel(int32_t professionId) const;

    const std::array<std::string, 4> SkillLvUpSkillTypeNames{"招式", "天赋", "觉醒", "奇经异脉"};
    const std::array<std::string, 2> SkillDamgeTypeName{"技能", "属性"};
    const std::array<std::string, 2> SkillDamageTypeIconName{"Ysxq_icon_01", "Ysxq_icon_02"};

private:
    using GrowUpRows = std::vector<const ResDef::HeroStarGrowUpConfig*>;
    // The hero's grow-up rows by ascending StarLevel, or null.
    const GrowUpRows* GrowUp(uint32_t heroID);
    std::optional<std::vector<const ResDef::HeroBaseConfig*>> ListedHeroes(uint32_t grading,
                                                                           const uint32_t* professionID);

    ParamConfigMgr* m_params;
    ResDictionary<uint32_t, ResDef::HeroBaseConfig> m_dictHeroBaseCfg;
    ResDictionary<uint64_t, ResDef::HeroDecomposeConfig> m_dictHeroDecomposeCfg;
    ResDictionary<std::string, ResDef::HeroCompositeInfoCfg> m_dicComposeCfgDic;
    ResDictionaryList<uint32_t, ResDef::SkillLvUpConfig> m_dicSkillLvUpConfig;
    ResDictionary<uint32_t, ResDef::StarQualityConfig> m_starQualityConfig;
    ResDictionary<uint32_t, ResDef::LevelUpConsumedConfig> m_LevelUpConsumedCfg;
    ResDictionaryList<uint32_t, ResDef::HeroStarGrowUpConfig> m_dicHeroStarGrowUpConfig;
    ResDictionaryList<uint32_t, ResDef::HeroStarRollbackConfig> m_dicHeroRollBackConfig;
    ResDictionaryList<uint32_t, ResDef::HeroTuJianConfig> m_dicHeroTuJianCfgList;
    ResDictionary<uint32_t, ResDef::HeroProfessionConfig> m_dicHeroProfessionCfg;
    ResDictionary<uint32_t, ResDef::HeroGradingConfig> m_dicHeroGradingCfgList;
    ResDictionary<uint32_t, ResDef::HeroGongMingConfig> m_dicHeroGongMingCfgList;
    ResDictionary<uint32_t, ResDef::HeroZhenRongConfig> m_dicHeroZhenRongCfg;
    ResDictionaryList<uint32_t, ResDef::SPHeroConfig> m_dicSpHeroCfgList;
    std::vector<uint32_t> m_hideHeroIDList;
    // Every hero's grow-up rows sorted once by star, built on the first grow-up look-up.
    ResOrderedMap<uint32_t, GrowUpRows> m_sortedGrowUp;
    bool m_sortedGrowUpBuilt = false;
    std::vector<const ResDef::HeroBaseConfig*> m_tempHeroBaseCfgList;
};

}  // namespace KyvGame
