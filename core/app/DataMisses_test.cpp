/*
 * Checks how noted misses are merged, ordered and counted in the summary.
 */
#include "core/app/DataMisses.h"

#include <gtest/gtest.h>

namespace KyvGame {
namespace {

// The set of misses is shared by the process, so it is emptied on both sides of a test.
class DataMissesTest : public ::testing::Test {
protected:
    void SetUp() override { DataMisses::Clear(); }
    void TearDown() override { DataMisses::Clear(); }
};

TEST_F(DataMissesTest, EachDistinctLookupIsListedOnceAboveTheCount) {
    DataMisses::Note(DataKind::Effect, 307);
    DataMisses::Note(DataKind::Sprite, "dl_fuwuqi_statu");
    // Same kind, key and empty place as the first note, so it adds no row.
    DataMisses::Note(DataKind::Effect, 307);
    DataMisses::Note(DataKind::Parameter, 126, "FuncParamConfig");
    // No id and no name ask for nothing.
    DataMisses::Note(DataKind::Goods, 0);
    DataMisses::Note(DataKind::Sprite, "");
    // Rows follow the order of the DataKind enumerators: the sprite leads although the effect was
    // noted first.
    EXPECT_EQ(DataMisses::SummaryLines(), (std::vector<std::string>{"data: missing sprite dl_fuwuqi_statu",
                                                                     "data: missing effect 307",
                                                                     "data: missing parameter 126 (FuncParamConfig)",
                                                                     "data: 3 lookups missing"}));
    DataMisses::Clear();
    EXPECT_EQ(DataMisses::SummaryLines(), std::vector<std::string>{"data: 0 lookups missing"});
}

}  // namespace
}  // namespace KyvGame
