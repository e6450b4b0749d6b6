// The shop's skin tab over the sample skins (goods 7701: hero 1001's skin 100101 without real-money
// goods; goods 7702: hero 1011's skin 101101 sold as goods 9101): entries follow the server's list,
// owned skins carry the stamp, prices come from the goods, and buying and the card check the hero.
#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <vector>

#include "features/profile/ProfileTestUtil.h"
#include "features/profile/skins/HeroSkinPage.h"
#include "features/profile/skins/ShopSkinSubPage.h"
#include "features/shop/ShopDataMgr.h"
#include "features/shop/ShopHooks.h"
#include "features/shop/ShopNetMgr.h"
#include "features/shop/ShopPage.h"
#include "protocol/schema/Shop.h"

namespace KyvGame::ProfileTest {
namespace {

class ShopSkinPageTest : public ProfileFixture {
protected:
    void SetUp() override {
        ProfileFixture::SetUp();
        ShopHooks::BindSkinShopPage = [](SwitchPageMgr& switcher, int tabId, int32_t text) { switcher.BindChildPage<ShopSkinSubPage>(tabId, text); };
        ShopHooks::HasHeroRoster = [] { return true; };
        ShopHooks::HaveOwnerHero = [this](uint32_t hero) { return ownedHeroes.count(hero) != 0; };
        ShopHooks::OpenHeroSkinPage = [this](uint32_t hero) { opened.push_back(hero); };
        ShopNetMgr::Instance().Init();
        ShopDataMgr::Instance().Init();
        DeliverDiamondCatalogue(1, 9101, "skin ");
    }
    void TearDown() override {
        ShopHooks::ResetAll();
        ProfileFixture::TearDown();
    }
    static void List(const std::vector<int32_t>& goods) {
        auto res = std::make_unique<net::CSGetShopItemRes>();
        res->ShopType = ShopSkinSubPage::kShopTypeSkin;
        for (int32_t id : goods) {
            net::CSOneShopItemData& e = res->ShopItemList[static_cast<size_t>(res->ShopItemCount++)];
            e.ShopID = static_cast<uint32_t>(res->ShopItemCount);
            e.BootyItem.AwardItemID = id;
        }
        ShopDataMgr::Instance().UpdateShopItemData(*res);
    }
    ShopSkinSubPage* OpenPage() {
        ShopPage* shop = Open<ShopPage>();
        if (shop == nullptr) return nullptr;
        shop->OnJumpMainShop(ShopSubPageType::Skin, 0);
        Frame();
        return shop->Switcher() ? shop->Switcher()->GetChildPage<ShopSkinSubPage>() : nullptr;
    }
    template <class... A>
    static std::string Text(int32_t id, A... a) {
        return TextConfigMgr::Instance().GetText(id, a...);
    }
    std::set<uint32_t> ownedHeroes;
    std::vector<uint32_t> opened;
};

TEST_F(ShopSkinPageTest, EntriesFollowTheListWithStampAndPrice) {
    auto own = std::make_unique<net::CSSkinDataNotify>();
    own->IsTotal = 1;
    own->HeroSkinList[0].HeroID = 1001;
    own->HeroSkinList[0].SkinList[0].SkinID = 100101;
    own->HeroSkinList[0].SkinCnt = 1;
    own->HeroSkinCnt = 1;
    SkinDataMgr::Instance().UpdateSkinData(*own);
    List({7701, 7701, 7702, 7701, 7702});
    ShopSkinSubPage* page = OpenPage();
    ASSERT_NE(page, nullptr);
    ASSERT_EQ(page->Items().size(), 5u);
    // A shorter list destroys the surplus; the rest show the new records in order.
    List({7702, 7701, 7702});
    ASSERT_EQ(page->Items().size(), 3u);
    const SkinShopItem* sold = page->Items()[0];
    const SkinShopItem* owned = page->Items()[1];
    EXPECT_EQ(TextOf(sold->m_textBuy.get()), "￥6");
    EXPECT_FALSE(Shown(sold->m_goMask.get()));
    EXPECT_EQ(TextOf(sold->Card()->m_textFashionName.get()), "夏日长袍");
    EXPECT_TRUE(Shown(owned->m_goMask.get()));
    EXPECT_EQ(TextOf(owned->m_textBuy.get()), "");  // no goods: the template's text stays

    // Without goods an entry keeps the price it showed before.
    List({7701});
    EXPECT_EQ(TextOf(page->Items()[0]->m_textBuy.get()), "￥6");

    // An empty list leaves the entries as they were.
    List({});
    EXPECT_EQ(page->Items().size(), 1u);
}

TEST_F(ShopSkinPageTest, BuyingAndTheCardCheckTheHeroAndTheGoods) {
    List({7702, 7701});
    ShopSkinSubPage* page = OpenPage();
    ASSERT_NE(page, nullptr);
    ASSERT_EQ(page->Items().size(), 2u);
    SkinShopItem* sold = page->Items()[0];
    SkinShopItem* noGoods = page->Items()[1];
    Press(sold->m_btnBuy.get());
    EXPECT_EQ(Tips().back(), Text(SkinShopItem::kTextHeroNotOwned));
    sold->ClickFashionItem();
    EXPECT_TRUE(opened.empty());

    ownedHeroes = {1001, 1011};
    Press(noGoods->m_btnBuy.get());
    EXPECT_EQ(Tips().back(), Text(SkinShopItem::kTextNoGoods, 0u));
    sold->ClickFashionItem();
    EXPECT_EQ(opened, std::vector<uint32_t>{1011});
    closedFuncs = {SkinShopItem::kFuncFashion};
    sold->ClickFashionItem();
    EXPECT_EQ(opened.size(), 1u);
}

}  // namespace
}  // namespace KyvGame::ProfileTest
