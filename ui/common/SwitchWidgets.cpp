/*
 * Implements three independent widgets: a pair of objects of which one is shown, a loop over child
 * objects, and a bar with an optional text. The loop is driven by a timer made in OnCreate and
 * held back by OnUpdate while its state is false. The bar keeps its fill in m_fill, which direct
 * values and the animated change both write before ApplyFill draws it.
 */
#include "ui/common/SwitchWidgets.h"

#include <cmath>

#include "core/app/GameTime.h"
#include "core/util/StringFormat.h"

namespace KyvGame {

void UISwitchObjects::ScriptGenerator() {
    m_activate = FindChild("Activate");
    m_deActivate = FindChild("DeActivate");
}

void UISwitchObjects::SetObjsState(bool isActivate) {
    SetOneObjsState(m_activate, isActivate);
    SetOneObjsState(m_deActivate, !isActivate);
}

void UISwitchObjects::SetOneObjsState(Engine::Transform* transform, bool isActivate) {
    if (transform && transform->sceneObject()) transform->sceneObject()->SetActive(isActivate);
}

void XUISpriteSwitchLoop::OnCreate() {
    Init();
    m_timerTick = GameTimerMgr::Instance().CreateLoopTimer("uisprite switch", m_switchTime, [this] { SwitchSprite(); });
}

// The timer ticks even while state is false; this puts the last child back every frame and resets
// the index, so cycling later starts at child 0.
void XUISpriteSwitchLoop::OnUpdate() {
    if (!state) Init();
}

void XUISpriteSwitchLoop::OnDestroy() {
    // The timer's callback captures this widget, so it must not outlive it.
    if (!GameTimer::IsNull(m_timerTick)) GameTimerMgr::Instance().DestroyTimer(m_timerTick);
    m_timerTick = {};
}

void XUISpriteSwitchLoop::Init() {
    Engine::SceneObject* root = gameObject();
    if (!root) return;
    int n = root->transform()->childCount();
    for (int i = 0; i < n; ++i) root->transform()->GetChild(i)->sceneObject()->SetActive(i == n - 1);
    m_curIndex = 0;
}

void XUISpriteSwitchLoop::SwitchSprite() {
    Engine::SceneObject* root = gameObject();
    if (!root) return;
    int n = root->transform()->childCount();
    if (n == 0) return;
    // The number of children can change between ticks, so an index out of range starts over at 0.
    if (m_curIndex < 0 || m_curIndex >= n) m_curIndex = 0;
    for (int i = 0; i < n; ++i) root->transform()->GetChild(i)->sceneObject()->SetActive(i == m_curIndex);
    m_curIndex = m_curIndex + 1 >= n ? 0 : m_curIndex + 1;
}

void CommonProcessBar::ScriptGenerator() {
    m_sprite = FindChildComponent<Engine::Image>("m_sprite");
    m_showText = FindChildComponent<Engine::Text>("m_showText");
    // Takes over the fill set in the template, so an animation without a prior value starts from
    // what is drawn.
    if (m_sprite) m_fill = m_sprite->fillAmount();
}

void CommonProcessBar::ApplyFill() {
    if (m_sprite) m_sprite->SetFillAmount(m_fill);
}

void CommonProcessBar::InitPorcess(uint32_t curValue, uint32_t maxValue, bool isPercentage) {
    // A maximum of 0 would divide by zero; the bar and its text keep their last values.
    if (maxValue == 0) return;
    m_fill = std::min(static_cast<float>(curValue) / static_cast<float>(maxValue), 1.0f);
    ApplyFill();
    if (!m_showText) return;
    if (isPercentage) {
        // The cast cuts off decimals: 1 of 3 shows as 33%.
        m_showText->SetText(StringFormat::Format("{0}%", static_cast<int>(m_fill * 100)));
    } else {
        m_showText->SetText(StringFormat::Format("{0}/{1}", curValue, maxValue));
    }
}

void CommonProcessBar::SetAutoSlider(float process, std::function<void()> finish) {
    // A change still under way gets its callback before it is replaced. After a normal end
    // m_lastProcess is 0, so the old callback is not called twice.
    if (m_lastProcess != 0 && m_actionFinSlider) m_actionFinSlider();
    m_actionFinSlider = std::move(finish);
    m_lastProcess = process;
    // 0.5 over the default 0.25 s gives a speed of 2 per second, or 0.02 in a frame of 0.01 s.
    m_speed = m_sliderTime > 0 ? process / m_sliderTime : 0;
}

void CommonProcessBar::OnUpdate() {
    if (m_lastProcess == 0) return;
    float step = GameTime::deltaTime * m_speed;
    float before = m_lastProcess;
    m_lastProcess -= step;
    // m_lastProcess is the amount still to add. A change of sign means the last step went past the
    // end, so nothing is left.
    if ((before > 0 && m_lastProcess < 0) || (before < 0 && m_lastProcess > 0)) m_lastProcess = 0;
    m_fill += step;
    // Passing either end wraps round: a rising bar goes on from empty, a falling one from full.
    if (m_fill > 1) m_fill = 0;
    if (m_fill < 0) m_fill = 1;
    ApplyFill();
    if (std::fabs(m_lastProcess) < 0.000001f) {
        m_lastProcess = 0;
        if (m_actionFinSlider) m_actionFinSlider();
    }
}

}  // namespace KyvGame
