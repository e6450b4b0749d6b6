/*
 * Authenticates an account over HTTP and takes the session down at logout. The RequestAuth
 * variants build a URL and pass it to SendAuth; the answer reaches HandleAuthRes, where
 * ParseAuthResult turns it into the current account and the login screens and the platform are
 * told how it ended. Failures before the request is sent take the same road, so the screens get
 * one kind of report. Logout starts a timer that ends in OnLogoutSuccess, which clears the role,
 * the account and the connection. Callbacks go through Instance(), the process centre's manager.
 */
#include "session/login/AccountAuthMgr.h"

#include <charconv>
#include <climits>
#include <cmath>
#include <optional>
#include <utility>

#include <nlohmann/json.hpp>

#include "core/app/DLogger.h"
#include "core/app/GameRuntime.h"
#include "core/events/GameEvent.h"
#include "core/events/schema/UIEventsAToH.h"
#include "core/events/schema/UIEventsHToZ.h"
#include "core/services/BaseConfigInfo.h"
#include "core/services/CoreHooks.h"
#include "core/text/TextConfigMgr.h"
#include "core/util/CSMsgResultName.h"
#include "core/util/WukPlatform.h"
#include "core/util/NumericCast.h"
#include "engine/Application.h"
#include "engine/Debug.h"
#include "engine/JsonParse.h"
#include "engine/WebAddress.h"
#include "net/game/GameClient.h"
#include "net/game/ProtoUtil.h"
#include "net/http/DHttpRequest.h"
#include "net/http/HttpRequestUrl.h"
#include "platform/DWukLib.h"
#include "platform/EventLogReport.h"
#include "platform/minigame/MiniGameLib.h"
#include "platform/SDKLib.h"
#include "protocol/schema/Constants.h"
#include "session/datacenter/DataCenterSys.h"
#include "session/login/LoginNotify.h"
#include "session/platforminfo/PlatformConfigMgr.h"

