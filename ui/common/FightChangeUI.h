#pragma once

// The popup of a rise in fighting power: the old value counts up to the new one with the increase
// beside it, a sound and two effects, and the window closes itself after two seconds. The widget is
// also embedded, without the self-close, in the fashion screen's own popup.
//
//   FightChangeUI::Open(oldFight, newFight);

#include <cstdint>

#include "core/app/GameTimer.h"
#include "ui/framework/UIWindow.h"

namespace Engine {
class Text;
}

namespace WukGame {
class UIEffectSortingLayer;
}

namespace KyvGame {

class FightChangeWidget : public UIWindowWidget {
public:
    static constexpr float kDelay = 0.1f;
    static constexpr float kCountTime = 1.0f;
    static constexpr uint32_t kBackEffect = 204;
    static constexpr uint32_t kFrontEffect = 287;
    static constexpr uint32_t kUpSound = 282;
    static constexpr uint32_t kDrawSound = 524;

    void ScriptGenerator() override;
    void OnCreate() override;
    void OnDestroy() override;
    void OnSortingOrderChg() override;

    void ShowFight(uint32_t oldFight, uint32_t newFight);
    // 0 or less: the widget never closes its window.
    void ShowFight(uint32_t oldFight, uint32_t newFight, float selfDestroyTime);
    void UpdateFight(float val);
    void StartTimer();
    void StopTimer();
    void UpdateTime();
    void CancelValTween();
    void CancelScaleTween();

    bool ContentShown() const;
    bool Counting() const { return m_tweenValId != 0; }

    Engine::SceneObject* m_goNode = nullptr;
    Engine::Transform* m_tfEffectNode = nullptr;
    Engine::Transform* m_tfFrontEffectNode = nullptr;
    Engine::RectTransform* m_rectFight = nullptr;
    Engine::Text* m_textCur = nullptr;
    Engine::Text* m_textAdd = nullptr;
    Engine::RectTransform* m_rectArrow = nullptr;

private:
    WukGame::UIEffectSortingLayer* m_goEffectSortingLayer = nullptr;
    WukGame::UIEffectSortingLayer* m_goFrontEffectSortingLayer = nullptr;
    float m_selfDestroyTime = 2.0f;
    uint64_t m_tweenValId = 0;
    uint64_t m_tweenScaleId = 0;
    ScopedGameTimer m_delayTimer;
    ScopedGameTimer m_gameTimer;
};

class FightChangeUI : public UIWindow {
public:
    // Closes an open popup and opens a new one for the rise.
    static void Open(uint32_t oldFight, uint32_t newFight);

    UIWindowType GetWindowType() const override { return UIWindowType::WindowTop; }
    ModalType GetModalType() const override { return ModalType::NoneType; }
    void ScriptGenerator() override;
    void BindMemberProperty() override;

    void ShowFight(uint32_t oldFight, uint32_t newFight);
    FightChangeWidget* Widget() const { return m_fightChangeWidget; }

    Engine::SceneObject* m_itemWidget = nullptr;

private:
    FightChangeWidget* m_fightChangeWidget = nullptr;
};

}  // namespace KyvGame
