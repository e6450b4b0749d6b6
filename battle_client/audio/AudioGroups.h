/*
 * Divides playback between effects, which may overlap up to a limit per sound, and music, where
 * the highest filled slot gets the record. Both groups own their records through unique_ptr,
 * obtain them from the AudioMgr and give them back to it. The effect play calls return plain
 * pointers, valid only until the group releases the record, so callers must not delete them or
 * keep them past that point. Sound configs are held by address and must stay alive while a slot
 * refers to them.
 */
#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <vector>

#include "battle_client/audio/AudioPlayData.h"

namespace KyvGame {

class AudioMgr;
using AudioPlayDataPtr = std::unique_ptr<BaseAudioPlayData>;

// The records of interface or world sounds, with the per-sound limits.
class AudioEffectGroup {
public:
    // The manager is kept by address and must outlive the group.
    AudioEffectGroup(AudioMgr& mgr, AudioEffectGroupType type) : m_groupType(type), m_audioMgr(&mgr) {}

    static bool IsLoopTypeSound(const SoundItemConfig& config);
    // Returns null when the config is incomplete, is a loop or has reached its limit.
    BaseAudioPlayData* PlayOneShot(const SoundItemConfig* config);
    // Can also return null when the sound is already playing and the repeat comes too soon.
    BaseAudioPlayData* PlayOneShot(const SoundItemConfig* config, float x, float y, float z, Engine::Transform* follow);
    BaseAudioPlayData* PlayLoop(const SoundItemConfig* config);
    // Only for a record of this group: drops it and returns it to its pool.
    void StopAudio(BaseAudioPlayData* record);
    void SetMuteState(bool mute);
    void SetAllEffectVolume(float ratio);
    void SetEffectPause(bool pause);
    // 0 when no record plays the config.
    uint32_t GetAudioGIDByConfig(const SoundItemConfig* config) const;
    bool CheckSameAudio(const SoundItemConfig* config) const;
    void Update();

    AudioEffectGroupType GetGroupType() const { return m_groupType; }
    // Counts loops and finished records not yet released, unlike CountOf, which follows one sound
    // id.
    int32_t RunningAudioCount() const { return static_cast<int32_t>(m_listPlayData.size()); }
    // Records of the sound id counted against its limit.
    int32_t CountOf(int32_t soundId) const;
    float VolumeRatio() const { return m_volumeRatio; }
    bool Mute() const { return m_mute; }
    // The list itself, not a copy: starting or stopping a sound can invalidate iterators into it.
    const std::vector<AudioPlayDataPtr>& Records() const { return m_listPlayData; }

private:
    bool UnderLimit(const SoundItemConfig* config) const;
    BaseAudioPlayData* Start(const SoundItemConfig* config, bool positional, Engine::Vector3 pos, Engine::Transform* follow);

    std::vector<AudioPlayDataPtr> m_listPlayData;
    // Sound id to number of counted one-shots; a missing entry means zero.
    std::map<int32_t, int32_t> m_dicAudioCount;
    AudioEffectGroupType m_groupType;
    AudioMgr* m_audioMgr;
    bool m_mute = false;
    float m_volumeRatio = 1;
    // One time for the whole group, so a repeat let through for one sound also delays repeats of
    // the others.
    float m_lastPlaySameSoundTime = 0;
    // Smallest gap between repeats, on the scale of GameTime::time; a gap of exactly this length
    // is still refused.
    float m_playSameSoundInt = 0.5f;
};

class AudioBgmGroup;

// One music slot.
class AudioBgmPlayData {
public:
    AudioBgmPlayData(AudioBgmGroup& group, AudioBgType type) : m_bgmGroup(&group), Type(type) {}

    bool IsHaveBgm() const { return m_audioConfig != nullptr; }
    int32_t AudioLevel() const { return PlayData ? PlayData->AudioLevel() : 0; }
    void SetMute(bool mute);
    void SetVolumeRatio(float ratio);
    void SetSwitchRatio(float ratio);

    // Decides whether the slot has music at all, with or without a record.
    const SoundItemConfig* m_audioConfig = nullptr;
    float m_switchRatio = 1;
    float m_volumeRatio = 1;
    bool m_mute = false;
    AudioBgmGroup* m_bgmGroup;
    // Null while a higher slot has the music, even though the config stays set.
    AudioPlayDataPtr PlayData;
    AudioBgType Type;
};

// The music slots; the highest slot that has music sounds.
class AudioBgmGroup {
public:
    static constexpr size_t kSlotCount = 3;
    explicit AudioBgmGroup(AudioMgr& mgr) : m_audioMgr(&mgr) {}

    void PlayBgm(const SoundItemConfig* config, AudioBgType type, bool mute);
    void StopBgm(AudioBgType type);
    void StopAllBgm();
    void PauseBgm(AudioBgType type, bool pause);
    void SetAllBgmVolume(float ratio);
    void SetAllBgmRatio(float ratio);
    void SetMuteState(bool mute);
    void SetAudioLevelSoundRatio(const std::vector<int32_t>& levels);
    void Update();

    const std::array<std::unique_ptr<AudioBgmPlayData>, kSlotCount>& GetBgmPlayData() const { return m_listPlay; }
    // Null for a type outside 1 to 3, and for a slot that PlayBgm has not yet filled.
    AudioBgmPlayData* Slot(AudioBgType type) const;
    int32_t CurrentIndex() const { return m_currBmgIndex; }

private:
    void ReleaseReplaced(AudioPlayDataPtr record);
    void Refresh();

    std::array<std::unique_ptr<AudioBgmPlayData>, kSlotCount> m_listPlay;
    // Array index, one less than the AudioBgType; -1 when Refresh found no slot with music.
    int32_t m_currBmgIndex = -1;
    AudioMgr* m_audioMgr;
    // A replaced record waiting to be freed at the end of the next Update.
    AudioPlayDataPtr m_toStopPlay;
    float m_toStopStartTime = 0;
};

}  // namespace KyvGame
