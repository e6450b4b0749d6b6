// Every battle record checked against an independent reading of its layout (protocol/RecordCheck.h):
// valid streams re-pack to the bytes they were read from, and truncated or random bytes fail as the
// rules say.

#include <gtest/gtest.h>

#include <functional>
#include <random>
#include <string>
#include <vector>

#include "protocol/testing/RecordCheck.h"
#include "protocol/testing/RecordLayout.h"

namespace net::layout {
// The layouts of every record of the battle library, from the generated battle_layout.cpp.
std::span<const RecordLayout* const> Layouts_battle();
}  // namespace net::layout

namespace {

using net::layout::CheckBytes;
using net::layout::Layouts_battle;
using net::layout::RecordLayout;
using net::layout::RecordSynth;

constexpr size_t kBudget = 64 * 1024;

TEST(BattleRecordCheck, EveryRecordPacks) {
    EXPECT_GE(Layouts_battle().size(), 110u);
    for (const RecordLayout* r : Layouts_battle()) {
        ASSERT_NE(r, nullptr);
        EXPECT_FALSE(r->readOnly) << r->name;  // config rows too, so the checks re-pack what they read
        EXPECT_TRUE(r->make()) << r->name;
    }
}

TEST(BattleRecordCheck, ValidStreamsRepackToTheirBytes) {
    for (const RecordLayout* r : Layouts_battle()) {
        RecordSynth synth(std::hash<std::string>{}(r->name), kBudget);
        for (int i = 0; i < 10; ++i) {
            std::vector<uint8_t> bytes = synth.BuildValid(*r);
            ASSERT_EQ(net::layout::ExpectUnpack(*r, bytes).code, 0) << r->name;
            ASSERT_EQ(CheckBytes(*r, bytes), "");
        }
        for (int i = 0; i < 20; ++i) ASSERT_EQ(CheckBytes(*r, synth.Build(*r)), "");
    }
}

TEST(BattleRecordCheck, TruncatedAndRandomStreams) {
    std::mt19937_64 rng(20270102);
    for (const RecordLayout* r : Layouts_battle()) {
        RecordSynth synth(std::hash<std::string>{}(r->name) + 2, kBudget);
        std::vector<uint8_t> bytes = synth.BuildValid(*r);
        const size_t step = bytes.size() <= 256 ? 1 : bytes.size() / 97 + 1;
        for (size_t n = 0; n < bytes.size(); n += step) {
            ASSERT_EQ(CheckBytes(*r, std::span<const uint8_t>(bytes.data(), n)), "") << n;
        }
        for (int i = 0; i < 4; ++i) {
            std::vector<uint8_t> noise(static_cast<size_t>(rng() % 96));
            for (uint8_t& b : noise) b = static_cast<uint8_t>(rng());
            ASSERT_EQ(CheckBytes(*r, noise), "");
        }
    }
}

}  // namespace
