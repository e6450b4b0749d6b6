/*
 * Keeps a running damage sum per hero config id. OnDamage filters by actor and translates its id,
 * then AddDamage finds the record or appends one, and Find returns null for a hero with no damage
 * yet.
 */
#include "features/gm/BattleGmDamageRecord.h"

#include "battle_client/actors/ActorManager.h"
#include "session/player/ActorHelper.h"

namespace KyvGame {

void BattleGmDamageRecordMgr::OnDamage(uint32_t actorId, int32_t damage, int32_t /*source*/) {
    if (!ActorHelper::IsSelfHeroActor(actorId)) return;
    const GameActor* hero = ActorManager::Instance().GetHeroActorById(actorId);
    if (GameActor::IsNull(hero)) return;
    AddDamage(hero->GetActorConfigId(), damage);
}

void BattleGmDamageRecordMgr::Reset() {
    for (auto& [id, record] : DamageRecordDic) record.Reset();
}

void BattleGmDamageRecordMgr::AddDamage(uint32_t heroConfigId, int64_t damage) {
    for (auto& [id, record] : DamageRecordDic) {
        if (id == heroConfigId) {
            record.OnDamage(damage);
            return;
        }
    }
    // Reached only for a hero not yet listed. Past the five reserved slots this can move the
    // records, so a pointer from Find must not be kept across it.
    DamageRecordDic.push_back({heroConfigId, BattleGmDamageRecord{}});
    DamageRecordDic.back().second.OnDamage(damage);
}

const BattleGmDamageRecord* BattleGmDamageRecordMgr::Find(uint32_t heroConfigId) const {
    for (const auto& [id, record] : DamageRecordDic) {
        if (id == heroConfigId) return &record;
    }
    return nullptr;
}

}  // namespace KyvGame
