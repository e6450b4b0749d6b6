/*
 * Builds the editor's table of record descriptions from the records' own Fields functions.
 * Describe passes a Describer to T::Fields; each visit appends a field entry, and one Annotate
 * overload per annotation kind fills it. The table is built on the first request, and lookups by
 * type name search it.
 */
#include "battle/skilldisp/SkillDispEditorInfo.h"

#include <type_traits>

#include "battle/skilldisp/SkillDispData.h"

namespace BattleCore {

namespace {

using namespace SkillDispAnno;

void Annotate(SkillDispFieldInfo& f, const ShowAnno& a) {
    // Show("m_type", {0, 1}) becomes two entries with the same selector, one for 0 and one for 1.
    for (size_t i = 0; i < a.count; ++i) f.showSelects.emplace_back(a.selector, a.values[i], a.required);
}
template <class F>
void Annotate(SkillDispFieldInfo& f, const EnumFilterAnno<F>& a) {
    f.enumFilters.push_back({a.selector, F::kName, &F::FilterEnum});
}
void Annotate(SkillDispFieldInfo& f, const FileAnno& a) { f.selectFile = a.type; }
void Annotate(SkillDispFieldInfo& f, const LenLimitAnno& a) { f.arrayLenLimit = a; }
// The clone marks mean nothing to the editor, but Describer calls Annotate for each annotation, so
// without these empty overloads the marked fields would not compile.
void Annotate(SkillDispFieldInfo& /*f*/, const NotClonedAnno& /*a*/) {}
void Annotate(SkillDispFieldInfo& /*f*/, const ClonedByHandAnno& /*a*/) {}

struct Describer {
    std::vector<SkillDispFieldInfo>& fields;

    template <class C, class M, class... A>
    void operator()(M C::* /*field*/, const char* name, const char* label, const A&... annotations) {
        // The reference stays valid because nothing else is appended until its annotations are
        // done.
        SkillDispFieldInfo& f = fields.emplace_back(SkillDispFieldInfo{name, label, {}, {}, {}, {}});
        (Annotate(f, annotations), ...);
    }
};

template <class T>
const char* BaseName() {
    // Order matters: is_base_of also holds for a class and itself, so without the earlier exact
    // test SkillElemData would be named as its own base.
    if constexpr (std::is_same_v<T, SkillDispData>) return nullptr;
    else if constexpr (std::is_same_v<T, SkillElemData>) return "SkillBaseElemData";
    else if constexpr (std::is_base_of_v<SkillElemData, T>) return "SkillElemData";
    else if constexpr (std::is_base_of_v<SkillSubElemData, T>) return "SkillSubElemData";
    else if constexpr (std::is_base_of_v<DSubDataPropertyBase, T>) return "DSubDataPropertyBase";
    else return "DDataPropertyBase";
}

template <class T>
SkillDispRecordInfo Describe() {
    SkillDispRecordInfo info{T::kTypeName, nullptr, BaseName<T>(), {}};
    if constexpr (requires { T::kDisplayName; }) info.displayName = T::kDisplayName;
    Describer describer{info.fields};
    T::Fields(describer);
    return info;
}

template <class... T>
void DescribeAll(std::vector<SkillDispRecordInfo>& out, SkillDispTypeList<T...> /*kinds*/) {
    (out.push_back(Describe<T>()), ...);
}

}  // namespace

const std::vector<SkillDispRecordInfo>& SkillDispRecordInfos() {
    // Built once and never changed, so pointers returned by the lookup stay valid.
    static const std::vector<SkillDispRecordInfo> kInfos = [] {
        std::vector<SkillDispRecordInfo> infos;
        DescribeAll(infos, SkillDispTypeList<SkillDispData, SkillElemData>());
        DescribeAll(infos, SkillDispRecordKinds());
        DescribeAll(infos, SkillDispUncopiedKinds());
        return infos;
    }();
    return kInfos;
}

const SkillDispRecordInfo* FindSkillDispRecordInfo(std::string_view typeName) {
    for (const SkillDispRecordInfo& info : SkillDispRecordInfos()) {
        if (typeName == info.typeName) return &info;
    }
    return nullptr;
}

}  // namespace BattleCore
