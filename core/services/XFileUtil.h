#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace WukGame {

// Files under the engine's run root (reads also from the installed package). Nothing here raises:
// failures are false, none, or an error text.
class XFileUtil {
public:
    using SetFolderNoSave = std::function<void(const std::string& folderPath)>;

    // None and an error text on failure; `errInfo` is left alone on success.
    static std::optional<std::vector<uint8_t>> ReadFile(const std::string& path, std::string& errInfo);
    // The error text goes to the framework log at info level.
    static std::optional<std::vector<uint8_t>> ReadFile(const std::string& path);
    static std::optional<std::string> ReadTextFile(const std::string& path);

    // Creates dirOut with its parents, then creates or truncates dirOut/fileName. A file name that is
    // absolute or has a ".." step is refused.
    static bool WriteToFile(const std::string& dirOut, const std::string& fileName, std::string_view content);
    static bool WriteToFile(const std::string& dirOut, const std::string& fileName, std::span<const uint8_t> data);
    // The first `length` bytes; a length outside the data fails.
    static bool WriteToFile(const std::string& dirOut, const std::string& fileName, std::span<const uint8_t> data,
                            int length);

    static bool IsFileExist(const std::string& path);
    // Parents first; the hook is called for every directory created.
    static bool CreateDir(const std::string& dir);
    static void DeleteFile(const std::string& path);
    // True also when there is nothing to delete.
    static bool DeleteDir(const std::string& dir);
    static void SetFolderNoSaveImp(SetFolderNoSave imp);

private:
    static inline SetFolderNoSave m_setImpFunc;
};

}  // namespace WukGame

namespace KyvGame {

class CommonHelper {
public:
    // Removes `path` with everything below it, subdirectories first; a failed removal is tried once
    // more, and a second failure raises std::filesystem::filesystem_error.
    static void DeleteDirectory(const std::string& path);
};

}  // namespace KyvGame
