#pragma once

// Reading a display asset from its document, the JSON data asset "SkillDisp/{id}":
//
//     {"$type": "SkillDispScriptObject", "m_skillDispId": 1203, "m_skillDispData": {...}}
//
// in the JSON form of SkillDispJson.h. A left-out m_skillDispData is an empty tree.

#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <string>
#include <string_view>

#include "battle/skilldisp/SkillDispData.h"

namespace BattleCore {

class SkillDispReader {
public:
    // The asset, or nothing with `error` set; outside data never gets further than this.
    static std::optional<SkillDispScriptObject> Read(const nlohmann::json& document, std::string& error);
    // The same from the document's text.
    static std::optional<SkillDispScriptObject> Parse(std::string_view text, std::string& error);
};

}  // namespace BattleCore
