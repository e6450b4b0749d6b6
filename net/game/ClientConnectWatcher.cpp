/*
 * Steps a small state machine from Update: StatusInit starts an attempt or opens the dialog,
 * StatusReconnectAuto waits for the attempt's time to run out, and StatusReconnectConfirm waits
 * for OnReConnect. SetStatus stamps the time that the wait is measured from, and m_reconnetCnt
 * decides between another attempt and the dialog. The version check runs beside this through
 * static methods, and its answer does not change the watcher's state.
 */
#include "net/game/ClientConnectWatcher.h"

#include <optional>
#include <string>

#include "core/app/DLogger.h"
#include "core/app/GameTime.h"
#include "core/services/DJson.h"
#include "core/services/DPlatform.h"
#include "config/schema/Param.h"
#include "core/util/WukPlatform.h"
#include "net/game/GameClient.h"
#include "net/game/GameClientHooks.h"
#include "net/http/DHttpRequest.h"

namespace KyvGame {

ClientConnectWatcher::ClientConnectWatcher(GameClient& client) : m_client(&client), m_statusTime(NowTime()) {}

float ClientConnectWatcher::NowTime() {
    return GameTime::unscaledTime;
}

void ClientConnectWatcher::SetEnable(bool enable) {
    if (enable == m_enable) return;
    m_enable = enable;
    ResetStatus();
}

void ClientConnectWatcher::ResetStatus() {
    SetStatus(ClientConnectWatcherStatus::StatusInit);
    m_reconnetCnt = 0;
}

void ClientConnectWatcher::ResetReconnectCount() {
    ResetStatus();
}

void ClientConnectWatcher::SetStatus(ClientConnectWatcherStatus status) {
    // Setting the same status again keeps the old stamp, so it cannot lengthen a running wait.
    if (status == m_status) return;
    m_status = status;
    m_statusTime = NowTime();
}

void ClientConnectWatcher::OnReConnect() {
    // The count is kept, so once this extra attempt runs out of time, StatusInit leads straight
    // back to the dialog.
    if (m_status == ClientConnectWatcherStatus::StatusReconnectConfirm) {
        SetStatus(ClientConnectWatcherStatus::StatusReconnectAuto);
    }
}

void ClientConnectWatcher::Update() {
    if (!m_enable) return;
    if (m_client->Status() == GameClientStatus::StatusEnter) {
        // Getting in during an attempt clears the count, so the next loss has its full number of
        // attempts again.
        if (m_status == ClientConnectWatcherStatus::StatusReconnectAuto) ResetStatus();
        return;
    }
    switch (m_status) {
        case ClientConnectWatcherStatus::StatusInit:
            UpdateOnInitStatus();
            break;
        case ClientConnectWatcherStatus::StatusReconnectAuto:
            UpdateOnReconnectAuto();
            break;
        case ClientConnectWatcherStatus::StatusReconnectConfirm:
        case ClientConnectWatcherStatus::StatusWaitExit:
            break;
    }
}

void ClientConnectWatcher::UpdateOnInitStatus() {
    IGameClientHooks& hooks = m_client->Hooks();
    if (hooks.IsInBattle()) hooks.TryShowPauseUI();
    const int32_t autoCount = hooks.GetIntParam(static_cast<int32_t>(ResDef::FuncIdDef::GameClientAutoReconnectCount));
    // With a parameter of 2, counts 0, 1 and 2 each start an attempt, and count 3 opens the dialog
    // and becomes 4.
    if (m_reconnetCnt > autoCount) {
        SetStatus(ClientConnectWatcherStatus::StatusReconnectConfirm);
        ++m_reconnetCnt;
        hooks.OpenNetDisconnectDialog(m_disconnectReason);
        return;
    }
    // The reason is taken before the first attempt, so the dialog reports the original loss and
    // not the failure of a later attempt.
    if (m_reconnetCnt == 0) m_disconnectReason = m_client->LastNetErrCode();
    // Set before Reconnect, so the wait is measured from the start of the attempt.
    SetStatus(ClientConnectWatcherStatus::StatusReconnectAuto);
    ++m_reconnetCnt;
    CheckClientVersion();
    m_client->Reconnect();
}

void ClientConnectWatcher::UpdateOnReconnectAuto() {
    // The result of the attempt is not looked at: with a time-out of 5 s, even one that fails at
    // once holds the watcher for 6 s. The next Update then acts on StatusInit.
    if (NowTime() - m_statusTime > 1.2f * m_client->MsgTimeout()) {
        SetStatus(ClientConnectWatcherStatus::StatusInit);
    }
}

void ClientConnectWatcher::CheckClientVersion() {
    if (!WukPlatform::IsUseAssetBundle()) return;
    // Captures nothing, so the answer does not depend on a watcher still being there.
    static const WukGame::HttpCallBack callback = [](int32_t result, const std::optional<std::string>& text) {
        OnCheckVersionAnswer(result, text ? &*text : nullptr);
    };
    WukGame::DHttpRequest::Request(WukGame::DPlatform::GetCheckVersionUrl(false), callback);
}

void ClientConnectWatcher::OnCheckVersionAnswer(int32_t result, const std::string* text) {
    if (result != 0 || text == nullptr || text->empty()) return;
    WukGame::DJsonDataPtr json = WukGame::DJson::Deserialize(*text);
    if (!json) {
        DLogger::Error("Deserialize json [{0}] failed", *text);
        return;
    }
    int32_t update = 0;
    try {
        update = json->GetIntDataByKey("update");
    } catch (const WukGame::DJsonTypeError& e) {
        DLogger::Error("version check answer: {0}", e.what());
        return;
    }
    if (update == 0) return;

    IGameClientHooks& hooks = GameClientHooks::Get();
    NetButtonTipParam param;
    param.Title = hooks.GetText(TextDefine::ID_LABEL_COMM_TIP);
    param.Content = hooks.GetText(TextDefine::ID_ERR_VERSION_NEED_RELOGIN_GAME);
    param.HaveCloseBtn = false;
    // Names, colours and actions are matched by position: the first button quits, the second
    // restarts.
    param.BtnName = {hooks.GetText(TextDefine::ID_LABEL_COMM_CANCEL), hooks.GetText(TextDefine::ID_LABEL_COMM_CONFIRM)};
    param.BtnColor = {NetButtonTipParam::BLUE, NetButtonTipParam::ORANGE};
    param.BtnAction = {[] { GameClientHooks::Get().QuitGame(); }, [] { GameClientHooks::Get().RestartApp(); }};
    hooks.ShowCommonButtonTip(param);
}

}  // namespace KyvGame
