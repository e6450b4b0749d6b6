/*
 * Turns a set of assets into the file trees that deliver them, and reads such files from disk.
 * Build packs each asset into its own 7z and records its checksums; ListFiles derives the index
 * lists and the root from those entries, and ServerFiles and PackageAssetFolder add the archives
 * or the plain assets to them. BuildPackage and BuildWebGLSite lay out an application package and
 * a web download folder. ReadFolder loads one folder under size limits. What can fail returns an
 * empty optional and fills error when given.
 */
#include "tools/updatesite/UpdateSite.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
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

// size is the length as served: the archive's for an asset, the text's for an index list. The
// ordered JSON type keeps the keys in this order, so equal input gives equal text and checksums.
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
        // Both checksums cover the plain bytes, while size below is that of the archive, so they
        // describe different data.
        e.md5 = WukGame::AssetBundleUtil::Md5Sum(bytes);
        e.crc = Crc(bytes);
        size_t slash = path.rfind('/');
        // The archive holds the file under its bare name: ui/a.ab is packed as a.ab.
        auto archive = Write7z({{slash == std::string::npos ? path : path.substr(slash + 1), bytes}}, error);
        if (!archive) return std::nullopt;
        e.archive = std::move(*archive);
        e.size = static_cast<int64_t>(e.archive.size());
        e.indexList = WukGame::AssetBundleUtil::MapMd5ListFilePath(path);
        site.m_entries.push_back(std::move(e));
    }
    return site;
}

// The pointer leads into m_entries and holds until that vector changes. Edits made through it show
// in the next ListFiles, which starts from the entries each time.
SiteEntry* UpdateSite::Find(const std::string& path) {
    for (SiteEntry& e : m_entries)
        if (e.path == path) return &e;
    return nullptr;
}

