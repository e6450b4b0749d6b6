/*
 * Turns a document's JSON values into typed members of engine objects. RegisterType gives a
 * builder that stores, per field, a closure calling the FieldCodec of the member's type; a loader
 * later runs these closures with a LoadContext. A value of the wrong kind is reported there and
 * the member normally keeps its earlier value. References to other objects are handed to the
 * context to be set later, and fields holding references also get a remap closure, which looks up
 * copies in a RefMap after an instantiation.
 */
#pragma once

#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <string>
#include <unordered_map>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/Math.h"
#include "engine/Object.h"

namespace Engine {

// What a field reader needs from the document being loaded.
class LoadContext {
public:
    virtual ~LoadContext() = default;
    // Logged as an error; the rest of the document still loads.
    virtual void Error(const std::string& message) = 0;
    // {"$ref":"a/b"} or {"$ref":"a/b","component":T}: resolved once the whole tree is built.
    virtual void DeferObjectRef(const nlohmann::json& value, const TypeInfo& wanted, std::function<void(Object*)> set) = 0;
    // {"$asset":n,"assetType":T}.
    virtual Object* ResolveAsset(const nlohmann::json& value, const TypeInfo& wanted) = 0;
    // Name of the field being read, for messages.
    std::string currentField;
};

// Originals to copies, for remapping references after an instantiation. Every object of a copied tree
// goes in and most references are looked up, so the map is one flat table probed in place.
class RefMap {
public:
    void Add(const Object* original, Object* copy) {
        if (!original) return;
        // Checked before probing, so a free slot exists to end every search. With 64 slots, 48
        // entries fit, and the next Add doubles the table first.
        if ((m_count + 1) * 4 > m_slots.size() * 3) Grow();
        Slot& s = m_slots[Probe(original)];
        // Adding an original again replaces its copy and leaves the count alone.
        if (!s.original) ++m_count;
        s = {original, copy};
    }
    Object* Find(const Object* original) const {
        // While recording, the null result makes Remap leave every reference as it is, so the same
        // walk can be used just to look.
        if (m_sink) {
            if (original) m_sink->push_back(original);
            return nullptr;
        }
        // An empty table has no slot to probe. An original that was never added ends at an empty
        // slot, whose copy is null.
        if (!original || m_slots.empty()) return nullptr;
        return m_slots[Probe(original)].copy;
    }
    // Collects every reference a remap visits instead of remapping (to find what is still in use).
    void RecordInto(std::vector<const Object*>* sink) { m_sink = sink; }

private:
    struct Slot {
        const Object* original = nullptr;
        Object* copy = nullptr;
    };
    // The slot holding original, or the empty one where it would go; the table is never full.
    size_t Probe(const Object* original) const {
        // The size is 64 doubled any number of times, a power of two, so masking works as the
        // remainder and wraps the search round to slot 0.
        const size_t mask = m_slots.size() - 1;
        // Objects are allocated at least 16 bytes apart: the low bits carry nothing.
        size_t i = (((reinterpret_cast<uintptr_t>(original) >> 4) * 0x9E3779B97F4A7C15ull) >> 32) & mask;
        while (m_slots[i].original && m_slots[i].original != original) i = (i + 1) & mask;
        return i;
    }
    void Grow() {
        std::vector<Slot> old = std::move(m_slots);
        m_slots.assign(old.empty() ? 64 : old.size() * 2, Slot{});
        // Entries are placed anew because their slots depend on the table's size; m_count stays,
        // as nothing is added.
        for (const Slot& s : old)
            if (s.original) m_slots[Probe(s.original)] = s;
    }
    std::vector<Slot> m_slots;
    size_t m_count = 0;
    // Not owned: the vector must outlive the recording. Null means normal lookups.
    std::vector<const Object*>* m_sink = nullptr;
};

// Declared without a body, so registering a member whose type has no codec fails to compile.
template <class V, class = void>
struct FieldCodec;

template <class T>
struct IsRef : std::false_type {};
template <class T>
struct IsRef<Ref<T>> : std::true_type {};

namespace detail {
void FieldTypeError(LoadContext& ctx, const char* expected);
// A finite number that the floating type holds without becoming infinite.
template <class V>
bool NumberFits(const nlohmann::json& j) {
    if (!j.is_number()) return false;
    // Compared as a double, before any narrowing: 1e39 is refused for a float, whose largest value
    // is about 3.4e38.
    const double d = j.get<double>();
    return std::isfinite(d) && std::fabs(d) <= static_cast<double>(std::numeric_limits<V>::max());
}
bool ReadFloats(const nlohmann::json& j, float* out, int count, const char* const* names, LoadContext& ctx);
}  // namespace detail

template <>
struct FieldCodec<bool> {
    static void Read(const nlohmann::json& j, bool& out, LoadContext& ctx) {
        // Integers are taken too, 0 as false and any other as true; 1.0 is not an integer here and
        // is refused.
        if (j.is_boolean()) out = j.get<bool>();
        else if (j.is_number_integer()) out = j.get<int64_t>() != 0;
        else detail::FieldTypeError(ctx, "a boolean");
    }
};

template <class V>
struct FieldCodec<V, std::enable_if_t<(std::is_integral_v<V> && !std::is_same_v<V, bool>) || std::is_enum_v<V>>> {
    // For an enum the range checked is that of its underlying type, so a number that names no
    // enumerator is still stored. The underlying type is looked up only for the chosen branch,
    // since asking for it on a plain integer would not compile.
    static void Read(const nlohmann::json& j, V& out, LoadContext& ctx) {
        using I = std::conditional_t<std::is_enum_v<V>, std::underlying_type<V>, std::type_identity<V>>;
        using Int = typename I::type;
        if (!j.is_number_integer()) return detail::FieldTypeError(ctx, "an integer");
        if constexpr (std::is_unsigned_v<Int>) {
            // The parser stores integers without a minus sign as unsigned, so -1 stops here; 300
            // for a uint8_t stops at the limit of 255.
            if (j.is_number_unsigned() && j.get<uint64_t>() <= std::numeric_limits<Int>::max()) {
                out = static_cast<V>(j.get<uint64_t>());
                return;
            }
        } else {
            // A value above the int64_t maximum would wrap in this conversion:
            // 18446744073709551615 becomes -1 and would pass the range test, hence the separate
            // check of the unsigned value.
            int64_t v = j.get<int64_t>();
            if (!(j.is_number_unsigned() && j.get<uint64_t>() > static_cast<uint64_t>(std::numeric_limits<int64_t>::max())) &&
                v >= std::numeric_limits<Int>::min() && v <= std::numeric_limits<Int>::max()) {
                out = static_cast<V>(v);
                return;
            }
        }
        detail::FieldTypeError(ctx, "an integer in range");
    }
};

template <class V>
struct FieldCodec<V, std::enable_if_t<std::is_floating_point_v<V>>> {
    static void Read(const nlohmann::json& j, V& out, LoadContext& ctx) {
        if (!j.is_number()) detail::FieldTypeError(ctx, "a number");
        else if (!detail::NumberFits<V>(j)) detail::FieldTypeError(ctx, "a number in range");
        else out = j.get<V>();
    }
};

template <>
struct FieldCodec<std::string> {
    static void Read(const nlohmann::json& j, std::string& out, LoadContext& ctx) {
        if (j.is_string()) out = j.get<std::string>();
        else detail::FieldTypeError(ctx, "a string");
    }
};

template <>
struct FieldCodec<nlohmann::json> {
    static void Read(const nlohmann::json& j, nlohmann::json& out, LoadContext&) { out = j; }
};

// The bytes are copied straight over the value, so Type must begin with Count floats in the order
// of the names. Reading into v first keeps out whole when a later number is bad.
#define ENGINE_FLOAT_CODEC(Type, Count, ...)                                              \
    template <>                                                                           \
    struct FieldCodec<Type> {                                                             \
        static void Read(const nlohmann::json& j, Type& out, LoadContext& ctx) {          \
            static const char* const names[] = {__VA_ARGS__};                             \
            float v[Count];                                                               \
            if (detail::ReadFloats(j, v, Count, names, ctx)) std::memcpy(&out, v, sizeof v); \
        }                                                                                 \
    };
ENGINE_FLOAT_CODEC(Vector2, 2, "x", "y")
ENGINE_FLOAT_CODEC(Vector3, 3, "x", "y", "z")
ENGINE_FLOAT_CODEC(Vector4, 4, "x", "y", "z", "w")
ENGINE_FLOAT_CODEC(Quaternion, 4, "x", "y", "z", "w")
ENGINE_FLOAT_CODEC(Rect, 4, "x", "y", "width", "height")
#undef ENGINE_FLOAT_CODEC

template <>
struct FieldCodec<Color> {
    static void Read(const nlohmann::json& j, Color& out, LoadContext& ctx);
};

template <class U>
struct FieldCodec<Ref<U>> {
    static void Read(const nlohmann::json& j, Ref<U>& out, LoadContext& ctx) {
        if (j.is_null()) {
            out.Reset();
        } else if (j.is_object() && j.contains("$ref")) {
            // The setter keeps the member's address and runs after the tree is built, so the
            // object, or the vector holding this reference, must not move or be resized before
            // then.
            Ref<U>* slot = &out;
            ctx.DeferObjectRef(j, TypeOf<U>(), [slot](Object* o) { *slot = Ref<U>(dynamic_cast<U*>(o)); });
        } else if (j.is_object() && j.contains("$asset")) {
            // An asset of another type fails the cast, and the reference is then set from null.
            out = Ref<U>(dynamic_cast<U*>(ctx.ResolveAsset(j, TypeOf<U>())));
        } else {
            detail::FieldTypeError(ctx, "a reference");
        }
    }
    static void Remap(Ref<U>& ref, const RefMap& map) {
        // A reference to something outside the copied tree finds no entry and goes on pointing at
        // the original. The unchecked cast relies on a copy having its original's type.
        if (Object* copy = map.Find(ref.get())) ref = Ref<U>(static_cast<U*>(copy));
    }
};

template <class V>
struct FieldCodec<std::vector<V>> {
    static void Read(const nlohmann::json& j, std::vector<V>& out, LoadContext& ctx) {
        if (!j.is_array()) return detail::FieldTypeError(ctx, "an array");
        out.clear();
        // Sized once before any element is read, so addresses kept by deferred references stay
        // valid. An element that cannot be read keeps its default value.
        out.resize(j.size());
        for (size_t i = 0; i < j.size(); ++i) FieldCodec<V>::Read(j[i], out[i], ctx);
    }
    static void Remap(std::vector<V>& values, const RefMap& map) {
        if constexpr (IsRef<V>::value)
            for (V& v : values) FieldCodec<V>::Remap(v, map);
    }
};

template <class V>
constexpr bool HoldsRefs = IsRef<V>::value;
// Looks one level deep: a vector of references counts, a vector of such vectors does not.
template <class V>
constexpr bool HoldsRefs<std::vector<V>> = IsRef<V>::value;

// Registration of a type under its document name, with its authored fields:
//   RegisterType<UIButton>("WukGame.UIButton").Field("ClickScale", &UIButton::m_clickScale);
// Reference fields registered here are remapped when a tree is instantiated.
template <class T>
class TypeBuilder {
public:
    // Every call writes straight into the shared TypeInfo, so there is no closing step and the
    // builder can be dropped at any point.
    explicit TypeBuilder(TypeInfo& type) : m_type(type) {}

