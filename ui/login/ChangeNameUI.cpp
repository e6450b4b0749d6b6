/*
 * Drives the rename window: it shows the role's current name and body type, works out what a
 * change costs, and sends the new pair to the server. ScriptGenerator fills the control references
 * that BindMemberProperty then attaches listeners to, so they must run in that order. The toggles
 * write m_selectSex, which both the random-name request and the rename request read; a random name
 * comes back through the UpdateRandomName event. OK runs the name, permission and price checks
 * before RoleRenameReq, and RoleRenameRes closes the window only when the reply reports no error.
 */
#include "ui/login/ChangeNameUI.h"

#include "config/mgr/ItemConfigMgr.h"
#include "config/mgr/ParamConfigMgr.h"
#include "core/events/GameEvent.h"
#include "core/events/schema/UIEventsAToH.h"
#include "core/events/schema/UIEventsHToZ.h"
#include "core/services/BaseConfigInfo.h"
#include "core/services/CoreHooks.h"
#include "core/text/TextConfigMgr.h"
#include "core/util/WukUtil.h"
#include "net/game/GameClient.h"
#include "net/game/ProtoUtil.h"
#include "protocol/package/CSPkg.h"
#include "protocol/schema/Constants.h"
#include "protocol/schema/catalogue.h"
#include "session/datacenter/DataCenterSys.h"
#include "session/login/LoginHooks.h"
#include "session/login/LoginShareData.h"
#include "session/player/ActorHelper.h"
#include "session/player/PlayerData.h"
#include "session/player/SessionNetUtil.h"
#include "ui/login/InputRoleNameUI.h"
#include "ui/login/LoginScreenHooks.h"

