#pragma once

// The window after a treasure gains a star: stars before and after, the head icon, each attribute
// before and after (revealed one line after another) and what the new star unlocks.

#include <cstdint>
#include <optional>
#include <vector>

#include "engine/Routine.h"
#include "engine/ui/Image.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "ui/framework/UIListWidgets.h"
#include "ui/framework/UIWindow.h"

namespace KyvGame {

class FaBaoHeadItem;
class StarItemGroup;

class FaBaoStarUpSuccessAttrItem : public UIEventItem<FaBaoStarUpSuccessAttrItem> {
public:
    void ScriptGenerator() override;
    void UpdateData(int index, int32_t itemDataDataType, float nowAttrValue, float nextAttrValue);

    Engine::Ref<Engine::Image> m_imgBg, m_imgIcon;
    Engine::Ref<Engine::Text> m_textType, m_textValue, m_textNextValue;
};

class FaBaoStarUpSucceedUI : public UIWindow {
public:
    static constexpr float kRevealStep = 0.05f;
    static constexpr uint32_t kEffectBurst = 321;

    void ScriptGenerator() override;
    void OnCreate() override;
    void OnDestroy() override;
    // The star before the step is the one recorded when the request went out, else the entry's now.
    void Init(uint32_t faBaoID);
    uint32_t StarBefore() const { return m_starBefore; }
    const std::vector<FaBaoStarUpSuccessAttrItem*>& Lines() const { return m_attrsItems; }
    bool Revealing() const { return m_co.has_value(); }

    Engine::Ref<Engine::Transform> m_rectContainer, m_tfTitleEffect, m_tfCurStarLvNode, m_tfNxtStarLvNode, m_tfAttrsContent, m_tfSkillEffect,
        m_rectDesc, m_tfEffect;
    Engine::Ref<Engine::SceneObject> m_goAttrUpScroll, m_itemAttrs, m_goFaBaoSkill;
    Engine::Ref<Engine::Text> m_textName, m_textSkillDesc;
    Engine::Ref<Engine::Button> m_btnClose;

private:
    void InitAttrList(uint32_t faBaoID, uint32_t star);
    Engine::Routine AttrEffect();

    StarItemGroup* m_starBeforeUpItemList = nullptr;
    StarItemGroup* m_starAfterUpItemList = nullptr;
    std::vector<FaBaoStarUpSuccessAttrItem*> m_attrsItems;
    FaBaoHeadItem* m_skillIcon = nullptr;
    std::optional<GameRoutine> m_co;
    uint32_t m_starBefore = 0;
};

}  // namespace KyvGame
