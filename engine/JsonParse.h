#pragma once

#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

namespace Engine {

// Nesting no document of ours comes near; deeper text is refused before any reader walks it, so a
// reader that recurses over a document cannot run out of stack.
inline constexpr int kMaxJsonDepth = 128;

// Reads JSON that comes from outside (files, bundles, servers). Malformed text or nesting deeper than
// maxDepth gives nothing and a short error that quotes none of the text.
std::optional<nlohmann::json> ParseJson(std::string_view text, std::string& error, int maxDepth = kMaxJsonDepth);
std::optional<nlohmann::ordered_json> ParseOrderedJson(std::string_view text, std::string& error,
                                                       int maxDepth = kMaxJsonDepth);

// A JSON type name for error texts ("string", "number", "object", ...).
std::string JsonTypeName(const nlohmann::json& value);

}  // namespace Engine
