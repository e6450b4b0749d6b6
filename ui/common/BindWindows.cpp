/*
 * Drives three windows: one offers a reward for binding the account, one shows the phone-binding
 * reward, and one takes a phone number and its code. In each, ScriptGenerator finds the nodes,
 * BindMemberProperty hangs click handlers on them, RegisterEvent subscribes to changes and
 * OnCreate draws the first view, so the lookups have to come before the rest. The windows hold
 * little state of their own: they read the session's binding modules and redraw when an event
 * reports a change. Clicks send requests through a module or the platform library, and the outcome
 * arrives later as an event or callback.
 */
#include "ui/common/BindWindows.h"

#include "core/app/DLogger.h"
#include "core/events/schema/UIEventsAToH.h"
#include "core/services/CoreHooks.h"
#include "core/services/DJson.h"
#include "platform/DWukLib.h"
#include "platform/SDKCallback.h"
#include "platform/SDKLib.h"
#include "session/datacenter/DataCenterSys.h"
#include "session/login/AccountAuthMgr.h"
#include "session/login/WorldDirMgr.h"
#include "session/player/BindRewardMgrs.h"
#include "session/player/PlayerData.h"
#include "ui/common/CommonWidgetHooks.h"
#include "ui/common/RewardItem.h"
#include "ui/common/WidgetUtil.h"
#include "ui/framework/UIManager.h"
#include "ui/framework/kit/UISpriteHelper.h"

