#include "features/profile/fashion/StyleGrid.h"

#include <gtest/gtest.h>

namespace KyvGame {
namespace {

TEST(StyleTabSelectionsTest, EachTabGetsBackWhatWasSelectedWhenItWasLeft) {
    struct Step {
        int from, to;
        uint32_t current, expected;
    };
    const Step steps[] = {
        {0, 1, 11, StyleTabSelections::kNone},  // a tab shown the first time has no selection
        {1, 0, 21, 11},
        {0, 2, 12, StyleTabSelections::kNone},
        {2, 1, 31, 21},
        {1, 1, 22, 22},  // staying on a tab keeps what it has now
    };
    StyleTabSelections tabs;
    for (const Step& s : steps) EXPECT_EQ(tabs.Switch(s.from, s.to, s.current), s.expected) << s.from << " -> " << s.to;
    tabs.Remember(2, 40);
    EXPECT_EQ(tabs.Switch(1, 2, 23), 40u);
}

}  // namespace
}  // namespace KyvGame
