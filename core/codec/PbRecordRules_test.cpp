#include "core/codec/PbRecordRules.h"

#include <gtest/gtest.h>

#include <array>

#include "core/codec/CodecTestUtil.h"

namespace ProtoBase {
namespace {

using testutil::Bytes;
using testutil::Hex;
using testutil::Written;

// Records shaped as the generator shapes them, to exercise the rules.
struct Item final : ProtoBaseStruct {
    int32_t Id = 0;
    void create() override {}
    int32_t pack(PbWriteBuf& b, uint32_t, PbStack&) override { return b.writeInt32(Id); }
    int32_t unpack(PbReadBuf& b, uint32_t, PbStack&) override { return b.readInt32(Id); }
    int32_t print(PbPrintBuf&, int32_t, uint32_t) override { return 0; }
};

// A union of two record members (selectors 1 and 2) and a number (3).
struct Detail {
    std::unique_ptr<Item> First;
    std::unique_ptr<Item> Second;
    int16_t Small = 0;

    void create(int64_t select) {
        if (select == 1) CreateMember(First);
        if (select == 2) CreateMember(Second);
    }
    int32_t pack(int64_t select, PbWriteBuf& b, uint32_t cutVer, PbStack& s) {
        switch (select) {
            case 1:
                return PackMember(First, b, cutVer, s);
            case 2:
                return PackMember(Second, b, cutVer, s);
            case 3:
                return b.writeInt16(Small);
            default:
                return PbError::PB_NO_ERROR;
        }
    }
    int32_t unpack(int64_t select, PbReadBuf& b, uint32_t cutVer, PbStack& s) {
        switch (select) {
            case 1:
                return UnpackMember(First, b, cutVer, s);
            case 2:
                return UnpackMember(Second, b, cutVer, s);
            case 3:
                return b.readInt16(Small);
            default:
                return PbError::PB_NO_ERROR;
        }
    }
};

constexpr int32_t kMaxItems = 3;

struct Holder final : ProtoBaseStruct {
    int32_t ItemCnt = 0;
    std::array<Item, kMaxItems> Items;
    uint8_t HaveExtra = 0;
    Item Extra;
    uint8_t Type = 0;
    Detail Body;
    std::string Name;

    void create() override { Body.create(Type); }
    int32_t pack(PbWriteBuf& b, uint32_t cutVer, PbStack& s) override {
        int32_t ret;
        if ((ret = b.writeInt32(ItemCnt)) != 0) return ret;
        if ((ret = CheckCount(ItemCnt, kMaxItems)) != 0) return ret;
        for (int32_t i = 0; i < ItemCnt; ++i)
            if ((ret = Items[i].pack(b, 1, s)) != 0) return ret;
        if ((ret = b.writeUInt8(HaveExtra)) != 0) return ret;
        if ((ret = CheckPresence(HaveExtra)) != 0) return ret;
        if (HaveExtra == 1 && (ret = Extra.pack(b, 1, s)) != 0) return ret;
        if ((ret = b.writeUInt8(Type)) != 0) return ret;
        if ((ret = Body.pack(Type, b, cutVer, s)) != 0) return ret;
        return b.writeString(Name, 8);
    }
    int32_t unpack(PbReadBuf& b, uint32_t cutVer, PbStack& s) override {
        int32_t ret;
        if ((ret = b.readInt32(ItemCnt)) != 0) return ret;
        if ((ret = CheckCount(ItemCnt, kMaxItems)) != 0) return ret;
        for (int32_t i = 0; i < ItemCnt; ++i)
            if ((ret = Items[i].unpack(b, 1, s)) != 0) return ret;
        if ((ret = b.readUInt8(HaveExtra)) != 0) return ret;
        if ((ret = CheckPresence(HaveExtra)) != 0) return ret;
        if (HaveExtra == 1 && (ret = Extra.unpack(b, 1, s)) != 0) return ret;
        if ((ret = b.readUInt8(Type)) != 0) return ret;
        if ((ret = Body.unpack(Type, b, cutVer, s)) != 0) return ret;
        return b.readString(Name, 8);
    }
    int32_t print(PbPrintBuf&, int32_t, uint32_t) override { return 0; }
};

class RecordRules : public ::testing::Test {
protected:
    int32_t Pack(Holder& h) {
        out.set(storage.data(), static_cast<int32_t>(storage.size()));
        return h.pack(out, 0, stack);
    }
    int32_t Unpack(const Bytes& bytes, Holder& h) {
        in.set(bytes);
        return h.unpack(in, 0, stack);
    }