namespace KyvGame {

// ---- BindAccountActUI

void BindAccountActUI::ScriptGenerator() {
    m_tfContent = FindChild("Center/Reward/RewardList/Viewport/m_tfContent");
    m_itemReward = WidgetUtil::ObjectAt(*this, "Center/Reward/RewardList/Viewport/m_tfContent/m_itemReward");
    m_btnGet = FindChildComponent<Engine::Button>("Bottom/m_btnGet");
    m_btnClose = FindChildComponent<Engine::Button>("Bottom/m_btnClose");
    m_btnBind = FindChildComponent<Engine::Button>("Bottom/m_btnBind");
}

void BindAccountActUI::BindMemberProperty() {
    // The template lies inside the visible list, so it is hidden until Refresh hands it to
    // AdjustIconNum; left active, it could show as an unfilled entry even with no rewards.
    if (m_itemReward) m_itemReward->SetActive(false);
    if (m_btnGet) {
        // The window closes as soon as the claim is sent, without waiting for the server's answer.
        m_btnGet->onClick.AddListener([this] {
            BindAccountActNetMgr::Instance().ReqGetBindActAward();
            Close();
        });
    }
    if (m_btnClose) m_btnClose->onClick.AddListener([this] { Close(); });
    if (m_btnBind) {
        m_btnBind->onClick.AddListener([] {
            WukGame::DWukLib::DealMessage(static_cast<int32_t>(WukGame::PLATFORM_DEAL_TYPE::PDTUserCenter), R"({"IsBind":1})");
        });
    }
}

void BindAccountActUI::RegisterEvent() {
    // The SDK's word that the account is bound arrives while the window is open.
    AddUIEvent(IBindAccountActUI_Event::RefreshBindAccountActUI(), this, &BindAccountActUI::Refresh);
}

void BindAccountActUI::OnCreate() { Refresh(); }

// Runs on creation and again on each event, so it sets every button both ways instead of relying
// on the prefab's state. Unbound and unclaimed shows only Bind; bound shows only Get; claimed
// greys Get and closes.
void BindAccountActUI::Refresh() {
    const BindAccountActNetMgr& module = BindAccountActNetMgr::Instance();
    auto rewards = RewardItem::KnownRewards(module.BindActAwardList(), "BindAccountActUI");
    if (m_itemReward) AdjustIconNum<RewardItemEx>(&m_awardItem, static_cast<int>(rewards.size()), m_tfContent, m_itemReward);
    // Both sizes bound the loop, because without a template m_awardItem is not adjusted to the
    // number of rewards.
    for (size_t i = 0; i < m_awardItem.size() && i < rewards.size(); ++i) {
        RewardItemEx* item = m_awardItem[i];
        if (item == nullptr) continue;
        item->InitItem(rewards[i].get());
        item->ActiveNum(true);
        // The handler takes its data from the item that was clicked. The rewards vector ends with
        // this call, so a captured element would dangle by the time of a click.
        item->SetCallBack([](RewardItemEx* self) {
            const BootyBaseShowData data = self->Data();
            BootyHelper::CommonClickFunc(&data, 0);
        });
    }
    const bool claimed = module.IsGetAwasrd();
    // A claim counts even if BindSuccess is false, so Bind is not offered again after the reward
    // was taken.
    const bool canGet = claimed || module.BindSuccess();
    WidgetUtil::SetActive(m_btnGet, canGet);
    WidgetUtil::SetActive(m_btnBind, !canGet);
    WukGame::UISpriteHelper::SetGray(m_btnGet, claimed);
    if (claimed) Close();
}

// ---- BindPhoneUI

void BindPhoneUI::ScriptGenerator() {
    m_rectContainer = FindChildComponent<Engine::RectTransform>("m_rectContainer");
    m_textRuleContent = FindChildComponent<Engine::Text>("m_rectContainer/bg/m_textRuleContent");
    m_tfRewardRoot = FindChild("m_rectContainer/bg/ScrollView/Viewport/m_tfRewardRoot");
    m_itemReward = WidgetUtil::ObjectAt(*this, "m_rectContainer/bg/ScrollView/Viewport/m_tfRewardRoot/m_itemReward");
    m_btnClose = FindChildComponent<Engine::Button>("m_rectContainer/m_btnClose");
    m_btnReceiveAll = FindChildComponent<Engine::Button>("m_rectContainer/m_btnReceiveAll");
    m_btnMobileBind = FindChildComponent<Engine::Button>("m_rectContainer/m_btnMobileBind");
    // The claim button is greyed through its own image, which is a component of the button's node
    // and so needs no path.
    if (m_btnReceiveAll) m_imgReceiveAll = ComponentOf<Engine::Image>(m_btnReceiveAll);
}

void BindPhoneUI::BindMemberProperty() {
    if (m_itemReward) m_itemReward->SetActive(false);
    if (m_btnClose) m_btnClose->onClick.AddListener([this] { Close(); });
    if (m_btnReceiveAll) m_btnReceiveAll->onClick.AddListener([] { BindPhoneNetMgr::Instance().CSMobileBindAwardReq(); });
    if (m_btnMobileBind) {
        m_btnMobileBind->onClick.AddListener([this] {
            if (UIManager* mgr = UIMgr()) mgr->ShowWindowAsync<BindPhoneInputUI>(nullptr, false, true);
        });
    }
}

void BindPhoneUI::RegisterEvent() { AddUIEvent(IBindPhoneUI_Event::UpdateBindPhoneData(), this, &BindPhoneUI::RefreshBtnNode); }

// Rewards and rule text are filled in once here; the later event refreshes only the buttons.
// Without a configuration the list is empty and the rule text keeps what the prefab holds.
void BindPhoneUI::OnCreate() {
    BindPhoneDataMgr& module = BindPhoneDataMgr::Instance();
    const net::CSMobileBindCfg* cfg = module.MobileBindCfg();
    std::vector<std::unique_ptr<BootyBaseShowData>> rewards;
    if (cfg) rewards = RewardItem::KnownRewards(cfg->Award, "BindPhoneUI");
    if (m_itemReward) AdjustIconNum<RewardItem>(&m_rewardItemList, static_cast<int>(rewards.size()), m_tfRewardRoot, m_itemReward);
    for (size_t i = 0; i < m_rewardItemList.size() && i < rewards.size(); ++i) {
        if (RewardItem* item = m_rewardItemList[i]) item->InitItem(rewards[i].get(), true);
    }
    RefreshBtnNode();
    // The click is reported only while the red dot is showing, so opening the page again without
    // it sends nothing.
    if (module.IsShowRedDot) BindPhoneNetMgr::Instance().CSMobileBindClickReq();
    if (cfg && m_textRuleContent) m_textRuleContent->SetText(cfg->Desc);
}

// A BindTime of 0 means no phone is bound. With 1700000000 and the reward not yet received, the
// claim button shows in colour; once it is received, the button stays visible but turns grey.
void BindPhoneUI::RefreshBtnNode() {
    const BindPhoneDataMgr& module = BindPhoneDataMgr::Instance();
    const bool bound = module.BindTime != 0;
    WidgetUtil::SetActive(m_btnMobileBind, !bound);
    WidgetUtil::SetActive(m_btnReceiveAll, bound);
    WukGame::UISpriteHelper::SetGray(m_imgReceiveAll, !bound || module.IsReceivedReward);
}

// ---- BindPhoneInputUI

void BindPhoneInputUI::ScriptGenerator() {
    m_btnClose = FindChildComponent<Engine::Button>("bkg/m_btnClose");
    m_inputMobileNumber = FindChildComponent<Engine::InputField>("bkg/m_inputMobileNumber");
    m_textPhoneInput = FindChildComponent<Engine::Text>("bkg/m_inputMobileNumber/m_textPhoneInput");
    m_inputVerificationCode = FindChildComponent<Engine::InputField>("bkg/m_inputVerificationCode");
    m_textAuthCodeInput = FindChildComponent<Engine::Text>("bkg/m_inputVerificationCode/m_textAuthCodeInput");
    m_btnConfirm = FindChildComponent<Engine::Button>("bkg/m_btnConfirm");
    m_btnSendCode = FindChildComponent<Engine::Button>("bkg/m_btnSendCode");
    m_textSendCodeTip = FindChildComponent<Engine::Text>("bkg/m_btnSendCode/m_textSendCodeTip");
}

void BindPhoneInputUI::BindMemberProperty() {
    if (m_btnClose) m_btnClose->onClick.AddListener([this] { Close(); });
    if (m_btnSendCode) m_btnSendCode->onClick.AddListener([this] { OnClickSendCodeBtn(); });
    if (m_btnConfirm) m_btnConfirm->onClick.AddListener([this] { OnClickConfirmBtn(); });
}

void BindPhoneInputUI::RegisterEvent() {
    AddUIEvent(IBindPhoneUI_Event::UpdateCountDown(), this, &BindPhoneInputUI::RefreshSendCodeTip);
    // The SDK action is static and can outlive this window, so the handler checks the liveness
    // token before it touches any member through this. The token is captured by value; the order
    // of the two tests matters, since IsDestroyed itself needs a living object.
    std::weak_ptr<const void> alive = LivenessToken();
    m_bindResultToken = WukGame::SDKCallback::IphoneSuccessAction.Add([this, alive](const std::string& json) {
        if (!alive.expired() && !IsDestroyed()) OnPhoneBindResult(json);
    });
}

// The countdown lives in the module, not in the form, so a form reopened halfway through a wait
// shows the seconds that remain.
void BindPhoneInputUI::OnCreate() { RefreshSendCodeTip(BindPhoneDataMgr::Instance().RecoverTime); }

void BindPhoneInputUI::OnDestroy() {
    // The action holds the handler until it is removed by its token, so the token from
    // RegisterEvent must be kept until here.
    WukGame::SDKCallback::IphoneSuccessAction.Remove(m_bindResultToken);
    m_bindResultToken = 0;
}

// Gets the remaining seconds: 60 gives the waiting text with 60 filled in, while 0 or less gives
// the text that invites a new request.
void BindPhoneInputUI::RefreshSendCodeTip(int32_t recoverTime) {
    if (m_textSendCodeTip == nullptr) return;
    m_textSendCodeTip->SetText(recoverTime < 1 ? CommonWidgetHooks::Text(kSendCodeAgain)
                                               : CommonWidgetHooks::Text(kSendCodeWait, recoverTime));
}

void BindPhoneInputUI::OnClickSendCodeBtn() {
    BindPhoneDataMgr& module = BindPhoneDataMgr::Instance();
    // The wait is checked before the number, so a click during the countdown gives the waiting tip
    // even if the field is empty.
    if (module.IsRecovering) {
        CoreHooks::ShowTip(CommonWidgetHooks::Text(kStillWaiting));
        return;
    }
    const std::string mobile = m_inputMobileNumber ? m_inputMobileNumber->text() : std::string();
    if (mobile.empty()) {
        CoreHooks::ShowTip(CommonWidgetHooks::Text(kNoNumber));
        return;
    }
    WukGame::DWukLib::SendCode(mobile);
    // The countdown begins with the request itself, whatever becomes of it. The full time is set
    // before the timer starts, and the label is drawn by hand because the first tick comes only
    // later.
    module.RecoverTime = BindPhoneDataMgr::kRecoverSeconds;
    module.StartTimer();
    RefreshSendCodeTip(module.RecoverTime);
}

void BindPhoneInputUI::OnClickConfirmBtn() {
    const std::string code = m_inputVerificationCode ? m_inputVerificationCode->text() : std::string();
    const std::string mobile = m_inputMobileNumber ? m_inputMobileNumber->text() : std::string();
    // With both fields empty, only the missing code is reported; the number is looked at once a
    // code is there.
    if (code.empty()) {
        CoreHooks::ShowTip(CommonWidgetHooks::Text(kNoCode));
        return;
    }
    if (mobile.empty()) {
        CoreHooks::ShowTip(CommonWidgetHooks::Text(kNoNumber));
        return;
    }
    // The request needs the world, the role, the callback address from the configuration and the
    // account. If one is absent, nothing is sent and no tip appears. The form stays open after
    // sending, until OnPhoneBindResult hears of success.
    const WorldInfo* world = WorldDirMgr::Instance().GetSelectWorldInfo();
    const PlayerData* player = DataCenterSys::HasInstance() ? DataCenterSys::Instance().CurPlayerData() : nullptr;
    const net::CSMobileBindCfg* cfg = BindPhoneDataMgr::Instance().MobileBindCfg();
    const auto& account = AccountAuthMgr::Instance().CurrAuthAccount();
    if (world == nullptr || player == nullptr || cfg == nullptr || account == nullptr) return;
    WukGame::DWukLib::BindPhone(mobile, code, std::to_string(WorldDirMgr::Instance().SelectWorldId()),
                                std::to_string(player->roleid), cfg->Url, std::to_string(account->uin));
}

// Closes the form on a ret of 0 and otherwise shows info, if there is any. For example, ret 3 with
// info "wrong code" shows that text and leaves the form open for another try.
void BindPhoneInputUI::OnPhoneBindResult(const std::string& json) {
    WukGame::DJsonDataPtr data = WukGame::DJson::Deserialize(json);
    if (!data || !data->IsTableType()) {
        DLogger::Warning("parse json failed: {0}", json);
        return;
    }
    try {
        // An answer without ret says nothing about the outcome, so it is dropped without a tip or
        // a log entry.
        if (!data->ContainsKey("ret")) return;
        if (data->GetIntDataByKey("ret") == 0) {
            Close();
            return;
        }
        if (std::optional<std::string> info = data->GetStringDataByKey("info"); info && !info->empty()) CoreHooks::ShowTip(*info);
    } catch (const WukGame::DJsonTypeError& e) {
        DLogger::Warning("parse json failed: {0}", e.what());
    }
}

}  // namespace KyvGame
