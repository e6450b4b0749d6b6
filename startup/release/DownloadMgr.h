#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "core/app/TickWatcher.h"

namespace WukGame {

enum class DownloadStatus : int32_t { STATUS_NONE = 0, STATUS_RUNNING = 1, STATUS_STOPPED = 2, STATUS_SUCCESSFUL = 3, STATUS_FAILED = 4 };
enum class DownloadCmdType : int32_t { CmdSuccess = 0, CmdFailed = 1, CmdStop = 2 };

struct DownloadInfo {
    std::string urlPath;
    std::string localFilePath;  // the key of a download
    int32_t contentSize = 0;
    int32_t priority = 0;  // lower first
    std::function<bool(const std::string& path)> checker;
    DownloadStatus status = DownloadStatus::STATUS_NONE;
    int32_t downloadedSize = 0;
    int32_t speed = 0;
    int32_t retryCount = 0;
    std::string error;
    void Set(const DownloadInfo& info) { *this = info; }
};

// A transfer unit: downloads one file and calls back once (possibly from its own thread) with a
// successful, failed or stopped info.
class IDownloadUnit {
public:
    virtual ~IDownloadUnit() = default;
    virtual void StartDownload(const DownloadInfo& info, std::function<void(const DownloadInfo&)> callback) = 0;
    virtual void StopDownload() = 0;
    virtual DownloadInfo GetInfo() = 0;
};

// The transfer unit of the queue. This build moves no bytes: starting and stopping do nothing and it
// counts as cancelled, so a queue of these units never completes a file.
class HttpDownloader : public IDownloadUnit {
public:
    static constexpr int TIMEOUT = 60000;             // milliseconds
    static constexpr int READ_WRITE_TIMEOUT = 60000;  // milliseconds

    HttpDownloader() : m_readBuff(1048576) {}
    void StartDownload(const DownloadInfo&, std::function<void(const DownloadInfo&)>) override {}
    void StopDownload() override {}
    DownloadInfo GetInfo() override { return m_info; }
    bool IsCancel() const { return true; }

private:
    void Run() {}
    void CleanUp() {}

    DownloadInfo m_info;
    std::function<void(const DownloadInfo&)> m_callback;
    bool cancelDownload = false;
    BTickWatcher m_downloadStopWatch;
    std::vector<uint8_t> m_readBuff;
};

// The background download queue: priorities, a fixed set of units, a failed file retried first after
// 0.5 s, completions run on the thread that calls Update. A file that failed more than maxRetryCount
// times is given up and reported with false.
class DownloadMgr {
public:
    using UnitFactory = std::function<std::unique_ptr<IDownloadUnit>()>;
    using CompleteCallback = std::function<void(const std::string& localFilePath, bool success)>;

    // Units made by makeUnit, HttpDownloader when none is given.
    DownloadMgr(int onceDownloadCount, int maxRetryCount, CompleteCallback completeCallback, UnitFactory makeUnit = {});

    void AddDownload(std::string urlPath, std::string localFilePath, int32_t contentSize, int32_t priority,
                     std::function<bool(const std::string&)> checker = {});
    void UpdatePriority(const std::string& localFilePath, int32_t priority);
    void SortByPriority();
    // Lower priority values first.
    static bool SortUnit(const DownloadInfo& a, const DownloadInfo& b) { return a.priority < b.priority; }
    void StartDownload();
    void StopDownload();
    void ClearAll();
    void Update();
    int64_t GetDownloadSpeed();
    int64_t GetDownloadingSize();
    bool isPause() const { return m_isPause; }
    std::vector<std::string> WaitingPaths();

private:
    struct DownloadCmdData {
        DownloadCmdType m_cmdType;
        DownloadInfo m_info;
        float m_delayTime = 0;
        BTickWatcher m_tickStart;
    };
    void ContinueDownload();
    void DownloadComplete(const DownloadInfo& newInfo);
    void RunCmdData(const DownloadCmdData& cmd);
    void ClearNextCmd();

    std::map<std::string, DownloadInfo> m_dicInfo;
    std::mutex m_infoLock;
    std::deque<std::string> m_listWaiting;
    std::mutex m_waitLock;
    std::vector<std::unique_ptr<IDownloadUnit>> m_arrDownloadUnit;
    int m_maxRetryCount;
    CompleteCallback m_completeCallback;
    bool m_isPause = true;
    std::deque<DownloadCmdData> m_nextCmd;
    std::mutex m_cmdLock;
};

}  // namespace WukGame
