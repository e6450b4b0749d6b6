#pragma once

// The editor annotations of the skill display records as data: per record kind its label and its own
// fields (base fields are listed under the base), each with its label, the conditions for showing it,
// its enum filters, its file kind and its array limits. The skill editor builds its forms from them; a
// battle never reads them.

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "battle/skilldisp/SkillDispAnno.h"
#include "battle/skilldisp/SkillDispEnumFilters.h"
#include "core/codec/EditorAnnotations.h"

namespace BattleCore {

struct SkillDispEnumFilterBinding {
    const char* selector;    // a field of the record or a tag of SkillUITag
    const char* filterName;  // the filter class
    SkillDispEnumFilterFn filterEnum;
};

struct SkillDispFieldInfo {
    const char* name;
    const char* label;  // "" for a field without one
    // One per accepted value, in the order the field declares them.
    std::vector<DEditorUIRuntime::ShowSelect> showSelects;
    std::vector<SkillDispEnumFilterBinding> enumFilters;
    std::optional<DEditorUIRuntime::FileType> selectFile;
    std::optional<SkillDispAnno::LenLimitAnno> arrayLenLimit;
};

struct SkillDispRecordInfo {
    const char* typeName;
    const char* displayName;  // nullptr for a record kind without a label
    const char* baseName;     // nullptr for the root
    std::vector<SkillDispFieldInfo> fields;
};

// Every record kind of the tree, the root and the element base first.
const std::vector<SkillDispRecordInfo>& SkillDispRecordInfos();
const SkillDispRecordInfo* FindSkillDispRecordInfo(std::string_view typeName);

}  // namespace BattleCore
