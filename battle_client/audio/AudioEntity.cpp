/*
 * Turns a JSON descriptor into an AudioEntity, checking field types on the way. Load fetches the
 * asset and logs a parse failure; FromJson does the reading and reports through its error string.
 * The small readers share one convention: a missing key succeeds and leaves the target as it was,
 * while a wrong type sets the error and returns false.
 */
#include "battle_client/audio/AudioEntity.h"

#include <nlohmann/json.hpp>

#include "core/app/DLogger.h"
#include "engine/Asset.h"
#include "startup/resource/DResources.h"

namespace KyvGame {

namespace {

bool ReadFloatPair(const nlohmann::json& doc, const char* key, std::array<float, 2>& out, std::string& error) {
    auto it = doc.find(key);
    if (it == doc.end()) return true;
    // The size is tested before the elements are indexed, so a short array is refused rather than
    // read past its end.
    if (!it->is_array() || it->size() != 2 || !(*it)[0].is_number() || !(*it)[1].is_number()) {
        error = std::string(key) + " is not a pair of numbers";
        return false;
    }
    out = {(*it)[0].get<float>(), (*it)[1].get<float>()};
    return true;
}

template <class T>
bool ReadNumber(const nlohmann::json& doc, const char* key, T& out, std::string& error) {
    auto it = doc.find(key);
    if (it == doc.end()) return true;
    if (!it->is_number()) {
        error = std::string(key) + " is not a number";
        return false;
    }
    // The number is converted to T, so 2.9 read into an integer field becomes 2.
    out = it->get<T>();
    return true;
}

bool ReadClip(const nlohmann::json& item, ClipInfo& clip, std::string& error) {
    if (!item.is_object()) {
        error = "a clip is not an object";
        return false;
    }
    auto path = item.find("Path");
    if (path != item.end()) {
        if (!path->is_string()) {
            error = "a clip path is not a string";
            return false;
        }
        clip.Path = path->get<std::string>();
    }
    // Read as 64 bits so that a bad weight is still visible before narrowing: -1 would otherwise
    // turn into 4294967295 and pass as a huge weight.
    int64_t weight = clip.Weight;
    if (!ReadNumber(item, "Weight", weight, error) || !ReadNumber(item, "Volume", clip.Volume, error)) return false;
    if (weight < 0 || weight > UINT32_MAX) {
        error = "a clip weight is out of range";
        return false;
    }
    clip.Weight = static_cast<uint32_t>(weight);
    return true;
}

}  // namespace

std::shared_ptr<AudioEntity> AudioEntity::FromJson(const nlohmann::json& doc, std::string& error) {
    // The object test must come first, because value() throws on JSON of another type.
    if (!doc.is_object() || doc.value("$type", std::string()) != kTypeName) {
        error = "not an AudioEntity";
        return nullptr;
    }
    auto entity = std::make_shared<AudioEntity>();
    // The enums are read through integers that start at 0, so a missing key stores the value 0.
    int32_t playMode = 0, mixer = 0;
    // The chain stops at the first field that fails, so the error names that field.
    if (!ReadFloatPair(doc, "Volume", entity->Volume, error) || !ReadFloatPair(doc, "Pitch", entity->Pitch, error) ||
        !ReadNumber(doc, "PlayMode", playMode, error) || !ReadNumber(doc, "MixerGroup", mixer, error) ||
        !ReadNumber(doc, "EndPauseTime", entity->EndPauseTime, error) ||
        !ReadNumber(doc, "MaxPlayNumOnce", entity->MaxPlayNumOnce, error) ||
        !ReadNumber(doc, "DiscardTime", entity->DiscardTime, error) ||
        !ReadNumber(doc, "FadeInTime", entity->FadeInTime, error) ||
        !ReadNumber(doc, "SoundHierarchy", entity->SoundHierarchy, error)) {
        return nullptr;
    }
    entity->PlayMode = static_cast<SoundPlayMode>(playMode);
    entity->MixerGroup = static_cast<GameAudioMixType>(mixer);
    auto clips = doc.find("ClipPaths");
    if (clips != doc.end()) {
        // The size is checked before any clip is parsed: 64 clips pass, 65 reject the whole
        // descriptor.
        if (!clips->is_array() || clips->size() > kMaxClips) {
            error = "ClipPaths is not a list of at most 64 clips";
            return nullptr;
        }
        for (const nlohmann::json& item : *clips) {
            ClipInfo clip;
            // One bad clip discards the entity; no partly filled one is returned.
            if (!ReadClip(item, clip, error)) return nullptr;
            entity->ClipPaths.push_back(std::move(clip));
        }
    }
    return entity;
}

std::shared_ptr<AudioEntity> AudioEntity::Load(const std::string& path) {
    // An empty path gives null without an error line.
    if (path.empty()) return nullptr;
    auto* asset = WukGame::DResources::LoadResourceAsset<Engine::DataAsset>(path);
    if (!asset) return nullptr;
    std::string error;
    std::shared_ptr<AudioEntity> entity = FromJson(asset->data(), error);
    if (!entity) DLogger::Error("audio entity {0}: {1}", path, error);
    return entity;
}

}  // namespace KyvGame
