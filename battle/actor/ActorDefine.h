/*
 * Gives the numbers for actor types, sides, states and bus events, with two small helpers for
 * event ids and a filter that registry queries use to choose sides. The event ids index a table of
 * names, so the enum and that table must change together. Everything here is a plain value and
 * holds no shared state.
 */
#pragma once

// The values that name actors, their sides, states and events.

#include <cstdint>
#include <iterator>

namespace BattleCore {

enum class ActorEntityType : int32_t { eActorNone = 0, eHero = 1, eMonster = 2, eGridItem = 3, eMaxType = 4 };

enum class ActorBornType : int32_t {
    eNoneType = 0,
    eInitType = 1,
    eFillType = 2,
    eEliminateType = 3,
    eGPSkillType = 4,
    ePrevType = 5,
    eGPSkillShuffleType = 6,
};

enum class HeroDestroyType : int32_t {
    NodeType = 0,
    ClickDragDestroyType = 1,
    MergeDestroyType = 2,
    CutDestroyType = 3,
    GPSkillDestroyType = 4,
    OpenBoxDestroyType = 5,
    ChgStage = 6,
};

// SideNone marks an actor or filter without a side, and SideCnt is one past the last real side.
enum class ActorEntitySide : int32_t { SideNone = 0, SideAtk = 1, SideDef = 2, SideCnt = 3 };

// NullStateID and None are the same value, so a switch cannot have a case for both. Count must
// stay one past the last state.
enum class ActorStateID : int32_t {
    NullStateID = 0,
    None = 0,
    Idle = 1,
    Move = 2,
    Skill = 3,
    Die = 4,
    Stun = 5,
    Appear = 6,
    PreReload = 7,
    Reload = 8,
    Revival = 9,
    Frozen = 10,
    Count = 11,
};

enum class ActorStateEvent : int32_t {
    NullTransitionID = 0,
    Actor_Move = 1,
    Actor_StopMove = 2,
    Actor_Arrived = 3,
    Actor_Skill_Cast = 4,
    Actor_Finish_Cast = 5,
    Actor_Enter_Stun = 6,
    Actor_Finish_Stun = 7,
    Actor_Enter_Freeze = 8,
    Actor_Finish_Freeze = 9,
    Actor_Die = 10,
    Actor_EnterAppear = 11,
    Actor_LeaveAppear = 12,
    Actor_Relive = 13,
    Actor_LeaveRelive = 14,
    Actor_PreReload = 15,
    Actor_Reload = 16,
    Actor_Reload_End = 17,
    Actor_State_Max = 18,
};

// Ids of the events on an actor's own bus.
enum class ActorEntityEventType : int32_t {
    CtrlMoveToPos = 0,
    ActorStateEvent = 1,
    ActorBuffStateChange = 2,
    ActorCanMoveChanged = 3,
    // Carries the old and the new shield, in that order.
    ActorShiledChanged = 4,
    // Carries the signed change: a fall from 1000 to 400 sends -600.
    ActorHpChanged = 5,
    // Carries the increase that was asked for, before it is clamped and stored.
    ActorHpAdd = 6,
    HeroLevelChange = 7,
    ActorStateChanged = 8,
    ActorLeaveMap = 9,
    PlaySkill = 10,
    HeroAttackSuccess = 11,
    // Shares its argument list with ProcessDamage: caster, damage, impact data and source. The
    // receiver is the actor that owns the bus.
    SkillImpacted = 12,
    ProcessDamage = 13,
    ActorBuffAdd = 14,
    ActorBuffRmv = 15,
    AttackTarget = 16,
    BeAttack = 17,
    KillEntity = 18,
    BeKill = 19,
    Relive = 20,
    Reload = 21,
    ReloadEnd = 22,
    ChangeDispSwitchLevel = 23,
    AIOnHeroRelive = 24,
    ActorAITaskChanged = 25,
    ActorBuffStackNumChange = 26,
};

// The bus takes plain integers, and a scoped enum does not convert to one by itself.
constexpr int32_t EventId(ActorEntityEventType t) { return static_cast<int32_t>(t); }

// The event type's name, or nullptr for an id without one.
constexpr const char* ActorEntityEventTypeName(int32_t id) {
    // Position in the table is the event id, from 0 to 26. A new event needs its name at the same
    // position, or the later names shift.
    constexpr const char* kNames[] = {"CtrlMoveToPos",      "ActorStateEvent",   "ActorBuffStateChange",
                                      "ActorCanMoveChanged", "ActorShiledChanged", "ActorHpChanged",
                                      "ActorHpAdd",          "HeroLevelChange",   "ActorStateChanged",
                                      "ActorLeaveMap",       "PlaySkill",         "HeroAttackSuccess",
                                      "SkillImpacted",       "ProcessDamage",     "ActorBuffAdd",
                                      "ActorBuffRmv",        "AttackTarget",      "BeAttack",
                                      "KillEntity",          "BeKill",            "Relive",
                                      "Reload",              "ReloadEnd",         "ChangeDispSwitchLevel",
                                      "AIOnHeroRelive",      "ActorAITaskChanged", "ActorBuffStackNumChange"};
    // Negative ids and ids past the table give nullptr, so -1 and 27 have no name.
    return id >= 0 && id < static_cast<int32_t>(std::size(kNames)) ? kNames[id] : nullptr;
}

// Which sides a query takes: all, one side, or every real side but one.
struct ActorEntitySideFilter {
    // Wins over the other two fields and also accepts SideNone. The two-argument constructor
    // leaves it false.
    bool MatchAllSide = false;
    ActorEntitySide m_side = ActorEntitySide::SideNone;
    bool m_filterEnemy = false;

    ActorEntitySideFilter() = default;
    ActorEntitySideFilter(ActorEntitySide side, bool filterEnemy) : m_side(side), m_filterEnemy(filterEnemy) {}

    // With m_side SideAtk and m_filterEnemy set, SideDef matches and SideAtk does not. SideNone is
    // refused before the comparison, so a filter left at its defaults matches no actor.
    bool IsMatch(ActorEntitySide side) const {
        if (MatchAllSide) return true;
        if (side == ActorEntitySide::SideNone) return false;
        return m_filterEnemy ? side != m_side : side == m_side;
    }
};

}  // namespace BattleCore
