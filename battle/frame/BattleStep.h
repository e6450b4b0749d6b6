#pragma once

// The steppers: how many simulation frames run per host update. BattleStep paces a local battle and
// simulates a frame; BattleVisitStep paces a replay.

#include <cstdint>
#include <functional>

#include "battle/fixmath/FP.h"
#include "battle/frame/Entity.h"

namespace BattleCore {

class Battle;
class InputCmdDataSet;

class BattleStep : public IBattleContextHost {
public:
    using LateStepAction = std::function<void(uint32_t frameId)>;

    BattleStep() = default;
    ~BattleStep() override = default;
    BattleStep(const BattleStep&) = delete;
    BattleStep& operator=(const BattleStep&) = delete;

    BattleContext& Context() const override;
    virtual int32_t RealFps() { return 0; }
    virtual void OnInit() {}
    // Local rule: the first frame on the first update, then every due interval, uncapped.
    virtual void UpdateStep();

    void Init(Battle& battle) {
        m_ownBattle = &battle;
        OnInit();
    }
    // One frame: time, input, commands, the battle's systems and logic, end of input, late step.
    void Simulate(uint32_t frameId);
    // Exactly one frame more.
    void StepNext() { Simulate(++m_currFrame); }
    void SetVisitSpeed(float speed) { m_visitPlaySpeed = FP::FromFloat(speed); }
    void SetLateStepAction(LateStepAction action) { m_lateStep = std::move(action); }
    uint32_t CurrFrameId() const { return m_currFrame; }
    // After a pause, so that the paused time is not caught up.
    void RecoverFrameTime();
    void UpdateContextTime(uint32_t frameId);

protected:
    Battle* m_ownBattle = nullptr;
    float m_lastFrameTime = 0;
    uint32_t m_currFrame = 0;
    FP m_visitPlaySpeed = FP::One;
    LateStepAction m_lateStep;
};

class BattleVisitStep : public BattleStep {
public:
    // The record must outlive the replay.
    void BindSource(InputCmdDataSet& cmdSet) { m_cmdSet = &cmdSet; }
    // Replay rule: at most 10 frames per call; a longer backlog is dropped.
    void UpdateStep() override;

    static constexpr int32_t kMaxFramesPerUpdate = 10;

private:
    InputCmdDataSet* m_cmdSet = nullptr;
};

}  // namespace BattleCore
