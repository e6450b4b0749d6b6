/*
 * Decides whether the expansion file must be downloaded and simulates such a download on game
 * time. One manager, created on first use, owns one downloader: the empty one until
 * SetObbInterface replaces it. The check asks that downloader for a path and compares the file
 * there with the configured size. The simulation runs no timer of its own: its state and progress
 * move only inside GetState, so a caller has to keep polling it.
 */
#include "startup/release/ObbMgr.h"

#include "core/services/BaseConfigInfo.h"
#include "engine/Time.h"
#include "startup/release/AssetBundleUtil.h"

namespace WukGame {

namespace {

std::unique_ptr<ObbMgr>& ObbMgrSlot() {
    static std::unique_ptr<ObbMgr> instance;
    return instance;
}

}  // namespace

std::string ObbDownloadStateName(ObbDownloadState state) {
    static const char* names[] = {"STATE_IDLE",
                                  "STATE_FETCHING_URL",
                                  "STATE_CONNECTING",
                                  "STATE_DOWNLOADING",
                                  "STATE_COMPLETED",
                                  "STATE_PAUSED_NETWORK_UNAVAILABLE",
                                  "STATE_PAUSED_BY_REQUEST",
                                  "STATE_PAUSED_WIFI_DISABLED_NEED_CELLULAR_PERMISSION",
                                  "STATE_PAUSED_NEED_CELLULAR_PERMISSION",
                                  "STATE_PAUSED_WIFI_DISABLED",
                                  "STATE_PAUSED_NEED_WIFI",
                                  "STATE_PAUSED_ROAMING",
                                  "STATE_PAUSED_NETWORK_SETUP_FAILURE",
                                  "STATE_PAUSED_SDCARD_UNAVAILABLE",
                                  "STATE_FAILED_UNLICENSED",
                                  "STATE_FAILED_FETCHING_URL",
                                  "STATE_FAILED_SDCARD_FULL",
                                  "STATE_FAILED_CANCELED",
                                  "STATE_FAILED",
                                  "STATE_MAX"};
    int i = static_cast<int>(state);
    // States count from 1 and the array from 0, so STATE_COMPLETED (5) reads names[4]. A number
    // outside 1 to 20 is returned as decimal text, 21 as "21".
    return i >= 1 && i <= 20 ? names[i - 1] : std::to_string(i);
}

void EditorObbImp::StartSim() {
    m_progress = {};
    m_progress.mOverallTotal = 10000000;
    m_progress.mCurrentSpeed = 100;
    m_simStartTime = Engine::Time::time();
}

int EditorObbImp::StartDownLoadObb() {
    m_state = ObbDownloadState::STATE_CONNECTING;
    StartSim();
    return 2;
}

void EditorObbImp::ContinueDownLoadObb(bool) {
    // Skips the connecting phase; StartSim zeroes the progress and restarts the clock.
    m_state = ObbDownloadState::STATE_DOWNLOADING;
    StartSim();
}

ObbDownloadState EditorObbImp::GetState() {
    float now = Engine::Time::time();
    if (m_state == ObbDownloadState::STATE_CONNECTING && now - m_simStartTime > 5) {
        // The clock restarts so that the download phase measures its own time. This call still
        // reports progress 0, because the branch below runs from the next call on.
        m_simStartTime = now;
        m_state = ObbDownloadState::STATE_DOWNLOADING;
    } else if (m_state == ObbDownloadState::STATE_DOWNLOADING) {
        // A fifth of the total per second: 2.5 s after the switch gives about 5000000 of 10000000.
        m_progress.mOverallProgress = static_cast<int64_t>((now - m_simStartTime) * (m_progress.mOverallTotal / 5));
        if (m_progress.mOverallProgress > m_progress.mOverallTotal) {
            // A late poll can overshoot, so the progress is capped at the total.
            m_progress.mOverallProgress = m_progress.mOverallTotal;
            m_state = ObbDownloadState::STATE_COMPLETED;
        }
    }
    return m_state;
}

ObbMgr& ObbMgr::Instance() {
    if (!ObbMgrSlot()) ObbMgrSlot().reset(new ObbMgr());
    return *ObbMgrSlot();
}

// Destroys the downloader along with the manager, so references from Instance or GetObbInterface
// must not be kept across it.
void ObbMgr::ResetForTests() { ObbMgrSlot().reset(); }

// Starting with the empty downloader keeps GetObbInterface and the check from dereferencing null.
ObbMgr::ObbMgr() : m_obbImp(std::make_unique<EmptyObbImp>()) {}

bool ObbMgr::IsNeedDownloadObb() {
    std::string path = m_obbImp->GetMainObbFilePath(BaseConfigInfo::obbVer);
    // An empty path ends the test before the file system is asked. The length must match exactly,
    // so a longer file also counts as missing.
    return path.empty() || !AssetBundleUtil::IsFileExist(path) || AssetBundleUtil::ReadFileLen(path) != BaseConfigInfo::obbSize;
}

}  // namespace WukGame
