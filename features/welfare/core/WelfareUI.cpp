#include "features/welfare/core/WelfareUI.h"

#include <algorithm>

namespace KyvGame {

void WelfareUI::ScriptGenerator() {
    m_tfActivityPanel = FindChild("m_tfActivityPanel");
    m_tfTabNode = FindChild("ScrollView/m_tfTabNode");
    m_btnClose = FindChildComponent<Engine::Button>("m_btnClose");
    if (m_btnClose) m_btnClose->onClick.AddListener([this] { Close(); });
}

void WelfareUI::BindMemberProperty() {
    m_switchPageMgr = std::make_unique<SwitchPageMgr>(m_tfTabNode.get(), m_tfActivityPanel.get(), this);
    // The festival sign-in page (kind 3) binds here once it exists; until then no kind has a tab.
    if (!m_welfareTypes.empty()) {
        m_switchPageMgr->CreatTabByType<SwitchTabItem>(m_welfareTypes.front(), false);
    }
}

void WelfareUI::OnDestroy() { m_welfareTypes.clear(); }

bool WelfareUI::CheckIsOpen(int32_t type) const {
    return std::find(m_welfareTypes.begin(), m_welfareTypes.end(), type) != m_welfareTypes.end();
}

void WelfareUI::Init(int32_t type) {
    if (!m_switchPageMgr) {
        Close();
        return;
    }
    if (!m_welfareTypes.empty() && CheckIsOpen(type)) m_switchPageMgr->SwichPage(type);
}

}  // namespace KyvGame
