/*
 * Runs a level in which the caller places every actor by hand. OnStart prepares the monster
 * manager, the map size and a copy of the editor's parameters. The two create methods fill
 * creation data, pass it to the actor manager and settle the new actor's AI. The remaining methods
 * act on actors that already exist and do nothing for a null-like one.
 */
#include "battle/level/BattleSkillEditorLogic.h"

#include <algorithm>

#include "battle/actor/ActorEntity.h"
#include "battle/actor/ActorEntityMgr.h"
#include "battle/config/BattleConfigMgrs.h"
#include "battle/frame/BattleContext.h"
#include "battle/frame/PlayerManager.h"
#include "battle/monster/AIBaseTask.h"
#include "battle/player/BattlePlayer.h"
#include "battle/player/HeroEntity.h"
#include "battle/player/HeroSkillPreviewCtrl.h"
#include "core/app/BLogger.h"

namespace BattleCore {

using WukGame::BLogger;

BattleSkillEditorLogic::BattleSkillEditorLogic(BattleContext& context) : BattleLevelLogic(context) {}

BattleSkillEditorLogic::~BattleSkillEditorLogic() = default;

// Relies on Start having stored m_startParam. The manager and the map size are set before the
// editor parameters are checked, so a false return leaves the manager in place for OnDestroy to
// empty.
bool BattleSkillEditorLogic::OnStart() {
    m_monsterMgr = std::make_unique<LevelMonsterMgr>(*this);
    m_monsterMgr->Init(m_startParam->m_levelID);
    LevelMapWidth = FP(m_startParam->m_mapWidth);
    LevelMapHigh = FP(m_startParam->m_mapHeight);
    if (!m_startParam->SkillEditorParam) return false;
    m_param = *m_startParam->SkillEditorParam;
    return true;
}

void BattleSkillEditorLogic::OnDestroy() {
    // The manager is null when Start failed on the level or map and never reached OnStart.
    if (m_monsterMgr) m_monsterMgr->DestroyAll();
}

void BattleSkillEditorLogic::OnUpdate() {
    // Spawning never starts here, so no wave comes.
    if (m_monsterMgr) m_monsterMgr->OnUpdate();
}

ActorEntity* BattleSkillEditorLogic::EditorCreateHero(ActorEntitySide playerSide, uint32_t heroID, uint32_t heroLv,
                                                      uint32_t composeLv, uint32_t starLv, int32_t pos) {
    BattleContext& context = Context();
    HeroConfigMgr& heroes = context.Config<HeroConfigMgr>();
    const HeroBaseConfig* heroCfg = heroes.GetHeroConfig(heroID);
    const HeroGradingConfig* grading = heroCfg ? heroes.GetHeroGradingConfig(heroCfg->Grading) : nullptr;
    // Covers both a missing hero and a missing grading row, since the grading is looked up only
    // for a hero that was found.
    if (!grading) {
        BLogger::Warning("EditorCreateHero: no hero or grading config for hero {0}", heroID);
        return nullptr;
    }
    BattlePlayer* owner = context.playerMgr ? context.playerMgr->GetPlayerBySide(playerSide) : nullptr;
    if (!owner) {
        BLogger::Warning("EditorCreateHero: no player on side {0}", static_cast<int32_t>(playerSide));
        return nullptr;
    }
    HeroCreateParam param;
    param.heroID = heroID;
    param.heroLv = heroLv;
    param.mergeLv = composeLv;
    // The grading's initial star is a lower bound: with InitStar 3, a starLv of 1 becomes 3 and a
    // starLv of 5 stays 5.
    param.heroStar = std::max(starLv, grading->InitStar);
    ActorEntityCreateData* data = ActorEntityCreateData::CreateHeroCreateData(context, param, owner);
    // Without a map the slot can't be turned into a world position, so the creation data keeps its
    // own birth position and direction.
    if (m_mapInfo) data->SetBornPos(m_mapInfo->GridIdxToWorldPos(pos), TSVector(0, 0, 1));
    ActorEntity* hero = context.actorMgr->CreateActorEntity(data);
    if (!hero) return nullptr;
    // Added directly, so the hero gets AI whether or not the battle is flagged as a skill editor,
    // unlike through EditorAddAICmpt.
    hero->AddCmpt<AICmpt>();
    return hero;
}

ActorEntity* BattleSkillEditorLogic::EditorCreateMonster(ActorEntitySide playerSide, uint32_t npcId, const TSVector& pos, bool isAi) {
    BattleContext& context = Context();
    ActorEntityCreateData* data = ActorEntityCreateData::CreateMonsterCreateData(context, npcId, playerSide, nullptr, nullptr, false);
    data->SetBornPos(pos, TSVector(-1, 0, 0));
    ActorEntity* monster = context.actorMgr->CreateActorEntity(data);
    // With isAi false this also strips an AI component that creation may have attached. Outside a
    // skill-editor battle the monster stays as it was created.
    if (!ActorEntity::IsNullLike(monster)) EditorAddAICmpt(monster, isAi);
    return monster;
}

void BattleSkillEditorLogic::EditorAddAICmpt(ActorEntity* entity, bool isAi) {
    if (!Context().IsSkillEditor || ActorEntity::IsNullLike(entity)) return;
    if (isAi) {
        // Looking for the component first makes repeated calls harmless: a second request for AI
        // adds no duplicate, and removal happens only when there is one to remove.
        if (!entity->GetCmpt<AICmpt>()) entity->AddCmpt<AICmpt>();
    } else if (entity->GetCmpt<AICmpt>()) {
        entity->RemoveCmpt<AICmpt>();
    }
}

void BattleSkillEditorLogic::EditorSetHeroPos(ActorEntity* entity, int32_t pos) {
    if (!m_mapInfo || ActorEntity::IsNullLike(entity)) return;
    entity->SetPosition(m_mapInfo->GridIdxToWorldPos(pos));
}

ActorEntity* BattleSkillEditorLogic::EditorFindHeroEntity(int32_t /*pos*/) const {
    BattlePlayer* player = Context().playerMgr ? Context().playerMgr->GetPlayerBySide(ActorEntitySide::SideAtk) : nullptr;
    if (!player) return nullptr;
    for (HeroEntity* hero : player->GetHeroList()) {
        // Entries can be null-like, so the first usable hero need not be the first in the list.
        if (!ActorEntity::IsNullLike(hero)) return hero;
    }
    return nullptr;
}

// The flag picks between two separate actions, and false does not undo true. True announces the
// appear state, adds the preview component and then flushes the actor's visual events, so what
// both steps queued goes out within this call. False makes a hero learn its chosen skills and
// leaves other actors unchanged.
void BattleSkillEditorLogic::EditorAddSkillCtrl(ActorEntity* entity, bool isCtrl) {
    if (ActorEntity::IsNullLike(entity)) return;
    if (isCtrl) {
        ActorEntityEventHelper::SendStateEvent(entity, ActorStateEvent::Actor_EnterAppear);
        entity->AddCmpt<HeroSkillPreviewCtrl>();
        entity->FlushVisualEvent();
        return;
    }
    if (auto* hero = dynamic_cast<HeroEntity*>(entity)) hero->DoLearnAllChooseSkill();
}

}  // namespace BattleCore
