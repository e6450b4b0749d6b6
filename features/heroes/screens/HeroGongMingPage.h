/*
 * Declares the resonance window and the two widgets it repeats, one for a hero on the ring and one
 * for a bonus attribute. The window creates the widgets from template objects in its own layout,
 * keeps them in vectors and refills them on a refresh. The hero widget remembers its entry so that
 * the window can tell which hero was clicked. The read-only accessors expose the computed levels
 * and the widgets without letting a caller replace them.
 */
#pragma once

#include <cstdint>
#include <vector>

#include "engine/ui/Image.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "features/heroes/data/HeroDataEntry.h"
#include "features/heroes/screens/HeroUiUtil.h"
#include "ui/framework/UIWindow.h"

namespace ResDef {
// Only references and pointers to this class appear below, so the declaration is enough and the
// config schema stays out of the header.
class ResAttrImpactData;
}

namespace KyvGame {

class HeroDataMgr;
class RedNoteIcon;

// One of the five resonance heroes on the ring.
class HeroGongMingItem : public UIWindowWidget {
public:
    // Six hex digits without a leading sign, passed to UICommonCfg::ParseColor for the level text
    // of the low hero.
    static constexpr const char* kLowColor = "8cee8c";

    void ScriptGenerator() override;
    void OnCreate() override {}

    void UpdateItemInfo(const HeroDataEntryPtr& entry, bool isLow, bool bBigItem);
    void SetPos(float x, float y);
    void SetColorQuality(uint32_t star, bool bBigItem);
    void SetRotation();
    // Empty until UpdateItemInfo has run, and again after it was given a null entry, so test it
    // before use.
    const HeroDataEntryPtr& HeroData() const { return m_heroData; }

    bool IsItemCanClick = true;
    bool IsMyHeroDetail = true;

    Engine::Ref<Engine::Image> m_imgRange;
    Engine::Ref<Engine::Image> m_imgMask;
    Engine::Ref<Engine::Image> m_imgIccn;
    Engine::Ref<Engine::Transform> m_tfAttrNode;
    Engine::Ref<Engine::Image> m_imgAttr;
    Engine::Ref<Engine::Text> m_textLevel;
    Engine::Ref<Engine::Image> m_imgGrading;
    Engine::Ref<Engine::Transform> m_tfStarNode;
    Engine::Ref<Engine::Button> m_btnClickIcon;

private:
    HeroDataEntryPtr m_heroData;
};

// One bonus attribute of the current resonance level.
class GongMingAttrItem : public UIWindowWidget {
public:
    void ScriptGenerator() override;
    void SetValue(const ResDef::ResAttrImpactData& data);
    void SetValue(const std::string& name, const std::string& value);

    Engine::Ref<Engine::Text> m_textName;
    Engine::Ref<Engine::Text> m_textValue;
    Engine::Ref<Engine::Image> m_imgAtrr;
};

// The resonance window: the five resonance heroes with their levels, the resonance level, what the
// next level needs, the current bonus and the level-up button.
class HeroGongMingPage : public UIWindow {
public:
    // The level-up request is sent only below this level: 39 still asks, 40 does not.
    static constexpr uint32_t kTopLevel = 40;
    // Text id with two arguments, in this order: the hero level needed and the current resonance
    // level.
    static constexpr int32_t kActiveText = 21042628;
    static constexpr const char* kNotReachedTip = "未达到指定共鸣等级";
    static constexpr const char* kLevelSuffix = "级";

    ModalType GetModalType() const override { return ModalType::NormalHaveClose; }
    void ScriptGenerator() override;
    void BindMemberProperty() override;
    void RegisterEvent() override;
    void OnCreate() override;

    void RefreshPage();
    void UpdateHeroBox();
    void UpdateGongMingPanel();
    void RefreshAttrInfo();
    void OnClickReceiveBtn();
    void OnClickClickIconBtn(HeroGongMingItem* item);

    // The level of the fifth resonance hero, or of the last one if there are fewer, and 0 with
    // none. It is not the resonance level, which GongMingAllLevel returns.
    uint32_t GongMingLevel() const { return m_GongMingLevel; }
    uint32_t GongMingAllLevel() const { return m_GongMingAllLevel; }
    uint32_t NeedHeroLv() const { return m_needHerolv; }
    // Hidden places are included, so the size does not tell how many heroes are shown.
    const std::vector<HeroGongMingItem*>& Places() const { return m_HeroGongMingItemList; }
    const std::vector<GongMingAttrItem*>& AttrItems() const { return m_attrItemList; }
    bool RedShown() const;
    // Null when the layout has no node for the dot; RedShown covers that case and returns false.
    RedNoteIcon* RedIcon() const { return m_redGongMingIcon; }

    Engine::Ref<Engine::Transform> m_tfHeroRoot;
    Engine::Ref<Engine::SceneObject> m_itemHero;
    Engine::Ref<Engine::Text> m_textLevel;
    Engine::Ref<Engine::Text> m_textNum;
    Engine::Ref<Engine::Text> m_textActive;
    Engine::Ref<Engine::Transform> m_tfAttrList;
    Engine::Ref<Engine::SceneObject> m_itemOfficerAttr;
    Engine::Ref<Engine::Button> m_btnReceive;
    Engine::Ref<Engine::Transform> m_tfReceiveRedNode;
    Engine::Ref<Engine::Button> m_btnClose;

private:
    HeroDataMgr& Roster();

    std::vector<HeroDataEntryPtr> m_HeroListEnd;
    std::vector<HeroGongMingItem*> m_HeroGongMingItemList;
    uint32_t m_GongMingLevel = 0;
    uint32_t m_GongMingAllLevel = 0;
    // Holds the same value as m_showHerolv: this one is compared on a click, the other goes into
    // the text. Both stay 0 until a config row has been found.
    uint32_t m_needHerolv = 0;
    uint32_t m_showHerolv = 0;
    // Points into the config row's attribute list and owns nothing, so it is valid only as long as
    // that row is.
    std::vector<const ResDef::ResAttrImpactData*> m_resAttrDataList;
    std::vector<GongMingAttrItem*> m_attrItemList;
    RedNoteIcon* m_redGongMingIcon = nullptr;
};

}  // namespace KyvGame
