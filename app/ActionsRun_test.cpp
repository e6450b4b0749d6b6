#include <gtest/gtest.h>

#include <optional>
#include <set>
#include <string>
#include <vector>

#include "app/ActionsRun.h"
#include "features/chat/ChatRecords.h"
#include "features/chat/ChatSys.h"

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
        {"a chat line", {1000, 100, 1, 5, 3}, {1000, 100, 1, 5, 4}, "world chat lines said 3 -> 4"},
        {"a level up", {.gold = 1000, .heroes = 1, .roster = {{1, {1011, 1, 1}}}},
         {.gold = 800, .heroes = 1, .roster = {{1, {1011, 2, 1}}}}, "gold 1000 -> 800, hero 1011 level 1 -> 2"},
        {"a mail and a sign-in", {.gold = 1000, .items = 5, .mailsTaken = 0, .signedDays = 0},
         {.gold = 1500, .items = 6, .mailsTaken = 1, .signedDays = 1},
         "gold 1000 -> 1500, items 5 -> 6, mail attachments taken 0 -> 1, days signed in 0 -> 1"},
        {"a daily mission", {.diamond = 0, .dailyClaimed = 0}, {.diamond = 20, .dailyClaimed = 1}, "diamonds 0 -> 20, daily missions claimed 0 -> 1"},
        {"equipment and a frame", {.gold = 1000, .equipWorn = 0, .slotLevels = 0, .headFrame = 2001},
         {.gold = 800, .equipWorn = 2, .slotLevels = 1, .headFrame = 2002},
         "gold 1000 -> 800, equipment worn 0 -> 2, equipment slot levels 0 -> 1, head frame 2001 -> 2002"},
        // The material hero leaves: the total of the stars falls, the hero raised is named with its star.
        {"a star and an achievement",
         {.heroes = 3, .items = 5, .achievesClaimed = 0, .roster = {{1, {1001, 32, 3}}, {2, {1002, 30, 2}}, {34, {2002, 1, 2}}}},
         {.heroes = 2, .items = 7, .achievesClaimed = 1, .roster = {{1, {1001, 32, 3}}, {2, {1002, 30, 3}}}},
         "heroes 3 -> 2, items 5 -> 7, hero 1002 stars 2 -> 3, achievements claimed 0 -> 1"},
        // Two heroes of the same id are told apart by their numbers.
        {"a star of a second copy", {.roster = {{7, {2002, 20, 2}}, {34, {2002, 1, 2}}}}, {.roster = {{7, {2002, 20, 2}}, {34, {2002, 1, 3}}}},
         "hero 2002 stars 2 -> 3"},
        {"a treasure draw", {.diamond = 300, .treasures = std::set<uint32_t>{7001}}, {.diamond = 200, .treasures = std::set<uint32_t>{7001, 7002}},
         "diamonds 300 -> 200, treasure 7002 gained"},
        {"a summon", {.diamond = 300, .heroes = 8, .summonPoints = 0, .summonScrolls = 5},
         {.diamond = 0, .heroes = 18, .summonPoints = 20, .summonScrolls = 105},
         "diamonds 300 -> 0, summon points 0 -> 20, summon scrolls 5 -> 105, heroes 8 -> 18"},
        // A value the client could not read (no role data) is no change.
        {"unknown before", {-1, 100, 1, 5, 0}, {700, 100, 1, 5, 0}, ""},
        {"treasures unknown before", {.treasures = std::nullopt}, {.treasures = std::set<uint32_t>{7001}}, ""},
    };
    for (const Case& c : cases) EXPECT_EQ(ActionsRun::Changes(c.before, c.after), c.text) << c.name;
}

TEST(ActionsRunTest, AnAnswerIsDoneOnceItsChangeStandsStill) {
    const Snap enhanced{.gold = 1000, .heroes = 1, .items = 5, .slotLevels = 1};
    Snap paid = enhanced;
    paid.gold = 800;
    const int still = ActionsRun::kStillFrames;
    struct Look {
        int64_t frame;
        Snap seen;
        bool settled;
    };
    struct Case {
        const char* name;
        std::vector<Look> looks;
    } cases[] = {
        {"one message", {{10, paid, false}, {10 + still - 1, paid, false}, {10 + still, paid, true}}},
        // The gold change is read two frames after the enhancement: the wait starts again from it.
        {"split over two frames", {{10, enhanced, false}, {12, paid, false}, {10 + still, paid, false}, {12 + still, paid, true}}},
        // A value that never rests ends the wait all the same.
        {"never still", {{10, enhanced, false}, {10 + ActionsRun::kMostSettleFrames - 1, paid, false},
                         {10 + ActionsRun::kMostSettleFrames, enhanced, true}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ActionsRun::AnswerSettle settle;
        for (const Look& look : c.looks) EXPECT_EQ(settle.Settled(look.seen, look.frame), look.settled) << "frame " << look.frame;
        // A new action's answer waits again.
        settle.Reset();
        EXPECT_FALSE(settle.Settled(paid, 1000));
    }
}

// Another role's line that arrives during an action is none of its changes; the role's own line is.
TEST(ActionsRunTest, OnlyTheRolesOwnChatLinesCount) {
    ChatSys& chat = ChatSys::Instance();
    chat.ResetForTests();
    auto line = [](bool self, uint32_t id) {
        ChatData data;
        data.chatType = kChatWorld;
        data.chatId = id;
        data.isSelfSend = self;
        data.chatText = self ? "Hello from the headless run" : "Hello";
        return data;
    };
    const Snap before = ActionsRun::Look();
    chat.AddChatData(line(false, 1));
    EXPECT_EQ(ActionsRun::Changes(before, ActionsRun::Look()), "");
    chat.AddChatData(line(true, 2));
    EXPECT_EQ(ActionsRun::Changes(before, ActionsRun::Look()), "world chat lines said 0 -> 1");
    chat.ResetForTests();
}

TEST(ActionsRunTest, AFriendRequestRefusedAsAlreadyAppliedIsSkipped) {
    const std::string already = "already sent";
    EXPECT_EQ(ActionsRun::FriendRequestRefusal(already, already, 110901), "already applied to role 110901, whose answer is awaited");
    EXPECT_EQ(ActionsRun::FriendRequestRefusal("sent", already, 110901), "");
    // No tip yet, or a table without the refusal's text, says nothing.
    EXPECT_EQ(ActionsRun::FriendRequestRefusal("", already, 110901), "");
    EXPECT_EQ(ActionsRun::FriendRequestRefusal("", "", 110901), "");
}

}  // namespace
}  // namespace KyvGame
