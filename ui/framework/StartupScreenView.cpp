#include "ui/framework/StartupScreenView.h"

#include "core/app/DLogger.h"
#include "startup/release/StartupUITextIDBinder.h"
#include "ui/framework/UIResources.h"
#include "ui/framework/UIWindowBase.h"

namespace KyvGame {

namespace {
template <class T>
T* Bind(Engine::SceneObject* root, std::string_view path) {
    return UIWindowBase::FindChildComponent<T>(root->transform(), path);
}
}  // namespace

bool StartupScreenView::Create(Engine::Transform* parent) {
    if (m_go) return true;
    // Its static texts bind themselves to start-up texts.
    WukGame::StartupUITextIDBinder::RegisterType();
    Engine::SceneObject* root = UIResources::AllocSceneObject("UI/StartupScreen", parent);
    if (root == nullptr) {
        DLogger::Error("load ui prefab failed: {0}", "UI/StartupScreen");
        return false;
    }
    m_go = root;
    m_textTitle = Bind<Engine::Text>(root, "m_textTitle");
    m_sliderProgress = Bind<Engine::Slider>(root, "m_sliderProgress");
    m_textVersion = Bind<Engine::Text>(root, "m_textVersion");
    if (Engine::Transform* t = UIWindowBase::FindChild(root->transform(), "m_goDialog")) m_goDialog = t->sceneObject();
    m_textDialogTitle = Bind<Engine::Text>(root, "m_goDialog/m_textDialogTitle");
    m_textContent = Bind<Engine::Text>(root, "m_goDialog/m_textContent");
    m_btnConfirm = Bind<Engine::Button>(root, "m_goDialog/m_btnConfirm");
    m_btnCancel = Bind<Engine::Button>(root, "m_goDialog/m_btnCancel");
    m_textConfirm = Bind<Engine::Text>(root, "m_goDialog/m_btnConfirm/Text");
    m_textCancel = Bind<Engine::Text>(root, "m_goDialog/m_btnCancel/Text");
    // The dialog object clears itself before its callback, which may open it again: read it afresh.
    if (m_btnConfirm) {
        m_btnConfirm->onClick.AddListener([this] {
            if (m_dialog) {
                m_dialog->OnConfirm();
            } else if (m_dialogIos) {
                m_dialogIos->OnConfirm();
            }
        });
    }
    if (m_btnCancel) {
        m_btnCancel->onClick.AddListener([this] {
            if (m_dialog) {
                m_dialog->OnCancel();
            } else if (m_dialogIos) {
                m_dialogIos->OnHelp();
            }
        });
    }
    if (m_goDialog) m_goDialog->SetActive(false);
    SetProgressVisible(false);
    return true;
}

void StartupScreenView::Destroy() {
    if (Engine::SceneObject* go = m_go.get()) UIResources::SafeDestroy(go);
    m_go.Reset();
    m_dialog = nullptr;
    m_dialogIos = nullptr;
}

void StartupScreenView::SetTitle(const std::string& text) {
    if (m_textTitle) m_textTitle->SetText(text);
}

void StartupScreenView::SetProgress(uint32_t value, uint32_t maxValue) {
    if (!m_sliderProgress) return;
    m_sliderProgress->SetMinValue(0);
    m_sliderProgress->SetMaxValue(static_cast<float>(maxValue));
    m_sliderProgress->SetValueWithoutNotify(static_cast<float>(value));
    m_sliderProgress->sceneObject()->SetActive(true);
}

Engine::Image* StartupScreenView::FindImage(std::string_view childName) {
    return m_go ? Bind<Engine::Image>(m_go.get(), childName) : nullptr;
}

void StartupScreenView::SetProgressVisible(bool visible) {
    if (m_sliderProgress) m_sliderProgress->sceneObject()->SetActive(visible);
}

void StartupScreenView::SetVersion(const std::string& text) {
    if (m_textVersion) m_textVersion->SetText(text);
}

void StartupScreenView::ShowDialog(bool shown, const std::string& title, const std::string& content,
                                   const std::string& confirm, const std::string& second, bool secondShown) {
    if (!m_goDialog) return;
    m_goDialog->SetActive(shown);
    if (!shown) return;
    if (m_textDialogTitle) m_textDialogTitle->SetText(title);
    if (m_textContent) m_textContent->SetText(content);
    if (m_textConfirm) m_textConfirm->SetText(confirm);
    if (m_textCancel) m_textCancel->SetText(second);
    if (m_btnCancel) m_btnCancel->sceneObject()->SetActive(secondShown);
}

void StartupScreenView::OnDialogChanged(WukGame::ReleaseConfirmBehaviour& dialog) {
    m_dialog = dialog.isShown() ? &dialog : nullptr;
    if (m_dialog) m_dialogIos = nullptr;
    ShowDialog(dialog.isShown(), dialog.title(), dialog.content(), dialog.confirmLabel(), dialog.cancelLabel(),
               dialog.cancelShown());
}

void StartupScreenView::OnDialogChanged(WukGame::ReleaseConfirmBehaviourIos& dialog) {
    m_dialogIos = dialog.isShown() ? &dialog : nullptr;
    if (m_dialogIos) m_dialog = nullptr;
    ShowDialog(dialog.isShown(), std::string(), dialog.content(), "OK", dialog.helpLabel(), true);
}

}  // namespace KyvGame
