/*
 * Runs the popups through which a player buys a pass, a month card or a pass level, and the one
 * that lists the extra box's rewards. Data comes from the pass and shop managers, and a confirmed
 * purchase leaves as a request through the shop or pass network manager. The windows don't apply
 * the result of a request themselves: two of them redraw from the managers when a change event
 * arrives. In the buy dialog the prize set-up must run before confirm, because it finds the pass
 * record that confirm takes the goods from. The level popup works the same way, with its Init
 * choosing the config that later gives the price.
 */
#include "features/activities/battle_pass/TongXingZhenBuyDialogUI.h"

#include <algorithm>
#include <string>

#include "core/events/GameEvent.h"
#include "core/events/schema/LogicEvents.h"
#include "core/events/schema/UIEventsHToZ.h"
#include "core/text/TextConfigMgr.h"
#include "features/activities/battle_pass/TongXingZhengDataMgr.h"
#include "features/activities/battle_pass/TongXingZhengMainUI.h"
#include "features/activities/battle_pass/TongXingZhengNetMgr.h"
#include "features/activities/battle_pass/ZhanLingTimeTypeDataMgr.h"
#include "features/shop/ShopDataMgr.h"
#include "features/shop/ShopNetMgr.h"
#include "features/shop/ShopUtil.h"
#include "protocol/schema/BattlePassGodGift.h"
#include "protocol/schema/MonthCardTrack.h"
#include "protocol/schema/Result.h"
#include "protocol/schema/Shop.h"
#include "protocol/schema/TimedPass.h"
#include "session/player/ActorHelper.h"
#include "ui/common/BootyHelper.h"
#include "ui/common/RewardItem.h"
#include "ui/common/UICommonCfg.h"
#include "ui/common/WidgetUtil.h"
#include "ui/framework/UIManager.h"
#include "ui/framework/UISys.h"
#include "ui/framework/kit/UISpriteHelper.h"

