#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/ConsoleFilter.h"

namespace KyvGame {

// What the client prints of its log on standard error, so that a line repeated every frame buries
// nothing: the log file and the listeners keep every line as it came.
//   - Each logger's lines fold apart (the game's logger, the framework's, and the run's own lines):
//     a line that repeats the last one of its logger, the clock stamps aside, is printed once, however
//     many lines of the other loggers fall between; when its logger says something else, when
//     kQuietLines lines of the others came since its last repeat, or when the output ends, one line
//     says how often it came again, naming it, so that a line printed between by another program
//     (the stand-in servers share the terminal) is not taken for it:
//     "[Warning] the line "WARNING|x" came 6699 more times in a row".
//   - The game's log sink writes each warning to the engine's warnings and again to its errors:
//     the error copy that follows its warning is not printed again.
//   - A line of the game's or the framework's logger is printed under the level its own prefix
//     names ("[Log] INFO|...", not the engine's error list that holds information lines).
class OutputFold final : public Engine::ConsoleFilter {
public:
    std::string Line(Engine::LogType type, std::string_view text, std::string_view stack) override;
    std::string Flush() override;

    // The line without the loggers' stamps: "WARNING|0.43|27-01-01 09:23:34|x" and
    // "WARNING|27-01-01 21:23:34|x" both read "WARNING|x".
    static std::string Unstamped(std::string_view text);
    // The output's tag of a line: the level its logger's prefix names, else the engine's type.
    static const char* Tag(Engine::LogType type, std::string_view text);
    // Lines of the other loggers after which a count held back is printed all the same.
    static constexpr int kQuietLines = 32;

private:
    // The last line printed of one logger, and how often it came again since.
    struct Source {
        std::string lastKey;
        std::string lastLine;  // unstamped, as the count names it
        const char* lastTag = nullptr;
        long repeats = 0;
        int quiet = 0;  // lines of the others printed since its last repeat
    };
    static constexpr int kSources = 3;
    std::string FlushSource(Source& source);

    Source m_sources[kSources];
    std::string m_key;  // the key of the line under way
    // The last line that came, printed or not, to know the error copy of a warning.
    Engine::LogType m_cameType = Engine::LogType::Log;
    std::string m_came;
    bool m_haveCame = false;
};

}  // namespace KyvGame
