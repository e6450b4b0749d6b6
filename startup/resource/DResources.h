/*
 * Gives the game one static interface for loading, creating, destroying and unloading resources by
 * path. A call enters DResources, which forwards it to the registered IResources object held in
 * m_imp; ResourcesImp serves the running game and EditorNotRunResourcesImp serves editor tools.
 * LoadResourceAsset and AllocSceneObject pass IsCanSyncLoad first; stream reads, preloads and
 * asynchronous calls do not. Registration has to come before use: until then queries answer null,
 * none, 0 or false, and commands that need the implementation are dropped. A null result therefore
 * covers a missing resource, a refused path and an absent implementation alike.
 */
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/app/BAsyncOper.h"
#include "core/app/BBehaviourSingleton.h"
#include "core/services/BaseClsTemplate.h"
#include "engine/Asset.h"
#include "engine/Math.h"
#include "engine/SceneObject.h"
#include "engine/media/Animation.h"
#include "engine/media/Audio.h"

namespace WukGame {

using ResAssetLoaded = std::function<void(Engine::Object* asset)>;
using ResSceneObjectLoaded = std::function<void(Engine::SceneObject* go)>;

// What the game asks of the resource layer; the start-up registers ResourcesImp.
class IResources {
public:
    virtual ~IResources() = default;
    // Counterpart of AllocSceneObject: a scene object made by this layer should come back here,
    // since ResourcesImp hands it to XResource, which also runs the pool, instead of calling the
    // engine's Destroy.
    virtual void DestroyObject(Engine::Object* obj) = 0;
    virtual void DestroyObject(Engine::Object* obj, float delayTime) = 0;
    virtual Engine::Shader* FindShader(const std::string& shaderName) = 0;
    // The second form also places the object; its position and rotation are local to the parent.
    virtual Engine::SceneObject* AllocSceneObject(const std::string& resPath, Engine::Transform* parent,
                                                  bool initEnable) = 0;
    virtual Engine::SceneObject* AllocSceneObject(const std::string& resPath, Engine::Transform* parent,
                                                  Engine::Vector3 localPos, Engine::Quaternion localRot,
                                                  bool initEnable) = 0;
    // oper may be null, which is what the shorter DResources calls pass. onLoaded can get null, as
    // it does from the editor implementation, so receivers must test it.
    virtual void AllocSceneObjectAsync(const std::string& resPath, ResSceneObjectLoaded onLoaded,
                                       Engine::Transform* parent, bool initEnable, const BAsyncOper* oper) = 0;
    virtual void AllocSceneObjectAsync(const std::string& resPath, ResSceneObjectLoaded onLoaded,
                                       Engine::Transform* parent, Engine::Vector3 localPos, Engine::Quaternion localRot,
                                       bool initEnable, const BAsyncOper* oper) = 0;
    virtual std::optional<std::vector<uint8_t>> LoadStreamAsset(const std::string& path) = 0;
    // The file's bytes as UTF-8 up to the first zero byte; none for no bytes.
    virtual std::optional<std::string> LoadStreamTextAsset(const std::string& path) = 0;
    // type must not be null: both implementations log a fatal error and return null for it.
    // logNotFound asks for a log line when the path finds nothing; only ResourcesImp passes it on.
    virtual Engine::Object* LoadResourceAsset(const std::string& path, const Engine::TypeInfo* type,
                                              bool logNotFound) = 0;
    // Here a null type is allowed, and ResourcesImp takes it as any engine object.
    virtual void LoadResourceAssetAsync(const std::string& path, const Engine::TypeInfo* type, ResAssetLoaded onLoaded,
                                        const BAsyncOper* oper) = 0;
    // onLoaded carries no result, so a caller learns that the attempt is over, not that it
    // succeeded.
    virtual void PreloadResourceAssetAsync(const std::string& path, std::function<void()> onLoaded,
                                           const BAsyncOper* oper) = 0;
    virtual void PreloadResourceAsset(const std::string& path) = 0;
    virtual void InitCacheConfig() = 0;
    virtual void SetMaxResourceLoadNum(int maxLoadNum) = 0;
    virtual int GetMaxResourceLoadNum() = 0;
    virtual void UnloadUnusedAssets() = 0;
    virtual void UnloadUnusedAb(bool unloadNeverExpireAb) = 0;
    virtual void UnloadBinResource(const std::string& resPath) = 0;
    virtual void MarkResourceHotUnload(const std::string& resPath) = 0;
    // Switches one global flag in ResourcesImp; IsGoPoolEnable reads the same flag back.
    virtual void SetGoPoolEnable(bool enable) = 0;
    virtual void SetPoolFullLog(bool enable) = 0;
    virtual bool IsGoPoolEnable() = 0;
    virtual void PauseAllCache() = 0;
    virtual void ResumeAllCache() = 0;
    virtual void FreeCacheAndPool() = 0;
    virtual void StopAssetBundleAutoExpire() = 0;
    virtual void StartAssetBundleAutoExpire() = 0;
    virtual bool IsUseAssetBundle() = 0;
    // Each count holds for the moment of the call; 0 can also mean that the part asked about is
    // off.
    virtual int GetAllAssetBundleCount() = 0;
    virtual int GetAssetBundleLoadingStackCount() = 0;
    virtual int GetGoPoolObjectCount() = 0;
    virtual int GetDelayFreeObjectCount() = 0;
    virtual int GetFreedDelayCount() = 0;
    virtual void ClearAllDelayDestroy() = 0;
    virtual int GetCacheResourceCount() = 0;
    virtual void SeeAllAssetBundle() = 0;
    virtual void LoadScene(const std::string& sceneName, bool persist) = 0;
    virtual void LoadSceneAsync(const std::string& sceneName, std::function<void(float)> sceneProgress,
                                std::function<void()> onLoaded) = 0;
    virtual int GetLuaMemUsed() = 0;
    virtual bool IsLuaGcRunning() = 0;
};

// The game's implementation over the loader, the cache, the pool and the bundle pool.
class ResourcesImp : public IResources {
public:
    void DestroyObject(Engine::Object* obj) override;
    void DestroyObject(Engine::Object* obj, float delayTime) override;
    Engine::Shader* FindShader(const std::string& shaderName) override;
    Engine::SceneObject* AllocSceneObject(const std::string& resPath, Engine::Transform* parent, bool initEnable) override;
    Engine::SceneObject* AllocSceneObject(const std::string& resPath, Engine::Transform* parent, Engine::Vector3 localPos,
                                          Engine::Quaternion localRot, bool initEnable) override;
    // onLoaded and oper go on to XResource; oper is a bare pointer, and nothing in this class
    // keeps it.
    void AllocSceneObjectAsync(const std::string& resPath, ResSceneObjectLoaded onLoaded, Engine::Transform* parent,
                               bool initEnable, const BAsyncOper* oper) override;
    void AllocSceneObjectAsync(const std::string& resPath, ResSceneObjectLoaded onLoaded, Engine::Transform* parent,
                               Engine::Vector3 localPos, Engine::Quaternion localRot, bool initEnable,
                               const BAsyncOper* oper) override;
    // LoadStreamTextAsset is built on this virtual call, so overriding it in a derived class
    // changes the text form too.
    std::optional<std::vector<uint8_t>> LoadStreamAsset(const std::string& path) override;
    std::optional<std::string> LoadStreamTextAsset(const std::string& path) override;
    Engine::Object* LoadResourceAsset(const std::string& path, const Engine::TypeInfo* type, bool logNotFound) override;
    void LoadResourceAssetAsync(const std::string& path, const Engine::TypeInfo* type, ResAssetLoaded onLoaded,
                                const BAsyncOper* oper) override;
    void PreloadResourceAssetAsync(const std::string& path, std::function<void()> onLoaded,
                                   const BAsyncOper* oper) override;
    void PreloadResourceAsset(const std::string& path) override;
    // Reads two text lists through the loader, so the loader has to be able to serve files by
    // then.
    void InitCacheConfig() override;
    void SetMaxResourceLoadNum(int maxLoadNum) override;
    int GetMaxResourceLoadNum() override;
    void UnloadUnusedAssets() override;
    void UnloadUnusedAb(bool unloadNeverExpireAb) override;
    void UnloadBinResource(const std::string& resPath) override;
    // Accepted without effect, so a mark changes nothing about later unloads.
    void MarkResourceHotUnload(const std::string&) override {}
    void SetGoPoolEnable(bool enable) override;
    void SetPoolFullLog(bool enable) override;
    bool IsGoPoolEnable() override;
    void PauseAllCache() override;
    void ResumeAllCache() override;
    void FreeCacheAndPool() override;
    void StopAssetBundleAutoExpire() override;
    void StartAssetBundleAutoExpire() override;
    bool IsUseAssetBundle() override;
    int GetAllAssetBundleCount() override;
    int GetAssetBundleLoadingStackCount() override;
    int GetGoPoolObjectCount() override;
    int GetDelayFreeObjectCount() override;
    int GetFreedDelayCount() override;
    void ClearAllDelayDestroy() override;
    int GetCacheResourceCount() override;
    void SeeAllAssetBundle() override;
    void LoadScene(const std::string&, bool) override {}
    void LoadSceneAsync(const std::string&, std::function<void(float)>, std::function<void()>) override {}
    int GetLuaMemUsed() override { return 0; }
    bool IsLuaGcRunning() override { return false; }
};

// For editor tools outside play mode: the engine's built-in resources only, no cache, pool or bundles;
// asynchronous requests answer null at once and preloads are not answered.
class EditorNotRunResourcesImp final : public IResources {
public:
    void DestroyObject(Engine::Object* obj) override;
    void DestroyObject(Engine::Object* obj, float delayTime) override;
    Engine::Shader* FindShader(const std::string& shaderName) override;
    Engine::SceneObject* AllocSceneObject(const std::string& resPath, Engine::Transform* parent, bool initEnable) override;
    Engine::SceneObject* AllocSceneObject(const std::string& resPath, Engine::Transform* parent, Engine::Vector3,
                                          Engine::Quaternion, bool initEnable) override {
        // The position and rotation are dropped, so a tool that needs them must set them on the
        // result, which may be null.
        return AllocSceneObject(resPath, parent, initEnable);
    }
    void AllocSceneObjectAsync(const std::string&, ResSceneObjectLoaded onLoaded, Engine::Transform*, bool,
                               const BAsyncOper*) override {
        // The answer comes inside the call, before it returns, so state the callback uses must be
        // ready beforehand.
        if (onLoaded) onLoaded(nullptr);
    }
    void AllocSceneObjectAsync(const std::string&, ResSceneObjectLoaded onLoaded, Engine::Transform*, Engine::Vector3,
                               Engine::Quaternion, bool, const BAsyncOper*) override {
        if (onLoaded) onLoaded(nullptr);
    }
    // Streaming files are read as in ResourcesImp, so the bytes and the text form work outside
    // play mode as well.
    std::optional<std::vector<uint8_t>> LoadStreamAsset(const std::string& path) override;
    std::optional<std::string> LoadStreamTextAsset(const std::string& path) override;
    Engine::Object* LoadResourceAsset(const std::string& path, const Engine::TypeInfo* type, bool logNotFound) override;
    void LoadResourceAssetAsync(const std::string&, const Engine::TypeInfo*, ResAssetLoaded onLoaded,
                                const BAsyncOper*) override {
        // Null here says nothing about the path: the synchronous form may well find the asset.
        if (onLoaded) onLoaded(nullptr);
    }
    void PreloadResourceAssetAsync(const std::string&, std::function<void()>, const BAsyncOper*) override {}
    void PreloadResourceAsset(const std::string&) override {}
    void InitCacheConfig() override {}
    void SetMaxResourceLoadNum(int) override {}
    // A fixed 0, whatever was set before, because no limit is kept here.
    int GetMaxResourceLoadNum() override { return 0; }
    void UnloadUnusedAssets() override;
    void UnloadUnusedAb(bool) override {}
    void UnloadBinResource(const std::string&) override {}
    void MarkResourceHotUnload(const std::string&) override {}
    void SetGoPoolEnable(bool) override {}
    void SetPoolFullLog(bool) override {}
    bool IsGoPoolEnable() override { return false; }
    void PauseAllCache() override {}
    void ResumeAllCache() override {}
    void FreeCacheAndPool() override {}
    void StopAssetBundleAutoExpire() override {}
    void StartAssetBundleAutoExpire() override {}
    // Tools that branch on bundles take the path without them, even if GameCoreConfig has them on.
    bool IsUseAssetBundle() override { return false; }
    int GetAllAssetBundleCount() override { return 0; }
    int GetAssetBundleLoadingStackCount() override { return 0; }
    int GetGoPoolObjectCount() override { return 0; }
    int GetDelayFreeObjectCount() override { return 0; }
    int GetFreedDelayCount() override { return 0; }
    void ClearAllDelayDestroy() override {}
    int GetCacheResourceCount() override { return 0; }
    void SeeAllAssetBundle() override {}
    void LoadScene(const std::string&, bool) override {}
    void LoadSceneAsync(const std::string&, std::function<void(float)>, std::function<void()>) override {}
    int GetLuaMemUsed() override { return 0; }
    bool IsLuaGcRunning() override { return false; }
};

// The one door for loading by resource path; neutral answers without a registered implementation.
class DResources : public BaseClsTemplate<IResources> {
public:
    // Whether a synchronous load of the path may run now: editor runs of the web build without bundles
    // allow only preloaded paths. The web build's preload set is the platform layer's (empty: none).
    static inline std::function<bool(const std::string& resPath)> IsCurrInPreload;
    // Example: in an editor web run without bundles, a path the hook approves gives true and other
    // paths give false; outside the editor each path gives true and the hook is not asked.
    static bool IsCanSyncLoad(const std::string& resPath);

