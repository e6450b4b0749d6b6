/*
 * Builds a window of swipeable pages and turns taps on the gift cards into purchase requests. The
 * window binds a page for each function and activity pair that is open, lets the page manager
 * build the tabs, and then sets the tabs' red points. The gift page sorts the shared tier list in
 * place, fills one card per tier and runs a one-second countdown. A tap changes no local count:
 * the cards and the gift tab's red point are redrawn when the UpdateSuperWelfareGift event
 * arrives. Cards keep pointers to the shared entries, so a refresh has to follow any replacement
 * of those entries.
 */
#include "features/welfare/gifts/SuperWelfareUI.h"

#include <algorithm>
#include <string>

#include "config/mgr/ConfigHooks.h"
#include "config/mgr/FuncOpenCfgMgr.h"
#include "config/schema/EventActivity.h"
#include "config/schema/Param.h"
#include "core/events/GameEvent.h"
#include "core/events/schema/UIEventsHToZ.h"
#include "core/services/BaseConfigInfo.h"
#include "core/services/UIUtil.h"
#include "core/text/TextConfigMgr.h"
#include "core/util/StringFormat.h"
#include "core/util/TimeUtil.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Tween.h"
#include "features/shop/ActivityDataMgr.h"
#include "features/shop/ShopDataMgr.h"
#include "features/shop/ShopNetMgr.h"
#include "features/shop/ShopUtil.h"
#include "features/welfare/core/WelfareDataMgr.h"
#include "features/welfare/core/WelfareNetMgr.h"
#include "features/welfare/wheel/SuperWelfareWheelDataMgr.h"
#include "features/welfare/wheel/SuperWelfareWheelPage.h"
#include "protocol/schema/ChargeGiftSignExchange.h"
#include "session/player/ActorHelper.h"
#include "ui/common/BootyHelper.h"
#include "ui/common/CommonWidgetHooks.h"
#include "ui/common/RewardItem.h"
#include "ui/common/UICommonCfg.h"
#include "ui/common/WidgetUtil.h"
#include "ui/framework/UIManager.h"
#include "ui/framework/UISys.h"
#include "ui/framework/kit/UISpriteHelper.h"

