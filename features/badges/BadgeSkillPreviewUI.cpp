/*
 * Fills the skill preview window: two tabs on top and a scroll list of the skills belonging to the
 * chosen tab. OnCreate builds the tabs from a template and selects the current page; a later click
 * on a tab goes through the same SetSelectPage, which updates the highlight and rebuilds the list.
 * The page number is also the gear used to look up the skills.
 */
#include "features/badges/BadgeSkillPreviewUI.h"

#include "core/text/TextConfigMgr.h"
#include "features/badges/BadgeConfigMgr.h"
#include "features/badges/BadgeItem.h"
#include "features/heroes/screens/HeroUiUtil.h"
#include "ui/framework/UIManager.h"
#include "ui/framework/UISys.h"

namespace KyvGame {

void BadgeSkillTabItem::ScriptGenerator() {
    m_goNoSelectNode = HeroUi::ObjectAt(*this, "m_goNoSelectNode");
    m_textNoSelectText = FindChildComponent<Engine::Text>("m_goNoSelectNode/m_textNoSelectText");
    m_goSelectNode = HeroUi::ObjectAt(*this, "m_goSelectNode");
    m_textSelectText = FindChildComponent<Engine::Text>("m_goSelectNode/m_textSelectText");
    m_goRedNote = HeroUi::ObjectAt(*this, "m_goRedNote");
}

// Each state node has its own label, so both get the text and switching needs no further update.
void BadgeSkillTabItem::Init(int32_t textId) {
    const std::string text = G::R(textId);
    HeroUi::SetText(m_textNoSelectText.get(), text);
    HeroUi::SetText(m_textSelectText.get(), text);
}

// Exactly one of the two nodes is shown. IsSelected reads that state back from the scene, so there
// is no separate flag to keep in step.
void BadgeSkillTabItem::SetSelect(bool selected) {
    HeroUi::SetActive(m_goSelectNode.get(), selected);
    HeroUi::SetActive(m_goNoSelectNode.get(), !selected);
}

bool BadgeSkillTabItem::IsSelected() const { return HeroUi::IsActive(m_goSelectNode.get()); }

void BadgeSkillPreviewUI::Open() {
    if (UIManager* mgr = UISys::Mgr()) mgr->ShowWindowAsync<BadgeSkillPreviewUI>();
}

void BadgeSkillPreviewUI::ScriptGenerator() {
    m_tfTab = FindChild("BG/TabBg/m_tfTab");
    m_itemSwitchTab = HeroUi::ObjectAt(*this, "BG/TabBg/m_tfTab/m_itemSwitchTab");
    m_tfSkill = FindChild("BG/ScrollView/Viewport/m_tfSkill");
    m_itemSkill = HeroUi::ObjectAt(*this, "BG/ScrollView/Viewport/m_tfSkill/m_itemSkill");
    m_btnClose = FindChildComponent<Engine::Button>("BG/m_btnClose");
}

void BadgeSkillPreviewUI::BindMemberProperty() {
    if (m_btnClose) m_btnClose->onClick.AddListener([this] { Close(); });
}

void BadgeSkillPreviewUI::OnCreate() {
    // The templates sit in the same containers as the list items, so they are hidden to keep them
    // from showing as extra entries.
    HeroUi::SetActive(m_itemSwitchTab.get(), false);
    HeroUi::SetActive(m_itemSkill.get(), false);
    AdjustIconNum(&m_badgeSkillTabItems, 2, m_tfTab.get(), m_itemSwitchTab.get());
    const int32_t texts[] = {kTextNormal, kTextHigh};
    for (size_t i = 0; i < m_badgeSkillTabItems.size(); ++i) {
        if (m_badgeSkillTabItems[i] == nullptr) continue;
        m_badgeSkillTabItems[i]->Init(texts[i]);
        // Pages count from 1 while the list counts from 0: tab 0 opens page 1, tab 1 page 2. The
        // value is captured by copy, as i is gone when the click comes.
        const auto page = static_cast<int32_t>(i + 1);
        m_badgeSkillTabItems[i]->BindClickEvent([this, page](BadgeSkillTabItem*) { SetSelectPage(page); });
    }
    SetSelectPage(static_cast<int32_t>(m_curPageType));
}

void BadgeSkillPreviewUI::SetSelectPage(int32_t page) {
    // Any other number is ignored, leaving the page, highlight and list untouched.
    if (page != 1 && page != 2) return;
    m_curPageType = static_cast<BadgeSkillType>(page);
    for (BadgeSkillTabItem* tab : m_badgeSkillTabItems)
        if (tab) tab->SetSelect(false);
    if (static_cast<size_t>(page - 1) < m_badgeSkillTabItems.size() && m_badgeSkillTabItems[static_cast<size_t>(page - 1)])
        m_badgeSkillTabItems[static_cast<size_t>(page - 1)]->SetSelect(true);
    RefreshSkill();
}

void BadgeSkillPreviewUI::RefreshSkill() {
    const auto rows = BadgeConfigMgr::Instance().GetGetHuiZhangSkillConfigListByGear(static_cast<int32_t>(m_curPageType));
    // The list must be fitted to the rows first, because the loop indexes rows by item position.
    AdjustIconNum(&m_badgeSkillPreviewItems, static_cast<int>(rows.size()), m_tfSkill.get(), m_itemSkill.get());
    for (size_t i = 0; i < m_badgeSkillPreviewItems.size(); ++i)
        if (m_badgeSkillPreviewItems[i]) m_badgeSkillPreviewItems[i]->Init(rows[i], false, false);
}

}  // namespace KyvGame
