#pragma once

// The read-only view of the equipment tables: items, extra attributes, slot levels, tempering,
// masters, decomposition, slot unlocks and red-dot thresholds. Tables load on first use.

#include <cstdint>
#include <optional>
#include <vector>

#include "config/ResDictionary.h"
#include "config/ResDictionaryList.h"
#include "config/ResList.h"
#include "config/schema/Equip.h"
#include "config/schema/GameEnums.h"
#include "core/app/Singleton.h"

namespace net {
class CSEquipEntry;
}

namespace KyvGame {

enum class EquipRedType : int32_t { RedEquip = 1, RedBadge = 2, RedAnyEquipCanGrow = 3 };

inline constexpr int32_t kEquipPosCount = 4;
inline constexpr int32_t kProfessionCount = 5;

class EquipConfigMgr : public Singleton<EquipConfigMgr> {
public:
    EquipConfigMgr();

    // Null after the miss line where the tables name one.
    const ResDef::EquipBaseConfig* GetEquipBaseConfig(uint32_t equipID);
    const ResDef::EquipExtraAttrConfig* GetEquipExtraAttrConfig(int32_t attrId);
    // Null without rows; nothing logged.
    std::optional<std::vector<const ResDef::EquipExtraAttrConfig*>> GetEquipExtraAttrConfigs(int32_t pos, int32_t equipLvl);
    const ResDef::EquipPosLevelConfig* GetEquipPosLevelConfig(int32_t posLevel);
    const ResDef::EquipPosCuiLianConfig* GetEquipPosCuiLianConfig(int32_t cuiLianLevel);
    // The tempering rows of an equipment level, in table order.
    std::optional<std::vector<const ResDef::EquipPosCuiLianConfig*>> GetEquipCuiLianConfigByLevel(int32_t cuiLianLevel);
    std::optional<std::vector<const ResDef::EquipGrowConfig*>> GetEquipMasterCfg(int32_t masterType);
    // The row of that level, else the type's last row; null without rows.
    const ResDef::EquipGrowConfig* GetEquipMasterConfig(int32_t masterType, int32_t level);
    const ResDef::EquipDecomposeConfig* GetEquipDecomposeConfig(int32_t equipQuality, int32_t equipStar);
    std::vector<const ResDef::EquipDecomposeFilterConfig*> GetEquipDecomposeQuality();
    uint8_t GetEquipDecomposeDefaultQuality(int32_t level);
    const ResDef::EquipConstConfig* GetEquipConstConfig(int32_t posType);
    // Red rows of a tab (Enhance reads red type 1, Tempering 2).
    std::optional<std::vector<const ResDef::EquipRedConfig*>> GetEquipRedConfig(int32_t tabType);
    const ResDef::EquipRedConfig* GetEquipRedConfig(int32_t tabType, int32_t coinType);
    // Highest slot level an item of this equipment level allows.
    int32_t GetEquipUpLvlLimit(int32_t quality);
    // Highest tempering level an item of this equipment level allows (the group's last row decides).
    int32_t GetEquipCuiLianLimit(int32_t equipLevel);
    // True while the position is locked for the hero level; a slot the player holds is never locked.
    bool CheckEquipPosLock(int32_t posType, uint32_t heroLevel, int32_t profession);
    // The same with the slot looked up elsewhere (another player's).
    bool CheckEquipPosLock(int32_t posType, uint32_t heroLevel, bool hasSlot);
    // The unlock hero level of a position (0 without its row).
    int32_t UnlockLevel(int32_t posType);
    // -1, 0, 1 for the bag order: higher level first, then profession and position ascending, then
    // higher rating; rowless items after the others and equal among themselves.
    int CompareEquipEntry(const net::CSEquipEntry& a, const net::CSEquipEntry& b);

private:
    ResDictionary<uint32_t, ResDef::EquipBaseConfig> m_dicEquipBaseCfg;
    ResDictionary<uint32_t, ResDef::EquipExtraAttrConfig> m_dicEquipExtraAttrConfig;
    ResDictionaryList<uint64_t, ResDef::EquipExtraAttrConfig> m_dicEquipExtraAttrCfgs;
    ResDictionary<int32_t, ResDef::EquipPosLevelConfig> m_dicEquipPosLevelConfig;
    ResDictionaryList<int32_t, ResDef::EquipPosLevelConfig> m_dicEquipPosLvlCfgs;
    ResDictionary<int32_t, ResDef::EquipPosCuiLianConfig> m_dicEquipPosCuiLianConfig;
    // The tempering rows of each equipment level, in table order.
    ResDictionaryList<int32_t, ResDef::EquipPosCuiLianConfig> m_dicEquipPosCuiLianCfgs;
    ResDictionary<uint64_t, ResDef::EquipDecomposeConfig> m_dicEquipDecomposeConfig;
    ResDictionaryList<uint8_t, ResDef::EquipGrowConfig> m_dicEquipGrowConfig;
    ResDictionary<uint8_t, ResDef::EquipConstConfig> m_ducEquipConstConfig;
    ResList<ResDef::EquipDecomposeFilterConfig> m_equipDecomposeFilterCfgs;
    ResDictionaryList<uint8_t, ResDef::EquipRedConfig> m_dicEquipRedCfgs;
};

}  // namespace KyvGame