    template <class C, class V>
    TypeBuilder& Field(std::string name, V C::*member) {
        static_assert(std::is_base_of_v<C, T>, "the field must belong to the type or a base");
        FieldInfo f;
        f.name = std::move(name);
        // Captures only the member pointer, so one closure serves all objects of the type. The
        // cast is unchecked: it must be called with a T.
        f.read = [member](Object& o, const nlohmann::json& j, LoadContext& ctx) {
            FieldCodec<V>::Read(j, static_cast<T&>(o).*member, ctx);
        };
        // For other members remap stays empty, which a caller has to test before calling it.
        if constexpr (HoldsRefs<V>)
            f.remap = [member](Object& o, const RefMap& map) { FieldCodec<V>::Remap(static_cast<T&>(o).*member, map); };
        Add(std::move(f));
        return *this;
    }

    // A field read by hand (a nested record, a property with a setter).
    TypeBuilder& Field(std::string name, std::function<void(T&, const nlohmann::json&, LoadContext&)> reader) {
        // No remap is set here, so references that a hand-written reader stores are not remapped
        // through this entry.
        FieldInfo f;
        f.name = std::move(name);
        f.read = [reader = std::move(reader)](Object& o, const nlohmann::json& j, LoadContext& ctx) {
            reader(static_cast<T&>(o), j, ctx);
        };
        Add(std::move(f));
        return *this;
    }

    // Lower orders run first in every phase; types without one are 0.
    TypeBuilder& ExecutionOrder(int order) {
        m_type.executionOrder = order;
        return *this;
    }

private:
    void Add(FieldInfo f) {
        // Raised when a field is replaced as well as when one is added.
        ++detail::FieldsGeneration();
        for (FieldInfo& existing : m_type.fields)
            if (existing.name == f.name) {
                // A name registered again takes over the old entry in its place, so names stay
                // unique and the order of fields does not change.
                existing = std::move(f);
                return;
            }
        m_type.fields.push_back(std::move(f));
    }
    TypeInfo& m_type;
};

template <class T>
TypeBuilder<T> RegisterType(std::string name) {
    // The same TypeInfo is found for T each time, so a second registration adds to the fields
    // already there.
    TypeInfo& t = TypeOf<T>();
    detail::NameType(t, std::move(name));
    return TypeBuilder<T>(t);
}

}  // namespace Engine
