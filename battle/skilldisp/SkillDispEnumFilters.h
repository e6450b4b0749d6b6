#pragma once

// The enum filters of the skill editor: each offers the values of one enumeration that fit the current
// value of a selector (a field of the record or a tag of the element being edited). Only the editor
// calls them; a battle never does.

#include <cstdint>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

namespace BattleCore {

// FilterEnum(val): the values offered, in order, for the selector value `val`, or none when the filter
// offers no list for it. A new list on every call.
using SkillDispEnumFilterFn = std::optional<std::vector<int32_t>> (*)(int32_t val);

// Offers SkillBufferObjetType values by SkillElemTriggerType.
class SkillBufferObjetTypeFilterByTriggerType {
public:
    static constexpr const char* kName = "SkillBufferObjetTypeFilterByTriggerType";
    static std::optional<std::vector<int32_t>> FilterEnum(int32_t val);
};

// Offers SkillBufferObjetType values by SkillRepeatTriggleEvent.
class SkillBufferObjetTypeFilterByRepeatEventType {
public:
    static constexpr const char* kName = "SkillBufferObjetTypeFilterByRepeatEventType";
    static std::optional<std::vector<int32_t>> FilterEnum(int32_t val);
};

// Offers SkillElemPositionType values by SkillRepeatTriggleEvent.
class SkillPositionFilterByRepeatEvent {
public:
    static constexpr const char* kName = "SkillPositionFilterByRepeatEvent";
    static std::optional<std::vector<int32_t>> FilterEnum(int32_t val);
};

// Offers SkillElemPositionType values by SkillTriggleEvent.
class SkillPositionFilterByTriggerEvent {
public:
    static constexpr const char* kName = "SkillPositionFilterByTriggerEvent";
    static std::optional<std::vector<int32_t>> FilterEnum(int32_t val);
};

// Offers SkillBulletFireDir values by SkillElemPositionType.
class SkillBulletFireDirFilterByPosType {
public:
    static constexpr const char* kName = "SkillBulletFireDirFilterByPosType";
    static std::optional<std::vector<int32_t>> FilterEnum(int32_t val);
};

// Offers SkillBulletFireDir values by SkillRepeatTriggleEvent.
class SkillBulletFireDirFilterByRepeatTriggerEvent {
public:
    static constexpr const char* kName = "SkillBulletFireDirFilterByRepeatTriggerEvent";
    static std::optional<std::vector<int32_t>> FilterEnum(int32_t val);
};

// Offers SkillBulletFireDir values by SkillElemTriggerType.
class SkillBulletFireDirFilterByTrigerType {
public:
    static constexpr const char* kName = "SkillBulletFireDirFilterByTrigerType";
    static std::optional<std::vector<int32_t>> FilterEnum(int32_t val);
};

// Offers SkillFixedBulletDir values by SkillBulletFireGroupType.
class SkillFixedBulletDirFilter {
public:
    static constexpr const char* kName = "SkillFixedBulletDirFilter";
    static std::optional<std::vector<int32_t>> FilterEnum(int32_t val);
};

// Offers FlyBackType values by SkillElemTriggerType.
class SkillBulletFlyBackFilterByTriggerType {
public:
    static constexpr const char* kName = "SkillBulletFlyBackFilterByTriggerType";
    static std::optional<std::vector<int32_t>> FilterEnum(int32_t val);
};

// Offers SkillElemTriggerType values by the rule-element flag.
class SkillElemTriggerTypeFilterByRuleElem {
public:
    static constexpr const char* kName = "SkillElemTriggerTypeFilterByRuleElem";
    static std::optional<std::vector<int32_t>> FilterEnum(int32_t val);
};

// Offers SkillEffectDir values by SkillEffectPosMode.
class SkillEffectDirFilterByPosType {
public:
    static constexpr const char* kName = "SkillEffectDirFilterByPosType";
    static std::optional<std::vector<int32_t>> FilterEnum(int32_t val);
};

// Offers SkillEffectPosMode values by SkillRepeatTriggleEvent.
class SkillEffectPosTypeFilterByRepeatEvent {
public:
    static constexpr const char* kName = "SkillEffectPosTypeFilterByRepeatEvent";
    static std::optional<std::vector<int32_t>> FilterEnum(int32_t val);
};

// Offers SkillEffectPosMode values by SkillTriggleEvent.
class SkillEffectPosTypeFilterByStartEventType {
public:
    static constexpr const char* kName = "SkillEffectPosTypeFilterByStartEventType";
    static std::optional<std::vector<int32_t>> FilterEnum(int32_t val);
};

// Offers SkillMoveActorType values by SkillRepeatTriggleEvent.
class SkillMoveActorTypeFilterByRepeatEvent {
public:
    static constexpr const char* kName = "SkillMoveActorTypeFilterByRepeatEvent";
    static std::optional<std::vector<int32_t>> FilterEnum(int32_t val);
};

// Offers SkillMoveActorType values by SkillElemTriggerType.
class SkillMoveActorTypeFilterByTriggerType {
public:
    static constexpr const char* kName = "SkillMoveActorTypeFilterByTriggerType";
    static std::optional<std::vector<int32_t>> FilterEnum(int32_t val);
};

// Offers SkillMoveDestType values by SkillMoveActorType.
class SkillMoveDestTypeFilterByActorType {
public:
    static constexpr const char* kName = "SkillMoveDestTypeFilterByActorType";
    static std::optional<std::vector<int32_t>> FilterEnum(int32_t val);
};

// Offers SkillMoveDestType values by SkillRepeatTriggleEvent.
class SkillMoveDestTypeFilterByRepeatEvent {
public:
    static constexpr const char* kName = "SkillMoveDestTypeFilterByRepeatEvent";
    static std::optional<std::vector<int32_t>> FilterEnum(int32_t val);
};

// Offers SkillMoveDestType values by SkillElemTriggerType.
class SkillMoveDestTypeFilterByTriggerType {
public:
    static constexpr const char* kName = "SkillMoveDestTypeFilterByTriggerType";
    static std::optional<std::vector<int32_t>> FilterEnum(int32_t val);
};

// Offers HideObjType values by SkillRepeatTriggleEvent.
class SkillHideObjTypeFilterByRepeatEvent {
public:
    static constexpr const char* kName = "SkillHideObjTypeFilterByRepeatEvent";
    static std::optional<std::vector<int32_t>> FilterEnum(int32_t val);
};

// Offers HideObjType values by SkillElemTriggerType.
class SkillHideObjTypeFilterByTriggleType {
public:
    static constexpr const char* kName = "SkillHideObjTypeFilterByTriggleType";
    static std::optional<std::vector<int32_t>> FilterEnum(int32_t val);
};

// Offers SkillElemPositionType values by SkillElemTriggerType.
class SkillLightChainPositionFilterByTriggerType {
public:
    static constexpr const char* kName = "SkillLightChainPositionFilterByTriggerType";
    static std::optional<std::vector<int32_t>> FilterEnum(int32_t val);
};

// Offers SkillLightChainFireTarget values by SkillElemTriggerType.
class SkillLightChainFireTargetFilterByTriggerType {
public:
    static constexpr const char* kName = "SkillLightChainFireTargetFilterByTriggerType";
    static std::optional<std::vector<int32_t>> FilterEnum(int32_t val);
};

// Offers SkillLightChainFireTarget values by SkillRepeatTriggleEvent.
class SkillLightChainFireTargetFilterByRepeatEvent {
public:
    static constexpr const char* kName = "SkillLightChainFireTargetFilterByRepeatEvent";
    static std::optional<std::vector<int32_t>> FilterEnum(int32_t val);
};

// Offers SkillLightChainFireTarget values by SkillElemPositionType.
class SkillLightChainFireTargetFilterByStartPosType {
public:
    static constexpr const char* kName = "SkillLightChainFireTargetFilterByStartPosType";
    static std::optional<std::vector<int32_t>> FilterEnum(int32_t val);
};

// Offers SkillElemPositionType values by SkillRepeatTriggleEvent.
class SkillChainPositionFilterByRepeatEvent {
public:
    static constexpr const char* kName = "SkillChainPositionFilterByRepeatEvent";
    static std::optional<std::vector<int32_t>> FilterEnum(int32_t val);
};

// Offers SkillLightChainPosMoveType values by SkillElemPositionType.
class SkillLightChainPosMoveTypeFilterByPosType {
public:
    static constexpr const char* kName = "SkillLightChainPosMoveTypeFilterByPosType";
    static std::optional<std::vector<int32_t>> FilterEnum(int32_t val);
};

// Offers SkillLightChainSelectTargetMode values by SkillLightChainFireTarget.
class SkillLightChainRunModeFilterByTargetType {
public:
    static constexpr const char* kName = "SkillLightChainRunModeFilterByTargetType";
    static std::optional<std::vector<int32_t>> FilterEnum(int32_t val);
};

// Offers SkillElemRulePositionType values by SkillElemTriggerType.
class SkillRulePosTypeFilterByTriggleType {
public:
    static constexpr const char* kName = "SkillRulePosTypeFilterByTriggleType";
    static std::optional<std::vector<int32_t>> FilterEnum(int32_t val);
};

// Offers SkillRuleEventType values by SkillElemTriggerType.
class SkillRuleEventTypeFilterByTriggleType {
public:
    static constexpr const char* kName = "SkillRuleEventTypeFilterByTriggleType";
    static std::optional<std::vector<int32_t>> FilterEnum(int32_t val);
};

// Offers SkillRuleEventType values by SkillRepeatTriggleEvent.
class SkillRuleEventTypeFilterByRepeatEvent {
public:
    static constexpr const char* kName = "SkillRuleEventTypeFilterByRepeatEvent";
    static std::optional<std::vector<int32_t>> FilterEnum(int32_t val);
};

// Offers SkillSelfTriggerLoopType values by SkillElemTriggerType.
class SkillSelfTriggerLoopTypeFilterTriggerType {
public:
    static constexpr const char* kName = "SkillSelfTriggerLoopTypeFilterTriggerType";
    static std::optional<std::vector<int32_t>> FilterEnum(int32_t val);
};

// Offers SkillShootPointLifeType values by SkillElemTriggerType.
class SkillShootPointLifeTypeFilterByTriggerType {
public:
    static constexpr const char* kName = "SkillShootPointLifeTypeFilterByTriggerType";
    static std::optional<std::vector<int32_t>> FilterEnum(int32_t val);
};

// Offers SkillShootPointPosMoveType values by SkillElemPositionType.
class SkillShootPointPosMoveTypeFilterByPositionType {
public:
    static constexpr const char* kName = "SkillShootPointPosMoveTypeFilterByPositionType";
    static std::optional<std::vector<int32_t>> FilterEnum(int32_t val);
};

// Offers SkillElemPositionType values by SkillRepeatTriggleEvent.
class SkillShootPointPositionFilterByRepeatEvent {
public:
    static constexpr const char* kName = "SkillShootPointPositionFilterByRepeatEvent";
    static std::optional<std::vector<int32_t>> FilterEnum(int32_t val);
};

// Offers SkillSoundPosType values by SkillElemTriggerType.
class SkillSoundPosTypeFilterByTriggerType {
public:
    static constexpr const char* kName = "SkillSoundPosTypeFilterByTriggerType";
    static std::optional<std::vector<int32_t>> FilterEnum(int32_t val);
};

// Offers SkillSoundPosType values by SkillRepeatTriggleEvent.
class SkillSoundPosTypeFilterByRepeatEvent {
public:
    static constexpr const char* kName = "SkillSoundPosTypeFilterByRepeatEvent";
    static std::optional<std::vector<int32_t>> FilterEnum(int32_t val);
};

// Offers SkillImpactType values by SkillHitDamageType.
class SkillImpactTypeFilterSkill {
public:
    static constexpr const char* kName = "SkillImpactTypeFilterSkill";
    static std::optional<std::vector<int32_t>> FilterEnum(int32_t val);
};

// Offers SkillRepeatTriggleEvent values by SkillElemTriggerType.
class SkillRepeatTriggleEventFilterByTriggerType {
public:
    static constexpr const char* kName = "SkillRepeatTriggleEventFilterByTriggerType";
    static std::optional<std::vector<int32_t>> FilterEnum(int32_t val);
};

// Offers SkillRepeatTriggleEvent values by the rule-element flag.
class SkillRepeatTriggleEventFilterByRuleEvent {
public:
    static constexpr const char* kName = "SkillRepeatTriggleEventFilterByRuleEvent";
    static std::optional<std::vector<int32_t>> FilterEnum(int32_t val);
};
struct SkillDispEnumFilterEntry {
    const char* name;
    SkillDispEnumFilterFn filterEnum;
};

// Every filter, by its class name.
std::span<const SkillDispEnumFilterEntry> SkillDispEnumFilters();
const SkillDispEnumFilterEntry* FindSkillDispEnumFilter(std::string_view name);

}  // namespace BattleCore
