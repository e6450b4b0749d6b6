/*
 * Declares the widget tree of the window: one SelectBadgeUI, SelectBadgeItem widgets for both the
 * worn slot and the rows, and small attribute and skill entries for the lines inside an item. A
 * hero type enters through SelectBadgeUI::Init, while an item takes a badge together with a hero
 * type through its own Init. The wear, swap and take-off handlers are private to the item, so the
 * window itself offers no call for them.
 */
#pragma once

// The badge select window: the badge the chosen hero type wears (or an empty slot) with its take-off
// button, then every other badge the player owns: bag badges to wear, badges of other hero types to
// swap.

#include <cstdint>
#include <vector>

#include "engine/ui/Image.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "features/badges/BadgeDataMgr.h"
#include "ui/common/AttrHelper.h"
#include "ui/framework/UIListWidgets.h"
#include "ui/framework/UIWindow.h"

namespace ResDef {
class HuiZhangSkillConfig;
}

namespace KyvGame {

class BadgeItem;

class BadgeAttrItem : public UIEventItem<BadgeAttrItem> {
public:
    void ScriptGenerator() override;
    void Init(const AttrDisplayInfo* info);
    Engine::Ref<Engine::Text> m_text;
};

class BadgeSkillItem : public UIEventItem<BadgeSkillItem> {
public:
    void ScriptGenerator() override;
    void Init(int32_t skillID);
    Engine::Ref<Engine::Text> m_text;
    Engine::Ref<Engine::Button> m_btnSkill;

private:
    // Points to const config data, so this entry can read the skill's row but not change it; null
    // until it is assigned.
    const ResDef::HuiZhangSkillConfig* m_cfg = nullptr;
};

class SelectBadgeItem : public UIWindowWidget {
public:
    // These are numeric text ids, not display strings, so they must be resolved to wording before
    // they reach a text component.
    static constexpr int32_t kTextNoBadge = 21042849;
    static constexpr int32_t kTextWornBy = 21042850;
    static constexpr int32_t kTextScore = 21042757;

    void ScriptGenerator() override;
    void BindMemberProperty() override;
    void OnCreate() override;
    void Init(BadgeParamPtr badge, uint8_t heroType, bool isCanUnwear);
    // Returns a reference to the member, so a caller that needs the badge beyond the item's
    // lifetime has to copy the pointer.
    const BadgeParamPtr& Badge() const { return m_badgeParam; }

    Engine::Ref<Engine::SceneObject> m_goFrame, m_goWare, m_goNoWear, m_itemAttr, m_itemSkill;
    Engine::Ref<Engine::Text> m_textBadgeName, m_textScore, m_textWear;
    Engine::Ref<Engine::Image> m_imgHead, m_imgHeadFrame;
    Engine::Ref<Engine::Transform> m_tfBadgeItem, m_tfAttr, m_tfSkill;
    Engine::Ref<Engine::Button> m_btnUnware, m_btnWare, m_btnSwap;

private:
    void OnClickWear();
    void OnClickSwap();
    void OnClickUnwear();
    void CloseOwner();

    BadgeParamPtr m_badgeParam;
    BadgeItem* m_badgeItem = nullptr;
    uint8_t m_heroType = 0;
    std::vector<AttrDisplayInfo> m_attrInfoList;
    std::vector<int32_t> m_skillIDList;
    std::vector<BadgeAttrItem*> m_attrItemList;
    std::vector<BadgeSkillItem*> m_skillItemList;
};

class SelectBadgeUI : public UIWindow {
public:
    void ScriptGenerator() override;
    void BindMemberProperty() override;
    void RegisterEvent() override;
    void OnCreate() override;
    ModalType GetModalType() const override { return ModalType::NormalHaveClose; }

    void Init(uint8_t heroType);
    void Refresh();
    uint8_t HeroType() const { return m_heroType; }
    SelectBadgeItem* WearSlot() const { return m_wearBadge; }
    // Hands out the live list rather than a snapshot: a reference kept by the caller shows later
    // changes to the rows.
    const std::vector<SelectBadgeItem*>& Rows() const { return m_selectBadgeItemList; }

    Engine::Ref<Engine::Button> m_btnClose;
    Engine::Ref<Engine::Transform> m_tfWearBadge, m_tfBadge;
    Engine::Ref<Engine::SceneObject> m_itemBadge;

private:
    void RefreshWearBadge();
    void RefreshOtherBadge();

    uint8_t m_heroType = 0;
    // Held apart from the row list, so code that walks Rows() has to ask WearSlot() for this one;
    // null until the slot item is assigned.
    SelectBadgeItem* m_wearBadge = nullptr;
    std::vector<SelectBadgeItem*> m_selectBadgeItemList;
};

}  // namespace KyvGame
