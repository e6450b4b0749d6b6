#pragma once

// The enumerations of the skill display records as the editor lists them: every value with its name
// and editor label.

#include <cstdint>
#include <string_view>
#include <vector>

namespace BattleCore {

struct SkillDispEnumValueInfo {
    int32_t value;
    const char* name;
    const char* label;  // nullptr for a value without a label
};

struct SkillDispEnumInfo {
    const char* name;
    std::vector<SkillDispEnumValueInfo> values;  // in declaration order
    // The generated name of any value of the enumeration (nullptr when it has none).
    const char* (*nameOf)(int32_t value);
};

// Every enumeration of the records.
const std::vector<SkillDispEnumInfo>& SkillDispEnumInfos();
const SkillDispEnumInfo* FindSkillDispEnumInfo(std::string_view name);

}  // namespace BattleCore
