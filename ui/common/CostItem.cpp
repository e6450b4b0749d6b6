/*
 * Shows what something costs, in a currency or an item, as an icon and a text that tells whether
 * the player has enough. Every RefreshData form first records the cost's item id, booty type and
 * owned count through SetCostCfg or SetItemCost, then sets the icon and the text. That recorded
 * state is what a tap on the widget uses to open the cost's details. The forms differ in whether
 * the owned amount appears and in how a shortage is marked: by color, or by the short-amount text.
 */
#include "ui/common/CostItem.h"

#include "core/services/UIUtil.h"
#include "core/util/StringFormat.h"
#include "engine/ui/Graphic.h"
#include "ui/common/BootyHelper.h"
#include "ui/common/CommonUiHooks.h"
#include "ui/common/CommonWidgetHooks.h"
#include "ui/common/ItemWidgetUtil.h"
#include "ui/common/UICommonCfg.h"

namespace KyvGame {

using ItemWidgetUtil::Num;

namespace {

// Passes the amount as the argument of the text kShortText, which is how the forms without color
// parameters mark a shortage.
std::string Short(const std::string& s) { return CommonWidgetHooks::Text(CostItem::kShortText, s); }

}  // namespace

void CostItem::ScriptGenerator() { m_imgCosticon = FindChildComponent<Engine::Image>("m_imgCosticon"); }

void CostItem::OnCreate() {
    if (gameObject() == nullptr) return;
    m_costNum = OwnComponent<Engine::Text>();
    m_btnCost = OwnComponent<Engine::Button>();
    // The listener captures a raw this, so it checks the liveness token first. A click that
    // arrives after the widget is gone then does nothing instead of touching freed memory.
    std::weak_ptr<const void> alive = LivenessToken();
    if (m_btnCost) m_btnCost->onClick.AddListener([this, alive] {
        if (!alive.expired()) OnClickCostBtn();
    });
}

// Owning exactly the needed amount is enough. Without player data the answer is false, even for a
// need of 0.
bool CostItem::CurrencyEnough(ResDef::CurrencyType moneyType, uint32_t needNum) {
    const PlayerData* player = ItemWidgetUtil::CurPlayer();
    return player != nullptr && player->GetMoney(static_cast<int32_t>(moneyType)) >= needNum;
}

void CostItem::SetCostCfg(ResDef::CurrencyType moneyType) {
    const ResDef::CurrencyTypeConfig* cfg =
        CommonUiHooks::currencyByType ? CommonUiHooks::currencyByType(static_cast<int32_t>(moneyType)) : nullptr;
    const PlayerData* player = ItemWidgetUtil::CurPlayer();
    const uint32_t owned = player ? player->GetMoney(static_cast<int32_t>(moneyType)) : 0u;
    // The money is unsigned and the recorded count signed, so it is capped first: 3000000000 is
    // recorded as 2147483647 rather than as a negative number.
    m_haveNum = static_cast<int32_t>(std::min<uint32_t>(owned, INT32_MAX));
    // Without a row the cost still shows its count; a tap then opens nothing.
    m_curItemId = cfg ? cfg->ItemId : 0u;
    m_curBootyItemType = cfg ? static_cast<int32_t>(cfg->BootyType) : 0;
}

// Counterpart of SetCostCfg for an item: the count comes from the player's items, and the booty
// type is always goods, so no table is read.
void CostItem::SetItemCost(uint32_t itemId) {
    m_curItemId = itemId;
    const PlayerData* player = ItemWidgetUtil::CurPlayer();
    m_haveNum = player ? player->GetItemCountByItemId(itemId) : 0;
    m_curBootyItemType = static_cast<int32_t>(ResDef::BootyItemType::BOOTY_ITEM_TYPE_GOODS);
}

void CostItem::SetCurrencyIcon(ResDef::CurrencyType moneyType) {
    CommonWidgetHooks::SetSprite(m_imgCosticon, UICommonCfg::GetCurrencyIconName(static_cast<int32_t>(moneyType), false),
                                 true);
}

void CostItem::SetItemIcon(uint32_t itemId) {
    ItemConfigData* data = CommonUiHooks::itemConfig ? CommonUiHooks::itemConfig(itemId) : nullptr;
    // With no item data the image is left untouched. Items are set without native size, while
    // currency icons take it.
    if (data) CommonWidgetHooks::SetSprite(m_imgCosticon, data->IconName(), false);
}

void CostItem::SetCostText(const std::string& text) { ItemWidgetUtil::SetText(m_costNum, text); }

std::string CostItem::OwnedOverNeed(uint32_t needNum) const {
    const std::string owned = Num(m_haveNum);
    // The sign test must come first, because a negative count cast to unsigned would become huge
    // and pass as enough. With 5 owned and 10 needed, only the 5 goes through Short; with 10
    // owned, both numbers stay plain.
    const bool enough = m_haveNum >= 0 && static_cast<uint32_t>(m_haveNum) >= needNum;
    return (enough ? owned : Short(owned)) + "/" + Num(needNum);
}

void CostItem::RefreshData(ResDef::CurrencyType moneyType, uint32_t needNum, std::string_view enoughColo,
                           std::string_view nEnoughColor, bool isShowOwnCnt) {
    SetCostCfg(moneyType);
    SetCurrencyIcon(moneyType);
    const std::string_view color = CurrencyEnough(moneyType, needNum) ? enoughColo : nEnoughColor;
    std::string format = "<color={0}>{1}</color>";
    if (isShowOwnCnt) {
        const PlayerData* player = ItemWidgetUtil::CurPlayer();
        const uint32_t owned = player ? player->GetMoney(static_cast<int32_t>(moneyType)) : 0u;
        const std::string ownPiece = "<color=" + std::string(kOwnColor) + ">" + Num(owned) + "</color>/";
        // Puts the owned amount right after the opening tag, while the placeholders are still
        // unfilled. The format becomes <color={0}><color=own>owned</color>/{1}</color>, so the
        // owned amount keeps kOwnColor, and the slash and the need take the color chosen above.
        format.insert(std::string_view("<color={0}>").size(), ownPiece);
    }
    SetCostText(StringFormat::Format(format, std::string(color), Num(needNum)));
}

void CostItem::RefreshData(ResDef::CurrencyType moneyType, uint32_t needNum, std::string_view enoughColo,
                           std::string_view nEnoughColor, Engine::Color textColor) {
    SetCostCfg(moneyType);
    SetCurrencyIcon(moneyType);
    const std::string_view color = CurrencyEnough(moneyType, needNum) ? enoughColo : nEnoughColor;
    // The owned count is written out in full with to_string, while the need goes through Num. Only
    // the owned count sits inside the color tag.
    SetCostText(StringFormat::Format("<color={0}>{1}</color>/{2}", std::string(color), std::to_string(m_haveNum),
                                     Num(needNum)));
    // Colors the part outside the tag, the slash and the need.
    if (m_costNum) m_costNum->SetColor(textColor);
}

void CostItem::RefreshData(uint32_t itemId, uint32_t needNum, std::string_view enoughColo,
                           std::string_view nEnoughColor, Engine::Color textColor) {
    SetItemCost(itemId);
    SetItemIcon(itemId);
    // SetItemCost has just set m_haveNum, so it has to run before this line. A need of 0 counts as
    // enough even when nothing is owned.
    const bool enough = m_haveNum >= 0 && static_cast<uint32_t>(m_haveNum) >= needNum;
    SetCostText(StringFormat::Format("<color={0}>{1}</color>/{2}", std::string(enough ? enoughColo : nEnoughColor),
                                     std::to_string(m_haveNum), Num(needNum)));
    if (m_costNum) m_costNum->SetColor(textColor);
}

void CostItem::RefreshData(uint32_t itemId, uint32_t needNum) {
    SetItemCost(itemId);
    SetItemIcon(itemId);
    SetCostText(OwnedOverNeed(needNum));
}

void CostItem::RefreshData(uint32_t itemId, uint32_t needNum, std::string_view color) {
    RefreshData(itemId, needNum);
    // Runs after the two-argument form has written the text and colors the text as a whole,
    // whether or not the player has enough.
    if (m_costNum) m_costNum->SetColor(UICommonCfg::ParseColor(color));
}

// Shows the need alone. The type of the first argument picks the overload: a CurrencyType comes
// here, a plain unsigned id goes to the item form.
void CostItem::RefreshData(ResDef::CurrencyType moneyType, uint32_t needNum) {
    SetCostCfg(moneyType);
    SetCurrencyIcon(moneyType);
    const std::string need = Num(needNum);
    SetCostText(CurrencyEnough(moneyType, needNum) ? need : Short(need));
}

void CostItem::RefreshData(ResDef::CurrencyType moneyType, uint32_t selfNum, uint32_t needNum) {
    SetCostCfg(moneyType);
    SetCurrencyIcon(moneyType);
    const std::string self = Num(selfNum);
    // Whether it is enough is judged by the player's own money, not by selfNum, which is only
    // displayed. With selfNum 3, a need of 5 and 8 owned, the 3 is shown without the shortage
    // text.
    SetCostText((CurrencyEnough(moneyType, needNum) ? self : Short(self)) + "/" + Num(needNum));
}

// The caller's format receives the color as {0}, selfNum as {1} and the need as {2}. The color
// follows the player's money, as in the form above.
void CostItem::RefreshData(ResDef::CurrencyType moneyType, uint32_t selfNum, uint32_t needNum,
                           std::string_view enoughColo, std::string_view nEnoughColor, std::string_view formatType) {
    SetCostCfg(moneyType);
    SetCurrencyIcon(moneyType);
    const std::string_view color = CurrencyEnough(moneyType, needNum) ? enoughColo : nEnoughColor;
    SetCostText(StringFormat::Format(formatType, std::string(color), Num(selfNum), Num(needNum)));
}

void CostItem::OnClickCostBtn() {
    // An id of 0 means no cost was recorded or the currency has no row, so there is nothing to
    // open.
    if (m_curItemId == 0) return;
    std::unique_ptr<BootyBaseShowData> data =
        BootyHelper::GetBaseShowData(static_cast<int32_t>(m_curItemId), m_haveNum, m_curBootyItemType);
    // The data is owned by this function and destroyed on return; the click handler is lent a
    // plain pointer.
    BootyHelper::CommonClickFunc(data.get(), 0);
}

void CostItem::AddOutline() {
    if (gameObject() == nullptr) return;
    Engine::Outline* outline = gameObject()->GetComponent<Engine::Outline>();
    // An outline already on the object is reused, so repeated calls do not stack components.
    if (outline == nullptr) outline = gameObject()->AddComponent<Engine::Outline>();
    // A reused outline may have been switched off, so it is enabled explicitly.
    outline->SetEnabled(true);
    outline->SetEffectColor(UICommonCfg::ParseColor("000000"));
}

void CostItem::SetTextOutline(std::string_view outlineColor) {
    WukGame::DUIUitl::SetOutlineColor(transform(), UICommonCfg::ParseColor(outlineColor));
}

}  // namespace KyvGame
