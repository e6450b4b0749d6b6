/*
 * Holds the settings, callbacks and state of a roulette spin, plus a factory that builds one on
 * the heap. Configure it through a constructor or the setters, then call Start; the callbacks
 * report each move, and IsLooping tells when it is over. The public fields shape the speed curve,
 * which the spin reads as it goes, and the private ones carry its progress between steps.
 */
#pragma once

#include <functional>
#include <memory>
#include <optional>

#include "core/app/RoutineMgr.h"
#include "engine/Routine.h"

namespace KyvGame {

// Drives a highlight around a ring of slots: fast rounds, a slow-down, a stop on the target decided
// beforehand and optional blinks. The owner draws from the callbacks.
class RouletteUIHelper {
public:
    using SlotAction = std::function<void(int slot)>;
    using MoveAfterAction = std::function<void(int slot, float stepTime)>;
    using BlinkAction = std::function<void(int slot, int i)>;

    RouletteUIHelper() = default;
    RouletteUIHelper(int maxCount, int startPos, int targetPos, SlotAction onMoveBefore, MoveAfterAction onMoveAfter,
                     SlotAction onCompleted, bool autoDestroy);
    // The blink callback can be given here or through the factory; there is no setter for it.
    RouletteUIHelper(int maxCount, int startPos, int targetPos, SlotAction onMoveBefore, MoveAfterAction onMoveAfter,
                     BlinkAction onCompletedBefore, SlotAction onCompleted, bool autoDestroy);
    ~RouletteUIHelper();
    // The spin runs on this object's address and the destructor stops it through the stored
    // handle, so a copy would share a routine that is not its own.
    RouletteUIHelper(const RouletteUIHelper&) = delete;
    RouletteUIHelper& operator=(const RouletteUIHelper&) = delete;

    bool Start();
    void Destroy();
    void Reset();
    // A target beyond the last slot passes, because Start turns it into 0; a negative one is
    // refused.
    bool CheckCanStart() const { return !m_isDestroy && m_maxCount >= 1 && m_targetPos >= 0; }
    int GetRightPos(int pos) const { return pos >= 0 && pos < m_maxCount ? pos : 0; }
    bool IsLooping() const { return m_isLooping; }
    bool IsDestroy() const { return m_isDestroy; }

    // Stores the factor for step times: speed 2 gives 0.5, so a step of 0.01 s lasts 0.005 s.
    void SetTimeSpeed(float speed) { m_timeScale = 1.0f / speed; }
    void SetMaxCount(int count) { m_maxCount = count; }
    void SetStartPos(int pos) { m_startPos = pos; }
    void SetTargetPos(int pos) { m_targetPos = pos; }
    void SetOnCompleted(SlotAction action) { m_onCompleted = std::move(action); }
    void SetOnMoveBefore(SlotAction action) { m_onMoveBefore = std::move(action); }
    void SetOnMoveAfter(MoveAfterAction action) { m_onMoveAfter = std::move(action); }
    // Negative counts are ignored. With 0 no blink is called, but a roulette with a blink callback
    // still holds the last slot for one step.
    void SetCallOnCompletedBeforeCount(int count) {
        if (count >= 0) m_callOnCompletedBeforeCount = count;
    }
    int CurPos() const { return m_curPos; }
    int CurLoopCount() const { return m_curLoopCount; }

    // Passes over the start slot made at the flat step time before slowing begins.
    float m_flatLoop = 3;
    float m_flatDuration = 0.01f;
    // Further passes needed before the target may stop the spin: 3 + 1 means from the fourth pass
    // on.
    float m_upSlopeLoop = 1;
    // Seconds added to each slow step after the first, so the steps run 0.015, 0.025, 0.035 and so
    // on up to m_maxDuration.
    float m_upSlopeBaseValue = 0.01f;
    float m_maxDuration = 0.12f;
    // Shortens just the first slow step: (0.01 - 0.005) + 0.01 = 0.015 s.
    float m_upSlopAddValue = 0.005f;
    // Upper limit on the moves of one spin, so that it ends even if the stop condition is not met.
    int m_maxWhileLoop = 2000;

private:
    Engine::Routine Spin();
    void Completed();

    float m_timeScale = 1;
    // Counts arrivals at the start slot. Spin sets it to zero, and Destroy keeps it, so it can be
    // read after the end.
    int m_curLoopCount = 0;
    bool m_isLooping = false;
    int m_targetPos = 0;
    SlotAction m_onCompleted;
    BlinkAction m_onCompletedBefore;
    int m_callOnCompletedBeforeCount = 4;
    SlotAction m_onMoveBefore;
    MoveAfterAction m_onMoveAfter;
    int m_maxCount = 0;
    // -1 asks Start to pick a random slot, which then replaces the -1.
    int m_startPos = -1;
    int m_curPos = 0;
    std::optional<GameRoutine> m_loopRoutine;
    bool m_isDestroy = false;
    bool m_autoDestroy = false;
    // True while the spin's own code is running and false while it waits. Destroy stops the
    // routine from outside just in the second case.
    bool m_inSpin = false;
};

// Makes roulettes; the forms take autoDestroy fourth.
class RouletteUIHelperFactory {
public:
    static std::unique_ptr<RouletteUIHelper> Create() { return std::make_unique<RouletteUIHelper>(); }
    // Chosen by the number of arguments: seven here, eight for the form with the blink callback.
    static std::unique_ptr<RouletteUIHelper> Create(int maxCount, int startPos, int targetPos, bool autoDestroy,
                                                    RouletteUIHelper::SlotAction onMoveBefore,
                                                    RouletteUIHelper::MoveAfterAction onMoveAfter,
                                                    RouletteUIHelper::SlotAction onCompleted) {
        return std::make_unique<RouletteUIHelper>(maxCount, startPos, targetPos, std::move(onMoveBefore),
                                                  std::move(onMoveAfter), std::move(onCompleted), autoDestroy);
    }
    static std::unique_ptr<RouletteUIHelper> Create(int maxCount, int startPos, int targetPos, bool autoDestroy,
                                                    RouletteUIHelper::SlotAction onMoveBefore,
                                                    RouletteUIHelper::MoveAfterAction onMoveAfter,
                                                    RouletteUIHelper::BlinkAction onCompletedBefore,
                                                    RouletteUIHelper::SlotAction onCompleted) {
        return std::make_unique<RouletteUIHelper>(maxCount, startPos, targetPos, std::move(onMoveBefore),
                                                  std::move(onMoveAfter), std::move(onCompletedBefore),
                                                  std::move(onCompleted), autoDestroy);
    }
};

}  // namespace KyvGame
