/*
 * Checks the game's and the framework's static loggers by the exact text, level and number of the
 * lines they write. The fixture fixes the clock, turns editor mode off and puts a recording sink
 * into each logger, so tests can compare whole lines. The last test works without the fixture: it
 * calls the two engine-facing sinks directly and listens to the engine log. Logger settings are
 * static and outlive a test, so each fixture test starts from the state that SetUp builds.
 */
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/app/BLogger.h"
#include "core/app/CoreClock.h"
#include "core/app/DLogger.h"
#include "core/app/LogHandlers.h"
#include "core/app/LogTestSinks.h"
#include "engine/Debug.h"

namespace KyvGame {
namespace {

using WukGame::BLogger;
using WukGame::BLogLevel;

// Supplies the time the loggers stamp on their lines and keeps plain pointers to the two sinks.
// The loggers own the sinks, so the pointers are good only while those sinks stay installed.
class LoggerTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The sources read the members at each call, so a test moves the clock just by assigning
        // m_realtime or m_local.
        CoreClock::SetRealtimeSource([this] { return m_realtime; });
        CoreClock::SetLocalTimeSource([this] { return m_local; });
        DLogger::SetEditorMode(false);
        BLogger::SetEditorMode(false);
        BLogger::SetEditorFatalException(true);
        m_game = testing::InstallDLogSink();
        m_framework = testing::InstallBLogSink();
        DLogger::SetLevel(31);
        BLogger::SetLevel(31);
        // The game logger's SetLevel writes a line of its own. Clearing has to come after it, or
        // that line would be counted among the lines a test causes.
        m_game->events.clear();
        m_framework->events.clear();
    }
    void TearDown() override {
        // The clock sources hold this fixture and the close-log callbacks may hold locals of a
        // test body. They are replaced here so that nothing can call into them after the test.
        CoreClock::SetRealtimeSource({});
        CoreClock::SetLocalTimeSource({});
        DLogger::SetEditorMode(false);
        BLogger::SetEditorMode(false);
        DLogger::SetCloseLogStore({}, {});
        DLogger::SetPcOrEditorCheck({});
    }

    std::vector<std::string> GameLines() const {
        std::vector<std::string> lines;
        for (auto& e : m_game->events) lines.push_back(e.Message);
        return lines;
    }

    // 12.5 has an exact binary form, so it prints without rounding digits in the game's prefix.
    float m_realtime = 12.5f;
    LocalDateTime m_local{2024, 3, 7, 9, 41, 3};
    testing::RecordingDLogSink* m_game = nullptr;
    testing::RecordingBLogSink* m_framework = nullptr;
};

TEST_F(LoggerTest, PrefixesCarryLevelTimeAndDate) {
    DLogger::Warning("low {0}", 7);
    // Moves the clock between the two lines: the game line has already been stamped 09:41:03, and
    // the framework line must read the source again to show 21:41:03.
    m_local.Hour = 21;
    BLogger::Error("bad {0}", "x");
    ASSERT_EQ(m_game->events.size(), 1u);
    EXPECT_EQ(m_game->events[0].Message, "WARNING|12.5|24-03-07 09:41:03|low 7");
    EXPECT_EQ(m_game->events[0].Level, DLogLevel::WARNING);
    EXPECT_FLOAT_EQ(m_game->events[0].Time, 12.5f);
    ASSERT_EQ(m_framework->events.size(), 1u);
    EXPECT_EQ(m_framework->events[0].Message, "ERROR|24-03-07 21:41:03|bad x");
    // The framework's prefix has no realtime field, and its event carries 0 as Time although the
    // realtime source gives 12.5.
    EXPECT_EQ(m_framework->events[0].Time, 0.0f);
}

// The game's stamp is on the 12-hour clock without a marker, the framework's on the 24-hour clock.
TEST_F(LoggerTest, GamePrefixUsesTheTwelveHourClockFrameworkPrefixTheTwentyFourHourClock) {
    struct HourCase {
        int hour;
        const char* game;
        const char* framework;
    };
    // On the game's clock hours 0 and 12 both read 12, and later hours lose 12: 15 gives 03, 23
    // gives 11. Hours 1 and 13 therefore look the same in a game line and differ only in the
    // framework's.
    for (HourCase c : {HourCase{15, "03:00:00", "15:00:00"}, HourCase{0, "12:00:00", "00:00:00"},
                       HourCase{12, "12:00:00", "12:00:00"}, HourCase{23, "11:00:00", "23:00:00"},
                       HourCase{1, "01:00:00", "01:00:00"}, HourCase{13, "01:00:00", "13:00:00"}}) {
        m_local = LocalDateTime{2024, 3, 7, c.hour, 0, 0};
        m_game->events.clear();
        m_framework->events.clear();
        DLogger::Warning("m");
        BLogger::Warning("m");
        // at(0) throws when no line was recorded, so a missing line fails the test instead of
        // reading past the end of the vector.
        EXPECT_EQ(m_game->events.at(0).Message, std::string("WARNING|12.5|24-03-07 ") + c.game + "|m");
        EXPECT_EQ(m_framework->events.at(0).Message, std::string("WARNING|24-03-07 ") + c.framework + "|m");
    }
}

