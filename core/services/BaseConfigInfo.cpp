/*
 * Reads the build's JSON config into static fields in one pass. A small reader wraps the parsed
 * data and turns a wrong-kind error from the JSON layer into one that carries the key; Init
 * catches that in one place and builds its error text. Values go straight into the fields as they
 * are read, so the order of the reads decides what has already changed when a key fails.
 */
#include "core/services/BaseConfigInfo.h"

#include <array>
#include <utility>

#include "core/services/DJson.h"
#include "core/services/OwnNoteChannel.h"

namespace WukGame {

namespace {

// A key of the wrong kind ends the reading there.
struct ConfigKeyError {
    std::string key;
    std::string what;
};

// Holds a reference, so the parsed data must outlive it; in Init the owning pointer is declared
// first.
class Reader {
public:
    explicit Reader(const DJsonData& data) : m_data(data) {}

    std::string Text(const char* key) const {
        try {
            return m_data.GetStringDataByKey(key).value_or(std::string());
        } catch (const DJsonTypeError& e) {
            throw ConfigKeyError{key, e.what()};
        }
    }
    int32_t Int(const char* key) const {
        try {
            return m_data.GetIntDataByKey(key);
        } catch (const DJsonTypeError& e) {
            throw ConfigKeyError{key, e.what()};
        }
    }

private:
    const DJsonData& m_data;
};

constexpr std::array<std::pair<std::string_view, LocalAreaType>, 7> kAreas = {{
    {"CN", LocalAreaType::CN},
    {"TW", LocalAreaType::TW},
    {"US", LocalAreaType::US},
    {"INDO", LocalAreaType::INDO},
    {"KR", LocalAreaType::KR},
    {"JP", LocalAreaType::JP},
    {"VN", LocalAreaType::VN},
}};

}  // namespace

bool BaseConfigInfo::TryParseLocalArea(std::string_view name, WukGame::LocalAreaType& area) {
    for (const auto& [n, v] : kAreas) {
        if (n == name) {
            area = v;
            return true;
        }
    }
    // The output is untouched here, so a failed match leaves the caller's value.
    return false;
}

std::string BaseConfigInfo::Version() {
    return AbVersion.empty() ? AppVer : AppVer + "." + AbVersion;
}

std::string& OwnNoteChannel() {
    static std::string channel;
    return channel;
}

bool BaseConfigInfo::Init(std::string_view platformName, std::string_view jsonText, std::string& errorInfo) {
    DJsonDataPtr data = DJson::Deserialize(jsonText);
    if (!data) {
        errorInfo = "parse config json error";
        return false;
    }
    Reader r(*data);
    try {
        PlatformName = std::string(platformName);
        // With a platform name given, "channel" is not read at all, so a wrong kind there goes
        // unnoticed.
        if (PlatformName.empty()) PlatformName = r.Text("channel");
        VerCheckUrl = r.Text("verurl");
        AppVer = r.Text("version");
        CltStage = r.Int("stage");
        CrashReportAppID = r.Text("crashreport_appid");
        CrashReportDebug = r.Int("crashreport_debug") == 1;
        CrashReportDisable = r.Int("disable_crashreport") == 1;
        // A missing number reads as 0, so this switch is on by default while the "== 1" switches
        // are off.
        showFps = r.Int("hide_fps") == 0;
        obbVer = r.Int("obb_ver");
        obbSize = r.Int("obb_size");
        IsZiAn = r.Int("isZiAn") == 1;

        // Set before the key is read, so a config without an area gives CN and not the value of an
        // earlier Init. The qualified name is needed because the plain one means the field inside
        // this class.
        LocalAreaType = WukGame::LocalAreaType::CN;
        std::string area = r.Text("local_area_name");
        if (!area.empty() && !TryParseLocalArea(area, LocalAreaType))
            throw ConfigKeyError{"local_area_name", "\"" + area + "\" names no release area"};

        DownLogoUrl = r.Text("downlogo_url");
        AnnotationTextID = r.Int("annotationtextid");
        LoginBGUrl = r.Text("login_url");
        DownLoadingUrl = r.Text("downloading_url");
        IsH5 = r.Int("isH5") == 1;
        ClientAnalyticsAppID = r.Text("analytics_appid");
        H5AnalyticsAppID = r.Text("h5_analytics_appid");
        CustomerAppId = r.Text("customer_appid");
        H5GameName = r.Text("h5_game_name");
        ShareUrls = r.Text("share_urls");
        ShareUrlIds = r.Text("share_url_ids");
        ShareDescs = r.Text("share_descs");
        VideoUrl = r.Text("video_url");
        OwnNoteChannel() = r.Text("own_note_channel");
    } catch (const ConfigKeyError& e) {
        errorInfo = "config key \"" + e.key + "\": " + e.what;
        return false;
    }
    return true;
}

}  // namespace WukGame
