#pragma once

#include <functional>
#include <string>

#include "core/app/GameTimer.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "ui/framework/UIWindow.h"

namespace KyvGame {

// Covers the screen while the game loads: runs the caller's load action shortly after it appeared and
// closes itself a moment after the end of loading is announced.
class LoadingUI : public UIWindowTpl<LoadingUI> {
public:
    static constexpr float kStartDelay = 0.2f;
    static constexpr float kCloseDelay = 0.1f;
    static constexpr uint32_t kHandleEffectId = 261;

    UIWindowType GetWindowType() const override { return UIWindowType::WindowTop; }
    bool IsFixedUI() const override { return true; }
    bool IsCanClear() const override { return false; }

    void ScriptGenerator() override;
    void RegisterEvent() override;
    void OnCreate() override;
    void OnDestroy() override;

    void Init(std::function<void()> action);
    void StartDoLoad();
    void FinishLoad();
    void SetProgress(int32_t curValue, int32_t maxValue);
    void SetTips(std::string tips);

    bool LoadPending() const { return !m_loadTimer.IsNull(); }
    bool ProgressShown() const { return m_goProgress && m_goProgress->activeSelf(); }
    // The handle's effect keeps its layer through the sorting-layer component of m_tfEffect.
    const WukGame::UIEffectSortingLayer* EffectSortingLayer() const { return m_effectSortingLayer; }

    Engine::Ref<Engine::Image> m_imgLoading;
    Engine::Ref<Engine::Text> m_textTips;
    Engine::Ref<Engine::Slider> m_sliderProgress;
    Engine::Ref<Engine::Transform> m_tfEffect;
    Engine::Ref<Engine::SceneObject> m_goProgress;

private:
    WukGame::UIEffectSortingLayer* m_effectSortingLayer = nullptr;
    UIEffectPtr m_effect;
    std::function<void()> m_loadAction;
    ScopedGameTimer m_loadTimer;
    ScopedGameTimer m_closeTimer;
};

}  // namespace KyvGame
