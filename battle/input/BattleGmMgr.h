#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "battle/input/IBattleCmdHost.h"
#include "core/util/StringFormat.h"

namespace BattleCore {

class BattleGmMgr;

// The side of the GM manager that GM command sets register through.
class BattleGmHandle {
public:
    using HandleGM = std::function<void(const std::vector<std::string>&)>;

    explicit BattleGmHandle(BattleGmMgr& gmMgr) : m_gmMgr(&gmMgr) {}

    // Registers no command.
    void Init(BattleGmMgr& /*gmMgr*/) {}
    void RegGmCmd(const std::string& cmd, HandleGM func);
    // Formats the text and shows it through the host.
    template <class... A>
    void ShowText(std::string_view format, const A&... args);

private:
    BattleGmMgr* m_gmMgr;
};

// The battle's GM commands: a table from command word to handler, and the history of GM texts.
class BattleGmMgr {
public:
    using HandleGM = BattleGmHandle::HandleGM;
    // The host's ShowGmText.
    using ShowGmTextFunc = std::function<void(const std::string&)>;

    explicit BattleGmMgr(ShowGmTextFunc showGmText = {});
    BattleGmMgr(const BattleGmMgr&) = delete;
    BattleGmMgr& operator=(const BattleGmMgr&) = delete;

    // Creates the handle; always true.
    bool OnInit();
    // The first registration of a word stays.
    void RegGmCmd(const std::string& cmd, HandleGM handle);
    // Trims the text and splits it at blanks; the first piece is the command word, the others
    // (each trimmed, empty ones dropped) its parameters. An unknown word is ignored.
    void HandleClientGM(const std::string& gmText, IBattleCmdPlayer* player);
    // The text trimmed and split at blanks, empty pieces dropped: the command word first, then its
    // parameters, each trimmed. Empty for a blank text.
    static std::vector<std::string> SplitGmText(std::string_view gmText);
    // Recall from a newest-first history: the entry at `index` with `inRange` true; past the end of a
    // non-empty history the newest entry with `inRange` false; null for a negative index or an empty one.
    template <class T>
    static const T* HistoryEntry(const std::vector<T>& list, int index, bool& inRange) {
        inRange = index >= 0 && static_cast<size_t>(index) < list.size();
        if (inRange) return &list[static_cast<size_t>(index)];
        if (index < 0 || list.empty()) return nullptr;
        return &list.front();
    }
    // Newest first.
    void AddCommend(const std::string& commend);
    // The entry at `index`, true; past the end of a non-empty history the newest entry and false; a
    // negative index or an empty history gives the empty text and false.
    bool GetCommendByIndex(int index, std::string& commend) const;

    void ShowGmText(const std::string& text) const;
    void SetShowGmText(ShowGmTextFunc showGmText) { m_showGmText = std::move(showGmText); }
    BattleGmHandle* CmdHandle() const { return m_cmdHandle.get(); }

private:
    ShowGmTextFunc m_showGmText;
    std::unordered_map<std::string, HandleGM> m_dictCmd;
    std::vector<std::string> m_commendList;
    std::unique_ptr<BattleGmHandle> m_cmdHandle;
};

template <class... A>
void BattleGmHandle::ShowText(std::string_view format, const A&... args) {
    m_gmMgr->ShowGmText(KyvGame::StringFormat::Format(format, args...));
}

}  // namespace BattleCore
