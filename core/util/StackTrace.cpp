/*
 * Collects up to 64 frames of the calling thread with backtrace and joins their symbol texts with
 * newlines, leaving out its own frame.
 */
#include "core/util/StackTrace.h"

#include <execinfo.h>

#include <cstdlib>

namespace KyvGame {

std::string CurrentStackTrace() {
    void* frames[64];
    int count = backtrace(frames, 64);
    std::string text;
    char** symbols = backtrace_symbols(frames, count);
    // Frame 0 is this function.
    for (int i = 1; i < count; ++i) {
        if (!text.empty()) text += '\n';
        // backtrace_symbols returns null when it cannot allocate; the frames then still show as
        // one "?" a line.
        text += symbols != nullptr ? symbols[i] : "?";
    }
    // The array and its strings are one allocation, so a single free releases them all.
    std::free(symbols);
    return text;
}

}  // namespace KyvGame