    std::array<uint8_t, 128> storage{};
    PbWriteBuf out;
    PbReadBuf in;
    PbStack stack;
};

TEST_F(RecordRules, RoundTripWithoutTagsOrPadding) {
    Holder h;
    h.ItemCnt = 2;
    h.Items[0].Id = 1;
    h.Items[1].Id = 2;
    h.Items[2].Id = 99;  // beyond the count: not sent
    h.HaveExtra = 1;
    h.Extra.Id = 0x10;
    h.Type = 1;
    h.create();
    h.Body.First->Id = 0x20;
    h.Name = "ok";
    ASSERT_EQ(Pack(h), 0);
    EXPECT_EQ(Hex(Written(out)),
              "00 00 00 02 00 00 00 01 00 00 00 02 01 00 00 00 10 01 00 00 00 20 00 00 00 03 6F 6B 00");

    Holder back;
    ASSERT_EQ(Unpack(Written(out), back), 0);
    EXPECT_EQ(back.ItemCnt, 2);
    EXPECT_EQ(back.Items[1].Id, 2);
    EXPECT_EQ(back.Items[2].Id, 0);
    EXPECT_EQ(back.Extra.Id, 0x10);
    ASSERT_NE(back.Body.First, nullptr);  // created by unpack
    EXPECT_EQ(back.Body.First->Id, 0x20);
    EXPECT_EQ(back.Body.Second, nullptr);
    EXPECT_EQ(back.Name, "ok");
    EXPECT_EQ(in.getLeftSize(), 0);
    EXPECT_EQ(stack.TrackStack(), "");
}

TEST_F(RecordRules, CountOutsideItsRangeStopsRightAfterTheCount) {
    const std::pair<int32_t, int32_t> cases[] = {
        {-1, PbError::PB_ERR_REF_LEN_TOO_SMALL},
        {INT32_MIN, PbError::PB_ERR_REF_LEN_TOO_SMALL},
        {kMaxItems + 1, PbError::PB_ERR_REF_LEN_TOO_BIG},
    };
    for (const auto& [count, code] : cases) {
        SCOPED_TRACE(count);
        Holder h;
        h.ItemCnt = count;
        EXPECT_EQ(Pack(h), code);
        EXPECT_EQ(out.getUsedSize(), 4);  // the count itself is written

        Holder back;
        EXPECT_EQ(Unpack(Written(out), back), code);
        EXPECT_EQ(back.ItemCnt, count);
        EXPECT_EQ(in.getUsedSize(), 4);
    }
    Holder full;
    full.ItemCnt = kMaxItems;
    EXPECT_EQ(Pack(full), 0);
}

TEST_F(RecordRules, UnsignedCountOnlyHasAnUpperBound) {
    EXPECT_EQ(CheckCount(uint8_t{3}, 3), 0);
    EXPECT_EQ(CheckCount(uint8_t{4}, 3), PbError::PB_ERR_REF_LEN_TOO_BIG);
    EXPECT_EQ(CheckCount(uint32_t{0x80000000u}, 10), PbError::PB_ERR_REF_LEN_TOO_BIG);
    EXPECT_EQ(CheckCount(uint64_t{~0ull}, INT64_MAX), PbError::PB_ERR_REF_LEN_TOO_BIG);
    EXPECT_EQ(CheckCount(int16_t{0}, 0), 0);
}

TEST_F(RecordRules, PresenceByteTwoIsRefused) {
    Holder h;
    h.HaveExtra = 2;
    EXPECT_EQ(Pack(h), PbError::PB_ERR_REF_LEN_TOO_BIG);
    EXPECT_EQ(out.getUsedSize(), 5);  // count and presence byte

    Holder back;
    EXPECT_EQ(Unpack({0, 0, 0, 0, 2, 0, 0, 0, 7}, back), PbError::PB_ERR_REF_LEN_TOO_BIG);
    EXPECT_EQ(back.HaveExtra, 2);
    EXPECT_EQ(in.getUsedSize(), 5);
    EXPECT_EQ(back.Extra.Id, 0);

    EXPECT_EQ(CheckPresence(0), 0);
    EXPECT_EQ(CheckPresence(1), 0);
    EXPECT_EQ(CheckPresence(255), PbError::PB_ERR_REF_LEN_TOO_BIG);
}

TEST_F(RecordRules, AbsentUnionMemberCannotBePacked) {
    Holder h;
    h.Type = 2;
    EXPECT_EQ(Pack(h), PbError::PB_ERR_ARG_IS_NULL);
    h.create();
    ASSERT_NE(h.Body.Second, nullptr);
    EXPECT_EQ(Pack(h), 0);
}

TEST_F(RecordRules, UnknownSelectorWritesAndReadsNothing) {
    Holder h;
    h.Type = 9;
    h.Name = "n";
    ASSERT_EQ(Pack(h), 0);
    EXPECT_EQ(Hex(Written(out)), "00 00 00 00 00 09 00 00 00 02 6E 00");

    Holder back;
    ASSERT_EQ(Unpack(Written(out), back), 0);
    EXPECT_EQ(back.Type, 9);
    EXPECT_EQ(back.Body.First, nullptr);
    EXPECT_EQ(back.Body.Second, nullptr);
    EXPECT_EQ(back.Name, "n");
}

TEST_F(RecordRules, TruncatedNumericTailDecodesAsZero) {
    Holder back;
    back.Extra.Id = 5;
    back.HaveExtra = 1;
    // Count 1 and half an item: the missing bytes read as zeros with success,
    // until the string, whose missing length fails.
    EXPECT_EQ(Unpack({0, 0, 0, 1, 0, 0}, back), PbError::PB_ERR_STR_LEN_TOO_SMALL);
    EXPECT_EQ(back.ItemCnt, 1);
    EXPECT_EQ(back.HaveExtra, 0);
    EXPECT_EQ(back.Extra.Id, 5);  // absent: untouched
}

}  // namespace
}  // namespace ProtoBase
