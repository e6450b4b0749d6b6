#pragma once

// The widgets the battle windows share: the player's heroes (pause window, skill pick) and the
// techniques learnt in this battle.

#include <cstdint>
#include <vector>

#include "engine/ui/Image.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "features/battle/BattleMainUI.h"
#include "ui/framework/UIWindow.h"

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
    Engine::Button* m_btnClick = nullptr;
    Engine::Text* m_textBuffStackCount = nullptr;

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

}  // namespace KyvGame
