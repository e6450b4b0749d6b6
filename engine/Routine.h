#pragma once

#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <utility>

#include "engine/AsyncOperation.h"

namespace Engine {

class Behaviour;
class Routine;

namespace detail {
struct RoutineState;
enum class WaitKind { NextFrame, ScaledSeconds, RealSeconds, FixedStep, EndOfFrame, Predicate, Waitable, Routine };
struct RoutineWait {
    WaitKind kind = WaitKind::NextFrame;
    double seconds = 0;
    std::function<bool()> predicate;
    const IWaitable* waitable = nullptr;
    uint64_t routineId = 0;
};
}  // namespace detail

// Handle of a started routine. Stopping one that has ended does nothing.
class RoutineHandle {
public:
    RoutineHandle() = default;
    explicit RoutineHandle(uint64_t id) : m_id(id) {}
    bool IsRunning() const;
    uint64_t id() const { return m_id; }
    explicit operator bool() const { return m_id != 0; }

private:
    uint64_t m_id = 0;
};

// Waits, used as `co_await Engine::WaitForSeconds{1};`.
struct NextFrame {};
struct WaitForSeconds {
    float seconds;
};
struct WaitForSecondsRealtime {
    float seconds;
};
struct WaitForFixedUpdate {};
struct WaitForEndOfFrame {};
struct WaitUntil {
    std::function<bool()> predicate;
};
struct WaitWhile {
    std::function<bool()> predicate;
};

// A routine: a coroutine that the engine resumes once per frame on its host behaviour.
//   Engine::Routine Blink(Light& l) { for (;;) { l.Toggle(); co_await Engine::WaitForSeconds{0.5f}; } }
// A routine may also wait for an operation or web request (co_await op), another routine's handle, or a
// nested routine (co_await Child()), which runs on the same host.
class Routine {
public:
    struct promise_type;
    using Handle = std::coroutine_handle<promise_type>;

    struct Awaiter {
        detail::RoutineWait wait;
        bool ready = false;
        bool await_ready() const noexcept { return ready; }
        void await_suspend(Handle h);
        void await_resume() const noexcept {}
    };

    struct promise_type {
        detail::RoutineState* state = nullptr;
        std::exception_ptr exception;

        Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { exception = std::current_exception(); }

        Awaiter await_transform(NextFrame);
        Awaiter await_transform(WaitForSeconds w);
        Awaiter await_transform(WaitForSecondsRealtime w);
        Awaiter await_transform(WaitForFixedUpdate);
        Awaiter await_transform(WaitForEndOfFrame);
        Awaiter await_transform(WaitUntil w);
        Awaiter await_transform(WaitWhile w);
        Awaiter await_transform(const IWaitable& waitable);
        Awaiter await_transform(RoutineHandle handle);
        Awaiter await_transform(Routine nested);
    };

    Routine() = default;
    Routine(Routine&& other) noexcept : m_handle(std::exchange(other.m_handle, {})) {}
    Routine& operator=(Routine&& other) noexcept;
    ~Routine();
    Handle Release() { return std::exchange(m_handle, {}); }

private:
    explicit Routine(Handle h) : m_handle(h) {}
    Handle m_handle;
};

namespace detail {
RoutineHandle StartRoutine(Behaviour* host, Routine routine);
void StopRoutine(uint64_t id);
void StopRoutinesOf(const Behaviour* host);
void ResumeRoutines(WaitKind phase);
size_t RunningRoutineCount();
}  // namespace detail

}  // namespace Engine
