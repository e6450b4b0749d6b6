/*
 * Gives access to effect components without depending on their classes. A caller asks the static
 * facade, which forwards to the installed service; the service searches the object and returns an
 * interface pointer. Null means either that no service is installed or that nothing matched, so
 * callers must check the result before using it. The pointers refer to components that belong to
 * the scene, so they must not be deleted or kept beyond the component's life.
 */
#pragma once

#include <functional>
#include <string_view>

#include "core/services/BaseClsTemplate.h"
#include "engine/Math.h"

namespace Engine {
class SceneObject;
class Transform;
}  // namespace Engine

namespace WukGame {

// Interfaces of the battle presentation's effect components.
class ILineRenderController {
public:
    // The lookup gets here by dynamic_cast from the engine component, so an implementing class
    // must derive from both the engine's component type and this interface.
    virtual ~ILineRenderController() = default;
    virtual void SetPosition(Engine::Vector3 head, Engine::Vector3 tail) = 0;
    // Opens a run of AddPoint calls that EndSetPoint closes. SetPosition instead takes a line's
    // two ends in one call.
    virtual void BeginSetPoint() = 0;
    virtual void AddPoint(Engine::Vector3 pos) = 0;
    virtual void EndSetPoint() = 0;
};

class ILocalTrailRender {
public:
    virtual ~ILocalTrailRender() = default;
    virtual void SetAnchorTransform(Engine::Transform* trans) = 0;
};

class IEffectDestroy {
public:
    virtual ~IEffectDestroy() = default;
    virtual void DelayDestroy() = 0;
};

class IParticleTargetMove {
public:
    virtual ~IParticleTargetMove() = default;
    // Whatever the callback captures has to stay alive until it has run.
    virtual void Play(Engine::Transform* rectTransform, std::function<void()> callback) = 0;
    virtual void Play() = 0;
    // Takes the same arguments as the first Play, so a target can be given separately from the
    // Play without arguments.
    virtual void SetTarget(Engine::Transform* rectTransform, std::function<void()> callback) = 0;
};

// Finds the effect components of an object.
class IScriptBehaviour {
public:
    virtual ~IScriptBehaviour() = default;
    // This and the next getter return the same interface but search for different component types:
    // an object with only the complex renderer answers null here.
    virtual ILineRenderController* GetLineRenderCmpt(Engine::SceneObject* go, bool includeChild) = 0;
    virtual ILineRenderController* GetComplexLineRenderCmpt(Engine::SceneObject* go, bool includeChild) = 0;
    virtual ILocalTrailRender* GetLocalTrailRender(Engine::SceneObject* go, bool includeChild) = 0;
    // Has no includeChild, unlike the other getters.
    virtual IEffectDestroy* GetEffectDestroyCmpt(Engine::SceneObject* go) = 0;
    virtual IParticleTargetMove* GetParticleTargetMove(Engine::SceneObject* go, bool includeChild) = 0;
};

// Facade: null without a service.
class DScriptBehaviour : public BaseClsTemplate<IScriptBehaviour> {
public:
    static ILineRenderController* GetLineRenderCmpt(Engine::SceneObject* go, bool includeChild) {
        return m_imp != nullptr ? m_imp->GetLineRenderCmpt(go, includeChild) : nullptr;
    }
    static ILineRenderController* GetComplexLineRenderCmpt(Engine::SceneObject* go, bool includeChild) {
        return m_imp != nullptr ? m_imp->GetComplexLineRenderCmpt(go, includeChild) : nullptr;
    }
    static ILocalTrailRender* GetLocalTrailRender(Engine::SceneObject* go, bool includeChild) {
        return m_imp != nullptr ? m_imp->GetLocalTrailRender(go, includeChild) : nullptr;
    }
    static IEffectDestroy* GetEffectDestroyCmpt(Engine::SceneObject* go) {
        return m_imp != nullptr ? m_imp->GetEffectDestroyCmpt(go) : nullptr;
    }
    static IParticleTargetMove* GetParticleTargetMove(Engine::SceneObject* go, bool includeChild) {
        return m_imp != nullptr ? m_imp->GetParticleTargetMove(go, includeChild) : nullptr;
    }
};

// Looks the components up by the engine type names the presentation registers them under
// ("LineRenderController", "ComplexLineRenderController", "LocalTrailRender", "ParticleTargetMove");
// with includeChild, on the object or its active descendants, in pre-order. The effect-destroy
// component implements no IEffectDestroy, so that lookup answers null.
class ScriptBehaviourImp : public IScriptBehaviour {
public:
    // The search stops at the first match, so a component on the object itself wins over one on a
    // descendant. Without includeChild the object is asked directly, with no check of whether it
    // is active.
    ILineRenderController* GetLineRenderCmpt(Engine::SceneObject* go, bool includeChild) override;
    ILineRenderController* GetComplexLineRenderCmpt(Engine::SceneObject* go, bool includeChild) override;
    ILocalTrailRender* GetLocalTrailRender(Engine::SceneObject* go, bool includeChild) override;
    IEffectDestroy* GetEffectDestroyCmpt(Engine::SceneObject*) override { return nullptr; }
    IParticleTargetMove* GetParticleTargetMove(Engine::SceneObject* go, bool includeChild) override;
};

}  // namespace WukGame
