// The card-list draw windows and pool widgets over their shipped templates and the sample tables: the
// graded animation's effect and timers, the result card, the ten-card window with its price line, and
// the odds rows.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "config/schema/BuyBox.h"
#include "core/events/EventOwner.h"
#include "core/events/GameEvent.h"
#include "core/events/schema/UIEventsAToH.h"
#include "features/heroes/HeroTestUtil.h"
#include "features/heroes/screens/HeroPlanPageItem.h"
#include "features/heroes/screens/HeroUiUtil.h"
#include "features/summon/SummonHooks.h"
#include "features/summon/draw/DrawCardDataMgr.h"
#include "features/summon/draw/DrawCardPoolWidgets.h"
#include "features/summon/draw/DrawCardShowAllUI.h"
#include "features/summon/draw/DrawCardSmallUI.h"
#include "ui/common/RewardItem.h"

namespace KyvGame {
namespace {

using HeroUi::IsActive;

// Opens the windows in a logged-in test session and counts the three IDrawCardUI events, so a test
// can tell the end of the animation, a return and the closing of the list apart.
class DrawCardListTest : public HeroTest::HeroFixture, public EventOwner {
protected:
    void SetUp() override {
        HeroFixture::SetUp();
        StartUISys();
        Login();
        // The data manager is a singleton that outlives each test, so it is sent a logout before
        // and after to keep pool data from carrying over.
        DrawCardDataMgr::Instance().OnRoleLogout();
        GameEvent::AddListener(IDrawCardUI_Event::OnDrawCardAnimUIClose(), EventListener::Callable(this, [this](float) { ++animCloses; }));
        GameEvent::AddListener(IDrawCardUI_Event::OnShowAllReturn(), EventListener::Callable(this, [this] { ++returns; }));
        GameEvent::AddListener(IDrawCardUI_Event::OnDrawCardShowAllClose(), EventListener::Callable(this, [this] { ++showAllCloses; }));
    }
    void TearDown() override {
        // The sound hooks capture vectors local to a test body, and those are gone by now.
        // Resetting the hooks first keeps the rest of the teardown from calling into them.
        SummonHooks::ResetAll();
        DrawCardDataMgr::Instance().OnRoleLogout();
        HeroFixture::TearDown();
    }
    template <class T>
    T* Open() {
        // The window is shown asynchronously, so a frame has to run before it can be fetched.
        // Callers assert the result before using it.
        Mgr().ShowWindowAsync<T>(nullptr, false, false);
        Frame();
        return UiTest::CreatedWindow<T>();
    }
    int animCloses = 0, returns = 0, showAllCloses = 0;
};

TEST(DrawCardListLooks, AnimationEffectsByDrawAndQualityAndCardEffectsByGrading) {
    struct Case {
        bool ten;
        int quality;
        uint32_t effect;
    };
    // The rows cover both ends of the range as well as the steps between: 0 and 1 count as quality
    // 2, while 6 and 7 give no effect. The ten-draw row of quality 5 is 126 - 3 = 123.
    const Case cases[] = {{false, 1, 122}, {false, 2, 122}, {false, 3, 121}, {false, 4, 120}, {false, 5, 119},
                          {true, 0, 126},  {true, 4, 124},  {true, 5, 123},  {true, 6, 0},     {false, 7, 0}};
    for (const Case& c : cases) EXPECT_EQ(DrawCardDisplayUI::MainEffectOf(c.ten, c.quality), c.effect) << c.ten << " " << c.quality;
    EXPECT_EQ(DrawCardItem::EffectsOf(3), (std::array<uint32_t, 2>{0, 0}));
    EXPECT_EQ(DrawCardItem::EffectsOf(4), (std::array<uint32_t, 2>{79, 80}));
    EXPECT_EQ(DrawCardItem::EffectsOf(5), (std::array<uint32_t, 2>{81, 82}));
    // 0.05 has no exact float form, so this also checks that rounding leaves no stray decimals in
    // the text.
    EXPECT_EQ(DrawCardChanceDetailItem::ChanceText(0.05f), "5%");
    EXPECT_EQ(DrawCardChanceDetailItem::ChanceText(0.5f), "50%");
    EXPECT_EQ(DrawCardChanceDetailItem::ChanceText(0.123456f), "12.346%");
}

// The first fade shows at once, the main animation after 0.1 s for its 0.6 s (DrawCardAnimDuration1); its
// end tells the animation is over. The second fade starts 0.6 s (DrawCardAnimFadeDelay) after the main
// animation's start and its end 0.2 s later (DrawCardAnimFadeDuration) closes the window, which stops the
// draw sound. Frames are 1/60 s.
TEST_F(DrawCardListTest, GradedAnimationRunsItsTimersAndStopsItsSoundWithTheWindow) {
    std::vector<uint32_t> played, stopped;
    SummonHooks::PlayUISound = [&played](uint32_t id) { played.push_back(id); };
    SummonHooks::StopUISound = [&stopped](uint32_t id) { stopped.push_back(id); };
    DrawCardDisplayUI* w = Open<DrawCardDisplayUI>();
    ASSERT_NE(w, nullptr);
    // The refused quality comes first, which shows that it starts nothing and leaves the window
    // ready for a valid Init.
    w->Init(true, 6);
    EXPECT_EQ(w->MainEffect(), 0u);
    EXPECT_TRUE(played.empty()) << "above quality 5 nothing plays";
    w->Init(true, 4);
    EXPECT_EQ(w->MainEffect(), 124u);
    EXPECT_EQ(played, std::vector<uint32_t>{DrawCardDisplayUI::kSoundChouKa});
    EXPECT_TRUE(IsActive(w->m_goFadeAnim1.get()));
    EXPECT_FALSE(IsActive(w->m_goFadeAnim2.get()));
    EXPECT_FALSE(IsActive(w->m_goMainAnim.get()));
    // Three frames are 0.05 s, half of the 0.1 s delay before the main animation.
    Frames(3);
    EXPECT_EQ(animCloses, 0);
    EXPECT_FALSE(IsActive(w->m_goMainAnim.get()));
    Frames(10);  // 0.22 s
    EXPECT_TRUE(IsActive(w->m_goMainAnim.get()));
    EXPECT_EQ(animCloses, 0);
    // Forty frames have now passed, about 0.67 s. The main animation's end and the second fade's
    // start both fall at 0.1 + 0.6 = 0.7 s, so neither may have happened yet.
    Frames(27);  // 0.67 s
    EXPECT_TRUE(IsActive(w->m_goMainAnim.get()));
    EXPECT_FALSE(IsActive(w->m_goFadeAnim2.get()));
    EXPECT_EQ(animCloses, 0);
    // The few frames beyond 0.7 s leave room for the nested timer, which starts only on the frame
    // where the first one fires.
    Frames(5);  // 0.75 s
    EXPECT_TRUE(IsActive(w->m_goFadeAnim2.get()));
    EXPECT_EQ(animCloses, 1);
    EXPECT_FALSE(IsActive(w->m_goMainAnim.get()));
    // The end of the animation has been announced, but the window and its sound stay for the 0.2 s
    // of the second fade.
    EXPECT_NE(Mgr().GetWindow<DrawCardDisplayUI>(), nullptr);
    EXPECT_TRUE(stopped.empty());
    // Fifty-five frames are just past 0.7 + 0.2 = 0.9 s, when the second fade's end closes the
    // window and OnDestroy stops the sound.
    Frames(10);  // 0.92 s
    EXPECT_EQ(Mgr().GetWindow<DrawCardDisplayUI>(), nullptr);
    EXPECT_EQ(stopped, std::vector<uint32_t>{DrawCardDisplayUI::kSoundChouKa});
}

TEST_F(DrawCardListTest, SkippingTheAnimationClosesItAndTellsItIsOver) {
    DrawCardDisplayUI* w = Open<DrawCardDisplayUI>();
    ASSERT_NE(w, nullptr);
    w->Init(false, 3);
    // No frame runs between Init and the click, so no timer has fired and the one announcement
    // counted below comes from the skip itself.
    w->m_btnSkip->onClick.Invoke();
    Frame();
    EXPECT_EQ(animCloses, 1);
    EXPECT_EQ(Mgr().GetWindow<DrawCardDisplayUI>(), nullptr);
    Frames(20);
    EXPECT_EQ(animCloses, 1) << "the timers died with the window";
}

TEST_F(DrawCardListTest, ResultCardShowsTheHeroAtItsFirstStarWithNameMarksAndEffects) {
    // The card is a widget, not a window, so another draw window serves as its host and parent.
    DrawCardPayUI* host = Open<DrawCardPayUI>();
    ASSERT_NE(host, nullptr);
    auto* item = host->CreateWidgetByType<DrawCardItem>(host->transform());
    ASSERT_NE(item, nullptr);
    // Both flags are set to show their different timing: the new mark is up at once, while the
    // decomposed marks wait for their timer.
    item->InitItem(1011, true, true);
    ASSERT_NE(item->Card(), nullptr);
    EXPECT_EQ(item->Card()->ButtonLogicType(), HeroPlanPageItemButtonLogicType::DrawCardDisplayShowAllUI);
    ASSERT_NE(item->Card()->HeroCfg(), nullptr);
    EXPECT_EQ(item->Card()->HeroCfg()->HeroID, 1011u);
    EXPECT_EQ(item->Card()->m_textLv->text(), "关羽");
    EXPECT_TRUE(IsActive(item->m_goNew.get()));
    EXPECT_FALSE(IsActive(item->m_goDecomposedText.get())) << "the decomposed mark waits for its delay";
    EXPECT_EQ(item->TopEffect(), 79u);
    EXPECT_EQ(item->BottomEffect(), 80u);
    Frames(2);
    EXPECT_FALSE(IsActive(item->m_goDecomposedText.get())) << "0.3 s, DrawCardDecomposeEffDelay";
    // Twenty frames in all are about 0.33 s, past the 0.3 s delay.
    Frames(18);
    EXPECT_TRUE(IsActive(item->m_goDecomposedText.get()));
    EXPECT_TRUE(IsActive(item->m_goDecomposedEff.get()));
    // Refilled with a grading-2 hero kept by the player: no marks, no effects.
    item->InitItem(2001, false, false);
    Frames(2);
    EXPECT_FALSE(IsActive(item->m_goNew.get()));
    EXPECT_FALSE(IsActive(item->m_goDecomposedText.get()));
    EXPECT_EQ(item->TopEffect(), 0u);
    EXPECT_EQ(item->BottomEffect(), 0u);
}

TEST_F(DrawCardListTest, TenCardWindowMakesItsCardsOnceAndReturns) {
    DrawCardDisplayShowAllUI* w = Open<DrawCardDisplayShowAllUI>();
    ASSERT_NE(w, nullptr);
    w->ShowAllCard();
    // The second call finds the cards in place and adds none.
    w->ShowAllCard();
    EXPECT_EQ(w->Cards().size(), DrawCardDisplayShowAllUI::kTenCards);
    // Nothing gives the window a pool or a draw kind: one card, no price.
    EXPECT_TRUE(IsActive(w->m_goOneCardRoot.get()));
    EXPECT_FALSE(IsActive(w->m_goTenCardRoot.get()));
    EXPECT_FALSE(IsActive(w->m_rectCost.get()));
    // One click leads to two events: the return is raised by the button's handler and the close by
    // OnDestroy once the window goes.
    w->m_btnReturn->onClick.Invoke();
    Frame();
    EXPECT_EQ(returns, 1);
    EXPECT_EQ(showAllCloses, 1);
    EXPECT_EQ(Mgr().GetWindow<DrawCardDisplayShowAllUI>(), nullptr);
    // Another window's jump closes it too.
    ASSERT_NE(Open<DrawCardDisplayShowAllUI>(), nullptr);
    // The jump event only closes the window, so the close count rises through OnDestroy without
    // the return button taking part.
    if (auto* ui = GameEvent::Get<IDrawCardUI>()) ui->OnJumpToOtherUI();
    Frame();
    EXPECT_EQ(Mgr().GetWindow<DrawCardDisplayShowAllUI>(), nullptr);
    EXPECT_EQ(showAllCloses, 2);
}

// Pool 101 draws 1 at full price or 10 at 0.9 for ticket 4001, or 28 diamonds a ticket; pool 103 has
// no ticket and costs 100 of currency 16.
TEST_F(DrawCardListTest, PriceLineShowsTheCurrencyWhenTicketsAreShortElseTheTickets) {
    using CostShow = DrawCardDisplayShowAllUI::CostShow;
    struct Case {
        uint32_t pool;
        bool multi;
        uint32_t tickets;
        bool shown;
        const char* text;
    };
    // For pool 101 a single draw is 1 x 28 = 28 and a ten draw 0.9 x 10 x 28 = 252. Ten tickets
    // cover the 9 needed and three cover the 1, so those rows show tickets instead. Pool 999 has
    // no row and returns the default, hidden price.
    const Case cases[] = {
        {101, false, 0, true, "x28"},  {101, true, 0, true, "x252"}, {101, true, 10, true, "10/9"},
        {101, false, 3, true, "3/1"},  {103, false, 0, true, "x100"}, {999, false, 0, false, ""},
    };
    for (const Case& c : cases) {
        // The bag is set again for each case, with an empty list where no tickets are wanted, so
        // that tickets of an earlier case don't count in a later one.
        Bag(c.tickets ? std::vector<std::pair<uint32_t, uint32_t>>{{4001, c.tickets}} : std::vector<std::pair<uint32_t, uint32_t>>{});
        const CostShow show = DrawCardDisplayShowAllUI::GetCostShow(c.pool, c.multi);
        EXPECT_EQ(show.shown, c.shown) << c.pool << " " << c.multi << " " << c.tickets;
        EXPECT_EQ(show.text, c.text) << c.pool << " " << c.multi << " " << c.tickets;
    }
}

TEST_F(DrawCardListTest, OddsRowReachesItsPlacesByIndexAndShowsTheHeroAndItsChance) {
    DrawCardPayUI* host = Open<DrawCardPayUI>();
    ASSERT_NE(host, nullptr);
    auto* row = host->CreateWidgetByType<DrawCardChanceGroupItem>(host->transform());
    ASSERT_NE(row, nullptr);
    ASSERT_EQ(row->ItemCount(), 5);
    // With five places the valid indexes are 0 to 4; one step past either end must give null
    // rather than read outside the list.
    EXPECT_EQ(row->GetItem(5), nullptr);
    EXPECT_EQ(row->GetItem(-1), nullptr);
    row->HideItem(2);
    EXPECT_FALSE(row->GetItem(2)->gameObject()->activeSelf());
    row->ShowItem(2);
    EXPECT_TRUE(row->GetItem(2)->gameObject()->activeSelf());
    // The row is filled by hand, so the expected "5%" does not depend on the odds in the sample
    // tables.
    ResDef::BuyBoxChanceConfig cfg;
    cfg.HeroID = 1001;
    cfg.Chance = 0.05f;
    DrawCardChanceDetailItem* place = row->GetItem(0);
    place->InitItem(cfg);
    EXPECT_EQ(place->m_textChance->text(), "5%");
    ASSERT_NE(place->Icon(), nullptr);
    // The guarantee line reads the pool and keeps its text.
    auto* ensure = host->CreateWidgetByType<DrawCardPoolEnsureStarWidget>(host->transform());
    ASSERT_NE(ensure, nullptr);
    // Taken before the call, so the check holds for whatever text the template carries.
    const std::string before = ensure->m_textEnsureCnt ? ensure->m_textEnsureCnt->text() : std::string();
    ensure->InitWidget(101);
    EXPECT_EQ(ensure->m_textEnsureCnt ? ensure->m_textEnsureCnt->text() : std::string(), before);
}

}  // namespace
}  // namespace KyvGame
