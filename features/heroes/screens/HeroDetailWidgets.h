#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "features/heroes/data/HeroDataEntry.h"
#include "ui/framework/UIWindowBase.h"

namespace ResDef {
class AttrDataConfig;
class ResAttrImpactData;
}  // namespace ResDef
namespace net {
class CSPublicAttrImpactData;
}

namespace KyvGame {

// One attribute row: icon, name, value and, for an own hero, a marker of what the last refresh added.
class HeroDetailUIAttrItem : public UIWindowWidget {
public:
    void ScriptGenerator() override;

    void ShowOrHideContent(bool isShow);
    void UpdateAttrItem(const HeroDataEntryPtr& entry, const ResDef::AttrDataConfig& attr);
    // Another player's attribute as the server sent it: the value rounded down, never as a percent.
    void UpdateAttrItem(const HeroDataEntryPtr& entry, const net::CSPublicAttrImpactData& attr);
    void UpdateAttrItem(const ResDef::ResAttrImpactData& attr);
    void SetAttrItem(const std::string& icon, const std::string& attrName, const std::string& addVal);
    void EnableOrNotAnimator(bool isEnable);
    void SetAttrName(const std::string& name);

    Engine::Ref<Engine::Transform> m_tfNormal;
    Engine::Ref<Engine::Image> m_imgIcon;
    Engine::Ref<Engine::Text> m_textName;
    Engine::Ref<Engine::Text> m_textValue;
    Engine::Ref<Engine::SceneObject> m_goChange;
    Engine::Ref<Engine::Text> m_textChangeVal;

private:
    float m_lastValue = 0;
    uint32_t m_lastHeroNo = 0;
};

// Two attribute rows side by side.
class HeroDetailPageItemGroupAttr : public UIWindowWidget {
public:
    void ScriptGenerator() override;
    void Reset();
    void UpdateAttrItem(size_t slot, const HeroDataEntryPtr& entry, const ResDef::AttrDataConfig& attr);
    void UpdateAttrItem(size_t slot, const HeroDataEntryPtr& entry, const net::CSPublicAttrImpactData& attr);
    void StopAnimator();
    const std::vector<HeroDetailUIAttrItem*>& Rows() const { return m_items; }

    Engine::Ref<Engine::SceneObject> m_itemHeroAttr;

private:
    std::vector<HeroDetailUIAttrItem*> m_items;
};

}  // namespace KyvGame
