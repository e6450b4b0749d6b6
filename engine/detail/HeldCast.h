#pragma once

#include <cstddef>
#include <cstdint>
#include <type_traits>
#include <typeinfo>

#include "engine/SceneObject.h"

namespace Engine::detail {

// dynamic_cast of a whole component, its answer kept per concrete type: the runtime's walk of the
// class graph compares type names, and the frame asks a few kinds of every component of a window.
// The answer (a fixed offset, or none) depends on the concrete type alone. Not for an object under
// construction or destruction, whose type is then one of its bases.
template <class T, class From>
T* HeldCast(From* c) {
    if constexpr (std::is_base_of_v<T, From>) {
        return c;
    } else {
        struct Slot {
            const std::type_info* type;
            std::ptrdiff_t offset;  // PTRDIFF_MIN: not a T
        };
        static thread_local Slot slots[64] = {};
        if (c == nullptr) return nullptr;
        const std::type_info* type = &typeid(*c);
        Slot& slot = slots[(reinterpret_cast<uintptr_t>(type) * 0x9E3779B97F4A7C15ull) >> 58];
        if (slot.type != type) {
            T* cast = dynamic_cast<T*>(c);
            slot = {type, cast ? reinterpret_cast<char*>(cast) - reinterpret_cast<char*>(c) : PTRDIFF_MIN};
            return cast;
        }
        if (slot.offset == PTRDIFF_MIN) return nullptr;
        return reinterpret_cast<T*>(reinterpret_cast<char*>(c) + slot.offset);
    }
}

// GetComponent<T> through HeldCast (an object's components are whole while it holds them).
template <class T>
T* HeldComponent(const SceneObject* o) {
    for (size_t i = 0, n = o->componentCount(); i < n; ++i)
        if (T* t = HeldCast<T>(o->GetComponentAt(i))) return t;
    return nullptr;
}

}  // namespace Engine::detail
