#pragma once

#include <array>
#include <memory>
#include <mutex>
#include <span>
#include <string>
#include <vector>

#include "core/app/BBehaviourSingleton.h"
#include "engine/Files.h"
#include "engine/Routine.h"

namespace Engine {
class WebRequest;
}

namespace WukGame {

class StartupUI;

// A pending read of one package file.
struct AbPrepareWWW {
    std::unique_ptr<Engine::WebRequest> m_www;
    std::string m_filePath;
};

// The first start after an installation or a package update: when the package's build stamp
// "asset_time.bytes" differs from the external folder's, the external folder's top level is emptied
// and the package's lists are copied into it, the stamp last. The bundles stay in the package.
// One behaviour on its own persistent object under the behaviour root, made by the first Instance().
class AssetBundlePrepare : public BBehaviourSingleton<AssetBundlePrepare> {
    ENGINE_OBJECT(AssetBundlePrepare, BBehaviourSingleton<AssetBundlePrepare>)
public:
    static constexpr std::string_view kFullTypeName = "WukGame.AssetBundlePrepare";

    AssetBundlePrepare() = default;

    // Removes the instance's object too, so that the next Instance() starts afresh.
    static void ResetForTests();

    const std::string& error() const { return m_error; }
    bool IsHaveErr() const { return !m_error.empty(); }
    bool NeedPrepare() const { return m_isNeedPrepare; }
    bool IsProgramUpdate() const { return m_isProgramUpdate; }
    const std::vector<std::string>& abFileList() const { return m_abFileList; }

    // The package's asset folder as an address ("" on an unknown platform) and the external folder.
    static std::string systemAbDir();
    static std::string destAbDir();

    Engine::Routine CheckNeedPrepare();
    Engine::Routine StartPrepareAb(StartupUI* process);
    Engine::Routine PrepareIndexFile();
    Engine::Routine CopyFile(std::string fileName, std::string destDir);
    Engine::Routine CheckNeedUpdateProgramSo(std::string webProgramMd5);
    Engine::Routine SaveProgramFile(std::string fileName, std::string content);
    void RmvAssetTimeForSmallPkgProgram();
    static void DeleteFolder(const std::string& dir);

    // Walks the pending package reads: a failed one stops the walk (false), a finished one is written to
    // destDir and dropped, an unfinished one adds its progress. finCount counts the finished reads.
    bool CheckReadList(const std::string& destDir, std::vector<AbPrepareWWW>& waitFinList, int& finCount,
                       float& loadingProgress);
    // Appends data to tarOutStream, opening tarDir + tarFileName first when there is no stream yet.
    static bool WriteFile(const std::string& tarDir, const std::string& tarFileName,
                          std::unique_ptr<Engine::FileAppender>& tarOutStream, std::span<const uint8_t> data);
    // Parts of the decompression marked done (state 1).
    int GetDecompressedCnt();

    static constexpr const char* TempDecompressDir = "tempdecompress/";
    static constexpr int kDecompressSplitCount = 4;

private:
    std::string m_error;
    bool m_isNeedPrepare = false;
    bool m_isProgramUpdate = false;
    std::vector<std::string> m_abFileList;
    // Declared for a split decompression that nothing runs.
    int m_currIdx = 0;
    std::mutex m_decompressLock;
    std::array<int, kDecompressSplitCount> m_decompressState{};
    int m_splitCount = kDecompressSplitCount;
    std::array<float, kDecompressSplitCount> m_decompressProgress{};
};

}  // namespace WukGame
