#pragma once

// Small battle widgets and the stage cut: the world boss's appearance countdown, the world-boss
// damage and time widget, the rising attribute-gain tips, the delete/info button pair, and the cut
// window between two stages that asks for the next one.

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "core/app/GameTimer.h"
#include "engine/Math.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "ui/framework/UIWindow.h"

namespace Engine {
class RectTransform;
}

namespace KyvGame {

class BossAppearCountdownUI : public UIWindowWidget {
public:
    static constexpr const char* kFormat = "距离Boss出场还有<color=yellow>{0}</color>秒";

    void ScriptGenerator() override;
    void OnDestroy() override;
    void Init(int32_t countdown);
    void OnTick();
    int32_t Countdown() const { return m_countdown; }

    Engine::Text* m_textCountdown = nullptr;

private:
    int32_t m_countdown = 0;
    ScopedGameTimer m_gameTimer;
};

class BattleWorldBossWidget : public UIWindowWidget {
public:
    void ScriptGenerator() override;
    void OnCreate() override;
    void OnUpdate() override;
    void OnDestroy() override;
    // The timer text for a remaining battle time; unchanged (false) for a negative one.
    static bool FormatLastTime(float lastTime, std::string& text);
    void RefreshTime();

    Engine::Text* m_textHurt = nullptr;
    Engine::Text* m_textTimer = nullptr;

private:
    ScopedGameTimer m_lastTimer;
    uint64_t m_roleId = 0;
};

// One attribute gain: its name and the gain as text.
struct UpdateAttr {
    UpdateAttr(std::string attrName, std::string value) : AttrName(std::move(attrName)), Value(std::move(value)) {}
    std::string AttrName;
    std::string Value;
};

class HeroPropertiesItem : public UIWindowWidget {
public:
    void ScriptGenerator() override;
    void SetValue(const UpdateAttr& updateAttr);

    Engine::Text* m_textProperty = nullptr;
};

class BattleUpgradeHeroTips : public UIWindowWidget {
public:
    static constexpr float kMoveDis = 65;
    static constexpr float kMoveTime = 1.5f;

    void ScriptGenerator() override;
    void BindMemberProperty() override;
    void OnUpdate() override;
    void SetHeroProperties(const std::vector<UpdateAttr>& list);
    bool UseFul() const { return m_useFul; }
    void SetUseFul(bool value);
    // One frame of the rise, by `delta` scaled seconds.
    void Step(float delta);
    const std::vector<HeroPropertiesItem*>& Rows() const { return m_list; }

    Engine::Transform* m_tfGroupNode = nullptr;
    Engine::SceneObject* m_itemUpgradeProperty = nullptr;

private:
    bool m_useFul = false;
    std::vector<HeroPropertiesItem*> m_list;
    bool m_startMove = false;
    float m_moveTime = 0;
    Engine::Vector2 m_startPos;
    Engine::RectTransform* m_rect = nullptr;
};

class ClickHeroInfoUI : public UIWindowWidget {
public:
    void ScriptGenerator() override;
    void BindMemberProperty() override;
    void SetClickDelectCB(std::function<void()> cb) { m_clickDeleteCB = std::move(cb); }
    void SetClickInfoCB(std::function<void()> cb) { m_clickInfoCB = std::move(cb); }

    Engine::Button* m_btnDelete = nullptr;
    Engine::Button* m_btnInfo = nullptr;

private:
    std::function<void()> m_clickDeleteCB;
    std::function<void()> m_clickInfoCB;
};

class CutLevelUI : public UIWindow {
public:
    static constexpr int32_t kSoundCutToBlack = 268;

    UIWindowType GetWindowType() const override { return UIWindowType::WindowTop; }
    ModalType GetModalType() const override { return ModalType::TransparentType; }
    bool IsFixedUI() const override { return true; }
    void OnCreate() override;
    void OnDestroy() override;
    bool TimerRunning() const { return !m_selfCutAnimtimer.IsNull(); }

private:
    ScopedGameTimer m_selfCutAnimtimer;
};

}  // namespace KyvGame
