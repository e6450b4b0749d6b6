/*
 * Drives the client command registry and its recall histories through a registry that belongs to
 * the fixture. Lines arrive either through GmCommand::Execute, whose hook SetUp points at that
 * registry, or straight through HandleClientGM. The handlers note their word and parameters in one
 * shared list and a log sink keeps the messages, so dispatch is judged by what ran and what was
 * logged. The recall test calls the histories directly and carries its position from call to call
 * in a GmRecall.
 */
#include "features/gm/ClientGm.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/app/DLogger.h"
#include "core/app/LogTestSinks.h"
#include "session/player/GmCommand.h"

namespace KyvGame {
namespace {

struct GmRun {
    std::string word;
    std::vector<std::string> params;
};

// A registry of its own per test, with a recording handler under each word.
class ClientGmRegistryTest : public ::testing::Test {
protected:
    void SetUp() override {
        DLogger::SetLevel(31);
        sink = testing::InstallDLogSink();
        for (const char* word : {"gc", "addbuff", "wave"}) {
            const std::string w = word;
            // The word is captured by value because the handler outlives the loop's string.
            gm.RegGmCmd(w, [this, w](const std::vector<std::string>& params) { runs.push_back({w, params}); });
        }
        GmCommand::handleClientGm = [this](const std::string& line) { gm.HandleClientGM(line); };
    }
    void TearDown() override {
        // The hook is static and holds the fixture's address, so it is cleared before the fixture
        // goes; a later line would otherwise reach a destroyed registry.
        GmCommand::handleClientGm = nullptr;
        DLogger::SetLevel(20);
    }
    ClientGm gm;
    std::vector<GmRun> runs;
    int LogCount(const std::string& part) const {
        int n = 0;
        // The comparison adds 0 or 1, so an event counts once even when the part occurs in it
        // twice.
        for (const DLogEvent& e : sink->events) n += e.Message.find(part) != std::string::npos;
        return n;
    }
    testing::RecordingDLogSink* sink = nullptr;
};

TEST_F(ClientGmRegistryTest, ClientLinesRunTheirWordWithTrimmedParameters) {
    struct Case {
        const char* line;
        bool ran;
        std::vector<std::string> params;
    };
    const std::vector<Case> cases = {
        {"$  gc  ", true, {}},
        {"$addbuff 1  2", true, {"1", "2"}},
        {"$addbuff\t1 2 ", false, {}},  // only blanks split: "addbuff\t1" is no word
        {"$GC", false, {}},            // words are case-sensitive
        {"$nosuch 1", false, {}},
        {"$", false, {}},
    };
    for (const Case& c : cases) {
        runs.clear();
        GmCommand::Execute(c.line);
        // Fatal on a mismatch, so runs[0] is not read from an empty list below.
        ASSERT_EQ(runs.size(), c.ran ? 1u : 0u) << c.line;
        if (c.ran) {
            EXPECT_EQ(runs[0].params, c.params) << c.line;
        }
    }
}

TEST_F(ClientGmRegistryTest, LogsEachLineAndKeepsTheFirstHandlerOfAWord) {
    gm.HandleClientGM("  addbuff 1  2 ");
    // The trimmed line keeps its inner blanks; the count is of the parameters.
    EXPECT_EQ(LogCount("ClientGM:addbuff 1  2 param count: 2"), 1);
    EXPECT_EQ(LogCount("ClientGM:addbuff 1 2 param"), 0);
    bool second = false;
    gm.RegGmCmd("gc", [&second](const std::vector<std::string>&) { second = true; });
    EXPECT_EQ(LogCount("repeat cmd: gc"), 1);
    gm.HandleClientGM("gc");
    EXPECT_FALSE(second);
    // One run from the addbuff line above and one from gc, which shows that the first handler
    // still answers the word.
    ASSERT_EQ(runs.size(), 2u);
    EXPECT_EQ(runs[1].word, "gc");
}

TEST_F(ClientGmRegistryTest, RecallWalksNewestFirstAndStartsAgainAtTheNewest) {
    GmRecall recall;
    std::string line;
    EXPECT_FALSE(gm.GetCommendByIndex(recall.index, line));
    recall.Advance(false, !line.empty());
    EXPECT_EQ(recall.index, 0) << "an empty history leaves the position";
    for (const char* l : {"oldest", "second", "newest"}) gm.AddCommend(l);
    std::vector<std::string> seen;
    // Three entries, four recalls: positions 0, 1 and 2 give newest, second and oldest. Position 3
    // is out of range but still hands out the newest, so Advance goes to 1, the entry after the
    // one just shown.
    for (int i = 0; i < 4; ++i) {
        const bool inRange = gm.GetCommendByIndex(recall.index, line);
        recall.Advance(inRange, !line.empty());
        seen.push_back(line);
    }
    EXPECT_EQ(seen, (std::vector<std::string>{"newest", "second", "oldest", "newest"}));
    EXPECT_EQ(recall.index, 1);

    const SaveGm* entry = nullptr;
    EXPECT_FALSE(gm.GetCommendCfgByIndex(0, entry));
    EXPECT_EQ(entry, nullptr);
    SaveGm a;
    a.BatchNum = 3;
    gm.AddCommendCfg(a);
    EXPECT_TRUE(gm.GetCommendCfgByIndex(0, entry));
    // False tells that position 5 is out of range, not that there is nothing to use: the pointer
    // still leads to an entry.
    EXPECT_FALSE(gm.GetCommendCfgByIndex(5, entry));
    ASSERT_NE(entry, nullptr);
    EXPECT_EQ(entry->BatchNum, 3);
}

}  // namespace
}  // namespace KyvGame
