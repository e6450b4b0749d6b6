#include "ui/common/AttrHelper.h"

#include <array>
#include <cmath>

#include "battle/actor/ActorAttrData.h"
#include "config/mgr/AttrDataConfigMgr.h"
#include "config/mgr/ParamConfigMgr.h"
#include "config/schema/ResCommon.h"
#include "core/util/StringFormat.h"
#include "core/util/WukMath.h"

namespace KyvGame {

namespace {
constexpr int32_t kInitialCritAtkRatioParam = 228;

float ParamCritBase() { return ParamConfigMgr::Instance().GetFloatParam(kInitialCritAtkRatioParam); }
}  // namespace

std::string AttrHelper::FormatAttrVal(int32_t dataType, float value, int32_t addType, bool showPercent, bool isPureCfg,
                                      float initialCritAtkRatio) {
    if (addType == kAbsoluteVal && !showPercent) return StringFormat::Format("{0:0.#}", std::floor(value));
    if (dataType == kCritAtkMulti && !isPureCfg) value += initialCritAtkRatio + 1;
    float shown = WukMath::NormalizeFloat(value * 100);
    return StringFormat::Format("{0}%", StringFormat::Format("{0:0.#}", shown));
}

std::optional<std::string> AttrHelper::GetAttrValString(int32_t dataType, float value, int32_t addType, bool isPureCfg) {
    const ResDef::AttrDataConfig* cfg = AttrDataConfigMgr::Instance().GetAttrDataConfigByAttrID(dataType);
    if (cfg == nullptr) return std::nullopt;
    bool percent = cfg->IsShowPercent == 1;
    float base = dataType == kCritAtkMulti && !isPureCfg ? ParamCritBase() : 0;
    return FormatAttrVal(dataType, value, addType, percent, isPureCfg, base);
}

std::string AttrHelper::GetAttrValString(const BattleCore::ActorAttrImpactData* data, bool isPureCfg) {
    if (data == nullptr) return {};
    return GetAttrValString(static_cast<int32_t>(data->m_dataType), data->m_value.AsFloat(),
                            static_cast<int32_t>(data->m_addType), isPureCfg)
        .value_or(std::string());
}

std::optional<AttrDisplayInfo> AttrHelper::GetAttrDisplayInfo(int32_t dataType, float value, int32_t addType,
                                                              bool isPureCfg) {
    const ResDef::AttrDataConfig* cfg = AttrDataConfigMgr::Instance().GetAttrDataConfigByAttrID(dataType);
    if (cfg == nullptr) return std::nullopt;
    return AttrDisplayInfo{std::string(cfg->Icon), std::string(cfg->AttrName),
                           GetAttrValString(dataType, value, addType, isPureCfg).value_or(std::string())};
}

std::optional<AttrDisplayInfo> AttrHelper::GetAttrDisplayInfo(const BattleCore::ActorAttrImpactData* data, bool isPureCfg) {
    if (data == nullptr) return std::nullopt;
    int32_t type = static_cast<int32_t>(data->m_dataType);
    const ResDef::AttrDataConfig* cfg = AttrDataConfigMgr::Instance().GetAttrDataConfigByAttrID(type);
    if (cfg == nullptr) return std::nullopt;
    return AttrDisplayInfo{GetAttrIconName(type), std::string(cfg->AttrName), GetAttrValString(data, isPureCfg)};
}

std::optional<AttrDisplayInfo> AttrHelper::GetAttrDisplayInfo(const ResDef::ResAttrImpactData* data, bool isPureCfg) {
    if (data == nullptr) return std::nullopt;
    BattleCore::ActorAttrImpactData copy;
    copy.m_addType = static_cast<BattleCore::ActorAttrAddType>(data->AddType);
    copy.m_dataType = static_cast<BattleCore::ActorAttrDataType>(data->DataType);
    copy.m_value = BattleCore::FP::FromFloat(data->Value);
    return GetAttrDisplayInfo(&copy, isPureCfg);
}

std::string AttrHelper::GetAttrIconName(int32_t type) {
    static const std::array<std::string_view, 40> kIcons = [] {
        std::array<std::string_view, 40> a{};
        a[1] = "yx_icon_gongji";
        a[2] = "yx_icon_shengming";
        a[3] = "yx_icon_fangyu";
        a[4] = "common_sx_guang";
        a[5] = "yx_icon_gongjisd";
        a[7] = "common_yxsx_mzl";
        a[8] = "common_yxsx_sb";
        a[12] = "yx_icon_baojilv";
        a[13] = "common_yxsx_bs";
        return a;
    }();
    if (type < 0) return {};
    return std::string(kIcons[static_cast<size_t>(std::min(type, 39))]);
}

std::string AttrHelper::GetAttributeNameByAttrId(int32_t attrId) {
    const ResDef::AttrDataConfig* cfg = AttrDataConfigMgr::Instance().GetAttrDataConfigByAttrID(attrId);
    return cfg ? std::string(cfg->AttrName) : std::string();
}

float AttrHelper::CalAddVal(float baseVal, const BattleCore::ActorAttrImpactData* speedData) {
    if (speedData == nullptr) return baseVal;
    float v = speedData->m_value.AsFloat();
    switch (static_cast<int32_t>(speedData->m_addType)) {
        case kSumPercentVal:
        case kMulPercentVal: return baseVal + v * baseVal;
        case kAbsoluteVal: return baseVal + v;
        default: return baseVal;
    }
}

void CommonAttrItem::ScriptGenerator() {
    m_imgAttrIcon = FindChildComponent<Engine::Image>("goIcon/m_imgAttrIcon");
    m_textAttrName = FindChildComponent<Engine::Text>("m_textAttrName");
    m_textAttrVal = FindChildComponent<Engine::Text>("m_textAttrVal");
}

void CommonAttrItem::UpdateItem(const BattleCore::ActorAttrImpactData& data) {
    std::optional<AttrDisplayInfo> info = AttrHelper::GetAttrDisplayInfo(&data, false);
    if (!info) return;
    if (m_textAttrName) m_textAttrName->SetText(info->attrName);
    if (m_textAttrVal) m_textAttrVal->SetText("+" + info->strVal);
    if (m_imgAttrIcon) m_iconName = info->iconName;
}

void CommonAttrItem::UpdateItem(const std::string& name, const std::string& val, const std::string& iconName) {
    if (m_textAttrName) m_textAttrName->SetText(name);
    if (m_textAttrVal) m_textAttrVal->SetText("+" + val);
    if (m_imgAttrIcon && !iconName.empty()) m_iconName = iconName;
}

void CommonAttrItem::UpdateItem(const std::optional<AttrDisplayInfo>& info) {
    if (!info) {
        Show(false);
        return;
    }
    Show(true);
    UpdateItem(info->attrName, info->strVal, info->iconName);
}

void CommonAttrItem::UpdateItem(const ResDef::ResAttrImpactData& data) {
    UpdateItem(AttrHelper::GetAttrDisplayInfo(&data, false));
}

}  // namespace KyvGame
