/*
 * Tests items whose detail depends on ItemType, the badge detail, and the bag that holds items.
 * ItemType selects which member of Detail is packed, and create() allocates that member, so the
 * type has to be set first and create() called before packing. The reader allocates the member
 * itself from the type it reads. Copying follows the same selection.
 */
#include "protocol/schema/Item.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "protocol/RecordTestUtil.h"

namespace {

using net::testing::Pack;
using net::testing::Unpack;

TEST(CSItemData, DetailTravelsOnlyForItsListedTypes) {
    struct Case {
        uint8_t type;
        size_t bytes;
    };
    // Types 3 and 4 have no detail member, nor has any unlisted value.
    for (Case c : {Case{1, 21}, Case{2, 17 + 4 + 4 + 4 + 1 + 4}, Case{3, 17}, Case{4, 17}, Case{0, 17}, Case{200, 17}}) {
        auto item = std::make_unique<net::CSItemData>();
        item->ItemType = c.type;
        item->create();
        auto p = Pack(*item);
        EXPECT_EQ(p.code, 0) << int(c.type);
        EXPECT_EQ(p.bytes.size(), c.bytes) << int(c.type);

        // No create() here: the reader has to allocate the detail on its own.
        auto back = std::make_unique<net::CSItemData>();
        auto u = Unpack(*back, p.bytes);
        EXPECT_EQ(u.code, 0);
        EXPECT_EQ(u.used, static_cast<int32_t>(c.bytes));
        EXPECT_EQ(back->Detail.GoodsDetail != nullptr, c.type == 1);
        EXPECT_EQ(back->Detail.HuiZhangDetail != nullptr, c.type == 2);
    }
}

TEST(CSItemData, SelectedDetailMissingUntilCreate) {
    for (uint8_t type : {uint8_t(1), uint8_t(2)}) {
        auto item = std::make_unique<net::CSItemData>();
        item->ItemType = type;
        auto p = Pack(*item);
        // The type is written before the missing member is noticed, so the 17 common bytes are
        // already out when -22 is returned.
        EXPECT_EQ(p.code, -22) << int(type);
        EXPECT_EQ(p.bytes.size(), 17u);

        item->create();
        p = Pack(*item);
        EXPECT_EQ(p.code, 0);
        auto fresh = std::make_unique<net::CSItemData>();
        EXPECT_EQ(Unpack(*fresh, p.bytes).code, 0);
        // Compares the contents of the details, as the two items own separate objects.
        EXPECT_TRUE(*fresh == *item);
    }
}

TEST(CSItemData, CopyToCopiesTheSelectedMemberOnly) {
    auto src = std::make_unique<net::CSItemData>();
    src->ItemType = 1;
    src->create();
    src->Detail.GoodsDetail->LastUseTime = 77;
    // Allocated by hand although the type is 1, so both members exist and the copy has to choose
    // by type, not by which pointer is set.
    src->Detail.HuiZhangDetail = std::make_unique<net::CSHuiZhangDetail>();
    src->Detail.HuiZhangDetail->HuiZhangID = 5;

    // Starts out null; this form of CopyTo creates the target object.
    std::unique_ptr<net::CSItemData> dst;
    src->CopyTo(dst);
    ASSERT_TRUE(dst && dst->Detail.GoodsDetail);
    EXPECT_EQ(dst->Detail.GoodsDetail->LastUseTime, 77u);
    EXPECT_FALSE(dst->Detail.HuiZhangDetail);

    // An absent source member makes the target's absent.
    auto empty = std::make_unique<net::CSItemData>();
    empty->ItemType = 1;
    // The target still owns the goods detail from the first copy, so the reset is visible.
    empty->CopyTo(*dst);
    EXPECT_FALSE(dst->Detail.GoodsDetail);
}

TEST(CSHuiZhangDetail, FullBadgeAndAFourthAttribute) {
    auto badge = std::make_unique<net::CSHuiZhangDetail>();
    badge->BaseAttrCnt = 3;
    badge->SkillIDCnt = 2;
    auto p = Pack(*badge);
    EXPECT_EQ(p.code, 0);
    // An empty badge takes 17 bytes; three attributes and two skills add 5 * 4 = 20.
    EXPECT_EQ(p.bytes.size(), 37u);

    badge->BaseAttrCnt = 4;
    p = Pack(*badge);
    EXPECT_EQ(p.code, -7);
    EXPECT_EQ(p.bytes.size(), 8u);  // the count has been written, no skill field has
}

TEST(CSBagData, EmptyFullAndOverfullBags) {
    struct Case {
        int32_t count;
        int32_t code;
    };
    // The items keep type 0 and need no create(). A full bag is therefore 6 + 1024 * 17 = 17414
    // bytes.
    for (Case c : {Case{0, 0}, Case{1024, 0}, Case{1025, -7}, Case{-1, -6}}) {
        auto bag = std::make_unique<net::CSBagData>();
        bag->ItemCnt = c.count;
        auto p = Pack(*bag);
        EXPECT_EQ(p.code, c.code) << c.count;
        if (c.count == 0) {
            EXPECT_EQ(p.bytes.size(), 6u);
        }
        if (c.count == 1024) {
            EXPECT_EQ(p.bytes.size(), 6u + 1024 * 17);
        }
    }
}

}  // namespace
