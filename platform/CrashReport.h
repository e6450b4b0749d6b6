#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>

#include "core/services/BaseClsTemplate.h"

namespace WukGame {

// The crash reporter service.
class ICrashReport {
public:
    virtual ~ICrashReport() = default;
    virtual void Init(const std::string& appID, bool enableDebug, const std::string& channelName,
                      const std::string& assetVersion) = 0;
    virtual void SetUserID(const std::string& userId) = 0;
    virtual void ReportException(const std::string& exception, const std::string& message,
                                 const std::string& stackTrace) = 0;
    virtual void AddSceneData(const std::string& key, const std::string& value) = 0;
};

// Facade of the crash reporter. Init runs once and only when the base config's off switch is not
// set; reports and user data are dropped before that.
class DCrashReport : public BaseClsTemplate<ICrashReport> {
public:
    static void Init(const std::string& channelName, const std::string& assetVersion);
    static void ReportException(const std::string& exception, const std::string& message, const std::string& stackTrace);
    static void SetUserID(const std::string& userID);
    static void AddSceneData(const std::string& key, const std::string& value);
    static bool IsInited() { return m_inited; }
    // Forgets the initialisation (tests; the game initialises once per process).
    static void ResetForTests() { m_inited = false; }

private:
    static inline bool m_inited = false;
};

// The crash-reporter plug-in's agent, as the reporter drives it.
class ICrashReportAgent {
public:
    using ExtrasHandler = std::function<std::map<std::string, std::string>()>;
    // Engine log types the agent reports by itself.
    enum class AutoReportLevel { None, Exception, Error, Warning, All };

    virtual ~ICrashReportAgent() = default;
    virtual void SetDebugMode(bool enable) = 0;
    virtual void ConfigDefault(const std::string& channel, const std::string& version, const std::string& user,
                               long delay) = 0;
    virtual void SetAutoReportLogLevel(AutoReportLevel level) = 0;
    virtual void EnableExceptionQuit(bool quit) = 0;
    // An empty callback registers none.
    virtual void RegisterLogCallback(std::function<void(const std::string&)> callback) = 0;
    virtual void InitWithAppId(const std::string& appId) = 0;
    virtual void SetLogCallbackExtrasHandler(ExtrasHandler handler) = 0;
    virtual void SetUserId(const std::string& userId) = 0;
    virtual void ReportException(const std::string& name, const std::string& message, const std::string& stackTrace) = 0;
    virtual void AddSceneData(const std::string& key, const std::string& value) = 0;
};

// The crash reporter over the plug-in's agent.
class CrashReportImp : public ICrashReport {
public:
    explicit CrashReportImp(std::unique_ptr<ICrashReportAgent> agent);

    void Init(const std::string& appID, bool enableDebug, const std::string& channelName,
              const std::string& assetVersion) override;
    void SetUserID(const std::string& userId) override;
    void ReportException(const std::string& exception, const std::string& message, const std::string& stackTrace) override;
    void AddSceneData(const std::string& key, const std::string& value) override;

    // The extra data sent with every report, built afresh each time.
    static std::map<std::string, std::string> MyLogCallbackExtrasHandler();

    ICrashReportAgent& agent() { return *m_agent; }

private:
    std::unique_ptr<ICrashReportAgent> m_agent;
};

}  // namespace WukGame
