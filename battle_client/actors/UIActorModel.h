#pragma once

// The actor shown by a UI actor widget: a game actor without a battle entity, whose display builds the
// model of a model id under the widget's model root, on the UI actor layer.

#include <cstdint>
#include <functional>
#include <string>

#include "battle_client/actors/GameActor.h"
#include "ui/common/UIActorWidget.h"

namespace KyvGame {

class UIActorModel : public GameActor, public IUIActorModel {
public:
    explicit UIActorModel(Engine::Transform* parent);
    ~UIActorModel() override;

    void CreateNewModel(Engine::Transform* parent);
    void DestroyModel();
    void OnModelLoadStateChg(bool) {}

    // GameActor
    bool OnCreate(BattleCore::ActorEntity*) override;
    bool NeedBindEntity() const override { return false; }
    uint32_t GetActorModelID() override { return m_info.GetActorModelID(); }
    uint32_t GetActorComposeLv() override { return 0; }
    uint32_t GetSortID() override { return 0; }
    uint32_t GetActorQuality() override { return 0; }
    Engine::SceneObject* CreateSceneObject() override { return nullptr; }

    // IUIActorModel
    bool IsAlive() const override { return !IsDestroyed; }
    void UpdateModel(UIActorModelType type, uint32_t modelID, bool isUIModel) override;
    void AddFrameAnimator() override;
    float PlayAnim(const std::string& animName, bool loop, bool forceReplay) override;
    void SetAnimeSpeed(float speed) override;
    void RefreshModelSortingLayer() override;
    void SetDummyEffectActive(bool isOn) override;
    Engine::SceneObject* ModelObject() const override { return GoModel(); }
    Engine::Transform* ModelTransform() const override { return ModelTrans(); }
    void Destroy() override { GameActor::Destroy(); }
    void SetModelCreatedListener(std::function<void()> onCreated) override;
    void SetCallBackCreateModelSuccess(std::function<void()> action) override;

private:
    void OnModelCreated();
    std::function<void()> m_onModelCreated;
};

}  // namespace KyvGame
