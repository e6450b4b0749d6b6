/*
 * Puts start-up texts, progress and dialogs on screen through three views: one loads its own
 * layout, one binds to a root it is given, and one builds on a message box screen. The first two
 * pass each dialog change to a StartupDialogViews, which fills in the widgets and remembers the
 * dialog shown, so that a button press finds its way back to it. Widgets are looked up by path
 * once, when a view is set up, and those not found are skipped later, so a layout may lack some of
 * them.
 */
#include "ui/framework/StartupScreenView.h"

#include "core/app/DLogger.h"
#include "startup/release/StartupUITextIDBinder.h"
#include "ui/framework/UIBindingMisses.h"
#include "ui/framework/UIResources.h"
#include "ui/framework/UIWindowBase.h"
#include "ui/framework/kit/ScreenFit.h"

namespace KyvGame {

namespace {
// The callers test the result for null before using it.
template <class T>
T* BindChild(Engine::SceneObject* root, std::string_view path) {
    return UIWindowBase::FindChildComponent<T>(root->transform(), path);
}
}  // namespace

// Call it once for a root: another call would add a second set of listeners, and one press would
// then answer twice.
void StartupDialogViews::Bind(Engine::SceneObject& root) {
    BindDialog(m_confirm, root, "ConfirmUI", "GoButton/ButtonCancel");
    BindDialog(m_confirmIos, root, "ConfirmUIIos", "GoButton/ButtonHelp");
    // The dialog objects clear themselves before their callback, which may open them again.
    if (m_confirm.confirm) {
        // The listener looks at m_dialog when pressed, not when added, so it serves whichever
        // dialog is shown at that moment and does nothing when none is. It captures this, so the
        // object must not move or die while the button can still be pressed.
        m_confirm.confirm->onClick.AddListener([this] {
            if (m_dialog) m_dialog->OnConfirm();
        });
    }
    if (m_confirm.second) {
        m_confirm.second->onClick.AddListener([this] {
            if (m_dialog) m_dialog->OnCancel();
        });
    }
    if (m_confirmIos.confirm) {
        m_confirmIos.confirm->onClick.AddListener([this] {
            if (m_dialogIos) m_dialogIos->OnConfirm();
        });
    }
    if (m_confirmIos.second) {
        m_confirmIos.second->onClick.AddListener([this] {
            if (m_dialogIos) m_dialogIos->OnHelp();
        });
    }
    // Both start hidden, whatever the layout says, until OnDialogChanged shows one.
    if (m_confirm.go) m_confirm.go->SetActive(false);
    if (m_confirmIos.go) m_confirmIos.go->SetActive(false);
}

void StartupDialogViews::BindDialog(Dialog& dialog, Engine::SceneObject& root, std::string_view path,
                                    std::string_view secondButton) {
    Engine::Transform* t = UIWindowBase::FindChild(root.transform(), path);
    // Leaves dialog.go null, which makes Show return at once for this dialog.
    if (t == nullptr) return;
    Engine::SceneObject* go = t->sceneObject();
    dialog.go = go;
    dialog.title = BindChild<Engine::Text>(go, "TextTitle");
    dialog.content = BindChild<Engine::Text>(go, "TextContent");
    dialog.confirm = BindChild<Engine::Button>(go, "GoButton/ButtonConfirm");
    dialog.confirmLabel = BindChild<Engine::Text>(go, "GoButton/ButtonConfirm/Title");
    dialog.second = BindChild<Engine::Button>(go, secondButton);
    // The label sits below its button, for example "GoButton/ButtonCancel/Title". The string copy
    // is needed because a string_view cannot be joined with + here.
    dialog.secondLabel = BindChild<Engine::Text>(go, std::string(secondButton) + "/Title");
}

void StartupDialogViews::Show(Dialog& dialog, bool shown, const std::string& title, const std::string& content,
                              const std::string& confirm, const std::string& second, bool secondShown) {
    if (!dialog.go) return;
    dialog.go->SetActive(shown);
    // A hidden dialog keeps its old texts; they are written again the next time it is shown.
    if (!shown) return;
    // An empty title or label leaves the layout's own text.
    if (dialog.title && !title.empty()) dialog.title->SetText(title);
    // Written even when empty, unlike the title, so an earlier message cannot remain.
    if (dialog.content) dialog.content->SetText(content);
    if (dialog.confirmLabel && !confirm.empty()) dialog.confirmLabel->SetText(confirm);
    if (dialog.secondLabel && !second.empty()) dialog.secondLabel->SetText(second);
    if (dialog.second) dialog.second->sceneObject()->SetActive(secondShown);
}

void StartupDialogViews::OnDialogChanged(WukGame::ReleaseConfirmBehaviour& dialog) {
    // Kept only while the dialog is shown, so a late press cannot reach one that has closed.
    m_dialog = dialog.isShown() ? &dialog : nullptr;
    Show(m_confirm, dialog.isShown(), dialog.title(), dialog.content(), dialog.confirmLabel(), dialog.cancelLabel(),
         dialog.cancelShown());
}

// Works as the overload above, but this kind of dialog has no flag for its second button, which is
// therefore shown every time.
void StartupDialogViews::OnDialogChanged(WukGame::ReleaseConfirmBehaviourIos& dialog) {
    m_dialogIos = dialog.isShown() ? &dialog : nullptr;
    Show(m_confirmIos, dialog.isShown(), dialog.title(), dialog.content(), dialog.confirmLabel(), dialog.helpLabel(),
         true);
}

bool StartupScreenView::Create(Engine::Transform* parent) {
    // A repeated call keeps the existing screen and reports success, so listeners are not added
    // twice.
    if (m_go) return true;
    // Its static texts bind themselves to start-up texts.
    WukGame::StartupUITextIDBinder::RegisterType();
    Engine::SceneObject* root = UIResources::AllocSceneObject("UI/StartupScreen", parent);
    if (root == nullptr) {
        DLogger::Error("load ui prefab failed: {0}", "UI/StartupScreen");
        return false;
    }
    m_go = root;
    UIBindingMisses::Own("StartupScreen", root->transform());
    m_textTitle = BindChild<Engine::Text>(root, "m_textTitle");
    m_sliderProgress = BindChild<Engine::Slider>(root, "m_sliderProgress");
    m_textVersion = BindChild<Engine::Text>(root, "m_textVersion");
    m_dialogs.Bind(*root);
    // The bar stays hidden until the first SetProgress, which turns it on.
    SetProgressVisible(false);
    return true;
}

void StartupScreenView::Destroy() {
    if (Engine::SceneObject* go = m_go.get()) UIResources::SafeDestroy(go);
    // With m_go empty, a later Create builds the screen anew.
    m_go.Reset();
    m_dialogs.Clear();
}

void StartupScreenView::SetTitle(const std::string& text) {
    if (m_textTitle) m_textTitle->SetText(text);
}

// Sets the range before the value, so that the value is read against the new maximum: 30 of 120
// stands at a quarter. The call also makes a hidden bar visible.
void StartupScreenView::SetProgress(uint32_t value, uint32_t maxValue) {
    if (!m_sliderProgress) return;
    m_sliderProgress->SetMinValue(0);
    m_sliderProgress->SetMaxValue(static_cast<float>(maxValue));
    m_sliderProgress->SetValueWithoutNotify(static_cast<float>(value));
    m_sliderProgress->sceneObject()->SetActive(true);
}

Engine::Image* StartupScreenView::FindImage(std::string_view childName) {
    return m_go ? BindChild<Engine::Image>(m_go.get(), childName) : nullptr;
}

void StartupScreenView::SetProgressVisible(bool visible) {
    if (m_sliderProgress) m_sliderProgress->sceneObject()->SetActive(visible);
}

void StartupScreenView::SetVersion(const std::string& text) {
    if (m_textVersion) m_textVersion->SetText(text);
}

void StartupScreenView::OnDialogChanged(WukGame::ReleaseConfirmBehaviour& dialog) { m_dialogs.OnDialogChanged(dialog); }

void StartupScreenView::OnDialogChanged(WukGame::ReleaseConfirmBehaviourIos& dialog) {
    m_dialogs.OnDialogChanged(dialog);
}

// The root comes from the caller, so there is no Create or Destroy here, only the binding.
HybridStartupScreenView::HybridStartupScreenView(Engine::SceneObject& root) : m_root(&root) {
    m_textTitle = BindChild<Engine::Text>(&root, "LoadingPannel/Title");
    m_sliderProgress = BindChild<Engine::Slider>(&root, "LoadingPannel/Progress");
    m_textVersion = BindChild<Engine::Text>(&root, "Version");
    m_dialogs.Bind(root);
    if (Engine::Transform* background = UIWindowBase::FindChild(root.transform(), "Background1")) {
        Engine::SceneObject* go = background->sceneObject();
        // Added only when absent, so binding the same root again does not stack a second one.
        if (!go->GetComponent<WukGame::UIBackgroundImageStretch>()) go->AddComponent<WukGame::UIBackgroundImageStretch>();
    }
}

void HybridStartupScreenView::SetTitle(const std::string& text) {
    if (m_textTitle) m_textTitle->SetText(text);
}

// As in StartupScreenView, a progress report also brings the bar back after
// SetProgressVisible(false).
void HybridStartupScreenView::SetProgress(uint32_t value, uint32_t maxValue) {
    if (!m_sliderProgress) return;
    m_sliderProgress->SetMinValue(0);
    m_sliderProgress->SetMaxValue(static_cast<float>(maxValue));
    m_sliderProgress->SetValueWithoutNotify(static_cast<float>(value));
    m_sliderProgress->sceneObject()->SetActive(true);
}

void HybridStartupScreenView::SetProgressVisible(bool visible) {
    if (m_sliderProgress) m_sliderProgress->sceneObject()->SetActive(visible);
}

void HybridStartupScreenView::SetVersion(const std::string& text) {
    if (m_textVersion) m_textVersion->SetText(text);
}

void HybridStartupScreenView::OnDialogChanged(WukGame::ReleaseConfirmBehaviour& dialog) {
    m_dialogs.OnDialogChanged(dialog);
}

void HybridStartupScreenView::OnDialogChanged(WukGame::ReleaseConfirmBehaviourIos& dialog) {
    m_dialogs.OnDialogChanged(dialog);
}

Engine::Image* HybridStartupScreenView::FindImage(std::string_view childName) {
    return m_root ? BindChild<Engine::Image>(m_root.get(), childName) : nullptr;
}

// The message box is stored before the early return, so SetTitle works even without a scene
// object; the bar and button then stay unset and their setters skip them.
DownloadScreenView::DownloadScreenView() {
    m_screen.headless().autoPress = false;
    m_messageBox = &m_screen.Create();
    Engine::SceneObject* root = m_screen.screen().gameObject();
    if (root == nullptr) return;
    m_sliderProgress = BindChild<Engine::Slider>(root, "m_sliderProgress");
    m_btnControl = BindChild<Engine::Button>(root, "m_btnControl");
    m_textControl = BindChild<Engine::Text>(root, "m_btnControl/Text");
    if (m_btnControl) {
        m_btnControl->onClick.AddListener([this] {
            // The press may set the next action.
            std::function<void()> action = m_onClick;
            // Running the copy matters: a press that calls SetButton replaces m_onClick, which
            // would destroy the function while it is still running. An empty action does nothing.
            if (action) action();
        });
        // Hidden until SetButton asks for it.
        m_btnControl->sceneObject()->SetActive(false);
    }
}

void DownloadScreenView::SetTitle(const std::string& text) { m_messageBox->SetTitle(text); }

// Takes a fraction from 0 to 1, not a count against a maximum as the start-up views do.
void DownloadScreenView::SetProgress(float value) {
    if (!m_sliderProgress) return;
    m_sliderProgress->SetMinValue(0);
    m_sliderProgress->SetMaxValue(1);
    m_sliderProgress->SetValueWithoutNotify(value);
    m_sliderProgress->sceneObject()->SetActive(true);
}

void DownloadScreenView::SetButton(bool shown, const std::string& label, std::function<void()> onClick) {
    // Replaces the earlier action even when the button is being hidden, so an old one cannot run
    // at a later press.
    m_onClick = std::move(onClick);
    if (m_textControl) m_textControl->SetText(label);
    if (m_btnControl) m_btnControl->sceneObject()->SetActive(shown);
}

}  // namespace KyvGame
