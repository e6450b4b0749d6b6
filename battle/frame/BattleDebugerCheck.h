/*
 * Declares the stateless checks that compare two battles and the result codes they return,
 * together with a small store of debug text for one entity. CheckBattleSync is the entry for a
 * whole battle, and the narrower checks can also be called alone on a pair of objects. The store
 * holds components by name, each with key and value pairs, and tells its entity when SetDebugInfo
 * or RmvDebugCmpt is called.
 */
#pragma once

// The step debugger's comparison of a battle with its shadow: the first difference as a code.

#include <cstdint>
#include <deque>
#include <string>
#include <vector>

#include "battle/frame/Entity.h"
#include "battle/player/BattlePlayerData.h"

namespace BattleCore {

class ActorEntity;
class ActorEntityMgr;
class Battle;
class BattlePlayer;
class Bullet;
class BulletMgr;

// Some checks log these codes as plain numbers, so renumbering them changes the meaning of logs
// already written.
enum class BattleDebugerCheckResult : int32_t {
    CheckOK = 0,
    ActorIsNUll = 1,
    ActorDieState = 2,
    ActorDestroyState = 3,
    ActorSide = 4,
    Shield = 5,
    ActorHP = 6,
    ActorMaxHP = 7,
    ActorPos = 8,
    ActorForward = 9,
    ActorMgrActorCnt = 10,
    ActorMgrActorId = 11,
    PlayerCountError = 12,
    PlayerHP = 13,
    PlayerParam = 14,
    HeroID = 15,
    BulletCnt = 16,
    BulletIsNull = 17,
    BulletPos = 18,
    BulletForward = 19,
    BulletSkill = 20,
    KillEntityNum = 21,
    KillBossNum = 22,
    FiveClearCnt = 23,
    ComboCn = 24,
    OpenPurpleBoxCnt = 25,
    HeroComposeData = 26,
    ActorAttrAtk = 27,
    ActorAttrArmor = 28,
    ActorAttrAtkSpeed = 29,
    ActorAttrMoveSpeed = 30,
    ActorAttrSourceAtkSpeed = 31,
    ActorAttrSourceMoveSpeedAddRate = 32,
    ActorAttrMoveSpeedAddRate = 33,
    ActorBuffInfluence101 = 34,
    ActorBuffInfluence102 = 35,
    ActorBuffInfluence104 = 36,
    ActorBuffInfluence105 = 37,
    ActorBuffInfluence116 = 38,
    ActorBuffInfluence117 = 39,
    AddExtraRowCntFailed = 40,
    ActorLevel = 41,
    ActorExp = 42,
    StarType = 43,
    StarParam1 = 44,
    StarParam2 = 45,
    StarParam3 = 46,
    IsFin = 47,
    StarCountError = 48,
    HeroMergeData = 49,
};

class BattleDebugerCheck {
public:
    using Result = BattleDebugerCheckResult;

    // Takes the battles as non-const because one of the actor checks works on their random
    // generators.
    static Result CheckBattleSync(Battle& battle1, Battle& battle2);
    static Result CheckBulletMgr(const BulletMgr& mgr1, const BulletMgr& mgr2);
    // Either pointer may be null; two nulls count as equal.
    static Result CheckBullet(const Bullet* b1, const Bullet* b2);
    static Result CheckPlayerMatch(const BattlePlayer& p1, const BattlePlayer& p2);
    static Result CheckPlayerTaskData(const TaskEventData& t1, const TaskEventData& t2);
    static Result CheckPlayerStarMissionData(const std::vector<StarMissionData>& list1,
                                             const std::vector<StarMissionData>& list2);
    static Result CheckActorMgr(const ActorEntityMgr& mgr1, const ActorEntityMgr& mgr2);
    // Either pointer may be null, and a destroyed actor is treated like null.
    static Result CheckActor(const ActorEntity* a1, const ActorEntity* a2);
    static Result CheckActorAttrData(const ActorEntity& a1, const ActorEntity& a2);
    // Draws from both battles' generators, which are put back afterwards: a debugged battle must
    // still match the server's replay.
    static Result CheckActorBuffInfluenceAttr(ActorEntity& a1, ActorEntity& a2);
};

// Debug information of an entity's components, for the host's inspector.
struct EntityCmptDebugKeyInfo {
    std::string m_name;
    std::string val;
};

struct EntityCmptDebugInfo {
    std::string m_name;
    // Holds one entry per key as long as values go in through SetDebugInfo, which overwrites an
    // existing key.
    std::vector<EntityCmptDebugKeyInfo> m_info;
};

class EntityDebuger {
public:
    // Keeps a plain pointer to the owner, which must outlive this object.
    explicit EntityDebuger(Entity& owner) : m_ownEntity(&owner) {}

    // Sends no event, unlike RmvDebugCmpt, and invalidates the entries handed out before.
    void Clear() { m_cmptInfo.clear(); }
    // Null when the name is unknown. The search is linear and the match exact.
    EntityCmptDebugInfo* FindDebugCmpt(const std::string& name);
    // The existing info, or a new one (sending BASE_DEBUGER_CHANGE).
    EntityCmptDebugInfo& AddDebugCmpt(const std::string& name);
    void RmvDebugCmpt(const std::string& name);
    void SetDebugInfo(const std::string& cmptName, const std::string& key, const std::string& val);
    // A view of the live list: later additions and removals show through it.
    const std::deque<EntityCmptDebugInfo>& Infos() const { return m_cmptInfo; }

private:
    void SendChange();

    std::deque<EntityCmptDebugInfo> m_cmptInfo;  // references stay valid as entries are added
    Entity* m_ownEntity;
};

}  // namespace BattleCore
