/*
 * Forwards crash-report calls through two layers: the static facade DCrashReport gates them on an
 * off switch, a done flag and an installed implementation, and CrashReportImp passes them to the
 * plug-in's agent. The facade's Init has to succeed before reports, user id or scene data get
 * through, and calls made earlier are not stored for later. CrashReportImp also gives the agent a
 * handler that supplies device data.
 */
#include "platform/CrashReport.h"

#include <string>
#include <utility>

#include "core/services/BaseConfigInfo.h"
#include "core/util/StringFormat.h"
#include "engine/Application.h"

namespace WukGame {

void DCrashReport::Init(const std::string& channelName, const std::string& assetVersion) {
    // Returning early leaves m_inited false, so a later call can still succeed once an
    // implementation is installed.
    if (BaseConfigInfo::CrashReportDisable || m_inited || m_imp == nullptr) return;
    m_imp->Init(BaseConfigInfo::CrashReportAppID, BaseConfigInfo::CrashReportDebug, channelName, assetVersion);
    m_inited = true;
}

void DCrashReport::ReportException(const std::string& exception, const std::string& message,
                                   const std::string& stackTrace) {
    // The switch is tested again, so setting it after Init also silences reports.
    if (m_inited && !BaseConfigInfo::CrashReportDisable && m_imp) m_imp->ReportException(exception, message, stackTrace);
}

void DCrashReport::SetUserID(const std::string& userID) {
    if (m_inited && !BaseConfigInfo::CrashReportDisable && m_imp) m_imp->SetUserID(userID);
}

void DCrashReport::AddSceneData(const std::string& key, const std::string& value) {
    if (m_inited && !BaseConfigInfo::CrashReportDisable && m_imp) m_imp->AddSceneData(key, value);
}

// Takes ownership of the agent, which must not be null: the methods below use it unchecked.
CrashReportImp::CrashReportImp(std::unique_ptr<ICrashReportAgent> agent) : m_agent(std::move(agent)) {}

void CrashReportImp::Init(const std::string& appID, bool enableDebug, const std::string& channelName,
                          const std::string& assetVersion) {
    m_agent->SetDebugMode(enableDebug);
    // The user is left blank here; the id comes separately through SetUserID.
    m_agent->ConfigDefault(channelName, assetVersion, "", 0);
    m_agent->SetAutoReportLogLevel(ICrashReportAgent::AutoReportLevel::Exception);
    m_agent->EnableExceptionQuit(false);
    m_agent->RegisterLogCallback(nullptr);
    m_agent->InitWithAppId(appID);
    // A static function, so the handler holds no pointer to this object and doesn't depend on its
    // lifetime.
    m_agent->SetLogCallbackExtrasHandler(&CrashReportImp::MyLogCallbackExtrasHandler);
}

void CrashReportImp::SetUserID(const std::string& userId) {
    m_agent->SetUserId(userId);
}

void CrashReportImp::ReportException(const std::string& exception, const std::string& message,
                                     const std::string& stackTrace) {
    m_agent->ReportException(exception, message, stackTrace);
}

void CrashReportImp::AddSceneData(const std::string& key, const std::string& value) {
    m_agent->AddSceneData(key, value);
}

std::map<std::string, std::string> CrashReportImp::MyLogCallbackExtrasHandler() {
    // Screen values are read at call time, so a size change shows in the next report; 1280 by 720
    // gives "1280x720".
    const Engine::DeviceProfile& device = Engine::SystemInfo::device();
    // The headless engine has no graphics ids, vendor, version or device type: they go as fixed values.
    return {
        {"ScreenSolution", KyvGame::StringFormat::Format("{0}x{1}", Engine::Screen::width(), Engine::Screen::height())},
        {"deviceModel", device.deviceModel},
        {"deviceName", device.deviceName},
        {"deviceType", "Handheld"},
        {"deviceUId", device.deviceUniqueIdentifier},
        {"gDId", "0"},
        {"gDName", device.graphicsDeviceName},
        {"gDVdr", ""},
        {"gDVer", ""},
        {"gDVdrID", "0"},
        {"graphicsMemorySize", std::to_string(device.graphicsMemorySize)},
        {"systemMemorySize", std::to_string(device.systemMemorySize)},
        {"EngineVersion", Engine::Application::version()},
    };
}

}  // namespace WukGame
