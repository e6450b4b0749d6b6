/*
 * Declares the role creation window and the static name check that the rename window shares.
 * Callers need no open window for CheckRoleName or GetStringLength, since both are static and pass
 * straight to LoginShareData.
 */
#pragma once

#include <string>

#include "engine/ui/InputField.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "ui/framework/UIWindow.h"

namespace KyvGame {

// Role creation: body type, a typed or random name, commit.
class InputRoleNameUI : public UIWindow {
public:
    // ChangeNameUI declares its own enum with the same values; they go to the server as numbers,
    // so the two must stay equal.
    enum RoleBodyType : int32_t { ROLE_BODY_NONE = 0, ROLE_BODY_MALE = 1, ROLE_BODY_FEMALE = 2 };

    void ScriptGenerator() override;
    void BindMemberProperty() override;
    void RegisterEvent() override;
    void OnCreate() override;

    void OnClickRandomNameBtn();
    void OnToggleManChange(bool isOn);
    void OnToggleFemaleChange(bool isOn);
    void OnClickCommitBtn();
    void UpdateRandomName(std::string name);

    static bool CheckRoleName(const std::string& name, bool showTips);
    static int32_t GetStringLength(const std::string& text);

    RoleBodyType SelectBodyType() const { return m_selectBodyType; }

    Engine::Ref<Engine::InputField> m_inputName;
    Engine::Ref<Engine::Text> m_textInput;
    Engine::Ref<Engine::Button> m_btnRandomName;
    Engine::Ref<Engine::ToggleGroup> m_groupBodyType;
    Engine::Ref<Engine::Toggle> m_toggleMan;
    Engine::Ref<Engine::Toggle> m_toggleFemale;
    Engine::Ref<Engine::Button> m_btnCommit;

private:
    void Select(RoleBodyType type, bool isOn);
    void ShowToggles();

    // Stays ROLE_BODY_NONE until OnCreate selects male.
    RoleBodyType m_selectBodyType = ROLE_BODY_NONE;
};

}  // namespace KyvGame
