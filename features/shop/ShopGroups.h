#pragma once

// The blocks a shop page stacks: each shows one kind of goods with an optional countdown to the next
// refresh, an optional currency bar and a grid of goods items, filled in rows of a fixed width. Groups
// only lay out what their host gives them; the host's one-second timer drives OnTimer.

#include <cstdint>
#include <initializer_list>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/util/TimeUtil.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "protocol/schema/Shop.h"
#include "ui/framework/UIListWidgets.h"
#include "features/shop/GoldQuickBuyUI.h"
#include "ui/framework/UIWindow.h"

namespace ResDef {
class ShopGoldConfig;
}

namespace KyvGame {

class CurrencyDisplayBlock;
class DiamondGoodsData;
class ShopDiamondItemGroupWidget;
class RewardItem;
class RedNoteIcon;

namespace ShopTypes {
inline constexpr int32_t kDaily = 1;
inline constexpr int32_t kHeroDecompose = 2;
inline constexpr int32_t kWorldBoss = 3;
inline constexpr int32_t kSkin = 4;
inline constexpr int32_t kDrawCardScore = 5;
inline constexpr int32_t kMax = 6;
}  // namespace ShopTypes

enum class ShopExchangeGroupType : int32_t { TYPE_NONE = 0, TYPE_HERO_DECOMPOSE = 1, TYPE_WORLD_BOSS = 2, TYPE_DRAW_CARD_SCORE = 3, TYPE_MAX = 4 };

namespace ShopGroupText {
inline constexpr int32_t kRefreshLabel = 20220009;
inline constexpr int32_t kTimeEnd = 20310002;
inline constexpr int32_t kLeftBuyCnt = 20680001;
inline constexpr int32_t kSoldOutScore = 20010115;
inline constexpr int32_t kSoldOut = 20010114;
inline constexpr int32_t kBuyConfirmTitle = 20010029;
inline constexpr int32_t kBuyConfirmButton = 20010001;
inline constexpr int32_t kSkipConfirm = 20010063;
}  // namespace ShopGroupText

// Seconds until the next daily refresh at second-of-day `refresh`, from second-of-day `now`.
uint32_t DailyRefreshLeft(uint32_t now, uint32_t refresh);
// A discount mark: (10 - discount) then "0%" in the US release area, the bare number elsewhere.
std::string DiscountText(int32_t discount);
// The currency bar's mask that shows one currency: 2 << currency, the count taken modulo 32.
int32_t CurrencyBarMask(int32_t currency);

class ShopGroupItemBase : public UIWindowWidget {
public:
    virtual void OnTimer() {}
};

// A page's group order: for each type in `types`, its groups move to the top, the last type ending on
// top; then `root`'s layout is rebuilt.
void SortShopGroups(const std::map<int32_t, std::vector<ShopGroupItemBase*>>& groups, std::initializer_list<int32_t> types,
                    Engine::Transform* root);

class ShopGroupCommonUI : public ShopGroupItemBase {
public:
    void ScriptGenerator() override;

    void SetTitleName(const std::string&) {}
    void SetTimeDesc(const std::string& text);
    void SetTime(const std::string& text);
    void SetTimeActive(bool active);
    void SetTopActive(bool active);
    void SetBottomActive(bool active);
    void RebuildLayout();
    void SetTimePos(float x, float y);
    void SetScrollViewPos(float x, float y);
    void SetScrollViewHeight(float h);
    void ScrollRectVertical(bool vertical);

    Engine::Ref<Engine::ScrollRect> m_scrollRect;
    Engine::Ref<Engine::SceneObject> m_goTime, m_goScrollView;
    Engine::Ref<Engine::Transform> m_rectTimeLayout, m_tfTopNode, m_tfBottomNode, m_rectLayout;
    Engine::Ref<Engine::Text> m_textTimeDesc, m_textTime;

protected:
    // The immediate rebuild after a refill: the item layout, the group, its parent, then the group again.
    void LayoutWithParent();
};

// One goods item: name, icon, price, first-purchase badge, and buy and advert buttons whose meaning
// the subclasses give.
class ShopGroupCommonUIItem : public UIEventItem<ShopGroupCommonUIItem> {
public:
    void ScriptGenerator() override;

