/*
 * Shows a page of limited-purchase gifts beside a panel for the featured hero. The page borrows
 * the gift entries held by WelfareDataMgr, sorts them into m_order and gives each card one entry.
 * A card must get InitItem before UpdateSaleGiftData, because the second reads the entry and type
 * set by the first. Clicks branch on the gift type into a charge, a purchase request or an ad.
 * Welfare events then bring the page up to date: new data refills the cards, and new configuration
 * also rebuilds the hero panel.
 */
#include "features/summon/uppool/UpPoolSaleGiftUI.h"

#include <algorithm>
#include <string>
#include <utility>

#include "config/mgr/ActivityExtraCfgMgr.h"
#include "config/mgr/HeroConfigMgr.h"
#include "config/schema/EventActivity.h"
#include "config/schema/Hero.h"
#include "core/events/GameEvent.h"
#include "core/events/schema/UIEventsAToH.h"
#include "core/events/schema/UIEventsHToZ.h"
#include "core/services/BaseConfigInfo.h"
#include "core/services/UIUtil.h"
#include "core/text/TextConfigMgr.h"
#include "core/util/StringFormat.h"
#include "features/shop/ActivityDataMgr.h"
#include "features/shop/AdDataMgr.h"
#include "features/shop/ShopDataMgr.h"
#include "features/shop/ShopNetMgr.h"
#include "features/shop/ShopUtil.h"
#include "features/summon/uppool/UpPoolDataMgr.h"
#include "features/welfare/core/WelfareDataMgr.h"
#include "features/welfare/core/WelfareNetMgr.h"
#include "protocol/schema/ChargeGiftSignExchange.h"
#include "protocol/schema/Shop.h"
#include "session/player/ActorHelper.h"
#include "ui/common/BootyHelper.h"
#include "ui/common/CurrencyDisplayBlock.h"
#include "ui/common/RedNoteIcon.h"
#include "ui/common/RewardItem.h"
#include "ui/common/UICommonCfg.h"
#include "ui/common/WidgetUtil.h"
#include "ui/framework/kit/UISpriteHelper.h"

