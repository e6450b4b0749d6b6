#pragma once

// The developer tool for battles the server's check rejected: the check service lists the flagged
// battle record files, one is downloaded and replayed with warnings and errors written to a log file,
// and that log is uploaded when the client's own replay check fails too.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/app/BLogger.h"
#include "core/app/DLogger.h"
#include "core/app/ILogicSys.h"
#include "core/app/RoutineMgr.h"
#include "engine/Routine.h"

namespace KyvGame {

// Writes warning, error and fatal entries, each with the stack, to the end of one file; a failed
// write is reported once on standard error and the entry dropped, never thrown.
class LogFileWriter {
public:
    LogFileWriter(std::string fileName, std::string filePath) : m_fileName(std::move(fileName)), m_filePath(std::move(filePath)) {}
    void Write(int32_t level, const std::string& message);

private:
    std::string m_fileName;
    std::string m_filePath;
    bool m_reported = false;
};

class SaveDLogger : public IDLogHandler {
public:
    SaveDLogger(std::string fileName, std::string filePath) : m_writer(std::move(fileName), std::move(filePath)) {}
    void Log(const DLogEvent& dLogEvent) override;

private:
    LogFileWriter m_writer;
};

class SaveBLogger : public WukGame::BIDLogHandler {
public:
    SaveBLogger(std::string fileName, std::string filePath) : m_writer(std::move(fileName), std::move(filePath)) {}
    void Log(const WukGame::BLogEvent& dLogEvent) override;

private:
    LogFileWriter m_writer;
};

class LogSaveMgr : public BaseLogicSys<LogSaveMgr> {
public:
    LogSaveMgr();
    // Starts a fresh log file of that name in the log folder and routes both loggers into it.
    void SaveEngineLog(const std::string& fileName);

    const std::string& FullFileName() const { return m_fullFileName; }
    const std::string& FileName() const { return m_fileName; }
    const std::string& LogPath() const { return m_logPath; }

private:
    std::string m_logPath;
    std::string m_fullFileName;
    std::string m_fileName;
};

class BattleBinMgr : public BaseLogicSys<BattleBinMgr> {
public:
    static constexpr std::string_view kQueryPath = "/battle_php/query_cheat_of_time.php";
    static constexpr std::string_view kUploadPath = "/battle_php/upload_file.php";
    // The setting that names the check service's host (scheme, host and port).
    static constexpr std::string_view kHostSetting = "BattleCheckHost";
    static constexpr std::string_view kDefaultHost = "http://127.0.0.1:8090";
    static constexpr int32_t kTextConfirm = 20010001;
    static constexpr int32_t kTextCancel = 20010002;
    static constexpr std::string_view kDownloadRoutine = "DownloadBin";

    BattleBinMgr();

    void OnStartCheckBattleBin();
    void HandleCheckBattleBin(int32_t result, const std::optional<std::string>& text);
    // The file addresses of a reply; none for text that is not a JSON array of strings.
    static std::optional<std::vector<std::string>> GetBattleBinDownloadFiles(const std::string& text);
    void DownLoadBinFile(int index);
    void StartVisitBattle();
    void UploadBattleBin();
    void OnUploadCallback(int32_t result, const std::optional<std::string>& response);
    void OnClearBattleBinFile();

    // The local name of a file address: its last "/" segment, refused (none) unless a plain name of
    // letters, digits, '.', '_' and '-' other than "." and "..".
    static std::optional<std::string> LocalFileName(const std::string& url);
    // The text between the last two dots (the name without its extension for one dot) + ".log".
    static std::string LogFileName(const std::string& binName);

    const std::vector<std::string>& DownloadUrlList() const { return m_downloadUrlList; }
    const std::string& DownloadPath() const { return m_downloadPath; }
    int SelectIndex() const { return m_selectIndex; }
    // The last download's routine, on the routine manager's default host.
    const GameRoutine& DownloadRoutine() const { return m_downloadRoutine; }
    std::string Host() const;

private:
    Engine::Routine DownloadBin(std::string url);
    void OnDownloaded(const std::string& url, int32_t result, const std::optional<std::string>& bytes);

    std::string m_battleBinUrl;
    std::string m_downloadPath;
    std::vector<std::string> m_downloadUrlList;
    int m_selectIndex = -1;
    GameRoutine m_downloadRoutine;
};

}  // namespace KyvGame
