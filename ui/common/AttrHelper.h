#pragma once

// Display texts of attribute bonuses (icon, name, value) and the shared row widget showing one.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "battle/actor/ActorAttrData.h"
#include "config/schema/ResCommon.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "ui/framework/UIListWidgets.h"

namespace KyvGame {

struct AttrDisplayInfo {
    std::string iconName;
    std::string attrName;
    // Without sign.
    std::string strVal;
};

class AttrHelper {
public:
    static constexpr int32_t kIconListSize = 40;

    // Nothing when the attribute type has no config.
    static std::optional<std::string> GetAttrValString(int32_t dataType, float value, int32_t addType,
                                                       bool isPureCfg);
    // The empty text for a missing effect.
    static std::string GetAttrValString(const BattleCore::ActorAttrImpactData* attrImpactData, bool isPureCfg);
    // Icon from the attribute config.
    static std::unique_ptr<AttrDisplayInfo> GetAttrDisplayInfo(int32_t dataType, float value, int32_t addType,
                                                                bool isPureCfg);
    // Icon from the fixed icon list.
    static std::unique_ptr<AttrDisplayInfo> GetAttrDisplayInfo(const BattleCore::ActorAttrImpactData* data,
                                                                bool isPureCfg);
    static std::unique_ptr<AttrDisplayInfo> GetAttrDisplayInfo(const ResDef::ResAttrImpactData* data,
                                                                bool isPureCfg);
    static std::string GetAttrIconName(int32_t type);
    static std::string GetAttributeNameByAttrId(int32_t attrId);
    // Null for a missing origin; creates target when missing.
    static BattleCore::ActorAttrImpactData* CopyAttrImpactData(
        const ResDef::ResAttrImpactData* origin, std::unique_ptr<BattleCore::ActorAttrImpactData>& target);
    static float CalAddVal(float baseVal, const BattleCore::ActorAttrImpactData* speedData);
};

// A list row: icon, name and "+value".
class CommonAttrItem : public UIEventItem<CommonAttrItem> {
public:
    void ScriptGenerator() override;

    void UpdateItem(const BattleCore::ActorAttrImpactData* data);
    void UpdateItem(const std::string& name, const std::string& val, const std::string& iconName);
    // A missing info hides the row.
    void UpdateItem(const AttrDisplayInfo* info);
    void UpdateItem(const ResDef::ResAttrImpactData* data);

    Engine::Image* m_imgAttrIcon = nullptr;
    Engine::Text* m_textAttrName = nullptr;
    Engine::Text* m_textAttrVal = nullptr;
};

}  // namespace KyvGame
