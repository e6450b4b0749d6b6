#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/Debug.h"

namespace Engine {

// What standard error shows of the engine log, when it should show less than every line: the log file
// and the listeners still get each line as it came. Called under the log's lock, so it must not log.
class ConsoleFilter {
public:
    virtual ~ConsoleFilter() = default;
    // The text to print for a line, its line ends included; empty prints nothing now.
    virtual std::string Line(LogType type, std::string_view text, std::string_view stack) = 0;
    // What the lines so far still owe the output (a count held back), printed when the filter goes.
    virtual std::string Flush() = 0;
};

// Installs the filter, or none (every line as it comes); the filter it replaces is flushed first.
void SetConsoleFilter(std::unique_ptr<ConsoleFilter> filter);

}  // namespace Engine
