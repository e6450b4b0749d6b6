#include "battle_client/actors/ActorBindTransformPool.h"

#include <algorithm>

namespace KyvGame {

void ActorBindTransformAgent::SetBindTransform(Engine::Transform* tranActorBind, Engine::Transform* transHorseBind) {
    m_tranActorBind = tranActorBind;
    m_transHorseBind = transHorseBind;
}

void ActorBindTransformAgent::LateUpdate() {
    Engine::Transform* rider = m_tranActorBind.get();
    Engine::Transform* mount = m_transHorseBind.get();
    Engine::Transform* parent = rider ? rider->parent() : nullptr;
    if (!IsValid() || parent == nullptr) return;
    // The rider's bind point in its parent's space decides where the parent must stand.
    const Engine::Quaternion rot = mount->rotation() * Engine::Quaternion::Euler(90, 0, 0);
    parent->SetRotation(rot * Engine::Quaternion::Inverse(rider->localRotation()));
    const Engine::Vector3 offset = rider->position() - parent->position();
    parent->SetPosition(mount->position() - offset);
}

std::vector<std::unique_ptr<ActorBindTransformAgent>>& ActorBindTransformPool::List() {
    static std::vector<std::unique_ptr<ActorBindTransformAgent>> list;
    return list;
}

ActorBindTransformAgent* ActorBindTransformPool::CreateBindTransform() {
    List().push_back(std::make_unique<ActorBindTransformAgent>());
    return List().back().get();
}

void ActorBindTransformPool::DestroyBindTranform(ActorBindTransformAgent* agent) {
    auto& list = List();
    auto it = std::find_if(list.begin(), list.end(), [agent](const auto& a) { return a.get() == agent; });
    if (it == list.end() || (*it)->m_destroy) return;
    list.erase(it);
}

void ActorBindTransformPool::LateLoop() {
    for (const auto& agent : List()) agent->LateUpdate();
}

}  // namespace KyvGame
