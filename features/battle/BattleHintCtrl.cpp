/*
 * Reacts to the start and the end of a drag. The start closes the running direction animation; the
 * end either plans the last hint again after a delay or forgets it. The hint, the timer and the
 * current actor are kept between calls.
 */
#include "features/battle/BattleHintCtrl.h"

#include "battle/actor/ActorEntity.h"
#include "battle_client/actors/ActorDisplayCmpt.h"
#include "battle_client/session/BattleSys.h"
#include "battle_client/session/LevelLogicVisual.h"

namespace KyvGame {

void BattleHintData::Clear() {
    GridId = -1;
    GridEntityCfgId = -1;
    Lv = -1;
    PosX = -10;
    PosZ = -10;
    MoveDir_ = MoveDir::None;
}

void BattleHintCtrl::OnInit() {
    m_info = BattleSys::Instance().LogicVisual().GetMapInfo();
    m_battleHint.clear();
    m_actors.clear();
    m_lastGrid = BattleHintData();
    NeedCheck = false;
}

void BattleHintCtrl::OnUpdate(bool isInDrag) {
    // Called with the same state again, this does nothing, so a long drag neither closes the
    // animation repeatedly nor restarts the delay.
    if (isInDrag == m_checkDrag) return;
    m_checkDrag = isInDrag;
    if (isInDrag) {
        CloseCurActorDirectionAnim();
    } else {
        RefreshGridData();
    }
}

void BattleHintCtrl::RefreshGridData() {
    // The last hint is reused only if no new check is due, it has a direction, and its entity is
    // set and not frozen.
    if (!NeedCheck && m_lastGrid.MoveDir_ != MoveDir::None && m_lastGrid.BindEntity != nullptr && !m_lastGrid.BindEntity->IsFrozen()) {
        DestroyTimer();
        GameTimerMgr& timers = GameTimerMgr::Instance();
        m_hitTimer = ScopedGameTimer(timers, timers.CreateOnceTimer("UseLastCache", m_hitTimerInterval, [this] { SetMoveAnimator(); }));
        return;
    }
    NeedCheck = false;
    m_battleHint.clear();
    m_actors.clear();
    m_lastGrid.Clear();
}

void BattleHintCtrl::SetCurActor(GameActor* actor) { m_curGameActor = GameActorRef(actor); }

void BattleHintCtrl::SetMoveAnimator() {
    GameActor* actor = CurActor();
    // Tested when the timer fires, since the actor may have changed during the five seconds.
    if (m_lastGrid.MoveDir_ == MoveDir::None || actor == nullptr || actor->Display() == nullptr) return;
    actor->Display()->DisPlayActorDirectionAnim(static_cast<int32_t>(m_lastGrid.MoveDir_));
}

void BattleHintCtrl::CloseCurActorDirectionAnim() {
    GameActor* actor = CurActor();
    if (actor && actor->Display()) actor->Display()->CloseActorDirectionAnim();
}

void BattleHintCtrl::OnDestroy() {
    m_battleHint.clear();
    CloseCurActorDirectionAnim();
    // The timer's callback uses this object, so it must not stay pending.
    DestroyTimer();
}

}  // namespace KyvGame
