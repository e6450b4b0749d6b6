// The battle's effects in the running client.
#include "app/EffectsWiring.h"

#include "battle_client/effects/ActorVisuals.h"
#include "battle_client/effects/DropItems.h"
#include "battle_client/effects/EffectComponents.h"
#include "battle_client/effects/EffectSys.h"
#include "battle_client/effects/Lod.h"
#include "battle_client/session/BattleClientHooks.h"
#include "core/app/LogicSysRegistry.h"
#include "features/battle/BattleMainUI.h"
#include "features/battle/BattleScreensHooks.h"
#include "features/battle/FloatingTipsCtrl.h"
#include "features/guide/GuideDelayAction.h"
#include "ui/framework/UIManager.h"
#include "ui/framework/UISys.h"
#include "ui/framework/kit/UIEffectGo.h"

namespace KyvGame {

namespace {

void InstallScreenHooks() {
    // Answers false and leaves pos untouched while the window manager, the battle window or its
    // counter is absent; each null carries on to the last check.
    EffectsHooks::DropCounterWorldPos = [](Engine::Vector3& pos) {
        UIManager* mgr = UISys::Mgr();
        BattleMainUI* hud = mgr ? mgr->GetWindow<BattleMainUI>() : nullptr;
        Engine::Transform* counter = hud ? hud->NumTextTran() : nullptr;
        if (counter == nullptr) return false;
        pos = mgr->UIPointToScreenPoint(counter->position());
        return true;
    };
}

// The UI effect handle's sorting and mask components.
void InstallUiEffectHooks() {
    WukGame::UIEffectHooks::AddEffectSortingLayer = [](Engine::SceneObject* go, int order) {
        if (go == nullptr) return;
        auto* layer = go->GetComponent<EffectSortingLayer>();
        // Reuses a layer already on the object, so a repeated call changes the order instead of
        // stacking a second component.
        if (layer == nullptr) layer = go->AddComponent<EffectSortingLayer>();
        layer->ResetLayer(order, false);
    };
    WukGame::UIEffectHooks::RemoveEffectSortingLayer = [](Engine::SceneObject* go) {
        auto* layer = go ? go->GetComponent<EffectSortingLayer>() : nullptr;
        if (layer == nullptr) return;
        // The component's own Destroy comes first, while the object is still there to work on;
        // then the engine is told to remove it.
        layer->Destroy();
        Engine::Destroy(layer, 0);
    };
    WukGame::UIEffectHooks::AddUIParticleMaskBehaviour = [](Engine::SceneObject* go) {
        // Adding twice leaves one mask component.
        if (go && go->GetComponent<UIParticleMaskBehaviour>() == nullptr) go->AddComponent<UIParticleMaskBehaviour>();
    };
}

}  // namespace

void EffectsWiring::Install(LogicSysRegistry& registry) {
    // The name check lets Install run again on the same registry without a second entry. The hooks
    // below need no such check, as assigning them replaces the earlier function.
    if (!registry.Contains("EffectSys")) {
        registry.Register("EffectSys", []() -> ILogicSys& { return EffectSys::Instance(); });
    }
    if (!registry.Contains("DropItemMgr")) {
        registry.Register("DropItemMgr", []() -> ILogicSys& { return DropItemMgr::Instance(); });
    }
    RegisterEffectComponentTypes();
    RegisterLodTypes();
    // The game starts at the medium level of detail.
    EngineLodMgr::Instance().SetLodLevel(EngineLodLevel::MediumLevel);
    ActorVisuals::InstallBattleClientHooks();
    InstallScreenHooks();
    EffectsHooks::CreateDamageTips = [](Engine::Vector3 pos, const BattleCore::DamageInfo* damage, uint32_t caster) {
        // The address is that of this lambda's own copy of the position, so it holds just for the
        // duration of the call.
        FloatingTipsCtrl::CreateDamageTips(&pos, damage, caster);
    };
    // Returns the function that cancels the delayed action. It holds the action weakly: cancelling
    // does not keep it alive, and once the queue has let go of it, lock gives null and the cancel
    // does nothing.
    EffectsHooks::DelayCallback = [](std::string_view, float seconds, std::function<void()> action) -> std::function<void()> {
        std::weak_ptr<DelayAction> queued = GuideDelayAction::Instance().DelayCallback(std::move(action), seconds, false);
        return [queued] {
            if (auto pending = queued.lock()) pending->Abort();
        };
    };
    InstallUiEffectHooks();
    // Looks the manager up at each call instead of capturing it when installed.
    BattleScreensHooks::SetAutoPickUp = [](bool on) { DropItemMgr::Instance().IsAutoPickUp = on; };
}

}  // namespace KyvGame
