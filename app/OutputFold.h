#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/ConsoleFilter.h"

namespace KyvGame {

// What the client prints of its log on standard error, so that a line repeated every frame buries
// nothing: the log file and the listeners keep every line as it came.
//   - A line that repeats the one before, its loggers' clock stamps aside, is printed once; when
//     another line comes (or the output ends) one line says how often it came again:
//     "[Warning] the line above came 6699 more times in a row".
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

private:
    std::string m_lastKey;
    std::string m_key;  // the key of the line under way
    const char* m_lastTag = nullptr;
    long m_repeats = 0;
    // The last line that came, printed or not, to know the error copy of a warning.
    Engine::LogType m_cameType = Engine::LogType::Log;
    std::string m_came;
    bool m_haveCame = false;
};

}  // namespace KyvGame
