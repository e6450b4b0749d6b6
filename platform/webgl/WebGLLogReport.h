#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "core/app/BLogger.h"
#include "core/services/BaseClsTemplate.h"
#include "engine/Debug.h"

namespace WebGLMiniGame {

// Reports of script failures and load problems of the web build.
class IWebGLLogReport {
public:
    virtual ~IWebGLLogReport() = default;
    virtual void ReportException(const std::string& exception, const std::string& message, const std::string& stackTrace) = 0;
    virtual void ReportFatalLog(const std::string& exception, const std::string& message) = 0;
    virtual void ReportPreloadLog(const std::string& exception, const std::string& message) = 0;
    virtual void ReportDownloadAssetFatal(const std::string& exception, const std::string& message) = 0;
    virtual void SetGetTopUiNameFunc(std::function<std::string()> getTopUiNameFunc) = 0;
};

// Facade; nothing happens without a service (the native builds).
class DWebGLLogReport : public WukGame::BaseClsTemplate<IWebGLLogReport> {
public:
    static void ReportException(const std::string& exception, const std::string& message, const std::string& stackTrace);
    static void ReportFatalLog(const std::string& exception, const std::string& message);
    static void ReportPreloadLog(const std::string& exception, const std::string& message);
    static void ReportDownloadAssetFatal(const std::string& exception, const std::string& message);
    static void SetGetTopUiNameFunc(std::function<std::string()> getTopUiNameFunc);
};

// The web build's reports as analytics events; it also reports every exception of the engine log.
// Exceptions and fatal lines are throttled to one per 120 s, preload and download reports are not.
class WebGlLogReport : public IWebGLLogReport {
public:
    WebGlLogReport();
    ~WebGlLogReport() override;
    WebGlLogReport(const WebGlLogReport&) = delete;
    WebGlLogReport& operator=(const WebGlLogReport&) = delete;

    void ReportException(const std::string& exception, const std::string& message, const std::string& stackTrace) override;
    void ReportFatalLog(const std::string& exception, const std::string& message) override;
    void ReportPreloadLog(const std::string& exception, const std::string& message) override;
    void ReportDownloadAssetFatal(const std::string& exception, const std::string& message) override;
    void SetGetTopUiNameFunc(std::function<std::string()> getTopUiNameFunc) override;

    void HandleLog(std::string_view logString, std::string_view stackTrace, Engine::LogType type);
    static std::string GetStackTraceInfo() { return {}; }

private:
    std::string m_sb;
    uint64_t m_logListener = 0;
};

// The framework log sink of the web build: info, error and fatal lines to the engine's error log,
// warnings to its warning log, the rest to its plain log.
class EngineWebGLLogHandler : public WukGame::BIDLogHandler {
public:
    void Log(const WukGame::BLogEvent& dLogEvent) override;
};

}  // namespace WebGLMiniGame
