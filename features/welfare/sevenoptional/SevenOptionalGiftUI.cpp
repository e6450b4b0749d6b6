/*
 * Shows the offers held by the data manager and lets the player pick one, pick a day in it and buy
 * that day's gift. OnCreate builds the widgets, then selection runs downwards: SelectHero loads an
 * offer into the day tabs and picks a day, SelectDay resolves that day's config and state, and
 * ShowDay paints the details. A change event repeats only the SelectDay step for the current tab.
 * The window keeps raw pointers to the manager's offers, configs and day entries and owns none of
 * them.
 */
#include "features/welfare/sevenoptional/SevenOptionalGiftUI.h"

#include <algorithm>
#include <string>

#include "core/app/DLogger.h"
#include "core/events/schema/UIEventsHToZ.h"
#include "core/text/TextConfigMgr.h"
#include "core/util/StringFormat.h"
#include "engine/ui/RectTransform.h"
#include "features/shop/ActivityDataMgr.h"
#include "features/shop/ShopDataMgr.h"
#include "features/shop/ShopNetMgr.h"
#include "features/shop/ShopUtil.h"
#include "features/welfare/sevenoptional/SevenOptionalGiftDataMgr.h"
#include "protocol/schema/OptionalChapterGift.h"
#include "protocol/schema/Shop.h"
#include "ui/common/CommonWidgetHooks.h"
#include "ui/common/RewardItem.h"
#include "ui/common/UIJumpMgr.h"
#include "ui/common/WidgetUtil.h"

