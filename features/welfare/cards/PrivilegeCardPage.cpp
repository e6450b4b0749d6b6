/*
 * Draws two month cards and a round prize from the card manager's data and turns presses into shop
 * requests. PrivilegeCardPage::OnCreate serves both as the first build and as the handler of the
 * card update event: it walks the card list, hands each card to the widget for its type and then
 * sets the prize block. A card widget keeps a pointer to its card and redraws itself from it,
 * taking the days left as the switch between buying and claiming. Presses change no card data
 * here; the widgets follow when the next update event runs OnCreate again.
 */
#include "features/welfare/cards/PrivilegeCardPage.h"

#include <algorithm>
#include <memory>
#include <string>

#include "config/mgr/PlayerExpConfigMgr.h"
#include "core/events/GameEvent.h"
#include "core/events/schema/UIEventsAToH.h"
#include "core/events/schema/UIEventsHToZ.h"
#include "core/services/UIUtil.h"
#include "core/util/RedNoteMgr.h"
#include "core/util/StringFormat.h"
#include "engine/ui/RectTransform.h"
#include "features/shop/ActivityDataMgr.h"
#include "features/shop/PrivilegeCardDataMgr.h"
#include "features/shop/ShopNetMgr.h"
#include "features/shop/ShopUtil.h"
#include "protocol/schema/Shop.h"
#include "ui/common/ButtonConfirmUIMgr.h"
#include "ui/common/CommonWidgetHooks.h"
#include "ui/common/RedNoteIcon.h"
#include "ui/common/RewardItem.h"
#include "ui/common/UICommonCfg.h"
#include "ui/common/WidgetUtil.h"
#include "ui/framework/kit/UISpriteHelper.h"

