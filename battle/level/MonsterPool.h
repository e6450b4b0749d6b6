#pragma once

// A cyclic source of monster ids: each request gives the next id of its list, starting over at the
// end. Nothing in the battle fills or asks one yet.

#include <cstdint>
#include <vector>

#include "battle/fixmath/FMemPool.h"

namespace BattleCore {

class BattleContext;

class MonsterPool : public FMemPoolObject {
public:
    void InitFromPool() override { Destroy(); }
    // Drops the list and starts again from its first id.
    void Destroy() override;
    bool Init() { return true; }
    // 0 for an empty list.
    uint32_t GetNextMonsterID();

    std::vector<uint32_t> m_monsterIdList;
    int32_t m_idx = 0;
};

class MonsterPoolMgr {
public:
    explicit MonsterPoolMgr(BattleContext& context) : m_context(&context) {}
    BattleContext& Context() const { return *m_context; }

private:
    BattleContext* m_context;
};

}  // namespace BattleCore
