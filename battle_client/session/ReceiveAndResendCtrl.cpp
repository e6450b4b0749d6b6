/*
 * Decides for each incoming offer whether to ignore it, answer it from a stored pick, show it or
 * queue it. The stored picks, keyed by GID, and the queue work together: closing the window drops
 * queued offers that already have a pick and shows the first one left. Both last until
 * OnLeaveBattle clears them.
 */
#include "battle_client/session/ReceiveAndResendCtrl.h"

#include "battle_client/driver/BattleCoreSys.h"
#include "core/events/GameEvent.h"
#include "core/events/schema/UIEventsAToH.h"

namespace KyvGame {

void ReceiveAndResendCtrl::Init() {
    // A repeated call must not register the close listener twice.
    if (m_inited) return;
    m_inited = true;
    GameEvent::AddListener(IBattleUI_Event::OnRandomSkillUIClose(), this, &ReceiveAndResendCtrl::OnRandomSkillUIClose);
}

void ReceiveAndResendCtrl::OnLevelSelectRandomSkill(const BattleCore::RandomSkillData& offer, bool isReRand) {
    // A relay battle catching up with its frames, or a replay, asks nothing of the player.
    BattleCoreSys& core = BattleCoreSys::Instance();
    if (core.IsTraceReadyStatus() || core.IsVisitMode()) return;
    auto sent = m_alreadySendCmdCaches.find(offer.GID);
    // Looked up before isReRand is tested, so even a re-roll of an answered GID resends the pick
    // and opens nothing.
    if (sent != m_alreadySendCmdCaches.end()) {
        core.SelectRandomSkill(sent->second.Gid, sent->second.SkillIdx, sent->second.Type);
        return;
    }
    // A re-roll goes to the window even while one is open and leaves the queue untouched.
    if (isReRand || !m_isShowingLvSkillUI) {
        Show(offer);
        return;
    }
    m_waitingParamQueue.push_back(offer);
}

void ReceiveAndResendCtrl::Show(const BattleCore::RandomSkillData& offer) {
    m_isShowingLvSkillUI = true;
    if (auto* ui = GameEvent::Get<IBattleUI>()) ui->ShowRandomSkillUI(&offer);
}

void ReceiveAndResendCtrl::OnSendSelectSkillCmd(uint32_t gid, uint32_t skillIdx, uint8_t type) {
    // try_emplace keeps the first pick of a GID; a later one for the same GID changes nothing.
    m_alreadySendCmdCaches.try_emplace(gid, SelectLvSkillCMDCache{gid, skillIdx, type});
}

void ReceiveAndResendCtrl::OnRandomSkillUIClose() {
    m_isShowingLvSkillUI = false;
    while (!m_waitingParamQueue.empty()) {
        const BattleCore::RandomSkillData& head = m_waitingParamQueue.front();
        if (m_alreadySendCmdCaches.count(head.GID)) {
            m_waitingParamQueue.pop_front();
            continue;
        }
        // The head stays queued until a later close finds its choice sent.
        Show(head);
        return;
    }
}

void ReceiveAndResendCtrl::OnLeaveBattle() {
    // m_inited stays set, so the listener registered by Init also serves the next battle.
    m_waitingParamQueue.clear();
    m_alreadySendCmdCaches.clear();
    m_isShowingLvSkillUI = false;
}

}  // namespace KyvGame
