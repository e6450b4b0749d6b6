#pragma once

// Small widgets: one of two objects shown, children cycled on a timer, and a value bar that can
// animate its fill.

#include <functional>

#include "core/app/GameTimer.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "ui/framework/UIWindowBase.h"

namespace KyvGame {

class UISwitchObjects : public UIWindowWidget {
public:
    void ScriptGenerator() override;
    void SetObjsState(bool isActivate);
    static void SetOneObjsState(Engine::Transform* transform, bool isActivate);

    Engine::Transform* m_activate = nullptr;
    Engine::Transform* m_deActivate = nullptr;
};

class XUISpriteSwitchLoop : public UIWindowWidget {
public:
    void OnCreate() override;
    void OnUpdate() override;
    void OnDestroy() override;
    void Init();
    void SwitchSprite();

    // False keeps the widget on its last child; true lets it cycle.
    bool state = false;
    float m_switchTime = 0.15f;

private:
    int m_curIndex = -1;
    GameTimerHandle m_timerTick;
};

class CommonProcessBar : public UIWindowWidget {
public:
    void ScriptGenerator() override;
    void OnUpdate() override;
    void InitPorcess(uint32_t curValue, uint32_t maxValue, bool isPercentage);
    // Adds `process` to the fill over m_sliderTime; a running change is finished first.
    void SetAutoSlider(float process, std::function<void()> finish);
    float Fill() const { return m_fill; }

    Engine::Image* m_sprite = nullptr;
    Engine::Text* m_showText = nullptr;
    float m_sliderTime = 0.25f;

private:
    void ApplyFill();

    float m_fill = 0;
    float m_lastProcess = 0;
    float m_speed = 0;
    std::function<void()> m_actionFinSlider;
};

}  // namespace KyvGame
