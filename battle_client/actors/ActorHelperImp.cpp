/*
 * Answers actor questions and builds UI effects for code that reaches the battle presentation only
 * through the ActorHelperHooks function slots. Install fills those slots; the functions keep no
 * state of their own and ask the singletons on each call. The fashion effects are built row by row
 * through CreateEffect, which gives null for an effect that could not be made.
 */
#include "battle_client/actors/ActorHelperImp.h"

#include "battle/actor/ActorEntity.h"
#include "battle/player/BattlePlayer.h"
#include "battle_client/actors/ActorManager.h"
#include "battle_client/actors/ActorModelWidget.h"
#include "battle_client/session/BattleSys.h"
#include "config/mgr/ModelConfigMgr.h"
#include "config/schema/Model.h"
#include "core/services/DPlatform.h"
#include "engine/SceneObject.h"
#include "ui/framework/kit/UIEffectGo.h"

namespace KyvGame {

void ActorHelperImp::Install() {
    ActorHelperHooks::HeroActorOwnerRoleId = &HeroActorOwnerRoleId;
    // The manager is fetched at each look-up, not when the hook is installed.
    ActorHelperHooks::GetActor = [](const Engine::SceneObject* go) { return ActorManager::Instance().GetActor(go); };
    ActorHelperHooks::ResKindOf = &ResKindOf;
    ActorHelperHooks::CreateEffect = &CreateEffect;
    ActorHelperHooks::CreateFashionKindEffectByEffID = &CreateFashionKindEffectByEffID;
}

// Empty when the hero, its bound entity or the entity's player is missing, so a caller can tell no
// owner from a real id.
std::optional<uint64_t> ActorHelperImp::HeroActorOwnerRoleId(uint32_t actorId) {
    const GameActor* hero = ActorManager::Instance().GetHeroActorById(actorId);
    if (GameActor::IsNull(hero) || hero->BindEntity == nullptr || hero->BindEntity->OwnPlayer == nullptr) {
        return std::nullopt;
    }
    return hero->BindEntity->OwnPlayer->PlayerID();
}

// The hero test comes first, so a hero stays Hero whatever its entity says. A non-hero without an
// entity counts as Monster.
ActorResKind ActorHelperImp::ResKindOf(const GameActor& actor) {
    if (actor.ActorType == BattleCore::ActorEntityType::eHero) return ActorResKind::Hero;
    if (actor.BindEntity != nullptr && actor.BindEntity->IsBoss()) return ActorResKind::Boss;
    return ActorResKind::Monster;
}

UIEffectGoPtr ActorHelperImp::CreateEffect(Engine::Transform* dummyPointTf, const Engine::Vector3& localPosition,
                                           const std::string& effPath, float effScale, int32_t layer,
                                           int32_t sortingLayer) {
    UIEffectGoPtr effect = WukGame::UIEffectHelper::CreateEffectGo(effPath, dummyPointTf, nullptr, false);
    // Outside the web build the object is made at once: a handle without one found no template.
    if (WukGame::UIEffectGo::IsNull(effect) || (effect->m_GoObj() == nullptr && !WukGame::DPlatform::IsWebGLMode())) {
        if (effect) effect->Destroy();
        return nullptr;
    }
    effect->SetLocalScale({effScale, effScale, effScale});
    effect->SetLocalPosition(localPosition);
    effect->SetLocalRotation(Engine::Quaternion::identity());
    effect->SetLayer(layer, 0);
    effect->AddUIEffectSortingLayer(sortingLayer);
    return effect;
}

// No value means the configuration gave no row list; an empty vector means there was one but no
// effect came of it.
std::optional<std::vector<UIEffectGoPtr>> ActorHelperImp::CreateFashionKindEffectByEffID(Engine::SceneObject* goParent,
                                                                                         uint32_t effectID, int32_t layer,
                                                                                         GoDummyPoint* goDummyPoint) {
    // Without a battle system this counts as out of battle, and Instance is not called.
    const bool inBattle = BattleSys::HasInstance() && BattleSys::Instance().IsInBattle();
    std::optional<std::vector<const ResDef::FashionKindEffectConfig*>> rows =
        ModelConfigMgr::Instance().GetFashionKindEffectCfg(effectID, inBattle);
    if (!rows) return std::nullopt;
    GoDummyPoint ownIndex;
    // A caller's index is refreshed for goParent and stays that way after the call; without one a
    // local index serves.
    GoDummyPoint& dummies = goDummyPoint != nullptr ? *goDummyPoint : ownIndex;
    Engine::Transform* parentTf = goParent != nullptr ? goParent->transform() : nullptr;
    dummies.Refresh(parentTf);
    std::vector<UIEffectGoPtr> created;
    for (const ResDef::FashionKindEffectConfig* row : *rows) {
        if (row == nullptr || row->Path.empty()) continue;
        Engine::Transform* anchor = row->Dummy.empty() ? nullptr : dummies.GetDummyPoint(row->Dummy);
        if (anchor == nullptr) anchor = parentTf;
        // A Scale of 60 gives size 1 and 90 gives 1.5; the float divisor keeps the fraction.
        UIEffectGoPtr effect =
            CreateEffect(anchor, Engine::Vector3::zero(), row->Path, row->Scale / 60.0f, layer, row->EffectSortLayer);
        // Skipped rows and failed effects leave no gap, so positions in the result need not match
        // those of the rows.
        if (effect) created.push_back(std::move(effect));
    }
    return created;
}

}  // namespace KyvGame
