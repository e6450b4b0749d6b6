// The battle's info popups: the damage bars against the top dealer, the buff window that needs a
// rule, and the monster introduction that goes after five battle seconds.

#include <gtest/gtest.h>

#include "core/events/GameEvent.h"
#include "core/events/schema/UIEventsAToH.h"
#include "engine/Time.h"
#include "features/battle/BattleInfoPopups.h"
#include "features/battle/BattleScreensTestUtil.h"

namespace KyvGame::BattleScreensTest {
namespace {

IBattleUI& PopupUi() { return *GameEvent::Get<IBattleUI>(); }

class BattlePopupsTest : public BattleScreensFixture {};

TEST_F(BattlePopupsTest, DamageBarsAreSharesOfTheTopDealer) {
    struct Case {
        int64_t damage, top;
        float bar;
    };
    // {0, 0} and {1, 0} pin the small-top rule: the divisor becomes 1, so the bars read 0 and 1
    // and nothing is divided by zero. {700, 600} pins the cap, since 700/600 would otherwise give
    // about 1.17.
    const std::vector<Case> cases = {{0, 0, 0}, {0, 1, 0}, {1, 1, 1}, {1, 0, 1}, {300, 600, 0.5f}, {600, 600, 1}, {700, 600, 1}};
    for (const Case& c : cases) EXPECT_FLOAT_EQ(BattleAttrInfoDmgItem::BarValue(c.damage, c.top), c.bar) << c.damage << "/" << c.top;
}

TEST_F(BattlePopupsTest, TheHeroDamageWindowPopsInAtTheButtonAndGoesWithTheBattle) {
    PopupUi().ShowBattleHeroDmgAndAttrInfoUI({2, 3, 0});
    // Counting 60 frames to a second, as the last test does, 30 frames outlast the 0.3 second
    // grow-in, so the scale has settled at 1.
    Frames(30);
    BattleHeroAttrInfoUI* w = Window<BattleHeroAttrInfoUI>();
    ASSERT_NE(w, nullptr);
    ASSERT_NE(w->m_rectContent, nullptr);
    EXPECT_FLOAT_EQ(w->m_rectContent->localScale().x, 1.0f);
    EXPECT_TRUE(w->Rows().empty()) << "no battle player";
    PopupUi().CloseAllBattleUI(true);
    Frame();
    EXPECT_EQ(Window<BattleHeroAttrInfoUI>(), nullptr);
}

TEST_F(BattlePopupsTest, WithoutADailyRuleTheBuffWindowClosesAtOnce) {
    Mgr().ShowWindowAsync<BattleBuffInfoUI>(nullptr, false, false);
    Frames(2);
    EXPECT_EQ(Window<BattleBuffInfoUI>(), nullptr);
}

TEST_F(BattlePopupsTest, TheMonsterIntroductionGoesAfterFiveBattleSeconds) {
    PopupUi().ShowMonsterIntroduceUI(4242);
    Frames(30);
    ASSERT_NE(Window<MonsterIntroduceUI>(), nullptr);
    Engine::Time::SetTimeScale(0);
    // Six seconds of frames exceed the five-second show time, so a window that survives them
    // proves its timer follows the time scale.
    Frames(60 * 6);
    EXPECT_NE(Window<MonsterIntroduceUI>(), nullptr) << "paused, it waits";
    Engine::Time::SetTimeScale(1);
    // The 30 frames before the pause already counted, so these 300 carry the timer past five
    // seconds.
    Frames(60 * 5);
    EXPECT_EQ(Window<MonsterIntroduceUI>(), nullptr);
}

}  // namespace
}  // namespace KyvGame::BattleScreensTest