namespace KyvGame {

namespace {

// Bounds the sent count by the entries that are really there, so loops can index with it directly.
// A null list gives 0, a negative count gives 0, and a count of 5 over 3 entries gives 3.
int PrizeCount(const net::CSBootyAwardList* list) {
    return list ? std::clamp<int>(list->AwardItemCnt, 0, static_cast<int>(list->AwardItem.size())) : 0;
}

// Item i shows entry i of the list with its own click detail and the quality frame effect.
void ShowPrizeItems(UIWindowBase& owner, std::vector<RewardItem*>& items, const net::CSBootyAwardList* list, Engine::Transform* parent,
                    Engine::SceneObject* tmpl) {
    const int count = PrizeCount(list);
    // Brings the widget vector to the wanted count first. The loop below still checks the vector's
    // own size, so it holds even if fewer widgets came out than were asked for.
    owner.AdjustIconNum<RewardItem>(&items, count, parent, tmpl);
    for (int i = 0; i < count && i < static_cast<int>(items.size()); ++i)
        if (RewardItem* item = items[static_cast<size_t>(i)]) item->InitItem(&list->AwardItem[static_cast<size_t>(i)], true, true);
}

}  // namespace

// ---- buy dialog

void TongXingZhenBuyDialogUI::BindMemberProperty() {
    if (m_btnClose) m_btnClose->onClick.AddListener([this] { Close(); });
    if (m_btnConfirm) m_btnConfirm->onClick.AddListener([this] { OnClickConfirm(); });
}

// The close event is sent from destruction and not from the buttons, so it goes out whichever way
// the dialog was closed. The base class tears down its part first.
void TongXingZhenBuyDialogUI::OnDestroy() {
    CommonBuyDialogUI::OnDestroy();
    if (auto* e = GameEvent::Get<IYueKaLogic>()) e->OnZhanLingDialogClose();
}

// The page type is part of both sprite names, so m_type has to be set before this runs.
void TongXingZhenBuyDialogUI::InitImgAndTitle() {
    ShopUi::SetSprite(m_imgBg.get(), PrefixedNumber("zl_img_kuang", m_type));
    ShopUi::SetSprite(m_imgTitle.get(), PrefixedNumber("zl_img_title", m_type));
}

// Picks the source of the two lists in a fixed order: the TiLi page uses the month-card data, then
// a timed record wins if the activity has one, and a staged pass is looked up last. OnClickConfirm
// tests in the same order, so the goods bought belong to the prizes shown; a change to one order
// must be made in the other.
void TongXingZhenBuyDialogUI::InitPrizeArea() {
    const int32_t act = TongXingZhengTypeHelper::GetActivityType(static_cast<TongXingZhengPageType>(m_type));
    m_zhanLingTimeData = ZhanLingTimeTypeDataMgr::Instance().GetZhanLingData(act, false);
    // Both lists are dropped first, so when no source matches they stay null instead of keeping
    // prizes from an earlier call.
    m_canGainList.reset();
    m_allPrizeList.reset();
    if (m_type == static_cast<int32_t>(TongXingZhengPageType::TiLiTongXingZhengPage)) {
        m_canGainList = TongXingZhengDataMgr::Instance().GetNowCanGainShowPrize();
        m_allPrizeList = TongXingZhengDataMgr::Instance().GetAllShowPrize();
    } else if (m_zhanLingTimeData) {
        ZhanLingAwardData prize = m_zhanLingTimeData->GetShowDialogPrize();
        m_canGainList = std::move(prize.CanGainList);
        m_allPrizeList = std::move(prize.AllPrizeList);
    } else if ((m_zhanLingData = TongXingZhengDataMgr::Instance().GetZhanLingData(act, false)) != nullptr) {
        // Only the staged pass depends on m_stage; the other two sources show the same prizes
        // whatever stage was passed in.
        ZhanLingAwardData prize = m_zhanLingData->GetShowDialogPrize(m_stage);
        m_canGainList = std::move(prize.CanGainList);
        m_allPrizeList = std::move(prize.AllPrizeList);
    }
    AdjustIconNum<TongXingZhenBuyDialogPrizeAreaItem>(&m_prizeItem, 2, m_tfContent.get(),
                                                      m_itemPrizeArea ? m_itemPrizeArea->sceneObject() : nullptr);
    if (m_prizeItem.size() < 2) return;
    // With nothing to gain at once the first area is hidden, while the second one is shown even if
    // its list is null or empty.
    const bool hasGain = m_canGainList && m_canGainList->AwardItemCnt > 0;
    if (TongXingZhenBuyDialogPrizeAreaItem* gain = m_prizeItem[0]) {
        gain->gameObject()->SetActive(hasGain);
        // The area gets a plain pointer, possibly null; the dialog keeps ownership of the list.
        gain->Init(kTextCanGain, m_canGainList.get());
    }
    if (TongXingZhenBuyDialogPrizeAreaItem* all = m_prizeItem[1]) {
        all->gameObject()->SetActive(true);
        all->Init(kTextAllPrize, m_allPrizeList.get());
    }
}

// Has two meanings. Without the buy button, confirm leads to the pass window on this page; with
// it, confirm sends the purchase request for the goods behind the shown prizes.
void TongXingZhenBuyDialogUI::OnClickConfirm() {
    if (!m_isShowBuyBtn) {
        // The dialog goes once the pass window stands on its page, so the popup queue
        // hears the close only after the window exists.
        const int32_t type = m_type;
        // Without a manager no window can be opened, so the dialog just closes.
        UIManager* mgr = UISys::Mgr();
        if (mgr == nullptr) {
            Close();
            return;
        }
        // The window is opened asynchronously and this dialog may be destroyed before the callback
        // runs. The token tells whether it still exists, and the page type is captured by value so
        // that the callback needn't read a member to switch the page.
        std::weak_ptr<const void> alive = LivenessToken();
        mgr->ShowFullWindowAsync<TongXingZhengMainUI>([this, alive, type](TongXingZhengMainUI* w) {
            // The page is switched even if the dialog has gone meanwhile. If no window came, the
            // dialog still closes.
            if (w) w->SwitchPage(type);
            if (!alive.expired()) Close();
        });
        return;
    }
    ShopNetMgr& shop = ShopNetMgr::Instance();
    if (m_type == static_cast<int32_t>(TongXingZhengPageType::TiLiTongXingZhengPage)) {
        if (const net::CSGoodsInfoEntry* goods = ShopDataMgr::Instance().GetYueKaGoodsInfo()) shop.ChargeCheckReq(goods->GoodsID);
    } else if (m_zhanLingTimeData) {
        const uint32_t goodsId = m_zhanLingTimeData->GetGoodId();
        // Without the goods info the dialog stays open and nothing is sent.
        if (ShopDataMgr::Instance().GetGoodInfo(goodsId) == nullptr) return;
        shop.ChargeCheckReq(goodsId);
    } else if (m_zhanLingData) {
        // A staged pass has its goods id in the config of the stage, so each stage is charged as
        // its own goods.
        if (const net::CSZhanLingActParamEntry* param = m_zhanLingData->GetStageCfg(m_stage)) shop.ChargeCheckReq(static_cast<uint32_t>(param->ShopID));
    }
    // Reached by the month card and the staged pass even when their goods or config were not
    // found; the timed branch above returns before it in that case.
    Close();
}

// ---- plain month-card purchase

void BuyYueKaUIItem::ScriptGenerator() {
    m_imgIcon = FindChildComponent<Engine::Image>("m_imgIcon");
    m_textDesc = FindChildComponent<Engine::Text>("m_textDesc");
}

void BuyTongXingZhengUI::ScriptGenerator() {
    m_btnClose = FindChildComponent<Engine::Button>("bg/m_btnClose");
    m_itemPrivilege = ShopUi::ObjectOf(FindChild("bg/Scroll View/Viewport/m_tfItemRoot/m_itemPrivilege"));
    m_btnBuy = FindChildComponent<Engine::Button>("bg/m_btnBuy");
    m_textCost = FindChildComponent<Engine::Text>("bg/m_btnBuy/m_textCost");
    m_goHaveBuy = ShopUi::ObjectOf(FindChild("bg/m_goHaveBuy"));
    if (m_btnClose) m_btnClose->onClick.AddListener([this] { Close(); });
    // The goods are looked up at the click, not at creation, so a price list that arrives later is
    // used. The window stays open, and RefreshBtn switches it to the bought look once the pass
    // data changes.
    if (m_btnBuy) m_btnBuy->onClick.AddListener([] {
            if (const net::CSGoodsInfoEntry* goods = ShopDataMgr::Instance().GetYueKaGoodsInfo()) ShopNetMgr::Instance().ChargeCheckReq(goods->GoodsID);
        });
}

void BuyTongXingZhengUI::RegisterEvent() {
    // Passes false so that an update still lacking the goods doesn't ask the server again, which
    // could go round in a circle of request and event.
    AddUIEvent(IShopLogicEvent_Event::OnShopDataChange(), [this] { RefreshCost(false); });
    AddUIEvent(IYueKaLogic_Event::OnTXZDataChange(), [this] { RefreshBtn(); });
}

void BuyTongXingZhengUI::OnCreate() {
    // The row in the layout is a template and stays hidden.
    WidgetUtil::SetActive(m_itemPrivilege.get(), false);
    RefreshCost(true);
    RefreshBtn();
}

// Fills the price on the buy button. While the goods are unknown the old text stays, and the first
// call, from OnCreate, asks the server for them; the shop event then brings control back here.
void BuyTongXingZhengUI::RefreshCost(bool reqUpdateWhenNull) {
    const net::CSGoodsInfoEntry* goods = ShopDataMgr::Instance().GetYueKaGoodsInfo();
    if (goods == nullptr) {
        if (reqUpdateWhenNull) ShopDataMgr::Instance().ReqUpdateGoodsInfoFromSrv();
        return;
    }
    ShopUi::SetText(m_textCost.get(), ShopUi::MoneyPriceText(goods->Price, goods->ShowPrice1, goods->ShowPrice2) + TextConfigMgr::Instance().GetText(kTextBuy));
    // The new text can differ in width, so the button's layout is computed again.
    if (m_btnBuy) ShopUi::RebuildLayout(m_btnBuy->transform());
}

// Swaps the buy button and its price for the bought mark, so that exactly one of the two states is
// visible.
void BuyTongXingZhengUI::RefreshBtn() {
    const bool bought = TongXingZhengDataMgr::Instance().HaveBuyYueKa();
    if (m_btnBuy) {
        WidgetUtil::SetActive(m_btnBuy->sceneObject(), !bought);
        m_btnBuy->SetInteractable(!bought);
    }
    WidgetUtil::SetActive(m_textCost.get(), !bought);
    WidgetUtil::SetActive(m_goHaveBuy.get(), bought);
}

// ---- level purchase

void TongXingZhenBuyLvUI::ScriptGenerator() {
    m_btnClose = FindChildComponent<Engine::Button>("imgBG/m_btnClose");
    m_textContent = FindChildComponent<Engine::Text>("imgBG/m_textContent");
    m_btnBuy = FindChildComponent<Engine::Button>("imgBG/m_btnBuy");
    m_imgIcon = FindChildComponent<Engine::Image>("imgBG/m_btnBuy/content/m_imgIcon");
    m_textCost = FindChildComponent<Engine::Text>("imgBG/m_btnBuy/content/m_textCost");
    if (m_btnClose) m_btnClose->onClick.AddListener([this] { Close(); });
    if (m_btnBuy) m_btnBuy->onClick.AddListener([this] { OnClickBuy(); });
}

// Chooses between a timed pass and the month card by whether a timed record exists, and copies
// that level's config. Both copies are cleared first, so a second call can't leave the config of
// another activity behind.
void TongXingZhenBuyLvUI::Init(int32_t activityType) {
    m_activityType = activityType;
    m_curConfig.reset();
    m_zhanLingTimeCfg.reset();
    const ZhanLingTimeData* timed = ZhanLingTimeTypeDataMgr::Instance().GetZhanLingData(activityType, false);
    m_isTimedPass = timed != nullptr;
    if (timed) {
        if (const net::CSSpecConfigEntry* cfg = timed->GetCurLevelCfg()) cfg->CopyTo(m_zhanLingTimeCfg);
    } else {
        const TongXingZhengDataMgr& mgr = TongXingZhengDataMgr::Instance();
        if (const net::CSYueKaConfigEntry* cfg = mgr.GetYueKaLevelCfg(mgr.GetSelfYueKaLv())) cfg->CopyTo(m_curConfig);
    }
    uint32_t moneyType = 0;
    uint32_t moneyCnt = 0;
    const bool hasCfg = PriceOf(moneyType, moneyCnt);
    // Without a config of the current level there is no price to show nor to pay.
    if (m_btnBuy) WidgetUtil::SetActive(m_btnBuy->sceneObject(), hasCfg);
    if (!hasCfg) return;
    ShopUi::SetSprite(m_imgIcon.get(), UICommonCfg::GetCurrencyIconName(static_cast<int32_t>(moneyType), false));
    ShopUi::SetText(m_textCost.get(), std::to_string(moneyCnt));
}

// Reads the price from the copy that belongs to the kind of pass. On false the two outputs are
// left untouched, so callers must test the result before using them.
bool TongXingZhenBuyLvUI::PriceOf(uint32_t& moneyType, uint32_t& moneyCnt) const {
    if (m_isTimedPass) {
        if (!m_zhanLingTimeCfg) return false;
        moneyType = m_zhanLingTimeCfg->ForceUpNeedMoneyType;
        moneyCnt = m_zhanLingTimeCfg->ForceUpNeedMoneyCnt;
        return true;
    }
    if (!m_curConfig) return false;
    moneyType = m_curConfig->ForceUpNeedMoneyType;
    moneyCnt = m_curConfig->ForceUpNeedMoneyCnt;
    return true;
}

// Checks the player's currency against the price shown, then sends the request matching the kind
// chosen in Init. The popup closes whether or not a request went out, and the requests carry no
// price.
void TongXingZhenBuyLvUI::OnClickBuy() {
    uint32_t moneyType = 0;
    uint32_t moneyCnt = 0;
    if (PriceOf(moneyType, moneyCnt) && ActorHelper::CheckCurrencyEnough(static_cast<int32_t>(moneyType), moneyCnt, true)) {
        if (m_isTimedPass)
            TongXingZhengNetMgr::Instance().ZhanLingTimeUpdateLvReq(m_activityType);
        else
            TongXingZhengNetMgr::Instance().YueKaForceUpLvReq();
    }
    Close();
}

// ---- extra box

void TongXingZhengBoxUI::ScriptGenerator() {
    m_btnClose = FindChildComponent<Engine::Button>("Bg/m_btnClose");
    m_rectContent = FindChild("Bg/m_scrollReward/Viewport/m_rectContent");
    m_itemReward = ShopUi::ObjectOf(FindChild("Bg/m_scrollReward/Viewport/m_rectContent/m_itemReward"));
    m_btnGet = FindChildComponent<Engine::Button>("Bg/bottomNode/m_btnGet");
    WidgetUtil::SetActive(m_itemReward.get(), false);
    if (m_btnClose) m_btnClose->onClick.AddListener([this] { Close(); });
    // The get button just closes the window; no claim is sent from here.
    if (m_btnGet) m_btnGet->onClick.AddListener([this] { Close(); });
}

void TongXingZhengBoxUI::RegisterEvent() { AddUIEvent(IYueKaLogic_Event::OnTXZDataChange(), this, &TongXingZhengBoxUI::Refresh); }

void TongXingZhengBoxUI::OnCreate() { Refresh(); }

// Runs at creation and again on each pass data change. A null list returns early and leaves the
// items as they were.
void TongXingZhengBoxUI::Refresh() {
    const net::CSBootyAwardList* list = TongXingZhengDataMgr::Instance().ExtraBoxBootyAwardList();
    if (list == nullptr) return;
    ShowPrizeItems(*this, m_rewardItems, list, m_rectContent.get(), m_itemReward.get());
    // A second pass over the same items, after InitItem has filled them, replaces the names with
    // ones coloured by quality. An entry without display data keeps what InitItem gave it.
    for (int i = 0; i < PrizeCount(list) && i < static_cast<int>(m_rewardItems.size()); ++i) {
        std::unique_ptr<BootyBaseShowData> show = BootyHelper::GetBaseShowData(list->AwardItem[static_cast<size_t>(i)]);
        RewardItem* item = m_rewardItems[static_cast<size_t>(i)];
        if (!show || item == nullptr) continue;
        item->SetName(UICommonCfg::GetColorDesc(UICommonCfg::GetHeroBoxHeroNameColorByQuality(show->Quality), show->ItemName));
        item->SetNameOutLine(UICommonCfg::ParseColor(UICommonCfg::GetQualityOutlineColorText(show->Quality)));
        item->SetCaiSeNameColor(show->Quality);
    }
}

}  // namespace KyvGame
