#pragma once

namespace BattleCore {

// Selectors of editor annotations that name a value of the element being edited rather than a field of
// the annotated record: its trigger type, repeat event and start trigger event, and flags (0 or 1) for
// a sub-skill preview, an active skill and an element of the rule-event list.
struct SkillUITag {
    static constexpr const char* RepeatEvent = "#RepeatEvent";
    static constexpr const char* TriggleEvent = "#TriggleEvent";
    static constexpr const char* TriggleType = "#TriggleType";
    static constexpr const char* IsSubSkillPreview = "#SubPreview";
    static constexpr const char* ActiveSkill = "#ActiveSkill";
    static constexpr const char* IsRuleElement = "#IsRuleElem";
};

}  // namespace BattleCore
