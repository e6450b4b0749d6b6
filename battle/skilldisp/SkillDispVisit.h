#pragma once

// Walking the fields of a skill display record kind, element base fields first for an element kind.

#include <type_traits>

#include "battle/skilldisp/SkillDispData.h"

namespace BattleCore {

template <class T>
inline constexpr bool kIsSkillElemKind = std::is_base_of_v<SkillElemData, T> && !std::is_same_v<SkillElemData, T>;

template <class T, class V>
void VisitSkillDispFields(V& v) {
    if constexpr (kIsSkillElemKind<T>) SkillElemData::Fields(v);
    T::Fields(v);
}

}  // namespace BattleCore
