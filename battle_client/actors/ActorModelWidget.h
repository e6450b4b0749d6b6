#pragma once

// An actor's look: the model template loaded under the display object, in one of three kinds chosen by
// the model config's show type (0 sprite, 1 sprite frames, 2 skeleton), with the dummy-point look-up,
// scaling and offsets, outline, tint, grey, alpha and highlight on the model's property block, and the
// born, destroy and long-press effects.

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "battle/skilldisp/AvatarDefine.h"
#include "core/app/GameTimer.h"
#include "engine/Material.h"
#include "engine/Math.h"
#include "engine/Object.h"
#include "engine/SceneObject.h"
#include "engine/ui/Canvas.h"

namespace ResDef {
class ModelConfig;
}

namespace Engine {
class Renderer;
class SpriteRenderer;
class Text;
}  // namespace Engine

namespace WukGame {
class UIEffectGo;
}

namespace KyvGame {

class ActorDisplayCmpt;
class GameActor;

// The model config's show types.
inline constexpr int32_t kShowTexture = 0;
inline constexpr int32_t kShowFrame = 1;
inline constexpr int32_t kShowSkeleton = 2;

enum class ModelDummyPoint : int32_t {
    DM_NONE = 0,
    DM_ACTOR_SKELETON_MODEL = 1001,
    DM_ACTOR_ROOT = 1101,
    DM_ACTOR_HEAD = 1201,
    DM_ACTOR_BREAST = 1301,
    DM_ACTOR_L_FOOT = 1401,
    DM_ACTOR_R_FOOT = 1402,
    DM_ACTOR_FOOT1 = 1403,
    DM_ACTOR_FOOT2 = 1404,
    DM_ACTOR_L_HAND = 1501,
    DM_ACTOR_R_HAND = 1502,
    DM_ACTOR_L_WEAPON = 1601,
    DM_ACTOR_R_WEAPON = 1602,
    DM_MAX = 1603,
};

// The name the model templates give the child of a dummy point; empty for ids outside the list.
std::string ModelDummyPointName(int32_t id);

// Attachment points of a loaded model by id or child name, misses cached too.
class GoDummyPoint {
public:
    void Refresh(Engine::Transform* goTrans);
    // A battle dummy point's name goes to that point; any other name is looked up as a child name.
    Engine::Transform* GetDummyPoint(const std::string& dummyName);
    Engine::Transform* GetDummyTrans(const std::string& dummyName);
    // The battle's dummy point: the child bearing its name. Shares the id cache with the model ids.
    Engine::Transform* GetDummyPoint(BattleCore::DummyPoint point);
    Engine::Transform* GetDummyPoint(int32_t id);
    Engine::Transform* GetDummyPoint(ModelDummyPoint id) { return GetDummyPoint(static_cast<int32_t>(id)); }
    // Searches made (tests: a cached miss is not searched again).
    int SearchCount() const { return m_searches; }

private:
    Engine::Transform* Search(const std::string& name);
    Engine::Transform* CachedById(int32_t id, const std::string& name);

    Engine::Ref<Engine::Transform> m_goRootTrans;
    std::map<int32_t, Engine::Ref<Engine::Transform>> m_dummyCacheMap;
    std::map<int32_t, bool> m_dummyCacheHit;
    std::map<std::string, Engine::Ref<Engine::Transform>> m_dummyTransDic;
    std::map<std::string, bool> m_dummyTransHit;
    int m_searches = 0;
};

// The decorations a fashion effect config puts on a model's dummy points (the lobby's or the battle's
// rows), each a UI effect at its dummy child, or at the model root when the row names none or a
// missing one; none when the config has no rows.
std::optional<std::vector<std::shared_ptr<WukGame::UIEffectGo>>> CreateFashionKindEffectByEffID(Engine::SceneObject* goParent,
                                                                                               uint32_t effectID, int32_t layer,
                                                                                               GoDummyPoint* goDummyPoint);

class ActorModelWidget {
public:
    // Shader properties of the per-object property blocks.
    static constexpr std::string_view kFinalAlpha = "_finalAlpha";
    static constexpr std::string_view kOutLineOpen = "_OutLineOpen";
    static constexpr std::string_view kOutlineWidth = "_OutlineWidth";
    static constexpr std::string_view kOutlineColor = "_OutlineColor";
    static constexpr std::string_view kColor = "_Color";
    static constexpr std::string_view kGrayPhase = "_GrayPhase";
    static constexpr std::string_view kHightLightOpen = "_HightLightOpen";
    static constexpr std::string_view kHighlightColor = "_HighlightColor";
    static constexpr std::string_view kHighlightVal = "_HighlightVal";

