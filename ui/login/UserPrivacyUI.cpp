/*
 * Shows a privacy or user agreement and records the player's answer. Init picks one of two
 * displays: mini games get the content as text split over several items, other builds open it as
 * an address in a web view laid over the text area. Both buttons end in Finish, which closes the
 * web view, updates LoginSys, announces consent through the ILoginUI event and closes the window.
 * The controller at the end opens the window when the matching event arrives.
 */
#include "ui/login/UserPrivacyUI.h"

#include "core/events/GameEvent.h"
#include "core/events/schema/UIEventsHToZ.h"
#include "engine/Application.h"
#include "engine/media/Camera.h"
#include "platform/DWukLib.h"
#include "platform/minigame/MiniGameLib.h"
#include "session/login/LoginSys.h"
#include "ui/framework/UIManager.h"

namespace KyvGame {

void UserPrivacyTextItem::ScriptGenerator() {
    m_text = OwnComponent<WukGame::WukText>();
}

void UserPrivacyTextItem::SetText(const std::string& str) {
    if (m_text) m_text->SetText(str);
}

void UserPrivacyUI::ScriptGenerator() {
    m_textTitle = FindChildComponent<Engine::Text>("m_textTitle");
    m_btnClose = FindChildComponent<Engine::Button>("m_btnClose");
    m_btnAgree = FindChildComponent<Engine::Button>("m_btnAgree");
    m_textContent = FindChildComponent<Engine::Text>("m_textContent");
    m_tfContentScrollView = FindChild("m_tfContentScrollView");
    m_tfContent = FindChild("m_tfContentScrollView/Viewport/m_tfContent");
    if (Engine::Transform* t = FindChild("m_tfContentScrollView/Viewport/m_tfContent/m_goDesc")) {
        m_goDesc = t->sceneObject();
        // The description object is the template for the text items, so it is hidden and only its
        // copies are shown.
        m_goDesc->SetActive(false);
    }
}

void UserPrivacyUI::BindMemberProperty() {
    if (m_btnClose) m_btnClose->onClick.AddListener([this] { OnClickCloseBtn(); });
    if (m_btnAgree) m_btnAgree->onClick.AddListener([this] { OnClickAgreeBtn(); });
}

// The meaning of content depends on the platform: it is the agreement text itself in a mini game
// and a web address elsewhere.
void UserPrivacyUI::Init(const std::string& title, const std::string& content) {
    if (m_textTitle) m_textTitle->SetText(title);
    if (WebGLMiniGame::MiniGameLib::IsMiniGame()) {
        ShowMiniGamePrivacy(content);
    } else {
        ShowEngineGamePrivacy(content);
    }
}

// Cuts the text into blocks of at most SHOW_LINE_NUM lines, so that no single text item has to
// hold the whole agreement. If that constant were 20, 45 lines would give 45 / 20 + 1 = 3 blocks
// of 20, 20 and 5 lines. Empty content still gives one line and so one block.
std::vector<std::string> UserPrivacyUI::SplitBlocks(const std::string& content) {
    std::vector<std::string> lines;
    size_t start = 0;
    while (true) {
        const size_t end = content.find('\n', start);
        lines.push_back(content.substr(start, end == std::string::npos ? std::string::npos : end - start));
        if (end == std::string::npos) break;
        start = end + 1;
    }
    // The added one makes room for an incomplete last block and keeps i / SHOW_LINE_NUM inside the
    // vector for the last line.
    const size_t count = lines.size() / SHOW_LINE_NUM + 1;
    std::vector<std::string> blocks(count);
    for (size_t i = 0; i < lines.size(); ++i) blocks[i / SHOW_LINE_NUM] += lines[i] + "\n";
    return blocks;
}

void UserPrivacyUI::ShowMiniGamePrivacy(const std::string& content) {
    if (m_textContent) m_textContent->sceneObject()->SetActive(false);
    if (m_tfContentScrollView) m_tfContentScrollView->sceneObject()->SetActive(true);
    const std::vector<std::string> blocks = SplitBlocks(content);
    AdjustIconNum<UserPrivacyTextItem>(&m_textList, static_cast<int>(blocks.size()), m_tfContent ? m_tfContent.get() : transform(),
                                       m_goDesc.get());
    for (size_t i = 0; i < m_textList.size() && i < blocks.size(); ++i) {
        if (m_textList[i]) m_textList[i]->SetText(blocks[i]);
    }
}

void UserPrivacyUI::ShowEngineGamePrivacy(const std::string& url) {
    if (m_textContent) m_textContent->sceneObject()->SetActive(true);
    if (m_tfContentScrollView) m_tfContentScrollView->sceneObject()->SetActive(false);
    Engine::RectTransform* rect = m_textContent ? m_textContent->rectTransform() : nullptr;
    // Without the text area there is no rectangle to place the web view on, so none is opened.
    if (rect == nullptr) return;
    Engine::Vector3 corners[4];
    rect->GetWorldCorners(corners);
    // A canvas with a camera maps through it; an overlay canvas is in screen points already.
    const Engine::Camera* camera = canvas() ? canvas()->worldCamera<Engine::Camera>() : nullptr;
    if (camera) {
        for (auto& corner : corners) corner = camera->WorldToScreenPoint(corner);
    }
    const float left = corners[0].x, bottom = corners[0].y, right = corners[2].x, top = corners[2].y;
    // The web view takes margins from the screen edges, while the corners are measured from the
    // bottom left. On a 1080 by 1920 screen, an area from (90, 300) to (990, 1600) gives left 90,
    // top 320, right 90 and bottom 300.
    WukGame::DWebView::OpenWebView(static_cast<int32_t>(left), static_cast<int32_t>(Engine::Screen::height() - top),
                                   static_cast<int32_t>(Engine::Screen::width() - right), static_cast<int32_t>(bottom), url);
}

void UserPrivacyUI::Finish(bool agreed) {
    WukGame::DWebView::CloseWebView();
    LoginSys& login = LoginSys::Instance();
    // Must be read before the flag is cleared below. The notice is loaded after the first showing
    // whether or not the player agreed.
    if (login.IsFirstOpenUserPrivacy()) login.LoadNotify();
    // Only agreement is written; closing the window does not withdraw consent given earlier.
    if (agreed) login.SetAgreeUserPrivacy(true);
    login.SetFirstOpenUserPrivacy(false);
    if (agreed) {
        if (auto* e = GameEvent::Get<ILoginUI>()) e->SetAgreeUserPrivacy(true);
    }
    Close();
}

void UserPrivacyUI::OnClickCloseBtn() { Finish(false); }

void UserPrivacyUI::OnClickAgreeBtn() { Finish(true); }

void UserPrivacyUIController::RegUIMessage() {
    GameEvent::AddListener(ILoginUI_Event::ShowUserPrivacyUI(), this, &UserPrivacyUIController::ShowUserPrivacyUI);
}

void UserPrivacyUIController::ShowUserPrivacyUI(std::string title, std::string content) {
    UIManager* mgr = UISys::Mgr();
    if (mgr == nullptr) return;
    // The window is created asynchronously, so the lambda holds its own copies of both strings; it
    // may also receive null instead of a window.
    mgr->ShowWindowAsync<UserPrivacyUI>([title, content](UserPrivacyUI* ui) {
        if (ui) ui->Init(title, content);
    }, false, false);
}

}  // namespace KyvGame
