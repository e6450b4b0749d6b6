#pragma once

#include <functional>
#include <string>

#include "engine/Asset.h"
#include "engine/media/MediaSystem.h"

namespace Engine {

// ".video.json": {"length"}. Frames are never decoded.
class VideoClip : public Asset {
    ENGINE_OBJECT(VideoClip, Asset)
public:
    VideoClip() = default;
    double length() const { return m_length; }
    void SetLength(double seconds) { m_length = seconds > 0 ? seconds : 0; }

private:
    double m_length = 0;
};

class VideoPlayer;
using VideoPlayerEvent = std::function<void(VideoPlayer*)>;

// Plays a clip (or a URL, whose length is unknown until set) for its length in unscaled time.
// Preparing completes at the next animation stage.
class VideoPlayer : public MediaBehaviour {
    ENGINE_OBJECT(VideoPlayer, MediaBehaviour)
public:
    VideoPlayer() = default;
    VideoPlayer(const VideoPlayer& other) = default;

    const std::string& url() const { return m_url; }
    void SetUrl(std::string url);
    VideoClip* clip() const { return m_clip.get(); }
    void SetClip(VideoClip* clip);
    bool isLooping() const { return m_loop; }
    void SetIsLooping(bool loop) { m_loop = loop; }
    bool playOnAwake() const { return m_playOnAwake; }
    void SetPlayOnAwake(bool v) { m_playOnAwake = v; }
    // Length used for a URL; a clip gives its own.
    void SetUrlLength(double seconds) { m_urlLength = seconds; }
    double length() const;
    double time() const { return m_time; }

    bool isPlaying() const { return m_playing && !m_paused; }
    bool isPrepared() const { return m_prepared; }
    void Prepare();
    void Play();
    void Pause();
    void Stop();

    VideoPlayerEvent prepareCompleted;
    VideoPlayerEvent loopPointReached;

protected:
    void OnEnable() override;
    Kind mediaKind() const override { return Kind::Video; }
    void StepMedia() override;

private:
    bool HasSource() const { return m_clip || !m_url.empty(); }
    std::string m_url;
    Ref<VideoClip> m_clip;
    double m_urlLength = 0, m_time = 0;
    bool m_loop = false, m_playOnAwake = true;
    bool m_preparing = false, m_prepared = false, m_playing = false, m_paused = false;
};

}  // namespace Engine
