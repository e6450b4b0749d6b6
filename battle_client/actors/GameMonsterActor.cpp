/*
 * Drives a monster on the battle client, taking its model, sounds and bubbles from one monster
 * config that is looked up on first use. Creation plays the enter sound and listens for state
 * changes to play the death sound. Entering the map adds the visual components in a fixed order
 * and turns frame models to lie flat, now and whenever a model is created.
 */
#include "battle_client/actors/GameMonsterActor.h"

#include "battle/actor/ActorEntity.h"
#include "battle/frame/EntityVisualEvent.h"
#include "battle_client/actors/ActorDisplayCmpt.h"
#include "battle_client/actors/ActorHooks.h"
#include "battle_client/actors/ActorModelWidget.h"
#include "battle_client/actors/ActorSMVisual.h"
#include "battle_client/actors/GameHeroActor.h"
#include "config/mgr/ModelConfigMgr.h"
#include "config/schema/Model.h"
#include "config/schema/Monster.h"

namespace KyvGame {

using BattleCore::ActorStateID;
using BattleCore::EntityVisualEvent;

const ResDef::MonsterCfg* GameMonsterActor::MonsterCfg() {
    // A failed lookup is not remembered, so the next call tries again. Callers have to handle
    // null.
    if (!m_monsterCfg) m_monsterCfg = MonsterConfigMgr::Instance().GetMonsterCfg(GetActorConfigId());
    return m_monsterCfg;
}

uint32_t GameMonsterActor::GetActorModelID() {
    const ResDef::MonsterCfg* cfg = MonsterCfg();
    return cfg ? cfg->ModelID : 0;
}

bool GameMonsterActor::OnCreate(BattleCore::ActorEntity*) {
    // Uses the hero's event numbers, but without the guide and captain conditions a hero's enter
    // sound has.
    PlayEventSound(static_cast<int32_t>(ModelSoundEvent::BattleHeroEnterSound));
    m_entityEvent.AddEventListener(static_cast<int32_t>(EntityVisualEvent::ACTOR_STATE_CHANGE),
                                   ActorEventCallback::Of(this, &GameMonsterActor::OnActorStateChange), this);
    return true;
}

void GameMonsterActor::OnActorStateChange(int32_t) {
    if (BindEntity && BindEntity->CurrState() == ActorStateID::Die) {
        PlayEventSound(static_cast<int32_t>(ModelSoundEvent::BattleHeroDieSound));
    }
}

void GameMonsterActor::PlayEventSound(int32_t eventType) {
    const ResDef::MonsterCfg* cfg = MonsterCfg();
    if (!cfg || !ActorHooks::ModelSoundId) return;
    // Sounds are looked up by model, so monsters that share a model share their sounds. A result
    // of 0 means there is none.
    const uint32_t soundId = ActorHooks::ModelSoundId(cfg->ModelID, eventType);
    if (soundId != 0 && ActorHooks::Play2DSound) ActorHooks::Play2DSound(static_cast<int32_t>(soundId));
}

void GameMonsterActor::OnEnterMap() {
    using Step = ActorHooks::BattleVisualsStep;
    if (ActorHooks::AttachBattleVisuals) ActorHooks::AttachBattleVisuals(*this, Step::BeforeStates);
    // Added before ActorSMVisual and between the two hook steps. Keep this order when adding
    // components.
    AddCmpt<ActorRelayVisualEventCmpt>();
    AddCmpt<ActorSMVisual>();
    if (ActorHooks::AttachBattleVisuals) ActorHooks::AttachBattleVisuals(*this, Step::AfterStates);
    if (ActorDisplayCmpt* display = Display(); display && display->ModelGo()) display->ModelGo()->DisplayBronEffect(false, 0);
    m_event.AddEventListener(static_cast<int32_t>(ActorEventType::ModelCreated), ActorEventCallback::Of(this, &GameMonsterActor::SetRotate),
                             this);
    // The model may already be there, in which case no event will come for it, so the turn is also
    // tried at once. If it is not, this does nothing and the listener does it later.
    SetRotate();
}

void GameMonsterActor::SetRotate() {
    ActorDisplayCmpt* display = Display();
    const ResDef::ModelConfig* cfg = display ? display->BodyModelConfig() : nullptr;
    Engine::SceneObject* model = display && display->ModelGo() ? display->ModelGo()->ModeObject() : nullptr;
    // Sets a fixed angle instead of adding to the current one, so running it twice changes
    // nothing. Other show types keep their rotation.
    if (cfg && cfg->ShowType == kShowFrame && model) model->transform()->SetEulerAngles(Engine::Vector3(90, 0, 0));
}

bool GameMonsterActor::CheckHaveBubble() {
    const ResDef::MonsterCfg* cfg = MonsterCfg();
    if (!cfg) return false;
    for (int32_t bubble : cfg->Bubbles) {
        // Zero entries are empty slots, so a list of only zeros counts as having no bubble.
        if (bubble != 0) return true;
    }
    return false;
}

void ActorRelayVisualEventCmpt::Awake() {
    // Registered through the component, so the listener goes when the component is removed.
    AddEntityEventListener(EntityVisualEvent::ACTOR_FIRST_ARRIVED_POINT, &ActorRelayVisualEventCmpt::OnFirstArrived);
}

}  // namespace KyvGame
