/*
 * Drives the analytics reporter end to end against a scripted web transport: a test reports an
 * event, then reads back the posted form, its JSON record and the stored markers. The fixture's
 * SetUp supplies working settings, SDK answers and version texts, so each case changes just the
 * part it is about. Settings, BaseConfigInfo, Prefs and the reporter instance are shared state,
 * which is why several tests delete keys or put settings back midway. Two tests at the level of
 * plain functions, for the endpoint address and the time window, run without the fixture.
 */
#include "platform/EventLogReport.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Application.h"
#include "engine/Prefs.h"
#include "engine/Time.h"
#include "net/http/HttpConnection.h"
#include "platform/PlatformTestFixture.h"
#include "platform/WukLib.h"
#include "platform/standin/StandinMiniGameHost.h"

namespace WukGame {
namespace {

// kUrl has to stay the address that ReportUrl makes of kHost. Posted() filters by it, so if the
// two drifted apart Posted() would return nothing and the checks that expect no report would pass
// without testing anything.
constexpr const char* kHost = "collect.test";
constexpr const char* kUrl = "https://collect.test/sync_data";

// Prepares a setup in which a report does go out: an SDK that answers, a host, both app ids and a
// transport that replies 200.
class EventLogTest : public Testing::PlatformFixture {
protected:
    void SetUp() override {
        PlatformFixture::SetUp();
        // The "no SDK" case flips this answer after Init has run and expects the report to be
        // dropped, so the reporter must not rely on a value remembered from Init.
        phone().OnCall(phone().phone().lib, "IsSDKVersion", StandinJavaBridge::Returns(true));
        phone().OnStatic(std::string(WukLib::kLibConfigClass), "GetChannelName", StandinJavaBridge::Returns(std::string("gp")));
        WukNativeMgr::Init();
        // The values are positional, in the field order of EventLogSettings: host, native app id,
        // mini-game app id, then the "wuk_appid" and "wuk_url" properties. All are strings, so
        // reordering the fields would still compile and mix them up silently.
        EventLogReport::SetSettings({kHost, "app-native", "app-web", "1001", "collect.test"});
        BaseConfigInfo::AppVer = "1.2";
        BaseConfigInfo::AbVersion = "345";
        BaseConfigInfo::PlatformName = "android_cn";
        web()->Script(kUrl, WukGame::Testing::Answer(200, "ok"));
        // Lifts the cap on one frame's time step well above the 60 and 61 seconds that the
        // throttle test passes to Tick.
        Engine::Time::SetMaximumDeltaTime(1000);
    }
    EventLogReport& report() { return EventLogReport::Instance(); }

