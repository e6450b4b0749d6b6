// The battle's effects in the running client.
#include "app/EffectsWiring.h"

#include "battle_client/effects/EffectComponents.h"
#include "battle_client/effects/EffectSys.h"
#include "battle_client/effects/Lod.h"
#include "battle_client/session/BattleClientHooks.h"
#include "core/app/LogicSysRegistry.h"
#include "ui/framework/kit/UIEffectGo.h"

namespace KyvGame {

namespace {

void InstallEffectHooks() {
    using H = BattleClientHooks;
    H::CreateWorldPosEffect = [](const WorldEffectParam& p) {
        return EffectSys::Instance().CreateWorldPosEffect(
            p.path, p.position, p.forward, p.scale, p.duration,
            EffectNumLimitParam::Of(static_cast<EffectNumLimitType>(p.limitType), p.forceCreate), p.delayDestroy,
            p.showDelay, static_cast<SkillEffectSortlayer>(p.sortLayer));
    };
    H::DestroyEffect = [](uint64_t id, bool force) { EffectSys::Instance().DestroyEffect(id, force); };
    H::SetEffectVisible = [](uint64_t id, bool visible) {
        if (EffectObject* obj = EffectSys::Instance().GetEffectObject(id)) obj->SetVisible(visible);
    };
    H::SetEffectForceDestroy = [](uint64_t id, bool forceDestroy) {
        if (EffectObject* obj = EffectSys::Instance().GetEffectObject(id)) obj->SetForceDestroy(forceDestroy);
    };
    H::ClearDurEffect = [](bool force) { EffectSys::Instance().ClearDurEffect(force); };
}

// The UI effect handle's sorting and mask components.
void InstallUiEffectHooks() {
    WukGame::UIEffectHooks::AddEffectSortingLayer = [](Engine::SceneObject* go, int order) {
        if (go == nullptr) return;
        auto* layer = go->GetComponent<EffectSortingLayer>();
        if (layer == nullptr) layer = go->AddComponent<EffectSortingLayer>();
        layer->ResetLayer(order, false);
    };
    WukGame::UIEffectHooks::RemoveEffectSortingLayer = [](Engine::SceneObject* go) {
        auto* layer = go ? go->GetComponent<EffectSortingLayer>() : nullptr;
        if (layer == nullptr) return;
        layer->Destroy();
        Engine::Destroy(layer, 0);
    };
    WukGame::UIEffectHooks::AddUIParticleMaskBehaviour = [](Engine::SceneObject* go) {
        if (go && go->GetComponent<UIParticleMaskBehaviour>() == nullptr) go->AddComponent<UIParticleMaskBehaviour>();
    };
}

}  // namespace

void EffectsWiring::Install(LogicSysRegistry& registry) {
    if (!registry.Contains("EffectSys")) {
        registry.Register("EffectSys", []() -> ILogicSys& { return EffectSys::Instance(); });
    }
    RegisterEffectComponentTypes();
    RegisterLodTypes();
    // The game starts at the medium level of detail.
    EngineLodMgr::Instance().SetLodLevel(EngineLodLevel::MediumLevel);
    InstallEffectHooks();
    InstallUiEffectHooks();
}

}  // namespace KyvGame
