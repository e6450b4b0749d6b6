#pragma once

// The diamond quick-buy window: the real-money diamond packs, three to a row, each bought through the
// real-money road; and the shop's window controller, which opens it.

#include <cstdint>
#include <memory>
#include <vector>

#include "core/events/EventOwner.h"
#include "engine/ui/Image.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "features/shop/ShopDataMgr.h"
#include "features/shop/ShopGroups.h"
#include "ui/framework/UIListWidgets.h"
#include "ui/framework/UISys.h"
#include "ui/framework/UIWindow.h"

namespace KyvGame {

enum class ShopSubPageType : int32_t;

// One diamond pack: name, amount, icon, price and the first-purchase badge with its extra diamonds and
// description. A tap anywhere on it, or on its buy button, starts the purchase.
class ShopDiamondUIItem : public ShopGroupCommonUIItem {
public:
    void BindMemberProperty() override;
    void RegisterEvent() override;

    // Keeps a copy of the pack and its place, then redraws.
    void UpdateUI(const DiamondGoodsData& data, int index);
    void Refresh();
    void OnClickBuyBtn() override;
    void OnClickADBuyBtn() override {}
    uint32_t GoodsId() const { return m_dataCache ? m_dataCache->GoodsID : 0; }
    int Index() const { return m_index; }

private:
    std::unique_ptr<DiamondGoodsData> m_dataCache;
    int m_index = 0;
};

// A row of three packs, cloned from the row's "m_itemTemp" child when it has one, else made by type.
class ShopDiamondItemGroupWidget : public ShopItemRowWidget<ShopDiamondUIItem, 3> {
public:
    // Rows for this many packs.
    static int RowsFor(size_t packs) { return static_cast<int>((packs + Count - 1) / Count); }
    // Pack i in slot i % 3 of row i / 3; the slots past the last pack hidden.
    static void Fill(const std::vector<ShopDiamondItemGroupWidget*>& rows, const std::vector<DiamondGoodsData*>& packs);
    void ScriptGenerator() override;
    void BindMemberProperty() override;

    Engine::Ref<Engine::SceneObject> m_itemTemp;
};

class QuickBuyUI : public UIWindow {
public:
    static constexpr int MAX_CNT_IN_GROUP = ShopDiamondItemGroupWidget::Count;

    void ScriptGenerator() override;
    void BindMemberProperty() override;
    void RegisterEvent() override;
    void OnCreate() override;
    void OnDestroy() override;
    ModalType GetModalType() const override { return ModalType::NormalHaveClose; }

    void RefreshDiamond();
    const std::vector<ShopDiamondItemGroupWidget*>& Rows() const { return m_itemList; }

    Engine::Ref<Engine::Text> m_textTitle;
    Engine::Ref<Engine::Button> m_btnClose;
    Engine::Ref<Engine::Transform> m_rectShopItemRoot;
    Engine::Ref<Engine::SceneObject> m_itemGroup;

private:
    std::vector<ShopDiamondItemGroupWidget*> m_itemList;
};

// The shop's controller: the diamond quick-buy window on its event (not on a world that hides the shop),
// the stamina window on its event, and the tip of an item the quick buy does not sell.
class ShopUIController : public IUiController, public EventOwner {
public:
    static constexpr int32_t kTextNoQuickBuy = 21042569;

    void RegUIMessage() override;
    static void ShowQuickBuyUI();
    static void ShowBuySTMAUI();
    static void ShowShopBuyGoodsUIById(int32_t itemId, int32_t itemCnt);
    // Behind the main-shop gate: opens the shop window (or uses the one shown) on the page.
    static void OnJumpMainShop(ShopSubPageType type, int32_t groupType);
};

}  // namespace KyvGame
