#include "core/codec/PbReadBuf.h"

#include <gtest/gtest.h>

#include <functional>

#include "core/codec/CodecTestUtil.h"
#include "core/codec/PbWriteBuf.h"

namespace ProtoBase {
namespace {

using testutil::Bytes;

// Each read renders its value as an integer (floats by their bits' value).
struct ReadCase {
    const char* name;
    int width;
    std::function<int32_t(PbReadBuf&, int64_t&)> read;
    std::function<int32_t(const PbReadBuf&, int64_t&, int32_t)> readAt;
    Bytes bytes;
    int64_t bigEndian;
    int64_t littleEndian;
};

template <typename T, int32_t (PbReadBuf::*Read)(T&), int32_t (PbReadBuf::*ReadAt)(T&, int32_t) const>
ReadCase Make(const char* name, Bytes bytes, int64_t big, int64_t little) {
    ReadCase c;
    c.name = name;
    c.width = sizeof(T);
    c.read = [](PbReadBuf& b, int64_t& out) {
        T v = T(123);
        int32_t ret = (b.*Read)(v);
        out = static_cast<int64_t>(v);
        return ret;
    };
    c.readAt = [](const PbReadBuf& b, int64_t& out, int32_t pos) {
        T v = T(123);
        int32_t ret = (b.*ReadAt)(v, pos);
        out = static_cast<int64_t>(v);
        return ret;
    };
    c.bytes = std::move(bytes);
    c.bigEndian = big;
    c.littleEndian = little;
    return c;
}

std::vector<ReadCase> ReadCases() {
    using B = PbReadBuf;
    return {
        Make<int8_t, &B::readInt8, &B::readInt8>("Int8", {0xFE}, -2, -2),
        Make<uint8_t, &B::readUInt8, &B::readUInt8>("UInt8", {0xFE}, 254, 254),
        Make<int16_t, &B::readInt16, &B::readInt16>("Int16", {0xFF, 0xFE}, -2, -257),
        Make<uint16_t, &B::readUInt16, &B::readUInt16>("UInt16", {0x12, 0x34}, 0x1234, 0x3412),
        Make<int32_t, &B::readInt32, &B::readInt32>("Int32", {0x01, 0x00, 0x00, 0x00}, 16777216, 1),
        Make<int32_t, &B::readInt32, &B::readInt32>("Int32 negative", {0xFF, 0xFF, 0xFF, 0xFE}, -2, -16777217),
        Make<uint32_t, &B::readUInt32, &B::readUInt32>("UInt32", {0x80, 0x00, 0x00, 0x01}, 0x80000001, 0x01000080),
        Make<int64_t, &B::readInt64, &B::readInt64>("Int64", {0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFE}, -2,
                                                    static_cast<int64_t>(0xFEFFFFFFFFFFFFFFull)),
        Make<uint64_t, &B::readUInt64, &B::readUInt64>("UInt64", {1, 2, 3, 4, 5, 6, 7, 8}, 0x0102030405060708,
                                                       0x0807060504030201),
    };
}

TEST(PbReadBuf, FixedReadsInNetworkAndHostOrder) {
    for (const ReadCase& c : ReadCases()) {
        SCOPED_TRACE(c.name);
        PbReadBuf buf(c.bytes.data(), static_cast<int32_t>(c.bytes.size()));
        EXPECT_TRUE(buf.IsNetEndian);
        int64_t v = 0;
        EXPECT_EQ(c.read(buf, v), 0);
        EXPECT_EQ(v, c.bigEndian);
        EXPECT_EQ(buf.getUsedSize(), c.width);
        EXPECT_EQ(c.readAt(buf, v, 0), 0);
        EXPECT_EQ(v, c.bigEndian);

        buf.set(c.bytes.data(), static_cast<int32_t>(c.bytes.size()));
        buf.disableEndian();
        EXPECT_EQ(c.read(buf, v), 0);
        EXPECT_EQ(v, c.littleEndian);
        EXPECT_EQ(c.readAt(buf, v, 0), 0);
        EXPECT_EQ(v, c.littleEndian);
    }
}

TEST(PbReadBuf, ReadPastTheEndYieldsZeroAndSuccess) {
    for (const ReadCase& c : ReadCases()) {
        SCOPED_TRACE(c.name);
        // One byte short of the value.
        Bytes bytes(c.bytes.begin(), c.bytes.end() - 1);
        bytes.insert(bytes.begin(), 0x55);
        PbReadBuf buf(bytes.data(), static_cast<int32_t>(bytes.size()));
        uint8_t prefix = 0;
        ASSERT_EQ(buf.readUInt8(prefix), 0);
        ASSERT_EQ(prefix, 0x55);
        int64_t v = -1;
        EXPECT_EQ(c.read(buf, v), PbError::PB_ERR_READ_BUFF_INSUFFIX);
        EXPECT_EQ(v, 0);
        EXPECT_EQ(buf.getUsedSize(), 1);
        // Positioned reads outside the data, a negative offset included.
        v = -1;
        EXPECT_EQ(c.readAt(buf, v, 1), 0);
        EXPECT_EQ(v, 0);
        v = -1;
        EXPECT_EQ(c.readAt(buf, v, -1), 0);
        EXPECT_EQ(v, 0);
        EXPECT_EQ(buf.getUsedSize(), 1);
    }
}

TEST(PbReadBuf, EveryReadWithoutArrayIsArgIsNull) {
    for (const ReadCase& c : ReadCases()) {
        SCOPED_TRACE(c.name);
        PbReadBuf buf;
        int64_t v = -1;
        EXPECT_EQ(c.read(buf, v), PbError::PB_ERR_ARG_IS_NULL);
        EXPECT_EQ(v, 0);
        v = -1;
        EXPECT_EQ(c.readAt(buf, v, 0), PbError::PB_ERR_ARG_IS_NULL);
        EXPECT_EQ(v, 0);
    }
    PbReadBuf buf(nullptr, 10);
    EXPECT_EQ(buf.getTotalSize(), 0);
    std::string s = "old";
    EXPECT_EQ(buf.readString(s, 10), PbError::PB_ERR_ARG_IS_NULL);
    EXPECT_EQ(s, "");
}

TEST(PbReadBuf, FloatAndDoubleBits) {
    const Bytes bytes = {0x3F, 0x80, 0x00, 0x00, 0x3F, 0xF0, 0, 0, 0, 0, 0, 0, 0x00, 0x00, 0x80, 0x3F};
    PbReadBuf buf(bytes);
    float f = 0;
    double d = 0;
    EXPECT_EQ(buf.readFloat(f), 0);
    EXPECT_EQ(f, 1.0f);
    EXPECT_EQ(buf.readDouble(d), 0);
    EXPECT_EQ(d, 1.0);
    EXPECT_EQ(buf.readFloat(f, 0), 0);
    EXPECT_EQ(f, 1.0f);
    EXPECT_EQ(buf.readDouble(d, 4), 0);
    EXPECT_EQ(d, 1.0);
    buf.disableEndian();
    EXPECT_EQ(buf.readFloat(f), 0);
    EXPECT_EQ(f, 1.0f);
    EXPECT_EQ(buf.readFloat(f), 0);  // at the end
    EXPECT_EQ(f, 0.0f);
    EXPECT_EQ(buf.readDouble(d, 9), 0);
    EXPECT_EQ(d, 0.0);
}

TEST(PbReadBuf, ReadsBackExactlyWhatTheWriterWrote) {
    uint8_t storage[64] = {};
    PbWriteBuf out(storage, sizeof storage);
    ASSERT_EQ(out.writeInt16(-300), 0);
    ASSERT_EQ(out.writeString("héllo", 16), 0);
    ASSERT_EQ(out.writeDouble(-2.5), 0);
    ASSERT_EQ(out.writeUInt64(~0ull), 0);

    PbReadBuf in(out);
    EXPECT_EQ(in.getTotalSize(), out.getUsedSize());
    int16_t i16 = 0;
    std::string s;
    double d = 0;
    uint64_t u64 = 0;
    EXPECT_EQ(in.readInt16(i16), 0);
    EXPECT_EQ(in.readString(s, 16), 0);
    EXPECT_EQ(in.readDouble(d), 0);
    EXPECT_EQ(in.readUInt64(u64), 0);
    EXPECT_EQ(i16, -300);
    EXPECT_EQ(s, "héllo");
    EXPECT_EQ(d, -2.5);
    EXPECT_EQ(u64, ~0ull);
    EXPECT_EQ(in.getLeftSize(), 0);
    uint8_t extra = 7;
    EXPECT_EQ(in.readUInt8(extra), 0);
    EXPECT_EQ(extra, 0);
}

struct ReadStringCase {
    const char* name;
    Bytes bytes;
    int32_t max;
    int32_t ret;
    std::string text;
    int32_t position;
};

TEST(PbReadBuf, ReadStringChecksTheLengthField) {
    const ReadStringCase cases[] = {
        {"length 1 is the empty text", {0, 0, 0, 1, 0}, 4, 0, "", 5},
        {"abc", {0, 0, 0, 4, 'a', 'b', 'c', 0}, 4, 0, "abc", 8},
        {"terminator not examined", {0, 0, 0, 3, 'a', 'b', 'x'}, 3, 0, "ab", 7},
        {"length 0", {0, 0, 0, 0, 0}, 4, PbError::PB_ERR_STR_LEN_TOO_SMALL, "", 4},
        {"negative length", {0xFF, 0xFF, 0xFF, 0xFF, 0}, 4, PbError::PB_ERR_STR_LEN_TOO_SMALL, "", 4},
        {"above the maximum", {0, 0, 0, 5, 'a', 'b', 'c', 'd', 0}, 4, PbError::PB_ERR_STR_LEN_TOO_BIG, "", 4},
        // The length fits the maximum but runs past the data.
        {"past the data", {0, 0, 0, 4, 'a', 'b'}, 64, PbError::PB_ERR_STR_LEN_TOO_BIG, "", 4},
        {"huge length", {0x7F, 0xFF, 0xFF, 0xFF, 'a'}, 0x7FFFFFFF, PbError::PB_ERR_STR_LEN_TOO_BIG, "", 4},
        {"exactly to the end", {0, 0, 0, 2, 'z', 0}, 2, 0, "z", 6},
    };
    for (const ReadStringCase& c : cases) {
        SCOPED_TRACE(c.name);
        PbReadBuf buf(c.bytes);
        std::string text = "stale";
        EXPECT_EQ(buf.readString(text, c.max), c.ret);
        EXPECT_EQ(text, c.text);
        EXPECT_EQ(buf.getUsedSize(), c.position);
    }
}

TEST(PbReadBuf, StringAtTheEndHasNoLength) {
    const Bytes bytes = {0xAA};
    PbReadBuf buf(bytes);
    uint8_t skipped = 0;
    ASSERT_EQ(buf.readUInt8(skipped), 0);
    std::string text = "stale";
    EXPECT_EQ(buf.readString(text, 4), PbError::PB_ERR_STR_LEN_TOO_SMALL);
    EXPECT_EQ(text, "");
    EXPECT_EQ(buf.getUsedSize(), 1);
}

TEST(PbReadBuf, StringNeverReadsBeyondTheDataLength) {
    // The array goes on past `length`; its bytes must not be taken.
    const Bytes bytes = {0, 0, 0, 4, 'a', 'b', 'c', 0};
    PbReadBuf buf(bytes.data(), 6);
    std::string text;
    EXPECT_EQ(buf.readString(text, 64), PbError::PB_ERR_STR_LEN_TOO_BIG);
    EXPECT_EQ(text, "");
}

TEST(PbReadBuf, StringBytesRepackUnchanged) {
    const Bytes bytes = {0, 0, 0, 5, 0xFF, 0xC3, 0x28, 0xE2, 0};  // not valid UTF-8
    PbReadBuf in(bytes);
    std::string text;
    ASSERT_EQ(in.readString(text, 16), 0);
    uint8_t storage[16] = {};
    PbWriteBuf out(storage, sizeof storage);
    ASSERT_EQ(out.writeString(text, 16), 0);
    EXPECT_EQ(testutil::Written(out), bytes);
}

TEST(PbReadBuf, UsedSizeAndLifecycle) {
    const Bytes bytes = {1, 2, 3};
    PbReadBuf buf(bytes);
    uint8_t b = 0;
    ASSERT_EQ(buf.readUInt8(b), 0);
    buf.setUsedSize(buf.getTotalSize());
    EXPECT_EQ(buf.getUsedSize(), 1);
    buf.setUsedSize(-1);
    EXPECT_EQ(buf.getUsedSize(), 1);
    buf.setUsedSize(2);
    EXPECT_EQ(buf.getUsedSize(), 2);
    EXPECT_EQ(buf.getLeftSize(), 1);
    buf.setUsedSize(0);
    EXPECT_EQ(buf.getUsedSize(), 0);

    buf.disableEndian();
    buf.set(bytes.data(), 2);
    EXPECT_TRUE(buf.IsNetEndian);
    EXPECT_EQ(buf.getTotalSize(), 2);
    buf.disableEndian();
    buf.reset();
    EXPECT_TRUE(buf.IsNetEndian);
    EXPECT_EQ(buf.getTotalSize(), 0);
    EXPECT_EQ(buf.getBeginPtr(), nullptr);

    PbWriteBuf none;
    EXPECT_EQ(PbReadBuf(none).getBeginPtr(), nullptr);
}

TEST(PbReadBuf, ConvertBytesEndianReversesFourBytes) {
    Bytes bytes = {9, 1, 2, 3, 4, 9};
    PbReadBuf::ConvertBytesEndian(bytes, 1);
    EXPECT_EQ(bytes, (Bytes{9, 4, 3, 2, 1, 9}));
    EXPECT_THROW(PbReadBuf::ConvertBytesEndian(bytes, 3), std::invalid_argument);
    EXPECT_THROW(PbReadBuf::ConvertBytesEndian(bytes, -1), std::invalid_argument);
}

TEST(PbReadBuf, ToHexStrRendersTheUnreadBytes) {
    const Bytes bytes = {0xAB, 0x01, 0xF0};
    PbReadBuf buf(bytes);
    uint8_t first = 0;
    ASSERT_EQ(buf.readUInt8(first), 0);

    std::string text = ">";
    EXPECT_EQ(buf.toHexStr(text), 0);
    EXPECT_EQ(text, ">01f00");
    EXPECT_EQ(buf.getUsedSize(), 1);

    char exact[5];
    int32_t used = -1;
    EXPECT_EQ(buf.toHexStr(exact, used), 0);
    EXPECT_EQ(used, 5);
    EXPECT_EQ(std::string(exact, 5), "01f00");

    char small[4];
    used = -1;
    EXPECT_EQ(buf.toHexStr(small, used), PbError::PB_ERR_WRITE_BUFF_INSUFFIX);
    EXPECT_EQ(used, 0);

    PbReadBuf empty;
    std::string none;
    EXPECT_EQ(empty.toHexStr(none), 0);
    EXPECT_EQ(none, "0");
}

TEST(PbReadBuf, ClaimedRunDecodesInTheBuffersByteOrder) {
    const Bytes bytes = {0xFF, 0x12, 0x34, 0x3F, 0x80, 0x00, 0x00, 0xAA};
    PbReadBuf buf(bytes);
    const uint8_t* run = buf.claim(7);
    ASSERT_NE(run, nullptr);
    EXPECT_EQ(buf.load<int8_t>(run), -1);
    EXPECT_EQ(buf.load<uint16_t>(run + 1), 0x1234);
    EXPECT_EQ(buf.load<float>(run + 3), 1.0f);
    EXPECT_EQ(buf.getUsedSize(), 7);
    EXPECT_EQ(buf.claim(2), nullptr);  // one byte left: nothing moves
    EXPECT_EQ(buf.getUsedSize(), 7);

    buf.set(bytes);
    buf.disableEndian();
    run = buf.claim(3);
    ASSERT_NE(run, nullptr);
    EXPECT_EQ(buf.load<uint16_t>(run + 1), 0x3412);
    EXPECT_EQ(PbReadBuf().claim(1), nullptr);
}

}  // namespace
}  // namespace ProtoBase
