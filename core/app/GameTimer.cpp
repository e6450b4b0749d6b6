/*
 * Keeps timers in reusable slots and links them into five lists: scaled time, unscaled time, each
 * frame, each late frame, and once on a frame. The time lists are sorted by trigger time, so a
 * pass stops at the first timer not yet due; the others run in creation order. Callers hold a slot
 * and generation, which no longer match once the slot is freed. Callbacks may create and destroy
 * timers, even their own, so a timer flagged m_inExeQueue is only marked on destruction and freed
 * by its pass. After an exception the remaining timers stay listed for the next pass.
 */
#include "core/app/GameTimer.h"

#include <cmath>
#include <utility>

#include "core/app/DLogger.h"
#include "core/app/GameTime.h"

namespace KyvGame {

namespace {

// Inclusive: a timer set for 2.0 runs in a pass at 2.0.
bool IsDue(float triggerTime, float now) {
    return triggerTime <= now;
}  // NaN is never due

// Unlinks each timer of the rest of a cut list, in order: a destroyed one goes to `free`, any other,
// out of the run queue again, to `keep`.
template <class Free, class Keep>
void DetachRest(GameTimer* rest, Free free, Keep keep) {
    while (rest != nullptr) {
        // Read first, because both callbacks may overwrite the node's links.
        GameTimer* next = rest->m_next;
        rest->m_next = rest->m_prev = nullptr;
        if (rest->m_destroyed) {
            free(rest);
        } else {
            rest->m_inExeQueue = false;
            keep(rest);
        }
        rest = next;
    }
}

// Runs a timer's call and hands back its function. The function is held outside the node while it
// runs, so a callback that destroys its own timer does not destroy the function being called; when
// the call throws, `onThrow` puts the lists right with the held function before the exception goes on.
template <class OnThrow>
std::function<void()> CallTimer(GameTimer* node, OnThrow onThrow) {
    // Frame timers get the flag only here; time timers already have it from the cut in
    // RunTimeList. While it is set, DestroyTimer leaves the node in place, so the pointer is still
    // valid after the call.
    node->m_inExeQueue = true;
    std::function<void()> action = std::move(node->m_callAction);
    try {
        action();
    } catch (...) {
        onThrow(action);
        throw;
    }
    return action;
}

}  // namespace

// A timer destroyed during its own call counts as null at once, although its slot is freed only
// when the call returns.
bool GameTimer::IsNull(const GameTimerHandle& timer) {
    if (timer.m_mgr == nullptr) return true;
    const GameTimer* t = timer.m_mgr->Find(timer);
    return t == nullptr || t->m_destroyed;
}

// ---- GameTimerList ----

void GameTimerList::AddTail(GameTimer* node) {
    node->m_next = nullptr;
    node->m_prev = m_tail;
    if (m_tail != nullptr) {
        m_tail->m_next = node;
    } else {
        m_head = node;
    }
    m_tail = node;
}

// Inserts before the first timer that is not due earlier: adding 2.0 to 1.0, 2.0, 3.0 puts it
// ahead of the existing 2.0. A NaN time goes to the tail and numbers go before it, so it can never
// block the timers a pass has to reach.
void GameTimerList::AddSorted(GameTimer* node, float triggerTime) {
    node->m_triggerTime = triggerTime;
    GameTimer* at = nullptr;
    if (!std::isnan(triggerTime)) {
        for (GameTimer* t = m_head; t != nullptr; t = t->m_next) {
            if (t->m_triggerTime >= triggerTime || std::isnan(t->m_triggerTime)) {
                at = t;
                break;
            }
        }
    }
    if (at == nullptr) {
        AddTail(node);
        return;
    }
    node->m_next = at;
    node->m_prev = at->m_prev;
    if (at->m_prev != nullptr) {
        at->m_prev->m_next = node;
    } else {
        m_head = node;
    }
    at->m_prev = node;
}

// Head and tail move only when they are this node. A timer in a chain that was cut off the list
// can therefore be unlinked too, through its neighbours alone.
void GameTimerList::Remove(GameTimer* node) {
    if (node->m_prev != nullptr) {
        node->m_prev->m_next = node->m_next;
    } else if (m_head == node) {
        m_head = node->m_next;
    }
    if (node->m_next != nullptr) {
        node->m_next->m_prev = node->m_prev;
    } else if (m_tail == node) {
        m_tail = node->m_prev;
    }
    node->m_next = node->m_prev = nullptr;
}

// ---- GameTimerMgr: creation and destruction ----

GameTimer* GameTimerMgr::Alloc(GameTimerType type, std::string_view source, std::function<void()> action) {
    GameTimer* t;
    if (m_freeSlots.empty()) {
        // Each timer is allocated on its own, so the list pointers stay valid when the vector
        // grows.
        m_slots.push_back(std::make_unique<GameTimer>());
        t = m_slots.back().get();
        t->m_slot = static_cast<uint32_t>(m_slots.size() - 1);
    } else {
        t = m_slots[m_freeSlots.back()].get();
        m_freeSlots.pop_back();
    }
    t->m_inUse = true;
    t->m_type = type;
    t->m_sourceName.assign(source);
    t->m_callAction = std::move(action);
    return t;
}

void GameTimerMgr::Free(GameTimer* timer) {
    timer->m_next = timer->m_prev = nullptr;
    // Releases whatever the function has captured now, not when the slot is next used.
    timer->m_callAction = nullptr;
    timer->m_sourceName.clear();
    timer->m_destroyed = false;
    timer->m_loop = false;
    timer->m_inExeQueue = false;
    timer->m_inUse = false;
    // The new generation makes all handles to the old timer fail in Find, even after the slot is
    // reused. Zero is skipped when the counter wraps.
    if (++timer->m_generation == 0) timer->m_generation = 1;
    m_freeSlots.push_back(timer->m_slot);
}

// The manager is compared first, since a slot number means nothing in another manager; the range
// check then guards the index.
const GameTimer* GameTimerMgr::Find(const GameTimerHandle& timer) const {
    if (timer.m_mgr != this || timer.m_slot >= m_slots.size()) return nullptr;
    const GameTimer* t = m_slots[timer.m_slot].get();
    return t->m_inUse && t->m_generation == timer.m_generation ? t : nullptr;
}

// Must name the list the creating method linked the timer into, or DestroyTimer would correct the
// ends of the wrong list. The default case is the late-update list.
GameTimerList& GameTimerMgr::ListOf(GameTimerType type) {
    switch (type) {
        case GameTimerType::TimerTime:
            return m_runningList;
        case GameTimerType::TimerFrameUpdate:
            return m_frameUpdateList;
        case GameTimerType::TimerFrameOnceUpdate:
            return m_frameOnceUpdateList;
        case GameTimerType::TimerUnscaledTime:
            return m_unscaleRunningList;
        default:
            return m_frameLateUpdateList;
    }
}

GameTimerHandle GameTimerMgr::CreateTimeTimer(GameTimerList& list, GameTimerType type, float now,
                                              std::string_view source, float delay, bool loop,
                                              std::function<void()> action) {
    if (!action) {
        DLogger::Error("GameTimer {0}: no action given, no timer created", source);
        return {};
    }
    // Only reported: the timer is still created and occupies its slot until it is destroyed.
    if (std::isnan(delay)) DLogger::Error("GameTimer {0}: the delay is not a number, the timer never fires", source);
    GameTimer* t = Alloc(type, source, std::move(action));
    t->m_loop = loop;
    t->m_interval = loop ? delay : 0;
    // At time 10.0, a delay of 2.5 gives a trigger time of 12.5. A negative delay lies in the past
    // and is due in the next pass.
    list.AddSorted(t, now + delay);
    return HandleOf(t);
}

GameTimerHandle GameTimerMgr::CreateFrameTimer(GameTimerList& list, GameTimerType type, std::string_view source,
                                               std::function<void()> action) {
    if (!action) {
        DLogger::Error("GameTimer {0}: no action given, no timer created", source);
        return {};
    }
    GameTimer* t = Alloc(type, source, std::move(action));
    list.AddTail(t);
    return HandleOf(t);
}

namespace {

// NaN stays NaN, so such a timer is reported and never comes due.
float LoopInterval(float interval) {
    // Zero and negative intervals become 0.001 too, so the next trigger time is not set in the
    // past.
    return interval < 0.001f ? 0.001f : interval;
}

}  // namespace

GameTimerHandle GameTimerMgr::CreateOnceTimer(std::string_view source, float elapse,
                                              std::function<void()> timerAction) {
    // The delay counts from the last stamped frame time, the same clock that Update compares with.
    return CreateTimeTimer(m_runningList, GameTimerType::TimerTime, GameTime::time, source, elapse, false,
                           std::move(timerAction));
}

GameTimerHandle GameTimerMgr::CreateLoopTimer(std::string_view source, float interval,
                                              std::function<void()> timerAction) {
    return CreateTimeTimer(m_runningList, GameTimerType::TimerTime, GameTime::time, source, LoopInterval(interval),
                           true, std::move(timerAction));
}

void GameTimerMgr::CreateLoopTimer(GameTimerHandle& timer, std::string_view source, float interval,
                                   std::function<void()> timerAction) {
    // A live timer is left as it is, together with its handle; overwriting the handle would lose
    // the only means the caller has here to stop the loop.
    if (!GameTimer::IsNull(timer)) {
        DLogger::EditorFatal("GameTimer CreateLoopFrameTimer failed, not destory loop timer: {0}", source);
        return;
    }
    timer = CreateLoopTimer(source, interval, std::move(timerAction));
}

GameTimerHandle GameTimerMgr::CreateUnscaleOnceTimer(std::string_view source, float elapse,
                                                     std::function<void()> timerAction) {
    // Created against unscaledTime because Update runs this list against the same clock; the two
    // must stay paired.
    return CreateTimeTimer(m_unscaleRunningList, GameTimerType::TimerUnscaledTime, GameTime::unscaledTime, source,
                           elapse, false, std::move(timerAction));
}

GameTimerHandle GameTimerMgr::CreateUnscaleLoopTimer(std::string_view source, float interval,
                                                     std::function<void()> timerAction) {
    return CreateTimeTimer(m_unscaleRunningList, GameTimerType::TimerUnscaledTime, GameTime::unscaledTime, source,
                           LoopInterval(interval), true, std::move(timerAction));
}

GameTimerHandle GameTimerMgr::CreateLoopFrameTimer(std::string_view source, std::function<void()> timerAction) {
    return CreateFrameTimer(m_frameUpdateList, GameTimerType::TimerFrameUpdate, source, std::move(timerAction));
}

GameTimerHandle GameTimerMgr::CreateLoopFrameLateTimer(std::string_view source, std::function<void()> timerAction) {
    return CreateFrameTimer(m_frameLateUpdateList, GameTimerType::TimerFrameLateUpdate, source, std::move(timerAction));
}

GameTimerHandle GameTimerMgr::CreateOnceFrameTimer(std::string_view source, std::function<void()> timerAction) {
    return CreateFrameTimer(m_frameOnceUpdateList, GameTimerType::TimerFrameOnceUpdate, source, std::move(timerAction));
}

// A stale handle or a second call does nothing. For a timer that is running, the function now
// lives in CallTimer, so clearing the member does not touch it.
void GameTimerMgr::DestroyTimer(const GameTimerHandle& timer) {
    GameTimer* t = const_cast<GameTimer*>(Find(timer));
    if (t == nullptr || t->m_destroyed) return;
    t->m_callAction = nullptr;
    t->m_destroyed = true;
    // The pass running it discards it.
    if (t->m_inExeQueue) return;
    // Not part of a running batch, so it can be unlinked and its slot reused at once.
    ListOf(t->m_type).Remove(t);
    Free(t);
}

// ---- GameTimerMgr: the passes ----

void GameTimerMgr::Update() {
    // The once-per-frame list runs last, so a once timer created by a callback of the earlier
    // lists still runs in this Update. An exception skips the lists that follow until the next
    // Update.
    RunTimeList(m_runningList, GameTime::time);
    RunTimeList(m_unscaleRunningList, GameTime::unscaledTime);
    RunFrameList(m_frameUpdateList);
    RunOnceFrameList();
}

void GameTimerMgr::LateUpdate() {
    RunFrameList(m_frameLateUpdateList);
}

void GameTimerMgr::RunTimeList(GameTimerList& list, float now) {
    if (list.IsEmpty()) return;
    GameTimer* first = list.m_head;
    GameTimer* lastDue = nullptr;
    GameTimer* t = first;
    while (t != nullptr && IsDue(t->m_triggerTime, now)) {
        // Flags the whole batch before the first call. A callback that destroys a later timer of
        // the batch then only marks it, and the saved next pointer stays valid.
        t->m_inExeQueue = true;
        lastDue = t;
        t = t->m_next;
    }
    if (lastDue == nullptr) return;

    // Cut the due prefix off: timers created by the callbacks go into the list and wait for a later pass.
    list.m_head = t;
    if (t != nullptr) {
        t->m_prev = nullptr;
    } else {
        list.m_tail = nullptr;
    }
    lastDue->m_next = nullptr;

    GameTimer* node = first;
    while (node != nullptr) {
        // Saved before the call, since FinishTimeCall either frees the node or links it into the
        // sorted list.
        GameTimer* next = node->m_next;
        node->m_next = node->m_prev = nullptr;
        if (node->m_destroyed) {  // destroyed while waiting in this batch
            Free(node);
            node = next;
            continue;
        }
        std::function<void()> action = CallTimer(node, [&](std::function<void()>& held) {
            // The failing timer is finished as after a normal call, so a loop goes on. The rest of
            // the batch returns to the list with its old trigger times and is due again in the
            // next pass.
            FinishTimeCall(list, node, held, now);
            RelinkSorted(list, next);
        });
        FinishTimeCall(list, node, action, now);
        node = next;
    }
}

void GameTimerMgr::FinishTimeCall(GameTimerList& list, GameTimer* timer, std::function<void()>& action, float now) {
    // A loop that destroyed itself ends here like a timer that fires once.
    if (!timer->m_loop || timer->m_destroyed) {
        Free(timer);
        return;
    }
    timer->m_callAction = std::move(action);
    timer->m_inExeQueue = false;
    // Counted from the time of the pass, not from the missed trigger: an interval of 0.5 due at
    // 1.0 but run at 1.2 is next due at 1.7. After a long frame a loop therefore fires once and
    // does not catch up.
    list.AddSorted(timer, now + timer->m_interval);
}

// The list is not cut, unlike the time lists. A callback may unlink and free the timer after it,
// so the next pointer is read only after the call, but before FinishFrameCall can unlink the node
// itself.
void GameTimerMgr::RunFrameList(GameTimerList& list) {
    GameTimer* node = list.m_head;
    while (node != nullptr) {
        std::function<void()> action =
            CallTimer(node, [&](std::function<void()>& held) { FinishFrameCall(list, node, held); });
        // Links as they are now: a frame timer created by the call was appended and runs in this pass.
        GameTimer* next = node->m_next;
        FinishFrameCall(list, node, action);
        node = next;
    }
}

void GameTimerMgr::FinishFrameCall(GameTimerList& list, GameTimer* timer, std::function<void()>& action) {
    // The flag is cleared on both paths; if it stayed set, a later DestroyTimer would only mark
    // the timer instead of removing it.
    timer->m_inExeQueue = false;
    if (timer->m_destroyed) {
        list.Remove(timer);
        Free(timer);
    } else {
        timer->m_callAction = std::move(action);
    }
}

void GameTimerMgr::RunOnceFrameList() {
    GameTimer* node = m_frameOnceUpdateList.m_head;
    // Emptied before the first call, so once timers created by the callbacks wait for the next
    // pass.
    m_frameOnceUpdateList.Clear();
    while (node != nullptr) {
        CallTimer(node, [&](std::function<void()>&) {
            // Read before Free, which clears the links.
            GameTimer* rest = node->m_next;
            Free(node);
            Relink(m_frameOnceUpdateList, rest);
        });
        // Read after the call: waiting timers are not flagged here, so a callback that destroys
        // the next one unlinks it from this chain directly.
        GameTimer* next = node->m_next;
        Free(node);
        node = next;
    }
}

// Puts the timers that had no turn in front of those created during the pass. With C left over and
// N new, the next pass runs C, then N.
void GameTimerMgr::Relink(GameTimerList& list, GameTimer* rest) {
    GameTimerList kept;
    DetachRest(rest, [this](GameTimer* t) { Free(t); }, [&kept](GameTimer* t) { kept.AddTail(t); });
    // An empty list has no tail to link from.
    if (kept.IsEmpty()) return;
    kept.m_tail->m_next = list.m_head;
    if (list.m_head != nullptr) {
        list.m_head->m_prev = kept.m_tail;
    } else {
        list.m_tail = kept.m_tail;
    }
    list.m_head = kept.m_head;
}

// Needs the sorted insert, because callbacks and loops may already have added timers with earlier
// or later times.
void GameTimerMgr::RelinkSorted(GameTimerList& list, GameTimer* rest) {
    std::vector<GameTimer*> kept;
    DetachRest(rest, [this](GameTimer* t) { Free(t); }, [&kept](GameTimer* t) { kept.push_back(t); });
    // Last first: each lands before the first timer not due earlier, so equal times keep their order.
    for (auto it = kept.rbegin(); it != kept.rend(); ++it) list.AddSorted(*it, (*it)->m_triggerTime);
}

// ---- ScopedGameTimer ----

ScopedGameTimer::ScopedGameTimer(ScopedGameTimer&& other) noexcept
    : m_mgr(std::exchange(other.m_mgr, nullptr)), m_timer(std::exchange(other.m_timer, {})) {}

ScopedGameTimer& ScopedGameTimer::operator=(ScopedGameTimer&& other) noexcept {
    // Without this check, assigning an object to itself would destroy the timer it holds.
    if (this != &other) {
        Reset();
        // The source is emptied, so only one object will destroy the timer.
        m_mgr = std::exchange(other.m_mgr, nullptr);
        m_timer = std::exchange(other.m_timer, {});
    }
    return *this;
}

// Harmless when the timer has already fired or was destroyed, since its handle no longer matches.
// The manager itself must still exist.
void ScopedGameTimer::Reset() {
    if (m_mgr != nullptr) m_mgr->DestroyTimer(m_timer);
    m_mgr = nullptr;
    m_timer = {};
}

}  // namespace KyvGame
