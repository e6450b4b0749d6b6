/*
 * Gives components access to their actor's events and frame timers, and runs the pool that starts
 * them. A pushed component waits in the start list until the pool's Update calls its Start, moves
 * it to the started list and creates the timers it asked for. Before that, the Request methods
 * only set flags; afterwards they create timers at once. Both lists are threaded through the
 * component's own m_prev and m_next, so a component can be in only one of them at a time.
 */
#include "battle_client/actors/ActorCmpt.h"

#include <string>

#include "battle_client/actors/GameActor.h"

namespace KyvGame {

Engine::Vector3 ActorCmpt::Position() const { return m_actor ? m_actor->Position() : Engine::Vector3::zero(); }

std::string ActorCmpt::ActorName() const { return m_actor ? m_actor->GetActorName() : std::string(); }

void ActorCmpt::AddEventListener(ActorEventType type, ActorEventCallback callback) {
    if (m_actor) m_actor->Event().AddEventListener(static_cast<int32_t>(type), std::move(callback), this);
}

void ActorCmpt::AddEntityEventListener(int32_t eventId, ActorEventCallback callback) {
    if (m_actor) m_actor->EntityEvent().AddEventListener(eventId, std::move(callback), this);
}

void ActorCmpt::RemoveEntityEventListener(int32_t eventId, const ActorEventCallback& callback) {
    if (m_actor) m_actor->EntityEvent().RemoveEventListener(eventId, callback);
}

void ActorCmpt::RequestOnceUpdate() {
    if (!m_callStart) {
        m_needOnceUpdate = true;
        return;
    }
    // A live timer already calls Update, so a second one would run it twice in a frame.
    if (GameTimer::IsNull(m_updateTimer)) {
        m_updateTimer = GameTimerMgr::Instance().CreateOnceFrameTimer(CmptName(), [this] { Update(); });
    }
}

void ActorCmpt::RequestLoopUpdate() {
    if (!m_callStart) {
        m_needLoopUpdate = true;
        return;
    }
    if (GameTimer::IsNull(m_updateTimer)) {
        m_updateTimer = GameTimerMgr::Instance().CreateLoopFrameTimer(CmptName(), [this] { Update(); });
    }
}

void ActorCmpt::RequestLoopLateUpdate() {
    if (!m_callStart) {
        m_needLoopLateUpdate = true;
        return;
    }
    if (GameTimer::IsNull(m_lateUpdateTimer)) {
        m_lateUpdateTimer = GameTimerMgr::Instance().CreateLoopFrameLateTimer(CmptName(), [this] { LateUpdate(); });
    }
}

void ActorCmpt::StopLoopUpdate() {
    if (!m_callStart) {
        m_needLoopUpdate = false;
        return;
    }
    // Only the Update timer ends here; a late update loop keeps running.
    GameTimerMgr::Instance().DestroyTimer(m_updateTimer);
    m_updateTimer = {};
}

void ActorCmptPool::PushHead(ActorCmpt*& head, ActorCmpt* cmpt) {
    cmpt->m_prev = nullptr;
    cmpt->m_next = head;
    if (head) head->m_prev = cmpt;
    head = cmpt;
}

void ActorCmptPool::Unlink(ActorCmpt*& head, ActorCmpt* cmpt) {
    if (cmpt->m_prev) {
        cmpt->m_prev->m_next = cmpt->m_next;
    } else if (head == cmpt) {
        // A component in neither list has no neighbours and is not the head, so unlinking it
        // changes nothing. FreeCmpt relies on this when a component is freed inside its own Start.
        head = cmpt->m_next;
    }
    if (cmpt->m_next) cmpt->m_next->m_prev = cmpt->m_prev;
    cmpt->m_prev = cmpt->m_next = nullptr;
}

void ActorCmptPool::Push(ActorCmpt* cmpt) { PushHead(m_listStartCmptHead, cmpt); }

void ActorCmptPool::FreeCmpt(std::unique_ptr<ActorCmpt> cmpt) {
    if (!cmpt || cmpt->m_destroy) return;
    cmpt->m_destroy = true;
    if (!cmpt->m_callStart) {
        Unlink(m_listStartCmptHead, cmpt.get());
    } else {
        Unlink(m_listCmptHead, cmpt.get());
        GameTimerMgr::Instance().DestroyTimer(cmpt->m_updateTimer);
        GameTimerMgr::Instance().DestroyTimer(cmpt->m_lateUpdateTimer);
        cmpt->m_updateTimer = {};
        cmpt->m_lateUpdateTimer = {};
    }
    cmpt->m_actor = nullptr;
    m_freed.push_back(std::move(cmpt));
    // Outside a pass the object is deleted here. During a pass it stays in m_freed until Update
    // has finished, because its Start may still be on the call stack.
    if (!m_inPass) m_freed.clear();
}

void ActorCmptPool::CreateTimers(ActorCmpt& cmpt) {
    GameTimerMgr& timers = GameTimerMgr::Instance();
    // Loop and once share m_updateTimer, so the loop wins when both were asked for.
    if (cmpt.m_needLoopUpdate) {
        cmpt.m_updateTimer = timers.CreateLoopFrameTimer(cmpt.CmptName(), [c = &cmpt] { c->Update(); });
    } else if (cmpt.m_needOnceUpdate) {
        cmpt.m_updateTimer = timers.CreateOnceFrameTimer(cmpt.CmptName(), [c = &cmpt] { c->Update(); });
    }
    if (cmpt.m_needLoopLateUpdate) {
        cmpt.m_lateUpdateTimer = timers.CreateLoopFrameLateTimer(cmpt.CmptName(), [c = &cmpt] { c->LateUpdate(); });
    }
}

void ActorCmptPool::Update() {
    m_inPass = true;
    // The head is read again each round, so a component pushed by another's Start is started in
    // this same pass, newest first.
    while (ActorCmpt* cmpt = m_listStartCmptHead) {
        Unlink(m_listStartCmptHead, cmpt);
        cmpt->Start();
        // Set only after Start returns, so requests made inside Start become flags that
        // CreateTimers then turns into timers.
        cmpt->m_callStart = true;
        if (cmpt->m_destroy) continue;
        PushHead(m_listCmptHead, cmpt);
        CreateTimers(*cmpt);
    }
    m_inPass = false;
    m_freed.clear();
}

size_t ActorCmptPool::WaitingCount() const {
    size_t n = 0;
    for (ActorCmpt* c = m_listStartCmptHead; c; c = c->m_next) ++n;
    return n;
}

size_t ActorCmptPool::StartedCount() const {
    size_t n = 0;
    for (ActorCmpt* c = m_listCmptHead; c; c = c->m_next) ++n;
    return n;
}

// Forgets the listed components without deleting them; only those in m_freed are destroyed.
void ActorCmptPool::ResetForTests() {
    m_listCmptHead = nullptr;
    m_listStartCmptHead = nullptr;
    m_freed.clear();
    m_inPass = false;
}

}  // namespace KyvGame
