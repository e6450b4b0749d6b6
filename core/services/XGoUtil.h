#pragma once

#include <string_view>

#include "engine/SceneObject.h"

namespace WukGame {

// Scene-object chores.
class XGoUtil {
public:
    // The object's T, added when it has none.
    template <class T>
    static T* AddBehaviour(Engine::SceneObject* go) {
        if (go == nullptr) return nullptr;
        T* c = go->GetComponent<T>();
        return c != nullptr ? c : go->AddComponent<T>();
    }
    // Always a new T.
    template <class T>
    static T* AppendBehaviour(Engine::SceneObject* go) {
        return go != nullptr ? go->AddComponent<T>() : nullptr;
    }
    // Destroys every T of the object.
    template <class T>
    static void RemoveBehaviour(Engine::SceneObject* go) {
        if (go == nullptr) return;
        for (T* c : go->GetComponents<T>()) Engine::Destroy(c);
    }

    // Depth first, pre-order, the transform itself first.
    static Engine::Transform* FindTransformInAllChildren(Engine::Transform* transform, std::string_view strName);
    // The object and all its descendants.
    static void SetLayer(Engine::SceneObject* go, int layer);
    // Activates only when the wish differs from the object's state in the hierarchy.
    static void SetGoActive(Engine::SceneObject* go, bool active);
};

}  // namespace WukGame
