/*
 * Moves engine transforms and line effects after simulated entities. Sync measures the distance to
 * the entity's new position, turns it into a speed and puts the binder in a shared pool; each pool
 * update then takes one step until the target is reached. Without smoothing, Sync writes at once
 * and the pool is not involved. The pool's list lives in PresentationStatics and holds raw
 * pointers, so a binder has to leave it before it dies, and m_inPool must agree with its place in
 * the list.
 */
#include "battle_client/actors/EntityTransformBinder.h"

#include <algorithm>
#include <cmath>

#include "battle/frame/Entity.h"
#include "battle_client/actors/PresentationStatics.h"
#include "battle_client/driver/BattleCoreDriver.h"
#include "core/services/ScriptBehaviour.h"
#include "engine/Time.h"

namespace WukGame {

using Engine::Vector3;
using KyvGame::BattleCoreUtil;
using KyvGame::PresentationStatics;

// The pool does not own its binders, so one destroyed while gliding has to take its pointer out.
EntityTransformBinder::~EntityTransformBinder() {
    if (m_inPool) EntityTransformBinderPool::RmvBinder(this);
}

void EntityTransformBinder::Create(BattleCore::EntityTransform* entityTrans, float smoothTime, bool isBullet) {
    m_entityTrans = entityTrans;
    m_smoothDurTime = smoothTime;
    m_isBullet = isBullet;
}

// A newly bound transform is placed at once rather than on the next Sync. The write goes to all
// bound transforms and moves m_pos to the entity, so a glide under way jumps to its end.
void EntityTransformBinder::AddTrans(Engine::Transform* trans) {
    if (!trans) return;
    m_listTrans.emplace_back(trans);
    if (m_entityTrans) SetTransformFromEntity();
}

void EntityTransformBinder::RmvTrans(Engine::Transform* trans) {
    std::erase_if(m_listTrans, [trans](const Engine::Ref<Engine::Transform>& t) { return t.get() == trans; });
}

// Snaps to the entity whatever the smoothing time; Sync is the call that glides.
void EntityTransformBinder::SyncInit() {
    if (m_listTrans.empty() || !m_entityTrans) return;
    SetTransformFromEntity();
}

void EntityTransformBinder::Sync() {
    if (m_listTrans.empty() || !m_entityTrans) return;
    if (m_smoothDurTime <= kNoSmoothTime) {
        SetTransformFromEntity();
        return;
    }
    const Vector3 target = BattleCoreUtil::TsToVec(m_entityTrans->position());
    // The speed covers the whole gap in one smoothing time: a gap of 5 over 0.05 s gives 100 units
    // per second. Another Sync during a glide computes it afresh from the position reached so far.
    m_smoothPosSpeed = (target - m_pos).magnitude() / m_smoothDurTime;
    if (!m_inPool) EntityTransformBinderPool::AddBinder(this);
}

bool EntityTransformBinder::UpdateTransformPos() {
    bool goOn = false;
    if (!m_listTrans.empty() && m_entityTrans) {
        const float step = m_smoothPosSpeed * Engine::Time::deltaTime();
        // The target is read again on each step while the speed stays as Sync left it, so an
        // entity that moves on is still followed.
        const Vector3 target = BattleCoreUtil::TsToVec(m_entityTrans->position());
        const Vector3 delta = target - m_pos;
        const float sqrDist = delta.sqrMagnitude();
        Vector3 next;
        // Comparing squares avoids a root on arrival, and taking the target itself prevents
        // overshoot and rounding drift.
        if (sqrDist <= step * step) {
            next = target;
        } else {
            const float dist = std::sqrt(sqrDist);
            const Vector3 dir = dist <= 0.00001f ? Vector3::zero() : delta / dist;
            next = m_pos + dir * step;
            goOn = true;
        }
        SetTransformPos(next);
    }
    // The flag drops here, while the list entry goes when the pool finishes its pass.
    if (!goOn) m_inPool = false;
    return goOn;
}

// Leaves the pool before the entity pointer is cleared. OnDestroy decides whether the last
// position is forgotten; the binder can be used again after another Create.
void EntityTransformBinder::Destroy() {
    if (m_inPool) EntityTransformBinderPool::RmvBinder(this);
    OnDestroy();
    m_chgCallBack = nullptr;
    m_listTrans.clear();
    m_entityTrans = nullptr;
    m_isBullet = false;
}

void EntityTransformBinder::SetTransformFromEntity() { SetTransformPos(BattleCoreUtil::TsToVec(m_entityTrans->position())); }

void EntityTransformBinder::SetTransformPos(const Vector3& pos) {
    Vector3 forward = BattleCoreUtil::TsToVec(m_entityTrans->forward());
    Vector3 scale = BattleCoreUtil::TsToVec(m_entityTrans->Scale());
    if (!m_isBullet) {
        // Actors always face the camera plane; a left-facing (or z-facing) actor is mirrored.
        scale.x *= forward.x > 0 ? 1.0f : -1.0f;
        forward = Vector3::forward();
    }
    DoSetTransformPos(pos, forward, scale);
    // The distance is taken from the last accepted position, so moves too small to count add up
    // until together they reach 1e-5 units. The callback runs after the transforms are written but
    // before m_pos changes, so Pos() still gives the old position inside it.
    if ((pos - m_pos).sqrMagnitude() >= kMinChangeSqr) {
        if (m_chgCallBack) m_chgCallBack();
        m_pos = pos;
    }
}

void EntityTransformBinder::DoSetTransformPos(const Vector3& pos, const Vector3& forward, const Vector3& scale) {
    for (const Engine::Ref<Engine::Transform>& ref : m_listTrans) {
        Engine::Transform* trans = ref.get();
        if (!trans) continue;
        // Height is dropped for display alone; m_pos keeps it, so it still counts in glide
        // distances and speeds.
        trans->SetPosition(Vector3(pos.x, 0, pos.z));
        trans->SetForward(forward);
        trans->SetLocalScale(scale);
    }
}

LineRenderTransformBinder::~LineRenderTransformBinder() {
    if (m_inPool) EntityTransformBinderPool::RmvBinder(this);
}

// Both ends start from where the entity is now, so the first glide has a true starting point.
// Entity mode is set even for a null entity, and owner targets are then ignored.
void LineRenderTransformBinder::Create(BattleCore::EntityTransform* entityTrans, float smoothTime) {
    m_entityTrans = entityTrans;
    m_smoothDurTime = smoothTime;
    if (entityTrans) {
        m_sourcePos = BattleCoreUtil::TsToVec(entityTrans->SourcePosition());
        m_destPos = BattleCoreUtil::TsToVec(entityTrans->position());
    }
    m_created = true;
    m_entityMode = true;
}

// Targets equal the current ends, so moving one end later leaves the other where it was.
void LineRenderTransformBinder::Create(Vector3 source, Vector3 dest, float smoothTime) {
    m_sourcePos = m_targetSourcePos = source;
    m_destPos = m_targetDestPos = dest;
    m_smoothDurTime = smoothTime;
    m_created = true;
    m_entityMode = false;
}

void LineRenderTransformBinder::SetTargetSourcePos(Vector3 pos) {
    SetTarget(pos, m_targetSourcePos, m_sourcePos, m_smoothSourceSpeed, m_reachSource);
}

void LineRenderTransformBinder::SetTargetDestPos(Vector3 pos) { SetTarget(pos, m_targetDestPos, m_destPos, m_smoothDestSpeed, m_reachDest); }

void LineRenderTransformBinder::SetTarget(Vector3 pos, Vector3& target, Vector3 current, float& speed, bool& reached) {
    if (!m_created || m_entityMode) return;
    target = pos;
    reached = false;
    if (m_smoothDurTime <= EntityTransformBinder::kNoSmoothTime) {
        // `target` refers to one of these two members, so the new position is already in the pair
        // being written.
        WriteEnds(m_targetSourcePos, m_targetDestPos);
        return;
    }
    speed = (pos - current).magnitude() / m_smoothDurTime;
    if (!m_inPool) EntityTransformBinderPool::AddBinder(this);
}

// An object for which no line controller is found is not bound at all.
void LineRenderTransformBinder::AddTrans(Engine::Transform* trans) {
    ILineRenderController* controller = trans ? DScriptBehaviour::GetLineRenderCmpt(trans->sceneObject(), true) : nullptr;
    if (!controller) return;
    m_listTrans.push_back(Bound{trans->sceneObject(), controller});
    if (m_entityMode && m_entityTrans) WriteEntityEnds();
}

// A null argument matches bindings whose object is already gone, so it clears those out.
void LineRenderTransformBinder::RmvTrans(Engine::Transform* trans) {
    std::erase_if(m_listTrans, [trans](const Bound& b) { return b.owner.get() == (trans ? trans->sceneObject() : nullptr); });
}

void LineRenderTransformBinder::WriteEntityEnds() {
    WriteEnds(BattleCoreUtil::TsToVec(m_entityTrans->SourcePosition()), BattleCoreUtil::TsToVec(m_entityTrans->position()));
}

void LineRenderTransformBinder::WriteEnds(Vector3 source, Vector3 dest) {
    m_sourcePos = source;
    m_destPos = dest;
    for (const Bound& b : m_listTrans) {
        // The controller is a raw pointer, so it is used only while the object it was found on
        // still exists.
        if (b.owner.get() && b.controller) b.controller->SetPosition(source, dest);
    }
}

void LineRenderTransformBinder::SyncInit() {
    if (m_entityMode && !m_listTrans.empty() && m_entityTrans) WriteEntityEnds();
}

// Follows the entity only; in owner mode the SetTarget calls start the glides instead.
void LineRenderTransformBinder::Sync() {
    if (!m_entityMode || m_listTrans.empty() || !m_entityTrans) return;
    if (m_smoothDurTime <= EntityTransformBinder::kNoSmoothTime) {
        WriteEntityEnds();
        return;
    }
    // Each end gets its own speed so that both arrive together: over 0.1 s, a source 1 unit away
    // moves at 10 per second and a destination 2 units away at 20.
    m_smoothSourceSpeed = (BattleCoreUtil::TsToVec(m_entityTrans->SourcePosition()) - m_sourcePos).magnitude() / m_smoothDurTime;
    m_smoothDestSpeed = (BattleCoreUtil::TsToVec(m_entityTrans->position()) - m_destPos).magnitude() / m_smoothDurTime;
    m_reachSource = false;
    m_reachDest = false;
    if (!m_inPool) EntityTransformBinderPool::AddBinder(this);
}

// Takes one step towards the target and reports arrival through `reached`. The last step returns
// the target itself, so an end lands exactly.
Vector3 LineRenderTransformBinder::SmoothPos(Vector3 current, Vector3 target, float speed, bool& reached) {
    const float step = speed * Engine::Time::deltaTime();
    const Vector3 delta = target - current;
    const float sqrDist = delta.sqrMagnitude();
    if (sqrDist <= step * step) {
        reached = true;
        return target;
    }
    reached = false;
    const float dist = std::sqrt(sqrDist);
    return current + (dist <= 0.00001f ? Vector3::zero() : delta / dist) * step;
}

bool LineRenderTransformBinder::UpdateTransformPos() {
    // The first binding decides for the whole line: once its object is gone the glide stops.
    if (m_listTrans.empty() || !m_listTrans.front().owner.get()) {
        m_inPool = false;
        return false;
    }
    const bool entity = m_entityMode && m_entityTrans;
    Vector3 source = m_sourcePos, dest = m_destPos;
    // An end that has arrived keeps its place until a new Sync or target clears its flag, even if
    // the entity moves meanwhile.
    if (!m_reachSource) {
        const Vector3 target = entity ? BattleCoreUtil::TsToVec(m_entityTrans->SourcePosition()) : m_targetSourcePos;
        source = SmoothPos(m_sourcePos, target, m_smoothSourceSpeed, m_reachSource);
    }
    if (!m_reachDest) {
        const Vector3 target = entity ? BattleCoreUtil::TsToVec(m_entityTrans->position()) : m_targetDestPos;
        dest = SmoothPos(m_destPos, target, m_smoothDestSpeed, m_reachDest);
    }
    WriteEnds(source, dest);
    const bool goOn = !(m_reachSource && m_reachDest);
    if (!goOn) m_inPool = false;
    return goOn;
}

void LineRenderTransformBinder::Destroy() {
    if (m_inPool) EntityTransformBinderPool::RmvBinder(this);
    m_listTrans.clear();
    m_entityTrans = nullptr;
    m_created = false;
}

// Does not look for duplicates; callers test m_inPool first, since a binder listed twice would
// step twice per pass.
void EntityTransformBinderPool::AddBinder(IEntityTransformBinder* binder) {
    if (!binder) return;
    binder->m_inPool = true;
    PresentationStatics::Get().m_listBinder.push_back(binder);
}

void EntityTransformBinderPool::RmvBinder(IEntityTransformBinder* binder) {
    PresentationStatics& s = PresentationStatics::Get();
    binder->m_inPool = false;
    auto it = std::find(s.m_listBinder.begin(), s.m_listBinder.end(), binder);
    if (it == s.m_listBinder.end()) return;
    // During a pass the slot is emptied rather than erased, because erasing would shift later
    // binders down and the index loop would skip one.
    if (s.m_inBinderPass) {
        *it = nullptr;
    } else {
        s.m_listBinder.erase(it);
    }
    // A binder queued for removal may be destroyed before the pass ends, so its pointer is dropped
    // from that queue too.
    std::erase(s.m_listToDel, binder);
}

void EntityTransformBinderPool::Update() {
    PresentationStatics& s = PresentationStatics::Get();
    s.m_inBinderPass = true;
    // Walks by index and reads the size each time, since a change callback may add binders and
    // reallocate the list. Those added during the pass are stepped in it as well.
    for (size_t i = 0; i < s.m_listBinder.size(); ++i) {
        IEntityTransformBinder* binder = s.m_listBinder[i];
        if (binder && !binder->UpdateTransformPos()) s.m_listToDel.push_back(binder);
    }
    s.m_inBinderPass = false;
    for (IEntityTransformBinder* binder : s.m_listToDel) std::erase(s.m_listBinder, binder);
    s.m_listToDel.clear();
    // Clears the slots that RmvBinder emptied during the pass.
    std::erase(s.m_listBinder, nullptr);
}

// Skips emptied slots, so the count is also right in the middle of a pass.
size_t EntityTransformBinderPool::Count() {
    const auto& list = PresentationStatics::Get().m_listBinder;
    return static_cast<size_t>(std::count_if(list.begin(), list.end(), [](auto* b) { return b != nullptr; }));
}

}  // namespace WukGame
