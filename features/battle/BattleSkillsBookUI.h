/*
 * Declares a technique slot, a profession tab and the window that owns the flow between them. The
 * slot and the tab know nothing of the window: it gives each one a config row and a callback, and
 * a click hands that row back through the callback. This is what lets other screens reuse the slot
 * with a callback of their own.
 */
#pragma once

// The skills book: per hero profession, the battle's techniques in three levels (one level-1, five
// level-2 and the level-3 technique each level-2 one upgrades into), with the chosen one's card.

#include <cstdint>
#include <functional>
#include <vector>

#include "engine/ui/Image.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "ui/framework/UIWindow.h"
#include "ui/framework/kit/WukText.h"

namespace ResDef {
class GamePlayGongFaCfg;
class HeroProfessionConfig;
}  // namespace ResDef

namespace KyvGame {

// Declared only, since the header just keeps a pointer; code that reads the detail card needs
// BattleSelectSkillUI.h as well.
class BattleSelectSkillUIItem;

// One technique icon; also used by the treasure screens.
class GongFaItem : public UIWindowWidget {
public:
    // The function id asked of the feature gate, both when an empty slot is clicked and when the
    // book decides whether to fill level 3.
    static constexpr int32_t kFuncFaBao = 9;

    void ScriptGenerator() override;
    void BindMemberProperty() override;
    void UpdateItem(const ResDef::GamePlayGongFaCfg* cfg, std::function<void(const ResDef::GamePlayGongFaCfg*)> afterClick);
    void UpdateSelectState(uint32_t skillID);
    void JustShowIcon();
    void OnClick();
    // Null means the slot is empty, or has not been filled yet.
    const ResDef::GamePlayGongFaCfg* Cfg() const { return m_gamePlayGongFaCfg; }
    bool Selected() const;

    WukGame::WukImage* m_dimgQuality = nullptr;
    WukGame::WukImage* m_dimgNull = nullptr;
    Engine::SceneObject* m_goIcon = nullptr;
    WukGame::WukImage* m_dimgSkillIcon = nullptr;
    Engine::SceneObject* m_goSelect = nullptr;
    Engine::Text* m_textName = nullptr;
    Engine::SceneObject* m_goFlag = nullptr;
    Engine::Text* m_textTag = nullptr;
    Engine::Image* m_flagImg = nullptr;
    Engine::Button* m_btn = nullptr;

private:
    // Not owned: the book passes rows that live in the config managers' lists.
    const ResDef::GamePlayGongFaCfg* m_gamePlayGongFaCfg = nullptr;
    std::function<void(const ResDef::GamePlayGongFaCfg*)> m_afterClick;
};

class SkillsBookRaceTab : public UIWindowWidget {
public:
    static constexpr int32_t kClickSound = 5;

    void ScriptGenerator() override;
    void BindMemberProperty() override;
    void InitItem(const ResDef::HeroProfessionConfig* cfg, std::function<void(const ResDef::HeroProfessionConfig*)> afterClick);
    void SetSelectProfessionCfg(uint32_t professionID);
    void OnClick();
    bool Selected() const;

    Engine::SceneObject* m_goSelect = nullptr;
    WukGame::WukImage* m_dimgIcon = nullptr;
    Engine::Text* m_textProfesssion = nullptr;
    Engine::Button* m_btn = nullptr;

private:
    const ResDef::HeroProfessionConfig* m_professionCfg = nullptr;
    std::function<void(const ResDef::HeroProfessionConfig*)> m_afterClick;
};

class BattleSkillsBookUI : public UIWindow {
public:
    // One text with a level number put into it, used for the headings 1, 2 and 3.
    static constexpr int32_t kTextLevel = 20430005;
    // Sets how many numbered nodes are looked up for level 2 and for level 3. Both rows share it
    // because slot k of level 3 shows the upgrade of slot k of level 2. A larger value needs
    // matching nodes in the window's layout.
    static constexpr int32_t kSlots = 5;

    ModalType GetModalType() const override { return ModalType::NormalHaveClose; }
    void ScriptGenerator() override;
    void BindMemberProperty() override;
    void OnCreate() override;

    // No callback, no waiting overlay, the pop tween.
    static void Open();

    // Slots and tabs reach these two through their callbacks, and they can also be called
    // directly, as the test does. Null is ignored by both.
    void OnTabClick(const ResDef::HeroProfessionConfig* profession);
    void OnGongFaItemClick(const ResDef::GamePlayGongFaCfg* cfg);
    const std::vector<SkillsBookRaceTab*>& Tabs() const { return m_raceabList; }
    // Null when the slot template or its place in the layout was not found.
    GongFaItem* Level1() const { return m_lvl1Item; }
    const std::vector<GongFaItem*>& Level2() const { return m_lvl2ItemLst; }
    const std::vector<GongFaItem*>& Level3() const { return m_lvl3ItemLst; }
    BattleSelectSkillUIItem* DescItem() const { return m_descItem; }
    // Null until the first profession has been opened.
    const ResDef::HeroProfessionConfig* Shown() const { return m_curProfessionCfg; }

    Engine::Button* m_btnClose = nullptr;
    Engine::Transform* m_tfTabProfession = nullptr;
    Engine::SceneObject* m_itemRaceHeroTab = nullptr;
    Engine::SceneObject* m_itemRandom = nullptr;
    Engine::Text* m_text1 = nullptr;
    Engine::Text* m_text2 = nullptr;
    Engine::Text* m_text3 = nullptr;
    Engine::Transform* m_tflvl1 = nullptr;
    // Entries can be null here, while the item lists below hold items only for the nodes that were
    // found.
    std::vector<Engine::Transform*> m_tflvl2;
    std::vector<Engine::Transform*> m_tflvl3;
    Engine::SceneObject* m_itemSkill = nullptr;

private:
    BattleSelectSkillUIItem* m_descItem = nullptr;
    std::vector<SkillsBookRaceTab*> m_raceabList;
    GongFaItem* m_lvl1Item = nullptr;
    std::vector<GongFaItem*> m_lvl2ItemLst;
    std::vector<GongFaItem*> m_lvl3ItemLst;
    // Also serves as the refill guard: OnTabClick returns early when the clicked profession has
    // the same id as this one.
    const ResDef::HeroProfessionConfig* m_curProfessionCfg = nullptr;
};

}  // namespace KyvGame