namespace KyvGame {

namespace {

// Tolerates a missing control, so callers can pass Ref.get() without testing it first.
void SetActive(Engine::Component* c, bool active) {
    if (c && c->sceneObject()) c->sceneObject()->SetActive(active);
}

int32_t Param(int32_t id) { return ParamConfigMgr::Instance().GetIntParam(id); }

}  // namespace

void ChangeNameUI::ScriptGenerator() {
    // The paths must match the window template. Nesting matters to UpdateCost: m_imgCost sits
    // under m_textCost, which sits under m_btnOK, so hiding a parent hides its children too.
    m_btnClose = FindChildComponent<Engine::Button>("bkg/m_btnClose");
    m_toggleMan = FindChildComponent<Engine::Toggle>("bkg/m_toggleMan");
    m_toggleFemale = FindChildComponent<Engine::Toggle>("bkg/m_toggleFemale");
    m_inputNode = FindChildComponent<Engine::InputField>("bkg/m_inputNode");
    m_textInput = FindChildComponent<Engine::Text>("bkg/m_inputNode/m_textInput");
    m_btnRandom = FindChildComponent<Engine::Button>("bkg/m_btnRandom");
    m_btnOK = FindChildComponent<Engine::Button>("bkg/m_btnOK");
    m_textDisplay = FindChildComponent<Engine::Text>("bkg/m_btnOK/m_textDisplay");
    m_textCost = FindChildComponent<Engine::Text>("bkg/m_btnOK/m_textCost");
    m_imgCost = FindChildComponent<Engine::Image>("bkg/m_btnOK/m_textCost/m_imgCost");
    m_textTips = FindChildComponent<Engine::Text>("bkg/m_textTips");
    m_imgTips = FindChildComponent<Engine::Image>("bkg/m_imgTips");
}

void ChangeNameUI::BindMemberProperty() {
    if (m_btnClose) m_btnClose->onClick.AddListener([this] { Close(); });
    if (m_btnRandom) m_btnRandom->onClick.AddListener([this] { OnClickRandomBtn(); });
    if (m_btnOK) m_btnOK->onClick.AddListener([this] { OnClickOKBtn(); });
    if (m_toggleMan) m_toggleMan->onValueChanged.AddListener([this](bool on) { OnToggleManChange(on); });
    if (m_toggleFemale) m_toggleFemale->onValueChanged.AddListener([this](bool on) { OnToggleFemaleChange(on); });
}

void ChangeNameUI::RegisterEvent() { AddUIEvent(ILoginUI_Event::UpdateRandomName(), this, &ChangeNameUI::UpdateRandomName); }

void ChangeNameUI::OnCreate() {
    // The button stays hidden for the life of the window; OnDestroy is the counterpart that brings
    // it back.
    if (auto* head = GameEvent::Get<IHeadSettingUI>()) head->ShowGameClubButton(false);
    const PlayerData* player = DataCenterSys::Instance().CurPlayerData();
    // A stored BodyType of 0 becomes ROLE_BODY_NONE: neither toggle lights, and a rename sends 0
    // unless the user picks one. Male is the fallback only when there is no player data.
    m_selectSex = player != nullptr ? static_cast<RoleBodyType>(player->BodyType) : ROLE_BODY_MALE;
    ShowToggles();
    if (m_inputNode && player) m_inputNode->SetTextWithoutNotify(player->roleName);
    UpdateCost();
}

void ChangeNameUI::OnDestroy() {
    if (auto* head = GameEvent::Get<IHeadSettingUI>()) head->ShowGameClubButton(true);
}

// Puts the window in one of three states: tips without an OK button, OK with m_textDisplay, or OK
// with a cost. Items and parameters are read at the moment of the call, so a later change shows
// only after another call.
void ChangeNameUI::UpdateCost() {
    const PlayerData* player = DataCenterSys::Instance().CurPlayerData();
    // The null test must come first, since the code below this block dereferences player.
    if (player == nullptr || !ActorHelper::CheckCanChangeName(false)) {
        SetActive(m_textTips.get(), true);
        SetActive(m_imgTips.get(), true);
        SetActive(m_btnOK.get(), false);
        return;
    }
    SetActive(m_textTips.get(), false);
    SetActive(m_imgTips.get(), false);
    SetActive(m_btnOK.get(), true);
    if (player->ChangeInfoCount == 0) {
        SetActive(m_textDisplay.get(), true);
        SetActive(m_textCost.get(), false);
        return;
    }
    SetActive(m_textDisplay.get(), false);
    SetActive(m_textCost.get(), true);
    const int32_t itemId = Param(kChangeInfoItemID);
    std::string icon;
    if (itemId != 0 && player->GetItemCountByItemId(static_cast<uint32_t>(itemId)) >= 1) {
        // The text is blanked rather than hidden because the icon is its child and would vanish
        // with it.
        if (m_textCost) m_textCost->SetText("");
        if (const ResDef::GoodsConfig* goods = ItemConfigMgr::Instance().GetGoodsConfig(static_cast<uint32_t>(itemId))) {
            icon = goods->IconName_Man;
        }
    } else {
        if (m_textCost) m_textCost->SetText(std::to_string(Param(kChangeInfoMoney)));
        if (LoginScreenHooks::CurrencyIconName) icon = LoginScreenHooks::CurrencyIconName(Param(kChangeInfoMoneyType));
    }
    // An empty icon name, from a missing goods row or an unset CurrencyIconName hook, leaves the
    // sprite as it was.
    if (m_imgCost && !icon.empty() && LoginScreenHooks::SetSprite) LoginScreenHooks::SetSprite(*m_imgCost, icon);
}

void ChangeNameUI::Select(RoleBodyType type, bool isOn) {
    // An off notice keeps the selection and the redraw undoes the click: with male selected,
    // switching male off leaves m_selectSex at 1 and ShowToggles lights male again.
    if (isOn) m_selectSex = type;
    ShowToggles();
}

void ChangeNameUI::OnToggleManChange(bool isOn) { Select(ROLE_BODY_MALE, isOn); }
void ChangeNameUI::OnToggleFemaleChange(bool isOn) { Select(ROLE_BODY_FEMALE, isOn); }

void ChangeNameUI::ShowToggles() {
    // Setting the toggles without notice keeps this redraw from calling Select again through the
    // listeners.
    if (m_toggleMan) m_toggleMan->SetIsOnWithoutNotify(m_selectSex == ROLE_BODY_MALE);
    if (m_toggleFemale) m_toggleFemale->SetIsOnWithoutNotify(m_selectSex == ROLE_BODY_FEMALE);
}

void ChangeNameUI::OnClickRandomBtn() {
    using WukGame::LocalAreaType;
    const LocalAreaType area = WukGame::BaseConfigInfo::LocalAreaType;
    if (area == LocalAreaType::JP || area == LocalAreaType::VN) return;
    LoginShareData::Instance().ReqRandomName(m_selectSex);
}

void ChangeNameUI::OnClickOKBtn() {
    const std::string name = m_inputNode ? m_inputNode->text() : std::string();
    // The name is checked first, so a bad name stops here before the permission and price checks
    // run.
    if (!InputRoleNameUI::CheckRoleName(name, true)) return;
    if (!ActorHelper::CheckCanChangeName(true)) return;
    // The price is checked also when a rename item is shown: the server sets the charge.
    const PlayerData* player = DataCenterSys::Instance().CurPlayerData();
    // The price is raised to at least 0 before the unsigned cast; a parameter of -1 would
    // otherwise turn into 4294967295.
    if (player && player->RoleRenameCount != 0 &&
        !ActorHelper::CheckCurrencyEnough(Param(kChangeInfoMoneyType), static_cast<uint32_t>(std::max(Param(kChangeInfoMoney), 0)), true)) {
        return;
    }
    RoleRenameReq(name);
}

void ChangeNameUI::UpdateRandomName(std::string name) {
    if (m_inputNode) m_inputNode->SetText(name);
}

void ChangeNameUI::RoleRenameReq(const std::string& roleName) {
    auto pkg = ProtoUtil::BuildCSMsg(net::netMacros::CS_CMD_CHANGE_INFO_REQ);
    if (!pkg) return;
    net::CSChangeInfoReq& req = *pkg->Body->ChangeInfoReq();
    req.RoleName = roleName;
    req.Sex = static_cast<uint8_t>(m_selectSex);
    // A set hook takes over the message and no reply callback is attached, so RoleRenameRes does
    // not follow from this branch.
    if (LoginHooks::SendMsg) {
        LoginHooks::SendMsg(*pkg, net::netMacros::CS_CMD_CHANGE_INFO_RES);
        return;
    }
    // The reply can arrive after the window is gone. The token is tested before IsDestroyed,
    // because that call already needs a living object.
    std::weak_ptr<const void> alive = LivenessToken();
    GameClient::Instance().SendCSMsg(*pkg, net::netMacros::CS_CMD_CHANGE_INFO_RES,
                                     CSMsgDelegate::Callable(this, [this, alive](CSMsgResult r, const net::CSPkg* p) {
                                         if (!alive.expired() && !IsDestroyed()) RoleRenameRes(r, p);
                                     }),
                                     true);
}

void ChangeNameUI::RoleRenameRes(CSMsgResult result, const net::CSPkg* pkg) {
    if (WukUtil::CheckHaveError(result, pkg, "CSChangeInfoRes")) return;
    const net::CSChangeInfoRes* res = pkg->Body ? pkg->Body->ChangeInfoRes() : nullptr;
    if (res == nullptr) return;
    // A result that produced a tip leaves the window open, so the user can correct the name and
    // try again.
    if (ShowResultTip(res->Result)) return;
    Close();
    CoreHooks::ShowTip(G::R(20330002));
}

}  // namespace KyvGame
