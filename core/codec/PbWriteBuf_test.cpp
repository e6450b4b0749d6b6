#include "core/codec/PbWriteBuf.h"

#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "core/codec/CodecTestUtil.h"
#include "core/codec/PbStack.h"
#include "core/codec/UnsafeBitConvert.h"

namespace ProtoBase {
namespace {

using testutil::Bytes;
using testutil::Hex;
using testutil::Written;

struct FixedCase {
    const char* name;
    int width;
    std::function<int32_t(PbWriteBuf&)> write;
    std::function<int32_t(PbWriteBuf&, int32_t)> writeAt;
    const char* bytes;
};

std::vector<FixedCase> FixedCases() {
    return {
        {"Int8 -1", 1, [](PbWriteBuf& b) { return b.writeInt8(-1); },
         [](PbWriteBuf& b, int32_t p) { return b.writeInt8(-1, p); }, "FF"},
        {"UInt8 0x80", 1, [](PbWriteBuf& b) { return b.writeUInt8(0x80); },
         [](PbWriteBuf& b, int32_t p) { return b.writeUInt8(0x80, p); }, "80"},
        {"Int16 -2", 2, [](PbWriteBuf& b) { return b.writeInt16(-2); },
         [](PbWriteBuf& b, int32_t p) { return b.writeInt16(-2, p); }, "FF FE"},
        {"UInt16 0x1234", 2, [](PbWriteBuf& b) { return b.writeUInt16(0x1234); },
         [](PbWriteBuf& b, int32_t p) { return b.writeUInt16(0x1234, p); }, "12 34"},
        {"Int32 -2", 4, [](PbWriteBuf& b) { return b.writeInt32(-2); },
         [](PbWriteBuf& b, int32_t p) { return b.writeInt32(-2, p); }, "FF FF FF FE"},
        {"Int32 min", 4, [](PbWriteBuf& b) { return b.writeInt32(std::numeric_limits<int32_t>::min()); },
         [](PbWriteBuf& b, int32_t p) { return b.writeInt32(std::numeric_limits<int32_t>::min(), p); }, "80 00 00 00"},
        {"UInt32 1", 4, [](PbWriteBuf& b) { return b.writeUInt32(1); },
         [](PbWriteBuf& b, int32_t p) { return b.writeUInt32(1, p); }, "00 00 00 01"},
        {"Int64 -2", 8, [](PbWriteBuf& b) { return b.writeInt64(-2); },
         [](PbWriteBuf& b, int32_t p) { return b.writeInt64(-2, p); }, "FF FF FF FF FF FF FF FE"},
        {"UInt64 bytes", 8, [](PbWriteBuf& b) { return b.writeUInt64(0x0102030405060708ull); },
         [](PbWriteBuf& b, int32_t p) { return b.writeUInt64(0x0102030405060708ull, p); }, "01 02 03 04 05 06 07 08"},
        {"Float 1.0", 4, [](PbWriteBuf& b) { return b.writeFloat(1.0f); },
         [](PbWriteBuf& b, int32_t p) { return b.writeFloat(1.0f, p); }, "3F 80 00 00"},
        {"Float -0.0", 4, [](PbWriteBuf& b) { return b.writeFloat(-0.0f); },
         [](PbWriteBuf& b, int32_t p) { return b.writeFloat(-0.0f, p); }, "80 00 00 00"},
        {"Double 1.0", 8, [](PbWriteBuf& b) { return b.writeDouble(1.0); },
         [](PbWriteBuf& b, int32_t p) { return b.writeDouble(1.0, p); }, "3F F0 00 00 00 00 00 00"},
    };
}

class BitModeRestore : public ::testing::Test {
protected:
    void TearDown() override { UnsafeBitConvert::SetBitMode(ProtoUnsafeBitMode::UnsafeModeNoAlign); }
};

using PbWriteBufFixed = BitModeRestore;

TEST_F(PbWriteBufFixed, WritesBigEndianBytesInBothBitModes) {
    for (auto mode : {ProtoUnsafeBitMode::UnsafeModeNoAlign, ProtoUnsafeBitMode::UnSafeModeAlign}) {
        UnsafeBitConvert::SetBitMode(mode);
        for (const FixedCase& c : FixedCases()) {
            SCOPED_TRACE(c.name);
            // Start at an odd offset so multi-byte values land unaligned.
            uint8_t storage[16] = {};
            PbWriteBuf buf(storage, 1 + c.width);
            ASSERT_EQ(buf.writeUInt8(0xAA), 0);
            ASSERT_EQ(c.write(buf), 0);
            EXPECT_EQ(buf.getUsedSize(), 1 + c.width);
            EXPECT_EQ(buf.getLeftSize(), 0);
            EXPECT_EQ(Hex(Bytes(storage + 1, storage + 1 + c.width)), c.bytes);
        }
    }
}

TEST(PbWriteBuf, FixedWriteWithoutRoomFailsAndWritesNothing) {
    for (const FixedCase& c : FixedCases()) {
        SCOPED_TRACE(c.name);
        uint8_t storage[16] = {};
        PbWriteBuf buf(storage, c.width + 1);
        ASSERT_EQ(buf.writeUInt8(0x11), 0);
        ASSERT_EQ(buf.writeUInt8(0x22), 0);  // one byte short now
        EXPECT_EQ(c.write(buf), PbError::PB_ERR_WRITE_BUFF_INSUFFIX);
        EXPECT_EQ(buf.getUsedSize(), 2);
        EXPECT_EQ(storage[2], 0);
    }
}

TEST(PbWriteBuf, EveryWriteWithoutArrayIsArgIsNull) {
    for (const FixedCase& c : FixedCases()) {
        SCOPED_TRACE(c.name);
        PbWriteBuf buf;
        EXPECT_EQ(c.write(buf), PbError::PB_ERR_ARG_IS_NULL);
        EXPECT_EQ(c.writeAt(buf, 0), PbError::PB_ERR_ARG_IS_NULL);
    }
    PbWriteBuf buf(nullptr, 100);
    EXPECT_EQ(buf.getTotalSize(), 0);
    EXPECT_EQ(buf.writeString("abc", 10), PbError::PB_ERR_ARG_IS_NULL);
    EXPECT_EQ(buf.writeString("", 10), PbError::PB_ERR_ARG_IS_NULL);
}

TEST(PbWriteBuf, PositionedWritesPatchInPlace) {
    for (const FixedCase& c : FixedCases()) {
        SCOPED_TRACE(c.name);
        uint8_t storage[16] = {};
        PbWriteBuf buf(storage, 2 + c.width);
        ASSERT_EQ(buf.writeUInt8(0x01), 0);
        EXPECT_EQ(c.writeAt(buf, 2), 0);
        EXPECT_EQ(buf.getUsedSize(), 1);
        EXPECT_EQ(Hex(Bytes(storage + 2, storage + 2 + c.width)), c.bytes);
        // The last byte of the value would fall outside the buffer.
        EXPECT_EQ(c.writeAt(buf, 3), PbError::PB_ERR_WRITE_BUFF_INSUFFIX);
        EXPECT_EQ(c.writeAt(buf, std::numeric_limits<int32_t>::max()), PbError::PB_ERR_WRITE_BUFF_INSUFFIX);
        EXPECT_THROW(c.writeAt(buf, -1), std::invalid_argument);
    }
}

struct StringCase {
    const char* name;
    std::string text;
    int32_t max;
    int32_t ret;
    const char* bytes;
};

TEST(PbWriteBuf, WriteStringCountsTheTerminatorAgainstTheMaximum) {
    const StringCase cases[] = {
        {"empty", "", 0, 0, "00 00 00 01 00"},
        {"abc max 4", "abc", 4, 0, "00 00 00 04 61 62 63 00"},
        {"abc max 3", "abc", 3, PbError::PB_ERR_STR_LEN_TOO_BIG, ""},
        {"ab NUL max 3", std::string("ab\0", 3), 3, 0, "00 00 00 03 61 62 00"},
        {"e-acute max 3", "\xC3\xA9", 3, 0, "00 00 00 03 C3 A9 00"},
        {"e-acute max 2", "\xC3\xA9", 2, PbError::PB_ERR_STR_LEN_TOO_BIG, ""},
        {"bytes kept as they are", "\xFF\xFE", 8, 0, "00 00 00 03 FF FE 00"},
    };
    for (const StringCase& c : cases) {
        SCOPED_TRACE(c.name);
        uint8_t storage[32] = {};
        PbWriteBuf buf(storage, sizeof storage);
        EXPECT_EQ(buf.writeString(c.text, c.max), c.ret);
        EXPECT_EQ(Hex(Written(buf)), c.bytes);
    }
}

TEST(PbWriteBuf, NullTextIsWrittenAsEmpty) {
    uint8_t storage[8] = {};
    PbWriteBuf buf(storage, sizeof storage);
    EXPECT_EQ(buf.writeString(static_cast<const char*>(nullptr), 0), 0);
    EXPECT_EQ(Hex(Written(buf)), "00 00 00 01 00");
}

TEST(PbWriteBuf, WriteStringWithoutRoom) {
    uint8_t storage[16] = {};
    {
        // Fewer than 4 bytes: nothing moves.
        PbWriteBuf buf(storage, 3);
        EXPECT_EQ(buf.writeString("a", 10), PbError::PB_ERR_WRITE_BUFF_INSUFFIX);
        EXPECT_EQ(buf.getUsedSize(), 0);
    }
    {
        // Room for the length but not the text: the position stays after the length field.
        PbWriteBuf buf(storage, 6);
        EXPECT_EQ(buf.writeString("abc", 10), PbError::PB_ERR_WRITE_BUFF_INSUFFIX);
        EXPECT_EQ(buf.getUsedSize(), 4);
    }
    {
        // Exactly enough.
        PbWriteBuf buf(storage, 8);
        EXPECT_EQ(buf.writeString("abc", 10), 0);
        EXPECT_EQ(buf.getLeftSize(), 0);
    }
    {
        PbWriteBuf buf(storage, 4);
        EXPECT_EQ(buf.writeString("", 10), PbError::PB_ERR_WRITE_BUFF_INSUFFIX);
    }
}

// Texts of every length up to past the widest short copy, at an odd position, with and without a
// terminator of their own: exactly the length, the bytes and one terminator, nothing else touched.
TEST(PbWriteBuf, WriteStringOfEveryShortLengthTouchesOnlyItsBytes) {
    for (size_t len = 0; len <= 80; ++len) {
        for (bool terminated : {false, true}) {
            if (terminated && len == 0) continue;
            SCOPED_TRACE(std::to_string(len) + (terminated ? " terminated" : ""));
            std::string text(len, 'a');
            for (size_t i = 0; i < len; ++i) text[i] = static_cast<char>('a' + i % 26);
            if (terminated) text.back() = '\0';
            const size_t n = len + (terminated ? 0 : 1);
            std::vector<uint8_t> storage(n + 4 + 6, 0xEE);
            PbWriteBuf buf(storage.data(), static_cast<int32_t>(n + 4 + 3));
            ASSERT_EQ(buf.writeUInt8(0x11), 0);
            ASSERT_EQ(buf.writeString(text, 200), 0);
            EXPECT_EQ(buf.getUsedSize(), static_cast<int32_t>(n + 5));
            std::vector<uint8_t> want = {0x11, 0, 0, 0, static_cast<uint8_t>(n)};
            want.insert(want.end(), text.begin(), text.end());
            if (!terminated) want.push_back(0);
            want.resize(storage.size(), 0xEE);
            EXPECT_EQ(storage, want);
        }
    }
}

TEST(PbWriteBuf, ReserveSkipsBytesLeftUnwritten) {
    uint8_t storage[8] = {1, 2, 3, 4, 5, 6, 7, 8};
    PbWriteBuf buf(storage, sizeof storage);
    ASSERT_EQ(buf.writeUInt8(0xEE), 0);
    EXPECT_EQ(buf.reserve(buf.getLeftSize()), 0);
    EXPECT_EQ(buf.getLeftSize(), 0);
    EXPECT_EQ(buf.reserve(1), PbError::PB_ERR_WRITE_BUFF_INSUFFIX);
    EXPECT_EQ(buf.reserve(0), 0);
    EXPECT_EQ(storage[1], 2);

    buf.clearUsedData();
    EXPECT_EQ(buf.reserve(9), PbError::PB_ERR_WRITE_BUFF_INSUFFIX);
    EXPECT_EQ(buf.reserve(-1), PbError::PB_ERR_WRITE_BUFF_INSUFFIX);
    EXPECT_EQ(buf.getUsedSize(), 0);
}

TEST(PbWriteBuf, RewriteRecordInPlaceThroughSecondBuffer) {
    uint8_t storage[12] = {};
    PbWriteBuf buf(storage, sizeof storage);
    ASSERT_EQ(buf.writeInt32(1), 0);
    ASSERT_EQ(buf.writeInt32(2), 0);
    ASSERT_EQ(buf.writeInt32(3), 0);

    PbWriteBuf patch(storage, sizeof storage);
    ASSERT_EQ(patch.reserve(4), 0);
    ASSERT_EQ(patch.writeInt32(0x7F), 0);
    EXPECT_EQ(Hex(Written(buf)), "00 00 00 01 00 00 00 7F 00 00 00 03");
}

TEST(PbWriteBuf, OwnedArrayAndLifecycle) {
    PbWriteBuf buf(6);
    EXPECT_EQ(buf.getTotalSize(), 6);
    EXPECT_EQ(buf.writeInt32(7), 0);
    EXPECT_EQ(buf.getUsedSize(), 4);
    EXPECT_EQ(buf.getLeftSize(), 2);

    PbWriteBuf moved(std::move(buf));
    EXPECT_EQ(moved.getUsedSize(), 4);
    EXPECT_EQ(Hex(Written(moved)), "00 00 00 07");
    EXPECT_EQ(buf.getBeginPtr(), nullptr);  // NOLINT(bugprone-use-after-move)
    EXPECT_EQ(buf.getTotalSize(), 0);

    moved.clearUsedData();
    EXPECT_EQ(moved.getUsedSize(), 0);
    EXPECT_EQ(moved.getTotalSize(), 6);

    moved.reset();
    EXPECT_EQ(moved.getBeginPtr(), nullptr);
    EXPECT_EQ(moved.getTotalSize(), 0);
    EXPECT_EQ(moved.writeUInt8(1), PbError::PB_ERR_ARG_IS_NULL);

    EXPECT_EQ(PbWriteBuf(-5).getTotalSize(), 0);
}

TEST(PbWriteBuf, SetWrapsCallersArray) {
    std::vector<uint8_t> bytes(5);
    PbWriteBuf buf;
    buf.set(bytes);
    EXPECT_EQ(buf.getTotalSize(), 5);
    ASSERT_EQ(buf.writeInt16(0x0102), 0);
    buf._set(bytes.data() + 2, 3);
    EXPECT_EQ(buf.getUsedSize(), 0);
    ASSERT_EQ(buf.writeUInt8(9), 0);
    EXPECT_EQ(Hex(bytes), "01 02 09 00 00");
    buf._reset();
    EXPECT_EQ(buf.getTotalSize(), 0);
}

TEST(PbWriteBuf, ClaimedRunGivesTheSameBytes) {
    uint8_t oneByOne[19] = {};
    PbWriteBuf slow(oneByOne, sizeof oneByOne);
    ASSERT_EQ(slow.writeInt8(-1), 0);
    ASSERT_EQ(slow.writeUInt16(0x1234), 0);
    ASSERT_EQ(slow.writeInt32(-2), 0);
    ASSERT_EQ(slow.writeFloat(1.0f), 0);
    ASSERT_EQ(slow.writeDouble(-0.5), 0);

    uint8_t claimed[19] = {};
    PbWriteBuf fast(claimed, sizeof claimed);
    uint8_t* run = fast.claim(19);
    ASSERT_NE(run, nullptr);
    PbWriteBuf::store(run + 0, int8_t{-1});
    PbWriteBuf::store(run + 1, uint16_t{0x1234});
    PbWriteBuf::store(run + 3, int32_t{-2});
    PbWriteBuf::store(run + 7, 1.0f);
    PbWriteBuf::store(run + 11, -0.5);
    EXPECT_EQ(fast.getUsedSize(), 19);
    EXPECT_EQ(Bytes(claimed, claimed + 19), Bytes(oneByOne, oneByOne + 19));

    // A run that does not fit claims nothing.
    EXPECT_EQ(fast.claim(1), nullptr);
    EXPECT_EQ(fast.getUsedSize(), 19);
    EXPECT_EQ(fast.claim(-1), nullptr);
    PbWriteBuf none;
    EXPECT_EQ(none.claim(4), nullptr);
}

// Forwards to the plain writer, or stores nothing at all, and counts what it
// is asked: shows which values the cursor hands to the installed writer.
class CountingBitOper final : public IBitOper {
public:
    explicit CountingBitOper(bool stores) : m_stores(stores) {}
    void WriteBytes(int32_t val, std::span<uint8_t> dest, int32_t& offset) override { Store(val, dest, offset); }
    void WriteBytes(int16_t val, std::span<uint8_t> dest, int32_t& offset) override { Store(val, dest, offset); }
    void WriteBytes(int64_t val, std::span<uint8_t> dest, int32_t& offset) override { Store(val, dest, offset); }
    void FloatToInt(float val, int32_t& iVal) override {
        ++m_floats;
        m_plain.FloatToInt(val, iVal);
    }
    void IntToFloat(int32_t val, float& fVal) override { m_plain.IntToFloat(val, fVal); }

