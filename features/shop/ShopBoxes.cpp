/*
 * Shows the shop's gift boxes and the windows behind them, drawn from booty pool config rows. A
 * group hands its list of pools to a strip of tiles, a tap on a tile opens the box window with
 * that tile's row and index, and the box window works out whether the pool is free, counting down
 * or paid. One function prices a pool both when the button is drawn and when it is clicked, so the
 * two follow the same rule. Config rows are kept by pointer and must outlive the widgets, while
 * the pool's server state is copied and loaded again on its events. A separate window lists what a
 * single card holds.
 */
#include "features/shop/ShopBoxes.h"

#include <algorithm>
#include <string>

#include "config/mgr/BootyConfigMgr.h"
#include "config/schema/BuyBox.h"
#include "config/schema/DrawPool.h"
#include "config/schema/Booty.h"
#include "core/app/DLogger.h"
#include "core/events/GameEvent.h"
#include "core/events/schema/LogicEvents.h"
#include "core/events/schema/UIEventsAToH.h"
#include "core/text/TextConfigMgr.h"
#include "core/util/FormatArg.h"
#include "core/util/NumberFormat.h"
#include "engine/ui/RectTransform.h"
#include "features/shop/AdDataMgr.h"
#include "features/shop/ShopHooks.h"
#include "features/shop/ShopUtil.h"
#include "protocol/schema/CardDraw.h"
#include "session/datacenter/DataCenterSys.h"
#include "session/player/ActorHelper.h"
#include "ui/common/BootyHelper.h"
#include "ui/common/RewardItem.h"
#include "ui/common/UICommonCfg.h"
#include "ui/common/WidgetUtil.h"
#include "ui/framework/UIManager.h"
#include "ui/framework/UISys.h"

