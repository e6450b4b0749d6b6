#pragma once

#include <array>
#include <string>

#include "battle_client/audio/AudioTypes.h"
#include "engine/Object.h"

#include "engine/media/Audio.h"

namespace KyvGame {

// The mixer asset and its groups by mix type; looked up again on the next request after a miss.
class AudioMixMgr {
public:
    static constexpr const char* kMixerPath = "Media/AudioMix/AudioMix";
    static constexpr size_t kTypeCount = static_cast<size_t>(GameAudioMixType::TypeMax);

    static const std::string& GetGroupPath(GameAudioMixType type);
    Engine::AudioMixerGroup* GetGroup(GameAudioMixType type);

private:
    Engine::AudioMixer* Mixer();

    Engine::Ref<Engine::AudioMixer> m_mixer;
    std::array<Engine::Ref<Engine::AudioMixerGroup>, kTypeCount> m_groups;
};

// The sound descriptors' asset editor names the output groups by the same paths.
struct AudioEditorMixerEnum {
    static const std::string& GetGroupPath(GameAudioMixType type) { return AudioMixMgr::GetGroupPath(type); }
};

}  // namespace KyvGame
