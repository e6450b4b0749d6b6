#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "ui/framework/UIListWidgets.h"

namespace BattleCore {
class ActorAttrImpactData;
}
namespace ResDef {
struct ResAttrImpactData;
}

namespace KyvGame {

// The three display texts of one attribute bonus; the value has no sign.
struct AttrDisplayInfo {
    std::string iconName;
    std::string attrName;
    std::string strVal;
};

// Attribute bonuses as display texts: absolute values as integers, the rest as percentages with at
// most one decimal.
class AttrHelper {
public:
    static constexpr int32_t kCritAtkMulti = 13;
    static constexpr int32_t kAbsoluteVal = 1;
    static constexpr int32_t kSumPercentVal = 2;
    static constexpr int32_t kMulPercentVal = 3;

    // None when the attribute has no config.
    static std::optional<std::string> GetAttrValString(int32_t dataType, float value, int32_t addType, bool isPureCfg);
    static std::string GetAttrValString(const BattleCore::ActorAttrImpactData* attrImpactData, bool isPureCfg);
    // The rule itself, given what the config says: showPercent (the config's flag) and the base
    // critical multiplier added to a critical multiplier that is not pure config.
    static std::string FormatAttrVal(int32_t dataType, float value, int32_t addType, bool showPercent, bool isPureCfg,
                                     float initialCritAtkRatio);
    static std::optional<AttrDisplayInfo> GetAttrDisplayInfo(int32_t dataType, float value, int32_t addType, bool isPureCfg);
    static std::optional<AttrDisplayInfo> GetAttrDisplayInfo(const BattleCore::ActorAttrImpactData* data, bool isPureCfg);
    static std::optional<AttrDisplayInfo> GetAttrDisplayInfo(const ResDef::ResAttrImpactData* data, bool isPureCfg);
    static std::string GetAttrIconName(int32_t type);
    static std::string GetAttributeNameByAttrId(int32_t attrId);
    static float CalAddVal(float baseVal, const BattleCore::ActorAttrImpactData* speedData);
};

// One attribute row: icon, name and "+value".
class CommonAttrItem : public UIEventItem<CommonAttrItem> {
public:
    void ScriptGenerator() override;
    void UpdateItem(const BattleCore::ActorAttrImpactData& data);
    void UpdateItem(const std::string& name, const std::string& val, const std::string& iconName);
    void UpdateItem(const std::optional<AttrDisplayInfo>& info);
    void UpdateItem(const ResDef::ResAttrImpactData& data);

    Engine::Ref<Engine::Image> m_imgAttrIcon;
    Engine::Ref<Engine::Text> m_textAttrName;
    Engine::Ref<Engine::Text> m_textAttrVal;
    // The icon's sprite name; the sprite itself is set by the kit's sprite helper.
    std::string m_iconName;
};

}  // namespace KyvGame
