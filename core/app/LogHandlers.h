#pragma once

#include <functional>
#include <string_view>

#include "core/app/BLogger.h"
#include "core/app/DLogger.h"

namespace KyvGame {

// The game's sink: writes each line into the engine log. Info, error and fatal lines are engine
// errors, debug lines engine info; a warning is written twice, as a warning and then as an error.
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

// The framework's sink: info and error lines as engine errors, warning and fatal lines as engine
// warnings, debug lines as info.
class EngineLogHandler : public BIDLogHandler {
public:
    void Log(const BLogEvent& dLogEvent) override;
};

}  // namespace WukGame
