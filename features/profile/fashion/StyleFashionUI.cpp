/*
 * Hosts one page behind a SwitchPageMgr and keeps StyleDataMgr's IsInStyleFashionPage true while
 * that page is the current tab. The nodes found in ScriptGenerator are what BindMemberProperty and
 * OnCreate work on, so it has to run before both. Closing and destruction each clear the flag, so
 * it does not outlive the window.
 */
#include "features/profile/fashion/StyleFashionUI.h"

#include "core/text/TextConfigMgr.h"
#include "features/heroes/screens/HeroUiUtil.h"
#include "features/profile/fashion/FashionData.h"
#include "features/profile/fashion/StyleFashionPage.h"
#include "ui/framework/UIManager.h"
#include "ui/framework/UISys.h"

namespace KyvGame {

void StyleFashionUI::Open() {
    if (UIManager* mgr = UISys::Mgr()) mgr->ShowWindowAsync<StyleFashionUI>();
}

void StyleFashionUI::ScriptGenerator() {
    m_btnClose = FindChildComponent<Engine::Button>("m_btnClose");
    m_rectTabViewpoint = FindChild("m_scrollTab/m_rectTabViewpoint");
    m_rectTabContent = FindChild("m_scrollTab/m_rectTabViewpoint/m_rectTabContent");
    m_itemTab = HeroUi::ObjectAt(*this, "m_scrollTab/m_rectTabViewpoint/m_rectTabContent/m_itemTab");
    m_tfActivityNodeContent = FindChild("m_scrollRectActivityNode/m_tfActivityNodeContent");
}

void StyleFashionUI::BindMemberProperty() {
    HeroUi::SetActive(m_itemTab.get(), false);
    if (m_btnClose) m_btnClose->onClick.AddListener([this] { OnClickClose(); });
}

void StyleFashionUI::OnCreate() {
    // Without both containers no page manager is made, and Page() then stays null.
    if (!m_rectTabContent || !m_tfActivityNodeContent) return;
    m_switchPageMgr = std::make_unique<SwitchPageMgr>(m_rectTabContent.get(), m_tfActivityNodeContent.get(), this);
    // The popup of a fight-value rise follows the page while it shows.
    m_switchPageMgr->AddSwitchAction([](int, int newTab) { StyleDataMgr::Instance().IsInStyleFashionPage = newTab == kFashionPage; });
    // The switch action is already in place here, so no switch to the page can go by without
    // setting the flag.
    m_switchPageMgr->BindChildPage<StyleFashionPage>(kFashionPage, TextConfigMgr::Instance().GetText(kTextTitle));
    if (m_itemTab) m_switchPageMgr->CreatTab<SwitchTabItem>(kFashionPage, m_itemTab.get(), true, true);
    // One page: the strip is not shown.
    HeroUi::SetActive(m_rectTabViewpoint.get(), false);
}

// Covers a window that is destroyed without going through OnClickClose.
void StyleFashionUI::OnDestroy() { StyleDataMgr::Instance().IsInStyleFashionPage = false; }

void StyleFashionUI::OnClickClose() {
    StyleDataMgr::Instance().IsInStyleFashionPage = false;
    Close();
}

StyleFashionPage* StyleFashionUI::Page() const { return m_switchPageMgr ? m_switchPageMgr->GetChildPage<StyleFashionPage>() : nullptr; }

}  // namespace KyvGame
