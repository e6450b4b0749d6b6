#pragma once

// Damage each of the player's own heroes dealt since the in-battle GM panel's start time.

#include <cstdint>
#include <utility>
#include <vector>

#include "core/app/Singleton.h"

namespace KyvGame {

struct BattleGmDamageRecord {
    int64_t Damage = 0;
    void OnDamage(int64_t damage) { Damage += damage; }
    void Reset() { Damage = 0; }
};

class BattleGmDamageRecordMgr : public Singleton<BattleGmDamageRecordMgr> {
public:
    BattleGmDamageRecordMgr() { DamageRecordDic.reserve(5); }

    // Counts damage caused by a hero actor of the current role, under the hero's config id.
    void OnDamage(uint32_t actorId, int32_t damage, int32_t source);
    // Every record back to 0; the records stay.
    void Reset();
    // Adds under the hero config id (the record made on the first damage).
    void AddDamage(uint32_t heroConfigId, int64_t damage);
    const BattleGmDamageRecord* Find(uint32_t heroConfigId) const;

    // In first-damage order.
    std::vector<std::pair<uint32_t, BattleGmDamageRecord>> DamageRecordDic;
};

}  // namespace KyvGame
