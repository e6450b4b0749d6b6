/*
 * Sends the settings requests, handles their answers and posts feedback over HTTP. Each game
 * request names its response command and handler when it is sent, while the settings push is
 * registered once in Init. Answers go through a shared check that shows the error, so a handler
 * acts only on success. Feedback bypasses the game connection: its text is cut, put into the query
 * of the configured address, and the outcome decides whether the cool-down starts.
 */
#include "features/profile/settings/SettingNetMgr.h"

#include "core/app/DLogger.h"
#include "core/events/GameEvent.h"
#include "core/events/schema/UIEventsHToZ.h"
#include "core/services/CoreHooks.h"
#include "core/text/TextConfigMgr.h"
#include "core/util/TimeUtil.h"
#include "core/util/Utf16.h"
#include "core/util/WukUtil.h"
#include "features/profile/settings/SettingWindows.h"
#include "features/shop/ShopUtil.h"
#include "net/game/GameClient.h"
#include "net/game/ProtoUtil.h"
#include "net/http/DHttpRequest.h"
#include "net/http/HttpRequestUrl.h"
#include "platform/DWukLib.h"
#include "protocol/package/CSPkg.h"
#include "protocol/schema/ChallengeTower.h"
#include "protocol/schema/RoleProfile.h"
#include "protocol/schema/Constants.h"
#include "protocol/schema/catalogue.h"
#include "session/datacenter/DataCenterSys.h"
#include "session/login/AccountAuthMgr.h"
#include "session/platforminfo/PlatformConfigMgr.h"
#include "session/player/CheckedBody.h"
#include "session/player/PlayerData.h"
#include "session/player/SessionNetUtil.h"
#include "ui/framework/UISys.h"

