#include "battle/input/BattleGmMgr.h"

#include <utility>

namespace BattleCore {

namespace {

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

void BattleGmMgr::HandleClientGM(const std::string& gmText, IBattleCmdPlayer* /*player*/) {
    std::vector<std::string_view> pieces;
    std::string_view rest = Trim(gmText);
    while (!rest.empty()) {
        const size_t blank = rest.find(' ');
        const std::string_view piece = rest.substr(0, blank);
        if (!piece.empty()) pieces.push_back(piece);
        if (blank == std::string_view::npos) break;
        rest.remove_prefix(blank + 1);
    }
    if (pieces.empty()) return;

    const auto it = m_dictCmd.find(std::string(pieces.front()));
    if (it == m_dictCmd.end() || !it->second) return;
    std::vector<std::string> params;
    for (size_t i = 1; i < pieces.size(); ++i) {
        const std::string_view param = Trim(pieces[i]);
        if (!param.empty()) params.emplace_back(param);
    }
    it->second(params);
}

void BattleGmMgr::AddCommend(const std::string& commend) { m_commendList.insert(m_commendList.begin(), commend); }

bool BattleGmMgr::GetCommendByIndex(int index, std::string& commend) const {
    commend.clear();
    if (index < 0 || m_commendList.empty()) return false;
    if (static_cast<size_t>(index) < m_commendList.size()) {
        commend = m_commendList[static_cast<size_t>(index)];
        return true;
    }
    commend = m_commendList.front();
    return false;
}

void BattleGmMgr::ShowGmText(const std::string& text) const {
    if (m_showGmText) m_showGmText(text);
}

}  // namespace BattleCore
