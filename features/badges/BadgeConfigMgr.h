#pragma once

// The badge design tables: badge kinds, attribute rolls, recast shapes and costs, skills, compose
// recipes and decompose yields. Every badge screen and the hero attributes read them only here.

#include <cstdint>
#include <optional>
#include <vector>

#include "config/ResDictionary.h"
#include "config/ResDictionaryList.h"
#include "config/schema/Badge.h"
#include "core/app/Singleton.h"
#include "ui/common/AttrHelper.h"

namespace KyvGame {

class BadgeConfigMgr : public Singleton<BadgeConfigMgr> {
public:
    // The value range of one attribute type while the range list is built.
    struct AttrMaxMinValue {
        float maxValue = 0;
        float minValue = 0;
    };

    BadgeConfigMgr();

    // Null after the table's miss line.
    const ResDef::HuiZhangConfig* GetHuiZhangConfig(int32_t badgeID);
    const ResDef::HuiZhangAttrConfig* GetHuiZhangAttrConfig(int32_t attrID);
    const ResDef::HuiZhangSkillConfig* GetHuiZhangSkillConfig(int32_t skillID);
    const ResDef::HuiZhangDecomposeConfig* GetHuiZhangDecomposeConfig(int32_t quality);
    const ResDef::HuiZhangRecastConsumeConfig* GetHuiZhangRecastConsumeConfig(int32_t quality);
    // Table order.
    std::vector<const ResDef::HuiZhangSkillConfig*> GetGetHuiZhangSkillConfigListByGear(int32_t gear);
    std::vector<const ResDef::HuiZhangAttrConfig*> GetHuiZhangAttrConfigsByQuality(int32_t quality);
    // The material item ids, in table order.
    std::vector<int32_t> GetAllBadgeComposeMaterial();
    // The result of the first recipe of the material; 0 when there is none.
    int32_t GetComposeItemID(uint32_t itemID);
    // One row per attribute type the quality can roll, its value text "min-max".
    std::vector<AttrDisplayInfo> GetAttrDisplayInfoByQuality(int32_t quality);
    // The quality's recast rows in file order; none when it has none.
    std::optional<std::vector<const ResDef::HuiZhangRecastConfig*>> GetHuiZhangRecastConfigs(int32_t quality);

private:
    ResDictionary<int32_t, ResDef::HuiZhangConfig> m_huiZhangConfigDic;
    ResDictionary<int32_t, ResDef::HuiZhangAttrConfig> m_huiZhangAttrConfigDic;
    ResDictionaryList<int32_t, ResDef::HuiZhangRecastConfig> m_huiZhangRecastConfigDic;
    ResDictionary<int32_t, ResDef::HuiZhangSkillConfig> m_huiZhangSkillConfigDic;
    ResDictionary<int32_t, ResDef::HuiZhangItemComposeConfig> m_huiZhangCompositeConfigDic;
    ResDictionary<int32_t, ResDef::HuiZhangDecomposeConfig> m_huiZhangBreakDownConfigDic;
    ResDictionary<int32_t, ResDef::HuiZhangRecastConsumeConfig> m_huiZhangRecastConsumeCfgDic;
};

}  // namespace KyvGame