    virtual ~ActorModelWidget();

    void Init(ActorDisplayCmpt* owner, const ResDef::ModelConfig* modelCfg, Engine::SceneObject* displayGo,
              GameActor* ownerActor, int32_t showType, int32_t actorLayer);
    void Destroy();
    void ReleaseModel();
    void SetModeScale();
    float UpdateDisplaySkeletonAnim(const std::string& animName, bool loop, bool forceReplay, float addRate);
    void StopAnim();
    void ResumeAnim();
    void EnableOutLine(bool open, float elapseTime) { OnEnableOutLine(open, elapseTime); }
    void SetColor(Engine::Color color) { OnSetColor(color); }
    void AddSortingOrder(int32_t order) { OnAddSortingOrder(order); }
    void DisplayDestroyEffect(uint32_t effectId, float delayTime) { OnDisplayDestroyEffect(effectId, delayTime); }
    void DisplayBronEffect(bool isCut, float delayTime);
    void DisplayLongClickEffect(bool display);
    void SetAllModelDummyEffectActive(bool isOn);
    void SetCallBackCreateModelSuccess(std::function<void()> action) { m_callBackAction = std::move(action); }
    static Engine::Color CovColor(float r, float g, float b, float a);
    // The GM read-out of the actor's health and attack, made on first show under the display object.
    void SetDebugHpShow(bool show);
    void SetDebugHpAndAtk(int32_t hp, int32_t atk);
    // Refreshes a shown read-out from the bound entity.
    void RefreshDebugHpAndAtk();
    bool IsDebugHpShown() const { return m_isShowDebugHp; }
    Engine::Text* DebugHpText() const;

    virtual void OnCreate() { CreateModelEffect(); }
    virtual void OnDestroy() {}
    virtual void OnEnableOutLine(bool /*open*/, float /*elapseTime*/) {}
    virtual void RefreshSortingLayer(int32_t /*sortingLayerID*/) {}
    virtual void RefreshSortingLayer() {}
    virtual void OnSetColor(Engine::Color /*color*/) {}
    virtual void SetGray(bool /*isGray*/) {}
    virtual void SetAlpha(float /*alpha*/) {}
    virtual void OnAddSortingOrder(int32_t /*order*/) {}
    virtual void OnDisplayBronEffect(bool /*isCut*/, float /*delayTime*/) {}
    virtual void OnDisplayDestroyEffect(uint32_t /*effectId*/, float /*delayTime*/) {}
    virtual void DestroyAllEffect();
    virtual void EnableHighLight(Engine::Color /*color*/, float /*phase*/) {}
    virtual void UpdateHighLight(float /*phase*/) {}
    virtual void DisableHighLight() {}

    Engine::SceneObject* ModeObject() const { return m_modeObject.get(); }
    const ResDef::ModelConfig* ModelCfg() const { return m_modelCfg; }
    GoDummyPoint& ActorDummy() { return m_actorDummyPoint; }
    float ModelScale() const { return m_modelScale; }
    int32_t ActorLayer() const { return m_ActorLayer; }
    // Loads started and completions dropped as stale (tests).
    int LoadCount() const { return m_loads; }
    const std::vector<std::shared_ptr<WukGame::UIEffectGo>>& DummyEffects() const { return m_uiEffectGoList; }
    uint64_t ModelEffectId() const { return m_modelEffectID; }

protected:
    void AsyncCreateModel();
    void OnModelLoaded(Engine::SceneObject* go);
    void CreateModelEffect();
    void DoGridItemBornAnim();
    void SetDummyEffect(int32_t layer);
    void DestroyAllDummyEffects();
    GameActor* Actor() const;
    static void WriteBlock(Engine::Renderer* renderer, const std::function<void(Engine::MaterialPropertyBlock&)>& edit);

