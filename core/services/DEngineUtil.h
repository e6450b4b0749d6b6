#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "core/services/XGoUtil.h"
#include "engine/Math.h"
#include "engine/SceneObject.h"
#include "engine/media/Input.h"

namespace Engine {
class Animator;
class AudioMixer;
class AudioMixerGroup;
class Material;
class ParticleSystem;
}  // namespace Engine

namespace WukGame {

// Engine chores in one call each: components, children, layers, random numbers, frame rate, strings.
class DEngineUtil {
public:
    // The object's T, added when it has none.
    template <class T>
    static T* AddBehaviour(Engine::SceneObject* go) {
        return XGoUtil::AddBehaviour<T>(go);
    }
    template <class T>
    static T* AddBehaviour(Engine::Component* comp) {
        return comp != nullptr ? AddBehaviour<T>(comp->sceneObject()) : nullptr;
    }
    static Engine::Component* AddBehaviour(const Engine::TypeInfo& type, Engine::SceneObject* go);
    template <class T>
    static void RmvBehaviour(Engine::SceneObject* go) {
        if (go == nullptr) return;
        if (T* c = go->GetComponent<T>()) Engine::Destroy(c);
    }
    static void RmvBehaviour(const Engine::TypeInfo& type, Engine::SceneObject* go);

    // The descendant at the "/"-separated path, or null.
    static Engine::Transform* FindChild(const Engine::Transform* transform, std::string_view path);
    static Engine::SceneObject* FindChildSceneObject(const Engine::Transform* trans, std::string_view path);
    // The first descendant of that name in depth-first pre-order (the transform itself not included).
    static Engine::Transform* FindChildByName(const Engine::Transform* transform, std::string_view name);
    template <class T>
    static T* FindChildComponent(const Engine::Transform* transform, std::string_view path) {
        Engine::Transform* child = FindChild(transform, path);
        return child != nullptr ? child->sceneObject()->GetComponent<T>() : nullptr;
    }
    static Engine::Component* FindChildComponent(const Engine::TypeInfo& type, const Engine::Transform* transform,
                                                 std::string_view path);

    // Sets `layer` on the object and every descendant, except those already on `ignorLayer` (0
    // protects nothing); their children are visited either way.
    static void SetLayer(Engine::SceneObject* go, int layer, int ignorLayer);
    static void SetLayer(Engine::Transform* trans, int layer, int ignorLayer);

    // min included, max excluded.
    static int RandomRangeInt(int min, int max);
    // Both ends included.
    static float RandomRangeFloat(float min, float max);
    static Engine::Vector2 RandomInsideCircle(float radius);
    // Length `radius`; (0, 0) when the drawn point lies within 1e-5 of the centre.
    static Engine::Vector2 RandomOnCircle(float radius);

    // `length` empty (null) elements; none for a negative length.
    template <class T>
    static std::vector<T*> CreateEngineArray(int length) {
        return std::vector<T*>(length > 0 ? static_cast<size_t>(length) : 0, nullptr);
    }
    static std::vector<Engine::Object*> CreateEngineArray(const Engine::TypeInfo& type, int length);

    // The one group whose path matches; none or several log a warning and give null.
    static Engine::AudioMixerGroup* AudioMixerFindMatchingGroups(const Engine::AudioMixer* mixer, std::string_view path);
    static void SetMaterialVector3(Engine::Material* mat, int nameId, Engine::Vector3 val);
    static void SetMaterialVector4(Engine::Material* mat, int nameId, Engine::Vector4 val);
    // The first current touch with that finger id; false and an all-zero touch without one.
    static bool GetTouchByFingerId(int fingerId, Engine::Touch& findTouch);
    // Gives the first animator of the object or its active descendants (else of any descendant) the
    // controller at `resPath`; false, with a warning for a missing controller.
    static bool SetAnimatorController(Engine::SceneObject* go, const std::string& resPath);
    // Every renderer of the object and its descendants, inactive ones included: a non-zero queue on
    // the renderer's own material instances, then the sorting layer and order.
    static void SetRendererOrder(Engine::SceneObject* go, std::string_view sortingLayerName, int sortingOrder,
                                 int rendererQueue);
    // Moves the animators and particle systems of the object and its active descendants on by hand,
    // for effects that play while game time is frozen.
    static void UnscaleUpdate(Engine::SceneObject* go, float delataTime);
    static void UnscaleUpdateAnimator(Engine::SceneObject* go, float deltaTime);
    static void UnscaleUpdateAnimator(Engine::Animator* animator, float deltaTime);
    static void UnscaleUpdateParticle(Engine::SceneObject* go, float deltaTime);
    static void UnscaleUpdateParticle(Engine::ParticleSystem* particleSys, float deltaTime);
    // 0xRRGGBB on every sprite renderer of the object and its descendants (inactive ones included),
    // alpha 1.
    static void SetSpriteRendererColor(Engine::SceneObject* goRoot, uint32_t color);

    // A copy of the object; null for none.
    static Engine::SceneObject* Instantiate(const Engine::SceneObject* go);

    // The 32-bit hash the local save keys are built from: two interleaved multiply-xor sums over the
    // text's UTF-16 code units, stopping at a NUL unit. It must never change.
    static int32_t GetHashCodeByString(std::string_view str);

    // Group 0 (the whole match) and each capture group of the first match; one empty text without a
    // match.
    static std::vector<std::string> GetRegexMatchGroups(std::string_view pattern, std::string_view input);
    static int GetCsBytesLen(std::span<const uint8_t> buff) { return static_cast<int>(buff.size()); }

    static void GetVectorData(Engine::Vector3 val, float& x, float& y, float& z) {
        x = val.x;
        y = val.y;
        z = val.z;
    }
    static void GetVector2Data(Engine::Vector2 val, float& x, float& y) {
        x = val.x;
        y = val.y;
    }
    static void SetSceneObjectActive(Engine::SceneObject* go, bool active) {
        if (go != nullptr) go->SetActive(active);
    }

    static void SetBLogLevel(uint32_t level);
    // On the web build also turns vertical sync off and passes the rate to the skeleton runtime.
    static void SetFrameRate(int rateRate);
    static int GetFrameRate();

    // 32 lower-case hexadecimal digits grouped 8-4-4-4-12.
    static std::string GetGuidString();
    static int GetUtf8Len(std::string_view text) { return static_cast<int>(text.size()); }
};

}  // namespace WukGame
