#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "core/services/BaseClsTemplate.h"

namespace WukGame {

// Extra properties of a report, in the caller's order.
using EventParams = std::vector<std::pair<std::string, std::string>>;

// The analytics event names.
struct EventLogType {
    static constexpr std::string_view event_startup = "event_startup";
    static constexpr std::string_view event_fail_startup = "event_fail_startup";
    static constexpr std::string_view event_start_prepare_unpack = "event_start_prepare_unpack";
    static constexpr std::string_view event_end_prepare_unpack = "event_end_prepare_unpack";
    static constexpr std::string_view event_fail_prepare_unpack = "event_fail_prepare_unpack";
    static constexpr std::string_view event_start_unpack = "event_start_unpack";
    static constexpr std::string_view event_fail_unpack = "event_fail_unpack";
    static constexpr std::string_view event_end_unpack = "event_end_unpack";
    static constexpr std::string_view event_start_uncompress = "event_start_uncompress";
    static constexpr std::string_view event_end_uncompress = "event_end_uncompress";
    static constexpr std::string_view event_fail_uncompress = "event_fail_uncompress";
    static constexpr std::string_view event_enter_game_dir = "event_enter_game_dir";
    static constexpr std::string_view event_start_check_ver = "event_start_check_ver";
    static constexpr std::string_view event_end_check_ver = "event_end_check_ver";
    static constexpr std::string_view event_fail_check_ver = "event_fail_check_ver";
    static constexpr std::string_view event_check_update_content_fail = "event_check_update_content_fail";
    static constexpr std::string_view event_start_update_ab = "event_start_update_ab";
    static constexpr std::string_view event_fail_update_ab = "event_fail_update_ab";
    static constexpr std::string_view event_fail_update_ab_index = "event_fail_update_ab_index";
    static constexpr std::string_view event_end_update_ab = "event_end_update_ab";
    static constexpr std::string_view event_start_update_apk = "event_start_update_apk";
    static constexpr std::string_view event_fail_update_apk = "event_fail_update_apk";
    static constexpr std::string_view event_end_update_apk = "event_end_update_apk";
    static constexpr std::string_view event_start_enter_game = "event_start_enter_game";
    static constexpr std::string_view event_fail_enter_game = "event_fail_enter_game";
    static constexpr std::string_view event_end_enter_game = "event_end_enter_game";
    static constexpr std::string_view event_preload_config = "event_preload_config";
    static constexpr std::string_view event_load_scene0 = "event_load_scene0";
    static constexpr std::string_view event_start_platform_login = "event_start_platform_login";
    static constexpr std::string_view event_fail_platform_login = "event_fail_platform_login";
    static constexpr std::string_view event_end_platform_login = "event_end_platform_login";
    static constexpr std::string_view event_start_get_server_list = "event_start_get_server_list";
    static constexpr std::string_view event_end_get_server_list = "event_end_get_server_list";
    static constexpr std::string_view event_start_select_server = "event_start_select_server";
    static constexpr std::string_view event_end_select_server = "event_end_select_server";
    static constexpr std::string_view event_start_enter_sever = "event_start_enter_sever";
    static constexpr std::string_view event_end_enter_server = "event_end_enter_server";
    static constexpr std::string_view event_start_enter_game_scene = "event_start_enter_game_scene";
    static constexpr std::string_view event_end_enter_game_scene = "event_end_enter_game_scene";
    static constexpr std::string_view event_end_create_role = "event_end_create_role";
    static constexpr std::string_view event_start_loading_ui = "event_start_loading_ui";
    static constexpr std::string_view event_end_loading_ui = "event_end_loading_ui";
    static constexpr std::string_view event_script_exception = "event_script_exception";
    static constexpr std::string_view event_fatal_log = "event_fatal_log";
    static constexpr std::string_view event_preload_log = "event_preload_log";
    static constexpr std::string_view event_download_asset_fatal = "event_download_asset_fatal";
};

// The analytics service's settings. The app ids are replaced by the base config's when it names
// them; without a host or an app id nothing is posted.
struct EventLogSettings {
    // The collection endpoint's host ("collect.example.com", or with a port): reports go to
    // "https://" + host + "/sync_data", to "http://" only for a loopback host (tests and stand-ins),
    // since the app id travels with every report.
    std::string reportHost;
    std::string appId;
    std::string webGLClientAppId;
    // The "wuk_appid" and "wuk_url" properties: the product number and the service's host name.
    std::string wukAppId;
    std::string wukUrl;

