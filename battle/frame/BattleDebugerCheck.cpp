/*
 * Compares two battles piece by piece and returns the code of the first mismatch, going from
 * bullets to players to actors. CheckBattleSync drives the other checks; they pair entries by list
 * position, so a different order counts as a difference too. Both battles must have run the same
 * frame before the call. The one check that may draw random numbers puts both generators back
 * before it returns. The rest of the code keeps named debug values for an entity and sends a
 * visual event when they change.
 */
#include "battle/frame/BattleDebugerCheck.h"

#include "battle/actor/ActorData.h"

#include <algorithm>

#include "battle/actor/ActorEntityMgr.h"
#include "battle/bullet/BulletMgr.h"
#include "battle/frame/Battle.h"
#include "battle/frame/BattleContext.h"
#include "battle/frame/PlayerManager.h"
#include "battle/level/BattleLevelLogic.h"
#include "core/app/BLogger.h"
#include "core/util/StringFormat.h"

namespace BattleCore {
namespace {

using Result = BattleDebugerCheckResult;
using WukGame::BLogger;

std::string VecText(const TSVector& v) {
    return KyvGame::StringFormat::Format("({0}, {1}, {2})", v.x.AsFloat(), v.y.AsFloat(), v.z.AsFloat());
}

// Lists skill ids in list order, with 0 for a null bullet: head "bulletList1:[" and bullets 5,
// null, 7 give "bulletList1:[5|0|7|]".
std::string BulletList(const char* head, const BulletMgr& mgr) {
    std::string text = head;
    for (const auto& bullet : mgr.m_listBullet) text += KyvGame::StringFormat::Format("{0}|", bullet ? bullet->m_skillId : 0);
    text += "]";
    return text;
}

// Null when the battle has no level logic; CheckPlayerMatch then leaves out experience and level.
const BattleLogicData* LogicData(const BattlePlayer& player) {
    BattleLevelLogic* logic = player.Context().logic;
    return logic ? &logic->m_battleLogicData : nullptr;
}

}  // namespace

// The order decides what is reported: if a bullet and a player both differ, the bullet's code is
// returned and the players are not looked at. Bullets are compared when both battles have a bullet
// manager, and skipped otherwise.
Result BattleDebugerCheck::CheckBattleSync(Battle& battle1, Battle& battle2) {
    BattleContext& c1 = battle1.Context();
    BattleContext& c2 = battle2.Context();
    if (c1.bulletMgr && c2.bulletMgr) {
        const Result r = CheckBulletMgr(*c1.bulletMgr, *c2.bulletMgr);
        if (r != Result::CheckOK) {
            BLogger::Warning("CheckBulletMgr failed: {0}, frameId is {1}", static_cast<int32_t>(r), battle1.m_currFrameId);
            return r;
        }
    }
    // A missing player manager counts as no players, so two battles without one agree, while none
    // against one player gives PlayerCountError.
    const int32_t count1 = c1.playerMgr ? c1.playerMgr->GetPlayerCnt() : 0;
    const int32_t count2 = c2.playerMgr ? c2.playerMgr->GetPlayerCnt() : 0;
    if (count1 != count2) {
        // An error, not a raising fatal line: the debugger reports and the battle goes on.
        BLogger::Error("invalid player count: {0},{1}, frameDi is {2}", count1, count2, battle1.m_currFrameId);
        return Result::PlayerCountError;
    }
    for (int32_t i = 0; i < count1; ++i) {
        // The counts were found equal above, so the index is in range for both battles.
        const BattlePlayer& p1 = *c1.playerMgr->GetPlayerByIdx(i);
        const BattlePlayer& p2 = *c2.playerMgr->GetPlayerByIdx(i);
        Result r = CheckPlayerMatch(p1, p2);
        if (r == Result::CheckOK) r = CheckPlayerTaskData(p1.m_taskEventData, p2.m_taskEventData);
        if (r == Result::CheckOK) {
            // Stands in for a player without a star mission manager: that player matches one whose
            // list is empty and gives StarCountError against one with missions.
            static const std::vector<StarMissionData> kNone;
            r = CheckPlayerStarMissionData(p1.m_starMissionDataMgr ? p1.m_starMissionDataMgr->StarMissionList : kNone,
                                           p2.m_starMissionDataMgr ? p2.m_starMissionDataMgr->StarMissionList : kNone);
        }
        // A failing player ends the whole check, so later players and the actors are not compared.
        if (r != Result::CheckOK) return r;
    }
    if (c1.actorMgr && c2.actorMgr) return CheckActorMgr(*c1.actorMgr, *c2.actorMgr);
    return Result::CheckOK;
}

Result BattleDebugerCheck::CheckBulletMgr(const BulletMgr& mgr1, const BulletMgr& mgr2) {
    // Equal sizes are needed before the loop below can use one index for both lists. On a mismatch
    // both lists are logged, which shows the skill of the bullet that is extra on one side.
    if (mgr1.m_listBullet.size() != mgr2.m_listBullet.size()) {
        BLogger::Warning("listBullet1Cnt {0} vs {1} not match ret:{2}", mgr1.m_listBullet.size(), mgr2.m_listBullet.size(),
                         static_cast<int32_t>(Result::BulletCnt));
        BLogger::Warning(BulletList("bulletList1:[", mgr1));
        BLogger::Warning(BulletList("bulletList2:[", mgr2));
        return Result::BulletCnt;
    }
    for (size_t i = 0; i < mgr1.m_listBullet.size(); ++i) {
        const Bullet* b1 = mgr1.m_listBullet[i];
        const Bullet* b2 = mgr2.m_listBullet[i];
        const Result r = CheckBullet(b1, b2);
        if (r != Result::CheckOK) {
            // One of the two may be null here, when the code is BulletIsNull, so each name is read
            // behind a null test.
            BLogger::Warning("actor {0} vs {1} not match ret:{2}", b1 ? b1->name() : "", b2 ? b2->name() : "",
                             static_cast<int32_t>(r));
            return r;
        }
    }
    return Result::CheckOK;
}

// Two null entries match and one null entry is a mismatch. Skill, position and direction follow in
// that order, so a bullet that differs in skill and position is reported as BulletSkill.
Result BattleDebugerCheck::CheckBullet(const Bullet* b1, const Bullet* b2) {
    if (!b1 && !b2) return Result::CheckOK;
    if (!b1 || !b2) return Result::BulletIsNull;
    if (b1->m_skillId != b2->m_skillId) {
        BLogger::Warning("bullet skillId err: {0}, {1}", b1->m_skillId, b2->m_skillId);
        return Result::BulletSkill;
    }
    if (b1->transform->position() != b2->transform->position()) {
        BLogger::Warning("bullet pos err: {0}, {1}. skillId:{2}", VecText(b1->transform->position()),
                         VecText(b2->transform->position()), b1->m_skillId);
        return Result::BulletPos;
    }
    if (b1->transform->forward() != b2->transform->forward()) {
        BLogger::Warning("bullet forward err: {0}, {1}. skillId:{2}", VecText(b1->transform->forward()),
                         VecText(b2->transform->forward()), b1->m_skillId);
        return Result::BulletForward;
    }
    return Result::CheckOK;
}

// Id and side share one code, PlayerParam. Experience and level are read from the battle's level
// logic, not from the player, and are compared when both battles have such logic.
Result BattleDebugerCheck::CheckPlayerMatch(const BattlePlayer& p1, const BattlePlayer& p2) {
    if (p1.PlayerID() != p2.PlayerID() || p1.m_side != p2.m_side) return Result::PlayerParam;
    const BattleLogicData* d1 = LogicData(p1);
    const BattleLogicData* d2 = LogicData(p2);
    if (d1 && d2) {
        if (d1->Exp != d2->Exp) return Result::ActorExp;
        if (d1->Level != d2->Level) return Result::ActorLevel;
    }
    return Result::CheckOK;
}

// Plain counters are tested before the merge list, so a difference in both is reported by the
// counter's code. A different list length and a different entry give the same HeroMergeData.
Result BattleDebugerCheck::CheckPlayerTaskData(const TaskEventData& t1, const TaskEventData& t2) {
    if (t1.KillEntityNum != t2.KillEntityNum) return Result::KillEntityNum;
    if (t1.KillBossNum != t2.KillBossNum) return Result::KillBossNum;
    if (t1.OpenPurpleBoxCnt != t2.OpenPurpleBoxCnt) return Result::OpenPurpleBoxCnt;
    if (t1.HeroComposeCount != t2.HeroComposeCount) return Result::HeroComposeData;
    if (t1.HeroMergeLvDataList.size() != t2.HeroMergeLvDataList.size()) return Result::HeroMergeData;
    for (size_t i = 0; i < t1.HeroMergeLvDataList.size(); ++i) {
        const HeroMergeLvData& m1 = t1.HeroMergeLvDataList[i];
        const HeroMergeLvData& m2 = t2.HeroMergeLvDataList[i];
        if (m1.HeroID != m2.HeroID || m1.MaxComposeLevel != m2.MaxComposeLevel) return Result::HeroMergeData;
    }
    return Result::CheckOK;
}

// Lengths come first, since the loop indexes both lists by the size of the first. Two empty lists
// match.
Result BattleDebugerCheck::CheckPlayerStarMissionData(const std::vector<StarMissionData>& list1,
                                                      const std::vector<StarMissionData>& list2) {
    if (list1.size() != list2.size()) return Result::StarCountError;
    for (size_t i = 0; i < list1.size(); ++i) {
        const StarMissionData& s1 = list1[i];
        const StarMissionData& s2 = list2[i];
        if (s1.starType != s2.starType) return Result::StarType;
        if (s1.starParam1 != s2.starParam1) return Result::StarParam1;
        if (s1.starParam2 != s2.starParam2) return Result::StarParam2;
        if (s1.starParam3 != s2.starParam3) return Result::StarParam3;
        if (s1.isFin != s2.isFin) return Result::IsFin;
    }
    return Result::CheckOK;
}

Result BattleDebugerCheck::CheckActorMgr(const ActorEntityMgr& mgr1, const ActorEntityMgr& mgr2) {
    if (mgr1.m_listActor.size() != mgr2.m_listActor.size()) return Result::ActorMgrActorCnt;
    for (size_t i = 0; i < mgr1.m_listActor.size(); ++i) {
        ActorEntity* a1 = mgr1.m_listActor[i];
        ActorEntity* a2 = mgr2.m_listActor[i];
        Result r = CheckActor(a1, a2);
        if (r != Result::CheckOK) return r;
        // CheckActor has just passed, so if one of the pair is null the other is too; there is
        // nothing to read attributes from.
        if (ActorEntity::IsNull(a1) || ActorEntity::IsNull(a2)) continue;
        // A dead pair passes CheckActor early but still has its attributes compared here.
        r = CheckActorAttrData(*a1, *a2);
        if (r == Result::CheckOK) r = CheckActorBuffInfluenceAttr(*a1, *a2);
        if (r != Result::CheckOK) return r;
    }
    return Result::CheckOK;
}

// IsNull is also true for a destroyed actor, so a destroyed actor matches a null pointer and gives
// ActorIsNUll against a live one.
Result BattleDebugerCheck::CheckActor(const ActorEntity* a1, const ActorEntity* a2) {
    const bool null1 = ActorEntity::IsNull(a1);
    const bool null2 = ActorEntity::IsNull(a2);
    if (null1 && null2) return Result::CheckOK;
    if (null1 || null2) return Result::ActorIsNUll;
    // Actors are paired by list position, so a different id means two unrelated actors, and
    // comparing the rest of their state would say nothing.
    if (a1->ActorID != a2->ActorID) return Result::ActorMgrActorId;
    if (a1->IsDied() != a2->IsDied()) {
        // Logs both hit point values, because the returned code tells neither which actor died nor
        // what the other had left.
        BLogger::Warning("actor died Failed. actor1 Id is {0}, hp is {1}, actor2 id is {2}, hp is {3}", a1->ActorID,
                         a1->ActorData_().HP(), a2->ActorID, a2->ActorData_().HP());
        return Result::ActorDieState;
    }
    if (a1->IsDestroyed != a2->IsDestroyed) return Result::ActorDestroyState;
    if (a1->Side() != a2->Side()) return Result::ActorSide;
    // The flags matched above, so both are dead here. Hit points, shield, position and direction
    // of dead actors may differ without being reported.
    if (a1->IsDied()) return Result::CheckOK;
    const ActorData& d1 = a1->ActorData_();
    const ActorData& d2 = a2->ActorData_();
    if (d1.HP() != d2.HP()) return Result::ActorHP;
    if (d1.Shield() != d2.Shield()) return Result::Shield;
    if (d1.MaxHp() != d2.MaxHp()) return Result::ActorMaxHP;
    if (a1->Position() != a2->Position()) return Result::ActorPos;
    if (a1->Forward() != a2->Forward()) return Result::ActorForward;
    return Result::CheckOK;
}

// SourceAtkSpeed is tested before AtkSpeed(), and SourceMoveSpeedAddRate before
// MoveSpeedAdditiveRate(), so when both of a pair differ the source value is the one named.
Result BattleDebugerCheck::CheckActorAttrData(const ActorEntity& a1, const ActorEntity& a2) {
    const ActorAttrData& f1 = a1.ActorData_().AttrData();
    const ActorAttrData& f2 = a2.ActorData_().AttrData();
    if (f1.Atk != f2.Atk) return Result::ActorAttrAtk;
    if (f1.Armor != f2.Armor) return Result::ActorAttrArmor;
    if (f1.SourceAtkSpeed != f2.SourceAtkSpeed) return Result::ActorAttrSourceAtkSpeed;
    if (f1.AtkSpeed() != f2.AtkSpeed()) return Result::ActorAttrAtkSpeed;
    if (f1.MoveSpeed != f2.MoveSpeed) return Result::ActorAttrMoveSpeed;
    if (f1.SourceMoveSpeedAddRate != f2.SourceMoveSpeedAddRate) return Result::ActorAttrSourceMoveSpeedAddRate;
    if (f1.MoveSpeedAdditiveRate() != f2.MoveSpeedAdditiveRate()) return Result::ActorAttrMoveSpeedAddRate;
    return Result::CheckOK;
}

Result BattleDebugerCheck::CheckActorBuffInfluenceAttr(ActorEntity& a1, ActorEntity& a2) {
    TSRandom& random1 = a1.Context().random;
    TSRandom& random2 = a2.Context().random;
    // Full copies of both generators, taken before GetRatioByTarget can draw from them.
    const TSRandom saved1 = random1;
    const TSRandom saved2 = random2;
    const BattleGlobalAttrData& g1 = a1.ActorData_().GlobalAttrData();
    const BattleGlobalAttrData& g2 = a2.ActorData_().GlobalAttrData();
    // The result is kept rather than returned at once, so that the generators are put back on a
    // mismatch as well.
    Result r = Result::CheckOK;
    if (g1.GetRatioByTarget(a1) != g2.GetRatioByTarget(a2)) r = Result::ActorBuffInfluence101;
    // Restored before the second battle's random is read again, so each battle's draws are undone.
    random1 = saved1;
    random2 = saved2;
    if (r != Result::CheckOK) return r;
    struct Kind {
        BattleGlobalAttrType type;
        Result code;
    };
    // These values are read after the generators have been put back, so a kind added here must not
    // draw random numbers. The first kind that differs gives its own code.
    for (Kind k : {Kind{BattleGlobalAttrType::SkillAttckRangeEnhance, Result::ActorBuffInfluence102},
                   Kind{BattleGlobalAttrType::SeckillRatio, Result::ActorBuffInfluence104},
                   Kind{BattleGlobalAttrType::SeckillNeedHpPercent, Result::ActorBuffInfluence105},
                   Kind{BattleGlobalAttrType::PierceCountRatio, Result::ActorBuffInfluence116},
                   Kind{BattleGlobalAttrType::ReflectCountRatio, Result::ActorBuffInfluence117}}) {
        if (g1.GetAttrValue(k.type) != g2.GetAttrValue(k.type)) return k.code;
    }
    return Result::CheckOK;
}

EntityCmptDebugInfo* EntityDebuger::FindDebugCmpt(const std::string& name) {
    for (EntityCmptDebugInfo& info : m_cmptInfo) {
        if (info.m_name == name) return &info;
    }
    return nullptr;
}

EntityCmptDebugInfo& EntityDebuger::AddDebugCmpt(const std::string& name) {
    // A known name returns its entry without an event, so repeated calls are quiet.
    if (EntityCmptDebugInfo* info = FindDebugCmpt(name)) return *info;
    m_cmptInfo.push_back(EntityCmptDebugInfo{name, {}});
    SendChange();
    return m_cmptInfo.back();
}

// Sends the change even when no entry has the name. Erasing from the deque can invalidate
// references and pointers to the entries that remain, so those taken from AddDebugCmpt or
// FindDebugCmpt must be fetched again.
void EntityDebuger::RmvDebugCmpt(const std::string& name) {
    std::erase_if(m_cmptInfo, [&](const EntityCmptDebugInfo& info) { return info.m_name == name; });
    SendChange();
}

// Makes the component if needed, then overwrites the key's value or appends a new key. An event is
// sent even if the value is unchanged, and a new component sends two: one from AddDebugCmpt and
// one at the end.
void EntityDebuger::SetDebugInfo(const std::string& cmptName, const std::string& key, const std::string& val) {
    EntityCmptDebugInfo& info = AddDebugCmpt(cmptName);
    auto it = std::find_if(info.m_info.begin(), info.m_info.end(), [&](const auto& k) { return k.m_name == key; });
    if (it == info.m_info.end()) {
        info.m_info.push_back(EntityCmptDebugKeyInfo{key, val});
    } else {
        it->val = val;
    }
    SendChange();
}

// The event carries no data, so whoever handles it has to read Infos() to see the current state.
void EntityDebuger::SendChange() {
    m_ownEntity->SendVisualEvent(EntityVisualEvent::BASE_DEBUGER_CHANGE, nullptr, true, false);
}

}  // namespace BattleCore
