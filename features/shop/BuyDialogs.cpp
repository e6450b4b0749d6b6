/*
 * Runs the shop's purchase dialogs, from choosing an amount to sending the request. BuyItemUI
 * offers one item in bundles of 1 and 10, and a click on either opens ShopBuyGoodsUI with that
 * bundle size. There SetBuyNum limits the number of bundles and refreshes the cost, and confirming
 * either runs a caller's action or sends a quick-buy request. ShopBuyCurrencyUI and
 * ShopDaliyItemComfirmUI each sell the one record given to UpdateUI. Prices are clamped into the
 * unsigned range before the balance is checked.
 */
#include "features/shop/BuyDialogs.h"

#include <algorithm>
#include <string>

#include "config/mgr/ItemConfigMgr.h"
#include "config/schema/Item.h"
#include "config/schema/Shop.h"
#include "core/events/schema/LogicEvents.h"
#include "features/shop/ShopDataMgr.h"
#include "features/shop/ShopNetMgr.h"
#include "features/shop/ShopUtil.h"
#include "session/datacenter/DataCenterSys.h"
#include "session/player/ActorHelper.h"
#include "session/player/PlayerData.h"
#include "ui/common/BootyHelper.h"
#include "ui/common/RewardItem.h"
#include "ui/common/UICommonCfg.h"
#include "ui/common/WidgetUtil.h"
#include "ui/framework/UIManager.h"
#include "ui/framework/UISys.h"

