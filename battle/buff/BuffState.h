#pragma once

// The state objects of control states: the few states that drive the actor's state machine or its
// presentation when they start and end.

#include <array>
#include <cstdint>
#include <memory>

#include "battle/fixmath/EntityVisualEventParam.h"
#include "battle/fixmath/FP.h"
#include "battle/frame/Entity.h"
#include "battle/frame/EntityVisualParams.h"

namespace BattleCore {

class ActorEntity;

class BuffState : public IBattleContextHost {
public:
    BuffState(ActorEntity* actor, int32_t stateId) : m_actor(actor), m_buffStateId(stateId) {}
    BattleContext& Context() const override;

    void Enter(FP param);
    void Leave();
    void Destroy() { OnDestroy(); }
    bool IsRunning() const { return m_running; }
    FP Param() const { return m_param; }

    ActorEntity* m_actor;
    int32_t m_buffStateId;
    bool m_running = false;
    FP m_param = FP::Zero;

protected:
    virtual void OnEnter(FP /*param*/) {}
    virtual void OnLeave() {}
    virtual void OnDestroy() {}

private:
    void SendVisual();
};

class BuffStateStun : public BuffState {
public:
    using BuffState::BuffState;

protected:
    void OnEnter(FP param) override;
    void OnLeave() override;
};

class BuffStateMgr {
public:
    static constexpr int32_t kStateCount = 25;

    void InitAllState(ActorEntity* actor);
    void Init(ActorEntity* actor) { InitAllState(actor); }
    void SetState(int32_t stateId, FP param);
    void ClrState(int32_t stateId);
    void Destroy();
    // For the presentation: the running state's parameter.
    bool GetStateParamFromVisual(int32_t stateId, float& param) const;

private:
    std::array<std::unique_ptr<BuffState>, kStateCount> m_allState{};
};

}  // namespace BattleCore
