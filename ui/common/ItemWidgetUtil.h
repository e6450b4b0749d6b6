#pragma once

// Small helpers of the item widgets and popups: the logged-in player, texts set on bound controls,
// counts with their unit texts, and text parsing of typed counts.

#include <charconv>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "engine/ui/Text.h"
#include "session/datacenter/DataCenterSys.h"
#include "session/player/PlayerData.h"
#include "ui/common/CommonWidgetHooks.h"

namespace KyvGame::ItemWidgetUtil {

inline PlayerData* CurPlayer() {
    return DataCenterSys::HasInstance() ? DataCenterSys::Instance().CurPlayerData() : nullptr;
}

inline void SetText(Engine::Text* text, const std::string& value) {
    if (text) text->SetText(value);
}

// A count with the unit texts (plain below 10,000), negative counts as 0.
inline std::string Num(int64_t n) { return CommonWidgetHooks::Num(n > 0 ? static_cast<uint64_t>(n) : 0u); }

// A typed whole number in 32 bits; none for anything else (signs allowed, spaces around trimmed).
template <class T>
std::optional<T> ParseInt(std::string_view text) {
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t')) text.remove_suffix(1);
    if (!text.empty() && text.front() == '+') text.remove_prefix(1);
    T value{};
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, value);
    if (text.empty() || ec != std::errc() || ptr != end) return std::nullopt;
    return value;
}

}  // namespace KyvGame::ItemWidgetUtil
