#include "engine/Clock.h"

#include <gtest/gtest.h>

#include <ctime>

namespace Engine {
namespace {

int SystemOffsetMinutes() {
    std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    return static_cast<int>(local.tm_gmtoff / 60);
}

// The offset is looked up once a minute: every call in between answers what the system says.
TEST(SteadyClockTest, LocalTimeIsUtcPlusTheSystemsOffset) {
    SteadyClock clock;
    for (int i = 0; i < 3; ++i) {
        const int before = SystemOffsetMinutes();
        const int offset = clock.LocalOffsetMinutes();
        const int after = SystemOffsetMinutes();
        EXPECT_TRUE(offset == before || offset == after) << offset;
    }
    const int64_t utc = clock.UtcTicks();
    const int64_t local = clock.LocalTicks();
    const int64_t expected = utc + int64_t(clock.LocalOffsetMinutes()) * 60 * 10000000;
    EXPECT_LT(local - expected < 0 ? expected - local : local - expected, int64_t(10000000));
}

}  // namespace
}  // namespace Engine
