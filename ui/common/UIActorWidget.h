#pragma once

// A hero, monster or player figure placed in a window: the model under "UIModelRoot", drawn just
// above its window, clipped to the masks around it, idling and playing a random show animation with
// the hero's lobby voice on a tap.

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "core/app/GameTimer.h"
#include "engine/ui/Mask.h"
#include "ui/framework/kit/UIClipEffectMgr.h"

namespace ResDef {
class HeroBaseConfig;
}

class OtherPlayerData;

namespace KyvGame {

class PlayerData;
// The fashion and style data of a player (the profile feature's).
class PlayerFashionData;

enum class UIActorModelType { None = 0, Hero = 1, Monster = 2, GridItem = 3, Max = 4 };

class UIActorModelInfo {
public:
    void Set(UIActorModelType type, uint32_t modelID) {
        m_type = type;
        m_modelID = modelID;
    }
    uint32_t GetActorModelID() const { return m_modelID; }
    UIActorModelType m_type = UIActorModelType::None;
    uint32_t m_modelID = 0;
};

// The actor shown by the widget. The battle presentation's display components build the model, so
// the actor itself comes from the layer that owns them, through UIActorWidget::createActor.
class IUIActorModel {
public:
    virtual ~IUIActorModel() = default;
    virtual bool IsAlive() const = 0;
    // Replaces what the display shows; the actor keeps its "Model" object.
    virtual void UpdateModel(UIActorModelType type, uint32_t modelID, bool isUIModel) = 0;
    virtual void AddFrameAnimator() = 0;
    // Length in seconds (0 for frame models).
    virtual float PlayAnim(const std::string& animName, bool loop, bool forceReplay) = 0;
    virtual void SetAnimeSpeed(float speed) = 0;
    virtual void RefreshModelSortingLayer() = 0;
    virtual void SetDummyEffectActive(bool isOn) = 0;
    virtual Engine::SceneObject* ModelObject() const = 0;
    virtual Engine::Transform* ModelTransform() const {
        Engine::SceneObject* model = ModelObject();
        return model ? model->transform() : nullptr;
    }
    virtual void Destroy() = 0;
    // Runs `onCreated` each time a model has been built.
    virtual void SetModelCreatedListener(std::function<void()> onCreated) { (void)onCreated; }
    // Hands `action` to the display's current model widget, which runs it once its model is made.
    virtual void SetCallBackCreateModelSuccess(std::function<void()> action) { (void)action; }
    const UIActorModelInfo& Info() const { return m_info; }

protected:
    UIActorModelInfo m_info;
};

class UIActorWidget : public WukGame::UIEffectWidget {
public:
    static constexpr float DefaultScale = 80;
    static constexpr float DEFAULT_POS_Z = 0;
    static constexpr int32_t kHeroLobbyShowRandomSound = 2;

    // What the widget reaches of the presentation, the tables and the audio layer.
    struct Hooks {
        std::function<std::unique_ptr<IUIActorModel>(Engine::Transform* modelRoot)> createActor;
        // The model config's show type, or none without a config.
        std::function<std::optional<int32_t>(uint32_t modelID)> modelShowType;
        std::function<uint32_t(uint32_t modelID, int32_t soundType)> modelSoundId;
        std::function<uint32_t(uint32_t soundId)> play2DSound;
        std::function<void(uint32_t audioGID)> stopAudio;
        // min included, max excluded.
        std::function<int(int min, int max)> randomRange;
        // The model a body type wears with a cloth fashion (0 without a match); the model tables'.
        std::function<uint32_t(int32_t bodyType, uint32_t clothFashionID)> matchModelId;
        // The model of a hero's current skin, 0 for none (then its own model shows).
        std::function<uint32_t(const ResDef::HeroBaseConfig& hero)> skinModelId;
        // A player's fashion data: the logged-in role's, or another player's; null without one.
        std::function<const PlayerFashionData*(const PlayerData& player)> playerFashionData;
        std::function<const PlayerFashionData*(const OtherPlayerData& player)> otherPlayerFashionData;
        // The cloth fashion the data says is worn.
        std::function<uint32_t(const PlayerFashionData& fashionData)> wearingClothFashion;
    };
    static Hooks hooks;
    static void ResetHooks();
    // The lobby voice playing over all actor widgets.
    static uint32_t AudioGID() { return m_audioGID; }

