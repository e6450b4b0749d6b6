// The game actors in the running client.
#include "app/ActorsWiring.h"

#include <memory>
#include <optional>

#include "battle_client/actors/ActorHooks.h"
#include "battle_client/actors/ActorManager.h"
#include "battle_client/actors/BattleInput.h"
#include "battle_client/actors/ActorHelperImp.h"
#include "battle_client/actors/UIActorModel.h"
#include "battle_client/scene/BossHpBar.h"
#include "config/mgr/ModelConfigMgr.h"
#include "config/schema/Model.h"
#include "core/app/LogicSysRegistry.h"
#include "features/battle/BattleBossWidgets.h"
#include "features/battle/BattleScreensHooks.h"
#include "features/battle/FloatingTipsCtrl.h"
#include "features/gm/ClientGm.h"
#include "features/guide/GuideEngine.h"
#include "ui/common/UIActorWidget.h"

namespace KyvGame {

namespace {

// The HUD's boss bar drawn by the battle scene's bar widget.
class SceneBossHpBar final : public BossHpBar {
public:
    // The wrapper only borrows the widget, which the host window creates; destroying the wrapper
    // leaves the widget in place.
    explicit SceneBossHpBar(SliderBossHpItem* item) : m_item(item) {}
    void Init(int32_t bossIndex, int32_t allBossCount, uint32_t monsterId, int32_t battleType) override {
        if (m_item) m_item->Init(bossIndex, allBossCount, monsterId, battleType);
    }
    void SetDieCallback(std::function<void()> onDie) override {
        if (m_item) m_item->RegisterDieCB(std::move(onDie));
    }
    void RemoveDieCB() override {
        if (m_item) m_item->RemoveDieCB();
    }
    // A bar without a widget counts as dead, so code waiting for the boss to die is not held up by
    // it.
    bool IsDie() const override { return m_item == nullptr || m_item->IsDie; }
    void SetShown(bool shown) override {
        if (m_item) m_item->Show(shown);
    }

private:
    SliderBossHpItem* m_item;
};

void InstallBossBars() {
    BattleScreensHooks::HasBossActor = [](uint32_t monsterId) {
        // The match is on the config id alone and does not ask whether the actor is alive. The map
        // can hold null entries, hence the test before the call.
        for (const auto& [id, actor] : ActorManager::Instance().GetAllActor())
            if (actor != nullptr && actor->GetActorConfigId() == monsterId) return true;
        return false;
    };
    BattleScreensHooks::CreateBossHpBar = [](UIWindowWidget& host, Engine::Transform* parent, bool multiple) -> std::unique_ptr<BossHpBar> {
        // Both branches must yield one pointer type, so MultipleBossHpItem has to stay derived
        // from SliderBossHpItem.
        SliderBossHpItem* item = multiple ? host.CreateWidgetByType<MultipleBossHpItem>(parent, true)
                                          : host.CreateWidgetByType<SliderBossHpItem>(parent, true);
        if (item == nullptr) return nullptr;
        return std::make_unique<SceneBossHpBar>(item);
    };
}

}  // namespace

// The hooks are assigned again on each call, while the two logic systems are registered only if
// absent.
void ActorsWiring::Install(LogicSysRegistry& registry) {
    InstallBossBars();
    BossHpHooks::StateOf = [](const GameActor* actor) -> std::optional<BossHpState> {
        // An actor can exist with no entity bound to it. Both cases answer nullopt, since the next
        // line dereferences the entity.
        if (GameActor::IsNull(actor) || actor->BindEntity == nullptr) return std::nullopt;
        return BossHpState::Of(*actor->BindEntity);
    };
    BossHpHooks::LiveActorOf = [](uint32_t configId) -> GameActor* {
        GameActor* actor = ActorManager::Instance().GetActorByHeroID(configId);
        // Whatever IsNull rejects becomes a plain nullptr, so callers can test the pointer alone.
        return GameActor::IsNull(actor) ? nullptr : actor;
    };
    // One name stands for the pair: if ActorManager is present, InPutSys is taken to be present
    // too, so the two must be registered together.
    if (!registry.Contains("ActorManager")) {
        registry.Register("ActorManager", []() -> ILogicSys& { return ActorManager::Instance(); });
        registry.Register("InPutSys", []() -> ILogicSys& { return InPutSys::Instance(); });
    }
    ActorManager::InstallBattleClientHooks();
    ActorHelperImp::Install();

    InPutSys::hooks.toggleDamageTips = [] { FloatingTipsCtrl::GmNoDamageTip(); };
    InPutSys::hooks.enableGuide = [](bool enable) { GuideDataMgr::Instance().GM_Enable(enable); };
    ActorHooks::IsGuideFinished = [](int32_t guideId) {
        // The sign test comes before the cast: -1 would otherwise turn into guide 4294967295. Zero
        // and negative ids answer false.
        return guideId > 0 && GuideDataMgr::Instance().IsGuideFinished(static_cast<uint32_t>(guideId));
    };

    // The flag is read on each call, so switching it takes effect without installing again.
    ActorHooks::ShowMonsterHp = [] { return ClientGm::Instance().ShowMonsterHp; };

    UIActorWidget::hooks.createActor = [](Engine::Transform* modelRoot) -> std::unique_ptr<IUIActorModel> {
        return std::make_unique<UIActorModel>(modelRoot);
    };
    UIActorWidget::hooks.modelShowType = [](uint32_t modelId) -> std::optional<int32_t> {
        const ResDef::ModelConfig* cfg = ModelConfigMgr::Instance().GetModelCfg(modelId);
        // nullopt says that the model has no row, which a caller can tell apart from a row whose
        // ShowType is 0.
        if (!cfg) return std::nullopt;
        return cfg->ShowType;
    };
}

}  // namespace KyvGame
