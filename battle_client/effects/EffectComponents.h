#pragma once

// Small behaviours effect and UI templates carry: a delayed appearance, a timed switch of a target, the
// graceful end of an effect, particles that fly to a UI target, one sorting order for every renderer of
// a UI effect, the swap to mask-aware particle shaders, and a component that does nothing.

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "battle_client/effects/LineRenderers.h"
#include "core/app/ActorSortingHelper.h"
#include "core/services/ScriptBehaviour.h"
#include "engine/Asset.h"
#include "engine/Routine.h"
#include "engine/SceneObject.h"
#include "engine/media/Animation.h"
#include "engine/media/ParticleSystem.h"
#include "engine/media/Renderer.h"

namespace KyvGame {

// Hides its object when first enabled and shows it delayTime seconds of game time later.
class Delay : public Engine::Behaviour {
    ENGINE_OBJECT(Delay, Engine::Behaviour)
public:
    Delay() = default;
    Delay(const Delay& other) = default;
    void OnEnable() override;
    void DelayFunc();

    float delayTime = 1;

private:
    bool m_enableMySelf = false;
};

enum class EffectTimeDelayMode : int32_t {
    None = 0,
    SceneObjectOn = 1,
    SceneObjectOff = 2,
    EmitterOn = 3,
    EmitterOff = 4,
    AnimationStart = 5,
    AnimationStop = 6,
};

class EffectTimeDelay : public Engine::Behaviour {
    ENGINE_OBJECT(EffectTimeDelay, Engine::Behaviour)
public:
    EffectTimeDelay() = default;
    EffectTimeDelay(const EffectTimeDelay& other) = default;
    void OnEnable() override;
    void OnDisable() override;
    void OnEffectEventFire();
    bool Triggered() const { return m_trigger; }

    int32_t ModeSet = 0;
    float timeDelay = 0;
    Engine::Ref<Engine::Transform> trans;

private:
    Engine::Routine FireAfterFrame();
    bool m_trigger = false;
};

struct EffectDestroyTrailRendererData {
    Engine::Ref<Engine::TrailRenderer> m_render;
    float m_time = 0;
};

class EffectDestroyCtr : public Engine::Behaviour {
    ENGINE_OBJECT(EffectDestroyCtr, Engine::Behaviour)
public:
    EffectDestroyCtr() = default;
    EffectDestroyCtr(const EffectDestroyCtr& other) = default;
    void Awake() override;
    void OnDisable() override;
    void MySetDestryoed();
    void SetDisapear();
    void SetParticalsStop();
    void PlayOverAnimations();
    bool IsDestroying() const { return m_setDestoryed; }

    std::vector<Engine::Ref<Engine::SceneObject>> DestroyImmediatelySceneObjects;
    std::vector<Engine::Ref<Engine::ParticleSystem>> DestroyLateParticles;
    std::vector<Engine::Ref<Engine::Animator>> DestroyAnimators;
    std::vector<Engine::Ref<MeshLineRenderController>> AllMeshLineRender;
    std::vector<EffectDestroyTrailRendererData> AllTrailRender;
    // Authored, read by nothing.
    bool IsTest = false;
    float LifeTimeObj = 0;
    float LifeTimeParticals = 0;

private:
    std::vector<float> m_allTrailInitParam;
    bool m_setDestoryed = false;
};

class ParticleTargetMove : public Engine::Behaviour, public WukGame::IParticleTargetMove {
    ENGINE_OBJECT(ParticleTargetMove, Engine::Behaviour)
public:
    ParticleTargetMove() = default;
    ParticleTargetMove(const ParticleTargetMove& other) : Engine::Behaviour(other), speed(other.speed), delayTime(other.delayTime) {}
    void Awake() override;
    void Update() override;
    void Play(Engine::Transform* rectTransform, std::function<void()> callback) override;
    void Play() override;
    void SetTarget(Engine::Transform* rectTransform, std::function<void()> callback) override;
    bool IsActive() const { return isActive; }

