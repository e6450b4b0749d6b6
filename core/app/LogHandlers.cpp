/*
 * Turns each log event's level into calls on the engine's debug log, one handler for the game's
 * logger and one for the framework's. Both switch on the level and pass the message text on
 * unchanged. Only the game handler holds state, the callback for fatal lines.
 */
#include "core/app/LogHandlers.h"

#include <utility>

#include "engine/Debug.h"

namespace KyvGame {

GameLogHandler::GameLogHandler(std::function<void(std::string_view line)> reportFatal)
    : m_reportFatal(std::move(reportFatal)) {}

void GameLogHandler::Log(const DLogEvent& dLogEvent) {
    const std::string& line = dLogEvent.Message;
    switch (dLogEvent.Level) {
        case DLogLevel::DEBUG:
            Engine::Debug::Log(line);
            break;
        case DLogLevel::INFO:
        case DLogLevel::ERROR:
            Engine::Debug::LogError(line);
            break;
        case DLogLevel::WARNING:
            // A warning shows among the warnings and among the errors.
            Engine::Debug::LogWarning(line);
            Engine::Debug::LogError(line);
            break;
        case DLogLevel::FATAL:
            // The report goes out before the engine line is written. The test is needed because
            // calling an empty std::function throws std::bad_function_call.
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
            Engine::Debug::Log(line);
            break;
        case BLogLevel::INFO:
        case BLogLevel::ERROR:
            Engine::Debug::LogError(line);
            break;
        case BLogLevel::WARNING:
        // Unlike in the game handler, a fatal line shares the warning's case: one engine warning,
        // no error line and no report.
        case BLogLevel::FATAL:
            Engine::Debug::LogWarning(line);
            break;
        default:
            Engine::Debug::Log(line);
            break;
    }
}

}  // namespace WukGame
