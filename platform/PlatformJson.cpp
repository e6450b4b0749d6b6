/*
 * Turns payload text into checked values: ParsePluginAnswer gets the object from ParseJsonObject,
 * takes "ret" with RequireString and converts it with ParseInt32. ParseJsonObject and ParseInt32
 * report failure as an empty optional, which ParsePluginAnswer turns into the same PayloadError
 * that RequireString throws itself.
 */
#include "platform/PlatformJson.h"

#include <charconv>
#include <cstdint>
#include <utility>

#include "engine/JsonParse.h"

namespace WukGame {

std::optional<nlohmann::ordered_json> ParseJsonObject(std::string_view text) {
    std::string error;
    std::optional<nlohmann::ordered_json> json = Engine::ParseOrderedJson(text, error);
    if (!json || !json->is_object()) return std::nullopt;
    return json;
}

std::optional<int32_t> ParseInt32(std::string_view text) {
    auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; };
    while (!text.empty() && blank(text.front())) text.remove_prefix(1);
    while (!text.empty() && blank(text.back())) text.remove_suffix(1);
    // from_chars accepts a minus but no plus, so the plus is dropped here.
    if (!text.empty() && text.front() == '+') text.remove_prefix(1);
    if (text.empty()) return std::nullopt;
    int32_t value = 0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    // Both checks are needed: "2147483648" sets ec, while "12x" converts to 12 and stops short of
    // the end.
    if (ec != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

std::string RequireString(const nlohmann::ordered_json& object, std::string_view key) {
    // find() on a value that is not an object returns end(), so such a value is reported as a
    // missing key.
    auto it = object.find(std::string(key));
    if (it == object.end()) throw PayloadError("no key \"" + std::string(key) + "\"");
    if (!it->is_string()) throw PayloadError("\"" + std::string(key) + "\" is not a text");
    return it->get<std::string>();
}

int64_t RequireInteger(const nlohmann::ordered_json& object, std::string_view key) {
    auto it = object.find(std::string(key));
    if (it == object.end()) throw PayloadError("no key \"" + std::string(key) + "\"");
    // is_number_integer() is also true for unsigned values, so this has to come first:
    // 9223372036854775808 would otherwise turn into a negative int64_t.
    if (it->is_number_unsigned() && it->get<uint64_t>() > static_cast<uint64_t>(INT64_MAX))
        throw PayloadError("\"" + std::string(key) + "\" is out of range");
    if (it->is_number_integer()) return it->get<int64_t>();
    throw PayloadError("\"" + std::string(key) + "\" is not an integer");
}

PluginAnswer ParsePluginAnswer(std::string_view text) {
    std::optional<nlohmann::ordered_json> json = ParseJsonObject(text);
    if (!json) throw PayloadError("not a JSON object");
    // {"ret":"0"} passes, while {"ret":0} throws because the value is not a text.
    std::optional<int32_t> ret = ParseInt32(RequireString(*json, "ret"));
    if (!ret) throw PayloadError("\"ret\" is not a 32-bit integer");
    return {std::move(*json), *ret};
}

}  // namespace WukGame
