/*
 * Shows the unlocked notice, waits, then flies a copy of its icon to a button on the main screen
 * and closes. InitUI fills the window from the config row and starts the stay timer; that timer or
 * a tap on the background leads to BeginFly, and a looping timer then drives OnTimer until the
 * flight ends. The target comes from FuncOpenMgr, where the button's transform is held under the
 * parent function's id. Every route ends in OnDestroy, which raises the close event.
 */
#include "features/guide/FuncOpenUI.h"

#include "config/mgr/FuncOpenCfgMgr.h"
#include "config/mgr/ParamConfigMgr.h"
#include "core/app/GameTime.h"
#include "core/events/GameEvent.h"
#include "core/events/schema/UIEventsAToH.h"
#include "engine/Template.h"
#include "features/guide/FuncOpenMgr.h"
#include "features/guide/GuideHooks.h"
#include "ui/framework/UIManager.h"
#include "ui/framework/kit/UIImageEffect.h"
#include "ui/framework/kit/UISpriteHelper.h"

namespace KyvGame {

namespace {

// Parameter ids, not values: the stay in seconds, the flight in seconds and the icon's scale on
// landing.
constexpr int32_t kFuncOpenTipsTime = 132;
constexpr int32_t kFuncOpenFlyTime = 133;
constexpr int32_t kFuncOpenFlyScale = 134;

}  // namespace

void FuncOpenUI::ScriptGenerator() {
    m_btnBkg = Engine::Ref<Engine::Button>(FindChildComponent<Engine::Button>("m_btnBkg"));
    m_tfTitleEffect = Engine::Ref<Engine::Transform>(FindChild("m_btnBkg/Image/Image_zu/titleimg/m_tfTitleEffect"));
    m_tfBgEffect = Engine::Ref<Engine::Transform>(FindChild("m_btnBkg/Image/Image_zu/m_tfBgEffect"));
    Engine::Transform* item = FindChild("m_btnBkg/Image/top/m_goItem");
    // A missing item leaves an empty reference, which BeginFly answers by closing without a
    // flight.
    m_goItem = Engine::Ref<Engine::SceneObject>(item ? item->sceneObject() : nullptr);
    m_imgIcon = Engine::Ref<Engine::Image>(FindChildComponent<Engine::Image>("m_btnBkg/Image/top/m_goItem/m_imgIcon"));
    m_textName = Engine::Ref<Engine::Text>(FindChildComponent<Engine::Text>("m_btnBkg/Image/top/m_textName"));
    m_textDesc = Engine::Ref<Engine::Text>(FindChildComponent<Engine::Text>("m_btnBkg/Image/top/m_textDesc"));
}

void FuncOpenUI::BindMemberProperty() {
    if (m_btnBkg) m_btnBkg->onClick.AddListener([this] { OnClickBkgBtn(); });
}

void FuncOpenUI::OnCreate() {
    if (GuideHooks::PlayUISoundEffect) GuideHooks::PlayUISoundEffect(kSoundFuncUnlock);
    if (m_tfTitleEffect) m_titleEffectSortingLayer = ComponentOf<WukGame::UIEffectSortingLayer>(m_tfTitleEffect);
    if (m_tfBgEffect) m_bgEffectSortingLayer = ComponentOf<WukGame::UIEffectSortingLayer>(m_tfBgEffect);
    // A missing effect config shows the notice without it.
    if (m_tfTitleEffect) m_titleEffectGo = CreateUIEffect(kTitleEffect, m_tfTitleEffect.get(), m_titleEffectSortingLayer);
    if (m_tfBgEffect) m_bgEffectGo = CreateUIEffect(kBgEffect, m_tfBgEffect.get(), m_bgEffectSortingLayer);
}

// The timers stop first, so no step can run on a window being torn down. The close event is raised
// here and not in BeginFly or OnTimer, so it comes once however the window was closed.
void FuncOpenUI::OnDestroy() {
    m_onceGameTimer.Reset();
    m_frameGameTimer.Reset();
    // Walks over the addresses of the members, so that the reset empties the members themselves
    // and not copies.
    for (UIEffectPtr* effect : {&m_titleEffectGo, &m_bgEffectGo}) {
        if (*effect) DestroyUIEffect(*effect);
        effect->reset();
    }
    if (auto* ui = GameEvent::Get<IFuncOpenUI>()) ui->OnFuncOpenUIClose();
}

// A type without a config row leaves the texts and icon untouched but still starts the stay timer;
// BeginFly then finds no target and closes the window.
void FuncOpenUI::InitUI(int32_t type) {
    m_cfgCache = FuncOpenCfgMgr::Instance().GetFuncOpenCfg(static_cast<uint32_t>(type));
    if (m_cfgCache != nullptr) {
        if (m_imgIcon) WukGame::UISpriteHelper::Instance().SetSprite(m_imgIcon.get(), m_cfgCache->FuncOpenIcon, true);
        if (m_textName) m_textName->SetText(m_cfgCache->FuncName);
        if (m_textDesc) m_textDesc->SetText(m_cfgCache->OpenTipsDesc);
    }
    // A second call starts the stay afresh instead of leaving two timers running.
    m_onceGameTimer.Reset();
    GameTimerMgr& timers = GameTimerMgr::Instance();
    // The callback tests this token before it touches the window, so a late call on a destroyed
    // window does nothing.
    std::weak_ptr<const void> alive = LivenessToken();
    m_onceGameTimer = ScopedGameTimer(
        timers, timers.CreateUnscaleOnceTimer("FuncOpenUIOnce", ParamConfigMgr::Instance().GetFloatParam(kFuncOpenTipsTime),
                                              [this, alive] {
                                                  if (!alive.expired() && !IsDestroyed()) BeginFly();
                                              }));
}

void FuncOpenUI::OnClickBkgBtn() {
    // Cancels the stay, which would otherwise call BeginFly a second time.
    m_onceGameTimer.Reset();
    BeginFly();
}

// Starts the flight once; the flag turns away a further tap or timer. Without a button to fly to,
// the window closes at once.
void FuncOpenUI::BeginFly() {
    if (m_flying || IsDestroyed()) return;
    Engine::Transform* target =
        m_cfgCache != nullptr ? FuncOpenMgr::Instance().GetTransform(m_cfgCache->ParentFuncID) : nullptr;
    if (target == nullptr || !m_goItem || transform() == nullptr) {
        Close();
        return;
    }
    m_flying = true;
    // The copy hangs under the window itself, since the original item lies inside the background
    // button that is hidden next.
    Engine::SceneObject* clone = Engine::Instantiate(m_goItem.get(), transform(), false);
    m_flyTrf = Engine::Ref<Engine::RectTransform>(clone ? Engine::RectTransform::Of(clone->transform()) : nullptr);
    if (m_btnBkg) m_btnBkg->sceneObject()->SetActive(false);
    m_beginTime = GameTime::unscaledTime;
    m_endTime = m_beginTime + ParamConfigMgr::Instance().GetFloatParam(kFuncOpenFlyTime);
    m_beginPos = clone ? clone->transform()->position() : Engine::Vector3{};
    // The target is read once, so a button that moves during the flight is not followed.
    m_targetPos = target->position();
    const float scale = ParamConfigMgr::Instance().GetFloatParam(kFuncOpenFlyScale);
    m_targetScale = {scale, scale, scale};
    m_frameGameTimer.Reset();
    GameTimerMgr& timers = GameTimerMgr::Instance();
    std::weak_ptr<const void> alive = LivenessToken();
    m_frameGameTimer = ScopedGameTimer(timers, timers.CreateUnscaleLoopTimer("FuncOpenUIFrame", 0.01f, [this, alive] {
                                           if (!alive.expired() && !IsDestroyed()) OnTimer();
                                       }));
}

// One step of the flight, placed by elapsed time and not by step count, so late steps don't
// lengthen it. Without a clone nothing moves, but the end test still closes the window on time.
void FuncOpenUI::OnTimer() {
    if (!m_flying) return;
    const float now = GameTime::unscaledTime;
    Engine::RectTransform* fly = m_flyTrf.get();
    // The end test comes first, so a flight of no time lands without dividing by zero.
    if (m_endTime <= now) {
        if (fly) {
            fly->SetPosition(m_targetPos);
            fly->SetLocalScale(m_targetScale);
        }
        m_flying = false;
        Close();
        return;
    }
    // Share of the flight done. With a begin of 10, an end of 10.5 and a time of 10.25 it is 0.5,
    // and a landing scale of 0.3 then gives 1 + (0.3 - 1) * 0.5 = 0.65. It stays below 1 because
    // the end was tested above, and the max keeps it from going negative.
    const float t = std::max((now - m_beginTime) / (m_endTime - m_beginTime), 0.0f);
    if (fly == nullptr) return;
    fly->SetPosition(m_beginPos + (m_targetPos - m_beginPos) * t);
    const Engine::Vector3 one{1, 1, 1};
    fly->SetLocalScale(one + (m_targetScale - one) * t);
}

void FuncOpenUIController::RegUIMessage() {
    GameEvent::AddListener(IFuncOpenUI_Event::ShowFuncOpenUI(), this, &FuncOpenUIController::ShowFuncOpenUI);
}

// Without a UI manager the request is dropped. The type is captured by value because the window
// may be ready only after this call has returned.
void FuncOpenUIController::ShowFuncOpenUI(ResDef::FuncType type) {
    UIManager* mgr = UISys::Mgr();
    if (mgr == nullptr) return;
    mgr->ShowWindowAsync<FuncOpenUI>(
        [type](FuncOpenUI* window) {
            if (window != nullptr) window->InitUI(static_cast<int32_t>(type));
        },
        false, true);
}

}  // namespace KyvGame
