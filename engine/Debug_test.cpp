#include "engine/Debug.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace Engine {
namespace {

TEST(DebugLog, ListenersSeeEveryTypeUntilRemoved) {
    Debug::SetConsoleOutput(false);
    std::vector<std::pair<LogType, std::string>> seen;
    uint64_t token = Debug::AddLogListener(
        [&](std::string_view text, std::string_view, LogType type) { seen.emplace_back(type, std::string(text)); });
    Debug::Log("a");
    Debug::LogWarning("b");
    Debug::LogError("c");
    Debug::RemoveLogListener(token);
    Debug::Log("d");
    Debug::SetConsoleOutput(true);
    ASSERT_EQ(seen.size(), 3u);
    EXPECT_EQ(seen[0].first, LogType::Log);
    EXPECT_EQ(seen[1].first, LogType::Warning);
    EXPECT_EQ(seen[2].second, "c");
}

}  // namespace
}  // namespace Engine
