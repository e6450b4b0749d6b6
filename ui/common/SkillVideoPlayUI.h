#pragma once

// A looping preview video of a hero's skills. Screens open it with a video id of the video table or a
// video path:
//
//   mgr->ShowWindowAsync<SkillVideoPlayUI>([id](SkillVideoPlayUI* w) { if (w) w->TryPlayVideo(id); });
//
// Videos ship as assets holding the video's bytes: the window writes them to the persistent data folder
// and plays that file; in the mini-game build the host plays the video from its video address.

#include <cstdint>
#include <string>

#include "core/app/BAsyncOper.h"
#include "engine/media/Video.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "ui/framework/UIWindow.h"

namespace KyvGame {

class SkillVideoPlayUI : public UIWindow {
public:
    UIWindowType GetWindowType() const override { return UIWindowType::WindowTop; }
    ModalType GetModalType() const override { return ModalType::NormalHaveClose; }
    void ScriptGenerator() override;
    void BindMemberProperty() override;
    void OnDestroy() override;

    // An id without a config changes nothing.
    void TryPlayVideo(int32_t videoId);
    // An empty path shows the no-video state.
    void TryPlayVideo(const std::string& videoPath);
    void ShowDefaultUI();
    void PlayVideo();

    // The file the bytes of a video path are written to: its file name, "_", the asset version, ".mp4".
    static std::string VideoFileName(const std::string& videoPath);

    bool IsLoading() const { return isLoading; }
    const std::string& VideoStr() const { return m_videoStr; }

    Engine::SceneObject* m_goVideo = nullptr;
    Engine::VideoPlayer* m_videoPlayer = nullptr;
    Engine::Text* m_textNoVideo = nullptr;
    Engine::Text* m_textLoding = nullptr;
    Engine::Button* m_btnClose = nullptr;
    Engine::RectTransform* m_rectVideo = nullptr;

private:
    static bool IsMiniGame();
    void PlayOnMiniGame(const std::string& path);
    void PlayFromAsset(const std::string& path);
    void OnVideoAsset(const std::string& path, const Engine::TextAsset* asset);

    bool isLoading = true;
    std::string m_videoStr;
    WukGame::BAsyncOper m_loadOper;
};

}  // namespace KyvGame