    std::vector<int> m_widths;  // one entry per store
    int m_floats = 0;

private:
    template <typename T>
    void Store(T val, std::span<uint8_t> dest, int32_t& offset) {
        m_widths.push_back(sizeof(T));
        if (m_stores)
            m_plain.WriteBytes(val, dest, offset);
        else
            offset += sizeof(T);
    }
    bool m_stores;
    UnsafeBitOper m_plain;
};

class PbWriteBufWriter : public ::testing::Test {
protected:
    CountingBitOper& Install(bool stores) {
        auto oper = std::make_unique<CountingBitOper>(stores);
        CountingBitOper& counting = *oper;
        m_previous = UnsafeBitConvert::SetOper(std::move(oper));
        m_installed = true;
        return counting;
    }
    void TearDown() override {
        if (m_installed) UnsafeBitConvert::SetOper(std::move(m_previous));
        m_installed = false;
        UnsafeBitConvert::SetBitMode(ProtoUnsafeBitMode::UnsafeModeNoAlign);
    }

private:
    std::unique_ptr<IBitOper> m_previous;
    bool m_installed = false;
};

TEST_F(PbWriteBufWriter, EveryMultiByteValueGoesThroughTheInstalledWriter) {
    for (auto mode : {ProtoUnsafeBitMode::UnsafeModeNoAlign, ProtoUnsafeBitMode::UnSafeModeAlign}) {
        UnsafeBitConvert::SetBitMode(mode);  // the writer installed after the mode is the one used
        CountingBitOper& counting = Install(true);
        for (const FixedCase& c : FixedCases()) {
            SCOPED_TRACE(c.name);
            const bool isFloat = std::string(c.name).starts_with("Float");
            const std::vector<int> expected = c.width > 1 ? std::vector<int>{c.width} : std::vector<int>{};
            uint8_t storage[16] = {};
            PbWriteBuf buf(storage, 1 + c.width);
            counting.m_widths.clear();
            counting.m_floats = 0;
            ASSERT_EQ(buf.writeUInt8(0xAA), 0);
            ASSERT_EQ(c.write(buf), 0);
            EXPECT_EQ(counting.m_widths, expected);
            EXPECT_EQ(Hex(Bytes(storage + 1, storage + 1 + c.width)), c.bytes);

            ASSERT_EQ(c.writeAt(buf, 0), 0);
            auto twice = expected;
            twice.insert(twice.end(), expected.begin(), expected.end());
            EXPECT_EQ(counting.m_widths, twice);
            EXPECT_EQ(counting.m_floats, isFloat ? 2 : 0);
            EXPECT_EQ(buf.getUsedSize(), 1 + c.width);
        }
        TearDown();
    }
}

TEST_F(PbWriteBufWriter, TextsAndClaimedRunsStoreThroughTheWriter) {
    CountingBitOper& counting = Install(true);
    uint8_t storage[64] = {};
    PbWriteBuf buf(storage, sizeof storage);
    ASSERT_EQ(buf.writeString("ab", 8), 0);  // the inline path
    ASSERT_EQ(buf.writeString("", 0), 0);    // the checked path
    EXPECT_EQ(counting.m_widths, (std::vector<int>{4, 4}));
    EXPECT_EQ(Hex(Written(buf)), "00 00 00 03 61 62 00 00 00 00 01 00");

    // A generated record's run: claimed once, then each field stored.
    counting.m_widths.clear();
    buf.clearUsedData();
    uint8_t* q = buf.claim(1 + 2 + 4 + 8 + 4 + 8 + 5);
    ASSERT_NE(q, nullptr);
    PbWriteBuf::store<uint8_t>(q, 0x7F);
    PbWriteBuf::store<int16_t>(q + 1, -2);
    PbWriteBuf::store<uint32_t>(q + 3, 1);
    PbWriteBuf::store<int64_t>(q + 7, -2);
    PbWriteBuf::store<float>(q + 15, 1.0f);
    PbWriteBuf::store<double>(q + 19, 1.0);
    PbWriteBuf::storeText(q + 27, "", 1);
    EXPECT_EQ(counting.m_widths, (std::vector<int>{2, 4, 8, 4, 8, 4}));
    EXPECT_EQ(counting.m_floats, 1);
    EXPECT_EQ(Hex(Bytes(q, q + 32)),
              "7F FF FE 00 00 00 01 FF FF FF FF FF FF FF FE 3F 80 00 00 3F F0 00 00 00 00 00 00 00 00 00 01 00");
}

TEST_F(PbWriteBufWriter, ARunStoresForTheBuiltInWritersOnly) {
    for (auto mode : {ProtoUnsafeBitMode::UnsafeModeNoAlign, ProtoUnsafeBitMode::UnSafeModeAlign}) {
        UnsafeBitConvert::SetBitMode(mode);
        ASSERT_TRUE(UnsafeBitConvert::BuiltIn());
        uint8_t storage[1 + 28] = {};
        PbWriteBuf buf(storage + 1, 28);  // unaligned on purpose
        uint8_t* q = buf.claim(28);
        ASSERT_EQ(q, storage + 1);
        PbStorer::store<int32_t>(q, 1);
        PbStorer::store<float>(q + 4, 1.0f);
        PbStorer::store<uint16_t>(q + 8, 0x0102);
        PbStorer::store<double>(q + 10, 1.0);
        PbStorer::store<int32_t>(q + 18, -2);
        PbStorer::store<uint8_t>(q + 22, 0x7F);
        EXPECT_EQ(PbStorer::storeText(q + 23, "", 1), q + 28);
        EXPECT_EQ(Hex(Written(buf)),
                  "00 00 00 01 3F 80 00 00 01 02 3F F0 00 00 00 00 00 00 FF FF FF FE 7F 00 00 00 01 00");
    }

    // Another writer: while a OneByOne of the buffer lives there is no room for a run, so the values
    // go one by one through it; once it goes, runs are claimed again.
    Install(true);
    EXPECT_FALSE(UnsafeBitConvert::BuiltIn());
    uint8_t storage[8] = {};
    PbWriteBuf buf(storage, sizeof storage);
    {
        const PbWriteBuf::OneByOne oneByOne(buf);
        EXPECT_EQ(buf.claim(4), nullptr);
        EXPECT_EQ(buf.claim(0), nullptr);
        EXPECT_EQ(buf.getUsedSize(), 0);
    }
    EXPECT_EQ(buf.claim(4), storage);
}

// A record whose pack claims a run of two values and writes them one by one when it gets none.
struct TwoValueRun {
    int32_t a = 0x01020304;
    int16_t b = -2;
    int runs = 0;

