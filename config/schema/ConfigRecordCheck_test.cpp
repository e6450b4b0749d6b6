// Every config record checked against an independent reading of its layout (protocol/RecordCheck.h):
// valid streams, edge values, every truncation and random bytes.

#include <gtest/gtest.h>

#include <functional>
#include <random>
#include <string>
#include <vector>

#include "protocol/testing/RecordCheck.h"
#include "protocol/testing/RecordLayout.h"

namespace net::layout {
// The layouts of every record of the config library, from the generated config_layout.cpp.
std::span<const RecordLayout* const> Layouts_config();
}  // namespace net::layout

namespace {

using net::layout::CheckBytes;
using net::layout::Layouts_config;
using net::layout::RecordLayout;
using net::layout::RecordSynth;

constexpr size_t kBudget = 64 * 1024;

TEST(ConfigRecordCheck, EveryRecordHasALayout) {
    EXPECT_GE(Layouts_config().size(), 200u);
    for (const RecordLayout* r : Layouts_config()) {
        ASSERT_NE(r, nullptr);
        EXPECT_FALSE(r->readOnly) << r->name;  // every one packs, so the checks re-pack what they read
        EXPECT_TRUE(r->make()) << r->name;
    }
}

TEST(ConfigRecordCheck, ValidAndEdgeStreams) {
    int failures = 0;
    for (const RecordLayout* r : Layouts_config()) {
        RecordSynth synth(std::hash<std::string>{}(r->name), kBudget);
        for (int i = 0; i < 20; ++i) {
            std::vector<uint8_t> bytes = synth.BuildValid(*r);
            ASSERT_EQ(net::layout::ExpectUnpack(*r, bytes).code, 0) << r->name;
            ASSERT_EQ(CheckBytes(*r, bytes), "");
        }
        for (int i = 0; i < 40; ++i) {
            std::vector<uint8_t> bytes = synth.Build(*r);
            if (net::layout::ExpectUnpack(*r, bytes).code != 0) ++failures;
            ASSERT_EQ(CheckBytes(*r, bytes), "");
        }
    }
    EXPECT_GT(failures, 0);  // strings past their maximum do reach the checks
}

TEST(ConfigRecordCheck, TruncatedAndRandomStreams) {
    std::mt19937_64 rng(20240611);
    for (const RecordLayout* r : Layouts_config()) {
        RecordSynth synth(std::hash<std::string>{}(r->name) + 2, kBudget);
        std::vector<uint8_t> bytes = synth.BuildValid(*r);
        const size_t step = bytes.size() <= 256 ? 1 : bytes.size() / 97 + 1;
        for (size_t n = 0; n < bytes.size(); n += step) {
            ASSERT_EQ(CheckBytes(*r, std::span<const uint8_t>(bytes.data(), n)), "") << n;
        }
        for (int i = 0; i < 8; ++i) {
            std::vector<uint8_t> noise(static_cast<size_t>(rng() % 96));
            for (uint8_t& b : noise) b = static_cast<uint8_t>(rng());
            ASSERT_EQ(CheckBytes(*r, noise), "");
        }
    }
}

}  // namespace
