/*
 * Downloads the JSON list of asset files, indexes it by path and answers the download address of a
 * listed file. Load fetches the text and passes it to ParseAssetList, which gives back the whole
 * list or an error, so the members are filled only from a list that parsed to its end.
 * VfsWebGLFsDriver looks paths up through FindFileInfo over a bare pointer, so the set must
 * outlive the driver and be loaded before a lookup can succeed. The instant-game switch must be on
 * both while parsing and while looking up for a 128-bit hash to come through.
 */
#include "platform/webgl/WebGLAssetFileSet.h"

#include <algorithm>
#include <cstdint>
#include <stdexcept>
#include <utility>

#include <nlohmann/json.hpp>

#include "core/app/BLogger.h"
#include "core/app/GameCoreConfig.h"
#include "core/util/StringFormat.h"
#include "core/util/Utf16.h"
#include "engine/JsonParse.h"
#include "engine/WebRequest.h"

namespace WebGLMiniGame {

using KyvGame::StringFormat;
using WukGame::GameCoreConfig;

namespace {

// Outside text quoted in an error: its head only, so a list of megabytes does not fill the log.
constexpr size_t kQuotedMax = 128;

std::string Quoted(const std::string& text) {
    // A text of exactly 128 bytes is still quoted whole; a longer one ends with its full byte
    // count.
    if (text.size() <= kQuotedMax) return text;
    return text.substr(0, KyvGame::Utf8HeadBytes(text, kQuotedMax)) + StringFormat::Format("...({0} bytes)", text.size());
}

// Both letter cases count as digits; -1 marks any other character, so callers must test the sign
// before using the value.
int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// An integer of the list; absent or not an integer reads 0, anything else but a number fails.
int64_t ReadListInteger(const nlohmann::json& entry, const char* key) {
    auto it = entry.find(key);
    if (it == entry.end() || it->is_null()) return 0;
    // Floats are sorted out before the integer test: 1.5 reads 0, while a text such as "7" goes on
    // to the throw below.
    if (it->is_number_float()) return 0;
    if (!it->is_number_integer()) throw std::runtime_error(std::string("\"") + key + "\" is not a number");
    // A 32-bit value, written signed or unsigned.
    const bool fits = it->is_number_unsigned() ? it->get<uint64_t>() <= UINT32_MAX : it->get<int64_t>() >= INT32_MIN;
    // The accepted range runs from -2147483648 to 4294967295. The signed branch checks only the
    // lower bound because the JSON parser stores non-negative integers as unsigned.
    if (!fits) throw std::runtime_error(std::string("\"") + key + "\" is out of range");
    return it->get<int64_t>();
}

WebGLAssetFileInfo ReadEntry(const nlohmann::json& entry) {
    if (!entry.is_object()) throw std::runtime_error("the entry is not an object");
    auto path = entry.find("path");
    if (path == entry.end() || !path->is_string()) throw std::runtime_error("\"path\" is not a text");
    WebGLAssetFileInfo info;
    info.m_assetPath = path->get<std::string>();
    // The cast wraps modulo 2^32, so -1 and 4294967295 in the list give the same hash.
    info.m_hash = static_cast<uint32_t>(ReadListInteger(entry, "hash"));
    info.m_contentSize = static_cast<int32_t>(static_cast<uint32_t>(ReadListInteger(entry, "size")));
    if (GameCoreConfig::s_runInstant) {
        auto hash128 = entry.find("hash128");
        if (hash128 != entry.end() && !hash128->is_null()) {
            if (!hash128->is_string()) throw std::runtime_error("\"hash128\" is not a text");
            const std::string& text = hash128->get_ref<const std::string&>();
            // An empty text counts as no hash and leaves zero; any other text must parse, or the
            // entry fails.
            if (!text.empty()) {
                std::optional<Hash128> parsed = ParseHash128(text);
                if (!parsed) throw std::runtime_error("\"hash128\" is not a 128-bit hash");
                info.m_hash128 = *parsed;
            }
        }
    }
    return info;
}

}  // namespace

std::optional<Hash128> ParseHash128(std::string_view text) {
    // With the length settled here, the loop can index all 32 characters without a further check.
    if (text.size() != 32) return std::nullopt;
    Hash128 h{};
    for (size_t i = 0; i < 32; ++i) {
        int d = HexDigit(text[i]);
        if (d < 0) return std::nullopt;
        uint64_t& part = h[i < 16 ? 0 : 1];
        // Sixteen digits of four bits fill one half exactly, so nothing is shifted out:
        // "0001020304050607" ends as 0x0001020304050607.
        part = (part << 4) | static_cast<uint64_t>(d);
    }
    return h;
}

// The address is taken by value because the routine suspends at the request; a reference could
// outlive the caller's string.
Engine::Routine WebGLAssetFileSet::Load(std::string rootUrlPath) {
    m_error.reset();
    std::unique_ptr<Engine::WebRequest> request = Engine::WebRequest::Get(rootUrlPath);
    request->SendWebRequest();
    co_await *request;
    if (!request->error().empty()) {
        m_error = StringFormat::Format("load root failed: {0}, error: {1}", rootUrlPath, request->error());
        co_return;
    }
    std::string error;
    std::optional<std::vector<WebGLAssetFileInfo>> list = ParseAssetList(rootUrlPath, request->text(), error);
    // The parsed entries own their strings, so the response can go before the set is filled.
    request.reset();
    if (!list || !error.empty()) {
        m_error = StringFormat::Format("ParseAssetMd5List root data failed: {0}", error);
        co_return;
    }
    for (WebGLAssetFileInfo& info : *list) {
        // The map gets its copy first; moving into the vector first would leave an emptied path to
        // use as the key.
        m_allFileSet[info.m_assetPath] = info;
        m_listFileSet.push_back(std::move(info));
    }
}

std::optional<std::vector<WebGLAssetFileInfo>> WebGLAssetFileSet::ParseAssetList(const std::string& url,
                                                                                 const std::string& content,
                                                                                 std::string& error) {
    error.clear();
    std::string jsonError;
    std::optional<nlohmann::json> parsed = Engine::ParseJson(content, jsonError);
    if (!parsed) {
        error = StringFormat::Format("parse md5 root file failed[{0}] Content[{1}]", url, Quoted(content));
        return std::nullopt;
    }
    const nlohmann::json& root = *parsed;
    // For a root that is no object, end() stands in; the test below checks is_object first, so the
    // iterator is dereferenced only after a successful find.
    auto list = root.is_object() ? root.find("list") : root.end();
    if (!root.is_object() || list == root.end() || !list->is_array()) {
        error = StringFormat::Format("parse md5 file failed[{0}] Content[{1}]", url, Quoted(content));
        return std::nullopt;
    }
    std::vector<WebGLAssetFileInfo> out;
    // The reservation stops at 65536 entries, so a huge list does not claim its memory up front;
    // the vector still grows past that.
    out.reserve(std::min<size_t>(list->size(), 1 << 16));
    std::map<std::string, bool> seen;
    for (size_t i = 0; i < list->size(); ++i) {
        try {
            WebGLAssetFileInfo info = ReadEntry((*list)[i]);
            // emplace reports false for a path already seen. This has to come before the move
            // below, which empties the path.
            if (!seen.emplace(info.m_assetPath, true).second) throw std::runtime_error("the path is listed twice");
            out.push_back(std::move(info));
        } catch (const std::exception& e) {
            // The replace handler matters here: with the default one, dump throws on bytes that
            // are not valid UTF-8, and that exception would escape from this catch block.
            const std::string element = (*list)[i].dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
            error = StringFormat::Format("parse list error, url[{0}] content[{1}] err[{2}]", url, Quoted(element), e.what());
            return std::nullopt;
        }
    }
    return out;
}

// The pointer leads into the map, whose nodes stay in place as others are added, so it holds as
// long as the set does. A later Load listing the same path overwrites the entry behind it.
const WebGLAssetFileInfo* WebGLAssetFileSet::FindFileInfo(const std::string& md5Path) const {
    auto it = m_allFileSet.find(md5Path);
    return it == m_allFileSet.end() ? nullptr : &it->second;
}

VfsWebGLFsDriver::VfsWebGLFsDriver(std::string baseUrl, const WebGLAssetFileSet* fileSet)
    : m_baseUrl(std::move(baseUrl)), m_fileSet(fileSet) {}

std::unique_ptr<WukGame::IVfsFileReader> VfsWebGLFsDriver::OpenReader(const std::string& fileName, std::string&) {
    WukGame::BLogger::Warning("not support OpenReader : {0}", fileName);
    return nullptr;
}

// A driver without a file set answers as if nothing were listed; the error text is left untouched.
bool VfsWebGLFsDriver::IsFileExist(const std::string& fileName, std::string&) {
    return m_fileSet != nullptr && m_fileSet->FindFileInfo(fileName) != nullptr;
}

std::optional<std::string> VfsWebGLFsDriver::GetWWWPath(const std::string& fileName, Hash128& hash128) {
    // Zeroed before the lookup, so a file that is not listed leaves no hash of an earlier call
    // behind.
    hash128 = Hash128{};
    const WebGLAssetFileInfo* info = m_fileSet ? m_fileSet->FindFileInfo(fileName) : nullptr;
    if (info == nullptr) return std::nullopt;
    // Only the last path part goes into the address: "ui/common/panel.ab" with hash 123 becomes
    // "panel_123.ab".
    size_t slash = fileName.find_last_of("/\\");
    std::string name = slash == std::string::npos ? fileName : fileName.substr(slash + 1);
    // The dot is sought in the name alone, so one in a directory does not count. "a.b.ab" splits
    // into "a.b" and ".ab"; "noext" keeps an empty extension.
    size_t dot = name.find_last_of('.');
    std::string ext = dot == std::string::npos ? std::string() : name.substr(dot);
    std::string stem = dot == std::string::npos ? name : name.substr(0, dot);
    std::string downloadName = StringFormat::Format("{0}_{1}{2}", stem, info->m_hash, ext);
    if (GameCoreConfig::s_runInstant) hash128 = info->m_hash128;
    std::string url = m_baseUrl;
    if (!url.empty() && url.back() != '/') url += '/';
    return url + downloadName;
}

}  // namespace WebGLMiniGame
