/*
 * Declares the sheet window and the widgets nested in it: the window keeps lists of attribute rows
 * and groups, and each group keeps a list of hero cards. Data goes down through the SetData calls,
 * while the const getters let other code read the lists that were built.
 */
#pragma once

// The strategy sheet of a main chapter: its name and icon, the damage modifiers it applies per
// element, and its suggested line-ups of four heroes with whether the player owns each.

#include <cstdint>
#include <string>
#include <vector>

#include "engine/ui/Image.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "features/heroes/screens/HeroPlanPageItem.h"
#include "ui/framework/UIListWidgets.h"
#include "ui/framework/UIWindow.h"

namespace ResDef {
class ChapterAttrRestraintCfg;
}

namespace KyvGame {

class HeroDataMgr;

class StrategyAttrsItem : public UIEventItem<StrategyAttrsItem> {
public:
    void ScriptGenerator() override;
    // attrValue is the raw derate as a fraction of 1; the sign shown is the opposite of the one
    // passed in.
    void SetData(float attrValue, const std::string& attrsNames, const std::string& iconNames);

    Engine::Ref<Engine::Image> m_imgTypeIcon;
    Engine::Ref<Engine::Text> m_textHeroType, m_textAttrsType, m_textAttrsValue;
};

// A plan card that can also show a hero the player does not own. Call SetHeroId first, then
// UpdateActiveText, which turns the chosen entry and the ownership flag into the label and the
// lock mask.
class StrategyHeroPlanPageItem : public HeroPlanPageItem {
public:
    static constexpr int32_t kTextLevel = 20180008;
    static constexpr int32_t kTextNotOwned = 21041208;

    void ScriptGenerator() override;
    void SetHeroId(HeroDataMgr& heroDataMgr, uint32_t id);
    void SetCoreFlagShow(bool isShow);
    void UpdateActiveText();
    bool IsActive() const { return m_isActive; }
    std::string LevelLabel() const { return m_levelLabel; }

    Engine::Ref<Engine::Image> m_imgCoreFlag, m_imgLockMask;

private:
    bool m_isActive = false;
    // The text last put on the level label, kept for LevelLabel; empty until UpdateActiveText has
    // run.
    std::string m_levelLabel;
};

class StrategyGroupItem : public UIEventItem<StrategyGroupItem> {
public:
    static constexpr int32_t kTextFormation = 21041209;

    void ScriptGenerator() override;
    // The size of heroIds decides how many cards the group has; index is the group's place counted
    // from zero, and the heading shows it plus one.
    void SetData(const std::vector<uint32_t>& heroIds, int index);
    const std::vector<StrategyHeroPlanPageItem*>& Cards() const { return m_planItemList; }

    Engine::Ref<Engine::Transform> m_tfHeroContent;
    Engine::Ref<Engine::SceneObject> m_itemHeroPlanPage;
    Engine::Ref<Engine::Text> m_textFormation;

private:
    std::vector<StrategyHeroPlanPageItem*> m_planItemList;
};

class ChapterStrategyUI : public UIWindow {
public:
    void ScriptGenerator() override;
    void BindMemberProperty() override;
    void RegisterEvent() override;
    void SetData(int32_t chapterID);
    const std::vector<StrategyAttrsItem*>& Modifiers() const { return m_strategyAttrsItems; }
    const std::vector<StrategyGroupItem*>& Groups() const { return m_groupItemList; }

    Engine::Ref<Engine::Text> m_textTitle, m_textTipsNoAttrs;
    Engine::Ref<Engine::Button> m_btnClose;
    Engine::Ref<Engine::ScrollRect> m_scrollRect;
    Engine::Ref<Engine::Transform> m_tfContent, m_tfAttrsContent, m_tfItemGroupNode;
    Engine::Ref<Engine::Image> m_imgChapterIcon;
    Engine::Ref<Engine::SceneObject> m_itemStrategyAttrs, m_itemGroup;

private:
    int32_t m_chapterID = 0;
    // Borrowed from LevelCfgMgr and not freed here. Null until SetData finds a row, and looked up
    // anew on each call.
    const ResDef::ChapterAttrRestraintCfg* m_cfg = nullptr;
    // Sized by AdjustIconNum; the loops that fill the lists check each pointer for null.
    std::vector<StrategyAttrsItem*> m_strategyAttrsItems;
    std::vector<StrategyGroupItem*> m_groupItemList;
};

}  // namespace KyvGame
