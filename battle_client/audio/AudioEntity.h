#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "battle_client/audio/AudioTypes.h"

namespace KyvGame {

// One candidate clip of a sound.
struct ClipInfo {
    std::string Path;
    uint32_t Weight = 1;
    float Volume = 1;
};

// The descriptor of one sound row: which clips, how loud, in which mode and mixer group.
class AudioEntity {
public:
    static constexpr const char* kTypeName = "AudioEntity";
    // More clips than this make the descriptor invalid.
    static constexpr size_t kMaxClips = 64;

    std::array<float, 2> Volume{1, 1};
    std::array<float, 2> Pitch{1, 1};
    SoundPlayMode PlayMode = SoundPlayMode::SOUND_PLAY_ONCE;
    std::vector<ClipInfo> ClipPaths;
    GameAudioMixType MixerGroup = GameAudioMixType::LevelBgm;
    float EndPauseTime = 0;
    int32_t MaxPlayNumOnce = 1;
    float DiscardTime = 0;
    float FadeInTime = 0;
    int32_t SoundHierarchy = 1;

    // Null with `error` set when a field has the wrong type or the document is not an "AudioEntity".
    static std::shared_ptr<AudioEntity> FromJson(const nlohmann::json& doc, std::string& error);
    // The descriptor asset at a resource path; null (with an error line) when missing or invalid.
    static std::shared_ptr<AudioEntity> Load(const std::string& path);
};

}  // namespace KyvGame
