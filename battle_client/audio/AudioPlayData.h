#pragma once

#include <cstdint>
#include <vector>

#include "battle_client/audio/AudioEntity.h"
#include "battle_client/audio/AudioTypes.h"
#include "core/app/BAsyncOper.h"
#include "core/app/MemPool.h"
#include "engine/Math.h"
#include "engine/Object.h"

#include "engine/SceneObject.h"
#include "engine/media/Audio.h"

namespace KyvGame {

struct SoundItemConfig;
class AudioEffectGroup;

// One play of one sound, pooled and named by its audio id.
class BaseAudioPlayData : public IMemPoolObject {
public:
    ~BaseAudioPlayData() override = default;

    void InitFromPool() override;
    void Destroy() override;
    virtual void SetAudioLevelSoundRatio(const std::vector<int32_t>& levels);
    virtual void SetVolume() {}
    virtual void Update() {}
    virtual void Play(const SoundItemConfig* config) { m_currAudioItem = config; }
    virtual void Play(const SoundItemConfig* config, Engine::Vector3 pos, Engine::Transform* follow);
    virtual void SetMute(bool mute) { m_mute = mute; }
    virtual void SetSwitchRatio(float) {}
    virtual void SetVolumeRatio(float ratio) { m_volumeRatio = ratio; }
    const SoundItemConfig* GetAudioItem() const { return m_currAudioItem; }
    // The clip of the next pass; `index` carries the last choice (-1 before the first).
    static const ClipInfo* SelectSound(const AudioEntity& entity, int32_t& index);
    virtual void PlaySound() {}
    virtual void SetPause(bool) {}

    uint32_t AudioGID() const { return m_audioGID; }
    AudioPlayStatus Status() const { return m_status; }
    void SetStatus(AudioPlayStatus status);
    float StatusTime() const { return m_statusTime; }
    int32_t SoundId() const;
    int32_t AudioLevel() const;
    bool Mute() const { return m_mute; }
    float VolumeRatio() const { return m_volumeRatio; }
    float LevelVolumeRatio() const { return m_levelVolumeRatio; }
    const AudioEntity* Entity() const;

    bool IsBGM = false;
    AudioEffectGroup* m_owner = nullptr;

protected:
    // A finished record refuses, a missing config finishes the record, and a record never restarts
    // its own sound.
    bool MayPlay(const SoundItemConfig* config);
    // Whether the sound-effect setting lets a pass start.
    static bool SoundSettingOn();
    // A pass ended: a once-mode sound finishes, a loop waits its end pause or plays the next pass.
    void EndOfPass(const AudioEntity* entity);

    bool m_mute = false;
    float m_volumeRatio = 1;
    float m_levelVolumeRatio = 1;
    const SoundItemConfig* m_currAudioItem = nullptr;
    uint32_t m_audioGID = 0;
    int32_t m_currSoundIndex = -1;
    AudioPlayStatus m_status = AudioPlayStatus::Init;
    float m_statusTime = 0;
};

// The app build's record: an engine audio source under the audio system's source root.
class AudioPlayData : public BaseAudioPlayData {
public:
    void InitFromPool() override;
    void Destroy() override;
    void SetAudioLevelSoundRatio(const std::vector<int32_t>& levels) override;
    void SetVolume() override;
    void Update() override;
    void Play(const SoundItemConfig* config) override;
    void Play(const SoundItemConfig* config, Engine::Vector3 pos, Engine::Transform* follow) override;
    void SetMute(bool mute) override;
    void SetSwitchRatio(float ratio) override { m_switchRatio = ratio; }
    void SetVolumeRatio(float ratio) override;
    void PlaySound() override;
    void SetPause(bool pause) override;

    Engine::AudioSource* Source() const { return m_audioSource.get(); }
    float PassVolume() const { return m_curAudioVolume; }

private:
    void OnClipLoaded(Engine::Object* asset, uint32_t operId);
    void ResetPlayState();
    void Start(const SoundItemConfig* config, bool positional, Engine::Vector3 pos, Engine::Transform* follow);

    bool m_3dAudio = false;
    Engine::Vector3 m_3dPos;
    Engine::Ref<Engine::Transform> m_3dFollow;
    bool m_have3dFollow = false;
    Engine::Ref<Engine::AudioSource> m_audioSource;
    WukGame::BAsyncOper m_oper;
    float m_switchRatio = 1;
    float m_startPauseTime = 0, m_pauseTotalTime = 0;
    float m_fadeTime = 0;
    const AudioEntity* m_audioEntity = nullptr;
    const ClipInfo* m_curAudioInfo = nullptr;
    float m_curAudioVolume = 0;
};

}  // namespace KyvGame
