#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/app/BehaviourSingleton.h"

namespace KyvGame {

enum class GameTimerType : int32_t {
    TimerTime = 0,
    TimerFrameUpdate = 1,
    TimerFrameLateUpdate = 2,
    TimerFrameOnceUpdate = 3,
    TimerUnscaledTime = 4,
};

class GameTimerMgr;

// What an owner keeps of a timer: a generation handle into the manager that owns the timer, so a
// finished or destroyed timer reads as null however long the owner holds on to it.
class GameTimerHandle {
public:
    GameTimerHandle() = default;
    friend bool operator==(const GameTimerHandle&, const GameTimerHandle&) = default;

private:
    friend class GameTimerMgr;
    friend class GameTimer;
    GameTimerHandle(GameTimerMgr* mgr, uint32_t slot, uint32_t generation)
        : m_mgr(mgr), m_slot(slot), m_generation(generation) {}
    GameTimerMgr* m_mgr = nullptr;
    uint32_t m_slot = 0;
    uint32_t m_generation = 0;
};

// One timer: a node of one of the manager's lists.
class GameTimer {
public:
    // True when the timer is absent, has finished or was destroyed.
    static bool IsNull(const GameTimerHandle& timer);

    GameTimer* m_next = nullptr;
    GameTimer* m_prev = nullptr;
    std::string m_sourceName;
    std::function<void()> m_callAction;
    bool m_destroyed = false;
    bool m_loop = false;
    float m_interval = 0;
    float m_triggerTime = 0;
    bool m_inExeQueue = false;
    GameTimerType m_type = GameTimerType::TimerTime;

private:
    friend class GameTimerMgr;
    uint32_t m_slot = 0;
    uint32_t m_generation = 1;
    bool m_inUse = false;
};

// Doubly linked list of timers; it links nodes, it does not own them.
class GameTimerList {
public:
    bool IsEmpty() const { return m_head == nullptr; }
    void AddTail(GameTimer* node);
    // Before the first node due at or after triggerTime, so among equal times the newest comes first.
    // A trigger time that is not a number never comes due: such a node goes to the tail, and nodes
    // filed later stay in front of it.
    void AddSorted(GameTimer* node, float triggerTime);
    void Remove(GameTimer* node);
    // Forgets head and tail; the nodes keep their links.
    void Clear() { m_head = m_tail = nullptr; }
    // The timer manager calls none of these, so its lists keep a count of 0.
    void AddCount() { ++m_count; }
    void DecCount(int sub) { m_count -= sub; }
    void CheckListSize() {}

    GameTimer* m_head = nullptr;
    GameTimer* m_tail = nullptr;
    int m_count = 0;
};

// The main-thread timers outside the battle: once or looping, on the scaled or unscaled clock of
// GameTime, or every frame update or late update. Due timers fire at the head of each frame's update
// pass (frame-late timers at the head of the late pass). Callbacks may create and destroy timers,
// their own included. The manager owns every timer; a callback that raises ends the pass, and the
// timers of that pass that had not run yet run at the next one.
class GameTimerMgr : public BehaviourSingleton<GameTimerMgr> {
public:
    GameTimerMgr() = default;
    GameTimerMgr(const GameTimerMgr&) = delete;
    GameTimerMgr& operator=(const GameTimerMgr&) = delete;

    // Due at GameTime::time + elapse; zero or less fires at the next update.
    GameTimerHandle CreateOnceTimer(std::string_view source, float elapse, std::function<void()> timerAction);
    // Every max(interval, 0.001) s of the scaled clock, at most once per update.
    GameTimerHandle CreateLoopTimer(std::string_view source, float interval, std::function<void()> timerAction);
    // Creates nothing while `timer` still holds a live timer.
    void CreateLoopTimer(GameTimerHandle& timer, std::string_view source, float interval,
                         std::function<void()> timerAction);
    GameTimerHandle CreateUnscaleOnceTimer(std::string_view source, float elapse, std::function<void()> timerAction);
    GameTimerHandle CreateUnscaleLoopTimer(std::string_view source, float interval, std::function<void()> timerAction);
    GameTimerHandle CreateLoopFrameTimer(std::string_view source, std::function<void()> timerAction);
    GameTimerHandle CreateLoopFrameLateTimer(std::string_view source, std::function<void()> timerAction);
    GameTimerHandle CreateOnceFrameTimer(std::string_view source, std::function<void()> timerAction);
    // Absent or finished timers: nothing.
    void DestroyTimer(const GameTimerHandle& timer);

    bool IsHaveLateUpdate() override { return true; }
    void Update() override;
    void LateUpdate() override;

    // Timers created and not yet finished.
    size_t GetLiveTimerCount() const { return m_slots.size() - m_freeSlots.size(); }
    // The timer behind a handle; null when it has finished.
    const GameTimer* Find(const GameTimerHandle& timer) const;

private:
    GameTimer* Alloc(GameTimerType type, std::string_view source, std::function<void()> action);
    void Free(GameTimer* timer);
    GameTimerHandle HandleOf(const GameTimer* timer) { return {this, timer->m_slot, timer->m_generation}; }
    GameTimerHandle CreateTimeTimer(GameTimerList& list, GameTimerType type, float now, std::string_view source,
                                    float delay, bool loop, std::function<void()> action);
    GameTimerHandle CreateFrameTimer(GameTimerList& list, GameTimerType type, std::string_view source,
                                     std::function<void()> action);
    GameTimerList& ListOf(GameTimerType type);

    void RunTimeList(GameTimerList& list, float now);
    void FinishTimeCall(GameTimerList& list, GameTimer* timer, std::function<void()>& action, float now);
    void RunFrameList(GameTimerList& list);
    void FinishFrameCall(GameTimerList& list, GameTimer* timer, std::function<void()>& action);
    void RunOnceFrameList();
    // Puts the rest of a cut-off chain back at the head of `list`, in order.
    void Relink(GameTimerList& list, GameTimer* rest);
    // The same for a time list: each goes back at its own time, ahead of timers due at the same time.
    void RelinkSorted(GameTimerList& list, GameTimer* rest);

    GameTimerList m_runningList;
    GameTimerList m_frameUpdateList;
    GameTimerList m_frameLateUpdateList;
    GameTimerList m_frameOnceUpdateList;
    GameTimerList m_unscaleRunningList;

    std::vector<std::unique_ptr<GameTimer>> m_slots;
    std::vector<uint32_t> m_freeSlots;
};

// A timer field that destroys its timer when the owner goes, so a callback never outlives the object
// it calls into.
class ScopedGameTimer {
public:
    ScopedGameTimer() = default;
    ScopedGameTimer(GameTimerMgr& mgr, GameTimerHandle timer) : m_mgr(&mgr), m_timer(timer) {}
    ScopedGameTimer(ScopedGameTimer&& other) noexcept;
    ScopedGameTimer& operator=(ScopedGameTimer&& other) noexcept;
    ~ScopedGameTimer() { Reset(); }

    void Reset();
    bool IsNull() const { return GameTimer::IsNull(m_timer); }
    const GameTimerHandle& Get() const { return m_timer; }

private:
    GameTimerMgr* m_mgr = nullptr;
    GameTimerHandle m_timer;
};

}  // namespace KyvGame
