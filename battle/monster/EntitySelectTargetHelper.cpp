/*
 * Picks a target in stages: the skill's row decides whether a target is needed at all, a living
 * locked target wins over a new choice, and otherwise the enemy list, narrowed by the reject buff
 * where possible, goes to one of the selection rules. The rules by position and HP skip enemies
 * that cannot be selected; the random and default rules take the list as it is.
 */
#include "battle/monster/EntitySelectTargetHelper.h"

#include "battle/actor/ActorData.h"
#include "battle/actor/ActorEntityMgr.h"
#include "battle/buff/BuffManger.h"
#include "battle/config/BattleConfigMgrs.h"
#include "battle/frame/BattleContext.h"
#include "battle/monster/ActorMoveCmpt.h"

namespace BattleCore {

// Both flags are written on every path, so a null result with needTarget true means that a target
// was wanted but not found, or that the skill has no row.
ActorEntity* EntitySelectTargetHelper::FindTarget(ActorEntity* entity, uint32_t skillID, bool& needTarget, bool& needRecordTarget) {
    needTarget = true;
    needRecordTarget = false;
    BattleContext& context = entity->Context();
    const SkillBaseConfg* cfg = context.Config<SkillConfigMgr>().GetSkillBaseConfig(skillID);
    if (!cfg) return nullptr;
    needRecordTarget = cfg->IsLockCurTarget == 1;
    if (cfg->SelectTargetType == 5) return entity;
    if (cfg->SelectTargetType == 0) {
        needTarget = false;
        return nullptr;
    }
    // A recorded target that has died falls through to a fresh choice by the skill's rule.
    if (cfg->IsLockCurTarget == 1) {
        ActorEntity* locked = entity->GetCurTarget(skillID);
        if (!ActorEntityHelper::IsDied(locked)) return locked;
    }
    // The registry's list is shared and refilled by the next query: it is copied first.
    const ActorList all = context.actorMgr->GetAllEnemyActors(entity->ActorEntitySide_);
    if (all.empty()) return nullptr;
    ActorList rejected;
    // When every enemy holds the buff the filter is dropped, so the skill still gets a target.
    const ActorList& enemies = cfg->RejectBuffId != 0 && SelectRejectBuffIdEntity(all, cfg->RejectBuffId, rejected) ? rejected : all;
    switch (cfg->SelectTargetType) {
        case 1: return SelectFrontEntity(entity, enemies);
        case 2: return SelectByHp(enemies, true);
        case 3: return SelectByRandom(context, enemies);
        case 4: return SelectByHp(enemies, false);
        default: return enemies.front();
    }
}

bool EntitySelectTargetHelper::SelectRejectBuffIdEntity(const ActorList& enemys, int32_t buffId, ActorList& ret) {
    for (ActorEntity* enemy : enemys) {
        if (!enemy->BuffMgr || !enemy->BuffMgr->GetBuffItem(buffId)) ret.push_back(enemy);
    }
    return !ret.empty();
}

ActorEntity* EntitySelectTargetHelper::SelectFrontEntity(const ActorEntity* sourceEntity, const ActorList& enemys) {
    ActorEntity* best = nullptr;
    FP bestKey = FP::Zero;
    for (ActorEntity* enemy : enemys) {
        if (!ActorEntityHelper::CanBeSelectAsTarget(enemy)) continue;
        // A walker ranks by how far it has come along its path; others by nearness.
        const FP key = enemy->MoveCmpt ? enemy->MoveCmpt->TargetDist()
                                       : TSVector::DistanceSquare(enemy->Position(), sourceEntity->Position());
        if (!best || key < bestKey) {
            best = enemy;
            bestKey = key;
        }
    }
    return best;
}

ActorEntity* EntitySelectTargetHelper::SelectByHp(const ActorList& enemys, bool isMax) {
    ActorEntity* best = nullptr;
    int64_t bestHp = isMax ? INT64_MIN : INT64_MAX;
    for (ActorEntity* enemy : enemys) {
        if (!ActorEntityHelper::CanBeSelectAsTarget(enemy)) continue;
        const int64_t hp = enemy->ActorData_().HP();
        // The strict comparison keeps the first of equals, so the list's order settles ties.
        if (isMax ? hp > bestHp : hp < bestHp) {
            best = enemy;
            bestHp = hp;
        }
    }
    return best;
}

ActorEntity* EntitySelectTargetHelper::SelectByRandom(BattleContext& context, const ActorList& enemys) {
    // An empty list returns before the draw and leaves the random sequence where it was.
    if (enemys.empty()) return nullptr;
    return enemys[static_cast<size_t>(context.random.Next(0, static_cast<int32_t>(enemys.size())))];
}

}  // namespace BattleCore