// Lines in a row each carry their own second: a stamp is never held past the second it names.
TEST_F(LoggerTest, EachLineCarriesTheDateOfItsOwnSecond) {
    struct StampCase {
        LocalDateTime local;
        const char* framework;
    };
    // The first two entries are equal, then each of the next six changes a single field, from the
    // second up to the year. A stamp reused after comparing only some of the fields would show up
    // here. 2125 prints as 25 because the year has two digits, and the last entry steps back to
    // the first time.
    const StampCase cases[] = {
        {{2024, 3, 7, 9, 41, 3}, "24-03-07 09:41:03"},  {{2024, 3, 7, 9, 41, 3}, "24-03-07 09:41:03"},
        {{2024, 3, 7, 9, 41, 4}, "24-03-07 09:41:04"},  {{2024, 3, 7, 9, 42, 4}, "24-03-07 09:42:04"},
        {{2024, 3, 7, 10, 42, 4}, "24-03-07 10:42:04"}, {{2024, 3, 8, 10, 42, 4}, "24-03-08 10:42:04"},
        {{2024, 4, 8, 10, 42, 4}, "24-04-08 10:42:04"}, {{2125, 4, 8, 10, 42, 4}, "25-04-08 10:42:04"},
        {{2024, 3, 7, 9, 41, 3}, "24-03-07 09:41:03"},
    };
    for (const StampCase& c : cases) {
        m_local = c.local;
        m_framework->events.clear();
        BLogger::Warning("m");
        EXPECT_EQ(m_framework->events.at(0).Message, std::string("WARNING|") + c.framework + "|m");
    }
}

TEST_F(LoggerTest, LevelMaskSwitchesEachLevel) {
    // 20 is 16 + 4, so two level bits stay on. Of the five calls below only the warning and the
    // fatal line are recorded.
    DLogger::SetLevel(20);
    ASSERT_EQ(GameLines(), std::vector<std::string>{"NONE|12.5|24-03-07 09:41:03|set log level to 20"});
    m_game->events.clear();
    DLogger::Debug("d");
    DLogger::Info("i");
    DLogger::Error("e");
    DLogger::Warning("w");
    // Fatal writes its line first and raises afterwards, which is why the line is among the
    // recorded events although the call throws.
    EXPECT_THROW(DLogger::Fatal("f {0}", 1), FatalLogError);
    ASSERT_EQ(m_game->events.size(), 2u);
    EXPECT_EQ(m_game->events[0].Level, DLogLevel::WARNING);
    EXPECT_EQ(m_game->events[1].Message, "FATAL|12.5|24-03-07 09:41:03|f 1");
    EXPECT_TRUE(DLogger::IsSetLevel(4));
    EXPECT_FALSE(DLogger::IsSetLevel(8));
}

TEST_F(LoggerTest, LevelZeroSilencesEverythingButExplicitLines) {
    // With all levels off, Fatal and a failed Assert neither write nor raise. Code after such a
    // call then goes on running, so a caller can't rely on them to stop it.
    DLogger::SetLevel(0);
    BLogger::SetLevel(0);
    m_game->events.clear();
    m_framework->events.clear();
    EXPECT_NO_THROW(DLogger::Fatal("gone"));
    EXPECT_NO_THROW(DLogger::Assert(false));
    EXPECT_NO_THROW(BLogger::Fatal("gone"));
    EXPECT_TRUE(m_game->events.empty());
    // Log with an explicit level and the framework's EditorFatal write whatever the level mask
    // says.
    DLogger::Log(DLogLevel::ERROR, "explicit {0}", 1);
    BLogger::EditorFatal("editor fatal");
    ASSERT_EQ(m_game->events.size(), 1u);
    EXPECT_EQ(m_game->events[0].Message, "ERROR|12.5|24-03-07 09:41:03|explicit 1");
    ASSERT_EQ(m_framework->events.size(), 1u);
    EXPECT_EQ(m_framework->events[0].Level, BLogLevel::FATAL);
}

