#pragma once

// The annotations that the field lists of the skill display records carry: the editor's conditions for
// showing a field, its enum filters, file pickers and array limits, and the fields a record's Clone
// leaves alone. Every record lists its fields as
//
//     v(&T::m_field, "m_field", "editor label", annotations...);
//
// and visitors (document reading, Clone, the editor description) take what they need.

#include <algorithm>
#include <array>
#include <cstdint>
#include <initializer_list>
#include <type_traits>

#include "battle/skilldisp/SkillUITag.h"
#include "core/codec/EditorAnnotations.h"

namespace BattleCore::SkillDispAnno {

inline constexpr bool kRequired = true;

// Show the field only while the selector (a field of the same record, or a tag of SkillUITag) holds one
// of the values; `required` is the editor's essential condition.
struct ShowAnno {
    static constexpr size_t kMaxValues = 8;
    const char* selector = nullptr;
    std::array<int32_t, kMaxValues> values{};
    size_t count = 0;
    bool required = false;
};
constexpr ShowAnno Show(const char* selector, std::initializer_list<int32_t> values, bool required = false) {
    ShowAnno a;
    a.selector = selector;
    a.count = std::min(values.size(), ShowAnno::kMaxValues);
    std::copy_n(values.begin(), a.count, a.values.begin());
    a.required = required;
    return a;
}

// Offer only the values that the filter class F gives for the selector's current value.
template <class F>
struct EnumFilterAnno {
    const char* selector = nullptr;
};
template <class F>
constexpr EnumFilterAnno<F> EnumFilter(const char* selector) {
    return {selector};
}

// The field holds the path of a file of this kind.
struct FileAnno {
    DEditorUIRuntime::FileType type = DEditorUIRuntime::FileType::FILE_NONE;
};
constexpr FileAnno File(DEditorUIRuntime::FileType type) { return {type}; }

// Length limits of an array field; a maximum of 0 means none.
struct LenLimitAnno {
    int32_t minLen = 0;
    int32_t maxLen = 0;
};
constexpr LenLimitAnno LenLimit(int32_t minLen, int32_t maxLen) { return {minLen, maxLen}; }

// Clone leaves the field as the receiver has it.
struct NotClonedAnno {};
constexpr NotClonedAnno NotCloned() { return {}; }

// The record's own Clone copies the field by its own rule.
struct ClonedByHandAnno {};
constexpr ClonedByHandAnno ClonedByHand() { return {}; }

template <class... A>
inline constexpr bool kSkippedByFieldClone =
    (false || ... || (std::is_same_v<A, NotClonedAnno> || std::is_same_v<A, ClonedByHandAnno>));

}  // namespace BattleCore::SkillDispAnno
