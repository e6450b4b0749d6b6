#pragma once

#include <array>
#include <concepts>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>

#include "core/app/CoreClock.h"
#include "core/util/FormatArg.h"

namespace KyvGame {

// Raised by a fatal log line and by a failed assertion; the engine's callback boundary reports it.
class FatalLogError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// An object logged on its own (not a format text): its text becomes the format.
template <class T>
concept LogObject = !std::convertible_to<const T&, std::string_view> && std::constructible_from<FormatArg, const T&>;

namespace LogDetail {

template <class... A>
std::array<FormatArg, sizeof...(A)> MakeArgs(const A&... args) {
    return {FormatArg(args)...};
}

// Name of a level value as the prefix shows it; a value that is no single level reads as its number.
std::string LevelName(uint8_t level);

// "yy-MM-dd hh:mm:ss", the game logger's stamp: the hour on the 12-hour clock (01 to 12) with no
// AM/PM marker, so 15:00 reads 03:00:00.
std::string GameDateText(const LocalDateTime& time);
// "yy-MM-dd HH:mm:ss", the framework logger's stamp on the 24-hour clock.
std::string FrameworkDateText(const LocalDateTime& time);

// The text of a logged object; an absent one reads "<Null>".
std::string ObjectText(const FormatArg& object);

}  // namespace LogDetail

}  // namespace KyvGame
