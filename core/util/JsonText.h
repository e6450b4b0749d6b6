#pragma once

#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

namespace KyvGame {

// The engine's bounded reader of outside JSON, for the libraries that do not reach the engine
// themselves (the battle): linear in the text, nesting and length bounded, errors that quote no text.
std::optional<nlohmann::json> ParseJsonText(std::string_view text, std::string& error, int maxDepth);

}  // namespace KyvGame
