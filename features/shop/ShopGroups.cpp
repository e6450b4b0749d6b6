/*
 * Fills the shop's daily, exchange, diamond and gold groups and handles clicks on their
 * server-listed items. A group hides its row template when it binds its members, and on UpdateUI
 * it sizes its row list to the goods, fills the rows and then rebuilds layouts from the inside
 * out. Daily and exchange rows are filled from server records, which an item copies and keeps for
 * later clicks. A buy click checks the currency and raises a confirm window, whose button sends
 * the request. Countdown texts are worked out from the server clock on every OnTimer call, so they
 * do not drift.
 */
#include "features/shop/ShopGroups.h"

#include <algorithm>
#include <string>

#include "core/events/GameEvent.h"
#include "core/events/schema/LogicEvents.h"
#include "core/events/schema/UIEventsAToH.h"
#include "core/services/BaseConfigInfo.h"
#include "core/util/StringFormat.h"
#include "core/util/RedNoteMgr.h"
#include "engine/ui/RectTransform.h"
#include "features/shop/AdDataMgr.h"
#include "features/shop/GoldQuickBuyUI.h"
#include "features/shop/QuickBuyUI.h"
#include "features/shop/ShopDataMgr.h"
#include "features/shop/ShopNetMgr.h"
#include "features/shop/ShopUtil.h"
#include "session/player/ActorHelper.h"
#include "ui/common/BootyHelper.h"
#include "ui/common/ButtonConfirmUIMgr.h"
#include "ui/common/CurrencyDisplayBlock.h"
#include "ui/common/RedNoteIcon.h"
#include "ui/common/RewardItem.h"
#include "ui/common/UICommonCfg.h"
#include "ui/common/WidgetUtil.h"

