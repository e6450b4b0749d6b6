/*
 * Walks two objects of the same static type in step and leaves the text of the first mismatch in
 * `error`. CompareAny picks its branch at compile time: pointers, owners and optionals go through
 * ComparePointer, values end the descent, and records pass their fields to a FieldVisitor, which
 * calls CompareAny again. Success leaves `error` untouched, so the returned bool is the answer. A
 * value mismatch gives the two values, not the path that led to them.
 */
#pragma once

// Field-by-field comparison of two object graphs, reporting the first difference. Records walk
// their fields through the VisitFieldPairs the record generator writes; hand-written types of the
// start parameters declare theirs beside their fields. Maps always compare equal.

#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <type_traits>
#include <typeinfo>
#include <unordered_map>
#include <vector>

#include "battle/fixmath/FP.h"
#include "battle/fixmath/TSVector.h"
#include "core/codec/PbStack.h"
#include "core/util/StringFormat.h"

namespace BattleCore {

namespace compare_detail {

// Used only inside the HasFieldPairs check, which is never evaluated, so these bodies do not run.
// It needs both call forms because a record may use either.
struct ProbeVisitor {
    template <class X, class Y>
    void operator()(const char*, X&, Y&) {}
    template <class X, class Y>
    void Union(const char*, X&, Y&, int64_t) {}
};

template <class T>
concept HasFieldPairs = requires(const T& a, ProbeVisitor& v) { T::VisitFieldPairs(a, a, v); };

template <class T>
struct IsVector : std::false_type {};
template <class T, class A>
struct IsVector<std::vector<T, A>> : std::true_type {};

template <class T>
struct IsArray : std::false_type {};
template <class T, size_t N>
struct IsArray<std::array<T, N>> : std::true_type {};

template <class T>
struct IsOwner : std::false_type {};
template <class T, class D>
struct IsOwner<std::unique_ptr<T, D>> : std::true_type {};
template <class T>
struct IsOwner<std::shared_ptr<T>> : std::true_type {};

template <class T>
struct IsOptional : std::false_type {};
template <class T>
struct IsOptional<std::optional<T>> : std::true_type {};

// Matches by member types rather than by name, so a map class other than the standard ones counts
// if it declares both.
template <class T>
concept IsMap = requires {
    typename T::key_type;
    typename T::mapped_type;
};

// The leaves of the walk, compared with ==. A floating-point NaN therefore differs even from
// another NaN.
template <class T>
constexpr bool IsValue = std::is_arithmetic_v<T> || std::is_enum_v<T> || std::is_same_v<T, FP> ||
                         std::is_same_v<T, TSVector> || std::is_same_v<T, TSVector2> || std::is_same_v<T, std::string>;

// Serves only the error text. FP parts are printed through AsFloat, so two values that differ in
// their lowest bits can be reported as a mismatch and still print alike.
template <class T>
std::string ValueText(const T& v) {
    if constexpr (std::is_same_v<T, bool>) {
        return v ? "True" : "False";
    } else if constexpr (std::is_enum_v<T>) {
        return std::to_string(static_cast<int64_t>(v));
    } else if constexpr (std::is_same_v<T, FP>) {
        return KyvGame::StringFormat::Format("{0}", v.AsFloat());
    } else if constexpr (std::is_same_v<T, TSVector>) {
        return KyvGame::StringFormat::Format("({0}, {1}, {2})", v.x.AsFloat(), v.y.AsFloat(), v.z.AsFloat());
    } else if constexpr (std::is_same_v<T, TSVector2>) {
        return KyvGame::StringFormat::Format("({0}, {1})", v.x.AsFloat(), v.y.AsFloat());
    } else if constexpr (std::is_same_v<T, std::string>) {
        return v;
    } else {
        return KyvGame::StringFormat::Format("{0}", v);
    }
}

template <class T>
const char* TypeName(const T& v) {
    // For a polymorphic type this names the object's dynamic type; the spelling depends on the
    // compiler.
    return typeid(v).name();
}

}  // namespace compare_detail

class WukObjectCompare {
public:
    // True when the graphs agree; otherwise `error` holds the first difference.
    template <class T>
    static bool Compare(const T& obj1, const T& obj2, ProtoBase::PbStack& stack, std::string& error) {
        return CompareAny(obj1, obj2, stack, error);
    }
    // Takes root pointers, so a null root is reported rather than dereferenced.
    template <class T>
    static bool Compare(const T* obj1, const T* obj2, ProtoBase::PbStack& stack, std::string& error) {
        return ComparePointer(obj1, obj2, stack, error);
    }

private:
    template <class T>
    static bool ComparePointer(const T* a, const T* b, ProtoBase::PbStack& stack, std::string& error) {
        // Covers both null as well as one shared object, whose fields then need no walk.
        if (a == b) return true;
        if (!a || !b) {
            error = "null compare";
            return false;
        }
        if constexpr (std::is_polymorphic_v<T>) {
            // Both pointers are known to be non-null here, which typeid of a dereferenced pointer
            // relies on.
            if (typeid(*a) != typeid(*b)) {
                error = KyvGame::StringFormat::Format("type compare: {0},{1}", compare_detail::TypeName(*a),
                                                      compare_detail::TypeName(*b));
                return false;
            }
        }
        return CompareAny(*a, *b, stack, error);
    }