    static Engine::Object* LoadResourceAsset(const std::string& path, const Engine::TypeInfo& type) {
        // m_imp is tested first, so without an implementation the hook is not asked. The flag is
        // fixed to true, so a path that finds nothing is to be logged.
        return m_imp && IsCanSyncLoad(path) ? m_imp->LoadResourceAsset(path, &type, true) : nullptr;
    }
    // T cannot be deduced from the path and has to be named. It serves twice, as the type asked
    // for and as the check on the answer: an asset of another class comes back as null and not as
    // a wrong pointer.
    template <class T>
    static T* LoadResourceAsset(const std::string& path) {
        return dynamic_cast<T*>(LoadResourceAsset(path, Engine::TypeOf<T>()));
    }
    // None when the asset is missing, refused or not a text asset.
    static std::optional<std::string> LoadTextResource(const std::string& path);
    static Engine::AudioMixer* LoadAudioMixer(const std::string& path) {
        return LoadResourceAsset<Engine::AudioMixer>(path);
    }
    // The curve of an "AnimCurveAsset" data asset; none when the asset is missing or another kind.
    static std::optional<Engine::AnimationCurve> LoadAnimationCurve(const std::string& path);
    // loaded has to copy the curve if it needs it later, and has to accept null for a missing
    // asset or one that is not a curve.
    static void LoadAnimationCurveAsync(const std::string& path,
                                        std::function<void(const Engine::AnimationCurve* curve)> loaded,
                                        const BAsyncOper* oper = nullptr);
    // No synchronous gate applies, so this form is also open to paths that IsCanSyncLoad refuses.
    // Without an implementation onLoaded gets null during the call.
    static void LoadResourceAssetAsync(const std::string& path, const Engine::TypeInfo& type, ResAssetLoaded onLoaded,
                                       const BAsyncOper* oper = nullptr);
    template <class T>
    static void LoadResourceAssetAsync(const std::string& path, std::function<void(T*)> onLoaded,
                                       const BAsyncOper* oper = nullptr) {
        // Calls the untyped form with a wrapper that narrows the asset, so a wrong class and a
        // missing asset both reach onLoaded as null. The wrapper is passed on even when onLoaded
        // is empty, and then the load still runs.
        LoadResourceAssetAsync(
            path, Engine::TypeOf<T>(),
            [onLoaded = std::move(onLoaded)](Engine::Object* asset) {
                if (onLoaded) onLoaded(dynamic_cast<T*>(asset));
            },
            oper);
    }
    // Whether onLoaded is called depends on what is registered: ResourcesImp calls it after the
    // attempt, the editor implementation drops it, and with nothing registered it is called at
    // once.
    static void PreloadResourceAssetAsync(const std::string& path, std::function<void()> onLoaded,
                                          const BAsyncOper* oper = nullptr);

