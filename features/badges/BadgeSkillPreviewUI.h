/*
 * Declares the skill preview window and the tab item it uses. The window keeps the current page
 * and two item lists, one for tabs and one for skills; choosing a page updates the first and
 * refills the second.
 */
#pragma once

// Every badge skill, in two tabs by gear (normal, advanced); a skill opens its detail popup.

#include <cstdint>
#include <vector>

#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "ui/framework/UIListWidgets.h"
#include "ui/framework/UIWindow.h"

namespace KyvGame {

class BadgeSkillPreviewItem;

// The values are used directly as page numbers and as the gear in the skill lookup, so they must
// not be renumbered.
enum class BadgeSkillType : int32_t { Normal = 1, High = 2 };

class BadgeSkillTabItem : public UIEventItem<BadgeSkillTabItem> {
public:
    void ScriptGenerator() override;
    void Init(int32_t textId);
    void SetSelect(bool selected);
    bool IsSelected() const;

    Engine::Ref<Engine::SceneObject> m_goNoSelectNode, m_goSelectNode, m_goRedNote;
    Engine::Ref<Engine::Text> m_textNoSelectText, m_textSelectText;
};

class BadgeSkillPreviewUI : public UIWindow {
public:
    static constexpr int32_t kTextNormal = 21042847;
    static constexpr int32_t kTextHigh = 21042848;

    // Opened from the tip and recast windows, always on the normal tab.
    static void Open();

    void ScriptGenerator() override;
    void BindMemberProperty() override;
    void OnCreate() override;

    void SetSelectPage(int32_t page);
    BadgeSkillType CurPage() const { return m_curPageType; }
    const std::vector<BadgeSkillTabItem*>& Tabs() const { return m_badgeSkillTabItems; }
    const std::vector<BadgeSkillPreviewItem*>& Items() const { return m_badgeSkillPreviewItems; }

    Engine::Ref<Engine::Transform> m_tfTab, m_tfSkill;
    Engine::Ref<Engine::SceneObject> m_itemSwitchTab, m_itemSkill;
    Engine::Ref<Engine::Button> m_btnClose;

private:
    void RefreshSkill();

    BadgeSkillType m_curPageType = BadgeSkillType::Normal;
    // The tab at index i stands for page i + 1. Entries can be null and are checked before use.
    std::vector<BadgeSkillTabItem*> m_badgeSkillTabItems;
    // Refitted on each page change, so do not hold on to entries across a tab switch.
    std::vector<BadgeSkillPreviewItem*> m_badgeSkillPreviewItems;
};

}  // namespace KyvGame
