#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Routine.h"
#include "startup/vfs/VfsSystem.h"

namespace WebGLMiniGame {

using WukGame::Hash128;

// The 128-bit hash of a text of 32 hexadecimal digits, high half first; none for another text.
std::optional<Hash128> ParseHash128(std::string_view text);

struct WebGLAssetFileInfo {
    std::string m_assetPath;
    uint32_t m_hash = 0;
    int32_t m_contentSize = 0;
    Hash128 m_hash128{};
};

// The list of asset files of the web build (path, content hash, size, 128-bit hash), loaded from the
// asset server. The list is outside input: anything that is not the expected form fails the load with
// a text in Error() and leaves the set as it was.
class WebGLAssetFileSet {
public:
    Engine::Routine Load(std::string rootUrlPath);
    const std::optional<std::string>& Error() const { return m_error; }

    // The entries in list order, or none with `error` set. An object without a "list" array, an entry
    // without a text "path" and a path listed twice are failures too.
    static std::optional<std::vector<WebGLAssetFileInfo>> ParseAssetList(const std::string& url, const std::string& content,
                                                                        std::string& error);
    const WebGLAssetFileInfo* FindFileInfo(const std::string& md5Path) const;
    const std::vector<WebGLAssetFileInfo>& Files() const { return m_listFileSet; }

private:
    std::vector<WebGLAssetFileInfo> m_listFileSet;
    std::map<std::string, WebGLAssetFileInfo> m_allFileSet;
    std::optional<std::string> m_error;
};

// The file-system driver of the web build over the asset list: files exist when listed and are read
// through their download addresses, never opened directly. The file set is not owned.
class VfsWebGLFsDriver : public WukGame::IVfsDriver {
public:
    VfsWebGLFsDriver(std::string baseUrl, const WebGLAssetFileSet* fileSet);

    // Always null, with the warning "not support OpenReader : {0}".
    std::unique_ptr<WukGame::IVfsFileReader> OpenReader(const std::string& fileName, std::string& errInfo) override;
    void ClearFileExistCache() override {}
    void RemoveFileExistCache(const std::string&) override {}
    bool IsFileExist(const std::string& fileName, std::string& errInfo) override;
    void Destroy() override {}
    // The base address joined with "<name>_<hash><ext>", or none for a file not in the list.
    // hash128 is the file's 128-bit hash with the instant-game switch on, else zero.
    std::optional<std::string> GetWWWPath(const std::string& fileName, Hash128& hash128) override;
    std::string TypeName() const override { return "VfsWebGLFsDriver"; }

private:
    std::string m_baseUrl;
    const WebGLAssetFileSet* m_fileSet;
};

}  // namespace WebGLMiniGame