    // The "data" field of every report posted so far.
    std::vector<nlohmann::ordered_json> Posted() {
        // Rebuilt from the transport's whole request list on each call, so counts grow over a
        // test. A request without a "data" field, or with text that is not JSON, throws here and
        // fails the test.
        std::vector<nlohmann::ordered_json> out;
        for (const auto& r : web()->requests())
            if (r.url == kUrl) out.push_back(nlohmann::ordered_json::parse(Testing::FormOf(r).at("data")));
        return out;
    }
    // The index counts all requests, whereas Posted() counts those to kUrl, so the two line up as
    // long as nothing else has been requested before.
    std::string AppIdOf(size_t index) {
        return Testing::FormOf(web()->requests().at(index)).at("appid");
    }
};

// ordered_json keeps insertion order, so comparing the key lists checks the order as well as the
// names. The lists are exact: with no duration and an empty error, neither "#duration" nor "error"
// may appear.
TEST_F(EventLogTest, TheRecordHoldsItsKeysInOrder) {
    Engine::Application::SetInternetReachability(Engine::NetworkReachability::ReachableViaLocalAreaNetwork);
    report().ReportEvent(EventLogType::event_startup, "", nullptr, true);
    // No frame is run before reading, so the request must reach the transport during the
    // ReportEvent call itself.
    std::vector<nlohmann::ordered_json> posted = Posted();
    ASSERT_EQ(posted.size(), 1u) << log().Text();
    EXPECT_EQ(web()->requests().at(0).method, "POST");
    EXPECT_EQ(AppIdOf(0), "app-native");
    const nlohmann::ordered_json& r = posted[0];
    std::vector<std::string> keys;
    for (auto& [k, v] : r.items()) keys.push_back(k);
    EXPECT_EQ(keys, (std::vector<std::string>{"#distinct_id", "#type", "#device_id", "#app_version", "#network_type", "#time",
                                              "properties", "#event_name"}));
    std::string guid = Engine::Prefs::GetString("event_guid");
    EXPECT_EQ(guid.size(), 36u);
    EXPECT_EQ(r["#distinct_id"], guid);
    EXPECT_EQ(r["#type"], "track");
    EXPECT_EQ(r["#app_version"], "1.2.345");
    EXPECT_EQ(r["#network_type"], "wifi");
    EXPECT_EQ(r["#time"], "2024-01-01 20:00:00.000") << "local time of the engine clock";
    EXPECT_EQ(r["#event_name"], "event_startup");

    const nlohmann::ordered_json& p = r["properties"];
    std::vector<std::string> pkeys;
    for (auto& [k, v] : p.items()) pkeys.push_back(k);
    EXPECT_EQ(pkeys, (std::vector<std::string>{"wuk_appid", "wuk_url", "eventtime", "active_time", "regionid", "Channel", "OS",
                                               "DeviceName", "DeviceModel", "AbVersion", "Guid", "ChannelName",
                                               "FirstStartUpTime", "device_id", "uuid", "AuthUin", "playerName", "ServerId"}));
    EXPECT_EQ(p["wuk_appid"], "1001");
    EXPECT_EQ(p["wuk_url"], "collect.test");
    // The same moment in two forms: "eventtime" is a number, while "active_time" and
    // "FirstStartUpTime" are texts. 1704110400 is 2024-01-01 12:00 UTC, and "#time" shows 20:00
    // because the test's local zone is eight hours ahead.
    EXPECT_EQ(p["eventtime"], 1704110400);
    EXPECT_EQ(p["active_time"], "1704110400");
    EXPECT_EQ(p["FirstStartUpTime"], "1704110400");
    EXPECT_EQ(Engine::Prefs::GetInt("event_first_start_up"), 1704110400);
    EXPECT_EQ(p["regionid"], "android_cn");
    EXPECT_EQ(p["Channel"], "gp");
    EXPECT_EQ(p["OS"], Engine::SystemInfo::device().operatingSystem);
    EXPECT_EQ(p["DeviceModel"], Engine::SystemInfo::deviceModel());
    EXPECT_EQ(p["AuthUin"], "");
    EXPECT_EQ(p["uuid"], guid);
}

TEST_F(EventLogTest, FunnelEventsGoOutOncePerInstallation) {
    report().ReportEvent(EventLogType::event_startup, "", nullptr, true);
    Engine::Prefs::Reload();  // the next run reads the stored markers
    report().ReportEvent(EventLogType::event_startup, "", nullptr, true);
    EXPECT_EQ(Posted().size(), 1u);
    EXPECT_EQ(Engine::Prefs::GetString("event_startupfirstReport"), "event_startup");

    // The marker's key is the event name followed by "firstReport". Deleting it makes the event
    // count as new, so a second post appears; the call after that passes false for isFirstReport
    // and goes out although the marker is there again.
    Engine::Prefs::DeleteKey("event_startupfirstReport");
    report().ReportEvent(EventLogType::event_startup, "", nullptr, true);
    EXPECT_EQ(Posted().size(), 2u);
    report().ReportEvent(EventLogType::event_startup, "", nullptr, false);
    EXPECT_EQ(Posted().size(), 3u) << "a report that is not a funnel step is not limited";
}

TEST_F(EventLogTest, DurationErrorAndExtraParameters) {
    EventParams extra{{"AuthUin", "777"}, {"stage", "2"}};
    report().ReportEvent(EventLogType::event_end_unpack, 0.1f, "", nullptr, true);
    report().ReportEvent(EventLogType::event_fail_startup, "find sdcard failed", &extra, true);
    std::vector<nlohmann::ordered_json> posted = Posted();
    ASSERT_EQ(posted.size(), 2u);
    ASSERT_TRUE(posted[0]["#duration"].is_number());
    // Widening 0.1f straight to double would print 0.10000000149011612, so the exact text shows
    // that the duration is converted to its short decimal form before it enters the record.
    EXPECT_EQ(posted[0]["#duration"].dump(), "0.1");
    EXPECT_FALSE(posted[1].contains("#duration"));
    EXPECT_EQ(posted[1]["properties"]["AuthUin"], "777") << "an extra parameter replaces the property";
    EXPECT_EQ(posted[1]["properties"]["stage"], "2");
    EXPECT_EQ(posted[1]["properties"]["error"], "find sdcard failed");
    EXPECT_FALSE(posted[0]["properties"].contains("error"));
}

TEST_F(EventLogTest, NothingIsPostedWithoutTheSdkAddressAppIdOrWithTheSwitch) {
    struct Case {
        const char* name;
        std::function<void()> arrange;
    } cases[] = {
        {"no SDK", [this] { phone().OnCall(phone().phone().lib, "IsSDKVersion", StandinJavaBridge::Returns(false)); }},
        {"no address", [] { EventLogReport::SetSettings({"", "app", "app", "", ""}); }},
        {"no app id", [] { EventLogReport::SetSettings({kHost, "", "", "", ""}); }},
        {"an address for a host", [] { EventLogReport::SetSettings({"http://collect.test/sync_data", "app", "app", "", ""}); }},
        {"a host with a path", [] { EventLogReport::SetSettings({"collect.test/other", "app", "app", "", ""}); }},
        {"loopback user part", [] { EventLogReport::SetSettings({"localhost:80@collect.test", "app", "app", "", ""}); }},
        {"isZiAn", [] { BaseConfigInfo::IsZiAn = true; }},
    };
    // Requests are not cleared between cases, so a report that slips through in one case also
    // fails the cases after it. The valid settings, the switch and the SDK answer are restored
    // each round to leave one obstacle at a time.
    for (const Case& c : cases) {
        c.arrange();
        report().ReportEvent(EventLogType::event_startup, "", nullptr, false);
        EXPECT_TRUE(Posted().empty()) << c.name;
        EventLogReport::SetSettings({kHost, "app-native", "app-web", "", ""});
        BaseConfigInfo::IsZiAn = false;
        phone().OnCall(phone().phone().lib, "IsSDKVersion", StandinJavaBridge::Returns(true));
    }
    EXPECT_EQ(Engine::Prefs::GetString("event_startupfirstReport"), "") << "dropped reports leave no marker";
    EventLogReport::SetSettings({"127.0.0.1:8080", "app", "app", "", ""});
    report().ReportEvent(EventLogType::event_startup, "", nullptr, false);
    ASSERT_EQ(web()->requests().size(), 1u) << "plain http to a loopback host is allowed for tests";
    EXPECT_EQ(web()->requests()[0].url, "http://127.0.0.1:8080/sync_data");
}

// The client's stored settings give the service its address and app ids over the build's (empty in
// the test build, so a field without a stored text stays empty).
TEST_F(EventLogTest, StoredSettingsReplaceTheBuildsValues) {
    // The expectations below need a build without configured values; a build with its own host
    // stops here instead of failing later in a confusing way.
    ASSERT_EQ(EventLogSettings::FromBuild().reportHost, "");
    Engine::Prefs::SetString("event_log_host", kHost);
    Engine::Prefs::SetString("event_log_appid", "stored-native");
    Engine::Prefs::SetString("event_log_wuk_url", "stored.test");
    EventLogReport::ApplyStoredSettings();
    // With the keys gone, the checks below can pass only if ApplyStoredSettings has already copied
    // the texts into the current settings.
    for (std::string_view key : EventLogReport::kStoredSettingKeys) Engine::Prefs::DeleteKey(key);
    EXPECT_TRUE(report().IsValid(false));
    // SetUp had set "app-web", so an invalid result also shows that applying starts from the
    // build's values and not from the settings in force before.
    EXPECT_FALSE(report().IsValid(true)) << "no mini-game app id was stored";
    report().ReportEvent(EventLogType::event_startup, "", nullptr, false);
    ASSERT_EQ(Posted().size(), 1u);
    EXPECT_EQ(AppIdOf(0), "stored-native");
    EXPECT_EQ(Posted()[0]["properties"]["wuk_url"], "stored.test");
    EXPECT_EQ(Posted()[0]["properties"]["wuk_appid"], "");
}

// Only the host is a setting: the endpoint is https with the path "/sync_data", plain http only for
// a loopback host; anything but a host name or address with a port names no endpoint.
TEST(EventLogAddress, TheHostMakesTheEndpoint) {
    // "127.example.test" starts like a loopback address but is a name, so it must get https.
    // "[::1]:80" has colons inside the brackets, which must not be read as the port separator.
    struct Case {
        const char* host;
        const char* url;
    } cases[] = {
        {"collect.test", "https://collect.test/sync_data"},
        {"collect.test:8443", "https://collect.test:8443/sync_data"},
        {"127.0.0.1:5151", "http://127.0.0.1:5151/sync_data"},
        {"localhost", "http://localhost/sync_data"},
        {"[::1]:80", "http://[::1]:80/sync_data"},
        {"127.example.test", "https://127.example.test/sync_data"},
        {"", ""},
        {"https://collect.test", ""},
        {"collect.test/sync_data", ""},
        {"collect.test?x=1", ""},
        {"user@collect.test", ""},
        {"collect test", ""},
    };
    for (const Case& c : cases) EXPECT_EQ(EventLogReport::ReportUrl(c.host), c.url) << c.host;
}

TEST_F(EventLogTest, TheBaseConfigsAppIdsWin) {
    BaseConfigInfo::ClientAnalyticsAppID = "cfg-native";
    BaseConfigInfo::H5AnalyticsAppID = "cfg-web";
    EXPECT_EQ(report().GetAppId(false), "cfg-native");
    EXPECT_EQ(report().GetAppId(true), "cfg-web");
}

// The post runs on the HTTP connection, whose every failure answers 1 (NetworkError); that result is logged.
TEST_F(EventLogTest, AFailedPostIsLoggedWithTheConnectionsResultAndNotRepeated) {
    // Two kinds of failure are tried, an HTTP status 500 and a connection that never succeeds;
    // both must end in the same logged result, 1.
    Engine::Testing::ScriptedWebTransport::Answer refused;
    refused.networkError = "Connection refused";
    for (const auto& answer : {WukGame::Testing::Answer(500, "busy"), refused}) {
        SCOPED_TRACE(answer.status);
        // The previous round left the marker behind, and with it this round's first report would
        // be held back and nothing would fail.
        Engine::Prefs::DeleteKey("event_startupfirstReport");
        log().Clear();
        web()->Script(kUrl, answer);
        size_t before = web()->requests().size();
        report().ReportEvent(EventLogType::event_startup, "", nullptr, true);
        EXPECT_TRUE(HttpConnection::HasInstance()) << "posted through the HTTP connection";
        // Lets the connection deliver its result before the log is read.
        RunFrames(3);
        EXPECT_TRUE(log().Contains(Engine::LogType::Warning, "Event log report  failed, url:https://collect.test/sync_data, err: 1"));
        EXPECT_FALSE(log().Contains(Engine::LogType::Warning, "http request: ")) << "posted without request logging";
        report().ReportEvent(EventLogType::event_startup, "", nullptr, true);
        // Two calls, one request: the marker is already stored when the post fails, so the second
        // call is suppressed.
        EXPECT_EQ(web()->requests().size(), before + 1);
    }
    log().Clear();
    web()->Script(kUrl, WukGame::Testing::Answer(200, "ok"));
    // A different event is used because event_startup already has its marker. The text checked
    // below must keep the same spelling, double space included, as the warning expected above, or
    // its absence would prove nothing.
    report().ReportEvent(EventLogType::event_end_check_ver, "", nullptr, true);
    RunFrames(3);
    EXPECT_FALSE(log().Contains(Engine::LogType::Warning, "Event log report  failed"));
}

TEST_F(EventLogTest, ARecordThatCannotBeSerialisedIsDropped) {
    // The bytes FF FE are not valid UTF-8, which the JSON library refuses to serialise with its
    // default error handling.
    EventParams extra{{"playerName", std::string("\xff\xfe", 2)}};
    report().ReportEvent(EventLogType::event_end_select_server, "", &extra, false);
    EXPECT_TRUE(Posted().empty());
    EXPECT_TRUE(log().Contains(Engine::LogType::Warning, "create report request failed: "));
}

TEST_F(EventLogTest, WebGLReportsAreThrottledToOnePer120Seconds) {
    report().SetGetTopUiNameFunc([] { return std::string("UIMainWindow"); });
    // The first report passes since no earlier time is held. The second comes 60 s later and is
    // dropped; the third comes at 121 s and passes, which also shows that a dropped report does
    // not restart the wait, as it would then be just 61 s old.
    report().ReportWebGLEvent(EventLogType::event_script_exception, "", "first", "at A", true);
    Tick(60);
    report().ReportWebGLEvent(EventLogType::event_script_exception, "", "second", "at B", true);
    Tick(61);
    report().ReportWebGLEvent(EventLogType::event_script_exception, "", "third", "at C", true);
    // Sent at the same moment as the third, but with checkTimes off, so the throttle does not hold
    // it back.
    report().ReportWebGLEvent(EventLogType::event_preload_log, "", "preload", "", false);
    std::vector<nlohmann::ordered_json> posted = Posted();
    ASSERT_EQ(posted.size(), 3u);
    EXPECT_EQ(posted[0]["properties"]["message"], "first");
    EXPECT_EQ(posted[1]["properties"]["message"], "third");
    EXPECT_EQ(posted[2]["#event_name"], "event_preload_log");
    EXPECT_EQ(AppIdOf(0), "app-web");
    const nlohmann::ordered_json& p = posted[0]["properties"];
    EXPECT_EQ(p["stackTrace"], "at A");
    EXPECT_EQ(p["CurMapId"], "");
    EXPECT_EQ(p["CurTopUiName"], "UIMainWindow");
    EXPECT_TRUE(p.contains("WXVersion"));
}

TEST_F(EventLogTest, FunnelStepsOfTheFacadeCarryTheUin) {
    // No service is registered yet, so this must neither post nor leave a marker; otherwise the
    // first case below, the same step, would not produce its one post.
    DEventLogReport::StartGetServerList(42);
    DEventLogReport::RegistImp(std::make_unique<EventLogReportImp>());
    // Event names are written out as literals instead of taken from EventLogType, so changing a
    // constant's text fails here. The two version-check steps take no uin and must not carry the
    // parameter.
    struct Case {
        std::function<void()> call;
        const char* event;
        bool uin;
    } cases[] = {
        {[] { DEventLogReport::StartGetServerList(42); }, "event_start_get_server_list", true},
        {[] { DEventLogReport::EndGetServerList(42); }, "event_end_get_server_list", true},
        {[] { DEventLogReport::StartCheckVersion(); }, "event_start_check_ver", false},
        {[] { DEventLogReport::EndCheckVersion(); }, "event_end_check_ver", false},
        {[] { DEventLogReport::StartSelectServer(42); }, "event_start_select_server", true},
        {[] { DEventLogReport::EndSelectServer(42); }, "event_end_select_server", true},
        {[] { DEventLogReport::StartEnterServer(42); }, "event_start_enter_sever", true},
        {[] { DEventLogReport::EndEnterServer(42); }, "event_end_enter_server", true},
        {[] { DEventLogReport::StartEnterGameScene(42); }, "event_start_enter_game_scene", true},
        {[] { DEventLogReport::EndEnterGameScene(42); }, "event_end_enter_game_scene", true},
        {[] { DEventLogReport::EndCreateRole(42); }, "event_end_create_role", true},
        {[] { DEventLogReport::StartLoadingUi(42); }, "event_start_loading_ui", true},
        {[] { DEventLogReport::EndLoadingUi(42); }, "event_end_loading_ui", true},
    };
    for (const Case& c : cases) {
        size_t before = Posted().size();
        c.call();
        // The repeated call checks that each step is sent as a first-report event: the count may
        // rise by one, not two.
        c.call();
        std::vector<nlohmann::ordered_json> posted = Posted();
        ASSERT_EQ(posted.size(), before + 1) << c.event << " goes out once";
        EXPECT_EQ(posted.back()["#event_name"], c.event);
        EXPECT_EQ(posted.back()["properties"].contains("uin"), c.uin) << c.event;
        if (c.uin) {
            EXPECT_EQ(posted.back()["properties"]["uin"], "42");
        }
    }
}

TEST_F(EventLogTest, TheMiniGameBuildKeepsItsValuesInTheHostsStorage) {
    auto host = std::make_unique<WebGLMiniGame::StandinMiniGameHost>();
    // The raw pointer is taken before ownership moves to MiniGameLib; it is valid only while that
    // host stays registered.
    WebGLMiniGame::StandinMiniGameHost* h = host.get();
    WebGLMiniGame::MiniGameLib::RegistImp(std::move(host));
    std::string guid = EventLogReport::GetGuid();
    EXPECT_EQ(h->texts.at("event_guid"), guid);
    EXPECT_EQ(EventLogReport::GetGuid(), guid);
    EXPECT_FALSE(Engine::Prefs::HasKey("event_guid"));
    // CheckFirstReport both asks and records: the first call answers true and stores the marker,
    // so the same question then answers false.
    EXPECT_TRUE(report().CheckFirstReport("event_x"));
    EXPECT_FALSE(report().CheckFirstReport("event_x"));
    EXPECT_EQ(h->texts.at("event_xfirstReport"), "event_x");
    EXPECT_EQ(EventLogReport::GetFirstStartUp(), 1704110400);
    EXPECT_EQ(h->ints.at("event_first_start_up"), 1704110400);
}

TEST(EventLogQueueTest, CountsTimesInsideTheWindow) {
    std::vector<float> times{1, 5, 9, 12, 20};
    // The window reaches back 6 from time 10, to 4, so 1 is too old. Without the remove flag the
    // list must stay untouched.
    EXPECT_EQ(EventLogReport::CheckQueueTimes(times, 10, 6, false), 2);  // 5 and 9; 12 and 20 are later
    EXPECT_EQ(times.size(), 5u);
    // Removing drops the expired 1 but keeps 12 and 20, which lie after the check time and are
    // still not counted.
    EXPECT_EQ(EventLogReport::CheckQueueTimes(times, 10, 6, true), 2);
    EXPECT_EQ(times, (std::vector<float>{5, 9, 12, 20}));
}

}  // namespace
}  // namespace WukGame
