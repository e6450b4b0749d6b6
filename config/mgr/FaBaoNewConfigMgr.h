#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "config/ResDictionary.h"
#include "config/ResDictionaryList.h"
#include "config/schema/Treasure.h"
#include "config/schema/TreasureFunc.h"
#include "core/app/Singleton.h"

namespace ResDef {
class GamePlayGongFaCfg;
class ResAttrImpactData;
}  // namespace ResDef

namespace KyvGame {

class GamePlaySkillCfgMgr;
class HeroConfigMgr;

// The treasure tables: base records, stars, levels, suits, battle slots, draw rate rows, function
// parameters and decomposition. A treasure's current star is that of the player's entry (or the
// initial star without one); its current skill is the gameplay skill of that star, and that skill's
// profession is the treasure's. The "Other" forms read the entries of the other player being viewed.
class FaBaoNewConfigMgr : public Singleton<FaBaoNewConfigMgr> {
public:
    FaBaoNewConfigMgr() : FaBaoNewConfigMgr(nullptr, nullptr) {}
    // Null managers: their instances.
    FaBaoNewConfigMgr(GamePlaySkillCfgMgr* skills, HeroConfigMgr* heroes);

    // Base records.
    const ResRowList<ResDef::FaBaoNewBaseConfig>& FaBaoBaseConfigs();
    const ResDef::FaBaoNewBaseConfig* GetFaBaoBaseConfig(uint32_t id);
    const ResDef::FaBaoNewBaseConfig* GetFaBaoBaseConfigByGongFaId(uint32_t gongfaId);
    // The treasures not hidden, for type 0; 0 for any other type.
    int32_t GetAllFaBaoCount(int32_t type);
    // The treasures with a current skill of the profession (0: every profession) that the player
    // has an entry for or that are not hidden, in file order.
    std::vector<const ResDef::FaBaoNewBaseConfig*> GetFaBaoBaseConfigListByProfession(uint8_t profession);
    std::vector<const ResDef::FaBaoNewBaseConfig*> GetOtherFaBaoBaseConfigListByProfession(uint8_t profession);
    // Display order: activatable, then active and growable, then active, then the rest; each group by
    // higher tier first, then lower id.
    std::vector<const ResDef::FaBaoNewBaseConfig*> SortFaBao(
        const std::vector<const ResDef::FaBaoNewBaseConfig*>& faBaoCfgList);
    static int32_t SortFaBaoCfg(const ResDef::FaBaoNewBaseConfig& l, const ResDef::FaBaoNewBaseConfig& r);

    // Stars. A treasure's star list, in ascending Star (equal stars in file order); null without one.
    const std::vector<const ResDef::FaBaoNewUpStarConfig*>* GetFaBaoStarUpConfigs(uint32_t id);
    const ResDef::FaBaoNewUpStarConfig* GetFaBaoStarUpConfig(uint32_t faBaoId, uint32_t star);
    // The record of the treasure's lowest star; null after the table's miss line.
    const ResDef::FaBaoNewUpStarConfig* GetFaBaoStarUpConfigInit(uint32_t faBaoId);
    const ResDef::FaBaoNewUpStarConfig* GetCurrentFaBaoNewUpStarConfig(uint32_t fabaoID) {
        return CurrentStar(fabaoID, false);
    }
    const ResDef::FaBaoNewUpStarConfig* GetOtherCurrentFaBaoNewUpStarConfig(uint32_t fabaoID) {
        return CurrentStar(fabaoID, true);
    }
    const ResDef::FaBaoNewUpStarConfig* GetNextFaBaoNewUpStarConfig(uint32_t fabaoID);
    // The star records with a description, in file order.
    std::vector<const ResDef::FaBaoNewUpStarConfig*> GetHaveDescFaBaoStarUpConfigs(uint32_t id);
    // 1 plus the bonus of the last star record at or below `star`; 1 without star records.
    float GetFaBaoStarRatio(uint32_t faBaoId, uint32_t star);
    int32_t GetMaxStar(uint32_t faBaoId);
    const ResDef::GamePlayGongFaCfg* GetGongFaIdByFaBaoId(uint32_t fabaoID) { return CurrentSkill(fabaoID, false); }
    const ResDef::GamePlayGongFaCfg* GetOtherGongFaIdByFaBaoId(uint32_t fabaoID) { return CurrentSkill(fabaoID, true); }
    // 0 without a base record, current star or current skill.
    int32_t GetFaBaoProfessionByFaBaoID(uint32_t fabaoID);
    std::string GetFaBaoProfessionNameByFaBaoID(uint32_t fabaoID);

