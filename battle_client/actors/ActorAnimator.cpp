/*
 * Keeps animation state apart from the animators that show it, so a replaced model or a rebound
 * animator can be brought back to the values set earlier. The agent records each parameter, the
 * speed and the culling mode, and passes them on to the animators in its list. The component
 * follows the actor's model: a refresh finds the model's animator, SetMainAnimator moves the event
 * handler and the list entry over to it, and RecoveryAnimator replays the record. Adding an
 * animator does not replay anything by itself, so the recovery has to follow.
 */
#include "battle_client/actors/ActorAnimator.h"

#include <algorithm>

#include "battle/actor/ActorEntity.h"
#include "battle/frame/EntityVisualEvent.h"
#include "battle_client/actors/ActorDisplayCmpt.h"
#include "battle_client/actors/ActorHooks.h"
#include "battle_client/actors/ActorModelWidget.h"
#include "battle_client/actors/GameActor.h"
#include "battle_client/scene/DebugBehaviours.h"
#include "core/services/DEngineUtil.h"

namespace KyvGame {

using BattleCore::ActorEntityType;
using BattleCore::EntityVisualEvent;

namespace {
constexpr int32_t kSoundHeroLevelUp = 426;
}

// Keeps one entry per id, so the last value wins and a replay sets each parameter once. The search
// is linear.
template <class V>
void ActorAnimatorAgent::Record(std::vector<std::pair<int, V>>& list, int id, V v) {
    for (auto& [key, value] : list) {
        if (key == id) {
            value = v;
            return;
        }
    }
    list.emplace_back(id, v);
}

template <class F>
void ActorAnimatorAgent::ForEach(F&& f) {
    for (const auto& ref : m_listAnimator) {
        // Skips animators that are gone or not initialized yet. One that is skipped misses this
        // call and catches up only through RecoveryAnimator. The callback must not change
        // m_listAnimator while it is walked.
        if (Engine::Animator* a = ref.get(); a && a->isInitialized()) f(*a);
    }
}

void ActorAnimatorAgent::AddAnimator(Engine::Animator* animator) {
    if (!animator) return;
    for (const auto& ref : m_listAnimator) {
        // A second entry for the same animator would make each later call, triggers included,
        // reach it twice.
        if (ref.get() == animator) return;
    }
    m_listAnimator.emplace_back(animator);
}

void ActorAnimatorAgent::RmvAnimator(Engine::Animator* animator) {
    // Entries whose animator no longer exists are dropped along the way.
    std::erase_if(m_listAnimator, [animator](const auto& ref) { return ref.get() == animator || !ref.get(); });
}

// Replays the record onto one animator. After SetBool(7, true) with no model present, the animator
// of the next model gets 7 = true here. Triggers are not part of the replay.
void ActorAnimatorAgent::RecoveryAnimator(Engine::Animator* animator) {
    if (!animator || !animator->isInitialized()) return;
    animator->SetSpeed(m_speed);
    animator->SetCullingMode(m_cullingMode);
    for (const auto& [id, v] : m_intMap) animator->SetInteger(id, v);
    for (const auto& [id, v] : m_boolMap) animator->SetBool(id, v);
    for (const auto& [id, v] : m_floatMap) animator->SetFloat(id, v);
}

// Forgets the animators but keeps the recorded values; ClearAllValue does the reverse and does not
// push the defaults to the animators in the list.
void ActorAnimatorAgent::ClearAnimator() { m_listAnimator.clear(); }

void ActorAnimatorAgent::ClearAllValue() {
    m_intMap.clear();
    m_boolMap.clear();
    m_floatMap.clear();
    m_speed = 1;
    m_cullingMode = kDefaultCullingMode;
}

void ActorAnimatorAgent::ReBindAnimator(Engine::Animator* animator) {
    if (!animator) return;
    // Rebind comes first so that the recorded values land on the animator in the state Rebind
    // leaves it in.
    animator->Rebind();
    RecoveryAnimator(animator);
}

void ActorAnimatorAgent::SetBool(int id, bool v) {
    // Recorded even when no animator is in the list, which lets callers set state before the model
    // exists. The other setters follow the same order.
    Record(m_boolMap, id, v);
    ForEach([&](Engine::Animator& a) { a.SetBool(id, v); });
}

void ActorAnimatorAgent::SetInteger(int id, int v) {
    Record(m_intMap, id, v);
    ForEach([&](Engine::Animator& a) { a.SetInteger(id, v); });
}

void ActorAnimatorAgent::SetFloat(int id, float v) {
    Record(m_floatMap, id, v);
    ForEach([&](Engine::Animator& a) { a.SetFloat(id, v); });
}

// Triggers are consumed by the animator, so they are not remembered.
void ActorAnimatorAgent::SetTrigger(int id) {
    ForEach([&](Engine::Animator& a) { a.SetTrigger(id); });
}

void ActorAnimatorAgent::ResetTrigger(int id) {
    ForEach([&](Engine::Animator& a) { a.ResetTrigger(id); });
}

void ActorAnimatorAgent::SetSpeed(float speed) {
    m_speed = speed;
    ForEach([&](Engine::Animator& a) { a.SetSpeed(speed); });
}

void ActorAnimatorAgent::SetAnimCullingMode(Engine::AnimatorCullingMode mode) {
    m_cullingMode = mode;
    ForEach([&](Engine::Animator& a) { a.SetCullingMode(mode); });
}

// False also stands for an id that was never set; RecordedFloat answers 0 in the same way.
bool ActorAnimatorAgent::RecordedBool(int id) const {
    for (const auto& [key, v] : m_boolMap) {
        if (key == id) return v;
    }
    return false;
}

float ActorAnimatorAgent::RecordedFloat(int id) const {
    for (const auto& [key, v] : m_floatMap) {
        if (key == id) return v;
    }
    return 0;
}

void ActorAnimator::Awake() {
    GameActor* actor = OwnActor();
    // Picks up a model that was created before this component began to listen for ModelCreated.
    if (actor->NeedBindEntity() && actor->BindEntity) RefreshModelAnimator();
    AddEventListener(ActorEventType::ModelCreated, &ActorAnimator::OnModelCreatedEvent);
    AddEntityEventListener(EntityVisualEvent::ACTOR_DIE, &ActorAnimator::OnActorDie);
    AddEntityEventListener(EntityVisualEvent::ACTOR_BATTLE_LV_CHG, &ActorAnimator::OnBattleLvChange);
}

void ActorAnimator::OnBattleLvChange(int32_t) {
    if (ActorHooks::PlayUISound) ActorHooks::PlayUISound(kSoundHeroLevelUp);
    // If the animator is still the same, SetMainAnimator returns early, and the refresh then just
    // replays the recorded values.
    RefreshModelAnimator();
}

void ActorAnimator::RefreshModelAnimator() {
    GameActor* actor = OwnActor();
    BattleCore::ActorEntity* entity = actor ? actor->BindEntity : nullptr;
    if (!entity) return;
    const ActorEntityType type = entity->ActorType();
    // For other actor types the main animator is left as it is.
    if (type != ActorEntityType::eHero && type != ActorEntityType::eGridItem) return;
    ActorDisplayCmpt* display = actor->Display();
    ActorModelWidget* widget = display ? display->ModelGo() : nullptr;
    Engine::SceneObject* model = widget ? widget->ModeObject() : nullptr;
    // Without a model the old animator is let go, which also takes the event handler off it. The
    // recorded values stay for the next model.
    if (!model) {
        SetMainAnimator(nullptr);
        return;
    }
    Engine::Animator* animator = model->GetComponent<Engine::Animator>();
    if (!animator) return;
    SetMainAnimator(animator);
    animator->SetLogWarnings(false);
    m_agent.RecoveryAnimator(animator);
}

void ActorAnimator::SetMainAnimator(Engine::Animator* animator) {
    if (animator == m_mainAnimator.get()) return;
    if (Engine::Animator* old = m_mainAnimator.get()) {
        // The handler was added under this component as its key and captures it, so it must come
        // off before the component moves on or is destroyed.
        if (auto* events = old->sceneObject()->GetComponent<AnimEventBehaviour>()) events->RemoveEventHandle(this);
        m_agent.RmvAnimator(old);
    }
    m_mainAnimator = animator;
    if (!animator) return;
    auto* events = WukGame::DEngineUtil::AddBehaviour<AnimEventBehaviour>(animator->sceneObject());
    events->AddEventHandle(this, [this](int32_t eventId) { OnAnimEvent(eventId); });
    m_agent.AddAnimator(animator);
}

void ActorAnimator::OnDestroy() {
    // Passing null detaches the event handler; ClearAnimator then drops the animators that were
    // added to the agent by other callers.
    SetMainAnimator(nullptr);
    m_agent.ClearAnimator();
}

void ActorAnimator::SetInteger(int id, int value) {
    // The agent's own record is the one replayed onto new animators. The list kept here serves
    // GetInteger, so a value set directly on the agent does not show up there.
    m_agent.SetInteger(id, value);
    for (auto& [key, v] : m_intMap) {
        if (key == id) {
            v = value;
            return;
        }
    }
    m_intMap.emplace_back(id, value);
}

int ActorAnimator::GetInteger(int id) const {
    for (const auto& [key, v] : m_intMap) {
        if (key == id) return v;
    }
    return 0;
}

void ActorAnimator::SetAllAnimSpeed(float speed) {
    m_speed = speed;
    m_agent.SetSpeed(speed);
}

void ActorAnimator::PlayAniToEnd() {
    // One large step instead of many frames, so the animation is moved on within this call.
    if (Engine::Animator* a = m_mainAnimator.get()) a->Update(9999);
}

std::string ActorAnimator::GetAnimatorDebugName(const Engine::Animator* animator) {
    // A missing animator and one without a controller both give an empty name.
    if (!animator || !animator->runtimeAnimatorController()) return {};
    return animator->controllerName();
}

}  // namespace KyvGame
