/*
 * Drives the relay battle overlays from two UI events, an update carrying the client and a reset.
 * RegUIMessage has to run first, since it fills the controller table and adds the listeners. Each
 * update maps the client to one status through GetDesiredStatus, and SwitchStatus then leaves the
 * old controller before it enters the new one. The controllers reach the screen only through
 * ICommUI, and the waiting overlays share one wait key.
 */
#include "features/stages/RelayBattleUIController.h"

#include <memory>
#include <string>

#include "battle/relay/BattleClient.h"
#include "battle_client/session/BattleSys.h"
#include "core/app/DLogger.h"
#include "core/events/GameEvent.h"
#include "core/events/schema/UIEventsAToH.h"
#include "core/events/schema/UIEventsHToZ.h"
#include "core/text/TextConfigMgr.h"
#include "ui/common/ButtonConfirmUIMgr.h"

namespace KyvGame {

namespace {

using BattleCore::BattleClientStatus;
using S = RelayBattleUICtrlStatus;

constexpr int32_t kTextLeave = 20010002;
constexpr int32_t kTextRetry = 20010001;

// Callers test the result for null, so without an ICommUI the overlay calls are skipped.
ICommUI* Comm() { return GameEvent::Get<ICommUI>(); }

std::string Text(int32_t id) { return TextConfigMgr::Instance().GetText(id); }

void LeaveBattle() { BattleSys::Instance().StopBattle(true); }

void ShowWait(int32_t textId) {
    if (ICommUI* e = Comm()) e->ShowWaitUITip(IRelayBattleUIStatusCtrl::kWaitKey, Text(textId), nullptr);
}

void FinWait() {
    if (ICommUI* e = Comm()) e->FinWaitUI(IRelayBattleUIStatusCtrl::kWaitKey);
}

void CloseConfirm() {
    if (ICommUI* e = Comm()) e->CloseTipTitleConfirmUI();
}

}  // namespace

void RelayBattleUITraceReady::OnEnter(BattleCore::BattleClient*) {
    if (ICommUI* e = Comm()) e->ShowLoadingUI([] {});
}

void RelayBattleUITraceReady::OnLeave() {
    if (ICommUI* e = Comm()) e->CloseLoadingUI();
}

// The client is borrowed, not owned, and is held only until OnLeave. The retry button captures
// this, which outlives the dialog's status because the controller table owns the object.
void RelayBattleUIOffline::OnEnter(BattleCore::BattleClient* client) {
    m_client = client;
    auto param = std::make_shared<ButtonTipTitleConfirmUIParam>();
    param->m_content = Text(kTextOffline);
    param->SetButtonInfo(0, Text(kTextLeave), "", [] { LeaveBattle(); });
    param->SetButtonInfo(1, Text(kTextRetry), "", [this] { TryAgain(); });
    if (ICommUI* e = Comm()) e->ShowTipTitleConfirmUI(param);
}

void RelayBattleUIOffline::OnLeave() {
    CloseConfirm();
    // With the pointer cleared, a retry click arriving after the status was left does nothing in
    // TryAgain.
    m_client = nullptr;
}

void RelayBattleUIOffline::TryAgain() {
    if (m_client == nullptr) return;
    // The UI status moves only on update events, so the client may have left the offline state
    // while the dialog was still up. Retrying is allowed only from StatusOffline.
    if (m_client->Status() != BattleClientStatus::StatusOffline) {
        DLogger::Error("client status is not offline: {0}", BattleCore::ToString(m_client->Status()));
        return;
    }
    m_client->TryReReadyFromOffline();
}

void RelayBattleUIOfflineAutoConnect::OnEnter(BattleCore::BattleClient*) { ShowWait(kTextReconnecting); }

void RelayBattleUIOfflineAutoConnect::OnLeave() { FinWait(); }

void RelayBattleUITryReady::OnEnter(BattleCore::BattleClient*) { ShowWait(kTextPreparing); }

void RelayBattleUITryReady::OnLeave() { FinWait(); }

void RelayBattleUIFinish::OnEnter(BattleCore::BattleClient*) {
    auto param = std::make_shared<ButtonTipTitleConfirmUIParam>();
    param->m_title.clear();
    param->m_content = Text(kTextFinished);
    // There is nothing to retry after the finish, so the dialog has a single button, and it leaves
    // the battle.
    param->m_btnNum = 1;
    param->SetButtonInfo(0, Text(kTextRetry), "", [] { LeaveBattle(); });
    if (ICommUI* e = Comm()) e->ShowTipTitleConfirmUI(param);
}

// Its dialog goes too: a reset must not leave the leave-battle button on screen.
void RelayBattleUIFinish::OnLeave() {
    FinWait();
    CloseConfirm();
}

// Idle gets no entry, so its slot stays null and SwitchStatus shows nothing for it.
void RelayBattleUIController::RegUIMessage() {
    m_registerCtrl[static_cast<size_t>(S::RelayWaitOtherReady)] = std::make_unique<RelayBattleUIWaitOtherReady>();
    m_registerCtrl[static_cast<size_t>(S::RelayTraceReady)] = std::make_unique<RelayBattleUITraceReady>();
    m_registerCtrl[static_cast<size_t>(S::RelayOffline)] = std::make_unique<RelayBattleUIOffline>();
    m_registerCtrl[static_cast<size_t>(S::RelayOfflineAutoConnect)] = std::make_unique<RelayBattleUIOfflineAutoConnect>();
    m_registerCtrl[static_cast<size_t>(S::RelayTryReady)] = std::make_unique<RelayBattleUITryReady>();
    m_registerCtrl[static_cast<size_t>(S::RelayBattleFinish)] = std::make_unique<RelayBattleUIFinish>();
    GameEvent::AddListener(IRelayBattleUI_Event::UpdateRelayUI(), EventListener::Method(this, &RelayBattleUIController::OnUpdateRelayUI));
    GameEvent::AddListener(IRelayBattleUI_Event::Reset(), EventListener::Method(this, &RelayBattleUIController::OnReset));
}

// The first match wins, so the order matters. A running battle hides every overlay whatever the
// other flags say. The auto-connect test comes before the plain offline one: an offline client
// that is still reconnecting gives RelayOfflineAutoConnect and its wait tip, and the retry dialog
// of RelayOffline appears only when none of the flags above holds.
RelayBattleUICtrlStatus RelayBattleUIController::GetDesiredStatus(const BattleCore::BattleClient& client) {
    const BattleClientStatus status = client.Status();
    if (status == BattleClientStatus::StatusBattle) return S::RelayUiIdle;
    if (client.IsOfflineAndAutoConnecting()) return S::RelayOfflineAutoConnect;
    if (client.IsWaitOtherReady()) return S::RelayWaitOtherReady;
    if (client.IsFirstTryReady()) return S::RelayTryReady;
    if (client.IsTraceReady()) return S::RelayTraceReady;
    if (status == BattleClientStatus::StatusOffline) return S::RelayOffline;
    if (status == BattleClientStatus::StatusFinish) return S::RelayBattleFinish;
    return S::RelayUiIdle;
}

void RelayBattleUIController::OnUpdateRelayUI(BattleCore::BattleClient* client) {
    if (client == nullptr) return;
    const RelayBattleUICtrlStatus desired = GetDesiredStatus(*client);
    if (desired != m_currStatus) {
        SwitchStatus(desired, client);
    } else if (m_currCtrl != nullptr) {
        // An unchanged status does not enter again, so the dialog is not reopened.
        m_currCtrl->Update();
    }
}

// Going back to idle lets the next update enter its status afresh, even the one just left. If
// m_currStatus were kept, that update would count as unchanged and show no overlay.
void RelayBattleUIController::OnReset() {
    if (m_currCtrl != nullptr) m_currCtrl->OnLeave();
    m_currCtrl = nullptr;
    m_currStatus = S::RelayUiIdle;
}

void RelayBattleUIController::SwitchStatus(RelayBattleUICtrlStatus status, BattleCore::BattleClient* client) {
    if (status == m_currStatus) return;
    // Leaving must come before entering. Going from RelayOfflineAutoConnect to RelayTryReady, both
    // use kWaitKey, so a late FinWait would take down the tip just shown.
    if (m_currCtrl != nullptr) m_currCtrl->OnLeave();
    m_currStatus = status;
    const auto index = static_cast<size_t>(status);
    // The bounds check covers values outside the table, such as RelayUiStatusCount itself, which
    // is one past the last slot.
    m_currCtrl = index < m_registerCtrl.size() ? m_registerCtrl[index].get() : nullptr;
    if (m_currCtrl != nullptr) m_currCtrl->OnEnter(client);
}

}  // namespace KyvGame
