#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "engine/Routine.h"
#include "engine/SceneObject.h"
#include "startup/release/ObbMgr.h"
#include "startup/release/StartupUI.h"

namespace WukGame {

// What the download screen draws (the UI framework's). The message box draws through the start-up
// screen's dialog.
class IDownloadScreenView {
public:
    virtual ~IDownloadScreenView() = default;
    virtual void SetTitle(const std::string& text) = 0;
    // 0..1.
    virtual void SetProgress(float value) = 0;
    // The control button; a press calls onClick.
    virtual void SetButton(bool shown, const std::string& label, std::function<void()> onClick) = 0;
    virtual IStartupScreenView* MessageBoxView() = 0;
};

// The download screen's base: a title, a 0..1 slider, a message box and one control button.
class DownloadUIBase : public Engine::Behaviour {
    ENGINE_OBJECT(DownloadUIBase, Engine::Behaviour)
public:
    // The client's screen; without one the screen only keeps its state.
    static inline std::function<std::unique_ptr<IDownloadScreenView>()> CreateView;

    DownloadUIBase();
    void SetView(std::unique_ptr<IDownloadScreenView> view);
    IDownloadScreenView* view() const { return m_view.get(); }
    // An empty text hides the message box.
    void ShowText(const std::string& text);
    static std::string GetDataSizeDisp(int64_t size);
    void ShowCtrlBtn(std::string labelText, std::function<void()> onBtnClick);
    void OnCtrlBtnClick();

    ReleaseConfirmBehaviour& messageBox() { return *m_confirmUI; }
    const std::string& title() const { return m_title; }
    float progress() const { return m_process; }
    const std::string& buttonLabel() const { return m_btnText; }
    bool buttonShown() const { return m_btnShown; }

protected:
    void SetTitle(std::string title);
    void SetProcess(float value);

    // Before the message box, which draws on it: destroyed after it.
    std::unique_ptr<IDownloadScreenView> m_view;
    std::string m_title;
    float m_process = 0;
    std::unique_ptr<ReleaseConfirmBehaviour> m_confirmUI;
    bool m_btnShown = false;
    std::string m_btnText;
    std::function<void()> m_ctrlBtnOnClick;
};

// The expansion-file download scene: drives the platform's downloader by its state and shows it.
class ObbDownBehaviour : public DownloadUIBase {
    ENGINE_OBJECT(ObbDownBehaviour, DownloadUIBase)
public:
    static constexpr std::string_view kTypeName = "WukGame.ObbDownBehaviour";
    // The "complete" button: back to the start-up scene.
    void OnCompleteClick();

protected:
    void Start() override;

private:
    void RestartStatus();
    Engine::Routine StatusRoutine();
    void ShowProgress(bool detail);
    IObbInterface* m_obbImp = nullptr;
    Engine::RoutineHandle m_status;
};

}  // namespace WukGame
