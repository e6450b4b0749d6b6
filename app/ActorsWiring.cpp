// The game actors in the running client.
#include "app/ActorsWiring.h"

#include <memory>
#include <optional>

#include "battle_client/actors/ActorHooks.h"
#include "battle_client/actors/ActorManager.h"
#include "battle_client/actors/BattleInput.h"
#include "battle_client/actors/UIActorModel.h"
#include "config/mgr/ModelConfigMgr.h"
#include "config/schema/Model.h"
#include "core/app/LogicSysRegistry.h"
#include "features/battle/FloatingTipsCtrl.h"
#include "features/gm/ClientGm.h"
#include "features/guide/GuideEngine.h"
#include "ui/common/UIActorWidget.h"

namespace KyvGame {

void ActorsWiring::Install(LogicSysRegistry& registry) {
    if (!registry.Contains("ActorManager")) {
        registry.Register("ActorManager", []() -> ILogicSys& { return ActorManager::Instance(); });
        registry.Register("InPutSys", []() -> ILogicSys& { return InPutSys::Instance(); });
    }
    ActorManager::InstallBattleClientHooks();

    InPutSys::hooks.toggleDamageTips = [] { FloatingTipsCtrl::GmNoDamageTip(); };
    InPutSys::hooks.enableGuide = [](bool enable) { GuideDataMgr::Instance().GM_Enable(enable); };
    ActorHooks::IsGuideFinished = [](int32_t guideId) {
        return guideId > 0 && GuideDataMgr::Instance().IsGuideFinished(static_cast<uint32_t>(guideId));
    };

    ActorHooks::ShowMonsterHp = [] { return ClientGm::Instance().ShowMonsterHp; };

    UIActorWidget::hooks.createActor = [](Engine::Transform* modelRoot) -> std::unique_ptr<IUIActorModel> {
        return std::make_unique<UIActorModel>(modelRoot);
    };
    UIActorWidget::hooks.modelShowType = [](uint32_t modelId) -> std::optional<int32_t> {
        const ResDef::ModelConfig* cfg = ModelConfigMgr::Instance().GetModelCfg(modelId);
        if (!cfg) return std::nullopt;
        return cfg->ShowType;
    };
}

}  // namespace KyvGame
