#include "core/services/DEngineUtil.h"

#include <cmath>
#include <cstdio>
#include <random>

#include "core/app/BLogger.h"
#include "core/services/CoreHooks.h"
#include "core/services/DPlatform.h"
#include "core/util/RegexUtil.h"
#include "core/util/Utf16.h"
#include "engine/Application.h"
#include "engine/Random.h"
#include "engine/Template.h"
#include "engine/media/Animation.h"
#include "engine/media/Audio.h"
#include "engine/media/ParticleSystem.h"
#include "engine/media/Renderer.h"

namespace WukGame {

Engine::Component* DEngineUtil::AddBehaviour(const Engine::TypeInfo& type, Engine::SceneObject* go) {
    if (go == nullptr) return nullptr;
    Engine::Component* c = go->GetComponent(type);
    return c != nullptr ? c : go->AddComponent(type);
}

void DEngineUtil::RmvBehaviour(const Engine::TypeInfo& type, Engine::SceneObject* go) {
    if (go == nullptr) return;
    if (Engine::Component* c = go->GetComponent(type)) Engine::Destroy(c);
}

Engine::Transform* DEngineUtil::FindChild(const Engine::Transform* transform, std::string_view path) {
    return transform != nullptr ? transform->Find(path) : nullptr;
}

Engine::SceneObject* DEngineUtil::FindChildSceneObject(const Engine::Transform* trans, std::string_view path) {
    Engine::Transform* child = FindChild(trans, path);
    return child != nullptr ? child->sceneObject() : nullptr;
}

Engine::Transform* DEngineUtil::FindChildByName(const Engine::Transform* transform, std::string_view name) {
    if (transform == nullptr) return nullptr;
    for (int i = 0; i < transform->childCount(); ++i) {
        Engine::Transform* child = transform->GetChild(i);
        if (child->sceneObject()->name() == name) return child;
        if (Engine::Transform* hit = FindChildByName(child, name)) return hit;
    }
    return nullptr;
}

Engine::Component* DEngineUtil::FindChildComponent(const Engine::TypeInfo& type, const Engine::Transform* transform,
                                                   std::string_view path) {
    Engine::Transform* child = FindChild(transform, path);
    return child != nullptr ? child->sceneObject()->GetComponent(type) : nullptr;
}

void DEngineUtil::SetLayer(Engine::SceneObject* go, int layer, int ignorLayer) {
    if (go != nullptr) SetLayer(go->transform(), layer, ignorLayer);
}

void DEngineUtil::SetLayer(Engine::Transform* trans, int layer, int ignorLayer) {
    if (trans == nullptr) return;
    Engine::SceneObject* go = trans->sceneObject();
    if (ignorLayer == 0 || go->layer() != ignorLayer) go->SetLayer(layer);
    int count = trans->childCount();
    for (int i = 0; i < count; ++i) SetLayer(trans->GetChild(i), layer, ignorLayer);
}

int DEngineUtil::RandomRangeInt(int min, int max) {
    return Engine::Random::Range(min, max);
}

float DEngineUtil::RandomRangeFloat(float min, float max) {
    return Engine::Random::Range(min, max);
}

Engine::Vector2 DEngineUtil::RandomInsideCircle(float radius) {
    return Engine::Random::insideUnitCircle() * radius;
}

Engine::Vector2 DEngineUtil::RandomOnCircle(float radius) {
    Engine::Vector2 p = Engine::Random::insideUnitCircle();
    float len = p.magnitude();
    if (len <= 1e-5f) return Engine::Vector2::zero();
    return p * (radius / len);
}

Engine::SceneObject* DEngineUtil::Instantiate(const Engine::SceneObject* go) {
    return go != nullptr ? Engine::Instantiate(go) : nullptr;
}

int32_t DEngineUtil::GetHashCodeByString(std::string_view str) {
    std::u16string units = KyvGame::Utf8ToUtf16(str);
    uint32_t h1 = 5381;
    uint32_t h2 = 5381;
    for (size_t i = 0; i < units.size(); i += 2) {
        char16_t a = units[i];
        if (a == 0) break;
        h1 = (h1 * 33) ^ a;
        if (i + 1 >= units.size()) break;
        char16_t b = units[i + 1];
        if (b == 0) break;
        h2 = (h2 * 33) ^ b;
    }
    return static_cast<int32_t>(h1 + h2 * 1566083941u);
}

std::vector<std::string> DEngineUtil::GetRegexMatchGroups(std::string_view pattern, std::string_view input) {
    auto groups = KyvGame::RegexUtil::FirstMatchGroups(pattern, input);
    if (!groups) BLogger::Error("bad regular expression: {0}", pattern);
    if (!groups || groups->empty()) return {std::string()};
    return *groups;
}

void DEngineUtil::SetBLogLevel(uint32_t level) {
    BLogger::SetLevel(level);
}

void DEngineUtil::SetFrameRate(int rateRate) {
    Engine::Application::SetTargetFrameRate(rateRate);
    if (DPlatform::IsWebGLPlatform()) {
        Engine::QualitySettings::SetVSyncCount(0);
        if (KyvGame::CoreHooks::SetWebGLFrameRate) KyvGame::CoreHooks::SetWebGLFrameRate(static_cast<float>(rateRate));
    }
}

int DEngineUtil::GetFrameRate() {
    return Engine::Application::targetFrameRate();
}

std::string DEngineUtil::GetGuidString() {
    static std::mt19937_64 generator{std::random_device{}()};
    uint64_t hi = generator();
    uint64_t lo = generator();
    // Version 4, variant 1.
    hi = (hi & 0xFFFFFFFFFFFF0FFFull) | 0x0000000000004000ull;
    lo = (lo & 0x3FFFFFFFFFFFFFFFull) | 0x8000000000000000ull;
    char text[37];
    std::snprintf(text, sizeof(text), "%08x-%04x-%04x-%04x-%012llx", static_cast<unsigned>(hi >> 32),
                  static_cast<unsigned>((hi >> 16) & 0xFFFF), static_cast<unsigned>(hi & 0xFFFF),
                  static_cast<unsigned>(lo >> 48), static_cast<unsigned long long>(lo & 0xFFFFFFFFFFFFull));
    return text;
}

std::vector<Engine::Object*> DEngineUtil::CreateEngineArray(const Engine::TypeInfo&, int length) {
    return CreateEngineArray<Engine::Object>(length);
}

Engine::AudioMixerGroup* DEngineUtil::AudioMixerFindMatchingGroups(const Engine::AudioMixer* mixer, std::string_view path) {
    std::vector<Engine::AudioMixerGroup*> groups;
    if (mixer != nullptr) groups = mixer->FindMatchingGroups(path);
    if (groups.size() == 1) return groups[0];
    if (groups.empty()) BLogger::Warning("get audio mix failed, found no group: {0}", path);
    else BLogger::Warning("get audio mix failed, found many group: {0}", path);
    return nullptr;
}

void DEngineUtil::SetMaterialVector3(Engine::Material* mat, int nameId, Engine::Vector3 val) {
    if (mat != nullptr) mat->SetVector(nameId, {val.x, val.y, val.z, 0});
}

void DEngineUtil::SetMaterialVector4(Engine::Material* mat, int nameId, Engine::Vector4 val) {
    if (mat != nullptr) mat->SetVector(nameId, val);
}

bool DEngineUtil::GetTouchByFingerId(int fingerId, Engine::Touch& findTouch) {
    for (int i = 0; i < Engine::Input::touchCount(); ++i) {
        Engine::Touch t = Engine::Input::GetTouch(i);
        if (t.fingerId == fingerId) {
            findTouch = t;
            return true;
        }
    }
    findTouch = Engine::Touch{};
    return false;
}

bool DEngineUtil::SetAnimatorController(Engine::SceneObject* go, const std::string& resPath) {
    Engine::Object* asset = KyvGame::CoreHooks::LoadResourceAsset
                                ? KyvGame::CoreHooks::LoadResourceAsset(resPath)
                                : Engine::Resources::Load(resPath, Engine::TypeOf<Engine::AnimatorController>());
    auto* controller = dynamic_cast<Engine::AnimatorController*>(asset);
    if (controller == nullptr) {
        BLogger::EditorWarning("GetAnimator failed path:{0}", resPath);
        return false;
    }
    if (go == nullptr) return false;
    Engine::Animator* animator = go->GetComponentInChildren<Engine::Animator>(false);
    if (animator == nullptr) animator = go->GetComponentInChildren<Engine::Animator>(true);
    if (animator == nullptr) return false;
    animator->SetRuntimeAnimatorController(controller);
    return true;
}

void DEngineUtil::SetRendererOrder(Engine::SceneObject* go, std::string_view sortingLayerName, int sortingOrder,
                                   int rendererQueue) {
    if (go == nullptr) return;
    for (Engine::Renderer* r : go->GetComponentsInChildren<Engine::Renderer>(true)) {
        if (rendererQueue != 0)
            for (Engine::Material* m : r->materials())
                if (m != nullptr) m->SetRenderQueue(rendererQueue);
        r->SetSortingLayerName(sortingLayerName);
        r->SetSortingOrder(sortingOrder);
    }
}

void DEngineUtil::UnscaleUpdate(Engine::SceneObject* go, float delataTime) {
    UnscaleUpdateAnimator(go, delataTime);
    UnscaleUpdateParticle(go, delataTime);
}

void DEngineUtil::UnscaleUpdateAnimator(Engine::SceneObject* go, float deltaTime) {
    if (go == nullptr) return;
    for (Engine::Animator* a : go->GetComponentsInChildren<Engine::Animator>(false)) UnscaleUpdateAnimator(a, deltaTime);
}

void DEngineUtil::UnscaleUpdateAnimator(Engine::Animator* animator, float deltaTime) {
    if (animator != nullptr && animator->isActiveAndEnabled()) animator->Update(deltaTime);
}

void DEngineUtil::UnscaleUpdateParticle(Engine::SceneObject* go, float deltaTime) {
    if (go == nullptr) return;
    for (Engine::ParticleSystem* p : go->GetComponentsInChildren<Engine::ParticleSystem>(false))
        UnscaleUpdateParticle(p, deltaTime);
}

void DEngineUtil::UnscaleUpdateParticle(Engine::ParticleSystem* particleSys, float deltaTime) {
    if (particleSys != nullptr && particleSys->sceneObject()->activeInHierarchy()) particleSys->Simulate(deltaTime, true, false);
}

void DEngineUtil::SetSpriteRendererColor(Engine::SceneObject* goRoot, uint32_t color) {
    if (goRoot == nullptr) return;
    Engine::Color c(((color >> 16) & 0xFF) / 255.0f, ((color >> 8) & 0xFF) / 255.0f, (color & 0xFF) / 255.0f, 1);
    for (Engine::SpriteRenderer* r : goRoot->GetComponentsInChildren<Engine::SpriteRenderer>(true)) r->SetColor(c);
}

}  // namespace WukGame