    float speed = 5;
    float delayTime = 1;

private:
    Engine::Ref<Engine::ParticleSystem> par;
    std::vector<Engine::Particle> arrPar;
    int arrCount = 0;
    Engine::Ref<Engine::Transform> target;
    bool isActive = false;
    std::function<void()> curCallBack;
};

// A renderer of an effect object as the sorting helper sees it; null once the renderer is gone.
class EffectSortingRenderer final : public ISortingRenderer {
public:
    explicit EffectSortingRenderer(Engine::Renderer* r) : m_renderer(r) {}
    Engine::Renderer* Get() const { return m_renderer.get(); }
    bool IsTrailRenderer() const override;
    void SetTrailAutodestruct(bool v) override;
    void SetSortingLayerID(int id) override {
        if (m_renderer) m_renderer->SetSortingLayerID(id);
    }
    void SetSortingOrder(int order) override {
        if (m_renderer) m_renderer->SetSortingOrder(order);
    }

private:
    Engine::Ref<Engine::Renderer> m_renderer;
};

// The authored sorting of every enabled renderer under root (children and inactive ones included).
std::vector<EffectSoringInfo> RecordSortingOf(const Engine::SceneObject& root);
// Puts a record back, up to the first renderer that is gone.
void RestoreSortingOf(const std::vector<EffectSoringInfo>& record);

// Keeps the authored sorting of every enabled renderer of its object (children and inactive ones
// included) and puts it back when it goes, so the object returns to the pool as it was authored.
class EffectOrderRecordBehaviour : public Engine::Behaviour {
    ENGINE_OBJECT(EffectOrderRecordBehaviour, Engine::Behaviour)
public:
    EffectOrderRecordBehaviour() = default;
    EffectOrderRecordBehaviour(const EffectOrderRecordBehaviour& other) : Engine::Behaviour(other) {}
    void Awake() override { RefreshShader(); }
    void OnDestroy() override;
    // Records the renderers once; CheckShader records them again.
    void RefreshShader();
    void CheckShader();
    const std::vector<EffectSoringInfo>& OriginalSoringInfos() const { return m_infos; }

private:
    std::vector<EffectSoringInfo> m_infos;
};

class EffectSortingLayer : public Engine::Behaviour {
    ENGINE_OBJECT(EffectSortingLayer, Engine::Behaviour)
public:
    EffectSortingLayer() = default;
    EffectSortingLayer(const EffectSortingLayer& other) : Engine::Behaviour(other), m_sortOrder(other.m_sortOrder) {}
    void ResetLayer(bool forceRefreshRenderer);
    void ResetLayer(int order, bool forceRefreshRenderer);
    void ResetLayer(int order, const std::string& sortingLayer, bool forceRefreshRenderer);
    void ResetLayer(const std::vector<Engine::Renderer*>& renderers) const;
    static void ResetLayer(const std::vector<Engine::Renderer*>& renderers, int order, const std::string& sortingLayer);
    static void AddOrder(const std::vector<Engine::Renderer*>& renderers, int order, const std::string& sortingLayer);
    void Destroy() { m_renderers.clear(); }
    int SortOrder() const { return m_sortOrder; }

private:
    // Refetched when none are cached or when forced.
    void FetchRenderers(bool force);
    std::vector<Engine::Ref<Engine::Renderer>> m_renderers;
    int m_sortOrder = 0;
};

class UIParticleMaskBehaviour : public Engine::Behaviour {
    ENGINE_OBJECT(UIParticleMaskBehaviour, Engine::Behaviour)
public:
    static constexpr const char* MaskShaderSuffixName = "UI Effect Mask";
    UIParticleMaskBehaviour() = default;
    UIParticleMaskBehaviour(const UIParticleMaskBehaviour& other) = default;
    void Awake() override { CheckShader(); }
    void CheckShader();
    // The masked variant by name; a miss is remembered too, so it is looked up once.
    static Engine::Shader* GetNewShader(const std::string& newShaderName);
    static void ClearShaderMap() { EffectShaderMap().clear(); }
    static inline std::function<Engine::Shader*(const std::string&)> FindShader;

private:
    static std::map<std::string, Engine::Ref<Engine::Shader>>& EffectShaderMap();
};

class SetRenderQueue : public Engine::Behaviour {
    ENGINE_OBJECT(SetRenderQueue, Engine::Behaviour)
public:
    SetRenderQueue() = default;
    SetRenderQueue(const SetRenderQueue& other) = default;
    int mRendererQueue = 0;
    std::vector<Engine::Ref<Engine::Renderer>> mRd;
};

// The engine types of every effect component (the line, trail and timing behaviours), for templates
// and the component look-ups; once per process.
void RegisterEffectComponentTypes();

}  // namespace KyvGame
