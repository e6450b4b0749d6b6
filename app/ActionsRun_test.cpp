#include <gtest/gtest.h>

#include <string>

#include "app/ActionsRun.h"

namespace KyvGame {
namespace {

using Snap = ActionsRun::Snapshot;

TEST(ActionsRunTest, ChangesNameWhatTheAnswerChangedInOrder) {
    struct Case {
        const char* name;
        Snap before, after;
        std::string text;
    };
    const Case cases[] = {
        {"nothing changed", {1000, 100, 1, 5, 0}, {1000, 100, 1, 5, 0}, ""},
        {"a gold offer", {1000, 100, 1, 5, 0}, {6000, 80, 1, 5, 0}, "gold 1000 -> 6000, diamonds 100 -> 80"},
        {"a draw", {1000, 100, 1, 5, 0}, {1000, 100, 2, 7, 0}, "heroes 1 -> 2, items 5 -> 7"},
        {"a chat line", {1000, 100, 1, 5, 3}, {1000, 100, 1, 5, 4}, "world chat lines 3 -> 4"},
        // A value the client could not read (no role data) is no change.
        {"unknown before", {-1, 100, 1, 5, 0}, {700, 100, 1, 5, 0}, ""},
    };
    for (const Case& c : cases) EXPECT_EQ(ActionsRun::Changes(c.before, c.after), c.text) << c.name;
}

}  // namespace
}  // namespace KyvGame
