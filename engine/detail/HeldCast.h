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
    } else if constexpr (std::is_same_v<T, Behaviour> && std::is_same_v<From, Component>) {
        return c && c->IsBehaviour() ? static_cast<Behaviour*>(c) : nullptr;
    } else {
        struct Slot {
            const std::type_info* type;
            std::ptrdiff_t offset;  // PTRDIFF_MIN: not a T
        };
        // A window holds tens of concrete types: a few probes keep them from evicting each other.
        constexpr int kSlotBits = 8, kProbes = 4;
        static thread_local Slot slots[1 << kSlotBits] = {};
        if (c == nullptr) return nullptr;
        const std::type_info* type = &typeid(*c);
        const size_t home = (reinterpret_cast<uintptr_t>(type) * 0x9E3779B97F4A7C15ull) >> (64 - kSlotBits);
        Slot* slot = nullptr;
        for (size_t probe = 0; probe < kProbes; ++probe) {
            Slot& s = slots[(home + probe) & ((1 << kSlotBits) - 1)];
            if (s.type == type) {
                if (s.offset == PTRDIFF_MIN) return nullptr;
                return reinterpret_cast<T*>(reinterpret_cast<char*>(c) + s.offset);
            }
            if (!slot && !s.type) slot = &s;
        }
        if (!slot) slot = &slots[home];  // all probed slots taken: the home slot is given up
        T* cast = dynamic_cast<T*>(c);
        *slot = {type, cast ? reinterpret_cast<char*>(cast) - reinterpret_cast<char*>(c) : PTRDIFF_MIN};
        return cast;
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
