/*
 * Runs one relay connection at a time as a small state machine: StartRelayLevel builds a new
 * client and frame source and enters the login state, and the client's events lead on to logged in
 * or to a loading error. Update and LateUpdate drive the client only while logging in or logged
 * in, so an error stops it until the next start. The start parameter holds raw pointers to the
 * client and the frame source, so Reset drops all three together.
 */
#include "battle_client/session/RelayBattleMgr.h"

#include "battle/relay/RelayFrameDataSet.h"
#include "battle_client/driver/BattleCoreDriver.h"
#include "battle_client/driver/BattleCoreSys.h"
#include "battle_client/driver/WukEntityVisualFactory.h"
#include "core/app/DLogger.h"
#include "core/events/GameEvent.h"
#include "core/events/schema/UIEventsAToH.h"
#include "core/events/schema/UIEventsHToZ.h"
#include "core/services/CoreHooks.h"
#include "core/text/TextConfigMgr.h"
#include "session/datacenter/DataCenterSys.h"
#include "session/player/PlayerData.h"
#include "ui/common/ButtonConfirmUIMgr.h"

namespace KyvGame {

using BattleCore::BattleClientStatus;
using BattleCore::ClientSocketEventType;

RelayBattleMgr::RelayBattleMgr(const BattleCore::IBattleHostClock& clock) : m_clock(&clock) {}

RelayBattleMgr::~RelayBattleMgr() {
    if (m_client) m_client->Destroy();
}

std::unique_ptr<BattleCore::BattleClient> RelayBattleMgr::CreateClient() {
    auto client = std::make_unique<BattleCore::BattleClient>(*m_clock);
    // The handler captures this; the manager owns the client through m_client and destroys it in
    // its own destructor.
    client->RegEventHandle([this](ClientSocketEventType type, int32_t code) { OnClientEventHandle(type, code); });
    return client;
}

bool RelayBattleMgr::StartRelayLevel(uint32_t bttleSeq, const BattleParam& battleParam, const std::string& serverIp,
                                     int32_t port, uint32_t roomId, uint32_t roomSeq) {
    // Ends an earlier connection first and puts Status back to StatusInit, which is also the state
    // a failed Connect leaves behind.
    Reset();
    m_client = CreateClient();
    m_battleParam = battleParam;
    m_relayBattleSeq = bttleSeq;
    m_roomId = roomId;
    m_roomSeq = roomSeq;
    const PlayerData* player = DataCenterSys::Instance().CurPlayerData();
    const uint64_t roleId = player ? player->roleid : 0;
    m_relaySource = std::make_unique<BattleCore::RelayFrameDataSet>(BattleCoreUtil::FixedFps);
    if (!m_client->Connect(1.0f / 60.0f, *m_relaySource, serverIp, port, roomId, roomSeq, roleId, 2.0f)) {
        DLogger::Error("connect relay server failed: {0}:{1}, RoomId:{2}, RoomSeq:{3}, role:{4}", serverIp, port, roomId,
                       roomSeq, roleId);
        return false;
    }
    if (auto* comm = GameEvent::Get<ICommUI>()) comm->ShowWaitUI(kWaitUiKey);
    Status = RelayBattleStatus::StatusLogining;
    return true;
}

void RelayBattleMgr::Reset() {
    // Must come before Destroy and reset, while the pointer still names a live client.
    if (m_client && BattleCoreSys::HasInstance()) BattleCoreSys::Instance().ForgetRelayClient(m_client.get());
    if (m_client) m_client->Destroy();
    // The client goes before the frame source, because Connect handed it that source to work on.
    m_client.reset();
    m_startParam.reset();
    m_relaySource.reset();
    m_lastError.clear();
    Status = RelayBattleStatus::StatusInit;
    m_relayBattleSeq = 0;
    if (auto* ui = GameEvent::Get<IRelayBattleUI>()) ui->Reset();
}

void RelayBattleMgr::OnClientEventHandle(ClientSocketEventType eventType, int32_t errCode) {
    switch (eventType) {
        case ClientSocketEventType::EventConnected: OnClientConnected(); break;
        case ClientSocketEventType::EventConnectFail:
            // Set before the dialog is raised, so IsInRelayBattle is already false and the client
            // is no longer driven, even if there is no UI to show the dialog.
            Status = RelayBattleStatus::StatusLoadingErr;
            OnClientConnectFailed(errCode);
            break;
        case ClientSocketEventType::EventConnectTimeout:
            Status = RelayBattleStatus::StatusLoadingErr;
            OnClientConnectFailed(kTimeoutText);
            break;
        default: break;
    }
}

void RelayBattleMgr::OnClientConnected() {
    if (!m_client) return;
    if (auto* comm = GameEvent::Get<ICommUI>()) comm->FinWaitUI(kWaitUiKey);
    // The overlay is closed on each connected event, but only the one that ends the login makes
    // the start parameter.
    if (Status != RelayBattleStatus::StatusLogining) return;
    Status = RelayBattleStatus::StatusLogined;
    m_startParam = RelayBattleStartParam{m_relaySource.get(), m_client.get()};
}

void RelayBattleMgr::OnClientConnectFailed(int32_t errCode) {
    ICommUI* comm = GameEvent::Get<ICommUI>();
    if (!comm) return;
    comm->FinWaitUI(kWaitUiKey);
    // The error code doubles as the text id of the dialog; a time-out passes kTimeoutText in its
    // place.
    auto param = std::make_shared<ButtonTipTitleConfirmUIParam>(TextConfigMgr::Instance().GetText(errCode), std::string());
    param->SetClickAction(0, [this] { CancelRelayBattle(); });
    comm->ShowTipTitleConfirmUI(param);
}

void RelayBattleMgr::Update() {
    bool visible = true;
    if (IsInRelayBattle() && m_client) {
        m_client->Update();
        // Client events can reach this manager during the call above, and a Reset made from there
        // leaves m_client null. Returning here also leaves Visible as it was.
        if (!m_client) {
            if (CoreHooks::ReportException) CoreHooks::ReportException("update set client to null", "", "");
            return;
        }
        if (auto* ui = GameEvent::Get<IRelayBattleUI>()) ui->UpdateRelayUI(m_client.get());
        visible = m_client->Status() != BattleClientStatus::StatusWaitTraceReady;
    }
    // Written on each normal pass, so visuals hidden during a catch-up come back once the status
    // changes or the relay battle ends.
    BattleVisualState::Visible = visible;
}

void RelayBattleMgr::LateUpdate() {
    if (IsInRelayBattle() && m_client) m_client->LateUpdate();
}

bool RelayBattleMgr::IsWaitReady() const { return m_client && (m_client->IsWaitOtherReady() || m_client->IsTraceReady()); }

}  // namespace KyvGame
