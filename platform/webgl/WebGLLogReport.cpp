/*
 * Passes reports from the static facade to the registered service, which sends them as analytics
 * events. The service also listens to the engine log while it lives and reports exceptions found
 * there by the same path. The log handler at the end works the other way, writing framework lines
 * into the engine log; it writes them as errors, warnings or plain lines, so the listener does not
 * report them.
 */
#include "platform/webgl/WebGLLogReport.h"

#include <utility>

#include "platform/EventLogReport.h"

namespace WebGLMiniGame {

using WukGame::EventLogReport;
using WukGame::EventLogType;

void DWebGLLogReport::ReportException(const std::string& exception, const std::string& message,
                                      const std::string& stackTrace) {
    if (m_imp) m_imp->ReportException(exception, message, stackTrace);
}
void DWebGLLogReport::ReportFatalLog(const std::string& exception, const std::string& message) {
    if (m_imp) m_imp->ReportFatalLog(exception, message);
}
void DWebGLLogReport::ReportPreloadLog(const std::string& exception, const std::string& message) {
    if (m_imp) m_imp->ReportPreloadLog(exception, message);
}
void DWebGLLogReport::ReportDownloadAssetFatal(const std::string& exception, const std::string& message) {
    if (m_imp) m_imp->ReportDownloadAssetFatal(exception, message);
}
// Without a service the function is dropped and not kept for later, so register the service first.
void DWebGLLogReport::SetGetTopUiNameFunc(std::function<std::string()> getTopUiNameFunc) {
    if (m_imp) m_imp->SetGetTopUiNameFunc(std::move(getTopUiNameFunc));
}

// The listener holds this object's address, which is why the destructor must remove it and the
// class cannot be copied.
WebGlLogReport::WebGlLogReport() {
    m_logListener = Engine::Debug::AddLogListener(
        [this](std::string_view text, std::string_view stack, Engine::LogType type) { HandleLog(text, stack, type); });
}

WebGlLogReport::~WebGlLogReport() {
    Engine::Debug::RemoveLogListener(m_logListener);
}

// Other log types are ignored. The exception name stays empty because the whole text goes into the
// message.
void WebGlLogReport::HandleLog(std::string_view logString, std::string_view stackTrace, Engine::LogType type) {
    if (type == Engine::LogType::Exception) ReportException("", std::string(logString), std::string(stackTrace));
}

// The final true asks for throttling, and fatal lines share the same 120 s: after an exception at
// 0 s, a fatal line at 30 s is dropped.
void WebGlLogReport::ReportException(const std::string& exception, const std::string& message,
                                     const std::string& stackTrace) {
    EventLogReport::Instance().ReportWebGLEvent(EventLogType::event_script_exception, exception, message, stackTrace, true);
}

void WebGlLogReport::ReportFatalLog(const std::string& exception, const std::string& message) {
    EventLogReport::Instance().ReportWebGLEvent(EventLogType::event_fatal_log, exception, message, "", true);
}

// The final false lets every report through, so a run of missing assets is recorded one by one.
void WebGlLogReport::ReportPreloadLog(const std::string& exception, const std::string& message) {
    EventLogReport::Instance().ReportWebGLEvent(EventLogType::event_preload_log, exception, message, "", false);
}

void WebGlLogReport::ReportDownloadAssetFatal(const std::string& exception, const std::string& message) {
    EventLogReport::Instance().ReportWebGLEvent(EventLogType::event_download_asset_fatal, exception, message, "", false);
}

// The function goes to the shared EventLogReport and not into this object, so what it captures
// must not depend on this object's lifetime.
void WebGlLogReport::SetGetTopUiNameFunc(std::function<std::string()> getTopUiNameFunc) {
    EventLogReport::Instance().SetGetTopUiNameFunc(std::move(getTopUiNameFunc));
}

void EngineWebGLLogHandler::Log(const WukGame::BLogEvent& dLogEvent) {
    using WukGame::BLogLevel;
    switch (dLogEvent.Level) {
        case BLogLevel::INFO:
        case BLogLevel::ERROR:
        case BLogLevel::FATAL:
            Engine::Debug::LogError(dLogEvent.Message);
            break;
        case BLogLevel::WARNING:
            Engine::Debug::LogWarning(dLogEvent.Message);
            break;
        // DEBUG and NONE, for example, end here, so a level without its own case is still logged.
        default:
            Engine::Debug::Log(dLogEvent.Message);
            break;
    }
}

}  // namespace WebGLMiniGame
