/*
 * Turns attribute bonuses into display texts and fills the row widget that shows them. Table
 * records are first copied into the battle form, then the type's config supplies the name and
 * decides between a whole number and a percentage. Config rows and the initial crit parameter come
 * through CommonUiHooks, and a type without a config yields no info at all. The icon depends on
 * the entry point: the overload taking plain values uses the config's icon, the ones taking an
 * effect or a record use the fixed list below.
 */
#include "ui/common/AttrHelper.h"

#include <array>
#include <cmath>

#include "config/schema/Param.h"
#include "core/util/StringFormat.h"
#include "core/util/WukMath.h"
#include "ui/common/CommonUiHooks.h"
#include "ui/framework/kit/UISpriteHelper.h"

namespace KyvGame {

namespace {

using BattleCore::ActorAttrAddType;
using BattleCore::ActorAttrDataType;
using BattleCore::ActorAttrImpactData;

// Icon names indexed by attribute type number. The list is sparse, and every slot starts as ""
// rather than null because GetAttrIconName builds a std::string from the entry, which is undefined
// for a null pointer.
const std::array<const char*, AttrHelper::kIconListSize>& IconList() {
    static const std::array<const char*, AttrHelper::kIconListSize> list = [] {
        std::array<const char*, AttrHelper::kIconListSize> l{};
        l.fill("");
        l[1] = "yx_icon_gongji";
        l[2] = "yx_icon_shengming";
        l[3] = "yx_icon_fangyu";
        l[4] = "common_sx_guang";
        l[5] = "yx_icon_gongjisd";
        l[7] = "common_yxsx_mzl";
        l[8] = "common_yxsx_sb";
        l[12] = "yx_icon_baojilv";
        l[13] = "common_yxsx_bs";
        return l;
    }();
    return list;
}

// Null both when the hook is not set and when it finds no row, so callers handle the two cases
// alike.
const ResDef::AttrDataConfig* AttrConfig(int32_t type) {
    return CommonUiHooks::attrConfig ? CommonUiHooks::attrConfig(type) : nullptr;
}

}  // namespace

std::optional<std::string> AttrHelper::GetAttrValString(int32_t dataType, float value, int32_t addType,
                                                        bool isPureCfg) {
    const ResDef::AttrDataConfig* cfg = AttrConfig(dataType);
    if (!cfg) return std::nullopt;
    // An absolute bonus is a plain number unless its config asks for a percentage: 350.9 becomes
    // 350, while 0.05 with the flag set goes on to become 5%.
    if (addType == static_cast<int32_t>(ActorAttrAddType::ABSOLUTE_VAL) && cfg->IsShowPercent != 1) {
        // floor rounds towards negative infinity, so -2.5 reads as -3 and not -2.
        return StringFormat::Format("{0:0.#}", std::floor(value));
    }
    // Crit damage is shown as the full multiplier. With an initial ratio of 0.5, a bonus of 0.2
    // becomes 0.2 + 0.5 + 1 = 1.7, shown as 170%; with isPureCfg it stays 20%. If the parameter
    // hook is not set the ratio counts as 0, giving 120%.
    if (dataType == static_cast<int32_t>(ActorAttrDataType::CritAtkMulti) && !isPureCfg) {
        float initial = CommonUiHooks::floatParam
                            ? CommonUiHooks::floatParam(static_cast<int32_t>(ResDef::FuncIdDef::InitialCritAtkRatio))
                            : 0.0f;
        value += initial + 1.0f;
    }
    float percent = WukMath::NormalizeFloat(value * 100.0f);
    return StringFormat::Format("{0}%", StringFormat::Format("{0:0.#}", percent));
}

// Flattens both a missing effect and a type without config to the empty text. Callers that must
// tell an unknown type apart need the overload returning an optional.
std::string AttrHelper::GetAttrValString(const ActorAttrImpactData* data, bool isPureCfg) {
    if (!data) return std::string();
    return GetAttrValString(static_cast<int32_t>(data->m_dataType), data->m_value.AsFloat(),
                            static_cast<int32_t>(data->m_addType), isPureCfg)
        .value_or(std::string());
}

std::unique_ptr<AttrDisplayInfo> AttrHelper::GetAttrDisplayInfo(int32_t dataType, float value, int32_t addType,
                                                                 bool isPureCfg) {
    const ResDef::AttrDataConfig* cfg = AttrConfig(dataType);
    if (!cfg) return nullptr;
    auto info = std::make_unique<AttrDisplayInfo>();
    info->iconName = cfg->Icon;
    info->attrName = cfg->AttrName;
    info->strVal = GetAttrValString(dataType, value, addType, isPureCfg).value_or(std::string());
    return info;
}

std::unique_ptr<AttrDisplayInfo> AttrHelper::GetAttrDisplayInfo(const ActorAttrImpactData* data, bool isPureCfg) {
    if (!data) return nullptr;
    const ResDef::AttrDataConfig* cfg = AttrConfig(static_cast<int32_t>(data->m_dataType));
    if (!cfg) return nullptr;
    auto info = std::make_unique<AttrDisplayInfo>();
    // Differs from the overload above: the config's Icon is ignored here. A type with no entry in
    // the fixed list, such as 9, gets an empty icon name even if its config has one.
    info->iconName = GetAttrIconName(static_cast<int32_t>(data->m_dataType));
    info->attrName = cfg->AttrName;
    info->strVal = GetAttrValString(data, isPureCfg);
    return info;
}

// The converted copy lives only for this call. That is enough, since the returned info holds its
// own strings.
std::unique_ptr<AttrDisplayInfo> AttrHelper::GetAttrDisplayInfo(const ResDef::ResAttrImpactData* data,
                                                                 bool isPureCfg) {
    if (!data) return nullptr;
    std::unique_ptr<ActorAttrImpactData> copy;
    CopyAttrImpactData(data, copy);
    return GetAttrDisplayInfo(copy.get(), isPureCfg);
}

std::string AttrHelper::GetAttrIconName(int32_t type) {
    // Negative types never come from the tables; they read as the empty first entry.
    if (type < 0) type = 0;
    // Types past the end share the last slot, 39, which is empty: type 55 gives "". Putting an
    // icon in that slot would show it for every larger type too.
    if (type > kIconListSize - 1) type = kIconListSize - 1;
    return IconList()[static_cast<size_t>(type)];
}

std::string AttrHelper::GetAttributeNameByAttrId(int32_t attrId) {
    const ResDef::AttrDataConfig* cfg = AttrConfig(attrId);
    return cfg ? cfg->AttrName : std::string();
}

// The returned pointer is not owning; it is valid only as long as target keeps the object. An
// existing target is overwritten in place, and a null origin leaves it untouched.
ActorAttrImpactData* AttrHelper::CopyAttrImpactData(const ResDef::ResAttrImpactData* origin,
                                                    std::unique_ptr<ActorAttrImpactData>& target) {
    if (!origin) return nullptr;
    if (!target) target = std::make_unique<ActorAttrImpactData>();
    // The table numbers are cast without a range check. An add type unknown to CalAddVal falls to
    // its default branch and changes nothing.
    target->m_addType = static_cast<ActorAttrAddType>(origin->AddType);
    target->m_dataType = static_cast<ActorAttrDataType>(origin->DataType);
    target->m_value = BattleCore::FP::FromFloat(origin->Value);
    return target.get();
}

float AttrHelper::CalAddVal(float baseVal, const ActorAttrImpactData* speedData) {
    if (!speedData) return baseVal;
    float value = speedData->m_value.AsFloat();
    switch (speedData->m_addType) {
        // For a single effect both percent kinds mean a share of the base: 100 with 0.2 gives 120.
        // An absolute 5 gives 105.
        case ActorAttrAddType::SUM_PERCENT_VAL:
        case ActorAttrAddType::MUL_PERCENT_VAL:
            return baseVal + value * baseVal;
        case ActorAttrAddType::ABSOLUTE_VAL:
            return baseVal + value;
        default:
            return baseVal;
    }
}

void CommonAttrItem::ScriptGenerator() {
    m_imgAttrIcon = FindChildComponent<Engine::Image>("goIcon/m_imgAttrIcon");
    m_textAttrName = FindChildComponent<Engine::Text>("m_textAttrName");
    m_textAttrVal = FindChildComponent<Engine::Text>("m_textAttrVal");
}

// Without an info the row keeps its earlier texts, icon and visibility. The overloads taking an
// info or a table record hide the row instead, which matters when rows are reused.
void CommonAttrItem::UpdateItem(const ActorAttrImpactData* data) {
    std::unique_ptr<AttrDisplayInfo> info = AttrHelper::GetAttrDisplayInfo(data, false);
    if (!info) return;
    if (m_textAttrName) m_textAttrName->SetText(info->attrName);
    if (m_textAttrVal) m_textAttrVal->SetText(StringFormat::Format("+{0}", info->strVal));
    if (m_imgAttrIcon) WukGame::UISpriteHelper::Instance().SetSprite(m_imgAttrIcon, info->iconName, false);
}

void CommonAttrItem::UpdateItem(const std::string& name, const std::string& val, const std::string& iconName) {
    if (m_textAttrName) m_textAttrName->SetText(name);
    if (m_textAttrVal) m_textAttrVal->SetText(StringFormat::Format("+{0}", val));
    // An empty icon name leaves the current sprite in place, so a reused row can still show the
    // icon of its previous attribute.
    if (m_imgAttrIcon && !iconName.empty()) WukGame::UISpriteHelper::Instance().SetSprite(m_imgAttrIcon, iconName, false);
}

void CommonAttrItem::UpdateItem(const AttrDisplayInfo* info) {
    if (!info) {
        Show(false);
        return;
    }
    // Needed because an earlier call with a null info may have hidden this same row.
    Show(true);
    UpdateItem(info->attrName, info->strVal, info->iconName);
}

// A null record and an unknown type both end as a null info here, so either one hides the row.
void CommonAttrItem::UpdateItem(const ResDef::ResAttrImpactData* data) {
    std::unique_ptr<AttrDisplayInfo> info = AttrHelper::GetAttrDisplayInfo(data, false);
    UpdateItem(info.get());
}

}  // namespace KyvGame
