/*
 * Maps a selector's number to the enumeration values that go with it, through a set of stateless
 * static functions and one lookup table. A caller finds a filter by name with
 * FindSkillDispEnumFilter, which walks the table from SkillDispEnumFilters, and then calls the
 * entry's function pointer with the selector value. Most functions cast that value to the
 * selector's enumeration, switch on it and pass a fixed list to Offer, which turns it into plain
 * integers. An empty optional means that the filter has no list for this selector, which differs
 * from a list of one value. Nothing mutable is shared, so filters can be called in any order, and
 * a new filter can only be found by name once it has a row in the table.
 */
#include "battle/skilldisp/SkillDispEnumFilters.h"

#include <initializer_list>

#include "battle/schema/SkillDisp.h"

namespace BattleCore {

namespace {

// Turns a braced list of enumerators into their numbers, keeping the order as written. E is
// deduced from the list, so all the entries must belong to one enumeration; mixing two in one call
// does not compile. The returned vector converts to a filled optional in the callers.
template <class E>
std::vector<int32_t> Offer(std::initializer_list<E> values) {
    // Each call builds its own vector, so a caller may sort or trim the result without affecting
    // later calls.
    std::vector<int32_t> out;
    out.reserve(values.size());
    for (E v : values) out.push_back(static_cast<int32_t>(v));
    return out;
}

}  // namespace

// Only the range trigger gets a list, and it has no SKILL_BUFF_OBJECT_TARGET in it. Every other
// number, including one that matches no enumerator, gives an empty optional.
std::optional<std::vector<int32_t>> SkillBufferObjetTypeFilterByTriggerType::FilterEnum(int32_t val) {
    using enum SkillBufferObjetType;
    // The case labels stay fully qualified because they belong to the selector's enumeration,
    // while the using enum line brings in only the names of the offered one. The filters below
    // keep the same split.
    switch (static_cast<SkillElemTriggerType>(val)) {
        case SkillElemTriggerType::TriggerTypeRange:
            return Offer(
                {SKILL_BUFF_OBJECT_CASTER, SKILL_BUFF_OBJECT_CASTER_OWNER, SKILL_BUFF_OBJECT_CASTER_AND_OWNER});
        default:
            return std::nullopt;
    }
}

// The target can be picked only for ShootEvent and KillTarget. Unlike the trigger-type filter for
// the same enumeration, this one never returns an empty optional.
std::optional<std::vector<int32_t>> SkillBufferObjetTypeFilterByRepeatEventType::FilterEnum(int32_t val) {
    using enum SkillBufferObjetType;
    switch (static_cast<SkillRepeatTriggleEvent>(val)) {
        case SkillRepeatTriggleEvent::ShootEvent:
        case SkillRepeatTriggleEvent::KillTarget:
            return Offer({SKILL_BUFF_OBJECT_CASTER, SKILL_BUFF_OBJECT_TARGET, SKILL_BUFF_OBJECT_CASTER_OWNER,
                          SKILL_BUFF_OBJECT_CASTER_AND_OWNER});
        // Other events, and numbers that match no event, are held to the caster alone, which is a
        // real list of one value and not a missing one.
        default:
            return Offer({SKILL_BUFF_OBJECT_CASTER});
    }
}

// The lists differ in order as well as in content: ShootEvent and KillTarget start with
// FromTarget, the other handled events with FromCaster. A caller that takes the first entry as its
// default would notice a reordering.
std::optional<std::vector<int32_t>> SkillPositionFilterByRepeatEvent::FilterEnum(int32_t val) {
    using enum SkillElemPositionType;
    switch (static_cast<SkillRepeatTriggleEvent>(val)) {
        case SkillRepeatTriggleEvent::ShootEvent:
            return Offer({FromTarget, FromCaster, WorldPoint, FromHitPoint});
        case SkillRepeatTriggleEvent::TranslateFinishEvent:
        case SkillRepeatTriggleEvent::TriggerSelf:
            return Offer({FromCaster, WorldPoint});
        case SkillRepeatTriggleEvent::HitSceneEvent:
            return Offer({FromCaster, FromHitPoint, WorldPoint});
        // Same as the ShootEvent list but without FromHitPoint.
        case SkillRepeatTriggleEvent::KillTarget:
            return Offer({FromTarget, FromCaster, WorldPoint});
        // Events with no label here, such as PlaySkill or KilledByOther, have no list.
        default:
            return std::nullopt;
    }
}

// The selector is ignored, so every value gives the same three positions. The unnamed parameter
// stays because the function must match SkillDispEnumFilterFn to fit in the table.
std::optional<std::vector<int32_t>> SkillPositionFilterByTriggerEvent::FilterEnum(int32_t /*val*/) {
    using enum SkillElemPositionType;
    return Offer({FromCaster, WorldPoint, FireToPos});
}

// FireToPos names an enumerator in both SkillElemPositionType and SkillBulletFireDir. The
// unqualified one in these lists is the fire direction, since only that enumeration is brought
// into scope.
std::optional<std::vector<int32_t>> SkillBulletFireDirFilterByPosType::FilterEnum(int32_t val) {
    using enum SkillBulletFireDir;
    switch (static_cast<SkillElemPositionType>(val)) {
        case SkillElemPositionType::FromCaster:
            return Offer({FireAsCasterForward, FireToPos, FireToTarget, FireFromCasterToPoint});
        // FireToTarget is offered for a caster start but not for a target start, which has
        // FireAsNearEnemy and FireAsInDir instead.
        case SkillElemPositionType::FromTarget:
            return Offer({FireAsCasterForward, FireToPos, FireAsNearEnemy, FireAsInDir});
        // FireAsNormal and FireAsReflect appear for the hit point only, among the start positions
        // handled here.
        case SkillElemPositionType::FromHitPoint:
            return Offer(
                {FireAsCasterForward, FireToPos, FireAsNormal, FireAsReflect, FireFromCasterToPoint, FireAsNearEnemy});
        // WorldPoint and the position type's own FireToPos end up here and get no list.
        default:
            return std::nullopt;
    }
}

// FireAsCasterForward, FireToPos and FireAsNearEnemy are in every list, and the default branch
// offers just those three. The named events add directions to that base, so a direction meant for
// all events has to be added to each list.
std::optional<std::vector<int32_t>> SkillBulletFireDirFilterByRepeatTriggerEvent::FilterEnum(int32_t val) {
    using enum SkillBulletFireDir;
    switch (static_cast<SkillRepeatTriggleEvent>(val)) {
        case SkillRepeatTriggleEvent::ShootEvent:
        case SkillRepeatTriggleEvent::KillTarget:
            return Offer({FireAsCasterForward, FireToPos, FireAsNearEnemy, FireAsInDir, FireToTarget});
        // Reflect, normal and caster-to-point directions are offered for this event only;
        // FireToTarget is left out here.
        case SkillRepeatTriggleEvent::HitSceneEvent:
            return Offer({FireAsCasterForward, FireToPos, FireAsNearEnemy, FireAsInDir, FireFromCasterToPoint,
                          FireAsReflect, FireAsNormal});
        default:
            return Offer({FireAsCasterForward, FireToPos, FireAsNearEnemy});
    }
}

// The range list equals the default list of the repeat-event filter above. Other trigger types get
// an empty optional, not that base list.
std::optional<std::vector<int32_t>> SkillBulletFireDirFilterByTrigerType::FilterEnum(int32_t val) {
    using enum SkillBulletFireDir;
    switch (static_cast<SkillElemTriggerType>(val)) {
        case SkillElemTriggerType::TriggerTypeRange:
            return Offer({FireAsCasterForward, FireToPos, FireAsNearEnemy});
        default:
            return std::nullopt;
    }
}

// Gives the same five directions whatever the selector is; the argument is not read.
std::optional<std::vector<int32_t>> SkillFixedBulletDirFilter::FilterEnum(int32_t /*val*/) {
    using enum SkillFixedBulletDir;
    return Offer({DirForward, DirBackward, DirLeftRight, DirForwardLeftRight, DirBackLeftRight});
}

// InitPos is added for TriggerTypeRepeat alone. TriggerGlobalRepeat is not grouped with it and
// takes the default pair None and Caster.
std::optional<std::vector<int32_t>> SkillBulletFlyBackFilterByTriggerType::FilterEnum(int32_t val) {
    using enum FlyBackType;
    switch (static_cast<SkillElemTriggerType>(val)) {
        case SkillElemTriggerType::TriggerTypeRepeat:
            return Offer({None, Caster, InitPos});
        default:
            return Offer({None, Caster});
    }
}

// The selector is a plain number here, not a cast enumeration. Only exactly 1 adds
// TriggerGlobalRepeat; 0, 2 or -1 all give the two-entry list.
std::optional<std::vector<int32_t>> SkillElemTriggerTypeFilterByRuleElem::FilterEnum(int32_t val) {
    using enum SkillElemTriggerType;
    switch (val) {
        case 1:
            return Offer({TriggerTypeRange, TriggerTypeRepeat, TriggerGlobalRepeat});
        default:
            return Offer({TriggerTypeRange, TriggerTypeRepeat});
    }
}

// DIR_ORIGINAL leads every list, so it remains available for each position mode handled. The extra
// directions follow the anchor: caster modes add the caster's direction, target modes the target's
// and caster-to-target, the hit position the hit normal.
std::optional<std::vector<int32_t>> SkillEffectDirFilterByPosType::FilterEnum(int32_t val) {
    using enum SkillEffectDir;
    switch (static_cast<SkillEffectPosMode>(val)) {
        case SkillEffectPosMode::SKILL_EFFECT_CASTER_POS:
        case SkillEffectPosMode::SKILL_EFFECT_FOLLOW_CASTER:
            return Offer({DIR_ORIGINAL, DIR_AS_CASTER});
        case SkillEffectPosMode::SKILL_EFFECT_TARGET_POS:
        case SkillEffectPosMode::SKILL_EFFECT_FOLLOW_TARGET:
            return Offer({DIR_ORIGINAL, DIR_AS_TARGET, DIR_CASTER_TO_TARGET});
        case SkillEffectPosMode::SKILL_EFFECT_HIT_POS:
            return Offer({DIR_ORIGINAL, DIR_HIT_NORMAL});
        // These modes have neither a target nor a hit direction on offer, so a single entry is
        // left.
        case SkillEffectPosMode::SKILL_EFFECT_CASTER_CENTER_POS:
        case SkillEffectPosMode::SKILL_EFFECT_MAP_CENTER_POS:
        case SkillEffectPosMode::SKILL_EFFECT_TRANSLATE_POS:
            return Offer({DIR_ORIGINAL});
        default:
            return std::nullopt;
    }
}

// Modes are grouped by event: target and hit modes for ShootEvent, caster, map and translate modes
// for the movement-like group, and one single mode each for HitSceneEvent and KillTarget. No list
// mixes target modes with caster modes.
std::optional<std::vector<int32_t>> SkillEffectPosTypeFilterByRepeatEvent::FilterEnum(int32_t val) {
    using enum SkillEffectPosMode;
    switch (static_cast<SkillRepeatTriggleEvent>(val)) {
        case SkillRepeatTriggleEvent::ShootEvent:
            return Offer({SKILL_EFFECT_FOLLOW_TARGET, SKILL_EFFECT_TARGET_POS, SKILL_EFFECT_HIT_POS});
        case SkillRepeatTriggleEvent::TranslateFinishEvent:
        case SkillRepeatTriggleEvent::TriggerSelf:
        case SkillRepeatTriggleEvent::TranslateStartEvent:
        case SkillRepeatTriggleEvent::EnergyStorageEvent:
            return Offer({SKILL_EFFECT_CASTER_POS, SKILL_EFFECT_FOLLOW_CASTER, SKILL_EFFECT_CASTER_CENTER_POS,
                          SKILL_EFFECT_MAP_CENTER_POS, SKILL_EFFECT_TRANSLATE_POS});
        case SkillRepeatTriggleEvent::HitSceneEvent:
            return Offer({SKILL_EFFECT_HIT_POS});
        // Only the fixed target position is offered; SKILL_EFFECT_FOLLOW_TARGET, which ShootEvent
        // allows, is not.
        case SkillRepeatTriggleEvent::KillTarget:
            return Offer({SKILL_EFFECT_TARGET_POS});
        default:
            return std::nullopt;
    }
}

// Ignores its argument. The list has the same modes in the same order as the TranslateFinishEvent
// group of the repeat-event filter above, but it is a separate copy, so a change to one does not
// reach the other.
std::optional<std::vector<int32_t>> SkillEffectPosTypeFilterByStartEventType::FilterEnum(int32_t /*val*/) {
    using enum SkillEffectPosMode;
    return Offer({SKILL_EFFECT_CASTER_POS, SKILL_EFFECT_FOLLOW_CASTER, SKILL_EFFECT_CASTER_CENTER_POS,
                  SKILL_EFFECT_MAP_CENTER_POS, SKILL_EFFECT_TRANSLATE_POS});
}

// The choice is exclusive: ShootEvent moves the target only, any other value the caster only. For
// example, KillTarget takes the default branch and offers just SKILL_MOVE_CASTER.
std::optional<std::vector<int32_t>> SkillMoveActorTypeFilterByRepeatEvent::FilterEnum(int32_t val) {
    using enum SkillMoveActorType;
    switch (static_cast<SkillRepeatTriggleEvent>(val)) {
        case SkillRepeatTriggleEvent::ShootEvent:
            return Offer({SKILL_MOVE_TARGET});
        default:
            return Offer({SKILL_MOVE_CASTER});
    }
}

// Settles the actor for range triggers only. Repeat and global repeat get no list here, while the
// repeat-event filter above has one for every event.
std::optional<std::vector<int32_t>> SkillMoveActorTypeFilterByTriggerType::FilterEnum(int32_t val) {
    using enum SkillMoveActorType;
    switch (static_cast<SkillElemTriggerType>(val)) {
        case SkillElemTriggerType::TriggerTypeRange:
            return Offer({SKILL_MOVE_CASTER});
        default:
            return std::nullopt;
    }
}

// A moved target can only go forward or back; jumps, flashes, SKILL_MOVE_SELF_RANDE and moves to a
// position are for the caster.
std::optional<std::vector<int32_t>> SkillMoveDestTypeFilterByActorType::FilterEnum(int32_t val) {
    using enum SkillMoveDestType;
    switch (static_cast<SkillMoveActorType>(val)) {
        case SkillMoveActorType::SKILL_MOVE_CASTER:
            return Offer({SKILL_MOVE_DEST_FORWARD, SKILL_JUMP_TO_POS, SKILL_MOVE_SELF_RANDE, SKILL_FLASH_FORWARD,
                          SKILL_MOVE_DEST_BACK, SKILL_MOVE_TO_POS});
        case SkillMoveActorType::SKILL_MOVE_TARGET:
            return Offer({SKILL_MOVE_DEST_FORWARD, SKILL_MOVE_DEST_BACK});
        default:
            return std::nullopt;
    }
}

// The lists are equal except for the last entry: SKILL_MOVE_TO_POS is offered for HitSceneEvent
// only.
std::optional<std::vector<int32_t>> SkillMoveDestTypeFilterByRepeatEvent::FilterEnum(int32_t val) {
    using enum SkillMoveDestType;
    switch (static_cast<SkillRepeatTriggleEvent>(val)) {
        case SkillRepeatTriggleEvent::HitSceneEvent:
            return Offer({SKILL_MOVE_DEST_FORWARD, SKILL_JUMP_TO_POS, SKILL_MOVE_SELF_RANDE, SKILL_MOVE_DEST_BACK,
                          SKILL_FLASH_FORWARD, SKILL_MOVE_TO_POS});
        default:
            return Offer({SKILL_MOVE_DEST_FORWARD, SKILL_JUMP_TO_POS, SKILL_MOVE_SELF_RANDE, SKILL_MOVE_DEST_BACK,
                          SKILL_FLASH_FORWARD});
    }
}

// Both repeating types get the six destinations of the HitSceneEvent list above, in the same
// order. The range type and unknown numbers lose SKILL_MOVE_TO_POS and keep the other five.
std::optional<std::vector<int32_t>> SkillMoveDestTypeFilterByTriggerType::FilterEnum(int32_t val) {
    using enum SkillMoveDestType;
    switch (static_cast<SkillElemTriggerType>(val)) {
        case SkillElemTriggerType::TriggerTypeRepeat:
        case SkillElemTriggerType::TriggerGlobalRepeat:
            return Offer({SKILL_MOVE_DEST_FORWARD, SKILL_JUMP_TO_POS, SKILL_MOVE_SELF_RANDE, SKILL_MOVE_DEST_BACK,
                          SKILL_FLASH_FORWARD, SKILL_MOVE_TO_POS});
        default:
            return Offer({SKILL_MOVE_DEST_FORWARD, SKILL_JUMP_TO_POS, SKILL_MOVE_SELF_RANDE, SKILL_MOVE_DEST_BACK,
                          SKILL_FLASH_FORWARD});
    }
}

// The two lists do not overlap: for ShootEvent and TriggerSelf, HIDE_OBJ_NONE is not on offer, and
// for other values it is the only entry.
std::optional<std::vector<int32_t>> SkillHideObjTypeFilterByRepeatEvent::FilterEnum(int32_t val) {
    using enum HideObjType;
    switch (static_cast<SkillRepeatTriggleEvent>(val)) {
        case SkillRepeatTriggleEvent::ShootEvent:
        case SkillRepeatTriggleEvent::TriggerSelf:
            return Offer({HIDE_OBJ_FABAO});
        default:
            return Offer({HIDE_OBJ_NONE});
    }
}

// Only TriggerTypeRepeat offers both values. TriggerGlobalRepeat is handled by the default branch
// and gets HIDE_OBJ_NONE alone.
std::optional<std::vector<int32_t>> SkillHideObjTypeFilterByTriggleType::FilterEnum(int32_t val) {
    using enum HideObjType;
    switch (static_cast<SkillElemTriggerType>(val)) {
        case SkillElemTriggerType::TriggerTypeRepeat:
            return Offer({HIDE_OBJ_FABAO, HIDE_OBJ_NONE});
        default:
            return Offer({HIDE_OBJ_NONE});
    }
}

// A range trigger leaves out the positions tied to a target or a hit point. Every other value
// offers all four, so this filter never returns an empty optional.
std::optional<std::vector<int32_t>> SkillLightChainPositionFilterByTriggerType::FilterEnum(int32_t val) {
    using enum SkillElemPositionType;
    switch (static_cast<SkillElemTriggerType>(val)) {
        case SkillElemTriggerType::TriggerTypeRange:
            return Offer({FromCaster, WorldPoint});
        default:
            return Offer({FromCaster, FromTarget, FromHitPoint, WorldPoint});
    }
}

// RandomTarget is always offered; the other entry depends on the trigger. Range pairs it with
// SkillLockTarget, everything else with TriggerTarget.
std::optional<std::vector<int32_t>> SkillLightChainFireTargetFilterByTriggerType::FilterEnum(int32_t val) {
    using enum SkillLightChainFireTarget;
    switch (static_cast<SkillElemTriggerType>(val)) {
        case SkillElemTriggerType::TriggerTypeRange:
            return Offer({SkillLockTarget, RandomTarget});
        default:
            return Offer({TriggerTarget, RandomTarget});
    }
}

// TriggerTarget is offered only for ShootEvent and KillTarget. Other events keep RandomTarget, and
// SkillLockTarget never appears here.
std::optional<std::vector<int32_t>> SkillLightChainFireTargetFilterByRepeatEvent::FilterEnum(int32_t val) {
    using enum SkillLightChainFireTarget;
    switch (static_cast<SkillRepeatTriggleEvent>(val)) {
        case SkillRepeatTriggleEvent::ShootEvent:
        case SkillRepeatTriggleEvent::KillTarget:
            return Offer({TriggerTarget, RandomTarget});
        default:
            return Offer({RandomTarget});
    }
}

// A chain that starts at the target or the hit point may only go to a random target. Other start
// positions, FromCaster among them, get an empty optional.
std::optional<std::vector<int32_t>> SkillLightChainFireTargetFilterByStartPosType::FilterEnum(int32_t val) {
    using enum SkillLightChainFireTarget;
    switch (static_cast<SkillElemPositionType>(val)) {
        case SkillElemPositionType::FromTarget:
        case SkillElemPositionType::FromHitPoint:
            return Offer({RandomTarget});
        default:
            return std::nullopt;
    }
}

// Narrower than SkillPositionFilterByRepeatEvent, which switches on the same events: WorldPoint is
// never offered, and KillTarget shares the ShootEvent list. FromHitPoint is left to HitSceneEvent.
std::optional<std::vector<int32_t>> SkillChainPositionFilterByRepeatEvent::FilterEnum(int32_t val) {
    using enum SkillElemPositionType;
    switch (static_cast<SkillRepeatTriggleEvent>(val)) {
        case SkillRepeatTriggleEvent::ShootEvent:
        case SkillRepeatTriggleEvent::KillTarget:
            return Offer({FromTarget, FromCaster});
        case SkillRepeatTriggleEvent::TranslateFinishEvent:
        case SkillRepeatTriggleEvent::TriggerSelf:
            return Offer({FromCaster});
        case SkillRepeatTriggleEvent::HitSceneEvent:
            return Offer({FromCaster, FromHitPoint});
        default:
            return std::nullopt;
    }
}

// Only the hit point has a list, with the single value WorldStatic; any other start position gives
// an empty optional.
std::optional<std::vector<int32_t>> SkillLightChainPosMoveTypeFilterByPosType::FilterEnum(int32_t val) {
    using enum SkillLightChainPosMoveType;
    switch (static_cast<SkillElemPositionType>(val)) {
        case SkillElemPositionType::FromHitPoint:
            return Offer({WorldStatic});
        default:
            return std::nullopt;
    }
}

// The branches are turned round compared with most filters: the named case has no list and the
// default has one. A number that matches no fire target therefore still yields SelectOne.
std::optional<std::vector<int32_t>> SkillLightChainRunModeFilterByTargetType::FilterEnum(int32_t val) {
    using enum SkillLightChainSelectTargetMode;
    switch (static_cast<SkillLightChainFireTarget>(val)) {
        case SkillLightChainFireTarget::RandomTarget:
            return std::nullopt;
        default:
            return Offer({SelectOne});
    }
}

// Ignores its argument. FromCaster here belongs to SkillElemRulePositionType, not to the
// SkillElemPositionType used by the other position filters, so lists must not be moved between
// them by name alone.
std::optional<std::vector<int32_t>> SkillRulePosTypeFilterByTriggleType::FilterEnum(int32_t /*val*/) {
    using enum SkillElemRulePositionType;
    return Offer({FromCaster, FromLockTargetPos, WorldPos});
}

// RuleEventNone, RuleSelectRandomEnemy and RuleSelfTrigger are in all three lists. Global repeat
// is the widest, holding everything the other two offer plus RuleHitCasterRandomTriggerHit.
std::optional<std::vector<int32_t>> SkillRuleEventTypeFilterByTriggleType::FilterEnum(int32_t val) {
    using enum SkillRuleEventType;
    switch (static_cast<SkillElemTriggerType>(val)) {
        case SkillElemTriggerType::TriggerTypeRange:
            return Offer(
                {RuleEventNone, RuleLockTargetHitEvent, RuleSelectRandomEnemy, RuleSelfTrigger, RuleHitGroundEvent});
        case SkillElemTriggerType::TriggerTypeRepeat:
            return Offer({RuleEventNone, RuleHitRandomTriggerHit, RuleSelectRandomEnemy, RuleSelfTrigger});
        case SkillElemTriggerType::TriggerGlobalRepeat:
            return Offer({RuleEventNone, RuleHitRandomTriggerHit, RuleLockTargetHitEvent, RuleSelectRandomEnemy,
                          RuleSelfTrigger, RuleHitCasterRandomTriggerHit, RuleHitGroundEvent});
        default:
            return std::nullopt;
    }
}

// Every named event offers RuleSelfTrigger, but the default branch does not: it gives
// RuleEventNone alone. Thus EnergyStorageEvent, which has no label, allows no rule event other
// than RuleEventNone.
std::optional<std::vector<int32_t>> SkillRuleEventTypeFilterByRepeatEvent::FilterEnum(int32_t val) {
    using enum SkillRuleEventType;
    switch (static_cast<SkillRepeatTriggleEvent>(val)) {
        case SkillRepeatTriggleEvent::ShootEvent:
        case SkillRepeatTriggleEvent::KillTarget:
            return Offer({RuleEventNone, RuleHitRandomTriggerHit, RuleSelectRandomEnemy, RuleSelfTrigger});
        case SkillRepeatTriggleEvent::TranslateFinishEvent:
        case SkillRepeatTriggleEvent::HitSceneEvent:
            return Offer({RuleEventNone, RuleSelectRandomEnemy, RuleSelfTrigger, RuleHitGroundEvent});
        case SkillRepeatTriggleEvent::PlaySkill:
            return Offer(
                {RuleEventNone, RuleLockTargetHitEvent, RuleSelectRandomEnemy, RuleSelfTrigger, RuleHitGroundEvent});
        case SkillRepeatTriggleEvent::KilledByOther:
        case SkillRepeatTriggleEvent::TranslateStartEvent:
            return Offer({RuleEventNone, RuleSelfTrigger, RuleHitGroundEvent});
        // RuleEventNone is missing here and for SkillStartEvent, so for these two events one of
        // the real rule events has to be chosen from the list.
        case SkillRepeatTriggleEvent::TriggerSelf:
            return Offer({RuleSelfTrigger, RuleSelectRandomEnemy});
        case SkillRepeatTriggleEvent::TriggerStartBattle:
            return Offer({RuleEventNone, RuleSelectRandomEnemy, RuleSelfTrigger});
        // The only event here that offers RuleHitCasterRandomTriggerHit.
        case SkillRepeatTriggleEvent::TriggerHitted:
            return Offer({RuleEventNone, RuleSelectRandomEnemy, RuleHitCasterRandomTriggerHit, RuleSelfTrigger,
                          RuleHitGroundEvent});
        case SkillRepeatTriggleEvent::SkillStartEvent:
            return Offer({RuleSelfTrigger, RuleHitGroundEvent});
        default:
            return Offer({RuleEventNone});
    }
}

// The range type is singled out as having no list; all other numbers, known or not, offer Once and
// Loop.
std::optional<std::vector<int32_t>> SkillSelfTriggerLoopTypeFilterTriggerType::FilterEnum(int32_t val) {
    using enum SkillSelfTriggerLoopType;
    switch (static_cast<SkillElemTriggerType>(val)) {
        case SkillElemTriggerType::TriggerTypeRange:
            return std::nullopt;
        default:
            return Offer({Once, Loop});
    }
}

// LifeBindWithSkill is offered for range triggers only. Both repeating types are named explicitly,
// so an unknown number gives an empty optional and not the one-entry list.
std::optional<std::vector<int32_t>> SkillShootPointLifeTypeFilterByTriggerType::FilterEnum(int32_t val) {
    using enum SkillShootPointLifeType;
    switch (static_cast<SkillElemTriggerType>(val)) {
        case SkillElemTriggerType::TriggerTypeRange:
            return Offer({LifeSepearte, LifeBindWithSkill});
        case SkillElemTriggerType::TriggerTypeRepeat:
        case SkillElemTriggerType::TriggerGlobalRepeat:
            return Offer({LifeSepearte});
        default:
            return std::nullopt;
    }
}

// WorldStatic is offered for each handled position. The two actor positions add the follow modes,
// while the hit point offers Rotate instead, and WorldPoint has no list.
std::optional<std::vector<int32_t>> SkillShootPointPosMoveTypeFilterByPositionType::FilterEnum(int32_t val) {
    using enum SkillShootPointPosMoveType;
    switch (static_cast<SkillElemPositionType>(val)) {
        case SkillElemPositionType::FromCaster:
        case SkillElemPositionType::FromTarget:
            return Offer({WorldStatic, FollowActor, FollowActorRotate});
        case SkillElemPositionType::FromHitPoint:
            return Offer({WorldStatic, Rotate});
        default:
            return std::nullopt;
    }
}

// FireToPos is the position enumerator here and closes every list. HitSceneEvent does not offer
// FromCaster, though the other handled events do.
std::optional<std::vector<int32_t>> SkillShootPointPositionFilterByRepeatEvent::FilterEnum(int32_t val) {
    using enum SkillElemPositionType;
    switch (static_cast<SkillRepeatTriggleEvent>(val)) {
        case SkillRepeatTriggleEvent::ShootEvent:
        case SkillRepeatTriggleEvent::KillTarget:
            return Offer({FromTarget, FromCaster, FromHitPoint, FireToPos});
        case SkillRepeatTriggleEvent::TranslateFinishEvent:
        case SkillRepeatTriggleEvent::TriggerSelf:
            return Offer({FromCaster, WorldPoint, FireToPos});
        case SkillRepeatTriggleEvent::HitSceneEvent:
            return Offer({FromHitPoint, FireToPos});
        default:
            return std::nullopt;
    }
}

// Restricts range triggers to the caster's position and leaves every other type without a list.
std::optional<std::vector<int32_t>> SkillSoundPosTypeFilterByTriggerType::FilterEnum(int32_t val) {
    using enum SkillSoundPosType;
    switch (static_cast<SkillElemTriggerType>(val)) {
        case SkillElemTriggerType::TriggerTypeRange:
            return Offer({SoundCaster});
        default:
            return std::nullopt;
    }
}

// SoundCaster comes first in every list, and only ShootEvent and HitSceneEvent add a second place.
// KillTarget takes the default branch, so SoundTarget is not offered for it.
std::optional<std::vector<int32_t>> SkillSoundPosTypeFilterByRepeatEvent::FilterEnum(int32_t val) {
    using enum SkillSoundPosType;
    switch (static_cast<SkillRepeatTriggleEvent>(val)) {
        case SkillRepeatTriggleEvent::ShootEvent:
            return Offer({SoundCaster, SoundTarget});
        case SkillRepeatTriggleEvent::HitSceneEvent:
            return Offer({SoundCaster, SoundHitPos});
        default:
            return Offer({SoundCaster});
    }
}

// Gives the same six impact types for any argument.
std::optional<std::vector<int32_t>> SkillImpactTypeFilterSkill::FilterEnum(int32_t /*val*/) {
    using enum SkillImpactType;
    return Offer({IMPACT_NONE, NORMAL_HIT, HIT_RECOVERY, HIT_BACKOFF, HIT_MOVE, HIT_MOVE_NO_IMPACT});
}

// The values offered here are the selectors that the filters switching on SkillRepeatTriggleEvent
// take. ShootEvent is the only event found in both lists, and the range type has no list at all.
std::optional<std::vector<int32_t>> SkillRepeatTriggleEventFilterByTriggerType::FilterEnum(int32_t val) {
    using enum SkillRepeatTriggleEvent;
    switch (static_cast<SkillElemTriggerType>(val)) {
        case SkillElemTriggerType::TriggerTypeRepeat:
            return Offer({RepeatNoneEvent, TranslateStartEvent, TranslateFinishEvent, HitSceneEvent, ShootEvent,
                          TriggerSelf, EnergyStorageEvent, TriggerStartBattle, TransferBuffEvent, SkillStartEvent,
                          TriggerScreenEdge});
        case SkillElemTriggerType::TriggerGlobalRepeat:
            return Offer({ShootEvent, KillTarget, PlaySkill, KilledByOther, TriggerHitted});
        default:
            return std::nullopt;
    }
}

// The selector is again a plain number, but here 0 is the value with a list, whereas
// SkillElemTriggerTypeFilterByRuleElem singles out 1. TriggerStartBattle and SkillStartEvent,
// offered for TriggerTypeRepeat above, are not in this list.
std::optional<std::vector<int32_t>> SkillRepeatTriggleEventFilterByRuleEvent::FilterEnum(int32_t val) {
    using enum SkillRepeatTriggleEvent;
    switch (val) {
        case 0:
            return Offer({RepeatNoneEvent, ShootEvent, TranslateStartEvent, TranslateFinishEvent, HitSceneEvent,
                          KillTarget, PlaySkill, KilledByOther, TriggerSelf, TriggerHitted, EnergyStorageEvent,
                          TransferBuffEvent, TriggerScreenEdge});
        default:
            return std::nullopt;
    }
}
// Pairs each filter's kName with its function. The row order only sets the order of enumeration
// and search, but the name and the function in a row must come from the same class, since the
// compiler accepts any mix of them.
std::span<const SkillDispEnumFilterEntry> SkillDispEnumFilters() {
    // Must stay static: the returned span only points at this array, so with a plain local it
    // would dangle once the function returns. Being constexpr, the table needs no setup at run
    // time.
    static constexpr SkillDispEnumFilterEntry kFilters[] = {
        {SkillBufferObjetTypeFilterByTriggerType::kName, &SkillBufferObjetTypeFilterByTriggerType::FilterEnum},
        {SkillBufferObjetTypeFilterByRepeatEventType::kName, &SkillBufferObjetTypeFilterByRepeatEventType::FilterEnum},
        {SkillPositionFilterByRepeatEvent::kName, &SkillPositionFilterByRepeatEvent::FilterEnum},
        {SkillPositionFilterByTriggerEvent::kName, &SkillPositionFilterByTriggerEvent::FilterEnum},
        {SkillBulletFireDirFilterByPosType::kName, &SkillBulletFireDirFilterByPosType::FilterEnum},
        {SkillBulletFireDirFilterByRepeatTriggerEvent::kName,
         &SkillBulletFireDirFilterByRepeatTriggerEvent::FilterEnum},
        {SkillBulletFireDirFilterByTrigerType::kName, &SkillBulletFireDirFilterByTrigerType::FilterEnum},
        {SkillFixedBulletDirFilter::kName, &SkillFixedBulletDirFilter::FilterEnum},
        {SkillBulletFlyBackFilterByTriggerType::kName, &SkillBulletFlyBackFilterByTriggerType::FilterEnum},
        {SkillElemTriggerTypeFilterByRuleElem::kName, &SkillElemTriggerTypeFilterByRuleElem::FilterEnum},
        {SkillEffectDirFilterByPosType::kName, &SkillEffectDirFilterByPosType::FilterEnum},
        {SkillEffectPosTypeFilterByRepeatEvent::kName, &SkillEffectPosTypeFilterByRepeatEvent::FilterEnum},
        {SkillEffectPosTypeFilterByStartEventType::kName, &SkillEffectPosTypeFilterByStartEventType::FilterEnum},
        {SkillMoveActorTypeFilterByRepeatEvent::kName, &SkillMoveActorTypeFilterByRepeatEvent::FilterEnum},
        {SkillMoveActorTypeFilterByTriggerType::kName, &SkillMoveActorTypeFilterByTriggerType::FilterEnum},
        {SkillMoveDestTypeFilterByActorType::kName, &SkillMoveDestTypeFilterByActorType::FilterEnum},
        {SkillMoveDestTypeFilterByRepeatEvent::kName, &SkillMoveDestTypeFilterByRepeatEvent::FilterEnum},
        {SkillMoveDestTypeFilterByTriggerType::kName, &SkillMoveDestTypeFilterByTriggerType::FilterEnum},
        {SkillHideObjTypeFilterByRepeatEvent::kName, &SkillHideObjTypeFilterByRepeatEvent::FilterEnum},
        {SkillHideObjTypeFilterByTriggleType::kName, &SkillHideObjTypeFilterByTriggleType::FilterEnum},
        {SkillLightChainPositionFilterByTriggerType::kName, &SkillLightChainPositionFilterByTriggerType::FilterEnum},
        {SkillLightChainFireTargetFilterByTriggerType::kName,
         &SkillLightChainFireTargetFilterByTriggerType::FilterEnum},
        {SkillLightChainFireTargetFilterByRepeatEvent::kName,
         &SkillLightChainFireTargetFilterByRepeatEvent::FilterEnum},
        {SkillLightChainFireTargetFilterByStartPosType::kName,
         &SkillLightChainFireTargetFilterByStartPosType::FilterEnum},
        {SkillChainPositionFilterByRepeatEvent::kName, &SkillChainPositionFilterByRepeatEvent::FilterEnum},
        {SkillLightChainPosMoveTypeFilterByPosType::kName, &SkillLightChainPosMoveTypeFilterByPosType::FilterEnum},
        {SkillLightChainRunModeFilterByTargetType::kName, &SkillLightChainRunModeFilterByTargetType::FilterEnum},
        {SkillRulePosTypeFilterByTriggleType::kName, &SkillRulePosTypeFilterByTriggleType::FilterEnum},
        {SkillRuleEventTypeFilterByTriggleType::kName, &SkillRuleEventTypeFilterByTriggleType::FilterEnum},
        {SkillRuleEventTypeFilterByRepeatEvent::kName, &SkillRuleEventTypeFilterByRepeatEvent::FilterEnum},
        {SkillSelfTriggerLoopTypeFilterTriggerType::kName, &SkillSelfTriggerLoopTypeFilterTriggerType::FilterEnum},
        {SkillShootPointLifeTypeFilterByTriggerType::kName, &SkillShootPointLifeTypeFilterByTriggerType::FilterEnum},
        {SkillShootPointPosMoveTypeFilterByPositionType::kName,
         &SkillShootPointPosMoveTypeFilterByPositionType::FilterEnum},
        {SkillShootPointPositionFilterByRepeatEvent::kName, &SkillShootPointPositionFilterByRepeatEvent::FilterEnum},
        {SkillSoundPosTypeFilterByTriggerType::kName, &SkillSoundPosTypeFilterByTriggerType::FilterEnum},
        {SkillSoundPosTypeFilterByRepeatEvent::kName, &SkillSoundPosTypeFilterByRepeatEvent::FilterEnum},
        {SkillImpactTypeFilterSkill::kName, &SkillImpactTypeFilterSkill::FilterEnum},
        {SkillRepeatTriggleEventFilterByTriggerType::kName, &SkillRepeatTriggleEventFilterByTriggerType::FilterEnum},
        {SkillRepeatTriggleEventFilterByRuleEvent::kName, &SkillRepeatTriggleEventFilterByRuleEvent::FilterEnum},
    };
    // The span takes its length from the array type, so adding a row needs no count to be updated.
    return kFilters;
}

// Linear search by exact, case-sensitive name. The result points into the static table, so it
// stays valid for the whole run and must not be freed; an unknown name gives nullptr, which
// callers must check before using filterEnum.
const SkillDispEnumFilterEntry* FindSkillDispEnumFilter(std::string_view name) {
    // The loop variable has to be a reference, because its address is returned; a copy would leave
    // the caller with a pointer to a dead local.
    for (const SkillDispEnumFilterEntry& f : SkillDispEnumFilters()) {
        // The string_view is on the left, so the contents are compared and not the pointers, and
        // the caller's name need not end in a null character.
        if (name == f.name) return &f;
    }
    return nullptr;
}

}  // namespace BattleCore
