#include "protocol/schema/Rank.h"

#include <gtest/gtest.h>

#include <memory>

#include "protocol/RecordTestUtil.h"

namespace {

using net::testing::Pack;

TEST(CSPlayerRankData, EmptyEntryAndCountFailures) {
    auto entry = std::make_unique<net::CSPlayerRankData>();
    auto p = Pack(*entry);
    EXPECT_EQ(p.code, 0);
    EXPECT_EQ(p.bytes.size(), 13u);

    entry->BaseDataCnt = 3;
    p = Pack(*entry);
    EXPECT_EQ(p.code, -7);
    EXPECT_EQ(p.bytes.size(), 9u);  // before the parameter count

    entry->BaseDataCnt = 0;
    entry->SpecParamCnt = 5;
    p = Pack(*entry);
    EXPECT_EQ(p.code, -7);
    EXPECT_EQ(p.bytes.size(), 13u);  // after the parameter count

    entry->SpecParamCnt = 4;
    entry->BaseDataCnt = 2;
    p = Pack(*entry);
    EXPECT_EQ(p.code, 0);
    EXPECT_EQ(p.bytes.size(), 13u + 2 * 77 + 4 * 8);
}

TEST(CSSelfInfo, UnrankedPlayerIsAValidEntry) {
    auto self = std::make_unique<net::CSSelfInfo>();
    auto p = Pack(*self);
    EXPECT_EQ(p.code, 0);
    EXPECT_EQ(p.bytes.size(), 2u + 13);
}

TEST(RankReportDataDetail, AlwaysSixtyBytes) {
    auto detail = std::make_unique<net::RankReportDataDetail>();
    EXPECT_EQ(Pack(*detail).bytes.size(), 60u);
    detail->WorldBossDetail.MaxHurt = ~0ull;
    detail->HeroFightValDetail.Star = -1;
    EXPECT_EQ(Pack(*detail).bytes.size(), 60u);
}

}  // namespace
