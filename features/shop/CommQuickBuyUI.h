/*
 * Declares a window that works in two steps: the framework binds and opens it, then Init gives it
 * a shop and a currency. The goods are held as the window's own copies, and the row widgets are
 * kept beside them for reuse between refreshes.
 */
#pragma once

// One server shop's goods three to a row, the player's balance of one currency with a way to get
// more, and the countdown to the shop's next refresh.

#include <cstdint>
#include <memory>
#include <vector>

#include "core/app/GameTimer.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "features/shop/ShopGroups.h"
#include "protocol/schema/Shop.h"
#include "ui/framework/UIWindow.h"

namespace KyvGame {

class CommQuickBuyUI : public UIWindow {
public:
    static constexpr int MAX_CNT_IN_GROUP = 3;
    static constexpr int32_t kTextNextRefresh = 20220029;

    void ScriptGenerator() override;
    void BindMemberProperty() override;
    void RegisterEvent() override;
    void OnDestroy() override;
    ModalType GetModalType() const override { return ModalType::NormalHaveClose; }

    void Init(int32_t shopType, int32_t currencyType);
    void RefreshData();
    void SetTimeText();
    void StartTimer();
    void UpdateTime();
    void StopTimer() { m_gameTimer.Reset(); }
    void OnClickGetMoreBtn();
    void OnClickCloseBtn() { Close(); }

    const std::vector<ShopExchangeItemGroupWidget*>& Rows() const { return m_itemList; }
    bool TimerRunning() const { return !m_gameTimer.IsNull(); }

    Engine::Ref<Engine::Text> m_textTitle, m_textTime, m_textVal;
    Engine::Ref<Engine::Button> m_btnClose, m_btnGetMore;
    Engine::Ref<Engine::Image> m_imgCurrency;
    Engine::Ref<Engine::ScrollRect> m_scrollView;
    Engine::Ref<Engine::Transform> m_rectLayout;
    Engine::Ref<Engine::SceneObject> m_itemGroup;

private:
    void WriteTime();

    // Both ids start at their Max placeholders until Init; OnClickGetMoreBtn does nothing while
    // the currency is still at its own.
    int32_t m_shopType = ShopTypes::kMax;
    int32_t m_currencyType = ShopGroupExchangeUI::kCurrencyMax;
    bool m_inited = false;
    // Owns the goods whose addresses RefreshData passes to the rows, each in its own allocation,
    // so growth of the vector does not move them.
    std::vector<std::unique_ptr<net::CSOneShopItemData>> m_sortDatas;
    std::vector<ShopExchangeItemGroupWidget*> m_itemList;
    // Server time in seconds; 0 means no countdown.
    uint32_t m_nextRefreshTime = 0;
    bool m_timeInited = false;
    // Null while no countdown runs, which is what TimerRunning reports.
    ScopedGameTimer m_gameTimer;
};

}  // namespace KyvGame
