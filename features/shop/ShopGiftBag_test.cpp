/*
 * Tests the gift-bag widgets inside an opened shop page, from a single reward cell and the
 * gold-offer picture up to one carousel page and the paging carousel. A test builds its widget
 * with Make, hands it data and reads back texts, visibility and paging state; the bags are made in
 * memory, while the gold offer comes from the config. View passes borrowed pointers, so the vector
 * of owned bags stays alive in the test while the carousel uses them. Filling the carousel starts
 * a snap, so the paging tests run frames until it ends before they swipe or switch pages.
 */
#include "features/shop/ShopGiftBag.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "config/mgr/ShopConfigMgr.h"
#include "config/schema/Shop.h"
#include "core/services/BaseConfigInfo.h"
#include "core/text/TextConfigMgr.h"
#include "features/shop/ShopDataMgr.h"
#include "features/shop/ShopNetMgr.h"
#include "features/shop/ShopPage.h"
#include "features/shop/ShopTestUtil.h"
#include "features/shop/ShopUtil.h"
#include "protocol/schema/Result.h"
#include "ui/common/RewardItem.h"

namespace KyvGame::ShopTest {
namespace {

class ShopGiftBagTest : public ShopFixture {
protected:
    // The shop is started before the page is opened. A failed assertion here makes the test
    // framework skip the test body, so the tests can use page without checking it.
    void SetUp() override {
        ShopFixture::SetUp();
        StartShop();
        page = Open<ShopPage>();
        ASSERT_NE(page, nullptr);
    }
    // Parents the new widget to the page's sub-page node. The result can be null, so callers
    // assert on it first.
    template <class W>
    W* Make() {
        return page->CreateWidgetByType<W>(page->m_tfSubPageNode.get(), true);
    }
    struct Reward {
        int32_t type;
        int32_t id;
        int32_t cnt;
    };
    // A bag of goods id, rewards as given, background sorting id.
    static std::unique_ptr<GiftBagData> Bag(uint32_t id, const std::vector<Reward>& rewards, int32_t sorting = 1) {
        auto bag = std::make_unique<GiftBagData>();
        bag->GoodsID = id;
        bag->Name = "bag " + std::to_string(id);
        bag->Desc = "desc " + std::to_string(id);
        bag->Price = 30;
        bag->GreatValue = 2.5f;
        bag->ShowPrice1 = "$4.99";
        bag->ShowPrice2 = "HK$38";
        bag->SortingID = sorting;
        // The count and the filled slots must agree. The loop writes one slot per reward, so the
        // list has to fit into AwardItem.
        bag->BootyList->AwardItemCnt = static_cast<uint16_t>(rewards.size());
        for (size_t i = 0; i < rewards.size(); ++i) {
            bag->BootyList->AwardItem[i].AwardItemType = rewards[i].type;
            bag->BootyList->AwardItem[i].AwardItemID = rewards[i].id;
            bag->BootyList->AwardItem[i].AwardItemCnt = rewards[i].cnt;
        }
        return bag;
    }
    // The returned pointers borrow from bags and dangle once that vector is destroyed.
    static std::vector<const GiftBagData*> View(const std::vector<std::unique_ptr<GiftBagData>>& bags) {
        std::vector<const GiftBagData*> out;
        for (const auto& b : bags) out.push_back(b.get());
        return out;
    }
    static std::vector<std::unique_ptr<GiftBagData>> Bags(int n) {
        std::vector<std::unique_ptr<GiftBagData>> out;
        // Ids count up from 601 and sorting ids cycle through 1, 2, 3, so four bags would get 1,
        // 2, 3, 1. The single reward is enough here, because the paging tests look at pages and
        // not at their content.
        for (int i = 0; i < n; ++i) out.push_back(Bag(static_cast<uint32_t>(601 + i), {{3, 0, 100}}, 1 + i % 3));
        return out;
    }
    // Frames until the snap ends (a third of a second), at most a second.
    void SettleSnap(ShopGroupGiftBagUI* group) {
        // The cap of 60 frames, two seconds of frame time, keeps a snap that doesn't end from
        // hanging the test.
        for (int i = 0; i < 60 && group->Snapping(); ++i) Frame(1.0f / 30.0f);
    }
    // A drag that moves the pages' content by dx.
    static void Swipe(ShopGroupGiftBagUI* group, float dx) {
        Engine::Transform* content = group->m_scrollRect->content();
        group->OnBeginDrag();
        // The position is read after the drag has begun, so dx is exactly the distance between the
        // start and the end of the drag. A positive dx is a swipe to the right.
        const Engine::Vector3 p = content->localPosition();
        content->SetLocalPosition({p.x + dx, p.y, p.z});
        group->OnEndDrag();
    }

