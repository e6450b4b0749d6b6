#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "battle_client/audio/AudioGroups.h"

namespace KyvGame {

// The one entry for the game's sound: music slots, the interface and world effect groups, the
// record of every effect play by audio id, switches, volumes, fades and hierarchy ducking. Every
// play returns the new record's audio id, 0 when nothing started.
class AudioMgr {
public:
    explicit AudioMgr(std::string name);
    ~AudioMgr();
    AudioMgr(const AudioMgr&) = delete;
    AudioMgr& operator=(const AudioMgr&) = delete;

    uint32_t PlayUISoundEffect(int32_t soundId);
    uint32_t PlayChapterSoundEffect(int32_t soundId) { return PlayUISoundEffect(soundId); }
    uint32_t PlaySoundbyConfig(const SoundItemConfig* config);
    uint32_t Play2DSoundEffect(int32_t soundId);
    uint32_t PlayWorldSoundEffect(int32_t soundId, Engine::Vector3 pos, Engine::Transform* follow);
    uint32_t PlaySingleUISoundEffect(SingleAudioType slot, int32_t soundId);
    void StopAudioClip(uint32_t audioGID);
    void StopAudioClip(int32_t soundId, AudioEffectGroupType group);
    bool IsPlayAudioClip(int32_t soundId, AudioEffectGroupType group) const;
    uint32_t GetAudioGIDByConfig(int32_t soundId, AudioEffectGroupType group) const;
    void PlayUiBgm(int32_t soundId);
    void FadeOutBgm(float seconds);
    void FadeInBgm(float seconds);
    void SetAllBgmVolume(float ratio);
    void SetAllUIEffectVolume(float ratio);
    void StopOrStartAllBgm(bool isStop);
    void StopOrStartAllUIEffect(bool isStop);
    void InitVolume();
    void SetBgmInitVolume();
    void SetMaskMute(bool mute);
    bool GetBgmMuteState() const { return m_maskMute || !m_bgmOpen; }
    bool GetEffectMuteState() const { return m_maskMute || !m_effectOpen; }
    void SetSoundEffectState(bool open) { m_effectOpen = open; }
    bool SoundEffectOpen() const { return m_effectOpen; }
    void SetAllEffectPause(bool pause);
    void SetBgmPlay(AudioBgType type, bool play);
    AudioEffectGroup* GetEffectGroupByType(AudioEffectGroupType type) const;
    void SetSoundEffectVolume(float) {}
    void SetSoundBgmState(bool) {}
    void SetSoundBgmVolume(float) {}

    float CurrBgmVolume() const { return m_currBgmVolume; }
    const std::string& Name() const { return m_mgrName; }
    AudioBgmGroup& BgmGroup() { return *m_bgmGroup; }
    const std::vector<int32_t>& AudioLevelList() const { return m_audioLevelList; }
    // The recorded effect play of an audio id, or null.
    BaseAudioPlayData* GetPlayData(uint32_t audioGID) const;
    size_t RecordedCount() const { return m_dictPlayData.size(); }

    // A mini-game record in the mini-game build, else an app record.
    AudioPlayDataPtr CreateAudioPlayData();
    void FreeAudioPlayerData(AudioPlayDataPtr record);
    // The ducking ratio of a record of `level` while `levels` (ascending, distinct) sound.
    static float LevelRatio(int32_t level, const std::vector<int32_t>& levels);

    void Update();

private:
    uint32_t PlayEffect(const SoundItemConfig* config, AudioEffectGroupType type, bool positional,
                        Engine::Vector3 pos, Engine::Transform* follow);
    AudioEffectGroup& GroupOf(AudioEffectGroupType type);
    void RefreshAudioLevelVolume();
    void SetBgmSlotsVolume(float ratio);
    void StartFade(float from, float to, float seconds);

    std::unique_ptr<AudioBgmGroup> m_bgmGroup;
    std::map<uint32_t, BaseAudioPlayData*> m_dictPlayData;
    std::array<std::unique_ptr<AudioEffectGroup>, 3> m_listGroup;
    std::string m_mgrName;
    bool m_maskMute = false;
    bool m_effectOpen = true;
    bool m_bgmOpen = true;
    float m_currBgmVolume = 1;
    std::map<SingleAudioType, uint32_t> m_singleAudioDict;
    std::vector<int32_t> m_audioLevelList;
    // The running music fade, on unscaled time.
    struct Fade {
        bool running = false;
        float from = 0, to = 0, start = 0, seconds = 0;
    } m_fade;
};

}  // namespace KyvGame
