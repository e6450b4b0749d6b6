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

// The service over the engine's skeleton runtime. Each operation works on the skeleton renderer or the
// skeleton-animation component of `go`; without one it does nothing and answers its default.
class SkeletonImp : public ISkeleton {
public:
    void SetSkin(Engine::SceneObject* go, const std::string& skinName) override;
    Engine::Vector3 GetBonePos(Engine::SceneObject* go, const std::string& boneName) override;
    // The animation's duration (0, and nothing played, for an unknown name).
    float PlayAnimation(Engine::SceneObject* go, const std::string& animName, bool loop, bool forceReplay) override;
    void SetSkeletonScale(Engine::SceneObject* go, float scaleX, float scaleY) override;
    void SetMaterialOverride(Engine::SceneObject* go, Engine::Object* replaceMat, int32_t atlasIdx) override;
    void ClearMaterialOverride(Engine::SceneObject* go) override;
    void SetSkeletonValid(Engine::SceneObject*, bool) override {}
    void SetAnimationTimeScale(Engine::SceneObject* go, float timeScale) override;
    void AddFollowEffect(Engine::SceneObject* go, const std::string& boneName, Engine::SceneObject* effectGo) override;
    void RemoveFollowEffect(Engine::SceneObject* effectGo);
    void SetWebGLFrameRate(float) override {}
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
