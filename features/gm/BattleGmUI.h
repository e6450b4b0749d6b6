#pragma once

// The in-battle developer panel: damage and damage per second of each of the player's heroes since a
// start time, the time counted, a pause switch, the live monsters by config id and a skill-learning line.

#include <string>
#include <vector>

#include "core/app/GameTimer.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "ui/framework/UIWindowBase.h"

namespace KyvGame {

class BattleGmUITextItem : public UIWindowWidget {
public:
    void ScriptGenerator() override;
    void SetVal(const std::string& text);
    Engine::Text* m_textVal = nullptr;
};

// Built for a remove-skill list that nothing fills yet.
class BattleGmUIRmvSkillItem : public UIWindowWidget {
public:
    void ScriptGenerator() override;
    void BindMemberProperty() override;
    void SetCB(std::function<void()> action) { m_cb = std::move(action); }
    void SetText(const std::string& text);

    Engine::Button* m_btnRmvSkill = nullptr;
    Engine::Text* m_textRmv = nullptr;

private:
    std::function<void()> m_cb;
};

class BattleGmUI : public UIWindowWidget {
public:
    static constexpr const char* kPauseLabel = "暂停";
    static constexpr const char* kResumeLabel = "继续";
    // The panel's pause switch holds the battle as the battle's windows do.
    static constexpr const char* kPauseHolder = "BattleGmUI";

    void ScriptGenerator() override;
    void BindMemberProperty() override;
    void RegisterEvent() override;
    void OnCreate() override;
    void OnDestroy() override;

    void Refresh();
    void OnClickReset();
    void OnClickPause();
    void OnClickClose();
    void OnClickLearnSkill();
    void RefreshSkill() {}

    // The counted seconds, never 0 so a rate right after a reset is the damage itself.
    static float RateSeconds(float elapsed) { return elapsed == 0 ? 1.0f : elapsed; }
    const std::vector<BattleGmUITextItem*>& DpsLines() const { return m_dpsTextItems; }
    const std::vector<BattleGmUITextItem*>& MonsterLines() const { return m_monsterTextItems; }
    BattleGmUITextItem* TimeLine() const { return m_timeItem; }
    BattleGmUITextItem* TotalLine() const { return m_totalDpsItem; }
    bool PausedByPanel() const { return m_pauseGame; }

    Engine::Transform* m_rectDamageRoot = nullptr;
    Engine::Button* m_btnReset = nullptr;
    Engine::Button* m_btnPause = nullptr;
    Engine::Text* m_textPause = nullptr;
    Engine::Button* m_btnClose = nullptr;
    Engine::SceneObject* m_itemValNode = nullptr;
    Engine::Transform* m_rectMonsterRoot = nullptr;
    Engine::SceneObject* m_itemMonsterNode = nullptr;
    Engine::Transform* m_rectSkillRoot = nullptr;
    Engine::InputField* m_inputSkill = nullptr;
    Engine::Button* m_btnLearnSkill = nullptr;
    Engine::SceneObject* m_itemSkill = nullptr;

private:
    void RefreshTime();
    void RefreshDamage();
    void RefreshMonsters();

    ScopedGameTimer m_timer;
    float m_beginTime = 0;
    std::vector<BattleGmUITextItem*> m_dpsTextItems;
    BattleGmUITextItem* m_timeItem = nullptr;
    BattleGmUITextItem* m_totalDpsItem = nullptr;
    bool m_pauseGame = false;
    std::vector<BattleGmUIRmvSkillItem*> m_rmvSkillItems;
    std::vector<BattleGmUITextItem*> m_monsterTextItems;
};

}  // namespace KyvGame
