#include "battle_client/actors/EntityTransformBinder.h"

#include <algorithm>

#include "battle/frame/Entity.h"
#include "battle_client/actors/PresentationStatics.h"
#include "battle_client/driver/BattleCoreDriver.h"
#include "engine/Time.h"

namespace WukGame {

using Engine::Vector3;
using KyvGame::BattleCoreUtil;
using KyvGame::PresentationStatics;

EntityTransformBinder::~EntityTransformBinder() {
    if (m_inPool) EntityTransformBinderPool::RmvBinder(this);
}

void EntityTransformBinder::Create(BattleCore::EntityTransform* entityTrans, float smoothTime, bool isBullet) {
    m_entityTrans = entityTrans;
    m_smoothDurTime = smoothTime;
    m_isBullet = isBullet;
}

void EntityTransformBinder::AddTrans(Engine::Transform* trans) {
    if (!trans) return;
    m_listTrans.emplace_back(trans);
    if (m_entityTrans) SetTransformFromEntity();
}

void EntityTransformBinder::RmvTrans(Engine::Transform* trans) {
    std::erase_if(m_listTrans, [trans](const Engine::Ref<Engine::Transform>& t) { return t.get() == trans; });
}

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
    m_smoothPosSpeed = (target - m_pos).magnitude() / m_smoothDurTime;
    if (!m_inPool) EntityTransformBinderPool::AddBinder(this);
}

bool EntityTransformBinder::UpdateTransformPos() {
    bool goOn = false;
    if (!m_listTrans.empty() && m_entityTrans) {
        const float step = m_smoothPosSpeed * Engine::Time::deltaTime();
        const Vector3 target = BattleCoreUtil::TsToVec(m_entityTrans->position());
        const Vector3 delta = target - m_pos;
        const float sqrDist = delta.sqrMagnitude();
        Vector3 next;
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
    if (!goOn) m_inPool = false;
    return goOn;
}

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
    if ((pos - m_pos).sqrMagnitude() >= kMinChangeSqr) {
        if (m_chgCallBack) m_chgCallBack();
        m_pos = pos;
    }
}

void EntityTransformBinder::DoSetTransformPos(const Vector3& pos, const Vector3& forward, const Vector3& scale) {
    for (const Engine::Ref<Engine::Transform>& ref : m_listTrans) {
        Engine::Transform* trans = ref.get();
        if (!trans) continue;
        trans->SetPosition(Vector3(pos.x, 0, pos.z));
        trans->SetForward(forward);
        trans->SetLocalScale(scale);
    }
}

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
    if (s.m_inBinderPass) {
        *it = nullptr;
    } else {
        s.m_listBinder.erase(it);
    }
    std::erase(s.m_listToDel, binder);
}

void EntityTransformBinderPool::Update() {
    PresentationStatics& s = PresentationStatics::Get();
    s.m_inBinderPass = true;
    for (size_t i = 0; i < s.m_listBinder.size(); ++i) {
        IEntityTransformBinder* binder = s.m_listBinder[i];
        if (binder && !binder->UpdateTransformPos()) s.m_listToDel.push_back(binder);
    }
    s.m_inBinderPass = false;
    for (IEntityTransformBinder* binder : s.m_listToDel) std::erase(s.m_listBinder, binder);
    s.m_listToDel.clear();
    std::erase(s.m_listBinder, nullptr);
}

size_t EntityTransformBinderPool::Count() {
    const auto& list = PresentationStatics::Get().m_listBinder;
    return static_cast<size_t>(std::count_if(list.begin(), list.end(), [](auto* b) { return b != nullptr; }));
}

}  // namespace WukGame
