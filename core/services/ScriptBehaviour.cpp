/*
 * Finds effect components by their registered type name and returns them as interfaces, so the
 * concrete classes need not be included here. The getters differ only in the name and interface
 * they pass to one shared search, which answers null for a null object, an unregistered name or no
 * match.
 */
#include "core/services/ScriptBehaviour.h"

#include "engine/SceneObject.h"

namespace WukGame {

namespace {

template <class I>
I* Lookup(Engine::SceneObject* go, std::string_view typeName, bool includeChild) {
    if (go == nullptr) return nullptr;
    const Engine::TypeInfo* type = Engine::FindType(typeName);
    if (type == nullptr) return nullptr;
    I* found = nullptr;
    auto visit = [&](const Engine::SceneObject* o) {
        // GetComponent returns the engine's base type, so dynamic_cast crosses over to the
        // interface. A component without that interface leaves `found` null, and the walk goes on.
        if (Engine::Component* c = o->GetComponent(*type)) found = dynamic_cast<I*>(c);
        return found == nullptr;
    };
    if (includeChild) {
        go->VisitPreOrder(false, visit);
    } else {
        visit(go);
    }
    return found;
}

}  // namespace

ILineRenderController* ScriptBehaviourImp::GetLineRenderCmpt(Engine::SceneObject* go, bool includeChild) {
    return Lookup<ILineRenderController>(go, "LineRenderController", includeChild);
}

ILineRenderController* ScriptBehaviourImp::GetComplexLineRenderCmpt(Engine::SceneObject* go, bool includeChild) {
    return Lookup<ILineRenderController>(go, "ComplexLineRenderController", includeChild);
}

ILocalTrailRender* ScriptBehaviourImp::GetLocalTrailRender(Engine::SceneObject* go, bool includeChild) {
    return Lookup<ILocalTrailRender>(go, "LocalTrailRender", includeChild);
}

IParticleTargetMove* ScriptBehaviourImp::GetParticleTargetMove(Engine::SceneObject* go, bool includeChild) {
    return Lookup<IParticleTargetMove>(go, "ParticleTargetMove", includeChild);
}

}  // namespace WukGame
