/*
 * Runs coroutines as cooperative tasks on a host. StartRoutine takes over the coroutine frame and
 * steps it at once to its first wait; a co_await goes through await_transform, which builds a wait
 * record, and await_suspend, which stores it in the routine's state. ResumeRoutines is called with
 * a phase, asks Due about the stored waits and steps the routines that are ready. The world's
 * routines list owns the states, while routineById holds the unfinished ones, so an id missing
 * there means that the routine has ended.
 */
#include "engine/Routine.h"

#include <algorithm>

#include "engine/Time.h"
#include "engine/detail/World.h"

namespace Engine {

using detail::RoutineState;
using detail::RoutineWait;
using detail::W;
using detail::WaitKind;

Routine& Routine::operator=(Routine&& other) noexcept {
    if (this != &other) {
        if (m_handle) m_handle.destroy();
        m_handle = std::exchange(other.m_handle, {});
    }
    return *this;
}

Routine::~Routine() {
    if (m_handle) m_handle.destroy();
}

bool RoutineHandle::IsRunning() const {
    if (m_id == 0 || !detail::HasWorld()) return false;
    auto& map = W().routineById;
    auto it = map.find(m_id);
    return it != map.end() && !it->second->finished;
}

namespace {

Routine::Awaiter Make(WaitKind kind) {
    Routine::Awaiter a;
    a.wait.kind = kind;
    return a;
}

}  // namespace

void Routine::Awaiter::await_suspend(Handle h) {
    RoutineState* s = h.promise().state;
    if (!s) return;
    s->wait = std::move(wait);
    // NextFrame is due once the frame count exceeds waitFrame. A wait begun inside frame 7 stores
    // 7 and is due in frame 8; one begun between frames at count 7 stores 6, so a frame running
    // under count 7 already resumes it.
    s->waitFrame = W().inFrame ? Time::frameCount() : Time::frameCount() - 1;
    if (s->wait.kind == WaitKind::ScaledSeconds) s->waitUntil = Time::timeAsDouble() + s->wait.seconds;
    if (s->wait.kind == WaitKind::RealSeconds) s->waitUntil = Time::realtimeSinceStartupAsDouble() + s->wait.seconds;
}

Routine::Awaiter Routine::promise_type::await_transform(NextFrame) { return Make(WaitKind::NextFrame); }
Routine::Awaiter Routine::promise_type::await_transform(WaitForSeconds w) {
    auto a = Make(WaitKind::ScaledSeconds);
    a.wait.seconds = w.seconds;
    return a;
}
Routine::Awaiter Routine::promise_type::await_transform(WaitForSecondsRealtime w) {
    auto a = Make(WaitKind::RealSeconds);
    a.wait.seconds = w.seconds;
    return a;
}
Routine::Awaiter Routine::promise_type::await_transform(WaitForFixedUpdate) { return Make(WaitKind::FixedStep); }
Routine::Awaiter Routine::promise_type::await_transform(WaitForEndOfFrame) { return Make(WaitKind::EndOfFrame); }
Routine::Awaiter Routine::promise_type::await_transform(WaitUntil w) {
    auto a = Make(WaitKind::Predicate);
    a.wait.predicate = std::move(w.predicate);
    return a;
}
Routine::Awaiter Routine::promise_type::await_transform(WaitWhile w) {
    auto a = Make(WaitKind::Predicate);
    // Shares the Predicate kind with WaitUntil by negating the condition, so Due needs no case of
    // its own for it.
    a.wait.predicate = [p = std::move(w.predicate)] { return !p(); };
    return a;
}
Routine::Awaiter Routine::promise_type::await_transform(const IWaitable& waitable) {
    auto a = Make(WaitKind::Waitable);
    // Just the address is kept and Due reads it on later frames, so the waitable must outlive the
    // wait.
    a.wait.waitable = &waitable;
    a.ready = waitable.isDone();
    return a;
}
Routine::Awaiter Routine::promise_type::await_transform(RoutineHandle handle) {
    auto a = Make(WaitKind::Routine);
    a.wait.routineId = handle.id();
    // Waiting on an ended routine or an empty handle does not suspend at all.
    a.ready = !handle.IsRunning();
    return a;
}
Routine::Awaiter Routine::promise_type::await_transform(Routine nested) {
    // The child is started on the parent's host and runs to its first wait right here. If it ends
    // there, or there is no host, the handle is not running and the parent goes on without
    // suspending.
    Behaviour* host = state ? state->host.get() : nullptr;
    RoutineHandle h = host ? detail::StartRoutine(host, std::move(nested)) : RoutineHandle();
    return await_transform(h);
}

RoutineHandle Behaviour::StartRoutine(Routine routine) { return detail::StartRoutine(this, std::move(routine)); }

void Behaviour::StopRoutine(const RoutineHandle& handle) {
    auto& map = W().routineById;
    auto it = map.find(handle.id());
    // A handle to another behaviour's routine is ignored: a behaviour stops its own routines only.
    if (it != map.end() && it->second->hostPtr == this) detail::StopRoutine(handle.id());
}

void Behaviour::StopAllRoutines() { detail::StopRoutinesOf(this); }

namespace detail {

namespace {

// Marks and unregisters a routine, then destroys its frame unless it is executing. A routine that
// stops itself is still on the call stack, and destroying a coroutine that is not suspended is
// undefined, so Step does that part after resume returns.
void Finish(RoutineState* s) {
    if (s->finished) return;
    s->finished = true;
    W().routineById.erase(s->id);
    if (!s->running && s->handle) {
        s->handle.destroy();
        s->handle = {};
    }
}

// One step of a routine; an exception ends that routine only.
void Step(RoutineState* s) {
    s->running = true;
    s->handle.resume();
    s->running = false;
    std::exception_ptr ex = s->handle.promise().exception;
    if (ex) {
        s->handle.promise().exception = nullptr;
        Guard(s->host.get(), "routine", [&] { std::rethrow_exception(ex); });
    }
    if (ex || s->handle.done() || s->finished) {
        bool natural = !s->finished;
        // Finish returns early on a finished routine. Clearing the flag lets it run again for one
        // that was stopped during its own step, now that running is false and the frame can be
        // destroyed.
        s->finished = false;
        Finish(s);
        // A parent waiting for this routine goes on in the same pass.
        if (natural)
            for (size_t i = 0; i < W().routines.size(); ++i) {
                // Read by index on each turn, because stepping a parent may start routines and
                // reallocate the list. The states themselves stay put behind their unique_ptr.
                RoutineState* p = W().routines[i].get();
                if (!p->finished && !p->running && p->wait.kind == WaitKind::Routine && p->wait.routineId == s->id &&
                    p->handle && !p->handle.done())
                    Step(p);
            }
    }
}

// Fixed-step and end-of-frame waits answer to their own phase alone; the remaining kinds are
// tested in the NextFrame phase.
bool Due(RoutineState* s, WaitKind phase) {
    const RoutineWait& w = s->wait;
    switch (w.kind) {
        case WaitKind::FixedStep:
            return phase == WaitKind::FixedStep;
        case WaitKind::EndOfFrame:
            return phase == WaitKind::EndOfFrame;
        default:
            break;
    }
    if (phase != WaitKind::NextFrame) return false;
    switch (w.kind) {
        case WaitKind::NextFrame:
            return Time::frameCount() > s->waitFrame;
        case WaitKind::ScaledSeconds:
            return Time::timeAsDouble() >= s->waitUntil;
        case WaitKind::RealSeconds:
            return Time::realtimeSinceStartupAsDouble() >= s->waitUntil;
        case WaitKind::Predicate: {
            bool done = false;
            // If Guard reports failure, the wait counts as over and the routine resumes instead of
            // testing the predicate again on the next frame.
            if (!Guard(s->host.get(), "routine wait", [&] { done = w.predicate(); })) return true;
            return done;
        }
        case WaitKind::Waitable:
            return w.waitable->isDone();
        case WaitKind::Routine: {
            auto& map = W().routineById;
            auto it = map.find(w.routineId);
            return it == map.end() || it->second->finished;
        }
        default:
            return false;
    }
}

}  // namespace

RoutineHandle StartRoutine(Behaviour* host, Routine routine) {
    // Release empties the Routine, so its destructor will not destroy the frame; from here each
    // path must destroy h or store it in a state.
    Routine::Handle h = routine.Release();
    if (!h) return {};
    if (!host || !host->sceneObject() || !host->sceneObject()->activeInHierarchy() || host->sceneObject()->IsPrototype()) {
        h.destroy();
        Debug::LogError("A routine could not be started: its host is missing or its object is inactive");
        return {};
    }
    World& w = W();
    auto state = std::make_unique<RoutineState>();
    RoutineState* s = state.get();
    s->id = w.nextRoutineId++;
    s->handle = h;
    s->host = Ref<Behaviour>(host);
    s->hostPtr = host;
    // The state must be linked and registered before the first Step: await_suspend reaches it
    // through the promise, and the body may stop its own routine by id.
    h.promise().state = s;
    w.routines.push_back(std::move(state));
    w.routineById[s->id] = s;
    RoutineHandle handle(s->id);
    Step(s);
    return handle;
}

void StopRoutine(uint64_t id) {
    auto& map = W().routineById;
    auto it = map.find(id);
    if (it != map.end()) Finish(it->second);
}

void StopRoutinesOf(const Behaviour* host) {
    if (!HasWorld()) return;
    for (auto& r : W().routines)
        if (!r->finished && r->hostPtr == host) Finish(r.get());
}

void ResumeRoutines(WaitKind phase) {
    World& w = W();
    // The count is fixed before the pass. Routines started during it have already run to their
    // first wait and are first looked at in the next pass.
    size_t count = w.routines.size();
    for (size_t i = 0; i < count; ++i) {
        RoutineState* s = w.routines[i].get();
        if (s->finished) continue;
        if (!s->host) {
            Finish(s);
            continue;
        }
        // Checked again because a predicate run by Due may have stopped this very routine.
        if (Due(s, phase) && !s->finished) Step(s);
    }
    // Drop finished routines whose frames are gone.
    auto& list = w.routines;
    // States are freed here and not in Finish, so raw pointers held by Step and by the pass above
    // stay valid. One whose routine is still executing is kept for a later pass.
    list.erase(std::remove_if(list.begin(), list.end(),
                              [](const std::unique_ptr<RoutineState>& r) {
                                  if (r->finished && r->handle && !r->running) {
                                      r->handle.destroy();
                                      r->handle = {};
                                  }
                                  return r->finished && !r->running;
                              }),
               list.end());
}

size_t RunningRoutineCount() { return W().routineById.size(); }

}  // namespace detail

}  // namespace Engine
