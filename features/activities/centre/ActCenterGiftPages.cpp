// The commodity cards of the level-limited and new-player gifts, their gift page with its kind tabs,
// and the new-gift page with its countdown.
#include <algorithm>
#include <string>

#include "config/mgr/ConfigHooks.h"
#include "config/mgr/FuncOpenCfgMgr.h"
#include "config/schema/EventActivity.h"
#include "core/events/GameEvent.h"
#include "core/events/schema/LogicEvents.h"
#include "core/events/schema/UIEventsAToH.h"
#include "core/events/schema/UIEventsHToZ.h"
#include "core/text/TextConfigMgr.h"
#include "core/util/StringFormat.h"
#include "core/util/TimeUtil.h"
#include "engine/ui/RectTransform.h"
#include "features/activities/centre/ActCenterPages.h"
#include "features/shop/ActivityDataMgr.h"
#include "features/shop/AdDataMgr.h"
#include "features/shop/ShopDataMgr.h"
#include "features/shop/ShopNetMgr.h"
#include "features/shop/ShopUtil.h"
#include "features/welfare/core/WelfareDataMgr.h"
#include "features/welfare/core/WelfareNetMgr.h"
#include "session/player/ActorHelper.h"
#include "session/player/ItemHelper.h"
#include "ui/common/CommonDialogs.h"
#include "ui/common/RewardItem.h"
#include "ui/common/UICommonCfg.h"
#include "ui/common/WidgetUtil.h"
#include "ui/framework/UIManager.h"
#include "ui/framework/UISys.h"

