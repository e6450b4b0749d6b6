/*
 * Fixes the byte layout and count limits of the actor attribute and level records, mostly by
 * packing them and comparing code, size or bytes. In these tests -7 answers a count above its
 * limit and -6 a negative one. The last test goes the other way and unpacks input that ends early.
 */
#include "protocol/schema/ActorAttr.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "protocol/RecordTestUtil.h"

namespace {

using net::testing::Pack;
using net::testing::Put;
using net::testing::Unpack;

TEST(CSActorAttrData, EightyFourBytesWithMoveSpeedBetweenFloats) {
    auto attr = std::make_unique<net::CSActorAttrData>();
    attr->AtkSpeed = 1.0f;
    attr->MoveSpeed = 5;
    attr->HitRate = -2.0f;
    auto p = Pack(*attr);
    ASSERT_EQ(p.code, 0);
    ASSERT_EQ(p.bytes.size(), 84u);
    // Bytes 16 to 27 hold three big-endian fields: 1.0f is 3F 80 00 00, the integer 5 is 00 00 00
    // 05 and -2.0f is C0 00 00 00. If MoveSpeed were sent as a float, its bytes would be 40 A0 00
    // 00.
    EXPECT_EQ(std::vector<uint8_t>(p.bytes.begin() + 16, p.bytes.begin() + 28),
              (std::vector<uint8_t>{0x3F, 0x80, 0, 0, 0, 0, 0, 5, 0xC0, 0, 0, 0}));
}

TEST(CSActorAttrKvData, UnsignedByteCounts) {
    auto kv = std::make_unique<net::CSActorAttrKvData>();
    auto p = Pack(*kv);
    EXPECT_EQ(p.bytes, (std::vector<uint8_t>{0, 0}));

    kv->AttrItemNum = 64;
    kv->AttrFloatItemNum = 64;
    p = Pack(*kv);
    EXPECT_EQ(p.code, 0);
    // Two count bytes and two full lists of 64 items at 6 bytes each: 2 + 384 + 384 = 770.
    EXPECT_EQ(p.bytes.size(), 2u + 64 * 6 + 64 * 6);

    // As signed bytes 128 and 255 would be negative; -7 instead of -6 shows that the counts are
    // compared as unsigned.
    for (int n : {65, 128, 255}) {
        kv->AttrItemNum = static_cast<uint8_t>(n);
        kv->AttrFloatItemNum = 0;
        EXPECT_EQ(Pack(*kv).code, -7) << n;
        kv->AttrItemNum = 0;
        kv->AttrFloatItemNum = static_cast<uint8_t>(n);
        EXPECT_EQ(Pack(*kv).code, -7) << n;
    }
}

TEST(CSLevelConfig, CountAboveTwentyIsItsOnlyFailure) {
    auto cfg = std::make_unique<net::CSLevelConfig>();
    cfg->FreqLimitCfgCnt = 20;
    EXPECT_EQ(Pack(*cfg).code, 0);
    for (uint32_t n : {21u, 0xFFFFFFFFu}) {
        cfg->FreqLimitCfgCnt = n;
        EXPECT_EQ(Pack(*cfg).code, -7) << n;
    }
}

TEST(SSCurrLevelBattleData, SignedMapCount) {
    auto data = std::make_unique<net::SSCurrLevelBattleData>();
    data->SelectMapCount = 500;
    EXPECT_EQ(Pack(*data).code, 0);
    // This count is signed, so -1 has a code of its own, unlike the unsigned count in the test
    // above.
    data->SelectMapCount = -1;
    EXPECT_EQ(Pack(*data).code, -6);
    data->SelectMapCount = 501;
    EXPECT_EQ(Pack(*data).code, -7);
}

TEST(ShortData, NumbersPastTheEndReadZeroAndANarrowerFieldTakesWhatRemains) {
    // Key, then two bytes: MaxValue (i32) reads 0 without moving, UsePhase (u8) takes the first of them.
    std::vector<uint8_t> bytes;
    Put(bytes, 77, 4);
    bytes.push_back(9);
    bytes.push_back(8);
    auto cfg = std::make_unique<net::CSFreqLimitCfg>();
    // Values other than zero are planted first, so the zeros expected below prove that short input
    // overwrites a field.
    cfg->MaxValue = 123;
    cfg->CostItemCnt = 55;
    auto u = Unpack(*cfg, bytes);
    EXPECT_EQ(u.code, 0);
    EXPECT_EQ(cfg->Key, 77);
    EXPECT_EQ(cfg->MaxValue, 0);
    EXPECT_EQ(cfg->UsePhase, 9);
    EXPECT_EQ(cfg->PriceLadderId, 0);
    EXPECT_EQ(cfg->CostItemCnt, 0);
    // Four bytes for Key and one for UsePhase. The last byte, 8, stays unread because it is too
    // little for PriceLadderId.
    EXPECT_EQ(u.used, 5);
}

}  // namespace
