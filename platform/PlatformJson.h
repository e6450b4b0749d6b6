#pragma once

#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

namespace WukGame {

// Payloads from the Java side, plug-ins and hosts are outside input: every reader here fails with
// PayloadError (or an empty optional) and never with anything else.
class PayloadError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The JSON object of a payload; none when the text is not JSON or not an object.
std::optional<nlohmann::ordered_json> ParseJsonObject(std::string_view text);

// A decimal 32-bit integer as a text ("-5", " 12 "): surrounding blanks and a sign are allowed.
std::optional<int32_t> ParseInt32(std::string_view text);

// The string under the key; PayloadError when it is missing or of another kind.
std::string RequireString(const nlohmann::ordered_json& object, std::string_view key);
// The integer under the key; PayloadError when it is missing or not an integer.
int64_t RequireInteger(const nlohmann::ordered_json& object, std::string_view key);

// A plug-in's answer: a JSON object whose "ret" is a 32-bit integer written as a text.
struct PluginAnswer {
    nlohmann::ordered_json json;
    int32_t ret = 0;
};
// PayloadError when the text is not such an object.
PluginAnswer ParsePluginAnswer(std::string_view text);

}  // namespace WukGame
