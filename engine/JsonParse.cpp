#include "engine/JsonParse.h"

namespace Engine {
namespace {

template <class J>
std::optional<J> Parse(std::string_view text, std::string& error, int maxDepth) {
    bool tooDeep = false;
    // Returning false for a container that opens too deep drops it without building it.
    typename J::parser_callback_t depthCheck = [&tooDeep, maxDepth](int depth, typename J::parse_event_t event, J&) {
        if (tooDeep) return false;
        if ((event == J::parse_event_t::object_start || event == J::parse_event_t::array_start) && depth >= maxDepth) {
            tooDeep = true;
            return false;
        }
        return true;
    };
    try {
        J parsed = J::parse(text.begin(), text.end(), depthCheck, true);
        if (tooDeep) {
            error = "nested deeper than " + std::to_string(maxDepth) + " levels";
            return std::nullopt;
        }
        if (parsed.is_discarded()) {
            error = "not valid JSON";
            return std::nullopt;
        }
        return parsed;
    } catch (const nlohmann::json::parse_error& e) {
        error = tooDeep ? "nested deeper than " + std::to_string(maxDepth) + " levels"
                        : "not valid JSON at byte " + std::to_string(e.byte);
    } catch (const nlohmann::json::exception&) {
        error = "not valid JSON";
    }
    return std::nullopt;
}

}  // namespace

std::optional<nlohmann::json> ParseJson(std::string_view text, std::string& error, int maxDepth) {
    return Parse<nlohmann::json>(text, error, maxDepth);
}

std::optional<nlohmann::ordered_json> ParseOrderedJson(std::string_view text, std::string& error, int maxDepth) {
    return Parse<nlohmann::ordered_json>(text, error, maxDepth);
}

std::string JsonTypeName(const nlohmann::json& value) {
    if (value.is_number()) return "number";
    return value.type_name();
}

}  // namespace Engine
