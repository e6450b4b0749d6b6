#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <utility>

namespace Engine {
class Image;
}

namespace WukGame {

// How long start-up operations report to the player: status line, progress slider, download line.
class StartupUI {
public:
    virtual ~StartupUI() = default;
    virtual void ShowText(const std::string& text) = 0;
    virtual void SetProgress(uint32_t curValue, uint32_t maxValue, bool isPercentage) = 0;
    virtual void ShowProgressBar(bool show) = 0;
    // Bytes done, the total, whether the line shows, bytes received since the last report, and whether
    // this report starts the accumulator and sets the total.
    virtual void ShowDownInfo(float downzise, float totalsize, bool show, float speendown, bool init) = 0;
    virtual void BeginDownload() = 0;
};

class ReleaseConfirmBehaviour;
class ReleaseConfirmBehaviourIos;

// What the start-up screen draws. The UI framework implements it later; until then the headless view
// below answers.
class IStartupScreenView {
public:
    virtual ~IStartupScreenView() = default;
    virtual void SetTitle(const std::string& text) = 0;
    virtual void SetProgress(uint32_t value, uint32_t maxValue) = 0;
    virtual void SetProgressVisible(bool visible) = 0;
    virtual void SetVersion(const std::string& text) = 0;
    // A dialog opened (again) or closed; the view reads its content and buttons from it.
    virtual void OnDialogChanged(ReleaseConfirmBehaviour& dialog) = 0;
    virtual void OnDialogChanged(ReleaseConfirmBehaviourIos& dialog) = 0;
    // Once per frame.
    virtual void Update() {}
    // The screen's image of that name ("Logo", "Background1"), or none.
    virtual Engine::Image* FindImage(std::string_view childName) {
        (void)childName;
        return nullptr;
    }
};

// A progress pair for the slider: byte counts as they are up to 4 GiB, above that scaled so that the
// total fits, never an out-of-range conversion.
std::pair<uint32_t, uint32_t> ProgressValues(double value, double maxValue);

// The confirm dialog: content, an optional cancel button and two callbacks. Confirm and cancel hide
// the dialog before their callback runs, so a callback may open it again.
class ReleaseConfirmBehaviour {
public:
    using Action = std::function<void()>;

    // Title and labels from the start-up texts, each only when not empty; an empty one leaves the
    // screen's layout text.
    explicit ReleaseConfirmBehaviour(IStartupScreenView* view);
    void SetView(IStartupScreenView* view) { m_view = view; }

    void ShowConfirm(std::string content, bool showCancel, Action confirmAction, Action cancelAction);
    void OnConfirm();
    void OnCancel();

    bool isShown() const { return m_shown; }
    bool cancelShown() const { return m_goCancelBtn; }
    const std::string& title() const { return m_titleText; }
    const std::string& content() const { return m_contentText; }
    const std::string& confirmLabel() const { return m_confirmLabel; }
    const std::string& cancelLabel() const { return m_cancelLabel; }
    // How many times it was opened.
    int showCount() const { return m_showCount; }

private:
    void Changed();
    IStartupScreenView* m_view;
    std::string m_titleText, m_contentText, m_confirmLabel, m_cancelLabel;
    bool m_shown = false;
    bool m_goCancelBtn = false;  // the cancel button shows
    int m_showCount = 0;
    Action m_confirmAction, m_cancelAction;
};

// The dialog with a help button in place of cancel; both buttons leave it open.
class ReleaseConfirmBehaviourIos {
public:
    using Action = std::function<void()>;
    explicit ReleaseConfirmBehaviourIos(IStartupScreenView* view);
    void SetView(IStartupScreenView* view) { m_view = view; }

    void ShowConfirm(std::string content, Action confirmAction, Action helpAction);
    void OnConfirm();
    void OnHelp();

    bool isShown() const { return m_shown; }
    const std::string& title() const { return m_titleText; }
    const std::string& content() const { return m_contentText; }
    const std::string& confirmLabel() const { return m_confirmLabel; }
    const std::string& helpLabel() const { return m_helpLabel; }

private:
    IStartupScreenView* m_view;
    std::string m_titleText, m_contentText, m_confirmLabel, m_helpLabel;
    bool m_shown = false;
    Action m_confirmAction, m_helpAction;
};

// The start-up screen of a client without UI: every title and dialog goes to the log, and an open
// dialog gets its default (confirm) button after pressDelay seconds of game time when autoPress is on.
class HeadlessStartupView : public IStartupScreenView {
public:
    bool autoPress = true;
    float pressDelay = 1.0f;
    // With autoPress: the same dialog is pressed at most this often in a row (0: no limit); the next
    // time it shows, giveUp is called with its text instead, so a run without its server ends.
    int maxPresses = 0;
    std::function<void(const std::string& reason)> giveUp;

    void SetTitle(const std::string& text) override;
    void SetProgress(uint32_t value, uint32_t maxValue) override;
    void SetProgressVisible(bool visible) override { m_progressVisible = visible; }
    void SetVersion(const std::string& text) override { m_version = text; }
    void OnDialogChanged(ReleaseConfirmBehaviour& dialog) override;
    void OnDialogChanged(ReleaseConfirmBehaviourIos& dialog) override;
    void Update() override;

    const std::string& title() const { return m_titleText; }
    const std::string& version() const { return m_version; }
    bool progressVisible() const { return m_progressVisible; }
    uint32_t progressValue() const { return m_value; }
    uint32_t progressMax() const { return m_max; }

private:
    std::string m_titleText, m_version;
    bool m_progressVisible = false;
    uint32_t m_value = 0, m_max = 0;
    // A repeated dialog is not pressed again past maxPresses.
    bool CountPress(const std::string& content);

    ReleaseConfirmBehaviour* m_pending = nullptr;
    ReleaseConfirmBehaviourIos* m_pendingIos = nullptr;
    double m_pressAt = 0;
    std::string m_lastPressed;
    int m_samePresses = 0;
    // The last quarter of the progress that was logged, -1 before any.
    int m_loggedQuarter = -1;
};

}  // namespace WukGame
