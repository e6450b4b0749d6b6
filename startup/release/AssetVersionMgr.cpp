#include "startup/release/AssetVersionMgr.h"

#include <algorithm>
#include <charconv>
#include <climits>
#include <memory>
#include <unordered_set>

#include "core/app/BLogger.h"
#include "core/services/BaseConfigInfo.h"
#include "core/services/DPlatform.h"
#include "core/util/NumericCast.h"
#include "engine/Application.h"
#include "engine/Files.h"
#include "engine/WebRequest.h"
#include "net/crypto/Crc32.h"
#include "startup/release/AssetBundleUtil.h"
#include "startup/release/ReleaseUtil.h"
#include "startup/release/SevenZip.h"
#include "startup/release/StartupHooks.h"
#include "startup/release/StartupText.h"
#include "startup/release/StartupUI.h"

namespace WukGame {

namespace {

std::unique_ptr<AssetVersionMgr>& AssetVersionMgrSlot() {
    static std::unique_ptr<AssetVersionMgr> instance;
    return instance;
}

std::string Text(const std::vector<uint8_t>& bytes) { return std::string(bytes.begin(), bytes.end()); }

bool EndsWith(const std::string& s, std::string_view suffix) {
    return s.size() >= suffix.size() && std::string_view(s).substr(s.size() - suffix.size()) == suffix;
}

bool IsProgramFile(const std::string& path) {
    return path.find(".dll.bytes") != std::string::npos || EndsWith(path, "libprogram.so");
}

bool IsWebAddress(const std::string& url) { return url.rfind("http://", 0) == 0 || url.rfind("https://", 0) == 0; }

std::string LastComponent(const std::string& path) {
    size_t slash = path.rfind('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

std::string FolderOf(const std::string& path) {
    size_t slash = path.rfind('/');
    return slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
}

// A GET that fails after stallTimeout seconds without a byte; with a listed size (not negative) it
// also fails past that size and past its time-out.
std::unique_ptr<Engine::WebRequest> SendGet(const std::string& url, int stallTimeout, int64_t listedSize = -1,
                                            int baseSeconds = 0, int64_t minBytesPerSecond = 1) {
    auto request = Engine::WebRequest::Get(url);
    request->SetStallTimeout(stallTimeout);
    if (listedSize >= 0) {
        request->SetMaxBytes(static_cast<uint64_t>(std::max<int64_t>(listedSize, 1)));
        const int64_t seconds = baseSeconds + listedSize / std::max<int64_t>(minBytesPerSecond, 1);
        request->SetTimeout(static_cast<int>(std::min<int64_t>(seconds, INT32_MAX)));
    }
    request->SendWebRequest();
    return request;
}

std::string RequestError(const Engine::WebRequest& request) {
    return request.error().empty() ? std::string("request failed") : request.error();
}

// The base config from the package's streaming assets; an address into the package goes through the
// platform on a device.
std::optional<std::vector<uint8_t>> LoadStreamAsset(const std::string& name) {
    std::string path = Engine::Application::streamingAssetsPath() + "/" + name;
    if (path.find("://") != std::string::npos) {
        // Only the Android package is read through the native layer.
        if (!DPlatform::IsAndroidPlatform() || DPlatform::IsEditorPlatform() || !StartupHooks::LoadStreamAssetFile)
            return std::nullopt;
        auto bytes = StartupHooks::LoadStreamAssetFile(path);
        if (!bytes || bytes->empty()) return std::nullopt;
        return bytes;
    }
    return AssetBundleUtil::ReadFile(path);
}

}  // namespace

AssetVersionMgr& AssetVersionMgr::Instance() {
    if (!AssetVersionMgrSlot()) AssetVersionMgrSlot().reset(new AssetVersionMgr());
    return *AssetVersionMgrSlot();
}

void AssetVersionMgr::ResetForTests() { AssetVersionMgrSlot().reset(); }

std::string AssetVersionMgr::ExternDir() { return AssetBundleUtil::GetExternAssetBundleDir(); }
std::string AssetVersionMgr::downTempDir() { return ReleaseUtil::GetDownTempDir(); }
std::string AssetVersionMgr::GetDownloadCompressDir() { return downTempDir() + "../cdowndir/"; }

std::string AssetVersionMgr::assetVersion() const {
    return BaseConfigInfo::AppVer + "." + m_localRootMeta.m_version;
}

bool AssetVersionMgr::Init() {
    if (m_inited) return true;
    m_error.clear();
    std::string platformName = StartupHooks::GetPlatformName ? StartupHooks::GetPlatformName() : std::string();
    std::string name = platformName.empty() ? "Config.bytes" : "Config_" + platformName + ".bytes";
    std::optional<std::vector<uint8_t>> bytes = LoadStreamAsset(name);
    if (!bytes) return false;
    std::string text = Text(*bytes);
    std::string errorInfo;
    if (!BaseConfigInfo::Init(platformName, text, errorInfo)) {
        m_error = errorInfo;
        return false;
    }
    if (!ParseLocalConfig(text)) {
        m_error = "load resource config failed";
        return false;
    }
    m_inited = true;
    return true;
}

bool AssetVersionMgr::ParseLocalConfig(const std::string& text) {
    auto json = AssetBundleUtil::ParseJson(text);
    return !json.is_discarded() && json.is_object();
}

bool AssetVersionMgr::LoadRootBaseInfo(const std::string& content) {
    m_localRootMeta = AssetBundleUtil::ParseRootMeta(content);
    if (m_localRootMeta.m_version.empty()) {
        m_error = "read local version failed";
        return false;
    }
    BaseConfigInfo::AbVersion = m_localRootMeta.m_version;
    BaseConfigInfo::IsAssetLua = m_localRootMeta.m_isLua;
    return true;
}

bool AssetVersionMgr::ReadBaseInfo() {
    m_error.clear();
    m_localAssetMd5Dict.Clear();
    m_localIndexList.clear();
    m_loadedAllAssetMd5 = false;
    std::string path = ExternDir() + std::string(AssetBundleUtil::MD5HASH_FILE_ROOT_NAME);
    std::optional<std::string> text = AssetBundleUtil::ReadTextFile(path);
    if (!text) {
        m_error = "Read file failed: " + path;
        return false;
    }
    if (!LoadRootBaseInfo(*text)) return false;
    auto list = ParseAssetMd5List(path, text);
    if (!list) return true;  // the parser's text is in m_error
    if (!CheckListPaths(*list, path)) return false;
    for (AssetMd5FileInfo& entry : *list) {
        m_localIndexList.push_back(entry.m_md5FilePath);
        if (!m_localAssetMd5Dict.Add(entry.m_md5FilePath, entry)) {
            m_error = "repeated path " + entry.m_md5FilePath + " in " + path;
            return false;
        }
    }
    return true;
}

bool AssetVersionMgr::LoadLocalAllAssetMd5() {
    if (m_loadedAllAssetMd5) return true;
    m_loadedAllAssetMd5 = true;
    for (const std::string& index : m_localIndexList) {
        std::string path = ExternDir() + index;
        std::optional<std::string> text = AssetBundleUtil::ReadTextFile(path);
        if (!text) {
            m_error = "Read file failed: " + path;
            return false;
        }
        auto list = ParseAssetMd5List(path, text);
        if (!list) continue;
        if (!CheckListPaths(*list, path)) return false;
        for (AssetMd5FileInfo& entry : *list) {
            if (!m_localAssetMd5Dict.Add(entry.m_md5FilePath, entry)) {
                m_error = "repeated path " + entry.m_md5FilePath + " in " + path;
                return false;
            }
        }
    }
    return true;
}

bool AssetVersionMgr::CheckListPaths(const std::vector<AssetMd5FileInfo>& list, const std::string& url) {
    for (const AssetMd5FileInfo& entry : list)
        if (!AssetBundleUtil::IsSafeRelativePath(entry.m_md5FilePath)) {
            m_error = "unsafe path [" + entry.m_md5FilePath + "] in " + url;
            BLogger::Warning("{0}", m_error);
            return false;
        }
    return true;
}

std::optional<std::vector<AssetMd5FileInfo>> AssetVersionMgr::ParseAssetMd5List(const std::string& url,
                                                                                 const std::optional<std::string>& content) {
    return AssetBundleUtil::ParseAssetMd5List(url, content, m_error);
}

bool AssetVersionMgr::IsNeedUpdate(const AssetMd5FileInfo& newInfo) const {
    const AssetMd5FileInfo* local = m_localAssetMd5Dict.Find(newInfo.m_md5FilePath);
    if (!local) return true;
    if (!local->m_md5ExContent.empty()) {
        if (local->m_md5ExContent != newInfo.m_md5ExContent) return true;
    } else if (local->m_md5Content != newInfo.m_md5Content) {
        return true;
    }
    return local->m_compress != newInfo.m_compress;
}

bool AssetVersionMgr::CheckFileCrc(const std::string& path, uint32_t expectCrc) const {
    std::optional<std::vector<uint8_t>> bytes = AssetBundleUtil::ReadFile(path);
    if (!bytes) return false;
    Crc32 crc;
    return crc.ComputeChecksum(*bytes) == expectCrc;
}

bool AssetVersionMgr::ExtractAndWriteDownFile(const std::string& compressDir, const std::string& destDir,
                                              const std::string& fileName, const std::vector<uint8_t>& data) {
    std::string archivePath = compressDir + fileName;
    if (!Engine::Files::WriteAllBytes(archivePath, data)) {
        m_error = "WriteToFile: " + archivePath + " failed";
        return false;
    }
    // Only the file named like the list path's last step is taken, into the folder of its list path.
    std::string outDir = destDir + FolderOf(fileName);
    const std::string entry = LastComponent(fileName);
    // What the archive says it holds must fit what is left of the update's budget before a byte is
    // unpacked; what it did unpack counts against the budget after.
    const uint64_t left = m_unpackBudget > m_unpackedBytes ? m_unpackBudget - m_unpackedBytes : 0;
    std::optional<uint64_t> declared = SevenZip::DeclaredSize(archivePath, entry, left);
    int32_t result = SevenZip::kTooLarge;
    if (declared && *declared <= left) {
        result = StartupHooks::Decompress7zip ? StartupHooks::Decompress7zip(archivePath, outDir, false, false, entry)
                                              : SevenZip::Extract(archivePath, outDir, false, entry);
    } else if (!declared) {
        result = SevenZip::kDamaged;
    }
    AssetBundleUtil::DeleteFile(archivePath);
    if (result == 1) {
        const int64_t written = AssetBundleUtil::ReadFileLen(outDir + entry);
        m_unpackedBytes += written > 0 ? static_cast<uint64_t>(written) : 0;
        if (m_unpackedBytes > m_unpackBudget) {
            AssetBundleUtil::DeleteFile(outDir + entry);
            result = SevenZip::kTooLarge;
        }
    }
    if (result == SevenZip::kTooLarge) BLogger::Warning("{0} unpacks past the update's budget of {1} bytes", fileName, m_unpackBudget);
    if (result != 1) {
        m_error = StartupText(StartupTextDefine::ID_STARTUP_UPDATE_EXTRACT_DOWNFILE_FAILED, {fileName, std::to_string(result)});
        if (m_error.empty()) m_error = "extract " + fileName + " failed: " + std::to_string(result);
        return false;
    }
    return true;
}

Engine::Routine AssetVersionMgr::DownloadLatestIndex(std::string urlPath) {
    m_downIndexList.clear();
    m_downAssetMd5Dict.Clear();
    m_latestAssetMd5Dict.Clear();
    const std::string temp = downTempDir();
    ReleaseUtil::DeleteFolder(temp);
    if (!IsWebAddress(urlPath)) {
        m_error = StartupText(StartupTextDefine::ID_STARTUP_UPDATE_READ_LOCAL_FAILED, {"1", "unsupported address"});
        if (m_error.empty()) m_error = "unsupported asset address: " + urlPath;
        co_return;
    }
    const std::string rootUrl = urlPath + "/" + std::string(AssetBundleUtil::MD5HASH_FILE_ROOT_NAME);
    auto request = SendGet(rootUrl, m_stallTimeout);
    co_await *request;
    m_error.clear();
    if (!request->error().empty()) {
        BLogger::Warning("www request failed, Url:{0}, error:{1}", rootUrl, request->error());
        m_error = StartupText(StartupTextDefine::ID_STARTUP_UPDATE_READ_LOCAL_FAILED, {"1", RequestError(*request)});
        if (m_error.empty()) m_error = "read " + rootUrl + " failed: " + RequestError(*request);
        co_return;
    }
    std::string rootText = request->text();
    std::string parseError;
    auto root = AssetBundleUtil::ParseAssetMd5List(rootUrl, rootText, parseError);
    if (!root) {
        BLogger::Warning("ParseAssetMd5List, Url:{0}", rootUrl);
        m_error = StartupText(StartupTextDefine::ID_STARTUP_UPDATE_READ_LOCAL_FAILED_NO_ERRORCODE, {"2"});
        if (m_error.empty()) m_error = parseError;
        co_return;
    }
    if (!CheckListPaths(*root, rootUrl)) co_return;
    std::string rootPath = temp + std::string(AssetBundleUtil::MD5HASH_FILE_ROOT_NAME);
    if (!Engine::Files::WriteAllText(rootPath, rootText)) {
        BLogger::Warning("Write root file failed");
        m_error = StartupText(StartupTextDefine::ID_STARTUP_UPDATE_WRITE_FAILED, {rootPath});
        if (m_error.empty()) m_error = "write " + rootPath + " failed";
        co_return;
    }
    std::unordered_set<std::string> seenIndex;
    for (AssetMd5FileInfo& index : *root) {
        if (!IsNeedUpdate(index)) continue;
        if (!seenIndex.insert(index.m_md5FilePath).second) {
            m_error = "repeated path " + index.m_md5FilePath + " in " + rootUrl;
            co_return;
        }
        m_downIndexList.push_back(index.m_md5FilePath);
        const std::string url = urlPath + "/" + index.m_md5FilePath;
        auto indexRequest = SendGet(url, m_stallTimeout, index.m_contentSize, m_downloadBaseSeconds, m_minBytesPerSecond);
        co_await *indexRequest;
        if (!indexRequest->error().empty()) {
            BLogger::Warning("update [{0}] failed[{1}]", url, indexRequest->error());
            m_error = "读取资源配置文件失败(3)[" + RequestError(*indexRequest) + "]";
            co_return;
        }
        const std::vector<uint8_t>& body = indexRequest->data();
        const std::string path = temp + index.m_md5FilePath;
        if (static_cast<int64_t>(body.size()) != index.m_contentSize) {
            m_error = "size of " + url + " is " + std::to_string(body.size()) + ", the list says " +
                      std::to_string(index.m_contentSize);
            co_return;
        }
        if (!Engine::Files::WriteAllBytes(path, body)) {
            m_error = StartupText(StartupTextDefine::ID_STARTUP_UPDATE_WRITE_FAILED, {path});
            if (m_error.empty()) m_error = "write " + path + " failed";
            co_return;
        }
        if (index.m_crc != 0 && !CheckFileCrc(path, index.m_crc)) {
            m_error = StartupText(StartupTextDefine::ID_STARTUP_UPDATE_CRC_CHECK_FAILED, {path});
            if (m_error.empty()) m_error = "crc check of " + path + " failed";
            co_return;
        }
        index.m_downLoad = true;
        auto list = ParseAssetMd5List(url, Text(body));
        if (!list) co_return;
        if (!CheckListPaths(*list, url)) co_return;
        for (AssetMd5FileInfo& entry : *list)
            if (!m_latestAssetMd5Dict.Add(entry.m_md5FilePath, entry)) {
                m_error = "repeated path " + entry.m_md5FilePath + " in " + url;
                co_return;
            }
    }
}

Engine::Routine AssetVersionMgr::BeginUpdateIndex(std::string) {
    if (haveErr()) co_return;
    for (const auto& [path, entry] : m_latestAssetMd5Dict) {
        if (!IsNeedUpdate(entry) || m_downAssetMd5Dict.ContainsKey(path)) continue;
        if (IsProgramFile(path)) {
            // Downloaded program code is never installed.
            BLogger::Warning("program file not fetched: {0}", path);
            continue;
        }
        m_downAssetMd5Dict.Add(path, entry);
    }
    co_return;
}

int64_t AssetVersionMgr::GetToUpdateSize() const {
    int64_t total = 0;
    for (const auto& [path, entry] : m_downAssetMd5Dict) total += entry.m_contentSize;
    return total;
}

int64_t AssetVersionMgr::GetUpdateSize() const {
    int64_t total = 0;
    for (const auto& [path, entry] : m_downAssetMd5Dict) {
        const AssetMd5FileInfo* local = m_localAssetMd5Dict.Find(path);
        bool differs = !local || (!local->m_md5ExContent.empty() ? local->m_md5ExContent != entry.m_md5ExContent
                                                                 : local->m_md5Content != entry.m_md5Content);
        if (differs) total += entry.m_contentSize;
    }
    return total;
}

Engine::Routine AssetVersionMgr::BeginUpdateAsset(std::string urlPath, StartupUI* ui) {
    co_await Engine::NextFrame{};
    const std::string temp = downTempDir();
    const std::string compress = GetDownloadCompressDir();
    m_unpackedBytes = 0;
    float size = 0;
    const float total = static_cast<float>(std::max<int64_t>(1, GetToUpdateSize()));
    std::vector<std::string> finished;
    if (ui) {
        ui->ShowProgressBar(true);
        ui->ShowDownInfo(0, total, true, 0, true);
    }
    std::vector<std::string> paths;
    for (const auto& [path, entry] : m_downAssetMd5Dict) paths.push_back(path);
    for (const std::string& path : paths) {
        AssetMd5FileInfo& entry = m_downAssetMd5Dict.GetOrAdd(path);
        if (ui) ui->ShowDownInfo(size, total, true, 0, false);
        if (entry.m_crc != 0 && AssetBundleUtil::IsFileExist(temp + path) && CheckFileCrc(temp + path, entry.m_crc)) {
            // A file unpacked by an earlier try lies on the disk too: it counts against the budget.
            const int64_t kept = AssetBundleUtil::ReadFileLen(temp + path);
            m_unpackedBytes += kept > 0 ? static_cast<uint64_t>(kept) : 0;
            if (m_unpackedBytes > m_unpackBudget) {
                BLogger::Warning("{0} unpacks past the update's budget of {1} bytes", path, m_unpackBudget);
                m_error = StartupText(StartupTextDefine::ID_STARTUP_UPDATE_EXTRACT_DOWNFILE_FAILED, {path, std::to_string(SevenZip::kTooLarge)});
                if (m_error.empty()) m_error = "extract " + path + " failed: " + std::to_string(SevenZip::kTooLarge);
                co_return;
            }
            finished.push_back(path);
            entry.m_downLoad = true;
            size += static_cast<float>(entry.m_contentSize);
            if (ui) {
                auto [value, maxValue] = ProgressValues(size, total);
                ui->SetProgress(value, maxValue, false);
                ui->ShowDownInfo(size, total, true, 0, false);
            }
            co_await Engine::NextFrame{};
            continue;
        }
        if (ui) ui->BeginDownload();
        auto request = SendGet(urlPath + "/" + path, m_stallTimeout, entry.m_contentSize, m_downloadBaseSeconds,
                               m_minBytesPerSecond);
        co_await *request;
        if (!request->error().empty()) {
            m_error = StartupText(StartupTextDefine::ID_STARTUP_UPDATE_ASSET_DOWNLOAD_FAILED, {RequestError(*request), path});
            if (m_error.empty()) m_error = "download " + path + " failed: " + RequestError(*request);
            BLogger::Warning("download file:{0} failed:{1}", path, request->error());
            co_return;
        }
        const std::vector<uint8_t>& body = request->data();
        if (static_cast<int64_t>(body.size()) != entry.m_contentSize) {
            m_error = "size of " + path + " is " + std::to_string(body.size()) + ", the list says " +
                      std::to_string(entry.m_contentSize);
            BLogger::Warning("{0}", m_error);
            co_return;
        }
        if (!ExtractAndWriteDownFile(compress, temp, path, body)) {
            m_error = StartupText(StartupTextDefine::ID_STARTUP_DECOMPRESS_FAILED, {path});
            if (m_error.empty()) m_error = "解压文件" + path + "失败，请点击重试!";
            co_return;
        }
        if (entry.m_crc != 0 && !CheckFileCrc(temp + path, entry.m_crc)) {
            AssetBundleUtil::DeleteFile(temp + path);
            m_error = StartupText(StartupTextDefine::ID_STARTUP_CHECKCRC_FAILED, {path});
            if (m_error.empty()) m_error = "文件(" + path + ")校验错误，请点击重试!";
            co_return;
        }
        finished.push_back(path);
        entry.m_downLoad = true;
        size += static_cast<float>(body.size());
        if (ui) {
            auto [value, maxValue] = ProgressValues(size, total);
            ui->SetProgress(value, maxValue, false);
        }
        if (ui) ui->ShowDownInfo(size, total, true, static_cast<float>(body.size()), false);
    }
    if (ui) ui->ShowDownInfo(0, 0, false, 0, false);
    finished.insert(finished.end(), m_downIndexList.begin(), m_downIndexList.end());
    finished.emplace_back(AssetBundleUtil::MD5HASH_FILE_ROOT_NAME);

    co_await InstallDownloaded(std::move(finished), ui, true);
}

Engine::Routine AssetVersionMgr::InstallDownloaded(std::vector<std::string> finished, StartupUI* ui,
                                                   bool programFilesOnIos) {
    const std::string temp = downTempDir();
    const std::string extern_ = ExternDir();
    const size_t names = finished.size();
    size_t copied = 0;
    for (const std::string& name : finished) {
        if (m_stopInstallAfter >= 0 && copied >= static_cast<size_t>(m_stopInstallAfter)) {
            m_installStopped = true;
            co_return;
        }
        // Moved, not copied: the update never lies on the disk twice, and a rename replaces the old file
        // whole. A copy by temporary file and rename is the fallback when the folders cannot rename.
        if (!Engine::Files::Move(temp + name, extern_ + name)) {
            std::optional<std::vector<uint8_t>> bytes = Engine::Files::ReadAllBytes(temp + name);
            if (!bytes || !Engine::Files::WriteAtomic(extern_ + name, bytes->data(), bytes->size())) {
                m_error = "copy file failed: " + extern_ + name;
                co_return;
            }
        }
        if (ui) ui->ShowText(StartupText(StartupTextDefine::ID_STARTUP_UPDATE_ASSET_INSTALL_PROGRESS,
                                         {std::to_string(copied * 100 / names)}));
        ++copied;
        if (ui) ui->SetProgress(static_cast<uint32_t>(copied), static_cast<uint32_t>(names), false);
        if (IsProgramFile(name) && (programFilesOnIos || !DPlatform::IsIosPlatform())) m_scriptUpdate = true;
        co_await Engine::NextFrame{};
    }
    if (ui) {
        ui->ShowProgressBar(false);
        ui->ShowText(StartupText(StartupTextDefine::ID_STARTUP_UPDATE_ASSET_SUCCESS));
    }
}

Engine::Routine AssetVersionMgr::BeginWebGLProgramUpdateAsset(std::vector<std::string> urlPathList,
                                                              std::vector<std::string> dllList,
                                                              std::vector<int64_t> sizeList, StartupUI* ui) {
    co_await Engine::NextFrame{};
    if (dllList.size() != urlPathList.size() || sizeList.size() != urlPathList.size()) {
        m_error = "Webgl program lists differ in length";
        BLogger::Warning("{0}", m_error);
        co_return;
    }
    for (size_t i = 0; i < urlPathList.size(); ++i)
        if (!IsWebAddress(urlPathList[i]) || !AssetBundleUtil::IsSafeRelativePath(dllList[i])) {
            m_error = "unsafe program file [" + dllList[i] + "] at " + urlPathList[i];
            BLogger::Warning("{0}", m_error);
            co_return;
        }
    const std::string arch = StartupHooks::GetArchName ? StartupHooks::GetArchName() : std::string();
    // A native library built for another architecture is neither counted nor fetched.
    auto wanted = [&arch](const std::string& name) {
        return !EndsWith(name, ".so") || name.find(arch) != std::string::npos;
    };
    int64_t total = 0;
    for (size_t i = 0; i < dllList.size(); ++i)
        if (wanted(dllList[i])) total += sizeList[i];
    if (ui) {
        ui->ShowProgressBar(true);
        ui->ShowDownInfo(1048576, static_cast<float>(total), true, 1048576, true);
    }
    const std::string temp = downTempDir();
    float size = 0;
    std::vector<std::string> finished;
    for (size_t i = 0; i < urlPathList.size(); ++i) {
        const std::string& name = dllList[i];
        if (!wanted(name)) continue;
        if (ui) ui->BeginDownload();
        auto request = SendGet(urlPathList[i], m_stallTimeout);
        co_await *request;
        if (!request->error().empty()) {
            m_error = StartupText(StartupTextDefine::ID_STARTUP_UPDATE_ASSET_DOWNLOAD_FAILED, {RequestError(*request), name});
            if (m_error.empty()) m_error = "download " + name + " failed: " + RequestError(*request);
            BLogger::Warning("Webgl download file:{0} failed:{1}", name, request->error());
            co_return;
        }
        const std::vector<uint8_t>& body = request->data();
        if (!Engine::Files::WriteAllBytes(temp + name, body)) {
            m_error = "Webgl WriteToFile: " + temp + name + " failed";
            co_return;
        }
        finished.push_back(name);
        size += static_cast<float>(body.size());
        if (ui) ui->ShowDownInfo(size, static_cast<float>(total), true, static_cast<float>(body.size()), false);
    }
    if (ui) ui->ShowDownInfo(0, 0, false, 0, false);
    // On iOS the program files are installed but never mark the update as one of program code.
    co_await InstallDownloaded(std::move(finished), ui, false);
}

bool AssetVersionMgr::LoadWebGLRootBaseInfo() {
    m_localRootMeta.m_version = kWebGLRootVersion;
    m_localRootMeta.m_isLua = false;
    BaseConfigInfo::AbVersion = m_localRootMeta.m_version;
    BaseConfigInfo::IsAssetLua = false;
    return true;
}

void AssetVersionMgr::UpdateWebGLAbVer(const std::string& ver) {
    m_localRootMeta.m_version = ver;
    BaseConfigInfo::AbVersion = ver;
}

bool AssetVersionMgr::CompareAbVersion(const std::string& leftVersion, const std::string& rightVersion) {
    auto split = [](const std::string& v, std::string& a, std::string& b) {
        size_t dot = v.find('.');
        if (dot == std::string::npos || v.find('.', dot + 1) != std::string::npos) return false;
        a = v.substr(0, dot);
        b = v.substr(dot + 1);
        return true;
    };
    std::string l1, l2, r1, r2;
    if (!split(leftVersion, l1, l2) || !split(rightVersion, r1, r2)) return false;
    // Each part whole, as a 32-bit integer: "1a" is no number.
    auto number = [](const std::string& part, int32_t& value) {
        const char* begin = part.data();
        const char* end = begin + part.size();
        if (begin != end && *begin == '+') ++begin;
        auto [ptr, ec] = std::from_chars(begin, end, value);
        return ec == std::errc() && ptr == end && begin != end;
    };
    int32_t a1 = 0, a2 = 0, b1 = 0, b2 = 0;
    const std::pair<const std::string*, int32_t*> parts[] = {{&l1, &a1}, {&l2, &a2}, {&r1, &b1}, {&r2, &b2}};
    for (const auto& [part, value] : parts) {
        if (!number(*part, *value)) {
            BLogger::Warning("catch compare exception {0}", "not an integer: " + *part);
            return true;
        }
    }
    if (a1 == b1) return a2 >= b2;
    return a1 >= b1;
}

}  // namespace WukGame