    // Levels: the tier's level records of the treasure's profession.
    std::optional<std::vector<const ResDef::FaBaoNewUpQualityConfig*>> GetFaBaoUpgradeConfigs(uint32_t faBaoLevel,
                                                                                              uint32_t faBaoId);
    const ResDef::FaBaoNewUpQualityConfig* GetFaBaoUpgradeConfig(uint32_t faBaoLevel, uint32_t faBaoId,
                                                                 uint32_t level) {
        return UpgradeConfig(faBaoLevel, faBaoId, level, false);
    }
    const ResDef::FaBaoNewUpQualityConfig* GetOtherFaBaoUpgradeConfig(uint32_t faBaoLevel, uint32_t faBaoId,
                                                                      uint32_t level) {
        return UpgradeConfig(faBaoLevel, faBaoId, level, true);
    }
    // The number of the treasure's level records less 1; 0 without a base record or level records.
    int32_t GetMaxLevel(uint32_t faBaoId);

    // Suits.
    ResDictionaryList<uint32_t, ResDef::FaBaoNewSuitConfig>& FaBaoSuitConfigs() { return m_suitConfigsDic; }
    const ResRowList<ResDef::FaBaoNewSuitConfig>* GetFaBaoSuitConfigs(uint32_t id);
    const ResDef::FaBaoNewSuitConfig* GetSuitConfig(uint32_t suitId, uint32_t star);
    // Every suit id once, by the SortID of its star-1 record; suits without one last.
    std::vector<uint32_t> GetAllSuitIds();
    // The attributes of every suit star the player's suit has reached; empty without a suit entry.
    std::vector<const ResDef::ResAttrImpactData*> GetSuitAllAttr(uint32_t suitId);

    // Slots, draw rows, function parameters, decomposition.
    const ResDef::FaBaoNewSlotConfig* GetFaBaoSlotConfig(uint8_t profession, uint32_t id);
    // The player level that opens the slot; 999 without a record.
    uint32_t GetSlotOpenLv(uint8_t profession, uint32_t id);
    const ResRowList<ResDef::FaBaoNewProbabilityShowConfig>& ProbabilityConfigs();
    // Param of the function record; 0 (after the table's miss line) without one.
    int32_t GetFaBaoFuncIntParam(uint32_t id);
    int32_t GetFaBaoFuncIntParam(ResDef::FaBaoNewFuncType id) {
        return GetFaBaoFuncIntParam(static_cast<uint32_t>(id));
    }
    const ResDef::FaBaoNewDescomposeConfig* GetBaoNewDescomposeConfig(uint32_t chipLevel, uint8_t profession);

private:
    const ResDef::FaBaoNewUpStarConfig* CurrentStar(uint32_t fabaoID, bool other);
    const ResDef::GamePlayGongFaCfg* CurrentSkill(uint32_t fabaoID, bool other);
    std::vector<const ResDef::FaBaoNewBaseConfig*> ListByProfession(uint8_t profession, bool other);
    const ResDef::FaBaoNewUpQualityConfig* UpgradeConfig(uint32_t faBaoLevel, uint32_t faBaoId, uint32_t level,
                                                         bool other);
    GamePlaySkillCfgMgr& Skills();
    HeroConfigMgr& Heroes();

    GamePlaySkillCfgMgr* m_skills;
    HeroConfigMgr* m_heroes;
    ResDictionary<uint32_t, ResDef::FaBaoNewBaseConfig> m_faBaoBaseConfigsDic;
    ResDictionaryList<uint32_t, ResDef::FaBaoNewUpQualityConfig> m_faBaoUpgradeConfigsDic;
    ResDictionaryList<uint32_t, ResDef::FaBaoNewUpStarConfig> m_faBaoStarUpConfigsDic;
    ResDictionary<uint64_t, ResDef::FaBaoNewUpStarConfig> m_faBaoStarUpConfigs;
    ResDictionaryList<uint32_t, ResDef::FaBaoNewSuitConfig> m_suitConfigsDic;
    ResDictionary<uint64_t, ResDef::FaBaoNewSlotConfig> m_slotConfigsDic;
    ResDictionary<uint32_t, ResDef::FaBaoNewProbabilityShowConfig> m_probabilityConfigsDic;
    ResDictionary<uint32_t, ResDef::FaBaoNewFuncConfig> m_fabaoNewFuncConfigsDic;
    ResDictionary<uint64_t, ResDef::FaBaoNewDescomposeConfig> m_faBaoNewDescomposeConfigDic;
    // Every treasure's star list sorted once by Star, built on first use.
    ResOrderedMap<uint32_t, std::vector<const ResDef::FaBaoNewUpStarConfig*>> m_sortedStars;
    bool m_sortedStarsBuilt = false;
};

}  // namespace KyvGame
