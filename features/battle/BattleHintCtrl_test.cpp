// The grid hint controller closes the direction animation when a drag starts and, when it ends,
// forgets a hint it cannot reuse.

#include <gtest/gtest.h>

#include "features/battle/BattleHintCtrl.h"
#include "features/battle/BattleScreensTestUtil.h"

namespace KyvGame::BattleScreensTest {
namespace {

class BattleHintTest : public BattleScreensFixture {};

TEST_F(BattleHintTest, OnlyDragChangesActAndAHintWithoutItsEntityIsForgotten) {
    BattleHintCtrl hints;
    hints.OnInit();
    // Without an actor nothing plays or closes; the hints are still kept or forgotten.
    hints.SetCurActor(nullptr);
    EXPECT_EQ(hints.CurActor(), nullptr);
    hints.OnUpdate(true);
    const std::vector<std::pair<const char*, bool>> cases = {{"no entity", false}, {"a check is due", true}};
    for (const auto& [name, needCheck] : cases) {
        hints.LastGrid() = BattleHintData(3, 1011, 2, 1, 1, nullptr);
        hints.LastGrid().MoveDir_ = MoveDir::Up;
        hints.NeedCheck = needCheck;
        hints.OnUpdate(false);
        EXPECT_EQ(hints.LastGrid().GridId, -1) << name;
        EXPECT_EQ(hints.LastGrid().PosX, -10) << name;
        EXPECT_EQ(hints.LastGrid().MoveDir_, MoveDir::None) << name;
        EXPECT_FALSE(hints.NeedCheck) << name;
        EXPECT_FALSE(hints.TimerRunning()) << name;
        hints.OnUpdate(true);
    }
    // A drag that goes on is no change: the hint stays as it is.
    hints.LastGrid() = BattleHintData(3, 1011, 2, 1, 1, nullptr);
    hints.OnUpdate(true);
    EXPECT_EQ(hints.LastGrid().GridId, 3);
    hints.OnDestroy();
    EXPECT_FALSE(hints.TimerRunning());
}

}  // namespace
}  // namespace KyvGame::BattleScreensTest
