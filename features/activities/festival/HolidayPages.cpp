/*
 * Builds and drives the festival window's tier pages and their rows. Data modules hold the tiers
 * and the player's progress; a page turns them into a sorted entry list and has its list widget
 * fill a row for each entry it shows. A row caches what it was given, checks it on a click and
 * sends the buy or claim request through a net manager. Update events make the page rebuild its
 * list, so rows don't change their own state after a request. A page's ScriptGenerator must run
 * before BindMemberProperty, which binds the list to the scroll area found there, and both before
 * the first ShowRows.
 */
#include "features/activities/festival/HolidayPages.h"

#include <algorithm>
#include <string>

#include "config/schema/EventActivity.h"
#include "config/schema/Param.h"
#include "core/events/GameEvent.h"
#include "core/events/schema/LogicEvents.h"
#include "core/events/schema/UIEventsHToZ.h"
#include "core/text/TextConfigMgr.h"
#include "core/util/StringFormat.h"
#include "features/activities/festival/HolidayActDataMgr.h"
#include "features/activities/festival/HolidayActNetMgr.h"
#include "features/shop/ActivityDataMgr.h"
#include "features/shop/ShopDataMgr.h"
#include "features/shop/ShopNetMgr.h"
#include "features/shop/ShopUtil.h"
#include "features/welfare/core/WelfareDataMgr.h"
#include "features/welfare/core/WelfareNetMgr.h"
#include "protocol/schema/ChargeGiftSignExchange.h"
#include "protocol/schema/FestivalMissionCumu.h"
#include "protocol/schema/Shop.h"
#include "session/player/ActorHelper.h"
#include "ui/common/RewardItem.h"
#include "ui/common/UICommonCfg.h"
#include "ui/common/WidgetUtil.h"

