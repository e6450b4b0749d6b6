/*
 * Builds reward cards inside an open GoldQuickBuyUI window, which serves only as their parent, and
 * checks which side, mask and animator state each award leads to. The awards name real item ids,
 * so the results depend on the item tables the fixture works with. Animation events are raised by
 * hand on the node's relay, the same path the card listens on.
 */
#include "features/shop/HeroDataRewardItem.h"

#include <gtest/gtest.h>

#include "battle_client/scene/DebugBehaviours.h"
#include "engine/media/Animation.h"
#include "features/heroes/screens/HeroItem.h"
#include "features/shop/GoldQuickBuyUI.h"
#include "features/shop/ShopTestUtil.h"
#include "ui/common/RewardItem.h"

namespace KyvGame::ShopTest {
namespace {

constexpr int32_t kExpPotion = 1001;  // a plain item
constexpr int32_t kHeroCard = 3102;   // item function 5: hero 1001

class HeroDataRewardItemTest : public ShopFixture {
protected:
    void SetUp() override {
        ShopFixture::SetUp();
        SceneBehaviourTypes::Register();
        host = Open<GoldQuickBuyUI>();
        // A fatal failure in SetUp keeps the test body from running, so Card() can use host
        // without a check.
        ASSERT_NE(host, nullptr);
    }
    // Each call makes a new card, which lets every row check the masks as they are right after
    // building.
    HeroDataRewardItem* Card() { return host->CreateWidgetByType<HeroDataRewardItem>(host->transform()); }
    // Rewrites and returns the fixture's single award, so an earlier reference changes with the
    // next call. That does no harm to a card, since InitItem copies the award.
    const net::CSBootyAwardItem& Award(int32_t itemId) {
        award.AwardItemType = 1;
        award.AwardItemID = itemId;
        award.AwardItemCnt = 3;
        return award;
    }

    GoldQuickBuyUI* host = nullptr;
    net::CSBootyAwardItem award;
};

TEST_F(HeroDataRewardItemTest, AHeroItemShowsAHeroCardAndAnyOtherItemItsRewardIcon) {
    struct Case {
        const char* name;
        int32_t itemId;
        bool needShowData;
        bool hero;
        uint32_t heroShown;  // the hero the hero card shows, 0 for none
        bool heroMask, itemMask;
    };
    // The third row is the odd one: the hero root is shown, but InitItem never fills the hero
    // widget, so its id stays 0 and ShowMask(true) brings up neither mask.
    const Case cases[] = {
        {"plain item", kExpPotion, true, false, 0, false, true},
        {"hero card", kHeroCard, true, true, 1001, true, false},
        {"hero card without its data", kHeroCard, false, true, 0, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        HeroDataRewardItem* card = Card();
        ASSERT_NE(card, nullptr);
        // Built with both masks hidden.
        EXPECT_FALSE(Shown(card->m_goMaskHero.get()));
        EXPECT_FALSE(Shown(card->m_goMaskComm.get()));
        card->InitItem(Award(c.itemId), c.needShowData, nullptr);
        EXPECT_EQ(card->IsHero(), c.hero);
        EXPECT_EQ(Shown(card->m_goHeroRoot.get()), c.hero);
        EXPECT_EQ(Shown(card->m_goItemRoot.get()), !c.hero);
        // Holds for the plain item too, because the hero widget is built before the award is
        // known; there it just keeps id 0.
        ASSERT_NE(card->Hero(), nullptr);
        EXPECT_EQ(card->Hero()->HeroID(), c.heroShown);
        card->ShowMask(true);
        EXPECT_EQ(Shown(card->m_goMaskHero.get()), c.heroMask);
        EXPECT_EQ(Shown(card->m_goMaskComm.get()), c.itemMask);
        card->ShowMask(false);
        EXPECT_FALSE(Shown(card->m_goMaskHero.get()));
        EXPECT_FALSE(Shown(card->m_goMaskComm.get()));
    }
    // An item the tables lack changes nothing.
    HeroDataRewardItem* card = Card();
    ASSERT_NE(card, nullptr);
    // The card's code hides the masks when it is built but leaves the roots alone, so their first
    // state is read here and compared instead of being assumed.
    const bool heroRoot = Shown(card->m_goHeroRoot.get());
    const bool itemRoot = Shown(card->m_goItemRoot.get());
    card->InitItem(Award(999999), true, nullptr);
    EXPECT_EQ(Shown(card->m_goHeroRoot.get()), heroRoot);
    EXPECT_EQ(Shown(card->m_goItemRoot.get()), itemRoot);
}

TEST_F(HeroDataRewardItemTest, TheAnimationsEventOneCallsTheCallbackOnceAndTheAnimatorFollowsTheSwitches) {
    HeroDataRewardItem* card = Card();
    ASSERT_NE(card, nullptr);
    card->InitItem(Award(kExpPotion), true, nullptr);
    // Looks up the animator and relay on animeNode, where the card itself takes them from, so the
    // test acts on the very objects the card uses.
    Engine::Transform* animeNode = card->transform()->Find("animeNode");
    Engine::SceneObject* anime = animeNode ? animeNode->sceneObject() : nullptr;
    ASSERT_NE(anime, nullptr);
    auto* animator = anime->GetComponent<Engine::Animator>();
    auto* relay = anime->GetComponent<AnimEventBehaviour>();
    ASSERT_NE(animator, nullptr);
    ASSERT_NE(relay, nullptr);
    card->EnableDefaultAni(false);
    EXPECT_FALSE(animator->enabled());
    card->EnableDefaultAni(true);
    EXPECT_TRUE(animator->enabled());
    card->SetAnimSpeed(0.5f);
    EXPECT_FLOAT_EQ(animator->speed(), 0.5f);

    int called = 0;
    card->SetAnimCallback([&called] { ++called; });
    // Event 2 is ignored and leaves the callback in place. The first event 1 uses it up, and the
    // second finds none, so the count stops at 1.
    relay->OnAnimEventHandle(2);
    EXPECT_EQ(called, 0);
    relay->OnAnimEventHandle(1);
    relay->OnAnimEventHandle(1);
    EXPECT_EQ(called, 1);
    // A new callback is heard once again.
    card->SetAnimCallback([&called] { called += 10; });
    // Adds 10 to the 1 from before. A result of 12 would mean the first callback had been kept and
    // run as well.
    relay->OnAnimEventHandle(1);
    EXPECT_EQ(called, 11);
}

}  // namespace
}  // namespace KyvGame::ShopTest
