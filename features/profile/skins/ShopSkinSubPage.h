/*
 * Declares the skin tab and its entry widget. The page owns the refresh and passes one server
 * record to each entry; the entry turns it into a skin row that its card, mask, price and click
 * handlers share. ScriptGenerator has to run before BindMemberProperty, which builds widgets on
 * the objects it finds.
 */
#pragma once

// The shop window's skin tab: one card per skin the server lists in the skin shop, in server order,
// each bought for real money; a card leads to the hero's skin page.

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "ui/framework/SwitchPageMgr.h"

namespace net {
class CSOneShopItemData;
}
namespace ResDef {
class SkinBaseConfig;
}

namespace KyvGame {

class CurrencyDisplayBlock;
class SkinItem;

class SkinShopItem : public UIWindowWidget {
public:
    static constexpr int32_t kTextPrice = 20220007;
    static constexpr int32_t kTextHeroNotOwned = 21042903;
    static constexpr int32_t kTextNoGoods = 20030005;
    static constexpr int32_t kFuncFashion = 614;

    void ScriptGenerator() override;
    void BindMemberProperty() override;
    void SetValue(const net::CSOneShopItemData& record);
    void OnClickBuyBtn();
    void ClickFashionItem();
    SkinItem* Card() const { return m_skinItem; }
    const ResDef::SkinBaseConfig* SkinConfig() const { return m_skinBaseConfig; }

    Engine::Ref<Engine::SceneObject> m_itemSkinItem, m_goMask;
    Engine::Ref<Engine::Button> m_btnBuy;
    Engine::Ref<Engine::Text> m_textBuy, m_textHadBuy1;

private:
    // Null until BindMemberProperty creates it, and still null if the template object is absent,
    // so callers of Card() must check.
    SkinItem* m_skinItem = nullptr;
    std::unique_ptr<net::CSOneShopItemData> m_shopItemData;
    // Points at a config row this entry does not own. Null means the last record gave no skin, and
    // both click handlers then return at once.
    const ResDef::SkinBaseConfig* m_skinBaseConfig = nullptr;
};

class ShopSkinSubPage : public ChildPageBase {
public:
    // Used both to fetch the list and to filter change events, so the two stay in step.
    static constexpr int32_t kShopTypeSkin = 4;
    static constexpr int32_t kFuncFashionShop = 705;
    static constexpr int32_t kCurrencyMaskDiamond = 16;

    void ScriptGenerator() override;
    void BindMemberProperty() override;
    void RegisterEvent() override;
    void OnPageShowed(int oldShowType, int newShowType) override;
    void RefreshFashionShopItem();
    const std::vector<SkinShopItem*>& Items() const { return m_fashionShopItemList; }

    Engine::Ref<Engine::Transform> m_rectGroupRoot, m_tfContent, m_tfCurrency;
    Engine::Ref<Engine::SceneObject> m_itemSkinShopItem;
    CurrencyDisplayBlock* m_currencyDisplayBlock = nullptr;

private:
    // Entries in the order of the server's records. A refresh with a shorter list destroys the
    // surplus, so pointers taken from Items() should not be kept across one.
    std::vector<SkinShopItem*> m_fashionShopItemList;
};

}  // namespace KyvGame
