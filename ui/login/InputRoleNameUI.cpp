/*
 * Runs the role creation window: the player picks a body type, types or receives a name, and
 * commits both. Opening the window and switching on a toggle each ask LoginShareData for a random
 * name of the selected body type, and the answer arrives through the UpdateRandomName event.
 * Commit checks the name before asking LoginShareData to create the role, so this class sends
 * nothing itself.
 */
#include "ui/login/InputRoleNameUI.h"

#include "core/events/schema/UIEventsHToZ.h"
#include "core/services/BaseConfigInfo.h"
#include "core/text/LocalizationManager.h"
#include "session/login/LoginShareData.h"

namespace KyvGame {

void InputRoleNameUI::ScriptGenerator() {
    m_inputName = FindChildComponent<Engine::InputField>("m_inputName");
    m_textInput = FindChildComponent<Engine::Text>("m_inputName/m_textInput");
    m_btnRandomName = FindChildComponent<Engine::Button>("m_btnRandomName");
    m_groupBodyType = FindChildComponent<Engine::ToggleGroup>("m_groupBodyType");
    m_toggleMan = FindChildComponent<Engine::Toggle>("m_groupBodyType/m_toggleMan");
    m_toggleFemale = FindChildComponent<Engine::Toggle>("m_groupBodyType/m_toggleFemale");
    m_btnCommit = FindChildComponent<Engine::Button>("m_btnCommit");
}

void InputRoleNameUI::BindMemberProperty() {
    if (m_btnRandomName) m_btnRandomName->onClick.AddListener([this] { OnClickRandomNameBtn(); });
    if (m_btnCommit) m_btnCommit->onClick.AddListener([this] { OnClickCommitBtn(); });
    if (m_toggleMan) m_toggleMan->onValueChanged.AddListener([this](bool on) { OnToggleManChange(on); });
    if (m_toggleFemale) m_toggleFemale->onValueChanged.AddListener([this](bool on) { OnToggleFemaleChange(on); });
}

void InputRoleNameUI::RegisterEvent() { AddUIEvent(ILoginUI_Event::UpdateRandomName(), this, &InputRoleNameUI::UpdateRandomName); }

void InputRoleNameUI::OnCreate() {
    using Lang = LocalizationManager::ResLanguageType;
    const Lang lang = LocalizationManager::Instance().CurrentLanguageType();
    // The button goes by the text language while OnClickRandomNameBtn goes by the area. With
    // Korean texts the button is hidden, yet the first name is still requested unless the area is
    // JP or VN.
    const bool hideRandom = lang == Lang::RES_LANGUAGE_TYPE_KR || lang == Lang::RES_LANGUAGE_TYPE_JP ||
                            lang == Lang::RES_LANGUAGE_TYPE_VN;
    if (m_btnRandomName) m_btnRandomName->sceneObject()->SetActive(!hideRandom);
    // Must precede the request below, which carries the body type; the member starts as
    // ROLE_BODY_NONE.
    m_selectBodyType = ROLE_BODY_MALE;
    OnClickRandomNameBtn();
    ShowToggles();
}

void InputRoleNameUI::OnClickRandomNameBtn() {
    using WukGame::LocalAreaType;
    const LocalAreaType area = WukGame::BaseConfigInfo::LocalAreaType;
    if (area == LocalAreaType::JP || area == LocalAreaType::VN) return;
    LoginShareData::Instance().ReqRandomName(m_selectBodyType);
}

// Only the toggle being switched on acts: the off notice of the one left would otherwise select its
// body type again.
void InputRoleNameUI::Select(RoleBodyType type, bool isOn) {
    if (!isOn) return;
    m_selectBodyType = type;
    // The answer overwrites the input field, so switching body type also replaces a name already
    // typed.
    OnClickRandomNameBtn();
    ShowToggles();
}

void InputRoleNameUI::OnToggleManChange(bool isOn) { Select(ROLE_BODY_MALE, isOn); }
void InputRoleNameUI::OnToggleFemaleChange(bool isOn) { Select(ROLE_BODY_FEMALE, isOn); }

void InputRoleNameUI::ShowToggles() {
    // Set without notice, as a normal set would call Select again and send another name request.
    if (m_toggleMan) m_toggleMan->SetIsOnWithoutNotify(m_selectBodyType == ROLE_BODY_MALE);
    if (m_toggleFemale) m_toggleFemale->SetIsOnWithoutNotify(m_selectBodyType == ROLE_BODY_FEMALE);
}

void InputRoleNameUI::OnClickCommitBtn() {
    // A missing input field counts as an empty name and goes through the same check.
    const std::string name = m_inputName ? m_inputName->text() : std::string();
    if (CheckRoleName(name, true)) LoginShareData::Instance().RequestCreate(m_selectBodyType, name);
}

void InputRoleNameUI::UpdateRandomName(std::string name) {
    if (m_inputName) m_inputName->SetText(name);
}

// Forwards to LoginShareData so that role creation and ChangeNameUI apply the same name rules.
bool InputRoleNameUI::CheckRoleName(const std::string& name, bool showTips) { return LoginShareData::CheckRoleName(name, showTips); }

int32_t InputRoleNameUI::GetStringLength(const std::string& text) { return LoginShareData::GetStringLength(text); }

}  // namespace KyvGame
