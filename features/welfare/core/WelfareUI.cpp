/*
 * Builds the tabbed window from the page manager and keeps the list of kinds that have a bound
 * page. The nodes found by ScriptGenerator feed BindMemberProperty, so the lookup has to come
 * first. Init then turns the requested kind into a page switch, and the festival tab's red note
 * follows both Init and the sign-in data event.
 */
#include "features/welfare/core/WelfareUI.h"

#include <algorithm>

#include "core/events/schema/UIEventsHToZ.h"
#include "features/shop/ActivityDataMgr.h"
#include "features/welfare/core/WelfareDataMgr.h"
#include "features/welfare/signin/SignInPages.h"

namespace KyvGame {

void WelfareTabItem::OnCreate() {
    if (m_tfRedNote) CreateUIEffect(kRedEffect, m_tfRedNote.get(), nullptr);
}

void WelfareUI::ScriptGenerator() {
    m_tfActivityPanel = FindChild("m_tfActivityPanel");
    m_tfTabNode = FindChild("ScrollView/m_tfTabNode");
    m_btnClose = FindChildComponent<Engine::Button>("m_btnClose");
    if (m_btnClose) m_btnClose->onClick.AddListener([this] { Close(); });
}

void WelfareUI::BindMemberProperty() {
    m_switchPageMgr = std::make_unique<SwitchPageMgr>(m_tfTabNode.get(), m_tfActivityPanel.get(), this);
    constexpr WelfareType festival = WelfareType::Welfare_ContinueLogin;
    // CheckIsOpen looks only in m_welfareTypes, so it keeps the kind from being bound and listed
    // twice; whether the activity runs is asked of ActivityDataMgr.
    if (ActivityDataMgr::Instance().IsActivtyOpen(WelfareDataMgr::kFestivalSignActivity) && !CheckIsOpen(festival)) {
        m_switchPageMgr->BindChildPage<ContinuouLoginUI>(PageKey(festival), kTextContinueLoginTab);
        m_welfareTypes.push_back(festival);
    }
    if (!m_welfareTypes.empty()) {
        m_switchPageMgr->CreatTabByType<WelfareTabItem>(PageKey(m_welfareTypes.front()), false);
    }
}

void WelfareUI::RegisterEvent() { AddUIEvent(IWelfareUI_Event::UpdataFestivalSignData(), this, &WelfareUI::RefreshContinuouLoginRed); }

void WelfareUI::RefreshContinuouLoginRed() {
    // Null when the page manager is missing or the festival tab was not made; the event may arrive
    // in either state.
    if (SwitchTabItem* tab = m_switchPageMgr ? m_switchPageMgr->GetTabById(PageKey(WelfareType::Welfare_ContinueLogin)) : nullptr)
        tab->SetRedNote(WelfareDataMgr::Instance().IsNeedFestivalSignRed());
}

void WelfareUI::OnDestroy() { m_welfareTypes.clear(); }

bool WelfareUI::CheckIsOpen(WelfareType type) const {
    return std::find(m_welfareTypes.begin(), m_welfareTypes.end(), type) != m_welfareTypes.end();
}

void WelfareUI::Init(WelfareType type) {
    if (!m_switchPageMgr) {
        Close();
        return;
    }
    // A kind without a bound page is ignored and the window stays open without a switch.
    if (!m_welfareTypes.empty() && CheckIsOpen(type)) m_switchPageMgr->SwichPage(PageKey(type));
    RefreshContinuouLoginRed();
}

}  // namespace KyvGame
