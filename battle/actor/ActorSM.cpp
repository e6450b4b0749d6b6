/*
 * Routes each state event sent to an actor to its current state, which looks it up in its own
 * transition table and has the machine switch. Awake builds the state objects, fills their tables
 * and enters the first one. A switch then runs OnLeave on the old state, OnEnter on the new one
 * and OnStateChange last, which tells the actor. The machine owns the states, and the current
 * state is a plain pointer into that list. Timed states rely on FixedUpdate, which is wanted only
 * while the current state overrides OnUpdate.
 */
#include "battle/actor/ActorSM.h"

#include <algorithm>

#include "battle/actor/ActorEntityMgr.h"
#include "battle/actor/ActorReliveCmpt.h"
#include "battle/frame/BattleContext.h"
#include "battle/skill/SkillCaster.h"
#include "core/app/BLogger.h"

namespace BattleCore {

using E = ActorStateEvent;
using S = ActorStateID;

BattleContext& SMBaseState::Context() const { return StateMachine->Context(); }

// An event missing from the table is dropped without any callback. Overrides can act on an event
// first and then call this, as ActorDieState does.
void SMBaseState::OnReason(int32_t transID, const void* data) {
    if (GetOutputState(transID) != NullStateId) StateMachine->PerformTransition(transID, data);
}

bool SMBaseState::IsRunning() const { return StateMachine->getCurrentStateID() == stateID; }

// Null for a state that no machine has adopted yet; the table methods work without one.
ActorEntity* SMBaseState::OwnActor() const { return StateMachine ? StateMachine->OwnActor() : nullptr; }

void SMBaseState::AddTransition(int32_t trans, int32_t id) {
    if (trans == NullTransitionID || id == NullStateId) return;
    if (GetOutputState(trans) != NullStateId) return;  // the first registration wins
    // The ninth and later entries go to the overflow, which therefore holds something only while
    // the inline list is full. DeleteTransition keeps that true by refilling the freed slot from
    // the overflow. Order may change, which is harmless because an event occurs at most once.
    if (m_transCount < kInlineTransitions) {
        m_trans[m_transCount++] = {trans, id};
    } else {
        m_moreTrans.emplace_back(trans, id);
    }
}

void SMBaseState::DeleteTransition(int32_t trans) {
    if (trans == NullTransitionID) return;
    for (size_t i = 0; i < m_transCount; ++i) {
        if (m_trans[i].first != trans) continue;
        // Keeps the inline list packed: the last one (inline or from the overflow) takes its place.
        if (!m_moreTrans.empty()) {
            m_trans[i] = m_moreTrans.back();
            m_moreTrans.pop_back();
        } else {
            m_trans[i] = m_trans[--m_transCount];
        }
        return;
    }
    std::erase_if(m_moreTrans, [trans](const auto& t) { return t.first == trans; });
}

int32_t SMBaseState::GetOutputState(int32_t trans) const {
    for (size_t i = 0; i < m_transCount; ++i) {
        if (m_trans[i].first == trans) return m_trans[i].second;
    }
    for (const auto& t : m_moreTrans) {
        if (t.first == trans) return t.second;
    }
    return NullStateId;
}

// OnCreate runs before the states exist, so it must not rely on a current state. The first state
// is entered here without OnStateChange, which is why ActorSM sets the actor's state and the
// update flag itself.
void XStateMachine::Awake() {
    states.clear();
    OnCreate();
    initializeStateMachine();
    if (_currentState) _currentState->OnEnter(nullptr);
}

void XStateMachine::AddState(std::unique_ptr<SMBaseState> s) {
    // The first state added becomes the starting one. A later state with an ID already present is
    // discarded.
    if (states.empty()) {
        _currentState = s.get();
        _currentStateID = s->ID();
        states.push_back(std::move(s));
        return;
    }
    for (const auto& st : states) {
        if (st->ID() == s->ID()) return;
    }
    states.push_back(std::move(s));
}

SMBaseState* XStateMachine::GetStateByID(uint32_t id) const {
    for (const auto& st : states) {
        if (st->ID() == static_cast<int32_t>(id)) return st.get();
    }
    return nullptr;
}

// An unknown event or a target without a state object returns before OnLeave, so the machine is
// left untouched. Otherwise the old state is still current during OnLeave, while the IDs and the
// pointer already name the new state when its OnEnter runs, so OnEnter may itself send events.
void XStateMachine::PerformTransition(int32_t trans, const void* data) {
    if (trans == SMBaseState::NullTransitionID || !_currentState) return;
    const int32_t target = _currentState->GetOutputState(trans);
    if (target == SMBaseState::NullStateId) return;
    SMBaseState* next = GetStateByID(static_cast<uint32_t>(target));
    if (!next) return;
    _currentState->OnLeave();
    _oldStateID = _currentStateID;
    _currentStateID = target;
    next->m_lastStateID = _oldStateID;
    _currentState = next;
    next->OnEnter(data);
    OnStateChange();
}

void XStateMachine::OnDestroy() {
    if (_currentState) {
        // Set before OnLeave so that a state can tell destruction from an ordinary exit;
        // ActorDieState depends on this order.
        _currentState->m_isDestroy = true;
        _currentState->OnLeave();
        // With no current state, later events and updates do nothing. The state objects stay owned
        // by the list.
        _currentState = nullptr;
        _currentStateID = 0;
    }
    for (const auto& st : states) st->OnClean();
}

void ActorSM::Awake() {
    XStateMachine::Awake();
    SetWantsUpdate(_currentState && _currentState->m_updates);
}

// The passed step is ignored; states read the time from the battle context instead.
void ActorSM::FixedUpdate(FP /*deltaTime*/) {
    if (_currentState) _currentState->OnUpdate(nullptr);
}

void ActorSM::OnCreate() {
    m_actor->SetCurrState(S::Idle);
    AddEventListener(ActorEntityEventType::ActorStateEvent, &ActorSM::OnChangeActorStateEvent);
}

void ActorSM::initializeStateMachine() {
    states.reserve(10);
    // The state with ID 1 is added first and so becomes the starting state.
    for (int32_t id = 1; id <= 10; ++id) initOneState(id);
}

// Records per class whether OnUpdate is overridden. ActorSkillState declares its own, so m_updates
// is true; ActorIdleState inherits the empty one, so it is false and the machine's update can be
// switched off.
template <class T>
std::unique_ptr<SMBaseState> ActorSM::MakeState() {
    auto s = std::make_unique<T>();
    // An override names its own class in the member pointer's type; an inherited no-op names the base.
    s->m_updates = !std::is_same_v<decltype(&T::OnUpdate), void (SMBaseState::*)(const void*)>;
    return s;
}

SMBaseState* ActorSM::initOneState(int32_t stateID) {
    std::unique_ptr<SMBaseState> s;
    switch (static_cast<S>(stateID)) {
        case S::Idle: s = MakeState<ActorIdleState>(); break;
        case S::Move: s = MakeState<ActorMoveState>(); break;
        case S::Skill: s = MakeState<ActorSkillState>(); break;
        case S::Die: s = MakeState<ActorDieState>(); break;
        case S::Stun: s = MakeState<ActorStunState>(); break;
        case S::Appear: s = MakeState<ActorAppearState>(); break;
        case S::PreReload: s = MakeState<ActorPreReloadState>(); break;
        case S::Reload: s = MakeState<ActorReloadState>(); break;
        case S::Revival: s = MakeState<ActorRevivalState>(); break;
        case S::Frozen: s = MakeState<ActorFronzenState>(); break;
        default: return nullptr;
    }
    // The raw pointer is taken before ownership moves into the list. StateMachine and stateID are
    // set before the state becomes reachable.
    SMBaseState* raw = s.get();
    raw->StateMachine = this;
    raw->stateID = stateID;
    raw->InitializeState();
    AddState(std::move(s));
    return raw;
}

void ActorSM::OnStateChange() {
    // Before the state is told: its listeners may move the machine on again.
    if (_currentState) SetWantsUpdate(_currentState->m_updates);
    // Runs after OnEnter, so during OnEnter the machine already reports the new state while the
    // actor has not been told yet.
    m_actor->SetCurrState(static_cast<S>(_currentStateID));
}

// Goes through OnReason so a state can intercept the event. Calling PerformTransition directly
// uses the same table but skips that hook.
void ActorSM::OnChangeActorStateEvent(ActorStateEvent actorEvent, const void* data) {
    if (_currentState) _currentState->OnReason(static_cast<int32_t>(actorEvent), data);
}

void ActorIdleState::InitializeState() {
    AddTransition(E::Actor_Move, S::Move);
    AddTransition(E::Actor_Enter_Stun, S::Stun);
    AddTransition(E::Actor_Skill_Cast, S::Skill);
    AddTransition(E::Actor_Die, S::Die);
    AddTransition(E::Actor_EnterAppear, S::Appear);
    AddTransition(E::Actor_PreReload, S::PreReload);
    AddTransition(E::Actor_Reload, S::Reload);
}

// Reload events have no entry here, so a moving actor ignores them until it is idle or casting.
void ActorMoveState::InitializeState() {
    AddTransition(E::Actor_Skill_Cast, S::Skill);
    AddTransition(E::Actor_Enter_Stun, S::Stun);
    AddTransition(E::Actor_Arrived, S::Idle);
    AddTransition(E::Actor_StopMove, S::Idle);
    AddTransition(E::Actor_Die, S::Die);
}

// A further Actor_Skill_Cast is not listed, so it neither restarts the state nor resets its timer.
void ActorSkillState::InitializeState() {
    AddTransition(E::Actor_Move, S::Move);
    AddTransition(E::Actor_Finish_Cast, S::Idle);
    AddTransition(E::Actor_Enter_Stun, S::Stun);
    AddTransition(E::Actor_Die, S::Die);
    AddTransition(E::Actor_EnterAppear, S::Appear);
    AddTransition(E::Actor_Reload, S::Reload);
}

void ActorSkillState::OnEnter(const void*) { timeUpdate = FP::Zero; }

// Runs on every way out, whether by finishing, moving, stun, death or destruction, so the caster
// never keeps a skill going after the state ends.
void ActorSkillState::OnLeave() {
    timeUpdate = FP::Zero;
    ActorEntity* actor = OwnActor();
    if (!ActorEntity::IsNullLike(actor) && actor->GetSkillCaster()) actor->GetSkillCaster()->StopSkill();
}

void ActorSkillState::OnUpdate(const void*) {
    // The frame step, not the actor's thinned one: thinned actors time out later.
    timeUpdate = timeUpdate + Context().deltaTime;
    // Strictly greater: with the default of 20 the state ends on the first update whose sum passes
    // 20 seconds. An actor updated every second frame adds one frame step per two frames and needs
    // about 40. OnReason leaves this state, so nothing may follow it here.
    if (timeUpdate > timePass) {
        WukGame::BLogger::EditorWarning("skill state timeout ,maybe bug now....");
        OnReason(static_cast<int32_t>(E::Actor_Finish_Cast), nullptr);
    }
}

// Revival is the sole way out, so a dead actor ignores moves, casts, stuns and a second death.
void ActorDieState::InitializeState() { AddTransition(E::Actor_Relive, S::Revival); }

void ActorDieState::OnEnter(const void*) {
    ActorEntity* actor = OwnActor();
    if (ActorEntity::IsNullLike(actor)) return;
    // A death at time 10 with a delay of 2 gives a destroy time of 12. A delay of zero leaves the
    // field as it is.
    if (actor->ConfigData->m_diedDestroyTime > FP::Zero) {
        actor->m_waitDestroyTime = Context().time + actor->ConfigData->m_diedDestroyTime;
    }
    const ActorReliveCmpt* relive = actor->GetCmpt<ActorReliveCmpt>();
    // With a revive still available the death is not reported here.
    if (!relive || !relive->CanRelive()) ActorEntityHelper::ActorDie(actor);
}

void ActorDieState::OnLeave() {
    // An actor that leaves Die by reviving must lose its destroy time, or it would be removed
    // while alive again. During destruction the value is left alone.
    if (m_isDestroy) return;
    if (ActorEntity* actor = OwnActor()) actor->m_waitDestroyTime = FP::Zero;
}

void ActorDieState::OnReason(int32_t transID, const void* data) {
    // Called while the machine is still in Die, before Revival is entered. Other states do not
    // react to this event at all.
    if (transID == static_cast<int32_t>(E::Actor_Relive)) Context().actorMgr->OnActorRelive(OwnActor());
    SMBaseState::OnReason(transID, data);
}

void ActorStunState::InitializeState() {
    AddTransition(E::Actor_Finish_Stun, S::Idle);
    AddTransition(E::Actor_Die, S::Die);
}

void ActorAppearState::InitializeState() {
    AddTransition(E::Actor_Move, S::Move);
    AddTransition(E::Actor_LeaveAppear, S::Idle);
    AddTransition(E::Actor_Skill_Cast, S::Skill);
    AddTransition(E::Actor_Die, S::Die);
}

void ActorAppearState::OnEnter(const void*) { m_startTime = Context().time; }

void ActorAppearState::OnUpdate(const void*) {
    // Compares against the start time instead of summing steps, so skipped updates can delay the
    // end by a frame or so but never stretch the duration. A time of zero ends the state at its
    // first update.
    if (Context().time - m_startTime >= OwnActor()->ConfigData->AppearAnimaTime) {
        OnReason(static_cast<int32_t>(E::Actor_LeaveAppear), nullptr);
    }
}

// Leads on to Reload but has no entry back to Idle; casts and moves are ignored meanwhile.
void ActorPreReloadState::InitializeState() {
    AddTransition(E::Actor_Enter_Stun, S::Stun);
    AddTransition(E::Actor_Die, S::Die);
    AddTransition(E::Actor_Reload, S::Reload);
}

void ActorReloadState::InitializeState() {
    AddTransition(E::Actor_Enter_Stun, S::Stun);
    AddTransition(E::Actor_Die, S::Die);
    AddTransition(E::Actor_Reload_End, S::Idle);
}

// Death is accepted, so an actor can be killed again during its revive animation; stun is not.
void ActorRevivalState::InitializeState() {
    AddTransition(E::Actor_LeaveRelive, S::Idle);
    AddTransition(E::Actor_Die, S::Die);
}

void ActorRevivalState::OnEnter(const void*) { m_startTime = Context().time; }

void ActorRevivalState::OnUpdate(const void*) {
    if (Context().time - m_startTime >= OwnActor()->ConfigData->RevivalAnimaTime) {
        OnReason(static_cast<int32_t>(E::Actor_LeaveRelive), nullptr);
    }
}

void ActorFronzenState::InitializeState() {
    AddTransition(E::Actor_Finish_Freeze, S::Idle);
    AddTransition(E::Actor_Die, S::Die);
}

}  // namespace BattleCore
