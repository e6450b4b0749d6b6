// The HUD's progress and the skill slots' reload sweep.

#include <gtest/gtest.h>

#include "features/battle/BattleMainUI.h"

namespace KyvGame {
namespace {

TEST(BattleMainUIValues, ProgressMayPassAHundredAndALevelWithoutTimeReadsZero) {
    struct Case {
        float t, total;
        std::string text;
        float fill;
    };
    const std::vector<Case> cases = {{0, 120, "0%", 0}, {60, 120, "50%", 0.5f}, {119.9f, 120, "99%", 119.9f / 120},
                                     {150, 120, "125%", 1.25f}, {10, 0, "0%", 0}};
    for (const Case& c : cases) {
        std::string text;
        float fill = -1;
        BattleMainUI::FormatProgress(c.t, c.total, text, fill);
        EXPECT_EQ(text, c.text) << c.t << "/" << c.total;
        EXPECT_FLOAT_EQ(fill, c.fill) << c.t << "/" << c.total;
    }
}

TEST(BattleMainUIValues, TheReloadMaskEmptiesAsTheReloadProceeds) {
    struct Case {
        float now, start, reload, fill;
    };
    const std::vector<Case> cases = {{10, 10, 2, 1}, {11, 10, 2, 0.5f}, {13, 10, 2, 0}, {9, 10, 2, 1}, {11, 10, 0, 0}};
    for (const Case& c : cases) EXPECT_FLOAT_EQ(BattleHeroSkillItem::ReloadFill(c.now, c.start, c.reload), c.fill) << c.now;
}

}  // namespace
}  // namespace KyvGame