    int32_t packIn(PbWriteBuf& destBuf, uint32_t /*cutVer*/, PbStack& /*stack*/) {
        if (uint8_t* q = destBuf.claim(6)) {
            ++runs;
            PbStorer::store(q, a);
            PbStorer::store(q + 4, b);
            return 0;
        }
        if (int32_t ret = destBuf.writeInt32(a); ret != 0) return ret;
        return destBuf.writeInt16(b);
    }
};

TEST_F(PbWriteBufWriter, APackThroughAnotherWriterHandsItEveryValueAndLeavesTheBufferAsItWas) {
    CountingBitOper& counting = Install(true);
    uint8_t storage[12] = {};
    PbWriteBuf buf(storage, sizeof storage);
    PbStack stack;
    TwoValueRun record;
    ASSERT_EQ(PbWriteBuf::PackOneByOne(record, buf, 0, stack), 0);
    EXPECT_EQ(record.runs, 0);
    EXPECT_EQ(counting.m_widths, (std::vector<int>{4, 2}));
    EXPECT_EQ(Hex(Written(buf)), "01 02 03 04 FF FE");
    // Afterwards the buffer claims again.
    ASSERT_EQ(record.packIn(buf, 0, stack), 0);
    EXPECT_EQ(record.runs, 1);
    EXPECT_EQ(buf.getUsedSize(), 12);
}

TEST_F(PbWriteBufWriter, BytesComeOnlyFromTheWriter) {
    // A writer that stores nothing: every multi-byte value stays unwritten, yet
    // the cursor moves as far, so nothing else stores them.
    Install(false);
    uint8_t storage[32] = {};
    PbWriteBuf buf(storage, sizeof storage);
    ASSERT_EQ(buf.writeInt8(-1), 0);
    ASSERT_EQ(buf.writeInt16(-1), 0);
    ASSERT_EQ(buf.writeUInt32(0xFFFFFFFFu), 0);
    ASSERT_EQ(buf.writeDouble(-1.0), 0);
    ASSERT_EQ(buf.writeString("z", 4), 0);
    ASSERT_EQ(buf.writeInt32(-1, 1), 0);
    EXPECT_EQ(buf.getUsedSize(), 1 + 2 + 4 + 8 + 4 + 2);
    EXPECT_EQ(Hex(Written(buf)), "FF 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 7A 00");

    // Taken away again, the first writer is back.
    TearDown();
    buf.clearUsedData();
    ASSERT_EQ(buf.writeInt16(0x0102), 0);
    EXPECT_EQ(Hex(Written(buf)), "01 02");
    EXPECT_NE(dynamic_cast<UnsafeBitOper*>(&UnsafeBitConvert::Oper()), nullptr);
}

}  // namespace
}  // namespace ProtoBase
