#pragma once

// The welfare windows' activity countdown: seconds left of an activity's open entry, and the text
// "time left" (or "ended" at 0) written once a second while the count runs down.

#include <cstdint>
#include <optional>

namespace Engine {
class Text;
}

namespace KyvGame {

namespace WelfareCountdown {
inline constexpr int32_t kTimeOver = 20010109;
inline constexpr int32_t kTimeLeft = 20010110;
// None without an open entry (or, with `needEndTime`, with an end time of 0); an ended entry counts
// as 0 left, not as a wrapped huge count.
std::optional<uint32_t> SecondsLeft(int32_t activityType, bool needEndTime);
// Writes the text for `left` and counts it one down (it stays at 0).
void Write(Engine::Text* text, uint32_t& left);
}  // namespace WelfareCountdown

}  // namespace KyvGame
