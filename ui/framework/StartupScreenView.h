#pragma once

#include <functional>
#include <string>

#include "engine/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "startup/release/ObbDownBehaviour.h"
#include "startup/release/StartupUI.h"

namespace KyvGame {

// The two confirm dialogs of a start-up screen, children of its root: "ConfirmUI" (confirm and cancel)
// and "ConfirmUIIos" (confirm and help), each with TextTitle, TextContent, GoButton/ButtonConfirm and
// GoButton/ButtonCancel or GoButton/ButtonHelp, each button with its label "Title". A label or title
// the dialog has none for keeps its layout text. The buttons call the dialog shown.
class StartupDialogViews {
public:
    void Bind(Engine::SceneObject& root);
    void OnDialogChanged(WukGame::ReleaseConfirmBehaviour& dialog);
    void OnDialogChanged(WukGame::ReleaseConfirmBehaviourIos& dialog);
    void Clear() {
        m_dialog = nullptr;
        m_dialogIos = nullptr;
    }

private:
    struct Dialog {
        Engine::Ref<Engine::SceneObject> go;
        Engine::Ref<Engine::Text> title, content, confirmLabel, secondLabel;
        Engine::Ref<Engine::Button> confirm, second;
    };
    static void BindDialog(Dialog& dialog, Engine::SceneObject& root, std::string_view path,
                           std::string_view secondButton);
    static void Show(Dialog& dialog, bool shown, const std::string& title, const std::string& content,
                     const std::string& confirm, const std::string& second, bool secondShown);

    Dialog m_confirm, m_confirmIos;
    WukGame::ReleaseConfirmBehaviour* m_dialog = nullptr;
    WukGame::ReleaseConfirmBehaviourIos* m_dialogIos = nullptr;
};

// The start-up screen as a real screen: the template "UI/StartupScreen" under its own canvas, before
// the window manager exists. It draws what the start-up scene reports and turns the dialog's buttons
// into the dialog's confirm, cancel and help calls.
class StartupScreenView : public WukGame::IStartupScreenView {
public:
    // False (with an error line) when the template is missing; the view then draws nothing.
    bool Create(Engine::Transform* parent = nullptr);
    void Destroy();
    ~StartupScreenView() override { Destroy(); }

    void SetTitle(const std::string& text) override;
    void SetProgress(uint32_t value, uint32_t maxValue) override;
    void SetProgressVisible(bool visible) override;
    void SetVersion(const std::string& text) override;
    void OnDialogChanged(WukGame::ReleaseConfirmBehaviour& dialog) override;
    void OnDialogChanged(WukGame::ReleaseConfirmBehaviourIos& dialog) override;
    Engine::Image* FindImage(std::string_view childName) override;

    Engine::SceneObject* gameObject() const { return m_go.get(); }

private:
    Engine::Ref<Engine::SceneObject> m_go;
    Engine::Ref<Engine::Text> m_textTitle;
    Engine::Ref<Engine::Slider> m_sliderProgress;
    Engine::Ref<Engine::Text> m_textVersion;
    StartupDialogViews m_dialogs;
};

// The start-up screen of a host that brings its own objects (XGameStartup::RunByHybrid): it draws on
// the host's children and answers the dialogs' buttons, and stretches "Background1" to the screen.
// The host's objects stay the host's.
//   LoadingPannel/Title (text), LoadingPannel/Progress (slider), Version (text), Background1, Logo,
//   and the two dialogs of StartupDialogViews.
class HybridStartupScreenView : public WukGame::IStartupScreenView {
public:
    explicit HybridStartupScreenView(Engine::SceneObject& root);

