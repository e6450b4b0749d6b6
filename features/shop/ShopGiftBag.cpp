/*
 * Draws the gift-bag carousel of the shop, its pages and their reward cells, and also the picture
 * of a gold offer. The carousel receives a list of bags, makes one page for each and passes the
 * bag on; the page then fills one cell for each reward and puts plus signs between them. Toggles
 * and drags both end in AttrPageMoveTo, which only sets the target and locks the scroll view,
 * while OnUpdate does the moving and unlocks it at the end. A click on a page sends the purchase
 * request for the bag it last showed.
 */
#include "features/shop/ShopGiftBag.h"

#include <algorithm>
#include <string>

#include "config/schema/Shop.h"
#include "core/text/LocalizationManager.h"
#include "core/text/TextConfigMgr.h"
#include "core/util/NumberFormat.h"
#include "engine/SceneObject.h"
#include "engine/Template.h"
#include "engine/Time.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"
#include "features/shop/ShopDataMgr.h"
#include "features/shop/ShopNetMgr.h"
#include "features/shop/ShopUtil.h"
#include "protocol/schema/Result.h"
#include "ui/common/BootyHelper.h"
#include "ui/common/RewardItem.h"
#include "ui/common/UICommonCfg.h"
#include "ui/common/WidgetUtil.h"

