#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Asset.h"
#include "engine/media/MediaSystem.h"

namespace Engine {

// Sound data: only its length and format are known (from a WAV or Ogg header, or a descriptor).
class AudioClip : public Asset {
    ENGINE_OBJECT(AudioClip, Asset)
public:
    AudioClip() = default;
    AudioClip(const AudioClip& other) = default;
    static AudioClip* Create(std::string name, int lengthSamples, int channels, int frequency);
    float length() const { return m_frequency > 0 ? static_cast<float>(m_samples) / static_cast<float>(m_frequency) : 0; }
    int samples() const { return m_samples; }
    int channels() const { return m_channels; }
    int frequency() const { return m_frequency; }
    void SetFormat(int samples, int channels, int frequency) {
        m_samples = samples;
        m_channels = channels;
        m_frequency = frequency;
    }
    // Reads the format of a RIFF/WAVE or Ogg Vorbis file; false for anything else.
    bool ReadHeader(const Bytes& bytes, std::string& error);

private:
    int m_samples = 0, m_channels = 1, m_frequency = 44100;
};

class AudioMixer;

// One group of a mixer's tree; its path joins names with "/" from the root ("Master/Bgm").
class AudioMixerGroup : public Object {
    ENGINE_OBJECT(AudioMixerGroup, Object)
public:
    AudioMixerGroup() = default;
    AudioMixer* audioMixer() const { return m_mixer; }
    const std::string& path() const { return m_path; }

private:
    friend class AudioMixer;
    AudioMixer* m_mixer = nullptr;
    std::string m_path;
};

class AudioMixer : public Asset {
    ENGINE_OBJECT(AudioMixer, Asset)
public:
    AudioMixer() = default;
    AudioMixer(const AudioMixer&) = delete;
    // Every group whose path contains `subPath`, in tree order.
    std::vector<AudioMixerGroup*> FindMatchingGroups(std::string_view subPath) const;
    const std::vector<std::unique_ptr<AudioMixerGroup>>& groups() const { return m_groups; }
    // Exposed parameters; false when the name is not exposed.
    bool SetFloat(std::string_view name, float value);
    bool GetFloat(std::string_view name, float& value) const;
    bool ClearFloat(std::string_view name);
    // ".mixer.json": {"root":{"name":"Master","children":[...]},"parameters":{"BgmVolume":0}}.
    bool Read(const nlohmann::json& doc, std::string& error);
    // Adds a group under the group at `parentPath` ("" makes the root).
    AudioMixerGroup* AddGroup(std::string_view parentPath, std::string name);
    void ExposeParameter(std::string name, float defaultValue);

private:
    std::vector<std::unique_ptr<AudioMixerGroup>> m_groups;  // tree order
    struct Param {
        float defaultValue = 0, value = 0;
        bool set = false;
    };
    std::map<std::string, Param, std::less<>> m_params;
};

// A sound player: nothing is heard, the play state is kept. Playback runs in unscaled time times
// |pitch|; a source that does not loop stops at the end of its clip.
class AudioSource : public MediaBehaviour {
    ENGINE_OBJECT(AudioSource, MediaBehaviour)
public:
    AudioSource() = default;
    AudioSource(const AudioSource& other) = default;

    AudioClip* clip() const { return m_clip.get(); }
    void SetClip(AudioClip* clip) { m_clip = Ref<AudioClip>(clip); }
    float volume() const { return m_volume; }
    void SetVolume(float v) { m_volume = Mathf::Clamp01(v); }
    float pitch() const { return m_pitch; }
    void SetPitch(float p) { m_pitch = p; }
    bool mute() const { return m_mute; }
    void SetMute(bool m) { m_mute = m; }
    bool loop() const { return m_loop; }
    void SetLoop(bool l) { m_loop = l; }
    bool playOnAwake() const { return m_playOnAwake; }
    void SetPlayOnAwake(bool v) { m_playOnAwake = v; }
    float spatialBlend() const { return m_spatialBlend; }
    void SetSpatialBlend(float v) { m_spatialBlend = Mathf::Clamp01(v); }
    int priority() const { return m_priority; }
    void SetPriority(int p) { m_priority = p; }
    AudioMixerGroup* outputAudioMixerGroup() const { return m_output.get(); }
    void SetOutputAudioMixerGroup(AudioMixerGroup* g) { m_output = Ref<AudioMixerGroup>(g); }
    float time() const { return m_time; }
    void SetTime(float t);

    bool isPlaying() const { return m_playing && !m_paused; }
    void Play();
    void PlayDelayed(float delay);
    void PlayOneShot(AudioClip* clip, float volumeScale = 1);
    void Pause();
    void UnPause();
    void Stop();
    // Clips started by PlayOneShot that still sound.
    int oneShotCount() const { return static_cast<int>(m_oneShots.size()); }
    int playCount() const { return m_playCount; }

protected:
    void OnEnable() override;
    void OnDisable() override;
    Kind mediaKind() const override { return Kind::Audio; }
    void StepMedia() override;

private:
    Ref<AudioClip> m_clip;
    Ref<AudioMixerGroup> m_output;
    float m_volume = 1, m_pitch = 1, m_spatialBlend = 0, m_time = 0, m_delay = 0;
    int m_priority = 128, m_playCount = 0;
    bool m_mute = false, m_loop = false, m_playOnAwake = true;
    bool m_playing = false, m_paused = false;
    std::vector<float> m_oneShots;  // seconds left
};

class AudioListener : public Behaviour {
    ENGINE_OBJECT(AudioListener, Behaviour)
public:
    AudioListener() = default;
    static float volume();
    static void SetVolume(float v);
    static bool pause();
    static void SetPause(bool p);
};

}  // namespace Engine
