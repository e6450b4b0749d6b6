/*
 * Finds the data folder, reports free space and drives the program update, choosing the behaviour
 * by the platform that DPlatform reports. Work that the device must do goes through the
 * StartupHooks callbacks; the space, state, download and install callbacks may be unset, and each
 * is tested before it is called. On Android the update is steered by the platform's state text: it
 * is parsed into a ProgDownloadState, whose status selects a new download, an installation or no
 * action.
 */
#include "startup/release/ReleaseUtil.h"

#include "core/app/BLogger.h"
#include "core/services/DPlatform.h"
#include "engine/Application.h"
#include "engine/Files.h"
#include "startup/release/AssetBundleUtil.h"
#include "startup/release/StartupHooks.h"

namespace WukGame {

bool ReleaseUtil::IsPcOrEditor() { return DPlatform::IsPcOrEditorPlatform(); }

std::string ReleaseUtil::GetDataDir() {
    if (IsPcOrEditor()) return Engine::Application::dataPath() + "/../data";
    return StartupHooks::DataDir();
}

int64_t ReleaseUtil::GetStorageFreeSpace() {
    // A fixed 2 GiB. ChckDiskSpace compares strictly, so a need of 2147483647 bytes passes here
    // and 2147483648 does not.
    if (IsPcOrEditor()) return 2147483648LL;
    // Without the callback the space counts as 0, so ChckDiskSpace turns down even a need of 0
    // bytes.
    return StartupHooks::GetStorageFreeSpaceSize ? StartupHooks::GetStorageFreeSpaceSize() : 0;
}

bool ReleaseUtil::ChckDiskSpace(const std::string&, int64_t needSize) { return needSize < GetStorageFreeSpace(); }

void ReleaseUtil::DeleteFolder(const std::string& dir) {
    if (Engine::Files::FolderExists(dir)) Engine::Files::DeleteTopLevelFiles(dir);
}

namespace {

// The system browser or store; only http and https are opened, anything else is logged.
void OpenProgramAddress(const std::string& url) {
    if (!Engine::Application::OpenURL(url)) BLogger::Warning("program address not opened: {0}", url);
}

// The state the editor shows for every program download.
constexpr const char* kEditorDownloadState =
    R"({"DownloadedSize":50000,"TotalSize":100000,"Status":4,"StatusReason":"等待wifi连接"})";

}  // namespace

bool ReleaseUtil::StartManualDownLoadProg(const std::string& url) {
    if (IsPcOrEditor()) return true;
    if (url.find("market:") != std::string::npos || DPlatform::IsIosPlatform() || DPlatform::IsAndroidPlatform()) {
        OpenProgramAddress(url);
        // True means the request was handled, not that a page opened: a refused address is only
        // logged.
        return true;
    }
    BLogger::Fatal("not support platform");
    return false;
}

void ReleaseUtil::OnGameEnter() {
    if (!IsPcOrEditor() && DPlatform::IsAndroidPlatform()) DeleteFolder(GetProgDownloadDir());
}

bool ReleaseUtil::StartDownLoadProg(const std::string& url) {
    if (IsPcOrEditor()) return true;
    if (!DPlatform::IsAndroidPlatform()) {
        if (DPlatform::IsIosPlatform()) {
            OpenProgramAddress(url);
            return true;
        }
        BLogger::Fatal("not support platform");
        return false;
    }
    if (url.find("market:") != std::string::npos) {
        // Only http and https are opened: a store address is refused and logged by the engine.
        Engine::Application::OpenURL(url);
        return false;
    }
    std::optional<ProgDownloadState> state = GetDownloadState(url);
    if (!state || state->status == ProgDownloadStatus::STATUS_NONE || state->status == ProgDownloadStatus::STATUS_FAILED) {
        // Files left by an earlier attempt are cleared before the new download begins. A state
        // that is absent or unreadable is treated like STATUS_NONE and also leads here.
        DeleteFolder(GetProgDownloadDir());
        return StartupHooks::StartDownloadProg && StartupHooks::StartDownloadProg(url);
    }
    if (state->status == ProgDownloadStatus::STATUS_SUCCESSFUL)
        return StartupHooks::InstallApk && StartupHooks::InstallApk(url);
    // Pending, running and paused downloads are left to the platform, and so is a status number
    // outside the enum, because ParseJson casts it without a check.
    return true;
}

std::optional<ProgDownloadState> ReleaseUtil::GetDownloadState(const std::string& url) {
    // This asks for the editor alone, unlike the IsPcOrEditor tests above; a PC build falls
    // through to the next line and has no state.
    if (DPlatform::IsEditorPlatform()) return ParseJson(kEditorDownloadState);
    if (!DPlatform::IsAndroidPlatform() || !StartupHooks::GetDownloadStateData) return std::nullopt;
    std::optional<std::string> text = StartupHooks::GetDownloadStateData(url);
    if (!text) return std::nullopt;
    return ParseJson(*text);
}

std::optional<ProgDownloadState> ReleaseUtil::ParseJson(const std::string& jsonStateData) {
    auto json = AssetBundleUtil::ParseJson(jsonStateData);
    // A parse failure arrives as a discarded value, so this test has to come before the keys are
    // read.
    if (json.is_discarded() || !json.is_object()) {
        BLogger::Error("program download state is not a JSON object: {0}", jsonStateData);
        return std::nullopt;
    }
    ProgDownloadState state;
    state.downloadedSize = static_cast<int32_t>(AssetBundleUtil::ReadJsonKey<int64_t>(json, "DownloadedSize"));
    state.totalSize = static_cast<int32_t>(AssetBundleUtil::ReadJsonKey<int64_t>(json, "TotalSize"));
    state.status = static_cast<ProgDownloadStatus>(AssetBundleUtil::ReadJsonKey<int64_t>(json, "Status"));
    state.statusReason = AssetBundleUtil::ReadJsonKey<std::string>(json, "StatusReason");
    return state;
}

}  // namespace WukGame
