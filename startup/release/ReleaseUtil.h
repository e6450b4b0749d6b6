#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace WukGame {

enum class ProgDownloadStatus : int32_t {
    STATUS_NONE = 0,
    STATUS_PENDING = 1,
    STATUS_RUNNING = 2,
    STATUS_PAUSED = 4,
    STATUS_SUCCESSFUL = 8,
    STATUS_FAILED = 16,
};

// The platform's program download, from its state JSON.
struct ProgDownloadState {
    ProgDownloadStatus status = ProgDownloadStatus::STATUS_NONE;
    std::string statusReason;
    int32_t downloadedSize = 0;
    int32_t totalSize = 0;
};

// The release code's folders under the data folder, free space, clean-up and the program update.
class ReleaseUtil {
public:
    static bool IsPcOrEditor();
    // PC: the engine's data path + "/../data"; devices: the platform's data folder ("" without one).
    static std::string GetDataDir();
    static std::string GetExternStorageDir() { return GetDataDir(); }
    static int64_t GetStorageFreeSpace();
    static std::string GetDownTempDir() { return GetDataDir() + "/download/"; }
    static std::string GetProgDownloadDir() { return GetDataDir() + "/prog"; }
    static bool ChckDiskSpace(const std::string& path, int64_t needSize);
    // The files directly inside dir; failures are swallowed.
    static void DeleteFolder(const std::string& dir);
    // Opens the address (only http and https are opened) for a store address, on iOS and on Android,
    // and is true; nothing on PC. Any other platform is a fatal error.
    static bool StartManualDownLoadProg(const std::string& url);
    // Clears the program download folder on a device.
    static void OnGameEnter();
    // Has the platform download the package, or install a finished download (Android); opens the
    // address on iOS; nothing on PC; a fatal error elsewhere. The package itself is handled by the
    // platform; nothing downloaded here is run.
    static bool StartDownLoadProg(const std::string& url);
    // The platform's state on Android, a fixed paused download in the editor, none elsewhere.
    static std::optional<ProgDownloadState> GetDownloadState(const std::string& url);
    // None, with an error line, when the text is not a JSON object.
    static std::optional<ProgDownloadState> ParseJson(const std::string& jsonStateData);
};

}  // namespace WukGame
