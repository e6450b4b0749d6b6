/*
 * Checks table loading, look-ups by one and by two keys, miss and repeat log lines, filters,
 * sorting, and tables built on other tables, against binary files held in memory. Goods and Ladder
 * turn short literal lists into file bytes, a test stores them in loader.files under a file name,
 * and a table reads them at its first use. The fixture routes those reads to the loader, which
 * counts them per name in loads, and records log events in sink. A file has to be in place before
 * the first read, because a failed read is remembered until Clear.
 */
#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "config/ConfigTestUtil.h"
#include "config/ResDictionary.h"
#include "config/ResDictionary2.h"
#include "config/ResDictionaryList.h"
#include "config/ResList.h"
#include "core/app/LogTestSinks.h"

namespace KyvGame {
namespace {

using ResDef::EquipDecomposeFilterConfig;
using ResDef::GoodsConfig;
using ResDef::LadderPriceConfig;
using testing::MemoryBinAssetLoader;
using testing::ScopedResBinLoader;
using testing::TableOf;

// Rows come out in the order of the pairs, so a test can name a row by its position. The pair
// {2001, 5} becomes ItemID 2001, ItemType 5 and Name "item2001".
std::vector<uint8_t> Goods(const std::vector<std::pair<uint32_t, uint8_t>>& idAndType) {
    std::vector<std::unique_ptr<GoodsConfig>> owned;
    std::vector<const GoodsConfig*> rows;
    for (auto [id, type] : idAndType) {
        // Each row has its own allocation, so the pointers gathered in rows stay valid when owned
        // grows and moves its elements.
        owned.push_back(std::make_unique<GoodsConfig>());
        owned.back()->ItemID = id;
        owned.back()->ItemType = type;
        owned.back()->Name = "item" + std::to_string(id);
        rows.push_back(owned.back().get());
    }
    return TableOf<GoodsConfig>(rows);
}

// Each triple is PriceID, Num and CurrencyNum in that order: {109, 2, 100} is price 109, second
// key 2, cost 100.
std::vector<uint8_t> Ladder(const std::vector<std::array<int32_t, 3>>& priceNumCost) {
    std::vector<std::unique_ptr<LadderPriceConfig>> owned;
    std::vector<const LadderPriceConfig*> rows;
    for (const auto& r : priceNumCost) {
        owned.push_back(std::make_unique<LadderPriceConfig>());
        owned.back()->PriceID = r[0];
        owned.back()->Num = r[1];
        owned.back()->CurrencyNum = r[2];
        rows.push_back(owned.back().get());
    }
    return TableOf<LadderPriceConfig>(rows);
}

// Gives each test a fresh loader and log sink, so read counts and events start from nothing. Tests
// store file bytes first and then use the tables.
class ResTablesTest : public ::testing::Test {
protected:
    void SetUp() override {
        DLogger::SetLevel(31);
        sink = testing::InstallDLogSink();
    }
    // The level is set by a static call and would outlast the test, so it is put back here.
    void TearDown() override { DLogger::SetLevel(20); }

    // Counts events of exactly this level whose message contains the part. An empty part is found
    // in any message, so Count(DLogLevel::FATAL, "") counts all fatal events.
    size_t Count(DLogLevel level, const std::string& part) const {
        size_t n = 0;
        for (const auto& e : sink->events) {
            if (e.Level == level && e.Message.find(part) != std::string::npos) ++n;
        }
        return n;
    }

