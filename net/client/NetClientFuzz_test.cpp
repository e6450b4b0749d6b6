// Seeded hostile streams through the network client's receive pump, under the sanitizers: the same
// checks as the libFuzzer entry (NetClientFuzzCheck.h), so a broken rule aborts the test program.

#include "net/client/NetClientFuzzTestUtil.h"

#include <random>
#include <vector>

#include <gtest/gtest.h>

#include "net/NetTestUtil.h"

namespace WukGame {
namespace {

class NetClientFuzzTest : public NetTest::NetFixture {};

// A package of `size` bytes with a mini head that claims its own length.
std::vector<uint8_t> Package(size_t size, std::mt19937& rng) {
    std::vector<uint8_t> pkg(size);
    for (auto& b : pkg) b = static_cast<uint8_t>(rng());
    if (size >= 8) ProtoBase::detail::StoreBig<uint32_t>(pkg.data() + 4, static_cast<uint32_t>(size));
    return pkg;
}

TEST_F(NetClientFuzzTest, MutatedAndRandomStreamsKeepTheRules) {
    std::mt19937 rng(20261227);
    for (int round = 0; round < 300; ++round) {
        std::vector<uint8_t> input;
        if (round % 3 == 0) {
            // Raw bytes, read in pieces of random sizes.
            input = {0, 8};
            for (int i = 0; i < 8; ++i) input.push_back(static_cast<uint8_t>(rng()));
            const size_t n = rng() % 600;
            for (size_t i = 0; i < n; ++i) input.push_back(static_cast<uint8_t>(rng()));
        } else {
            // Well-framed packages, some of them with bits flipped after framing.
            input = {static_cast<uint8_t>(round % 2 ? 1 : 3)};
            const int packages = 1 + static_cast<int>(rng() % 8);
            for (int p = 0; p < packages; ++p) {
                const size_t size = 1 + rng() % 200;
                input.push_back(static_cast<uint8_t>(size));
                std::vector<uint8_t> pkg = Package(size, rng);
                input.insert(input.end(), pkg.begin(), pkg.end());
            }
            input.push_back(0);
            const int flips = static_cast<int>(rng() % 3);
            for (int f = 0; f < 2 * flips; ++f) input.push_back(static_cast<uint8_t>(rng()));
        }
        FuzzCheck::RunInput(input.data(), input.size());
    }
}

TEST_F(NetClientFuzzTest, WellFramedPackagesAreAllHandedUpBeforeTheClose) {
    std::mt19937 rng(7);
    for (bool mini : {false, true}) {
        std::vector<uint8_t> stream;
        for (int p = 0; p < 250; ++p) {
            const std::vector<uint8_t> framed = FuzzCheck::Framed(Package(10 + p % 50, rng), mini);
            stream.insert(stream.end(), framed.begin(), framed.end());
        }
        FuzzCheck::Events events;
        auto owned = std::make_unique<FuzzCheck::StreamSocket>();
        FuzzCheck::StreamSocket* socket = owned.get();
        NetClient client(&events, std::move(owned), FuzzCheck::Config());
        client.SetSimpleEncKey(FuzzCheck::kSimpleKey);
        ASSERT_TRUE(client.Connect("127.0.0.1", 9000));
        socket->Raise(ClientSocketEventType::EventConnected);
        socket->reads.push_back(stream);
        socket->CloseFromServer();
        for (int f = 0; f < 5 && client.ClientState() == GameClientConnState::StatusConnected; ++f) client.Update();
        EXPECT_EQ(events.packages, 250u) << mini;
        EXPECT_EQ(events.closes, 1u);
        EXPECT_EQ(client.LastDisconnReason(), GameClientDisconnReason::ReasonSvrClose);
    }
}

}  // namespace
}  // namespace WukGame