    virtual void OnClickADBuyBtn() {}
    virtual void OnClickBuyBtn() {}
    // An empty val hides the first-purchase badge and changes nothing else.
    void SetFirstExtra(const std::string& val, int32_t currencyType, const std::string& desc);

    Engine::Ref<Engine::Image> m_imgBkg, m_imgMiniIcon, m_imgIcon, m_imgFirstType, m_imgADBuyIcon, m_imgCostType;
    Engine::Ref<Engine::Text> m_textName, m_textNum, m_textLeftTimes, m_textFirstVal, m_textADBuy, m_textPrice;
    Engine::Ref<Engine::Transform> m_rectNum, m_rectGift, m_rectPriceLayout, m_tfRedNote;
    Engine::Ref<Engine::SceneObject> m_imgFirstTime, m_goCostTypeParent;
    Engine::Ref<Engine::Button> m_btnBuy, m_btnADBuy;
};

// A daily or exchange goods record: bought after the cost confirmation; the first daily item also for
// an advert.
class ShopGroupDaliyUIItem : public ShopGroupCommonUIItem {
public:
    static constexpr int32_t kAdTypeFirstShop = 5;

    void ScriptGenerator() override;
    void BindMemberProperty() override;
    void RegisterEvent() override;
    void OnClickADBuyBtn() override;
    void OnClickBuyBtn() override;

    void UpdateUI(const net::CSOneShopItemData& record, int index, Engine::ScrollRect* scroll, int32_t shopType);
    void RefreshAD();
    static void BuyConfirmWindow(int32_t currencyType, int32_t currencyNum, int32_t shopId, const std::string& itemName);
    void OnClickItem();

    bool IsBuy() const { return m_isBuy; }
    const net::CSOneShopItemData* Data() const { return m_svrData.get(); }
    int32_t ShopType() const { return m_shopType; }

    Engine::Ref<Engine::SceneObject> m_goHadBuy, m_goDiscount;
    Engine::Ref<Engine::Text> m_textHadBuy1, m_textDiscount, m_textLimitNum, m_textBigName;
    Engine::Ref<Engine::Transform> m_tfRewarItemRoot, m_rectLimitNum;
    Engine::Ref<Engine::Image> m_imgDi;
    RewardItem* m_rewardItem = nullptr;
    RedNoteIcon* m_redNoteIcon = nullptr;

private:
    std::string ItemName() const;

    bool m_isBuy = false;
    std::unique_ptr<net::CSOneShopItemData> m_svrData;
    int m_index = 0;
    int32_t m_shopType = ShopTypes::kMax;
};

// A row of Count goods items made by type.
template <class Item, int N>
class ShopItemRowWidget : public UIWindowWidget {
public:
    static constexpr int Count = N;

    void BindMemberProperty() override {
        m_itemList.clear();
        for (int i = 0; i < N; ++i) m_itemList.push_back(CreateWidgetByType<Item>(transform(), true));
    }
    Item* GetItem(int i) const { return i >= 0 && i < static_cast<int>(m_itemList.size()) ? m_itemList[static_cast<size_t>(i)] : nullptr; }
    void ShowItem(int i) {
        if (Item* item = GetItem(i)) item->Show(true);
    }
    void HideItem(int i) {
        if (Item* item = GetItem(i)) item->Show(false);
    }

    std::vector<Item*> m_itemList;
};

class ShopDailyItemGroupWidget : public ShopItemRowWidget<ShopGroupDaliyUIItem, 4> {};
class ShopGoldItemGroupWidget : public ShopItemRowWidget<ShopGoldUIItem, 3> {};
class ShopExchangeItemGroupWidget : public ShopItemRowWidget<ShopGroupDaliyUIItem, 4> {};

// Fills rows with `perRow` daily items each (the row's own count by default): record i in slot i % perRow
// of row i / perRow; the slots past the last record, and those beyond perRow, hidden.
template <class Row>
void FillShopRows(const std::vector<Row*>& rows, const std::vector<const net::CSOneShopItemData*>& records, Engine::ScrollRect* scroll,
                  int32_t shopType, int perRow = Row::Count) {
    for (size_t r = 0; r < rows.size(); ++r) {
        if (rows[r] == nullptr) continue;
        for (int c = 0; c < Row::Count; ++c) {
            const size_t i = r * static_cast<size_t>(perRow) + static_cast<size_t>(c);
            ShopGroupDaliyUIItem* item = rows[r]->GetItem(c);
            if (item == nullptr) continue;
            if (c < perRow && i < records.size() && records[i] != nullptr) {
                item->UpdateUI(*records[i], static_cast<int>(i), scroll, shopType);
                rows[r]->ShowItem(c);
            } else {
                rows[r]->HideItem(c);
            }
        }
    }
}

// The daily featured shop (shop type 1), four to a row, with the countdown to 05:00 and gold and
// diamonds in the bar.
class ShopGroupDaliyUI : public ShopGroupCommonUI {
public:
    static constexpr int MAX_CNT_IN_GROUP = 4;

