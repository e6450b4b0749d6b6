#include "core/app/LogHandlers.h"

#include <utility>

#include "engine/Debug.h"

namespace KyvGame {

GameLogHandler::GameLogHandler(std::function<void(std::string_view line)> reportFatal)
    : m_reportFatal(std::move(reportFatal)) {}

void GameLogHandler::Log(const DLogEvent& dLogEvent) {
    const std::string& line = dLogEvent.Message;
    switch (dLogEvent.Level) {
        // Info lines are the engine's plain lines: as errors they would make every log reader (and
        // the run's failure check) count progress notes as failures.
        case DLogLevel::DEBUG:
        case DLogLevel::INFO:
            Engine::Debug::Log(line);
            break;
        case DLogLevel::ERROR:
            Engine::Debug::LogError(line);
            break;
        case DLogLevel::WARNING:
            // Once, as a warning: an error copy of every warning would make every log reader (and the
            // run's failure check) count it as an error.
            Engine::Debug::LogWarning(line);
            break;
        case DLogLevel::FATAL:
            if (m_reportFatal) m_reportFatal(line);
            Engine::Debug::LogError(line);
            break;
        default:
            Engine::Debug::Log(line);
            break;
    }
}

}  // namespace KyvGame

namespace WukGame {

void EngineLogHandler::Log(const BLogEvent& dLogEvent) {
    const std::string& line = dLogEvent.Message;
    switch (dLogEvent.Level) {
        case BLogLevel::DEBUG:
        case BLogLevel::INFO:
            Engine::Debug::Log(line);
            break;
        case BLogLevel::ERROR:
        case BLogLevel::FATAL:
            Engine::Debug::LogError(line);
            break;
        case BLogLevel::WARNING:
            Engine::Debug::LogWarning(line);
            break;
        default:
            Engine::Debug::Log(line);
            break;
    }
}

}  // namespace WukGame