    ShopPage* page = nullptr;
};

TEST_F(ShopGiftBagTest, ARewardCellShowsCurrenciesAsIconsAndOtherRewardsAsRewardIcons) {
    struct Case {
        int32_t type, id, cnt;
        bool currency;
        // Types 3 and 2 are the currencies and type 1 stands for the other rewards.
        std::string num;
    } cases[] = {{3, 0, 100, true, "x100"}, {2, 0, 5000, true, "x5000"}, {1, 1001, 7, false, "x7"}};
    for (const Case& c : cases) {
        // A new cell for each case, so the null check on m_rewardItem can't be upset by a reward
        // icon left from an earlier case.
        auto* cell = Make<ShopGiftBagUIItem>();
        ASSERT_NE(cell, nullptr);
        net::CSBootyAwardItem award;
        award.AwardItemType = c.type;
        award.AwardItemID = c.id;
        award.AwardItemCnt = c.cnt;
        cell->UpdateUI(award);
        EXPECT_EQ(Shown(cell->m_tfCurrencyRoot->sceneObject()), c.currency) << c.type;
        EXPECT_EQ(Shown(cell->m_tfRewardRoot->sceneObject()), !c.currency) << c.type;
        EXPECT_EQ(TextOf(cell->m_textNum.get()), c.num);
        if (c.currency) {
            EXPECT_EQ(cell->m_rewardItem, nullptr);
        } else {
            ASSERT_NE(cell->m_rewardItem, nullptr);
            EXPECT_TRUE(Shown(cell->m_rewardItem->gameObject()));
            // The cell's own count replaces the icon's.
            for (const std::string& t : Engine::Testing::UiFixture::VisibleTexts(cell->m_rewardItem->gameObject())) EXPECT_NE(t, "7");
        }
    }
}

TEST_F(ShopGiftBagTest, AGoldOfferPictureShowsWhatItGives) {
    auto* item = Make<ConfirmUIGoldItem>();
    ASSERT_NE(item, nullptr);
    const auto offers = ShopConfigMgr::Instance().GetShopConfigs(2, -1);
    // The list is checked for null and for being empty before its first offer is dereferenced
    // below.
    ASSERT_TRUE(offers && !offers->empty());
    const ResDef::ShopGoldConfig& offer = *(*offers)[0];
    item->UpdateUI(offer);
    // The amount stands alone here, without the "x" that a reward cell puts before its count.
    EXPECT_EQ(TextOf(item->m_textNum.get()), std::to_string(offer.ShopCurrencyNum));
    EXPECT_TRUE(Shown(item->m_imgMiniIcon.get()));
}

TEST_F(ShopGiftBagTest, APageSeparatesItsRewardsWithPlusSignsAndPricesTheBagByArea) {
    auto* pageItem = Make<ShopGroupGiftBagUIItem>();
    ASSERT_NE(pageItem, nullptr);
    auto three = Bag(601, {{3, 0, 100}, {2, 0, 5000}, {1, 1001, 2}}, 2);
    pageItem->UpdateUI(*three);
    ASSERT_EQ(pageItem->Cells().size(), 3u);
    ASSERT_EQ(pageItem->Separators().size(), 2u);
    for (size_t i = 0; i < 2; ++i) {
        EXPECT_TRUE(Shown(pageItem->Separators()[i])) << i;
        // Cells and plus signs share one row: cell 0, plus 1, cell 2, plus 3, cell 4. Separator i
        // therefore sits at sibling index 2i + 1, which gives 1 and 3 for three rewards.
        EXPECT_EQ(pageItem->Separators()[i]->transform()->GetSiblingIndex(), static_cast<int>(2 * i + 1)) << i;
    }
    EXPECT_EQ(TextOf(pageItem->m_textTitle.get()), "bag 601");
    EXPECT_EQ(TextOf(pageItem->m_textDesc.get()), "desc 601");
    EXPECT_EQ(TextOf(pageItem->m_textGreatVal.get()), "2.5");
    EXPECT_EQ(pageItem->Data()->GoodsID, 601u);

    // One reward: no separator; a sorting id without a background is drawn all the same.
    auto one = Bag(602, {{3, 0, 60}}, 7);
    // The same page is refilled, going from three rewards to one. The cells must shrink to one,
    // while separators left from the first fill may stay in the list as long as they are hidden.
    pageItem->UpdateUI(*one);
    EXPECT_EQ(pageItem->Cells().size(), 1u);
    for (Engine::SceneObject* split : pageItem->Separators()) EXPECT_FALSE(Shown(split));

    // The area is global state, so it is saved here and put back before the last expectation;
    // otherwise later tests would run with the US setting.
    const WukGame::LocalAreaType area = WukGame::BaseConfigInfo::LocalAreaType;
    WukGame::BaseConfigInfo::LocalAreaType = WukGame::LocalAreaType::CN;
    pageItem->UpdateUI(*one);
    const std::string cn = TextConfigMgr::Instance().GetText(ShopText::kRealMoneyPrice, 30);
    // The price is formatted twice: 30 goes into the shop's real-money text, and that result goes
    // into the page's own text.
    EXPECT_EQ(TextOf(pageItem->m_textPrice.get()), TextConfigMgr::Instance().GetText(ShopGroupGiftBagUIItem::kTextRealMoney, cn));
    WukGame::BaseConfigInfo::LocalAreaType = WukGame::LocalAreaType::US;
    pageItem->UpdateUI(*one);
    const std::string us = TextOf(pageItem->m_textPrice.get());
    WukGame::BaseConfigInfo::LocalAreaType = area;
    // Outside CN the page shows one of the bag's two ready-made prices. The test accepts either
    // one, as long as it is wrapped in the page's text.
    EXPECT_TRUE(us == TextConfigMgr::Instance().GetText(ShopGroupGiftBagUIItem::kTextRealMoney, std::string("$4.99")) ||
                us == TextConfigMgr::Instance().GetText(ShopGroupGiftBagUIItem::kTextRealMoney, std::string("HK$38")))
        << us;
}

TEST_F(ShopGiftBagTest, TheCarouselPagesByToggleAndSwipeAndWrapsAtBothEnds) {
    // The rate is the scroll distance between neighbouring pages, 1 / (pages - 1): 0.5 for three
    // pages and 1.0 for two. A single page has no neighbour, so it keeps the initial 0.5 and shows
    // no toggles.
    struct Case {
        int bags;
        bool toggles[3];
        float rate;
    } cases[] = {{3, {true, true, true}, 0.5f}, {2, {true, true, false}, 1.0f}, {1, {false, false, false}, 0.5f}};
    for (const Case& c : cases) {
        auto* group = Make<ShopGroupGiftBagUI>();
        ASSERT_NE(group, nullptr);
        EXPECT_EQ(group->PageRate(), 0.5f);
        EXPECT_FALSE(TextOf(group->m_textTime.get()).empty());
        auto bags = Bags(c.bags);
        group->UpdateUI(View(bags));
        ASSERT_EQ(group->Pages().size(), static_cast<size_t>(c.bags));
        EXPECT_EQ(group->Count(), c.bags);
        EXPECT_EQ(Shown(group->m_toggleOne.get()), c.toggles[0]) << c.bags;
        EXPECT_EQ(Shown(group->m_toggleTwo.get()), c.toggles[1]) << c.bags;
        EXPECT_EQ(Shown(group->m_toggleThree.get()), c.toggles[2]) << c.bags;
        EXPECT_EQ(group->PageRate(), c.rate) << c.bags;
        for (int p = 0; p < c.bags; ++p) EXPECT_FLOAT_EQ(group->GetNormalizedPosition(p), c.rate * static_cast<float>(p));
        EXPECT_EQ(group->ShownPage(), 0);
        EXPECT_TRUE(group->m_toggleOne->isOn());
        // The scroll view is locked while the page snaps.
        EXPECT_TRUE(group->Snapping());
        EXPECT_FALSE(group->m_scrollRect->enabled());
        SettleSnap(group);
        EXPECT_FALSE(group->Snapping());
        EXPECT_TRUE(group->m_scrollRect->enabled());

        // Swipe right from page 0 wraps to the last page, swipe left from the last wraps to 0.
        Swipe(group, 120);
        // With one bag the last page is also page 0, so the wrap ends where it began. With three
        // bags the target is 0.5 * 2 = 1.0, the right end of the scroll range.
        EXPECT_EQ(group->ShownPage(), c.bags - 1) << c.bags;
        EXPECT_FLOAT_EQ(group->SnapTarget(), c.rate * static_cast<float>(c.bags - 1));
        SettleSnap(group);
        Swipe(group, -120);
        EXPECT_EQ(group->ShownPage(), 0) << c.bags;
        SettleSnap(group);
        // A drag without movement must leave the page as it is.
        Swipe(group, 0);
        EXPECT_EQ(group->ShownPage(), 0);
        SettleSnap(group);
    }
}

TEST_F(ShopGiftBagTest, AToggleSwitchedOnMovesToItsPageAndTheSnapTakesAThirdOfASecond) {
    auto* group = Make<ShopGroupGiftBagUI>();
    ASSERT_NE(group, nullptr);
    auto bags = Bags(3);
    group->UpdateUI(View(bags));
    SettleSnap(group);
    // Switching the toggle is enough to move the page; the test doesn't call ToggleChange or
    // AttrPageMoveTo itself.
    group->m_toggleThree->SetIsOn(true);
    EXPECT_EQ(group->ShownPage(), 2);
    EXPECT_FLOAT_EQ(group->SnapTarget(), 1.0f);
    EXPECT_TRUE(group->m_toggleThree->isOn());
    // At a snap speed of 3 the move takes 1/3 s, or 10 frames of 1/30 s. After 9 frames it is
    // still running, and after 11 it has ended, with one frame to spare for rounding.
    Frames(9, 1.0f / 30.0f);
    EXPECT_TRUE(group->Snapping());
    Frames(2, 1.0f / 30.0f);
    EXPECT_FALSE(group->Snapping());
    EXPECT_NEAR(group->m_scrollRect->horizontalNormalizedPosition(), 1.0f, 1e-3f);
    // Refilling always returns to page 0.
    group->UpdateUI(View(bags));
    EXPECT_EQ(group->ShownPage(), 0);
    EXPECT_TRUE(group->m_toggleOne->isOn());
}

}  // namespace
}  // namespace KyvGame::ShopTest
