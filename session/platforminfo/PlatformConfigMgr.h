#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "core/app/Singleton.h"

namespace KyvGame {

// One publishing platform's web services. A key missing from the file leaves its path absent.
struct PlatformInfo {
    std::optional<std::string> DirChannelName;
    std::optional<std::string> AuthPath;
    std::optional<std::string> NoticePath;
    std::optional<std::string> PayPath;
    std::optional<std::string> CreateOrderPath;
    std::optional<std::string> StopReasonPath;
    std::optional<std::string> DirPath;
    std::optional<std::string> FeedBackPath;
    std::optional<std::string> DownloadMusicPath;
    std::optional<std::string> UploadImageUrlPath;
    std::optional<std::string> DownloadImageUrlPath;
    std::optional<std::string> CheckCommentPath;
    std::optional<std::string> UserPrivacyPath;
    std::optional<std::string> JPLawRulePath;
    std::optional<std::string> WXUploadImageUrlPath;
    std::optional<std::string> WXDownloadImageUrlPath;
    std::optional<std::string> WXUploadGameClubDataPath;
    // Where a review world's club data goes instead; none by default, and then nothing is sent.
    std::optional<std::string> WXReviewGameClubDataPath;
};

// The platform info file "Config/PlatformInfo": the session key and one entry of service paths per
// platform, of which the build's platform is selected. Read once, at first use. A missing or
// malformed file, or a platform name without an entry, logs an error and selects nothing, so every
// path is absent and the requests built on them fail as network failures.
class PlatformConfigMgr : public Singleton<PlatformConfigMgr> {
public:
    // The text of an asset by path; nothing when it is missing.
    using TextLoader = std::function<std::optional<std::string>(std::string_view path)>;

    // Reads through the installed loader (the engine's resources by default).
    PlatformConfigMgr();
    PlatformConfigMgr(const TextLoader& loader, std::string_view platformName);

    // Replaces the loader used by the singleton (the resource layer installs its own).
    static void SetTextLoader(TextLoader loader);
    // Forgets what was read and reads again (tests; a loader installed after the first use).
    void Reload(const TextLoader& loader, std::string_view platformName);

    std::optional<std::string> UploadImageUrlPath() const { return Field(&PlatformInfo::UploadImageUrlPath); }
    std::optional<std::string> DirUrlPath() const { return Field(&PlatformInfo::DirPath); }
    std::optional<std::string> DirChannelName() const { return Field(&PlatformInfo::DirChannelName); }
    std::optional<std::string> AuthUrl() const { return Field(&PlatformInfo::AuthPath); }
    std::optional<std::string> NoticeUrl() const { return Field(&PlatformInfo::NoticePath); }
    std::optional<std::string> CreateOrderUrl() const { return Field(&PlatformInfo::CreateOrderPath); }
    std::optional<std::string> PayUrl() const { return Field(&PlatformInfo::PayPath); }
    std::optional<std::string> FeedBackUrl() const { return Field(&PlatformInfo::FeedBackPath); }
    std::optional<std::string> StopReasonPath() const { return Field(&PlatformInfo::StopReasonPath); }
    std::optional<std::string> CheckCommentPath() const { return Field(&PlatformInfo::CheckCommentPath); }
    std::optional<std::string> UserPrivacyPath() const { return Field(&PlatformInfo::UserPrivacyPath); }
    std::optional<std::string> JPLawRulePath() const { return Field(&PlatformInfo::JPLawRulePath); }
    const std::string& EncryptKey() const { return m_encKey; }
    // The entry's value in the mini-game build, the empty text elsewhere.
    std::string WXUploadImageUrlPath() const;
    std::string WXUploadGameClubDataPath() const;
    std::string WXReviewGameClubDataPath() const;

    std::string GetDownloadImagePath() const;
    std::string GetWXDownloadImagePath() const;
    // "{base}/{a}/{b}/{name}" with a and b the first and second three hex digits divided by 4; empty
    // for a name that does not start with six hex digits or without a base.
    std::string ConvertImagePath(std::string_view md5FileName) const;

    const PlatformInfo* CurrentPlatform() const { return m_currPlatInfo; }
    size_t PlatformCount() const { return m_allPlatform.size(); }

private:
    void Load(const TextLoader& loader, std::string_view platformName);
    std::optional<std::string> Field(std::optional<std::string> PlatformInfo::*field) const;
    static std::string ImageBase(const std::optional<std::string>& download, const std::optional<std::string>& upload);

    std::map<std::string, PlatformInfo> m_allPlatform;
    std::string m_encKey;
    const PlatformInfo* m_currPlatInfo = nullptr;
};

}  // namespace KyvGame
