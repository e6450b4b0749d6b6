#include "ui/login/LoadingUI.h"

#include "core/events/schema/UIEventsAToH.h"
#include "platform/EventLogReport.h"
#include "session/login/AccountAuthMgr.h"
#include "startup/resource/ReleaseSpriteLoader.h"
#include "ui/framework/kit/UIEffectGo.h"
#include "ui/framework/kit/UIImageEffect.h"

namespace KyvGame {

void LoadingUI::ScriptGenerator() {
    m_imgLoading = FindChildComponent<Engine::Image>("m_imgLoading");
    m_textTips = FindChildComponent<Engine::Text>("m_textTips");
    m_sliderProgress = FindChildComponent<Engine::Slider>("m_sliderProgress");
    m_tfEffect = FindChild("m_sliderProgress/Handle Slide Area/Handle/m_tfEffect");
}

void LoadingUI::RegisterEvent() {
    AddUIEvent(ICommUI_Event::UpdateLoadingUIProgress(), this, &LoadingUI::SetProgress);
    AddUIEvent(ICommUI_Event::UpdateLoadingUITips(), this, &LoadingUI::SetTips);
}

void LoadingUI::OnCreate() {
    if (m_sliderProgress && m_tfEffect) {
        m_goProgress = m_sliderProgress->sceneObject();
        m_goProgress->SetActive(false);
        m_effectSortingLayer = ComponentOf<WukGame::UIEffectSortingLayer>(m_tfEffect);
    }
    // The handle's effect stays above the window through the sorting component of its node.
    if (!m_tfEffect) return;
    m_effect = CreateUIEffect(kHandleEffectId, m_tfEffect.get(), m_effectSortingLayer);
    if (m_effectSortingLayer) m_effectSortingLayer->ResetLayer();
}

void LoadingUI::OnDestroy() {
    m_loadTimer.Reset();
    m_closeTimer.Reset();
    WukGame::UIReleaseTextureHelper::CancelSetTexture(m_imgLoading.get());
    UIWindowTpl<LoadingUI>::OnDestroy();
    WukGame::DEventLogReport::EndLoadingUi(AccountAuthMgr::Instance().CurrUin());
}

void LoadingUI::Init(std::function<void()> action) {
    m_loadAction = std::move(action);
    if (m_loadAction) {
        // A screen reused for a new load while an earlier load's close was pending stays for this one.
        m_closeTimer.Reset();
        auto& timers = GameTimerMgr::Instance();
        std::weak_ptr<const void> alive = LivenessToken();
        m_loadTimer = ScopedGameTimer(timers, timers.CreateUnscaleOnceTimer("start load", kStartDelay, [this, alive] {
            if (alive.expired() || IsDestroyed()) return;
            StartDoLoad();
        }));
    }
    if (m_imgLoading &&
        WukGame::UIReleaseTextureHelper::SetReleaseLogo(m_imgLoading.get(), WukGame::UIReleaseTextureHelper::LOADING_TEXTURE_NAME,
                                                        false, true)) {
        m_imgLoading->sceneObject()->SetActive(true);
    }
}

void LoadingUI::StartDoLoad() {
    WukGame::DEventLogReport::StartLoadingUi(AccountAuthMgr::Instance().CurrUin());
    m_loadTimer.Reset();
    // The action may close this window: run a copy.
    std::function<void()> action = m_loadAction;
    if (action) action();
}

void LoadingUI::FinishLoad() {
    // The end of an earlier load does not close a screen whose own load has not started yet: that
    // load would never run.
    if (LoadPending()) return;
    auto& timers = GameTimerMgr::Instance();
    std::weak_ptr<const void> alive = LivenessToken();
    m_closeTimer = ScopedGameTimer(timers, timers.CreateUnscaleOnceTimer("load finish", kCloseDelay, [this, alive] {
        if (alive.expired() || IsDestroyed()) return;
        Close();
    }));
}

void LoadingUI::SetProgress(int32_t curValue, int32_t maxValue) {
    if (!m_goProgress) return;
    m_sliderProgress->SetMinValue(0);
    m_sliderProgress->SetMaxValue(static_cast<float>(maxValue));
    m_sliderProgress->SetValue(static_cast<float>(curValue));
    m_goProgress->SetActive(true);
}

void LoadingUI::SetTips(std::string tips) {
    if (m_textTips) m_textTips->SetText(tips);
}

}  // namespace KyvGame
