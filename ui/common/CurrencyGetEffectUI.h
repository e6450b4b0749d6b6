#pragma once

// The gold and diamond gain animation over the whole screen: a burst at the centre, then a landing
// effect where the top bar shows the currency, and the window closes itself when both are done.
//
//   CurrencyGetEffectUI::Show(/*gold*/ true, /*diamond*/ false);

#include <cstdint>

#include "core/app/GameTimer.h"
#include "ui/framework/UIWindow.h"

namespace KyvGame {

class CurrencyGetEffectUI : public UIWindow {
public:
    static constexpr float kPlayDelay = 1.5f;
    static constexpr float kCloseDelay = 1.0f;

    // Opens the window (no waiting overlay, no pop tween) and starts the animations the flags ask for.
    static void Show(bool isShowGold, bool isShowDiamond);

    UIWindowType GetWindowType() const override { return UIWindowType::WindowTop; }
    ModalType GetModalType() const override { return ModalType::NoneType; }
    void ScriptGenerator() override;
    void OnDestroy() override;

    void ShowGoldEffect();
    void ShowDiamondEffect();
    // Closes the window when neither animation runs.
    void OnEffectOverAll();

    bool GoldRunning() const { return m_isShowGoldEffect; }
    bool DiamondRunning() const { return m_isShowDiamondEffect; }

    Engine::Transform* m_tfDiamondEffectNode = nullptr;
    Engine::Transform* m_tfGoldEffectNode = nullptr;
    Engine::Transform* m_tfEffectParent = nullptr;

private:
    // Both animations run the same steps with their own effects, timer and flag.
    void Start(bool gold);

    ScopedGameTimer m_diamondTimer;
    ScopedGameTimer m_goldTimer;
    bool m_isShowGoldEffect = false;
    bool m_isShowDiamondEffect = false;
};

}  // namespace KyvGame
