#pragma once

#include <map>
#include <memory>
#include <string>

#include "battle_client/audio/AudioPlayData.h"
#include "core/app/Singleton.h"

namespace KyvGame {

// The mini-game build's record: a platform audio object addressed by the record's audio id.
class MiniGameAudioPlayData : public BaseAudioPlayData {
public:
    void InitFromPool() override;
    void Destroy() override;
    void Update() override;
    void Play(const SoundItemConfig* config) override;
    void Play(const SoundItemConfig* config, Engine::Vector3 pos, Engine::Transform* follow) override;
    void SetMute(bool mute) override;
    void SetVolumeRatio(float ratio) override;
    void SetAudioLevelSoundRatio(const std::vector<int32_t>& levels) override;
    void SetVolume() override;
    void PlaySound() override;

    // The platform source of the chosen clip.
    std::string GetMiniGameAudioSrc() const;
    float NowVolume() const { return m_nowVolume; }

private:
    void OnEnded();
    void ApplyPlatformVolume() const;

    bool m_isCreateAudio = false;
    const AudioEntity* m_audioEntity = nullptr;
    const ClipInfo* m_curAudioInfo = nullptr;
    float m_curAudioVolume = 0;
    float m_nowVolume = 1;
    bool m_loadWarned = false;
    // Platform callbacks hold a weak view of this; it changes with every reuse of the record.
    std::shared_ptr<uint32_t> m_life;
};

// The clip-path to platform-source table of "Config/AudioCfg".
class MiniGameAudioTempHelper : public Singleton<MiniGameAudioTempHelper> {
public:
    static constexpr const char* ConfigPath = "Config/AudioCfg";
    MiniGameAudioTempHelper() { ReadConfig(); }

    void ReadConfig();
    std::string GetAudioName(const std::string& name) const;

private:
    std::map<std::string, std::string> m_audioMap;
};

}  // namespace KyvGame
