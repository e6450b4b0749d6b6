#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "core/app/BehaviourSingleton.h"
#include "ui/framework/UIRoutine.h"

namespace KyvGame {

class UIWindowBase;

// A callback queued on the guide's delay runner: after `delay` frames (frame) or seconds of game time.
class DelayAction {
public:
    DelayAction(std::function<void()> action_, float delay_, bool frame_)
        : frame(frame_), delay(delay_), action(std::move(action_)) {}
    bool Valid() const { return valid; }
    void Abort() { valid = false; }

    bool valid = true;
    bool frame = false;
    float delay = 0;
    std::function<void()> action;
};

// The guide's frame-driven runner: delayed callbacks (node starts, waits, time-outs) and the
// window-bound stepped routines of every window, stepped once per frame.
class GuideDelayAction : public BehaviourSingleton<GuideDelayAction> {
public:
    std::shared_ptr<DelayAction> DelayCallback(std::function<void()> action, float delay, bool frame);
    std::shared_ptr<IUIRoutine> StartUIRoutine(UIWindowBase* ui, UIStepRoutine routine, bool immediately);

    void Start() override;
    void Update() override;

    // The routine runner windows start their routines on (installed in place of the UI system's).
    UIRoutineRunner& Routines() { return m_routines; }
    size_t PendingCount() const { return m_actions.size() + m_activeActions.size(); }
    // Drops everything queued (tests, and a new game logic start).
    void Clear();

private:
    std::vector<std::shared_ptr<DelayAction>> m_actions;
    std::vector<std::shared_ptr<DelayAction>> m_activeActions;
    UIRoutineRunner m_routines;
    float m_lastUnscaled = 0;
    bool m_hasLast = false;
};

}  // namespace KyvGame
