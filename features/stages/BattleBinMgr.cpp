/*
 * Asks an HTTP check service for file addresses, downloads a chosen file, replays it through
 * BattleSys with both loggers writing to one fresh file, and posts that log back. Control runs
 * through callbacks: the query's answer fills the list and opens the UI, a download runs as a
 * routine, and its success raises a dialog whose confirm button starts the replay. The steps share
 * m_downloadUrlList and m_selectIndex, so a query must have filled the list before an index is
 * accepted. An upload does nothing until a replay has named a log file.
 */
#include "features/stages/BattleBinMgr.h"

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>

#include "battle_client/session/BattleSys.h"
#include "core/app/LogHandlers.h"
#include "core/events/GameEvent.h"
#include "core/events/schema/UIEventsAToH.h"
#include "core/text/TextConfigMgr.h"
#include "core/util/StackTrace.h"
#include "engine/Application.h"
#include "engine/Files.h"
#include "engine/JsonParse.h"
#include "engine/Prefs.h"
#include "engine/WebRequest.h"
#include "features/shop/ShopUtil.h"
#include "net/http/DHttpRequest.h"
#include "ui/common/UIJumpMgr.h"
#include "ui/framework/UIManager.h"
#include "ui/framework/UISys.h"

namespace KyvGame {

namespace {

// A longer list is refused whole, not cut: 1000 entries pass, 1001 give no list.
constexpr size_t kMaxReplyEntries = 1000;
// 1,048,576 bytes, compared before parsing, so larger text does not reach the parser.
constexpr size_t kMaxReplyBytes = 1 << 20;

bool Kept(int32_t level) { return level == 4 || level == 8 || level == 16; }

}  // namespace

// ---- log files

void LogFileWriter::Write(int32_t level, const std::string& message) {
    // Filtering comes first so that dropped entries don't pay for a stack trace.
    if (!Kept(level)) return;
    const std::string text = "\n" + message + "\n" + CurrentStackTrace() + "\n";
    // The file is opened anew for each entry because two writers, one per logger, append to the
    // same path.
    std::unique_ptr<Engine::FileAppender> out = Engine::FileAppender::Open(m_filePath);
    if (out && out->Append(text)) return;
    // Goes to standard error because a DLogger warning here would come straight back into this
    // method. The flag belongs to one writer, so each logger can report once.
    if (!m_reported) std::fprintf(stderr, "log file %s cannot be written\n", m_fileName.c_str());
    m_reported = true;
}

void SaveDLogger::Log(const DLogEvent& dLogEvent) { m_writer.Write(static_cast<int32_t>(dLogEvent.Level), dLogEvent.Message); }

void SaveBLogger::Log(const WukGame::BLogEvent& dLogEvent) { m_writer.Write(static_cast<int32_t>(dLogEvent.Level), dLogEvent.Message); }

LogSaveMgr::LogSaveMgr() : m_logPath(Engine::Application::streamingAssetsPath() + "/Log/") {}

// The old file goes before the handlers are installed, since the writers only append. No new file
// is made here; it appears with the first entry that passes the level filter.
void LogSaveMgr::SaveEngineLog(const std::string& fileName) {
    Engine::Files::CreateFolders(m_logPath);
    m_fullFileName = m_logPath + fileName;
    // fileName may be a reference to m_fileName itself, as FileName() returns one; the assignment
    // then changes nothing.
    m_fileName = fileName;
    if (Engine::Files::Exists(m_fullFileName)) Engine::Files::Delete(m_fullFileName);
    DLogger::SetLogHandler(std::make_unique<SaveDLogger>(m_fileName, m_fullFileName));
    WukGame::BLogger::SetLogHandler(std::make_unique<SaveBLogger>(m_fileName, m_fullFileName));
}

// ---- the check tool

BattleBinMgr::BattleBinMgr() : m_downloadPath(Engine::Application::streamingAssetsPath() + "/bin/") {}

// Read at each call, so a changed setting applies from the next query or upload.
std::string BattleBinMgr::Host() const { return Engine::Prefs::GetString(kHostSetting, kDefaultHost); }

void BattleBinMgr::OnStartCheckBattleBin() {
    Engine::Files::CreateFolders(m_downloadPath);
    m_battleBinUrl = Host() + std::string(kQueryPath);
    DLogger::Warning("start check bin files count");
    WukGame::DHttpRequest::Request(m_battleBinUrl, [this](int32_t result, const std::optional<std::string>& text) { HandleCheckBattleBin(result, text); },
                                   0, false);
}

// Zero means success. A failed request keeps the list of the previous query, while a refused reply
// empties it.
void BattleBinMgr::HandleCheckBattleBin(int32_t result, const std::optional<std::string>& text) {
    if (result != 0) {
        DLogger::Warning("start check battle bin have err, url is {0} err is {1}", m_battleBinUrl, result);
        return;
    }
    const std::string reply = text.value_or("");
    DLogger::Warning("find battleBin file result is {0}", reply);
    m_downloadUrlList.clear();
    if (auto files = GetBattleBinDownloadFiles(reply)) m_downloadUrlList = std::move(*files);
    if (m_downloadUrlList.empty()) {
        if (UIManager* mgr = UISys::Mgr()) mgr->ShowLogUI("本次查询无校验文件,请联系服务器");
        return;
    }
    UIJumpTargets::Open("BattleBinUI", {});
}

// All or nothing: ["a", 3] gives none rather than {"a"}. An empty array is valid and gives an
// empty vector.
std::optional<std::vector<std::string>> BattleBinMgr::GetBattleBinDownloadFiles(const std::string& text) {
    std::string error;
    std::optional<nlohmann::json> json = text.size() <= kMaxReplyBytes ? Engine::ParseJson(text, error) : std::nullopt;
    if (!json || !json->is_array() || json->size() > kMaxReplyEntries) {
        DLogger::Warning("Try parse jsonData failed: text is {0}", text);
        return std::nullopt;
    }
    std::vector<std::string> out;
    for (const nlohmann::json& entry : *json) {
        if (!entry.is_string()) {
            DLogger::Warning("Try parse jsonData failed: text is {0}", text);
            return std::nullopt;
        }
        out.push_back(entry.get<std::string>());
    }
    return out;
}

std::optional<std::string> BattleBinMgr::LocalFileName(const std::string& url) {
    const size_t slash = url.find_last_of('/');
    const std::string name = slash == std::string::npos ? url : url.substr(slash + 1);
    // An address ending in "/" yields an empty name here, which would otherwise point at the
    // download folder itself.
    if (name.empty() || name == "." || name == "..") return std::nullopt;
    for (char c : name) {
        // Refuses what could change the path or isn't part of a name, such as '\', ':' and '?':
        // "a.bin?x=1" gives none.
        const bool plain = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '.' || c == '_' || c == '-';
        if (!plain) return std::nullopt;
    }
    return name;
}

std::string BattleBinMgr::LogFileName(const std::string& binName) {
    const size_t last = binName.find_last_of('.');
    if (last == std::string::npos) return binName + ".log";
    // With the only dot at position 0, last - 1 would wrap round and the search would find that
    // same dot again. ".bin" gives ".log". For "a.b.bin", last is 3 and before is 1, so start is 2
    // and the result is "b.log".
    const size_t before = last == 0 ? std::string::npos : binName.find_last_of('.', last - 1);
    const size_t start = before == std::string::npos ? 0 : before + 1;
    return binName.substr(start, last - start) + ".log";
}

void BattleBinMgr::DownLoadBinFile(int index) {
    if (index < 0 || static_cast<size_t>(index) >= m_downloadUrlList.size()) return;
    // Remembered for StartVisitBattle, which runs later from the dialog and takes no index.
    m_selectIndex = index;
    m_downloadRoutine = RoutineMgr::Instance().StartGlobalRoutine(kDownloadRoutine, DownloadBin(m_downloadUrlList[static_cast<size_t>(index)]));
}

// The address is taken by value: a new query may replace the list while this routine is waiting.
Engine::Routine BattleBinMgr::DownloadBin(std::string url) {
    DLogger::Warning("download url is {0}", url);
    // Without an HTTP service no answer ever comes.
    if (WukGame::DHttpRequest::GetImp() == nullptr) co_return;
    struct Answer {
        bool done = false;
        int32_t result = 0;
        std::optional<std::string> bytes;
    };
    // Shared with the callback, so an answer arriving after the routine has ended still writes to
    // a live object.
    auto answer = std::make_shared<Answer>();
    WukGame::DHttpRequest::Request(url, [answer](int32_t result, const std::optional<std::string>& bytes) {
        answer->result = result;
        answer->bytes = bytes;
        answer->done = true;
    }, 0, false);
    // The wait holds a plain pointer: the answer lives in this routine's frame.
    const Answer* seen = answer.get();
    co_await Engine::WaitUntil{[seen] { return seen->done; }};
    OnDownloaded(url, answer->result, answer->bytes);
}

void BattleBinMgr::OnDownloaded(const std::string& url, int32_t result, const std::optional<std::string>& bytes) {
    if (result != 0 || !bytes) {
        DLogger::Warning("download bin error: {0}", result);
        return;
    }
    DLogger::Warning("downLoad bin success");
    const std::optional<std::string> name = LocalFileName(url);
    if (!name) {
        DLogger::Warning("download bin error: {0}", "unsafe file name in " + url);
        return;
    }
    Engine::Files::CreateFolders(m_downloadPath);
    if (!Engine::Files::WriteAllBytes(m_downloadPath + *name, bytes->data(), bytes->size())) {
        DLogger::Warning("download bin error: {0}", "cannot write " + *name);
        return;
    }
    DLogger::Warning("write to streamingPath success");
    TextConfigMgr& texts = TextConfigMgr::Instance();
    ShopUi::ShowTwoButtonTip("校验文件下载成功", "已下载成功，是否开始执行观战", texts.GetText(kTextConfirm), 4, [this] { StartVisitBattle(); },
                             texts.GetText(kTextCancel), 0, nullptr);
}

void BattleBinMgr::StartVisitBattle() {
    // Checked again because another query may have changed the list since the download.
    if (m_selectIndex < 0 || static_cast<size_t>(m_selectIndex) >= m_downloadUrlList.size()) return;
    const std::optional<std::string> name = LocalFileName(m_downloadUrlList[static_cast<size_t>(m_selectIndex)]);
    if (!name) return;
    // The log is opened before the replay starts, so that its first warnings are caught too.
    LogSaveMgr::Instance().SaveEngineLog(LogFileName(*name));
    BattleSys::Instance().StartVisitLevel(m_downloadPath + *name);
}

void BattleBinMgr::UploadBattleBin() {
    const LogSaveMgr& logs = LogSaveMgr::Instance();
    if (logs.FullFileName().empty()) return;
    // The game logger leaves the file before it is read, so the lines below stay out of the
    // upload. The framework logger keeps writing to the file.
    DLogger::SetLogHandler(std::make_unique<GameLogHandler>());
    std::optional<Engine::Bytes> bytes = Engine::Files::ReadAllBytes(logs.FullFileName());
    DLogger::Warning("fullFile is {0}", logs.FullFileName());
    DLogger::Warning("File is {0}", logs.FileName());
    DLogger::Warning("start upload client log file");
    Engine::WebForm form;
    // A log that can't be read, for instance because nothing was written to it, is sent as an
    // empty file.
    form.AddBinaryData("upload_file", bytes.value_or(Engine::Bytes{}), logs.FileName(), "text/plain");
    WukGame::DHttpRequest::Request(Host() + std::string(kUploadPath), &form,
                                   [this](int32_t result, const std::optional<std::string>& response) { OnUploadCallback(result, response); }, 0, true);
}

void BattleBinMgr::OnUploadCallback(int32_t result, const std::optional<std::string>& response) {
    DLogger::Warning("upload_file response is {0}", response.value_or(""));
    if (result != 0) ShopUi::ShowTip("upload client log failed: " + std::to_string(result));
}

void BattleBinMgr::OnClearBattleBinFile() {
    // The list and the selected index stay as they are; only files on disk go.
    if (Engine::Files::FolderExists(m_downloadPath)) Engine::Files::DeleteTopLevelFiles(m_downloadPath);
}

}  // namespace KyvGame
