/*
 * Implements the behaviours that effect templates carry: delayed appearance, timed switches, a
 * graceful end, particles drawn to a target, sorting orders and mask shaders.
 * RegisterEffectComponentTypes ties them and their fields to names; after that the engine's
 * callbacks such as Awake, OnEnable and OnDisable drive them. Referenced objects may vanish at any
 * time, so references are tested for null before use. Several components change an object for a
 * while and undo it when disabled or destroyed, which relies on the original values being recorded
 * before the change.
 */
#include "battle_client/effects/EffectComponents.h"

#include <algorithm>
#include <memory>

#include "battle_client/effects/EffectBenchmark.h"
#include "core/util/WukPlatform.h"
#include "engine/Fields.h"
#include "engine/media/Input.h"
#include "engine/Routine.h"
#include "engine/Time.h"
#include "startup/resource/XResource.h"

// A trail entry of an effect's end as a template writes it: {"m_render": a reference, "m_time": seconds}.
// It holds a reference, so a copied template points its entries at its own renderers.
namespace Engine {
template <>
struct IsRef<KyvGame::EffectDestroyTrailRendererData> : std::true_type {};
template <>
struct FieldCodec<KyvGame::EffectDestroyTrailRendererData> {
    // A missing key leaves that member as it was, so an entry may give only one of the two;
    // anything but an object is reported as a type error.
    static void Read(const nlohmann::json& j, KyvGame::EffectDestroyTrailRendererData& out, LoadContext& ctx) {
        if (!j.is_object()) return detail::FieldTypeError(ctx, "an object");
        if (auto it = j.find("m_render"); it != j.end()) FieldCodec<Ref<TrailRenderer>>::Read(*it, out.m_render, ctx);
        if (auto it = j.find("m_time"); it != j.end()) FieldCodec<float>::Read(*it, out.m_time, ctx);
    }
    // Only the renderer is remapped, as the time is a plain value that is the same in every copy.
    static void Remap(KyvGame::EffectDestroyTrailRendererData& data, const RefMap& map) {
        FieldCodec<Ref<TrailRenderer>>::Remap(data.m_render, map);
    }
};
}  // namespace Engine

