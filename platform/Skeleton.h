#pragma once

#include <cstdint>
#include <string>

#include "core/services/BaseClsTemplate.h"
#include "engine/Math.h"

namespace Engine {
class Object;
class SceneObject;
}  // namespace Engine

namespace WukGame {

// The skeletal 2D animation service. `replaceMat` is a material of the engine's.
class ISkeleton {
public:
    virtual ~ISkeleton() = default;
    virtual void SetSkin(Engine::SceneObject* go, const std::string& skinName) = 0;
    virtual Engine::Vector3 GetBonePos(Engine::SceneObject* go, const std::string& boneName) = 0;
    virtual float PlayAnimation(Engine::SceneObject* go, const std::string& animName, bool loop, bool forceReplay) = 0;
    virtual void SetSkeletonScale(Engine::SceneObject* go, float scaleX, float scaleY) = 0;
    virtual void SetMaterialOverride(Engine::SceneObject* go, Engine::Object* replaceMat, int32_t atlasIdx) = 0;
    virtual void ClearMaterialOverride(Engine::SceneObject* go) = 0;
    virtual void SetSkeletonValid(Engine::SceneObject* go, bool valid) = 0;
    virtual void SetAnimationTimeScale(Engine::SceneObject* go, float timeScale) = 0;
    virtual void AddFollowEffect(Engine::SceneObject* go, const std::string& boneName, Engine::SceneObject* effectGo) = 0;
    virtual void SetWebGLFrameRate(float Frame) = 0;
};

// Facade: the zero vector and 0 without a service, nothing for the others.
class DSkeleton : public BaseClsTemplate<ISkeleton> {
public:
    static void SetSkin(Engine::SceneObject* go, const std::string& skinName);
    static Engine::Vector3 GetBonePos(Engine::SceneObject* go, const std::string& boneName);
    static float PlayAnimation(Engine::SceneObject* go, const std::string& animName, bool loop, bool forceReplay);
    static void SetSkeletonScale(Engine::SceneObject* go, float scaleX, float scaleY);
    static void SetMaterialOverride(Engine::SceneObject* go, Engine::Object* replaceMat, int32_t atlasIdx);
    static void ClearMaterialOverride(Engine::SceneObject* go);
    static void SetSkeletonValid(Engine::SceneObject* go, bool valid);
    static void SetAnimationTimeScale(Engine::SceneObject* go, float timeScale);
    static void AddFollowEffect(Engine::SceneObject* go, const std::string& boneName, Engine::SceneObject* effectGo);
    static void SetWebGLFrameRate(float Frame);
};

}  // namespace WukGame
