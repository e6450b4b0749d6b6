#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Routine.h"

namespace Engine {
class AssetBundle;
class WebRequest;
}  // namespace Engine

namespace WebGLMiniGame {

// A 128-bit hash; its text is 32 hexadecimal digits.
struct Hash128 {
    uint64_t high = 0, low = 0;
    bool IsZero() const { return high == 0 && low == 0; }
    bool operator==(const Hash128&) const = default;
    // None for a text that is not 32 hexadecimal digits.
    static std::optional<Hash128> Parse(std::string_view text);
};

struct WebGLAssetFileInfo {
    std::string m_assetPath;
    uint32_t m_hash = 0;
    int32_t m_contentSize = 0;
    Hash128 m_hash128;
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
// through their download addresses, never opened directly.
class VfsWebGLFsDriver {
public:
    VfsWebGLFsDriver(std::string baseUrl, const WebGLAssetFileSet* fileSet);

    // Always null, with the warning "not support OpenReader : {0}".
    std::unique_ptr<std::vector<uint8_t>> OpenReader(const std::string& fileName, std::string& errInfo);
    void ClearFileExistCache() {}
    void RemoveFileExistCache(const std::string&) {}
    bool IsFileExist(const std::string& fileName, std::string& errInfo) const;
    void Destroy() {}
    // The base address joined with "<name>_<hash><ext>", or none for a file not in the list.
    // hash128 is the file's 128-bit hash with the instant-game switch on, else zero.
    std::optional<std::string> GetWWWPath(const std::string& fileName, Hash128& hash128) const;

private:
    std::string m_baseUrl;
    const WebGLAssetFileSet* m_fileSet;
};

// The web loader's asynchronous bundle request over a web request.
class AssetBundleAsyncLoadWebGLRequest {
public:
    AssetBundleAsyncLoadWebGLRequest(std::string url, std::unique_ptr<Engine::WebRequest> request);
    ~AssetBundleAsyncLoadWebGLRequest();

    bool isDone() const;
    std::string error() const;
    // Null after a network or HTTP error; otherwise the bundle of the downloaded bytes, or the one the
    // loader's custom handler makes (not with the instant-game switch on).
    Engine::AssetBundle* assetBundle();
    void Dispose();
    const std::string& url() const { return m_url; }

private:
    std::string m_url;
    std::unique_ptr<Engine::WebRequest> m_requst;
    Engine::AssetBundle* m_bundle = nullptr;
    bool m_bundleMade = false;
};

enum class AssetBundleLoadFromType : int32_t { FromResource = 0, FromScene = 1 };

// One entry of a preload set: a resource or scene path owned by one or more preload groups.
class AssetPreloadResWebGLItem {
public:
    AssetPreloadResWebGLItem(std::string groupKey, std::string resPath, int32_t useCount, AssetBundleLoadFromType fromType,
                             bool needLoadObject);

    void AddToGroup(const std::vector<std::string>& toAddGroupKey);
    bool IsInGroup(const std::string& groupKey) const;
    void RmvFromGroup(const std::string& groupKey);
    bool IsInAnyGroup() const { return !m_ownGroupKey.empty(); }

    AssetBundleLoadFromType m_fromType;
    std::string m_resPath;
    int32_t m_useCount;
    std::vector<std::string> m_ownGroupKey;
    bool m_needLoadTemplate;
};

}  // namespace WebGLMiniGame