    void SetTitle(const std::string& text) override;
    void SetProgress(uint32_t value, uint32_t maxValue) override;
    void SetProgressVisible(bool visible) override;
    void SetVersion(const std::string& text) override;
    void OnDialogChanged(WukGame::ReleaseConfirmBehaviour& dialog) override;
    void OnDialogChanged(WukGame::ReleaseConfirmBehaviourIos& dialog) override;
    Engine::Image* FindImage(std::string_view childName) override;

private:
    Engine::Ref<Engine::SceneObject> m_root;
    Engine::Ref<Engine::Text> m_textTitle;
    Engine::Ref<Engine::Slider> m_sliderProgress;
    Engine::Ref<Engine::Text> m_textVersion;
    StartupDialogViews m_dialogs;
};

// Passes what the start-up scene reports to two views: the screen and, in a program nobody watches,
// the headless view that logs and presses the dialogs' default button.
class StartupScreenTee : public WukGame::IStartupScreenView {
public:
    StartupScreenTee(WukGame::IStartupScreenView& first, WukGame::IStartupScreenView& second)
        : m_first(first), m_second(second) {}

    void SetTitle(const std::string& text) override {
        m_first.SetTitle(text);
        m_second.SetTitle(text);
    }
    void SetProgress(uint32_t value, uint32_t maxValue) override {
        m_first.SetProgress(value, maxValue);
        m_second.SetProgress(value, maxValue);
    }
    void SetProgressVisible(bool visible) override {
        m_first.SetProgressVisible(visible);
        m_second.SetProgressVisible(visible);
    }
    void SetVersion(const std::string& text) override {
        m_first.SetVersion(text);
        m_second.SetVersion(text);
    }
    void OnDialogChanged(WukGame::ReleaseConfirmBehaviour& dialog) override {
        m_first.OnDialogChanged(dialog);
        m_second.OnDialogChanged(dialog);
    }
    void OnDialogChanged(WukGame::ReleaseConfirmBehaviourIos& dialog) override {
        m_first.OnDialogChanged(dialog);
        m_second.OnDialogChanged(dialog);
    }
    void Update() override {
        m_first.Update();
        m_second.Update();
    }
    Engine::Image* FindImage(std::string_view childName) override {
        Engine::Image* image = m_first.FindImage(childName);
        return image ? image : m_second.FindImage(childName);
    }

private:
    WukGame::IStartupScreenView& m_first;
    WukGame::IStartupScreenView& m_second;
};

// The start-up screen of the client program: the screen drawn from its template, with the headless view
// answering its dialogs since nobody presses them.
class ClientStartupScreen {
public:
    ClientStartupScreen() : m_tee(m_screen, m_headless) {}
    // The view to give the start-up scene; the headless view alone when the template is missing.
    WukGame::IStartupScreenView& Create() {
        if (m_screen.Create()) return m_tee;
        return m_headless;
    }
    StartupScreenView& screen() { return m_screen; }
    WukGame::HeadlessStartupView& headless() { return m_headless; }

private:
    StartupScreenView m_screen;
    WukGame::HeadlessStartupView m_headless;
    StartupScreenTee m_tee;
};

// The expansion-file download screen of the client program: the start-up screen's template with its
// control button "m_btnControl", which drives the download. The message box draws on the screen's
// dialog and goes to the log; nothing presses it, since it has no answer to give.
class DownloadScreenView : public WukGame::IDownloadScreenView {
public:
    DownloadScreenView();

    void SetTitle(const std::string& text) override;
    void SetProgress(float value) override;
    void SetButton(bool shown, const std::string& label, std::function<void()> onClick) override;
    WukGame::IStartupScreenView* MessageBoxView() override { return m_messageBox; }

    ClientStartupScreen& screen() { return m_screen; }

private:
    ClientStartupScreen m_screen;
    WukGame::IStartupScreenView* m_messageBox = nullptr;
    Engine::Ref<Engine::Slider> m_sliderProgress;
    Engine::Ref<Engine::Button> m_btnControl;
    Engine::Ref<Engine::Text> m_textControl;
    std::function<void()> m_onClick;
};

}  // namespace KyvGame
