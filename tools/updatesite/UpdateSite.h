#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "tools/updatesite/ArchiveWriter.h"

namespace Tools {

// One asset as the lists name it, with the 7z archive that is served for it.
struct SiteEntry {
    std::string path;
    std::string md5;
    uint32_t crc = 0;       // of the unpacked file
    int64_t size = 0;       // of the archive: the download's byte count
    Bytes archive;
    std::string indexList;  // "index_N.bytes"
};

// The files of an asset version: the update server's tree (the root list, the index lists and one 7z
// archive per asset under its list path) and the installed package's copy of the lists.
class UpdateSite {
public:
    // Every asset becomes an entry of the index list its path maps to.
    static std::optional<UpdateSite> Build(const FileMap& assets, std::string version, std::string* error = nullptr);

    const std::string& version() const { return m_version; }
    std::vector<SiteEntry>& entries() { return m_entries; }
    const std::vector<SiteEntry>& entries() const { return m_entries; }
    SiteEntry* Find(const std::string& path);

    // The served tree: "root.bytes", the index lists and the archives, keyed by list path.
    FileMap ServerFiles() const;
    // The lists alone: "root.bytes" and the index lists.
    FileMap ListFiles() const;
    // The installed package's asset folder: the lists, "cab_list.bytes" (the assets' own when they hold
    // one), the stamp and the raw assets.
    FileMap PackageAssetFolder(const FileMap& assets, const std::string& stamp) const;

private:
    std::string m_version;
    std::vector<SiteEntry> m_entries;
};

// An installed package (a zip): "assets/Config.bytes", the streaming files beside it ("assets/<name>") and
// "assets/ab/" with the package asset folder.
std::optional<Bytes> BuildPackage(const FileMap& packageAssetFolder, const std::string& configText,
                                  std::string* error = nullptr, const FileMap& streamingFiles = {});

// The web build's files on the asset server: the asset list "webgl_root.bytes" (each file's path, the
// CRC-32 of its content as its hash and its size) and every file under its download name,
// "<name>_<hash><ext>" of the name without its folder, all in one folder. Two paths that would share a
// download name are an error.
std::optional<FileMap> BuildWebGLSite(const FileMap& files, std::string* error = nullptr);
// The download name of a file of the web build's list.
std::string WebGLDownloadName(const std::string& path, uint32_t hash);

// Every file directly in a folder, by name. A symbolic link is read only when it leads to a file inside
// the folder; one that leads out of it, a file over kMaxFolderFileBytes, or files over kMaxFolderBytes
// together are an error naming the file.
inline constexpr uint64_t kMaxFolderFileBytes = uint64_t(64) << 20;
inline constexpr uint64_t kMaxFolderBytes = uint64_t(512) << 20;
std::optional<FileMap> ReadFolder(const std::filesystem::path& folder, std::string* error = nullptr);

}  // namespace Tools
