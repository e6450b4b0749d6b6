// The equipment tables over the sample rows of data/config.
#include "features/equipment/equip/EquipConfigMgr.h"

#include <gtest/gtest.h>

#include <memory>

#include "features/equipment/EquipTestUtil.h"
#include "features/equipment/equip/EquipDataMgr.h"
#include "features/heroes/HeroTestUtil.h"
#include "protocol/schema/EquipmentTreasure.h"

namespace KyvGame {
namespace {

// Each case reads the shared table manager over the sample rows, and only the lock case pushes
// role data.
class EquipConfigTest : public HeroTest::HeroFixture {
protected:
    void TearDown() override {
        // The data manager is a singleton, so a slot notified by one case would still be held in
        // the next. It is cleared while the base fixture is still up.
        EquipDataMgr::Instance().OnRoleLogout();
        HeroTest::HeroFixture::TearDown();
    }
    EquipConfigMgr& Cfg() { return EquipConfigMgr::Instance(); }
};

TEST_F(EquipConfigTest, CapsOfSlotLevelAndTemperingFollowTheRowsOfAnItemLevel) {
    // Slot levels 0-3 belong to item level 1 and row 4 exists; 4-5 to level 2 with no row 6.
    struct Case {
        int32_t equipLevel;
        int32_t upCap;
        int32_t cuiLianCap;
    };
    // Item level 1 ends at slot level 3 but may step onto the existing row 4, while level 2 stops
    // at 5 because no row follows. Level 9 owns no rows and gets 0 for both caps.
    for (const Case& c : {Case{1, 4, 3}, Case{2, 5, 3}, Case{9, 0, 0}}) {
        EXPECT_EQ(Cfg().GetEquipUpLvlLimit(c.equipLevel), c.upCap) << c.equipLevel;
        EXPECT_EQ(Cfg().GetEquipCuiLianLimit(c.equipLevel), c.cuiLianCap) << c.equipLevel;
    }
}

TEST_F(EquipConfigTest, TemperingGroupsKeepTableOrderAndTheCapFollowsTheLastRow) {
    // Item level 8 owns tempering rows 12 then 10, and no row 11 or 13 exists.
    auto rows = Cfg().GetEquipCuiLianConfigByLevel(8);
    ASSERT_TRUE(rows);
    ASSERT_EQ(rows->size(), 2u);
    EXPECT_EQ((*rows)[0]->PosCuiLianLevel, 12);
    EXPECT_EQ((*rows)[1]->PosCuiLianLevel, 10);
    EXPECT_EQ(Cfg().GetEquipCuiLianLimit(8), 10) << "the last row, not the largest";
    EXPECT_FALSE(Cfg().GetEquipCuiLianConfigByLevel(7));
}

TEST_F(EquipConfigTest, RedRowsOfATabReadTheTypeOneBelowAndWrapAsAByte) {
    struct Case {
        int32_t tab;
        int32_t coin;
        bool found;
    };
    // Tab 2 reads red type 1 and tab 3 reads type 2. Tab 0 would read -1, which becomes 255 as a
    // byte key and finds no rows.
    for (const Case& c : {Case{2, 17, true}, Case{3, 18, true}, Case{2, 18, false}, Case{1, 17, false}, Case{0, 17, false}}) {
        const ResDef::EquipRedConfig* row = Cfg().GetEquipRedConfig(c.tab, c.coin);
        EXPECT_EQ(row != nullptr, c.found) << c.tab << "/" << c.coin;
        if (row) {
            EXPECT_EQ(row->CoinNum, 10);
        }
    }
}

TEST_F(EquipConfigTest, MasterRowsFallBackToTheLastRowOfTheType) {
    struct Case {
        int32_t type;
        int32_t level;
        int32_t growLevel;
    };
    // Type 1 has no level 7 and type 2 has no level 0, so both answer with their last row, whose
    // level is 2.
    for (const Case& c : {Case{1, 1, 1}, Case{1, 2, 2}, Case{1, 7, 2}, Case{2, 0, 2}, Case{3, 1, 1}}) {
        const ResDef::EquipGrowConfig* row = Cfg().GetEquipMasterConfig(c.type, c.level);
        ASSERT_NE(row, nullptr);
        EXPECT_EQ(row->GrowLevel, c.growLevel) << c.type << "/" << c.level;
    }
    EXPECT_EQ(Cfg().GetEquipMasterConfig(9, 1), nullptr);
}

TEST_F(EquipConfigTest, DefaultDecomposeQualityTakesTheLowestRowThenEveryReachedOne) {
    // Filter rows sorted by quality: 2 from level 1, 3 from 15, 4 from 30.
    for (auto [level, quality] : {std::pair{0, 2}, {14, 2}, {15, 3}, {30, 4}})
        EXPECT_EQ(Cfg().GetEquipDecomposeDefaultQuality(level), quality) << level;
}

TEST_F(EquipConfigTest, APositionWithASlotIsNeverLocked) {
    // Position 3 opens exactly at hero level 10. Position 7 lies beyond the four positions and
    // stays locked even at 99.
    EXPECT_TRUE(Cfg().CheckEquipPosLock(3, 9, 1));
    EXPECT_FALSE(Cfg().CheckEquipPosLock(3, 10, 1));
    EXPECT_TRUE(Cfg().CheckEquipPosLock(7, 99, 1));
    // The row gives profession 1 a slot at position 3. That opens the position at hero level 1 for
    // this profession only, so profession 2 still finds it locked.
    EquipTest::Notify(true, {{1, 3, 0, 0, 1103}});
    EXPECT_FALSE(Cfg().CheckEquipPosLock(3, 1, 1));
    EXPECT_TRUE(Cfg().CheckEquipPosLock(3, 1, 2));
}

TEST_F(EquipConfigTest, BagOrderIsLevelThenProfessionThenPositionThenRating) {
    auto entry = [](uint32_t id, int32_t fight) {
        auto e = std::make_unique<net::CSEquipEntry>();
        e->EquipID = id;
        e->FightVal = fight;
        return e;
    };
    struct Case {
        uint32_t a, b;
        int32_t fa, fb;
        int expected;
    };
    // The rating decides only between items equal in level, profession and position, as in 5
    // against 3. IDs 9998 and 9999 have no rows, so they sort last and tie with each other.
    for (const Case& c : {Case{1111, 1101, 0, 0, -1}, Case{1201, 1101, 0, 0, 1}, Case{1102, 1101, 0, 0, 1}, Case{1101, 1101, 5, 3, -1},
                          Case{1101, 1101, 3, 3, 0}, Case{9999, 1101, 0, 0, 1}, Case{1101, 9999, 0, 0, -1}, Case{9998, 9999, 0, 0, 0}}) {
        EXPECT_EQ(Cfg().CompareEquipEntry(*entry(c.a, c.fa), *entry(c.b, c.fb)), c.expected) << c.a << " vs " << c.b;
    }
}

}  // namespace
}  // namespace KyvGame
