/*
 * Turns a mix type into an engine mixer group, loading the mixer asset on first need. Groups that
 * were found are cached by type, while failures are logged and not cached.
 */
#include "battle_client/audio/AudioMixMgr.h"

#include <vector>

#include "core/app/DLogger.h"
#include "engine/media/Audio.h"
#include "startup/resource/DResources.h"

namespace KyvGame {

const std::string& AudioMixMgr::GetGroupPath(GameAudioMixType type) {
    // The enum value is the index, so the order here must follow GameAudioMixType.
    static const std::array<std::string, kTypeCount> kPaths = {"Bgm", "UI", "Voice", "Skill", "Master", "BOSS_Skill"};
    static const std::string kNone;
    const auto index = static_cast<size_t>(type);
    return index < kTypeCount ? kPaths[index] : kNone;
}

Engine::AudioMixer* AudioMixMgr::Mixer() {
    if (!m_mixer) {
        m_mixer = WukGame::DResources::LoadAudioMixer(kMixerPath);
        if (!m_mixer) DLogger::Error("load audio mix failed");
    }
    return m_mixer.get();
}

Engine::AudioMixerGroup* AudioMixMgr::GetGroup(GameAudioMixType type) {
    const auto index = static_cast<size_t>(type);
    if (index >= kTypeCount) return nullptr;
    if (Engine::AudioMixerGroup* cached = m_groups[index].get()) return cached;
    Engine::AudioMixer* mixer = Mixer();
    if (!mixer) return nullptr;
    const std::string& path = GetGroupPath(type);
    std::vector<Engine::AudioMixerGroup*> found = mixer->FindMatchingGroups(path);
    Engine::AudioMixerGroup* group = nullptr;
    // A single match is taken without comparing its name. Among several, only an exact name
    // counts: if "Skill" and "BOSS_Skill" both come back for the path "Skill", the first is
    // chosen.
    if (found.size() == 1) {
        group = found.front();
    } else {
        for (Engine::AudioMixerGroup* candidate : found) {
            if (candidate->name() == path) group = candidate;
        }
        if (!group) {
            DLogger::Error(found.empty() ? "get audio mix failed, found no group: {0}"
                                         : "get audio mix failed, found many group: {0}",
                           path);
            return nullptr;
        }
    }
    m_groups[index] = group;
    return group;
}

}  // namespace KyvGame
