#pragma once

#include <functional>

#include "core/app/GameTimer.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "ui/framework/UIWindowBase.h"

namespace KyvGame {

// Shows one of its two children "Activate" and "DeActivate".
class UISwitchObjects : public UIWindowWidget {
public:
    void BindMemberProperty() override;
    void SetObjsState(bool isActivate);
    static void SetOneObjsState(Engine::Transform* t, bool isActivate);

    Engine::Ref<Engine::Transform> m_activate, m_deActivate;
};

// Cycles through its children on a 0.15 s timer once `state` is set; until then it stays on the last.
class XUISpriteSwitchLoop : public UIWindowWidget {
public:
    void OnCreate() override;
    void OnUpdate() override;
    void OnDestroy() override;
    void Init();
    void SwitchSprite();
    int CurIndex() const { return m_curIndex; }

    bool state = false;

private:
    float m_switchTime = 0.15f;
    int m_curIndex = -1;
    ScopedGameTimer m_timerTick;
};

// A filled image and a text showing a value against a maximum, with an animated fill change. Binds
// the image "m_sprite" and the text "m_showText".
class CommonProcessBar : public UIWindowWidget {
public:
    void ScriptGenerator() override;
    void OnUpdate() override;
    void InitPorcess(uint32_t curValue, uint32_t maxValue, bool isPercentage);
    void SetAutoSlider(float process, std::function<void()> finish);
    float Fill() const { return m_fill; }

    Engine::Ref<Engine::Image> m_sprite;
    Engine::Ref<Engine::Text> m_showText;

private:
    void SetFill(float fill);

    float m_sliderTime = 0.25f;
    float m_lastProcess = 0;
    float m_speed = 0;
    float m_fill = 0;
    std::function<void()> m_actionFinSlider;
};

}  // namespace KyvGame
