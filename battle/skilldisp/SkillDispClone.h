#pragma once

// The field-by-field copy behind the records' Clone: numbers, enumerations, vectors and texts are
// assigned; a nested record is cloned into the receiver's own instance; a shared record (held as
// shared_ptr) takes the source's reference; an array of records becomes a new array of new records,
// each cloned from the source's entry. An absent nested record or array in the source makes the
// receiver's absent; the receiver creates what it lacks. Fields marked NotCloned or ClonedByHand are
// left to the record.

#include <memory>
#include <optional>
#include <type_traits>
#include <vector>

#include "battle/skilldisp/DDataPropertyBase.h"
#include "battle/skilldisp/SkillDispAnno.h"

namespace BattleCore::SkillDispCloneDetail {

template <class T>
inline constexpr bool kIsRecord = std::is_base_of_v<DEditorUIRuntime::DDataPropertyBase, T>;

template <class T>
void CloneValue(T& dst, const T& src) {
    if constexpr (kIsRecord<T>) {
        dst.Clone(src);
    } else {
        dst = src;
    }
}

template <class R>
void CloneValue(std::unique_ptr<R>& dst, const std::unique_ptr<R>& src) {
    if (!src) {
        dst.reset();
        return;
    }
    if (!dst) dst = std::make_unique<R>();
    dst->Clone(*src);
}

template <class R>
void CloneValue(std::shared_ptr<const R>& dst, const std::shared_ptr<const R>& src) {
    dst = src;
}

template <class E>
void CloneValue(std::optional<std::vector<E>>& dst, const std::optional<std::vector<E>>& src) {
    if constexpr (kIsRecord<E>) {
        if (!src) {
            dst.reset();
            return;
        }
        std::vector<E> copy(src->size());
        for (size_t i = 0; i < copy.size(); ++i) copy[i].Clone((*src)[i]);
        dst = std::move(copy);
    } else {
        dst = src;
    }
}

template <class T>
struct FieldCloner {
    T& dst;
    const T& src;

    template <class C, class M, class... A>
    void operator()(M C::*field, const char* /*name*/, const char* /*label*/, const A&... /*annotations*/) const {
        if constexpr (!SkillDispAnno::kSkippedByFieldClone<A...>) CloneValue(dst.*field, src.*field);
    }
};

}  // namespace BattleCore::SkillDispCloneDetail

namespace BattleCore {

// Copies the fields that T itself declares (not those of its bases).
template <class T>
void CloneOwnFields(T& dst, const T& src) {
    SkillDispCloneDetail::FieldCloner<T> cloner{dst, src};
    T::Fields(cloner);
}

// Copies an element: the element base fields, then its own.
template <class T>
void CloneElement(T& dst, const T& src) {
    dst.CloneElemBase(src);
    CloneOwnFields(dst, src);
}

}  // namespace BattleCore
