#include "protocol/testing/RecordCheck.h"

#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <random>
#include <span>
#include <string>
#include <vector>

#include "core/codec/PbBytes.h"
#include "core/codec/UnsafeBitConvert.h"
#include "protocol/RecordTestUtil.h"
#include "protocol/testing/RecordLayout.h"

namespace {

using net::layout::CheckBytes;
using net::layout::Layouts_protocol;
using net::layout::RecordLayout;
using net::layout::RecordSynth;

// A small budget keeps the biggest records (thousands of nested entries) fast under the sanitizers.
constexpr size_t kBudget = 64 * 1024;

int StreamsFor(const RecordLayout& r) {
    return r.fieldCount > 12 ? 60 : 120;
}

TEST(RecordCheck, EveryRecordIsChecked) {
    // Every record of the protocol schemas has a layout; the count moves with the schemas.
    EXPECT_GE(Layouts_protocol().size(), 70u);
    for (const RecordLayout* r : Layouts_protocol()) {
        ASSERT_NE(r, nullptr);
        EXPECT_TRUE(r->make());
    }
}

TEST(RecordCheck, FreshRecordsRoundTrip) {
    for (const RecordLayout* r : Layouts_protocol()) {
        auto rec = r->make();
        rec->create();
        auto p = net::testing::Pack(*rec);
        ASSERT_EQ(p.code, 0) << r->name;
        EXPECT_EQ(CheckBytes(*r, p.bytes), "");
    }
}

TEST(RecordCheck, ValidStreamsUnpackAndRepack) {
    for (const RecordLayout* r : Layouts_protocol()) {
        RecordSynth synth(std::hash<std::string>{}(r->name), kBudget);
        for (int i = 0; i < StreamsFor(*r) / 2; ++i) {
            std::vector<uint8_t> bytes = synth.BuildValid(*r);
            ASSERT_EQ(net::layout::ExpectUnpack(*r, bytes).code, 0) << r->name;
            std::string fault = CheckBytes(*r, bytes);
            ASSERT_EQ(fault, "");
        }
    }
}

TEST(RecordCheck, EdgeValuesGiveTheCodesOfTheRules) {
    // Counts at and past their bounds, negative and with the sign bit, presence bytes of 2 and more,
    // listed and unlisted selectors, strings at and past their maximum.
    int failures = 0;
    for (const RecordLayout* r : Layouts_protocol()) {
        RecordSynth synth(std::hash<std::string>{}(r->name) + 1, kBudget);
        for (int i = 0; i < StreamsFor(*r); ++i) {
            std::vector<uint8_t> bytes = synth.Build(*r);
            if (net::layout::ExpectUnpack(*r, bytes).code != 0) ++failures;
            std::string fault = CheckBytes(*r, bytes);
            ASSERT_EQ(fault, "");
        }
    }
    EXPECT_GT(failures, 0);  // the edge values do reach the checks
}

TEST(RecordCheck, TruncatedStreams) {
    for (const RecordLayout* r : Layouts_protocol()) {
        RecordSynth synth(std::hash<std::string>{}(r->name) + 2, kBudget);
        for (int i = 0; i < 4; ++i) {
            std::vector<uint8_t> bytes = synth.BuildValid(*r);
            // Every prefix of short streams, a sample of prefixes of long ones.
            size_t step = bytes.size() <= 256 ? 1 : bytes.size() / 97 + 1;
            for (size_t n = 0; n < bytes.size(); n += step) {
                std::vector<uint8_t> prefix(bytes.begin(), bytes.begin() + static_cast<std::ptrdiff_t>(n));
                std::string fault = CheckBytes(*r, prefix);
                ASSERT_EQ(fault, "");
            }
        }
    }
}

TEST(RecordCheck, PackStopsWhereTheFirstWriteDoesNotFit) {
    for (const RecordLayout* r : Layouts_protocol()) {
        RecordSynth synth(std::hash<std::string>{}(r->name) + 3, 8 * 1024);
        for (int i = 0; i < 2; ++i) {
            std::vector<uint8_t> bytes = synth.BuildValid(*r);
            std::string fault = net::layout::CheckPackStops(*r, bytes);
            ASSERT_EQ(fault, "");
        }
        auto fresh = r->make();
        fresh->create();
        auto p = net::testing::Pack(*fresh);
        ASSERT_EQ(net::layout::CheckPackStops(*r, p.bytes), "");
    }
}

TEST(RecordCheck, RandomBytes) {
    std::mt19937_64 rng(20240601);
    for (const RecordLayout* r : Layouts_protocol()) {
        for (int i = 0; i < 100; ++i) {
            std::vector<uint8_t> bytes(rng() % 80);
            for (uint8_t& b : bytes) b = static_cast<uint8_t>(rng());
            // Small counts and lengths now and then, so that random data gets past the first fields.
            if (!bytes.empty() && rng() % 2) {
                for (size_t k = 0; k < bytes.size(); ++k) {
                    if (rng() % 3 == 0) bytes[k] = static_cast<uint8_t>(rng() % 3);
                }
            }
            std::string fault = CheckBytes(*r, bytes);
            ASSERT_EQ(fault, "");
        }
    }
}

// Stores each value's bytes in the reverse of the plain writer's order: a record packed through it
// reads back only least significant byte first, and a value that reached the array another way would
// read back wrong.
class ReversingBitOper final : public ProtoBase::IBitOper {
public:
    void WriteBytes(int32_t val, std::span<uint8_t> dest, int32_t& offset) override { Store(val, dest, offset); }
    void WriteBytes(int16_t val, std::span<uint8_t> dest, int32_t& offset) override { Store(val, dest, offset); }
    void WriteBytes(int64_t val, std::span<uint8_t> dest, int32_t& offset) override { Store(val, dest, offset); }
    void FloatToInt(float val, int32_t& iVal) override { m_plain.FloatToInt(val, iVal); }
    void IntToFloat(int32_t val, float& fVal) override { m_plain.IntToFloat(val, fVal); }

private:
    template <typename T>
    void Store(T val, std::span<uint8_t> dest, int32_t& offset) {
        m_plain.WriteBytes(ProtoBase::detail::ByteSwap(val), dest, offset);
    }
    ProtoBase::UnsafeBitOper m_plain;
};

class RecordWriters : public ::testing::Test {
protected:
    void TearDown() override {
        ProtoBase::UnsafeBitConvert::SetOper(nullptr);
        ProtoBase::UnsafeBitConvert::SetBitMode(ProtoBase::ProtoUnsafeBitMode::UnsafeModeNoAlign);
    }
};

TEST_F(RecordWriters, EveryRecordStoresEveryValueThroughTheInstalledWriter) {
    using ProtoBase::ProtoUnsafeBitMode;
    using ProtoBase::UnsafeBitConvert;
    for (const RecordLayout* r : Layouts_protocol()) {
        if (r->readOnly) continue;
        SCOPED_TRACE(r->name);
        RecordSynth synth(std::hash<std::string>{}(r->name) + 4, 8 * 1024);
        const std::vector<uint8_t> bytes = synth.BuildValid(*r);
        auto record = r->make();
        ASSERT_EQ(net::testing::Unpack(*record, bytes).code, 0);
        ProtoBase::PbStack stack;

        // Both built-in writers, from an odd address: the same bytes.
        for (auto mode : {ProtoUnsafeBitMode::UnsafeModeNoAlign, ProtoUnsafeBitMode::UnSafeModeAlign}) {
            UnsafeBitConvert::SetBitMode(mode);
            std::vector<uint8_t> room(bytes.size() + 1);
            ProtoBase::PbWriteBuf out(room.data() + 1, static_cast<int32_t>(bytes.size()));
            ASSERT_EQ(record->pack(out, 0, stack), 0);
            EXPECT_EQ(std::vector<uint8_t>(room.begin() + 1, room.end()), bytes);
        }

        // Another writer: every value it stored reads back in its order.
        UnsafeBitConvert::SetOper(std::make_unique<ReversingBitOper>());
        const net::testing::Packed reversed = net::testing::Pack(*record, bytes.size());
        UnsafeBitConvert::SetOper(nullptr);
        ASSERT_EQ(reversed.code, 0);
        ASSERT_EQ(reversed.bytes.size(), bytes.size());
        auto back = r->make();
        ProtoBase::PbReadBuf in(reversed.bytes.data(), static_cast<int32_t>(reversed.bytes.size()));
        in.disableEndian();
        ASSERT_EQ(back->unpack(in, 0, stack), 0);
        EXPECT_EQ(net::testing::Pack(*back, bytes.size()).bytes, bytes);
    }
}

TEST(RecordCheck, ReportsARecordThatBreaksTheRules) {
    // A layout that claims a bound of 31 for ProtoResult's ParamCnt: the generated code (bound 8)
    // disagrees, and the check says so.
    const RecordLayout* result = nullptr;
    for (const RecordLayout* r : Layouts_protocol()) {
        if (std::strcmp(r->name, "net::ProtoResult") == 0) result = r;
    }
    ASSERT_NE(result, nullptr);
    std::vector<net::layout::FieldLayout> fields(result->fields, result->fields + result->fieldCount);
    fields[1].boundMax = 31;
    RecordLayout wrong = *result;
    wrong.fields = fields.data();
    std::vector<uint8_t> nine = {0, 0, 0, 0, 9};
    for (int i = 0; i < 9; ++i) nine.insert(nine.end(), {0, 0, 0, 1, 0});
    EXPECT_EQ(CheckBytes(*result, nine), "");
    EXPECT_NE(CheckBytes(wrong, nine), "");
}

}  // namespace