namespace KyvGame {

namespace {

constexpr uint32_t kHeroPictureBookTab = 2;
constexpr const char* kDaySelected = "qrlb_img_05";
constexpr const char* kDayUnselected = "qrlb_img_04";
// In tab order: the name at index i belongs to m_itemDayInfo[i], and that tab shows the offer's
// config at position i. The array needs as many names as m_itemDayInfo has slots, since
// ScriptGenerator indexes both with one counter.
constexpr const char* kDayObjects[] = {"m_itemOneDayInfo", "m_itemTwoDayInfo", "m_itemThreeDayInfo", "m_itemFourDayInfo",
                                       "m_itemFiveDayInfo", "m_itemSixDayInfo", "m_itemSevenDayInfo"};

Engine::SceneObject* SevenObj(UIWindowBase& w, std::string_view path) { return ShopUi::ObjectOf(w.FindChild(path)); }

}  // namespace

// ---- widgets

void OptionalGiftHeroItem::ScriptGenerator() { m_dimgHero = FindChildComponent<WukGame::WukImage>("m_dimgHero"); }

void OptionalGiftHeroItem::OnCreate() {
    m_btnItem = OwnComponent<WukGame::UIButton>();
    if (m_btnItem) m_btnItem->onClick.AddListener([this] { OnClickItemBtn(); });
}

void OptionalGiftHeroItem::SetValue(int index, SevenOptionalGiftData* giftData) {
    m_index = index;
    m_giftData = giftData;
    // Starts out unselected; SelectHero repaints all portraits once an offer is chosen.
    SetImage(nullptr);
}

void OptionalGiftHeroItem::SetImage(const SevenOptionalGiftData* selected) {
    if (m_giftData == nullptr) return;
    // Compares activity ids, so every portrait can be handed the same selected offer and at most
    // the matching one lights up. Null means nothing is selected.
    const bool on = selected != nullptr && selected->ActivityId == m_giftData->ActivityId;
    ShopUi::SetSprite(m_dimgHero.get(), on ? m_giftData->GetSelectIconName() : m_giftData->GetUnSelectIconName());
}

void OptionalGiftDayInfoItem::ScriptGenerator() {
    m_dimgDay = FindChildComponent<WukGame::WukImage>("m_dimgDay");
    m_textDay = FindChildComponent<Engine::Text>("m_textDay");
}

// A null config hides the tab and makes Config() null, which SelectDay refuses, so a tab without a
// gift cannot become the current day.
void OptionalGiftDayInfoItem::SetValue(const net::CSOptionalGiftCfgEntry* config) {
    m_config = config;
    Show(config != nullptr);
    if (config == nullptr) return;
    ShopUi::SetText(m_textDay.get(), config->TagName);
    ShopUi::SetSprite(m_dimgDay.get(), kDayUnselected);
}

void OptionalGiftDayInfoItem::SetSelectImg(const net::CSOptionalGiftCfgEntry* current) {
    // Identity is the config's address, not its gift id. That works because the model keeps each
    // config at a fixed address and overwrites it in place.
    ShopUi::SetSprite(m_dimgDay.get(), current != nullptr && current == m_config ? kDaySelected : kDayUnselected);
}

void OptionGiftAwardItem::ScriptGenerator() { m_tfAward = FindChild("m_tfAward"); }

void OptionGiftAwardItem::SetValue(const net::CSBootyAwardItem& awardItem) {
    // The reward widget is created on first use and kept, so showing another day refills it
    // instead of stacking a second one under m_tfAward.
    if (m_rewardItem == nullptr && m_tfAward) m_rewardItem = CreateWidgetByType<RewardItem>(m_tfAward.get(), true);
    if (m_rewardItem) m_rewardItem->InitItem(&awardItem, true, true);
}

// ---- window

void SevenOptionalGiftUI::ScriptGenerator() {
    m_goDayInfo = SevenObj(*this, "m_goDayInfo");
    m_tfDayInfo = FindChild("m_goDayInfo/m_tfDayInfo");
    for (size_t i = 0; i < m_itemDayInfo.size(); ++i) m_itemDayInfo[i] = SevenObj(*this, std::string("m_goDayInfo/m_tfDayInfo/") + kDayObjects[i]);
    m_btnShowHeroInfo = FindChildComponent<Engine::Button>("m_btnShowHeroInfo");
    m_goAwardList = SevenObj(*this, "m_goAwardList");
    m_tfAwardList = FindChild("m_goAwardList/m_tfAwardList");
    m_itemOptionGiftAward = SevenObj(*this, "m_goAwardList/m_tfAwardList/m_itemOptionGiftAward");
    m_textBuyDesc = FindChildComponent<Engine::Text>("m_textBuyDesc");
    m_btnBuy = FindChildComponent<Engine::Button>("m_btnBuy");
    m_textBuy = FindChildComponent<Engine::Text>("m_btnBuy/m_textBuy");
    m_btnAlreadyBuy = FindChildComponent<Engine::Button>("m_btnAlreadyBuy");
    m_btnNoOpenBuy = FindChildComponent<Engine::Button>("m_btnNoOpenBuy");
    m_goDescInfo = SevenObj(*this, "m_goDescInfo");
    m_textDesc1 = FindChildComponent<Engine::Text>("m_goDescInfo/m_textDesc1");
    m_textDesc2 = FindChildComponent<Engine::Text>("m_goDescInfo/m_textDesc2");
    m_btnClose = FindChildComponent<Engine::Button>("m_btnClose");
    m_goHeroInfo = SevenObj(*this, "m_goHeroInfo");
    m_tfHeroContent = FindChild("m_goHeroInfo/m_scrollHero/m_tfHeroContent");
    m_itemOptionalGiftHero = SevenObj(*this, "m_goHeroInfo/m_scrollHero/m_tfHeroContent/m_itemOptionalGiftHero");
    m_btnLeftHero = FindChildComponent<Engine::Button>("m_goHeroInfo/m_btnLeftHero");
    m_btnRightHero = FindChildComponent<Engine::Button>("m_goHeroInfo/m_btnRightHero");
    m_textDiscount = FindChildComponent<Engine::Text>("m_textDiscount");
}

void SevenOptionalGiftUI::BindMemberProperty() {
    if (m_btnClose) m_btnClose->onClick.AddListener([this] { Close(); });
    if (m_btnBuy) m_btnBuy->onClick.AddListener([this] { OnClickBuyBtn(); });
    if (m_btnLeftHero) m_btnLeftHero->onClick.AddListener([this] { MoveHero(-1); });
    if (m_btnRightHero) m_btnRightHero->onClick.AddListener([this] { MoveHero(1); });
    if (m_btnShowHeroInfo) m_btnShowHeroInfo->onClick.AddListener([this] {
            // No day has been selected yet, so there is no hero to open.
            if (m_curShowConfig == nullptr) return;
            // The parameters are read by position, so the tab must stay second and the hero id
            // third.
            const uint32_t params[] = {0, kHeroPictureBookTab, m_curShowConfig->HeroID};
            UIJumpTargets::Open("HeroMainUI", params);
        });
}

void SevenOptionalGiftUI::RegisterEvent() {
    // Selecting the current tab again looks its day entry up afresh, so a push that marks the gift
    // as bought swaps the buy button for the already-bought one. Without a selected tab there is
    // nothing to refresh.
    AddUIEvent(IWelfareUI_Event::UpdateSevenOptionalGiftData(), [this] {
        if (m_lastSelectDayInfoItem) SelectDay(m_lastSelectDayInfoItem);
    });
}

void SevenOptionalGiftUI::OnCreate() {
    // Null when the content is missing or is not a RectTransform; ScrollToIndex then does nothing.
    m_heroRect = dynamic_cast<Engine::RectTransform*>(m_tfHeroContent.get());
    // These two objects are the patterns given to AdjustIconNum for the award and hero widgets, so
    // they are hidden themselves.
    WidgetUtil::SetActive(m_itemOptionGiftAward.get(), false);
    WidgetUtil::SetActive(m_itemOptionalGiftHero.get(), false);
    const SevenOptionalGiftDataMgr& mgr = SevenOptionalGiftDataMgr::Instance();
    m_allGiftDataListDic = &mgr.GetAllGiftDataList();
    if (m_allGiftDataListDic->Empty()) {
        DLogger::Error("获取到的服务器数据为空，请检查");
        return;
    }
    // The raw pointers stay good when a later push adds offers, because the map holds each offer
    // by unique_ptr.
    for (const auto& [id, offer] : m_allGiftDataListDic->Items()) m_allGiftDataList.push_back(offer.get());
    WidgetUtil::SetActive(m_goHeroInfo.get(), m_allGiftDataList.size() > 1);
    for (const auto& obj : m_itemDayInfo)
        if (obj) m_dayInfoItemList.push_back(CreateWidget<OptionalGiftDayInfoItem>(obj.get(), true));
    for (OptionalGiftDayInfoItem* day : m_dayInfoItemList)
        if (day) day->BindClickEvent([this](OptionalGiftDayInfoItem* d) { SelectDay(d); });
    // One portrait per offer, in the same order as m_allGiftDataList. The index stored by SetValue
    // is therefore valid in both lists, which the arrows and the scrolling rely on.
    AdjustIconNum<OptionalGiftHeroItem>(&m_heroItemList, static_cast<int>(m_allGiftDataList.size()), m_tfHeroContent.get(), m_itemOptionalGiftHero.get());
    for (size_t i = 0; i < m_heroItemList.size(); ++i) {
        if (m_heroItemList[i] == nullptr) continue;
        m_heroItemList[i]->SetValue(static_cast<int>(i), m_allGiftDataList[i]);
        m_heroItemList[i]->BindClickEvent([this](OptionalGiftHeroItem* h) { SelectHero(h); });
    }
    // Selecting the first offer also fills the day tabs and picks a day, so the window opens with
    // its details painted. It comes before ScrollToIndex, which reads the index set here.
    if (!m_heroItemList.empty()) SelectHero(m_heroItemList.front());
    ScrollToIndex();
    CommonWidgetHooks::PlayUISound(kSoundFirstCharge);
}

// Makes an offer current and rebuilds everything below it. The two dictionaries must be set and
// the tabs given their configs before SelectDay is called, since SelectDay reads the tab's config
// and searches m_giftDataDic.
void SevenOptionalGiftUI::SelectHero(OptionalGiftHeroItem* item) {
    if (item == nullptr || item->GiftData() == nullptr) return;
    m_curShowHeroIndex = item->Index();
    m_curGiftData = item->GiftData();
    m_curSelectActId = m_curGiftData->ActivityId;
    m_curDay = m_curGiftData->CurDay;
    m_giftConfigDic = &m_curGiftData->GetGiftIdDataConfigDic();
    m_giftDataDic = &m_curGiftData->GetGiftIdDataEntryDic();
    m_lastSelectHeroItem = item;
    for (OptionalGiftHeroItem* h : m_heroItemList)
        if (h) h->SetImage(m_curGiftData);
    // Day widgets without a config of this offer are hidden; configs past seven have no widget.
    const auto& configs = m_giftConfigDic->Items();
    for (size_t i = 0; i < m_dayInfoItemList.size(); ++i)
        if (m_dayInfoItemList[i]) m_dayInfoItemList[i]->SetValue(i < configs.size() ? configs[i].second.get() : nullptr);
    // Picks the last config in list order that is already open: with open days 1 to 7 and current
    // day 3 this ends at index 2. When none is open yet it stays 0, so the first day is shown as
    // not yet available.
    size_t shown = 0;
    for (size_t i = 0; i < configs.size(); ++i)
        if (configs[i].second->OpenDay <= m_curDay) shown = i;
    if (shown < m_dayInfoItemList.size()) SelectDay(m_dayInfoItemList[shown]);
    const int n = static_cast<int>(m_allGiftDataList.size());
    // The arrows disappear at the ends of the strip: with two offers, index 0 shows only the right
    // one and index 1 only the left one.
    WidgetUtil::SetActive(m_btnLeftHero.get(), m_curShowHeroIndex > 0);
    WidgetUtil::SetActive(m_btnRightHero.get(), m_curShowHeroIndex < n - 1);
}

// Steps past either end are ignored rather than wrapped. The arrows scroll the strip after
// selecting, while a click on a portrait goes straight to SelectHero and leaves the strip where it
// is.
void SevenOptionalGiftUI::MoveHero(int step) {
    const int i = m_curShowHeroIndex + step;
    if (i < 0 || i >= static_cast<int>(m_heroItemList.size())) return;
    SelectHero(m_heroItemList[static_cast<size_t>(i)]);
    ScrollToIndex();
}

// Places the strip's content from the selected index; three or fewer offers leave it alone. The
// first three portraits use x = (n - 3) * 131.6, the last two the same value negated, and those
// between move by 266 per index. With 7 offers and index 4, x starts at 526.4, index 4 is below 5,
// and the result is 526.4 - 798 = -271.6. The middle case first occurs with six offers.
void SevenOptionalGiftUI::ScrollToIndex() {
    const int n = static_cast<int>(m_allGiftDataList.size());
    Engine::RectTransform* rect = m_heroRect;
    if (n <= 3 || rect == nullptr) return;
    const int i = m_curShowHeroIndex;
    float x = static_cast<float>(n - 3) * 131.6f;
    if (i >= 3) x = i >= n - 2 ? -x : x - static_cast<float>(266 * i - 266);
    // Only x is set; y is carried over from the current position.
    rect->SetAnchoredPosition({x, rect->anchoredPosition().y});
}

void SevenOptionalGiftUI::SelectDay(OptionalGiftDayInfoItem* item) {
    if (item == nullptr || item->Config() == nullptr || m_giftDataDic == nullptr) return;
    m_curShowConfig = item->Config();
    // Null when no day data for this gift has arrived; ShowDay then counts it as not bought.
    m_curShowEntry = m_giftDataDic->Find(m_curShowConfig->GiftID);
    // The previous tab is repainted first. If it is the same tab, or took over the new config when
    // the offer changed, both calls simply paint it as selected.
    if (m_lastSelectDayInfoItem) m_lastSelectDayInfoItem->SetSelectImg(m_curShowConfig);
    item->SetSelectImg(m_curShowConfig);
    m_lastSelectDayInfoItem = item;
    ShowDay();
}

// Needs m_curShowConfig to be set; SelectDay, its caller, assigns it just before.
void SevenOptionalGiftUI::ShowDay() {
    const net::CSOptionalGiftCfgEntry& cfg = *m_curShowConfig;
    // The received count is limited to the array, and a negative one becomes 0, before it is used
    // as widget count and index bound.
    const int n = std::clamp<int>(cfg.BootyAwardList.AwardItemCnt, 0, static_cast<int>(cfg.BootyAwardList.AwardItem.size()));
    AdjustIconNum<OptionGiftAwardItem>(&m_awardItemList, n, m_tfAwardList.get(), m_itemOptionGiftAward.get());
    for (int i = 0; i < n && i < static_cast<int>(m_awardItemList.size()); ++i)
        if (m_awardItemList[static_cast<size_t>(i)]) m_awardItemList[static_cast<size_t>(i)]->SetValue(cfg.BootyAwardList.AwardItem[static_cast<size_t>(i)]);
    // Exactly one of the three buttons is visible. On current day 3, a gift opening on day 5 shows
    // the not-open button, even if it were marked as bought; one opening on day 2 shows buy or
    // already-bought depending on BuyTime.
    const bool open = m_curDay >= cfg.OpenDay;
    const bool bought = m_curShowEntry != nullptr && m_curShowEntry->BuyTime != 0;
    WidgetUtil::SetActive(m_btnBuy.get(), open && !bought);
    WidgetUtil::SetActive(m_btnAlreadyBuy.get(), open && bought);
    WidgetUtil::SetActive(m_btnNoOpenBuy.get(), !open);
    TextConfigMgr& t = TextConfigMgr::Instance();
    // The day texts follow kDayBase consecutively, so day 5 uses kDayBase + 5. An open day outside
    // 1 to 7 falls back to the text of day 7.
    const int32_t dayText = cfg.OpenDay >= 1 && cfg.OpenDay <= 7 ? SevenOptionalText::kDayBase + static_cast<int32_t>(cfg.OpenDay) : SevenOptionalText::kDayBase + 7;
    ShopUi::SetText(m_textBuyDesc.get(), t.GetText(SevenOptionalText::kBuyDesc, t.GetText(dayText)));
    if (const net::CSGoodsInfoEntry* goods = ShopDataMgr::Instance().GetGoodInfo(cfg.ShopID)) {
        ShopUi::SetText(m_textDiscount.get(), StringFormat::Format("{0}%", goods->DiscountRate));
        ShopUi::SetText(m_textBuy.get(), ShopUi::MoneyPriceText(goods->Price, goods->ShowPrice1, goods->ShowPrice2));
    } else {
        DLogger::Error("====>找不到商品信息=>" + std::to_string(cfg.ShopID));
    }
    ShopUi::SetText(m_textDesc1.get(), cfg.TitleName1);
    ShopUi::SetText(m_textDesc2.get(), cfg.TitleName2);
}

// Checks in order that a day is selected, that the activity type is open and that the shop knows
// the goods, and only then starts the charge check. Each of the last two refusals shows its own
// tip, the goods one with the shop id. The buttons are not changed here; they follow the day data
// pushed later.
void SevenOptionalGiftUI::OnClickBuyBtn() {
    if (m_curShowConfig == nullptr) return;
    if (!ActivityDataMgr::Instance().IsActivtyOpen(SevenOptionalGiftDataMgr::kActivityType)) return ShopUi::ShowTipText(SevenOptionalText::kNotOpen);
    if (ShopDataMgr::Instance().GetGoodInfo(m_curShowConfig->ShopID) != nullptr) return ShopNetMgr::Instance().ChargeCheckReq(m_curShowConfig->ShopID);
    ShopUi::ShowTipText(SevenOptionalText::kNoGoods, m_curShowConfig->ShopID);
}

}  // namespace KyvGame
