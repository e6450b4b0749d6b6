#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/app/GameTimer.h"
#include "core/app/Singleton.h"
#include "core/util/CSMsgResult.h"

namespace net {
class CSPkg;
}

namespace KyvGame {

class EventOwner;

// Glues the login screens to the platform SDK and the session managers: SDK login and logout,
// consent, notices, the user agreement, the stop reason of a closed world and the directory refresh
// while the login screen waits.
class LoginSys : public Singleton<LoginSys> {
public:
    static constexpr float kRefreshSvrInterval = 120.0f;
    static constexpr float kNoticeAfterFailure = 4.0f;

    LoginSys();
    ~LoginSys();

    // Subscribes to the authentication and account-login events (again after the bus was reset) and
    // to the platform SDK's callbacks (once).
    void Init();

    void OnSDKLoginSuccess(const std::string& msg);
    void OnSDKLoginCancel(const std::string& msg);
    void OnGameLogout();
    void OnExit(bool showGameExit);
    // The back key: closes the top window, else hands the exit to the platform or asks to quit.
    void BackBtnOnClick();
    bool CheckCloseCurTopUIWindow();
    void DoQuit();
    void OnUpgrade();
    void HandleLogoutRes(CSMsgResult result, const net::CSPkg* pkg);

    void OnAuthSuccess();
    void OnAuthFailed();
    void OnAuthLogout();
    void OnActLoginOK(bool haveRole, uint64_t roleId);
    void OnLoadDir() {}

    bool IsFirstOpenUserPrivacy() const;
    void SetFirstOpenUserPrivacy(bool state);
    bool CheckNeedUserPrivacy() const;
    bool IsAgreeUserPrivacy() const;
    void SetAgreeUserPrivacy(bool state);
    bool IsConsentAgreement() const;
    void SetIsConsentAgreement(bool state);

    void LoadUserPrivacy(const std::string& openType);
    void LoadUserAgreementRes(CSMsgResult result, const std::optional<std::string>& text);
    void LoadNotify();
    void LoadNotifyRes(CSMsgResult result, const std::optional<std::string>& text);
    void RequestServerStopReason(int32_t worldId);
    void OnStopReasonRes(CSMsgResult result, const std::optional<std::string>& text);

    void StartCheckSvrTimer();
    void StopCheckSvrTimer();
    void RefreshSvr();
    bool IsRefreshing() const { return !GameTimer::IsNull(m_refreshSvrTimer); }

    bool NeedLogout = false;

    // For tests, which share the one system: drops every listener and platform callback Init added.
    void ResetForTests();

private:
    void AddSdkCallbacks();

    std::vector<uint64_t> m_sdkTokens;
    bool m_isNeedShowNotfiy = true;
    GameTimerHandle m_refreshSvrTimer;
    std::unique_ptr<EventOwner> m_owner;
};

// The mini-game host's video players.
class MiniGameNested : public Singleton<MiniGameNested> {
public:
    // Nothing without a name or without the build's video address.
    void CreateVideo(const std::string& name, bool loop, bool autoplay, bool controls, bool showProgress,
                     bool showProgressInControlMode, bool showCenterPlayBtn, float x1, float y1, float x2, float y2,
                     bool enableProgressGesture, const std::string& objectFill);
    void DestroyVideo(const std::string& name);
};

}  // namespace KyvGame
