/*
 * Compares the package's build stamp with the one in the external folder and, when they differ,
 * replaces the lists out there with the package's. CheckNeedPrepare has to run first, since it
 * sets the flag StartPrepareAb acts on; that one empties the folder, has PrepareIndexFile copy and
 * read the lists, and copies the stamp at the end. The copying goes through CopyFile, which
 * reports by setting m_error instead of returning a result, so callers look at IsHaveErr after
 * waiting for it. No step clears m_error: after a failure the instance stays failed. The program
 * file routines use the same folder and the same error.
 */
#include "startup/release/AssetBundlePrepare.h"

#include <memory>
#include <string>
#include <vector>

#include "core/app/BLogger.h"
#include "core/services/DPlatform.h"
#include "engine/Application.h"
#include "engine/Files.h"
#include "engine/WebRequest.h"
#include "startup/release/AssetBundleUtil.h"
#include "startup/release/ReleaseUtil.h"
#include "startup/release/StartupUI.h"

namespace WukGame {

namespace {

// Joins without a separator, so the external folder's path has to end in a slash.
std::string ExternFile(std::string_view name) { return AssetBundlePrepare::destAbDir() + std::string(name); }

}  // namespace

void AssetBundlePrepare::ResetForTests() {
    // Asked first because Instance() would otherwise make an object just to destroy it.
    if (HasInstance()) {
        if (AssetBundlePrepare* prepare = Instance()) Engine::DestroyImmediate(prepare->sceneObject());
    }
    BBehaviourSingleton<AssetBundlePrepare>::ResetForTests();
}

// Gives an address for a web request, not a file path. The Android path gets no scheme because it
// already carries one, while the others need theirs added. Each known platform's result ends in a
// slash, so a file name can follow directly.
std::string AssetBundlePrepare::systemAbDir() {
    if (DPlatform::IsPcOrEditorPlatform()) return "file:///" + Engine::Application::dataPath() + "/../ab_enc/ab/";
    if (DPlatform::IsAndroidPlatform()) return Engine::Application::streamingAssetsPath() + "/ab/";
    if (DPlatform::IsIosPlatform()) return "file://" + Engine::Application::streamingAssetsPath() + "/ab/";
    return {};
}

std::string AssetBundlePrepare::destAbDir() { return AssetBundleUtil::GetExternAssetBundleDir(); }

void AssetBundlePrepare::DeleteFolder(const std::string& dir) { ReleaseUtil::DeleteFolder(dir); }

Engine::Routine AssetBundlePrepare::CheckNeedPrepare() {
    std::optional<std::string> local = AssetBundleUtil::ReadTextFile(ExternFile(AssetBundleUtil::ASSET_TIMESTMP));
    // A missing or empty stamp means that no copy was completed here, so the package need not be
    // asked.
    if (!local || local->empty()) {
        m_isNeedPrepare = true;
        co_return;
    }
    auto request = Engine::WebRequest::Get(systemAbDir() + std::string(AssetBundleUtil::ASSET_TIMESTMP));
    request->SendWebRequest();
    co_await *request;
    // The flag keeps its value and the error is set, so a following StartPrepareAb does nothing
    // and the external folder stays as it is.
    if (!request->error().empty()) {
        m_error = request->error();
        co_return;
    }
    std::string package = request->text();
    // Any difference counts, not just a newer stamp: s2 outside and s1 in the package also leads
    // to a new copy.
    m_isNeedPrepare = package.empty() || package != *local;
}

Engine::Routine AssetBundlePrepare::StartPrepareAb(StartupUI* process) {
    if (IsHaveErr() || !m_isNeedPrepare) co_return;
    // The old stamp goes with the other files. If the copying then breaks off, the next start
    // finds no stamp and begins again.
    DeleteFolder(destAbDir());
    if (process) {
        process->SetProgress(0, 1, false);
        process->ShowProgressBar(true);
    }
    // Gives the progress bar a frame to appear before the reads begin.
    co_await Engine::NextFrame{};
    co_await PrepareIndexFile();
    // Going on would put the new stamp beside incomplete lists, and the next start would take them
    // for finished.
    if (IsHaveErr()) co_return;
    co_await CopyFile(std::string(AssetBundleUtil::ASSET_TIMESTMP), destAbDir());
}

Engine::Routine AssetBundlePrepare::PrepareIndexFile() {
    const std::string dest = destAbDir();
    co_await CopyFile(std::string(AssetBundleUtil::MD5HASH_FILE_ROOT_NAME), dest);
    if (IsHaveErr()) co_return;
    co_await CopyFile(std::string(AssetBundleUtil::CAB_LIST_FILE), dest);
    if (IsHaveErr()) co_return;
    std::string rootPath = dest + std::string(AssetBundleUtil::MD5HASH_FILE_ROOT_NAME);
    std::string parseError;
    // Reads back the file just written, so the copy on disk is what gets checked.
    auto root = AssetBundleUtil::ParseAssetMd5List(rootPath, AssetBundleUtil::ReadTextFile(rootPath), parseError);
    if (!root) {
        m_error = "ParseAssetMd5List " + rootPath + " failed";
        co_return;
    }
    std::vector<std::string> indexFiles;
    // The names are checked as a whole before the first index file is copied: one such as ../x
    // ends the routine with none of them fetched.
    for (const AssetMd5FileInfo& index : *root) {
        if (!AssetBundleUtil::IsSafeRelativePath(index.m_md5FilePath)) {
            m_error = "unsafe path in the package lists: " + index.m_md5FilePath;
            co_return;
        }
        indexFiles.push_back(index.m_md5FilePath);
    }
    // One list after the other; a list that did not arrive fails its reading below.
    for (const std::string& name : indexFiles) co_await CopyFile(name, dest);
    // Cleared this late so that a failure further up keeps the former list; a failure below leaves
    // the names gathered so far.
    m_abFileList.clear();
    for (const AssetMd5FileInfo& index : *root) {
        std::string path = dest + index.m_md5FilePath;
        auto list = AssetBundleUtil::ParseAssetMd5List(path, AssetBundleUtil::ReadTextFile(path), parseError);
        if (!list) {
            // Takes the place of the read error CopyFile may have left, and so names the list that
            // is missing.
            m_error = "read index file failed:" + path;
            co_return;
        }
        for (const AssetMd5FileInfo& entry : *list) m_abFileList.push_back(entry.m_md5FilePath);
    }
}

// The names are taken by value because the routine is suspended during the read and may outlast
// its caller's arguments.
Engine::Routine AssetBundlePrepare::CopyFile(std::string fileName, std::string destDir) {
    // The name is joined to both the package address and the target folder, so it must not lead
    // out of either.
    if (!AssetBundleUtil::IsSafeRelativePath(fileName)) {
        m_error = "unsafe path in the package lists: " + fileName;
        co_return;
    }
    std::unique_ptr<Engine::WebRequest> request = Engine::WebRequest::Get(systemAbDir() + fileName);
    request->SendWebRequest();
    co_await *request;
    if (request->error().empty() && request->isDone()) {
        const auto& data = request->data();
        if (!AssetBundleUtil::WriteToFile(destDir, fileName, std::span<const uint8_t>(data.data(), data.size())))
            m_error = "write " + destDir + "/" + fileName + " error";
    } else {
        // IsHaveErr goes by the text being non-empty, so a read that ended without a message needs
        // one of its own.
        m_error = request->error().empty() ? std::string("read failed") : request->error();
        BLogger::Warning("read {0} error: {1}", request->url(), request->error());
    }
}

Engine::Routine AssetBundlePrepare::CheckNeedUpdateProgramSo(std::string webProgramMd5) {
    std::string name(AssetBundleUtil::PROGRAM_MD5_FILE);
    std::optional<std::string> local = AssetBundleUtil::ReadTextFile(ExternFile(name));
    // The package's value is just the starting point; a file already outside is kept and compared.
    if (!local || local->empty()) co_await CopyFile(name, destAbDir());
    if (IsHaveErr()) co_return;
    // An exact text comparison, in which a file that cannot be read counts as empty.
    m_isProgramUpdate = webProgramMd5 != AssetBundleUtil::ReadTextFile(ExternFile(name)).value_or("");
}

Engine::Routine AssetBundlePrepare::SaveProgramFile(std::string fileName, std::string content) {
    std::optional<std::string> local = AssetBundleUtil::ReadTextFile(ExternFile(fileName));
    // With no file outside, the package's is copied first; if the package cannot supply that name,
    // the routine ends with an error and the content is not written.
    if (!local || local->empty()) co_await CopyFile(fileName, destAbDir());
    if (IsHaveErr()) co_return;
    AssetBundleUtil::WriteToFile(destAbDir(), fileName, std::string_view(content));
}

bool AssetBundlePrepare::CheckReadList(const std::string& destDir, std::vector<AbPrepareWWW>& waitFinList, int& finCount,
                                       float& loadingProgress) {
    // Reset on each walk, while finCount runs on from the caller's value. The progress is a sum,
    // not an average: two reads at 0.5 and 0.25 give 0.75.
    loadingProgress = 0;
    for (size_t i = 0; i < waitFinList.size();) {
        AbPrepareWWW& item = waitFinList[i];
        if (!item.m_www) {
            // Erasing moves the next entry to index i, so i is not advanced. Entries without a
            // request are dropped uncounted.
            waitFinList.erase(waitFinList.begin() + static_cast<std::ptrdiff_t>(i));
            continue;
        }
        if (!item.m_www->error().empty()) {
            m_error = "read " + item.m_filePath + " failed: " + item.m_www->error();
            // Without its request the failed entry is dropped by the next walk instead of being
            // reported again.
            item.m_www.reset();
            return false;
        }
        if (item.m_www->isDone()) {
            ++finCount;
            const auto& data = item.m_www->data();
            if (!AssetBundleUtil::IsSafeRelativePath(item.m_filePath) ||
                !AssetBundleUtil::WriteToFile(destDir, item.m_filePath, std::span<const uint8_t>(data.data(), data.size()))) {
                m_error = "write " + destDir + "/" + item.m_filePath + " error";
                return false;
            }
            waitFinList.erase(waitFinList.begin() + static_cast<std::ptrdiff_t>(i));
            continue;
        }
        loadingProgress += item.m_www->downloadProgress();
        ++i;
    }
    return true;
}

bool AssetBundlePrepare::WriteFile(const std::string& tarDir, const std::string& tarFileName,
                                   std::unique_ptr<Engine::FileAppender>& tarOutStream, std::span<const uint8_t> data) {
    // The caller owns the stream and passes it in again for the next part; once it is open, the
    // folder and name are no longer looked at.
    if (!tarOutStream) {
        // The name is checked before the folder is made, so a refused one leaves nothing on disk.
        if (!AssetBundleUtil::IsSafeRelativePath(tarFileName) || !AssetBundleUtil::CreateDir(tarDir)) return false;
        tarOutStream = Engine::FileAppender::Open(tarDir + tarFileName, true);
        if (!tarOutStream) return false;
    }
    return tarOutStream->Append(data.data(), data.size());
}

int AssetBundlePrepare::GetDecompressedCnt() {
    std::lock_guard<std::mutex> lock(m_decompressLock);
    int count = 0;
    for (int state : m_decompressState)
        if (state == 1) ++count;
    return count;
}

void AssetBundlePrepare::RmvAssetTimeForSmallPkgProgram() {
    // Without the stamp the next CheckNeedPrepare asks for a new copy.
    AssetBundleUtil::DeleteFile(ExternFile(AssetBundleUtil::ASSET_TIMESTMP));
}

}  // namespace WukGame