namespace KyvGame {

namespace {

// The kind passed along with a cost item's id when its icon is looked up.
constexpr int32_t kBootyGoods = 1;

// An unset hook gives null just as a pool without data does, so callers have one case to handle.
const net::CSChouKaBootyPoolEntry* PoolData(uint32_t poolId) {
    return ShopHooks::GetBootyPoolData ? ShopHooks::GetBootyPoolData(poolId) : nullptr;
}

// Without the hook no pool counts as free, and the box window then falls back on the pool's cost
// or countdown.
bool PoolFree(uint32_t poolId) { return ShopHooks::IsBootyPoolFree && ShopHooks::IsBootyPoolFree(poolId); }

// Writes the number as a quoted string: type 7 gives {"Extra":"7"}.
std::string AdExtra(int32_t adType) { return R"({"Extra":")" + std::to_string(adType) + R"("})"; }

// Passing true takes in inactive children as well, so an image that is switched on later already
// has the right colour. Ungreying sets plain white and does not bring back an earlier tint.
void GreyImages(Engine::Button* button, bool grey) {
    if (button == nullptr) return;
    for (Engine::Image* image : button->sceneObject()->GetComponentsInChildren<Engine::Image>(true))
        image->SetColor(grey ? Engine::Color(0.5f, 0.5f, 0.5f, 1) : Engine::Color::white());
}

}  // namespace

// Prices a pool from its first draw entry. With Discount 0.5, Cnt 10 and CostCurrentyCnt 301, the
// item need is 5 and the currency need is 150.5, cut to 150. A player holding 5 or more of the
// item pays by item; one holding 4 pays in currency. Callers must look at valid before they use
// the rest.
BoxCost BoxCostOf(const ResDef::BootyPoolConfig& cfg, int32_t itemHeld) {
    BoxCost cost;
    const ResDef::ChouKaInfoEntry& e = cfg.ChouKaInfoList[0];
    // A pool without a single draw has nothing to price.
    if (e.Cnt <= 0) return cost;
    cost.valid = true;
    cost.itemHeld = itemHeld;
    cost.itemNeed = e.Discount * static_cast<float>(e.Cnt);
    cost.byItem = static_cast<float>(itemHeld) >= cost.itemNeed;
    cost.currencyNeed = static_cast<int32_t>(e.Discount * static_cast<float>(cfg.CostCurrentyCnt));
    return cost;
}

// ---- tile

void ShopGiftBoxUIItem::ScriptGenerator() {
    m_textName = FindChildComponent<Engine::Text>("m_textName");
    m_imgIcon = FindChildComponent<Engine::Image>("m_imgIcon");
    m_goTime = ShopUi::ObjectOf(FindChild("m_goTime"));
    m_textTime = FindChildComponent<Engine::Text>("m_goTime/m_textTime");
    m_imgTips = ShopUi::ObjectOf(FindChild("m_imgTips"));
    m_textTips = FindChildComponent<Engine::Text>("m_imgTips/m_textTips");
    m_goGet = ShopUi::ObjectOf(FindChild("m_goGet"));
    m_btnADBuy = FindChildComponent<Engine::Button>("m_btnADBuy");
    m_imgADBuyIcon = FindChildComponent<Engine::Image>("m_btnADBuy/m_imgADBuyIcon");
    m_btnBuy = FindChildComponent<Engine::Button>("m_btnBuy");
    m_goFree = ShopUi::ObjectOf(FindChild("m_btnBuy/m_goFree"));
    m_rectPriceLayout = FindChild("m_btnBuy/m_rectPriceLayout");
    m_goCostTypeParent = ShopUi::ObjectOf(FindChild("m_btnBuy/m_rectPriceLayout/m_goCostTypeParent"));
    m_imgCostType = FindChildComponent<Engine::Image>("m_btnBuy/m_rectPriceLayout/m_goCostTypeParent/m_imgCostType");
    m_textPrice = FindChildComponent<Engine::Text>("m_btnBuy/m_rectPriceLayout/m_textPrice");
    m_tfRedPoint = FindChild("m_tfRedPoint");
}

// The buy button and the tile as a whole lead to the same handler, so a tap on either opens the
// box window; the ad button has its own.
void ShopGiftBoxUIItem::BindMemberProperty() {
    if (m_tfRedPoint) m_goRedPoint = CreateUIEffect(kRedPointEffect, m_tfRedPoint.get(), nullptr);
    if (m_btnADBuy) m_btnADBuy->onClick.AddListener([this] { OnClickADBuy(); });
    if (m_btnBuy) m_btnBuy->onClick.AddListener([this] { OnClickTile(); });
    BindClickEvent([](ShopGiftBoxUIItem* self) { self->OnClickTile(); });
}

void ShopGiftBoxUIItem::RegisterEvent() {
    AddUIEvent(IADLogic_Event::OnADDataChange(), this, &ShopGiftBoxUIItem::RefreshAD);
    // Heard but not acted on: the tile shows only the box's table row.
    AddUIEvent(IShopLogicEvent_Event::OnBuyBoxSrvDataChange(), [] {});
    AddUIEvent(ICommUI_Event::AdDataChg(), [] {});
    AddUIEvent(IActorLogicEvent_Event::OnMainPlayerBagDataChange(), [] {});
}

// Both the timer and the red point effect live outside the tile's own controls, so they are
// released by hand here.
void ShopGiftBoxUIItem::OnDestroy() {
    StopBossTimer();
    if (m_goRedPoint) DestroyUIEffect(m_goRedPoint);
    m_goRedPoint.reset();
}

// Keeps the address of the row and no copy. The caller's config must stay loaded as long as the
// tile can be tapped.
void ShopGiftBoxUIItem::UpdateUI(const ResDef::BootyPoolConfig& cfg) {
    m_cfgCache = &cfg;
    ShopUi::SetSprite(m_imgIcon.get(), cfg.ImageBg);
    // The native size comes from the sprite, so this has to follow SetSprite.
    if (m_imgIcon) m_imgIcon->SetNativeSize();
    ShopUi::SetText(m_textName.get(), cfg.BootyPoolName);
}

// The ad type goes back to none with each new index, so the refresh hides the ad button. The index
// is handed on to the box window when the tile is tapped.
void ShopGiftBoxUIItem::SetIdx(int index) {
    m_boxIdx = index;
    m_adType = kAdTypeNone;
    RefreshAD();
}

// Without an ad type the button is hidden. With one it stays visible and is greyed while the ad
// cannot be watched, so the player still sees that the offer exists.
void ShopGiftBoxUIItem::RefreshAD() {
    if (m_adType == kAdTypeNone) {
        WidgetUtil::SetActive(m_btnADBuy.get(), false);
        return;
    }
    WidgetUtil::SetActive(m_btnADBuy.get(), true);
    GreyImages(m_btnADBuy.get(), !AdDataMgr::Instance().IsCanWatchAD(m_adType, false));
    if (m_btnADBuy) ShopUi::RebuildLayout(m_btnADBuy->transform());
}

void ShopGiftBoxUIItem::OnClickADBuy() {
    if (m_adType == kAdTypeNone) return;
    AdDataMgr::Instance().ShowAd(m_adType, AdExtra(m_adType), false);
}

void ShopGiftBoxUIItem::OnClickTile() {
    if (m_cfgCache == nullptr) return;
    UIManager* mgr = UISys::Mgr();
    if (mgr == nullptr) return;
    const ResDef::BootyPoolConfig* cfg = m_cfgCache;
    const int idx = m_boxIdx;
    // The window may arrive after the tile is gone, so the callback captures the row's address and
    // the index by value and not the tile. The callback also accepts a null window.
    mgr->ShowWindowAsync<ShopBoxUI>([cfg, idx](ShopBoxUI* w) {
        if (w) w->Init(*cfg, idx, kAdTypeNone);
    });
}

void ShopGiftBoxUIItem::UpdateBossTime() {
    --m_leftTime;
    SetBossTimeText();
    if (m_leftTime < 1) StopBossTimer();
}

void ShopGiftBoxUIItem::SetBossTimeText() {
    if (!m_textTime) return;
    m_textTime->SetText(TextConfigMgr::Instance().GetText(
        ShopBoxText::kFreeCountdown, TimeUtil::GetFormatTime(static_cast<double>(m_leftTime), FormatTimeType::HourMinSecType, ":")));
    if (Engine::RectTransform* r = m_textTime->rectTransform()) r->SetSizeDelta({m_textTime->preferredWidth(), r->sizeDelta().y});
}

void ShopGiftBoxUIItem::StopBossTimer() {
    if (!GameTimer::IsNull(m_Timer)) GameTimerMgr::Instance().DestroyTimer(m_Timer);
    // Clearing the handle makes a second stop do nothing.
    m_Timer = {};
}

// ---- three tiles

void ShopGroupGiftBoxUIItem::ScriptGenerator() {
    m_itemGiftBox = ShopUi::ObjectOf(FindChild("m_itemGiftBox"));
    m_itemGiftBox1 = ShopUi::ObjectOf(FindChild("m_itemGiftBox1"));
    m_itemGiftBox2 = ShopUi::ObjectOf(FindChild("m_itemGiftBox2"));
}

void ShopGroupGiftBoxUIItem::BindMemberProperty() {
    m_itemList.clear();
    // A missing node still adds a null entry, so that position i in the tile list keeps matching
    // pool i in UpdateUI.
    for (Engine::SceneObject* go : {m_itemGiftBox.get(), m_itemGiftBox1.get(), m_itemGiftBox2.get()})
        m_itemList.push_back(go ? CreateWidget<ShopGiftBoxUIItem>(go, true) : nullptr);
}

// Pairs pool i with tile i and drops pools beyond kTileCount. A null list changes nothing, and a
// null pool or tile is skipped without shifting the ones after it.
void ShopGroupGiftBoxUIItem::UpdateUI(const std::vector<const ResDef::BootyPoolConfig*>* list) {
    if (list == nullptr) return;
    const size_t n = std::min<size_t>(list->size(), kTileCount);
    for (size_t i = 0; i < n && i < m_itemList.size(); ++i) {
        ShopGiftBoxUIItem* tile = m_itemList[i];
        if (tile == nullptr || (*list)[i] == nullptr) continue;
        tile->UpdateUI(*(*list)[i]);
        tile->SetIdx(static_cast<int>(i));
    }
}

// ---- group

void ShopGroupGiftBoxUI::ScriptGenerator() {
    ShopGroupCommonUI::ScriptGenerator();
    m_sliderExp = FindChildComponent<Engine::Slider>("m_tfTopNode/m_sliderExp");
    m_textExp = FindChildComponent<Engine::Text>("m_tfTopNode/m_sliderExp/m_textExp");
    m_textLv = FindChildComponent<Engine::Text>("m_tfTopNode/m_textLv");
    m_btnTips = FindChildComponent<Engine::Button>("m_tfTopNode/m_btnTips");
}

void ShopGroupGiftBoxUI::BindMemberProperty() {
    // The tips button has nothing to show.
    if (m_btnTips) m_btnTips->onClick.AddListener([] {});
}

void ShopGroupGiftBoxUI::OnCreate() {
    SetTimeDesc(TextConfigMgr::Instance().GetText(ShopGroupText::kRefreshLabel));
    // Without a layout node there is no strip of tiles, and UpdateUI then skips the fill.
    if (m_rectLayout) m_item = CreateWidgetByType<ShopGroupGiftBoxUIItem>(m_rectLayout.get(), true);
    SetTopActive(false);
    // Each separator follows its own part, so hours and minutes are followed by a colon and
    // seconds, the last part, by nothing.
    m_dataFormatParam.mask = DateMask::DATE_MASK_HOUR | DateMask::DATE_MASK_MIN | DateMask::DATE_MASK_SEC;
    m_dataFormatParam.strHour = ":";
    m_dataFormatParam.strMin = ":";
    m_dataFormatParam.strSec = "";
}

void ShopGroupGiftBoxUI::UpdateUI(const std::vector<const ResDef::BootyPoolConfig*>& list) {
    if (m_item != nullptr) m_item->UpdateUI(&list);
    // Comes after the fill, because the tiles' new contents are what the layout has to measure.
    RebuildLayout();
}

// ---- box window

void ShopBoxUI::ScriptGenerator() {
    m_imgBox = FindChildComponent<Engine::Image>("m_imgBox");
    m_scrollReward = FindChildComponent<Engine::ScrollRect>("m_scrollReward");
    m_rectContent = FindChild("m_scrollReward/Viewport/m_rectContent");
    m_itemReward = ShopUi::ObjectOf(FindChild("m_scrollReward/Viewport/m_rectContent/m_itemReward"));
    m_textTitle = FindChildComponent<Engine::Text>("m_textTitle");
    m_btnClose = FindChildComponent<Engine::Button>("m_btnClose");
    m_btnOpen = FindChildComponent<Engine::Button>("m_btnOpen");
    m_rectOpen = FindChild("m_btnOpen/m_rectOpen");
    m_imgCost = FindChildComponent<Engine::Image>("m_btnOpen/m_rectOpen/m_imgCost");
    m_textCost = FindChildComponent<Engine::Text>("m_btnOpen/m_rectOpen/m_textCost");
    m_goFree = ShopUi::ObjectOf(FindChild("m_btnOpen/m_goFree"));
    m_btnAD = FindChildComponent<Engine::Button>("m_btnAD");
    m_textAdTip = FindChildComponent<Engine::Text>("m_btnAD/m_textAdTip");
    m_goPassAdTips = ShopUi::ObjectOf(FindChild("m_btnAD/m_goPassAdTips"));
    m_goTime = ShopUi::ObjectOf(FindChild("m_goTime"));
    m_textTime = FindChildComponent<Engine::Text>("m_goTime/m_textTime");
    // The reward cell in the prefab is a template and must not show as a reward itself.
    if (m_itemReward) m_itemReward->SetActive(false);
    if (m_btnClose) m_btnClose->onClick.AddListener([this] { Close(); });
    if (m_btnOpen) m_btnOpen->onClick.AddListener([this] { OnClickOpen(); });
    if (m_btnAD) m_btnAD->onClick.AddListener([this] { OnClickAD(); });
}

void ShopBoxUI::RegisterEvent() {
    // Either event can change what the button should say, so both reload the pool's data and
    // redraw.
    AddUIEvent(IShopLogicEvent_Event::OnBuyBoxSrvDataChange(), this, &ShopBoxUI::OnServerDataChange);
    AddUIEvent(ICommUI_Event::AdDataChg(), this, &ShopBoxUI::OnServerDataChange);
}

// The timer's callback holds a raw pointer to the window, so it must be stopped before the window
// goes.
void ShopBoxUI::OnDestroy() { StopTimer(); }

// Takes a private copy of the pool's entry, so the window does not depend on how long the hook's
// data lives. The reset comes first: when the pool has no entry the old copy must not linger, and
// an empty m_srvData makes RefreshBtn and SetTime return early.
void ShopBoxUI::LoadServerData() {
    m_srvData.reset();
    if (m_cfgCache == nullptr) return;
    if (const net::CSChouKaBootyPoolEntry* data = PoolData(m_cfgCache->BootyPoolID)) data->CopyTo(m_srvData);
}

// The order matters: LoadServerData needs m_cfgCache for the pool id, and RefreshBtn needs both
// the row and the loaded data.
void ShopBoxUI::Init(const ResDef::BootyPoolConfig& cfg, int boxIdx, int32_t adType) {
    m_boxIdx = boxIdx;
    m_adType = adType;
    m_cfgCache = &cfg;
    LoadServerData();
    ShopUi::SetSprite(m_imgBox.get(), cfg.ImageBg);
    ShopUi::SetText(m_textTitle.get(), cfg.BootyPoolName);
    RefreshBtn();
}

void ShopBoxUI::OnServerDataChange() {
    LoadServerData();
    RefreshBtn();
}

// Chooses between three faces of the open button: free, counting down to the next free draw, or a
// price. Without server data the controls stay as they are until an event brings some.
void ShopBoxUI::RefreshBtn() {
    if (m_cfgCache == nullptr || !m_srvData) return;
    const ResDef::BootyPoolConfig& cfg = *m_cfgCache;
    const bool free = PoolFree(cfg.BootyPoolID);
    const bool paid = cfg.CostCurrentyCnt != 0 || cfg.CostItemID != 0;
    WidgetUtil::SetActive(m_goFree.get(), free);
    // Only a pool with no cost at all counts down; a paid pool that is not free shows its price
    // instead.
    const bool counting = !paid && !free && cfg.FreeRefreshInterval != 0;
    WidgetUtil::SetActive(m_goTime.get(), counting);
    if (counting) SetTime();

    const BoxCost cost = BoxCostOf(cfg, ActorHelper::GetItemCountByItemId(cfg.CostItemID));
    // A missing draw entry matters only when a price has to be shown, so free and unpaid pools are
    // not logged.
    if (!cost.valid && paid && !free) DLogger::Error("booty pool {0} has no draw entry to price its cost", cfg.BootyPoolID);
    WidgetUtil::SetActive(m_rectOpen.get(), paid && !free && cost.valid);
    if (paid && !free && cost.valid) {
        if (cost.byItem) {
            std::unique_ptr<BootyBaseShowData> item = BootyHelper::GetBaseShowData(static_cast<int32_t>(cfg.CostItemID), cost.itemHeld, kBootyGoods);
            if (item) ShopUi::SetSprite(m_imgCost.get(), item->Icon);
            // Shows the number held, then the number needed. The need is a float and can be
            // fractional: Discount 0.25 with Cnt 10 gives 2.5.
            ShopUi::SetText(m_textCost.get(), std::to_string(cost.itemHeld) + "/" + NumberFormat::ToText(FormatArg(cost.itemNeed)));
        } else {
            ShopUi::SetSprite(m_imgCost.get(), UICommonCfg::GetCurrencyIconName(cfg.CostCurrentyType, false));
            ShopUi::SetText(m_textCost.get(), std::to_string(cost.currencyNeed));
        }
        // The icon and the text have just changed width, so the price row is laid out again.
        ShopUi::RebuildLayout(m_rectOpen.get());
    }

    // The ad button and the open button take turns: with an ad to watch the open button is hidden,
    // and once the ad cannot be watched the open button comes back.
    if (m_adType != kAdTypeNone) {
        const bool can = AdDataMgr::Instance().IsCanWatchAD(m_adType, false);
        WidgetUtil::SetActive(m_btnAD.get(), can);
        WidgetUtil::SetActive(m_btnOpen.get(), !can);
    } else {
        WidgetUtil::SetActive(m_btnAD.get(), false);
        WidgetUtil::SetActive(m_btnOpen.get(), true);
    }
}

void ShopBoxUI::DrawTime() {
    ShopUi::SetText(m_textTime.get(), TextConfigMgr::Instance().GetText(
                                          ShopBoxText::kFreeCountdown,
                                          TimeUtil::GetFormatTime(static_cast<double>(m_leftTime), FormatTimeType::HourMinSecType, " : ")));
}

// The time left is the last free draw plus the interval, less the server's clock: 1000 + 3600 -
// 4000 leaves 600 seconds. A timer that is already running is kept and simply counts on from the
// new value; a second one would take off two seconds for each one that passes.
void ShopBoxUI::SetTime() {
    if (m_cfgCache == nullptr || !m_srvData) return;
    m_leftTime = static_cast<int64_t>(m_srvData->LastFreeTime) + m_cfgCache->FreeRefreshInterval - TimeUtil::GetServerSeconds();
    DrawTime();
    if (!GameTimer::IsNull(m_Timer)) return;
    m_Timer = GameTimerMgr::Instance().CreateUnscaleLoopTimer("ShopBoxUI", 1, [this] {
        --m_leftTime;
        DrawTime();
        if (m_leftTime >= 1) return;
        // The timer goes first, so that a refresh that counts again starts a new one.
        StopTimer();
        // Asks again whether the pool is free now that the count has run out, which swaps the
        // countdown for the free mark.
        RefreshBtn();
    });
}

void ShopBoxUI::StopTimer() {
    if (!GameTimer::IsNull(m_Timer)) GameTimerMgr::Instance().DestroyTimer(m_Timer);
    // SetTime takes a handle that is not null as a running timer, so without this a later
    // countdown would never start.
    m_Timer = {};
}

void ShopBoxUI::OnClickOpen() {
    if (m_cfgCache == nullptr) return;
    const ResDef::BootyPoolConfig& cfg = *m_cfgCache;
    // A free pool skips the price checks altogether, so a missing draw entry does not hold it
    // back.
    if (!PoolFree(cfg.BootyPoolID)) {
        // Priced afresh with the items held at the moment of the click, as the bag may have
        // changed since the button was drawn. Below, a negative currency need is raised to 0
        // before the unsigned cast, where -1 would otherwise become 4294967295.
        const BoxCost cost = BoxCostOf(cfg, ActorHelper::GetItemCountByItemId(cfg.CostItemID));
        if (!cost.valid) {
            DLogger::Error("booty pool {0} has no draw entry to open with", cfg.BootyPoolID);
            return;
        }
        // Short of the currency the check shows its offer and the window stays.
        if (!cost.byItem && !ActorHelper::CheckCurrencyEnough(cfg.CostCurrentyType, static_cast<uint32_t>(std::max(cost.currencyNeed, 0)), true))
            return;
    }
    Close();
}

// ---- card detail

void ShopBoxCardDetailUI::ScriptGenerator() {
    m_textTitle = FindChildComponent<Engine::Text>("m_textTitle");
    m_btnClose = FindChildComponent<Engine::Button>("m_btnClose");
    m_imgCardIcon = FindChildComponent<Engine::Image>("m_imgCardIcon");
    m_scrollReward = FindChildComponent<Engine::ScrollRect>("m_scrollReward");
    m_tfRewardRoot = FindChild("m_scrollReward/Viewport/m_tfRewardRoot");
    m_itemReward = ShopUi::ObjectOf(FindChild("m_scrollReward/Viewport/m_tfRewardRoot/m_itemReward"));
    m_btnConfirm = FindChildComponent<Engine::Button>("m_btnConfirm");
    if (m_itemReward) m_itemReward->SetActive(false);
    if (m_btnClose) m_btnClose->onClick.AddListener([this] { Close(); });
    if (m_btnConfirm) m_btnConfirm->onClick.AddListener([this] { Close(); });
}

// Fills the window in stages and stops at the first thing that is missing. Without a box or card
// nothing changes; without player data or rows for the card, the title and icon are set but the
// reward cells are left alone.
void ShopBoxCardDetailUI::Init(const ResDef::BuyBoxConfig* box, const ResDef::BootyConfig* card) {
    if (box == nullptr || card == nullptr) return;
    ShopUi::SetText(m_textTitle.get(), box->BoxName);
    if (std::unique_ptr<BootyBaseShowData> show = BootyHelper::GetBaseShowData(*card)) ShopUi::SetSprite(m_imgCardIcon.get(), show->Icon);
    if (DataCenterSys::Instance().CurPlayerData() == nullptr) return;
    // The card's item id serves as the booty id here, and the rows found under it are the rewards
    // listed.
    std::optional<std::vector<const ResDef::BootyConfig*>> rows = BootyConfigMgr::Instance().GetBootyConfigByBootyID(static_cast<int32_t>(card->ItemID));
    if (!rows) return;
    // Sizes the cell list to the rows before the loop, which still checks both lengths and skips
    // null entries.
    AdjustIconNum<RewardItem>(&m_rewardItemList, static_cast<int>(rows->size()), m_tfRewardRoot.get(), m_itemReward.get());
    for (size_t i = 0; i < rows->size() && i < m_rewardItemList.size(); ++i) {
        RewardItem* cell = m_rewardItemList[i];
        const ResDef::BootyConfig* row = (*rows)[i];
        if (cell == nullptr || row == nullptr) continue;
        // The display data is owned by this turn of the loop and freed at its end.
        std::unique_ptr<BootyBaseShowData> show = BootyHelper::GetBaseShowData(*row);
        RewardItemArgs args;
        // The cell's own click opens the row's detail popup.
        args.bindClickEvent = true;
        args.showQualityBoxEffect = true;
        cell->InitItem(show.get(), args);
        // With no hook set, nothing counts as owned and the cells are all grey.
        const bool owned = ShopHooks::HaveOwnerHero && ShopHooks::HaveOwnerHero(static_cast<uint32_t>(row->ItemID));
        cell->SetIconGray(!owned);
    }
}

}  // namespace KyvGame