    void ScriptGenerator() override;
    void OnCreate() override;
    void OnUpdate() override;
    void OnDestroy() override;
    void OnSortingOrderChg() override { RefreshSkeletonSorting(); }

    void UpdateModel(UIActorModelType type, uint32_t modelID, bool isUiModel);
    // The hero's skin model, or its own; no frame animator on this path.
    void UpdateModel(const ResDef::HeroBaseConfig* heroBaseConfig, bool isUiModel);
    // The player's figure: its body type in the cloth fashion, or in the one it wears for 0.
    void UpdateCurPlayerModel(uint32_t clothFashionID);
    void UpdatePlayerModel(const PlayerData* playerData, uint32_t clothFashionID);
    void UpdatePlayerModel(int32_t bodyType, const PlayerFashionData* fashionData, uint32_t clothFashionID);
    // Another player's figure in what it wears.
    void UpdatePlayerModel(const OtherPlayerData* playerData);
    // Nothing for cloth 0 or without a matching model.
    void UpdatePlayerModel(int32_t bodyType, uint32_t clothFashionID);
    uint32_t GetModelId() const;

    void ChangeScale(float scale);
    void ChangeRotaY(float rotaY);
    void ChangeLocalPos(float x, float y, float z);
    void SetActive(bool bActive);
    void SetSortingOrder(int sortingOrder);
    // The model's order above its window.
    int SortOrder() const { return m_sortOrder; }
    void RefreshSkeletonSorting();
    void SetClipEffectState(bool state) { m_isClipEffect = state; }
    void SetDummyEffectActive(bool isOn);

    float UpdateDisplaySkeletonAnim(const std::string& animName, bool loop, bool forceReplay);
    void SetAnimeSpeed(float speed);
    void OnClickHeroRandomPlayAnim(uint32_t heroId);
    void SetModelIdleAnim();
    void DestroyTimer();

    void SetModelCreateCallBack(std::function<void()> callBack) { modelCreateCallBack = std::move(callBack); }
    // Stored in the model widget of the display (the model shown now).
    void SetCallBackCreateModelSuccess(std::function<void()> action);
    // Raised by the actor when its model is built.
    void OnModelCreate();
    // Re-applies the effect sorting layer only.
    void OnModelShow() { ResetSortingLayer(); }

    IUIActorModel* UIActor() const { return m_uiActor.get(); }
    // The actor's model object and its transform; null without an actor.
    Engine::SceneObject* LogicObj() const { return m_uiActor ? m_uiActor->ModelObject() : nullptr; }
    Engine::Transform* GoModelTrans() const { return m_uiActor ? m_uiActor->ModelTransform() : nullptr; }
    Engine::Transform* GoModelRootTrans() const { return m_modelRootTrans; }
    Engine::SortingGroup* SortingGroupOf() const { return m_sortingGroup; }
    bool IsPlayAnim() const { return m_isPlayAnim; }
    int RandomIndex() const { return m_randomIndex; }
    float CurScale() const { return m_curScale; }

    const std::array<std::string, 4> m_animName{"huandan", "skill1", "skill2", "skill3"};

private:
    std::unique_ptr<IUIActorModel> m_uiActor;
    Engine::Transform* m_modelRootTrans = nullptr;
    float m_curScale = 80;
    float m_curRotY = 0;
    bool m_isClipEffect = true;
    int m_sortOrder = 1;
    Engine::SortingGroup* m_sortingGroup = nullptr;
    std::function<void()> modelCreateCallBack;
    bool m_isPlayAnim = false;
    float m_animTime = 0;
    GameTimerHandle m_animTimer;
    int m_randomIndex = 0;
    static uint32_t m_audioGID;
};

}  // namespace KyvGame