TEST_F(LoggerTest, FatalRaisesWithTheMessage) {
    try {
        DLogger::Fatal("broken {0} {1}", "table", 3);
        FAIL() << "no exception";
    } catch (const FatalLogError& e) {
        EXPECT_STREQ(e.what(), "broken table 3");
    }
    try {
        BLogger::Fatal("broken {0}", 4);
        FAIL() << "no exception";
    } catch (const FatalLogError& e) {
        // The framework puts "fatal error:" in front of the exception text only; its log line
        // below carries the bare message. The game's exception has no such prefix.
        EXPECT_STREQ(e.what(), "fatal error:broken 4");
    }
    EXPECT_EQ(m_game->events.back().Level, DLogLevel::FATAL);
    EXPECT_EQ(m_framework->events.back().Message, "FATAL|24-03-07 09:41:03|broken 4");
}

TEST_F(LoggerTest, AssertsRaiseWithTheirTextAndStack) {
    EXPECT_NO_THROW(DLogger::Assert(true, "never {0}", 1));
    try {
        DLogger::Assert(false, "count {0}", 5);
        FAIL() << "no exception";
    } catch (const FatalLogError& e) {
        // rfind with start position 0 finds the text only at the very beginning, so this is a
        // prefix test. The stack after the line break depends on the build and is left out of the
        // comparison.
        EXPECT_EQ(std::string(e.what()).rfind("assert failed: count 5\n", 0), 0u) << e.what();
    }
    try {
        // Without arguments the text is not treated as a format, so {0} comes through as written.
        BLogger::Assert(false, "raw {0}");
        FAIL() << "no exception";
    } catch (const FatalLogError& e) {
        EXPECT_EQ(std::string(e.what()).rfind("fatal error:assert failed: raw {0}\n", 0), 0u) << e.what();
    }
    // Outside the editor an editor assertion is a warning.
    m_game->events.clear();
    EXPECT_NO_THROW(DLogger::EditorAssert(false, "soft {0}", 2));
    ASSERT_EQ(m_game->events.size(), 1u);
    EXPECT_EQ(m_game->events[0].Level, DLogLevel::WARNING);
}

TEST_F(LoggerTest, EditorVariantsFollowTheMode) {
    DLogger::EditorWarning("w");
    EXPECT_NO_THROW(DLogger::EditorFatal("f"));
    // Outside the editor the names and the levels part ways: EditorWarning is recorded as an
    // error, EditorFatal as a warning that does not raise.
    ASSERT_EQ(m_game->events.size(), 2u);
    EXPECT_EQ(m_game->events[0].Level, DLogLevel::ERROR);
    EXPECT_EQ(m_game->events[1].Level, DLogLevel::WARNING);

    DLogger::SetEditorMode(true);
    EXPECT_THROW(DLogger::EditorFatal("f"), FatalLogError);

    // The framework's editor fatal never raises outside the editor, and raises in it only with the
    // exception switch on.
    EXPECT_NO_THROW(BLogger::EditorFatal("f"));
    BLogger::SetEditorMode(true);
    BLogger::SetEditorFatalException(false);
    EXPECT_NO_THROW(BLogger::EditorFatal("f"));
    BLogger::SetEditorFatalException(true);
    // Drops the lines of the earlier calls, so four events are left to compare: FATAL and its
    // ERROR copy, both written before the exception, then WARNING and its ERROR copy.
    m_framework->events.clear();
    EXPECT_THROW(BLogger::EditorFatal("f"), FatalLogError);
    // In editor mode the framework repeats warnings and fatal lines as errors.
    BLogger::Warning("w");
    std::vector<BLogLevel> levels;
    for (auto& e : m_framework->events) levels.push_back(e.Level);
    EXPECT_EQ(levels, (std::vector<BLogLevel>{BLogLevel::FATAL, BLogLevel::ERROR, BLogLevel::WARNING, BLogLevel::ERROR}));
}

TEST_F(LoggerTest, ObjectsAreLoggedAsFormats) {
    DLogger::Warning(42);
    DLogger::Error(1.5f);
    DLogger::Info(7);  // the game's object form of Info writes nothing
    BLogger::Info(7);
    // Three object calls went to the game logger but two lines are expected, since Info(7) leaves
    // none; the framework's Info(7) does write its line.
    EXPECT_EQ(GameLines(), (std::vector<std::string>{"WARNING|12.5|24-03-07 09:41:03|42",
                                                     "ERROR|12.5|24-03-07 09:41:03|1.5"}));
    ASSERT_EQ(m_framework->events.size(), 1u);
    EXPECT_EQ(m_framework->events[0].Message, "INFO|24-03-07 09:41:03|7");
}

TEST_F(LoggerTest, BracesFromOutsideNeverBreakALine) {
    // The argument is put in as plain text and not scanned for placeholders again, so its own {1}
    // and open brace survive. The next call has no arguments, so its unmatched brace is never
    // parsed.
    DLogger::Warning("name {0}", "{1} {x");
    DLogger::Warning("literal {0} {");
    EXPECT_EQ(GameLines(), (std::vector<std::string>{"WARNING|12.5|24-03-07 09:41:03|name {1} {x",
                                                     "WARNING|12.5|24-03-07 09:41:03|literal {0} {"}));
}

