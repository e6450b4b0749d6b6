#pragma once

// The one road of a GM line: the console, the goods viewer and the item tips' developer buttons all
// hand their line here. A line starting with '$' is the client's own (without the '$'); any other goes
// to the server as 2012 without an answer. In an SDK build nothing runs.

#include <cstddef>
#include <functional>
#include <string>

namespace KyvGame {

struct GmCommand {
    static constexpr size_t kMaxLineBytes = 255;

    // The client's own GM words (the GM console); none until it exists.
    static inline std::function<void(const std::string& command)> handleClientGm;

    // False when nothing was run or sent. The console logs and records the line itself first.
    static bool Execute(const std::string& strGM, bool logLine = true);
    // The server half of the road alone: the whole line as the GM request 2012, without an answer
    // handler or the waiting overlay; the answer 2013 reaches its push handlers.
    static bool SendToServer(const std::string& strGM);
};

}  // namespace KyvGame
