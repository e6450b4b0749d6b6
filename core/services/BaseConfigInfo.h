#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace WukGame {

// The release area of the build.
enum class LocalAreaType : int32_t { CN = 0, TW = 1, US = 2, INDO = 3, KR = 4, JP = 5, VN = 6 };

// The base config of the build ("Config.bytes"): channel, version-check address, version, stage and
// switches, read once at start-up. Text fields missing from the file read as empty.
class BaseConfigInfo {
public:
    // Fills every field from the JSON text; the platform name, when given, wins over "channel". False
    // with "parse config json error" when the text is no object or array (nothing changes then), and
    // false with a text naming the key when a key holds the wrong kind or "local_area_name" names no
    // area; the fields read before that key keep their new values.
    static bool Init(std::string_view platformName, std::string_view jsonText, std::string& errorInfo);

    // AppVer, plus "." and AbVersion when there is one.
    static std::string Version();
    static bool enableObbSplitMode() { return obbVer > 0; }
    // The member of that exact name.
    static bool TryParseLocalArea(std::string_view name, WukGame::LocalAreaType& area);

    static inline std::string PlatformName;
    static inline std::string AppVer;
    static inline std::string AbVersion;  // from the local asset list, not the file
    static inline int32_t CltStage = 0;
    static inline std::string VerCheckUrl;
    static inline bool showFps = false;
    static inline bool IsAssetLua = false;  // from the local asset list, not the file
    static inline WukGame::LocalAreaType LocalAreaType = WukGame::LocalAreaType::CN;
    static inline int32_t Area = 0;  // set by nothing
    static inline bool IsZiAn = false;
    static inline bool IsH5 = false;
    static inline std::string ClientAnalyticsAppID;
    static inline std::string H5AnalyticsAppID;
    static inline std::string CrashReportAppID;
    static inline bool CrashReportDebug = false;
    static inline bool CrashReportDisable = false;
    static inline std::string DownLogoUrl;
    static inline std::string DownLoadingUrl;
    static inline int32_t AnnotationTextID = 0;
    static inline std::string LoginBGUrl;
    static inline std::string CustomerAppId;
    static inline std::string H5GameName;
    static inline std::string ShareUrls;
    static inline std::string ShareUrlIds;
    static inline std::string ShareDescs;
    static inline std::string VideoUrl;
    static inline int32_t obbSize = 0;
    static inline int32_t obbVer = 0;
};

// The statistics name of the aggregated-channel build.
struct StaticsNameDefine {
    static constexpr std::string_view JUHE = "Pr4fun_store_zvlmqk";
};

}  // namespace WukGame
