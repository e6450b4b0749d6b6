#include "protocol/testing/RecordCheck.h"

#include <gtest/gtest.h>

#include <cstring>
#include <random>
#include <string>
#include <vector>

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
