/*
 * Declares dialogs that all work in two stages: an opening call (Init, InitUI or UpdateUI) hands
 * over an item id, a config row or a goods record, and the click handlers later act on what the
 * window kept from it. A click therefore has meaning only after the opening call. In the quantity
 * dialog the plus and minus buttons change the count through SetBuyNum, and the total cost is
 * derived from that count whenever it is asked for, so it cannot drift from it.
 */
#pragma once

// Small windows that buy a quantity of one thing for a game currency: BuyItemUI (one item in bundles
// of 1 and 10), the quantity dialog ShopBuyGoodsUI (within the purchase limit, or an exchange driven by
// its caller), ShopBuyCurrencyUI (one gold row) and ShopDaliyItemComfirmUI (one shop goods record).

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/ui/Image.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "protocol/schema/Shop.h"
#include "ui/framework/UIWindow.h"

namespace ResDef {
class ShopGoldConfig;
}

namespace KyvGame {

class QuickBuyItemData;
class RewardItem;

// One fixed-quantity row of BuyItemUI. At 5 gold a piece, the row for 10 shows "x10" and a price
// of "50". Its buy button does not buy at once but leads to ShopBuyGoodsUI, where the number of
// bundles is chosen.
class BuyGoodItem : public UIWindowWidget {
public:
    void ScriptGenerator() override;
    void Init(uint32_t itemId, int32_t buyNum);
    void RefrshUI();
    void OnClickBuy();

    Engine::Ref<Engine::Text> m_textName, m_textCnt, m_textPrice;
    Engine::Ref<Engine::Image> m_imgIcon, m_imgCostType;
    Engine::Ref<Engine::Button> m_btnBuy;
    Engine::Ref<Engine::Transform> m_rectPriceLayout;

private:
    uint32_t m_itemId = 0;
    QuickBuyItemData* m_itemData = nullptr;
    int32_t m_buyNum = 0;
};

class BuyItemUI : public UIWindow {
public:
    void ScriptGenerator() override;
    void BindMemberProperty() override;
    ModalType GetModalType() const override { return ModalType::NormalHaveClose; }
    void Init(uint32_t itemId);
    // Ordered by bundle size: index 0 is the single piece, index 1 the bundle of 10.
    const std::vector<BuyGoodItem*>& Cells() const { return m_buyGoodItems; }

    Engine::Ref<Engine::Button> m_btnClose;
    Engine::Ref<Engine::Transform> m_tfContent;
    Engine::Ref<Engine::SceneObject> m_itemBuyGood;

private:
    std::vector<BuyGoodItem*> m_buyGoodItems;
};

class ShopBuyGoodsUI : public UIWindow {
public:
    static constexpr int32_t kTextHas = 20170003;
    static constexpr int32_t kTextCost = 20010060;
    static constexpr int32_t kTextCostShort = 20010061;
    static constexpr int32_t kTextNoneLeft = 21042570;
    static constexpr int32_t kTextAboveLimit = 21042571;

    void ScriptGenerator() override;
    void BindMemberProperty() override;
    void RegisterEvent() override;
    ModalType GetModalType() const override { return ModalType::NormalHaveClose; }

    // Purchase: bundles of targetItemCnt pieces.
    void InitUI(uint32_t itemID, int32_t targetItemCnt);
    // Exchange: the caller's action takes the chosen count.
    void InitUI(uint32_t targetItemID, int32_t targetItemCnt, int32_t canExMaxCnt, std::function<void(int32_t)> action);

    int32_t BuyNum() const { return m_buyNum; }
    // The bounds are kept here, since the plus and minus handlers pass their raw result: minus at
    // 1 asks for 0 and the count stays 1, while plus at the limit asks for one too many and the
    // count stays where it was.
    void SetBuyNum(int32_t v);
    void OnClickAdd() { SetBuyNum(m_buyNum + 1); }
    void OnClickSub() { SetBuyNum(m_buyNum - 1); }
    void OnClickMax();
    void OnClickConfirm();
    // Counted in bundles, not pieces: with a limit of 3 and nothing bought, a dialog for bundles
    // of 10 still reports 3. It is 0, not negative, when more was bought than the limit allows.
    int32_t LimitLeft() const { return m_limitLeftCanBuyCnt; }
    // The cast comes first so that the whole product is computed in 64 bits. Two bundles of 10
    // pieces at 5 each need 2 * 5 * 10 = 100.
    int64_t Need() const { return static_cast<int64_t>(m_buyNum) * m_price * m_magnification; }

    Engine::Ref<Engine::Text> m_textName, m_textHasNum, m_textDesc, m_textNum, m_textCostNum;
    Engine::Ref<Engine::Image> m_imgBG, m_imgCost;
    Engine::Ref<Engine::Button> m_btnAdd, m_btnSub, m_btnMax, m_btnCancel, m_btnConfirm;
    Engine::Ref<Engine::SceneObject> m_goCostInfo, m_itemReward;
    RewardItem* m_rewardItem = nullptr;

private:
    bool FillItem(uint32_t itemID, int32_t count, bool showNum);
    void RefreshCost();

    uint32_t m_itemID = 0;
    int32_t m_buyNum = 0;
    int32_t m_magnification = 0;
    int32_t m_price = 0;
    int32_t m_costType = 0;
    int32_t m_limitLeftCanBuyCnt = 0;
    // Caps a single purchase in bundles, separately from the purchase limit: with 500 left, the
    // count still stops at 100.
    int32_t m_maxBuyNumOnce = 100;
    int64_t m_hasItemCnt = 0;
    bool m_isExchange = false;
    std::function<void(int32_t)> m_buyAction;
};

class ShopBuyCurrencyUI : public UIWindow {
public:
    static constexpr int32_t kTextTitle = 20220010;

    void ScriptGenerator() override;
    void BindMemberProperty() override;
    void UpdateUI(const ResDef::ShopGoldConfig* cfg);
    void OnClickBuy();

    Engine::Ref<Engine::Button> m_btnClose, m_btnBuy;
    Engine::Ref<Engine::Text> m_textTitle, m_textCost;
    Engine::Ref<Engine::Image> m_imgCost;
    Engine::Ref<Engine::Transform> m_rectPriceLayout, m_tfContent;

private:
    const ResDef::ShopGoldConfig* m_cfgCache = nullptr;
};

class ShopDaliyItemComfirmUI : public UIWindow {
public:
    static constexpr int32_t kTextNum = 20220014;

    void ScriptGenerator() override;
    void BindMemberProperty() override;
    void RegisterEvent() override;
    void UpdateUI(const net::CSOneShopItemData* record);
    void OnClickComfirm();

    Engine::Ref<Engine::Button> m_btnClose, m_btnComfirm;
    Engine::Ref<Engine::Text> m_textName, m_textNum, m_textCost, m_textDesc;
    Engine::Ref<Engine::Image> m_imgCost;
    Engine::Ref<Engine::Transform> m_tfItem, m_rectBtn;
    RewardItem* m_rewardItem = nullptr;

private:
    // Held by the window itself, whereas UpdateUI is given only a plain const pointer to the
    // caller's record.
    std::unique_ptr<net::CSOneShopItemData> m_cacheData;
};

}  // namespace KyvGame
