/*
 * Turns a JSON document into a skill display asset, or into an error naming the place at fault.
 * Parse turns text into JSON and hands it to Read, which checks the type tag before reading the id
 * and the record tree. The error string is written only on failure.
 */
#include "battle/skilldisp/SkillDispReader.h"

#include <memory>
#include <nlohmann/json.hpp>

#include "battle/skilldisp/SkillDispJson.h"
#include "core/util/JsonText.h"

namespace BattleCore {

std::optional<SkillDispScriptObject> SkillDispReader::Read(const nlohmann::json& document, std::string& error) {
    if (!document.is_object()) {
        error = "document: expected an object";
        return std::nullopt;
    }
    auto type = document.find("$type");
    // The order matters: get<std::string>() throws on a value that is not a string, so the kind is
    // tested first.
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
    // Made even when the document has no m_skillDispData, so a successful read always carries a
    // tree, with defaults if need be. An explicit null fails, since the root is read as a plain
    // record.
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
    std::string parseError;
    std::optional<nlohmann::json> document = KyvGame::ParseJsonText(text, parseError, kMaxDepth);
    if (!document) {
        error = "document: " + parseError;
        return std::nullopt;
    }
    return Read(*document, error);
}

}  // namespace BattleCore
