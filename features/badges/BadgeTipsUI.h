/*
 * Declares the tip window and its two row widgets, one for attributes and one for gear lines. The
 * framework overrides find the nodes, connect buttons and events and hide the row templates; after
 * that InitByBadgeParam is the way in for callers and for the window's own refresh. The public
 * references and getters let other code press the buttons and read the rows.
 */
#pragma once

// The badge tip window: one owned badge (attributes, skills, score, lock and the replace, decompose
// and recast buttons) or one badge kind (the attribute ranges and skill gears its quality can roll).

#include <cstdint>
#include <vector>

#include "engine/ui/Image.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "features/badges/BadgeDataMgr.h"
#include "ui/common/AttrHelper.h"
#include "ui/framework/UIWindow.h"

namespace KyvGame {

// Only pointers to these are used here, so their headers are needed just in the source file.
class BadgeItem;
class BadgeSkillPreviewItem;
class RedNoteIcon;

class BadgeTipsAttrItem : public UIWindowWidget {
public:
    void ScriptGenerator() override;
    void Init(const AttrDisplayInfo* info);
    Engine::Ref<Engine::Text> m_textAttrName, m_textAttrValue;
};

class BadgeTipsSkillItem : public UIWindowWidget {
public:
    void ScriptGenerator() override;
    // One line of skill gears: "[normal]" and "[advanced]" parts joined by "+".
    void Init(const std::vector<int32_t>& gears);
    // Static, so that the text can be had without a widget.
    static std::string LineText(const std::vector<int32_t>& gears);
    Engine::Ref<Engine::Text> m_skillText;
};

class BadgeTipsUI : public UIWindow {
public:
    // Text table IDs, resolved through G::R. The two Kind titles replace the base and skill titles
    // when the badge has no item GID.
    static constexpr int32_t kTextScore = 21042757;
    static constexpr int32_t kTextBaseTitle = 21042877;
    static constexpr int32_t kTextSkillTitle = 21042868;
    static constexpr int32_t kTextKindBaseTitle = 21042873;
    static constexpr int32_t kTextKindSkillTitle = 21042874;
    static constexpr int32_t kTextLocked = 21042881;
    static constexpr int32_t kTextUnlocked = 21042882;
    static constexpr int32_t kTextNormalGear = 21042847;
    static constexpr int32_t kTextHighGear = 21042848;

    void ScriptGenerator() override;
    void BindMemberProperty() override;
    void RegisterEvent() override;
    void OnCreate() override;
    ModalType GetModalType() const override { return ModalType::NormalHaveClose; }

    // isHideButton hides the lock and bottom button groups; isOtherPlayer also stops later
    // refreshes from the player's own bag.
    void InitByBadgeParam(BadgeParamPtr badge, bool isHideButton, bool isOtherPlayer);
    const BadgeParamPtr& Badge() const { return m_badge; }
    // Null until OnCreate has run, and after it too if the icon's anchor was not found.
    BadgeItem* Icon() const { return m_badgeItem; }
    const std::vector<BadgeTipsAttrItem*>& AttrItems() const { return m_attrItemList; }
    const std::vector<BadgeTipsSkillItem*>& SkillLines() const { return m_skillTextList; }
    const std::vector<BadgeSkillPreviewItem*>& Skills() const { return m_skillList; }

    void OnClickLock();
    void OnClickUnLock();
    void OnClickReplace();
    void OnClickDecompose();
    void OnClickReforge();

    Engine::Ref<Engine::Image> m_imgQuality;
    Engine::Ref<Engine::Text> m_textBadgeName, m_textType, m_textScore, m_textBaseTitle, m_textAttachAttr, m_textDesc;
    Engine::Ref<Engine::Transform> m_tfBadgeItem, m_tfBtn, m_tfBaseAttrContent, m_tfSkillContent, m_tfSkillTextContent, m_tfRedNote;
    Engine::Ref<Engine::SceneObject> m_goAttachmentAttrTitle, m_goBtns, m_itemAttr, m_itemSkill, m_itemSkillText;
    Engine::Ref<Engine::Button> m_btnLock, m_btnUnLock, m_btnSkillPreview, m_btnReplace, m_btnDecompose, m_btnReforge;

private:
    void OnNotifyBadgeData();

    // The badge on show, read by the click handlers at the time of the click. Null before the
    // first Init.
    BadgeParamPtr m_badge;
    bool m_isHideButton = false;
    bool m_isOtherPlayer = false;
    BadgeItem* m_badgeItem = nullptr;
    // Created on the first worn badge shown, then reused.
    RedNoteIcon* m_redIcon = nullptr;
    // Runs parallel to m_attrItemList: row i shows entry i, so the two are refilled together.
    std::vector<AttrDisplayInfo> m_attrInfoList;
    std::vector<BadgeTipsAttrItem*> m_attrItemList;
    std::vector<BadgeTipsSkillItem*> m_skillTextList;
    std::vector<BadgeSkillPreviewItem*> m_skillList;
};

}  // namespace KyvGame
