/*
 * Reads a JSON text of per-platform service paths into a map, picks one entry, and answers path
 * queries from it. Both constructors and Reload go through Load, which stores the key first, then
 * the entries, and sets the selection last. The getters read through that selected pointer, which
 * points into the map, so the map must not be cleared while the pointer is set. Image addresses
 * are built on request: ConvertImagePath chooses a base through ImageBase and adds two folder
 * numbers taken from the file name.
 */
#include "session/platforminfo/PlatformConfigMgr.h"

#include <array>
#include <utility>

#include "core/app/DLogger.h"
#include "core/services/BaseConfigInfo.h"
#include "core/services/DJson.h"
#include "core/services/DPlatform.h"
#include "engine/Asset.h"
#include "platform/minigame/MiniGameLib.h"

namespace KyvGame {

namespace {

constexpr std::string_view kPlatformInfoAsset = "Config/PlatformInfo";

// A function-local static is built on the first call, so a loader can be installed whatever the
// order of static initialization. Returning a reference lets SetTextLoader replace it in place.
PlatformConfigMgr::TextLoader& InstalledLoader() {
    static PlatformConfigMgr::TextLoader loader = [](std::string_view path) -> std::optional<std::string> {
        if (auto* asset = Engine::Resources::Load<Engine::TextAsset>(path)) return asset->text();
        return std::nullopt;
    };
    return loader;
}

bool IsMiniGame() { return WebGLMiniGame::MiniGameLib::IsMiniGame(); }

// Ties each JSON key to the member it fills, so Load needs one loop instead of a line per field. A
// new path needs a member, a row here and a larger array size; a size above the number of rows
// would leave null keys at the end.
const std::array<std::pair<const char*, std::optional<std::string> PlatformInfo::*>, 18> kKeys = {{
    {"DirChannelName", &PlatformInfo::DirChannelName},
    {"AuthPath", &PlatformInfo::AuthPath},
    {"NoticePath", &PlatformInfo::NoticePath},
    {"PayPath", &PlatformInfo::PayPath},
    {"CreateOrderPath", &PlatformInfo::CreateOrderPath},
    {"StopReasonPath", &PlatformInfo::StopReasonPath},
    {"DirPath", &PlatformInfo::DirPath},
    {"FeedBackPath", &PlatformInfo::FeedBackPath},
    {"DownloadMusicPath", &PlatformInfo::DownloadMusicPath},
    {"UploadImageUrlPath", &PlatformInfo::UploadImageUrlPath},
    {"DownloadImageUrlPath", &PlatformInfo::DownloadImageUrlPath},
    {"CheckCommentPath", &PlatformInfo::CheckCommentPath},
    {"UserPrivacyPath", &PlatformInfo::UserPrivacyPath},
    {"JPLawRulePath", &PlatformInfo::JPLawRulePath},
    // Read under their own names so the mini-game build has its image paths.
    {"WXUploadImageUrlPath", &PlatformInfo::WXUploadImageUrlPath},
    {"WXDownloadImageUrlPath", &PlatformInfo::WXDownloadImageUrlPath},
    {"WXUploadGameClubDataPath", &PlatformInfo::WXUploadGameClubDataPath},
    {"WXReviewGameClubDataPath", &PlatformInfo::WXReviewGameClubDataPath},
}};

// Reads hex digits of either case, most significant first: "a3f" gives 10*256 + 3*16 + 15 = 2623.
// One other character rejects the whole text. The caller passes exactly three characters, so the
// result stays within 0 to 4095.
std::optional<int32_t> Hex3(std::string_view text) {
    int32_t value = 0;
    for (char c : text) {
        int32_t digit = 0;
        if (c >= '0' && c <= '9') digit = c - '0';
        else if (c >= 'a' && c <= 'f') digit = c - 'a' + 10;
        else if (c >= 'A' && c <= 'F') digit = c - 'A' + 10;
        else return std::nullopt;
        value = value * 16 + digit;
    }
    return value;
}

}  // namespace

PlatformConfigMgr::PlatformConfigMgr() { Load(InstalledLoader(), WukGame::BaseConfigInfo::PlatformName); }

PlatformConfigMgr::PlatformConfigMgr(const TextLoader& loader, std::string_view platformName) { Load(loader, platformName); }

// Affects only managers built by the default constructor afterwards; one that already exists keeps
// what it read until Reload is called.
void PlatformConfigMgr::SetTextLoader(TextLoader loader) { InstalledLoader() = std::move(loader); }

void PlatformConfigMgr::Reload(const TextLoader& loader, std::string_view platformName) {
    // The pointer refers to an element of the map, so it is dropped before the map is cleared.
    // Load does not reset these members on its early returns, so stale values would otherwise
    // survive a failed read.
    m_currPlatInfo = nullptr;
    m_allPlatform.clear();
    m_encKey.clear();
    Load(loader, platformName);
}

void PlatformConfigMgr::Load(const TextLoader& loader, std::string_view platformName) {
    // Calling an empty std::function would throw, so an empty loader is treated like a missing
    // asset.
    std::optional<std::string> text = loader ? loader(kPlatformInfoAsset) : std::nullopt;
    if (!text) {
        DLogger::Error("load platform failed, read Config/PlatformInfo.bytes asset failed!!");
        return;
    }
    WukGame::DJsonDataPtr root = WukGame::DJson::Deserialize(*text);
    if (!root || !root->IsTableType()) {
        DLogger::Error("load platform json error!");
        return;
    }
    try {
        // Stored before the platform list is looked at, so the key stays available when the list
        // is missing or malformed.
        m_encKey = root->GetStringDataByKey("EncKey").value_or(std::string());
        if (!root->ContainsKey("Platform")) {
            DLogger::Error("parse platform json error!");
            return;
        }
        WukGame::DJsonDataPtr list;
        // The inner try keeps a plain value such as "Platform": 3 apart from type errors inside
        // the entries: it ends in "no platform", not in the outer handler.
        try {
            list = root->GetJsonDataByKey("Platform");
        } catch (const WukGame::DJsonTypeError&) {
            // A plain value: no list at all.
        }
        if (!list || !(list->IsArrayType() || list->IsTableType())) {
            DLogger::Error("no platform");
            return;
        }
        // The list may be an array or an object. For an object the member keys only serve to fetch
        // the values; an entry is still known by its own "Name".
        std::vector<WukGame::DJsonDataPtr> elements;
        if (list->IsArrayType()) {
            for (int i = 0; i < list->ArrayCount(); ++i) elements.push_back(list->GetJsonDataByIndex(i));
        } else if (const auto* dict = list->GetDictData()) {
            for (const auto& [key, value] : *dict) elements.push_back(list->GetJsonDataByKey(key));
        }
        for (const WukGame::DJsonDataPtr& element : elements) {
            std::optional<std::string> name = element ? element->GetStringDataByKey("Name") : std::nullopt;
            if (!name) {
                DLogger::Error("platform entry without a name skipped");
                continue;
            }
            PlatformInfo info;
            for (const auto& [key, field] : kKeys) info.*field = element->GetStringDataByKey(key);
            // Assignment replaces an earlier entry of the same name as a whole; paths found only
            // in the earlier one are not merged in.
            m_allPlatform[*name] = std::move(info);
        }
    } catch (const WukGame::DJsonTypeError& e) {
        DLogger::Error("load platform json error! {0}", std::string(e.what()));
        // One wrongly typed value discards the entries read before it too, so no partial list
        // remains. The selection has not been made yet, so no pointer is left dangling.
        m_allPlatform.clear();
        return;
    }
    if (platformName.empty()) return;
    auto it = m_allPlatform.find(std::string(platformName));
    if (it == m_allPlatform.end()) {
        DLogger::Error("read platform failed, find platform name[{0}] failed", std::string(platformName));
        return;
    }
    // Map elements keep their address until erased, so the pointer stays valid as long as the map
    // is not cleared.
    m_currPlatInfo = &it->second;
}

// Gives an absent value both when no platform is selected and when the selected entry lacks the
// key; callers cannot tell the two apart.
std::optional<std::string> PlatformConfigMgr::Field(std::optional<std::string> PlatformInfo::*field) const {
    return m_currPlatInfo != nullptr ? m_currPlatInfo->*field : std::nullopt;
}

std::string PlatformConfigMgr::WXUploadImageUrlPath() const {
    if (!IsMiniGame() || m_currPlatInfo == nullptr) return {};
    return m_currPlatInfo->WXUploadImageUrlPath.value_or(std::string());
}

std::string PlatformConfigMgr::WXUploadGameClubDataPath() const {
    if (!IsMiniGame() || m_currPlatInfo == nullptr) return {};
    return m_currPlatInfo->WXUploadGameClubDataPath.value_or(std::string());
}

std::string PlatformConfigMgr::WXReviewGameClubDataPath() const {
    if (!IsMiniGame() || m_currPlatInfo == nullptr) return {};
    return m_currPlatInfo->WXReviewGameClubDataPath.value_or(std::string());
}

std::string PlatformConfigMgr::ImageBase(const std::optional<std::string>& download,
                                         const std::optional<std::string>& upload) {
    // An absent and an empty download path count the same, and either falls back to the upload
    // path.
    std::string base = download.value_or(std::string());
    if (base.empty()) base = upload.value_or(std::string());
    // Neither path set: no image address at all.
    if (base.empty()) return {};
    const size_t slash = base.rfind('/');
    return (slash == std::string::npos ? base : base.substr(0, slash)) + "/image";
}

std::string PlatformConfigMgr::GetDownloadImagePath() const {
    if (m_currPlatInfo == nullptr) return {};
    return ImageBase(m_currPlatInfo->DownloadImageUrlPath, m_currPlatInfo->UploadImageUrlPath);
}

// Unlike the WX getters above, this does not test for the mini-game build; ConvertImagePath makes
// that choice.
std::string PlatformConfigMgr::GetWXDownloadImagePath() const {
    if (m_currPlatInfo == nullptr) return {};
    return ImageBase(m_currPlatInfo->WXDownloadImageUrlPath, m_currPlatInfo->WXUploadImageUrlPath);
}

std::string PlatformConfigMgr::ConvertImagePath(std::string_view md5FileName) const {
    // An instant game uses the ordinary image paths even when IsMiniGame is true.
    const std::string base = IsMiniGame() && !WukGame::DPlatform::IsInstantGame() ? GetWXDownloadImagePath()
                                                                                   : GetDownloadImagePath();
    // The length test must precede the substr calls, since substr(3, 3) throws on a name shorter
    // than three characters.
    if (base.empty() || md5FileName.size() < 6) return {};
    std::optional<int32_t> first = Hex3(md5FileName.substr(0, 3));
    std::optional<int32_t> second = Hex3(md5FileName.substr(3, 3));
    if (!first || !second) return {};
    // Dividing by 4 maps 0..4095 onto folders 0..1023, so four neighbouring values share one. For
    // "a3f09c77.png", 2623 / 4 gives 655 and 156 / 4 gives 39, and the full name with its
    // extension follows.
    return base + "/" + std::to_string(*first / 4) + "/" + std::to_string(*second / 4) + "/" + std::string(md5FileName);
}

}  // namespace KyvGame