namespace KyvGame {

namespace {

constexpr int32_t kTextLeft = 20680001;
constexpr int32_t kTextActClosed = 20010111;
constexpr int32_t kTextSoldOut = 20650003;
constexpr int32_t kTextNoGoods = 20030005;
constexpr int32_t kActLevelLimitGift = 8;
// The three good types are held as uint32_t so that a card's stored type can be compared with them
// and switched on without a cast at each use.
constexpr uint32_t kGoodFree = static_cast<uint32_t>(ResDef::LevelLimitGiftGoodType::LEVEL_LIMIT_GIFT_TYPE_FREE);
constexpr uint32_t kGoodRmb = static_cast<uint32_t>(ResDef::LevelLimitGiftGoodType::LEVEL_LIMIT_GIFT_TYPE_RMB);
constexpr uint32_t kGoodCurrency = static_cast<uint32_t>(ResDef::LevelLimitGiftGoodType::LEVEL_LIMIT_GIFT_TYPE_CURRENCY);
// Function and activity IDs go in pairs, one pair per page; BindPage wants both halves open before
// it adds the tab.
constexpr int32_t kFuncGift = 361;
constexpr int32_t kActSuperGift = 28;
constexpr int32_t kFuncWheel = 360;
constexpr int32_t kActWheel = 9;
constexpr uint32_t kEffectRedPoint = 4;

// The card order's sold out, as the card shows it: bought the maximum or more.
bool SoldOut(const net::CSLevelLimitGiftCfgEntry& e) {
    // A maximum of 0 counts as sold out, since 0 >= 0. InitItem tests the exact opposite, bought <
    // MaxBuyCnt; the two must stay in step or a greyed card would be sorted among the ones still
    // on sale.
    return WelfareDataMgr::Instance().GetSuperWelfareGiftBuyCntByDangwei(e.DangWei) >= e.MaxBuyCnt;
}

void Colour(Engine::Text* text, const char* hex) {
    if (text) text->SetColor(UICommonCfg::ParseColor(hex));
}

void Outline(Engine::Text* text, const char* hex) {
    if (text) WukGame::DUIUitl::SetWukOutlineColor(text->transform(), UICommonCfg::ParseColor(hex));
}

// With no hook installed every function counts as open, and only the activity check in BindPage
// can then hold a page back.
bool SuperGiftFuncOpen(int32_t func) { return !ConfigHooks::CheckFuncOpen || ConfigHooks::CheckFuncOpen(func, false); }

// The tab shows its name whether selected or not and switches at once. The wheel's tab has images
// of its own; the gifts' tab takes the function's icon.
template <class Page>
void BindPage(ScrollSwitchPageMgr& mgr, int32_t func, int32_t act, SuperWelfarePage id) {
    // Returning here leaves the page without a tab, so later calls that use its index must cope
    // with a tab that is not there.
    if (!SuperGiftFuncOpen(func) || !ActivityDataMgr::Instance().IsActivtyOpen(act)) return;
    ScrollSwitchTabItemStyle style;
    const ResDef::FuncOpenConfig* cfg = FuncOpenCfgMgr::Instance().GetFuncOpenCfg(func);
    // A function without a config still gets its page, with an empty tab name.
    if (cfg) style.TabName = cfg->FuncName;
    if (id == SuperWelfarePage::SuperWelfareWheelPage) {
        style.OnSelectImgName = SuperWelfareUI::kWheelTabSelect;
        style.OnNoSelectImgName = SuperWelfareUI::kWheelTabNoSelect;
    } else if (cfg) {
        // The two images differ only by suffix: the icon zjm_btn_supergift gives
        // zjm_btn_supergiftliang when selected and zjm_btn_supergiftan when not.
        style.OnSelectImgName = cfg->FuncIcon + "liang";
        style.OnNoSelectImgName = cfg->FuncIcon + "an";
    }
    style.ShowNoSelectTabNameOnNoSelect = true;
    style.IsImmediately = true;
    // The enum value becomes the page's index, the same number that the red points, ForTabImages
    // and SwitchPage use to find the tab.
    mgr.BindChildPage<Page>(static_cast<int>(id), style);
}

}  // namespace

// ---- one card

void SuperWelfareGiftItem::ScriptGenerator() {
    // These paths follow the template's hierarchy, so renaming or moving a node there means
    // changing it here too.
    m_textName = FindChildComponent<Engine::Text>("m_textName");
    m_tfRewardRoot = FindChild("m_tfRewardRoot");
    m_textLeft = FindChildComponent<Engine::Text>("m_textLeft");
    m_btnBuy = FindChildComponent<Engine::Button>("m_btnBuy");
    m_rectCost = FindChild("m_btnBuy/m_rectCost");
    m_goCurrency = ShopUi::ObjectOf(FindChild("m_btnBuy/m_rectCost/m_goCurrency"));
    m_imgCurrency = FindChildComponent<Engine::Image>("m_btnBuy/m_rectCost/m_goCurrency/m_imgCurrency");
    m_textCost = FindChildComponent<Engine::Text>("m_btnBuy/m_rectCost/m_textCost");
    m_textFree = FindChildComponent<Engine::Text>("m_btnBuy/m_textFree");
    m_goDiscount = ShopUi::ObjectOf(FindChild("m_goDiscount"));
    m_textDiscount = FindChildComponent<Engine::Text>("m_goDiscount/m_textDiscount");
    m_goSoldOut = ShopUi::ObjectOf(FindChild("m_goSoldOut"));
    m_goRedPoint = ShopUi::ObjectOf(FindChild("m_goRedPoint"));
}

void SuperWelfareGiftItem::BindMemberProperty() {
    // The effect is created here and not in InitItem, which runs again at every refresh and would
    // stack up another copy. InitItem only switches the object that holds it. The click listener
    // below is added here for the same reason: a second one would send two requests for one tap.
    if (m_goRedPoint) CreateUIEffect(kEffectRedPoint, m_goRedPoint->transform(), nullptr);
    if (m_btnBuy) m_btnBuy->onClick.AddListener([this] { OnClickBuyBtn(); });
}

// Fills the card from one tier. Cards are reused, and after a sort the same card may show another
// tier, so each visible state is set both ways and nothing is assumed from the last call. The
// entry is kept by address and read again on a click, so it must outlive this card's use of it.
void SuperWelfareGiftItem::InitItem(const net::CSLevelLimitGiftCfgEntry& entry) {
    m_cacheEntry = &entry;
    m_goodType = entry.GoodType;
    ShopUi::SetText(m_textName.get(), entry.Title);
    // Both price forms are hidden first, so a card that changes type shows no leftover from the
    // old one, and a type not handled below shows neither.
    WidgetUtil::SetActive(m_rectCost.get(), false);
    WidgetUtil::SetActive(m_textFree.get(), false);
    if (m_goodType == kGoodCurrency) {
        WidgetUtil::SetActive(m_rectCost.get(), true);
        WidgetUtil::SetActive(m_goCurrency.get(), true);
        ShopUi::SetSprite(m_imgCurrency.get(), UICommonCfg::GetCurrencyIconName(static_cast<int32_t>(entry.CurrencyType), false));
        ShopUi::SetText(m_textCost.get(), std::to_string(entry.CurrencyCnt));
        // Rebuilt after the text is set, because the row's width depends on the length of the
        // price.
        ShopUi::RebuildLayout(m_rectCost.get());
    } else if (m_goodType == kGoodRmb) {
        WidgetUtil::SetActive(m_rectCost.get(), true);
        WidgetUtil::SetActive(m_goCurrency.get(), false);
        // An unknown goods keeps the template's price text.
        if (const net::CSGoodsInfoEntry* goods = ShopDataMgr::Instance().GetGoodInfo(entry.GoodID))
            ShopUi::SetText(m_textCost.get(), ShopUi::MoneyPriceText(goods->Price, goods->ShowPrice1, goods->ShowPrice2));
        ShopUi::RebuildLayout(m_rectCost.get());
    } else if (m_goodType == kGoodFree) {
        WidgetUtil::SetActive(m_textFree.get(), true);
    }
    // With a maximum of 3, one purchase leaves 2 and the card can be bought; five purchases leave
    // 0 and it cannot.
    const uint32_t bought = WelfareDataMgr::Instance().GetSuperWelfareGiftBuyCntByDangwei(entry.DangWei);
    // Bought past the maximum shows none left, not a wrapped count.
    const uint32_t left = bought < entry.MaxBuyCnt ? entry.MaxBuyCnt - bought : 0;
    ShopUi::SetText(m_textLeft.get(), TextConfigMgr::Instance().GetText(kTextLeft, left));
    m_isCanBuy = bought < entry.MaxBuyCnt;

    // The count from the message is held within the array it describes: a count of 9 with room for
    // 6 gives 6, and a negative one gives 0.
    const int count = std::clamp<int>(entry.BootyAwardList.AwardItemCnt, 0, static_cast<int>(entry.BootyAwardList.AwardItem.size()));
    AdjustIconNum<RewardItem>(&m_rewardItems, count, m_tfRewardRoot.get());
    for (int i = 0; i < count && i < static_cast<int>(m_rewardItems.size()); ++i)
        if (m_rewardItems[static_cast<size_t>(i)]) m_rewardItems[static_cast<size_t>(i)]->InitItem(&entry.BootyAwardList.AwardItem[static_cast<size_t>(i)], true);

    // A sold-out tier hides its discount even when it has one, leaving the sold-out mark by
    // itself.
    WidgetUtil::SetActive(m_goDiscount.get(), entry.Discount > 0 && m_isCanBuy);
    // Single precision: 8 gives 20 off, 8.5 gives 15.
    const float shown = WukGame::BaseConfigInfo::LocalAreaType == WukGame::LocalAreaType::CN ? entry.Discount : 100.0f - 10.0f * entry.Discount;
    // In the CN area the configured figure is shown unchanged, so 8 reads as 8 there and as 20
    // elsewhere.
    ShopUi::SetText(m_textDiscount.get(), StringFormat::Format("{0}", shown));

    WidgetUtil::SetActive(m_goSoldOut.get(), !m_isCanBuy);
    // Grey is switched off as well as on, and the colours below have a value for both states, so a
    // card that becomes available again gets its normal look back.
    if (gameObject()) WukGame::UISpriteHelper::SetGray(gameObject(), !m_isCanBuy);
    if (m_textName)
        WukGame::DUIUitl::SetGradientColor(m_textName->transform(), UICommonCfg::ParseColor(m_isCanBuy ? "E56A33" : "6b6b6b"),
                                           UICommonCfg::ParseColor(m_isCanBuy ? "995717" : "525252"), Engine::Color::white(),
                                           Engine::Color::white(), false, 0, 0);
    Colour(m_textLeft.get(), m_isCanBuy ? "b47443" : "7b7b7b");
    for (Engine::Text* t : {m_textCost.get(), m_textFree.get()}) {
        Colour(t, m_isCanBuy ? "fffbe5" : "f2f2f2");
        Outline(t, m_isCanBuy ? "c64f14" : "6d6d6d");
    }
    // The label ends up active, as it was before. The activeSelf test matters: without it, this
    // off and on would reveal a label that had been hidden.
    if (m_textCost && m_textCost->sceneObject()->activeSelf()) {
        m_textCost->sceneObject()->SetActive(false);
        m_textCost->sceneObject()->SetActive(true);
    }
    // Only a free tier that can still be taken earns the red point; paid tiers never show it.
    WidgetUtil::SetActive(m_goRedPoint.get(), m_goodType == kGoodFree && m_isCanBuy);
}

// The checks run from the widest to the narrowest: activity, entry, purchases left, then the
// price. The activity is asked again at the tap because the window can stay open past its end. The
// method only sends a request, so m_isCanBuy keeps its value until the next InitItem.
void SuperWelfareGiftItem::OnClickBuyBtn() {
    if (!ActivityDataMgr::Instance().IsActivtyOpen(kActSuperGift)) return ShopUi::ShowTipText(kTextActClosed);
    if (m_cacheEntry == nullptr) return;
    if (!m_isCanBuy) return ShopUi::ShowTipText(kTextSoldOut);
    const net::CSLevelLimitGiftCfgEntry& e = *m_cacheEntry;
    switch (m_goodType) {
        case kGoodCurrency:
            // Too little currency ends the purchase here, before any request goes out.
            if (!ActorHelper::CheckCurrencyEnough(static_cast<int32_t>(e.CurrencyType), e.CurrencyCnt, true)) return;
            WelfareNetMgr::Instance().SendLevelLimitGiftBuyReq(CUR_TYPE, e.DangWei, e.GiftType);
            return;
        // A free tier sends the same request as a currency tier, only without the balance check.
        case kGoodFree: WelfareNetMgr::Instance().SendLevelLimitGiftBuyReq(CUR_TYPE, e.DangWei, e.GiftType); return;
        case kGoodRmb:
            // The goods are looked up again at the tap, and the charge uses the ID from the goods
            // record. Goods that cannot be found give a tip naming the ID and no charge request.
            if (const net::CSGoodsInfoEntry* goods = ShopDataMgr::Instance().GetGoodInfo(e.GoodID)) {
                ShopNetMgr::Instance().ChargeCheckReq(goods->GoodsID);
                return;
            }
            ShopUi::ShowTipText(kTextNoGoods, e.GoodID);
            return;
        // An unknown good type sends nothing, which matches InitItem showing no price for it.
        default: return;
    }
}

// ---- gift page

void SuperWelfareGiftPage::ScriptGenerator() {
    m_textTimeLeft = FindChildComponent<Engine::Text>("m_textTimeLeft");
    m_tfContent = FindChild("m_scrollReward/m_tfContent");
    m_itemGiftTemp = ShopUi::ObjectOf(FindChild("m_scrollReward/m_tfContent/m_itemGiftTemp"));
    // The template sits inside the content it is copied into, so it has to be hidden or it would
    // appear as an extra, unfilled card.
    WidgetUtil::SetActive(m_itemGiftTemp.get(), false);
}

// The window listens to the same event for its tab, so one update redraws both the cards and the
// gift tab's red point.
void SuperWelfareGiftPage::RegisterEvent() { AddUIEvent(IWelfareUI_Event::UpdateSuperWelfareGift(), this, &SuperWelfareGiftPage::RefreshAll); }

void SuperWelfareGiftPage::OnCreate() {
    SetTimeText();
    RefreshAll();
}

// The timer's callback holds this page's address, so the timer must end before the page does.
void SuperWelfareGiftPage::OnDestroy() { StopTimer(); }

// Orders tiers by availability and then by ascending DangWei: with tier 1 sold out, tiers 1, 2, 3
// become 2, 3, 1. Only the owning pointers move, not the entries, so addresses held by cards still
// point to the same tiers afterwards.
void SuperWelfareGiftPage::SortList(std::vector<std::unique_ptr<net::CSLevelLimitGiftCfgEntry>>* list) {
    if (list == nullptr) return;
    std::stable_sort(list->begin(), list->end(), [](const auto& a, const auto& b) {
        const bool sa = SoldOut(*a), sb = SoldOut(*b);
        // When just one of the two is sold out, a comes first exactly if b is the sold-out one.
        if (sa != sb) return sb;
        return a->DangWei < b->DangWei;
    });
}

// Works on the manager's list by reference, so the new order is kept there too. The sort has to
// come before the cards are filled, because card i shows entry i. Both sizes bound the loop in
// case fewer cards than tiers exist.
void SuperWelfareGiftPage::RefreshAll() {
    auto& list = WelfareDataMgr::Instance().SuperWelfareGiftCfgs();
    SortList(&list);
    AdjustIconNum<SuperWelfareGiftItem>(&m_superGiftUIItem, static_cast<int>(list.size()), m_tfContent.get(), m_itemGiftTemp.get());
    for (size_t i = 0; i < list.size() && i < m_superGiftUIItem.size(); ++i)
        if (m_superGiftUIItem[i]) m_superGiftUIItem[i]->InitItem(*list[i]);
}

void SuperWelfareGiftPage::SetTimeText() {
    if (!m_textTimeLeft) return;
    // The countdown reads the level-limited gifts' activity.
    const net::CSActivityOpenEntry* entry = ActivityDataMgr::Instance().GetActivityEntry(kActLevelLimitGift);
    // Without an activity entry no timer starts and the label keeps the text it had.
    if (entry == nullptr) return;
    // The subtraction is done in signed 64 bits and only the result becomes a float. An end time
    // already past gives a negative number instead of wrapping, and no seconds are lost: a float
    // near 1.7 billion can only step by 128.
    m_recoverTime = static_cast<float>(static_cast<int64_t>(entry->EndTime) - TimeUtil::GetServerSeconds());
    StartTimer();
    m_inited = true;
}

void SuperWelfareGiftPage::StartTimer() {
    // If the time is already up when the page opens, the label is hidden; the time-over text is
    // for a countdown that ends while the page is open.
    if (m_recoverTime <= 0) {
        WidgetUtil::SetActive(m_textTimeLeft.get(), false);
        return;
    }
    ShopUi::SetText(m_textTimeLeft.get(), TextConfigMgr::Instance().GetText(
                                              kTextTimeLeft, TimeUtil::GetFormatTime(m_recoverTime, FormatTimeType::ChineseDayHourMinSecType, " : ")));
    // Only one loop timer may run. A second would also take 1 from m_recoverTime each second, and
    // the countdown would go at double speed.
    if (GameTimer::IsNull(m_gameTimer)) m_gameTimer = GameTimerMgr::Instance().CreateLoopTimer("DailyGifgPage", 1.0f, [this] { UpdateTime(); });
}

void SuperWelfareGiftPage::StopTimer() {
    GameTimerMgr::Instance().DestroyTimer(m_gameTimer);
    // Clearing the handle lets StartTimer create a new timer, since it does so only for a null
    // handle.
    m_gameTimer = {};
}

// Counts down from the value taken in SetTimeText and does not read the server clock again. At 1
// second left the tick reaches 0, shows the time-over text and stops, so a remaining time of zero
// is never displayed.
void SuperWelfareGiftPage::UpdateTime() {
    if (!m_inited) return StopTimer();
    m_recoverTime -= 1;
    if (m_recoverTime <= 0) {
        ShopUi::SetText(m_textTimeLeft.get(), TextConfigMgr::Instance().GetText(kTextTimeOver));
        StopTimer();
        return;
    }
    ShopUi::SetText(m_textTimeLeft.get(), TextConfigMgr::Instance().GetText(
                                              kTextTimeLeft, TimeUtil::GetFormatTime(m_recoverTime, FormatTimeType::ChineseDayHourMinSecType, " : ")));
}

// ---- window

void SuperWelfareUI::ScriptGenerator() {
    const std::string tabs = "m_rectContent/m_scrollTab/m_rectTabViewpoint/m_rectTabContent";
    m_rectContent = dynamic_cast<Engine::RectTransform*>(FindChild("m_rectContent"));
    m_btnClose = FindChildComponent<Engine::Button>("m_rectContent/m_btnClose");
    m_scrollTab = FindChild("m_rectContent/m_scrollTab");
    m_rectTabViewpoint = FindChild("m_rectContent/m_scrollTab/m_rectTabViewpoint");
    m_rectTabContent = dynamic_cast<Engine::RectTransform*>(FindChild(tabs));
    m_imgTabBG = ShopUi::ObjectOf(FindChild(tabs + "/m_imgTabBG"));
    m_itemTab = ShopUi::ObjectOf(FindChild("m_rectContent/m_itemTab"));
    m_scrollRectActivityNode = FindChildComponent<Engine::ScrollRect>("m_rectContent/m_scrollRectActivityNode");
    m_tfActivityNodeContent = FindChild("m_rectContent/m_scrollRectActivityNode/m_tfActivityNodeContent");
    // Gives the scroller its content only if the template has not set one already.
    if (m_scrollRectActivityNode && m_scrollRectActivityNode->content() == nullptr)
        m_scrollRectActivityNode->SetContent(dynamic_cast<Engine::RectTransform*>(m_tfActivityNodeContent.get()));
    if (m_btnClose) m_btnClose->onClick.AddListener([this] { Close(); });
}

void SuperWelfareUI::BindMemberProperty() {
    if (m_imgTabBG) m_rtTabBG = Engine::RectTransform::Of(m_imgTabBG->transform());
    if (m_rectTabContent) {
        m_tabLayoutGroup = ComponentOf<Engine::GridLayoutGroup>(m_rectTabContent);
        m_tabLayoutElement = ComponentOf<Engine::LayoutElement>(m_rectTabContent);
    }
    if (m_tfActivityNodeContent) m_nodeGroup = ComponentOf<Engine::GridLayoutGroup>(m_tfActivityNodeContent);
    if (m_scrollRectActivityNode) m_scrollPageRectTransform = Engine::RectTransform::Of(m_scrollRectActivityNode->transform());
    WidgetUtil::SetActive(m_imgTabBG.get(), false);
    WidgetUtil::SetActive(m_itemTab.get(), false);
    // The template's width must be read before AutoFit overwrites it. AutoFit always works from
    // this saved value, so calling it again does not add the extra width twice.
    if (m_tabLayoutElement) m_initMinWidth = m_tabLayoutElement->minWidth();
    AutoFit();
}

void SuperWelfareUI::AutoFit() {
    // Without a UI manager the design size stands in, and the tab row then keeps its template
    // width.
    Engine::Vector2 canvas{kDesignWidth, 750};
    if (UIManager* mgr = UISys::Mgr()) canvas = mgr->GetCanvasRectTransformWidthAndHeight();
    // Everything beyond the design width goes to the row: a template width of 1000 on a canvas
    // 1625 wide gives 1625 - (1334 - 1000) = 1291.
    if (m_tabLayoutElement) m_tabLayoutElement->SetMinWidth(canvas.x - (kDesignWidth - m_initMinWidth));
    if (m_nodeGroup && m_scrollPageRectTransform) {
        const Engine::Rect r = m_scrollPageRectTransform->rect();
        // A cell as large as the scroller makes one page fill the view exactly.
        m_nodeGroup->cellSize = {r.width, r.height};
        m_nodeGroup->SetDirty();
    }
}

float SuperWelfareUI::TabMinWidth() const { return m_tabLayoutElement ? m_tabLayoutElement->minWidth() : 0; }

template <class Fn>
void SuperWelfareUI::ForTabImages(int index, Fn&& fn) {
    // Runs fn on the selected and the unselected image of a tab, as either may be the one on show.
    // A page that was not bound, or an index without a tab, is passed over.
    ScrollSwitchTabItem* tab = nullptr;
    if (!m_switchPageMgr || !m_switchPageMgr->TryGetSwitchTabItem(index, tab) || tab == nullptr) return;
    for (Engine::SceneObject* img : {tab->GetSelectImg(), tab->GetNoSelectImg()})
        if (img) fn(img->transform());
}

void SuperWelfareUI::UpdateTabScale(int last, int next) {
    // When last equals next, the shrink is skipped; otherwise two opposing tweens would be started
    // on the same images.
    if (last >= 0 && last != next)
        ForTabImages(last, [](Engine::Transform* t) { Engine::Tweens::LocalScale(t, {NormalScaleRatio, NormalScaleRatio, NormalScaleRatio}, AnimTime); });
    if (next >= 0)
        ForTabImages(next, [](Engine::Transform* t) { Engine::Tweens::LocalScale(t, {FocusScaleRatio, FocusScaleRatio, FocusScaleRatio}, AnimTime); });
}

void SuperWelfareUI::UpdateTabPosition(int last, int next) {
    const float rest = m_initTabImgYLocalPosition;
    if (last >= 0 && last != next)
        ForTabImages(last, [rest](Engine::Transform* t) { Engine::Tweens::LocalMove(t, {t->localPosition().x, rest, 0}, AnimTime); });
    // Only the height is meant to change: x is read from the image and passed back, while z is
    // moved to 0.
    if (next >= 0)
        ForTabImages(next, [](Engine::Transform* t) { Engine::Tweens::LocalMove(t, {t->localPosition().x, YOffsetOnFocus, 0}, AnimTime); });
}

void SuperWelfareUI::OnScrollMoving(float percent) {
    if (!m_rtTabBG || !m_rectTabContent || !m_tabLayoutGroup) return;
    const float rowWidth = m_tabLayoutGroup->preferredWidth();
    const Engine::Image* bg = ComponentOf<Engine::Image>(m_imgTabBG);
    const float bgWidth = bg ? bg->preferredWidth() : 0;
    // The first term is the left edge of the centred row, the second centres the background on a
    // cell, and the third follows the scroll. With a content 1000 wide, a row of 400, cells of 200
    // and a background of 240, half way gives 300 - 20 + 200 = 480.
    const float x = (m_rectTabContent->rect().width - rowWidth) / 2 - (bgWidth - m_tabLayoutGroup->cellSize.x) / 2 + rowWidth * percent;
    m_rtTabBG->SetAnchoredPosition({x, m_rtTabBG->anchoredPosition().y});
}

void SuperWelfareUI::RegisterEvent() {
    AddUIEvent(IWelfareUI_Event::OnSuperWelfareWheelDataUpdate(), this, &SuperWelfareUI::RefreshWheelRed);
    AddUIEvent(IWelfareUI_Event::UpdateSuperWelfareGift(), this, &SuperWelfareUI::RefreshGiftRed);
}

// The order matters: the manager must exist before pages are bound, pages must be bound before
// Flush builds their tabs, and the red points need those tabs.
void SuperWelfareUI::OnCreate() {
    CommonWidgetHooks::PlayUISound(kSoundHuoDong);
    m_switchPageMgr = std::make_unique<ScrollSwitchPageMgr>(m_scrollRectActivityNode.get(), m_rectTabContent.get(), this);
    // Each page binds while its function and activity are open: the lucky wheel (0), the gifts (1).
    BindPage<SuperWelfareWheelPage>(*m_switchPageMgr, kFuncWheel, kActWheel, SuperWelfarePage::SuperWelfareWheelPage);
    BindPage<SuperWelfareGiftPage>(*m_switchPageMgr, kFuncGift, kActSuperGift, SuperWelfarePage::SuperWelfareGiftPage);
    m_switchPageMgr->Flush<ScrollSwitchTabItem>(static_cast<int>(SuperWelfarePage::SuperWelfareWheelPage), m_itemTab.get());
    // SwitchPage does nothing until this is set; an earlier request is dropped, not remembered.
    m_tabsCreated = true;
    RefreshWheelRed();
    RefreshGiftRed();
}

void SuperWelfareUI::OnUpdate() {
    if (m_switchPageMgr) m_switchPageMgr->Update();
}

void SuperWelfareUI::SwitchPage(int32_t type) {
    if (m_tabsCreated && m_switchPageMgr) m_switchPageMgr->SwitchPage(type, true);
}

void SuperWelfareUI::RefreshWheelRed() {
    // The event may come before OnCreate has made the manager. Nothing is lost then, because
    // OnCreate calls both red point refreshes itself.
    if (m_switchPageMgr)
        m_switchPageMgr->SetTabRedNode(static_cast<int>(SuperWelfarePage::SuperWelfareWheelPage),
                                       SuperWelfareWheelDataMgr::Instance().CheckTurnTableDataRedPoint());
}

void SuperWelfareUI::RefreshGiftRed() {
    if (m_switchPageMgr)
        m_switchPageMgr->SetTabRedNode(static_cast<int>(SuperWelfarePage::SuperWelfareGiftPage), WelfareDataMgr::Instance().CheckSuperWelfareDailyGiftRed());
}

}  // namespace KyvGame