namespace KyvGame {

namespace {

constexpr int32_t kBootyTypeGoods = 1;

// Clamps instead of casting, so a value out of range can't wrap: -5 becomes 0 and 5000000000
// becomes 4294967295.
uint32_t NonNegative(int64_t v) { return static_cast<uint32_t>(std::clamp<int64_t>(v, 0, UINT32_MAX)); }

}  // namespace

// ---- one bundle

void BuyGoodItem::ScriptGenerator() {
    m_textName = FindChildComponent<Engine::Text>("m_textName");
    m_textCnt = FindChildComponent<Engine::Text>("m_textCnt");
    m_imgIcon = FindChildComponent<Engine::Image>("m_imgIcon");
    m_btnBuy = FindChildComponent<Engine::Button>("m_btnBuy");
    m_rectPriceLayout = FindChild("m_btnBuy/m_rectPriceLayout");
    m_imgCostType = FindChildComponent<Engine::Image>("m_btnBuy/m_rectPriceLayout/m_goCostTypeParent/m_imgCostType");
    m_textPrice = FindChildComponent<Engine::Text>("m_btnBuy/m_rectPriceLayout/m_textPrice");
    // The paths above have to match the node names in the window's hierarchy; the listener is
    // added only if the button was found.
    if (m_btnBuy) m_btnBuy->onClick.AddListener([this] { OnClickBuy(); });
}

void BuyGoodItem::Init(uint32_t itemId, int32_t buyNum) {
    m_itemId = itemId;
    m_buyNum = buyNum;
    // May be null when the item has no quick-buy entry. The row then keeps its previous look and a
    // click does nothing.
    m_itemData = ShopDataMgr::Instance().GetQuickBuyItemData(itemId);
    RefrshUI();
}

void BuyGoodItem::RefrshUI() {
    if (m_itemData == nullptr) return;
    ShopUi::SetText(m_textCnt.get(), PrefixedNumber("x", m_buyNum));
    ShopUi::SetSprite(m_imgCostType.get(), UICommonCfg::GetCurrencyIconName(m_itemData->m_currencyType, false));
    // The price of the whole bundle, multiplied in 64 bits so that a large price can't overflow:
    // 30 a piece in a bundle of 10 shows 300.
    ShopUi::SetText(m_textPrice.get(), std::to_string(static_cast<int64_t>(m_itemData->m_currencyNum) * m_buyNum));
    // Without a goods configuration the count and price are still shown, but the name and icon
    // keep their old content.
    if (const ResDef::GoodsConfig* goods = ItemConfigMgr::Instance().GetGoodsConfig(m_itemId)) {
        ShopUi::SetText(m_textName.get(), goods->Name);
        ShopUi::SetSprite(m_imgIcon.get(), goods->IconName_Man);
        ShopUi::RebuildLayout(m_rectPriceLayout.get());
    }
}

void BuyGoodItem::OnClickBuy() {
    if (m_itemData == nullptr) return;
    // Copied to locals because the window opens asynchronously: the callback captures two values
    // and not this row, which may be gone by then.
    const uint32_t itemId = m_itemData->m_itemID;
    const int32_t bundle = m_buyNum;
    if (UIManager* mgr = UISys::Mgr())
        mgr->ShowWindowAsync<ShopBuyGoodsUI>([itemId, bundle](ShopBuyGoodsUI* w) {
            if (w) w->InitUI(itemId, bundle);
        });
}

// ---- the item in two bundle sizes

void BuyItemUI::ScriptGenerator() {
    m_btnClose = FindChildComponent<Engine::Button>("bg/m_btnClose");
    m_tfContent = FindChild("bg/m_tfContent");
    m_itemBuyGood = ShopUi::ObjectOf(FindChild("bg/m_tfContent/m_itemBuyGood"));
}

void BuyItemUI::BindMemberProperty() {
    // The row in the layout serves as the template for the rows made in Init, so it is hidden
    // itself.
    if (m_itemBuyGood) m_itemBuyGood->SetActive(false);
    if (m_btnClose) m_btnClose->onClick.AddListener([this] { Close(); });
}

void BuyItemUI::Init(uint32_t itemId) {
    AdjustIconNum<BuyGoodItem>(&m_buyGoodItems, 2, m_tfContent.get(), m_itemBuyGood.get());
    // Both rows are indexed directly below, so fewer than two means nothing is filled.
    if (m_buyGoodItems.size() < 2) return;
    m_buyGoodItems[0]->Init(itemId, 1);
    m_buyGoodItems[1]->Init(itemId, 10);
}

// ---- the quantity dialog

void ShopBuyGoodsUI::ScriptGenerator() {
    m_imgBG = FindChildComponent<Engine::Image>("m_imgBG");
    m_itemReward = ShopUi::ObjectOf(FindChild("m_imgBG/m_itemReward"));
    m_textName = FindChildComponent<Engine::Text>("m_imgBG/m_textName");
    m_textHasNum = FindChildComponent<Engine::Text>("m_imgBG/m_textHasNum");
    m_textDesc = FindChildComponent<Engine::Text>("m_imgBG/m_textDesc");
    m_textNum = FindChildComponent<Engine::Text>("m_imgBG/m_textNum");
    m_btnAdd = FindChildComponent<Engine::Button>("m_imgBG/m_btnAdd");
    m_btnSub = FindChildComponent<Engine::Button>("m_imgBG/m_btnSub");
    m_btnMax = FindChildComponent<Engine::Button>("m_imgBG/m_btnMax");
    m_goCostInfo = ShopUi::ObjectOf(FindChild("m_imgBG/m_goCostInfo"));
    m_imgCost = FindChildComponent<Engine::Image>("m_imgBG/m_goCostInfo/m_imgCost");
    m_textCostNum = FindChildComponent<Engine::Text>("m_imgBG/m_goCostInfo/m_textCostNum");
    m_btnCancel = FindChildComponent<Engine::Button>("m_imgBG/m_btnCancel");
    m_btnConfirm = FindChildComponent<Engine::Button>("m_imgBG/m_btnConfirm");
}

void ShopBuyGoodsUI::BindMemberProperty() {
    // Created before either InitUI fills the dialog, since FillItem skips the reward icon when
    // this widget is missing.
    if (m_itemReward) m_rewardItem = CreateWidgetByType<RewardItem>(m_itemReward->transform(), true);
    if (m_btnAdd) m_btnAdd->onClick.AddListener([this] { OnClickAdd(); });
    if (m_btnSub) m_btnSub->onClick.AddListener([this] { OnClickSub(); });
    if (m_btnMax) m_btnMax->onClick.AddListener([this] { OnClickMax(); });
    if (m_btnCancel) m_btnCancel->onClick.AddListener([this] { Close(); });
    if (m_btnConfirm) m_btnConfirm->onClick.AddListener([this] { OnClickConfirm(); });
}

void ShopBuyGoodsUI::RegisterEvent() {
    AddUIEvent(IActorLogicEvent_Event::OnMainPlayerCurrencyChange(), [this](ResDef::CurrencyType type, uint32_t, uint32_t) {
        // Another currency's change can't affect the cost line. A change in this one may switch it
        // between the enough and the short text.
        if (static_cast<int32_t>(type) == m_costType) RefreshCost();
    });
}

// Fills the part shared by purchase and exchange: texts, reward icon and owned amount. Returns
// false for an item without a goods configuration, before any widget is touched.
bool ShopBuyGoodsUI::FillItem(uint32_t itemID, int32_t count, bool showNum) {
    const ResDef::GoodsConfig* goods = ItemConfigMgr::Instance().GetGoodsConfig(itemID);
    if (goods == nullptr) return false;
    ShopUi::SetText(m_textDesc.get(), goods->Desc);
    ShopUi::SetText(m_textName.get(), goods->Name);
    if (m_rewardItem != nullptr) {
        m_rewardItem->InitItem(itemID, count, kBootyTypeGoods, true, true);
        if (showNum) {
            m_rewardItem->SetNumStr(PrefixedNumber("x", count));
        } else {
            m_rewardItem->ActiveNum(false);
        }
    }
    m_hasItemCnt = ActorHelper::GetItemCountByItemId(itemID);
    // An item may stand for a currency, whose amount is kept as the player's balance and not as an
    // item count. The balance is looked up only when the item count is below 1, and the count
    // stays as it was if there is no such currency or no player data.
    if (m_hasItemCnt < 1) {
        const ResDef::CurrencyTypeConfig* currency = ItemConfigMgr::Instance().GetCurrencyTypeCfgByItemId(itemID);
        const PlayerData* p = DataCenterSys::Instance().CurPlayerData();
        if (currency != nullptr && p != nullptr) m_hasItemCnt = p->GetMoney(static_cast<int32_t>(currency->CurrencyType));
    }
    ShopUi::SetText(m_textHasNum.get(), TextConfigMgr::Instance().GetText(kTextHas, m_hasItemCnt));
    return true;
}

// Purchase mode: targetItemCnt is the bundle size and m_buyNum counts bundles. The price, limit
// and currency have to be set before SetBuyNum at the end, which uses them to limit the number and
// show the cost.
void ShopBuyGoodsUI::InitUI(uint32_t itemID, int32_t targetItemCnt) {
    m_itemID = itemID;
    m_buyNum = 1;
    m_magnification = targetItemCnt;
    if (!FillItem(itemID, targetItemCnt, true)) return;
    const QuickBuyItemData* data = ShopDataMgr::Instance().GetQuickBuyItemData(itemID);
    if (data == nullptr) return;
    m_price = data->m_currencyNum;
    // A limit of 0 is unlimited: one purchase may still take at most m_maxBuyNumOnce bundles.
    const int64_t left = data->m_limitCnt == 0 ? m_maxBuyNumOnce : static_cast<int64_t>(data->m_limitCnt) - data->m_buyedCnt;
    // More bought than allowed gives 0 and not a negative number: a limit of 10 with 12 bought
    // leaves -2, stored as 0.
    m_limitLeftCanBuyCnt = static_cast<int32_t>(std::max<int64_t>(left, 0));
    m_costType = data->m_currencyType;
    ShopUi::SetSprite(m_imgCost.get(), UICommonCfg::GetCurrencyIconName(m_costType, false));
    SetBuyNum(1);
}

// Exchange mode: the caller supplies the limit and the action that confirming runs. There is no
// currency price, so the cost line is hidden, and so is the cancel button.
void ShopBuyGoodsUI::InitUI(uint32_t targetItemID, int32_t targetItemCnt, int32_t canExMaxCnt, std::function<void(int32_t)> action) {
    m_itemID = targetItemID;
    m_isExchange = true;
    m_limitLeftCanBuyCnt = std::max(canExMaxCnt, 0);
    FillItem(targetItemID, targetItemCnt, false);
    WidgetUtil::SetActive(m_goCostInfo.get(), false);
    WidgetUtil::SetActive(m_btnCancel.get(), false);
    if (action) m_buyAction = std::move(action);
    SetBuyNum(1);
}

// Keeps m_buyNum at 0 when nothing is left, and otherwise moves it only within the limit. With a
// limit of 5, asking for 0 gives 1, asking for 5 gives 5 unless m_maxBuyNumOnce is lower, and
// asking for 6 shows a tip and keeps the old number. With a limit of 0, even the initial request
// for 1 ends at 0.
void ShopBuyGoodsUI::SetBuyNum(int32_t v) {
    const int32_t limit = m_limitLeftCanBuyCnt;
    if (v < 1) {
        m_buyNum = limit > 0 ? 1 : 0;
    } else if (v <= limit) {
        m_buyNum = std::min(v, m_maxBuyNumOnce);
    } else if (limit > 0) {
        ShopUi::ShowTipText(kTextAboveLimit);
    } else {
        m_buyNum = 0;
    }
    // Runs on every branch, so the number and the cost shown always match m_buyNum, also after a
    // refused request.
    ShopUi::SetText(m_textNum.get(), std::to_string(m_buyNum));
    RefreshCost();
}

// In exchange mode the full limit is passed, and SetBuyNum still applies the cap for one purchase:
// 500 left with a cap of 99 ends at 99 in either mode.
void ShopBuyGoodsUI::OnClickMax() { SetBuyNum(m_isExchange ? m_limitLeftCanBuyCnt : std::min(m_limitLeftCanBuyCnt, m_maxBuyNumOnce)); }

void ShopBuyGoodsUI::RefreshCost() {
    const int64_t need = Need();
    // The check takes an unsigned amount, so the need is clamped for it, while the text below
    // shows the unclamped value.
    const bool enough = ActorHelper::CheckCurrencyEnough(m_costType, NonNegative(need), false);
    ShopUi::SetText(m_textCostNum.get(), TextConfigMgr::Instance().GetText(enough ? kTextCost : kTextCostShort, need));
}

void ShopBuyGoodsUI::OnClickConfirm() {
    // With nothing left the dialog shows a tip and stays open. Past this point it closes on every
    // path, also when the currency is short.
    if (m_limitLeftCanBuyCnt < 1) return ShopUi::ShowTipText(kTextNoneLeft);
    if (m_buyAction) {
        // The action receives the number of bundles, not multiplied by the bundle size.
        m_buyAction(m_buyNum);
    } else if (ActorHelper::CheckCurrencyEnough(m_costType, NonNegative(Need()), true) &&
               ShopDataMgr::Instance().GetQuickBuyItemData(m_itemID) != nullptr) {
        // The request counts pieces; the limit counts bundles.
        ShopNetMgr::Instance().QuickBuyReq(m_itemID, NonNegative(static_cast<int64_t>(m_magnification) * m_buyNum));
    }
    Close();
}

// ---- one gold row

void ShopBuyCurrencyUI::ScriptGenerator() {
    m_btnClose = FindChildComponent<Engine::Button>("bg/m_btnClose");
    m_textTitle = FindChildComponent<Engine::Text>("bg/m_textTitle");
    m_btnBuy = FindChildComponent<Engine::Button>("bg/m_btnBuy");
    m_rectPriceLayout = FindChild("bg/m_btnBuy/m_rectPriceLayout");
    m_imgCost = FindChildComponent<Engine::Image>("bg/m_btnBuy/m_rectPriceLayout/m_imgCost");
    m_textCost = FindChildComponent<Engine::Text>("bg/m_btnBuy/m_rectPriceLayout/m_textCost");
    m_tfContent = FindChild("bg/m_tfContent");
}

void ShopBuyCurrencyUI::BindMemberProperty() {
    if (m_btnClose) m_btnClose->onClick.AddListener([this] { Close(); });
    if (m_btnBuy) m_btnBuy->onClick.AddListener([this] { OnClickBuy(); });
}

void ShopBuyCurrencyUI::UpdateUI(const ResDef::ShopGoldConfig* cfg) {
    // Stored before the null check, so a null row also disarms the buy button. Only the pointer is
    // kept, so the configuration row must stay alive as long as the window can use it.
    m_cfgCache = cfg;
    if (cfg == nullptr) return;
    ShopUi::SetText(m_textTitle.get(), TextConfigMgr::Instance().GetText(kTextTitle, cfg->Name));
    ShopUi::SetSprite(m_imgCost.get(), UICommonCfg::GetCurrencyIconName(cfg->CurrencyType, false));
    ShopUi::SetText(m_textCost.get(), std::to_string(cfg->CurrencyNum));
    // Comes after the icon and text are set, so that the layout is measured with the new content.
    ShopUi::RebuildLayout(m_rectPriceLayout.get());
}

void ShopBuyCurrencyUI::OnClickBuy() {
    const ResDef::ShopGoldConfig* cfg = m_cfgCache;
    if (cfg == nullptr) return;
    const uint32_t price = NonNegative(cfg->CurrencyNum);
    if (!ActorHelper::CheckCurrencyEnough(cfg->CurrencyType, price, true)) return;
    const int32_t goldId = cfg->GoldID;
    // The confirm box can outlive this window, so its callback carries a liveness token and its
    // own copy of the gold id.
    std::weak_ptr<const void> alive = LivenessToken();
    ActorHelper::ShowConfirmUICostDiamond(
        cfg->CurrencyType, price,
        [this, alive, goldId] {
            ShopNetMgr::Instance().BuyGoldReq(goldId);
            // The request needs nothing from the window and is sent in any case; only Close
            // touches this, so only it depends on the token.
            if (!alive.expired()) Close();
        },
        {});
}

// ---- one shop goods record

void ShopDaliyItemComfirmUI::ScriptGenerator() {
    m_btnClose = FindChildComponent<Engine::Button>("bg/m_btnClose");
    m_textName = FindChildComponent<Engine::Text>("bg/m_textName");
    m_tfItem = FindChild("bg/m_tfItem");
    m_textNum = FindChildComponent<Engine::Text>("bg/m_textNum");
    m_btnComfirm = FindChildComponent<Engine::Button>("bg/m_btnComfirm");
    m_rectBtn = FindChild("bg/m_btnComfirm");
    m_imgCost = FindChildComponent<Engine::Image>("bg/m_btnComfirm/m_imgCost");
    m_textCost = FindChildComponent<Engine::Text>("bg/m_btnComfirm/m_textCost");
    m_textDesc = FindChildComponent<Engine::Text>("bg/m_textDesc");
}

void ShopDaliyItemComfirmUI::BindMemberProperty() {
    if (m_btnClose) m_btnClose->onClick.AddListener([this] { Close(); });
    if (m_btnComfirm) m_btnComfirm->onClick.AddListener([this] { OnClickComfirm(); });
}

void ShopDaliyItemComfirmUI::RegisterEvent() {
    // Closes on the success event and not on the click, and only for the record shown here: a
    // purchase of another ShopID leaves the window open.
    AddUIEvent(IShopLogicEvent_Event::OnBuyShopItemSucc(), [this](int32_t shopId) {
        if (m_cacheData && static_cast<int32_t>(m_cacheData->ShopID) == shopId) Close();
    });
}

void ShopDaliyItemComfirmUI::UpdateUI(const net::CSOneShopItemData* record) {
    if (record == nullptr) return;
    // The record is copied, so the window doesn't depend on how long the caller's record lives.
    // The later click and the success event both read this copy.
    m_cacheData = std::make_unique<net::CSOneShopItemData>();
    record->CopyTo(*m_cacheData);
    if (std::unique_ptr<BootyBaseShowData> show = BootyHelper::GetBaseShowData(m_cacheData->BootyItem)) {
        ShopUi::SetText(m_textNum.get(), TextConfigMgr::Instance().GetText(kTextNum, show->Num));
        ShopUi::SetText(m_textDesc.get(), show->Des);
        ShopUi::SetText(m_textName.get(), show->ItemName);
        // Clamped before widening: a price of -1 cast straight to 64 unsigned bits would show as
        // 18446744073709551615, and this way it shows as 0.
        ShopUi::SetText(m_textCost.get(), TextConfigMgr::Instance().Numdispose(static_cast<uint64_t>(NonNegative(m_cacheData->CurrencyNum))));
        ShopUi::SetSprite(m_imgCost.get(), UICommonCfg::GetCurrencyIconName(m_cacheData->CurrencyType, false));
        ShopUi::RebuildLayout(m_rectBtn.get());
    }
    // The reward widget is created once and reused, so a repeated UpdateUI doesn't stack icons in
    // the slot.
    if (m_rewardItem == nullptr && m_tfItem) m_rewardItem = CreateWidgetByType<RewardItem>(m_tfItem.get(), true);
    if (m_rewardItem != nullptr) m_rewardItem->InitItem(&m_cacheData->BootyItem, true, true);
}

void ShopDaliyItemComfirmUI::OnClickComfirm() {
    if (!m_cacheData) return;
    // Uses the price from the cached copy and sends nothing when the balance is short. The window
    // stays open in both cases until the success event arrives or the player closes it.
    if (ActorHelper::CheckCurrencyEnough(m_cacheData->CurrencyType, NonNegative(m_cacheData->CurrencyNum), true))
        ShopNetMgr::Instance().BuyShopItemReq(static_cast<int32_t>(m_cacheData->ShopID), 0);
}

}  // namespace KyvGame