    // Null until SetUp has run; the fixture only reads through it and does not delete it.
    testing::RecordingDLogSink* sink = nullptr;
    MemoryBinAssetLoader loader;
    // Declared after loader because it is built from it: members are constructed in this order and
    // destroyed in reverse, so the loader outlives its use here.
    ScopedResBinLoader scoped{loader};
};

// Init alone reads nothing. The first look-up reads the file, and RawList and Data then use what
// that one read produced.
TEST_F(ResTablesTest, LoadsOnFirstUseOnceAndLooksUpByKey) {
    loader.files["GoodsConfig"] = Goods({{1001, 1}, {2001, 5}});
    ResDictionary<uint32_t, GoodsConfig> goods;
    goods.Init([](const GoodsConfig& r) { return r.ItemID; });
    EXPECT_EQ(loader.loads["GoodsConfig"], 0);

    const GoodsConfig* item = nullptr;
    ASSERT_TRUE(goods.TryGetValue(2001, item));
    EXPECT_EQ(item->Name, "item2001");
    EXPECT_EQ(goods.RawList().size(), 2u);
    EXPECT_EQ(goods.Data().Count(), 2u);
    EXPECT_EQ(loader.loads["GoodsConfig"], 1);
    EXPECT_TRUE(sink->events.empty());
}

TEST_F(ResTablesTest, MissesLogUnlessHidden) {
    loader.files["GoodsConfig"] = Goods({{1001, 1}});
    ResDictionary<uint32_t, GoodsConfig> goods;
    goods.Init([](const GoodsConfig& r) { return r.ItemID; });
    // Starts as a real row, so the null check below shows that a miss overwrites the caller's
    // pointer rather than leaving it as it was.
    std::shared_ptr<const GoodsConfig> row = std::make_shared<GoodsConfig>();
    EXPECT_FALSE(goods.TryGetValue(7, row, true));
    EXPECT_EQ(row, nullptr);
    EXPECT_TRUE(sink->events.empty());
    EXPECT_FALSE(goods.TryGetValue(7, row));
    // The hidden miss left no event, so the single line counted here comes from the second
    // look-up.
    EXPECT_EQ(Count(DLogLevel::ERROR, "get config ResDef.GoodsConfig failed, key: 7!"), 1u);
}

// With rows (109, 1) and (109, 2), the pair (109, 3) misses on the second key and (5, 1) on the
// first. Both give false and a null row.
TEST_F(ResTablesTest, TwoKeyMissNamesBothKeys) {
    loader.files["LadderPriceConfig"] = Ladder({{109, 1, 50}, {109, 2, 100}});
    ResDictionary2<int32_t, int32_t, LadderPriceConfig> ladder;
    ladder.Init([](const LadderPriceConfig& r) { return r.PriceID; }, [](const LadderPriceConfig& r) { return r.Num; });
    const LadderPriceConfig* row = nullptr;
    ASSERT_TRUE(ladder.TryGetValue(109, 2, row));
    EXPECT_EQ(row->CurrencyNum, 100);
    EXPECT_FALSE(ladder.TryGetValue(109, 3, row));
    EXPECT_EQ(row, nullptr);
    EXPECT_EQ(Count(DLogLevel::ERROR, "get config ResDef.LadderPriceConfig failed, key1: 109, key2: 3!"), 1u);
    EXPECT_FALSE(ladder.TryGetValue(5, 1, row, true));
    // Still one: the look-up of (5, 1) was hidden and added no line.
    EXPECT_EQ(Count(DLogLevel::ERROR, "get config"), 1u);
}

// No file is stored at first, so the read fails and the table acts as an empty one.
TEST_F(ResTablesTest, AFailedLoadIsEmptyAndNotRetriedUntilClear) {
    ResDictionary<uint32_t, GoodsConfig> goods;
    goods.Init([](const GoodsConfig& r) { return r.ItemID; });
    const GoodsConfig* item = nullptr;
    EXPECT_FALSE(goods.TryGetValue(1001, item));
    // The second look-up does not read again, which keeps loads at 1, but it does write its own
    // miss line, which brings the errors to 2.
    EXPECT_FALSE(goods.TryGetValue(1001, item));
    EXPECT_TRUE(goods.RawList().empty());
    EXPECT_TRUE(goods.Data().Empty());
    EXPECT_EQ(loader.loads["GoodsConfig"], 1);
    EXPECT_EQ(Count(DLogLevel::ERROR, "get config ResDef.GoodsConfig failed, key: 1001!"), 2u);

    loader.files["GoodsConfig"] = Goods({{1001, 1}});
    // Storing the file is not enough by itself; Clear makes the table forget the failed read, and
    // the next look-up is the second load.
    goods.Clear();
    EXPECT_TRUE(goods.TryGetValue(1001, item));
    EXPECT_EQ(loader.loads["GoodsConfig"], 2);
}

TEST_F(ResTablesTest, ClearReadsAgainIntoNewRowsWhileOldOnesStayValid) {
    loader.files["GoodsConfig"] = Goods({{1001, 1}});
    ResDictionary<uint32_t, GoodsConfig> goods;
    goods.Init([](const GoodsConfig& r) { return r.ItemID; });
    std::shared_ptr<const GoodsConfig> before;
    ASSERT_TRUE(goods.TryGetValue(1001, before));
    goods.Clear();
    std::shared_ptr<const GoodsConfig> after;
    ASSERT_TRUE(goods.TryGetValue(1001, after));
    // The pointer before still owns its row, so the new row cannot have been given the same
    // address, and different pointers do mean different rows.
    EXPECT_NE(before, after);
    EXPECT_EQ(before->Name, "item1001");
}

// The third goods row repeats key 1. It is dropped from the list as well as from the index, so two
// rows remain and key 1 keeps type 1, not 9.
TEST_F(ResTablesTest, RepeatedKeysKeepTheFirstRowInEveryForm) {
    loader.files["GoodsConfig"] = Goods({{1, 1}, {2, 1}, {1, 9}});
    loader.files["LadderPriceConfig"] = Ladder({{1, 1, 5}, {1, 1, 6}});
    ResDictionary<uint32_t, GoodsConfig> goods;
    goods.Init([](const GoodsConfig& r) { return r.ItemID; });
    EXPECT_EQ(goods.RawList().size(), 2u);
    EXPECT_EQ(goods.Data().Count(), 2u);
    EXPECT_EQ((*goods.Data().Find(1))->ItemType, 1);
    // The row number in the message counts from 1: the repeat is the third row of the file.
    EXPECT_EQ(Count(DLogLevel::ERROR, "配置表: GoodsConfig 第3行 有重复键值: 1 "), 1u);

    ResDictionary2<int32_t, int32_t, LadderPriceConfig> ladder;
    ladder.Init([](const LadderPriceConfig& r) { return r.PriceID; }, [](const LadderPriceConfig& r) { return r.Num; });
    // Both ladder rows have the pair (1, 1), so the one costing 5 stays and the one costing 6
    // goes.
    EXPECT_EQ(ladder.RawList().size(), 1u);
    EXPECT_EQ((*ladder.Data().Find(1)->Find(1))->CurrencyNum, 5);

    // A table built on the first: the repeated key is reported, the index keeps the first row, the
    // list is the source's.
    ResDictionary<uint8_t, GoodsConfig> byType;
    // The two rows left in goods, items 1 and 2, both have type 1. The index therefore has one
    // key, leading to item 1, while the shared list still counts 2.
    byType.Init(goods, [](const GoodsConfig& r) { return r.ItemType; });
    EXPECT_EQ(byType.Data().Count(), 1u);
    EXPECT_EQ((*byType.Data().Find(1))->ItemID, 1u);
    EXPECT_EQ(byType.RawList().size(), 2u);
    EXPECT_EQ(Count(DLogLevel::ERROR, "Config GoodsConfig load error, repeat config: 1"), 1u);
    EXPECT_EQ(Count(DLogLevel::FATAL, ""), 0u);
}

// The types come as 5, 1, 5. Key 5 is met first and so enumerates first, although 1 is smaller,
// and its rows are 1001 and then 1003.
TEST_F(ResTablesTest, ListsKeepEveryRowOfAKeyInFileOrder) {
    loader.files["GoodsConfig"] = Goods({{1001, 5}, {1002, 1}, {1003, 5}});
    ResDictionaryList<uint32_t, GoodsConfig> byType;
    byType.Init([](const GoodsConfig& r) { return static_cast<uint32_t>(r.ItemType); });
    ASSERT_EQ(byType.Data().Count(), 2u);
    EXPECT_EQ(byType.Data().begin()->first, 5u);
    const ResRowList<GoodsConfig>* five = byType.Data().Find(5);
    ASSERT_NE(five, nullptr);
    ASSERT_EQ(five->size(), 2u);
    EXPECT_EQ((*five)[0]->ItemID, 1001u);
    EXPECT_EQ((*five)[1]->ItemID, 1003u);
    // A key without rows gives a null list, not an empty one, so callers have to check before they
    // use it.
    EXPECT_EQ(byType.Data().Find(4), nullptr);
    EXPECT_TRUE(sink->events.empty());
}

// Of the three rows only 1001 and 1003 pass the filter. The same filter is tried on a table built
// from another and on two tables that read the file themselves.
TEST_F(ResTablesTest, FiltersLeaveRowsOutOfTheIndexButNotOutOfTheList) {
    loader.files["GoodsConfig"] = Goods({{1001, 5}, {1002, 1}, {1003, 5}});
    ResDictionary<uint32_t, GoodsConfig> goods;
    goods.Init([](const GoodsConfig& r) { return r.ItemID; });
    auto materials = [](const GoodsConfig& r) { return r.ItemType == 5; };

    ResDictionary<uint32_t, GoodsConfig> filtered;
    filtered.Init(goods, [](const GoodsConfig& r) { return r.ItemID; }, materials);
    EXPECT_EQ(filtered.Data().Count(), 2u);
    EXPECT_FALSE(filtered.Data().ContainsKey(1002));
    EXPECT_EQ(filtered.RawList().size(), 3u);
    EXPECT_EQ(filtered.RawList()[1], goods.RawList()[1]);  // the source's rows, shared

    ResDictionaryList<uint8_t, GoodsConfig> lists;
    // The overload without a file name takes no filter, so the name is passed here to reach the
    // one that does.
    lists.Init(std::string(), [](const GoodsConfig& r) { return r.ItemType; }, materials);
    EXPECT_EQ(lists.Data().Count(), 1u);
    EXPECT_EQ(lists.RawList().size(), 3u);

    ResDictionary2<uint8_t, uint32_t, GoodsConfig> pairs;
    pairs.Init([](const GoodsConfig& r) { return r.ItemType; }, [](const GoodsConfig& r) { return r.ItemID; }, materials);
    EXPECT_EQ(pairs.Data().Count(), 1u);
    // One first key, type 5, with two second keys below it, 1001 and 1003.
    EXPECT_EQ(pairs.Data().Find(5)->Count(), 2u);
    EXPECT_EQ(pairs.RawList().size(), 3u);
}

TEST_F(ResTablesTest, TablesBuiltFromAnotherHoldItsListObject) {
    loader.files["GoodsConfig"] = Goods({{1003, 5}, {1001, 1}, {1002, 5}});
    ResDictionary<uint32_t, GoodsConfig> goods;
    goods.Init([](const GoodsConfig& r) { return r.ItemID; });
    // Taking the address loads goods, and the comparisons below use it to tell a shared list
    // object from an equal copy.
    const ResRowList<GoodsConfig>* sourceList = &goods.RawList();

    ResDictionary<uint32_t, GoodsConfig> byId;
    byId.Init(goods, [](const GoodsConfig& r) { return r.ItemID; }, [](const GoodsConfig& r) { return r.ItemType == 5; });
    ResDictionaryList<uint8_t, GoodsConfig> byType;
    byType.Init(goods, [](const GoodsConfig& r) { return r.ItemType; });
    ResDictionary2<uint8_t, uint32_t, GoodsConfig> pairs;
    pairs.Init(goods, [](const GoodsConfig& r) { return r.ItemType; }, [](const GoodsConfig& r) { return r.ItemID; });
    ResList<GoodsConfig> plain;
    plain.Init();
    // ResList has no Init that takes a source. Init itself calls InitBase with a file name, so the
    // source is given after it.
    plain.InitBase(goods);
    ResList<GoodsConfig> sorted;
    sorted.Init([](const GoodsConfig& a, const GoodsConfig& b) { return static_cast<int>(a.ItemID) - static_cast<int>(b.ItemID); });
    sorted.InitBase(goods);

    EXPECT_EQ(&byId.RawList(), sourceList);
    EXPECT_EQ(&byType.RawList(), sourceList);
    EXPECT_EQ(&pairs.RawList(), sourceList);
    EXPECT_EQ(&plain.RawList(), sourceList);
    // A sorted table has a list of its own, over the same rows.
    ASSERT_NE(&sorted.RawList(), sourceList);
    // The file's order is 1003, 1001, 1002. Sorted by id, the first row is goods' second and the
    // last is goods' first.
    EXPECT_EQ(sorted.RawList()[0], goods.RawList()[1]);
    EXPECT_EQ(sorted.RawList()[2], goods.RawList()[0]);
    // One read serves goods and the five tables built on it.
    EXPECT_EQ(loader.loads["GoodsConfig"], 1);

    // The source reads its file again; the tables built from it keep the list they took.
    goods.Clear();
    EXPECT_EQ(goods.RawList().size(), 3u);
    EXPECT_NE(&goods.RawList(), &byId.RawList());
    EXPECT_EQ(byId.RawList().size(), 3u);
    // The index still has the two rows of type 5, 1003 and 1002, from the list taken before the
    // Clear.
    EXPECT_EQ(byId.Data().Count(), 2u);
    EXPECT_EQ(loader.loads["GoodsConfig"], 2);
}

// Qualities 4, 2, 4, 3 have levels 1 to 4. Sorting by quality gives levels 2, 4, 1, 3: the two
// rows of quality 4 keep their file order, 1 before 3.
TEST_F(ResTablesTest, SortedListsAreStable) {
    auto row = [](uint8_t quality, int32_t level) {
        auto r = std::make_unique<EquipDecomposeFilterConfig>();
        r->EquipQuality = quality;
        r->PlayerLevel = level;
        return r;
    };
    auto a = row(4, 1), b = row(2, 2), c = row(4, 3), d = row(3, 4);
    loader.files["EquipDecomposeFilterConfig"] = TableOf<EquipDecomposeFilterConfig>({a.get(), b.get(), c.get(), d.get()});
    ResList<EquipDecomposeFilterConfig> sorted;
    sorted.Init([](const EquipDecomposeFilterConfig& x, const EquipDecomposeFilterConfig& y) {
        // A three-way result, negative, zero or positive; the two rows of quality 4 compare as 0.
        return int{x.EquipQuality} - int{y.EquipQuality};
    });
    std::vector<int32_t> levels;
    for (const auto& r : sorted.Data()) levels.push_back(r->PlayerLevel);
    EXPECT_EQ(levels, (std::vector<int32_t>{2, 4, 1, 3}));

    ResList<EquipDecomposeFilterConfig> plain;
    plain.Init();
    levels.clear();
    for (const auto& r : plain.Data()) levels.push_back(r->PlayerLevel);
    EXPECT_EQ(levels, (std::vector<int32_t>{1, 2, 3, 4}));
}

TEST_F(ResTablesTest, ARowListSortedInPlaceKeepsItsLookUps) {
    loader.files["GoodsConfig"] = Goods({{1003, 5}, {1001, 1}, {1002, 5}});
    ResDictionary<uint32_t, GoodsConfig> goods;
    goods.Init([](const GoodsConfig& r) { return r.ItemID; });
    const ResRowList<GoodsConfig>* own = &goods.RawList();
    ResDictionaryList<uint8_t, GoodsConfig> byType;
    byType.Init(goods, [](const GoodsConfig& r) { return r.ItemType; });
    // This look-up builds the index of byType before the sort, which is why its order can be
    // compared with the file's further down.
    EXPECT_EQ(byType.Data().Find(5)->size(), 2u);

    // This comparison is a less-than returning bool, unlike the three-way one ResList takes. The
    // list object stays the same and only its order changes.
    const ResRowList<GoodsConfig>& sorted = goods.SortRawList([](const GoodsConfig& a, const GoodsConfig& b) { return a.ItemID < b.ItemID; });
    EXPECT_EQ(&sorted, own);
    std::vector<uint32_t> ids;
    for (const auto& r : goods.RawList()) ids.push_back(r->ItemID);
    EXPECT_EQ(ids, (std::vector<uint32_t>{1001, 1002, 1003}));
    const GoodsConfig* row = nullptr;
    ASSERT_TRUE(goods.TryGetValue(1003, row));
    EXPECT_EQ(row, sorted[2].get());
    EXPECT_EQ(byType.RawList()[0]->ItemID, 1001u) << "a table built from it shares the list";
    EXPECT_EQ(byType.Data().Find(5)->front()->ItemID, 1003u) << "its index keeps the file's order";
    EXPECT_EQ(loader.loads["GoodsConfig"], 1);
}

TEST_F(ResTablesTest, TablesOfOneFileHoldTheirOwnRows) {
    loader.files["GoodsConfig"] = Goods({{1001, 5}});
    ResDictionary<uint32_t, GoodsConfig> byId;
    byId.Init([](const GoodsConfig& r) { return r.ItemID; });
    ResDictionaryList<uint32_t, GoodsConfig> byType;
    byType.Init([](const GoodsConfig& r) { return static_cast<uint32_t>(r.ItemType); });
    // Without a source table each table reads the file for itself: equal contents, different row
    // objects, two loads.
    EXPECT_NE(byId.RawList()[0], byType.RawList()[0]);
    EXPECT_EQ(byId.RawList()[0]->ItemID, byType.RawList()[0]->ItemID);
    EXPECT_EQ(loader.loads["GoodsConfig"], 2);
}

TEST_F(ResTablesTest, OtherFileNames) {
    loader.files["GoodsConfig_Extra"] = Goods({{42, 1}});
    ResDictionary<uint32_t, GoodsConfig> goods;
    goods.Init("GoodsConfig_Extra", [](const GoodsConfig& r) { return r.ItemID; });
    EXPECT_TRUE(goods.Data().ContainsKey(42));
    // There is no entry at all under the type's own name: a table given another file name does not
    // ask for the default one.
    EXPECT_EQ(loader.loads.count("GoodsConfig"), 0u);
}

}  // namespace
}  // namespace KyvGame