TEST_F(LoggerTest, EmptySinkIsRefusedAndTheOldOneKept) {
    try {
        DLogger::SetLogHandler(nullptr);
        FAIL() << "no exception";
    } catch (const std::invalid_argument& e) {
        EXPECT_STREQ(e.what(), "log handler is null");
    }
    EXPECT_THROW(BLogger::SetLogHandler(nullptr), std::invalid_argument);
    // The line must arrive in the sink from SetUp, which shows that the refused call neither
    // removed nor replaced it.
    DLogger::Warning("still here");
    EXPECT_EQ(m_game->events.size(), 1u);
}

TEST_F(LoggerTest, UpdateLogLevelFollowsTheCloseLogRecordOnPc) {
    int stored = 0;
    int saves = 0;
    // Stands in for the saved close-log record: the first callback reads it, the second writes it
    // and counts the saves. Both refer to locals of this test.
    DLogger::SetCloseLogStore([&] { return stored; },
                              [&](int v) {
                                  stored = v;
                                  ++saves;
                              });
    DLogger::SetIsCloseLog(true);
    EXPECT_EQ(stored, 1);
    EXPECT_EQ(saves, 1);
    EXPECT_TRUE(DLogger::IsCloseLog());

    // The record already says closed, but with this check false UpdateLogLevel leaves the mask at
    // 31, so bit 8 is still set.
    DLogger::SetPcOrEditorCheck([] { return false; });
    DLogger::UpdateLogLevel();
    EXPECT_TRUE(DLogger::IsSetLevel(8)) << "a phone build keeps its level";

    DLogger::SetPcOrEditorCheck([] { return true; });
    m_game->events.clear();
    DLogger::UpdateLogLevel();
    // With the check true and the record at 1, both loggers go to 20, which is 16 + 4: bit 8 is
    // off and bit 16 is on.
    EXPECT_FALSE(DLogger::IsSetLevel(8));
    EXPECT_FALSE(BLogger::IsSetLevel(8));
    EXPECT_TRUE(BLogger::IsSetLevel(16));
    // Other lines may follow the announcement, so the test asks for at least one event and
    // compares just the first.
    ASSERT_GE(m_game->events.size(), 1u);
    EXPECT_EQ(m_game->events[0].Message, "NONE|12.5|24-03-07 09:41:03|UpdateLogLevel to 20");

    DLogger::SetIsCloseLog(false);
    DLogger::UpdateLogLevel();
    EXPECT_TRUE(DLogger::IsSetLevel(8));
}

// The sinks' tables: the game sink writes info as an error and a warning twice (warning, then error);
// the framework sink writes info as an error and fatal as a warning.
TEST(LogHandlers, MapLevelsToEngineSeverities) {
    Engine::Debug::SetConsoleOutput(false);
    std::vector<Engine::LogType> seen;
    std::vector<std::string> reported;
    uint64_t token = Engine::Debug::AddLogListener(
        [&](std::string_view, std::string_view, Engine::LogType type) { seen.push_back(type); });
    using T = Engine::LogType;

    GameLogHandler game([&](std::string_view line) { reported.emplace_back(line); });
    for (DLogLevel level : {DLogLevel::NONE, DLogLevel::DEBUG, DLogLevel::INFO, DLogLevel::WARNING,
                            DLogLevel::ERROR, DLogLevel::FATAL}) {
        game.Log(DLogEvent{level, "line", 0});
    }
    // Six events give seven engine lines, because the warning adds a Warning and an Error. Only
    // the fatal event reaches the report callback, hence a single entry in reported.
    EXPECT_EQ(seen, (std::vector<T>{T::Log, T::Log, T::Error, T::Warning, T::Error, T::Error, T::Error}));
    EXPECT_EQ(reported, std::vector<std::string>{"line"});

    seen.clear();
    WukGame::EngineLogHandler framework;
    for (BLogLevel level : {BLogLevel::NONE, BLogLevel::DEBUG, BLogLevel::INFO, BLogLevel::WARNING,
                            BLogLevel::ERROR, BLogLevel::FATAL}) {
        framework.Log(WukGame::BLogEvent{level, "line", 0});
    }
    // Here each event gives exactly one engine line, six for six, and the last one, fatal, is a
    // Warning.
    EXPECT_EQ(seen, (std::vector<T>{T::Log, T::Log, T::Error, T::Warning, T::Error, T::Warning}));
    // The listener refers to the local vector seen, so it has to be removed before the test
    // returns. Console output is static state too and is switched back on for later tests.
    Engine::Debug::RemoveLogListener(token);
    Engine::Debug::SetConsoleOutput(true);
}

}  // namespace
}  // namespace KyvGame
