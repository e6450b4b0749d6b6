/*
 * Runs a queue of downloads over a fixed set of transfer units, with the local file path as key.
 * Waiting paths are handed to idle units; a unit reports to DownloadComplete, possibly on its own
 * thread, which records the outcome and queues a command. Update runs at most one command per call
 * on its caller's thread, and that command reports the file and hands out more work. Separate
 * locks guard the infos, the waiting paths and the commands, and none is held while the completion
 * callback runs.
 */
#include "startup/release/DownloadMgr.h"

#include <algorithm>

#include "core/app/BLogger.h"
#include "core/services/CoreHooks.h"
#include "core/util/StackTrace.h"
#include "core/util/StringFormat.h"
#include "engine/Files.h"

namespace WukGame {

namespace {

const char* StatusName(DownloadStatus s) {
    switch (s) {
        case DownloadStatus::STATUS_NONE: return "STATUS_NONE";
        case DownloadStatus::STATUS_RUNNING: return "STATUS_RUNNING";
        case DownloadStatus::STATUS_STOPPED: return "STATUS_STOPPED";
        case DownloadStatus::STATUS_SUCCESSFUL: return "STATUS_SUCCESSFUL";
        case DownloadStatus::STATUS_FAILED: return "STATUS_FAILED";
    }
    return "?";
}

}  // namespace

DownloadMgr::DownloadMgr(int onceDownloadCount, int maxRetryCount, CompleteCallback completeCallback, UnitFactory makeUnit)
    : m_maxRetryCount(maxRetryCount), m_completeCallback(std::move(completeCallback)) {
    for (int i = 0; i < onceDownloadCount; ++i)
        m_arrDownloadUnit.push_back(makeUnit ? makeUnit() : std::make_unique<HttpDownloader>());
}

void DownloadMgr::AddDownload(std::string urlPath, std::string localFilePath, int32_t contentSize, int32_t priority,
                              std::function<bool(const std::string&)> checker) {
    {
        std::lock_guard lock(m_infoLock);
        // A repeated path is ignored whole, including its new address and priority. Records are
        // removed only by ClearAll, so a finished path cannot be added again before that.
        if (m_dicInfo.count(localFilePath)) {
            BLogger::Warning("AddDownload Duplicate : " + localFilePath);
            return;
        }
        DownloadInfo info;
        info.urlPath = std::move(urlPath);
        info.localFilePath = localFilePath;
        info.contentSize = contentSize;
        info.priority = priority;
        info.checker = std::move(checker);
        m_dicInfo.emplace(localFilePath, std::move(info));
    }
    // Queued only after the info is stored, because ContinueDownload looks the info up by path.
    // The path goes to the end; its priority has no effect until SortByPriority runs.
    std::lock_guard lock(m_waitLock);
    m_listWaiting.push_back(std::move(localFilePath));
}

void DownloadMgr::UpdatePriority(const std::string& localFilePath, int32_t priority) {
    {
        std::lock_guard lock(m_infoLock);
        auto it = m_dicInfo.find(localFilePath);
        if (it == m_dicInfo.end()) return;
        it->second.priority = priority;
    }
    SortByPriority();
}

void DownloadMgr::SortByPriority() {
    // The comparison reads the infos while the waiting list is reordered, so both locks are
    // needed; scoped_lock takes the pair without risk of deadlock.
    std::scoped_lock lock(m_waitLock, m_infoLock);
    // Stable, so equal priorities keep their order: a, b, c with 5, 1, 5 become b, a, c.
    std::stable_sort(m_listWaiting.begin(), m_listWaiting.end(), [this](const std::string& a, const std::string& b) {
        return SortUnit(m_dicInfo[a], m_dicInfo[b]);
    });
}

std::vector<std::string> DownloadMgr::WaitingPaths() {
    std::lock_guard lock(m_waitLock);
    return {m_listWaiting.begin(), m_listWaiting.end()};
}

void DownloadMgr::StartDownload() {
    // Cleared first, because ContinueDownload does nothing while paused.
    m_isPause = false;
    ClearNextCmd();
    ContinueDownload();
}

void DownloadMgr::StopDownload() {
    // Set before the commands are flushed: they call ContinueDownload, which would otherwise start
    // new transfers during the stop.
    m_isPause = true;
    for (auto& unit : m_arrDownloadUnit) unit->StopDownload();
    ClearNextCmd();
}

void DownloadMgr::ClearAll() {
    // Stopping first lets pending commands still report their files. A unit that calls back after
    // the clearing finds no record and is only logged.
    StopDownload();
    {
        std::lock_guard lock(m_infoLock);
        m_dicInfo.clear();
    }
    {
        std::lock_guard lock(m_waitLock);
        m_listWaiting.clear();
    }
    std::lock_guard lock(m_cmdLock);
    m_nextCmd.clear();
}

void DownloadMgr::ContinueDownload() {
    if (m_isPause) return;
    for (auto& unit : m_arrDownloadUnit) {
        if (unit->GetInfo().status == DownloadStatus::STATUS_RUNNING) continue;
        std::string path;
        {
            std::lock_guard lock(m_waitLock);
            if (m_listWaiting.empty()) return;
            path = m_listWaiting.front();
            m_listWaiting.pop_front();
        }
        DownloadInfo info;
        {
            std::lock_guard lock(m_infoLock);
            info = m_dicInfo[path];
        }
        BLogger::Info("BackgroundDownload Start : \n {0} \n {1}", info.urlPath, info.localFilePath);
        // Called with no lock held, since a unit may call back at once and DownloadComplete takes
        // the same locks. The callback captures this, so the manager must outlive it.
        unit->StartDownload(info, [this](const DownloadInfo& done) { DownloadComplete(done); });
    }
}

void DownloadMgr::DownloadComplete(const DownloadInfo& newInfo) {
    DownloadInfo recorded;
    {
        std::lock_guard lock(m_infoLock);
        auto it = m_dicInfo.find(newInfo.localFilePath);
        if (it == m_dicInfo.end()) {
            BLogger::Warning("BackgroundDownload FileName Not Found : {0}", newInfo.localFilePath);
            return;
        }
        // Set replaces the whole record, so the count is read beforehand.
        int retries = it->second.retryCount;
        it->second.Set(newInfo);
        if (newInfo.status == DownloadStatus::STATUS_FAILED) it->second.retryCount = retries + 1;
        recorded = it->second;
    }
    DownloadCmdData cmd{DownloadCmdType::CmdStop, recorded, 0, {}};
    switch (newInfo.status) {
        case DownloadStatus::STATUS_STOPPED: {
            std::lock_guard lock(m_waitLock);
            // Goes to the front, so a stopped file is the next to start.
            m_listWaiting.push_front(newInfo.localFilePath);
            break;
        }
        case DownloadStatus::STATUS_FAILED: {
            Engine::Files::Delete(newInfo.localFilePath);
            cmd.m_cmdType = DownloadCmdType::CmdFailed;
            cmd.m_delayTime = 0.5f;
            // With a maximum of 2, failures 1 and 2 queue the file again and the third does not,
            // which makes three attempts. RunCmdData reports false on exactly the opposite
            // condition.
            if (recorded.retryCount <= m_maxRetryCount) {
                std::lock_guard lock(m_waitLock);
                m_listWaiting.push_front(newInfo.localFilePath);
            }
            break;
        }
        case DownloadStatus::STATUS_SUCCESSFUL:
            cmd.m_cmdType = DownloadCmdType::CmdSuccess;
            break;
        default:
            BLogger::Warning("BackgroundDownload Status Error : {0} \n {1} \n {2}", StatusName(newInfo.status),
                             newInfo.urlPath, newInfo.localFilePath);
            return;
    }
    std::lock_guard lock(m_cmdLock);
    m_nextCmd.push_back(std::move(cmd));
}

void DownloadMgr::Update() {
    if (m_isPause) return;
    std::optional<DownloadCmdData> cmd;
    {
        std::lock_guard lock(m_cmdLock);
        if (!m_nextCmd.empty()) {
            const DownloadCmdData& head = m_nextCmd.front();
            // Only the head is looked at, so a failure waiting out its 0.5 s also holds back the
            // commands behind it.
            if (head.m_delayTime <= 0.001f || head.m_tickStart.ElapseTime() > head.m_delayTime) {
                cmd = std::move(m_nextCmd.front());
                m_nextCmd.pop_front();
            }
        }
    }
    // Runs after the lock is released, because the completion callback may call StopDownload,
    // which takes m_cmdLock again.
    if (cmd) RunCmdData(*cmd);
}

void DownloadMgr::RunCmdData(const DownloadCmdData& cmd) {
    switch (cmd.m_cmdType) {
        case DownloadCmdType::CmdSuccess:
            if (m_completeCallback) m_completeCallback(cmd.m_info.localFilePath, true);
            ContinueDownload();
            break;
        case DownloadCmdType::CmdFailed:
            BLogger::Warning("BackgroundDownload Error : {0} \n {1} \n {2} \n retryCount = {3}, delay: {4}", cmd.m_info.error,
                             cmd.m_info.urlPath, cmd.m_info.localFilePath, cmd.m_info.retryCount, cmd.m_delayTime);
            if (cmd.m_info.retryCount > m_maxRetryCount && m_completeCallback)
                m_completeCallback(cmd.m_info.localFilePath, false);
            ContinueDownload();
            break;
        case DownloadCmdType::CmdStop:
            break;
    }
}

void DownloadMgr::ClearNextCmd() {
    std::deque<DownloadCmdData> pending;
    {
        std::lock_guard lock(m_cmdLock);
        // Taken out in one swap so the commands run unlocked; those queued meanwhile stay for
        // Update.
        pending.swap(m_nextCmd);
    }
    size_t run = 0;
    for (DownloadCmdData& cmd : pending) {
        // Runs at most 50 commands, without waiting for their delays. With 60 pending, the last 10
        // are reported as a count and dropped.
        if (run == 50) {
            std::string text = KyvGame::StringFormat::Format("invlaid RunCmdData count: {0}", pending.size() - run);
            BLogger::Warning("{0}", text);
            if (KyvGame::CoreHooks::ReportException)
                KyvGame::CoreHooks::ReportException("SmallPkgDownload exception", text, KyvGame::CurrentStackTrace());
            break;
        }
        RunCmdData(cmd);
        ++run;
    }
}

int64_t DownloadMgr::GetDownloadSpeed() {
    int64_t total = 0;
    for (auto& unit : m_arrDownloadUnit) total += unit->GetInfo().speed;
    return total;
}

int64_t DownloadMgr::GetDownloadingSize() {
    int64_t total = 0;
    for (auto& unit : m_arrDownloadUnit) {
        DownloadInfo info = unit->GetInfo();
        // A unit keeps the info of its last file, so finished and failed ones are left out of the
        // sum.
        if (info.status == DownloadStatus::STATUS_RUNNING || info.status == DownloadStatus::STATUS_STOPPED)
            total += info.downloadedSize;
    }
    return total;
}

}  // namespace WukGame
