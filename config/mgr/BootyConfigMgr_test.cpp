/*
 * Checks the level filter, the miss line, the ownership of the lists and the byte layout of booty
 * rows. The fixture puts a small table into the loader, and each test builds its own manager over
 * it. The player's level comes from a hook that the tests set through the fixture, before or after
 * the manager is built.
 */
#include "config/mgr/BootyConfigMgr.h"

#include "config/mgr/MgrTestUtil.h"

namespace KyvGame {
namespace {

using namespace ResDef;

class BootyConfigMgrTest : public testing::ConfigMgrTest {
protected:
    void SetUp() override {
        ConfigMgrTest::SetUp();
        // booty id, item id, level band
        struct R {
            uint32_t booty;
            int32_t item, min, max;
        };
        // Holds the records while `list` points at them; both can go once the table bytes are
        // made.
        std::vector<std::unique_ptr<BootyConfig>> owned;
        std::vector<const BootyConfig*> list;
        // The ids are interleaved to test grouping, and item 22 has a minimum of 21 above its
        // maximum of 20, so no level can match it.
        for (const R& r : std::vector<R>{{1, 10, 0, 0},
                                         {2, 20, 10, 20},
                                         {1, 11, -5, -1},
                                         {2, 21, 0, 15},
                                         {2, 22, 21, 20},
                                         {2, 23, 12, 0},
                                         {1, 12, 0, 0}}) {
            owned.push_back(std::make_unique<BootyConfig>());
            owned.back()->BootyID = r.booty;
            owned.back()->ItemID = r.item;
            owned.back()->MinLevel = r.min;
            owned.back()->MaxLevel = r.max;
            list.push_back(owned.back().get());
        }
        loader.files["BootyConfig"] = testing::TableBytes<BootyConfig>(list);
    }
    // The manager asks the hook on every look-up, so a new level takes effect on an existing
    // manager.
    void Level(uint32_t level) {
        ConfigHooks::CurPlayer = [level] { return std::optional<ConfigPlayerInfo>(ConfigPlayerInfo{level, 0}); };
    }
    static std::vector<int32_t> Items(const std::optional<std::vector<const BootyConfig*>>& rows) {
        std::vector<int32_t> items;
        // Dereferences without a check, so pass only the result for an id that has rows.
        for (const BootyConfig* r : *rows) items.push_back(r->ItemID);
        return items;
    }
};

TEST_F(BootyConfigMgrTest, RowsWhoseLevelBandHoldsThePlayersLevel) {
    BootyConfigMgr mgr;
    struct Case {
        uint32_t level;
        std::vector<int32_t> items;
    };
    // The levels sit on the band edges: item 20 enters at 10, item 23 at 12, item 21 is still in
    // at 15 and gone at 16, and item 20 is gone at 21.
    for (const Case& c : {Case{9, {21}}, Case{10, {20, 21}}, Case{12, {20, 21, 23}}, Case{15, {20, 21, 23}},
                          Case{16, {20, 23}}, Case{20, {20, 23}}, Case{21, {23}}, Case{1000, {23}}}) {
        Level(c.level);
        EXPECT_EQ(Items(mgr.GetBootyConfigByBootyID(2)), c.items) << c.level;
    }
    // Open bounds (0 or negative) hold every level; rows of one id keep file order across others.
    Level(50);
    EXPECT_EQ(Items(mgr.GetBootyConfigByBootyID(1)), (std::vector<int32_t>{10, 11, 12}));
    EXPECT_EQ(Errors(), 0);
}

TEST_F(BootyConfigMgrTest, NoPlayerGivesAnEmptyListAndAnAbsentIdAMissLine) {
    BootyConfigMgr mgr;
    // No level has been set here, so the look-up takes the path without a player.
    std::optional<std::vector<const BootyConfig*>> rows = mgr.GetBootyConfigByBootyID(1);
    ASSERT_TRUE(rows);
    EXPECT_TRUE(rows->empty());
    EXPECT_FALSE(mgr.GetBootyConfigByBootyID(3));
    EXPECT_EQ(Errors("get config ResDef.BootyConfig fail id 3!"), 1);
    Level(5);
    // A miss is not remembered: the second look-up logs again, player or not.
    EXPECT_FALSE(mgr.GetBootyConfigByBootyID(3));
    EXPECT_EQ(Errors("get config ResDef.BootyConfig fail id 3!"), 2);
}

TEST_F(BootyConfigMgrTest, ListsAreTheCallersAndShareTheRows) {
    Level(5);
    BootyConfigMgr mgr;
    std::vector<const BootyConfig*> first = *mgr.GetBootyConfigByBootyID(1);
    first.clear();
    std::vector<const BootyConfig*> second = *mgr.GetBootyConfigByBootyID(1);
    std::vector<const BootyConfig*> third = *mgr.GetBootyConfigByBootyID(1);
    ASSERT_EQ(second.size(), 3u);
    // Compares pointers, so equality means both lists refer to the same row objects.
    EXPECT_EQ(second, third);
}

TEST_F(BootyConfigMgrTest, ExtraParametersReadAndWriteTheSameBytes) {
    auto row = std::make_unique<BootyConfig>();
    row->BootyID = 4;
    row->ItemParam = {7, 8, 9};
    std::vector<uint8_t> bytes = testing::RecordBytes(*row);
    ASSERT_EQ(bytes.size(), 4u * 9 + 12 + 4);
    loader.files["BootyConfig"] = testing::TableBytes<BootyConfig>({row.get()});
    Level(1);
    BootyConfigMgr mgr;
    // The list is a temporary that dies with this statement; the row stays valid because the
    // manager's table holds it.
    const BootyConfig* read = mgr.GetBootyConfigByBootyID(4)->front();
    EXPECT_EQ(read->ItemParam, (std::array<int32_t, 3>{7, 8, 9}));
    EXPECT_EQ(testing::RecordBytes(*read), bytes);
}

}  // namespace
}  // namespace KyvGame
