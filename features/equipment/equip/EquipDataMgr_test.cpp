// The equipment data: notifications, master levels and their change queue, and the red-dot branch.
#include "features/equipment/equip/EquipDataMgr.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "core/util/RedNoteMgr.h"
#include "core/util/TimeUtil.h"
#include "core/app/CoreClock.h"
#include "features/equipment/EquipTestUtil.h"
#include "features/equipment/equip/EquipConfigMgr.h"
#include "features/heroes/HeroTestUtil.h"
#include "protocol/schema/EquipmentTreasure.h"

namespace KyvGame {
namespace {

using EquipTest::SlotRow;

// Two heroes are fed but only the first joins the line-up, which lets the dot case below start
// with a profession that has a hero outside it.
class EquipDataTest : public HeroTest::HeroFixture {
protected:
    void SetUp() override {
        HeroTest::HeroFixture::SetUp();
        // UpdateRedState returns early while this function is closed, so every dot check depends
        // on it.
        openFuncs = {EquipDataMgr::kFuncEquip};
        // The day comparison needs a real date. With the clock at 0, a stored hide time of 0 would
        // fall on the same day and count as hidden today.
        TimeUtil::ServerTime = 1750000000;
        TimeUtil::lastUpdateSeverTime = CoreClock::RealtimeSinceStartup();
        Login(100000, 0);
        Feed({{1, 1001, 15}, {2, 1002, 1}});
        Plan({1});
    }
    void TearDown() override {
        // Slots, bag and master levels live in a singleton and would leak into the next case. The
        // server time is static too and is put back to 0 below.
        Data().OnRoleLogout();
        TimeUtil::ServerTime = 0;
        HeroTest::HeroFixture::TearDown();
    }
    static EquipDataMgr& Data() { return EquipDataMgr::Instance(); }
    static void Notify(bool total, const std::vector<SlotRow>& slots, const std::vector<std::pair<uint32_t, uint32_t>>& bag = {},
                       const std::vector<uint32_t>& deleted = {}) {
        std::vector<EquipTest::BagRow> rows;
        for (auto [gid, id] : bag) rows.push_back({gid, id});
        EquipTest::Notify(total, slots, rows, deleted);
    }
    // Four slots of profession 1 at one slot level.
    static std::vector<SlotRow> Four(int32_t level, int32_t cuiLian = 0) {
        // Each row lists profession, position, slot level, tempering level and item ID.
        return {{1, 1, level, cuiLian, 1101}, {1, 2, level, cuiLian, 1102}, {1, 3, level, cuiLian, 1103}, {1, 4, level, cuiLian, 1104}};
    }
    static bool Note(const std::shared_ptr<RedNoteBaseItem>& node) { return node && node->SelfNote(); }
    // The keys 2 and 3 here, and 1 for the wear note, must match the ones UpdateProfessionRed
    // writes. A different key would read another node.
    static bool UpNote(int32_t prof, int32_t pos) { return Note(EquipDataMgr::Child(EquipDataMgr::GrowNode(prof, pos), 2)); }
    static bool CuiLianNote(int32_t prof, int32_t pos) { return Note(EquipDataMgr::Child(EquipDataMgr::GrowNode(prof, pos), 3)); }
    static bool WearNote(int32_t prof, int32_t pos) { return Note(EquipDataMgr::Child(EquipDataMgr::PositionNode(prof, pos), 1)); }
};

TEST_F(EquipDataTest, DeletionsRunBeforeAdditionsAndAPartialNotificationKeepsTheRest) {
    Notify(true, {}, {{1, 1101}, {2, 1102}, {3, 1201}});
    // GIDs 1 and 2 are deleted and the unknown 99 is ignored, then GID 2 returns as item 1111. GID
    // 3 is not named and stays, so two items remain.
    Notify(false, {}, {{2, 1111}}, {1, 2, 99});
    ASSERT_EQ(Data().GetAllEquipCnt(), 2u);
    EXPECT_EQ(Data().GetEquipDataByGID(1), nullptr);
    ASSERT_NE(Data().GetEquipDataByGID(2), nullptr);
    EXPECT_EQ(Data().GetEquipDataByGID(2)->EquipID, 1111u);
    // Only the new GID 2 is left for profession 1 at position 1.
    EXPECT_EQ(Data().GetProfessionAndPosTypeEquipEntry(1, 1).size(), 1u);
    EXPECT_TRUE(Data().CheckEquip(2));
    EXPECT_FALSE(Data().CheckEquip(3));
}

TEST_F(EquipDataTest, ASlotHeldByAWindowIsRefreshedInPlace) {
    Notify(true, {{1, 1, 0, 0, 1101}});
    EquipPosEntryPtr held = Data().GetEquipPosEntry(1, 1);
    Notify(false, {{1, 1, 2, 0, 1101}});
    // The pointers are compared, not the contents: the update must write into the object the
    // holder already has.
    EXPECT_EQ(Data().GetEquipPosEntry(1, 1), held);
    EXPECT_EQ(held->PosLevel, 2);
    // A snapshot drops the slots; the holder keeps its copy alive.
    Notify(true, {});
    EXPECT_EQ(Data().GetEquipPosEntry(1, 1), nullptr);
    EXPECT_EQ(held->PosLevel, 2);
}

TEST_F(EquipDataTest, MasterLevelIsTheLowestPositionLevelAndNeverGoesBack) {
    // Enhancement rows: level 1 from slot level 1, level 2 from 3.
    struct Step {
        bool total;
        std::vector<SlotRow> slots;
        int32_t level;
        size_t changes;
    };
    // The stored level goes 2, 2, 2, 0, 1 while the measured one goes 2, 1, 2, 0, 1. Only the last
    // step rises above the stored level.
    const std::vector<Step> steps = {
        {true, Four(3), 2, 0},                                              // a snapshot records no change
        {false, {{1, 1, 1, 0, 1101}}, 1, 0},                                // a lower level is not stored
        {false, {{1, 1, 3, 0, 1101}}, 2, 0},                                // back to the stored level: nothing
        {true, Four(0), 0, 0},                                              // a new snapshot starts again
        {false, {{1, 1, 1, 0, 1101}, {1, 2, 1, 0, 1102}, {1, 3, 1, 0, 1103}, {1, 4, 1, 0, 1104}}, 1, 1},
    };
    for (size_t i = 0; i < steps.size(); ++i) {
        Notify(steps[i].total, steps[i].slots);
        EXPECT_EQ(Data().GetEquipMasterLevel(2, 1), steps[i].level) << "step " << i;
        EXPECT_EQ(Data().ChangeMasterLvlDataLst().size(), steps[i].changes) << "step " << i;
    }
    // The queue still holds the last step's single rise. The quality level was already 1 in the
    // snapshot before it, so it adds no entry.
    ASSERT_EQ(Data().ChangeMasterLvlDataLst().size(), 1u);
    const EquipMasterLvlData& d = Data().ChangeMasterLvlDataLst()[0];
    EXPECT_EQ(d.masterType, 2);
    EXPECT_EQ(d.oldLvl, 0);
    EXPECT_EQ(d.newLvl, 1);
    // Quality counts the worn items' levels; a missing position gives 0.
    EXPECT_EQ(Data().GetEquipMasterLevel(1, 1), 1);
    // Position 1 alone is filled, so the search ends at position 2 with 0 whatever the first
    // item's level is.
    Notify(true, {{1, 1, 3, 0, 1101}});
    EXPECT_EQ(Data().GetEquipMasterLevel(1, 1), 0);
}

TEST_F(EquipDataTest, GrowthDotsNeedCostsThresholdsAndALineUpHero) {
    // Slot level 0 costs 100 gold and 5 of currency 17, whose red row wants 10 owned.
    struct Case {
        const char* what;
        uint32_t jingTie;
        uint32_t hanTie;
        int32_t level;
        bool up;
        bool cuiLian;
    };
    // Owning 9 covers the cost of 5 but misses the threshold of 10. At slot level 4 the level 1
    // item is at its cap, while its tempering level is still 0 and keeps that dot lit.
    for (const Case& c : {Case{"all met", 10, 10, 0, true, true}, Case{"below the red threshold", 9, 9, 0, false, false},
                          Case{"at the cap", 10, 10, 4, false, true}}) {
        // The amounts are set before the notification because Notify is what recomputes the dots.
        Player().JingTie = c.jingTie;
        Player().HanTie = c.hanTie;
        Notify(true, Four(c.level));
        EXPECT_EQ(UpNote(1, 1), c.up) << c.what;
        EXPECT_EQ(CuiLianNote(1, 1), c.cuiLian) << c.what;
        // Key 3 under the profession is the summary node, whose child 2 must agree with the
        // position's own note.
        EXPECT_EQ(Note(EquipDataMgr::Child(EquipDataMgr::Child(EquipDataMgr::ProfessionNode(1), 3), 2)), c.up) << c.what;
    }
    // Profession 2 has a bag item and an empty slot but no line-up hero.
    Notify(true, {}, {{7, 1201}});
    EXPECT_FALSE(WearNote(2, 1));
    Plan({1, 2});
    // Init registers no listener for line-up changes, so the refresh is called directly.
    Data().UpdateRedState();
    EXPECT_TRUE(WearNote(2, 1));
    // A locked position never asks to be worn.
    Notify(true, {}, {{8, 1104}});
    EXPECT_FALSE(WearNote(1, 4));
}

TEST_F(EquipDataTest, HidingTheGrowthDotsLastsUntilTheLocalDateChanges) {
    Player().JingTie = 50;
    Player().HanTie = 50;
    Notify(true, Four(0));
    // This is the pointer a widget would keep. Later passes must switch this node and not replace
    // it.
    std::shared_ptr<RedNoteBaseItem> bound = EquipDataMgr::Child(EquipDataMgr::GrowNode(1, 1), 2);
    ASSERT_TRUE(Note(bound));
    Data().HideEquipShowRed(static_cast<int32_t>(EquipTabType::Enhance));
    EXPECT_FALSE(UpNote(1, 1));
    // Only the Enhance timestamp was written, so the tempering dot stays.
    EXPECT_TRUE(CuiLianNote(1, 1));
    // The node a widget holds is the one that changes.
    EXPECT_EQ(EquipDataMgr::Child(EquipDataMgr::GrowNode(1, 1), 2), bound);
    // 86400 seconds move the clock one full day on, so the stored time no longer falls on the
    // current date.
    TimeUtil::ServerTime += 86400;
    Data().UpdateRedState();
    EXPECT_TRUE(UpNote(1, 1));
}

TEST_F(EquipDataTest, CurrencyCheckStopsAtTheFirstShortfall) {
    Player().Gold = 150;
    Player().JingTie = 0;
    // 150 gold covers the first cost, and the second fails because none of currency 17 is owned.
    // The third is out of reach as well but is not examined.
    std::vector<EquipCost> costs = {{2, 100}, {17, 5}, {2, 1000}};
    EXPECT_FALSE(EquipDataMgr::CheckCurrency(&costs, false));
    costs = {{2, 100}};
    EXPECT_TRUE(EquipDataMgr::CheckCurrency(&costs, false));
    EXPECT_FALSE(EquipDataMgr::CheckCurrency(nullptr, false));
}

}  // namespace
}  // namespace KyvGame