FileMap UpdateSite::ListFiles() const {
    std::map<std::string, Json> lists;
    for (const SiteEntry& e : m_entries) {
        Json& list = lists[e.indexList];
        // The lookup above creates a null value for a new list name; it becomes an object with an
        // empty array before the first entry goes in.
        if (list.is_null()) list = Json{{"list", Json::array()}};
        list["list"].push_back(EntryJson(e.path, e.md5, e.size, e.crc));
    }
    FileMap files;
    Json root{{"ver", m_version}, {"plat", "android"}, {"lua", 0}, {"list", Json::array()}};
    for (auto& [name, list] : lists) {
        // The text is dumped once, and the same bytes are hashed for the root and stored, so the
        // root matches what is served. The lists must therefore be finished before the root.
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

// The entries keep only the archives, so the plain bytes come in again through assets; they must
// be those given to Build, or the checksums in the lists will not match.
FileMap UpdateSite::PackageAssetFolder(const FileMap& assets, const std::string& stamp) const {
    FileMap files = ListFiles();
    // The bundle build's own list when it wrote one; the client reads it as a JSON array of file names.
    Json cabList = Json::array();
    for (auto& [path, bytes] : assets) {
        files[path] = bytes;
        cabList.push_back(path);
    }
    // A list among the assets has been copied by the loop already and is kept.
    if (!assets.count("cab_list.bytes")) files["cab_list.bytes"] = ToBytes(cabList.dump());
    files["asset_time.bytes"] = ToBytes(stamp);
    return files;
}

std::optional<Bytes> BuildPackage(const FileMap& packageAssetFolder, const std::string& configText, std::string* error,
                                  const FileMap& streamingFiles) {
    FileMap zip;
    zip["assets/Config.bytes"] = ToBytes(configText);
    for (auto& [name, bytes] : streamingFiles) zip["assets/" + name] = bytes;
    // Later writes win: a streaming file named ab/x gives way to x of the asset folder, and a
    // streaming Config.bytes replaces the config text.
    for (auto& [name, bytes] : packageAssetFolder) zip["assets/ab/" + name] = bytes;
    // Bundles go in stored: their assets are deflated within already, or stored there so that they are
    // read without inflating.
    return WriteZip(zip, error, [](const std::string& name) {
        // The prefix has 10 characters and the ending 3, so a length over 13 asks for at least one
        // character between them.
        return name.starts_with("assets/ab/") && name.size() > 13 && name.ends_with(".ab");
    });
}

// Drops the folder and puts the hash before the last extension: ui/a.b.png with hash 42 becomes
// a.b_42.png, and a name without a dot gets the hash at its end.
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
        // Since the folder is dropped, a/x.png and b/x.png with the same checksum get one name,
        // and the second would replace the first.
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

namespace {

std::string TooLarge(uint64_t size) {
    return "is " + std::to_string(size) + " bytes, over the " + std::to_string(kMaxFolderFileBytes) + " a file may have";
}

std::string OverTheFolder() {
    return "takes the folder over the " + std::to_string(kMaxFolderBytes) + " bytes its files may have together";
}

// Compares text alone, so both paths must be resolved beforehand. For the folder /srv/a,
// /srv/a/b/x gives b/x and passes; /srv/ab/x gives ../ab/x and fails, though a plain prefix test
// would take it; the folder itself gives a dot and fails.
bool Inside(const std::filesystem::path& path, const std::filesystem::path& folder) {
    const std::filesystem::path rel = path.lexically_relative(folder);
    return !rel.empty() && *rel.begin() != ".." && rel != ".";
}

// The file's bytes, read through one descriptor whose size is checked before anything is read; an
// error names the file.
std::optional<Bytes> ReadChecked(const std::filesystem::path& path, const std::filesystem::path& shown, uint64_t budget,
                                 std::string* error) {
    auto fail = [&](const std::string& why) -> std::optional<Bytes> {
        if (error) *error = shown.string() + ": " + why;
        return std::nullopt;
    };
    // The path may have changed since the listing: O_NOFOLLOW refuses a link put in its place, and
    // O_NONBLOCK keeps the open from waiting on a pipe without a writer, which the type check then
    // turns away.
    const int fd = ::open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (fd < 0) return fail(std::string("cannot be read: ") + std::strerror(errno));
    struct Closer {
        int fd;
        ~Closer() { ::close(fd); }
    } closer{fd};
    struct stat st{};
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) return fail("not a regular file");
    // Checked again on what was opened: the file may have changed since it was listed.
    const auto size = static_cast<uint64_t>(st.st_size);
    if (size > kMaxFolderFileBytes) return fail(TooLarge(size));
    if (size > budget) return fail(OverTheFolder());
    Bytes bytes(static_cast<size_t>(size));
    size_t done = 0;
    // One read may return less than asked, so the loop goes on until the size is reached. A file
    // that shrank gives 0 early and fails; bytes added after the size was taken are not read.
    while (done < bytes.size()) {
        const ssize_t n = ::read(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) return fail(std::string("cannot be read: ") + std::strerror(errno));
        if (n == 0) return fail("ended before its length");
        done += static_cast<size_t>(n);
    }
    return bytes;
}

}  // namespace

// Works in two passes over the top level only: the first lists the files and checks their sizes,
// the second reads them. One refused file fails the whole folder.
std::optional<FileMap> ReadFolder(const std::filesystem::path& folder, std::string* error) {
    std::error_code ec;
    // Link targets are compared with this resolved path, so the folder may itself be reached
    // through a link.
    const std::filesystem::path real = std::filesystem::canonical(folder, ec);
    if (ec) {
        if (error) *error = "cannot list " + folder.string() + ": " + ec.message();
        return std::nullopt;
    }
    // What is served, with the sizes checked before a byte is read.
    std::vector<std::pair<std::string, std::filesystem::path>> listed;
    uint64_t total = 0;
    for (auto it = std::filesystem::directory_iterator(real, ec); !ec && it != std::filesystem::directory_iterator(); it.increment(ec)) {
        const std::filesystem::path item = it->path();
        std::error_code statError;
        const std::filesystem::file_status own = std::filesystem::symlink_status(item, statError);
        std::filesystem::path source = item;
        if (std::filesystem::is_symlink(own)) {
            std::error_code linkError;
            const std::filesystem::path target = std::filesystem::canonical(item, linkError);
            if (linkError) continue;  // leads nowhere
            if (!Inside(target, real)) {
                if (error) *error = (folder / item.filename()).string() + ": a link to " + target.string() + ", outside the folder";
                return std::nullopt;
            }
            // Reading the resolved target lets the open refuse links and still serve this one,
            // under the link's own name.
            source = target;
        }
        if (!std::filesystem::is_regular_file(source, statError)) continue;
        const uint64_t size = std::filesystem::file_size(source, statError);
        const std::filesystem::path shown = folder / item.filename();
        if (!statError && size > kMaxFolderFileBytes) {
            if (error) *error = shown.string() + ": " + TooLarge(size);
            return std::nullopt;
        }
        // A size that cannot be read counts as 0 here; ReadChecked measures the opened file again.
        total += statError ? 0 : size;
        if (total > kMaxFolderBytes) {
            if (error) *error = shown.string() + ": " + OverTheFolder();
            return std::nullopt;
        }
        listed.emplace_back(item.filename().string(), source);
    }
    // A failed step also ends the loop, so this tells a broken listing from a complete one.
    if (ec) {
        if (error) *error = "cannot list " + folder.string() + ": " + ec.message();
        return std::nullopt;
    }
    FileMap files;
    uint64_t budget = kMaxFolderBytes;
    for (const auto& [name, source] : listed) {
        std::optional<Bytes> bytes = ReadChecked(source, folder / name, budget, error);
        if (!bytes) return std::nullopt;
        // ReadChecked refuses a size over the budget, so this cannot wrap, and files that grew
        // since the listing still count in full.
        budget -= bytes->size();
        files[name] = std::move(*bytes);
    }
    return files;
}

}  // namespace Tools
