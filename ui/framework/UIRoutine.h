#pragma once

#include <coroutine>
#include <exception>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

namespace KyvGame {

class UIWindowBase;

// The wait a stepped routine asks for before its next step: `time` frames (frame) or unscaled seconds.
// A zero wait resumes at the next step.
struct GuideDelay {
    bool frame = false;
    float time = 0;
    GuideDelay() = default;
    GuideDelay(float time_, bool frame_) : frame(frame_), time(time_) {}
};

// A routine advanced one step at a time by its runner, yielding the wait before the next step:
//   UIStepRoutine Blink() { for (;;) { Toggle(); co_yield GuideDelay(0.5f, false); } }
class UIStepRoutine {
public:
    struct promise_type {
        GuideDelay current;
        std::exception_ptr exception;

        UIStepRoutine get_return_object() { return UIStepRoutine(Handle::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        std::suspend_always yield_value(GuideDelay d) noexcept {
            current = d;
            return {};
        }
        void return_void() noexcept {}
        void unhandled_exception() { exception = std::current_exception(); }
    };
    using Handle = std::coroutine_handle<promise_type>;

    UIStepRoutine() = default;
    UIStepRoutine(UIStepRoutine&& o) noexcept : m_handle(std::exchange(o.m_handle, {})) {}
    UIStepRoutine& operator=(UIStepRoutine&& o) noexcept {
        if (this != &o) {
            Reset();
            m_handle = std::exchange(o.m_handle, {});
        }
        return *this;
    }
    UIStepRoutine(const UIStepRoutine&) = delete;
    UIStepRoutine& operator=(const UIStepRoutine&) = delete;
    ~UIStepRoutine() { Reset(); }

    explicit operator bool() const { return static_cast<bool>(m_handle); }
    bool Done() const { return !m_handle || m_handle.done(); }
    // Runs to the next yield; the wait it asked for, or none when the routine has ended. An exception
    // of the routine ends it and is passed on.
    std::optional<GuideDelay> MoveNext();

private:
    explicit UIStepRoutine(Handle h) : m_handle(h) {}
    void Reset() {
        if (m_handle) m_handle.destroy();
        m_handle = {};
    }
    Handle m_handle;
};

class IUIRoutine {
public:
    virtual ~IUIRoutine() = default;
    virtual bool Pause() const = 0;
    virtual void SetPause(bool pause) = 0;
    virtual bool Vaild() const = 0;
    virtual void Dispose() = 0;
};

// A stepped routine bound to a window or widget: it ends with it.
class UIRoutine : public IUIRoutine {
public:
    UIRoutine(UIWindowBase* ui, UIStepRoutine routine);

    bool Pause() const override { return m_pause; }
    void SetPause(bool pause) override { m_pause = pause; }
    bool Vaild() const override;
    void Dispose() override { m_disposed = true; }
    // One step of the runner; false once the routine is over. realDelta is the unscaled frame time.
    bool Step(float realDelta);

private:
    UIWindowBase* m_ui;
    std::weak_ptr<const void> m_alive;
    UIStepRoutine m_coroution;
    bool m_disposed = false;
    float time = 0;
    bool frame = false;
    bool m_pause = false;
};

// Steps the window-bound routines once per frame. UISys owns one and steps it; a runner installed by a
// higher layer (the guide's delay runner) takes the routines started from then on instead.
class UIRoutineRunner {
public:
    std::shared_ptr<IUIRoutine> StartUIRoutine(UIWindowBase* ui, UIStepRoutine routine, bool immediately);
    // Steps every kept routine once; those that end are dropped.
    void Update(float realDelta);
    size_t Count() const { return m_routines.size(); }
    void Clear() { m_routines.clear(); }

    // The runner UIWindowBase::StartUIRoutine uses: the installed one, else the UI system's own; null
    // while neither exists.
    static UIRoutineRunner* Current();
    // The UI system's own runner.
    static void SetCurrent(UIRoutineRunner* runner);
    // The runner that replaces the UI system's (null gives the UI system's back).
    static void Install(UIRoutineRunner* runner);
    static UIRoutineRunner* Installed();

private:
    std::vector<std::shared_ptr<UIRoutine>> m_routines;
};

}  // namespace KyvGame
