#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/codec/ResBinReader.h"
#include "engine/Routine.h"
#include "startup/release/AssetMd5FileInfo.h"

namespace WukGame {

class StartupUI;

// The start-up's record of the asset files the client holds and those it must fetch: reads the base
// config, the local lists and version, fetches the server's changed lists, downloads the changed
// files one at a time as 7z archives and installs them into the external asset folder.
//
// Every list path must be a safe relative path, or the update fails before anything is fetched.
// Every download is checked against the size its list gives, and each unpacked file against its
// CRC-32, before anything is installed; installs write a temporary file and rename it, asset files
// first, then the changed index lists, then "root.bytes". Program files (".dll.bytes",
// "libprogram.so") are never fetched. A list or asset request that gets no bytes for
// m_stallTimeout seconds fails, and one that passes its own time-out (m_downloadBaseSeconds plus its
// size at m_minBytesPerSecond) fails too.
class AssetVersionMgr {
public:
    using InfoMap = ProtoBase::ResOrderedMap<std::string, AssetMd5FileInfo>;

    static AssetVersionMgr& Instance();
    // A fresh manager for the next use (tests).
    static void ResetForTests();

    bool Init();
    bool ReadBaseInfo();
    bool LoadLocalAllAssetMd5();
    Engine::Routine DownloadLatestIndex(std::string urlPath);
    Engine::Routine BeginUpdateIndex(std::string urlPath);
    int GetUpdateFileCount() const { return static_cast<int>(m_downAssetMd5Dict.Count()); }
    int64_t GetToUpdateSize() const;
    Engine::Routine BeginUpdateAsset(std::string urlPath, StartupUI* ui);
    // The web build's program files: each address of urlPathList is fetched whole into the download
    // folder under the name at the same place of dllList, then all are installed. Only web addresses
    // and names that stay inside both folders are taken; lists of unequal length fetch nothing.
    Engine::Routine BeginWebGLProgramUpdateAsset(std::vector<std::string> urlPathList, std::vector<std::string> dllList,
                                                 std::vector<int64_t> sizeList, StartupUI* ui);

    bool IsNeedUpdate(const AssetMd5FileInfo& newInfo) const;
    bool CheckFileCrc(const std::string& path, uint32_t expectCrc) const;
    bool ExtractAndWriteDownFile(const std::string& compressDir, const std::string& destDir, const std::string& fileName,
                                 const std::vector<uint8_t>& data);
    std::optional<std::vector<AssetMd5FileInfo>> ParseAssetMd5List(const std::string& url,
                                                                   const std::optional<std::string>& content);
    bool LoadRootBaseInfo(const std::string& content);
    // The web build's root version: its files are always the asset server's, so it never changes.
    static constexpr const char* kWebGLRootVersion = "1.1";
    bool LoadWebGLRootBaseInfo();
    void UpdateWebGLAbVer(const std::string& ver);
    int64_t GetUpdateSize() const;
    static bool CompareAbVersion(const std::string& leftVersion, const std::string& rightVersion);

    const std::string& error() const { return m_error; }
    void SetError(std::string error) { m_error = std::move(error); }
    bool haveErr() const { return !m_error.empty(); }
    std::string assetVersion() const;
    bool isAssetLua() const { return m_localRootMeta.m_isLua; }
    bool scriptUpdated() const { return m_scriptUpdate; }
    static std::string downTempDir();
    static std::string GetDownloadCompressDir();
    static std::string ExternDir();

    const InfoMap& localAssets() const { return m_localAssetMd5Dict; }
    const InfoMap& downloadAssets() const { return m_downAssetMd5Dict; }
    const std::vector<std::string>& downIndexList() const { return m_downIndexList; }
    const AssetRootMetaInfo& localRootMeta() const { return m_localRootMeta; }

    // Seconds without a received byte after which a list or asset request fails.
    int m_stallTimeout = 30;
    // The longest a download of a listed size may take: a base plus its size at the slowest rate
    // taken, so a server that drips bytes cannot hold the update for ever. A list or asset larger than
    // its list says fails as soon as it is.
    int m_downloadBaseSeconds = 60;
    int64_t m_minBytesPerSecond = int64_t(16) << 10;
    // Bytes the archives of one update may unpack to disk in all; the next archive that would pass it
    // is not unpacked and the update fails.
    uint64_t m_unpackBudget = uint64_t(1) << 30;
    // Test hook: the install stops after this many files, as if the process died there (-1: never).
    int m_stopInstallAfter = -1;
    // The install stopped at m_stopInstallAfter.
    bool installStopped() const { return m_installStopped; }

private:
    AssetVersionMgr() = default;
    bool CheckListPaths(const std::vector<AssetMd5FileInfo>& list, const std::string& url);
    // The base config must be a JSON object.
    static bool ParseLocalConfig(const std::string& text);
    // Moves the downloaded files into the external folder in order, with the install texts.
    Engine::Routine InstallDownloaded(std::vector<std::string> finished, StartupUI* ui, bool programFilesOnIos);

    InfoMap m_localAssetMd5Dict;
    std::vector<std::string> m_localIndexList;
    bool m_loadedAllAssetMd5 = false;
    InfoMap m_downAssetMd5Dict;
    std::vector<std::string> m_downIndexList;
    InfoMap m_latestAssetMd5Dict;
    AssetRootMetaInfo m_localRootMeta;
    std::string m_error;
    bool m_inited = false;
    bool m_scriptUpdate = false;
    bool m_installStopped = false;
    uint64_t m_unpackedBytes = 0;
};

}  // namespace WukGame
