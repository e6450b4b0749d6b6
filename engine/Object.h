#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <vector>

#include <nlohmann/json_fwd.hpp>

namespace Engine {

class Object;
class LoadContext;
class RefMap;

// Thrown when game code reaches through a handle whose object is gone: the managed original raised a
// null reference here, and the callback boundary reports it the same way.
class NullReferenceError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

struct FieldInfo {
    std::string name;
    // Reads the authored value of a template or asset document.
    std::function<void(Object&, const nlohmann::json&, LoadContext&)> read;
    // Points references at the copies after an instantiation; empty for plain values.
    std::function<void(Object&, const RefMap&)> remap;
};

// Run-time type of engine objects: a name for documents, a base for "T or subclass" look-ups, a factory
// for documents, a copier for instantiation and the authored fields.
struct TypeInfo {
    std::string name;
    const TypeInfo* base = nullptr;
    std::function<std::unique_ptr<Object>()> create;
    std::function<std::unique_ptr<Object>(const Object&)> clone;
    std::vector<FieldInfo> fields;
    int executionOrder = 0;

    bool IsA(const TypeInfo& other) const;
    const FieldInfo* FindField(std::string_view field) const;
    // Every field of this type and its bases, the base's first.
    void ForEachField(const std::function<void(const FieldInfo&)>& fn) const;
    // The fields of ForEachField that hold references, in its order (each instantiation walks them).
    const std::vector<const FieldInfo*>& RemapFields() const;

private:
    mutable std::vector<const FieldInfo*> m_remapFields;
    mutable uint64_t m_remapFieldsGeneration = 0;  // of the fields the list was made from; 0: none yet
};

namespace detail {
// Counts the fields added to any type: a list made from the fields at another count is stale.
inline uint64_t& FieldsGeneration() {
    static uint64_t generation = 1;
    return generation;
}

TypeInfo& NewTypeInfo(const char* mangledName);
void NameType(TypeInfo& type, std::string name);
template <class T>
TypeInfo& MakeType();
}  // namespace detail

template <class T>
TypeInfo& TypeOf() {
    static TypeInfo& info = detail::MakeType<T>();
    return info;
}

// Type registered under that name, or null.
const TypeInfo* FindType(std::string_view name);

// Every engine class states its base with this, so the type chain matches the C++ classes.
#define ENGINE_OBJECT(Self, Base)                                                          \
public:                                                                                    \
    using BaseType = Base;                                                                 \
    const ::Engine::TypeInfo& GetType() const override { return ::Engine::TypeOf<Self>(); } \
                                                                                           \
private:

class Object {
public:
    using BaseType = void;
    Object();
    Object(const Object& other);  // a copy is a new object with its own id
    Object& operator=(const Object&) = delete;
    virtual ~Object();

    virtual const TypeInfo& GetType() const { return TypeOf<Object>(); }

    const std::string& name() const { return m_name; }
    void SetName(std::string name) { m_name = std::move(name); }
    // Unique for the process and never 0.
    int GetInstanceID() const { return m_instanceId; }

    uint32_t handleSlot() const { return m_slot; }
    uint32_t handleGeneration() const { return m_generation; }

private:
    std::string m_name;
    int m_instanceId;
    uint32_t m_slot;
    uint32_t m_generation;
};

namespace detail {
// Weak handle table: a slot and a generation per live object.
struct HandleSlot {
    Object* object = nullptr;
    uint32_t generation = 0;
};
// The table's slots as they stand, in view of every handle: a look-up is two loads, not a call.
inline const HandleSlot* g_handleSlots = nullptr;
inline size_t g_handleSlotCount = 0;
inline Object* LookupHandle(uint32_t slot, uint32_t generation) {
    if (slot >= g_handleSlotCount) return nullptr;
    const HandleSlot& s = g_handleSlots[slot];
    return s.generation == generation ? s.object : nullptr;
}
size_t LiveHandleCount();
}  // namespace detail

// A weak handle. Once its object is destroyed it compares equal to nullptr.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* object) {
        if (object) {
            m_slot = object->handleSlot();
            m_generation = object->handleGeneration();
        }
    }
    template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*>>>
    Ref(const Ref<U>& other) : Ref(static_cast<T*>(other.get())) {}

    T* get() const {
        if (m_generation == 0) return nullptr;
        Object* o = detail::LookupHandle(m_slot, m_generation);
        return o ? static_cast<T*>(o) : nullptr;
    }
    T* operator->() const {
        T* p = get();
        if (!p) throw NullReferenceError("the object has been destroyed or was never set");
        return p;
    }
    T& operator*() const { return *operator->(); }
    explicit operator bool() const { return get() != nullptr; }
    operator T*() const { return get(); }

    template <class U>
    Ref<U> As() const {
        return Ref<U>(dynamic_cast<U*>(get()));
    }
    void Reset() { m_slot = m_generation = 0; }

    friend bool operator==(const Ref& a, std::nullptr_t) { return a.get() == nullptr; }
    friend bool operator==(const Ref& a, const Ref& b) { return a.get() == b.get(); }
    friend bool operator==(const Ref& a, const T* b) { return a.get() == b; }

private:
    uint32_t m_slot = 0;
    uint32_t m_generation = 0;  // 0 is never a live generation
};

namespace detail {

template <class T>
TypeInfo& MakeType() {
    TypeInfo& t = NewTypeInfo(typeid(T).name());
    if constexpr (!std::is_same_v<typename T::BaseType, void>) t.base = &TypeOf<typename T::BaseType>();
    if constexpr (std::is_default_constructible_v<T> && !std::is_abstract_v<T>)
        t.create = [] { return std::unique_ptr<Object>(std::make_unique<T>()); };
    if constexpr (std::is_copy_constructible_v<T> && !std::is_abstract_v<T>)
        t.clone = [](const Object& o) { return std::unique_ptr<Object>(std::make_unique<T>(static_cast<const T&>(o))); };
    return t;
}

}  // namespace detail

}  // namespace Engine