namespace KyvGame {

using net::netMacros;

namespace {

void ShowText(int32_t id, int32_t arg) { CoreHooks::ShowTip(TextConfigMgr::Instance().GetText(id, arg)); }

// The transport's failure shows its code; a server refusal its own text. True when it went through.
template <class R>
const R* Answered(CSMsgResult result, const net::CSPkg* pkg, R* (net::CSPkgBody::*member)() const) {
    // Comes before any use of the package, which can be null when the transport fails. A timeout,
    // for example, arrives as MsgTimeOut with no package and shows its code 3 in the net error
    // text.
    if (result != CSMsgResult::NoError) {
        ShowText(SettingNetMgr::kTextNetError, static_cast<int32_t>(result));
        return nullptr;
    }
    // A missing package, a missing body and a body of another kind all end in the same log line,
    // with no tip for the player.
    const R* res = pkg && pkg->Body ? (pkg->Body.get()->*member)() : nullptr;
    if (res == nullptr) {
        DLogger::Error("settings answer without its body");
        return nullptr;
    }
    // A true return means a refusal was shown, so the caller gets null and does nothing more.
    if (ShowResultTip(res->Result)) return nullptr;
    return res;
}

}  // namespace

void SettingNetMgr::Init() {
    if (m_registered) return;
    m_registered = true;
    GameClient::Instance().RegCmdHandle(netMacros::CS_CMD_SETTING_DATA, CSMsgDelegate::Method(this, &SettingNetMgr::HandleNotifySettingData));
}

void SettingNetMgr::SetPersonalSignReq(const std::string& sign) {
    auto pkg = ProtoUtil::BuildCSMsg(netMacros::CS_CMD_SET_PERSONAL_SIGN_REQ);
    if (!pkg || !pkg->Body) return;
    pkg->Body->SetPersonalSignReq()->Sign = sign;
    GameClient::Instance().SendCSMsg(*pkg, netMacros::CS_CMD_SET_PERSONAL_SIGN_RES, CSMsgDelegate::Method(this, &SettingNetMgr::SetPersonalSignRes),
                                     true);
}

void SettingNetMgr::SetPersonalSignRes(CSMsgResult result, const net::CSPkg* pkg) {
    // The new signature arrives with the role data.
    (void)Answered(result, pkg, &net::CSPkgBody::SetPersonalSignRes);
}

void SettingNetMgr::ExchangeGiftReq(const std::string& code) {
    auto pkg = ProtoUtil::BuildCSMsg(netMacros::CS_CMD_GET_CHANNEL_GIFT_REQ);
    if (!pkg || !pkg->Body) return;
    pkg->Body->GetChannelGiftReq()->Seq = code;
    GameClient::Instance().SendCSMsg(*pkg, netMacros::CS_CMD_GET_CHANNEL_GIFT_RES, CSMsgDelegate::Method(this, &SettingNetMgr::OnExchangeGift), true);
}

void SettingNetMgr::OnExchangeGift(CSMsgResult result, const net::CSPkg* pkg) {
    const auto* res = Answered(result, pkg, &net::CSPkgBody::GetChannelGiftRes);
    if (res == nullptr) return;
    // Reached only after a successful exchange. A failed one leaves the window open with the typed
    // code, so the player can correct it or try again.
    if (UIManager* mgr = UISys::Mgr()) mgr->CloseWindow<ExChangeGiftUI>();
    ShopUi::ShowReward(res->BootyAwardList);
}

void SettingNetMgr::CloseInviteShockReq(bool close) {
    auto pkg = ProtoUtil::BuildCSMsg(netMacros::CS_CMD_CLOSE_INVITE_SHOCK_REQ);
    if (!pkg || !pkg->Body) return;
    pkg->Body->CloseInviteShockReq()->IsCloseInviteShock = close ? 1 : 0;
    GameClient::Instance().SendCSMsg(*pkg, netMacros::CS_CMD_CLOSE_INVITE_SHOCK_RES,
                                     CSMsgDelegate::Method(this, &SettingNetMgr::CloseInviteShockRes), true);
}

// Shows the result and changes nothing else; the team UI learns the switch from
// HandleNotifySettingData.
void SettingNetMgr::CloseInviteShockRes(CSMsgResult result, const net::CSPkg* pkg) {
    const auto* res = CheckedBody(result, pkg, "CSCloseInviteShockRes", &net::CSPkgBody::CloseInviteShockRes);
    if (res != nullptr) ShowResultTip(res->Result);
}

void SettingNetMgr::HandleNotifySettingData(CSMsgResult result, const net::CSPkg* pkg) {
    const auto* data = CheckedBody(result, pkg, "CSSettingData", &net::CSPkgBody::SettingData);
    if (data == nullptr) return;
    // Only the value 1 counts as closed; 0 and 2 both leave the vibration on. The value is passed
    // on and not kept, so with no listener it is lost.
    if (auto* e = GameEvent::Get<ITeamUI>()) e->CloseInviteShock(data->IsCloseInviteShock == 1);
}

// Works before login too: without an account the Uin is "0", and without a player the role name is
// empty. Only a missing address stops it.
std::optional<std::string> SettingNetMgr::FeedbackUrl(std::string_view content) {
    std::optional<std::string> base = PlatformConfigMgr::Instance().FeedBackUrl();
    if (!base) return std::nullopt;
    WukGame::HttpRequestUrl url(*base);
    const auto& account = AccountAuthMgr::Instance().CurrAuthAccount();
    url.AddParam("Uin", account ? std::to_string(account->uin) : std::string("0"));
    const PlayerData* player = DataCenterSys::HasInstance() ? DataCenterSys::Instance().CurPlayerData() : nullptr;
    url.AddParam("RoleName", player ? player->roleName : std::string());
    url.AddParam("ChannelName", WukGame::DWukLib::GetChannelName());
    // The cut comes before escaping, so the limit counts the player's own text and the address may
    // grow longer: "a&b=c" is 5 units but travels as "a%26b%3Dc".
    url.AddParam("Content", SettingText::CutUnits(content, kMaxFeedbackUnits));
    return url.UrlFullPath();
}

void SettingNetMgr::SendReflectionReq(const std::string& content) {
    std::optional<std::string> url = FeedbackUrl(content);
    if (!url) {
        DLogger::Error("FeedBack url is null");
        return;
    }
    // The callback's two arguments select the other overload, which handles the outcome.
    WukGame::DHttpRequest::Request(*url, [this](int32_t result, const std::optional<std::string>& response) { SendReflectionReq(result, response); },
                                   0, false);
}

void SettingNetMgr::SendReflectionReq(int32_t result, const std::optional<std::string>& response) {
    (void)response;
    // A failed transfer shows its code and returns before SetFeedBackTime, so the player can send
    // again at once. Only a sent feedback starts the cool-down.
    if (result != 0) {
        ShowText(kTextFeedbackFailed, result);
        return;
    }
    CoreHooks::ShowTip(TextConfigMgr::Instance().GetText(kTextFeedbackSent));
    TimeUtil::SetFeedBackTime();
}

size_t SettingText::Units(std::string_view utf8) { return Utf8ToUtf16(utf8).size(); }

std::string SettingText::CutUnits(std::string_view utf8, size_t units) {
    std::u16string wide = Utf8ToUtf16(utf8);
    // A text within the limit is returned byte for byte, without a trip through UTF-16.
    if (wide.size() <= units) return std::string(utf8);
    // Example: "a" followed by U+1F600 is three units. With a limit of 2, the last kept unit would
    // be 0xD83D, the first half of the pair, so n drops to 1 and only "a" remains. The n > 0 test
    // keeps a limit of 0 from indexing before the start.
    size_t n = units;
    // A surrogate pair stays whole.
    if (n > 0 && wide[n - 1] >= 0xD800 && wide[n - 1] <= 0xDBFF) --n;
    wide.resize(n);
    return Utf16ToUtf8(wide);
}

}  // namespace KyvGame
