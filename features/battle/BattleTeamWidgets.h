#pragma once

// The widgets the battle windows share: the player's heroes (pause window, skill pick) and the
// techniques learnt in this battle.

#include <cstdint>
#include <map>
#include <vector>

#include "engine/ui/Image.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "features/battle/BattleMainUI.h"
#include "ui/framework/UIListWidgets.h"
#include "ui/framework/UIWindow.h"

namespace ResDef {
class GamePlaySkillCfg;
}
namespace BattleCore {
class BattlePlayer;
}

namespace KyvGame {

class TeamHeroItem : public UIWindowWidget {
public:
    void ScriptGenerator() override;
    void BindMemberProperty() override;
    void SetValue(BattleCore::HeroEntity* data);
    bool ShowsHero() const { return m_heroData != nullptr; }

    Engine::Transform* m_tfHeroItem = nullptr;
    Engine::Image* m_imgQuality = nullptr;
    Engine::Button* m_btnClick = nullptr;

private:
    BattleHeroItem* m_heroItemWidget = nullptr;
    BattleCore::HeroEntity* m_heroData = nullptr;
};

class BattleTeamWidget : public UIWindowWidget {
public:
    static constexpr int kSlots = 5;
    void ScriptGenerator() override;
    void OnCreate() override;
    const std::vector<TeamHeroItem*>& Items() const { return m_listHero; }

    Engine::Transform* m_tfTeamList = nullptr;
    Engine::SceneObject* m_itemTeamHero = nullptr;

private:
    std::vector<TeamHeroItem*> m_listHero;
};

class TeamEquipItem : public UIWindowWidget {
public:
    void ScriptGenerator() override;
    void BindMemberProperty() override;
    void SetValue(uint32_t bindId);
    uint32_t BindId() const { return m_bindId; }

    Engine::Image* m_imgIcon = nullptr;
    Engine::Image* m_imgQuality = nullptr;
    Engine::Image* m_imgTag = nullptr;
    Engine::Text* m_textTag = nullptr;
    Engine::Button* m_btnClick = nullptr;
    Engine::Text* m_textBuffStackCount = nullptr;
    // The highest stack count of a buff over the current battle player's heroes; 0 when none has it.
    static int32_t HighestStackCount(int32_t buffId);

private:
    uint32_t m_bindId = 0;
};

class BattleEquipWidget : public UIWindowWidget {
public:
    static constexpr int kSlots = 6;
    void ScriptGenerator() override;
    void OnCreate() override;
    const std::vector<TeamEquipItem*>& Items() const { return m_listEquip; }

    Engine::Transform* m_tfEquipList = nullptr;
    Engine::SceneObject* m_itemTeamEquip = nullptr;

private:
    std::vector<TeamEquipItem*> m_listEquip;
};

// A hero's recorded damage in this battle: the total and the single value.
class HeroDmgItem : public UIWindowWidget {
public:
    void ScriptGenerator() override;
    void Init(uint32_t heroId);

    Engine::Text* m_textTotalDmg = nullptr;
    Engine::Text* m_textSingleDmg = nullptr;
};

// One hero row: the roster's icon of the hero, with room for its techniques and damage.
class BattlePauseHeroItem : public UIEventItem<BattlePauseHeroItem> {
public:
    void ScriptGenerator() override;
    void OnDestroy() override;
    // Each call makes a new icon of the hero; hero 0 does nothing. The techniques and counts are
    // not shown.
    void Init(uint32_t heroId, const std::vector<const ResDef::GamePlaySkillCfg*>& skillCfgs,
              const std::map<uint32_t, int32_t>& dictCnt);
    void Init(uint32_t heroId, BattleCore::BattlePlayer* btlPlayer, const std::vector<const ResDef::GamePlaySkillCfg*>& skillCfgs);
    uint32_t CurHeroId() const { return m_curHeroId; }
    size_t HeadCount() const { return m_heads; }

    Engine::Transform* m_tfHeroItem = nullptr;
    Engine::Transform* m_tfskillContent = nullptr;
    Engine::SceneObject* m_itemSkill = nullptr;
    Engine::Transform* m_tfDmgNode = nullptr;

private:
    void MakeHead(uint32_t heroId);

    std::vector<UIWindowWidget*> m_skillItems;
    uint32_t m_curHeroId = 0;
    HeroDmgItem* m_heroDmgItem = nullptr;
    size_t m_heads = 0;
};

}  // namespace KyvGame
