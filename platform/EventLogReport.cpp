#include "platform/EventLogReport.h"

#include <cstdlib>
#include <exception>

#include "core/app/BLogger.h"
#include "core/services/BaseConfigInfo.h"
#include "core/services/DEngineUtil.h"
#include "core/services/DPlatform.h"
#include "core/text/LocalizationManager.h"
#include "core/util/NumberFormat.h"
#include "core/util/StringFormat.h"
#include "engine/Application.h"
#include "engine/Engine.h"
#include "engine/Prefs.h"
#include "engine/Time.h"
#include "engine/WebRequest.h"
#include "net/http/HttpConnection.h"
#include "platform/DWukLib.h"
#include "platform/UrlSafety.h"
#include "platform/minigame/MiniGameLib.h"

namespace WukGame {

namespace {

using WebGLMiniGame::MiniGameLib;

constexpr std::string_view kGuidKey = "event_guid";
constexpr std::string_view kFirstStartUpKey = "event_first_start_up";
constexpr int32_t kPostTimeout = 10;

EventLogSettings& Settings() {
    static EventLogSettings settings = EventLogSettings::FromBuild();
    return settings;
}

// The stored settings, or the mini-game host's storage in the mini-game build.
std::string GetStoredText(std::string_view key) {
    if (MiniGameLib::IsMiniGame()) return MiniGameLib::GetStorageSync(std::string(key));
    return Engine::Prefs::GetString(key);
}

void SetStoredText(std::string_view key, const std::string& value) {
    if (MiniGameLib::IsMiniGame()) {
        MiniGameLib::SetStorageSync(std::string(key), value);
        return;
    }
    Engine::Prefs::SetString(key, value);
    Engine::Prefs::Save();
}

int32_t GetStoredInt(std::string_view key) {
    if (MiniGameLib::IsMiniGame()) return MiniGameLib::GetIntStorageSync(std::string(key));
    return Engine::Prefs::GetInt(key);
}

void SetStoredInt(std::string_view key, int32_t value) {
    if (MiniGameLib::IsMiniGame()) {
        MiniGameLib::SetIntStorageSync(std::string(key), value);
        return;
    }
    Engine::Prefs::SetInt(key, value);
    Engine::Prefs::Save();
}

int64_t EpochTicks() {
    return Engine::DateTime{1970, 1, 1, 0, 0, 0, 0}.ToTicks();
}

// A float as the JSON number of its shortest text, so 0.1f goes out as 0.1.
double JsonFloat(float value) {
    return std::strtod(KyvGame::NumberFormat::ToText(KyvGame::FormatArg(value)).c_str(), nullptr);
}

std::string LocalTimeText() {
    Engine::DateTime t = Engine::GetClock().LocalNow();
    char text[32];
    std::snprintf(text, sizeof text, "%04d-%02d-%02d %02d:%02d:%02d.%03d", t.year, t.month, t.day, t.hour, t.minute,
                  t.second, t.millisecond);
    return text;
}

void AddParams(nlohmann::ordered_json& properties, const EventParams* extraParam) {
    if (extraParam == nullptr) return;
    for (const auto& [key, value] : *extraParam) properties[key] = value;
}

}  // namespace

EventLogReport& EventLogReport::Instance() {
    static EventLogReport instance;
    return instance;
}

EventLogSettings EventLogSettings::FromBuild() {
    return EventLogSettings
#include "platform/EventLogBuildSettings.inc"
        ;
}

void EventLogReport::ApplyStoredSettings() {
    EventLogSettings settings = EventLogSettings::FromBuild();
    std::string* fields[] = {&settings.reportHost, &settings.appId, &settings.webGLClientAppId, &settings.wukAppId,
                             &settings.wukUrl};
    static_assert(std::size(fields) == std::size(kStoredSettingKeys));
    for (size_t i = 0; i < std::size(fields); ++i) {
        std::string stored = GetStoredText(kStoredSettingKeys[i]);
        if (!stored.empty()) *fields[i] = std::move(stored);
    }
    SetSettings(std::move(settings));
}

void EventLogReport::SetSettings(EventLogSettings settings) {
    Settings() = std::move(settings);
    Instance().m_appId = Settings().appId;
    Instance().m_webGLClientAppId = Settings().webGLClientAppId;
}

void EventLogReport::ResetForTests() {
    m_clientIP = "127.0.0.1";
    m_authUin.clear();
    m_playerName.clear();
    m_serverId.clear();
    m_curMapId.clear();
    m_lastReportTime.reset();
    m_getTopUiNameFunc = nullptr;
    m_appId = Settings().appId;
    m_webGLClientAppId = Settings().webGLClientAppId;
}

void EventLogReport::UpdatePlayerInfo(std::string authUin, std::string playerName, std::string serverId) {
    m_authUin = std::move(authUin);
    m_playerName = std::move(playerName);
    m_serverId = std::move(serverId);
}

std::string EventLogReport::GetAppId(bool useClientId) {
    if (!BaseConfigInfo::H5AnalyticsAppID.empty()) m_webGLClientAppId = BaseConfigInfo::H5AnalyticsAppID;
    if (useClientId) return m_webGLClientAppId;
    if (!BaseConfigInfo::ClientAnalyticsAppID.empty()) m_appId = BaseConfigInfo::ClientAnalyticsAppID;
    return m_appId;
}

const EventLogSettings& EventLogReport::CurrentSettings() { return Settings(); }

std::string EventLogReport::ReportUrl(std::string_view host) {
    if (host.empty() || host.size() > 255) return {};
    for (char c : host) {
        const bool plain = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '.' ||
                           c == '-' || c == ':' || c == '[' || c == ']';
        if (!plain) return {};
    }
    // The host without its port.
    std::string_view name = host;
    if (name.front() == '[') {
        const size_t close = name.find(']');
        if (close == std::string_view::npos) return {};
        name = name.substr(0, close + 1);
    } else if (const size_t colon = name.find(':'); colon != std::string_view::npos) {
        name = name.substr(0, colon);
    }
    const bool ipv4Loopback = name.starts_with("127.") &&
                              name.find_first_not_of("0123456789.") == std::string_view::npos;
    const bool loopback = name == "localhost" || name == "[::1]" || ipv4Loopback;
    std::string url = (loopback ? "http://" : "https://") + std::string(host) + std::string(kReportPath);
    return IsSecretSafeAddress(url) ? url : std::string();
}

bool EventLogReport::IsValid(bool useClientId) {
    const std::string url = ReportUrl(Settings().reportHost);
    return DWukLib::IsSDKVersion() && !url.empty() && !GetAppId(useClientId).empty() &&
           !BaseConfigInfo::IsZiAn;
}

std::string EventLogReport::GetGuid() {
    std::string guid = GetStoredText(kGuidKey);
    if (guid.empty()) {
        guid = DEngineUtil::GetGuidString();
        SetStoredText(kGuidKey, guid);
    }
    return guid;
}

int32_t EventLogReport::GetFirstStartUp() {
    int32_t first = GetStoredInt(kFirstStartUpKey);
    if (first == 0) {
        first = static_cast<int32_t>(GetNowTime());
        SetStoredInt(kFirstStartUpKey, first);
    }
    return first;
}

int64_t EventLogReport::GetNowTime() {
    return (Engine::GetClock().UtcTicks() - EpochTicks()) / 10000000;
}

std::string EventLogReport::GetNetworkType() {
    switch (Engine::Application::internetReachability()) {
        case Engine::NetworkReachability::ReachableViaCarrierDataNetwork:
            return "4G";
        case Engine::NetworkReachability::ReachableViaLocalAreaNetwork:
            return "wifi";
        default:
            return "unknown";
    }
}

bool EventLogReport::CheckFirstReport(std::string_view eventName) {
    std::string key = std::string(eventName) + "firstReport";
    if (!GetStoredText(key).empty()) return false;
    SetStoredText(key, std::string(eventName));
    return true;
}

nlohmann::ordered_json EventLogReport::CreateReportDict() {
    std::string guid = GetGuid();
    std::string firstStartUp = std::to_string(GetFirstStartUp());
    std::string appVersion = BaseConfigInfo::AppVer + "." + BaseConfigInfo::AbVersion;
    bool webGL = DPlatform::IsWebGLPlatform();
    const Engine::DeviceProfile& device = Engine::SystemInfo::device();

    nlohmann::ordered_json properties = nlohmann::ordered_json::object();
    properties["wuk_appid"] = Settings().wukAppId;
    properties["wuk_url"] = Settings().wukUrl;
    properties["eventtime"] = GetNowTime();
    properties["active_time"] = firstStartUp;
    properties["regionid"] = BaseConfigInfo::PlatformName;
    properties["Channel"] = DWukLib::IsSDKVersion() ? DWukLib::GetChannelName() : std::string("Editor");
    properties["OS"] = webGL ? MiniGameLib::GetDeviceOS() : device.operatingSystem;
    properties["DeviceName"] = webGL ? MiniGameLib::GetDeviceName() : device.deviceName;
    properties["DeviceModel"] = webGL ? MiniGameLib::GetDeviceModel() : device.deviceModel;
    properties["AbVersion"] = appVersion;
    properties["Guid"] = guid;
    properties["ChannelName"] = DWukLib::GetChannelName();
    properties["FirstStartUpTime"] = firstStartUp;
    properties["device_id"] = guid;
    properties["uuid"] = guid;
    properties["AuthUin"] = m_authUin;
    properties["playerName"] = m_playerName;
    properties["ServerId"] = m_serverId;

    nlohmann::ordered_json record = nlohmann::ordered_json::object();
    record["#distinct_id"] = guid;
    record["#type"] = "track";
    record["#device_id"] = guid;
    record["#app_version"] = appVersion;
    record["#network_type"] = GetNetworkType();
    record["#time"] = LocalTimeText();
    record["properties"] = std::move(properties);
    return record;
}

std::optional<std::string> EventLogReport::CreateRequestParam(const nlohmann::ordered_json& data) {
    try {
        std::string text = data.dump();
        BLogger::Warning("report data: {0}", text);
        return text;
    } catch (const std::exception& e) {
        BLogger::Warning("create report request failed: {0}", e.what());
        return std::nullopt;
    }
}

void EventLogReport::Post(const nlohmann::ordered_json& record, bool useClientId) {
    std::optional<std::string> data = CreateRequestParam(record);
    if (!data) return;
    HttpRequestParam param;
    param.AddPostParam("appid", GetAppId(useClientId));
    param.AddPostParam("data", *data);
    HttpConnection* connection = HttpConnection::Instance();
    if (connection == nullptr) return;
    std::string url = ReportUrl(Settings().reportHost);
    connection->Request(
        url, &param,
        [url](int32_t result, const std::optional<std::string>&) {
            if (result != 0) BLogger::Warning("Event log report  failed, url:{0}, err: {1}", url, result);
        },
        kPostTimeout, false);
}

void EventLogReport::ReportEvent(std::string_view eventName, const std::string& error, const EventParams* extraParam,
                                 bool isFirstReport) {
    ReportEvent(eventName, false, 0.0f, error, extraParam, isFirstReport);
}

void EventLogReport::ReportEvent(std::string_view eventName, float duration, const std::string& error,
                                 const EventParams* extraParam, bool isFirstReport) {
    ReportEvent(eventName, true, duration, error, extraParam, isFirstReport);
}

void EventLogReport::ReportEvent(std::string_view eventName, bool hasDurTime, float duration, const std::string& error,
                                 const EventParams* extraParam, bool isFirstReport) {
    if (!IsValid(false)) return;
    if (isFirstReport && !CheckFirstReport(eventName)) return;
    nlohmann::ordered_json record = CreateReportDict();
    record["#event_name"] = std::string(eventName);
    if (hasDurTime) record["#duration"] = JsonFloat(duration);
    nlohmann::ordered_json& properties = record["properties"];
    AddParams(properties, extraParam);
    if (!error.empty()) properties["error"] = error;
    Post(record, false);
}

void EventLogReport::ReportWebGLEvent(std::string_view eventLogType, const std::string& exception,
                                      const std::string& message, const std::string& stackTrace, bool checkTimes) {
    if (DWukLib::IsSDKVersion())
        MiniGameLib::RealtimeError(KyvGame::StringFormat::Format("[{0}][exception]:{1}.[message]:{2}.[stackTrace]:{3}",
                                                                 eventLogType, exception, message, stackTrace));
    if (!IsValid(true)) return;
    if (checkTimes && !CheckTimes()) return;
    nlohmann::ordered_json record = CreateReportDict();
    record["#event_name"] = std::string(eventLogType);
    nlohmann::ordered_json& properties = record["properties"];
    properties["exception"] = exception;
    properties["message"] = message;
    properties["stackTrace"] = stackTrace;
    properties["WXVersion"] = MiniGameLib::GetWXVersion();
    properties["CurMapId"] = m_curMapId;
    if (m_getTopUiNameFunc) properties["CurTopUiName"] = m_getTopUiNameFunc();
    Post(record, true);
}

bool EventLogReport::CheckTimes() {
    float now = Engine::Time::unscaledTime();
    if (m_lastReportTime && now - *m_lastReportTime < static_cast<float>(m_timeGap)) return false;
    m_lastReportTime = now;
    return true;
}

int32_t EventLogReport::CheckQueueTimes(std::vector<float>& timeData, float checkTime, float timeDur, bool remove) {
    int32_t count = 0;
    for (auto it = timeData.begin(); it != timeData.end();) {
        float t = *it;
        float age = checkTime - t;
        if (t > checkTime) {
            ++it;
        } else if (age < timeDur) {
            ++count;
            ++it;
        } else if (remove) {
            it = timeData.erase(it);
        } else {
            ++it;
        }
    }
    return count;
}

void EventLogReportImp::UpdatePlayerInfo(const std::string& authUin, const std::string& playerName,
                                         const std::string& serverId) {
    EventLogReport::Instance().UpdatePlayerInfo(authUin, playerName, serverId);
}
void EventLogReportImp::UpdateMapId(const std::string& curMapId) {
    EventLogReport::Instance().UpdateMapId(curMapId);
}
void EventLogReportImp::StartGetServerList(const EventParams* extraParam) {
    EventLogReport::Instance().ReportEvent(EventLogType::event_start_get_server_list, "", extraParam, true);
}
void EventLogReportImp::EndGetServerList(const EventParams* extraParam) {
    EventLogReport::Instance().ReportEvent(EventLogType::event_end_get_server_list, "", extraParam, true);
}
void EventLogReportImp::StartCheckVersion(const EventParams* extraParam) {
    EventLogReport::Instance().ReportEvent(EventLogType::event_start_check_ver, "", extraParam, true);
}
void EventLogReportImp::EndCheckVersion() {
    EventLogReport::Instance().ReportEvent(EventLogType::event_end_check_ver, "", nullptr, true);
}
void EventLogReportImp::StartSelectServer(const EventParams* extraParam) {
    EventLogReport::Instance().ReportEvent(EventLogType::event_start_select_server, "", extraParam, true);
}
void EventLogReportImp::EndSelectServer(const EventParams* extraParam) {
    EventLogReport::Instance().ReportEvent(EventLogType::event_end_select_server, "", extraParam, true);
}
void EventLogReportImp::StartEnterServer(const EventParams* extraParam) {
    EventLogReport::Instance().ReportEvent(EventLogType::event_start_enter_sever, "", extraParam, true);
}
void EventLogReportImp::EndEnterServer(const EventParams* extraParam) {
    EventLogReport::Instance().ReportEvent(EventLogType::event_end_enter_server, "", extraParam, true);
}
void EventLogReportImp::StartEnterGameScene(const EventParams* extraParam) {
    EventLogReport::Instance().ReportEvent(EventLogType::event_start_enter_game_scene, "", extraParam, true);
}
void EventLogReportImp::EndEnterGameScene(const EventParams* extraParam) {
    EventLogReport::Instance().ReportEvent(EventLogType::event_end_enter_game_scene, "", extraParam, true);
}
void EventLogReportImp::EndCreateRole(const EventParams* extraParam) {
    EventLogReport::Instance().ReportEvent(EventLogType::event_end_create_role, "", extraParam, true);
}
void EventLogReportImp::StartLoadingUi(const EventParams* extraParam) {
    EventLogReport::Instance().ReportEvent(EventLogType::event_start_loading_ui, "", extraParam, true);
}
void EventLogReportImp::EndLoadingUi(const EventParams* extraParam) {
    EventLogReport::Instance().ReportEvent(EventLogType::event_end_loading_ui, "", extraParam, true);
}
void EventLogReportImp::SetClientIP(const std::string& clientIP) {
    EventLogReport::Instance().SetClientIP(clientIP);
}

const EventParams* DEventLogReport::GetUinParamTemporary(uint32_t uin) {
    m_extraParam.clear();
    m_extraParam.emplace_back("uin", std::to_string(uin));
    return &m_extraParam;
}

void DEventLogReport::UpdatePlayerInfo(const std::string& authUin, const std::string& playerName,
                                       const std::string& serverId) {
    if (m_imp) m_imp->UpdatePlayerInfo(authUin, playerName, serverId);
}
void DEventLogReport::UpdateMapId(const std::string& curMapId) {
    if (m_imp) m_imp->UpdateMapId(curMapId);
}
void DEventLogReport::SetClientIP(const std::string& clientIP) {
    if (m_imp) m_imp->SetClientIP(clientIP);
}
void DEventLogReport::StartGetServerList(uint32_t uin) {
    if (m_imp) m_imp->StartGetServerList(GetUinParamTemporary(uin));
}
void DEventLogReport::EndGetServerList(uint32_t uin) {
    if (m_imp) m_imp->EndGetServerList(GetUinParamTemporary(uin));
}
void DEventLogReport::StartCheckVersion() {
    if (m_imp) m_imp->StartCheckVersion(nullptr);
}
void DEventLogReport::EndCheckVersion() {
    if (m_imp) m_imp->EndCheckVersion();
}
void DEventLogReport::StartSelectServer(uint32_t uin) {
    if (m_imp) m_imp->StartSelectServer(GetUinParamTemporary(uin));
}
void DEventLogReport::EndSelectServer(uint32_t uin) {
    if (m_imp) m_imp->EndSelectServer(GetUinParamTemporary(uin));
}
void DEventLogReport::StartEnterServer(uint32_t uin) {
    if (m_imp) m_imp->StartEnterServer(GetUinParamTemporary(uin));
}
void DEventLogReport::EndEnterServer(uint32_t uin) {
    if (m_imp) m_imp->EndEnterServer(GetUinParamTemporary(uin));
}
void DEventLogReport::StartEnterGameScene(uint32_t uin) {
    if (m_imp) m_imp->StartEnterGameScene(GetUinParamTemporary(uin));
}
void DEventLogReport::EndEnterGameScene(uint32_t uin) {
    if (m_imp) m_imp->EndEnterGameScene(GetUinParamTemporary(uin));
}
void DEventLogReport::EndCreateRole(uint32_t uin) {
    if (m_imp) m_imp->EndCreateRole(GetUinParamTemporary(uin));
}
void DEventLogReport::StartLoadingUi(uint32_t uin) {
    if (m_imp) m_imp->StartLoadingUi(GetUinParamTemporary(uin));
}
void DEventLogReport::EndLoadingUi(uint32_t uin) {
    if (m_imp) m_imp->EndLoadingUi(GetUinParamTemporary(uin));
}

}  // namespace WukGame
