/*
 * Sets up seven badge config tables, each with a key taken from its rows, and answers lookups on
 * them. Lookups by key and the scans by gear or quality hand back pointers to rows that the tables
 * own, so callers must not free them. One method does more than look up: it folds the attribute
 * rows of a quality into one value range per type for display.
 */
#include "features/badges/BadgeConfigMgr.h"

#include <map>
#include <memory>
#include <string>

#include "config/mgr/ConfigMgrUtil.h"
#include "core/util/NumberFormat.h"

namespace KyvGame {

using namespace ResDef;

namespace {

// The attribute values of the tables read in seven significant digits, so 0.05 stays "0.05".
std::string BadgeValueText(float value) {
    // If the G7 format is refused, the general number text is used in its place.
    std::string out;
    if (!NumberFormat::TryFormat(FormatArg(value), "G7", out)) out = NumberFormat::ToText(FormatArg(value));
    return out;
}

}  // namespace

BadgeConfigMgr::BadgeConfigMgr() {
    m_huiZhangConfigDic.Init([](const HuiZhangConfig& r) { return r.HuiZhangID; });
    m_huiZhangAttrConfigDic.Init([](const HuiZhangAttrConfig& r) { return r.AttrID; });
    // Several rows may share a quality, so this table is a list dictionary. The decompose and
    // consume tables are also keyed by quality, but hold one row for each.
    m_huiZhangRecastConfigDic.Init([](const HuiZhangRecastConfig& r) { return r.Quality; });
    m_huiZhangSkillConfigDic.Init([](const HuiZhangSkillConfig& r) { return r.SkillID; });
    m_huiZhangCompositeConfigDic.Init([](const HuiZhangItemComposeConfig& r) { return r.ItemID; });
    m_huiZhangBreakDownConfigDic.Init([](const HuiZhangDecomposeConfig& r) { return r.Quality; });
    m_huiZhangRecastConsumeCfgDic.Init([](const HuiZhangRecastConsumeConfig& r) { return r.Quality; });
}

const HuiZhangConfig* BadgeConfigMgr::GetHuiZhangConfig(int32_t badgeID) { return ConfigMgrUtil::Get(m_huiZhangConfigDic, badgeID); }

const HuiZhangAttrConfig* BadgeConfigMgr::GetHuiZhangAttrConfig(int32_t attrID) {
    return ConfigMgrUtil::Get(m_huiZhangAttrConfigDic, attrID);
}

const HuiZhangSkillConfig* BadgeConfigMgr::GetHuiZhangSkillConfig(int32_t skillID) {
    return ConfigMgrUtil::Get(m_huiZhangSkillConfigDic, skillID);
}

const HuiZhangDecomposeConfig* BadgeConfigMgr::GetHuiZhangDecomposeConfig(int32_t quality) {
    return ConfigMgrUtil::Get(m_huiZhangBreakDownConfigDic, quality);
}

const HuiZhangRecastConsumeConfig* BadgeConfigMgr::GetHuiZhangRecastConsumeConfig(int32_t quality) {
    return ConfigMgrUtil::Get(m_huiZhangRecastConsumeCfgDic, quality);
}

// A gear that no row has gives an empty list, so callers need no null check.
std::vector<const HuiZhangSkillConfig*> BadgeConfigMgr::GetGetHuiZhangSkillConfigListByGear(int32_t gear) {
    std::vector<const HuiZhangSkillConfig*> list;
    for (const auto& row : m_huiZhangSkillConfigDic.RawList())
        if (row->SkillGear == gear) list.push_back(row.get());
    return list;
}

std::vector<const HuiZhangAttrConfig*> BadgeConfigMgr::GetHuiZhangAttrConfigsByQuality(int32_t quality) {
    std::vector<const HuiZhangAttrConfig*> list;
    for (const auto& row : m_huiZhangAttrConfigDic.RawList())
        if (static_cast<int32_t>(row->Quality) == quality) list.push_back(row.get());
    return list;
}

std::vector<int32_t> BadgeConfigMgr::GetAllBadgeComposeMaterial() {
    std::vector<int32_t> list;
    for (const auto& row : m_huiZhangCompositeConfigDic.RawList()) list.push_back(row->ItemID);
    return list;
}

// Both sides are widened to 64 bits so that no id changes value in the comparison: cast to
// int32_t, 4294967295 would become -1 and could match a row holding -1. An item that is no
// material simply falls through to 0.
int32_t BadgeConfigMgr::GetComposeItemID(uint32_t itemID) {
    for (const auto& row : m_huiZhangCompositeConfigDic.RawList())
        if (static_cast<int64_t>(row->ItemID) == static_cast<int64_t>(itemID)) return row->ComposeItemID;
    return 0;
}

std::vector<AttrDisplayInfo> BadgeConfigMgr::GetAttrDisplayInfoByQuality(int32_t quality) {
    // Remembers the types in the order the table first names them; the map alone would return them
    // sorted by number.
    std::vector<int16_t> order;
    std::map<int16_t, AttrMaxMinValue> ranges;
    for (const HuiZhangAttrConfig* row : GetHuiZhangAttrConfigsByQuality(quality)) {
        const int16_t type = row->AttrData.DataType;
        const float v = row->AttrData.Value;
        // The first row of a type sets both ends, because starting from 0 would give a false
        // minimum for positive values. Rows of 0.05, 0.02 and 0.08 start at 0.05 for both, then
        // lower the minimum and raise the maximum, giving "0.02-0.08".
        auto [it, added] = ranges.try_emplace(type, AttrMaxMinValue{v, v});
        if (added) {
            order.push_back(type);
            continue;
        }
        if (v > it->second.maxValue) it->second.maxValue = v;
        if (v < it->second.minValue) it->second.minValue = v;
    }
    std::vector<AttrDisplayInfo> out;
    for (int16_t type : order) {
        // The helper is asked for the type's other display fields; its strVal is overwritten with
        // the range below, so the Value of 1 does not reach the result.
        ResAttrImpactData data;
        data.DataType = type;
        data.AddType = 0;
        data.Value = 1;
        std::unique_ptr<AttrDisplayInfo> info = AttrHelper::GetAttrDisplayInfo(&data, false);
        // A type the helper cannot describe is left out, so the result may be shorter than order.
        if (!info) continue;
        const AttrMaxMinValue& r = ranges[type];
        info->strVal = BadgeValueText(r.minValue) + "-" + BadgeValueText(r.maxValue);
        out.push_back(std::move(*info));
    }
    return out;
}

std::optional<std::vector<const HuiZhangRecastConfig*>> BadgeConfigMgr::GetHuiZhangRecastConfigs(int32_t quality) {
    const ResRowList<HuiZhangRecastConfig>* rows = ConfigMgrUtil::FindList(m_huiZhangRecastConfigDic, quality);
    if (!rows) return std::nullopt;
    return ConfigMgrUtil::Pointers(*rows);
}

}  // namespace KyvGame
