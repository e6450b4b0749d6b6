#include "battle/skilldisp/SkillDispReader.h"

#include <memory>
#include <nlohmann/json.hpp>

#include "battle/skilldisp/SkillDispJson.h"

namespace BattleCore {

std::optional<SkillDispScriptObject> SkillDispReader::Read(const nlohmann::json& document, std::string& error) {
    if (!document.is_object()) {
        error = "document: expected an object";
        return std::nullopt;
    }
    auto type = document.find("$type");
    if (type == document.end() || !type->is_string() || type->get<std::string>() != SkillDispScriptObject::kTypeName) {
        error = std::string("$type: expected \"") + SkillDispScriptObject::kTypeName + "\"";
        return std::nullopt;
    }
    SkillDispScriptObject asset;
    SkillDispJsonReader reader;
    auto id = document.find("m_skillDispId");
    if (id != document.end() && !reader.ReadAt(*id, asset.m_skillDispId, "m_skillDispId")) {
        error = reader.Error();
        return std::nullopt;
    }
    auto tree = std::make_shared<SkillDispData>();
    auto data = document.find("m_skillDispData");
    if (data != document.end() && !reader.ReadAt(*data, *tree, "m_skillDispData")) {
        error = reader.Error();
        return std::nullopt;
    }
    asset.m_skillDispData = std::move(tree);
    return asset;
}

std::optional<SkillDispScriptObject> SkillDispReader::Parse(std::string_view text, std::string& error) {
    // Nesting is bounded while parsing, and the error names the place, never the text.
    constexpr int kMaxDepth = 128;
    bool tooDeep = false;
    nlohmann::json::parser_callback_t depthCheck = [&tooDeep](int depth, nlohmann::json::parse_event_t event, nlohmann::json&) {
        if (tooDeep) return false;
        if ((event == nlohmann::json::parse_event_t::object_start || event == nlohmann::json::parse_event_t::array_start) &&
            depth >= kMaxDepth)
            tooDeep = true;
        return !tooDeep;
    };
    nlohmann::json document;
    try {
        document = nlohmann::json::parse(text, depthCheck);
    } catch (const nlohmann::json::parse_error& e) {
        error = tooDeep ? "document: nested deeper than " + std::to_string(kMaxDepth) + " levels"
                        : "document: not valid JSON at byte " + std::to_string(e.byte);
        return std::nullopt;
    }
    if (tooDeep) {
        error = "document: nested deeper than " + std::to_string(kMaxDepth) + " levels";
        return std::nullopt;
    }
    return Read(document, error);
}

}  // namespace BattleCore
