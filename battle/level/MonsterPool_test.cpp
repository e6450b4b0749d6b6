/*
 * Fills the pool's list directly and checks its empty, wrapping and cleared states.
 */
#include "battle/level/MonsterPool.h"

#include <gtest/gtest.h>

namespace BattleCore {
namespace {

TEST(MonsterPool, HandsOutItsIdsInTurn) {
    MonsterPool pool;
    EXPECT_TRUE(pool.Init());
    EXPECT_EQ(pool.GetNextMonsterID(), 0u) << "empty";
    // The empty request returned before moving the cursor, so 2011 comes first.
    pool.m_monsterIdList = {2011, 2012, 2013};
    std::vector<uint32_t> ids;
    // Cursors 3 and 6 wrap to 2011.
    for (int i = 0; i < 7; ++i) ids.push_back(pool.GetNextMonsterID());
    EXPECT_EQ(ids, (std::vector<uint32_t>{2011, 2012, 2013, 2011, 2012, 2013, 2011}));
    pool.Destroy();
    EXPECT_TRUE(pool.m_monsterIdList.empty());
    EXPECT_EQ(pool.m_idx, 0);
    EXPECT_EQ(pool.GetNextMonsterID(), 0u);
}

}  // namespace
}  // namespace BattleCore
