/*
 * Fills the shop's skin tab from the server's skin list and handles the clicks on its entries. A
 * refresh reads the list held by ShopDataMgr, fits the number of entries to it and hands each
 * entry its record, from which the entry resolves a skin row, the owned stamp and the price.
 * Clicks then work from the resolved row, so an entry without one ignores them. Ownership of
 * heroes and the jump to the hero's page go through ShopHooks, while ownership of skins comes from
 * SkinDataMgr.
 */
#include "features/profile/skins/ShopSkinSubPage.h"

#include <algorithm>
#include <string>

#include "config/mgr/ConfigHooks.h"
#include "config/mgr/ItemConfigMgr.h"
#include "core/app/DLogger.h"
#include "core/events/GameEvent.h"
#include "core/events/schema/LogicEvents.h"
#include "core/events/schema/UIEventsHToZ.h"
#include "features/profile/skins/HeroSkinPage.h"
#include "features/profile/skins/SkinDataMgr.h"
#include "features/shop/ShopDataMgr.h"
#include "features/shop/ShopHooks.h"
#include "features/shop/ShopNetMgr.h"
#include "features/shop/ShopUtil.h"
#include "protocol/schema/Shop.h"
#include "ui/common/CurrencyDisplayBlock.h"
#include "ui/common/WidgetUtil.h"

