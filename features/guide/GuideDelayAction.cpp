/*
 * Runs delayed callbacks and window routines from one Update per frame. DelayCallback puts an
 * action in m_actions, and the swap at the end of Update moves it to m_activeActions, where its
 * delay starts to count; whatever hasn't expired goes back through m_actions. Routines advance
 * afterwards, by unscaled time.
 */
#include "features/guide/GuideDelayAction.h"

#include "core/app/GameTime.h"

namespace KyvGame {

std::shared_ptr<DelayAction> GuideDelayAction::DelayCallback(std::function<void()> action, float delay, bool frame) {
    auto queued = std::make_shared<DelayAction>(std::move(action), delay, frame);
    m_actions.push_back(queued);
    return queued;
}

std::shared_ptr<IUIRoutine> GuideDelayAction::StartUIRoutine(UIWindowBase* ui, UIStepRoutine routine, bool immediately) {
    return m_routines.StartUIRoutine(ui, std::move(routine), immediately);
}

void GuideDelayAction::Start() {
    m_lastUnscaled = GameTime::unscaledTime;
    m_hasLast = true;
}

void GuideDelayAction::Update() {
    // Queued actions wait in m_actions for one swap, so a 1-frame delay runs one or two frames later.
    std::vector<std::shared_ptr<DelayAction>> active;
    active.swap(m_activeActions);
    for (auto& a : active) {
        a->delay -= a->frame ? 1.0f : GameTime::deltaTime;
        if (a->delay > 0) {
            m_actions.push_back(std::move(a));
        } else if (a->valid) {
            // Cleared before the call, so the handle already reads as spent inside its own
            // callback.
            a->valid = false;
            std::function<void()> run = std::move(a->action);
            if (run) run();
        }
    }
    m_activeActions.swap(m_actions);

    const float now = GameTime::unscaledTime;
    // Stays 0 when there is no earlier reading or the clock went back.
    const float realDelta = m_hasLast && now > m_lastUnscaled ? now - m_lastUnscaled : 0;
    m_lastUnscaled = now;
    m_hasLast = true;
    m_routines.Update(realDelta);
}

void GuideDelayAction::Clear() {
    m_actions.clear();
    m_activeActions.clear();
    m_routines.Clear();
}

}  // namespace KyvGame