namespace KyvGame {

namespace {

using LoginNotify::Deal;

std::string ResultName(CSMsgResult result) {
    const char* name = CSMsgResultName(result);
    // A code without a name is shown as its number.
    return name != nullptr ? name : std::to_string(static_cast<int32_t>(result));
}

template <class T>
bool ParseDecimal(std::string_view text, T& out) {
    if (text.empty()) return false;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
    // The whole text must be consumed: "12" passes, "12a" fails, and so do an empty text and a
    // number too large for T. On "12a" out has already been set to 12, so a caller must not use it
    // after a false.
    return ec == std::errc() && end == text.data() + text.size();
}

// A number, or a text holding one; anything else reads as 0, as the service's loose typing expects.
int64_t IntOf(const nlohmann::json& v) {
    if (v.is_number_integer()) return v.get<int64_t>();
    if (v.is_number_float()) return TruncToInt<int64_t>(v.get<double>());
    if (v.is_boolean()) return v.get<bool>() ? 1 : 0;
    int64_t n = 0;
    // "31" gives 31, while "31x" falls through to the 0 below rather than returning the partly
    // read number.
    if (v.is_string() && ParseDecimal(v.get_ref<const std::string&>(), n)) return n;
    return 0;
}

// The answer's result code: a whole number in 32 bits, or a text of one. Anything else (another text,
// 1e300, 2^32) is no code at all, never the 0 of success.
std::optional<int32_t> RetOf(const nlohmann::json& v) {
    int64_t n = 0;
    // Tested before is_number_integer, which is also true for unsigned values; a number above the
    // int64 range would change its value if read as signed.
    if (v.is_number_unsigned()) {
        if (v.get<uint64_t>() > static_cast<uint64_t>(INT32_MAX)) return std::nullopt;
        n = static_cast<int64_t>(v.get<uint64_t>());
    } else if (v.is_number_integer()) {
        n = v.get<int64_t>();
    } else if (v.is_number_float()) {
        const double d = v.get<double>();
        // Written as a negated range so that NaN, for which every comparison is false, is refused
        // too. 3.0 passes as 3, while 3.5 fails the trunc test.
        if (!(d >= INT32_MIN && d <= INT32_MAX) || std::trunc(d) != d) return std::nullopt;
        n = static_cast<int64_t>(d);
    } else if (!v.is_string() || !ParseDecimal(v.get_ref<const std::string&>(), n)) {
        return std::nullopt;
    }
    // Catches what the branches above let through: negative integers and numeric texts outside 32
    // bits, such as "4294967296".
    if (!std::in_range<int32_t>(n)) return std::nullopt;
    return static_cast<int32_t>(n);
}

std::string TextOf(const nlohmann::json& v) {
    if (v.is_string()) return v.get<std::string>();
    if (v.is_null()) return {};
    // Other values keep their JSON spelling: 5 becomes "5" and true becomes "true".
    return v.dump();
}

// The answer as a log line, its login key left out.
std::string RedactedAnswer(const std::string& text) {
    std::string error;
    // The ordered parse keeps the fields of the log line in the order of the answer.
    auto json = Engine::ParseOrderedJson(text, error);
    // Text that is not an object has no field to mask, so it is logged whole only if the word
    // loginkey does not occur in it.
    if (!json || !json->is_object()) return text.find("loginkey") == std::string::npos ? text : "<unreadable answer>";
    if (json->contains("loginkey")) (*json)["loginkey"] = "***";
    return json->dump();
}

}  // namespace

// Run by OnLogoutSuccess when the account changes; a return to the server choice keeps these
// fields.
void AccountData::Reset() {
    m_uin = 0;
    m_authtime = 0;
    m_loginkey.clear();
    m_channelname.clear();
    m_actLogined = false;
}

AccountAuthMgr& AccountAuthMgr::Instance() { return DataCenterSys::Instance().AuthMgr(); }

void AccountAuthMgr::RequestAuth(const std::string& user, const std::string& pwd) {
    WukGame::HttpRequestUrl url(PlatformConfigMgr::Instance().AuthUrl().value_or(""));
    url.AddParam("uuid", user);
    url.AddParam("passwd", pwd);
    SendAuth(url.UrlFullPath());
}

void AccountAuthMgr::RequestAuth(const std::string& sdkJson) {
    std::string error;
    auto json = Engine::ParseOrderedJson(sdkJson, error);
    if (!json || !json->is_object()) {
        DLogger::Warning("sdk login data is not an object: {0}", error);
        // Reported like a failed request, so the login screen is not left waiting for an answer.
        HandleAuthRes(CSMsgResult::InternalError, std::nullopt);
        return;
    }
    WukGame::HttpRequestUrl url(PlatformConfigMgr::Instance().AuthUrl().value_or(""));
    // Every field of the SDK's object goes into the URL under its own name.
    // {"open_id":"a","n":5,"x":null} adds open_id=a, n=5 and an empty x.
    for (const auto& [key, value] : json->items()) url.AddParam(key, TextOf(value));
    // These fields are also kept for later use. A key that is absent leaves the earlier value as
    // it was.
    if (json->contains("wx_mg_appid")) AppID = TextOf((*json)["wx_mg_appid"]);
    if (json->contains("open_id")) OpenID = ThirdPartyUID = TextOf((*json)["open_id"]);
    // The number 1 and the text "1" both count as yes, since TextOf gives "1" for either; true
    // becomes "true" and counts as no.
    if (json->contains("isFromAd")) MiniGameAuthDefine::IsFromAd = TextOf((*json)["isFromAd"]) == "1";
    if (json->contains("game")) ChannelExtraParam = TextOf((*json)["game"]);
    url.AddParam("device_id", WukGame::DWukLib::GetDeviceID());
    url.AddParam("channel_type", WukGame::DWukLib::GetChannelName());
    url.AddParam("statistics_name", WukGame::DWukLib::GetStatisticsName());
    url.AddParam("distinct_id:", GetGuid());
    std::string pkgName = WukGame::DWukLib::GetSdkCfg("PkgName");
    // The directory's channel name stands in when the SDK configuration has no package name.
    if (pkgName.empty()) pkgName = PlatformConfigMgr::Instance().DirChannelName().value_or("");
    url.AddParam("pkg_name", pkgName);
    // On other platforms the parameter is left out.
    if (Engine::Application::platform() == Engine::RuntimePlatform::Android) {
        url.AddParam("device_id_type", "imei");
    } else if (WukPlatform::IsIosPlatform()) {
        url.AddParam("device_id_type", "idfa");
    }
    if (WukGame::BaseConfigInfo::IsH5) {
        using WebGLMiniGame::MiniGameShareInfo;
        url.AddParam("inviter_svrid", MiniGameShareInfo::m_inviter_svrid);
        url.AddParam("inviter_roleid", MiniGameShareInfo::m_inviter_roleid);
        url.AddParam("inviter_type", std::to_string(MiniGameShareInfo::m_inviter_type));
        url.AddParam("inviter_chapterId", MiniGameShareInfo::m_inviter_chapterId);
    }
    SendAuth(url.UrlFullPath());
}

void AccountAuthMgr::SendAuth(const std::string& fullUrl) {
    // Holds its own copy of the URL, so it does not depend on the caller's string when the wait
    // window receives it as a callback.
    auto send = [fullUrl] {
        // Secrets leave only over https, or to this machine.
        if (!Engine::IsSecretSafeUrl(fullUrl)) {
            DLogger::Error("auth path is not https, request not sent");
            // Goes through the normal answer handling, which also closes the wait window that may
            // already be open.
            AccountAuthMgr::Instance().HandleAuthRes(CSMsgResult::NetworkError, std::nullopt);
            return;
        }
        WukGame::DHttpRequest::Request(
            fullUrl,
            [](int32_t result, const std::optional<std::string>& text) {
                AccountAuthMgr::Instance().HandleAuthRes(static_cast<CSMsgResult>(result), text);
            },
            WukGame::DHttpRequest::kDefaultTimeout, false);
    };
    if (auto* comm = GameEvent::Get<ICommUI>()) {
        comm->ShowWaitUITip(kWaitSeq, G::R(kWaitTipText), send);
    } else {
        send();
    }
}

void AccountAuthMgr::HandleAuthRes(CSMsgResult result, const std::optional<std::string>& text) {
    auto* comm = GameEvent::Get<ICommUI>();
    // Closed before any return below, so the wait window goes away even when the answer is
    // dropped.
    if (comm) {
        if (WukGame::BaseConfigInfo::IsH5) comm->RemoveAsyncWaitRecord("account success");
        comm->FinWaitUI(kWaitSeq);
    }
    // When the hook says a logout is due, the answer is ignored: no account is stored and no one
    // is told of a result.
    if (NeedLogout && NeedLogout()) return;
    auto* login = GameEvent::Get<ILoginUI>();
    // The request itself failed and there is no answer to parse. m_currObj keeps its earlier value
    // on this path, while the parsing below replaces it even on failure.
    if (result != CSMsgResult::NoError) {
        std::string path = PlatformConfigMgr::Instance().AuthUrl().value_or("");
        DLogger::Error("auth request failed, Url:{0}, error: {1}", path, ResultName(result));
        if (login) {
            login->OnAuthResult(result, nullptr);
            login->OnAuthFailed();
        }
        Deal(WukGame::PLATFORM_DEAL_TYPE::PDTAuthFailed, "");
        CoreHooks::ShowTip(G::R(20020016) + "[" + ResultName(result) + "]");
        return;
    }
    m_currObj = ParseAuthResult(text.value_or(""));
    // Null means the text was no JSON object; a nonzero ret comes from the server or from a
    // missing field. Both end in the failure branch below.
    if (m_currObj && m_currObj->ret == 0) {
        if (login) {
            // The result is handed over before the success event, so the account is delivered by
            // the time OnAuthSuccess runs.
            login->OnAuthResult(CSMsgResult::NoError, m_currObj);
            login->OnAuthSuccess();
        }
        Deal(WukGame::PLATFORM_DEAL_TYPE::PDTAuthInfo, text.value_or(""));
        return;
    }
    ShowAuthResultError(m_currObj.get());
    // -2 stands for an answer that could not be parsed, the same number that the tip shows.
    DLogger::Error("auth login failed, Ret:{0}", m_currObj ? m_currObj->ret : -2);
    if (login) {
        login->OnAuthResult(CSMsgResult::InternalError, nullptr);
        login->OnAuthFailed();
    }
    Deal(WukGame::PLATFORM_DEAL_TYPE::PDTAuthFailed, "");
}

std::shared_ptr<AuthAccountObject> AccountAuthMgr::ParseAuthResult(const std::string& text) {
    DLogger::Warning("result:{0}", RedactedAnswer(text));
    std::string error;
    auto json = Engine::ParseJson(text, error);
    if (!json || !json->is_object()) {
        DLogger::Error("parse json failed: {0}", error.empty() ? "not an object" : error);
        return nullptr;
    }
    const nlohmann::json& j = *json;
    auto obj = std::make_shared<AuthAccountObject>();
    // Marks the object as failed with a local negative code and returns it, so the caller can
    // still show which check failed.
    auto fail = [&](int32_t code) {
        obj->ret = code;
        DLogger::Error("Deserialize auth json [{0}] failed", RedactedAnswer(text));
        return obj;
    };
    if (!j.contains("ret") || !j.contains("info")) return fail(-2);
    const std::optional<int32_t> ret = RetOf(j["ret"]);
    if (!ret) return fail(-2);
    obj->ret = *ret;
    // A refusal by the server ends here, since the account fields are required only of a
    // successful answer.
    if (obj->ret != 0) {
        DLogger::Error("auth server failed, Ret[{0}] Info[{1}]", obj->ret, TextOf(j["info"]));
        return obj;
    }
    // Each group of missing fields has its own code: -3 for the login values, then -4, -5 and -6
    // for the channel name, channel type and account name.
    if (!j.contains("uin") || !j.contains("authtime") || !j.contains("loginkey")) return fail(-3);
    if (!j.contains("channelname")) return fail(-4);
    if (!j.contains("channeltype")) return fail(-5);
    if (!j.contains("accountname")) return fail(-6);
    obj->uin = static_cast<uint32_t>(IntOf(j["uin"]));
    obj->authtime = static_cast<uint32_t>(IntOf(j["authtime"]));
    obj->loginkey = TextOf(j["loginkey"]);
    obj->channelname = TextOf(j["channelname"]);
    obj->channeltype = static_cast<int32_t>(IntOf(j["channeltype"]));
    obj->thirdpartyuid = TextOf(j["accountname"]);
    // The text form is kept in thirdpartyuid in any case. The number is set to 0 on failure
    // because ParseDecimal may have left a partial value: "12ab" would otherwise leave 12.
    if (!ParseDecimal(obj->thirdpartyuid, obj->accountname)) obj->accountname = 0;
    // A creation time that is not a decimal number reads as 0; the answer stays good.
    if (j.contains("createtime") && !ParseDecimal(TextOf(j["createtime"]), obj->createtime)) obj->createtime = 0;
    if (j.contains("is_bind_guest")) obj->isbind = IntOf(j["is_bind_guest"]) == 1;
    if (j.contains("regionid")) obj->regionid = static_cast<int32_t>(IntOf(j["regionid"]));
    if (WukGame::BaseConfigInfo::IsH5) {
        using WebGLMiniGame::MiniGameShareInfo;
        // A missing key gives an empty text, so an inviter from an earlier answer does not linger
        // in these static fields.
        auto text = [&j](const char* key) { return j.contains(key) ? TextOf(j[key]) : std::string(); };
        MiniGameShareInfo::m_inviter_svrid = text("inviter_svrid");
        MiniGameShareInfo::m_inviter_roleid = text("inviter_roleid");
        MiniGameShareInfo::m_inviter_type = j.contains("inviter_type") ? static_cast<int32_t>(IntOf(j["inviter_type"])) : 0;
        MiniGameShareInfo::m_inviter_chapterId = text("inviter_chapterId");
        MiniGameShareInfo::m_invite_time = text("invite_time");
    }
    Engine::Debug::LogError("uin is " + std::to_string(obj->uin));
    return obj;
}

void AccountAuthMgr::ShowAuthResultError(const AuthAccountObject* account) {
    if (account == nullptr) {
        CoreHooks::ShowTip("auth login failed, Ret:-2");
        return;
    }
    switch (account->ret) {
        case 0: return;
        case 6: CoreHooks::ShowTip(G::R(20020023)); return;
        case 7: CoreHooks::ShowTip(G::R(20020024)); return;
        case 8: CoreHooks::ShowTip(G::R(20020025)); return;
        case 9: CoreHooks::ShowTip(G::R(20020026)); return;
        case 10: CoreHooks::ShowTip(G::R(20020058)); return;
        // Also reached by the local negative codes: an answer without loginkey shows this tip with
        // -3.
        default: CoreHooks::ShowTip(G::R(20020027, account->ret)); return;
    }
}

void AccountAuthMgr::StartLogout(bool changeAccount) {
    // The request goes out only on an entered connection; the logout itself does not depend on it,
    // because the timer below completes it either way.
    if (GameClient::Instance().IsEntered()) {
        if (auto req = ProtoUtil::BuildCSMsg(net::netMacros::CS_CMD_ACT_LOGOUT_REQ)) {
            GameClient::Instance().SendCSMsg(*req, net::netMacros::CS_CMD_ACT_LOGOUT_RES, CSMsgDelegate(), false);
        }
    }
    // A second call replaces the pending timer, so one logout runs, with the changeAccount value
    // of the latest call.
    if (!GameTimer::IsNull(m_autoTimer)) GameTimerMgr::Instance().DestroyTimer(m_autoTimer);
    m_autoTimer = GameTimerMgr::Instance().CreateUnscaleOnceTimer("Auth auto logout", kAutoLogoutDelay, [changeAccount] {
        AccountAuthMgr::Instance().OnLogoutSuccess(changeAccount);
    });
}

void AccountAuthMgr::LogoutToSelectServer() {
    if (!IsAuthSuccess()) return;
    // The account stays known, since false keeps CurrAccount from being reset.
    StartLogout(false);
}

void AccountAuthMgr::OnPlatformLogout() {
    if (!IsAuthSuccess() || GameRuntime::IsSkillEditor()) return;
    // The platform's account is gone, so the copied account fields are reset as well.
    StartLogout(true);
}

void AccountAuthMgr::OnLogoutSuccess(bool changeAccount) {
    GameClient& client = GameClient::Instance();
    client.SetWatchReconnect(false);
    // This method may run before the timer fires; without removing the timer the whole logout
    // would run a second time.
    if (!GameTimer::IsNull(m_autoTimer)) {
        GameTimerMgr::Instance().DestroyTimer(m_autoTimer);
        m_autoTimer = GameTimerHandle();
    }
    DataCenterSys& dc = DataCenterSys::Instance();
    // Set before CleanClientData, which shows the main login, so code reacting to that event
    // already sees the logout.
    dc.IsLogout = true;
    dc.CleanClientData();
    // Reset comes after the clearing, so modules can still read the account while they log the
    // role out.
    if (changeAccount) dc.CurrAccount().Reset();
    m_currObj.reset();
    // The connection is shut down after the role's data is cleared, so the modules' logout code
    // runs before it closes.
    client.Shutdown();
    if (BreakGuide) BreakGuide();
    // Sent last, when the player data, the current account and the connection have been dealt
    // with.
    if (auto* login = GameEvent::Get<ILoginUI>()) login->OnAuthLogout();
}

// One id for the device, shared with the event log, which may have made it first.
std::string AccountAuthMgr::GetGuid() { return WukGame::EventLogReport::GetGuid(); }

}  // namespace KyvGame
