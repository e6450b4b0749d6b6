/*
 * Small tables are built in memory, handed to an in-memory loader as file bytes, and read back
 * through the battle's table classes to check indexing, listing, sorting and loading. Each test
 * fills the loader, calls Init on a table and then queries it; Init only records the source and
 * the keys, and the first query does the reading. The fixture's log capture supplies Errors(), so
 * a test can check both what a table holds and what it reported.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "battle/config/ResBinTestUtil.h"
#include "battle/config/ResDictionary.h"
#include "battle/config/ResDictionary2.h"
#include "battle/config/ResDictionaryList.h"
#include "battle/config/ResList.h"
#include "core/app/LogTestFixture.h"

namespace BattleCore {
namespace {

using namespace testing;

class ResTablesTest : public KyvGame::testing::BLogTest {
protected:
    // Waves of (level, wave id) in this order.
    void Waves(std::vector<std::pair<uint32_t, uint32_t>> keys) {
        // The rows are owned here only until TableOf has turned them into bytes. Holding each
        // through a unique_ptr keeps its address fixed while the vector grows, so the pointers in
        // view stay valid.
        std::vector<std::unique_ptr<LevelWaveConfig>> rows;
        std::vector<const LevelWaveConfig*> view;
        for (auto [level, wave] : keys) {
            rows.push_back(std::make_unique<LevelWaveConfig>());
            rows.back()->LevelID = level;
            rows.back()->WaveID = wave;
            view.push_back(rows.back().get());
        }
        // Replaces any earlier bytes of this name. A table that has already loaded keeps its old
        // rows until it is cleared.
        loader.files["LevelWaveConfig"] = TableOf(view);
    }

    // The key functions are static so that they convert to the tables' std::function without a
    // fixture object.
    static uint32_t WaveLevel(const LevelWaveConfig& r) { return r.LevelID; }
    static uint32_t WaveId(const LevelWaveConfig& r) { return r.WaveID; }

    MemoryBinAssetLoader loader;
};

TEST_F(ResTablesTest, UniqueKeyKeepsTheFirstOfARepeatedKey) {
    Waves({{7, 1}, {7, 2}, {8, 3}});
    ResDictionary<uint32_t, LevelWaveConfig> table;
    table.Init(loader, WaveLevel);
    const LevelWaveConfig* row = nullptr;
    ASSERT_TRUE(table.TryGetValue(7, row));
    EXPECT_EQ(row->WaveID, 1u);
    // One report for one repeated row. The row number in the message counts from 1: the repeat is
    // at index 1 of the file and is called row 2.
    ASSERT_EQ(Errors().size(), 1u);
    EXPECT_TRUE(Errors()[0].ends_with("|配置表: LevelWaveConfig 第2行 有重复键值: 7 ")) << Errors()[0];
    // The index and the row list agree: the repeated row is in neither; loading went on past it.
    ASSERT_EQ(table.RawList().size(), 2u);
    // Wave 3 was third in the file and moves up to index 1, because wave 2 was dropped.
    EXPECT_EQ(table.RawList()[1]->WaveID, 3u);
    EXPECT_EQ(table.Data().Count(), 2u);
}

TEST_F(ResTablesTest, MissesAreSilent) {
    Waves({{7, 1}});
    ResDictionary<uint32_t, LevelWaveConfig> table;
    table.Init(loader, WaveLevel);
    ASSERT_EQ(table.Data().Count(), 1u);
    // Starts as a real row, so the null seen after the miss must have been written by TryGetValue.
    const LevelWaveConfig* row = table.RawList()[0].get();
    EXPECT_FALSE(table.TryGetValue(99, row));
    EXPECT_EQ(row, nullptr);

    // A missing file leaves an empty table.
    ResDictionary<uint32_t, ChapterConfig> missing;
    missing.Init(loader, [](const ChapterConfig& r) { return static_cast<uint32_t>(r.ChapterID); });
    const ChapterConfig* chapter = nullptr;
    EXPECT_FALSE(missing.TryGetValue(1, chapter));
    EXPECT_TRUE(missing.RawList().empty());
    // Covers both tables: neither the missed keys nor the missing file may log an event of a level
    // other than NONE.
    for (const auto& e : sink->events) EXPECT_EQ(e.Level, WukGame::BLogLevel::NONE) << e.Message;
}

TEST_F(ResTablesTest, ListsKeepFileOrderWithinAKey) {
    Waves({{7, 3}, {8, 1}, {7, 1}, {7, 2}});
    ResDictionaryList<uint32_t, LevelWaveConfig> table;
    table.Init(loader, WaveLevel);
    const std::vector<const LevelWaveConfig*>* waves = table.Find(7);
    ASSERT_NE(waves, nullptr);
    ASSERT_EQ(waves->size(), 3u);
    // Key 7 gives waves 3, 1, 2, as in the file; sorting by wave would give 1, 2, 3.
    EXPECT_EQ((*waves)[0]->WaveID, 3u);
    EXPECT_EQ((*waves)[2]->WaveID, 2u);
    // An unknown key gives null, not an empty list, so callers must check before they dereference.
    EXPECT_EQ(table.Find(9), nullptr);
    // Keys enumerate in the order they first appeared.
    std::vector<uint32_t> keys;
    for (const auto& [key, rows] : table.Data()) keys.push_back(key);
    EXPECT_EQ(keys, (std::vector<uint32_t>{7, 8}));
    EXPECT_TRUE(Errors().empty());
}

TEST_F(ResTablesTest, DerivedTableIndexesFilteredRowsButListsThemAll) {
    Waves({{7, 1}, {8, 2}, {9, 3}, {8, 4}});
    ResList<LevelWaveConfig> source;
    source.Init(loader);
    ResDictionary<uint32_t, LevelWaveConfig> derived;
    // The filter rejects level 9, and the second row of level 8 is a repeat. That leaves keys 7
    // and 8 in the index, with 8 pointing at wave 2.
    derived.Init(source, WaveLevel, [](const LevelWaveConfig& r) { return r.LevelID != 9; });
    EXPECT_EQ(derived.Data().Count(), 2u);
    const LevelWaveConfig* row = nullptr;
    EXPECT_FALSE(derived.TryGetValue(9, row));
    ASSERT_TRUE(derived.TryGetValue(8, row));
    EXPECT_EQ(row->WaveID, 2u);
    // Unlike a table read from a file, a derived one still lists its filtered and repeated rows:
    // four here against two indexed.
    EXPECT_EQ(derived.RawList().size(), 4u);
    // The rows are the source's own.
    EXPECT_EQ(derived.RawList()[0].get(), source.RawList()[0].get());
    // The only report comes from the derived index; the source is a plain list, where a repeated
    // level is no error.
    ASSERT_EQ(Errors().size(), 1u);
    EXPECT_NE(Errors()[0].find("Config LevelWaveConfig load error, repeat config: 8"), std::string::npos);
}

TEST_F(ResTablesTest, SortedListIsStable) {
    Waves({{7, 1}, {1, 2}, {3, 3}, {1, 4}});
    ResList<LevelWaveConfig> table;
    table.Init(loader, [](const LevelWaveConfig& a, const LevelWaveConfig& b) {
        // Compared, not subtracted: the difference of two uint32_t values is unsigned and cannot
        // be negative.
        return a.LevelID < b.LevelID ? -1 : a.LevelID > b.LevelID ? 1 : 0;
    });
    std::vector<uint32_t> order;
    for (const auto& row : table.Data()) order.push_back(row->WaveID);
    // Levels 7, 1, 3, 1 sort to 1, 1, 3, 7. The two rows of level 1 keep their file order, wave 2
    // before wave 4.
    EXPECT_EQ(order, (std::vector<uint32_t>{2, 4, 3, 1}));

    ResList<LevelWaveConfig> unsorted;
    unsorted.Init(table);
    // With no comparison of its own, the second list takes the order the first was sorted into;
    // the file itself starts with wave 1.
    EXPECT_EQ(unsorted.Data()[0]->WaveID, 2u);
}

TEST_F(ResTablesTest, LoadsOnceUntilCleared) {
    Waves({{7, 1}});
    ResDictionary<uint32_t, LevelWaveConfig> table;
    table.Init(loader, WaveLevel);
    // Init reads nothing, so a table can be set up before its file is supplied.
    EXPECT_EQ(loader.loads["LevelWaveConfig"], 0);
    table.Data();
    table.Data();
    table.RawList();
    EXPECT_EQ(loader.loads["LevelWaveConfig"], 1);
    table.Clear();
    // The new bytes count only because Clear came first; the next Data call then loads a second
    // time.
    Waves({{7, 1}, {8, 2}});
    EXPECT_EQ(table.Data().Count(), 2u);
    EXPECT_EQ(loader.loads["LevelWaveConfig"], 2);
}

TEST_F(ResTablesTest, FailedLoadIsNotRetried) {
    loader.files["LevelWaveConfig"] = {0, 0, 0x2D, 0xEF, 0, 0, 0};
    ResDictionaryList<uint32_t, LevelWaveConfig> table;
    table.Init(loader, WaveLevel);
    // This call makes the one attempt. The RawList call after it finds the table already tried, so
    // there is still one load and one error.
    EXPECT_EQ(table.Data().Count(), 0u);
    EXPECT_TRUE(table.RawList().empty());
    EXPECT_EQ(loader.loads["LevelWaveConfig"], 1);
    EXPECT_EQ(Errors().size(), 1u);
}

TEST_F(ResTablesTest, TwoKeysKeepTheFirstOfARepeatedPair) {
    // The fourth row repeats the pair 7, 1 and is dropped. Sharing just one key, as 7, 2 and 8, 1
    // do, is no repeat.
    Waves({{7, 1}, {7, 2}, {8, 1}, {7, 1}});
    ResDictionary2<uint32_t, uint32_t, LevelWaveConfig> table;
    table.Init(loader, WaveLevel, WaveId);
    const LevelWaveConfig* row = nullptr;
    EXPECT_TRUE(table.TryGetValue(7, 2, row));
    EXPECT_TRUE(table.TryGetValue(8, 1, row));
    // The two kinds of miss: first key 8 exists without a second key 2, and first key 9 does not
    // exist at all.
    EXPECT_FALSE(table.TryGetValue(8, 2, row));
    EXPECT_EQ(row, nullptr);
    EXPECT_FALSE(table.TryGetValue(9, 1, row));
    EXPECT_EQ(table.RawList().size(), 3u);
    ASSERT_EQ(Errors().size(), 1u);
    EXPECT_NE(Errors()[0].find("配置表: LevelWaveConfig 重复键值: 7, 1"), std::string::npos);
}

TEST_F(ResTablesTest, CompositeKeys) {
    std::vector<std::unique_ptr<BuffAttrConfig>> rows;
    for (auto [buff, stack] : {std::pair{101, 1}, std::pair{102, 1}, std::pair{102, 2}}) {
        rows.push_back(std::make_unique<BuffAttrConfig>());
        rows.back()->BuffID = buff;
        rows.back()->StackNum = stack;
    }
    loader.files["BuffAttrConfig"] = TableOf<BuffAttrConfig>({rows[0].get(), rows[1].get(), rows[2].get()});
    ResDictionary<uint64_t, BuffAttrConfig> attrs;
    attrs.Init(loader, [](const BuffAttrConfig& r) {
        return ResBinUtil::Make64Key(static_cast<uint32_t>(r.BuffID), static_cast<uint32_t>(r.StackNum));
    });
    const BuffAttrConfig* row = nullptr;
    ASSERT_TRUE(attrs.TryGetValue(ResBinUtil::Make64Key(102, 2), row));
    // The index points at the very row object that the list holds, not at a copy.
    EXPECT_EQ(row, attrs.RawList()[2].get());
    // The order of the parts matters: 102, 2 and 2, 102 are different keys.
    EXPECT_FALSE(attrs.TryGetValue(ResBinUtil::Make64Key(2, 102), row));

    auto hero = std::make_unique<HeroCompositeInfoCfg>();
    hero->HeroID = 1001;
    hero->StarLevel = 3;
    hero->Level = 2;
    loader.files["HeroCompositeInfoCfg"] = TableOf<HeroCompositeInfoCfg>({hero.get()});
    ResDictionary<std::string, HeroCompositeInfoCfg> composite;
    composite.Init(loader, [](const HeroCompositeInfoCfg& r) {
        return ResBinUtil::MakeStringKey(r.HeroID, r.StarLevel, r.Level);
    });
    const HeroCompositeInfoCfg* found = nullptr;
    // MakeStringKey joins its parts with underscores, so hero 1001, star 3, level 2 is found under
    // this literal.
    EXPECT_TRUE(composite.TryGetValue("1001_3_2", found));
    EXPECT_TRUE(Errors().empty());
}

}  // namespace
}  // namespace BattleCore
