#pragma once

// A reference to an actor that keeps it allocated. The registry frees a destroyed actor once no
// reference holds it any more, so whatever outlives an actor's destruction (a bullet of a dead
// caster, a buff it cast, a rule loop it started) still reads it as the battle's results expect.
// Plain pointers to actors are for within a call; a pointer kept across frames is an ActorRef.
// An object the actor owns keeps a plain pointer to it: a reference would keep it for ever.
//
// The references go through a small record of their own, so that one released after its battle
// has freed every actor (a pooled object torn down late) finds the record, not freed memory.

#include <cstddef>
#include <cstdint>
#include <memory>

namespace BattleCore {

class ActorEntity;

struct ActorHold {
    ActorEntity* actor;  // none once the actor is freed
};

const std::shared_ptr<ActorHold>& HoldOf(ActorEntity* actor);

class ActorRef {
public:
    ActorRef() = default;
    ActorRef(std::nullptr_t) {}
    ActorRef(ActorEntity* actor) {
        if (actor) m_hold = HoldOf(actor);
    }

    ActorRef& operator=(ActorEntity* actor) {
        if (actor != get()) m_hold = actor ? HoldOf(actor) : nullptr;
        return *this;
    }
    ActorRef& operator=(std::nullptr_t) {
        m_hold.reset();
        return *this;
    }

    ActorEntity* get() const { return m_hold ? m_hold->actor : nullptr; }
    operator ActorEntity*() const { return get(); }
    ActorEntity* operator->() const { return get(); }
    ActorEntity& operator*() const { return *get(); }

private:
    std::shared_ptr<ActorHold> m_hold;
};

}  // namespace BattleCore
