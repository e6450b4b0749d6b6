#pragma once

#include <memory>
#include <string>

#include <nlohmann/json_fwd.hpp>

#include "engine/media/Animation.h"

namespace Engine {
class Object;
}

namespace WukGame {

// A data asset holding one animation curve: {"$type":"AnimCurveAsset","m_curve":{"keys":[...]}}.
class AnimCurveAsset {
public:
    static constexpr const char* kTypeName = "AnimCurveAsset";
    AnimCurveAsset() = default;
    Engine::AnimationCurve m_curve;

    // Null, with the failing field in `error`, for a document that is not such an asset.
    static std::unique_ptr<AnimCurveAsset> Read(const nlohmann::json& doc, std::string& error);
    // From a loaded engine data asset; null (logged as an error) when it is none or malformed.
    static std::unique_ptr<AnimCurveAsset> FromAsset(const Engine::Object* asset);
};

}  // namespace WukGame