namespace KyvGame {

namespace {

// These values are matched against the card's m_type, which also picks the widget in OnCreate and
// keys the red note in SetBase.
constexpr uint32_t kCardNormal = 1;
constexpr uint32_t kCardSenior = 2;

// Any type other than kCardNormal gets the second background, so there is no empty result to
// handle.
const char* CardBg(uint32_t cardType) { return cardType == kCardNormal ? "yk_yk_dikuang6" : "yk_yk_dikuang7"; }

// The count is a separate field from the fixed-size array, so it is clamped before it is used as a
// loop bound: -1 gives 0, and a count above the array's size gives that size.
int AwardCount(const net::CSBootyAwardList& list) { return std::clamp<int>(list.AwardItemCnt, 0, static_cast<int>(list.AwardItem.size())); }

// Accepts null so that callers can pass list entries without checking each one.
void FillAward(RewardItem* item, const net::CSBootyAwardItem& award) {
    if (item != nullptr) item->InitItem(&award, true, true, false);
}

}  // namespace

// ---- privilege line

void PrivilegeItemText::ScriptGenerator() {
    m_imgIcon = FindChildComponent<Engine::Image>("m_imgIcon");
    m_rectTxt = FindChild("m_rectTxt");
    m_textPower = FindChildComponent<Engine::Text>("m_rectTxt/m_textPower");
    m_goAdd = ShopUi::ObjectOf(FindChild("m_rectTxt/m_goAdd"));
    m_textPowerValue = FindChildComponent<Engine::Text>("m_rectTxt/m_textPowerValue");
}

// The background is set before the lookup, so a privilege without configuration still gets it but
// keeps its earlier texts. For a percent privilege, 0.2 is shown as "20%".
void PrivilegeItemText::SetData(uint32_t cardType, uint8_t privilegeType, float val) {
    ShopUi::SetSprite(m_imgIcon.get(), CardBg(cardType));
    const ResDef::PowerConfig* power = PowerConfigMgr::Instance().GetPowerConfig(privilegeType);
    if (power == nullptr) return;
    const std::string value = ShopUi::PrivilegeValueText(power->IsPercent == 1, val);
    ShopUi::SetText(m_textPower.get(), power->PowerDesc);
    ShopUi::SetText(m_textPowerValue.get(), value);
    // A hidden number takes its plus mark with it, leaving only the description.
    WidgetUtil::SetActive(m_textPowerValue.get(), power->IsHideNum != 1);
    WidgetUtil::SetActive(m_goAdd.get(), power->IsHideNum != 1);
    // This comes last because the texts and the visible parts decide the size of the row.
    ShopUi::RebuildLayout(m_rectTxt.get());
}

// ---- card

void PrivilegeCardPageItem::ScriptGenerator() {
    m_btnYueKa = FindChildComponent<Engine::Button>("m_btnYueKa");
    m_textYuekaCost = FindChildComponent<Engine::Text>("m_btnYueKa/m_textYuekaCost");
    m_goBuyAward = ShopUi::ObjectOf(FindChild("m_goBuyAward"));
    m_tfBuyAward = FindChild("m_goBuyAward/m_tfBuyAward");
    m_btnGet = FindChildComponent<Engine::Button>("m_btnGet");
    m_textGet = FindChildComponent<Engine::Text>("m_btnGet/m_textGet");
    m_tfRed = FindChild("m_btnGet/m_tfRed");
    m_rectScrollView = FindChild("m_rectScrollView");
    m_tfDailyAward = FindChild("m_rectScrollView/m_tfDailyAward");
    m_layoutContent = FindChildComponent<Engine::HorizontalLayoutGroup>("m_rectScrollView/m_tfDailyAward");
    m_goLeftDay = ShopUi::ObjectOf(FindChild("m_goLeftDay"));
    m_textLeftDay = FindChildComponent<Engine::Text>("m_goLeftDay/m_textLeftDay");
    m_goActive = ShopUi::ObjectOf(FindChild("m_goActive"));
    m_tfPower = FindChild("m_tfPower");
    m_itemPower = ShopUi::ObjectOf(FindChild("m_tfPower/m_itemPower"));
    m_goAdPower = ShopUi::ObjectOf(FindChild("m_goAdPower"));
    m_imgIcon = FindChildComponent<Engine::Image>("m_goAdPower/m_imgIcon");
    m_textPower = FindChildComponent<Engine::Text>("m_goAdPower/m_textPower");
}

// Listeners are added here and not in SetBase, which runs on each update and would stack another
// listener each time, sending several requests for one press.
void PrivilegeCardPageItem::BindMemberProperty() {
    // This node is the template passed to AdjustIconNum in RefreshPower, so it must not show as a
    // line itself.
    WidgetUtil::SetActive(m_itemPower.get(), false);
    if (m_tfRed) m_redIcon = CreateWidgetByType<RedNoteIcon>(m_tfRed.get());
    if (m_btnYueKa) m_btnYueKa->onClick.AddListener([this] { OnClickYueKaBtn(); });
    if (m_btnGet) m_btnGet->onClick.AddListener([this] { OnClickGetBtn(); });
}

// The card is borrowed, not copied: the click handlers read it long after this call, so it must
// stay alive as long as the widget can be pressed.
void PrivilegeCardPageItem::InitValue(PrivilegeCard* card) {
    m_card = card;
    SetBase();
}

void PrivilegeCardPageItem::SetBase() {
    if (m_card == nullptr) return;
    // Zero days left means the card is not active. That one test selects the whole side shown
    // below.
    const uint32_t d = m_card->m_LeftDays;
    const bool g = m_card->m_isGetDaily;
    WidgetUtil::SetActive(m_goLeftDay.get(), d != 0);
    // The text is filled even while its node is hidden: an active card with 12 days left gives 12,
    // an inactive 30-day card gives 30.
    ShopUi::SetText(m_textLeftDay.get(), TextConfigMgr::Instance().GetText(kTextLeftDay, d != 0 ? d : m_card->Day));

    if (auto* rect = Engine::RectTransform::Of(m_rectScrollView.get()))
        rect->SetSizeDelta({d != 0 ? 250.0f : 197.0f, rect->sizeDelta().y});
    // An active card is always centred; an inactive one only with fewer than three daily rewards.
    // With three, the pivot moves to the left edge, so a wide row grows to the right and its first
    // reward stays at the start. Pivot and child alignment have to change together.
    const bool centre = d != 0 || AwardCount(m_card->m_dailyAwardList) < 3;
    if (auto* rect = Engine::RectTransform::Of(m_tfDailyAward.get())) rect->SetPivot({centre ? 0.5f : 0.0f, 0.5f});
    if (m_layoutContent) m_layoutContent->SetChildAlignment(centre ? Engine::TextAnchor::MiddleCenter : Engine::TextAnchor::MiddleLeft);

    WidgetUtil::SetActive(m_btnGet.get(), d != 0);
    WidgetUtil::SetActive(m_btnYueKa.get(), d == 0);
    WidgetUtil::SetActive(m_goBuyAward.get(), d == 0);

    // Grey is only the look of a claimed day. The button still takes presses, and OnClickGetBtn
    // answers them with a tip.
    if (m_btnGet) WukGame::UISpriteHelper::SetGray(m_btnGet.get(), g);
    if (m_redIcon) {
        WidgetUtil::SetActive(m_redIcon->gameObject(), !g);
        if (auto root = RedNoteMgr::Instance().GetRedNoteItem(RedNoteNotify::RedYueKa)) {
            // Each card type has its own child under the shared root, so claiming one card does
            // not clear the other's note.
            auto child = root->GetDynamicChild(m_card->m_type, "RedNoteDynamicItem");
            m_redIcon->Bind(child, RedNoteType::All);
            // The note needs an active card and an unclaimed day. With 0 days left it stays off
            // even if the claimed flag is false.
            child->SelfNote(d != 0 && !g);
        }
    }
    ShopUi::SetText(m_textGet.get(), TextConfigMgr::Instance().GetText(g ? kTextGot : kTextGet));
    if (m_textGet) WukGame::DUIUitl::SetWukOutlineColor(m_textGet->transform(), UICommonCfg::ParseColor(g ? "3D3D2E" : "9A4B28"));
    WidgetUtil::SetActive(m_goActive.get(), false);

    if (AwardCount(m_card->m_getAwardList) >= 1) {
        // Created on first need and reused, since SetBase runs again on each update. Only the
        // first purchase reward is shown.
        if (m_buyAwardItem == nullptr && m_tfBuyAward) m_buyAwardItem = CreateWidgetByType<RewardItem>(m_tfBuyAward.get());
        if (m_buyAwardItem != nullptr) {
            FillAward(m_buyAwardItem, m_card->m_getAwardList.AwardItem[0]);
            m_buyAwardItem->SetGot(d != 0, 3);
        }
    }
    const int daily = AwardCount(m_card->m_dailyAwardList);
    if (daily >= 1) {
        AdjustIconNum<RewardItem>(&m_dailyAwardItemList, daily, m_tfDailyAward.get());
        // Bounded by the widget list as well as by the count, so the index stays valid if fewer
        // widgets exist than were asked for.
        for (int i = 0; i < daily && i < static_cast<int>(m_dailyAwardItemList.size()); ++i)
            FillAward(m_dailyAwardItemList[static_cast<size_t>(i)], m_card->m_dailyAwardList.AwardItem[static_cast<size_t>(i)]);
    }
    // Without its goods the price and the privilege lines keep what they showed.
    if (const net::CSGoodsInfoEntry* goods = m_card->m_yuekaEntry.get()) {
        ShopUi::SetText(m_textYuekaCost.get(), ShopUi::MoneyPriceText(goods->Price, goods->ShowPrice1, goods->ShowPrice2));
        RefreshPower();
    }
}

// Splits the card's privileges: type 0 is skipped, the advert skip goes to its own block and the
// others become lines in their original order. For types 14, 2 and 5 that gives two lines, 2 and
// 5. They are collected first because AdjustIconNum needs the final number.
void PrivilegeCardPageItem::RefreshPower() {
    if (m_card == nullptr) return;
    std::vector<std::pair<uint8_t, float>> lines;
    for (const auto& [type, val] : m_card->m_privleges) {
        if (type == 0) continue;
        if (type == kPrivilegePassAd) {
            RefreshPowerAd();
            continue;
        }
        lines.emplace_back(type, val);
    }
    AdjustIconNum<PrivilegeItemText>(&m_itemList, static_cast<int>(lines.size()), m_tfPower.get(), m_itemPower.get());
    for (size_t i = 0; i < lines.size() && i < m_itemList.size(); ++i)
        if (m_itemList[i]) m_itemList[i]->SetData(m_card->m_type, lines[i].first, lines[i].second);
}

void PrivilegeCardPageItem::RefreshPowerAd() {
    if (m_card == nullptr) return;
    ShopUi::SetSprite(m_imgIcon.get(), CardBg(m_card->m_type));
    if (const ResDef::PowerConfig* power = PowerConfigMgr::Instance().GetPowerConfig(kPrivilegePassAd)) ShopUi::SetText(m_textPower.get(), power->PowerDesc);
    // The block shows only while the advert activity is open; without that activity there is
    // nothing to skip.
    WidgetUtil::SetActive(m_goAdPower.get(), ActivityDataMgr::Instance().IsActivtyOpen(kActivityWatchAd));
}

// The purchase is made by goods id, not by card type, so nothing is sent until the goods entry has
// arrived.
void PrivilegeCardPageItem::OnClickYueKaBtn() {
    if (m_card == nullptr || m_card->m_yuekaEntry == nullptr) return;
    ShopNetMgr::Instance().ChargeCheckReq(m_card->m_yuekaEntry->GoodsID);
}

// The checks run from silent to spoken: an inactive card does nothing, a claimed day gives a tip,
// and only an active, unclaimed card sends the request with its type.
void PrivilegeCardPageItem::OnClickGetBtn() {
    if (m_card == nullptr || m_card->m_LeftDays == 0) return;
    if (m_card->m_isGetDaily) return ShopUi::ShowTipText(kTextDailyGot);
    PrivilegeCardNetMgr::Instance().TeQuanActAwardReq(m_card->m_type);
}

// ---- page

void PrivilegeCardPage::ScriptGenerator() {
    m_tfContent = FindChild("m_tfContent");
    // The same node is held as transform, layout group and rectangle, because OnCreate changes
    // both its spacing and its position.
    m_cardNode = FindChildComponent<Engine::HorizontalLayoutGroup>("m_tfContent");
    m_cardContentRect = Engine::RectTransform::Of(m_tfContent.get());
    m_goFirstAllBuyCard = ShopUi::ObjectOf(FindChild("m_goFirstAllBuyCard"));
    m_tfPrize = FindChild("m_goFirstAllBuyCard/m_tfPrize");
    m_btnGain = FindChildComponent<Engine::Button>("m_goFirstAllBuyCard/m_btnGain");
    m_btnCannotGain = FindChildComponent<Engine::Button>("m_goFirstAllBuyCard/m_btnCannotGain");
}

// Both cards are nodes already in the layout and are only wrapped here. This has to happen before
// OnCreate, which skips a card whose widget is null.
void PrivilegeCardPage::BindMemberProperty() {
    m_cardUiItem1 = CreateWidget<PrivilegeCardPageItem>(ShopUi::ObjectOf(FindChild("m_tfContent/m_itemPrivilegeCard1")));
    m_cardUiItem2 = CreateWidget<PrivilegeCardPageItem>(ShopUi::ObjectOf(FindChild("m_tfContent/m_itemPrivilegeCard2")));
    if (m_btnGain) m_btnGain->onClick.AddListener([this] { OnClickGainBtn(); });
    if (m_btnCannotGain) m_btnCannotGain->onClick.AddListener([this] { OnClickCannotGainBtn(); });
}

// Since the event calls OnCreate directly, that method must stay repeatable: one-time work such as
// adding listeners belongs in BindMemberProperty.
void PrivilegeCardPage::RegisterEvent() { AddUIEvent(IWelfareUI_Event::UpdatePrivilegeCard(), this, &PrivilegeCardPage::OnCreate); }

void PrivilegeCardPage::OnCreate() {
    PrivilegeCardDataMgr& data = PrivilegeCardDataMgr::Instance();
    // Building the page counts as having seen the cards, so the manager's flag is dropped on each
    // run.
    data.IsShowRed = false;
    bool allActive = true;
    for (PrivilegeCard* card : data.GetPrivilegeCardList()) {
        if (card == nullptr) continue;
        // This is checked before a widget is chosen, so a card of a type with no widget here still
        // holds back the round's claim.
        if (card->m_LeftDays == 0) allActive = false;
        PrivilegeCardPageItem* widget = card->m_type == kCardNormal ? m_cardUiItem1 : card->m_type == kCardSenior ? m_cardUiItem2 : nullptr;
        if (widget != nullptr) widget->InitValue(card);
    }
    const bool prize = data.IsCanGainNowRoundPrize();
    WidgetUtil::SetActive(m_goFirstAllBuyCard.get(), prize);
    // The prize block needs room beside the cards: with it the gap closes to 0 and the row sits at
    // 68, without it the gap is 60 and the row sits at 40. The vertical position is kept.
    if (m_cardNode) m_cardNode->spacing = prize ? 0.0f : 60.0f;
    if (m_cardContentRect) m_cardContentRect->SetAnchoredPosition({prize ? 68.0f : 40.0f, m_cardContentRect->anchoredPosition().y});
    // Exactly one of the two is switched on. Both are children of the prize block, so neither
    // shows when there is no prize to gain.
    WidgetUtil::SetActive(m_btnGain.get(), allActive);
    WidgetUtil::SetActive(m_btnCannotGain.get(), !allActive);
    if (const net::CSMonthCardActivateBootyCfgEntry* round = data.GetCurrentRoundPrizeCfg()) {
        const int n = AwardCount(round->BootyList);
        AdjustIconNum<RewardItem>(&m_rewardItems, n, m_tfPrize.get());
        for (int i = 0; i < n && i < static_cast<int>(m_rewardItems.size()); ++i)
            FillAward(m_rewardItems[static_cast<size_t>(i)], round->BootyList.AwardItem[static_cast<size_t>(i)]);
    }
    CommonWidgetHooks::PlayUISound(kSoundHuoDong);
}

// No local check is made here; OnCreate switches this button on only when no listed card is out of
// days.
void PrivilegeCardPage::OnClickGainBtn() { PrivilegeCardNetMgr::Instance().GainActiveAllReq(); }

void PrivilegeCardPage::OnClickCannotGainBtn() { ShopUi::ShowTipText(kTextCannotGain); }

void PrivilegeCardPage::OnClickRuleBtn() {
    auto param = std::make_shared<ButtonTipTitleConfirmUIParam>(TextConfigMgr::Instance().GetText(kTextRuleContent),
                                                                TextConfigMgr::Instance().GetText(kTextRuleTitle));
    // The alignment is set before the shared parameter is handed over. If no common UI is
    // registered, the press does nothing.
    param->m_pivotType = WukGame::TextPivotType::Left;
    if (auto* ui = GameEvent::Get<ICommUI>()) ui->ShowTipTitleConfirmUI(param);
}

}  // namespace KyvGame
