#include "battle/level/BattleDropItemMgr.h"

#include "battle/actor/ActorEntityMgr.h"
#include "battle/frame/BattleContext.h"
#include "battle/player/BattlePlayer.h"

namespace BattleCore {

BattleDropItemMgr::~BattleDropItemMgr() {
    if (m_listening) *m_listening = false;
}

void BattleDropItemMgr::Init(const PlayerCreateParam& /*param*/) {
    m_listening = std::make_shared<bool>(true);
    std::shared_ptr<bool> alive = m_listening;
    m_ownPlayer->Context().actorMgr->OnActorDieAction.push_back([this, alive](ActorEntity* a) {
        if (*alive) OnActorDie(a);
    });
}

void BattleDropItemMgr::OnActorDie(ActorEntity* actor) {
    if (onActorDie) onActorDie(actor);
}

void BattleDropItemMgr::DestroyAll() {
    if (m_listening) *m_listening = false;
    m_clickItems.clear();
}

}  // namespace BattleCore
