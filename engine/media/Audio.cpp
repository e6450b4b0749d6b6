/*
 * Keeps the logical state of sound without producing any: clip formats, a mixer's group tree and
 * parameters, and the play position of sources. A clip gets its sample count and rate from a file
 * header or from Create, and a source uses the resulting length in seconds to decide when playback
 * ends. Play, Pause and Stop set flags and clocks, and StepMedia moves the clocks forward. The
 * listener's pause and volume sit in the shared media state, so one pause flag holds every source.
 */
#include "engine/media/Audio.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <functional>

#include "engine/Time.h"
#include "engine/media/MediaJson.h"
#include "engine/media/MediaState.h"

namespace Engine {

// ---- Clips ----

AudioClip* AudioClip::Create(std::string name, int lengthSamples, int channels, int frequency) {
    auto clip = std::make_unique<AudioClip>();
    clip->SetName(std::move(name));
    // A zero or negative rate becomes 1, so samples / rate stays a usable length; a negative
    // sample count becomes an empty clip.
    clip->SetFormat(std::max(0, lengthSamples), std::max(1, channels), std::max(1, frequency));
    return AdoptAsset(std::move(clip));
}

namespace {
// The top byte is widened before the shift, since a value of 128 or more shifted by 24 would run
// into the sign bit of int.
uint32_t Le32(const uint8_t* p) { return p[0] | (p[1] << 8) | (p[2] << 16) | (uint32_t(p[3]) << 24); }
uint16_t Le16(const uint8_t* p) { return static_cast<uint16_t>(p[0] | (p[1] << 8)); }
}  // namespace

// SetFormat runs only on the two success paths, so a failed read leaves the clip's format as it
// was and gives the reason in error.
bool AudioClip::ReadHeader(const Bytes& b, std::string& error) {
    const uint8_t* d = b.data();
    size_t n = b.size();
    if (n >= 12 && std::memcmp(d, "RIFF", 4) == 0 && std::memcmp(d + 8, "WAVE", 4) == 0) {
        int channels = 0, rate = 0, blockAlign = 0;
        // Walks the chunks and skips unknown ones. The format chunk has to come before the data
        // chunk, because its block size is needed to turn bytes into samples.
        for (size_t pos = 12; pos + 8 <= n;) {
            uint32_t size = Le32(d + pos + 4);
            const uint8_t* body = d + pos + 8;
            size_t avail = n - pos - 8;
            if (std::memcmp(d + pos, "fmt ", 4) == 0 && size >= 16 && avail >= 16) {
                channels = Le16(body + 2);
                rate = static_cast<int>(Le32(body + 4));
                blockAlign = Le16(body + 12);
            } else if (std::memcmp(d + pos, "data", 4) == 0) {
                if (channels <= 0 || rate <= 0 || blockAlign <= 0) break;
                // A data chunk cut short counts what is there.
                uint64_t bytes = std::min<uint64_t>(size, avail);
                // One block holds one sample for each channel: 16000 bytes of 16-bit stereo at 4
                // bytes a block give 4000 samples.
                SetFormat(static_cast<int>(std::min<uint64_t>(bytes / blockAlign, INT32_MAX)), channels, rate);
                return true;
            }
            if (size > avail) break;
            // Chunks are padded to an even size, so a 5-byte body moves the walk on by 14 bytes.
            pos += 8 + size + (size & 1);
        }
        error = "WAVE file without a valid format and data chunk";
        return false;
    }
    if (n >= 58 && std::memcmp(d, "OggS", 4) == 0) {
        // Byte 26 is the length of the segment table, which pushes the first packet back: with one
        // segment the packet starts at byte 28 and the rate is read from byte 40.
        size_t segments = d[26];
        size_t packet = 27 + segments;
        if (packet + 16 > n || d[packet] != 1 || std::memcmp(d + packet + 1, "vorbis", 6) != 0) {
            error = "Ogg file without a Vorbis header";
            return false;
        }
        int channels = d[packet + 11];
        int rate = static_cast<int>(Le32(d + packet + 12));
        int64_t granule = 0;
        // Searching from the end finds the last page, whose granule position gives the sample
        // count of the stream. The page needs 14 bytes left in the file to hold that whole field.
        for (size_t pos = n - 4; pos > 0; --pos)
            if (pos + 14 <= n && std::memcmp(d + pos, "OggS", 4) == 0) {
                std::memcpy(&granule, d + pos + 6, 8);  // little-endian on every target we build
                break;
            }
        if (channels <= 0 || rate <= 0) {
            error = "Ogg Vorbis header with no channels or rate";
            return false;
        }
        SetFormat(static_cast<int>(std::clamp<int64_t>(granule, 0, INT32_MAX)), channels, rate);
        return true;
    }
    error = "not a WAVE or Ogg Vorbis file";
    return false;
}

// ---- Mixer ----

std::vector<AudioMixerGroup*> AudioMixer::FindMatchingGroups(std::string_view sub) const {
    std::vector<AudioMixerGroup*> out;
    // An empty sub is found in every path, so it returns the whole tree.
    for (auto& g : m_groups)
        if (g->path().find(sub) != std::string::npos) out.push_back(g.get());
    return out;
}

// The returned pointer stays good when later groups are inserted, because the vector moves the
// owning pointers and not the groups themselves.
AudioMixerGroup* AudioMixer::AddGroup(std::string_view parentPath, std::string name) {
    auto g = std::make_unique<AudioMixerGroup>();
    g->SetName(name);
    g->m_mixer = this;
    g->m_path = parentPath.empty() ? name : std::string(parentPath) + "/" + name;
    // Tree order: after the parent's last descendant.
    auto at = m_groups.end();
    if (!parentPath.empty()) {
        std::string prefix = std::string(parentPath) + "/";
        // The slash in the prefix keeps siblings apart: under "Master/Skill", "Master/Skill/Hit"
        // is a descendant but "Master/Skill2" is not. The last match wins, and an unknown parent
        // leaves the position at the end.
        for (auto it = m_groups.begin(); it != m_groups.end(); ++it)
            if ((*it)->path() == parentPath || (*it)->path().rfind(prefix, 0) == 0) at = it + 1;
    }
    return m_groups.insert(at, std::move(g))->get();
}

void AudioMixer::ExposeParameter(std::string name, float defaultValue) {
    // Exposing a name again replaces its default and drops a value set earlier.
    m_params[std::move(name)] = Param{defaultValue, defaultValue, false};
}

bool AudioMixer::SetFloat(std::string_view name, float value) {
    auto it = m_params.find(name);
    if (it == m_params.end()) return false;
    it->second.value = value;
    it->second.set = true;
    return true;
}

bool AudioMixer::GetFloat(std::string_view name, float& value) const {
    auto it = m_params.find(name);
    if (it == m_params.end()) return false;
    value = it->second.value;
    return true;
}

bool AudioMixer::ClearFloat(std::string_view name) {
    auto it = m_params.find(name);
    if (it == m_params.end()) return false;
    it->second.value = it->second.defaultValue;
    it->second.set = false;
    return true;
}

bool AudioMixer::Read(const nlohmann::json& doc, std::string& error) {
    detail::JsonReader r(doc, "", error);
    if (!r.Has("root")) {
        error = "root: missing";
        return false;
    }
    size_t count = 0;
    // The document depth is bounded, so this recursion is too.
    std::function<void(detail::JsonReader&, const std::string&)> group = [&](detail::JsonReader& g, const std::string& parent) {
        if (!g.RequireObject()) return;
        std::string name;
        g.String("name", name);
        if (g.ok() && name.empty()) error = g.Join("name") + ": missing";
        if (!g.ok()) return;
        // The count runs over the whole tree, so the 4097th group fails at whatever depth it sits.
        if (++count > 4096) {
            error = g.path() + ": too many groups";
            return;
        }
        // A parent goes in before its children, since AddGroup places a child by looking for the
        // parent's path.
        AudioMixerGroup* added = AddGroup(parent, name);
        std::string path = added->path();
        g.Array("children", [&](detail::JsonReader& c) { group(c, path); });
    };
    r.Object("root", [&](detail::JsonReader& root) { group(root, ""); });
    r.Object("parameters", [&](detail::JsonReader& p) {
        for (auto it = p.json().begin(); it != p.json().end() && p.ok(); ++it) {
            float v = 0;
            p.Number(it.key().c_str(), v);
            ExposeParameter(it.key(), v);
        }
    });
    return r.ok();
}

// ---- Sources ----

void AudioSource::SetTime(float t) {
    float len = m_clip ? m_clip->length() : 0;
    m_time = Mathf::Clamp(t, 0, len);
}

void AudioSource::Play() {
    // Without a clip the source does not start and the play is not counted. Calling this during
    // playback restarts from zero.
    m_playing = m_clip != nullptr;
    m_paused = false;
    m_time = 0;
    m_delay = 0;
    if (m_playing) ++m_playCount;
}

void AudioSource::PlayDelayed(float delay) {
    // Play clears the delay, so it has to run before the new one is stored.
    Play();
    m_delay = std::max(0.0f, delay);
}

void AudioSource::PlayOneShot(AudioClip* clip, float) {
    // A one-shot keeps just its seconds left, apart from the main clip, so several can overlap and
    // Play does not disturb them.
    if (clip && clip->length() > 0) m_oneShots.push_back(clip->length());
}

void AudioSource::Pause() {
    if (m_playing) m_paused = true;
}

void AudioSource::UnPause() { m_paused = false; }

void AudioSource::Stop() {
    m_playing = m_paused = false;
    m_time = 0;
    m_oneShots.clear();
}

void AudioSource::OnEnable() {
    MediaBehaviour::OnEnable();
    // A source that was paused when disabled still has m_playing set, so enabling it again does
    // not restart it.
    if (m_playOnAwake && m_clip && !m_playing) Play();
}

void AudioSource::OnDisable() {
    MediaBehaviour::OnDisable();
    // A disabled source falls silent; a paused one stays paused.
    if (!m_paused) Stop();
}

void AudioSource::StepMedia() {
    if (detail::Media().listenerPause) return;
    float dt = Time::unscaledDeltaTime() * std::fabs(m_pitch);
    // One-shots age before the source's own pause is checked, so Pause does not hold them, while
    // the listener's pause does.
    for (float& left : m_oneShots) left -= dt;
    m_oneShots.erase(std::remove_if(m_oneShots.begin(), m_oneShots.end(), [](float l) { return l <= 0; }), m_oneShots.end());
    if (!m_playing || m_paused) return;
    // The delay runs in unscaled time without pitch, and the step that uses it up does not move
    // the clip: a delay of 0.3 with steps of 0.25 first advances the clip on the third step.
    if (m_delay > 0) {
        m_delay -= Time::unscaledDeltaTime();
        return;
    }
    float len = m_clip ? m_clip->length() : 0;
    m_time += dt;
    if (m_time < len) return;
    // fmod keeps the overshoot, so a 1 s clip that reaches 1.1 goes on from 0.1.
    if (m_loop && len > 0) m_time = std::fmod(m_time, len);
    else Stop();
}

float AudioListener::volume() { return detail::Media().listenerVolume; }
void AudioListener::SetVolume(float v) { detail::Media().listenerVolume = Mathf::Clamp01(v); }
bool AudioListener::pause() { return detail::Media().listenerPause; }
void AudioListener::SetPause(bool p) { detail::Media().listenerPause = p; }

}  // namespace Engine