namespace KyvGame {

namespace {

constexpr uint32_t kGroupDaySeconds = 86400;
constexpr int32_t kDailyBarMask = 24;
constexpr int32_t kDiamondBarMask = 16;
constexpr int32_t kCurrencyHeroSoul = 11;
constexpr int32_t kCurrencyJinXiaLing = 12;
constexpr int32_t kCurrencyHeroScore = 20;

Engine::RectTransform* RectOf(Engine::Transform* t) { return dynamic_cast<Engine::RectTransform*>(t); }
Engine::RectTransform* RectOf(Engine::SceneObject* go) { return go ? RectOf(go->transform()) : nullptr; }

void SetHoursMinSecFormat(DateFormatParam& p) {
    p.mask = DateMask::DATE_MASK_HOUR | DateMask::DATE_MASK_MIN | DateMask::DATE_MASK_SEC;
    p.strHour = ":";
    p.strMin = ":";
    p.strSec = "";
}

std::string DailyCountdown(const DateFormatParam& param) {
    const uint32_t left = DailyRefreshLeft(TimeUtil::GetServerTodaySeconds(false), static_cast<uint32_t>(ShopDataMgr::GetDaliyItemRefreshTime()));
    return TimeUtil::GetTimeLeftFormat(left, param, {}, true);
}

bool IsLimitedShop(int32_t shopType) {
    return shopType == ShopTypes::kHeroDecompose || shopType == ShopTypes::kWorldBoss || shopType == ShopTypes::kDrawCardScore;
}

// Rows for `count` items, then a copy of each row's layout rebuilt.
template <class Row>
void LayoutRows(UIWindowBase& owner, std::vector<Row*>* rows, size_t count, int perRow, Engine::Transform* layout, Engine::SceneObject* tmpl) {
    // Rounds up, so a part-filled row still gets its own widget: 7 items at 3 per row give (7 + 2)
    // / 3 = 3 rows, 6 give 2 and 0 gives 0. perRow has to be positive, as it is the divisor.
    const int n = static_cast<int>((count + static_cast<size_t>(perRow) - 1) / static_cast<size_t>(perRow));
    owner.AdjustIconNum<Row>(rows, n, layout, tmpl);
}

}  // namespace

// Moves the widgets to the front one after another, so the type named last ends up first. Walking
// a type's list from its end keeps the order inside the type. With a and b under type 1, c under
// type 2 and the types given as 1, 2, the steps give b, then a b, then c a b. Types without a list
// are skipped, and the layout is rebuilt once after all moves.
void SortShopGroups(const std::map<int32_t, std::vector<ShopGroupItemBase*>>& groups, std::initializer_list<int32_t> types,
                    Engine::Transform* root) {
    for (int32_t type : types) {
        auto it = groups.find(type);
        if (it == groups.end()) continue;
        for (auto g = it->second.rbegin(); g != it->second.rend(); ++g)
            if ((*g)->transform()) (*g)->transform()->SetSiblingIndex(0);
    }
    ShopUi::RebuildLayout(root);
}

// Both values are seconds within a day. With a refresh at 18000, a now of 17000 leaves 1000; at
// 18000 itself the next one is a full day off, 86400, so the result does not drop to 0 there. The
// branch also keeps the unsigned subtraction from wrapping once now is past the refresh.
uint32_t DailyRefreshLeft(uint32_t now, uint32_t refresh) { return now < refresh ? refresh - now : refresh + kGroupDaySeconds - now; }

// The US area gets the complement to ten as a percentage, other areas the bare number: 7 becomes
// 10 - 7 = 3 and so 30% there, and stays 7 elsewhere.
std::string DiscountText(int32_t discount) {
    if (WukGame::BaseConfigInfo::LocalAreaType == WukGame::LocalAreaType::US) return std::to_string(10 - discount) + "0%";
    return std::to_string(discount);
}

// The bit sits one place above the currency's number: 11 gives 2 << 11 = 4096 and 20 gives
// 2097152. By the same rule kDiamondBarMask, 16, is the bit of currency 3, and kDailyBarMask, 24,
// joins 8 and 16, the bits of 2 and 3. The & 31 keeps the shift below the width of the type, where
// a larger one would be undefined, so 32 lands on the bit of 0.
int32_t CurrencyBarMask(int32_t currency) { return static_cast<int32_t>(2u << (static_cast<uint32_t>(currency) & 31u)); }

// ---- group base

void ShopGroupCommonUI::ScriptGenerator() {
    m_goScrollView = ShopUi::ObjectOf(FindChild("m_goScrollView"));
    m_scrollRect = FindChildComponent<Engine::ScrollRect>("m_goScrollView");
    m_goTime = ShopUi::ObjectOf(FindChild("m_goTime"));
    m_rectTimeLayout = FindChild("m_goTime/m_rectTimeLayout");
    m_textTimeDesc = FindChildComponent<Engine::Text>("m_goTime/m_rectTimeLayout/m_textTimeDesc");
    m_textTime = FindChildComponent<Engine::Text>("m_goTime/m_rectTimeLayout/m_textTime");
    m_tfTopNode = FindChild("m_tfTopNode");
    m_tfBottomNode = FindChild("m_tfBottomNode");
    m_rectLayout = FindChild("m_goScrollView/Viewport/m_rectLayout");
}

void ShopGroupCommonUI::SetTimeDesc(const std::string& text) {
    ShopUi::SetText(m_textTimeDesc.get(), text);
    // A new text changes the label's width, so the row that holds label and time is laid out
    // again.
    ShopUi::RebuildLayout(m_rectTimeLayout.get());
}

void ShopGroupCommonUI::SetTime(const std::string& text) {
    ShopUi::SetText(m_textTime.get(), text);
    ShopUi::RebuildLayout(m_rectTimeLayout.get());
}

void ShopGroupCommonUI::SetTimeActive(bool active) { WidgetUtil::SetActive(m_goTime.get(), active); }
void ShopGroupCommonUI::SetTopActive(bool active) { WidgetUtil::SetActive(m_tfTopNode.get(), active); }
void ShopGroupCommonUI::SetBottomActive(bool active) { WidgetUtil::SetActive(m_tfBottomNode.get(), active); }
void ShopGroupCommonUI::RebuildLayout() { ShopUi::RebuildLayout(transform()); }

void ShopGroupCommonUI::LayoutWithParent() {
    // Items first, then the group, then what holds the group; the group last once more for its own size.
    ShopUi::RebuildLayout(m_rectLayout.get());
    RebuildLayout();
    if (transform() && transform()->parent()) ShopUi::RebuildLayout(transform()->parent());
    RebuildLayout();
}

void ShopGroupCommonUI::SetTimePos(float x, float y) {
    if (auto* r = RectOf(m_goTime.get())) r->SetAnchoredPosition({x, y});
}

void ShopGroupCommonUI::SetScrollViewPos(float x, float y) {
    if (auto* r = RectOf(m_goScrollView.get())) r->SetAnchoredPosition({x, y});
}

void ShopGroupCommonUI::SetScrollViewHeight(float h) {
    if (auto* r = RectOf(m_goScrollView.get())) r->SetSizeDelta({r->sizeDelta().x, h});
}

void ShopGroupCommonUI::ScrollRectVertical(bool vertical) {
    if (m_scrollRect) m_scrollRect->vertical = vertical;
}

// ---- goods item base

void ShopGroupCommonUIItem::ScriptGenerator() {
    m_imgBkg = FindChildComponent<Engine::Image>("m_imgBkg");
    m_textName = FindChildComponent<Engine::Text>("m_textName");
    m_rectNum = FindChild("m_rectNum");
    m_imgMiniIcon = FindChildComponent<Engine::Image>("m_rectNum/m_imgMiniIcon");
    m_textNum = FindChildComponent<Engine::Text>("m_rectNum/m_textNum");
    m_imgIcon = FindChildComponent<Engine::Image>("m_imgIcon");
    m_imgFirstTime = ShopUi::ObjectOf(FindChild("m_imgFirstTime"));
    m_textLeftTimes = FindChildComponent<Engine::Text>("m_imgFirstTime/m_textLeftTimes");
    m_rectGift = FindChild("m_imgFirstTime/m_rectGift");
    m_textFirstVal = FindChildComponent<Engine::Text>("m_imgFirstTime/m_rectGift/m_textFirstVal");
    m_imgFirstType = FindChildComponent<Engine::Image>("m_imgFirstTime/m_rectGift/m_imgFirstType");
    m_btnBuy = FindChildComponent<Engine::Button>("m_btnBuy");
    m_rectPriceLayout = FindChild("m_btnBuy/m_rectPriceLayout");
    m_goCostTypeParent = ShopUi::ObjectOf(FindChild("m_btnBuy/m_rectPriceLayout/m_goCostTypeParent"));
    m_imgCostType = FindChildComponent<Engine::Image>("m_btnBuy/m_rectPriceLayout/m_goCostTypeParent/m_imgCostType");
    m_textPrice = FindChildComponent<Engine::Text>("m_btnBuy/m_rectPriceLayout/m_textPrice");
    m_btnADBuy = FindChildComponent<Engine::Button>("m_btnADBuy");
    m_imgADBuyIcon = FindChildComponent<Engine::Image>("m_btnADBuy/m_imgADBuyIcon");
    m_textADBuy = FindChildComponent<Engine::Text>("m_btnADBuy/m_textADBuy");
    m_tfRedNote = FindChild("m_tfRedNote");
    if (m_btnBuy) m_btnBuy->onClick.AddListener([this] { OnClickBuyBtn(); });
    if (m_btnADBuy) m_btnADBuy->onClick.AddListener([this] { OnClickADBuyBtn(); });
}

void ShopGroupCommonUIItem::SetFirstExtra(const std::string& val, int32_t currencyType, const std::string& desc) {
    // The value and its icon sit under m_imgFirstTime, so hiding that node hides them too and
    // their old contents can stay in place.
    if (val.empty()) {
        WidgetUtil::SetActive(m_imgFirstTime.get(), false);
        return;
    }
    WidgetUtil::SetActive(m_imgFirstTime.get(), true);
    ShopUi::SetText(m_textFirstVal.get(), val);
    ShopUi::SetSprite(m_imgFirstType.get(), UICommonCfg::GetCurrencyIconName(currencyType, false));
    ShopUi::SetText(m_textLeftTimes.get(), desc);
}

// ---- daily and exchange goods item

void ShopGroupDaliyUIItem::ScriptGenerator() {
    // The base lookup has to run too: it finds the shared nodes that UpdateUI fills and attaches
    // the two button handlers.
    ShopGroupCommonUIItem::ScriptGenerator();
    m_goHadBuy = ShopUi::ObjectOf(FindChild("m_goHadBuy"));
    m_textHadBuy1 = FindChildComponent<Engine::Text>("m_goHadBuy/m_textHadBuy1");
    m_goDiscount = ShopUi::ObjectOf(FindChild("m_goDiscount"));
    m_textDiscount = FindChildComponent<Engine::Text>("m_goDiscount/m_textDiscount");
    m_tfRewarItemRoot = FindChild("m_tfRewarItemRoot");
    m_rectLimitNum = FindChild("m_rectLimitNum");
    m_textLimitNum = FindChildComponent<Engine::Text>("m_rectLimitNum/m_textLimitNum");
    m_textBigName = FindChildComponent<Engine::Text>("m_rectLimitNum/m_textBigName");
    m_imgDi = FindChildComponent<Engine::Image>("m_rectLimitNum/m_imgDi");
}

void ShopGroupDaliyUIItem::BindMemberProperty() {
    if (m_tfRewarItemRoot) m_rewardItem = CreateWidgetByType<RewardItem>(m_tfRewarItemRoot.get(), true);
    if (m_tfRedNote) m_redNoteIcon = CreateWidgetByType<RedNoteIcon>(m_tfRedNote.get(), true);
    BindClickEvent([](ShopGroupCommonUIItem* self) { static_cast<ShopGroupDaliyUIItem*>(self)->OnClickItem(); });
}

// Ad availability can change while the item is on screen. RefreshAD takes no arguments and works
// from the m_index and m_shopType stored by the last UpdateUI.
void ShopGroupDaliyUIItem::RegisterEvent() { AddUIEvent(IADLogic_Event::OnADDataChange(), this, &ShopGroupDaliyUIItem::RefreshAD); }

std::string ShopGroupDaliyUIItem::ItemName() const {
    if (!m_svrData) return {};
    std::unique_ptr<BootyBaseShowData> show = BootyHelper::GetBaseShowData(m_svrData->BootyItem);
    return show ? show->ItemName : std::string();
}

void ShopGroupDaliyUIItem::UpdateUI(const net::CSOneShopItemData& record, int index, Engine::ScrollRect* scroll, int32_t shopType) {
    m_index = index;
    // The item keeps its own copy, so later clicks do not depend on the caller's list. The
    // assignment frees the previous copy before the new one is filled, so `record` must not refer
    // to this item's own m_svrData.
    m_svrData = std::make_unique<net::CSOneShopItemData>();
    record.CopyTo(*m_svrData);
    m_shopType = shopType;
    if (m_rewardItem != nullptr) {
        // The icon's own click opens the goods' detail popup.
        m_rewardItem->InitItem(&m_svrData->BootyItem, true, scroll != nullptr);
    }
    const std::string name = ItemName();
    // Limited shops show the name together with the remaining count and are sold out once
    // LeftBuyCnt falls below 1. Elsewhere the plain name shows and IsBuy decides. m_isBuy carries
    // the result to the button, stamp and greying below.
    if (IsLimitedShop(shopType)) {
        WidgetUtil::SetActive(m_rectLimitNum.get(), true);
        WidgetUtil::SetActive(m_textName.get(), false);
        ShopUi::SetText(m_textBigName.get(), name);
        ShopUi::SetText(m_textLimitNum.get(), TextConfigMgr::Instance().GetText(ShopGroupText::kLeftBuyCnt, record.LeftBuyCnt));
        m_isBuy = record.LeftBuyCnt < 1;
    } else {
        WidgetUtil::SetActive(m_rectLimitNum.get(), false);
        WidgetUtil::SetActive(m_textName.get(), true);
        ShopUi::SetText(m_textName.get(), name);
        m_isBuy = record.IsBuy == 1;
    }
    WidgetUtil::SetActive(m_goDiscount.get(), record.Discount != 0);
    if (record.Discount != 0) ShopUi::SetText(m_textDiscount.get(), DiscountText(record.Discount));
    ShopUi::SetSprite(m_imgCostType.get(), UICommonCfg::GetCurrencyIconName(record.CurrencyType, false));
    // The amount is clamped before the cast: -1 would otherwise become the largest 64-bit number.
    ShopUi::SetText(m_textPrice.get(), TextConfigMgr::Instance().Numdispose(static_cast<uint64_t>(std::max(record.CurrencyNum, 0))));
    ShopUi::RebuildLayout(m_rectPriceLayout.get());
    WidgetUtil::SetActive(m_goHadBuy.get(), m_isBuy);
    WidgetUtil::SetActive(m_btnBuy.get(), !m_isBuy);
    if (m_imgBkg) m_imgBkg->SetColor(m_isBuy ? Engine::Color(0.5f, 0.5f, 0.5f, 1) : Engine::Color::white());
    if (m_rewardItem != nullptr) m_rewardItem->SetIconGray(m_isBuy);
    if (m_isBuy) {
        const bool score = shopType == ShopTypes::kHeroDecompose || shopType == ShopTypes::kWorldBoss;
        ShopUi::SetText(m_textHadBuy1.get(), TextConfigMgr::Instance().GetText(score ? ShopGroupText::kSoldOutScore : ShopGroupText::kSoldOut));
    }
    // Has to come last: an available ad hides the buy button and the discount that the lines above
    // may have just shown.
    RefreshAD();
}

void ShopGroupDaliyUIItem::RefreshAD() {
    std::shared_ptr<RedNoteDynamicItem> red;
    // The red-note child is keyed by the item's index. A negative index is clamped to 0 so that
    // the cast cannot turn it into a huge key. `red` stays null without a shop node, and the uses
    // below test for that.
    if (auto node = RedNoteMgr::Instance().GetRedNoteItem(RedNoteNotify::RedShop))
        red = node->GetDynamicChild(static_cast<uint64_t>(std::max(m_index, 0)), "RedNoteDynamicItem");
    // Only the first item of the daily shop is offered for an ad. For the others the price is
    // switched back on, because an earlier UpdateUI may have left this widget as the ad item.
    if (m_index != 0 || m_shopType != ShopTypes::kDaily) {
        WidgetUtil::SetActive(m_btnADBuy.get(), false);
        WidgetUtil::SetActive(m_rectPriceLayout.get(), true);
        return;
    }
    const bool can = AdDataMgr::Instance().IsCanWatchAD(kAdTypeFirstShop, false);
    WidgetUtil::SetActive(m_btnADBuy.get(), can);
    WidgetUtil::SetActive(m_rectPriceLayout.get(), !can);
    if (m_redNoteIcon != nullptr && red) m_redNoteIcon->Bind(red, RedNoteType::All);
    if (can) {
        WidgetUtil::SetActive(m_btnBuy.get(), false);
        WidgetUtil::SetActive(m_goDiscount.get(), false);
    }
    if (red) red->SelfNote(can);
    if (m_btnADBuy) ShopUi::RebuildLayout(m_btnADBuy->transform());
}

void ShopGroupDaliyUIItem::OnClickBuyBtn() {
    if (!m_svrData) return;
    const int32_t type = m_svrData->CurrencyType;
    const int32_t num = m_svrData->CurrencyNum;
    // A click that fails the currency check ends here, before any question is asked. A negative
    // price is checked as 0.
    if (!ActorHelper::CheckCurrencyEnough(type, static_cast<uint32_t>(std::max(num, 0)), true)) return;
    BuyConfirmWindow(type, num, static_cast<int32_t>(m_svrData->ShopID), ItemName());
}

void ShopGroupDaliyUIItem::BuyConfirmWindow(int32_t currencyType, int32_t currencyNum, int32_t shopId, const std::string& itemName) {
    TextConfigMgr& texts = TextConfigMgr::Instance();
    auto param = std::make_shared<ButtonTipTitleConfirmUIParam>();
    param->m_title = texts.GetText(ShopGroupText::kBuyConfirmTitle);
    param->m_content = StringFormat::Format("是否花费{0},购买<color=#129434>{1}</color>?", UICommonCfg::GetCurrencyName(currencyType), itemName);
    param->m_pivotType = WukGame::TextPivotType::Center;
    // The request goes out only from this button's handler. shopId is captured by value, so a list
    // refresh while the window is open does not change what is bought.
    param->SetButtonInfo(1, texts.GetText(ShopGroupText::kBuyConfirmButton), PrefixedNumber("x", currencyNum),
                         UICommonCfg::GetCurrencyIconName(currencyType, false), [shopId] { ShopNetMgr::Instance().BuyShopItemReq(shopId, 0); });
    // One tag serves all items, so skipping the question after one purchase skips it for the
    // others too.
    param->m_showOnceTag = "BuyConfirm";
    param->m_showOnceText = texts.GetText(ShopGroupText::kSkipConfirm);
    param->m_defaultIsOn = false;
    param->m_checkIsSkipOnClose = true;
    // The common controller skips the question once the tag is recorded.
    if (ICommUI* ui = GameEvent::Get<ICommUI>()) ui->ShowTipTitleConfirmUI(param);
}

void ShopGroupDaliyUIItem::OnClickADBuyBtn() {
    AdDataMgr::Instance().ShowAd(kAdTypeFirstShop, R"({"Extra":"5"})", false);
}

void ShopGroupDaliyUIItem::OnClickItem() {
    if (!m_svrData) return;
    std::unique_ptr<BootyBaseShowData> show = BootyHelper::GetBaseShowData(m_svrData->BootyItem);
    if (show) BootyHelper::CommonClickFunc(show.get(), 0);
}

// ---- daily group

void ShopGroupDaliyUI::BindMemberProperty() {
    m_groupTempGo = ShopUi::ObjectOf(FindChild("m_goScrollView/Viewport/m_rectLayout/m_itemGroup"));
    // The template lies inside the layout that also receives the rows, so left active it would
    // show up as an extra row.
    if (m_groupTempGo) m_groupTempGo->SetActive(false);
    m_tfCurrency = FindChild("m_tfCurrency");
}

void ShopGroupDaliyUI::OnCreate() {
    SetTimeDesc(TextConfigMgr::Instance().GetText(ShopGroupText::kRefreshLabel));
    // The format has to be set before the first OnTimer call, which puts a time on screen without
    // waiting for a tick.
    SetHoursMinSecFormat(m_dataFormatParam);
    OnTimer();
    if (m_tfCurrency) m_currencyDisplayBlock = CreateWidgetByType<CurrencyDisplayBlock>(m_tfCurrency.get(), true);
    if (m_currencyDisplayBlock != nullptr) m_currencyDisplayBlock->SetShowType(kDailyBarMask);
    ScrollRectVertical(false);
}

void ShopGroupDaliyUI::OnTimer() { SetTime(DailyCountdown(m_dataFormatParam)); }

void ShopGroupDaliyUI::UpdateUI(const std::vector<const net::CSOneShopItemData*>* list, Engine::ScrollRect* scroll) {
    // Null leaves the current rows alone, while an empty list goes on and asks for 0 rows.
    if (list == nullptr) return;
    LayoutRows(*this, &m_itemList, list->size(), MAX_CNT_IN_GROUP, m_rectLayout.get(), m_groupTempGo.get());
    FillShopRows(m_itemList, *list, scroll, ShopTypes::kDaily);
    LayoutWithParent();
}

// ---- exchange group

void ShopGroupExchangeUI::BindMemberProperty() {
    m_groupTempGo = ShopUi::ObjectOf(FindChild("m_goScrollView/Viewport/m_rectLayout/m_itemGroup"));
    if (m_groupTempGo) m_groupTempGo->SetActive(false);
    m_tfCurrency = FindChild("m_tfCurrency");
}

void ShopGroupExchangeUI::OnCreate() {
    OnTimer();
    if (m_tfCurrency) m_currencyDisplayBlock = CreateWidgetByType<CurrencyDisplayBlock>(m_tfCurrency.get(), true);
}

void ShopGroupExchangeUI::OnTimer() {
    // 0 stands for no known refresh time and blanks the text. Otherwise a refresh at 1000 read at
    // 990 shows 10 seconds, and from 1000 on the end text shows. The casts to signed 64 bits keep
    // the comparison and the subtraction free of unsigned wrap.
    if (m_nextRefreshTime == 0) return SetTime({});
    const int64_t now = TimeUtil::GetServerSeconds();
    if (now < static_cast<int64_t>(m_nextRefreshTime)) {
        SetTime(TimeUtil::GetFormatTime(static_cast<double>(static_cast<int64_t>(m_nextRefreshTime) - now), FormatTimeType::ChineseDayHourMinSecType, " : "));
    } else {
        SetTime(TextConfigMgr::Instance().GetText(ShopGroupText::kTimeEnd));
    }
}

void ShopGroupExchangeUI::SetShopGroupType(ShopExchangeGroupType groupType) {
    m_shopGroupType = groupType;
    int32_t shopType = 0;
    // Starts from the present currency so that a type outside the switch keeps it. For such a type
    // the label and m_nextRefreshTime stay as they were as well.
    int32_t currency = m_currencyType;
    switch (groupType) {
        case ShopExchangeGroupType::TYPE_HERO_DECOMPOSE: shopType = ShopTypes::kHeroDecompose; currency = kCurrencyHeroSoul; break;
        case ShopExchangeGroupType::TYPE_WORLD_BOSS: shopType = ShopTypes::kWorldBoss; currency = kCurrencyJinXiaLing; break;
        case ShopExchangeGroupType::TYPE_DRAW_CARD_SCORE: shopType = ShopTypes::kDrawCardScore; currency = kCurrencyHeroScore; break;
        default: break;
    }
    if (shopType != 0) {
        SetTimeDesc(TextConfigMgr::Instance().GetText(ShopGroupText::kRefreshLabel));
        m_currencyType = currency;
        const auto list = ShopDataMgr::Instance().GetShopItemDataByShoptype(shopType);
        // A shop without data yields 0, which OnTimer turns into a blank time.
        m_nextRefreshTime = list ? list->RefreshTime : 0;
    }
    m_currencyMask = CurrencyBarMask(m_currencyType);
    if (m_currencyDisplayBlock != nullptr) m_currencyDisplayBlock->SetShowType(m_currencyMask);
    OnTimer();
}

void ShopGroupExchangeUI::UpdateUI(const std::vector<const net::CSOneShopItemData*>* list, Engine::ScrollRect* scroll,
                                   ShopExchangeGroupType groupType) {
    // Runs before the null check, so the currency bar and the countdown follow the new type even
    // when there are no goods to list.
    SetShopGroupType(groupType);
    if (list == nullptr) return;
    LayoutRows(*this, &m_itemList, list->size(), MAX_CNT_IN_GROUP, m_rectLayout.get(), m_groupTempGo.get());
    // Every item is priced as a hero-decompose item, whatever the group's type.
    FillShopRows(m_itemList, *list, scroll, ShopTypes::kHeroDecompose);
    LayoutWithParent();
    // The height is read after LayoutWithParent, because only then does it reflect the new rows.
    // With a height of 600 the layout's y becomes -600, and x is kept.
    if (auto* r = RectOf(m_rectLayout.get())) r->SetAnchoredPosition({r->anchoredPosition().x, -r->rect().height});
}

// ---- diamond group

void ShopGroupDiamondUI::BindMemberProperty() {
    m_groupTempGo = ShopUi::ObjectOf(FindChild("m_goScrollView/Viewport/m_rectLayout/m_itemGroup"));
    if (m_groupTempGo) m_groupTempGo->SetActive(false);
    m_tfCurrency = FindChild("m_tfCurrency");
}

void ShopGroupDiamondUI::OnCreate() {
    SetTimeActive(false);
    if (m_tfCurrency) m_currencyDisplayBlock = CreateWidgetByType<CurrencyDisplayBlock>(m_tfCurrency.get(), true);
    if (m_currencyDisplayBlock != nullptr) m_currencyDisplayBlock->SetShowType(kDiamondBarMask);
    ScrollRectVertical(false);
}

void ShopGroupDiamondUI::UpdateUI(const std::vector<DiamondGoodsData*>& list) {
    // An empty list keeps the rows of the last call, unlike the daily group, where it reduces them
    // to none.
    if (list.empty()) return;
    LayoutRows(*this, &m_itemList, list.size(), MAX_CNT_IN_GROUP, m_rectLayout.get(), m_groupTempGo.get());
    ShopDiamondItemGroupWidget::Fill(m_itemList, list);
    ShopUi::RebuildLayout(m_rectLayout.get());
    RebuildLayout();
}

// ---- gold group

void ShopGroupGoldUI::BindMemberProperty() {
    // The path has no scroll view in it, unlike the templates of the other groups. UpdateUI takes
    // the layout from the template's parent and not from m_rectLayout, which the base looks up
    // under the scroll view.
    m_groupTempGo = ShopUi::ObjectOf(FindChild("m_rectLayout/m_itemGroup"));
    if (m_groupTempGo) m_groupTempGo->SetActive(false);
}

void ShopGroupGoldUI::OnCreate() {
    SetHoursMinSecFormat(m_dataFormatParam);
    OnTimer();
}

void ShopGroupGoldUI::OnTimer() {
    const uint32_t left = DailyRefreshLeft(TimeUtil::GetServerTodaySeconds(false), static_cast<uint32_t>(ShopDataMgr::GetGoldRefreshTime()));
    SetTime(TimeUtil::GetTimeLeftFormat(left, m_dataFormatParam, {}, true));
}

void ShopGroupGoldUI::UpdateUI(const std::vector<const ResDef::ShopGoldConfig*>& list) {
    if (list.empty()) return;
    Engine::Transform* layout = m_groupTempGo ? m_groupTempGo->transform()->parent() : nullptr;
    // MAX_CNT_IN_GROUP decides how many rows there are, and ShopGoldItemGroupWidget::Count how
    // many slots of a row are filled, so the two have to agree for the goods to match the slots.
    LayoutRows(*this, &m_itemList, list.size(), MAX_CNT_IN_GROUP, layout, m_groupTempGo.get());
    for (size_t r = 0; r < m_itemList.size(); ++r) {
        if (m_itemList[r] == nullptr) continue;
        for (int c = 0; c < ShopGoldItemGroupWidget::Count; ++c) {
            // Flat index of the slot: with a Count of 3, row 1 and column 2 give 5. In a list of 5
            // goods that is past the end, so the slot is hidden.
            const size_t i = r * ShopGoldItemGroupWidget::Count + static_cast<size_t>(c);
            ShopGoldUIItem* item = m_itemList[r]->GetItem(c);
            if (item == nullptr) continue;
            if (i < list.size() && list[i] != nullptr) {
                item->UpdateUI(*list[i], static_cast<int>(i), -1, -1);
                m_itemList[r]->ShowItem(c);
            } else {
                // Rows carry over between calls, so a slot without goods is hidden explicitly or
                // it could still show an old item. A null entry also ends here and leaves a gap,
                // as later goods keep their index.
                m_itemList[r]->HideItem(c);
            }
        }
    }
    ShopUi::RebuildLayout(layout);
    RebuildLayout();
}

}  // namespace KyvGame
