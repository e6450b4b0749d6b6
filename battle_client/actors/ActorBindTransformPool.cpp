/*
 * Keeps one shared list of rider-to-mount agents and, on LateLoop, has each agent whose two
 * transforms still exist line the rider up with the mount again. The list owns the agents and
 * CreateBindTransform hands out a plain pointer, so a caller must drop that pointer after
 * DestroyBindTranform or Clear.
 */
#include "battle_client/actors/ActorBindTransformPool.h"

#include <algorithm>

#include "core/services/DTransform.h"

namespace KyvGame {

void ActorBindTransformAgent::SetBindTransform(Engine::Transform* tranActorBind, Engine::Transform* transHorseBind) {
    m_tranActorBind = tranActorBind;
    m_transHorseBind = transHorseBind;
}

void ActorBindTransformAgent::LateUpdate() {
    if (IsValid()) WukGame::DTransform::BindTransform(m_tranActorBind.get(), m_transHorseBind.get());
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
    // The search compares addresses without reading through agent, so null matches no entry and
    // leaves the list unchanged.
    if (it == list.end() || (*it)->m_destroy) return;
    list.erase(it);
}

void ActorBindTransformPool::LateLoop() {
    for (const auto& agent : List()) agent->LateUpdate();
}

}  // namespace KyvGame
