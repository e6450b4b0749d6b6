/*
 * Declares the rename window, whose state beyond its control references is the chosen body type.
 * The On... handlers change that choice or start a request, and RoleRenameReq and RoleRenameRes
 * form the two halves of the server exchange. Control references stay empty until ScriptGenerator
 * has run.
 */
#pragma once

#include <string>

#include "core/util/CSMsgResult.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "ui/framework/UIWindow.h"

namespace net {
class CSPkg;
}

namespace KyvGame {

// Changes the logged-in role's name and body type: free the first time, then for a price or a rename
// item, a few times a day.
class ChangeNameUI : public UIWindow {
public:
    enum RoleBodyType : int32_t { ROLE_BODY_NONE = 0, ROLE_BODY_MALE = 1, ROLE_BODY_FEMALE = 2 };
    // These three are ids to look up through ParamConfigMgr, not values: 128 is the key of the
    // price, not a price of 128.
    static constexpr int32_t kChangeInfoMoney = 128;
    static constexpr int32_t kChangeInfoMoneyType = 129;
    static constexpr int32_t kChangeInfoItemID = 130;

    void ScriptGenerator() override;
    void BindMemberProperty() override;
    void RegisterEvent() override;
    void OnCreate() override;
    void OnDestroy() override;

    void UpdateCost();
    void OnToggleManChange(bool isOn);
    void OnToggleFemaleChange(bool isOn);
    void OnClickRandomBtn();
    void OnClickOKBtn();
    void UpdateRandomName(std::string name);
    void RoleRenameReq(const std::string& roleName);
    void RoleRenameRes(CSMsgResult result, const net::CSPkg* pkg);

    RoleBodyType SelectSex() const { return m_selectSex; }

    Engine::Ref<Engine::Button> m_btnClose;
    Engine::Ref<Engine::Toggle> m_toggleMan;
    Engine::Ref<Engine::Toggle> m_toggleFemale;
    Engine::Ref<Engine::InputField> m_inputNode;
    Engine::Ref<Engine::Text> m_textInput;
    Engine::Ref<Engine::Button> m_btnRandom;
    Engine::Ref<Engine::Button> m_btnOK;
    Engine::Ref<Engine::Text> m_textDisplay;
    Engine::Ref<Engine::Text> m_textCost;
    Engine::Ref<Engine::Image> m_imgCost;
    Engine::Ref<Engine::Text> m_textTips;
    Engine::Ref<Engine::Image> m_imgTips;

private:
    void Select(RoleBodyType type, bool isOn);
    void ShowToggles();

    // Male holds only until OnCreate, which overwrites it with the player's own body type when
    // there is one.
    RoleBodyType m_selectSex = ROLE_BODY_MALE;
};

}  // namespace KyvGame