    // The values the build was configured with (CMake cache variables GC_EVENT_LOG_*, empty by default).
    static EventLogSettings FromBuild();
};

// Builds each analytics event as JSON and posts it as the form fields "appid" and "data". Funnel
// events go out at most once per installation: the marker is stored before the post, so a failed
// post is not repeated.
class EventLogReport {
public:
    static constexpr int32_t m_timeGap = 120;

    static constexpr std::string_view kReportPath = "/sync_data";

    static EventLogReport& Instance();
    static void SetSettings(EventLogSettings settings);
    static const EventLogSettings& CurrentSettings();
    // The collection endpoint of the host setting; empty (nothing is posted) without a host or for
    // one that is not a plain host name or address with an optional port.
    static std::string ReportUrl(std::string_view host);
    // The build's values, each replaced by the stored setting of its key when that holds a text.
    static void ApplyStoredSettings();
    // The stored-settings key of each field, in the field order of EventLogSettings.
    static constexpr std::string_view kStoredSettingKeys[] = {
        "event_log_host", "event_log_appid", "event_log_h5_appid", "event_log_wuk_appid", "event_log_wuk_url",
    };

    void ReportEvent(std::string_view eventName, const std::string& error, const EventParams* extraParam,
                     bool isFirstReport);
    void ReportEvent(std::string_view eventName, float duration, const std::string& error,
                     const EventParams* extraParam, bool isFirstReport);
    void ReportEvent(std::string_view eventName, bool hasDurTime, float duration, const std::string& error,
                     const EventParams* extraParam, bool isFirstReport);
    // A mini-game error report, throttled to one per 120 s of unscaled time when checkTimes is set.
    void ReportWebGLEvent(std::string_view eventLogType, const std::string& exception, const std::string& message,
                          const std::string& stackTrace, bool checkTimes);

    void UpdatePlayerInfo(std::string authUin, std::string playerName, std::string serverId);
    void UpdateMapId(std::string mapId) { m_curMapId = std::move(mapId); }
    void SetClientIP(std::string clientIP) { m_clientIP = std::move(clientIP); }
    void SetGetTopUiNameFunc(std::function<std::string()> getTopUiNameFunc) {
        m_getTopUiNameFunc = std::move(getTopUiNameFunc);
    }

    std::string GetAppId(bool useClientId);
    bool IsValid(bool useClientId);

    // The device id under "event_guid", created on first need; account authentication reads the same.
    static std::string GetGuid();
    // Seconds since 1970 at the first need, kept under "event_first_start_up".
    static int32_t GetFirstStartUp();
    static int64_t GetNowTime();
    static std::string GetNetworkType();
    bool CheckFirstReport(std::string_view eventName);
    nlohmann::ordered_json CreateReportDict();
    // The form's "data" text, or none (with a warning) when the record cannot be serialised.
    std::optional<std::string> CreateRequestParam(const nlohmann::ordered_json& data);
    bool CheckTimes();
    static int32_t CheckQueueTimes(std::vector<float>& timeData, float checkTime, float timeDur, bool remove);
    const std::string& ClientIP() const { return m_clientIP; }
    static std::string GetIP() { return "127.0.0.1"; }

    // Forgets the instance's state (tests).
    void ResetForTests();

private:
    EventLogReport() = default;
    void Post(const nlohmann::ordered_json& record, bool useClientId);

