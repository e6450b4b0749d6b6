#pragma once

#include <functional>
#include <string_view>

#include "core/app/BLogger.h"
#include "core/app/DLogger.h"

namespace KyvGame {

// The game's sink: writes each line into the engine log once, at its level: debug and info lines
// as plain lines, warnings as warnings, error and fatal lines as errors.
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

// The framework's sink, with the same mapping.
class EngineLogHandler : public BIDLogHandler {
public:
    void Log(const BLogEvent& dLogEvent) override;
};

}  // namespace WukGame