    static Engine::SceneObject* AllocSceneObject(const std::string& resPath, Engine::Transform* parent) {
        // The enable flag is fixed to true; only the asynchronous forms let the caller choose it.
        return m_imp && IsCanSyncLoad(resPath) ? m_imp->AllocSceneObject(resPath, parent, true) : nullptr;
    }
    static Engine::SceneObject* AllocSceneObject(const std::string& resPath, Engine::Transform* parent,
                                                 Engine::Vector3 pos, Engine::Quaternion rot) {
        return m_imp && IsCanSyncLoad(resPath) ? m_imp->AllocSceneObject(resPath, parent, pos, rot, true) : nullptr;
    }
    // The asynchronous creations: without a parent, with a parent (and a handle), with the enable flag,
    // placed by a rotation or by a forward vector. A missing flag is true, a missing handle none.
    static void AllocSceneObjectAsync(const std::string& resPath, ResSceneObjectLoaded onLoaded,
                                      const BAsyncOper* oper = nullptr) {
        // Five arguments select the overload with the enable flag, where the short forms without a
        // pose meet.
        AllocSceneObjectAsync(resPath, std::move(onLoaded), nullptr, true, oper);
    }
    // The type of the third argument chooses between a parent and a handle; a bare nullptr fits
    // both and does not compile, so give it a type or leave it out.
    static void AllocSceneObjectAsync(const std::string& resPath, ResSceneObjectLoaded onLoaded,
                                      Engine::Transform* parent) {
        AllocSceneObjectAsync(resPath, std::move(onLoaded), parent, true, nullptr);
    }
    // Here the order fixes the meaning, so nullptr can be given for either pointer.
    static void AllocSceneObjectAsync(const std::string& resPath, ResSceneObjectLoaded onLoaded,
                                      Engine::Transform* parent, const BAsyncOper* oper) {
        AllocSceneObjectAsync(resPath, std::move(onLoaded), parent, true, oper);
    }
    static void AllocSceneObjectAsync(const std::string& resPath, ResSceneObjectLoaded onLoaded,
                                      Engine::Transform* parent, bool initEnable, const BAsyncOper* oper) {
        // End of the chain for requests without a pose. With no implementation onLoaded is not
        // called, in contrast to LoadResourceAssetAsync, which then answers null.
        if (m_imp) m_imp->AllocSceneObjectAsync(resPath, std::move(onLoaded), parent, initEnable, oper);
    }
    static void AllocSceneObjectAsync(const std::string& resPath, ResSceneObjectLoaded onLoaded,
                                      Engine::Transform* parent, Engine::Vector3 pos, Engine::Quaternion rot,
                                      const BAsyncOper* oper) {
        AllocSceneObjectAsync(resPath, std::move(onLoaded), parent, pos, rot, true, oper);
    }
    static void AllocSceneObjectAsync(const std::string& resPath, ResSceneObjectLoaded onLoaded,
                                      Engine::Transform* parent, Engine::Vector3 pos, Engine::Quaternion rot,
                                      bool initEnable, const BAsyncOper* oper) {
        // The other placed forms end here, the one with a forward vector by way of the rotation
        // form. A missing implementation again means no call of onLoaded.
        if (m_imp) m_imp->AllocSceneObjectAsync(resPath, std::move(onLoaded), parent, pos, rot, initEnable, oper);
    }
    // The rotation looks along forward with the world up.
    static void AllocSceneObjectAsync(const std::string& resPath, ResSceneObjectLoaded onLoaded,
                                      Engine::Transform* parent, Engine::Vector3 pos, Engine::Vector3 forward,
                                      const BAsyncOper* oper) {
        // Passing a Quaternion as the fifth argument picks the rotation overload, so this does not
        // call itself. A Vector3 in that place means a direction, not angles.
        AllocSceneObjectAsync(resPath, std::move(onLoaded), parent, pos, Engine::Quaternion::LookRotation(forward), oper);
    }
    static void DestroyObject(Engine::Object* obj) {
        // Without an implementation the object stays alive: there is no fallback to the engine's
        // Destroy.
        if (m_imp) m_imp->DestroyObject(obj);
    }
    static void DestroyObject(Engine::Object* obj, float delayTime) {
        if (m_imp) m_imp->DestroyObject(obj, delayTime);
    }
    // Destroys the whole scene object the transform belongs to, not the transform alone; null is
    // ignored.
    static void DestroyObjectByTransform(Engine::Transform* trans);
    static void PreloadResourceAsset(const std::string& path) {
        // An empty path is dropped here, so the implementation does not see one from this call.
        if (m_imp && !path.empty()) m_imp->PreloadResourceAsset(path);
    }
    static std::optional<std::vector<uint8_t>> LoadStreamAsset(const std::string& path) {
        return m_imp ? m_imp->LoadStreamAsset(path) : std::nullopt;
    }
    static std::optional<std::string> LoadStreamTextAsset(const std::string& path) {
        return m_imp ? m_imp->LoadStreamTextAsset(path) : std::nullopt;
    }
    // Shaders are looked up by shader name, not by resource path, and the synchronous gate is not
    // asked.
    static Engine::Shader* FindShader(const std::string& name) { return m_imp ? m_imp->FindShader(name) : nullptr; }
    static void InitCacheConfig() {
        // Has no effect before registration and is not repeated later, so call it once the
        // implementation is in place.
        if (m_imp) m_imp->InitCacheConfig();
    }
    static void SetMaxResourceLoadNum(int maxLoadNum) {
        if (m_imp) m_imp->SetMaxResourceLoadNum(maxLoadNum);
    }
    static int GetMaxResourceLoadNum() { return m_imp ? m_imp->GetMaxResourceLoadNum() : 0; }
    static void MarkResourceHotUnload(const std::string& resPath) {
        if (m_imp) m_imp->MarkResourceHotUnload(resPath);
    }
    static void UnloadUnusedAssets() {
        if (m_imp) m_imp->UnloadUnusedAssets();
    }
    static void UnloadUnusedAb(bool unloadNeverExpireAb) {
        if (m_imp) m_imp->UnloadUnusedAb(unloadNeverExpireAb);
    }
    static void UnloadBinResource(const std::string& resPath) {
        if (m_imp) m_imp->UnloadBinResource(resPath);
    }
    static void SetGoPoolEnable(bool enable) {
        // The choice is kept behind the implementation, so one made before registration is lost.
        if (m_imp) m_imp->SetGoPoolEnable(enable);
    }
    static void SetPoolFullLog(bool enable) {
        if (m_imp) m_imp->SetPoolFullLog(enable);
    }
    static bool IsGoPoolEnable() { return m_imp && m_imp->IsGoPoolEnable(); }
    static void PauseAllCache() {
        if (m_imp) m_imp->PauseAllCache();
    }
    static void ResumeAllCache() {
        if (m_imp) m_imp->ResumeAllCache();
    }
    static void FreeCacheAndPool() {
        if (m_imp) m_imp->FreeCacheAndPool();
    }
    static void StopAssetBundleAutoExpire() {
        if (m_imp) m_imp->StopAssetBundleAutoExpire();
    }
    static void StartAssetBundleAutoExpire() {
        if (m_imp) m_imp->StartAssetBundleAutoExpire();
    }
    static void ClearAllDelayDestroy() {
        if (m_imp) m_imp->ClearAllDelayDestroy();
    }
    static void SeeAllAssetBundle() {
        if (m_imp) m_imp->SeeAllAssetBundle();
    }
    static void LoadScene(const std::string& sceneName, bool persist) {
        if (m_imp) m_imp->LoadScene(sceneName, persist);
    }
    static void LoadSceneAsync(const std::string& sceneName, std::function<void(float)> sceneProgress,
                               std::function<void()> onLoaded) {
        if (m_imp) m_imp->LoadSceneAsync(sceneName, std::move(sceneProgress), std::move(onLoaded));
    }
    // Asks the implementation and not GameCoreConfig, so it is false before registration even when
    // bundles are configured.
    static bool IsUseAssetBundle() { return m_imp && m_imp->IsUseAssetBundle(); }
    // The counts share one rule: 0 without an implementation, so a 0 does not prove that the pools
    // are empty.
    static int GetAllAssetBundleCount() { return m_imp ? m_imp->GetAllAssetBundleCount() : 0; }
    static int GetAssetBundleLoadingStackCount() { return m_imp ? m_imp->GetAssetBundleLoadingStackCount() : 0; }
    static int GetGoPoolObjectCount() { return m_imp ? m_imp->GetGoPoolObjectCount() : 0; }
    static int GetDelayFreeObjectCount() { return m_imp ? m_imp->GetDelayFreeObjectCount() : 0; }
    static int GetFreedDelayCount() { return m_imp ? m_imp->GetFreedDelayCount() : 0; }
    static int GetCacheResourceCount() { return m_imp ? m_imp->GetCacheResourceCount() : 0; }
    static int GetLuaMemUsed() { return m_imp ? m_imp->GetLuaMemUsed() : 0; }
    static bool IsLuaGcRunning() { return m_imp && m_imp->IsLuaGcRunning(); }
    // Pool capacity of persistent paths.
    static void SetPersistPoolMaxCount(int count);
    // Reclaims unreferenced memory at once; a native runtime frees as it goes, so there is nothing to ask.
    static void CollectGC() {}
};

// The resource layer's behaviour singleton; it has no operations of its own.
class ResourceBehaviour : public BBehaviourSingleton<ResourceBehaviour> {
    // The two names must match the class line above.
    ENGINE_OBJECT(ResourceBehaviour, BBehaviourSingleton<ResourceBehaviour>)
public:
    static constexpr std::string_view kFullTypeName = "WukGame.ResourceBehaviour";
};

}  // namespace WukGame