    void BindMemberProperty() override;
    void OnCreate() override;
    void OnTimer() override;
    // A null list changes nothing; an empty one removes every row.
    void UpdateUI(const std::vector<const net::CSOneShopItemData*>* list, Engine::ScrollRect* scroll);
    const std::vector<ShopDailyItemGroupWidget*>& Rows() const { return m_itemList; }

    Engine::Ref<Engine::SceneObject> m_groupTempGo;
    Engine::Ref<Engine::Transform> m_tfCurrency;
    CurrencyDisplayBlock* m_currencyDisplayBlock = nullptr;
    DateFormatParam m_dataFormatParam;

private:
    std::vector<ShopDailyItemGroupWidget*> m_itemList;
};

// One score-exchange shop, four to a row, with its currency and the server's next refresh time.
class ShopGroupExchangeUI : public ShopGroupCommonUI {
public:
    static constexpr int MAX_CNT_IN_GROUP = 4;
    static constexpr int32_t kCurrencyMax = 21;

    void BindMemberProperty() override;
    void OnCreate() override;
    void OnTimer() override;
    void SetShopGroupType(ShopExchangeGroupType groupType);
    void UpdateUI(const std::vector<const net::CSOneShopItemData*>* list, Engine::ScrollRect* scroll, ShopExchangeGroupType groupType);
    const std::vector<ShopExchangeItemGroupWidget*>& Rows() const { return m_itemList; }
    int32_t CurrencyType() const { return m_currencyType; }
    uint32_t NextRefreshTime() const { return m_nextRefreshTime; }
    int32_t CurrencyMask() const { return m_currencyMask; }

    Engine::Ref<Engine::SceneObject> m_groupTempGo;
    Engine::Ref<Engine::Transform> m_tfCurrency;
    CurrencyDisplayBlock* m_currencyDisplayBlock = nullptr;

private:
    std::vector<ShopExchangeItemGroupWidget*> m_itemList;
    ShopExchangeGroupType m_shopGroupType = ShopExchangeGroupType::TYPE_NONE;
    int32_t m_currencyType = kCurrencyMax;
    uint32_t m_nextRefreshTime = 0;
    int32_t m_currencyMask = 0;
};

// The diamond recharge goods, three to a row, each bought with real money.
class ShopGroupDiamondUI : public ShopGroupCommonUI {
public:
    static constexpr int MAX_CNT_IN_GROUP = 3;

    void BindMemberProperty() override;
    void OnCreate() override;
    // An empty list leaves the rows as they were.
    void UpdateUI(const std::vector<DiamondGoodsData*>& list);
    const std::vector<ShopDiamondItemGroupWidget*>& Rows() const { return m_itemList; }

    Engine::Ref<Engine::SceneObject> m_groupTempGo;
    Engine::Ref<Engine::Transform> m_tfCurrency;
    CurrencyDisplayBlock* m_currencyDisplayBlock = nullptr;

private:
    std::vector<ShopDiamondItemGroupWidget*> m_itemList;
};

// Gold goods rows of the table, three to a row, with the countdown to the daily refresh.
class ShopGroupGoldUI : public ShopGroupCommonUI {
public:
    static constexpr int MAX_CNT_IN_GROUP = 3;

    void BindMemberProperty() override;
    void OnCreate() override;
    void OnTimer() override;
    void UpdateUI(const std::vector<const ResDef::ShopGoldConfig*>& list);
    const std::vector<ShopGoldItemGroupWidget*>& Rows() const { return m_itemList; }

    Engine::Ref<Engine::SceneObject> m_groupTempGo;
    DateFormatParam m_dataFormatParam;

private:
    std::vector<ShopGoldItemGroupWidget*> m_itemList;
};

}  // namespace KyvGame
