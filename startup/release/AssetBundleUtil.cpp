#include "startup/release/AssetBundleUtil.h"

#include <openssl/evp.h>

#include <algorithm>
#include <cctype>
#include <functional>

#include "core/app/GameCoreConfig.h"
#include "engine/Debug.h"
#include "engine/Files.h"
#include "engine/JsonParse.h"
#include "net/crypto/FastXXTEA.h"

namespace WukGame {

namespace {

constexpr std::string_view kSceneExtension = ".scene";

char LowerAscii(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; }

bool EndsWithIgnoreCase(std::string_view s, std::string_view suffix) {
    if (s.size() < suffix.size()) return false;
    s = s.substr(s.size() - suffix.size());
    for (size_t i = 0; i < s.size(); ++i)
        if (LowerAscii(s[i]) != LowerAscii(suffix[i])) return false;
    return true;
}

bool EndsWith(std::string_view s, std::string_view suffix) {
    return s.size() >= suffix.size() && s.substr(s.size() - suffix.size()) == suffix;
}

std::string Hex(const unsigned char* bytes, size_t count) {
    static const char* digits = "0123456789abcdef";
    std::string out;
    out.reserve(count * 2);
    for (size_t i = 0; i < count; ++i) {
        out += digits[bytes[i] >> 4];
        out += digits[bytes[i] & 15];
    }
    return out;
}

}  // namespace

void AssetBundleUtil::ResetSettings() {
    m_abHashMd5 = true;
    m_externAssetBundleDir.clear();
    m_fileProtocol = "file://";
    traceAssetBundleDebug = false;
    RecordLoadFileFunc = nullptr;
}

std::string AssetBundleUtil::GetPathHash(std::string_view path) {
    if (path.find('/') == std::string_view::npos && path.find('\\') == std::string_view::npos) return std::string(path);
    if (m_abHashMd5) return Md5Sum(path);
    std::string out(path);
    std::replace(out.begin(), out.end(), '/', '_');
    std::replace(out.begin(), out.end(), '\\', '_');
    return _info.ToLower(out);
}

std::string AssetBundleUtil::Md5Sum(std::string_view text) {
    return Md5Sum(std::span<const uint8_t>(reinterpret_cast<const uint8_t*>(text.data()), text.size()));
}

std::string AssetBundleUtil::Md5Sum(std::span<const uint8_t> bytes) {
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int length = 0;
    if (EVP_Digest(bytes.data(), bytes.size(), digest, &length, EVP_md5(), nullptr) != 1) return std::string(32, '0');
    return Hex(digest, length);
}

std::string AssetBundleUtil::MapMd5ListFilePath(std::string_view assetMd5Path) {
    // FNV-1a: the build's choice of index list; the client only follows the root list.
    uint32_t hash = 2166136261u;
    for (unsigned char c : assetMd5Path) hash = (hash ^ c) * 16777619u;
    return "index_" + std::to_string(hash % MD5HASH_FILE_INDEX_COUNT) + ".bytes";
}

std::string AssetBundleUtil::NormalScenePath(std::string_view sceneName) {
    return "Assets/Scenes/" + std::string(sceneName) + std::string(kSceneExtension);
}

std::string AssetBundleUtil::GetAssetBundlePathFromFileName(std::string_view fileName) {
    size_t slash = fileName.find_last_of("/\\");
    if (slash != std::string_view::npos) fileName = fileName.substr(slash + 1);
    size_t dot = fileName.rfind('.');
    return std::string(dot == std::string_view::npos ? fileName : fileName.substr(0, dot));
}

std::string AssetBundleUtil::NormalPathSepChar(std::string_view path) {
    std::string out(path);
    std::replace(out.begin(), out.end(), '\\', '/');
    return out;
}

std::string AssetBundleUtil::GetResourcePathFromFullPath(std::string_view path) {
    std::string normal = NormalPathSepChar(path);
    if (!IsResourceFile(normal)) {
        Engine::Debug::Log("resource path invalid: " + std::string(path));
        return normal;
    }
    std::string rest = normal.substr(17);
    size_t dot = rest.rfind('.');
    size_t slash = rest.rfind('/');
    if (dot != std::string::npos && (slash == std::string::npos || dot > slash)) rest.erase(dot);
    return rest;
}

bool AssetBundleUtil::IsLoadResourceFromAssetBundle(std::string_view) { return GameCoreConfig::UseAssetBundle; }
bool AssetBundleUtil::IsLoadSceneFromAssetBundle(std::string_view) { return GameCoreConfig::UseAssetBundle; }
bool AssetBundleUtil::IsLoadShaderFromAssetBundle() { return GameCoreConfig::UseAssetBundle; }

bool AssetBundleUtil::IsSceneFile(std::string_view path) { return EndsWithIgnoreCase(path, kSceneExtension); }
bool AssetBundleUtil::IsSceneRelateAbPath(std::string_view abPath) {
    return IsSceneFile(abPath) || EndsWith(abPath, std::string(kSceneExtension) + "_vir");
}
bool AssetBundleUtil::IsMatFile(std::string_view path) {
    size_t dot = path.rfind('.');
    return dot != std::string_view::npos && EndsWithIgnoreCase(path.substr(dot), ".mat") && path.size() - dot == 4;
}
bool AssetBundleUtil::IsFbxFile(std::string_view path) { return EndsWithIgnoreCase(path, ".fbx"); }
bool AssetBundleUtil::IsShaderFile(std::string_view path) {
    return EndsWithIgnoreCase(path, ".shader") || EndsWithIgnoreCase(path, ".cginc");
}
bool AssetBundleUtil::IsResourceFile(std::string_view path) { return path.substr(0, 17) == "Assets/Resources/"; }
bool AssetBundleUtil::IsScriptFile(std::string_view path) {
    return EndsWithIgnoreCase(path, ".cs") || EndsWithIgnoreCase(path, ".js");
}

bool AssetBundleUtil::IsSafeRelativePath(std::string_view path) {
    if (path.empty() || path.front() == '/') return false;
    for (char c : path)
        if (c == '\\' || c == '\0' || c == ':') return false;
    size_t start = 0;
    while (start <= path.size()) {
        size_t end = path.find('/', start);
        if (end == std::string_view::npos) end = path.size();
        std::string_view step = path.substr(start, end - start);
        if (step.empty() || step == "." || step == "..") return false;
        start = end + 1;
    }
    return true;
}

std::optional<std::vector<uint8_t>> AssetBundleUtil::ReadFile(const std::string& path, std::string& errInfo) {
    if (!Engine::Files::Exists(path)) {
        errInfo = "read file[" + path + "] failed:" + (Engine::Files::LastError().empty() ? "no such file" : Engine::Files::LastError());
        return std::nullopt;
    }
    std::optional<int64_t> length = Engine::Files::Length(path);
    if (!length) {
        errInfo = "read file[" + path + "] failed:" + Engine::Files::LastError();
        return std::nullopt;
    }
    if (*length < 1) {
        errInfo = "read file failed, empty: " + path + ", expect size: " + std::to_string(*length);
        return std::nullopt;
    }
    std::optional<std::vector<uint8_t>> bytes = Engine::Files::ReadAllBytes(path);
    if (!bytes) {
        errInfo = "read file[" + path + "] failed:" + Engine::Files::LastError();
        return std::nullopt;
    }
    if (static_cast<int64_t>(bytes->size()) < *length) {
        errInfo = "read file failed: " + path + ", expect size: " + std::to_string(*length) +
                  ", read len: " + std::to_string(bytes->size());
        return std::nullopt;
    }
    return bytes;
}

std::optional<std::vector<uint8_t>> AssetBundleUtil::ReadFile(const std::string& path) {
    std::string ignored;
    return ReadFile(path, ignored);
}

std::optional<std::string> AssetBundleUtil::ReadTextFile(const std::string& path) {
    std::optional<std::vector<uint8_t>> bytes = ReadFile(path);
    if (!bytes) return std::nullopt;
    return std::string(bytes->begin(), bytes->end());
}

bool AssetBundleUtil::IsFileExist(const std::string& path) { return Engine::Files::Exists(path); }

int64_t AssetBundleUtil::ReadFileLen(const std::string& path) {
    if (!Engine::Files::Exists(path)) return 0;
    return Engine::Files::Length(path).value_or(0);
}

bool AssetBundleUtil::WriteToFile(const std::string& dirOut, const std::string& fileName, std::span<const uint8_t> data) {
    if (!Engine::Files::CreateFolders(dirOut)) return false;
    std::string path = dirOut;
    if (!path.empty() && path.back() != '/') path += '/';
    path += fileName;
    return Engine::Files::WriteAllBytes(path, data.data(), data.size());
}

bool AssetBundleUtil::WriteToFile(const std::string& dirOut, const std::string& fileName, std::string_view content) {
    return WriteToFile(dirOut, fileName,
                       std::span<const uint8_t>(reinterpret_cast<const uint8_t*>(content.data()), content.size()));
}

bool AssetBundleUtil::CreateDir(const std::string& dir) { return Engine::Files::CreateFolders(dir); }
bool AssetBundleUtil::DeleteDir(const std::string& dir) {
    return !Engine::Files::FolderExists(dir) || Engine::Files::DeleteFolderRecursive(dir);
}
void AssetBundleUtil::DeleteFile(const std::string& path) {
    if (Engine::Files::Exists(path)) Engine::Files::Delete(path);
}

std::vector<std::string> AssetBundleUtil::ReadTextStringList(std::string_view text) {
    std::vector<std::string> lines;
    size_t start = 0;
    while (start < text.size()) {
        size_t end = text.find('\n', start);
        if (end == std::string_view::npos) end = text.size();
        std::string_view line = text.substr(start, end - start);
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        if (line.empty()) break;
        lines.emplace_back(line);
        start = end + 1;
    }
    return lines;
}

std::vector<std::string> AssetBundleUtil::ReadTextStringList(std::span<const uint8_t> textBytes) {
    return ReadTextStringList(std::string_view(reinterpret_cast<const char*>(textBytes.data()), textBytes.size()));
}

AssetBundleUtil::Json AssetBundleUtil::ParseJson(std::string_view text) {
    if (text.size() >= 3 && static_cast<unsigned char>(text[0]) == 0xEF && static_cast<unsigned char>(text[1]) == 0xBB &&
        static_cast<unsigned char>(text[2]) == 0xBF)
        text.remove_prefix(3);
    std::string error;
    std::optional<Json> parsed =
        Engine::ParseOrderedJson(text, error, kMaxJsonDepth, static_cast<size_t>(kMaxListBytes));
    return parsed ? std::move(*parsed) : Json(Json::value_t::discarded);
}

namespace {

// Reads one list element; throws std::runtime_error with the reason when it breaks the format.
AssetMd5FileInfo ReadEntry(const AssetBundleUtil::Json& e) {
    if (!e.is_object()) throw std::runtime_error("an entry is not an object");
    auto size = e.find("size");
    if (size == e.end() || !size->is_number_integer()) throw std::runtime_error("\"size\" is missing or not a whole number");
    // All 64 bits count: a size cut to fewer would let a list pass a file of another size.
    if (size->is_number_unsigned() ? size->get<uint64_t>() > uint64_t(INT64_MAX) : size->get<int64_t>() < 0)
        throw std::runtime_error("\"size\" is out of range");
    AssetMd5FileInfo info;
    info.m_md5FilePath = AssetBundleUtil::ReadJsonKey<std::string>(e, "path");
    info.m_md5Content = AssetBundleUtil::ReadJsonKey<std::string>(e, "md5");
    info.m_contentSize = AssetBundleUtil::ReadJsonKey<int64_t>(e, "size");
    info.m_compress = AssetBundleUtil::ReadJsonKey<int64_t>(e, "com") != 0;
    auto down = e.find("down");
    if (down != e.end()) {
        if (!down->is_number_integer()) throw std::runtime_error("\"down\" is not a whole number");
        info.m_downLoad = AssetBundleUtil::ReadJsonKey<int64_t>(e, "down") == 1;
    }
    info.m_crc = AssetBundleUtil::ReadJsonKey<uint32_t>(e, "crc");
    info.m_md5ExContent = AssetBundleUtil::ReadJsonKey<std::string>(e, "md5_ex");
    info.m_abHash128 = AssetBundleUtil::ReadJsonKey<std::string>(e, "hash128");
    return info;
}

std::string Dump(const AssetBundleUtil::Json& j) { return j.dump(-1, ' ', false, AssetBundleUtil::Json::error_handler_t::replace); }

}  // namespace

std::optional<std::vector<AssetMd5FileInfo>> AssetBundleUtil::ParseAssetMd5List(std::string_view url,
                                                                                 const std::optional<std::string>& content,
                                                                                 std::string& error) {
    auto failed = [&](const char* what) {
        error = std::string(what) + "[" + std::string(url) + "] Content[" + content.value_or("") + "]";
        return std::nullopt;
    };
    if (!content) return failed("parse md5 file failed");
    Json root = ParseJson(*content);
    if (root.is_discarded()) return failed("parse md5 root file failed");
    if (!root.is_object()) return failed("parse md5 file failed");
    auto list = root.find("list");
    if (list == root.end() || !list->is_array()) return failed("parse md5 file failed");
    std::vector<AssetMd5FileInfo> result;
    result.reserve(list->size());
    for (const Json& e : *list) {
        try {
            result.push_back(ReadEntry(e));
        } catch (const std::exception& ex) {
            error = "parse list error, url[" + std::string(url) + "] content[" + Dump(e) + "] err[" + ex.what() + "]";
            return std::nullopt;
        }
    }
    return result;
}

std::optional<std::vector<AssetBundleUtil::Json>> AssetBundleUtil::ReadJsonList(std::string_view url,
                                                                               const std::optional<std::string>& content,
                                                                               std::string& error) {
    Json root = content ? ParseJson(*content) : Json(Json::value_t::discarded);
    if (!root.is_array()) {
        // Text the parser cannot read is told apart from a readable text of the wrong shape.
        const char* what = content && root.is_discarded() ? "parse md5 root file failed" : "parse md5 file failed";
        error = std::string(what) + "[" + std::string(url) + "] Content[" + content.value_or("") + "]";
        return std::nullopt;
    }
    return std::vector<Json>(root.begin(), root.end());
}

AssetRootMetaInfo AssetBundleUtil::ParseRootMeta(const std::optional<std::string>& content) {
    AssetRootMetaInfo meta;
    if (!content) return meta;
    Json root = ParseJson(*content);
    if (root.is_discarded() || !root.is_object()) return meta;
    meta.m_version = ReadJsonKey<std::string>(root, "ver");
    meta.m_platform = ReadJsonKey<std::string>(root, "plat");
    meta.m_isLua = ReadJsonKey<int64_t>(root, "lua") == 1;
    return meta;
}

// ---- AssetBundleFileSet ----

bool AssetBundleFileSet::Load(const std::string& indexDir, std::string& error) {
    m_listFileSet.clear();
    error.clear();
    std::string rootPath = indexDir + std::string(AssetBundleUtil::MD5HASH_FILE_ROOT_NAME);
    std::string parseError;
    auto root = AssetBundleUtil::ParseAssetMd5List(rootPath, AssetBundleUtil::ReadTextFile(rootPath), parseError);
    if (!root) {
        error = m_error = "ParseAssetMd5List " + rootPath + " failed";
        return false;
    }
    for (const AssetMd5FileInfo& index : *root) {
        std::string path = indexDir + index.m_md5FilePath;
        auto list = AssetBundleUtil::IsSafeRelativePath(index.m_md5FilePath)
                        ? AssetBundleUtil::ParseAssetMd5List(path, AssetBundleUtil::ReadTextFile(path), parseError)
                        : std::nullopt;
        if (!list) {
            error = m_error = "read index file failed:" + path;
            return false;
        }
        for (AssetMd5FileInfo& entry : *list) {
            // A path listed twice is a broken list set, reported rather than raised.
            if (!m_allFileSet.emplace(entry.m_md5FilePath, entry).second) {
                error = m_error = "repeated path " + entry.m_md5FilePath + " in " + path;
                return false;
            }
            m_listFileSet.push_back(std::move(entry));
        }
    }
    m_error.clear();
    return true;
}

const AssetMd5FileInfo* AssetBundleFileSet::FindFileInfo(const std::string& md5Path) const {
    auto it = m_allFileSet.find(md5Path);
    return it == m_allFileSet.end() ? nullptr : &it->second;
}

const char* const AssetBundleUtil::kBuildKey =
#include "startup/release/BundleKeyBuildSettings.inc"
    ;

namespace {
std::string& KeyText() {
    static std::string key = AssetBundleUtil::kBuildKey;
    return key;
}
}  // namespace

void AssetBundleUtil::SetKeyText(std::string key) {
    KeyText() = std::move(key);
    s_encKey.clear();
}

const std::vector<uint32_t>& AssetBundleUtil::GetEncodeKey() {
    if (s_encKey.empty()) {
        const std::string& text = KeyText();
        s_encKey = FastXXTEA::ToUInt32Array(
            std::span<const uint8_t>(reinterpret_cast<const uint8_t*>(text.data()), text.size()), false);
    }
    return s_encKey;
}

std::vector<uint8_t>& AssetBundleUtil::EncodeAb(std::vector<uint8_t>& data) {
    FastXXTEA::Doxx(std::span<uint8_t>(data), GetEncodeKey());
    return data;
}

std::vector<uint8_t>& AssetBundleUtil::DecodeAb(std::vector<uint8_t>& data) {
    FastXXTEA::Dexx(std::span<uint8_t>(data), GetEncodeKey());
    return data;
}

}  // namespace WukGame
