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

// ".rendertexture.json": {"width", "height"}. A texture something draws into: its surface exists from
// Create to Release, and its size stays either way. Nothing is drawn into it.
class RenderTexture : public Asset {
    ENGINE_OBJECT(RenderTexture, Asset)
public:
    RenderTexture() = default;
    RenderTexture(int width, int height) : m_width(width), m_height(height) {}
    // A copy starts without a surface.
    RenderTexture(const RenderTexture& other) : Asset(other), m_width(other.m_width), m_height(other.m_height) {}

    int width() const { return m_width; }
    int height() const { return m_height; }
    void SetSize(int width, int height);
    // Makes the surface; false for a texture without a size.
    bool Create();
    void Release() { m_created = false; }
    bool IsCreated() const { return m_created; }

private:
    int m_width = 0;
    int m_height = 0;
    bool m_created = false;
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
    // The texture the frames go to; the first frame played makes its surface when it has none.
    RenderTexture* targetTexture() const { return m_targetTexture.get(); }
    void SetTargetTexture(RenderTexture* texture) { m_targetTexture = Ref<RenderTexture>(texture); }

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
    Ref<RenderTexture> m_targetTexture;
    double m_urlLength = 0, m_time = 0;
    bool m_loop = false, m_playOnAwake = true;
    bool m_preparing = false, m_prepared = false, m_playing = false, m_paused = false;
};

}  // namespace Engine
