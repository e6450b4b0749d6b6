/*
 * Plays the gain animation of gold, diamonds or both in a window of its own. Show starts the
 * chosen animations once the window exists; Start then plays burst and sound at once, the landing
 * after kPlayDelay and the end after kCloseDelay, 2.5 seconds in all. Each animation has its own
 * flag and timer, and the window closes when both flags are down.
 */
#include "ui/common/CurrencyGetEffectUI.h"

#include "ui/common/CommonWidgetHooks.h"
#include "ui/framework/UIManager.h"
#include "ui/framework/UISys.h"
#include "ui/framework/kit/UIImageEffect.h"

namespace KyvGame {

void CurrencyGetEffectUI::Show(bool isShowGold, bool isShowDiamond) {
    UIManager* mgr = UISys::Mgr();
    if (mgr == nullptr) return;
    mgr->ShowWindowAsync<CurrencyGetEffectUI>(
        [isShowGold, isShowDiamond](CurrencyGetEffectUI* ui) {
            if (ui == nullptr) return;
            if (isShowGold) ui->ShowGoldEffect();
            if (isShowDiamond) ui->ShowDiamondEffect();
        },
        false, false);
}

void CurrencyGetEffectUI::ScriptGenerator() {
    m_tfDiamondEffectNode = FindChild("top/m_tfDiamondEffectNode");
    m_tfGoldEffectNode = FindChild("top/m_tfGoldEffectNode");
    m_tfEffectParent = FindChild("m_tfEffectParent");
}

void CurrencyGetEffectUI::OnDestroy() {
    m_goldTimer.Reset();
    m_diamondTimer.Reset();
}

void CurrencyGetEffectUI::ShowGoldEffect() { Start(true); }

void CurrencyGetEffectUI::ShowDiamondEffect() { Start(false); }

void CurrencyGetEffectUI::Start(bool gold) {
    // References to the members, not copies, because the timer callbacks write through them after
    // Start has returned.
    bool& running = gold ? m_isShowGoldEffect : m_isShowDiamondEffect;
    ScopedGameTimer& timer = gold ? m_goldTimer : m_diamondTimer;
    const char* name = gold ? "CurrencyGetEffectUI_ShowJYZ" : "CurrencyGetEffectUI_ShowLYZ";
    const uint32_t landing = gold ? 41 : 44;
    Engine::Transform* landingNode = gold ? m_tfGoldEffectNode : m_tfDiamondEffectNode;

    running = true;
    CreateUIEffect(gold ? 39u : 42u, m_tfEffectParent, nullptr);
    CreateUIEffect(gold ? 40u : 43u, m_tfEffectParent, nullptr);
    // Checked before IsDestroyed(): once the token has expired, this and the captured references
    // may no longer be touched.
    std::weak_ptr<const void> alive = LivenessToken();
    // A second start restarts cleanly: the earlier timer goes first.
    timer.Reset();
    timer = ScopedGameTimer(GameTimerMgr::Instance(), GameTimerMgr::Instance().CreateOnceTimer(name, kPlayDelay, [=, this, &timer, &running] {
        if (alive.expired() || IsDestroyed()) return;
        CreateUIEffect(landing, landingNode, nullptr);
        // Takes the place of the timer that is firing, so one member covers both waits and
        // OnDestroy can cancel either.
        timer = ScopedGameTimer(GameTimerMgr::Instance(), GameTimerMgr::Instance().CreateOnceTimer(name, kCloseDelay, [=, this, &running] {
            if (alive.expired() || IsDestroyed()) return;
            running = false;
            OnEffectOverAll();
        }));
    }));
    CommonWidgetHooks::PlayUISound(gold ? 313u : 314u);
    if (m_tfEffectParent) {
        if (auto* layer = ComponentOf<WukGame::UIEffectSortingLayer>(m_tfEffectParent)) layer->ResetLayer();
    }
}

void CurrencyGetEffectUI::OnEffectOverAll() {
    // With both animations running, the first to finish finds the other flag still up and leaves
    // the window open.
    if (!m_isShowGoldEffect && !m_isShowDiamondEffect && !IsDestroyed()) Close();
}

}  // namespace KyvGame
