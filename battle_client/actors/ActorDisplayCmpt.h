#pragma once

// The first component of every actor: the display root under the actor's root, the model widget the
// model config's show type picks, the elite sign, the binder that moves the actor after its entity,
// the reactions to movement, leaving the map, reaching the end point, death, level change, hero
// attacks and world-boss buffs, sorting, and the look requests it passes to the widget.

#include <cstdint>
#include <memory>
#include <string>

#include "battle_client/actors/ActorCmpt.h"
#include "battle_client/actors/EntityTransformBinder.h"
#include "core/app/ActorSortingHelper.h"
#include "core/app/BAsyncOper.h"
#include "core/app/GameTimer.h"
#include "engine/Math.h"
#include "engine/Object.h"

namespace ResDef {
class ModelConfig;
}
namespace BattleCore {
struct TSVector;
}
namespace Engine {
class SortingGroup;
}

namespace KyvGame {

class ActorModelWidget;
class UIActorModelInfo;

class ActorDisplayCmpt : public ActorCmptOf<ActorDisplayCmpt>, public ISortingDisplay {
public:
    static constexpr std::string_view kCmptName = "KyvGame.ActorDisplayCmpt";
    static constexpr std::string_view ActorEliteSignCmptPath = "Model/ActorEliteSignCmpt";
    static constexpr float ATTACK_NO_EFFECT_TIME = 0.5f;
    static const Engine::Vector3 DEFAULT_EULER;

    ActorDisplayCmpt();
    ~ActorDisplayCmpt() override;

    void Awake() override;
    void OnDestroy() override;

    void Init(uint32_t modelId, uint32_t composeLv);
    void Init(uint32_t uiModelId, bool isUIModel, int32_t uiLayer);

    const ResDef::ModelConfig* BodyModelConfig() const { return m_modelconfig; }
    Engine::SceneObject* BodyGo() const { return m_displayGo.get(); }
    ActorModelWidget* ModelGo() const { return m_modelWidget.get(); }
    Engine::SceneObject* EliteSignGo() const { return m_eliteSignGo.get(); }
    uint64_t EnergyEffectIDCache() const { return m_energyEffectIDCache; }
    void SetEnergyEffectIDCache(uint64_t id) { m_energyEffectIDCache = id; }
    WukGame::EntityTransformBinder& Binder() { return m_binder; }

    Engine::SortingGroup* SortingGroup();
    // ISortingDisplay
    void SetSortingOrder(int order) override;
    void SetSortingLayerID(int layerId) override;
    int SortingOrder() const { return m_sortingOrder; }
    int SortingLayerID() const { return m_sortingLayerID; }
    void RefreshModelSortingLayer();

    void ShowEliteSignGo(bool show);
    void DisPlayActorDirectionAnim(int32_t moveDirection);
    void CloseActorDirectionAnim();
    float UpdateDisplaySkeletonAnim(const std::string& animName, bool loop, bool forceReplay, float rate);
    void StopAnim();
    void ResumeAnim();
    void SetModelColor(Engine::Color color);
    void SetGray(bool gray);
    void SetAlpha(float alpha);
    void EnableHighLight(Engine::Color color, float value);
    void UpdateHighLight(float time);
    void DisableHighLight();
    void EnableOutLine(bool on, float seconds);
    void ForceSyncTransform() { m_binder.Sync(); }
    std::unique_ptr<ActorModelWidget> StealModelWidget();
    void RefreshGMHpShow();
    bool CanCreateEnergyEffect() const;
    bool NeedBindEntity() const;
    bool IsActorArrivedPoint() const { return m_isActorArrivedPoint; }

private:
    void MakeDisplayRoot();
    // False without a model config (the display root is then forgotten).
    bool BuildWidget(uint32_t modelId, bool isUIModel, int32_t uiLayer);
    void OnTransformChange(int32_t);
    void OnTransformInitPos(int32_t);
    void OnLeaveMap(int32_t);
    void OnArrivedPoint(int32_t);
    void OnActorDie(int32_t);
    void OnBattleLvChange(int32_t);
    void OnHeroAttack(int32_t);
    void OnWorldBossAddBuff(int32_t);
    void OnCanAttackState(int32_t) {}
    void OnVisibleChanged();
    void DestroyEnergyEffect();

    WukGame::EntityTransformBinder m_binder;
    const ResDef::ModelConfig* m_modelconfig = nullptr;
    Engine::Ref<Engine::SceneObject> m_displayGo;
    std::unique_ptr<ActorModelWidget> m_modelWidget;
    Engine::Ref<Engine::SceneObject> m_eliteSignGo;
    Engine::Ref<Engine::SortingGroup> m_sortingGroup;
    int m_sortingOrder = 0;
    int m_sortingLayerID = 0;
    GameTimerHandle m_outLineTimer;
    bool m_isActorArrivedPoint = false;
    uint64_t m_energyEffectIDCache = 0;
    float m_lastHeroAttackTime = -1000;
};

// The beam between two actors that a buff shows.
class ActorBuffDamageLink {
public:
    ~ActorBuffDamageLink() { Destroy(); }
    void Init(const BattleCore::TSVector& endPoint, Engine::Transform* root);
    void Destroy();
    Engine::SceneObject* Go() const { return m_go.get(); }

private:
    WukGame::BAsyncOper m_loadModelOper;
    Engine::Ref<Engine::SceneObject> m_go;
};

}  // namespace KyvGame
