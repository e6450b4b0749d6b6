/*
 * Turns the state, stage and skill events of an actor's entity into skeleton clips. Awake builds
 * one object per handled ActorStateID, enters the one matching the entity and subscribes to four
 * entity events. A state event swaps the current object, leaving the old before entering the new.
 * Skill events go to the current object alone, while a stage event goes to it first and is then
 * stamped on all of them. Delayed plays sit in timers that capture a raw pointer to their visual,
 * so a visual with a timer cancels it both on leaving and on destruction.
 */
#include "battle_client/actors/ActorSMVisual.h"

#include "battle/actor/ActorEntity.h"
#include "battle/frame/EntityVisualEvent.h"
#include "battle/monster/MonsterMoreAnimStateCmpt.h"
#include "battle_client/actors/ActorAnimator.h"
#include "battle_client/actors/ActorDisplayCmpt.h"
#include "battle_client/actors/GameActor.h"
#include "config/mgr/ParamConfigMgr.h"
#include "config/schema/Param.h"
#include "core/app/GameTime.h"
#include "core/events/GameEvent.h"
#include "core/events/schema/LogicEvents.h"

namespace KyvGame {

using BattleCore::ActorStateID;
using BattleCore::EntityVisualEvent;
using SK = SkeletonAnimatorParamDefine;

namespace {

// Stage values count from zero while clip names count from one: value 1 selects idle2 and the
// suffix _2, value 2 selects idle3 and _3. An unknown value falls back to the normal idle, run and
// death names and to an empty suffix.
constexpr int32_t kStageNormal = 0;
constexpr int32_t kStage2 = 1;
constexpr int32_t kStage3 = 2;

// False for a missing actor or an unbound entity, so callers may pass m_ownActor unchecked.
bool IsHeroActor(const GameActor* actor) {
    return actor && actor->BindEntity && actor->BindEntity->ActorType() == BattleCore::ActorEntityType::eHero;
}

// Idle and move: the stage's loop, after a running stage transition.
class StageLoopVisual : public ActorStateVisualBase {
public:
    explicit StageLoopVisual(bool isMove) : m_isMove(isMove) {}
    void OnEnter() override {
        // The stage may have changed while another state was shown; RefreshAnimStage then left the
        // finish time here. With a finish of 10.3 and a time of 10.0 the loop starts 0.3 s later,
        // and until then the clip already on the model is left alone. The normal stage has no
        // transition clip, so it skips the wait.
        if (m_curAnimStage != kStageNormal && m_transitionFinishTime > GameTime::time) {
            Once(m_changeTimer, m_isMove ? "ActorMoveStateVisual" : "ActorIdleStateVisual", m_transitionFinishTime - GameTime::time,
                 [this] { PlayLoop(); });
        } else {
            PlayLoop();
        }
    }
    bool OnAnimStageChange(int32_t stage, float transitionTime, bool immediate) override {
        // The base call stores the new stage before PlayLoop builds a name from it, and keeps a
        // repeat of the same stage from restarting the loop.
        if (!ActorStateVisualBase::OnAnimStageChange(stage, transitionTime, immediate)) return false;
        // The m_isMove argument doubles as the force flag: moving forces its transition clip,
        // idling does not.
        TransitionThen(m_changeTimer, m_isMove ? "ActorMoveStateVisual" : "ActorIdleStateVisual", stage, transitionTime, m_isMove,
                       [this] { PlayLoop(); });
        return true;
    }
    // A loop still pending here would otherwise start over the clip of the next state.
    void OnLeave() override { ResetTimer(m_changeTimer); }
    void OnDestroy() override { ResetTimer(m_changeTimer); }

private:
    // The name is built when this runs, so a delayed call uses the stage that is current by then.
    void PlayLoop() { Play(m_isMove ? StageRun() : StageIdle(), true, false); }
    bool m_isMove;
    GameTimerHandle m_changeTimer;
};

// Has no OnEnter, so entering the state leaves the model as it is until a skill event or an
// immediate stage change arrives.
class ActorSkillStateVisual : public ActorStateVisualBase {
public:
    void OnSkillAnimChange() override {
        BattleCore::ActorEntity* entity = m_ownActor ? m_ownActor->BindEntity : nullptr;
        if (!entity || !entity->VisualRuntime) return;
        const int32_t index = entity->VisualRuntime->m_skillAnimIndex;
        // Index 0 shows the stage's idle loop. Otherwise the name is joined from its parts: index
        // 4 at stage value 2 gives skill4_3.
        if (index == 0) {
            Play(StageIdle(), true, false);
            return;
        }
        Play(std::string(SK::Skill) + std::to_string(index) + StageSuffix(), false, false);
    }
    void OnSkillAnimNameChanged() override {
        BattleCore::ActorEntity* entity = m_ownActor ? m_ownActor->BindEntity : nullptr;
        if (!entity || !entity->VisualRuntime) return;
        const std::string& name = entity->VisualRuntime->m_skillAnimName;
        if (name.empty()) {
            Play(StageIdle(), true, false);
            return;
        }
        // Forced and played at the entity's AnimAddRate, unlike the numbered clips, which are not
        // forced and keep the rate of 1.
        Play(name + StageSuffix(), false, true, entity->VisualRuntime->AnimAddRate.AsFloat());
    }
    bool OnAnimStageChange(int32_t stage, float transitionTime, bool immediate) override {
        // The base call comes first, so the stage is stored even when immediate is false. In that
        // case the running clip stays, the result is false although the stage changed, and the
        // next skill event picks up the new suffix.
        if (!ActorStateVisualBase::OnAnimStageChange(stage, transitionTime, immediate) || !immediate) return false;
        // The clip is chosen again from the m_skillAnimName held when the callback runs, not from
        // m_skillAnimIndex; an empty name gives the idle loop.
        TransitionThen(m_changeTimer, "ActorSkillStateVisual", stage, transitionTime, true, [this] { OnSkillAnimNameChanged(); });
        return true;
    }
    void OnLeave() override { ResetTimer(m_changeTimer); }
    void OnDestroy() override { ResetTimer(m_changeTimer); }

private:
    GameTimerHandle m_changeTimer;
};

// Plays the death clip and, for a hero, greys the model once the clip is over. Both timers must go
// on leaving, or the grey or a second death clip would land on the next state.
class ActorDieStateVisual : public ActorStateVisualBase {
public:
    void OnEnter() override { PlayDeath(); }
    bool OnAnimStageChange(int32_t stage, float transitionTime, bool immediate) override {
        if (!ActorStateVisualBase::OnAnimStageChange(stage, transitionTime, immediate)) return false;
        TransitionThen(m_changeTimer, "ActorDieStateVisual", stage, transitionTime, true, [this] { PlayDeath(); });
        return true;
    }
    void OnLeave() override {
        ResetTimer(m_changeTimer);
        ResetTimer(m_animTimer);
        // OnDestroy does not undo the grey itself. ActorSMVisual::OnDestroy calls OnLeave on the
        // current visual first, so a grey hero is cleared on that path too.
        if (m_ownActor && m_ownActor->Display()) m_ownActor->Display()->SetGray(false);
    }
    void OnDestroy() override {
        ResetTimer(m_changeTimer);
        ResetTimer(m_animTimer);
    }

private:
    void PlayDeath() {
        // The result of Play serves as the delay before the grey: a 1.2 s clip greys the hero 1.2
        // s from now. Playing death again after a stage change starts that wait anew, because Once
        // replaces the pending timer.
        m_animTime = Play(StageDeath(), false, true);
        if (!IsHeroActor(m_ownActor)) return;
        Once(m_animTimer, "ActorDieStateVisualGray", m_animTime, [this] {
            if (m_ownActor && m_ownActor->Display()) m_ownActor->Display()->SetGray(true);
        });
    }
    GameTimerHandle m_changeTimer;
    GameTimerHandle m_animTimer;
    float m_animTime = 0;
};

class ActorRevivalStateVisual : public ActorStateVisualBase {
public:
    void OnEnter() override {
        if (!m_ownActor) return;
        // Sent on entering and not after the delay, so listeners hear of the revival before a
        // delayed clip starts.
        if (auto* logic = GameEvent::Get<IActorLogicEvent>()) logic->OnActorRevival(m_ownActor);
        const float delay = ParamConfigMgr::Instance().GetFloatParam(ResDef::FuncIdDef::HeroReliveDelayPlayAnim);
        // Only heroes wait, and only for a positive parameter; otherwise the clip starts at once.
        if (IsHeroActor(m_ownActor) && delay > 0) {
            Once(m_reliveTimer, "ActorRevivalStateVisual", delay, [this] { Play(SK::Revival, false, true); });
        } else {
            Play(SK::Revival, false, true);
        }
    }
    void OnLeave() override { ResetTimer(m_reliveTimer); }
    void OnDestroy() override { ResetTimer(m_reliveTimer); }

private:
    GameTimerHandle m_reliveTimer;
};

// One name on entering: stun, appear, reload.
class NamedStateVisual : public ActorStateVisualBase {
public:
    NamedStateVisual(std::string_view name, bool loop, bool force) : m_name(name), m_loop(loop), m_force(force) {}
    void OnEnter() override { Play(m_name, m_loop, m_force); }

private:
    // A view that does not own its characters, so pass only names that outlive the visual, such as
    // the SK constants.
    std::string_view m_name;
    bool m_loop;
    bool m_force;
};

class ActorIdleStateVisual final : public StageLoopVisual {
public:
    ActorIdleStateVisual() : StageLoopVisual(false) {}
};

class ActorMoveStateVisual final : public StageLoopVisual {
public:
    ActorMoveStateVisual() : StageLoopVisual(true) {}
};

class ActorStunStateVisual final : public NamedStateVisual {
public:
    ActorStunStateVisual() : NamedStateVisual(SK::Stun, true, false) {}
};

class ActorAppearStateVisual final : public NamedStateVisual {
public:
    ActorAppearStateVisual() : NamedStateVisual(SK::Appear, false, true) {}
};

class ActorReloadStateVisual final : public NamedStateVisual {
public:
    ActorReloadStateVisual() : NamedStateVisual(SK::Reload, true, false) {}
};

// Frozen: the pose of the previous state stays.
class ActorFrozenStateVisual : public ActorStateVisualBase {};

}  // namespace

ActorStateVisualBase::~ActorStateVisualBase() = default;

// Must run before the other calls. The owner may not be null and must outlive this object, which
// keeps raw pointers; OnCreate comes last so that an override can use them.
void ActorStateVisualBase::Init(ActorSMVisual* owner) {
    m_ownSmVisual = owner;
    m_ownActor = owner->OwnActor();
    OnCreate();
}

void ActorStateVisualBase::Destroy() {
    // Set before OnDestroy, so from here on Play does nothing, even when an override or a callback
    // asks for a clip.
    m_isDestroy = true;
    OnDestroy();
}

// Stores without playing, so a visual that is not showing knows the stage by the time it is
// entered. A finish time of 0 means no transition is running.
void ActorStateVisualBase::RefreshAnimStage(int32_t stage, float transitionFinishTime) {
    m_curAnimStage = stage;
    m_transitionFinishTime = transitionFinishTime;
}

bool ActorStateVisualBase::OnAnimStageChange(int32_t stage, float transitionTime, bool immediate) {
    if (stage == m_curAnimStage) {
        m_isAnimStageChange = false;
        return false;
    }
    m_curAnimStage = stage;
    m_transitionTime = transitionTime;
    m_isImmediatelyPlayNewStateAnim = immediate;
    m_isAnimStageChange = true;
    // Without a transition time the old finish time stays; ActorSMVisual::OnAnimStageChanged
    // replaces it right afterwards through RefreshAnimStage.
    if (transitionTime > 0) m_transitionFinishTime = GameTime::time + transitionTime;
    return true;
}

// Returns what the display reports, which the death visual uses as a duration, or 0 when there is
// nothing to play on.
float ActorStateVisualBase::Play(std::string_view name, bool loop, bool force, float rate) {
    if (!m_ownActor || m_isDestroy) return 0;
    ActorDisplayCmpt* display = m_ownActor->Display();
    return display ? display->UpdateDisplaySkeletonAnim(std::string(name), loop, force, rate) : 0;
}

std::string ActorStateVisualBase::StageIdle() const {
    return std::string(m_curAnimStage == kStage2 ? SK::Idle2 : m_curAnimStage == kStage3 ? SK::Idle3 : SK::Idle);
}

std::string ActorStateVisualBase::StageRun() const {
    return std::string(m_curAnimStage == kStage2 ? SK::Run2 : m_curAnimStage == kStage3 ? SK::Run3 : SK::Run);
}

std::string ActorStateVisualBase::StageDeath() const {
    return std::string(m_curAnimStage == kStage2 ? SK::Death2 : m_curAnimStage == kStage3 ? SK::Death3 : SK::Death);
}

std::string ActorStateVisualBase::StageTransition() const {
    // Has no answer for the normal stage, which would get State1; TransitionThen rules that stage
    // out before calling.
    return std::string(m_curAnimStage == kStage3 ? SK::State2 : SK::State1);
}

std::string ActorStateVisualBase::StageSuffix() const {
    return m_curAnimStage == kStage2 ? "_2" : m_curAnimStage == kStage3 ? "_3" : "";
}

void ActorStateVisualBase::TransitionThen(GameTimerHandle& timer, const char* name, int32_t stage, float transitionTime,
                                          bool forceTransition, std::function<void()> then) {
    // Stage 2 with 0.5 s plays state2 now and runs the callback 0.5 s later; stage 0 with 2.0 s
    // runs it at once. StageTransition reads m_curAnimStage and not the parameter, so the new
    // stage must already be stored.
    if (transitionTime > 0 && stage != kStageNormal) {
        Play(StageTransition(), false, forceTransition);
        Once(timer, name, transitionTime, std::move(then));
    } else {
        then();
    }
}

void ActorStateVisualBase::ResetTimer(GameTimerHandle& timer) {
    GameTimerMgr::Instance().DestroyTimer(timer);
    timer = {};
}

void ActorStateVisualBase::Once(GameTimerHandle& timer, const char* name, float delay, std::function<void()> fn) {
    // One pending timer per visual.
    ResetTimer(timer);
    timer = GameTimerMgr::Instance().CreateOnceTimer(name, delay, std::move(fn));
}

ActorSMVisual::ActorSMVisual() = default;

ActorSMVisual::~ActorSMVisual() = default;

void ActorSMVisual::Awake() {
    // The index is not checked here, so an id given to slot must be below kStateCount. States
    // without an entry stay null, which the loops and callers test for.
    auto slot = [this](ActorStateID id) -> std::unique_ptr<ActorStateVisualBase>& { return m_allStateVisual[static_cast<size_t>(id)]; };
    slot(ActorStateID::Idle) = std::make_unique<ActorIdleStateVisual>();
    slot(ActorStateID::Move) = std::make_unique<ActorMoveStateVisual>();
    slot(ActorStateID::Skill) = std::make_unique<ActorSkillStateVisual>();
    slot(ActorStateID::Die) = std::make_unique<ActorDieStateVisual>();
    slot(ActorStateID::Stun) = std::make_unique<ActorStunStateVisual>();
    slot(ActorStateID::Appear) = std::make_unique<ActorAppearStateVisual>();
    slot(ActorStateID::Reload) = std::make_unique<ActorReloadStateVisual>();
    slot(ActorStateID::Revival) = std::make_unique<ActorRevivalStateVisual>();
    slot(ActorStateID::Frozen) = std::make_unique<ActorFrozenStateVisual>();
    for (auto& visual : m_allStateVisual) {
        if (visual) visual->Init(this);
    }
    m_currVisual = nullptr;
    // Needs the visuals initialised, since it may enter one at once. m_currState starts as
    // NullStateID, so a real state of the entity counts as a change.
    UpdateCurrState();
    AddEntityEventListener(EntityVisualEvent::ACTOR_STATE_CHANGE, &ActorSMVisual::OnStateChanged);
    AddEntityEventListener(EntityVisualEvent::ACTOR_SKILL_ANIM_ID_CHANGE, &ActorSMVisual::OnSkillAnimChanged);
    AddEntityEventListener(EntityVisualEvent::ACTOR_SKILL_ANIM_NAME_CHANGE, &ActorSMVisual::OnSkillAnimNameChanged);
    AddEntityEventListener(EntityVisualEvent::ACTOR_ANIM_STAGE_CHANGE, &ActorSMVisual::OnAnimStageChanged);
}

ActorStateVisualBase* ActorSMVisual::StateVisual(ActorStateID state) const {
    // A negative id turns into a huge size_t and so also yields null.
    const size_t i = static_cast<size_t>(state);
    return i < m_allStateVisual.size() ? m_allStateVisual[i].get() : nullptr;
}

void ActorSMVisual::UpdateCurrState() {
    BattleCore::ActorEntity* entity = OwnActor() ? OwnActor()->BindEntity : nullptr;
    if (!entity) return;
    // The state is read from the entity, not from the event, and an unchanged one does not restart
    // its clip.
    if (entity->CurrState() != m_currState) SwitchStateVisual(entity->CurrState());
}

// Does not compare with the current state: switching to the same one leaves and enters it again. A
// state without a visual makes m_currVisual null, so the model keeps its last clip and skill
// events are dropped until the next switch.
void ActorSMVisual::SwitchStateVisual(ActorStateID state) {
    m_currState = state;
    m_currStateId = state;
    if (m_currVisual) m_currVisual->OnLeave();
    m_currVisual = StateVisual(state);
    if (m_currVisual) m_currVisual->OnEnter();
}

void ActorSMVisual::OnStateChanged(int32_t) { UpdateCurrState(); }

void ActorSMVisual::OnSkillAnimChanged(int32_t) {
    if (m_currVisual) m_currVisual->OnSkillAnimChange();
}

void ActorSMVisual::OnSkillAnimNameChanged(int32_t) {
    if (m_currVisual) m_currVisual->OnSkillAnimNameChanged();
}

void ActorSMVisual::OnAnimStageChanged(int32_t eventId) {
    GameActor* actor = OwnActor();
    if (GameActor::IsNull(actor) || !actor->BindEntity) return;
    // The event's parameter is read while the event lasts; another type is a checked miss.
    auto* data = dynamic_cast<const BattleCore::MonsterAnimChangeData*>(actor->BindEntity->EventParam().GetCurrentParam(eventId));
    if (!data) return;
    const float t = data->TransitionTime.AsFloat();
    const int32_t stage = static_cast<int32_t>(data->AnimStage);
    // Must come before the loop below. Once RefreshAnimStage has stored the new stage, this call
    // would see no change and play nothing.
    if (m_currVisual) m_currVisual->OnAnimStageChange(stage, t, data->IsImmediatelyPlayNewStateAnim);
    const float finish = t > 0 ? GameTime::time + t : 0;
    for (auto& visual : m_allStateVisual) {
        if (visual) visual->RefreshAnimStage(stage, finish);
    }
}

void ActorSMVisual::OnDestroy() {
    // Leaving comes before Destroy, while the visual can still reset the display; clearing the
    // pointer makes later events do nothing.
    if (m_currVisual) m_currVisual->OnLeave();
    m_currVisual = nullptr;
    for (auto& visual : m_allStateVisual) {
        if (visual) visual->Destroy();
    }
}

}  // namespace KyvGame
