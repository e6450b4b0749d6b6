#pragma once

// The hero card of the plan page family and the three-card row of the plan page's list. The card shows
// a hero of the roster (or, for a hero id, its configs): card background by star, portrait, profession
// icon, grading badge, level, stars, in-plan mark, red dot, special-skill icon and link mark. What a
// press does depends on the host (`SetButtonLogicType`).

#include <cstdint>
#include <string>
#include <vector>

#include "engine/ui/Image.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "features/heroes/data/HeroDataEntry.h"
#include "ui/common/PlayerProfilePages.h"
#include "ui/framework/UIListWidgets.h"
#include "ui/framework/kit/UIEffectGo.h"

namespace Engine {
class ScrollRect;
}
namespace ResDef {
class HeroBaseConfig;
}

namespace KyvGame {

class HeroSpSkillIconItem;
class StarItemGroup;
class RedNoteIcon;

class HeroPlanPageItem : public UILoopItemWidget {
public:
    static constexpr int32_t kTextLevel = 20180008;
    static constexpr const char* kSpriteLinked = "yx_tx_pinzhikuang_lianjie";
    static constexpr const char* kSpriteNotLinked = "yx_tx_pinzhikuang_lianjie_2";
    static constexpr const char* kColourOwnLevel = "fffef1";
    static constexpr const char* kColourSharedLevel = "8cee8c";

    void ScriptGenerator() override;
    void BindMemberProperty() override;
    void RegisterEvent() override;
    void OnCreate() override;

    // An owned hero; `bfightPlan` lets the in-plan mark show, `isGongMing`: the hero's level is its own.
    void UpdateItemInfo(const HeroDataEntryPtr& entry, bool bfightPlan, bool isGongMing);
    // A hero id from its configs; level 0 hides the level text. `ShowName` has no effect.
    void UpdateItemInfo(uint32_t heroid, uint32_t star, uint32_t level, bool ShowName, bool showFight);
    // Portrait, profession icon, grading badge and special-skill state of a hero id.
    void UpdateItemInfo(uint32_t heroid);
    void RefreshSelectState(const HeroDataEntry* entry);
    void SetActiveRedPoint(const HeroDataEntryPtr& entry);
    void ShowOrHideRed(bool show);
    void RefreshStar(uint32_t star);
    void RefreshSpState(const HeroDataEntryPtr& entry);
    void RefreshSpState(const ResDef::HeroBaseConfig* cfg);
    void SetLvLabel(const std::string& text);
    void SetButtonLogicType(HeroPlanPageItemButtonLogicType type) { m_buttonLogicType = type; }
    HeroPlanPageItemButtonLogicType ButtonLogicType() const { return m_buttonLogicType; }
    void CancelClick();
    void SetCanClick(bool canClick);
    const HeroDataEntryPtr& GetHeroDataEntry() const { return m_heroData; }
    const HeroDataEntryPtr& Hero() const { return m_heroData; }
    const ResDef::HeroBaseConfig* HeroCfg() const { return m_heroCfg; }
    void InitScroll(Engine::ScrollRect* scroll);
    Engine::ScrollRect* Scroll() const { return m_scrollRect; }
    void DelEffectObj();
    void SetFightEffect();
    void SetNoFightEffect(HeroPlanPageItem* item);
    void CreateEffectObj() {}
    void ShowItemEffect() {}
    void ResetChildEffectState() {}
    void OnClickHeroInfoBtn();
    bool SelectShown() const;

    bool IsItemCanClick = true;
    bool IsMyHeroDetail = true;

    Engine::Ref<Engine::Button> m_btnHeroInfo;
    Engine::Ref<Engine::Image> m_imgBG, m_imgIcon, m_imgAttricon, m_imgGrading, m_imgSpLinkState;
    Engine::Ref<Engine::SceneObject> m_goSelected;
    Engine::Ref<Engine::Text> m_textLv;
    Engine::Ref<Engine::Transform> m_tfStarNode, m_tfFight, m_tfHeroRed, m_tfSpSkillIcon;
    // An effect a host may hand over; the card only switches it off and out of clip checking.
    WukGame::UIEffectGoPtr m_effectObj;

private:
    HeroPlanPageItemButtonLogicType m_buttonLogicType = HeroPlanPageItemButtonLogicType::HeroPage;
    HeroDataEntryPtr m_heroData;
    const ResDef::HeroBaseConfig* m_heroCfg = nullptr;
    bool m_showBtn = false;
    uint32_t m_selectHeroNo = 0;
    RedNoteIcon* m_redStarUpNoteIcon = nullptr;
    StarItemGroup* m_starItemGroup = nullptr;
    HeroSpSkillIconItem* m_spSkillIconItem = nullptr;
    Engine::ScrollRect* m_scrollRect = nullptr;
};

// One row of the plan page's list: three cards under "itemRoot".
class HeroPlanPageItemGroup : public UILoopItemWidget {
public:
    static constexpr int m_groupMaxItemCnt = 3;

    void BindMemberProperty() override;
    HeroPlanPageItem* GetItem(int i) const;
    void ShowItem(int i);
    void HideItem(int i);
    void UpdateGroupItem(int index, const HeroDataEntryPtr& entry);
    void OnClickNoFightItem(HeroPlanPageItem* card);
    void CheckEffectState(HeroPlanPageItem* card);
    void InitGroupScroll(Engine::ScrollRect* scroll);
    void ShowChildEffect() {}
    void ResetChildEffectState() {}
    const std::vector<HeroPlanPageItem*>& Items() const { return m_itemList; }

    bool m_isInWorldBossPlan = false;

private:
    std::vector<HeroPlanPageItem*> m_itemList;
};

}  // namespace KyvGame
