#pragma once

#include <string>

#include "platform/bridge/JavaBridge.h"
#include "startup/release/ObbMgr.h"

namespace KyvGame {

// The phone's expansion-file downloader "com.brakka.obb.ObbMgr" through the platform bridge. Without the
// Java manager every operation answers as the empty downloader does (no names, nothing started, idle).
class AndroidObbImp final : public WukGame::IObbInterface {
public:
    static constexpr const char* kObbMgrClass = "com.brakka.obb.ObbMgr";

    // Hands the engine's activity to the Java manager.
    AndroidObbImp();

    std::string GetMainObbFileName(int verCode) override;
    std::string GetMainObbFilePath(int verCode) override;
    int StartDownLoadObb() override;
    void ContinueDownLoadObb(bool downOverCell) override;
    void PauseDownload() override;
    WukGame::ObbDownloadState GetState() override;
    std::string GetStateString(WukGame::ObbDownloadState state) override;
    const WukGame::ObbDownloadProgress* GetProgress() override;

private:
    // The Java manager, fetched once it can be had; a warning each time it cannot.
    WukGame::JavaObject Manager();
    template <class T>
    T CallManager(const char* method, const WukGame::JavaArgs& args, T fallback);

    WukGame::ObbDownloadProgress m_progress;
    WukGame::JavaObject m_jo;
    uint64_t m_bridgeGeneration = 0;
};

}  // namespace KyvGame