    Engine::Ref<Engine::SceneObject> m_displayGo;
    Engine::Ref<Engine::SceneObject> m_modeObject;
    const ResDef::ModelConfig* m_modelCfg = nullptr;
    int32_t m_modelShowType = 0;
    float m_modelScale = 1;
    Engine::Ref<Engine::SceneObject> ActorObj;
    GameActor* m_ownerActor = nullptr;
    std::weak_ptr<const char> m_ownerAlive;
    ActorDisplayCmpt* m_ownerDisplay = nullptr;
    bool m_IsEnabledOutLine = false;
    bool m_IsEnabledColor = false;
    GoDummyPoint m_actorDummyPoint;
    std::vector<std::shared_ptr<WukGame::UIEffectGo>> m_uiEffectGoList;
    int32_t m_ActorLayer = 0;
    std::function<void()> m_callBackAction;
    uint64_t m_DisplayLongClickEffectID = 0;
    uint64_t m_modelEffectID = 0;
    GameTimerHandle m_modelDelayTimer;
    float m_match3ZoomInTime = 0.1f;
    bool m_isShowDebugHp = false;
    Engine::Ref<Engine::Text> m_debugHpText;
    // One load at a time: a completion of an older load destroys what it brought.
    uint32_t m_loadId = 0;
    int m_loads = 0;
    std::shared_ptr<const char> m_alive = std::make_shared<const char>(0);
};

class ActorFrameAnimationWidget : public ActorModelWidget {
public:
    void OnCreate() override;
    void SetEntityUIOffset(bool isUIEntity);
    void SetAlpha(float alpha) override;
    void EnableHighLight(Engine::Color color, float phase) override;
    void UpdateHighLight(float phase) override;
    void DisableHighLight() override;

private:
    bool m_isUIEntity = false;
    Engine::Vector3 m_localPosVector3;
    Engine::Ref<Engine::Renderer> m_modelRenderer;
};

class ActorSkeletonModelWidget : public ActorModelWidget {
public:
    void OnCreate() override;
    void SetEntityUIOffset(bool isUIEntity);
    void SetSkin(const std::string& skinName);
    void OnEnableOutLine(bool open, float elapseTime) override;
    void OnSetColor(Engine::Color color) override;
    void SetGray(bool isGray) override;
    void SetAlpha(float alpha) override;
    void EnableHighLight(Engine::Color color, float phase) override;
    void UpdateHighLight(float phase) override;
    void DisableHighLight() override;
    void RefreshSortingLayer(int32_t sortingLayerID) override;
    void RefreshSortingLayer() override;
    void OnDisplayDestroyEffect(uint32_t effectId, float delayTime) override;
    const Engine::MaterialPropertyBlock& Block() const { return m_block; }
    Engine::Canvas* UICanvas() const { return m_canvas.get(); }

private:
    void Apply();

    // A UI model's renderer takes the sorting order of the canvas above it.
    Engine::Ref<Engine::Canvas> m_canvas;
    Engine::MaterialPropertyBlock m_block;
    Engine::Ref<Engine::Renderer> m_modelMR;
    bool m_isUIEntity = false;
    Engine::Vector3 m_localPosVector3;
    Engine::Color m_outLineColor = Engine::Color::white();
    int32_t m_sortingLayerID = 0;
    bool m_isNeedRefreshSortingLayer = false;
};

class ActorSpriteModelWidget : public ActorModelWidget {
public:
    void OnCreate() override;
    void OnDestroy() override;
    void OnEnableOutLine(bool open, float elapseTime) override;
    void OnAddSortingOrder(int32_t order) override;
    void OnDisplayBronEffect(bool isCut, float delayTime) override;
    Engine::Renderer* ModelRenderer() const;

private:
    Engine::Color m_outLineColor = Engine::Color::white();
    Engine::Ref<Engine::SpriteRenderer> m_spriteRenderer;
    Engine::Ref<Engine::SpriteRenderer> m_spRdrComposeLv;
    GameTimerHandle m_cutAudioTimer;
};

}  // namespace KyvGame
