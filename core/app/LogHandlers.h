#pragma once

#include <functional>
#include <string_view>

#include "core/app/BLogger.h"
#include "core/app/DLogger.h"

namespace KyvGame {

// The game's sink: writes each line into the engine log by its level: debug lines as plain lines,
// info, error and fatal lines as errors, a warning as a warning and then again as an error; other
// levels (the logger's own level lines) as plain lines.
class GameLogHandler : public IDLogHandler {
public:
    // In the mini-game build fatal lines are also sent to the log-report service; `reportFatal`
    // is that report (empty elsewhere).
    explicit GameLogHandler(std::function<void(std::string_view line)> reportFatal = {});
    void Log(const DLogEvent& dLogEvent) override;

private:
    std::function<void(std::string_view)> m_reportFatal;
};

}  // namespace KyvGame

namespace WukGame {

// The framework's sink: debug lines as plain lines, info and error lines as errors, warning and fatal
// lines as warnings, other levels as plain lines.
class EngineLogHandler : public BIDLogHandler {
public:
    void Log(const BLogEvent& dLogEvent) override;
};

}  // namespace WukGame
