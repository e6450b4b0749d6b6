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

namespace detail {
// Self first, then each parent; stops when fn returns false.
template <class T, class Fn>
void ForHeldInParent(const SceneObject* from, bool includeInactive, Fn&& fn) {
    for (const SceneObject* o = from; o;) {
        if (includeInactive || o->activeInHierarchy())
            for (size_t i = 0, n = o->componentCount(); i < n; ++i)
                if (T* t = HeldCast<T>(o->GetComponentAt(i)); t && !fn(t)) return;
        const Transform* p = o->transform()->parent();
        o = p ? p->sceneObject() : nullptr;
    }
}
}  // namespace detail

// GetComponentInParent<T> and GetComponentsInParent<T> through the same held casts.
template <class T>
T* HeldComponentInParent(const SceneObject* from, bool includeInactive = false) {
    T* found = nullptr;
    detail::ForHeldInParent<T>(from, includeInactive, [&](T* t) {
        found = t;
        return false;
    });
    return found;
}

template <class T>
std::vector<T*> HeldComponentsInParent(const SceneObject* from, bool includeInactive = false) {
    std::vector<T*> out;
    detail::ForHeldInParent<T>(from, includeInactive, [&](T* t) {
        out.push_back(t);
        return true;
    });
    return out;
}

// dynamic_cast of one whole component through the held casts.
template <class T, class From>
T* HeldCastOf(From* c) {
    return detail::HeldCast<T>(c);
}

}  // namespace Engine
