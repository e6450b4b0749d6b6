/*
 * Fills a window with one shop's goods, the balance of one currency and a countdown. Opening it is
 * not enough: Init must supply the shop and currency, and until then the event handlers leave the
 * goods and balance alone. Init then draws the rows through RefreshData and starts the clock
 * through SetTimeText. Later, shop and currency events redraw from the shared ShopDataMgr and
 * PlayerData, while a one-second timer rewrites the time text.
 */
#include "features/shop/CommQuickBuyUI.h"

#include <string>

#include "config/mgr/ItemConfigMgr.h"
#include "config/schema/Item.h"
#include "core/events/schema/LogicEvents.h"
#include "core/util/TimeUtil.h"
#include "features/shop/ShopDataMgr.h"
#include "features/shop/ShopUtil.h"
#include "session/datacenter/DataCenterSys.h"
#include "session/player/PlayerData.h"
#include "ui/common/ItemTipsUI.h"
#include "ui/common/UICommonCfg.h"

namespace KyvGame {

void CommQuickBuyUI::ScriptGenerator() {
    m_textTitle = FindChildComponent<Engine::Text>("m_goContainer/m_textTitle");
    m_btnClose = FindChildComponent<Engine::Button>("m_goContainer/m_btnClose");
    m_scrollView = FindChildComponent<Engine::ScrollRect>("m_goContainer/m_scrollView");
    m_rectLayout = FindChild("m_goContainer/m_scrollView/Viewport/m_rectLayout");
    m_itemGroup = ShopUi::ObjectOf(FindChild("m_goContainer/m_scrollView/Viewport/m_rectLayout/m_itemGroup"));
    m_textTime = FindChildComponent<Engine::Text>("m_goContainer/m_textTime");
    m_textVal = FindChildComponent<Engine::Text>("m_goContainer/m_goCurrency/m_textVal");
    m_imgCurrency = FindChildComponent<Engine::Image>("m_goContainer/m_goCurrency/m_imgIcon");
    m_btnGetMore = FindChildComponent<Engine::Button>("m_goContainer/m_goCurrency/m_btnGetMore");
}

void CommQuickBuyUI::BindMemberProperty() {
    // m_itemGroup is the pattern row that RefreshData hands to AdjustIconNum, so it is hidden to
    // keep it from showing as a row of its own.
    if (m_itemGroup) m_itemGroup->SetActive(false);
    if (m_btnClose) m_btnClose->onClick.AddListener([this] { OnClickCloseBtn(); });
    if (m_btnGetMore) m_btnGetMore->onClick.AddListener([this] { OnClickGetMoreBtn(); });
}

void CommQuickBuyUI::RegisterEvent() {
    AddUIEvent(IActorLogicEvent_Event::OnPlayerOtherCurrencyChange(), [this](ResDef::CurrencyType, uint32_t) {
        // Before Init, m_currencyType still holds its placeholder, so the m_inited test keeps a
        // balance for no real currency off the screen.
        if (const PlayerData* p = DataCenterSys::Instance().CurPlayerData(); p != nullptr && m_inited)
            ShopUi::SetText(m_textVal.get(), p->GetMoneyStr(m_currencyType));
    });
    // The packet is ignored: RefreshData reads m_shopType's list again from ShopDataMgr, so an
    // answer about another shop just redraws the same goods.
    AddUIEvent(IShopLogicEvent_Event::OnShopItemChange(), [this](const std::shared_ptr<net::CSGetShopItemRes>&) { RefreshData(); });
}

void CommQuickBuyUI::OnDestroy() { StopTimer(); }

void CommQuickBuyUI::Init(int32_t shopType, int32_t currencyType) {
    m_shopType = shopType;
    m_currencyType = currencyType;
    ShopUi::SetSprite(m_imgCurrency.get(), UICommonCfg::GetCurrencyIconName(currencyType, false));
    // Must be set before RefreshData, which returns at once while it is false.
    m_inited = true;
    RefreshData();
    SetTimeText();
}

void CommQuickBuyUI::RefreshData() {
    if (!m_inited) return;
    m_sortDatas.clear();
    const auto shop = ShopDataMgr::Instance().GetShopItemDataByShoptype(m_shopType);
    if (shop) {
        // A negative count becomes 0 before the cast; cast directly, -1 would turn into a huge
        // size and let the whole list through. A count above the list's size is cut to that size.
        const size_t n = std::min<size_t>(static_cast<size_t>(std::max(shop->ShopItemCount, 0)), shop->ShopItemList.size());
        for (size_t i = 0; i < n; ++i) {
            auto copy = std::make_unique<net::CSOneShopItemData>();
            shop->ShopItemList[i].CopyTo(*copy);
            m_sortDatas.push_back(std::move(copy));
        }
    }
    if (const PlayerData* p = DataCenterSys::Instance().CurPlayerData()) ShopUi::SetText(m_textVal.get(), p->GetMoneyStr(m_currencyType));
    // Rounds up to whole rows: 7 goods give (7 + 2) / 3 = 3 rows, 3 give 5 / 3 = 1, and none give
    // 2 / 3 = 0.
    const int rows = static_cast<int>((m_sortDatas.size() + MAX_CNT_IN_GROUP - 1) / MAX_CNT_IN_GROUP);
    AdjustIconNum<ShopExchangeItemGroupWidget>(&m_itemList, rows, m_rectLayout.get(), m_itemGroup.get());
    std::vector<const net::CSOneShopItemData*> view;
    // The pointers are borrowed from m_sortDatas, which keeps the copies alive until the next
    // RefreshData clears it.
    for (const auto& d : m_sortDatas) view.push_back(d.get());
    // Three goods to a row: the exchange row's fourth slot stays hidden.
    FillShopRows(m_itemList, view, m_scrollView.get(), m_shopType, MAX_CNT_IN_GROUP);
    // Rebuilds from the inside out, the row area first, so the outer layouts work with its new
    // size.
    ShopUi::RebuildLayout(m_rectLayout.get());
    ShopUi::RebuildLayout(transform());
    if (transform() && transform()->parent()) ShopUi::RebuildLayout(transform()->parent());
}

void CommQuickBuyUI::SetTimeText() {
    const auto shop = ShopDataMgr::Instance().GetShopItemDataByShoptype(m_shopType);
    // Without shop data the time is 0, which StartTimer takes as no refresh to count down to.
    m_nextRefreshTime = shop ? shop->RefreshTime : 0;
    StartTimer();
    m_timeInited = true;
}

void CommQuickBuyUI::WriteTime() {
    const int64_t now = TimeUtil::GetServerSeconds();
    // Both sides are signed 64-bit, so the difference below cannot wrap. At the exact refresh
    // second the test is already false and the end text appears.
    if (now < static_cast<int64_t>(m_nextRefreshTime)) {
        ShopUi::SetText(m_textTime.get(),
                        TextConfigMgr::Instance().GetText(
                            kTextNextRefresh, TimeUtil::GetFormatTime(static_cast<double>(static_cast<int64_t>(m_nextRefreshTime) - now),
                                                                      FormatTimeType::ChineseDayHourMinSecType, " : ")));
    } else {
        ShopUi::SetText(m_textTime.get(), TextConfigMgr::Instance().GetText(ShopGroupText::kTimeEnd));
    }
}

void CommQuickBuyUI::StartTimer() {
    if (m_nextRefreshTime == 0) {
        ShopUi::SetText(m_textTime.get(), {});
        return;
    }
    WriteTime();
    // A running timer is kept, because its callback reads m_nextRefreshTime afresh on each tick.
    if (!m_gameTimer.IsNull()) return;
    // The callback holds a bare this pointer, so it checks the token first and does nothing once
    // the window is gone.
    std::weak_ptr<const void> alive = LivenessToken();
    GameTimerMgr& timers = GameTimerMgr::Instance();
    m_gameTimer = ScopedGameTimer(timers, timers.CreateLoopTimer("CommQuickBuyUI", 1.0f, [this, alive] {
        if (!alive.expired()) UpdateTime();
    }));
}

void CommQuickBuyUI::UpdateTime() {
    if (!m_timeInited) return StopTimer();
    WriteTime();
}

void CommQuickBuyUI::OnClickGetMoreBtn() {
    if (m_currencyType == ShopGroupExchangeUI::kCurrencyMax) return;
    const ResDef::CurrencyTypeConfig* cfg = ItemConfigMgr::Instance().GetCurrencyTypeCfg(m_currencyType);
    const PlayerData* p = DataCenterSys::Instance().CurPlayerData();
    if (cfg == nullptr || p == nullptr) return;
    GetItemTipsUI::Open(cfg->ItemId, static_cast<int32_t>(p->GetMoney(m_currencyType)), {});
}

}  // namespace KyvGame
