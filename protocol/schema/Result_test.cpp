#include "protocol/schema/Result.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "protocol/RecordTestUtil.h"

namespace {

using net::testing::Pack;
using net::testing::Put;
using net::testing::Unpack;

TEST(ProtoResult, EmptyResultIsFiveZeroBytes) {
    auto r = std::make_unique<net::ProtoResult>();
    auto p = Pack(*r);
    EXPECT_EQ(p.code, 0);
    EXPECT_EQ(p.bytes, std::vector<uint8_t>(5, 0));
}

TEST(ProtoResult, NineParametersFailAfterTheCountByte) {
    auto r = std::make_unique<net::ProtoResult>();
    r->Ret = 20010070;
    r->ParamCnt = 9;
    auto p = Pack(*r);
    EXPECT_EQ(p.code, -7);
    EXPECT_EQ(p.bytes.size(), 5u);

    auto back = std::make_unique<net::ProtoResult>();
    auto u = Unpack(*back, p.bytes);
    EXPECT_EQ(u.code, -7);
    EXPECT_EQ(u.used, 5);
    EXPECT_EQ(back->Ret, 20010070);
    EXPECT_EQ(back->ParamCnt, 9);
}

TEST(ProtoResult, ParameterStringsStopOneByteShortOfTheirMaximum) {
    struct Case {
        size_t textBytes;
        int32_t code;
    };
    for (Case c : {Case{0, 0}, Case{63, 0}, Case{64, -3}}) {
        auto r = std::make_unique<net::ProtoResult>();
        r->ParamCnt = 1;
        r->Params[0] = std::string(c.textBytes, 'a');
        auto p = Pack(*r);
        EXPECT_EQ(p.code, c.code) << c.textBytes;
        if (c.code == 0) {
            EXPECT_EQ(p.bytes.size(), 5 + 4 + (c.textBytes + 1));
        }
    }
}

TEST(ProtoResult, StringLengthFieldsOnUnpack) {
    // Ret, ParamCnt 1, then the length field of the one parameter.
    struct Case {
        int32_t length;
        int32_t code;
    };
    for (Case c : {Case{0, -4}, Case{-1, -4}, Case{65, -3}, Case{64, 0}}) {
        std::vector<uint8_t> bytes = {0, 0, 0, 0, 1};
        Put(bytes, static_cast<uint32_t>(c.length), 4);
        if (c.length > 0) bytes.resize(bytes.size() + static_cast<size_t>(c.length), 'x');
        auto r = std::make_unique<net::ProtoResult>();
        r->Params[0] = "stale";
        EXPECT_EQ(Unpack(*r, bytes).code, c.code) << c.length;
        if (c.code != 0) {
            EXPECT_EQ(r->Params[0], "");
        } else {
            EXPECT_EQ(r->Params[0], std::string(63, 'x'));
        }
    }
}

TEST(ProtoResult, CopyToCopiesOnlyCountedParameters) {
    auto src = std::make_unique<net::ProtoResult>();
    src->Ret = 7;
    src->ParamCnt = 3;
    for (int i = 0; i < 8; ++i) src->Params[static_cast<size_t>(i)] = "s" + std::to_string(i);
    auto dst = std::make_unique<net::ProtoResult>();
    dst->ParamCnt = 5;
    for (int i = 0; i < 8; ++i) dst->Params[static_cast<size_t>(i)] = "d" + std::to_string(i);

    src->CopyTo(*dst);
    EXPECT_EQ(dst->Ret, 7);
    EXPECT_EQ(dst->ParamCnt, 3);
    EXPECT_EQ(dst->Params[2], "s2");
    EXPECT_EQ(dst->Params[3], "d3");
    EXPECT_EQ(dst->Params[4], "d4");

    std::unique_ptr<net::ProtoResult> none;
    src->CopyTo(none);
    ASSERT_TRUE(none);
    EXPECT_TRUE(*none == *src);
}

TEST(CSBootyAwardList, SizesAndCountFailures) {
    struct Case {
        int32_t count;
        int32_t code;
        size_t bytes;
    };
    for (Case c : {Case{0, 0, 4}, Case{1, 0, 28}, Case{32, 0, 772}, Case{33, -7, 4}, Case{-1, -6, 4}}) {
        auto list = std::make_unique<net::CSBootyAwardList>();
        list->AwardItemCnt = c.count;
        auto p = Pack(*list);
        EXPECT_EQ(p.code, c.code) << c.count;
        EXPECT_EQ(p.bytes.size(), c.bytes) << c.count;
        auto back = std::make_unique<net::CSBootyAwardList>();
        EXPECT_EQ(Unpack(*back, p.bytes).code, c.code) << c.count;
    }
}

TEST(CSBootyAwardItem, AlwaysTwentyFourBytesWithItsThreeParameters) {
    auto item = std::make_unique<net::CSBootyAwardItem>();
    item->AwardItemType = static_cast<int32_t>(net::BootyItemType::BOOTY_ITEM_TYPE_HERO);
    item->AwardItemID = 1001;
    item->AwardItemCnt = 2;
    item->AwardItemParam = {0x11, 0, -1};
    auto p = Pack(*item);
    ASSERT_EQ(p.code, 0);
    std::vector<uint8_t> want;
    Put(want, 5, 4);
    Put(want, 1001, 4);
    Put(want, 2, 4);
    Put(want, 0x11, 4);
    Put(want, 0, 4);
    Put(want, 0xFFFFFFFFu, 4);
    EXPECT_EQ(p.bytes, want);

    auto back = std::make_unique<net::CSBootyAwardItem>();
    EXPECT_EQ(Unpack(*back, p.bytes).code, 0);
    EXPECT_TRUE(*back == *item);
}

TEST(CSBootyAwardList, UnpackIntoAUsedListLeavesLaterItemsAlone) {
    auto list = std::make_unique<net::CSBootyAwardList>();
    list->AwardItemCnt = 3;
    for (int i = 0; i < 3; ++i) list->AwardItem[static_cast<size_t>(i)].AwardItemID = 100 + i;
    std::vector<uint8_t> one = {0, 0, 0, 1};
    one.resize(one.size() + 24, 0);
    one[4 + 7] = 9;  // AwardItemID of the one item
    EXPECT_EQ(Unpack(*list, one).code, 0);
    EXPECT_EQ(list->AwardItemCnt, 1);
    EXPECT_EQ(list->AwardItem[0].AwardItemID, 9);
    EXPECT_EQ(list->AwardItem[1].AwardItemID, 101);
    EXPECT_EQ(list->AwardItem[2].AwardItemID, 102);
}

TEST(ResultRecords, CreateAndPrintLeaveEverythingAlone) {
    auto list = std::make_unique<net::CSBootyAwardList>();
    list->AwardItemCnt = 2;
    list->AwardItem[1].AwardItemID = 9;
    list->create();
    EXPECT_EQ(list->AwardItemCnt, 2);
    EXPECT_EQ(list->AwardItem[1].AwardItemID, 9);
    ProtoBase::PbPrintBuf out;
    EXPECT_EQ(list->print(out, 2, 0), 0);
    EXPECT_EQ(out.getVisualBuf(), "");
}

}  // namespace
