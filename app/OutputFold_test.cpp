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
    for (const In& line : lines) out += fold.Line(line.type, line.text, {});
    return out + fold.Flush();
}

// A warning the game logs every frame, as its sink writes it: to the warnings, then to the errors.
std::vector<In> GameWarning(const std::string& message, int frames) {
    std::vector<In> lines;
    for (int i = 0; i < frames; ++i) {
        const std::string line = "WARNING|" + std::to_string(10 + i) + ".25|27-01-01 09:23:" + std::to_string(10 + i) + "|" + message;
        lines.push_back({LogType::Warning, line});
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
    std::vector<In> buried = GameWarning("RandomItem error. sumWeight is 0", 3);
    buried.insert(buried.begin(), {LogType::Log, "player: pause at frame 60"});
    buried.push_back({LogType::Log, "player: continue"});
    const Case cases[] = {
        {"every line differs", {{LogType::Log, "stage login: reached"}, {LogType::Log, "stage in game: reached"}},
         "[Log] stage login: reached\n[Log] stage in game: reached\n"},
        {"a game warning each frame between the player's lines", buried,
         "[Log] player: pause at frame 60\n"
         "[Warning] WARNING|10.25|27-01-01 09:23:10|RandomItem error. sumWeight is 0\n"
         "[Warning] the line above came 2 more times in a row\n"
         "[Log] player: continue\n"},
        {"repeats at the end are counted when the output ends", {{LogType::Log, "x"}, {LogType::Log, "x"}},
         "[Log] x\n[Log] the line above came 1 more time in a row\n"},
        {"the framework's stamp is a clock too",
         {{LogType::Warning, "WARNING|27-01-01 21:23:34|bundle a missing"}, {LogType::Warning, "WARNING|27-01-01 21:23:35|bundle a missing"}},
         "[Warning] WARNING|27-01-01 21:23:34|bundle a missing\n[Warning] the line above came 1 more time in a row\n"},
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
        OutputFold fold;
        EXPECT_EQ(Print(fold, c.lines), c.out) << c.name;
    }
}

TEST(OutputFold, StampsAreTakenOffOnlyWhereTheLoggersPutThem) {
    EXPECT_EQ(OutputFold::Unstamped("WARNING|0.4302519|27-01-01 09:23:34|GameClient timeout: 5"), "WARNING|GameClient timeout: 5");
    EXPECT_EQ(OutputFold::Unstamped("ERROR|27-01-01 21:23:34|x|y"), "ERROR|x|y");
    EXPECT_EQ(OutputFold::Unstamped("WARNING|not a stamp|x"), "WARNING|not a stamp|x");
    EXPECT_EQ(OutputFold::Unstamped("player: 27-01-01 09:23:34|"), "player: 27-01-01 09:23:34|");
    EXPECT_EQ(OutputFold::Unstamped("WARNING|"), "WARNING|");
}

class OutputFoldLogTest : public Engine::Testing::EngineFixture {};

// The filter shapes standard error only: the log file keeps every line.
TEST_F(OutputFoldLogTest, TheLogFileKeepsEveryLine) {
    Engine::SetConsoleFilter(std::make_unique<OutputFold>());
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