    // The order of the branches matters: a type that looks like a map is taken as one even if it
    // also has VisitFieldPairs, and strings are settled as values before any container test.
    template <class T>
    static bool CompareAny(const T& a, const T& b, ProtoBase::PbStack& stack, std::string& error) {
        using namespace compare_detail;
        if constexpr (std::is_pointer_v<T>) {
            return ComparePointer(a, b, stack, error);
        } else if constexpr (IsOwner<T>::value) {
            return ComparePointer(a.get(), b.get(), stack, error);
        } else if constexpr (IsOptional<T>::value) {
            // An empty optional becomes a null pointer: two empty ones agree, and one empty
            // against one filled gives "null compare".
            return ComparePointer(a ? &*a : nullptr, b ? &*b : nullptr, stack, error);
        } else if constexpr (IsValue<T>) {
            if (a == b) return true;
            error = KyvGame::StringFormat::Format("value compare: {0}, {1}", ValueText(a), ValueText(b));
            return false;
        } else if constexpr (IsMap<T>) {
            return true;
        } else if constexpr (IsArray<T>::value) {
            // No size check is needed, as the length is part of the type.
            for (size_t i = 0; i < a.size(); ++i) {
                if (!CompareAny(a[i], b[i], stack, error)) return false;
            }
            return true;
        } else if constexpr (IsVector<T>::value) {
            // Must precede the loop, which indexes `b` by the size of `a`. Sizes 3 and 2 give
            // "list count compare: 3, 2" and no element is compared.
            if (a.size() != b.size()) {
                error = KyvGame::StringFormat::Format("list count compare: {0}, {1}", a.size(), b.size());
                return false;
            }
            for (size_t i = 0; i < a.size(); ++i) {
                if (!CompareAny(a[i], b[i], stack, error)) return false;
            }
            return true;
        } else if constexpr (HasFieldPairs<T>) {
            FieldVisitor visitor{&stack, &error};
            T::VisitFieldPairs(a, b, visitor);
            return visitor.ok;
        } else {
            // The condition depends on T, so it fails only when this branch is instantiated,
            // turning an unsupported field type into a build error.
            static_assert(sizeof(T) == 0, "Unknown type");
        }
    }

    // VisitFieldPairs has no way to stop early, so `ok` turns the remaining calls into no-ops
    // after a mismatch. If `key` is 3 against 4 and `maxValue` 5 against 6, the error stays "value
    // compare: 3, 4".
    struct FieldVisitor {
        template <class X>
        void operator()(const char* /*name*/, const X& a, const X& b) {
            if (ok) ok = CompareAny(a, b, *stack, *error);
        }
        template <class X>
        void Union(const char* name, const X& a, const X& b, int64_t select) {
            // The union's own Equals decides, given the selector `select`; the error carries the
            // field name but no values.
            if (ok && !a.Equals(select, b)) {
                *error = KyvGame::StringFormat::Format("union compare: {0}", name);
                ok = false;
            }
        }
        ProtoBase::PbStack* stack;
        std::string* error;
        bool ok = true;
    };
};

}  // namespace BattleCore
