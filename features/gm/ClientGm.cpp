/*
 * Runs typed GM lines: the first word picks a handler from the registered commands and the
 * remaining words become its parameters. It also keeps two histories, newest entry first, and the
 * flag that hides the battle panel, which is saved and passed on to the battle UI.
 */
#include "features/gm/ClientGm.h"

#include <cctype>
#include <string_view>
#include <utility>

#include "battle/input/BattleGmMgr.h"
#include "core/app/DLogger.h"
#include "core/events/GameEvent.h"
#include "core/events/schema/UIEventsAToH.h"
#include "features/gm/GmCmdHandle.h"
#include "session/save/ClientSaveData.h"
#include "session/save/SaveRecords.h"
#include "ui/framework/UISys.h"

namespace KyvGame {

ClientGm::ClientGm() = default;
ClientGm::~ClientGm() = default;

void ClientGm::Init() {
    // The command handler is created and initialised on the first call only, while the hide flag
    // below goes back to true on every call.
    if (!m_cmdHandle) {
        m_cmdHandle = std::make_unique<GmCmdHandle>();
        m_cmdHandle->Init(*this);
    }
    HideBattleGm = true;
}

void ClientGm::RegGmCmd(const std::string& word, HandleGM handler) {
    // emplace does not overwrite, so a repeated word is logged and the first handler stays.
    if (!m_dictCmd.emplace(word, std::move(handler)).second) DLogger::Error("repeat cmd: {0}", word);
}

void ClientGm::HandleClientGM(const std::string& line) {
    std::vector<std::string> pieces = BattleCore::BattleGmMgr::SplitGmText(line);
    if (pieces.empty()) {
        if (UIManager* mgr = UISys::Mgr()) mgr->ShowErrTips("split list count: 0");
        return;
    }
    const std::string word = pieces.front();
    // Handlers get the parameters without the word: learnskill 12 arrives as one piece, 12.
    pieces.erase(pieces.begin());
    // The line as typed, only its ends trimmed: inner runs of blanks stay.
    std::string_view trimmed = line;
    while (!trimmed.empty() && std::isspace(static_cast<unsigned char>(trimmed.front()))) trimmed.remove_prefix(1);
    while (!trimmed.empty() && std::isspace(static_cast<unsigned char>(trimmed.back()))) trimmed.remove_suffix(1);
    // Logged before the lookup, so an unknown word leaves a trace too, though nothing runs for it.
    DLogger::Error("ClientGM:{0} param count: {1}", std::string(trimmed), pieces.size());
    const auto it = m_dictCmd.find(word);
    if (it != m_dictCmd.end() && it->second) it->second(pieces);
}

void ClientGm::AddCommend(const std::string& line) { m_commendList.insert(m_commendList.begin(), line); }

bool ClientGm::GetCommendByIndex(int index, std::string& line) const {
    bool inRange = false;
    const std::string* entry = BattleCore::BattleGmMgr::HistoryEntry(m_commendList, index, inRange);
    // Always overwritten, with an empty string when there is no entry, so callers should go by the
    // returned flag.
    line = entry ? *entry : std::string();
    return inRange;
}

void ClientGm::AddCommendCfg(const SaveGm& entry) { m_commendCfgList.insert(m_commendCfgList.begin(), entry); }

bool ClientGm::GetCommendCfgByIndex(int index, const SaveGm*& entry) const {
    bool inRange = false;
    entry = BattleCore::BattleGmMgr::HistoryEntry(m_commendCfgList, index, inRange);
    return inRange;
}

void ClientGm::SetHideBattleGm(bool hide) {
    HideBattleGm = hide;
    CommFlagSaveData& flags = ClientSaveData::Instance().GetSaveData<CommFlagSaveData>();
    flags.HideBattleGm = hide ? 1 : 0;
    flags.Save();
    // Comes after the save, so the choice is kept even when no battle UI is there to be told.
    if (IBattleUI* ui = GameEvent::Get<IBattleUI>()) ui->ShowBattleGmUI(!HideBattleGm);
}

}  // namespace KyvGame
