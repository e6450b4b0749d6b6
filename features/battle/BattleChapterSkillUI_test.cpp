// The chapter's skill offer prices its re-roll from the ladder and counts down in real seconds; the
// pre-battle and hero-choice windows hold the battle while open.

#include <gtest/gtest.h>

#include "battle/player/RandomSkillCtrl.h"
#include "core/events/GameEvent.h"
#include "core/events/schema/UIEventsAToH.h"
#include "engine/Time.h"
#include "features/battle/BattleChapterSkillUI.h"
#include "features/battle/BattlePauseHolders.h"
#include "features/battle/BattleScreensTestUtil.h"

namespace KyvGame::BattleScreensTest {
namespace {

// The result is dereferenced without a check, so a handler of IBattleUI must be registered before
// a test calls this.
IBattleUI& ChapterUi() { return *GameEvent::Get<IBattleUI>(); }

// Only the GID varies between offers, which lets a test tell by that number which offer a window
// holds.
BattleCore::RandomSkillData ChapterOffer(uint32_t gid) {
    BattleCore::RandomSkillData offer;
    offer.GID = gid;
    offer.RandomType = 2;
    offer.SkillList = {BattleCore::BattleSkillData{2, 1, 0}};
    return offer;
}

class ChapterSkillTest : public BattleScreensFixture {};

struct CostCase {
    const char* name;
    int32_t maxValue;
    bool randMax;
    bool costShown;
    std::string cost;
};

// The limit is the middle number of the level's re-roll row. It decides between a price of 20 and
// no price at all.
TEST_F(ChapterSkillTest, TheReRollIsPricedForTheNextRollOrGreyWhenNoneIsLeft) {
    // Ladder 1 prices roll 1 at 20 of currency 3; the battle reports no roll used yet.
    const std::vector<CostCase> cases = {
        {"rolls left", 3, false, true, "20"},
        {"no roll allowed", 0, true, false, ""},
    };
    for (const CostCase& c : cases) {
        // The limit goes in when the battle starts, so each case needs a battle of its own.
        ASSERT_TRUE(StartSampleBattle(10101, {{5, c.maxValue, 1}})) << c.name;
        BattleCore::RandomSkillData offer = ChapterOffer(11);
        ChapterUi().ShowBattleChapterRandomSkillUI(&offer);
        // The window opens asynchronously. Without this frame the lookup below could come too
        // early.
        Frame();
        BattleChapterRandomSkillUI* w = Window<BattleChapterRandomSkillUI>();
        ASSERT_NE(w, nullptr) << c.name;
        EXPECT_EQ(w->ReRandType(), BattleChapterRandomSkillUI::kReRandGoldCopy) << c.name;
        EXPECT_EQ(w->IsRandMax(), c.randMax) << c.name;
        EXPECT_EQ(Shown(w->m_goCost), c.costShown) << c.name;
        // With no roll left the cost object is hidden, so its text carries no meaning and is not
        // compared.
        if (c.costShown) {
            EXPECT_EQ(TextOf(w->m_textCostCnt), c.cost) << c.name;
        }
        EXPECT_EQ(Engine::Time::timeScale(), 0.0f) << c.name;
        // The window must be gone before the next case, or the lookup there could find this one
        // with its old state.
        w->Close();
        Frame();
    }
}

TEST_F(ChapterSkillTest, TheCountdownRunsInRealSecondsAndStartsTheBattleAtZero) {
    ASSERT_TRUE(StartSampleBattle(10101));
    BattleCore::RandomSkillData offer = ChapterOffer(12);
    ChapterUi().ShowBattleChapterRandomSkillUI(&offer);
    // A second offer while the window loads goes to the same window.
    offer.GID = 13;
    ChapterUi().ShowBattleChapterRandomSkillUI(&offer);
    Frame();
    BattleChapterRandomSkillUI* w = Window<BattleChapterRandomSkillUI>();
    ASSERT_NE(w, nullptr);
    ASSERT_TRUE(w->HasOffer());
    EXPECT_EQ(w->Offer()->GID, 13u);
    // The window has only just opened, so the full ten seconds are still there.
    EXPECT_EQ(w->LastTime(), 10);
    // Paused, the battle's clock stands still but the countdown goes on.
    Frames(60 * 3 + 5);
    // The 185 frames are a little over three seconds at 60 frames a second, so 10 - 3 = 7. The
    // five spare frames keep the check away from the exact moment of a tick.
    EXPECT_EQ(w->LastTime(), 7);
    EXPECT_EQ(TextOf(w->m_textLastTime), "7秒后自动开始战斗");
    Frames(60 * 7 + 5);
    // Another 425 frames make 610 in all, a little over ten seconds, so the countdown has reached
    // zero and closed the window with no click.
    EXPECT_EQ(Window<BattleChapterRandomSkillUI>(), nullptr);
    // Closing by the countdown must give back the hold as a click would, or the battle would stay
    // paused.
    EXPECT_EQ(BattlePauseHolders::Instance().Count(), 0u);
}

TEST_F(ChapterSkillTest, WithoutAnOfferNothingCountsAndNothingStarts) {
    // Opened through the window manager and not through ChapterUi(), so the window exists but no
    // offer is handed to it.
    Mgr().ShowWindowAsync<BattleChapterRandomSkillUI>(nullptr, false, false);
    Frame();
    BattleChapterRandomSkillUI* w = Window<BattleChapterRandomSkillUI>();
    ASSERT_NE(w, nullptr);
    Frames(60 * 2 + 5);
    // Two seconds have passed, yet the value is still 0 and has not run down to -2.
    EXPECT_EQ(w->LastTime(), 0);
    w->OnClickStart();
    Frame();
    // Start does nothing without an offer: the window is still open a frame after the click.
    EXPECT_NE(Window<BattleChapterRandomSkillUI>(), nullptr);
}

// No sample battle is started here; the parameter alone is enough to open the window and to stop
// time.
TEST_F(ChapterSkillTest, ThePreBattleWindowHoldsTheBattleUntilStart) {
    BattleCore::BattleRollSkillEventParam param;
    param.RollSkillEventGID = 3;
    param.SkillList.resize(2);
    ChapterUi().ShowStartRandomSkillUI(&param);
    Frames(30);
    StartRandomSkillUI* w = Window<StartRandomSkillUI>();
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->SkillList().size(), 2u);
    // Thirty frames have passed, so time is still stopped after the window has settled and not
    // just on its first frame.
    EXPECT_EQ(Engine::Time::timeScale(), 0.0f);
    w->m_btnRandom->onClick.Invoke();
    Frame();
    // The random button leaves the window open; the start button below is the one that closes it.
    EXPECT_NE(Window<StartRandomSkillUI>(), nullptr);
    w->m_btnStart->onClick.Invoke();
    Frame();
    EXPECT_EQ(Window<StartRandomSkillUI>(), nullptr);
    // A time scale of 1 shows that the hold went with the window.
    EXPECT_EQ(Engine::Time::timeScale(), 1.0f);
}

TEST_F(ChapterSkillTest, AHeroChoiceShowsEachHeroAndClosesOnAPick) {
    ASSERT_TRUE(StartSampleBattle(10101));
    Mgr().ShowWindowAsync<SelectHeroUi>(nullptr, false, false);
    Frame();
    SelectHeroUi* w = Window<SelectHeroUi>();
    ASSERT_NE(w, nullptr);
    std::vector<BattleCore::HeroBaseData> heroes(2);
    heroes[0].heroID = 1011;
    // A hero without a config keeps only its id.
    heroes[1].heroID = 99999;
    // The heroes are handed over once the window is open, and the list then has one item for each
    // hero, in the order given.
    w->SetData(heroes);
    ASSERT_EQ(w->Items().size(), 2u);
    EXPECT_FALSE(TextOf(w->Items()[0]->m_textName).empty());
    EXPECT_TRUE(TextOf(w->Items()[1]->m_textName).empty());
    EXPECT_EQ(w->Items()[1]->HeroId(), 99999u);
    EXPECT_EQ(Engine::Time::timeScale(), 0.0f);
    // The click goes through the item's own button, so this also covers the way from the item to
    // the closing of its window.
    w->Items()[0]->m_btnClick->onClick.Invoke();
    Frame();
    EXPECT_EQ(Window<SelectHeroUi>(), nullptr);
    // The pick closed the window, and no holder may be left behind.
    EXPECT_EQ(BattlePauseHolders::Instance().Count(), 0u);
}

}  // namespace
}  // namespace KyvGame::BattleScreensTest
