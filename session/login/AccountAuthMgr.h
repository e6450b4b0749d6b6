#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "core/app/GameTimer.h"
#include "core/app/Singleton.h"
#include "core/util/CSMsgResult.h"

namespace KyvGame {

// The parsed answer of the account service.
class AuthAccountObject {
public:
    int32_t ret = 0;
    uint32_t uin = 0;
    uint32_t authtime = 0;
    std::string loginkey;
    std::string channelname;
    int32_t channeltype = 0;
    uint32_t createtime = 0;
    bool isbind = false;
    int32_t regionid = 0;
    uint32_t accountname = 0;
    std::string thirdpartyuid;
};

// The account as the game server accepted it.
class AccountData {
public:
    void Reset();

    uint32_t m_uin = 0;
    uint32_t m_authtime = 0;
    std::string m_loginkey;
    std::string m_channelname;
    int32_t m_channeltype = 0;
    bool m_isbind = false;
    bool m_actLogined = false;
};

// Authenticates the account with the platform's account service and runs the logouts that lead back
// to the login screen. Main thread only.
class AccountAuthMgr {
public:
    // The process data centre's authentication (it owns it).
    static AccountAuthMgr& Instance();

    static constexpr uint32_t kWaitSeq = 1000002;
    static constexpr int32_t kWaitTipText = 21042502;
    static constexpr float kAutoLogoutDelay = 0.5f;

    // The account form: "uuid" and "passwd".
    void RequestAuth(const std::string& user, const std::string& pwd);
    // The platform SDK's login answer, a JSON object of texts, sent first in its own key order.
    void RequestAuth(const std::string& sdkJson);
    void HandleAuthRes(CSMsgResult result, const std::optional<std::string>& text);
    // Null for a text that is not a JSON object; a failed answer carries a non-zero ret.
    static std::shared_ptr<AuthAccountObject> ParseAuthResult(const std::string& text);
    static void ShowAuthResultError(const AuthAccountObject* account);

    void LogoutToSelectServer();
    void OnPlatformLogout();
    void OnLogoutSuccess(bool changeAccount);
    // The device's event id, made once and stored.
    static std::string GetGuid();

    const std::shared_ptr<AuthAccountObject>& CurrAuthAccount() const { return m_currObj; }
    bool IsAuthSuccess() const { return m_currObj && m_currObj->ret == 0; }
    // The authenticated account's number, 0 without one.
    uint32_t CurrUin() const { return m_currObj ? m_currObj->uin : 0; }
    // Tests and the skill editor set the answer directly.
    void SetCurrAuthAccount(std::shared_ptr<AuthAccountObject> account) { m_currObj = std::move(account); }
    bool HasAutoLogoutTimer() const { return !GameTimer::IsNull(m_autoTimer); }

    std::string GameId;
    std::string ThirdPartyUID;
    std::string OpenID;
    std::string AppID;
    std::string ChannelExtraParam;

    // Whether a platform logout came since the request (the login system answers); the answer is then
    // dropped.
    static inline std::function<bool()> NeedLogout;
    // Breaks a running beginner guide (the guide layer fills it).
    static inline std::function<void()> BreakGuide;

private:
    void SendAuth(const std::string& fullUrl);
    void StartLogout(bool changeAccount);

    std::shared_ptr<AuthAccountObject> m_currObj;
    GameTimerHandle m_autoTimer;
};

// The device's one mini-game login flag.
struct MiniGameAuthDefine {
    static inline bool IsFromAd = false;
};

}  // namespace KyvGame