namespace KyvGame {

namespace {

constexpr const char* kDelayFunc = "DelayFunc";
constexpr const char* kFire = "OnEffectEventFire";
constexpr const char* kSetActive = "setActive";

// Lists renderers with parents before children; a null root gives an empty list. The sorting code
// asks for inactive objects too, the mask code does not.
std::vector<Engine::Renderer*> AllRenderers(Engine::SceneObject* go, bool includeInactive) {
    std::vector<Engine::Renderer*> out;
    if (go == nullptr) return out;
    go->VisitPreOrder(includeInactive, [&out](const Engine::SceneObject* o) {
        for (Engine::Renderer* r : o->GetComponents<Engine::Renderer>()) out.push_back(r);
        return true;
    });
    return out;
}

}  // namespace

// ---- delayed appearance

void Delay::OnEnable() {
    // An enabling from outside hides the object and starts the wait; the one caused by DelayFunc
    // passes through. With a delayTime of 0.5 the object hides at 0 s, and at 0.5 s it is enabled
    // with the flag set and stays visible.
    if (!m_enableMySelf) {
        sceneObject()->SetActive(false);
        // Invoke runs on the owning behaviour, which is now inactive; the engine's timer lives on.
        Invoke(kDelayFunc, [this] { DelayFunc(); }, delayTime);
    }
    // Used up by this enabling, so the next one from outside is delayed again.
    m_enableMySelf = false;
}

void Delay::DelayFunc() {
    // Must come before SetActive, which runs OnEnable: without the flag the object would hide
    // itself again and never appear.
    m_enableMySelf = true;
    sceneObject()->SetActive(true);
    // Under an inactive parent SetActive does not run OnEnable, so the flag would remain set and
    // the later real enabling would skip its delay.
    if (!sceneObject()->activeInHierarchy()) m_enableMySelf = false;
}

// ---- timed switch

void EffectTimeDelay::OnEnable() {
    // Without a target or with mode None nothing is scheduled.
    if (!trans || static_cast<EffectTimeDelayMode>(ModeSet) == EffectTimeDelayMode::None) return;
    StartRoutine(FireAfterFrame());
}

// The switch comes one frame plus timeDelay after enabling.
Engine::Routine EffectTimeDelay::FireAfterFrame() {
    co_await Engine::NextFrame{};
    Invoke(kFire, [this] { OnEffectEventFire(); }, timeDelay);
}

// Carries out the one action ModeSet selects. A number outside the known modes does nothing, and
// neither does an emitter or animation mode on an object lacking that component.
void EffectTimeDelay::OnEffectEventFire() {
    m_trigger = true;
    Engine::Transform* t = trans.get();
    if (t == nullptr) return;
    Engine::SceneObject* go = t->sceneObject();
    switch (static_cast<EffectTimeDelayMode>(ModeSet)) {
        case EffectTimeDelayMode::SceneObjectOn:
            go->SetActive(true);
            break;
        case EffectTimeDelayMode::SceneObjectOff:
            go->SetActive(false);
            break;
        case EffectTimeDelayMode::EmitterOn:
            if (auto* ps = go->GetComponent<Engine::ParticleSystem>()) ps->Play();
            break;
        case EffectTimeDelayMode::EmitterOff:
            if (auto* ps = go->GetComponent<Engine::ParticleSystem>()) ps->Stop();
            break;
        case EffectTimeDelayMode::AnimationStart:
            if (auto* anim = go->GetComponent<Engine::Animation>()) anim->Play();
            break;
        case EffectTimeDelayMode::AnimationStop:
            if (auto* anim = go->GetComponent<Engine::Animation>()) anim->Stop();
            break;
        default:
            break;
    }
}

// Reverses the two object switches once the event has fired, so that the next enabling starts from
// the state before it. Emitter and animation modes are not reversed here.
void EffectTimeDelay::OnDisable() {
    Engine::Transform* t = trans.get();
    const auto mode = static_cast<EffectTimeDelayMode>(ModeSet);
    if (t == nullptr || mode == EffectTimeDelayMode::None || !m_trigger) return;
    if (mode == EffectTimeDelayMode::SceneObjectOn) t->sceneObject()->SetActive(false);
    if (mode == EffectTimeDelayMode::SceneObjectOff) t->sceneObject()->SetActive(true);
}

// ---- graceful end

void EffectDestroyCtr::Awake() {
    // PlayOverAnimations sets its flag on each animator without asking whether the animator knows
    // it, so their warnings are turned off beforehand.
    for (const auto& a : DestroyAnimators) {
        if (Engine::Animator* animator = a.get()) animator->SetLogWarnings(false);
    }
    // Runs parallel to AllTrailRender by index; an entry without a renderer keeps 0. It has to be
    // filled before SetDisapear overwrites the times.
    m_allTrailInitParam.assign(AllTrailRender.size(), 0);
    for (size_t i = 0; i < AllTrailRender.size(); ++i) {
        if (Engine::TrailRenderer* r = AllTrailRender[i].m_render.get()) m_allTrailInitParam[i] = r->time();
    }
}

// Starts the end of the effect but destroys nothing itself: some objects hide at once, while
// lines, trails, particles and animators get the chance to run out. The flag tells OnDisable that
// there are trail times to put back.
void EffectDestroyCtr::MySetDestryoed() {
    m_setDestoryed = true;
    SetDisapear();
    SetParticalsStop();
    PlayOverAnimations();
}

void EffectDestroyCtr::SetDisapear() {
    for (const auto& o : DestroyImmediatelySceneObjects) {
        if (Engine::SceneObject* go = o.get()) go->SetActive(false);
    }
    for (const auto& m : AllMeshLineRender) {
        if (MeshLineRenderController* line = m.get()) line->SetDestroying();
    }
    for (const auto& t : AllTrailRender) {
        // A trail set up with 1 s and an m_time of 0.2 shrinks to a 0.2 s tail; OnDisable gives it
        // the 1 s back.
        if (Engine::TrailRenderer* r = t.m_render.get()) r->SetTime(t.m_time);
    }
}

void EffectDestroyCtr::SetParticalsStop() {
    for (const auto& p : DestroyLateParticles) {
        // Only new particles are stopped; those already out live to their end.
        if (Engine::ParticleSystem* ps = p.get()) ps->emissionEnabled = false;
    }
}

void EffectDestroyCtr::PlayOverAnimations() {
    for (const auto& a : DestroyAnimators) {
        if (Engine::Animator* animator = a.get()) animator->SetBool("Destroy", true);
    }
}

void EffectDestroyCtr::OnDisable() {
    // Trail times were changed only if the end was started. Clearing the flag makes the restore
    // happen once per end.
    if (!m_setDestoryed) return;
    m_setDestoryed = false;
    // Both sizes bound the loop, as the trail list is public and may have changed since Awake
    // recorded the times.
    for (size_t i = 0; i < AllTrailRender.size() && i < m_allTrailInitParam.size(); ++i) {
        if (Engine::TrailRenderer* r = AllTrailRender[i].m_render.get()) r->SetTime(m_allTrailInitParam[i]);
    }
}

// ---- particles flying to a UI target

void ParticleTargetMove::Awake() {
    Engine::ParticleSystem* ps = sceneObject()->GetComponent<Engine::ParticleSystem>();
    par = ps;
    // Room for as many particles as the system may hold, allocated once. A negative limit counts
    // as 0, since its cast to size_t would ask for a huge array.
    if (ps) arrPar.resize(static_cast<size_t>(std::max(ps->maxParticles, 0)));
}

// Replaces target and callback together; an earlier callback that has not run yet is dropped
// without being called.
void ParticleTargetMove::SetTarget(Engine::Transform* rectTransform, std::function<void()> callback) {
    target = rectTransform;
    curCallBack = std::move(callback);
    if (Engine::ParticleSystem* ps = par.get()) {
        ps->simulationSpace = Engine::ParticleSystemSimulationSpace::Custom;
        ps->customSimulationSpace = rectTransform;
    }
}

void ParticleTargetMove::Play(Engine::Transform* rectTransform, std::function<void()> callback) {
    SetTarget(rectTransform, std::move(callback));
    Play();
}

// Emits at once but begins steering only after the delay. A call during a flight is ignored; a
// call during the delay restarts it, because the pending start is cancelled first.
void ParticleTargetMove::Play() {
    if (isActive) return;
    CancelInvoke();
    // With a delayTime of 0.5 steering starts after 0.51 s. If it began before the first particle
    // was out, Update would count 0 particles and end the flight right away.
    Invoke(kSetActive, [this] { isActive = true; }, delayTime + 0.01f);
    if (Engine::ParticleSystem* ps = par.get()) ps->Play(true);
}

void ParticleTargetMove::Update() {
    // A developer shortcut in the desktop editor: fly the particles to the same target again.
    if (WukPlatform::IsEditorPlatform() && target && Engine::Input::GetKeyDown(Engine::KeyCode::K)) {
        // The null callback keeps a repeat from reporting a second arrival.
        SetTarget(target.get(), nullptr);
        Play();
    }
    Engine::ParticleSystem* ps = par.get();
    Engine::Transform* t = target.get();
    if (!isActive || t == nullptr || ps == nullptr || !ps->isPlaying()) return;
    arrCount = ps->GetParticles(arrPar);
    if (arrCount <= 0) {
        // No particle is left, so the flight is over. The flag falls before the callback runs,
        // which lets the callback call Play again.
        isActive = false;
        ps->Stop();
        if (curCallBack) curCallBack();
        return;
    }
    // The share of the remaining way covered in this frame: speed 5 at 0.02 s gives 0.1, so
    // particles slow down as they get near. The upper limit of 1 keeps a long frame from
    // overshooting, and unscaled time makes the step independent of the game's time scale.
    const float step = std::clamp(speed * Engine::Time::unscaledDeltaTime(), 0.0f, 1.0f);
    const Engine::Vector3 goal = t->position();
    for (int i = 0; i < arrCount; ++i) {
        Engine::Particle& p = arrPar[static_cast<size_t>(i)];
        p.position = p.position + (goal - p.position) * step;
    }
    // The loop edited copies, so nothing moves until they are written back.
    ps->SetParticles(arrPar);
}

// ---- one sorting order for a UI effect

bool EffectSortingRenderer::IsTrailRenderer() const { return dynamic_cast<Engine::TrailRenderer*>(m_renderer.get()) != nullptr; }

// Does nothing for other kinds of renderer.
void EffectSortingRenderer::SetTrailAutodestruct(bool v) {
    if (auto* t = dynamic_cast<Engine::TrailRenderer*>(m_renderer.get())) t->SetAutodestruct(v);
}

void EffectOrderRecordBehaviour::RefreshShader() {
    // Records only while there is no record; a second one would take orders changed since then for
    // the originals.
    if (m_infos.empty()) CheckShader();
}

std::vector<EffectSoringInfo> RecordSortingOf(const Engine::SceneObject& root) {
    std::vector<EffectSoringInfo> record;
    root.VisitPreOrder(true, [&record](const Engine::SceneObject* o) {
        for (Engine::Renderer* r : o->GetComponents<Engine::Renderer>()) {
            // Disabled renderers are left out of the record, though inactive objects are visited.
            if (!r->enabled()) continue;
            // The function below has to be copyable, hence a shared holder. It lives as long as
            // the record and yields null once its renderer is gone.
            auto holder = std::make_shared<EffectSortingRenderer>(r);
            EffectSoringInfo info;
            info.Renderer = [holder]() -> ISortingRenderer* { return holder->Get() ? holder.get() : nullptr; };
            info.OriginalLayerID = r->sortingLayerID();
            info.OriginalOrder = r->sortingOrder();
            record.push_back(std::move(info));
        }
        return true;
    });
    return record;
}

void RestoreSortingOf(const std::vector<EffectSoringInfo>& record) {
    for (const EffectSoringInfo& info : record) {
        ISortingRenderer* r = info.Renderer ? info.Renderer() : nullptr;
        if (r == nullptr) break;
        r->SetSortingLayerID(info.OriginalLayerID);
        r->SetSortingOrder(info.OriginalOrder);
    }
}

// Replaces the record with the sorting the tree has now, so calling it after a change makes the
// changed values the ones restored later.
void EffectOrderRecordBehaviour::CheckShader() { m_infos = RecordSortingOf(*sceneObject()); }

// Gives renderers that outlive this component their recorded sorting back.
void EffectOrderRecordBehaviour::OnDestroy() {
    RestoreSortingOf(m_infos);
    m_infos.clear();
}

void EffectSortingLayer::FetchRenderers(bool force) {
    // The list is kept between calls, so renderers added to the tree later are found only with
    // force, or while the list is still empty.
    if (!m_renderers.empty() && !force) return;
    m_renderers.clear();
    for (Engine::Renderer* r : AllRenderers(sceneObject(), true)) m_renderers.emplace_back(r);
}

void EffectSortingLayer::ResetLayer(bool forceRefreshRenderer) {
    FetchRenderers(forceRefreshRenderer);
    for (const auto& r : m_renderers) {
        // Every renderer gets the same order, so differences between them are lost.
        if (Engine::Renderer* renderer = r.get()) renderer->SetSortingOrder(m_sortOrder);
    }
}

void EffectSortingLayer::ResetLayer(int order, bool forceRefreshRenderer) {
    m_sortOrder = order;
    ResetLayer(forceRefreshRenderer);
}

void EffectSortingLayer::ResetLayer(int order, const std::string& sortingLayer, bool forceRefreshRenderer) {
    m_sortOrder = order;
    FetchRenderers(forceRefreshRenderer);
    for (const auto& r : m_renderers) {
        Engine::Renderer* renderer = r.get();
        if (renderer == nullptr) continue;
        // An empty name leaves each renderer on its present layer.
        if (!sortingLayer.empty()) renderer->SetSortingLayerName(sortingLayer);
        renderer->SetSortingOrder(m_sortOrder);
    }
}

void EffectSortingLayer::ResetLayer(const std::vector<Engine::Renderer*>& renderers) const {
    for (Engine::Renderer* r : renderers) {
        if (r) r->SetSortingOrder(m_sortOrder);
    }
}

// Uses the given order alone and leaves m_sortOrder untouched, unlike the overload above, which
// applies the stored one.
void EffectSortingLayer::ResetLayer(const std::vector<Engine::Renderer*>& renderers, int order,
                                    const std::string& sortingLayer) {
    for (Engine::Renderer* r : renderers) {
        if (r == nullptr) continue;
        if (!sortingLayer.empty()) r->SetSortingLayerName(sortingLayer);
        r->SetSortingOrder(order);
    }
}

// Shifts instead of setting, so the order among the renderers survives: 1 and 3 with an order of
// 10 become 11 and 13. Repeated calls add up.
void EffectSortingLayer::AddOrder(const std::vector<Engine::Renderer*>& renderers, int order,
                                  const std::string& sortingLayer) {
    for (Engine::Renderer* r : renderers) {
        if (r == nullptr) continue;
        if (!sortingLayer.empty()) r->SetSortingLayerName(sortingLayer);
        r->SetSortingOrder(r->sortingOrder() + order);
    }
}

// ---- masked particle shaders

std::map<std::string, Engine::Ref<Engine::Shader>>& UIParticleMaskBehaviour::EffectShaderMap() {
    // One map for all instances, made on first use and kept until the program ends.
    static std::map<std::string, Engine::Ref<Engine::Shader>> map;
    return map;
}

Engine::Shader* UIParticleMaskBehaviour::GetNewShader(const std::string& newShaderName) {
    auto& map = EffectShaderMap();
    auto it = map.find(newShaderName);
    if (it != map.end()) return it->second.get();
    // A FindShader function, when set, replaces the resource system's lookup.
    Engine::Shader* shader = FindShader ? FindShader(newShaderName) : WukGame::XResource::FindShader(newShaderName);
    // A failed lookup is stored as null too, so a missing shader is searched for only once.
    map[newShaderName] = shader;
    return shader;
}

// Swaps each visible renderer's shader for the one whose name has a space and the suffix added. A
// material whose shader has no such counterpart stays as it is.
void UIParticleMaskBehaviour::CheckShader() {
    const std::string suffix = MaskShaderSuffixName;
    for (Engine::Renderer* r : AllRenderers(sceneObject(), false)) {
        if (!r->enabled()) continue;
        Engine::Material* mat = r->material();
        if (mat == nullptr) continue;
        // Read before the swap and written back after it, so the material keeps its queue whatever
        // SetShader does.
        const int queue = mat->rawRenderQueue();
        // Without a loaded shader the name kept by the material is used.
        const std::string name = mat->shader() ? mat->shader()->name() : mat->shaderName();
        if (name.empty()) continue;
        // A name that already ends in the suffix was swapped earlier; skipping it makes repeated
        // calls harmless and avoids adding the suffix twice.
        if (name.size() >= suffix.size() && name.compare(name.size() - suffix.size(), suffix.size(), suffix) == 0)
            continue;
        if (Engine::Shader* masked = GetNewShader(name + " " + suffix)) {
            mat->SetShader(masked);
            mat->SetRenderQueue(queue);
        }
    }
}

void RegisterEffectComponentTypes() {
    // The static's initialiser runs once, even with several threads calling, so later calls
    // register nothing again.
    static const bool registered = [] {
        Engine::RegisterType<LineRenderController>("LineRenderController");
        Engine::RegisterType<ComplexLineRenderController>("ComplexLineRenderController")
            .Field("lineRenderInsideCount", &ComplexLineRenderController::lineRenderInsideCount)
            .Field("scaleCircla", &ComplexLineRenderController::scaleCircla)
            .Field("circlaNum", &ComplexLineRenderController::circlaNum)
            .Field("typeCurve", &ComplexLineRenderController::typeCurve)
            .Field("typeLine", &ComplexLineRenderController::typeLine)
            .Field("UpdatePos", &ComplexLineRenderController::UpdatePos)
            .Field("LineRenderCOunt", &ComplexLineRenderController::LineRenderCOunt)
            .Field("StartPointOffset", &ComplexLineRenderController::StartPointOffset)
            .Field("EndPointOffset", &ComplexLineRenderController::EndPointOffset);
        Engine::RegisterType<MeshLineRenderController>("MeshLineRenderController")
            .Field("m_tailGo", &MeshLineRenderController::m_tailGo)
            .Field("m_tailSpeed", &MeshLineRenderController::m_tailSpeed)
            .Field("m_initTailSpeed", &MeshLineRenderController::m_initTailSpeed)
            .Field("m_initDurTime", &MeshLineRenderController::m_initDurTime)
            .Field("m_destroySpeed", &MeshLineRenderController::m_destroySpeed)
            .Field("m_scaleAxis", &MeshLineRenderController::m_scaleAxis);
        Engine::RegisterType<LocalTrailRender>("LocalTrailRender")
            .Field("objToFollow", &LocalTrailRender::objToFollow)
            .Field("m_time", &LocalTrailRender::m_time)
            .Field("distIncrement", &LocalTrailRender::distIncrement)
            .Field("maxPositions", &LocalTrailRender::maxPositions)
            .Field("limitTrailLength", &LocalTrailRender::limitTrailLength);
        Engine::RegisterType<TrailRenderClear>("TrailRenderClear");
        Engine::RegisterType<EffectOrderRecordBehaviour>("EffectOrderRecordBehaviour");
        Engine::RegisterType<Delay>("Delay").Field("delayTime", &Delay::delayTime);
        Engine::RegisterType<EffectTimeDelay>("EffectTimeDelay")
            .Field("ModeSet", &EffectTimeDelay::ModeSet)
            .Field("timeDelay", &EffectTimeDelay::timeDelay)
            .Field("trans", &EffectTimeDelay::trans);
        Engine::RegisterType<EffectDestroyCtr>("EffectDestroyCtr")
            .Field("DestroyImmediatelySceneObjects", &EffectDestroyCtr::DestroyImmediatelySceneObjects)
            .Field("DestroyLateParticles", &EffectDestroyCtr::DestroyLateParticles)
            .Field("DestroyAnimators", &EffectDestroyCtr::DestroyAnimators)
            .Field("AllMeshLineRender", &EffectDestroyCtr::AllMeshLineRender)
            .Field("AllTrailRender", &EffectDestroyCtr::AllTrailRender)
            .Field("IsTest", &EffectDestroyCtr::IsTest)
            .Field("LifeTimeObj", &EffectDestroyCtr::LifeTimeObj)
            .Field("LifeTimeParticals", &EffectDestroyCtr::LifeTimeParticals);
        // Only these two values come from a template; target and callback are given at run time
        // through SetTarget.
        Engine::RegisterType<ParticleTargetMove>("ParticleTargetMove")
            .Field("speed", &ParticleTargetMove::speed)
            .Field("delayTime", &ParticleTargetMove::delayTime);
        Engine::RegisterType<EffectSortingLayer>("EffectSortingLayer");
        Engine::RegisterType<UIParticleMaskBehaviour>("UIParticleMaskBehaviour");
        // The name includes the namespace, unlike the others here, and must be written that way
        // where it is looked up.
        Engine::RegisterType<EffectBenchmarkRunner>("KyvGame.EffectBenchmarkRunner");
        Engine::RegisterType<SetRenderQueue>("SetRenderQueue")
            .Field("mRendererQueue", &SetRenderQueue::mRendererQueue)
            .Field("mRd", &SetRenderQueue::mRd);
        return true;
    }();
    (void)registered;
}

}  // namespace KyvGame
