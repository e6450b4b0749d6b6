/*
 * Shows a looping video chosen by id or path, over one of two routes. In a mini game the platform
 * creates the video itself, placed by fractions of the window; elsewhere the video's bytes are
 * loaded as an asset, written to the persistent data folder and played from that file. Loads are
 * asynchronous, so each one carries an operation id, and a result that arrives after a newer
 * request or after the window is gone is dropped. An empty path or a failed load or write on the
 * asset route ends in the "no video" text.
 */
#include "ui/common/SkillVideoPlayUI.h"

#include "core/services/BaseConfigInfo.h"
#include "core/services/DPlatform.h"
#include "core/services/FileUtil.h"
#include "engine/Application.h"
#include "engine/Asset.h"
#include "platform/minigame/MiniGameLib.h"
#include "session/login/LoginSys.h"
#include "startup/resource/DResources.h"
#include "ui/common/CommonWidgetHooks.h"
#include "ui/common/WidgetUtil.h"

namespace KyvGame {

void SkillVideoPlayUI::ScriptGenerator() {
    m_goVideo = WidgetUtil::ObjectAt(*this, "VideoNode/m_goVideo");
    m_textNoVideo = FindChildComponent<Engine::Text>("VideoNode/m_textNoVideo");
    m_textLoding = FindChildComponent<Engine::Text>("VideoNode/m_textLoding");
    m_btnClose = FindChildComponent<Engine::Button>("m_btnClose");
    m_rectVideo = FindChildComponent<Engine::RectTransform>("m_rectVideo");
}

void SkillVideoPlayUI::BindMemberProperty() {
    // Relies on ScriptGenerator having run, since the player is looked up on the node found there.
    if (m_goVideo) m_videoPlayer = ComponentOf<Engine::VideoPlayer>(m_goVideo);
    if (m_btnClose) m_btnClose->onClick.AddListener([this] { Close(); });
}

void SkillVideoPlayUI::OnDestroy() {
    // Starts a new operation with no load behind it, so a load still in flight no longer matches
    // and its result is ignored.
    m_loadOper.Begin();
    if (IsMiniGame()) {
        MiniGameNested::Instance().DestroyVideo(m_videoStr);
    } else if (m_videoPlayer) {
        m_videoPlayer->Stop();
        // Frees the texture's graphics memory, which would otherwise stay allocated after playback
        // has stopped.
        if (Engine::RenderTexture* target = m_videoPlayer->targetTexture()) target->Release();
    }
}

bool SkillVideoPlayUI::IsMiniGame() {
    return WebGLMiniGame::MiniGameLib::IsMiniGame() && WukGame::DPlatform::IsWebGLPlatform();
}

std::string SkillVideoPlayUI::VideoFileName(const std::string& videoPath) {
    // Accepts either slash as separator. A path of "video/skill1" gives "skill1_", then the
    // resource version, then ".mp4", so another version gets a file of its own.
    const size_t slash = videoPath.find_last_of("/\\");
    const std::string file = slash == std::string::npos ? videoPath : videoPath.substr(slash + 1);
    return file + "_" + WukGame::BaseConfigInfo::AbVersion + ".mp4";
}

void SkillVideoPlayUI::TryPlayVideo(int32_t videoId) {
    // The hook may be unset and the id unknown; in both cases the window stays as it is, without
    // the "no video" text.
    const ResDef::VideoConfig* cfg = CommonWidgetHooks::videoConfig ? CommonWidgetHooks::videoConfig(videoId) : nullptr;
    if (cfg == nullptr) return;
    TryPlayVideo(std::string(cfg->VideoPath));
}

void SkillVideoPlayUI::TryPlayVideo(const std::string& videoPath) {
    if (videoPath.empty()) {
        ShowDefaultUI();
        return;
    }
    if (IsMiniGame()) {
        PlayOnMiniGame(videoPath);
    } else {
        PlayFromAsset(videoPath);
    }
}

void SkillVideoPlayUI::ShowDefaultUI() {
    WidgetUtil::SetActive(m_goVideo, false);
    WidgetUtil::SetActive(m_textLoding, false);
    WidgetUtil::SetActive(m_textNoVideo, true);
}

void SkillVideoPlayUI::PlayVideo() {
    if (m_videoPlayer) m_videoPlayer->Play();
}

void SkillVideoPlayUI::PlayOnMiniGame(const std::string& path) {
    // The old path identifies the video to destroy, so this has to run before m_videoStr is
    // overwritten.
    MiniGameNested::Instance().DestroyVideo(m_videoStr);
    m_videoStr = path;
    Engine::RectTransform* window = rectTransform();
    if (window == nullptr || m_rectVideo == nullptr) return;
    const Engine::Rect outer = window->rect();
    const float W = outer.width, H = outer.height;
    // Both sizes are divisors below.
    if (W <= 0 || H <= 0) return;
    const Engine::Vector2 at = m_rectVideo->anchoredPosition();
    const Engine::Rect inner = m_rectVideo->rect();
    const float x = at.x, y = at.y, w = inner.width, h = inner.height;
    // Gives left, top, right and bottom as fractions from the top left corner, which is why y is
    // negated. This takes m_rectVideo as anchored and pivoted at its centre. In a window of 1000
    // by 500, a rect of 400 by 200 at (100, 50) gives 0.4, 0.2, 0.8 and 0.6.
    MiniGameNested::Instance().CreateVideo(path, true, true, false, false, false, false, (W / 2 + x - w / 2) / W,
                                           (H / 2 - y - h / 2) / H, (W / 2 + x + w / 2) / W, (H / 2 - y + h / 2) / H, false,
                                           "fill");
}

void SkillVideoPlayUI::PlayFromAsset(const std::string& path) {
    m_videoStr = path;
    isLoading = true;
    WidgetUtil::SetActive(m_textLoding, true);
    // Begin before reading the id: this outdates earlier loads, and the callback must carry the
    // new id.
    m_loadOper.Begin();
    const uint32_t oper = m_loadOper.CurrOperId();
    // Lets the callback find out that the window is gone before it touches any member.
    std::weak_ptr<const void> alive = LivenessToken();
    WukGame::DResources::LoadResourceAssetAsync<Engine::TextAsset>(
        path, [this, alive, oper, path](Engine::TextAsset* asset) {
            // A window closed, or another video asked for, since: nothing to show.
            if (alive.expired() || IsDestroyed() || !m_loadOper.IsCurrOperValid(oper)) return;
            OnVideoAsset(path, asset);
        });
}

void SkillVideoPlayUI::OnVideoAsset(const std::string& path, const Engine::TextAsset* asset) {
    // Cleared ahead of the checks so that the failure paths leave the loading state too.
    isLoading = false;
    if (asset == nullptr || m_videoPlayer == nullptr || asset->bytes().empty()) {
        ShowDefaultUI();
        return;
    }
    const std::string name = VideoFileName(path);
    const std::string& folder = Engine::Application::persistentDataPath();
    const auto& bytes = asset->bytes();
    // The player is given a URL rather than bytes, so the video has to exist as a file first.
    if (!WukGame::DFileUtil::WriteToFile(folder, name, std::span<const uint8_t>(bytes.data(), bytes.size()),
                                         static_cast<int>(bytes.size()))) {
        ShowDefaultUI();
        return;
    }
    m_videoPlayer->SetUrl(folder + "/" + name);
    m_videoPlayer->SetIsLooping(true);
    // The player sits on this node and cannot play while it is inactive, so activation comes
    // before PlayVideo().
    WidgetUtil::SetActive(m_goVideo, true);
    WidgetUtil::SetActive(m_textNoVideo, false);
    WidgetUtil::SetActive(m_textLoding, false);
    PlayVideo();
}

}  // namespace KyvGame
