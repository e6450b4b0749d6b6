/*
 * Answers equipment config lookups from tables that are indexed once, in the constructor, by a key
 * function for each. Some tables map a key to one row, others group rows that share a key, and two
 * of them have both forms so that a level can be found alone or by its equipment level limit.
 * Single-row getters return null on a miss and list getters return an empty optional, in many
 * cases after logging the key, so callers must check. The level caps, the slot lock test and the
 * bag comparator are built on top of these lookups.
 */
#include "features/equipment/equip/EquipConfigMgr.h"

#include <algorithm>
#include <string>

#include "config/ResBinUtil.h"
#include "config/mgr/ConfigMgrUtil.h"
#include "core/app/DLogger.h"
#include "features/equipment/equip/EquipDataMgr.h"
#include "protocol/schema/EquipmentTreasure.h"

namespace KyvGame {

using namespace ResDef;

namespace {

const char* MasterTypeName(int32_t type) {
    switch (type) {
        case 0: return "None";
        case 1: return "Quality";
        case 2: return "Enhancement";
        case 3: return "Tempering";
        default: return "";
    }
}

const char* PosTypeName(int32_t type) {
    switch (type) {
        case 0: return "None";
        case 1: return "Weapon";
        case 2: return "Shirt";
        case 3: return "Pants";
        case 4: return "Shoes";
        default: return "";
    }
}

// Keeps a missing key apart from a found one: no group gives nullopt, while a group without rows
// still gives a vector, so callers that need a row must test both. The vector belongs to the
// caller, the rows it points at do not.
template <class T>
std::optional<std::vector<const T*>> ListOrNone(const ResRowList<T>* rows) {
    if (rows == nullptr) return std::nullopt;
    return ConfigMgrUtil::Pointers(*rows);
}

}  // namespace

EquipConfigMgr::EquipConfigMgr() {
    m_dicEquipBaseCfg.Init([](const EquipBaseConfig& r) { return r.EquipID; });
    m_dicEquipExtraAttrConfig.Init([](const EquipExtraAttrConfig& r) { return r.ExtraAttrID; });
    m_dicEquipExtraAttrCfgs.Init([](const EquipExtraAttrConfig& r) {
        // Position comes first and level second, both as 32-bit halves. GetEquipExtraAttrConfigs
        // must build its key in the same order, or it would look up another group.
        return ResBinUtil::Make64Key(r.EquipPosType, static_cast<uint32_t>(r.EquipLevel));
    });
    m_dicEquipPosLevelConfig.Init([](const EquipPosLevelConfig& r) { return r.PosLevel; });
    m_dicEquipPosLvlCfgs.Init([](const EquipPosLevelConfig& r) { return r.EquipLevelLimit; });
    m_dicEquipPosCuiLianConfig.Init([](const EquipPosCuiLianConfig& r) { return r.PosCuiLianLevel; });
    // Groups the rows of the dictionary set up just above, so that Init has to come first.
    m_dicEquipPosCuiLianCfgs.Init(m_dicEquipPosCuiLianConfig, [](const EquipPosCuiLianConfig& r) { return r.EquipLevelLimit; });
    m_dicEquipDecomposeConfig.Init([](const EquipDecomposeConfig& r) {
        return ResBinUtil::Make64Key(static_cast<uint32_t>(r.EquipQuality), static_cast<uint32_t>(r.EquipStar));
    });
    m_dicEquipGrowConfig.Init([](const EquipGrowConfig& r) { return r.GrowType; });
    m_ducEquipConstConfig.Init([](const EquipConstConfig& r) { return r.EquipPosType; });
    // Sorts by ascending quality, which GetEquipDecomposeDefaultQuality relies on when it lets
    // later rows win.
    m_equipDecomposeFilterCfgs.Init([](const EquipDecomposeFilterConfig& a, const EquipDecomposeFilterConfig& b) {
        return a.EquipQuality < b.EquipQuality ? -1 : (a.EquipQuality > b.EquipQuality ? 1 : 0);
    });
    m_dicEquipRedCfgs.Init([](const EquipRedConfig& r) { return r.EquipRedType; });
    // The tempering groups are built now; the other tables load on first use.
    m_dicEquipPosCuiLianCfgs.Data();
}

const EquipBaseConfig* EquipConfigMgr::GetEquipBaseConfig(uint32_t equipID) {
    const EquipBaseConfig* row = ConfigMgrUtil::Find(m_dicEquipBaseCfg, equipID);
    if (!row) DLogger::Error("====>找不到装备配置=>Id=>" + std::to_string(equipID));
    return row;
}

const EquipExtraAttrConfig* EquipConfigMgr::GetEquipExtraAttrConfig(int32_t attrId) {
    const EquipExtraAttrConfig* row = ConfigMgrUtil::Find(m_dicEquipExtraAttrConfig, static_cast<uint32_t>(attrId));
    if (!row) DLogger::Error("====>找不到扩展属性配置=>Id=>" + std::to_string(attrId));
    return row;
}

std::optional<std::vector<const EquipExtraAttrConfig*>> EquipConfigMgr::GetEquipExtraAttrConfigs(int32_t pos, int32_t equipLvl) {
    const uint64_t key = ResBinUtil::Make64Key(static_cast<uint32_t>(pos), static_cast<uint32_t>(equipLvl));
    return ListOrNone(ConfigMgrUtil::FindList(m_dicEquipExtraAttrCfgs, key));
}

const EquipPosLevelConfig* EquipConfigMgr::GetEquipPosLevelConfig(int32_t posLevel) {
    const EquipPosLevelConfig* row = ConfigMgrUtil::Find(m_dicEquipPosLevelConfig, posLevel);
    if (!row) DLogger::Error("====>找不到EquipPosLevelConfig =>id=>" + std::to_string(posLevel));
    return row;
}

const EquipPosCuiLianConfig* EquipConfigMgr::GetEquipPosCuiLianConfig(int32_t cuiLianLevel) {
    const EquipPosCuiLianConfig* row = ConfigMgrUtil::Find(m_dicEquipPosCuiLianConfig, cuiLianLevel);
    if (!row) DLogger::Error("====>找不到EquipPosCuiLianConfig =>id=>" + std::to_string(cuiLianLevel));
    return row;
}

// The argument is matched against EquipLevelLimit, not PosCuiLianLevel, despite its name. An empty
// group counts as a miss, so a returned list has at least one row.
std::optional<std::vector<const EquipPosCuiLianConfig*>> EquipConfigMgr::GetEquipCuiLianConfigByLevel(int32_t cuiLianLevel) {
    const ResRowList<EquipPosCuiLianConfig>* rows = ConfigMgrUtil::FindList(m_dicEquipPosCuiLianCfgs, cuiLianLevel);
    if (rows == nullptr || rows->empty()) {
        DLogger::Error("====>找不到EquipPosCuiLianConfig =>level=>" + std::to_string(cuiLianLevel));
        return std::nullopt;
    }
    return ConfigMgrUtil::Pointers(*rows);
}

std::optional<std::vector<const EquipGrowConfig*>> EquipConfigMgr::GetEquipMasterCfg(int32_t masterType) {
    auto rows = ListOrNone(ConfigMgrUtil::FindList(m_dicEquipGrowConfig, static_cast<uint8_t>(masterType)));
    // The range test is needed because the key above was cut to a byte: type 257 would find the
    // rows of type 1, and -1 those of 255.
    if (!rows || masterType < 0 || masterType > 255) {
        DLogger::Error(std::string("====>找不到装备大师配置=>Id=>") + MasterTypeName(masterType));
        return std::nullopt;
    }
    return rows;
}

// Falls back to the last row when no level matches, so with levels 1 to 3 a request for 9 returns
// level 3, and so does a request for 0. Null means the type has no rows.
const EquipGrowConfig* EquipConfigMgr::GetEquipMasterConfig(int32_t masterType, int32_t level) {
    auto rows = GetEquipMasterCfg(masterType);
    if (!rows || rows->empty()) return nullptr;
    for (const EquipGrowConfig* row : *rows)
        if (row->GrowLevel == level) return row;
    return rows->back();
}

const EquipDecomposeConfig* EquipConfigMgr::GetEquipDecomposeConfig(int32_t equipQuality, int32_t equipStar) {
    const uint64_t key = ResBinUtil::Make64Key(static_cast<uint32_t>(equipQuality), static_cast<uint32_t>(equipStar));
    const EquipDecomposeConfig* row = ConfigMgrUtil::Find(m_dicEquipDecomposeConfig, key);
    if (!row) DLogger::Error("====>EquipDecomposeConfig =>equipQuality:{0}  equipStar:{1}", equipQuality, equipStar);
    return row;
}

std::vector<const EquipDecomposeFilterConfig*> EquipConfigMgr::GetEquipDecomposeQuality() {
    return ConfigMgrUtil::Pointers(m_equipDecomposeFilterCfgs.Data());
}

// The last row whose PlayerLevel is reached wins. With qualities 1, 2 and 3 opening at levels 1,
// 30 and 60, level 45 gives 2. The first row is taken whatever its level, so 0 comes back only for
// an empty table or a row that holds 0.
uint8_t EquipConfigMgr::GetEquipDecomposeDefaultQuality(int32_t level) {
    uint8_t quality = 0;
    bool first = true;
    for (const EquipDecomposeFilterConfig* row : GetEquipDecomposeQuality()) {
        if (first || row->PlayerLevel <= level) quality = row->EquipQuality;
        first = false;
    }
    return quality;
}

const EquipConstConfig* EquipConfigMgr::GetEquipConstConfig(int32_t posType) {
    const EquipConstConfig* row = ConfigMgrUtil::Find(m_ducEquipConstConfig, static_cast<uint8_t>(posType));
    if (!row) DLogger::Error("====>找不到EquipConstConfig=>posType:{0}", PosTypeName(posType));
    return row;
}

std::optional<std::vector<const EquipRedConfig*>> EquipConfigMgr::GetEquipRedConfig(int32_t tabType) {
    // The key wraps as a byte: tab 0 reads red type 255.
    return ListOrNone(ConfigMgrUtil::FindList(m_dicEquipRedCfgs, static_cast<uint8_t>(tabType - 1)));
}

const EquipRedConfig* EquipConfigMgr::GetEquipRedConfig(int32_t tabType, int32_t coinType) {
    auto rows = GetEquipRedConfig(tabType);
    if (!rows) return nullptr;
    for (const EquipRedConfig* row : *rows)
        if (row->CoinType == coinType) return row;
    return nullptr;
}

// Despite its name, the argument is compared with EquipLevelLimit. The cap is one above the
// highest PosLevel of that group if such a row exists: a group ending at 20 gives 21, or 20 when
// the table stops there. 0 means no usable rows.
int32_t EquipConfigMgr::GetEquipUpLvlLimit(int32_t quality) {
    const ResRowList<EquipPosLevelConfig>* rows = ConfigMgrUtil::FindList(m_dicEquipPosLvlCfgs, quality);
    if (rows == nullptr || rows->empty()) return 0;
    int32_t top = 0;
    for (const auto& row : *rows) top = std::max(top, row->PosLevel);
    if (top == 0) return 0;
    return ConfigMgrUtil::Find(m_dicEquipPosLevelConfig, top + 1) ? top + 1 : top;
}

int32_t EquipConfigMgr::GetEquipCuiLianLimit(int32_t equipLevel) {
    auto rows = GetEquipCuiLianConfigByLevel(equipLevel);
    if (!rows || rows->empty()) return 0;
    // Takes the last row as the highest instead of searching for the maximum as GetEquipUpLvlLimit
    // does, so the group must be in ascending level order.
    const int32_t last = rows->back()->PosCuiLianLevel;
    return ConfigMgrUtil::Find(m_dicEquipPosCuiLianConfig, last + 1) ? last + 1 : last;
}

// The overloads differ only in the third argument, so its type decides: an int is a profession to
// look up, a bool says whether the slot exists. The comparison with nullptr yields a bool and so
// reaches the other overload.
bool EquipConfigMgr::CheckEquipPosLock(int32_t posType, uint32_t heroLevel, int32_t profession) {
    return CheckEquipPosLock(posType, heroLevel, EquipDataMgr::Instance().GetEquipPosEntry(profession, posType) != nullptr);
}

// An existing slot is open whatever the hero's level. Otherwise a missing row means locked, and
// with Param[0] at 30 level 29 is locked and level 30 is open. Widening both sides keeps signed
// and unsigned values from being mixed in the comparison.
bool EquipConfigMgr::CheckEquipPosLock(int32_t posType, uint32_t heroLevel, bool hasSlot) {
    if (hasSlot) return false;
    const EquipConstConfig* row = ConfigMgrUtil::Find(m_ducEquipConstConfig, static_cast<uint8_t>(posType));
    return row == nullptr || static_cast<int64_t>(heroLevel) < static_cast<int64_t>(row->Param[0]);
}

// Returns 0 when the row is missing, although CheckEquipPosLock treats that position as locked, so
// do not read 0 as open.
int32_t EquipConfigMgr::UnlockLevel(int32_t posType) {
    const EquipConstConfig* row = GetEquipConstConfig(posType);
    return row ? row->Param[0] : 0;
}

// Negative puts a first: higher level, then lower hero type, lower position type and higher
// FightVal. Items without a config row go last and tie with each other, which keeps the order
// consistent for sorting. It uses Find directly, so an unknown id does not log on every
// comparison.
int EquipConfigMgr::CompareEquipEntry(const net::CSEquipEntry& a, const net::CSEquipEntry& b) {
    const EquipBaseConfig* ca = ConfigMgrUtil::Find(m_dicEquipBaseCfg, a.EquipID);
    const EquipBaseConfig* cb = ConfigMgrUtil::Find(m_dicEquipBaseCfg, b.EquipID);
    if (!ca || !cb) return (!ca && !cb) ? 0 : (!ca ? 1 : -1);
    if (ca->EquipLevel != cb->EquipLevel) return ca->EquipLevel > cb->EquipLevel ? -1 : 1;
    if (ca->EquipHeroType != cb->EquipHeroType) return ca->EquipHeroType < cb->EquipHeroType ? -1 : 1;
    if (ca->EquipPosType != cb->EquipPosType) return ca->EquipPosType < cb->EquipPosType ? -1 : 1;
    if (a.FightVal != b.FightVal) return a.FightVal > b.FightVal ? -1 : 1;
    return 0;
}

}  // namespace KyvGame
