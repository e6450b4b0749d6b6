#pragma once

#include <string_view>

namespace WukGame {

// An http or https address with a host and without blanks or control characters: the only addresses
// the platform layer opens or downloads when they come from servers or other players.
bool IsWebAddress(std::string_view url);

// A plain file name: not empty, no "/" or "\", not "." or "..", no control characters.
bool IsPlainFileName(std::string_view name);

}  // namespace WukGame

namespace WukGame {

// An https address, or an http address of a loopback host (tests and local stand-ins): where a
// secret may be sent.
bool IsSecretSafeAddress(std::string_view url);

}  // namespace WukGame
