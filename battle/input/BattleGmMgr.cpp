/*
 * Dispatches GM texts: the text is split into pieces, the first is looked up in the word table,
 * and the handler gets the rest. Commands registered through the handle land in that same table;
 * the handle exists only after OnInit. The history is separate, and HandleClientGM does not add to
 * it.
 */
#include "battle/input/BattleGmMgr.h"

#include <utility>

namespace BattleCore {

namespace {

// A fixed set that ignores the locale and accepts negative char values, for which std::isspace is
// undefined.
bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r'; }

std::string_view Trim(std::string_view text) {
    while (!text.empty() && IsBlank(text.front())) text.remove_prefix(1);
    while (!text.empty() && IsBlank(text.back())) text.remove_suffix(1);
    return text;
}

}  // namespace

void BattleGmHandle::RegGmCmd(const std::string& cmd, HandleGM func) { m_gmMgr->RegGmCmd(cmd, std::move(func)); }

BattleGmMgr::BattleGmMgr(ShowGmTextFunc showGmText) : m_showGmText(std::move(showGmText)) {}

bool BattleGmMgr::OnInit() {
    m_cmdHandle = std::make_unique<BattleGmHandle>(*this);
    m_cmdHandle->Init(*this);
    return true;
}

void BattleGmMgr::RegGmCmd(const std::string& cmd, HandleGM handle) { m_dictCmd.emplace(cmd, std::move(handle)); }

std::vector<std::string> BattleGmMgr::SplitGmText(std::string_view gmText) {
    std::vector<std::string> pieces;
    std::string_view rest = Trim(gmText);
    while (!rest.empty()) {
        // Only a space separates pieces, so "add\t5 7" gives "add\t5" and "7", while in "add \t5"
        // trimming removes the tab and leaves "5".
        const size_t blank = rest.find(' ');
        // The word stays as split; the parameters are trimmed, and empty ones dropped.
        const std::string_view piece = pieces.empty() ? rest.substr(0, blank) : Trim(rest.substr(0, blank));
        if (!piece.empty()) pieces.emplace_back(piece);
        if (blank == std::string_view::npos) break;
        rest.remove_prefix(blank + 1);
    }
    return pieces;
}

void BattleGmMgr::HandleClientGM(const std::string& gmText, IBattleCmdPlayer* /*player*/) {
    std::vector<std::string> pieces = SplitGmText(gmText);
    if (pieces.empty()) return;
    const auto it = m_dictCmd.find(pieces.front());
    // Calling an empty std::function would throw, so a word registered without a handler is
    // ignored like an unknown one.
    if (it == m_dictCmd.end() || !it->second) return;
    pieces.erase(pieces.begin());
    it->second(pieces);
}

void BattleGmMgr::AddCommend(const std::string& commend) { m_commendList.insert(m_commendList.begin(), commend); }

bool BattleGmMgr::GetCommendByIndex(int index, std::string& commend) const {
    bool inRange = false;
    const std::string* entry = HistoryEntry(m_commendList, index, inRange);
    // The output is overwritten even when the result is false: with two entries, index 5 gives the
    // newest and -1 the empty text.
    commend = entry ? *entry : std::string();
    return inRange;
}

void BattleGmMgr::ShowGmText(const std::string& text) const {
    if (m_showGmText) m_showGmText(text);
}

}  // namespace BattleCore
