#pragma once

// Rider-to-mount bindings, re-applied once per frame from the actor manager's late update.

#include <memory>
#include <vector>

#include "engine/Object.h"
#include "engine/SceneObject.h"

namespace KyvGame {

class ActorBindTransformAgent {
public:
    void SetBindTransform(Engine::Transform* tranActorBind, Engine::Transform* transHorseBind);
    bool IsValid() const { return m_tranActorBind.get() != nullptr && m_transHorseBind.get() != nullptr; }
    // Moves and turns the rider's parent so that its bind point sits on the mount's bind point with the
    // mount's rotation, turned a quarter about its own x axis.
    void LateUpdate();

    bool m_destroy = false;
    Engine::Ref<Engine::Transform> m_tranActorBind;
    Engine::Ref<Engine::Transform> m_transHorseBind;
};

class ActorBindTransformPool {
public:
    static ActorBindTransformAgent* CreateBindTransform();
    static int BindCount() { return static_cast<int>(List().size()); }
    // Only the first call for an agent removes (and deletes) it.
    static void DestroyBindTranform(ActorBindTransformAgent* agent);
    static void LateLoop();
    static void Clear() { List().clear(); }

private:
    static std::vector<std::unique_ptr<ActorBindTransformAgent>>& List();
};

}  // namespace KyvGame
