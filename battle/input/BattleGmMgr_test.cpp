/*
 * Checks the GM manager from outside: how a typed line becomes a command word with parameters, how
 * past lines are read back, and how text reaches the host's callback. Each test builds its own
 * manager, so no history or registration carries over.
 */
#include "battle/input/BattleGmMgr.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace BattleCore {
namespace {

using ::testing::ElementsAre;

TEST(BattleGmMgr, TextIsSplitIntoTheWordAndItsParameters) {
    BattleGmMgr gm;
    ASSERT_TRUE(gm.OnInit());
    std::vector<std::vector<std::string>> seen;
    gm.CmdHandle()->RegGmCmd("addhp", [&](const std::vector<std::string>& p) { seen.push_back(p); });
    // A second registration of the same word must lose: were it to win, seen would hold "second"
    // instead of the parameters.
    gm.RegGmCmd("addhp", [&](const std::vector<std::string>&) { seen.push_back({"second"}); });

    gm.HandleClientGM("  addhp  10 \t 20\t ", nullptr);
    gm.HandleClientGM("addhp", nullptr);
    gm.HandleClientGM("unknown 1 2", nullptr);
    gm.HandleClientGM("   ", nullptr);
    ASSERT_EQ(seen.size(), 2u);
    EXPECT_THAT(seen[0], ElementsAre("10", "20"));
    EXPECT_TRUE(seen[1].empty());
}

TEST(BattleGmMgr, HistoryIsNewestFirst) {
    BattleGmMgr gm;
    std::string text = "stale";
    EXPECT_FALSE(gm.GetCommendByIndex(0, text));
    EXPECT_EQ(text, "");
    gm.AddCommend("first");
    gm.AddCommend("second");
    struct Case {
        int index;
        bool found;
        const char* text;
    };
    // The text left behind depends on how the lookup fails: with two entries, index 2 or 5 returns
    // false yet yields the newest entry, while -1 yields an empty string.
    for (const Case& c : {Case{0, true, "second"}, Case{1, true, "first"}, Case{2, false, "second"},
                          Case{5, false, "second"}, Case{-1, false, ""}}) {
        text = "stale";
        EXPECT_EQ(gm.GetCommendByIndex(c.index, text), c.found) << c.index;
        EXPECT_EQ(text, c.text) << c.index;
    }
}

TEST(BattleGmMgr, ShowTextFormatsForTheHost) {
    std::vector<std::string> shown;
    BattleGmMgr gm([&](const std::string& text) { shown.push_back(text); });
    gm.OnInit();
    gm.CmdHandle()->ShowText("hp {0} of {1}", 10, "hero");
    EXPECT_THAT(shown, ElementsAre("hp 10 of hero"));
}

}  // namespace
}  // namespace BattleCore
