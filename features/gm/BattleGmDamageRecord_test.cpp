/*
 * Checks record order, 64-bit sums and reset on a local manager, so the shared instance's records
 * play no part.
 */
#include "features/gm/BattleGmDamageRecord.h"

#include <gtest/gtest.h>

#include <vector>

namespace KyvGame {
namespace {

TEST(BattleGmDamageRecord, RecordsKeepFirstDamageOrderAndSurviveAReset) {
    BattleGmDamageRecordMgr mgr;
    mgr.AddDamage(1002, 50);
    mgr.AddDamage(1001, 7);
    // Joins the first record: 50 + 3,000,000,000 is above the 32-bit maximum of 2,147,483,647, and
    // the list still holds two heroes.
    mgr.AddDamage(1002, 3'000'000'000LL);
    ASSERT_EQ(mgr.DamageRecordDic.size(), 2u);
    EXPECT_EQ(mgr.DamageRecordDic[0].first, 1002u);
    EXPECT_EQ(mgr.Find(1002)->Damage, 3'000'000'050LL) << "counted in 64 bits";
    mgr.Reset();
    EXPECT_EQ(mgr.DamageRecordDic.size(), 2u);
    EXPECT_EQ(mgr.Find(1001)->Damage, 0);
    mgr.AddDamage(1011, 1);
    EXPECT_EQ(mgr.DamageRecordDic.back().first, 1011u) << "a new hero comes last";
}

}  // namespace
}  // namespace KyvGame
