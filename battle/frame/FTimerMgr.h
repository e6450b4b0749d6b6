#pragma once

// The battle's timers, in battle time. Timers belong to the manager, which reuses them; an owner
// holds an FTimerHandle, which goes null once its timer is destroyed and reused.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "battle/fixmath/FLinkList.h"
#include "battle/fixmath/FP.h"
#include "battle/frame/BattleSystem.h"

namespace BattleCore {

enum class FTimerType : int32_t {
    TimerTime = 0,            // due at a battle time
    TimerFrameUpdate = 1,     // every frame
    TimerFrameOnceUpdate = 2  // once, in the next frame
};

class FTimerList;

class FTimer : public FLinkNode<FTimer> {
public:
    std::string m_sourceName;
    std::function<void()> m_callAction;
    bool m_destroyed = false;
    bool m_loop = false;
    FP m_interval = FP::Zero;
    FP m_triggerTime = FP::Zero;
    bool m_inExeQueue = false;
    FTimerType m_type = FTimerType::TimerTime;
    FTimerList* m_ownList = nullptr;
    // Raised each time the timer is reused, so older handles see it as gone.
    uint32_t m_generation = 0;
};

// A reference to a timer that cannot outlive it.
class FTimerHandle {
public:
    FTimerHandle() = default;
    explicit FTimerHandle(FTimer* timer) : m_timer(timer), m_generation(timer ? timer->m_generation : 0) {}

    // The timer while it has not been reused, else null (a destroyed one still answers).
    FTimer* Get() const { return m_timer && m_timer->m_generation == m_generation ? m_timer : nullptr; }
    FTimer* operator->() const { return Get(); }
    explicit operator bool() const { return Get() != nullptr; }
    void Reset() { *this = FTimerHandle(); }
    friend bool operator==(const FTimerHandle& a, const FTimerHandle& b) { return a.Get() == b.Get(); }

private:
    FTimer* m_timer = nullptr;
    uint32_t m_generation = 0;
};

// True for no timer or a destroyed one.
inline bool IsNull(const FTimerHandle& timer) {
    const FTimer* t = timer.Get();
    return !t || t->m_destroyed;
}

class FTimerList : public FLinkList<FTimer> {
public:
    void AddTail(FTimer* node);
    // Before the first timer due at or after `triggerTime`: a timer added later runs before earlier
    // ones with the same due time.
    void AddSorted(FTimer* node, FP triggerTime);
    void Remove(FTimer* node);
    void Clear() {
        FLinkList<FTimer>::Clear();
        m_count = 0;
    }
};

class FTimerMgr : public BattleSystem {
public:
    FTimerMgr();
    ~FTimerMgr() override;

    FTimerHandle CreateOnceTimer(const std::string& source, FP elapse, std::function<void()> action);
    // Refused, keeping the old timer, while `timer` holds a live one.
    void CreateLoopTimer(FTimerHandle& timer, const std::string& source, FP interval, std::function<void()> action);
    void CreateLoopFrameTimer(FTimerHandle& timer, const std::string& source, std::function<void()> action);
    FTimerHandle CreateOnceFrameTimer(const std::string& source, std::function<void()> action);
    // Nothing for a null or already destroyed timer (the handle then keeps its value); otherwise the
    // timer stops and the handle is cleared.
    void DestroyTimer(FTimerHandle& timer);
    // A timer with a source and a callback in no list.
    FTimerHandle AllocTimer(const std::string& source, std::function<void()> action);
    int32_t GetAllLoopTimerCount() const { return m_frameUpdateList.m_count + m_runningList.m_count; }

    bool OnInit() override { return true; }
    void FixedUpdate() override;

private:
    FTimer* NewTimer(const std::string& source, std::function<void()> action);
    FTimerList& ListOf(FTimerType type);
    // Back to the free list; handles to it go null.
    void Recycle(FTimer* timer);
    FP Now() const;
    void Run(FTimer* t);

    FTimerList m_runningList;
    FTimerList m_frameUpdateList;
    FTimerList m_frameOnceUpdateList;
    std::vector<std::unique_ptr<FTimer>> m_allTimers;
    std::vector<FTimer*> m_freeTimers;
    std::vector<FTimer*> m_exec;  // the timers taken out for this frame's run
};

}  // namespace BattleCore
