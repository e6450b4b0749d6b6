/*
 * Checks the ring's limits on arrays of eight bytes: one slot stays free, wrapped data keeps its
 * order, a push that does not fit changes nothing, and growth keeps what was held. Counting bytes
 * from Seq make a lost or swapped byte show up in the comparison.
 */
#include "net/transport/RingBuffer.h"

#include <numeric>
#include <vector>

#include <gtest/gtest.h>

namespace WukGame {
namespace {

std::vector<uint8_t> Seq(int32_t n, uint8_t first = 1) {
    std::vector<uint8_t> v(static_cast<size_t>(n));
    std::iota(v.begin(), v.end(), first);
    return v;
}

TEST(RingBufferTest, ARingOfEightHoldsSevenBytes) {
    RingBuffer ring(8, false);
    EXPECT_EQ(ring.GetCapacity(), 7);
    EXPECT_TRUE(ring.PushData(Seq(7).data(), 7));
    EXPECT_EQ(ring.GetDataLen(), 7);
    EXPECT_FALSE(ring.CanPushData(1));
    // The refused push must leave the seven bytes as they were.
    EXPECT_FALSE(ring.PushData(Seq(1).data(), 1));
    EXPECT_EQ(ring.GetDataLen(), 7);

    std::vector<uint8_t> out(7);
    EXPECT_EQ(ring.FetchData(out.data(), 0, 7), 7);
    EXPECT_EQ(out, Seq(7));
    EXPECT_EQ(ring.GetDataLen(), 0);
}

TEST(RingBufferTest, DataAcrossTheEndOfTheArrayComesBackInOrder) {
    RingBuffer ring(8, false);
    std::vector<uint8_t> out(8);
    ASSERT_TRUE(ring.PushData(Seq(5).data(), 5));
    ASSERT_EQ(ring.FetchData(out.data(), 0, 5), 5);
    // Head and tail at 5: the next six bytes wrap.
    ASSERT_TRUE(ring.PushData(Seq(6, 10).data(), 6));
    // (5 + 6) % 8 = 3.
    EXPECT_EQ(ring.GetDbgTail(), 3);
    // Takes 10 to 13: three bytes from the array's end and one from its front. Bytes 14 and 15
    // remain, so the request for 100 below gets 2.
    EXPECT_EQ(ring.FetchData(out.data(), 1, 4), 4);
    EXPECT_EQ(std::vector<uint8_t>(out.begin() + 1, out.begin() + 5), Seq(4, 10));
    EXPECT_EQ(ring.FetchData(out.data(), 0, 100), 2);
    EXPECT_EQ(std::vector<uint8_t>(out.begin(), out.begin() + 2), Seq(2, 14));
    EXPECT_EQ(ring.GetDataLen(), 0);
}

TEST(RingBufferTest, PushesAreAllOrNothingAndGrowthOnlyWhenAsked) {
    RingBuffer ring(8, false);
    ASSERT_TRUE(ring.PushData(Seq(4).data(), 4));
    // 4 + 4 = 8 is not below the size of 8, so no byte is taken.
    EXPECT_FALSE(ring.PushData(Seq(4).data(), 4));
    EXPECT_EQ(ring.GetDataLen(), 4);

    RingBuffer growing(8, true);
    ASSERT_TRUE(growing.PushData(Seq(6).data(), 6));
    // Starts at 7, so the two pushes together read as 1 to 16.
    ASSERT_TRUE(growing.PushData(Seq(10, 7).data(), 10));
    EXPECT_EQ(growing.GetCapacity(), 23);  // the smallest multiple of 8 above 16 bytes
    std::vector<uint8_t> out(16);
    EXPECT_EQ(growing.FetchData(out.data(), 0, 16), 16);
    EXPECT_EQ(out, Seq(16));

    RingBuffer none;
    EXPECT_FALSE(none.Init(0, false));
}

}  // namespace
}  // namespace WukGame
