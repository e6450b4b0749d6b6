#pragma once

#include <string>
#include <vector>

#include "core/events/EventOwner.h"
#include "engine/ui/Text.h"
#include "ui/framework/UIListWidgets.h"
#include "ui/framework/UISys.h"
#include "ui/framework/UIWindow.h"
#include "ui/framework/kit/WukText.h"

namespace KyvGame {

// One block of lines of the mini-game build's privacy text.
class UserPrivacyTextItem : public UIEventItem<UserPrivacyTextItem> {
public:
    void ScriptGenerator() override;
    void SetText(const std::string& str);

    Engine::Ref<WukGame::WukText> m_text;
};

// The user agreement or privacy policy: the page's text in the mini-game build, the page's address in
// the platform web view over the content area elsewhere.
class UserPrivacyUI : public UIWindow {
public:
    static constexpr int SHOW_LINE_NUM = 15;

    void ScriptGenerator() override;
    void BindMemberProperty() override;

    void Init(const std::string& title, const std::string& content);
    void ShowMiniGamePrivacy(const std::string& content);
    void ShowEngineGamePrivacy(const std::string& url);
    void OnClickCloseBtn();
    void OnClickAgreeBtn();

    // The text of each block: every SHOW_LINE_NUM lines of the content, each followed by "\n".
    static std::vector<std::string> SplitBlocks(const std::string& content);

    const std::vector<UserPrivacyTextItem*>& TextList() const { return m_textList; }

    Engine::Ref<Engine::Text> m_textTitle;
    Engine::Ref<Engine::Button> m_btnClose;
    Engine::Ref<Engine::Button> m_btnAgree;
    Engine::Ref<Engine::Text> m_textContent;
    Engine::Ref<Engine::Transform> m_tfContentScrollView;
    Engine::Ref<Engine::Transform> m_tfContent;
    Engine::Ref<Engine::SceneObject> m_goDesc;

private:
    void Finish(bool agreed);

    std::vector<UserPrivacyTextItem*> m_textList;
};

// Opens the privacy window when the login system has fetched a page.
class UserPrivacyUIController : public IUiController, public EventOwner {
public:
    void RegUIMessage() override;

private:
    void ShowUserPrivacyUI(std::string title, std::string content);
};

}  // namespace KyvGame
