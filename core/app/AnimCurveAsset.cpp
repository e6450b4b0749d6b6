/*
 * Turns a parsed JSON document into an animation curve asset, strictly: a wrong type name, an
 * unknown key or a bad curve gives null plus a message. Read does the checking; FromAsset feeds it
 * the document of a loaded engine asset and logs its message.
 */
#include "core/app/AnimCurveAsset.h"

#include <nlohmann/json.hpp>

#include "core/app/BLogger.h"
#include "engine/Asset.h"

namespace WukGame {

std::unique_ptr<AnimCurveAsset> AnimCurveAsset::Read(const nlohmann::json& doc, std::string& error) {
    if (!doc.is_object()) {
        error = "expected an object";
        return nullptr;
    }
    // The type name is optional, but a value of another kind, such as a number, compares unequal
    // and is rejected too. Testing contains first matters because the const operator[] must not be
    // used on an absent key.
    if (doc.contains("$type") && doc["$type"] != kTypeName) {
        error = "$type: expected \"AnimCurveAsset\"";
        return nullptr;
    }
    for (auto it = doc.begin(); it != doc.end(); ++it)
        if (it.key() != "$type" && it.key() != "m_curve") {
            error = it.key() + ": unknown field";
            return nullptr;
        }
    auto asset = std::make_unique<AnimCurveAsset>();
    // A missing curve stays empty, as the constructor makes it.
    if (doc.contains("m_curve") && !asset->m_curve.Read(doc["m_curve"], "m_curve", error)) return nullptr;
    return asset;
}

std::unique_ptr<AnimCurveAsset> AnimCurveAsset::FromAsset(const Engine::Object* asset) {
    // A null pointer or another kind of asset fails this cast and returns null without a log line;
    // only a failure inside Read is logged.
    const auto* data = dynamic_cast<const Engine::DataAsset*>(asset);
    if (data == nullptr) return nullptr;
    std::string error;
    auto curve = Read(data->data(), error);
    if (!curve) BLogger::Error("AnimCurveAsset {0}: {1}", data->name(), error);
    return curve;
}

}  // namespace WukGame
