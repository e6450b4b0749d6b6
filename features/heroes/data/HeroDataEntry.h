/*
 * Holds one hero's display state together with the attribute sets used to compare it with its
 * neighbouring levels and stars. An update method fills the public fields and the cached design
 * rows, after which UpdateAttr computes the sets that the value getters read. The getters never
 * recalculate, so they return the state of the last calculation. Entries are shared through
 * HeroDataEntryPtr, and a change made by one holder is seen by the others.
 */
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "session/player/ClientAttrImpact.h"

namespace ResDef {
class HeroBaseConfig;
class HeroStarGrowUpConfig;
class LevelUpConsumedConfig;
class ModelConfig;
class StarQualityConfig;
}  // namespace ResDef

namespace net {
class CSHeroEntry;
}

namespace KyvGame {

class HeroDataMgr;

// The grading of a hero as its colour; 5 marks an Sp hero.
enum class ColorQuality : int32_t { None = 0, White = 1, Green = 2, Blue = 3, Purple = 4, Orange = 5 };

// One hero as the client shows it: the server's record, the design rows of its id, star and level,
// its card picture and five computed attribute sets. Also a display entry of a hero not owned.
class HeroDataEntry {
public:
    // Compared with the Grading of the base row, the same number that is cast into Quality, so it
    // has to match ColorQuality::Orange.
    static constexpr uint32_t kSpGrading = 5;

    HeroDataEntry();
    HeroDataEntry(const HeroDataEntry&) = delete;
    HeroDataEntry& operator=(const HeroDataEntry&) = delete;

    // Copies a record (null: none) and re-derives the table data.
    void UpdateEntry(const net::CSHeroEntry* entry, bool isOther, uint32_t wearingSkinId);
    // Looks up the rows again from the current HeroId, HeroLv and Star, and leaves the attribute
    // sets alone.
    void UpdateData();
    void UpdateSkinInfo();
    // Fills the entry without a server record, clearing the Sp skill level and link fields.
    void UpdateNoActiveHero(uint32_t heroID, uint32_t heroLv, uint32_t star, bool isDecompose);
    // Runs the full calculation five times; UpdateCurAttr is enough when only the current values
    // are needed.
    void UpdateAttr();
    void UpdateCurAttr();
    // The calculation on a caller's manager, for any level, star and stage list.
    HeroActorAttrData GetHeroAttrData(ActorAttrImpactMgr& attrMgr, uint32_t heroId, uint32_t heroLevel,
                                      uint32_t heroStar, const std::vector<uint32_t>& minStarLst) const;

    float GetCurAttrValue(int32_t type) const { return m_baseAttrData.GetValueByAttrID(type); }
    float GetNextAttrValue(int32_t type) const { return m_nextLvAttrData.GetValueByAttrID(type); }
    float GetLastAttrValue(int32_t type) const { return m_lastLvAttrData.GetValueByAttrID(type); }
    float GetLastStarAttrValue(int32_t type) const { return m_lastStarAttrData.GetValueByAttrID(type); }
    float GetNextStarValue(int32_t type) const { return m_nextStarAttrData.GetValueByAttrID(type); }
    const HeroActorAttrData& BaseAttrData() const { return m_baseAttrData; }
    const HeroActorAttrData& NextLvAttrData() const { return m_nextLvAttrData; }
    const HeroActorAttrData& LastLvAttrData() const { return m_lastLvAttrData; }
    const HeroActorAttrData& LastStarAttrData() const { return m_lastStarAttrData; }
    const HeroActorAttrData& NextStarAttrData() const { return m_nextStarAttrData; }

    // Gives the caller its own list, which can be changed and passed to GetHeroAttrData to try
    // other stages without touching this entry.
    void CopyMinStarLst(std::vector<uint32_t>& list) const { list = m_minStarList; }
    const std::vector<uint32_t>& MinStarList() const { return m_minStarList; }
    bool HeroStarUpStageIsActivate(uint32_t stage) const { return HeroStarUpStageIsActivate(stage, m_minStarList); }
    static bool HeroStarUpStageIsActivate(uint32_t stage, const std::vector<uint32_t>& list);

