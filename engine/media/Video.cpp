/*
 * Simulates video playback by advancing a clock, without decoding frames. Prepare and Play only
 * set flags; StepMedia finishes preparing in one step and advances time from the next, up to the
 * source's length.
 */
#include "engine/media/Video.h"

#include <cmath>

#include "engine/Time.h"

namespace Engine {

void RenderTexture::SetSize(int width, int height) {
    m_width = width;
    m_height = height;
}

bool RenderTexture::Create() {
    if (m_width <= 0 || m_height <= 0) return false;
    m_created = true;
    return true;
}

void VideoPlayer::SetUrl(std::string url) {
    m_url = std::move(url);
    // A new source must be prepared again; until Prepare or Play is called, StepMedia does not
    // advance it.
    m_prepared = m_preparing = false;
}

void VideoPlayer::SetClip(VideoClip* clip) {
    m_clip = Ref<VideoClip>(clip);
    m_prepared = m_preparing = false;
}

double VideoPlayer::length() const { return m_clip ? m_clip->length() : m_urlLength; }

void VideoPlayer::Prepare() {
    if (HasSource() && !m_prepared) m_preparing = true;
}

void VideoPlayer::Play() {
    if (!HasSource()) return;
    Prepare();
    m_playing = true;
    m_paused = false;
}

void VideoPlayer::Pause() {
    if (m_playing) m_paused = true;
}

void VideoPlayer::Stop() {
    // The prepared flag stays, so the next Play starts without another preparing step.
    m_playing = m_paused = false;
    m_time = 0;
}

void VideoPlayer::OnEnable() {
    MediaBehaviour::OnEnable();
    if (m_playOnAwake && !m_playing) Play();
}

void VideoPlayer::StepMedia() {
    if (m_preparing) {
        m_preparing = false;
        m_prepared = true;
        if (prepareCompleted) {
            auto cb = prepareCompleted;
            cb(this);
        }
        return;  // playback starts with the next frame
    }
    if (!m_playing || m_paused || !m_prepared) return;
    if (RenderTexture* target = m_targetTexture.get(); target && !target->IsCreated()) target->Create();
    m_time += Time::unscaledDeltaTime();
    double len = length();
    // A length of 0, as for a URL with none set, plays on without an end.
    if (len <= 0 || m_time < len) return;
    if (m_loop) m_time = std::fmod(m_time, len);
    else Stop();
    // Stop has already run, so a handler may call Play to start again from 0.
    if (loopPointReached) {
        auto cb = loopPointReached;
        cb(this);
    }
}

}  // namespace Engine
