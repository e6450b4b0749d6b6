/*
 * Declares UI helpers that adapt to the screen or add a small effect. UIFit is a plain object that
 * its owner drives by calling InitUIFit and then SetUIFit, whereas the others are components. The
 * stretch, circle and breathing components act in Start, so their public fields have to be filled
 * before then, or the matching method called again afterwards.
 */
#pragma once

#include <cstdint>

#include "engine/media/Animation.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectTransform.h"
#include "ui/framework/kit/WukText.h"

namespace WukGame {

// Keeps a panel clear of the notch and the bottom bar.
class UIFit {
public:
    void InitUIFit(Engine::RectTransform* rectTsf, bool reverseFit, float spacingNum, bool bottomFit,
                   float bottomSpacingNum);
    void SetUIFit();
    void SetNotFit(Engine::RectTransform* rectTransform);
    void SetNotFit(Engine::RectTransform* rectTransform, Engine::RectTransform* refTransform);

    // After SetUIFit this may differ from the value passed to InitUIFit, since the platform can
    // replace it.
    float SpacingNum() const { return m_spacingNum; }
    float BottomSpacingNum() const { return m_bottomSpacingNum; }

private:
    Engine::Ref<Engine::RectTransform> m_curRect;
    bool m_reverseFit = false;
    float m_spacingNum = 0;
    bool m_bottomFit = false;
    float m_bottomSpacingNum = 0;
};

// Scales a full-screen background to cover screens of another aspect than 16:9.
class UIBackgroundImageStretch : public Engine::Behaviour {
    ENGINE_OBJECT(UIBackgroundImageStretch, Engine::Behaviour)
public:
    UIBackgroundImageStretch() = default;
    UIBackgroundImageStretch(const UIBackgroundImageStretch& other) = default;
    void DoImageStretch(float standardAspect);

protected:
    void Start() override { DoImageStretch(16.0f / 9.0f); }
};

// Takes its reference aspect from a field, where 0 stands for 16:9. The field is read in Start, so
// a later change has no effect unless DoImageStretch is called.
class UIBackgroundImageStretchEx : public UIBackgroundImageStretch {
    ENGINE_OBJECT(UIBackgroundImageStretchEx, UIBackgroundImageStretch)
public:
    UIBackgroundImageStretchEx() = default;
    UIBackgroundImageStretchEx(const UIBackgroundImageStretchEx& other) = default;
    float m_defaultAspect = 0;

protected:
    void Start() override { DoImageStretch(m_defaultAspect == 0 ? 16.0f / 9.0f : m_defaultAspect); }
};

// Puts its children on a circle.
class CircleLayoutGroup : public Engine::Behaviour {
    ENGINE_OBJECT(CircleLayoutGroup, Engine::Behaviour)
public:
    enum class Direction : int { Right = 0, Left = 1 };
    CircleLayoutGroup() = default;
    CircleLayoutGroup(const CircleLayoutGroup& other) = default;
    // A radius below 1 turns the layout off and leaves the children where they are.
    int m_radius = 0;
    // An extra angle in degrees, turned the same way as m_direction.
    float m_rotate = 0;
    Direction m_direction = Direction::Right;
    // Call this again after changing a field or the children, since Start places them only once.
    void Reposition();

protected:
    void Start() override { Reposition(); }
};

// Makes a text pulse between two alphas.
class UIBreathingLight : public Engine::Behaviour {
    ENGINE_OBJECT(UIBreathingLight, Engine::Behaviour)
public:
    UIBreathingLight() = default;
    // The tween id is left out on purpose of ownership: the copy starts at -1, so it can start its
    // own tween and its Destroy cannot kill the one that belongs to the original.
    UIBreathingLight(const UIBreathingLight& other)
        : Engine::Behaviour(other), m_wukText(other.m_wukText), m_startAlpha(other.m_startAlpha),
          m_endAlpha(other.m_endAlpha), m_animTime(other.m_animTime), m_oldColor(other.m_oldColor) {}
    Engine::Ref<WukText> m_wukText;
    float m_startAlpha = 0.5f;
    float m_endAlpha = 1;
    // Seconds for one way between the two alphas, so a full pulse up and down takes twice as long,
    // 3 s by default.
    float m_animTime = 1.5f;
    // Supplies the red, green and blue during the pulse; its alpha is not used.
    Engine::Color m_oldColor = Engine::Color::white();
    void ShowBreathingLightEffect();
    void OnUpdateValue(float val);
    void Destroy();
    bool IsRunning() const { return m_loopTweenId != -1; }

protected:
    void Start() override;
    void OnDestroy() override { Destroy(); }

private:
    // Signed, so that -1 can mark that no tween is running; the id is cast back to unsigned when
    // the tween is killed.
    int64_t m_loopTweenId = -1;
};

// Holds an animation curve for other code to read.
class AnimCurveObject : public Engine::Behaviour {
    ENGINE_OBJECT(AnimCurveObject, Engine::Behaviour)
public:
    AnimCurveObject() = default;
    AnimCurveObject(const AnimCurveObject& other) = default;
    Engine::AnimationCurve m_animCurve;
};

// Sits on an input field; its handlers do nothing.
class keyboardClass : public Engine::Behaviour,
                      public Engine::ISelectHandler,
                      public Engine::IPointerClickHandler,
                      public Engine::IPointerExitHandler {
    ENGINE_OBJECT(keyboardClass, Engine::Behaviour)
public:
    keyboardClass() = default;
    // The input reference is not copied, so a copy has none until its own Awake looks it up on its
    // own object.
    keyboardClass(const keyboardClass& other) : Engine::Behaviour(other) {}
    Engine::InputField* Input() const { return m_input.get(); }
    void OnSelect(Engine::BaseEventData&) override {}
    void OnPointerClick(Engine::PointerEventData&) override {}
    void OnPointerExit(Engine::PointerEventData&) override {}

protected:
    void Awake() override { m_input = GetComponent<Engine::InputField>(); }

private:
    Engine::Ref<Engine::InputField> m_input;
};

}  // namespace WukGame
