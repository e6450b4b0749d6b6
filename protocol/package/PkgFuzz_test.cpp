// Seeded hostile packages for every catalogue member, through the package entry points, under the
// sanitizers. The libFuzzer target Package_fuzz.cpp runs the same checks on open-ended input.

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "protocol/package/PkgTestUtil.h"
#include "protocol/testing/PkgFuzzCheck.h"
#include "protocol/testing/RecordCheck.h"

namespace net {
namespace {

constexpr int kShards = 16;
constexpr uint64_t kSeedsPerMember = 12;
// Streams stay small enough for thousands of cases; counts still reach their bounds in small records.
constexpr size_t kStreamBudget = 16 * 1024;

class PackageFuzz : public ::testing::TestWithParam<int> {};

TEST_P(PackageFuzz, EveryMemberInEveryFrame) {
    const std::vector<int32_t> ids = pkgtest::CatalogueIds();
    ASSERT_EQ(ids.size(), static_cast<size_t>(CSPkgBody::kMemberCount));
    CSPkgReceiver receiver;
    for (size_t i = static_cast<size_t>(GetParam()); i < ids.size(); i += kShards) {
        const int32_t cmd = ids[i];
        const layout::RecordLayout* record = pkgtest::MemberLayout(cmd);
        ASSERT_NE(record, nullptr) << cmd;
        for (uint64_t seed = 0; seed < kSeedsPerMember; ++seed) {
            const uint64_t mixed = static_cast<uint64_t>(cmd) * 1000003u + seed;
            layout::RecordSynth synth(mixed, kStreamBudget);
            std::mt19937_64 rng(mixed);
            // Half the streams are valid through and through, half carry faults.
            const std::vector<uint8_t> body = seed % 2 ? synth.Build(*record) : synth.BuildValid(*record);
            const std::string fault = pkgfuzz::CheckMemberFrames(receiver, cmd, *record, body, rng);
            ASSERT_TRUE(fault.empty()) << "seed " << seed << ": " << fault;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Shards, PackageFuzz, ::testing::Range(0, kShards));

// Bytes with no structure at all, and streams of good and bad packages mixed.
TEST(PackageFuzzRandom, RandomBytesAndMixedStreams) {
    std::mt19937_64 rng(20240601);
    CSPkgReceiver receiver;
    const std::vector<int32_t> ids = pkgtest::CatalogueIds();
    for (int round = 0; round < 400; ++round) {
        std::vector<uint8_t> data(rng() % 96);
        for (uint8_t& b : data) b = static_cast<uint8_t>(rng());
        // Often start like a package, so that the checks behind the magic are reached.
        if (data.size() >= 4 && round % 2) {
            data[0] = 0x32;
            data[1] = static_cast<uint8_t>(round % 4 ? 0x43 : 0x44);
            const int32_t cmd = ids[rng() % ids.size()];
            data[2] = static_cast<uint8_t>(cmd >> 8);
            data[3] = static_cast<uint8_t>(cmd);
        }
        const std::string fault = pkgfuzz::CheckAnyBytes(receiver, data);
        ASSERT_TRUE(fault.empty()) << "round " << round << ": " << fault;
    }

    for (int round = 0; round < 60; ++round) {
        std::vector<uint8_t> stream;
        for (int k = 0; k < 6; ++k) {
            const int32_t cmd = ids[rng() % ids.size()];
            layout::RecordSynth synth(rng(), 2048);
            const std::vector<uint8_t> body = synth.Build(*pkgtest::MemberLayout(cmd));
            const bool mini = rng() % 3 == 0;
            const uint32_t head = mini ? 10 : 18;
            auto framed = pkgfuzz::Frame(mini ? 12868 : 12867, cmd, head + static_cast<uint32_t>(body.size()), 1,
                                         mini, body);
            stream.insert(stream.end(), framed.begin(), framed.end());
        }
        const std::string fault = pkgfuzz::CheckReceiveStream(receiver, stream);
        ASSERT_TRUE(fault.empty()) << "stream " << round << ": " << fault;
    }
}

}  // namespace
}  // namespace net