    std::string m_clientIP = "127.0.0.1";
    std::string m_authUin, m_playerName, m_serverId, m_curMapId;
    std::optional<float> m_lastReportTime;
    std::function<std::string()> m_getTopUiNameFunc;
    std::string m_appId, m_webGLClientAppId;
};

// The funnel steps of the login flow.
class IEventLogReport {
public:
    virtual ~IEventLogReport() = default;
    virtual void UpdatePlayerInfo(const std::string& authUin, const std::string& playerName,
                                  const std::string& serverId) = 0;
    virtual void UpdateMapId(const std::string& curMapId) = 0;
    virtual void StartGetServerList(const EventParams* extraParam) = 0;
    virtual void EndGetServerList(const EventParams* extraParam) = 0;
    virtual void StartCheckVersion(const EventParams* extraParam) = 0;
    virtual void EndCheckVersion() = 0;
    virtual void StartSelectServer(const EventParams* extraParam) = 0;
    virtual void EndSelectServer(const EventParams* extraParam) = 0;
    virtual void StartEnterServer(const EventParams* extraParam) = 0;
    virtual void EndEnterServer(const EventParams* extraParam) = 0;
    virtual void StartEnterGameScene(const EventParams* extraParam) = 0;
    virtual void EndEnterGameScene(const EventParams* extraParam) = 0;
    virtual void EndCreateRole(const EventParams* extraParam) = 0;
    virtual void StartLoadingUi(const EventParams* extraParam) = 0;
    virtual void EndLoadingUi(const EventParams* extraParam) = 0;
    virtual void SetClientIP(const std::string& clientIP) = 0;
};

// Each step as a first-report event without duration or error.
class EventLogReportImp : public IEventLogReport {
public:
    void UpdatePlayerInfo(const std::string& authUin, const std::string& playerName, const std::string& serverId) override;
    void UpdateMapId(const std::string& curMapId) override;
    void StartGetServerList(const EventParams* extraParam) override;
    void EndGetServerList(const EventParams* extraParam) override;
    void StartCheckVersion(const EventParams* extraParam) override;
    void EndCheckVersion() override;
    void StartSelectServer(const EventParams* extraParam) override;
    void EndSelectServer(const EventParams* extraParam) override;
    void StartEnterServer(const EventParams* extraParam) override;
    void EndEnterServer(const EventParams* extraParam) override;
    void StartEnterGameScene(const EventParams* extraParam) override;
    void EndEnterGameScene(const EventParams* extraParam) override;
    void EndCreateRole(const EventParams* extraParam) override;
    void StartLoadingUi(const EventParams* extraParam) override;
    void EndLoadingUi(const EventParams* extraParam) override;
    void SetClientIP(const std::string& clientIP) override;
};

// Facade of the funnel steps; nothing happens without a service. The steps carry the account uin as
// the parameter "uin".
class DEventLogReport : public BaseClsTemplate<IEventLogReport> {
public:
    static const EventParams* GetUinParamTemporary(uint32_t uin);
    static void UpdatePlayerInfo(const std::string& authUin, const std::string& playerName, const std::string& serverId);
    static void UpdateMapId(const std::string& curMapId);
    static void SetClientIP(const std::string& clientIP);
    static void StartGetServerList(uint32_t uin);
    static void EndGetServerList(uint32_t uin);
    static void StartCheckVersion();
    static void EndCheckVersion();
    static void StartSelectServer(uint32_t uin);
    static void EndSelectServer(uint32_t uin);
    static void StartEnterServer(uint32_t uin);
    static void EndEnterServer(uint32_t uin);
    static void StartEnterGameScene(uint32_t uin);
    static void EndEnterGameScene(uint32_t uin);
    static void EndCreateRole(uint32_t uin);
    static void StartLoadingUi(uint32_t uin);
    static void EndLoadingUi(uint32_t uin);

private:
    static inline EventParams m_extraParam;
};

}  // namespace WukGame
