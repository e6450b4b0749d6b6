/*
 * Compares what OutputFold prints, character for character, with the expected text. Most tests
 * feed a list of lines through Print, which ends with Flush so that counts still held back appear
 * too. GameWarning supplies the doubled lines of the game's sink, and other tests call Unstamped
 * directly or install the fold as the engine's console filter and read the log file.
 */
#include "app/OutputFold.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "engine/testing/EngineFixture.h"

namespace KyvGame {
namespace {

using Engine::LogType;

struct In {
    LogType type;
    std::string text;
};

std::string Print(OutputFold& fold, const std::vector<In>& lines) {
    std::string out;
    // The stack stays empty on purpose: an error that carries a stack is never taken for the copy
    // of its warning.
    for (const In& line : lines) out += fold.Line(line.type, line.text, {});
    return out + fold.Flush();
}

// A warning the game logs every frame, as its sink writes it: to the warnings, then to the errors.
std::vector<In> GameWarning(const std::string& message, int frames) {
    std::vector<In> lines;
    for (int i = 0; i < frames; ++i) {
        // Counting from 10 keeps the clock's seconds at two digits, which the stamp needs to be
        // recognised; that holds for up to 90 frames. Frame 0 reads "WARNING|10.25|27-01-01
        // 09:23:10|" and the message.
        const std::string line = "WARNING|" + std::to_string(10 + i) + ".25|27-01-01 09:23:" + std::to_string(10 + i) + "|" + message;
        lines.push_back({LogType::Warning, line});
        // The text must equal the warning's exactly, stamps included, or it would not count as its
        // copy.
        lines.push_back({LogType::Error, line});
    }
    return lines;
}

TEST(OutputFold, ALineRepeatedInARowIsPrintedOnceWithItsCount) {
    struct Case {
        const char* name;
        std::vector<In> lines;
        std::string out;
    };
    // Three frames make six lines but a count of 2: the first warning is printed, the next two are
    // repeats, and the three error copies are dropped before anything is counted.
    std::vector<In> buried = GameWarning("RandomItem error. sumWeight is 0", 3);
    buried.insert(buried.begin(), {LogType::Log, "player: pause at frame 60"});
    buried.push_back({LogType::Log, "player: continue"});
    // In the last two cases the error is printed because one condition of the copy rule fails:
    // first the text differs, then the line lacks the "WARNING|" prefix. In the first of them the
    // tag still reads Warning, as the prefix outranks the engine's type.
    const Case cases[] = {
        {"every line differs", {{LogType::Log, "stage login: reached"}, {LogType::Log, "stage in game: reached"}},
         "[Log] stage login: reached\n[Log] stage in game: reached\n"},
        {"a game warning each frame between the player's lines", buried,
         "[Log] player: pause at frame 60\n"
         "[Warning] WARNING|10.25|27-01-01 09:23:10|RandomItem error. sumWeight is 0\n"
         "[Log] player: continue\n"
         "[Warning] the line \"WARNING|RandomItem error. sumWeight is 0\" came 2 more times in a row\n"},
        {"repeats at the end are counted when the output ends", {{LogType::Log, "x"}, {LogType::Log, "x"}},
         "[Log] x\n[Log] the line \"x\" came 1 more time in a row\n"},
        {"the framework's stamp is a clock too",
         {{LogType::Warning, "WARNING|27-01-01 21:23:34|bundle a missing"}, {LogType::Warning, "WARNING|27-01-01 21:23:35|bundle a missing"}},
         "[Warning] WARNING|27-01-01 21:23:34|bundle a missing\n[Warning] the line \"WARNING|bundle a missing\" came 1 more time in a "
         "row\n"},
        {"another message is another line",
         {{LogType::Warning, "WARNING|1.5|27-01-01 09:23:34|a"}, {LogType::Warning, "WARNING|1.5|27-01-01 09:23:34|b"}},
         "[Warning] WARNING|1.5|27-01-01 09:23:34|a\n[Warning] WARNING|1.5|27-01-01 09:23:34|b\n"},
        {"another level is another line", {{LogType::Log, "x"}, {LogType::Warning, "x"}}, "[Log] x\n[Warning] x\n"},
        {"an information line shows at its own level", {{LogType::Error, "INFO|2.5|27-01-01 09:23:34|set up"}},
         "[Log] INFO|2.5|27-01-01 09:23:34|set up\n"},
        {"an error stays an error", {{LogType::Error, "ERROR|2.5|27-01-01 09:23:34|no row"}, {LogType::Error, "no row"}},
         "[Error] ERROR|2.5|27-01-01 09:23:34|no row\n[Error] no row\n"},
        // Only the game sink's copy right after its warning is left out.
        {"an error that follows another warning",
         {{LogType::Warning, "WARNING|1|27-01-01 09:23:34|a"}, {LogType::Error, "WARNING|1|27-01-01 09:23:34|b"}},
         "[Warning] WARNING|1|27-01-01 09:23:34|a\n[Warning] WARNING|1|27-01-01 09:23:34|b\n"},
        {"a plain warning and its error", {{LogType::Warning, "disk low"}, {LogType::Error, "disk low"}}, "[Warning] disk low\n[Error] disk low\n"},
    };
    for (const Case& c : cases) {
        // A new fold for each case, since Flush clears the counts but not the last line: a case
        // starting with the line that ended the one before would lose it as a repeat.
        OutputFold fold;
        EXPECT_EQ(Print(fold, c.lines), c.out) << c.name;
    }
}

// The battle's warning each frame, with the player's line between some of them: each logger's lines
// fold apart, and the count names the line it counts, whatever was printed between.
TEST(OutputFold, EachLoggersLinesFoldApart) {
    // The stamp has a date but no seconds since start-up, so the line belongs to the framework's
    // logger.
    const In warning{LogType::Warning, "WARNING|27-01-01 21:23:34|RandomItem error. sumWeight is 0"};
    const std::string count = "[Warning] the line \"WARNING|RandomItem error. sumWeight is 0\" came ";
    std::vector<In> alternating;
    for (int i = 0; i < 3; ++i) {
        alternating.push_back(warning);
        alternating.push_back({LogType::Log, "player: hero upgrade window picks hero 100" + std::to_string(i)});
    }
    // With the three above, the warning comes seven times: one printed and six counted. The
    // player's lines belong to another source and leave that count running.
    for (int i = 0; i < 4; ++i) alternating.push_back(warning);
    // The framework's other line ends the count; the game logger's line does not.
    alternating.push_back({LogType::Warning, "WARNING|1.5|27-01-01 09:23:34|RandomItem error. sumWeight is 0"});
    // The count is put out before the line that ends it, so it stands above "bundle a missing" in
    // the expected text.
    alternating.push_back({LogType::Warning, "WARNING|27-01-01 21:23:40|bundle a missing"});
    OutputFold fold;
    EXPECT_EQ(Print(fold, alternating),
              "[Warning] WARNING|27-01-01 21:23:34|RandomItem error. sumWeight is 0\n"
              "[Log] player: hero upgrade window picks hero 1000\n"
              "[Log] player: hero upgrade window picks hero 1001\n"
              "[Log] player: hero upgrade window picks hero 1002\n"
              "[Warning] WARNING|1.5|27-01-01 09:23:34|RandomItem error. sumWeight is 0\n" +
                  count + "6 more times in a row\n" + "[Warning] WARNING|27-01-01 21:23:40|bundle a missing\n");

    // A count held back while the other loggers go on is printed once they have said kQuietLines lines.
    std::vector<In> quiet{warning, warning};
    // That makes 33 lines, "step 0" to "step 32". The 32nd, "step 31", reaches the limit, and the
    // count is printed just ahead of it; one more line follows to show that the count does not
    // come again.
    for (int i = 0; i < OutputFold::kQuietLines + 1; ++i) quiet.push_back({LogType::Log, "step " + std::to_string(i)});
    OutputFold later;
    const std::string out = Print(later, quiet);
    const size_t at = out.find(count + "1 more time in a row\n");
    ASSERT_NE(at, std::string::npos) << out;
    // The first and last find agree only if the count was printed exactly once.
    EXPECT_EQ(out.find(count), out.rfind(count)) << out;
    // "step 30" and its line break are 8 characters, so this reads the whole line before the
    // count.
    EXPECT_EQ(out.substr(at - 8, 8), "step 30\n") << out;
}

TEST(OutputFold, StampsAreTakenOffOnlyWhereTheLoggersPutThem) {
    EXPECT_EQ(OutputFold::Unstamped("WARNING|0.4302519|27-01-01 09:23:34|GameClient timeout: 5"), "WARNING|GameClient timeout: 5");
    EXPECT_EQ(OutputFold::Unstamped("ERROR|27-01-01 21:23:34|x|y"), "ERROR|x|y");
    // Neither a number nor a date follows the level, so nothing is cut. The next line has a valid
    // date but no level in front, and the last ends right after its level; both also come back
    // unchanged.
    EXPECT_EQ(OutputFold::Unstamped("WARNING|not a stamp|x"), "WARNING|not a stamp|x");
    EXPECT_EQ(OutputFold::Unstamped("player: 27-01-01 09:23:34|"), "player: 27-01-01 09:23:34|");
    EXPECT_EQ(OutputFold::Unstamped("WARNING|"), "WARNING|");
}

class OutputFoldLogTest : public Engine::Testing::EngineFixture {};

// The filter shapes standard error only: the log file keeps every line.
TEST_F(OutputFoldLogTest, TheLogFileKeepsEveryLine) {
    // The engine takes ownership of the fold here; passing null below removes it again, so it does
    // not stay installed for later tests.
    Engine::SetConsoleFilter(std::make_unique<OutputFold>());
    // The three lines differ only in their stamps, so the console would fold them into one and a
    // count, while the file must hold each with its own stamp.
    for (int i = 0; i < 3; ++i) Engine::Debug::LogWarning("WARNING|1." + std::to_string(i) + "|27-01-01 09:23:34|again");
    Engine::SetConsoleFilter(nullptr);
    std::ifstream in(runRoot() / "log.txt");
    std::stringstream text;
    text << in.rdbuf();
    for (int i = 0; i < 3; ++i)
        EXPECT_NE(text.str().find("[Warning] WARNING|1." + std::to_string(i) + "|27-01-01 09:23:34|again"), std::string::npos) << text.str();
}

}  // namespace
}  // namespace KyvGame
