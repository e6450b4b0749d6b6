#include "features/gm/BattleGmDamageRecord.h"

#include "battle/actor/ActorEntity.h"
#include "battle/actor/ActorEntityMgr.h"
#include "battle/frame/Battle.h"
#include "battle/frame/BattleContext.h"
#include "battle/player/BattlePlayer.h"
#include "battle_client/driver/BattleCoreSys.h"
#include "session/datacenter/DataCenterSys.h"
#include "session/player/PlayerData.h"

namespace KyvGame {

void BattleGmDamageRecordMgr::OnDamage(uint32_t actorId, int32_t damage, int32_t /*source*/) {
    BattleCore::Battle* battle = BattleCoreSys::Instance().CurrentBattle();
    const PlayerData* me = DataCenterSys::Instance().CurPlayerData();
    if (battle == nullptr || me == nullptr || battle->Context().actorMgr == nullptr) return;
    const BattleCore::ActorEntity* actor = battle->Context().actorMgr->GetActorByID(actorId);
    if (!BattleCore::ActorEntityHelper::IsHeroAactor(actor) || actor->OwnPlayer == nullptr) return;
    if (actor->OwnPlayer->PlayerID() != me->roleid) return;
    AddDamage(actor->ActorConfigId(), damage);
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
