#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace WukGame {

// One entry of an asset MD5 list: an index list in "root.bytes", an asset file in an index list.
struct AssetMd5FileInfo {
    std::string m_md5FilePath;   // "path", relative to the asset folder
    std::string m_md5Content;    // "md5"
    int64_t m_contentSize = 0;   // "size": bytes of the download, never negative
    bool m_compress = false;     // "com" != 0
    bool m_downLoad = false;     // "down" == 1, or fetched by the updater
    uint32_t m_crc = 0;          // "crc" of the file as written; 0: not compared
    std::string m_md5ExContent;  // "md5_ex"; when the local entry has one, comparisons use it
    std::string m_abHash128;     // "hash128", carried only
};

// The top of "root.bytes".
struct AssetRootMetaInfo {
    std::string m_version;   // "ver"
    std::string m_platform;  // "plat"
    bool m_isLua = false;    // "lua" == 1
};

// A whole two-level set (root list and the index lists it names) read from one folder.
class AssetBundleFileSet {
public:
    // Reads indexDir + "root.bytes" and each index list it names; false with Error() set.
    bool Load(const std::string& indexDir, std::string& error);
    const AssetMd5FileInfo* FindFileInfo(const std::string& md5Path) const;
    const std::vector<AssetMd5FileInfo>& GetAllFileInfo() const { return m_listFileSet; }
    const std::string& Error() const { return m_error; }

private:
    std::vector<AssetMd5FileInfo> m_listFileSet;
    std::map<std::string, AssetMd5FileInfo> m_allFileSet;
    std::string m_error;
};

}  // namespace WukGame
