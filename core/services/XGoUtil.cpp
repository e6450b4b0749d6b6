/*
 * Searches and changes scene-object trees by recursing through the children of each transform,
 * with null accepted as "nothing to do".
 */
#include "core/services/XGoUtil.h"

namespace WukGame {

Engine::Transform* XGoUtil::FindTransformInAllChildren(Engine::Transform* transform, std::string_view strName) {
    if (transform == nullptr) return nullptr;
    if (transform->sceneObject()->name() == strName) return transform;
    for (int i = 0; i < transform->childCount(); ++i)
        if (Engine::Transform* hit = FindTransformInAllChildren(transform->GetChild(i), strName)) return hit;
    return nullptr;
}

void XGoUtil::SetLayer(Engine::SceneObject* go, int layer) {
    if (go == nullptr) return;
    go->SetLayer(layer);
    Engine::Transform* t = go->transform();
    for (int i = 0; i < t->childCount(); ++i) SetLayer(t->GetChild(i)->sceneObject(), layer);
}

void XGoUtil::SetGoActive(Engine::SceneObject* go, bool active) {
    if (go == nullptr) return;
    // When the hierarchy state already matches, the object's own flag is left as it is.
    if (go->activeInHierarchy() != active) go->SetActive(active);
}

}  // namespace WukGame