namespace KyvGame {

namespace {

constexpr int32_t kTextSaleLeft = 20680002;
constexpr int32_t kTextSaleClosed = 20010111;
constexpr int32_t kTextSaleSoldOut = 20650003;
constexpr int32_t kTextSaleNoGoods = 20030005;
// The three gift types are cast to uint32_t so they compare directly with GoodType. They decide
// both how the price area looks and what a click does.
constexpr uint32_t kSaleFree = static_cast<uint32_t>(ResDef::LevelLimitGiftGoodType::LEVEL_LIMIT_GIFT_TYPE_FREE);
constexpr uint32_t kSaleRmb = static_cast<uint32_t>(ResDef::LevelLimitGiftGoodType::LEVEL_LIMIT_GIFT_TYPE_RMB);
constexpr uint32_t kSaleCurrency = static_cast<uint32_t>(ResDef::LevelLimitGiftGoodType::LEVEL_LIMIT_GIFT_TYPE_CURRENCY);
// The item type under which BootyHelper looks up a hero, used with HeroID by the button on the
// left.
constexpr int32_t kSaleHeroBooty = 5;

Engine::SceneObject* SaleObject(UIWindowBase& w, const std::string& path) { return ShopUi::ObjectOf(w.FindChild(path)); }

// Purchases are counted per DangWei, so entries sharing a DangWei would share one count.
uint32_t Bought(const net::CSLevelLimitGiftCfgEntry& e) { return WelfareDataMgr::Instance().GetUpPoolGiftBuyCntByDangwei(e.DangWei); }

// Sold out is bought at or past the maximum, on the card and in the order alike.
bool SaleSoldOut(const net::CSLevelLimitGiftCfgEntry& e) { return Bought(e) >= e.MaxBuyCnt; }

// One reward icon showing an award, its click opening the award's details.
void ShowAward(RewardItem* item, const net::CSBootyAwardItem& award) {
    if (item == nullptr) return;
    item->InitItem(&award, false, true);
    // The click handler keeps the address of the award, not a copy. The gift entry that holds it
    // must therefore stay alive as long as the icon can be clicked.
    const net::CSBootyAwardItem* at = &award;
    item->BindClickEvent([at](UILoopItemWidget*) {
        if (auto data = BootyHelper::GetBaseShowData(*at)) BootyHelper::CommonClickFunc(data.get(), 0);
    });
}

}  // namespace

// ---- one card

void UpPoolSaleGiftUIItem::ScriptGenerator() {
    m_dimgBg = FindChildComponent<WukGame::WukImage>("m_dimgBg");
    m_textName = FindChildComponent<Engine::Text>("m_dimgBg/m_textName");
    m_tfRewardRoot = FindChild("m_dimgBg/m_tfRewardRoot");
    m_tfOtherRewardRoot = FindChild("m_dimgBg/m_tfOtherRewardRoot");
    m_textLeft = FindChildComponent<Engine::Text>("m_dimgBg/m_textLeft");
    m_rectCost = FindChild("m_dimgBg/m_rectCost");
    m_goCurrency = SaleObject(*this, "m_dimgBg/m_rectCost/m_goCurrency");
    m_imgCurrency = FindChildComponent<Engine::Image>("m_dimgBg/m_rectCost/m_goCurrency/m_imgCurrency");
    m_textCost = FindChildComponent<Engine::Text>("m_dimgBg/m_rectCost/m_textCost");
    m_btnBuy = FindChildComponent<Engine::Button>("m_dimgBg/m_btnBuy");
    m_goDiscount = SaleObject(*this, "m_dimgBg/m_goDiscount");
    m_textDiscount = FindChildComponent<Engine::Text>("m_dimgBg/m_goDiscount/m_textDiscount");
    m_goSoldOut = SaleObject(*this, "m_dimgBg/m_goSoldOut");
    m_btnADBuy = FindChildComponent<Engine::Button>("m_dimgBg/m_btnADBuy");
    m_imgADBuyIcon = FindChildComponent<Engine::Image>("m_dimgBg/m_btnADBuy/m_imgADBuyIcon");
    m_textADBuy = FindChildComponent<Engine::Text>("m_dimgBg/m_btnADBuy/m_textADBuy");
    m_goRedPoint = SaleObject(*this, "m_dimgBg/m_goRedPoint");
    if (m_btnBuy) m_btnBuy->onClick.AddListener([this] { OnClickBuyBtn(); });
    if (m_btnADBuy) m_btnADBuy->onClick.AddListener([this] { OnClickADBuyBtn(); });
}

void UpPoolSaleGiftUIItem::BindMemberProperty() {
    // The dot itself is switched on once and stays on. UpdateData shows or hides it through its
    // parent m_goRedPoint.
    if (!m_goRedPoint) return;
    if (RedNoteIcon* dot = CreateWidgetByType<RedNoteIcon>(m_goRedPoint->transform(), true)) dot->ShowRedNode(true);
}

void UpPoolSaleGiftUIItem::InitItem(const net::CSLevelLimitGiftCfgEntry& entry) {
    // Keeps a pointer into the caller's entry. After the entries are replaced, the card needs a
    // new InitItem before it is used again.
    m_cacheEntry = &entry;
    m_goodType = entry.GoodType;
    ShopUi::SetText(m_textName.get(), entry.Title);
    // Both price areas are hidden first, so a card refilled with another gift type does not keep
    // the previous type's controls. A type outside the three below shows neither.
    WidgetUtil::SetActive(m_rectCost.get(), false);
    WidgetUtil::SetActive(m_btnADBuy.get(), false);
    if (m_goodType == kSaleCurrency) {
        WidgetUtil::SetActive(m_rectCost.get(), true);
        WidgetUtil::SetActive(m_goCurrency.get(), true);
        ShopUi::SetSprite(m_imgCurrency.get(), UICommonCfg::GetCurrencyIconName(static_cast<int32_t>(entry.CurrencyType), false));
        ShopUi::SetText(m_textCost.get(), std::to_string(entry.CurrencyCnt));
    } else if (m_goodType == kSaleRmb) {
        WidgetUtil::SetActive(m_rectCost.get(), true);
        // The cost row is shared with currency gifts, so the icon has to be switched off here and
        // on again in the branch above.
        WidgetUtil::SetActive(m_goCurrency.get(), false);
        if (const net::CSGoodsInfoEntry* goods = ShopDataMgr::Instance().GetGoodInfo(entry.GoodID))
            ShopUi::SetText(m_textCost.get(), ShopUi::MoneyPriceText(goods->Price, goods->ShowPrice1, goods->ShowPrice2));
    } else if (m_goodType == kSaleFree) {
        // A free gift has no cost row and offers the ad button instead.
        WidgetUtil::SetActive(m_btnADBuy.get(), true);
    }
    // The declared count is limited to the entries that really exist. With AwardItemCnt 4 and 3
    // stored items, count is 3: one main reward and two in the other row.
    const int count = std::clamp<int>(entry.BootyAwardList.AwardItemCnt, 0, static_cast<int>(entry.BootyAwardList.AwardItem.size()));
    // The main reward, then the others in their own row.
    AdjustIconNum<RewardItem>(&m_rewardItems, count > 0 ? 1 : 0, m_tfRewardRoot.get());
    if (count > 0 && !m_rewardItems.empty()) ShowAward(m_rewardItems[0], entry.BootyAwardList.AwardItem[0]);
    // With no rewards this is -1, which hides the second row. The std::max below keeps the
    // requested icon number at 0.
    const int others = count - 1;
    WidgetUtil::SetActive(m_tfOtherRewardRoot.get(), others >= 1);
    AdjustIconNum<RewardItem>(&m_otherRewardItemList, std::max(others, 0), m_tfOtherRewardRoot.get());
    // The second row starts at the award with index 1, because index 0 is already shown as the
    // main reward.
    for (int i = 0; i < others && i < static_cast<int>(m_otherRewardItemList.size()); ++i)
        ShowAward(m_otherRewardItemList[static_cast<size_t>(i)], entry.BootyAwardList.AwardItem[static_cast<size_t>(i + 1)]);
    // Only the label text is set here. Whether the badge is visible is decided in UpdateData,
    // which also hides it once the gift is sold out.
    if (entry.Discount > 0) {
        // Outside CN the label is the share taken off: 3 shows 70.
        const bool cn = WukGame::BaseConfigInfo::LocalAreaType == WukGame::LocalAreaType::CN;
        ShopUi::SetText(m_textDiscount.get(), StringFormat::Format("{0}", cn ? entry.Discount : 100.0f - entry.Discount * 10.0f));
    }
    RefreshRes(entry.ActResrcID);
    // Comes last because the icon and the cost text set above affect the size of the row.
    ShopUi::RebuildLayout(m_rectCost.get());
}

void UpPoolSaleGiftUIItem::RefreshRes(uint32_t resId) {
    const ResDef::SaleGiftResConfig* row = ActivityExtraCfgMgr::Instance().GetSaleGiftActResCfg(resId);
    // Without a row for this id the card keeps the background and colours it already has.
    if (row == nullptr) return;
    ShopUi::SetSprite(m_dimgBg.get(), row->ShopBg);
    if (m_textName) m_textName->SetColor(UICommonCfg::ParseColor(row->GiftNameColor));
    if (m_textLeft) {
        m_textLeft->SetColor(UICommonCfg::ParseColor(row->GiftDescColor));
        WukGame::DUIUitl::SetWukOutlineColor(m_textLeft->transform(), UICommonCfg::ParseColor(row->GiftDescOutlineColor));
    }
}

void UpPoolSaleGiftUIItem::UpdateSaleGiftData() {
    // Reads the count afresh, so a purchase shows up without filling the whole card again.
    if (m_cacheEntry != nullptr) UpdateData(Bought(*m_cacheEntry));
}

// Derives everything that depends on the purchase count. With a maximum of 5, a count of 2 shows 3
// left and stays buyable, while 5 or 7 shows 0 left and sold out.
void UpPoolSaleGiftUIItem::UpdateData(uint32_t bought) {
    if (m_cacheEntry == nullptr) return;
    const net::CSLevelLimitGiftCfgEntry& e = *m_cacheEntry;
    // The remainder never wraps below 0.
    ShopUi::SetText(m_textLeft.get(), TextConfigMgr::Instance().GetText(kTextSaleLeft, bought < e.MaxBuyCnt ? e.MaxBuyCnt - bought : 0u));
    // OnClickBuyBtn relies on this flag instead of counting again, so it is only as fresh as the
    // last UpdateData.
    m_isCanBuy = bought < e.MaxBuyCnt;
    WidgetUtil::SetActive(m_goDiscount.get(), e.Discount > 0 && m_isCanBuy);
    WidgetUtil::SetActive(m_goSoldOut.get(), !m_isCanBuy);
    // The red dot marks only free gifts that can still be taken, never paid ones.
    WidgetUtil::SetActive(m_goRedPoint.get(), m_goodType == kSaleFree && m_isCanBuy);
}

void UpPoolSaleGiftUIItem::OnClickBuyBtn() {
    // Checked at click time, since the activity can end while the page is still open.
    if (!ActivityDataMgr::Instance().IsActivtyOpen(static_cast<int32_t>(CUR_TYPE))) return ShopUi::ShowTipText(kTextSaleClosed);
    if (m_cacheEntry == nullptr) return;
    if (!m_isCanBuy) return ShopUi::ShowTipText(kTextSaleSoldOut);
    const net::CSLevelLimitGiftCfgEntry& e = *m_cacheEntry;
    if (m_goodType == kSaleRmb) {
        // Real-money gifts go through the shop's charge check and never reach the gift purchase
        // request below. If the goods are unknown, a tip naming the GoodID is shown instead.
        if (const net::CSGoodsInfoEntry* goods = ShopDataMgr::Instance().GetGoodInfo(e.GoodID)) return ShopNetMgr::Instance().ChargeCheckReq(goods->GoodsID);
        return ShopUi::ShowTipText(kTextSaleNoGoods, e.GoodID);
    }
    // A failed balance check stops the click before anything is sent. Free gifts skip this test.
    if (m_goodType == kSaleCurrency && !ActorHelper::CheckCurrencyEnough(static_cast<int32_t>(e.CurrencyType), e.CurrencyCnt, true)) return;
    // Gifts of any other type send nothing.
    if (m_goodType == kSaleCurrency || m_goodType == kSaleFree) WelfareNetMgr::Instance().SendLevelLimitGiftBuyReq(CUR_TYPE, e.DangWei, e.GiftType);
}

void UpPoolSaleGiftUIItem::OnClickADBuyBtn() {
    AdDataMgr& ads = AdDataMgr::Instance();
    // The ad gets a small JSON text with its type as a string: a kAdType of 7 would give
    // {"Extra":"7"}. No gift purchase request is sent from here.
    if (ads.IsCanWatchAD(kAdType, false)) ads.ShowAd(kAdType, "{\"Extra\":\"" + std::to_string(kAdType) + "\"}", false);
}

// ---- page

void UpPoolSaleGiftUI::ScriptGenerator() {
    // Prefix shared by the paths below. Renaming that node in the layout would break them all at
    // once.
    const std::string c = "m_rectContainer/";
    m_rectContainer = FindChild("m_rectContainer");
    m_dimgBigBg = FindChildComponent<WukGame::WukImage>(c + "m_dimgBigBg");
    m_dimgHero = FindChildComponent<WukGame::WukImage>(c + "m_dimgHero");
    m_rectCurrency = FindChild(c + "m_rectCurrency");
    m_btnRule = FindChildComponent<Engine::Button>(c + "left/m_btnRule");
    m_dimgTitleLabel = FindChildComponent<WukGame::WukImage>(c + "left/m_dimgTitleLabel");
    m_btnGoSommon = FindChildComponent<Engine::Button>(c + "left/m_btnGoSommon");
    m_textActiveTime = FindChildComponent<Engine::Text>(c + "left/time/m_textActiveTime");
    m_imgQuality = FindChildComponent<Engine::Image>(c + "left/NameBg/m_imgQuality");
    m_textName = FindChildComponent<Engine::Text>(c + "left/NameBg/m_textName");
    m_imgProfession = FindChildComponent<Engine::Image>(c + "left/NameBg/m_imgProfession");
    m_scrollReward = FindChildComponent<Engine::ScrollRect>(c + "right/m_scrollReward");
    m_tfRewardContent = FindChild(c + "right/m_scrollReward/Viewport/m_tfRewardContent");
    m_itemGiftTemp = SaleObject(*this, c + "right/m_scrollReward/Viewport/m_tfRewardContent/m_itemGiftTemp");
    if (m_btnRule) m_btnRule->onClick.AddListener([this] { OnClickRuleBtn(); });
    if (m_btnGoSommon) m_btnGoSommon->onClick.AddListener([this] { OnClickGoSommonBtn(); });
}

void UpPoolSaleGiftUI::BindMemberProperty() {
    m_imgBtnGoSommon = FindChildComponent<Engine::Image>("m_rectContainer/left/m_btnGoSommon");
    if (m_rectCurrency) m_topCurrencyBar = CreateWidgetByType<CurrencyDisplayBlock>(m_rectCurrency.get(), true);
    // The bar exists only if m_rectCurrency was found, hence the second test.
    if (m_topCurrencyBar) m_topCurrencyBar->SetShowType(kShowDiamondMask);
}

void UpPoolSaleGiftUI::RegisterEvent() {
    // New purchase counts reorder and refill the cards but leave the hero panel alone. Only a
    // configuration event goes through InitGiftItem and rebuilds both.
    AddUIEvent(IWelfareUI_Event::UpdateUpPoolGiftData(), this, &UpPoolSaleGiftUI::RefreshAllData);
    AddUIEvent(IWelfareUI_Event::UpdateUpPoolGiftCfg(), this, &UpPoolSaleGiftUI::InitGiftItem);
}

void UpPoolSaleGiftUI::OnCreate() {
    // The template sits inside the scroll content as the model for the cards, so it is hidden to
    // keep it from appearing as a gift.
    WidgetUtil::SetActive(m_itemGiftTemp.get(), false);
    // The sale counts down to the end of the event's login activity.
    m_countdown.Start(m_textActiveTime.get(), static_cast<int32_t>(UpPoolAct::kLoginBooty), "TotalRechargePage");
    InitGiftItem();
}

// The countdown writes to a label of this page, so it must not outlive the page.
void UpPoolSaleGiftUI::OnDestroy() { m_countdown.StopTimer(); }

// Puts gifts still on sale first, each group in rising DangWei. If DangWei 1 is sold out and 2 and
// 3 are not, the order is 2, 3, 1. The pointers are borrowed from WelfareDataMgr, which is why the
// list is rebuilt on each refresh.
void UpPoolSaleGiftUI::SortList() {
    m_order.clear();
    for (const auto& e : WelfareDataMgr::Instance().UpPoolSaleGiftCfgs())
        if (e) m_order.push_back(e.get());
    std::stable_sort(m_order.begin(), m_order.end(), [](const auto* a, const auto* b) {
        const bool sa = SaleSoldOut(*a), sb = SaleSoldOut(*b);
        // When only one of the two is sold out, a comes first exactly if b is the sold-out one.
        if (sa != sb) return sb;
        return a->DangWei < b->DangWei;
    });
}

void UpPoolSaleGiftUI::RefreshAllData() {
    SortList();
    AdjustIconNum<UpPoolSaleGiftUIItem>(&m_superGiftUIItem, static_cast<int>(m_order.size()), m_tfRewardContent.get(), m_itemGiftTemp.get());
    // Bounded by both lists, so a card list of a different length than m_order is never read past
    // its end.
    for (size_t i = 0; i < m_order.size() && i < m_superGiftUIItem.size(); ++i) {
        if (UpPoolSaleGiftUIItem* card = m_superGiftUIItem[i]) {
            card->InitItem(*m_order[i]);
            card->UpdateSaleGiftData();
        }
    }
}

void UpPoolSaleGiftUI::InitGiftItem() {
    // Has to run first, because the hero panel below reads the front of the freshly sorted
    // m_order.
    RefreshAllData();
    // The hero panel follows the gift the sorted list puts first; an empty list has none.
    if (m_order.empty()) {
        // Clearing the pointer also disables the hero button, whose handler does nothing without a
        // configuration.
        m_resConfig = nullptr;
        return;
    }
    m_resConfig = ActivityExtraCfgMgr::Instance().GetSaleGiftActResCfg(m_order.front()->ActResrcID);
    if (m_resConfig == nullptr) return;
    const ResDef::HeroBaseConfig* hero = HeroConfigMgr::Instance().GetHeroBaseConfig(m_resConfig->HeroID);
    // Without hero data the name, icons and pictures stay as they are, but m_resConfig remains set
    // for the button.
    if (hero == nullptr) return;
    ShopUi::SetText(m_textName.get(), hero->Name);
    ShopUi::SetSprite(m_imgProfession.get(), UICommonCfg::GetHeroProfessionIcon(hero->ProfessionID));
    ShopUi::SetSprite(m_imgQuality.get(), UICommonCfg::GetHeroGradingIcon(static_cast<int>(hero->Grading), true));
    // The pairs hold pointers to the path strings to avoid copying them. An empty path leaves the
    // current picture in place.
    for (auto [image, sprite] : {std::pair{m_dimgBigBg.get(), &m_resConfig->ActBgImgPath}, std::pair{m_dimgHero.get(), &m_resConfig->HeroPicture}})
        if (image && !sprite->empty()) WukGame::UISpriteHelper::Instance().SetSprite(image, *sprite, true);
    ShopUi::SetSprite(m_dimgTitleLabel.get(), m_resConfig->ActTitleImgPath);
}

// Writes a date range into the same label the countdown uses. Without a range the label is left
// untouched.
void UpPoolSaleGiftUI::SetActivityTime() {
    if (std::optional<std::string> dates = UpPoolCountdown::DateRange(static_cast<int32_t>(UpPoolAct::kZhuanShuTeHui)))
        ShopUi::SetText(m_textActiveTime.get(), *dates);
}

void UpPoolSaleGiftUI::OnClickRuleBtn() {
    if (auto* ui = GameEvent::Get<ICommUI>()) ui->ShowCommRuleUI(TextConfigMgr::Instance().GetText(kTextRule));
}

void UpPoolSaleGiftUI::OnClickGoSommonBtn() {
    if (m_resConfig == nullptr) return;
    // Opens the hero's details the same way a click on a reward icon does, and does nothing if no
    // display data is found.
    if (auto data = BootyHelper::GetShowDataByBootyItemType(kSaleHeroBooty, static_cast<int32_t>(m_resConfig->HeroID)))
        BootyHelper::CommonClickFunc(data.get(), 0);
}

}  // namespace KyvGame
