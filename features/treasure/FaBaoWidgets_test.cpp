// The treasure card over the client's template and the sample tables: the chips-only look, the
// top-quality and draw effects, the initial form and the star row's alignment.
#include <gtest/gtest.h>

#include "config/mgr/FaBaoNewConfigMgr.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Selectable.h"
#include "features/heroes/screens/HeroUiUtil.h"
#include "features/treasure/FaBaoTipsUI.h"
#include "features/treasure/FaBaoWidgets.h"
#include "features/treasure/TreasureTestUtil.h"
#include "ui/common/StarItemGroup.h"

namespace KyvGame::TreasureTest {
namespace {

// Runs real card widgets inside a live tips window, which serves only as a parent. The test
// framework builds a new fixture for each test, so host starts out null every time.
class FaBaoItemTest : public TreasureFixture {
protected:
    // A fresh card in an open window.
    FaBaoItem* Card() {
        // The window is opened on the first call and shared by later cards of the same test. The
        // frame step comes before the lookup because the opening is asynchronous.
        if (host == nullptr) {
            UISys::Mgr()->ShowWindowAsync<FaBaoTipsUI>(nullptr, false, false);
            Frame();
            host = LiveWindow<FaBaoTipsUI>();
        }
        return host ? host->CreateWidgetByType<FaBaoItem>(host->transform()) : nullptr;
    }
    // These read the node's own active flag and not its parents', which is the flag the widgets
    // switch. A missing node counts as not shown, so a true result also proves that the node was
    // found.
    static bool Shown(const Engine::Component* c) { return c != nullptr && c->sceneObject()->activeSelf(); }
    static bool Shown(const Engine::SceneObject* o) { return o != nullptr && o->activeSelf(); }
    static bool Shown(const Engine::Transform* t) { return t != nullptr && t->sceneObject()->activeSelf(); }

    FaBaoTipsUI* host = nullptr;
};

TEST_F(FaBaoItemTest, ATreasureOwnedAsChipsOnlyIsGrayWithItsChipProgress) {
    Bag({{7502, 6}});
    // The last field marks the entry as inactive. The treasure thus has an entry and is still
    // locked, which separates this case from having none.
    Deliver(*FaBaoNotify(true, {{7002, 1, 0, false}}));
    FaBaoItem* card = Card();
    ASSERT_NE(card, nullptr);
    card->Init(7002u, true, true);
    EXPECT_TRUE(card->IsLock());
    EXPECT_TRUE(Shown(card->m_goMask.get()));
    EXPECT_FALSE(Shown(card->m_tfStar.get())) << "no stars";
    EXPECT_FALSE(Shown(card->m_textLevel.get())) << "no level";
    ASSERT_TRUE(Shown(card->m_goSuiPian.get()));
    ASSERT_TRUE(card->m_textProcess);
    EXPECT_EQ(card->m_textProcess->text(), "6/15");
    ASSERT_TRUE(card->m_sliderProcess);
    // 6 chips of the 15 needed fill 0.4 of the bar, in step with the text above.
    EXPECT_FLOAT_EQ(card->m_sliderProcess->value(), 6.0f / 15.0f);
    // An id without a base row leaves the card as it is.
    card->Init(9999u, false, false);
    ASSERT_NE(card->FaBaoCfg(), nullptr);
    EXPECT_EQ(card->FaBaoCfg()->FaBaoID, 7002u);
}

TEST_F(FaBaoItemTest, OnlyATopQualityTreasureShowsTheTopEffect) {
    Deliver(*FaBaoNotify(true, {{7001, 1, 0}, {7002, 1, 0}}));
    FaBaoItem* top = Card();
    ASSERT_NE(top, nullptr);
    top->Init(7001u, false, false, false, true);
    EXPECT_EQ(top->TopEffect(), FaBaoItem::kEffectResult2);
    EXPECT_TRUE(Shown(top->m_tfTopEffect.get()));
    // A second card is needed because effect slots are not cleared: the first would still report
    // its top effect after an Init with 7002.
    FaBaoItem* four = Card();
    ASSERT_NE(four, nullptr);
    four->Init(7002u, false, false, false, true);
    EXPECT_EQ(four->TopEffect(), 0u);
    EXPECT_FALSE(Shown(four->m_tfTopEffect.get()));
    EXPECT_FALSE(Shown(four->m_tfBackEffect1.get()));
    EXPECT_FALSE(Shown(four->m_tfBackEffect2.get()));
}

TEST_F(FaBaoItemTest, TheDisplayEffectsStayWhenTheResultEffectsJoinThem) {
    FaBaoItem* card = Card();
    ASSERT_NE(card, nullptr);
    // No Init comes first, since ShowEffect works from the anchors and slots alone and needs no
    // treasure.
    card->ShowEffect(FaBaoItemEffectType::InDisplayUI, true);
    EXPECT_EQ(card->BackEffect2(), FaBaoItem::kEffectItem2);
    EXPECT_EQ(card->TopEffect(), FaBaoItem::kEffectItem3);
    EXPECT_EQ(card->BackEffect1(), 0u);
    card->ShowEffect(FaBaoItemEffectType::InResultUI, true);
    EXPECT_EQ(card->TopEffect(), FaBaoItem::kEffectItem3) << "the first top effect is kept";
    EXPECT_EQ(card->BackEffect1(), FaBaoItem::kEffectResult1);
    EXPECT_EQ(card->BackEffect2(), FaBaoItem::kEffectItem2);
}

TEST_F(FaBaoItemTest, TheInitialFormHidesTheStarsLevelAndBattleMarkOfAnOwnedTreasureInBattle) {
    // The entry has 2 stars and level 3, and the second list puts the same treasure into battle,
    // so each mark has something to show.
    Deliver(*FaBaoNotify(true, {{7001, 2, 3}}, {{7001, 1, 1}}));
    FaBaoItem* card = Card();
    ASSERT_NE(card, nullptr);
    card->Init(7001u, false, true);
    EXPECT_TRUE(Shown(card->m_imgShangZhen.get()));
    EXPECT_TRUE(Shown(card->m_textLevel.get()));
    EXPECT_EQ(card->m_textLevel->text(), "+3");
    ASSERT_NE(card->Stars(), nullptr);
    ASSERT_NE(card->Stars()->StarCfg(), nullptr);
    ASSERT_NE(card->Stars()->m_starLayout, nullptr);
    EXPECT_EQ(card->Stars()->m_starLayout->childAlignment(), Engine::TextAnchor::MiddleRight);
    // The same card is filled again on purpose: the marks are visible at this point, so the checks
    // prove that the initial form removes them.
    card->Init(7001u, false, true, true);
    EXPECT_EQ(card->Stars()->StarCfg(), nullptr) << "no stars";
    EXPECT_FALSE(Shown(card->m_textLevel.get()));
    EXPECT_FALSE(Shown(card->m_imgShangZhen.get()));
    // A star row refreshed from the left; a null row is left alone.
    card->RefreshStar(2, card->Stars(), true);
    ASSERT_NE(card->Stars()->StarCfg(), nullptr);
    EXPECT_EQ(card->Stars()->m_starLayout->childAlignment(), Engine::TextAnchor::MiddleLeft);
    EXPECT_FLOAT_EQ(card->Stars()->m_starLayout->spacing, -8.0f);
    // No check follows; the call only has to return, which the null test in ShowStars ensures.
    card->RefreshStar(2, nullptr, true);
}

}  // namespace
}  // namespace KyvGame::TreasureTest
