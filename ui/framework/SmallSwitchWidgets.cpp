/*
 * Drives three small widgets that do not depend on each other. The object switch acts only when
 * called, while the sprite loop moves on by a timer that lives from OnCreate to OnDestroy. The bar
 * keeps its own copy of the image's fill and shifts it in OnUpdate while a distance set by
 * SetAutoSlider remains.
 */
#include "ui/framework/SmallSwitchWidgets.h"

#include <cmath>

#include "core/app/GameTime.h"
#include "core/util/StringFormat.h"

namespace KyvGame {

void UISwitchObjects::BindMemberProperty() {
    m_activate = FindChild("Activate");
    m_deActivate = FindChild("DeActivate");
}

void UISwitchObjects::SetOneObjsState(Engine::Transform* t, bool isActivate) {
    if (t) t->sceneObject()->SetActive(isActivate);
}

void UISwitchObjects::SetObjsState(bool isActivate) {
    SetOneObjsState(m_activate.get(), isActivate);
    SetOneObjsState(m_deActivate.get(), !isActivate);
}

void XUISpriteSwitchLoop::OnCreate() {
    Init();
    auto& timers = GameTimerMgr::Instance();
    m_timerTick = ScopedGameTimer(timers, timers.CreateLoopTimer("uisprite switch", m_switchTime, [this] { SwitchSprite(); }));
}

void XUISpriteSwitchLoop::Init() {
    Engine::Transform* root = transform();
    if (root == nullptr) return;
    int n = root->childCount();
    // Only the last child is left on; the first timer step then shows child 0.
    for (int i = 0; i < n; ++i) root->GetChild(i)->sceneObject()->SetActive(i == n - 1);
    m_curIndex = 0;
}

void XUISpriteSwitchLoop::SwitchSprite() {
    // Frozen on its last child until the owner sets the state.
    if (!state) return;
    Engine::Transform* root = transform();
    if (root == nullptr || root->childCount() == 0) return;
    int n = root->childCount();
    if (m_curIndex < 0 || m_curIndex >= n) m_curIndex = 0;
    for (int i = 0; i < n; ++i) root->GetChild(i)->sceneObject()->SetActive(i == m_curIndex);
    m_curIndex = (m_curIndex + 1) % n;
}

void XUISpriteSwitchLoop::OnUpdate() {
    // Repeated every frame, so a loop that is switched on again starts from child 0.
    if (!state) Init();
}

void XUISpriteSwitchLoop::OnDestroy() { m_timerTick.Reset(); }

void CommonProcessBar::ScriptGenerator() {
    m_sprite = FindChildComponent<Engine::Image>("m_sprite");
    m_showText = FindChildComponent<Engine::Text>("m_showText");
    if (m_sprite) m_fill = m_sprite->fillAmount();
}

void CommonProcessBar::SetFill(float fill) {
    m_fill = fill;
    if (m_sprite) m_sprite->SetFillAmount(fill);
}

void CommonProcessBar::InitPorcess(uint32_t curValue, uint32_t maxValue, bool isPercentage) {
    // Keeps the last display and avoids dividing by zero.
    if (maxValue == 0) return;
    // Only the fill is capped: 150 of 100 fills the bar, but the text reads "150/100".
    float fill = std::min(static_cast<float>(curValue) / static_cast<float>(maxValue), 1.0f);
    SetFill(fill);
    if (!m_showText) return;
    if (isPercentage) {
        // The cast cuts the fraction off, so 2 of 3 reads 66%.
        m_showText->SetText(StringFormat::Format("{0}%", static_cast<int>(fill * 100)));
    } else {
        m_showText->SetText(StringFormat::Format("{0}/{1}", curValue, maxValue));
    }
}

void CommonProcessBar::SetAutoSlider(float process, std::function<void()> finish) {
    // A change still running is cut short, but its callback runs before the new one replaces it.
    if (m_lastProcess != 0 && m_actionFinSlider) m_actionFinSlider();
    m_actionFinSlider = std::move(finish);
    m_lastProcess = process;
    // The duration is fixed, whatever the distance: 0.5 over 0.25 s gives a speed of 2, or 0.1 in
    // a frame of 0.05 s.
    m_speed = process / m_sliderTime;
}

void CommonProcessBar::OnUpdate() {
    if (m_lastProcess == 0) return;
    float step = GameTime::deltaTime * m_speed;
    float before = m_lastProcess;
    m_lastProcess -= step;
    // It ends at 0 rather than passing it.
    if ((before > 0 && m_lastProcess < 0) || (before < 0 && m_lastProcess > 0)) m_lastProcess = 0;
    float fill = m_fill + step;
    // Passing an end wraps to the other and drops the excess: 0.95 plus 0.1 gives 0, while exactly
    // 1 stays.
    if (fill > 1) fill = 0;
    if (fill < 0) fill = 1;
    SetFill(fill);
    if (std::abs(m_lastProcess) < 0.000001f) {
        m_lastProcess = 0;
        if (m_actionFinSlider) m_actionFinSlider();
    }
}

}  // namespace KyvGame
