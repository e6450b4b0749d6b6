#pragma once

// A reference to an actor that keeps it allocated. The registry frees a destroyed actor once no
// reference holds it any more, so whatever outlives an actor's destruction (a bullet of a dead
// caster, a buff it cast, a rule loop it started) still reads it as the battle's results expect.
// Plain pointers to actors are for within a call; a pointer kept across frames is an ActorRef.
// An object the actor owns keeps a plain pointer to it: a reference would keep it for ever.
//
// The references go through a small record of their own, so that one released after its battle
// has freed every actor (a pooled object torn down late) finds the record, not freed memory.
// The last reference to let go of a destroyed actor tells the registry, which then walks only the
// actors just let go of, not every destroyed one each frame.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

namespace BattleCore {

class ActorEntity;

struct ActorHold {
    ActorEntity* actor;  // none once the actor is freed
    // Set by the registry while the destroyed actor waits for its last reference to go: the list it
    // joins then (once: cleared as it joins).
    std::vector<ActorEntity*>* lastLetGo = nullptr;
};

const std::shared_ptr<ActorHold>& HoldOf(ActorEntity* actor);
// The last reference let go of a destroyed actor the registry waits on.
void TellLastLetGo(ActorHold& hold);

class ActorRef {
public:
    ActorRef() = default;
    ActorRef(std::nullptr_t) {}
    ActorRef(ActorEntity* actor) {
        if (actor) m_hold = HoldOf(actor);
    }
    ActorRef(const ActorRef&) = default;
    ActorRef(ActorRef&& other) noexcept : m_hold(std::move(other.m_hold)) {}
    ~ActorRef() { Drop(); }

    ActorRef& operator=(const ActorRef& other) {
        if (other.m_hold != m_hold) {
            Drop();
            m_hold = other.m_hold;
        }
        return *this;
    }
    ActorRef& operator=(ActorRef&& other) noexcept {
        if (this != &other) {
            Drop();
            m_hold = std::move(other.m_hold);
        }
        return *this;
    }
    ActorRef& operator=(ActorEntity* actor) {
        if (actor != get()) {
            Drop();
            if (actor) m_hold = HoldOf(actor);
        }
        return *this;
    }
    ActorRef& operator=(std::nullptr_t) {
        Drop();
        return *this;
    }

    ActorEntity* get() const { return m_hold ? m_hold->actor : nullptr; }
    operator ActorEntity*() const { return get(); }
    ActorEntity* operator->() const { return get(); }
    ActorEntity& operator*() const { return *get(); }

private:
    void Drop() {
        // Two: this reference and the actor's own share.
        if (m_hold && m_hold->lastLetGo && m_hold.use_count() == 2) TellLastLetGo(*m_hold);
        m_hold.reset();
    }

    std::shared_ptr<ActorHold> m_hold;
};

}  // namespace BattleCore
