/*
 * Hands text, error and depth limit to Engine::ParseJson and returns its result.
 */
#include "core/util/JsonText.h"

#include "engine/JsonParse.h"

namespace KyvGame {

std::optional<nlohmann::json> ParseJsonText(std::string_view text, std::string& error, int maxDepth) {
    return Engine::ParseJson(text, error, maxDepth);
}

}  // namespace KyvGame