namespace KyvGame {

namespace {

// The enum values are cast once because GoodType is compared as a plain unsigned number; constexpr
// lets them serve as case labels in SetCost.
constexpr uint32_t kGoodFree = static_cast<uint32_t>(ResDef::LevelLimitGiftGoodType::LEVEL_LIMIT_GIFT_TYPE_FREE);
constexpr uint32_t kGoodRmb = static_cast<uint32_t>(ResDef::LevelLimitGiftGoodType::LEVEL_LIMIT_GIFT_TYPE_RMB);
constexpr uint32_t kGoodCurrency = static_cast<uint32_t>(ResDef::LevelLimitGiftGoodType::LEVEL_LIMIT_GIFT_TYPE_CURRENCY);
// The diamond recharge tiers carry no currency field that the rows read, so their icon is looked
// up with this fixed type.
constexpr int32_t kCurrencyDiamond = 3;
// Text id of the money amount; the tier's target fills its placeholder.
constexpr int32_t kTextMoney = 20220007;

// Purchases are counted by tier id (DangWei), so two gifts with the same id would share one count.
uint32_t FestBought(const net::CSLevelLimitGiftCfgEntry& e) { return WelfareDataMgr::Instance().GetFestLimitBuyCntByDangwei(e.DangWei); }
// A server count past the limit counts as sold out.
bool SoldOut(const net::CSLevelLimitGiftCfgEntry& e) { return FestBought(e) >= e.MaxBuyCnt; }

}  // namespace

// ---- limited gifts

void HolidayLevelLimitGiftUIItem::ScriptGenerator() {
    m_imgBg = FindChildComponent<Engine::Image>("Content/m_imgBg");
    m_imgTitleMask = FindChildComponent<Engine::Image>("Content/m_imgBg/m_imgTitleMask");
    m_imgRopeLeft = FindChildComponent<Engine::Image>("Content/m_imgBg/m_imgRopeLeft");
    m_imgRopeRight = FindChildComponent<Engine::Image>("Content/m_imgBg/m_imgRopeRight");
    m_textTitle = FindChildComponent<Engine::Text>("Content/m_imgBg/m_textTitle");
    m_textProgress = FindChildComponent<Engine::Text>("Content/m_imgBg/m_textProgress");
    // The price, the free label and the red point all lie below the button, so hiding the button
    // hides them too.
    const std::string b = "Content/BtnNode/m_btnGet";
    m_btnGet = FindChildComponent<Engine::Button>(b);
    m_textGet = FindChildComponent<Engine::Text>(b + "/m_textGet");
    m_goCostItem = ShopUi::ObjectOf(FindChild(b + "/m_goCostItem"));
    m_imgCostType = FindChildComponent<Engine::Image>(b + "/m_goCostItem/m_imgCostType");
    m_textCostValue = FindChildComponent<Engine::Text>(b + "/m_goCostItem/m_textCostValue");
    m_goFreeItem = ShopUi::ObjectOf(FindChild(b + "/m_goFreeItem"));
    m_tfRedNode = FindChild(b + "/m_tfRedNode");
    m_imgZheKou = FindChildComponent<Engine::Image>("Content/m_imgZheKou");
    m_goCurrencyZheKou = ShopUi::ObjectOf(FindChild("Content/m_imgZheKou/m_goCurrencyZheKou"));
    m_textCurrencyZheKou = FindChildComponent<Engine::Text>("Content/m_imgZheKou/m_goCurrencyZheKou/m_textCurrencyZheKou");
    m_goChargeZheKou = ShopUi::ObjectOf(FindChild("Content/m_imgZheKou/m_goChargeZheKou"));
    m_textChargeZheKou = FindChildComponent<Engine::Text>("Content/m_imgZheKou/m_goChargeZheKou/m_textChargeZheKou ");
    m_tfAwardNode = FindChild("Content/Scroll View/Viewport/m_tfAwardNode");
    m_itemReward = ShopUi::ObjectOf(FindChild("Content/Scroll View/Viewport/m_tfAwardNode/m_itemReward"));
    // The listener captures this row, so it must not be invoked once the row is gone.
    if (m_btnGet) m_btnGet->onClick.AddListener([this] { OnClickGetBtn(); });
}

void HolidayLevelLimitGiftUIItem::BindMemberProperty() {
    // The effect is attached once to the red node; SetValue later shows or hides the node and the
    // effect goes with it.
    if (m_tfRedNode) CreateUIEffect(kEffectRedPoint, m_tfRedNode.get(), nullptr);
    WidgetUtil::SetActive(m_itemReward.get(), false);
    SetItemStyle();
}

void HolidayLevelLimitGiftUIItem::SetItemStyle() { FestRowStyle(m_imgTitleMask.get(), m_imgRopeLeft.get(), m_imgRopeRight.get(), m_imgBg.get()); }

// Rows are recycled, so a call may replace another gift's content: whatever depends on the gift
// has to be set again here. A null entry leaves the row as it was.
void HolidayLevelLimitGiftUIItem::SetValue(const net::CSLevelLimitGiftCfgEntry* entry) {
    if (entry == nullptr) return;
    // Not owned: the record belongs to the page's m_copies, and the click handler reads it long
    // after this call.
    m_curGiftData = entry;
    ShopUi::SetText(m_textTitle.get(), entry->Title);
    SetCost(*entry);
    const uint32_t bought = FestBought(*entry);
    m_isCanBuy = bought < entry->MaxBuyCnt;
    // The guard keeps the unsigned subtraction from wrapping. With a limit of 5, 2 bought gives 3
    // left; 7 bought gives 0 instead of 4294967294.
    const uint32_t left = m_isCanBuy ? entry->MaxBuyCnt - bought : 0;
    ShopUi::SetText(m_textProgress.get(), TextConfigMgr::Instance().GetText(m_isCanBuy ? kTextLeft : kTextSoldOut, left, entry->MaxBuyCnt));
    FestGrey(m_btnGet.get(), !m_isCanBuy);
    UICommonCfg::SetBtnGrayFormat(m_goFreeItem.get(), !m_isCanBuy);
    FestFillRewards(*this, m_rewardItems, entry->BootyAwardList, m_tfAwardNode.get(), m_itemReward.get());
    WidgetUtil::SetActive(m_tfRedNode.get(), WelfareDataMgr::Instance().CheckLevelLimitRedPoint(*entry));
}

// Picks the look of the button by good type. A money gift is decided first, since its price comes
// from the shop and not from CurrencyType and CurrencyCnt. A currency gift lacking either field is
// shown as free, so type 3 with count 0 gets the free label. A free gift that has both, or an
// unknown type, shows no price at all.
void HolidayLevelLimitGiftUIItem::SetCost(const net::CSLevelLimitGiftCfgEntry& entry) {
    const bool priced = entry.CurrencyType != 0 && entry.CurrencyCnt != 0;
    switch (entry.GoodType) {
        case kGoodRmb: return SetChargeCost(entry);
        case kGoodCurrency: return priced ? SetCurrencyCost(entry) : SetCostFree();
        case kGoodFree: return priced ? SetCostError() : SetCostFree();
        default: return SetCostError();
    }
}

// Like the other three looks, this sets the free label, the discount badge and the cost group
// together, so nothing remains from the gift the recycled row showed before.
void HolidayLevelLimitGiftUIItem::SetCostFree() {
    WidgetUtil::SetActive(m_goFreeItem.get(), true);
    WidgetUtil::SetActive(m_imgZheKou.get(), false);
    WidgetUtil::SetActive(m_goCostItem.get(), false);
}

void HolidayLevelLimitGiftUIItem::SetCostError() {
    WidgetUtil::SetActive(m_goFreeItem.get(), false);
    WidgetUtil::SetActive(m_imgZheKou.get(), false);
    WidgetUtil::SetActive(m_goCostItem.get(), false);
}

// The discount goes into the badge's m_goChargeZheKou part, as for money gifts, and the
// m_goCurrencyZheKou part stays hidden. A Discount of 30 reads "30%"; 0 hides the whole badge,
// whatever its text.
void HolidayLevelLimitGiftUIItem::SetCurrencyCost(const net::CSLevelLimitGiftCfgEntry& entry) {
    WidgetUtil::SetActive(m_goFreeItem.get(), false);
    WidgetUtil::SetActive(m_goCostItem.get(), true);
    WidgetUtil::SetActive(m_imgCostType.get(), true);
    WidgetUtil::SetActive(m_goCurrencyZheKou.get(), false);
    WidgetUtil::SetActive(m_goChargeZheKou.get(), true);
    WidgetUtil::SetActive(m_imgZheKou.get(), entry.Discount > 0);
    ShopUi::SetText(m_textCostValue.get(), std::to_string(entry.CurrencyCnt));
    ShopUi::SetText(m_textChargeZheKou.get(), StringFormat::Format("{0}%", entry.Discount));
    FestSprite(m_imgCostType.get(), UICommonCfg::GetCurrencyIconName(static_cast<int32_t>(entry.CurrencyType), false));
}

void HolidayLevelLimitGiftUIItem::SetChargeCost(const net::CSLevelLimitGiftCfgEntry& entry) {
    WidgetUtil::SetActive(m_goFreeItem.get(), false);
    WidgetUtil::SetActive(m_goCostItem.get(), true);
    // The money text carries its own format from MoneyPriceText, so the currency icon is switched
    // off; a recycled row may still have it on.
    WidgetUtil::SetActive(m_imgCostType.get(), false);
    WidgetUtil::SetActive(m_goCurrencyZheKou.get(), false);
    WidgetUtil::SetActive(m_goChargeZheKou.get(), true);
    WidgetUtil::SetActive(m_imgZheKou.get(), entry.Discount > 0);
    // The price belongs to the shop's goods record, found by GoodID. The lookup can give null, and
    // then no price is written.
    if (const net::CSGoodsInfoEntry* goods = ShopDataMgr::Instance().GetGoodInfo(entry.GoodID))
        ShopUi::SetText(m_textCostValue.get(), ShopUi::MoneyPriceText(goods->Price, goods->ShowPrice1, goods->ShowPrice2));
    ShopUi::SetText(m_textChargeZheKou.get(), StringFormat::Format("{0}%", entry.Discount));
}

// The activity is checked at click time, because it can end while the page is open. The sold-out
// flag dates from the last SetValue and is renewed when the update event rebuilds the list.
void HolidayLevelLimitGiftUIItem::OnClickGetBtn() {
    if (!ActivityDataMgr::Instance().IsActivtyOpen(FestAct::kLimitGift)) return ShopUi::ShowTipText(FestText::kEnded);
    if (m_curGiftData == nullptr) return;
    if (!m_isCanBuy) return ShopUi::ShowTipText(kTextSoldOutTip);
    BuyGoods();
}

void HolidayLevelLimitGiftUIItem::BuyGoods() {
    if (m_curGiftData == nullptr) return;
    const net::CSLevelLimitGiftCfgEntry& e = *m_curGiftData;
    // Money gifts go through the shop's charge check and return here, so they never reach the
    // welfare request below.
    if (e.GoodType == kGoodRmb) {
        if (const net::CSGoodsInfoEntry* goods = ShopDataMgr::Instance().GetGoodInfo(e.GoodID)) ShopNetMgr::Instance().ChargeCheckReq(goods->GoodsID);
        return;
    }
    // Currency is checked locally before anything is sent; a shortfall ends the purchase. Free
    // gifts skip this check, and an unknown type falls through both conditions without a request.
    if (e.GoodType == kGoodCurrency && !ActorHelper::CheckCurrencyEnough(static_cast<int32_t>(e.CurrencyType), e.CurrencyCnt, true)) return;
    if (e.GoodType == kGoodFree || e.GoodType == kGoodCurrency)
        WelfareNetMgr::Instance().SendLevelLimitGiftBuyReq(static_cast<uint32_t>(FestAct::kLimitGift), e.DangWei, e.GiftType);
}

// ---- the list pages

void HolidayListPage::ScriptGenerator() {
    m_scrollRect = FindChildComponent<Engine::ScrollRect>("m_scrollRect");
    m_itemGo = ShopUi::ObjectOf(FindChild("m_scrollRect/Viewport/m_tfContent/m_itemGo"));
    m_imgActive = FindChildComponent<Engine::Image>("ActiveImage/m_imgActive");
    // HasBeam is virtual: the diamond recharge page answers false, so m_imgLine stays unset there.
    if (HasBeam()) m_imgLine = FindChildComponent<Engine::Image>("ActiveImage/m_imgLine");
    m_gotextTips = ShopUi::ObjectOf(FindChild("ActiveImage/m_gotextTips"));
    m_textTime = FindChildComponent<Engine::Text>("m_textTime");
}

void HolidayListPage::BindMemberProperty() {
    // BindList passes the derived page's ExtraContentSize to the list, and ShowRows works on that
    // binding, so it has to happen before a page first shows rows.
    BindList();
    // Pages without a beam pass a null image here, so FestSprite has to accept one.
    FestSprite(m_imgLine.get(), FestMgr().ImgBannerBeam);
}

// Overrides must call this base version, or their banner would stop following configuration
// changes.
void HolidayListPage::RegisterEvent() { AddUIEvent(IHolidayActUI_Event::OnFestActCfgChange(), [this] { UpdateBannerImg(); }); }

void HolidayListPage::OnDestroy() { m_countdown.Stop(); }

// Pages also call this while being created or filled, since the event reports later changes and
// not the image already configured.
void HolidayListPage::UpdateBannerImg() { FestSprite(m_imgActive.get(), FestMgr().ImgBannerStr); }

// ---- limited gift page

void HolidayLevelLimitGiftUI::RegisterEvent() {
    HolidayListPage::RegisterEvent();
    AddUIEvent(IHolidayActUI_Event::UpdataLevelLimitGift(), [this] { InitPanel(); });
}

void HolidayLevelLimitGiftUI::OnCreate() {
    // No countdown starts when the activity yields no time source; the rows are still shown.
    if (auto left = FestActivityLeft(FestAct::kLimitGift))
        m_countdown.Start(m_textTime.get(), std::move(left), FestText::kTimeLeft, FormatTimeType::ChineseDayHourMinSecType, "SuperGiftUI");
    InitPanel();
    WidgetUtil::SetActive(m_itemGo.get(), false);
}

void HolidayLevelLimitGiftUI::OnFirstVisible() {
    if (auto* e = GameEvent::Get<IFuncOpenLogic>()) e->OnFuncOpen(static_cast<ResDef::FuncType>(kFuncHolidayAct));
}

// Expects no null entries. With tiers 1, 2 and 3 and tier 1 sold out, the order becomes 2, 3, 1.
// The comparison reads the purchase counts live, so they must not change during the sort.
void HolidayLevelLimitGiftUI::SortList(std::vector<const net::CSLevelLimitGiftCfgEntry*>& list) {
    std::stable_sort(list.begin(), list.end(), [](const auto* a, const auto* b) {
        if (SoldOut(*a) != SoldOut(*b)) return !SoldOut(*a);
        return a->DangWei < b->DangWei;
    });
}

// Rebuilds the page from fresh copies of the gift records, at creation and on each update event.
// An empty configuration returns early and leaves the rows already listed in place.
void HolidayLevelLimitGiftUI::InitPanel() {
    const auto& gifts = WelfareDataMgr::Instance().FestLimitGiftAllCfg();
    if (gifts.empty()) return;
    std::vector<std::unique_ptr<net::CSLevelLimitGiftCfgEntry>> copies;
    m_entries.clear();
    for (const auto& g : gifts) {
        copies.push_back(std::make_unique<net::CSLevelLimitGiftCfgEntry>());
        g->CopyTo(*copies.back());
        // The raw pointer stays valid when the vector grows or is moved, because each record has
        // its own heap allocation and only the unique_ptr moves.
        m_entries.push_back(copies.back().get());
    }
    // Releases the previous copies, which rows filled earlier still point to. ShowRows must
    // therefore follow in the same call to hand the rows the new records.
    m_copies = std::move(copies);
    SortList(m_entries);
    ShowRows();
    UpdateBannerImg();
}

// ---- tier rows

void HolidayTierRow::ScriptGenerator() {
    // The diamond rows keep their texts under "ImgBg" and have no festival art.
    const std::string t = FindChild("Content/m_imgBg/m_textTitle") ? "Content/m_imgBg/" : "Content/ImgBg/";
    // This image sits on the row object itself, unlike m_imgBg, which is a child and belongs to
    // the festival art.
    m_imgItemBg = OwnComponent<WukGame::WukImage>();
    m_imgBg = FindChildComponent<Engine::Image>("Content/m_imgBg");
    m_imgTitleMask = FindChildComponent<Engine::Image>("Content/m_imgBg/m_imgTitleMask");
    m_imgRopeLeft = FindChildComponent<Engine::Image>("Content/m_imgBg/m_imgRopeLeft");
    m_imgRopeRight = FindChildComponent<Engine::Image>("Content/m_imgBg/m_imgRopeRight");
    m_textTitle = FindChildComponent<Engine::Text>(t + "m_textTitle");
    // The cost icon and number may be grouped under the title or be its direct children. With the
    // festival layout and a group, the icon's path is
    // "Content/m_imgBg/m_textTitle/CostGroup/m_imgCostType".
    const std::string cost = FindChild(t + "m_textTitle/CostGroup") ? t + "m_textTitle/CostGroup/" : t + "m_textTitle/";
    m_imgCostType = FindChildComponent<Engine::Image>(cost + "m_imgCostType");
    m_textCostNum = FindChildComponent<Engine::Text>(cost + "m_textCostNum");
    m_textProgress = FindChildComponent<Engine::Text>(t + "m_textProgress");
    m_btnGet = FindChildComponent<Engine::Button>("Content/BtnNode/m_btnGet");
    m_textGet = FindChildComponent<Engine::Text>("Content/BtnNode/m_btnGet/m_textGet");
    // Lies inside the button; ShowTier relies on this to hide the red point of a claimed tier.
    m_tfRedNode = FindChild("Content/BtnNode/m_btnGet/m_tfRedNode");
    m_goGot = ShopUi::ObjectOf(FindChild("Content/BtnNode/m_goGot"));
    m_textFinish = FindChildComponent<Engine::Text>("Content/BtnNode/m_goGot/m_textFinish");
    m_tfAwardNode = FindChild("Content/Scroll View/Viewport/m_tfAwardNode");
    m_itemReward = ShopUi::ObjectOf(FindChild("Content/Scroll View/Viewport/m_tfAwardNode/m_itemReward"));
}

void HolidayTierRow::BindMemberProperty() {
    if (m_tfRedNode) {
        CreateUIEffect(kEffectRedPoint, m_tfRedNode.get(), nullptr);
        // Hidden until ShowTier knows whether the tier is reached.
        WidgetUtil::SetActive(m_tfRedNode.get(), false);
    }
    WidgetUtil::SetActive(m_itemReward.get(), false);
    SetItemStyle();
}

// The diamond rows have no festival art: their images are absent and stay so.
void HolidayTierRow::SetItemStyle() { FestRowStyle(m_imgTitleMask.get(), m_imgRopeLeft.get(), m_imgRopeRight.get(), m_imgBg.get()); }

// The button and the "got" mark exclude each other. For a tier both reached and claimed, the red
// node is switched on but stays unseen, since its parent button is off.
void HolidayTierRow::ShowTier(bool reached, bool claimed, const net::CSBootyAwardList& rewards) {
    FestSprite(m_imgItemBg.get(), FestMgr().ItemBgStr);
    WidgetUtil::SetActive(m_tfRedNode.get(), reached);
    WidgetUtil::SetActive(m_btnGet.get(), !claimed);
    FestClaimLook(m_btnGet.get(), m_textGet.get(), reached);
    WidgetUtil::SetActive(m_goGot.get(), claimed);
    FestFillRewards(*this, m_resPanels, rewards, m_tfAwardNode.get(), m_itemReward.get());
}

// ---- consumption

void HolidayLimitConsumeUIItem::ScriptGenerator() {
    // The base call finds m_btnGet, so it has to come before the listener is added. The base adds
    // none itself, as each kind of row has its own click handler.
    HolidayTierRow::ScriptGenerator();
    if (m_btnGet) m_btnGet->onClick.AddListener([this] { OnClickGetBtn(); });
}

void HolidayLimitConsumeUIItem::SetValue(HolidayLimitConsumeEntry* entry) {
    // Stored before the null check, so a row given a null entry forgets its former tier and a
    // click on it does nothing.
    m_entry = entry;
    const net::CSFestCumuConsumeActEntry* tier = entry ? entry->CSCumuConsumeActEntry() : nullptr;
    if (tier == nullptr) return;
    const int32_t spent = FestMgr().GetCostNumByCurrencyType(tier->CumuMoneyType);
    const int32_t target = tier->CumuMoneyNum;
    ShopUi::SetText(m_textTitle.get(), tier->ShowText);
    FestSprite(m_imgCostType.get(), UICommonCfg::GetCurrencyIconName(tier->CumuMoneyType, false));
    ShopUi::SetText(m_textCostNum.get(), std::to_string(target));
    // Progress is capped at the target: 130 spent of 100 reads 100/100 in the second colour, while
    // 40 spent reads 40/100 in the first.
    ShopUi::SetText(m_textProgress.get(), StringFormat::Format(spent < target ? "<color=#D5330E>{0}</color>/{1}" : "<color=#129434>{0}</color>/{1}",
                                                               std::min(spent, target), target));
    // Whether the tier can be claimed is the entry's own answer, not the comparison used for the
    // progress colour; the click handler asks the entry again.
    m_isCanGet = entry->IsDone();
    ShowTier(m_isCanGet, entry->HaveDrawn(), tier->BootyAwardList);
}

void HolidayLimitConsumeUIItem::OnClickGetBtn() {
    if (m_entry == nullptr || m_entry->CSCumuConsumeActEntry() == nullptr || !m_entry->IsDone()) return;
    // Less than one full second left counts as ended: with an end time of 1000, a click at 999 is
    // sent and one at 1000 shows the tip.
    if (static_cast<int64_t>(FestMgr().CurCostActiveTime) - TimeUtil::GetServerSeconds() < 1) return ShopUi::ShowTipText(FestText::kEnded);
    // The claim names the tier by its level, not by the amount to spend.
    HolidayActNetMgr::Instance().CumuConsumeAwardReq(m_entry->CSCumuConsumeActEntry()->CumuMoneyLevel);
}

void HolidayLimitConsumeUI::RegisterEvent() {
    HolidayListPage::RegisterEvent();
    AddUIEvent(IHolidayActUI_Event::UpdataLimitChargeData(), [this] { Refresh(); });
}

void HolidayLimitConsumeUI::OnCreate() {
    WidgetUtil::SetActive(m_itemGo.get(), false);
    // This page counts down the time left today, hence the format without days; the other pages
    // count to the end of their activity.
    if (ActivityDataMgr::Instance().GetActivityEntry(FestAct::kCumuConsume) != nullptr)
        m_countdown.Start(m_textTime.get(), &FestTodayLeft, FestText::kTodayLeft, FormatTimeType::ChineseHourMinSecType, "LimitChargeUI");
    Refresh();
    UpdateBannerImg();
}

void HolidayLimitConsumeUI::Refresh() {
    m_entries.clear();
    // These are borrowed pointers to the data module's entries, not copies as on the limited gift
    // page. They hold only while the module keeps those entries, so the list is collected anew on
    // each refresh.
    for (const auto& e : FestMgr().LimitChargeList()) m_entries.push_back(e.get());
    // A negative CompareTo puts a first; entries that compare equal keep the module's order
    // because the sort is stable.
    std::stable_sort(m_entries.begin(), m_entries.end(), [](const auto* a, const auto* b) { return a->CompareTo(*b) < 0; });
    ShowRows();
}

// ---- recharge tiers

bool HolidayChargeTierBefore(int32_t a, int32_t b, int32_t amount, bool claimedA, bool claimedB) {
    // Each rule decides only when the two tiers differ in it, which keeps this a strict order that
    // std::stable_sort can use. With an amount of 100 and tiers 50 (claimed), 80, 200 and 300, the
    // result is 80, 200, 300, 50.
    if (claimedA != claimedB) return !claimedA;
    const bool reachedA = a <= amount;
    const bool reachedB = b <= amount;
    if (reachedA != reachedB) return reachedA;
    return a < b;
}

namespace {

// The sort and the rows both read the amount through this helper, so a tier's place and its
// progress text rest on the same counter.
int32_t ChargeAmount(bool rmb) { return rmb ? FestMgr().CurCumuRmbMoneyNum : FestMgr().CurCumuMoneyNum; }
// The claimed state is looked up by the tier's target amount, which thus serves as its id; the
// money and diamond records are separate.
bool ChargeClaimed(bool rmb, int32_t target) { return rmb ? FestMgr().GetRmbGiftIsRwardByDangwei(target) : FestMgr().GetGiftIsRwardByDangwei(target); }

}  // namespace

void HolidayTotalChargRMBGiftUIItem::ScriptGenerator() {
    HolidayTierRow::ScriptGenerator();
    if (m_btnGet) m_btnGet->onClick.AddListener([this] { OnClickGetBtn(); });
}

void HolidayTotalChargRMBGiftUIItem::SetValue(const HolidayChargeTier& tier, bool isRmb) {
    // A tier without rewards leaves the row untouched, including the target a click would claim.
    if (tier.rewards == nullptr) return;
    m_hasTier = true;
    m_isRmb = isRmb;
    m_target = tier.target;
    const int32_t amount = ChargeAmount(isRmb);
    const bool claimed = ChargeClaimed(isRmb, m_target);
    if (tier.title) ShopUi::SetText(m_textTitle.get(), *tier.title);
    if (isRmb) {
        WidgetUtil::SetActive(m_imgCostType.get(), false);
        ShopUi::SetText(m_textCostNum.get(), TextConfigMgr::Instance().GetText(kTextMoney, m_target));
    } else {
        // Switched on explicitly, matching the money branch that hides it. Diamonds show an icon
        // and a bare number; money shows a formatted text instead.
        WidgetUtil::SetActive(m_imgCostType.get(), true);
        FestSprite(m_imgCostType.get(), UICommonCfg::GetCurrencyIconName(kCurrencyDiamond, false));
        ShopUi::SetText(m_textCostNum.get(), std::to_string(m_target));
    }
    // The reached amount is capped: 500 charged towards a target of 300 reads 300/300, and a tier
    // counts as reached at exactly its target.
    ShopUi::SetText(m_textProgress.get(), StringFormat::Format(amount < m_target ? "<color=#D5330E>{0}</color>/<color=#443B29>{1}</color>"
                                                                                 : "<color=#1B9256>{0}</color>/<color=#443B29>{1}</color>",
                                                               std::min(amount, m_target), m_target));
    WidgetUtil::SetActive(m_textProgress.get(), !claimed);
    // Stays true after claiming, since it compares amounts alone; ShowTier hides the button for
    // claimed tiers.
    m_isCanGet = amount >= m_target;
    ShowTier(m_isCanGet, claimed, *tier.rewards);
}

void HolidayTotalChargRMBGiftUIItem::OnClickGetBtn() {
    // Both flags start false, so a row that was never filled ignores clicks.
    if (!m_hasTier || !m_isCanGet) return;
    // Money and diamond recharge are separate activities with separate end times, so the check has
    // to use the same kind as the request below.
    if (!ActivityDataMgr::Instance().IsActivtyOpen(m_isRmb ? FestAct::kRmbCumuCharge : FestAct::kCumuCharge)) return ShopUi::ShowTipText(FestText::kEnded);
    if (m_isRmb)
        HolidayActNetMgr::Instance().SendGetRmbCumuChargeAwardReq(m_target);
    else
        HolidayActNetMgr::Instance().SendGetCumuChargeAwardReq(m_target);
}

void HolidayTotalChargRMBGiftUI::RegisterEvent() {
    HolidayListPage::RegisterEvent();
    AddUIEvent(IHolidayActUI_Event::UpdataTotalChargeData(), [this] { Refresh(); });
}

void HolidayTotalChargRMBGiftUI::OnCreate() {
    WidgetUtil::SetActive(m_itemGo.get(), false);
    // The answers arrive later through the update event; the Refresh below meanwhile draws
    // whatever the data module already holds.
    HandChargeDataReq();
    if (auto left = FestActivityLeft(IsRmb() ? FestAct::kRmbCumuCharge : FestAct::kCumuCharge))
        m_countdown.Start(m_textTime.get(), std::move(left), FestText::kTimeLeft, FormatTimeType::ChineseDayHourMinSecType,
                          IsRmb() ? "RmbTotalChargGiftUI" : "TotalChargGiftUI");
    Refresh();
    UpdateBannerImg();
}

void HolidayTotalChargRMBGiftUI::HandChargeDataReq() {
    HolidayActNetMgr& net = HolidayActNetMgr::Instance();
    // IsRmb must choose the same kind here as in Refresh, or the page would request one set of
    // tiers and display the other.
    if (IsRmb()) {
        net.SendGetRmbCumuChargeConfReq();
        net.SendGetRmbCumuChargeDataReq();
    } else {
        net.SendGetCumuChargeConfReq();
        net.SendGetCumuChargeDataReq();
    }
}

namespace {

// Lists the data module's tiers as the page's rows, sorted as a copy.
template <class T>
void SortChargeTiers(const std::vector<std::unique_ptr<T>>& tiers, bool rmb, std::vector<HolidayChargeTier>& rows) {
    rows.clear();
    // The braces follow the field order of HolidayChargeTier. Title and rewards point into the
    // module's records, so the rows must be rebuilt when those records are replaced.
    for (const auto& e : tiers) rows.push_back({e->CumuMoneyNum, &e->ShowText, &e->BootyAwardList});
    // Read once, so every comparison in the sort measures against the same amount; the claimed
    // states are looked up per comparison.
    const int32_t amount = ChargeAmount(rmb);
    std::stable_sort(rows.begin(), rows.end(), [&](const HolidayChargeTier& a, const HolidayChargeTier& b) {
        return HolidayChargeTierBefore(a.target, b.target, amount, ChargeClaimed(rmb, a.target), ChargeClaimed(rmb, b.target));
    });
}

}  // namespace

void HolidayTotalChargRMBGiftUI::Refresh() {
    // The two lists hold different record types, which is why the sorting is a template that
    // reduces both to HolidayChargeTier. m_totalChargeGiftList is a reference to m_entries, so
    // filling it is what gives ShowRows its rows.
    if (IsRmb())
        SortChargeTiers(FestMgr().CumuChargeRmbActEntryList(), true, m_totalChargeGiftList);
    else
        SortChargeTiers(FestMgr().CumuChargeActEntryList(), false, m_totalChargeGiftList);
    ShowRows();
}

}  // namespace KyvGame
