#pragma once

// The actor's table-driven state machine. Combat never sets the state: it sends state events, and
// the current state's table decides where the machine goes. Skill, appear and revival states also
// end by themselves; entering Die schedules destruction and reports the death.

#include <array>
#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

#include "battle/actor/ActorEntity.h"

namespace BattleCore {

class XStateMachine;

class SMBaseState : public IBattleContextHost {
public:
    static constexpr int32_t NullTransitionID = 0;
    static constexpr int32_t NullStateId = 0;

    ~SMBaseState() override = default;

    BattleContext& Context() const override;
    virtual void InitializeState() {}
    virtual void OnEnter(const void* /*data*/) {}
    virtual void OnLeave() {}
    virtual void OnReason(int32_t transID, const void* data);
    virtual void OnUpdate(const void* /*data*/) {}
    virtual void OnClean() {}
    virtual const char* OnGetDebugInfomation() const { return nullptr; }

    int32_t ID() const { return stateID; }
    bool IsRunning() const;
    ActorEntity* OwnActor() const;
    void AddTransition(int32_t trans, int32_t id);
    void AddTransition(ActorStateEvent trans, ActorStateID id) {
        AddTransition(static_cast<int32_t>(trans), static_cast<int32_t>(id));
    }
    void DeleteTransition(int32_t trans);
    int32_t GetOutputState(int32_t trans) const;

private:
    // A state has a handful of transitions, made for every actor: a short inline list, no heap
    // (more than fit go to the overflow list).
    static constexpr size_t kInlineTransitions = 8;
    std::array<std::pair<int32_t, int32_t>, kInlineTransitions> m_trans{};
    size_t m_transCount = 0;
    std::vector<std::pair<int32_t, int32_t>> m_moreTrans;

public:
    // Whether OnUpdate does anything: the machine's update is off while such a state is current.
    bool m_updates = true;
    int32_t stateID = 0;
    bool m_isDestroy = false;
    int32_t m_lastStateID = 0;
    XStateMachine* StateMachine = nullptr;
};

class XStateMachine : public ActorEntityCmpt {
public:
    void Awake() override;
    void OnDestroy() override;
    virtual void OnCreate() {}
    virtual void initializeStateMachine() {}
    virtual void OnStateChange() {}

    void AddState(std::unique_ptr<SMBaseState> s);
    void PerformTransition(int32_t trans, const void* data);
    int32_t getCurrentStateID() const { return _currentStateID; }
    SMBaseState* GetStateByID(uint32_t id) const;
    SMBaseState* CurrentState() const { return _currentState; }

protected:
    std::vector<std::unique_ptr<SMBaseState>> states;
    int32_t _currentStateID = 0;
    int32_t _oldStateID = 0;
    SMBaseState* _currentState = nullptr;
};

class ActorSM : public XStateMachine {
public:
    void Awake() override;
    void FixedUpdate(FP deltaTime) override;
    void OnCreate() override;
    void initializeStateMachine() override;
    void OnStateChange() override;
    SMBaseState* initOneState(int32_t stateID);
    void OnChangeActorStateEvent(ActorStateEvent actorEvent, const void* data);

private:
    template <class T>
    std::unique_ptr<SMBaseState> MakeState();
};

class ActorIdleState : public SMBaseState {
public:
    void InitializeState() override;
};
class ActorMoveState : public SMBaseState {
public:
    void InitializeState() override;
};
class ActorSkillState : public SMBaseState {
public:
    void InitializeState() override;
    void OnEnter(const void* data) override;
    void OnLeave() override;
    void OnUpdate(const void* data) override;
    FP timeUpdate = FP::Zero;
    FP timePass = FP(20);
};
class ActorDieState : public SMBaseState {
public:
    void InitializeState() override;
    void OnEnter(const void* data) override;
    void OnLeave() override;
    void OnReason(int32_t transID, const void* data) override;
};
class ActorStunState : public SMBaseState {
public:
    void InitializeState() override;
};
class ActorAppearState : public SMBaseState {
public:
    void InitializeState() override;
    void OnEnter(const void* data) override;
    void OnUpdate(const void* data) override;
    FP m_startTime = FP::Zero;
};
class ActorPreReloadState : public SMBaseState {
public:
    void InitializeState() override;
};
class ActorReloadState : public SMBaseState {
public:
    void InitializeState() override;
};
class ActorRevivalState : public SMBaseState {
public:
    void InitializeState() override;
    void OnEnter(const void* data) override;
    void OnUpdate(const void* data) override;
    FP m_startTime = FP::Zero;
};
class ActorFronzenState : public SMBaseState {
public:
    void InitializeState() override;
};

}  // namespace BattleCore
