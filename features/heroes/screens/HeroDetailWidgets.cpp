/*
 * Fills attribute rows, singly or in pairs, from hero entries, server or config records, or
 * ready-made strings. The nodes are looked up by path in ScriptGenerator, and the fill methods
 * write into them. The pair widget gets its rows in Reset, which has to run before its
 * UpdateAttrItem calls, because a slot without a row is ignored. Only the fill driven by an
 * attribute config remembers the last value and hero, which it compares on the next call to show
 * how much the value rose.
 */
#include "features/heroes/screens/HeroDetailWidgets.h"

#include <cmath>

#include "config/schema/Attribute.h"
#include "config/schema/ResCommon.h"
#include "core/util/NumericCast.h"
#include "core/util/StringFormat.h"
#include "engine/media/Animation.h"
#include "features/heroes/screens/HeroUiUtil.h"
#include "protocol/schema/HeroData.h"
#include "ui/common/AttrHelper.h"

namespace KyvGame {

namespace {

constexpr int32_t kAbsoluteVal = 1;

}  // namespace

void HeroDetailUIAttrItem::ScriptGenerator() {
    m_tfNormal = FindChild("m_tfNormal");
    m_imgIcon = FindChildComponent<Engine::Image>("m_tfNormal/m_imgIcon");
    m_textName = FindChildComponent<Engine::Text>("m_tfNormal/m_textName");
    m_textValue = FindChildComponent<Engine::Text>("m_tfNormal/m_textValue");
    m_goChange = HeroUi::ObjectAt(*this, "m_tfNormal/m_goChange");
    m_textChangeVal = FindChildComponent<Engine::Text>("m_tfNormal/m_goChange/m_textChangeVal");
}

void HeroDetailUIAttrItem::ShowOrHideContent(bool isShow) { HeroUi::SetActive(m_tfNormal.get(), isShow); }

void HeroDetailUIAttrItem::UpdateAttrItem(const HeroDataEntryPtr& entry, const ResDef::AttrDataConfig& attr) {
    if (!entry) return;
    const float value = entry->GetCurAttrValue(attr.AttrID);
    std::unique_ptr<AttrDisplayInfo> info = AttrHelper::GetAttrDisplayInfo(attr.AttrID, value, kAbsoluteVal, false);
    if (!info) return;
    // Both values are truncated before the subtraction, so the marker agrees with whole numbers:
    // going from 10.9 to 11.1 gives 1, while 11.1 to 11.9 gives 0.
    const int64_t change = TruncToInt<int64_t>(value) - TruncToInt<int64_t>(m_lastValue);
    // Stored before the hero check below, so that a new hero's value becomes the baseline for its
    // own next refresh.
    m_lastValue = value;
    HeroUi::SetText(m_textValue.get(), info->strVal);
    HeroUi::SetSprite(m_imgIcon.get(), info->iconName, true);
    HeroUi::SetText(m_textName.get(), info->attrName);
    // Another hero in the row: no difference between two heroes is shown.
    if (m_lastHeroNo != 0 && m_lastHeroNo != entry->HeroNO) {
        HeroUi::SetActive(m_goChange.get(), false);
        m_lastHeroNo = entry->HeroNO;
        return;
    }
    m_lastHeroNo = entry->HeroNO;
    if (change > 0 && m_goChange) {
        HeroUi::SetText(m_textChangeVal.get(), std::to_string(change));
        // This call ends by hiding the marker, so the activation has to come after it.
        EnableOrNotAnimator(true);
        HeroUi::SetActive(m_goChange.get(), true);
    }
}

void HeroDetailUIAttrItem::UpdateAttrItem(const HeroDataEntryPtr& entry, const net::CSPublicAttrImpactData& attr) {
    if (!entry) return;
    // The entry's own value is passed only to obtain the icon and name; info->strVal goes unused
    // and the number shown comes from attr.Value, where 12.7 reads 12.
    std::unique_ptr<AttrDisplayInfo> info =
        AttrHelper::GetAttrDisplayInfo(attr.DataType, entry->GetCurAttrValue(attr.DataType), kAbsoluteVal, false);
    if (!info) return;
    if (m_imgIcon) HeroUi::SetSprite(m_imgIcon.get(), info->iconName, true);
    HeroUi::SetText(m_textName.get(), info->attrName);
    HeroUi::SetText(m_textValue.get(), std::to_string(static_cast<int64_t>(std::floor(static_cast<double>(attr.Value)))));
}

// Needs no hero, since the record carries both the attribute id and its value, and leaves the
// remembered value and hero untouched.
void HeroDetailUIAttrItem::UpdateAttrItem(const ResDef::ResAttrImpactData& attr) {
    std::unique_ptr<AttrDisplayInfo> info = AttrHelper::GetAttrDisplayInfo(attr.DataType, attr.Value, kAbsoluteVal, false);
    if (!info) return;
    HeroUi::SetSprite(m_imgIcon.get(), info->iconName, true);
    HeroUi::SetText(m_textName.get(), info->attrName);
    HeroUi::SetText(m_textValue.get(), info->strVal);
}

// The plus sign is added here, so addVal comes without one: "15" is shown as "+15".
void HeroDetailUIAttrItem::SetAttrItem(const std::string& icon, const std::string& attrName, const std::string& addVal) {
    HeroUi::SetText(m_textName.get(), attrName);
    HeroUi::SetText(m_textValue.get(), StringFormat::Format("+{0}", addVal));
    if (m_imgIcon) HeroUi::SetSprite(m_imgIcon.get(), icon, true);
}

// The marker ends up hidden whichever way isEnable points; a caller that wants it visible
// activates it afterwards. The animator is only touched when its state differs.
void HeroDetailUIAttrItem::EnableOrNotAnimator(bool isEnable) {
    if (!m_goChange) return;
    if (auto* animator = ComponentOf<Engine::Animator>(m_goChange); animator && animator->enabled() != isEnable)
        animator->SetEnabled(isEnable);
    HeroUi::SetActive(m_goChange.get(), false);
}

void HeroDetailUIAttrItem::SetAttrName(const std::string& name) { HeroUi::SetText(m_textName.get(), name); }

void HeroDetailPageItemGroupAttr::ScriptGenerator() {
    m_itemHeroAttr = HeroUi::ObjectAt(*this, "GoTemplateItem/m_itemHeroAttr");
    HeroUi::SetActive(m_itemHeroAttr.get(), false);
}

void HeroDetailPageItemGroupAttr::Reset() {
    // The row list is brought to two before the loop, so both slots exist and start blank. Only
    // the content node inside a row is hidden, not the row object itself.
    AdjustIconNum(&m_items, 2, transform(), m_itemHeroAttr.get());
    for (HeroDetailUIAttrItem* row : m_items) row->ShowOrHideContent(false);
}

void HeroDetailPageItemGroupAttr::UpdateAttrItem(size_t slot, const HeroDataEntryPtr& entry, const ResDef::AttrDataConfig& attr) {
    // Slots 0 and 1 are valid after Reset; before it the list is empty and every slot is dropped.
    if (slot >= m_items.size()) return;
    m_items[slot]->ShowOrHideContent(true);
    m_items[slot]->UpdateAttrItem(entry, attr);
}

void HeroDetailPageItemGroupAttr::UpdateAttrItem(size_t slot, const HeroDataEntryPtr& entry,
                                                 const net::CSPublicAttrImpactData& attr) {
    if (slot >= m_items.size()) return;
    m_items[slot]->ShowOrHideContent(true);
    m_items[slot]->UpdateAttrItem(entry, attr);
}

void HeroDetailPageItemGroupAttr::StopAnimator() {
    for (HeroDetailUIAttrItem* row : m_items) row->EnableOrNotAnimator(false);
}

}  // namespace KyvGame