namespace KyvGame {

namespace {

// The goods' function parameters name the hero and the skin; fewer than two count as no goods.
const ResDef::SkinBaseConfig* SkinOfGoods(uint32_t goodsId) {
    const ResDef::GoodsConfig* goods = ItemConfigMgr::Instance().GetGoodsConfig(goodsId);
    if (goods == nullptr || goods->Func.ArrFuncParam.size() < 2) return nullptr;
    const int32_t hero = goods->Func.ArrFuncParam[0];
    const int32_t skin = goods->Func.ArrFuncParam[1];
    // Checked before the casts, since a parameter of -1 would turn into ID 4294967295.
    if (hero < 0 || skin < 0) return nullptr;
    return SkinConfigMgr::Instance().GetSkinBaseConfig(static_cast<uint32_t>(hero), static_cast<uint32_t>(skin));
}

// An unset hook counts as no roster, which stops both click handlers before they ask about the
// hero.
bool HasRoster() { return ShopHooks::HasHeroRoster && ShopHooks::HasHeroRoster(); }
bool OwnsHero(uint32_t heroId) { return ShopHooks::HaveOwnerHero && ShopHooks::HaveOwnerHero(heroId); }

}  // namespace

// ---- entry

void SkinShopItem::ScriptGenerator() {
    m_itemSkinItem = ShopUi::ObjectOf(FindChild("m_itemSkinItem"));
    m_btnBuy = FindChildComponent<Engine::Button>("m_btnBuy");
    m_textBuy = FindChildComponent<Engine::Text>("m_btnBuy/m_textBuy");
    m_goMask = ShopUi::ObjectOf(FindChild("m_goMask"));
    m_textHadBuy1 = FindChildComponent<Engine::Text>("m_goMask/Image/m_textHadBuy1");
}

// Needs the objects found by ScriptGenerator. The card is built on the nested template object, and
// its click is routed to this entry rather than handled by the card.
void SkinShopItem::BindMemberProperty() {
    if (m_itemSkinItem) {
        m_skinItem = CreateWidget<SkinItem>(m_itemSkinItem.get());
        if (m_skinItem) m_skinItem->BindClickEvent([this](SkinItem*) { ClickFashionItem(); });
    }
    if (m_btnBuy) m_btnBuy->onClick.AddListener([this] { OnClickBuyBtn(); });
}

void SkinShopItem::SetValue(const net::CSOneShopItemData& record) {
    // The entry keeps its own copy, so it does not depend on how long the caller's record lives.
    m_shopItemData = std::make_unique<net::CSOneShopItemData>();
    record.CopyTo(*m_shopItemData);
    // Cleared before the early returns: if the new record yields no skin, the click handlers find
    // null and do nothing instead of acting on the previous skin.
    m_skinBaseConfig = nullptr;
    if (record.BootyItem.AwardItemID < 0) return;
    const ResDef::SkinBaseConfig* skin = SkinOfGoods(static_cast<uint32_t>(record.BootyItem.AwardItemID));
    if (skin == nullptr) return;
    m_skinBaseConfig = skin;
    if (m_skinItem) m_skinItem->SetValue(skin);
    WidgetUtil::SetActive(m_goMask.get(), SkinDataMgr::Instance().GetHaveOwner(skin->HeroID, skin->SkinID));
    // The price comes from the goods named by the skin's ShopID, not from the goods in the record.
    // In the test's sample data the record names goods 7702, whose skin 101101 is sold as goods
    // 9101.
    const net::CSGoodsInfoEntry* goods = ShopDataMgr::Instance().GetGoodInfo(skin->ShopID);
    if (goods == nullptr) {
        DLogger::Error(PrefixedNumber("====>找不到商品信息=>", skin->ShopID));
        return;
    }
    ShopUi::SetText(m_textBuy.get(), ShopUi::MoneyPriceText(goods->Price, goods->ShowPrice1, goods->ShowPrice2));
}

void SkinShopItem::OnClickBuyBtn() {
    const ResDef::SkinBaseConfig* skin = m_skinBaseConfig;
    // Ownership is asked again at the click rather than read from the mask.
    if (skin == nullptr || SkinDataMgr::Instance().GetHaveOwner(skin->HeroID, skin->SkinID) || !HasRoster()) return;
    // The hero is checked before the goods, so a player lacking the hero gets this tip even when
    // the skin has no goods either.
    if (!OwnsHero(skin->HeroID)) return ShopUi::ShowTipText(kTextHeroNotOwned);
    if (ShopDataMgr::Instance().GetGoodInfo(skin->ShopID) != nullptr) return ShopNetMgr::Instance().ChargeCheckReq(skin->ShopID);
    ShopUi::ShowTipText(kTextNoGoods, skin->ShopID);
}

void SkinShopItem::ClickFashionItem() {
    // The function gate comes first: while it is closed, neither the hero tip nor the page
    // appears.
    if (!ShopFuncOpen(kFuncFashion, true)) return;
    const ResDef::SkinBaseConfig* skin = m_skinBaseConfig;
    if (skin == nullptr || !HasRoster()) return;
    if (!OwnsHero(skin->HeroID)) return ShopUi::ShowTipText(kTextHeroNotOwned);
    if (ShopHooks::OpenHeroSkinPage) ShopHooks::OpenHeroSkinPage(skin->HeroID);
}

// ---- page

void ShopSkinSubPage::ScriptGenerator() {
    m_rectGroupRoot = FindChild("m_rectGroupRoot");
    m_tfContent = FindChild("m_rectGroupRoot/m_skinScrollView/Viewport/m_tfContent");
    m_itemSkinShopItem = ShopUi::ObjectOf(FindChild("m_rectGroupRoot/m_skinScrollView/Viewport/m_tfContent/m_itemSkinShopItem"));
    m_tfCurrency = FindChild("m_rectGroupRoot/m_tfCurrency");
}

void ShopSkinSubPage::BindMemberProperty() {
    // The template lies inside the content it is cloned into, so it is hidden to keep it from
    // showing as an extra entry.
    WidgetUtil::SetActive(m_itemSkinShopItem.get(), false);
    if (m_tfCurrency) {
        m_currencyDisplayBlock = CreateWidgetByType<CurrencyDisplayBlock>(m_tfCurrency.get(), true);
        if (m_currencyDisplayBlock) m_currencyDisplayBlock->SetShowType(kCurrencyMaskDiamond);
    }
}

void ShopSkinSubPage::RegisterEvent() {
    // The event covers other shop types too. The answer is used just to check the type; the
    // refresh reads the list from ShopDataMgr.
    AddUIEvent(IShopLogicEvent_Event::OnShopItemChange(), [this](const std::shared_ptr<net::CSGetShopItemRes>& res) {
        if (res && res->ShopType == kShopTypeSkin) RefreshFashionShopItem();
    });
    // A skin notice can change what is owned, and with it the stamps, while the shop list stays
    // the same.
    AddUIEvent(IHeroUI_Event::OnHeroSkinDataChange(), this, &ShopSkinSubPage::RefreshFashionShopItem);
}

void ShopSkinSubPage::OnPageShowed(int, int) { RefreshFashionShopItem(); }

// A closed shop or a missing or empty list leaves the entries as they were.
void ShopSkinSubPage::RefreshFashionShopItem() {
    if (!ShopFuncOpen(kFuncFashionShop, false)) return;
    // Held in a local for the whole refresh, so the list cannot be freed while the raw record
    // pointers are in use.
    const std::shared_ptr<net::CSGetShopItemRes> list = ShopDataMgr::Instance().GetShopItemDataByShoptype(kShopTypeSkin);
    if (!list) return;
    const std::vector<const net::CSOneShopItemData*> records = ShopRecords(*list);
    if (records.empty()) return;
    AdjustIconNum<SkinShopItem>(&m_fashionShopItemList, static_cast<int>(records.size()), m_tfContent.get(), m_itemSkinShopItem.get());
    // Bounded by both sizes, in case fewer entries exist than were asked for. Going from five
    // records to three leaves three entries, each given the record at its own index.
    for (size_t i = 0; i < records.size() && i < m_fashionShopItemList.size(); ++i)
        if (m_fashionShopItemList[i]) m_fashionShopItemList[i]->SetValue(*records[i]);
}

}  // namespace KyvGame
