/*
 * Keeps an actor's control states as objects in an array indexed by state id, and switches them on
 * and off. SetState and ClrState find the object and call Enter or Leave, which act only when
 * m_running changes, then run the subclass hook and send a visual event. An id out of range or
 * without an object is ignored, so InitAllState has to run before a state can take effect.
 */
#include "battle/buff/BuffState.h"

#include "battle/actor/ActorEntity.h"
#include "battle/frame/BattleContext.h"
#include "battle/schema/Buff.h"

namespace BattleCore {

BattleContext& BuffState::Context() const { return m_actor->Context(); }

// A second Enter while running is dropped whole: after Enter(2), Enter(5) leaves Param() at 2. The
// flag is set before the hook, so a nested Enter returns at once.
void BuffState::Enter(FP param) {
    if (m_running) return;
    m_param = param;
    m_running = true;
    OnEnter(param);
    SendVisual();
}

void BuffState::Leave() {
    if (!m_running) return;
    m_running = false;
    OnLeave();
    SendVisual();
}

// The event carries the state id but not whether the state began or ended, so m_running has to be
// updated before this call.
void BuffState::SendVisual() {
    constexpr auto kId = static_cast<int32_t>(EntityVisualEvent::ACTOR_BUFF_STATE_CHANGE);
    auto* param = m_actor->Context().EventParamCache().CreateEventParam<EntityBuffStateChangeParam>(kId);
    param->buffStateId = m_buffStateId;
    m_actor->SendVisualEvent(kId, param, false, false);
}

void BuffStateStun::OnEnter(FP /*param*/) { ActorEntityEventHelper::SendStateEvent(m_actor, ActorStateEvent::Actor_Enter_Stun); }

void BuffStateStun::OnLeave() { ActorEntityEventHelper::SendStateEvent(m_actor, ActorStateEvent::Actor_Finish_Stun); }

void BuffStateMgr::InitAllState(ActorEntity* actor) {
    constexpr auto kStun = static_cast<size_t>(BuffStateID::BUFF_STATE_STUN);
    constexpr auto kInvisible = static_cast<size_t>(BuffStateID::BUFF_STATE_INVISIBLE);
    constexpr auto kHeroFrost = static_cast<size_t>(BuffStateID::BUFF_STATE_HERO_FROST);
    m_allState[kStun] = std::make_unique<BuffStateStun>(actor, static_cast<int32_t>(kStun));
    // The plain BuffState has empty hooks, so these two states send the visual event and no state
    // event.
    m_allState[kInvisible] = std::make_unique<BuffState>(actor, static_cast<int32_t>(kInvisible));
    m_allState[kHeroFrost] = std::make_unique<BuffState>(actor, static_cast<int32_t>(kHeroFrost));
}

void BuffStateMgr::SetState(int32_t stateId, FP param) {
    if (stateId < 0 || stateId >= kStateCount) return;
    if (BuffState* s = m_allState[static_cast<size_t>(stateId)].get()) s->Enter(param);
}

void BuffStateMgr::ClrState(int32_t stateId) {
    if (stateId < 0 || stateId >= kStateCount) return;
    if (BuffState* s = m_allState[static_cast<size_t>(stateId)].get()) s->Leave();
}

void BuffStateMgr::Destroy() {
    for (auto& s : m_allState) {
        if (!s) continue;
        // Leave comes first so that a running state still sends its end events; the objects stay
        // in the array.
        s->Leave();
        s->Destroy();
    }
}

bool BuffStateMgr::GetStateParamFromVisual(int32_t stateId, float& param) const {
    // Zeroed first, so that a false return leaves 0 in param.
    param = 0;
    if (stateId < 0 || stateId >= kStateCount) return false;
    const BuffState* s = m_allState[static_cast<size_t>(stateId)].get();
    if (!s || !s->IsRunning()) return false;
    param = s->Param().AsFloat();
    return true;
}

}  // namespace BattleCore
