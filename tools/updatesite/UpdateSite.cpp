#include "tools/updatesite/UpdateSite.h"

#include <fstream>
#include <map>

#include <nlohmann/json.hpp>

#include "net/crypto/Crc32.h"
#include "startup/release/AssetBundleUtil.h"

namespace Tools {

namespace {

using Json = nlohmann::ordered_json;

uint32_t Crc(const Bytes& bytes) {
    WukGame::Crc32 crc;
    return crc.ComputeChecksum(bytes);
}

Bytes ToBytes(const std::string& text) { return Bytes(text.begin(), text.end()); }

Json EntryJson(const std::string& path, const std::string& md5, int64_t size, uint32_t crc) {
    return Json{{"path", path}, {"md5", md5}, {"size", size}, {"com", 1}, {"crc", crc}};
}

}  // namespace

std::optional<UpdateSite> UpdateSite::Build(const FileMap& assets, std::string version, std::string* error) {
    UpdateSite site;
    site.m_version = std::move(version);
    for (auto& [path, bytes] : assets) {
        SiteEntry e;
        e.path = path;
        e.md5 = WukGame::AssetBundleUtil::Md5Sum(bytes);
        e.crc = Crc(bytes);
        size_t slash = path.rfind('/');
        auto archive = Write7z({{slash == std::string::npos ? path : path.substr(slash + 1), bytes}}, error);
        if (!archive) return std::nullopt;
        e.archive = std::move(*archive);
        e.size = static_cast<int64_t>(e.archive.size());
        e.indexList = WukGame::AssetBundleUtil::MapMd5ListFilePath(path);
        site.m_entries.push_back(std::move(e));
    }
    return site;
}

SiteEntry* UpdateSite::Find(const std::string& path) {
    for (SiteEntry& e : m_entries)
        if (e.path == path) return &e;
    return nullptr;
}

FileMap UpdateSite::ListFiles() const {
    std::map<std::string, Json> lists;
    for (const SiteEntry& e : m_entries) {
        Json& list = lists[e.indexList];
        if (list.is_null()) list = Json{{"list", Json::array()}};
        list["list"].push_back(EntryJson(e.path, e.md5, e.size, e.crc));
    }
    FileMap files;
    Json root{{"ver", m_version}, {"plat", "android"}, {"lua", 0}, {"list", Json::array()}};
    for (auto& [name, list] : lists) {
        Bytes text = ToBytes(list.dump());
        root["list"].push_back(EntryJson(name, WukGame::AssetBundleUtil::Md5Sum(text),
                                         static_cast<int64_t>(text.size()), Crc(text)));
        files[name] = std::move(text);
    }
    files["root.bytes"] = ToBytes(root.dump());
    return files;
}

FileMap UpdateSite::ServerFiles() const {
    FileMap files = ListFiles();
    for (const SiteEntry& e : m_entries) files[e.path] = e.archive;
    return files;
}

FileMap UpdateSite::PackageAssetFolder(const FileMap& assets, const std::string& stamp) const {
    FileMap files = ListFiles();
    // The bundle build's own list when it wrote one; the client reads it as a JSON array of file names.
    Json cabList = Json::array();
    for (auto& [path, bytes] : assets) {
        files[path] = bytes;
        cabList.push_back(path);
    }
    if (!assets.count("cab_list.bytes")) files["cab_list.bytes"] = ToBytes(cabList.dump());
    files["asset_time.bytes"] = ToBytes(stamp);
    return files;
}

std::optional<Bytes> BuildPackage(const FileMap& packageAssetFolder, const std::string& configText, std::string* error,
                                  const FileMap& streamingFiles) {
    FileMap zip;
    zip["assets/Config.bytes"] = ToBytes(configText);
    for (auto& [name, bytes] : streamingFiles) zip["assets/" + name] = bytes;
    for (auto& [name, bytes] : packageAssetFolder) zip["assets/ab/" + name] = bytes;
    // Bundles go in stored: their assets are deflated within already, or stored there so that they are
    // read without inflating.
    return WriteZip(zip, error, [](const std::string& name) {
        return name.starts_with("assets/ab/") && name.size() > 13 && name.ends_with(".ab");
    });
}

std::string WebGLDownloadName(const std::string& path, uint32_t hash) {
    const size_t slash = path.find_last_of("/\\");
    const std::string name = slash == std::string::npos ? path : path.substr(slash + 1);
    const size_t dot = name.find_last_of('.');
    const std::string stem = dot == std::string::npos ? name : name.substr(0, dot);
    const std::string ext = dot == std::string::npos ? std::string() : name.substr(dot);
    return stem + "_" + std::to_string(hash) + ext;
}

std::optional<FileMap> BuildWebGLSite(const FileMap& files, std::string* error) {
    FileMap site;
    Json list = Json::array();
    for (const auto& [path, bytes] : files) {
        const uint32_t hash = Crc(bytes);
        std::string name = WebGLDownloadName(path, hash);
        if (site.count(name) || name == "webgl_root.bytes") {
            if (error) *error = "two files of the web build would be served as " + name + " (" + path + ")";
            return std::nullopt;
        }
        list.push_back(Json{{"path", path}, {"hash", hash}, {"size", static_cast<int64_t>(bytes.size())}});
        site[std::move(name)] = bytes;
    }
    site["webgl_root.bytes"] = ToBytes(Json{{"list", list}}.dump(1));
    return site;
}

std::optional<FileMap> ReadFolder(const std::filesystem::path& folder, std::string* error) {
    std::error_code ec;
    FileMap files;
    for (auto& item : std::filesystem::directory_iterator(folder, ec)) {
        if (!item.is_regular_file()) continue;
        std::ifstream in(item.path(), std::ios::binary);
        Bytes bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        if (!in.good() && !in.eof()) {
            if (error) *error = "cannot read " + item.path().string();
            return std::nullopt;
        }
        files[item.path().filename().string()] = std::move(bytes);
    }
    if (ec) {
        if (error) *error = "cannot list " + folder.string() + ": " + ec.message();
        return std::nullopt;
    }
    return files;
}

}  // namespace Tools