    // Looked up by HeroId and kept once found.
    const ResDef::HeroBaseConfig* BaseCfg();
    const ResDef::HeroBaseConfig* BaseCfg() const;
    bool IsSp() const;
    // The logged-in player's roster; without player data a shared empty one.
    HeroDataMgr& HeroDataMgrOf() const;
    // The row getters return null until UpdateData has found a matching row.
    const ResDef::LevelUpConsumedConfig* LvUpCostCfg() const { return m_lvUpCfg; }
    // Set only when the picture comes from the model. While a skin is worn it keeps the earlier
    // row or null.
    const ResDef::ModelConfig* ModelCfg() const { return m_modelCfg; }
    const ResDef::StarQualityConfig* StarCfg() const { return m_starCfg; }
    const ResDef::HeroStarGrowUpConfig* HeroStarGrowUpConfig() const { return m_heroStarGrowUpCfg; }
    const ResDef::HeroStarGrowUpConfig* HeroStarGrowUpNxtConfig() const { return m_heroStarGrowUpNxtCfg; }
    // Holds the impacts behind the current set, as left by the last UpdateAttr or UpdateCurAttr.
    ActorAttrImpactMgr& BaseAttrMgr() { return m_baseAttrMgr; }

    // Growth checks.
    bool CheckMaxLevel() const;
    uint32_t GetCurMaxLevel(int32_t isNextLv) const;
    bool CheckCanUpLv() const;
    bool CheckCanUpBreak() const;
    bool CanUpLv() const { return CheckCanUpLv(); }
    bool CanUpBreak() const { return CheckCanUpBreak(); }
    bool CheckUpLvCondition() const;
    bool CheckHasBreak() const;
    bool CheckHasLevelUp() const;
    bool CheckHasStarGrowUp() const;
    bool HeroStarUpStageIsActivateAll() const;

    uint32_t HeroSpSkillLv = 0;
    uint32_t SpLinkHeroNo = 0;
    bool IsLinkTarget = false;
    uint32_t HeroId = 0;
    uint32_t HeroLv = 0;
    uint32_t SkinId = 0;
    // 0 keeps the fight-plan sources, such as equipment, badges and treasures, out of the
    // attributes.
    uint32_t HeroNO = 0;
    uint32_t FightVal = 0;
    // Set from UpdateEntry's argument; it also stops UpdateSkinInfo from changing the skin.
    bool IsOther = false;
    uint32_t LastFightVal = 0;
    bool IsFight = false;
    std::string Icon;
    std::string Name;
    uint32_t Star = 0;
    // The star row's ShowNum, which may differ from Star; 0 when the star has no row.
    uint32_t ViewStarCount = 0;
    ColorQuality Quality = ColorQuality::None;

private:
    bool CardPicture();
    bool MoneyEnough() const;
    bool BreakItemEnough() const;

    ActorAttrImpactMgr m_baseAttrMgr{"baseAttr"};
    // Serves the next level first and the next star second, so it does not keep the next-level
    // impacts after UpdateAttr.
    ActorAttrImpactMgr m_nextAttrMgr{"nextAttr"};
    ActorAttrImpactMgr m_lastAttrMgr{"lastAttr"};
    ActorAttrImpactMgr m_lastStarAttrMgr{"lastStarAttr"};
    HeroActorAttrData m_baseAttrData;
    HeroActorAttrData m_nextLvAttrData;
    HeroActorAttrData m_lastLvAttrData;
    HeroActorAttrData m_lastStarAttrData;
    HeroActorAttrData m_nextStarAttrData;
    // Belongs to the current HeroId; UpdateEntry and UpdateNoActiveHero reset it when the id
    // changes.
    const ResDef::HeroBaseConfig* m_baseCfg = nullptr;
    const ResDef::ModelConfig* m_modelCfg = nullptr;
    const ResDef::StarQualityConfig* m_starCfg = nullptr;
    const ResDef::HeroStarGrowUpConfig* m_heroStarGrowUpCfg = nullptr;
    const ResDef::HeroStarGrowUpConfig* m_heroStarGrowUpNxtCfg = nullptr;
    const ResDef::LevelUpConsumedConfig* m_lvUpCfg = nullptr;
    // The activated star stages, tested against each growth row's MinStarLevel.
    std::vector<uint32_t> m_minStarList;
};

using HeroDataEntryPtr = std::shared_ptr<HeroDataEntry>;

}  // namespace KyvGame
