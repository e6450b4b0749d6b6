#pragma once

#include <string>
#include <vector>

#include "engine/Routine.h"

namespace WukGame {

class StartupUI;

// The first start after an installation or a package update: when the package's build stamp
// "asset_time.bytes" differs from the external folder's, the external folder's top level is emptied
// and the package's lists are copied into it, the stamp last. The bundles stay in the package.
class AssetBundlePrepare {
public:
    static AssetBundlePrepare& Instance();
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
    Engine::Routine CopyFiles(std::vector<std::string> fileNames, std::string destDir);
    Engine::Routine CheckNeedUpdateProgramSo(std::string webProgramMd5);
    Engine::Routine SaveProgramFile(std::string fileName, std::string content);
    void RmvAssetTimeForSmallPkgProgram();
    static void DeleteFolder(const std::string& dir);

private:
    AssetBundlePrepare() = default;

    std::string m_error;
    bool m_isNeedPrepare = false;
    bool m_isProgramUpdate = false;
    std::vector<std::string> m_abFileList;
};

}  // namespace WukGame
