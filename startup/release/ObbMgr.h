#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "engine/Routine.h"

namespace WukGame {

class StartupUI;
class ZipVfsDriver;

enum class ObbDownloadState : int32_t {
    STATE_IDLE = 1,
    STATE_FETCHING_URL = 2,
    STATE_CONNECTING = 3,
    STATE_DOWNLOADING = 4,
    STATE_COMPLETED = 5,
    STATE_PAUSED_NETWORK_UNAVAILABLE = 6,
    STATE_PAUSED_BY_REQUEST = 7,
    STATE_PAUSED_WIFI_DISABLED_NEED_CELLULAR_PERMISSION = 8,
    STATE_PAUSED_NEED_CELLULAR_PERMISSION = 9,
    STATE_PAUSED_WIFI_DISABLED = 10,
    STATE_PAUSED_NEED_WIFI = 11,
    STATE_PAUSED_ROAMING = 12,
    STATE_PAUSED_NETWORK_SETUP_FAILURE = 13,
    STATE_PAUSED_SDCARD_UNAVAILABLE = 14,
    STATE_FAILED_UNLICENSED = 15,
    STATE_FAILED_FETCHING_URL = 16,
    STATE_FAILED_SDCARD_FULL = 17,
    STATE_FAILED_CANCELED = 18,
    STATE_FAILED = 19,
    STATE_MAX = 20,
};
std::string ObbDownloadStateName(ObbDownloadState state);

struct ObbDownloadProgress {
    int64_t mOverallTotal = 0;
    int64_t mOverallProgress = 0;
    int64_t mTimeRemaining = 0;
    float mCurrentSpeed = 0;
};

// The platform's expansion-file downloader.
class IObbInterface {
public:
    virtual ~IObbInterface() = default;
    virtual std::string GetMainObbFileName(int verCode) = 0;
    virtual std::string GetMainObbFilePath(int verCode) = 0;
    virtual int StartDownLoadObb() = 0;
    virtual void ContinueDownLoadObb(bool downOverCell) = 0;
    virtual void PauseDownload() = 0;
    virtual ObbDownloadState GetState() = 0;
    virtual std::string GetStateString(ObbDownloadState state) = 0;
    virtual const ObbDownloadProgress* GetProgress() = 0;
};

// No downloader: names empty, start -1, always idle.
class EmptyObbImp : public IObbInterface {
public:
    std::string GetMainObbFileName(int) override { return {}; }
    std::string GetMainObbFilePath(int) override { return {}; }
    int StartDownLoadObb() override { return -1; }
    void ContinueDownLoadObb(bool) override {}
    void PauseDownload() override {}
    ObbDownloadState GetState() override { return ObbDownloadState::STATE_IDLE; }
    std::string GetStateString(ObbDownloadState) override { return {}; }
    const ObbDownloadProgress* GetProgress() override { return nullptr; }
};

// A simulated download on game time: connecting for 5 s, then 5 s of download.
class EditorObbImp : public IObbInterface {
public:
    std::string GetMainObbFileName(int) override { return {}; }
    std::string GetMainObbFilePath(int) override { return {}; }
    int StartDownLoadObb() override;
    void ContinueDownLoadObb(bool) override;
    void PauseDownload() override { m_state = ObbDownloadState::STATE_PAUSED_BY_REQUEST; }
    ObbDownloadState GetState() override;
    std::string GetStateString(ObbDownloadState state) override { return ObbDownloadStateName(state); }
    const ObbDownloadProgress* GetProgress() override { return &m_progress; }

private:
    void StartSim();
    ObbDownloadState m_state = ObbDownloadState::STATE_IDLE;
    ObbDownloadProgress m_progress;
    float m_simStartTime = 0;
};

// The expansion-file check of the start-up. The platform's downloader is given by app/ (the Android
// one needs the platform bridge); without one the empty downloader answers.
class ObbMgr {
public:
    static ObbMgr& Instance();
    static void ResetForTests();

    void SetObbInterface(std::unique_ptr<IObbInterface> imp) { m_obbImp = std::move(imp); }
    IObbInterface& GetObbInterface() { return *m_obbImp; }
    // True unless the main expansion file of the configured version exists with the configured size.
    bool IsNeedDownloadObb();
    // Unpacks every entry of the expansion file into the external bundle folder; entries whose names
    // would leave the folder are skipped with a warning.
    Engine::Routine DecompressAllObb(StartupUI* process);

private:
    ObbMgr();
    std::unique_ptr<IObbInterface> m_obbImp;
    // A file-system driver over the expansion file; nothing sets it yet.
    [[maybe_unused]] ZipVfsDriver* m_vfsDriver = nullptr;
};

}  // namespace WukGame
