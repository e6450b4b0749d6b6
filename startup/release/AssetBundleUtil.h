#pragma once

#include <functional>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include <nlohmann/json.hpp>

#include "core/util/CultureInfo.h"
#include "startup/release/AssetMd5FileInfo.h"

namespace WukGame {

// The asset-bundle toolbox shared by the start-up and bundle code: list file names, the external asset
// folder, bundle names of paths, file kinds, whole-file reads and writes, MD5 and the list readers.
// Nothing here raises: reads give none, writes false, parsers none with an error text.
class AssetBundleUtil {
public:
    using Json = nlohmann::ordered_json;

    static constexpr std::string_view MD5HASH_FILE_ROOT_NAME = "root.bytes";
    static constexpr std::string_view ASSET_TIMESTMP = "asset_time.bytes";
    static constexpr std::string_view MD5_MAP_FILE = "md5map.bytes";
    static constexpr int MD5HASH_FILE_INDEX_COUNT = 10;
    static constexpr std::string_view PROGRAM_MD5_FILE = "program_md5.bytes";
    static constexpr std::string_view CAB_LIST_FILE = "cab_list.bytes";
    // Lists and texts read whole are refused above this size.
    static constexpr int64_t kMaxListBytes = int64_t(64) << 20;
    // JSON nested deeper is refused.
    static constexpr int kMaxJsonDepth = 64;

    // Process-wide settings, set once by the start-up.
    static inline bool m_abHashMd5 = true;
    static inline std::string m_externAssetBundleDir;
    static inline std::string m_fileProtocol = "file://";
    static inline bool traceAssetBundleDebug = false;
    // The culture that lower-cases bundle names, the same for the client and the bundle builder.
    static inline const KyvGame::CultureInfo _info{"en-GB"};
    // Sees every path the loaders are asked for; installed by nobody in the game.
    static inline std::function<void(const std::string& path)> RecordLoadFileFunc;
    // Back to the initial values (tests).
    static void ResetSettings();
    // The bundle key words, made from the key text on first use.
    static inline std::vector<uint32_t> s_encKey;

    // The bundle cipher: XXTEA over the leading whole 16-byte blocks with the first four words of the
    // 20-character bundle key, a build setting shared with the bundle builder.
    static const char* const kBuildKey;  // the key of the build (its setting GC_BUNDLE_KEY)
    static void SetKeyText(std::string key);
    static const std::vector<uint32_t>& GetEncodeKey();
    static std::vector<uint8_t>& EncodeAb(std::vector<uint8_t>& data);
    static std::vector<uint8_t>& DecodeAb(std::vector<uint8_t>& data);

    static const std::string& GetExternAssetBundleDir() { return m_externAssetBundleDir; }
    static void SetExternAssetBundleDir(std::string dir) { m_externAssetBundleDir = std::move(dir); }
    static const std::string& GetFileProtocol() { return m_fileProtocol; }
    static void SetFileProtocol(std::string protocol) { m_fileProtocol = std::move(protocol); }

    // Names and paths.
    static std::string GetPathHash(std::string_view path);
    static std::string Md5Sum(std::string_view text);
    static std::string Md5Sum(std::span<const uint8_t> bytes);
    static std::string MapMd5ListFilePath(std::string_view assetMd5Path);
    static std::string NormalScenePath(std::string_view sceneName);
    static std::string GetAssetBundleFileName(std::string_view md5Path) { return std::string(md5Path) + ".ab"; }
    static std::string GetAssetBundlePathFromFileName(std::string_view fileName);
    static std::string GetShaderBundlePath() { return "xgame_shader"; }
    static std::string GetStartupPreloadWebGLGroupName() { return "wuk_start_webgl_key"; }
    static std::string NormalPathSepChar(std::string_view path);
    static std::string GetResourcePathFromFullPath(std::string_view path);
    static bool IsLoadResourceFromAssetBundle(std::string_view resPath);
    static bool IsLoadSceneFromAssetBundle(std::string_view sceneName);
    static bool IsLoadShaderFromAssetBundle();

    // File kinds.
    static bool IsSceneFile(std::string_view path);
    static bool IsSceneRelateAbPath(std::string_view abPath);
    static bool IsMatFile(std::string_view path);
    static bool IsFbxFile(std::string_view path);
    static bool IsShaderFile(std::string_view path);
    static bool IsResourceFile(std::string_view path);
    static bool IsScriptFile(std::string_view path);

    // A relative file path that stays inside its folder: not empty, no absolute start, no drive or
    // scheme, no backslash or NUL, no empty, "." or ".." step. Every list path passes this before it
    // names a file.
    static bool IsSafeRelativePath(std::string_view path);

    // Files.
    static std::optional<std::vector<uint8_t>> ReadFile(const std::string& path, std::string& errInfo);
    static std::optional<std::vector<uint8_t>> ReadFile(const std::string& path);
    static std::optional<std::string> ReadTextFile(const std::string& path);
    static bool IsFileExist(const std::string& path);
    static int64_t ReadFileLen(const std::string& path);
    static bool WriteToFile(const std::string& dirOut, const std::string& fileName, std::span<const uint8_t> data);
    static bool WriteToFile(const std::string& dirOut, const std::string& fileName, std::string_view content);
    static bool CreateDir(const std::string& dir);
    static bool DeleteDir(const std::string& dir);
    static void DeleteFile(const std::string& path);
    // The lines up to the first empty one.
    static std::vector<std::string> ReadTextStringList(std::string_view text);
    static std::vector<std::string> ReadTextStringList(std::span<const uint8_t> textBytes);

    // JSON: parsed without exceptions, depth bounded; discarded on any failure.
    static Json ParseJson(std::string_view text);
    // The value under key as T, T's default when missing or of another kind. For integer T only JSON
    // integers count (a fraction, a boolean or null gives 0); they are read as 64 bits and cut to T.
    template <class T>
    static T ReadJsonKey(const Json& json, std::string_view key);

    static std::optional<std::vector<AssetMd5FileInfo>> ParseAssetMd5List(std::string_view url,
                                                                           const std::optional<std::string>& content,
                                                                           std::string& error);
    static std::optional<std::vector<Json>> ReadJsonList(std::string_view url, const std::optional<std::string>& content,
                                                         std::string& error);
    static AssetRootMetaInfo ParseRootMeta(const std::optional<std::string>& content);
};

template <class T>
T AssetBundleUtil::ReadJsonKey(const Json& json, std::string_view key) {
    if (!json.is_object()) return T{};
    auto it = json.find(key);
    if (it == json.end()) return T{};
    if constexpr (std::is_same_v<T, std::string>) {
        return it->is_string() ? it->template get<std::string>() : std::string();
    } else if constexpr (std::is_same_v<T, std::optional<std::string>>) {
        return it->is_string() ? std::optional<std::string>(it->template get<std::string>()) : std::nullopt;
    } else if constexpr (std::is_same_v<T, bool>) {
        return it->is_boolean() ? it->template get<bool>() : false;
    } else {
        static_assert(std::is_integral_v<T>, "ReadJsonKey reads texts, booleans and integers");
        if (!it->is_number_integer()) return T{};
        int64_t value = it->is_number_unsigned() ? static_cast<int64_t>(it->template get<uint64_t>())
                                                 : it->template get<int64_t>();
        return static_cast<T>(value);
    }
}

}  // namespace WukGame
