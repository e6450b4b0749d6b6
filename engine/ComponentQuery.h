#pragma once

#include <vector>

#include "engine/detail/HeldCast.h"

namespace Engine {

// GetComponentsInChildren<T> for the frame's hot paths: each concrete type is cast once, not once per
// component. Only for whole objects (not from a component's constructor or destructor).
template <class T>
std::vector<T*> HeldComponentsInChildren(const SceneObject* root, bool includeInactive = false) {
    std::vector<T*> out;
    root->VisitPreOrder(includeInactive, [&](const SceneObject* o) {
        for (size_t i = 0, n = o->componentCount(); i < n; ++i)
            if (T* t = detail::HeldCast<T>(o->GetComponentAt(i))) out.push_back(t);
        return true;
    });
    return out;
}

}  // namespace Engine