namespace KyvGame {

namespace {

// These two award types are drawn as a bare currency icon; every other type gets a full reward
// item.
constexpr int32_t kBootyGold = 2;
constexpr int32_t kBootyDiamond = 3;
constexpr uint32_t kGiftBagDaySeconds = 86400;

// One page of a carousel of count pages (toggles cover pages 0 to 2).
int WrapPage(int page, int count) {
    if (count <= 0) return 0;
    // Wraps a single step over either end: with 3 pages, -1 becomes 2 and 3 becomes 0.
    if (page < 0) return count - 1;
    if (page >= count) return 0;
    return page;
}

}  // namespace

// ---- reward cell

void ShopGiftBagUIItem::ScriptGenerator() {
    m_tfCurrencyRoot = FindChild("m_tfCurrencyRoot");
    m_imgIcon = FindChildComponent<Engine::Image>("m_tfCurrencyRoot/m_imgIcon");
    m_tfRewardRoot = FindChild("m_tfRewardRoot");
    m_textNum = FindChildComponent<Engine::Text>("m_textNum");
}

// Exactly one of the two roots is visible, as a cell may be reused for another kind of reward. If
// there is no show data for a reward that is not a currency, only the count is refreshed.
void ShopGiftBagUIItem::UpdateUI(const net::CSBootyAwardItem& data) {
    std::unique_ptr<BootyBaseShowData> show = BootyHelper::GetBaseShowData(data);
    const bool currency = data.AwardItemType == kBootyGold || data.AwardItemType == kBootyDiamond;
    WidgetUtil::SetActive(m_tfCurrencyRoot.get(), currency);
    WidgetUtil::SetActive(m_tfRewardRoot.get(), !currency);
    if (currency) {
        ShopUi::SetSprite(m_imgIcon.get(), UICommonCfg::GetCurrencyIconName(data.AwardItemType, false));
    } else if (show) {
        // Created the first time it is needed and kept, so a cell that only ever shows currency
        // never builds one.
        if (m_rewardItem == nullptr && m_tfRewardRoot) m_rewardItem = CreateWidgetByType<RewardItem>(m_tfRewardRoot.get(), true);
        if (m_rewardItem != nullptr) {
            RewardItemArgs args;
            args.bindClickEvent = true;
            args.showQualityBoxEffect = true;
            args.showEquipBoxEffect = true;
            m_rewardItem->InitItem(show.get(), args);
            // The cell writes the count itself, for both kinds of reward, so the item's own number
            // is hidden to avoid showing it twice.
            m_rewardItem->ActiveNum(false);
        }
    }
    ShopUi::SetText(m_textNum.get(), "x" + std::to_string(data.AwardItemCnt));
}

// ---- gold offer picture

void ConfirmUIGoldItem::ScriptGenerator() {
    m_rectNum = FindChild("m_rectNum");
    m_imgMiniIcon = FindChildComponent<Engine::Image>("m_rectNum/m_imgMiniIcon");
    m_textNum = FindChildComponent<Engine::Text>("m_rectNum/m_textNum");
    m_imgIcon = FindChildComponent<Engine::Image>("m_imgIcon");
}

void ConfirmUIGoldItem::UpdateUI(const ResDef::ShopGoldConfig& data) {
    ShopUi::SetText(m_textNum.get(), std::to_string(data.ShopCurrencyNum));
    ShopUi::SetSprite(m_imgMiniIcon.get(), UICommonCfg::GetCurrencyIconName(data.ShopCurrencyType, false));
    // Laid out again only after the number and the small icon inside this row have been set. The
    // large icon sits outside the row.
    ShopUi::RebuildLayout(m_rectNum.get());
    ShopUi::SetSprite(m_imgIcon.get(), data.Icon);
}

// ---- carousel page

void ShopGroupGiftBagUIItem::ScriptGenerator() {
    m_imgBkg = FindChildComponent<Engine::Image>("m_imgBkg");
    m_rectGreatRoot = FindChild("m_rectGreatRoot");
    m_textGreatVal = FindChildComponent<Engine::Text>("m_rectGreatRoot/m_textGreatVal");
    m_textTitle = FindChildComponent<Engine::Text>("m_textTitle");
    m_textDesc = FindChildComponent<Engine::Text>("m_textDesc");
    m_rectItemLayout = FindChild("m_rectItemLayout");
    m_itemAdd = ShopUi::ObjectOf(FindChild("m_rectItemLayout/m_itemAdd"));
    m_rectBuyLayout = FindChild("m_rectBuyLayout");
    m_textBuyDesc = FindChildComponent<Engine::Text>("m_rectBuyLayout/m_textBuyDesc");
    m_textPrice = FindChildComponent<Engine::Text>("m_rectBuyLayout/m_textPrice");
    // The page is its own button: a click anywhere on it buys the bag.
    m_btnBuy = OwnComponent<Engine::Button>();
}

void ShopGroupGiftBagUIItem::BindMemberProperty() {
    // m_itemAdd is the template for the plus signs and stays hidden itself; only its clones are
    // shown.
    if (m_itemAdd) m_itemAdd->SetActive(false);
    if (m_btnBuy) m_btnBuy->onClick.AddListener([this] { OnClickBuy(); });
    // The value badge is not shown in Korean.
    if (LocalizationManager::Instance().CurrentLanguageType() == LocalizationManager::ResLanguageType::RES_LANGUAGE_TYPE_KR)
        WidgetUtil::SetActive(m_textGreatVal.get(), false);
}

// Can be called again on the same page with another bag: cells and plus signs are reused, and
// surplus plus signs are hidden. The layouts are rebuilt after their texts and icons have changed.
void ShopGroupGiftBagUIItem::UpdateUI(const GiftBagData& data) {
    // The page keeps its own copy, so a later click does not depend on the caller's object still
    // being alive.
    if (!m_dataCache) m_dataCache = std::make_unique<GiftBagData>();
    m_dataCache->Copy(data);
    ShopUi::SetText(m_textTitle.get(), data.Name);
    ShopUi::SetText(m_textGreatVal.get(), NumberFormat::ToText(FormatArg(data.GreatValue)));
    ShopUi::RebuildLayout(m_rectGreatRoot.get());

    const std::string price = ShopUi::MoneyPriceText(data.Price, data.ShowPrice1, data.ShowPrice2);
    ShopUi::SetText(m_textPrice.get(), TextConfigMgr::Instance().GetText(kTextRealMoney, price));
    ShopUi::RebuildLayout(m_rectBuyLayout.get());
    ShopUi::SetText(m_textDesc.get(), data.Desc);

    const net::CSBootyAwardList& list = *data.BootyList;
    // The count in the message is cut to the size of the array, so a larger count cannot lead to
    // reads past its end.
    const int n = static_cast<int>(std::min<size_t>(list.AwardItemCnt, list.AwardItem.size()));
    // The loop below indexes m_items up to n without checking its size, so this call must leave at
    // least n entries.
    AdjustIconNum<ShopGiftBagUIItem>(&m_items, n, m_rectItemLayout.get());
    for (int i = 0; i < n; ++i)
        if (m_items[static_cast<size_t>(i)] != nullptr) m_items[static_cast<size_t>(i)]->UpdateUI(list.AwardItem[static_cast<size_t>(i)]);

    // reward, plus, reward, plus, ... reward
    for (int i = 0; i + 1 < n; ++i) {
        Engine::SceneObject* split = nullptr;
        if (static_cast<size_t>(i) < m_splitItems.size()) {
            split = m_splitItems[static_cast<size_t>(i)];
        } else if (m_itemAdd && m_rectItemLayout) {
            // Cloned only when there are fewer plus signs than gaps; clones are kept in
            // m_splitItems for later updates.
            split = Engine::Instantiate(m_itemAdd.get(), m_rectItemLayout.get(), false);
            split->transform()->SetLocalScale({1, 1, 1});
            m_splitItems.push_back(split);
        }
        if (split == nullptr) continue;
        // Needed for new clones of the hidden template as well as for signs that an earlier,
        // shorter list switched off.
        split->SetActive(true);
        // Odd places belong to the plus signs: three rewards give two signs, at sibling indexes 1
        // and 3.
        split->transform()->SetSiblingIndex(2 * i + 1);
    }
    if (n > 0)
        for (size_t i = static_cast<size_t>(n - 1); i < m_splitItems.size(); ++i) m_splitItems[i]->SetActive(false);

    // Backgrounds exist for sorting ids 1 to 3; any other keeps the template's.
    if (data.SortingID >= 1 && data.SortingID <= static_cast<int32_t>(m_bgs.size()))
        ShopUi::SetSprite(m_imgBkg.get(), m_bgs[static_cast<size_t>(data.SortingID - 1)]);
    ShopUi::RebuildLayout(m_rectItemLayout.get());
}

void ShopGroupGiftBagUIItem::OnClickBuy() {
    // There is no copy until the first UpdateUI, and a click before that does nothing.
    if (m_dataCache) ShopNetMgr::Instance().ChargeCheckReq(m_dataCache->GoodsID);
}

// ---- carousel

void ShopGroupGiftBagUI::ScriptGenerator() {
    // The base class looks up its own nodes as well, so its version has to run too.
    ShopGroupCommonUI::ScriptGenerator();
    m_scrollRect = FindChildComponent<Engine::ScrollRect>("m_tfTopNode/m_scrollRect");
    m_tfContent = FindChild("m_tfTopNode/m_scrollRect/Viewport/m_tfContent");
    m_tfToggleParent = FindChild("m_tfTopNode/m_tfToggleParent");
    m_toggleOne = FindChildComponent<Engine::Toggle>("m_tfTopNode/m_tfToggleParent/m_toggleOne");
    m_toggleTwo = FindChildComponent<Engine::Toggle>("m_tfTopNode/m_tfToggleParent/m_toggleTwo");
    m_toggleThree = FindChildComponent<Engine::Toggle>("m_tfTopNode/m_tfToggleParent/m_toggleThree");
}

void ShopGroupGiftBagUI::OnCreate() {
    SetTimeDesc(TextConfigMgr::Instance().GetText(kTextTimeLabel));
    // This page serves as the template that UpdateUI clones. Without the content node it stays
    // null and UpdateUI returns at once.
    if (m_tfContent) m_item = CreateWidgetByType<ShopGroupGiftBagUIItem>(m_tfContent.get(), false);
    m_dataFormatParam.mask = DateMask::DATE_MASK_HOUR | DateMask::DATE_MASK_MIN | DateMask::DATE_MASK_SEC;
    m_dataFormatParam.strHour = ":";
    m_dataFormatParam.strMin = ":";
    m_dataFormatParam.strSec = "";
    // Called once by hand so that the countdown has a text as soon as the window is created.
    OnTimer();
    const std::pair<Engine::Toggle*, int> toggles[] = {{m_toggleOne.get(), 0}, {m_toggleTwo.get(), 1}, {m_toggleThree.get(), 2}};
    // Each listener captures its own page number, so one handler serves all three toggles.
    for (const auto& [toggle, page] : toggles)
        if (toggle) toggle->onValueChanged.AddListener([this, page](bool on) { ToggleChange(page, on); });
    if (m_scrollRect) {
        // The drag events are taken from the scroll view's own object, since the snap is worked
        // out from how far its content moved.
        m_dragTrigger.Attach(m_scrollRect->sceneObject());
        m_dragTrigger.Add(Engine::EventTriggerType::BeginDrag, [this](Engine::BaseEventData&) { OnBeginDrag(); });
        m_dragTrigger.Add(Engine::EventTriggerType::EndDrag, [this](Engine::BaseEventData&) { OnEndDrag(); });
    }
}

void ShopGroupGiftBagUI::OnTimer() {
    const uint32_t refresh = static_cast<uint32_t>(std::max(ShopDataMgr::GetGiftBagRefreshTime(), 0));
    const uint32_t s = TimeUtil::GetServerTodaySeconds(false);
    // Before the refresh time the rest of today is counted, after it the time until tomorrow's
    // refresh. With a refresh at 0 the second case always applies: 3600 seconds into the day,
    // 82800 are left.
    const uint32_t left = s < refresh ? refresh - s : refresh + kGiftBagDaySeconds - s;
    SetTime(TimeUtil::GetTimeLeftFormat(left, m_dataFormatParam, {}, true));
}

void ShopGroupGiftBagUI::UpdateUI(const std::vector<const GiftBagData*>& list) {
    if (m_item == nullptr || m_item->gameObject() == nullptr) return;
    AdjustIconNum<ShopGroupGiftBagUIItem>(&m_items, static_cast<int>(list.size()), m_tfContent.get(), m_item->gameObject());
    // A null entry leaves its page without new content, but the page still counts in m_count.
    for (size_t i = 0; i < list.size() && i < m_items.size(); ++i)
        if (m_items[i] != nullptr && list[i] != nullptr) m_items[i]->UpdateUI(*list[i]);
    m_count = static_cast<int>(list.size());
    Engine::Toggle* toggles[] = {m_toggleOne.get(), m_toggleTwo.get(), m_toggleThree.get()};
    // A single page has nothing to switch to, so its toggles are hidden; two pages show the first
    // two.
    const int shown = m_count == 1 ? 0 : m_count == 2 ? 2 : 3;
    for (int i = 0; i < 3; ++i) WidgetUtil::SetActive(toggles[i], i < shown);
    // The scroll position runs from 0 to 1, so the step between two pages is 1 and between three
    // pages 0.5. With a single page the old step stays, as there is nowhere to move.
    if (m_count == 2) m_attrNormalizedRate = 1.0f;
    if (m_count == 0 || m_count >= 3) m_attrNormalizedRate = 0.5f;
    // Every refresh goes back to the first page, wherever the player was. It comes last because
    // the toggles and the step must already fit the new count.
    AttrPageMoveTo(0);
}

Engine::Toggle* ShopGroupGiftBagUI::GetToggleByIndex(int page) const {
    if (page == 2) return m_toggleThree.get();
    if (page == 1) return m_toggleTwo.get();
    return m_toggleOne.get();
}

void ShopGroupGiftBagUI::ToggleChange(int page, bool on) {
    // Being switched off is ignored, and so is the page already shown. The second check ends the
    // loop when AttrPageMoveTo switches the toggle on itself.
    if (on && page != m_showAttrIndex) AttrPageMoveTo(page);
}

void ShopGroupGiftBagUI::AttrPageMoveTo(int page) {
    // The snap starts from wherever the content is now, for example from the middle of a drag, so
    // it does not jump.
    m_oldNormalizePos = m_scrollRect ? m_scrollRect->horizontalNormalizedPosition() : 0;
    m_nowNormalizePos = GetNormalizedPosition(page);
    // Must be set before the toggle is switched on: its listener compares against this index and
    // would otherwise start the same move again.
    m_showAttrIndex = page;
    if (Engine::Toggle* t = GetToggleByIndex(page)) t->SetIsOn(true);
    m_bForceMove = true;
    // No dragging while the page snaps.
    if (m_scrollRect) m_scrollRect->SetEnabled(false);
}

void ShopGroupGiftBagUI::OnUpdate() {
    if (!m_bForceMove) return;
    // Progress runs from 0 to 1 and is capped at 1, so a long frame cannot overshoot and the last
    // step lands exactly on the target.
    m_startMoveTime = std::min(m_startMoveTime + Engine::Time::deltaTime() * kSnapSpeed, 1.0f);
    const float pos = m_oldNormalizePos + (m_nowNormalizePos - m_oldNormalizePos) * m_startMoveTime;
    if (m_scrollRect) m_scrollRect->SetHorizontalNormalizedPosition(pos);
    if (m_startMoveTime >= 1) {
        m_bForceMove = false;
        // Reset here so that the next snap starts from the beginning of its path.
        m_startMoveTime = 0;
        // AttrPageMoveTo switched the scroll view off; without this the player could not drag
        // again.
        if (m_scrollRect) m_scrollRect->SetEnabled(true);
    }
}

void ShopGroupGiftBagUI::OnBeginDrag() {
    // OnEndDrag compares against this position, so only the distance of the current drag counts.
    if (m_scrollRect && m_scrollRect->content()) m_startDragPos = m_scrollRect->content()->localPosition();
}

void ShopGroupGiftBagUI::OnEndDrag() {
    if (m_count == 0 || !m_scrollRect || !m_scrollRect->content()) return;
    // Content moved to the right brings in the previous page, to the left the next one, and both
    // wrap at the ends. The length of the drag does not matter: even a small one turns exactly one
    // page.
    const float d = m_scrollRect->content()->localPosition().x - m_startDragPos.x;
    int page = m_showAttrIndex;
    if (d > 0) page = WrapPage(m_showAttrIndex - 1, m_count);
    if (d < 0) page = WrapPage(m_showAttrIndex + 1, m_count);
    // Also called when the content did not move sideways, which snaps the current page back into
    // place.
    AttrPageMoveTo(page);
}

}  // namespace KyvGame
