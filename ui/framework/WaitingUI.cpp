/*
 * Implements two overlays that keep their content hidden until a wait has lasted over a second and
 * close themselves after ten. WaitingUI remembers a single id, the latest one, while
 * AsyncWaitingUI keeps a list of names and closes when it runs empty. Both measure from the moment
 * they became visible, in unscaled time, so slowing or pausing the game does not stretch a wait.
 */
#include "ui/framework/WaitingUI.h"

#include <algorithm>

#include "config/mgr/ParamConfigMgr.h"
#include "core/app/GameTime.h"

namespace KyvGame {

float WaitingUI::NowTime() { return GameTime::unscaledTime; }

void WaitingUI::ScriptGenerator() {
    if (Engine::Transform* t = FindChild("m_goContain")) m_goContain = t->sceneObject();
    m_tfEffectNode = FindChild("m_goContain/m_tfEffectNode");
    m_textTip = FindChildComponent<Engine::Text>("m_goContain/m_textTip");
}

void WaitingUI::BindMemberProperty() {
    // The template's own text is saved before ShowWaitUI overwrites it, since later calls with an
    // empty tip fall back to it.
    if (m_textTip) m_defaultTip = m_textTip->text();
    if (m_goContain) m_goContain->SetActive(false);
}

void WaitingUI::OnVisible() { m_uiLastShowTime = NowTime(); }

void WaitingUI::OnUpdate() {
    float d = NowTime() - m_uiLastShowTime;
    if (d > m_waitShowElemTime && m_goContain && !m_goContain->activeSelf()) m_goContain->SetActive(true);
    if (d > MAX_WAITING_UI_SHOW_TIME && m_funcID != WaitUISeq::RELAY_BATTLE) Close();
}

// Leaves the show time alone, so a new wait on a visible overlay inherits the time already spent.
void WaitingUI::ShowWaitUI(uint32_t funcID, const std::string& tip, const std::function<void()>& onWaiting) {
    m_funcID = funcID;
    m_tip = tip.empty() ? m_defaultTip : tip;
    if (m_textTip) m_textTip->SetText(m_tip);
    if (onWaiting) onWaiting();
}

// Only reports whether the wait ended; closing is up to the caller. With id 8 shown, 7 returns
// false and changes nothing, while 8 or 0 returns true.
bool WaitingUI::FinWaitUI(uint32_t funcID) {
    if (funcID != 0 && funcID != m_funcID) return false;
    m_funcID = 0;
    return true;
}

void AsyncWaitingUI::ScriptGenerator() {
    if (Engine::Transform* t = FindChild("m_goTips")) m_goTips = t->sceneObject();
    if (Engine::Transform* t = FindChild("m_goTips/m_goImage")) m_goImage = t->sceneObject();
    m_textShowTip = FindChildComponent<Engine::Text>("m_goTips/m_textShowTip");
    if (m_goTips) m_goTips->SetActive(false);
}

void AsyncWaitingUI::OnCreate() {
    m_speed = ParamConfigMgr::Instance().GetFloatParam(152);
    // A speed of 2 gives 3 here and a timer of 3.2 seconds.
    m_speedOut = 1.5f * m_speed;
    auto& timers = GameTimerMgr::Instance();
    m_timer = ScopedGameTimer(timers, timers.CreateUnscaleOnceTimer("LevelTransitionUI", m_speedOut + 0.2f, [this] {
        ShowTips();
    }));
}

void AsyncWaitingUI::OnVisible() { m_uiLastShowTime = WaitingUI::NowTime(); }

void AsyncWaitingUI::OnUpdate() {
    float d = WaitingUI::NowTime() - m_uiLastShowTime;
    if (d > m_waitShowElemTime && m_goTips && !m_goTips->activeSelf()) m_goTips->SetActive(true);
    if (d > MAX_WAITING_UI_SHOW_TIME) {
        m_recordNameList.clear();
        Close();
    }
}

void AsyncWaitingUI::OnDestroy() {
    if (m_tweenR.IsActive()) Engine::Tweens::Kill(m_tweenR.id());
    m_timer.Reset();
}

void AsyncWaitingUI::RecordAsyncUI(const std::string& className, const std::string& showTip) {
    // A name already listed returns before the label is touched, so the text follows the newest
    // new name.
    if (std::find(m_recordNameList.begin(), m_recordNameList.end(), className) != m_recordNameList.end()) return;
    m_recordNameList.push_back(className);
    if (!m_textShowTip) return;
    if (!showTip.empty()) {
        m_textShowTip->SetText(showTip);
        m_textShowTip->sceneObject()->SetActive(true);
    } else {
        m_textShowTip->sceneObject()->SetActive(false);
    }
}

void AsyncWaitingUI::RemoveRecordName(const std::string& className) {
    // Names are unique, so one removal ends every request made under that name.
    std::erase(m_recordNameList, className);
    if (m_recordNameList.empty()) Close();
}

}  // namespace KyvGame
