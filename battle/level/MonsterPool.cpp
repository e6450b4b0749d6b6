/*
 * The cursor keeps counting past the list's end, and each read reduces it by the current size.
 */
#include "battle/level/MonsterPool.h"

#include <limits>

namespace BattleCore {

void MonsterPool::Destroy() {
    m_monsterIdList.clear();
    m_idx = 0;
}

uint32_t MonsterPool::GetNextMonsterID() {
    if (m_monsterIdList.empty()) return 0;
    const uint32_t id = m_monsterIdList[static_cast<uint32_t>(m_idx) % m_monsterIdList.size()];
    // Incrementing the maximum would be signed overflow.
    m_idx = m_idx == std::numeric_limits<int32_t>::max() ? 0 : m_idx + 1;
    return id;
}

}  // namespace BattleCore
