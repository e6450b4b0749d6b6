/*
 * Keeps timers in three lists and runs them on each FixedUpdate: due time timers first, then
 * per-frame ones, then one-shot frame ones. A timer object comes from the free list or is newly
 * made, gets its callback in NewTimer, is linked by a Create method and goes back through Recycle,
 * which raises the generation that handles compare. While a timer is out for execution
 * `m_inExeQueue` is set; destroying it then only marks it, and the update that holds it does the
 * release.
 */
#include "battle/frame/FTimerMgr.h"

#include "battle/frame/BattleContext.h"
#include "core/app/BLogger.h"

namespace BattleCore {

void FTimerList::AddTail(FTimer* node) {
    node->m_ownList = this;
    node->m_next = nullptr;
    FLinkList<FTimer>::AddTail(node);
    AddCount();
}

void FTimerList::AddSorted(FTimer* node, FP triggerTime) {
    node->m_triggerTime = triggerTime;
    // The strict comparison stops at an equal time: adding 2 to 1, 2, 3 gives 1, new 2, 2, 3.
    // FixedUpdate relies on this sorting when it stops at the first timer not yet due.
    FTimer* at = m_head;
    while (at && at->m_triggerTime < triggerTime) at = at->m_next;
    if (!at) {
        AddTail(node);
        return;
    }
    node->m_ownList = this;
    node->m_next = at;
    node->m_prev = at->m_prev;
    if (at->m_prev) {
        at->m_prev->m_next = node;
    } else {
        m_head = node;
    }
    at->m_prev = node;
    AddCount();
}

void FTimerList::Remove(FTimer* node) {
    // A timer in another list or in none is left alone, so the count drops once per linked timer.
    if (node->m_ownList != this) return;
    FLinkList<FTimer>::Remove(node);
    node->m_ownList = nullptr;
    DecCount(1);
}

FTimerMgr::FTimerMgr() = default;
FTimerMgr::~FTimerMgr() = default;

FP FTimerMgr::Now() const { return Context().time; }

FTimer* FTimerMgr::NewTimer(const std::string& source, std::function<void()> action) {
    FTimer* timer;
    if (m_freeTimers.empty()) {
        m_allTimers.push_back(std::make_unique<FTimer>());
        timer = m_allTimers.back().get();
    } else {
        timer = m_freeTimers.back();
        m_freeTimers.pop_back();
    }
    // The assignment below resets every field, so the generation is carried across it; starting
    // again at 0 could make an old handle match the new timer.
    const uint32_t generation = timer->m_generation;
    *timer = FTimer();
    timer->m_generation = generation;
    timer->m_sourceName = source;
    timer->m_callAction = std::move(action);
    return timer;
}

void FTimerMgr::Recycle(FTimer* timer) {
    timer->m_destroyed = true;
    timer->m_callAction = nullptr;
    timer->m_inExeQueue = false;
    // Raised at release rather than at the next use, so handles go null at once.
    ++timer->m_generation;
    m_freeTimers.push_back(timer);
}

FTimerList& FTimerMgr::ListOf(FTimerType type) {
    switch (type) {
        case FTimerType::TimerFrameOnceUpdate:
            return m_frameOnceUpdateList;
        case FTimerType::TimerFrameUpdate:
            return m_frameUpdateList;
        default:
            return m_runningList;
    }
}

FTimerHandle FTimerMgr::CreateOnceTimer(const std::string& source, FP elapse, std::function<void()> action) {
    FTimer* timer = NewTimer(source, std::move(action));
    timer->m_type = FTimerType::TimerTime;
    m_runningList.AddSorted(timer, Now() + elapse);
    return FTimerHandle(timer);
}

void FTimerMgr::CreateLoopTimer(FTimerHandle& timer, const std::string& source, FP interval,
                                std::function<void()> action) {
    if (!IsNull(timer)) {
        WukGame::BLogger::EditorFatal("CreateLoopTimer failed, not destory loop timer: {0}", source);
        return;
    }
    if (interval < FP::EN3) interval = FP::EN3;
    FTimer* t = NewTimer(source, std::move(action));
    t->m_type = FTimerType::TimerTime;
    t->m_loop = true;
    t->m_interval = interval;
    m_runningList.AddSorted(t, Now() + interval);
    timer = FTimerHandle(t);
}

void FTimerMgr::CreateLoopFrameTimer(FTimerHandle& timer, const std::string& source, std::function<void()> action) {
    if (!IsNull(timer)) {
        WukGame::BLogger::EditorFatal("CreateLoopFrameTimer failed, not destory loop timer: {0}", source);
        return;
    }
    FTimer* t = NewTimer(source, std::move(action));
    t->m_type = FTimerType::TimerFrameUpdate;
    t->m_loop = true;
    m_frameUpdateList.AddTail(t);
    timer = FTimerHandle(t);
}

FTimerHandle FTimerMgr::CreateOnceFrameTimer(const std::string& source, std::function<void()> action) {
    FTimer* t = NewTimer(source, std::move(action));
    t->m_type = FTimerType::TimerFrameOnceUpdate;
    m_frameOnceUpdateList.AddTail(t);
    return FTimerHandle(t);
}

FTimerHandle FTimerMgr::AllocTimer(const std::string& source, std::function<void()> action) {
    // In no list, so FixedUpdate does not reach it; DestroyTimer recycles it without unlinking.
    return FTimerHandle(NewTimer(source, std::move(action)));
}

void FTimerMgr::DestroyTimer(FTimerHandle& timer) {
    if (IsNull(timer)) return;
    // Taken out first, because Reset below clears the handle.
    FTimer* t = timer.Get();
    t->m_callAction = nullptr;
    t->m_destroyed = true;
    timer.Reset();
    // A timer taken out for execution is released by the run that holds it.
    if (t->m_inExeQueue) return;
    if (t->m_ownList) t->m_ownList->Remove(t);
    Recycle(t);
}

void FTimerMgr::Run(FTimer* t) {
    // A timer destroyed by an earlier callback of the same update is still in `m_exec` and is
    // passed over here.
    if (t->m_destroyed || !t->m_callAction) return;
    // The callback may destroy its own timer, which drops the callback: hold it for the call.
    std::function<void()> action = std::move(t->m_callAction);
    action();
    // A loop timer needs its callback again for the next run. A destroyed one must not get it
    // back, so that the callback and what it captured are freed on return.
    if (!t->m_destroyed) t->m_callAction = std::move(action);
}

void FTimerMgr::FixedUpdate() {
    const FP now = Now();

    // 1. Due time timers, cut off the running list as one chain.
    m_exec.clear();
    for (FTimer* t = m_runningList.m_head; t && t->m_triggerTime <= now; t = t->m_next) {
        t->m_inExeQueue = true;
        m_exec.push_back(t);
    }
    // Done in a second pass because the loop above still follows the links.
    for (FTimer* t : m_exec) m_runningList.Remove(t);
    for (FTimer* t : m_exec) {
        Run(t);
        if (!t->m_loop || t->m_destroyed) {
            Recycle(t);
        } else {
            t->m_inExeQueue = false;
            // Counted from this run, not from the due time: with interval 1, a timer due at 1 but
            // run at 3 is next due at 4, and the runs in between are dropped.
            m_runningList.AddSorted(t, t->m_interval + now);
        }
    }
    m_exec.clear();

    // 2. Per-frame timers; the next one is read after the callback.
    for (FTimer* t = m_frameUpdateList.m_head; t;) {
        t->m_inExeQueue = true;
        Run(t);
        t->m_inExeQueue = false;
        // A timer that destroyed itself is still linked here, since DestroyTimer leaves it while
        // `m_inExeQueue` is set. The link must be read before Remove and Recycle.
        FTimer* next = t->m_next;
        if (t->m_destroyed) {
            m_frameUpdateList.Remove(t);
            Recycle(t);
        }
        t = next;
    }

    // 3. Next-frame timers: the whole list is taken first, so timers made now run next frame.
    for (FTimer* t = m_frameOnceUpdateList.m_head; t; t = t->m_next) {
        t->m_inExeQueue = true;
        m_exec.push_back(t);
    }
    for (FTimer* t : m_exec) m_frameOnceUpdateList.Remove(t);
    for (FTimer* t : m_exec) {
        Run(t);
        Recycle(t);
    }
    m_exec.clear();
}

}  // namespace BattleCore