namespace KyvGame {

namespace {

using Kind = LevelLimitGiftType;

// Holds together what belongs to one gift kind: func gates the tab and supplies its name, activity
// must be open for the tab to appear, dot is its red mark, and leftText and background dress the
// cards. A new kind needs a row here before it can get a tab.
struct KindRow {
    Kind kind;
    int32_t func;
    int32_t activity;
    RedNoteNotify dot;
    int32_t leftText;
    const char* background;
};

// The order of the rows is the order of the tabs, and the first kind that is open becomes the
// selected one.
constexpr KindRow kKinds[] = {
    {Kind::Daily, 357, 8, RedNoteNotify::RedDailyGift, 20680001, "lb_kadi2"},
    {Kind::Weekly, 371, 41, RedNoteNotify::RedWeeklyGift, 20680003, "lb_kadi3"},
    {Kind::Monthly, 372, 42, RedNoteNotify::RedMonthlyGift, 20680004, "lb_kadi0"},
};

// Returns a pointer into the constant table, or null for a kind without a row, such as None.
// Callers have to check it.
const KindRow* KindOf(Kind kind) {
    for (const KindRow& r : kKinds)
        if (r.kind == kind) return &r;
    return nullptr;
}

constexpr uint32_t kGoodFree = static_cast<uint32_t>(ResDef::LevelLimitGiftGoodType::LEVEL_LIMIT_GIFT_TYPE_FREE);
constexpr uint32_t kGoodMoney = static_cast<uint32_t>(ResDef::LevelLimitGiftGoodType::LEVEL_LIMIT_GIFT_TYPE_RMB);
constexpr uint32_t kGoodCurrency = static_cast<uint32_t>(ResDef::LevelLimitGiftGoodType::LEVEL_LIMIT_GIFT_TYPE_CURRENCY);
constexpr int32_t kActNewGift = 43;
constexpr int32_t kTextActClosed = 20010111;
constexpr int32_t kGiftSoldOut = 20650003;
constexpr int32_t kGiftNoGoods = 20030005;
constexpr int32_t kTextHeroBagFull = 21041394;
constexpr int32_t kTextHeroBagTitle = 21041395;
constexpr int32_t kTextConfirm = 20010001;

// While no hook is installed, functions count as open.
bool GiftFuncOpen(int32_t func) { return !ConfigHooks::CheckFuncOpen || ConfigHooks::CheckFuncOpen(func, false); }

// The case values are the activity numbers from kKinds. 0 means no advertisement, which is what
// the new-gift activity 43 gets, so its free cards are claimed directly.
int32_t AdTypeOfActivity(int32_t act) {
    switch (act) {
        case 8: return 12;
        case 42: return 14;
        case 41: return 13;
        default: return 0;
    }
}

// The counts are unsigned, so 3 minus 5 would wrap to over four billion. The test turns any count
// at or past the limit into 0 left.
uint32_t Left(uint32_t max, uint32_t bought) { return bought < max ? max - bought : 0; }

// Not sold out first, each group by order; a count past the limit is not sold out here.
template <class Count>
bool OfferBefore(const net::CSLevelLimitGiftCfgEntry& a, const net::CSLevelLimitGiftCfgEntry& b, Count count) {
    const bool sa = a.MaxBuyCnt == count(a), sb = b.MaxBuyCnt == count(b);
    // When just one of the two is sold out, a goes first if that one is b. Two equal offers give
    // false both ways, as the sort requires.
    if (sa != sb) return sb;
    return a.GiftOrder < b.GiftOrder;
}

template <class Count>
std::vector<const net::CSLevelLimitGiftCfgEntry*> SortOffers(std::vector<const net::CSLevelLimitGiftCfgEntry*> list, Count count) {
    // Works on the vector passed by value, so the caller's order is untouched. The entries are
    // dereferenced without a check and must not be null; RefreshCurrentChildPage drops empty ones
    // before it calls.
    std::stable_sort(list.begin(), list.end(), [&](const auto* a, const auto* b) { return OfferBefore(*a, *b, count); });
    return list;
}

}  // namespace

// ---- one card

void GiftCommodityCardItem::ScriptGenerator() {
    const std::string c = "content/m_imgBg";
    m_imgBg = FindChildComponent<Engine::Image>(c);
    m_textGiftName = FindChildComponent<Engine::Text>(c + "/m_textGiftName");
    m_btnClick = FindChildComponent<Engine::Button>(c + "/m_btnClick");
    m_tfPrize = FindChild(c + "/m_tfPrize");
    m_tfReward = FindChild(c + "/m_tfReward");
    m_textLimt = FindChildComponent<Engine::Text>(c + "/imgLimtBg/m_textLimt");
    m_textPrice = FindChildComponent<Engine::Text>(c + "/m_textPrice");
    m_imgCurrency = FindChildComponent<Engine::Image>(c + "/m_textPrice/m_imgCurrency");
    m_goDiscount = ShopUi::ObjectOf(FindChild(c + "/m_goDiscount"));
    m_textDiscount = FindChildComponent<Engine::Text>(c + "/m_goDiscount/m_textDiscount");
    m_goLable = ShopUi::ObjectOf(FindChild(c + "/m_goLable"));
    m_textLable = FindChildComponent<Engine::Text>(c + "/m_goLable/m_textLable");
    m_goFreeRed = ShopUi::ObjectOf(FindChild(c + "/m_goFreeRed"));
    m_goADBuy = ShopUi::ObjectOf(FindChild(c + "/m_goADBuy"));
    m_goOutOfStock = ShopUi::ObjectOf(FindChild("content/m_goOutOfStock"));
}

void GiftCommodityCardItem::BindMemberProperty() {
    if (m_btnClick) m_btnClick->onClick.AddListener([this] { OnClickClickBtn(); });
}

// The activity number has to be set before FillData, which derives the advertisement type from it;
// the click later uses it for the open check and the request. Purchases are counted by goods ID
// for these gifts.
void GiftCommodityCardItem::SetValue(const net::CSLevelLimitGiftCfgEntry& offer, Kind kind) {
    m_curActType = WelfareDataMgr::GetActivityTypeByGiftType(static_cast<int32_t>(kind));
    const uint32_t bought = WelfareDataMgr::Instance().GetBuyCntByGoodsID(offer.GoodID);
    if (!FillData(&offer, bought)) return;
    const KindRow* row = KindOf(kind);
    if (row == nullptr) return;
    ShopUi::SetText(m_textLimt.get(), TextConfigMgr::Instance().GetText(row->leftText, Left(offer.MaxBuyCnt, bought)));
    ShopUi::SetSprite(m_imgBg.get(), row->background);
}

// The new-gift version counts purchases by DangWei and not by goods ID, so the number must come
// from the matching lookup. The rest of the card is filled by the same FillData.
void GiftCommodityCardItem::SetValue(const net::CSLevelLimitGiftCfgEntry& offer, DailyActCenterPageType page) {
    if (page == DailyActCenterPageType::NewGift) m_curActType = kActNewGift;
    const uint32_t bought = WelfareDataMgr::Instance().GetNewWelfareGiftBuyCntByDangwei(offer.DangWei);
    if (!FillData(&offer, bought)) return;
    ShopUi::SetText(m_textLimt.get(), TextConfigMgr::Instance().GetText(kTextNewGiftLeft, Left(offer.MaxBuyCnt, bought)));
    ShopUi::SetSprite(m_imgBg.get(), "lb_kadi5");
}

// Fills what both card kinds share and leaves the remaining-count text and the background to the
// callers. The offer is copied into m_data first, and the click handler works from that copy
// later.
bool GiftCommodityCardItem::FillData(const net::CSLevelLimitGiftCfgEntry* offer, uint32_t bought) {
    if (offer == nullptr) return false;
    m_data = std::make_unique<net::CSLevelLimitGiftCfgEntry>();
    offer->CopyTo(*m_data);
    const net::CSLevelLimitGiftCfgEntry& e = *m_data;
    ShopUi::SetText(m_textGiftName.get(), e.Title);
    // Cards are refilled in place, so whatever the previous offer left behind is undone first.
    // Otherwise a card that showed an advertisement could keep its mark, and its type, for an
    // offer that has to be paid for.
    m_adType = 0;
    m_goodType = e.GoodType;
    WidgetUtil::SetActive(m_goADBuy.get(), false);
    WidgetUtil::SetActive(m_textPrice.get(), true);
    if (m_goodType == kGoodCurrency) {
        ShopUi::SetSprite(m_imgCurrency.get(), UICommonCfg::GetCurrencyIconName(static_cast<int32_t>(e.CurrencyType), false));
        ShopUi::SetText(m_textPrice.get(), std::to_string(e.CurrencyCnt));
    } else if (m_goodType == kGoodMoney) {
        if (const net::CSGoodsInfoEntry* goods = ShopDataMgr::Instance().GetGoodInfo(e.GoodID))
            ShopUi::SetText(m_textPrice.get(), ShopUi::MoneyPriceText(goods->Price, goods->ShowPrice1, goods->ShowPrice2));
    } else if (m_goodType == kGoodFree) {
        m_adType = AdTypeOfActivity(m_curActType);
        // Decides only which of the two labels shows now. m_adType stays set even if no
        // advertisement can be shown at the moment, and the click asks again.
        const bool ad = m_adType != 0 && AdDataMgr::Instance().CanShowAd(m_adType);
        WidgetUtil::SetActive(m_goADBuy.get(), ad);
        WidgetUtil::SetActive(m_textPrice.get(), !ad);
        ShopUi::SetText(m_textPrice.get(), TextConfigMgr::Instance().GetText(kTextFree));
    }
    // Kept for the click handler, which does not count again. It is therefore as fresh as the last
    // refresh of the card.
    m_isCanBuy = bought < e.MaxBuyCnt;
    WidgetUtil::SetActive(m_goOutOfStock.get(), !m_isCanBuy);
    WidgetUtil::SetActive(m_goFreeRed.get(), m_goodType == kGoodFree && m_isCanBuy);

    m_awardList.clear();
    if (m_prize) {
        // The prize icon is not part of the pool below, so it is removed here and created again
        // only if the new offer has a prize.
        m_prize->Destroy();
        m_prize = nullptr;
    }
    const net::CSBootyAwardItem* prizeAward = nullptr;
    const int n = std::clamp<int>(e.BootyAwardList.AwardItemCnt, 0, static_cast<int>(e.BootyAwardList.AwardItem.size()));
    for (int i = 0; i < n; ++i) {
        const net::CSBootyAwardItem& a = e.BootyAwardList.AwardItem[static_cast<size_t>(i)];
        // The first award whose ID equals SuperBootyItem becomes the prize and leaves the ordinary
        // list. With IDs 11, 12, 12 and a prize ID of 12, one 12 is the prize and the list keeps
        // 11 and 12. The pointer refers to the card's own copy, so it lives as long as m_data.
        if (prizeAward == nullptr && static_cast<uint32_t>(a.AwardItemID) == e.SuperBootyItem) {
            prizeAward = &a;
            continue;
        }
        m_awardList.push_back(std::make_unique<net::CSBootyAwardItem>());
        a.CopyTo(*m_awardList.back());
    }
    if (prizeAward && m_tfPrize) {
        m_prize = CreateWidgetByType<RewardItem>(m_tfPrize.get(), true);
        if (m_prize) m_prize->InitItem(prizeAward, true, true);
    }
    // The prize sits at 10 when it stands alone and at 40.9 when ordinary rewards share the card
    // with it.
    if (auto* rect = Engine::RectTransform::Of(m_tfPrize.get())) rect->SetAnchoredPosition(m_awardList.empty() ? Engine::Vector2{0, 10} : Engine::Vector2{0, 40.9f});
    AdjustIconNum<RewardItem>(&m_rewardItems, static_cast<int>(m_awardList.size()), m_tfReward.get());
    for (size_t i = 0; i < m_awardList.size() && i < m_rewardItems.size(); ++i) {
        if (m_rewardItems[i] == nullptr) continue;
        if (m_rewardItems[i]->transform()) m_rewardItems[i]->transform()->SetLocalScale({0.5f, 0.5f, 0.5f});
        m_rewardItems[i]->InitItem(m_awardList[i].get(), true, true);
    }
    // A sold-out card shows no discount, even if the offer has one.
    WidgetUtil::SetActive(m_goDiscount.get(), e.Discount > 0 && m_isCanBuy);
    ShopUi::SetText(m_textDiscount.get(), StringFormat::Format("{0}", e.Discount));
    WidgetUtil::SetActive(m_goLable.get(), !e.Label.empty());
    if (!e.Label.empty()) ShopUi::SetText(m_textLable.get(), e.Label);
    return true;
}

// The checks run from the general to the particular: activity open, offer present, not sold out,
// room for heroes, and only then the payment. Each failed check ends the click before anything is
// sent or charged.
void GiftCommodityCardItem::OnClickClickBtn() {
    if (!ActivityDataMgr::Instance().IsActivtyOpen(m_curActType)) return ShopUi::ShowTipText(kTextActClosed);
    if (m_data == nullptr) return;
    if (!m_isCanBuy) return ShopUi::ShowTipText(kGiftSoldOut);
    const net::CSLevelLimitGiftCfgEntry& e = *m_data;
    // Has to come before the payment branches, so that nothing is paid for while the heroes in the
    // reward cannot be received. The dialog's button closes the activity window and moves on to
    // another one.
    if (!ItemHelper::CheckAttachDropHeroIsEligible(e.BootyAwardList)) {
        TextConfigMgr& t = TextConfigMgr::Instance();
        // The callback captures nothing from the card, so it still works if the card is gone by
        // the time the button is pressed.
        auto param = std::make_shared<CommonButtonTipUIParam>(t.GetText(kTextHeroBagFull), t.GetText(kTextHeroBagTitle), t.GetText(kTextConfirm), [] {
            if (UIManager* mgr = UISys::Mgr()) mgr->CloseWindow<DailyActCenterUI>();
            if (auto* e = GameEvent::Get<IDrawCardUI>()) e->OnJumpToOtherUI();
        });
        if (auto* ui = GameEvent::Get<ICommUI>()) ui->ShowCommonButtonTipUI(param);
        return;
    }
    switch (m_goodType) {
        case kGoodCurrency:
            if (!ActorHelper::CheckCurrencyEnough(static_cast<int32_t>(e.CurrencyType), e.CurrencyCnt, true)) return;
            break;
        // Real-money goods go through the shop's charge check and return here. They must not fall
        // through to the gift request at the end, which serves the currency and free offers only.
        case kGoodMoney:
            if (const net::CSGoodsInfoEntry* goods = ShopDataMgr::Instance().GetGoodInfo(e.GoodID))
                ShopNetMgr::Instance().ChargeCheckReq(goods->GoodsID);
            else
                ShopUi::ShowTipText(kGiftNoGoods, e.GoodID);
            return;
        case kGoodFree:
            if (m_adType != 0 && AdDataMgr::Instance().IsCanWatchAD(m_adType, false)) {
                // The extra data is a small JSON text built by hand; for type 12 it reads
                // {"Extra":"12"}. With an advertisement the claim request is not sent from here.
                AdDataMgr::Instance().ShowAd(m_adType, R"({"Extra":")" + std::to_string(m_adType) + R"("})", false);
                return;
            }
            break;
        // An unknown goods type sends nothing.
        default: return;
    }
    WelfareNetMgr::Instance().SendLevelLimitGiftBuyReq(static_cast<uint32_t>(m_curActType), e.DangWei, e.GiftType);
}

// ---- the gift page

void ActCenterGiftPage::ScriptGenerator() {
    m_tfTabContent = FindChild("imgTabBg/m_tfTabContent");
    m_itemTab = ShopUi::ObjectOf(FindChild("imgTabBg/m_tfTabContent/m_itemTab"));
    m_tfCommodityContent = FindChild("Scroll View/Viewport/m_tfCommodityContent");
    m_itemCommodityCard = ShopUi::ObjectOf(FindChild("Scroll View/Viewport/m_tfCommodityContent/m_itemCommodityCard"));
    WidgetUtil::SetActive(m_itemTab.get(), false);
    WidgetUtil::SetActive(m_itemCommodityCard.get(), false);
}

void ActCenterGiftPage::RegisterEvent() {
    AddUIEvent(IWelfareUI_Event::UpdataLevelLimitGift(), [this] { RefreshCurrentChildPage(); });
    // A change in the advertisement data can switch a free card between its advertisement mark and
    // its free text, so the cards are filled again.
    AddUIEvent(IADLogic_Event::OnADDataChange(), [this] { RefreshCurrentChildPage(); });
}

void ActCenterGiftPage::OnCreate() {
    for (const KindRow& r : kKinds) CreateTabByType(r.kind);
}

// Leaves the tab out when the function or activity is closed, or when the function has no config
// to take the name from. This is decided once, when the page is created.
void ActCenterGiftPage::CreateTabByType(Kind kind) {
    const KindRow* row = KindOf(kind);
    if (row == nullptr || !GiftFuncOpen(row->func) || !ActivityDataMgr::Instance().IsActivtyOpen(row->activity)) return;
    const ResDef::FuncOpenConfig* cfg = FuncOpenCfgMgr::Instance().GetFuncOpenCfg(static_cast<uint32_t>(row->func));
    if (cfg == nullptr || !m_itemTab) return;
    auto* tab = CreateWidgetByTemplate<DailyActCenterTabItem>(m_itemTab.get(), m_tfTabContent.get(), true);
    if (tab == nullptr) return;
    tab->UpdateTabName(cfg->FuncName, true);
    tab->SetRedNote(false);
    tab->SetState(false);
    tab->BindClickEvent([this, kind](SwitchTabItem* t) { OnTabItemClick(static_cast<DailyActCenterTabItem*>(t), kind); }, static_cast<int32_t>(kind));
    tab->SetNofityType(row->dot, false);
    m_allTapItemList.push_back(tab);
    m_tabKinds.emplace_back(kind, tab);
    // The first tab that passes the checks selects itself. It can already be found by then,
    // because it was entered in both lists just before.
    if (m_curTabItem == nullptr) OnTabItemClick(tab, kind);
}

// A click on the open kind changes nothing. Otherwise the old tab is switched off before
// m_curTabItem is overwritten, and the kind is stored before the refresh, which filters the offers
// by it.
void ActCenterGiftPage::OnTabItemClick(DailyActCenterTabItem* tab, Kind kind) {
    if (kind == m_curGiftType) return;
    if (m_curTabItem) m_curTabItem->SetState(false);
    if (tab) tab->SetState(true);
    m_curGiftType = kind;
    m_curTabItem = tab;
    RefreshCurrentChildPage();
}

// Opens a kind from outside as if its tab had been clicked. If the kind has no tab, the present
// one stays open.
void ActCenterGiftPage::ShowTabInfo(Kind kind) {
    for (const auto& [k, tab] : m_tabKinds)
        if (k == kind) return OnTabItemClick(tab, k);
}

void ActCenterGiftPage::RefreshCurrentChildPage() {
    // None means that no tab has been opened, so an event arriving then has nothing to redraw.
    if (m_curGiftType == Kind::None) return;
    std::vector<const net::CSLevelLimitGiftCfgEntry*> offers;
    for (const auto& e : WelfareDataMgr::Instance().LimitGiftAllCfgs())
        if (e && e->GiftType == static_cast<uint32_t>(m_curGiftType)) offers.push_back(e.get());
    // The list holds pointers into the welfare data and is built anew on each refresh. The cards
    // copy what they need in SetValue, so they do not rely on it afterwards.
    m_curGiftCfgList = SortOffers(std::move(offers), [](const net::CSLevelLimitGiftCfgEntry& e) { return WelfareDataMgr::Instance().GetBuyCntByGoodsID(e.GoodID); });
    AdjustIconNum<GiftCommodityCardItem>(&m_itemList, static_cast<int>(m_curGiftCfgList.size()), m_tfCommodityContent.get(), m_itemCommodityCard.get());
    for (size_t i = 0; i < m_curGiftCfgList.size() && i < m_itemList.size(); ++i)
        if (m_itemList[i]) m_itemList[i]->SetValue(*m_curGiftCfgList[i], m_curGiftType);
}

// ---- the new-gift page

void NewGiftPage::ScriptGenerator() {
    m_textTime = FindChildComponent<Engine::Text>("m_rectContainer/TiemBg/m_textTime");
    m_tfCommodityContent = FindChild("m_rectContainer/Scroll View/Viewport/m_tfCommodityContent");
    m_itemCommodityCard = ShopUi::ObjectOf(FindChild("m_rectContainer/Scroll View/Viewport/m_tfCommodityContent/m_itemCommodityCard"));
    WidgetUtil::SetActive(m_itemCommodityCard.get(), false);
}

void NewGiftPage::RegisterEvent() { AddUIEvent(IWelfareUI_Event::UpdateNewWelfareGift(), this, &NewGiftPage::RefreshAll); }

void NewGiftPage::OnPageShowed(int oldShowType, int newShowType) {
    ChildPageBase::OnPageShowed(oldShowType, newShowType);
    // Stored before the refresh, because each card receives the page type and takes its activity
    // number from it.
    m_type = static_cast<DailyActCenterPageType>(newShowType);
    RefreshAll();
}

void NewGiftPage::RefreshAll() {
    // Sorted in the welfare data's own list, so every reader sees the shown order.
    auto& offers = WelfareDataMgr::Instance().NewGiftCfgs();
    if (offers.empty()) return;
    const auto count = [](const net::CSLevelLimitGiftCfgEntry& e) { return WelfareDataMgr::Instance().GetNewWelfareGiftBuyCntByDangwei(e.DangWei); };
    std::stable_sort(offers.begin(), offers.end(), [&](const auto& a, const auto& b) {
        // Empty entries sort to the end, so the cards that do get filled stand together without a
        // gap.
        if (!a || !b) return a != nullptr && b == nullptr;
        return OfferBefore(*a, *b, count);
    });
    AdjustIconNum<GiftCommodityCardItem>(&m_newGiftUIItem, static_cast<int>(offers.size()), m_tfCommodityContent.get(), m_itemCommodityCard.get());
    for (size_t i = 0; i < offers.size() && i < m_newGiftUIItem.size(); ++i)
        if (m_newGiftUIItem[i] && offers[i]) m_newGiftUIItem[i]->SetValue(*offers[i], m_type);
}

// Works out the time left from the server clock on each update instead of counting down, so there
// is no timer to stop and no drift. The ended text appears in the very second of EndTime, since
// the comparison is strict.
void NewGiftPage::OnUpdate() {
    const net::CSActivityOpenEntry* entry = ActivityDataMgr::Instance().GetActivityEntry(kActNewGift);
    if (entry == nullptr) return;
    const int64_t now = TimeUtil::GetServerSeconds();
    if (now < static_cast<int64_t>(entry->EndTime))
        ShopUi::SetText(m_textTime.get(), TextConfigMgr::Instance().GetText(kTextTimeLeft, TimeUtil::GetFormatTime(static_cast<double>(entry->EndTime - now),
                                                                                                                   FormatTimeType::ChineseDayHourMinSecType, " : ")));
    else
        ShopUi::SetText(m_textTime.get(), TextConfigMgr::Instance().GetText(kTextEnded));
}

}  // namespace KyvGame
