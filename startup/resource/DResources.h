#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/services/BaseClsTemplate.h"
#include "engine/Asset.h"
#include "engine/SceneObject.h"

namespace WukGame {

// What the game asks of the resource layer; the start-up registers ResourcesImp.
class IResources {
public:
    virtual ~IResources() = default;
    virtual void DestroyObject(Engine::Object* obj) = 0;
    virtual Engine::Shader* FindShader(const std::string& shaderName) = 0;
    virtual Engine::SceneObject* AllocSceneObject(const std::string& resPath, Engine::Transform* parent,
                                                  bool initEnable) = 0;
    virtual std::optional<std::vector<uint8_t>> LoadStreamAsset(const std::string& path) = 0;
    virtual Engine::Object* LoadResourceAsset(const std::string& path, const Engine::TypeInfo* type,
                                              bool logNotFound) = 0;
    virtual void PreloadResourceAsset(const std::string& path) = 0;
    virtual void InitCacheConfig() = 0;
    virtual void UnloadUnusedAssets() = 0;
    virtual void UnloadUnusedAb(bool unloadNeverExpireAb) = 0;
    virtual void UnloadBinResource(const std::string& resPath) = 0;
    virtual void SetGoPoolEnable(bool enable) = 0;
    virtual bool IsGoPoolEnable() = 0;
    virtual void PauseAllCache() = 0;
    virtual void ResumeAllCache() = 0;
    virtual void FreeCacheAndPool() = 0;
    virtual void StopAssetBundleAutoExpire() = 0;
    virtual void StartAssetBundleAutoExpire() = 0;
    virtual bool IsUseAssetBundle() = 0;
    virtual int GetAllAssetBundleCount() = 0;
    virtual int GetAssetBundleLoadingStackCount() = 0;
    virtual int GetCacheResourceCount() = 0;
    virtual void SeeAllAssetBundle() = 0;
};

// The game's implementation over the loader, the cache and the bundle pool.
class ResourcesImp final : public IResources {
public:
    void DestroyObject(Engine::Object* obj) override;
    Engine::Shader* FindShader(const std::string& shaderName) override;
    Engine::SceneObject* AllocSceneObject(const std::string& resPath, Engine::Transform* parent, bool initEnable) override;
    std::optional<std::vector<uint8_t>> LoadStreamAsset(const std::string& path) override;
    Engine::Object* LoadResourceAsset(const std::string& path, const Engine::TypeInfo* type, bool logNotFound) override;
    void PreloadResourceAsset(const std::string& path) override;
    void InitCacheConfig() override;
    void UnloadUnusedAssets() override;
    void UnloadUnusedAb(bool unloadNeverExpireAb) override;
    void UnloadBinResource(const std::string& resPath) override;
    void SetGoPoolEnable(bool enable) override;
    bool IsGoPoolEnable() override;
    void PauseAllCache() override;
    void ResumeAllCache() override;
    void FreeCacheAndPool() override;
    void StopAssetBundleAutoExpire() override;
    void StartAssetBundleAutoExpire() override;
    bool IsUseAssetBundle() override;
    int GetAllAssetBundleCount() override;
    int GetAssetBundleLoadingStackCount() override;
    int GetCacheResourceCount() override;
    void SeeAllAssetBundle() override;
};

// The one door for loading by resource path; neutral answers without a registered implementation.
class DResources : public BaseClsTemplate<IResources> {
public:
    static Engine::Object* LoadResourceAsset(const std::string& path, const Engine::TypeInfo& type) {
        return m_imp ? m_imp->LoadResourceAsset(path, &type, true) : nullptr;
    }
    template <class T>
    static T* LoadResourceAsset(const std::string& path) {
        return dynamic_cast<T*>(LoadResourceAsset(path, Engine::TypeOf<T>()));
    }
    static std::optional<std::string> LoadTextResource(const std::string& path);
    static Engine::SceneObject* AllocSceneObject(const std::string& resPath, Engine::Transform* parent) {
        return m_imp ? m_imp->AllocSceneObject(resPath, parent, true) : nullptr;
    }
    static void DestroyObject(Engine::Object* obj) {
        if (m_imp) m_imp->DestroyObject(obj);
    }
    static void DestroyObjectByTransform(Engine::Transform* trans);
    static void PreloadResourceAsset(const std::string& path) {
        if (m_imp && !path.empty()) m_imp->PreloadResourceAsset(path);
    }
    static std::optional<std::vector<uint8_t>> LoadStreamAsset(const std::string& path) {
        return m_imp ? m_imp->LoadStreamAsset(path) : std::nullopt;
    }
    static std::optional<std::string> LoadStreamTextAsset(const std::string& path);
    static Engine::Shader* FindShader(const std::string& name) { return m_imp ? m_imp->FindShader(name) : nullptr; }
    static void InitCacheConfig() {
        if (m_imp) m_imp->InitCacheConfig();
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
        if (m_imp) m_imp->SetGoPoolEnable(enable);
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
    static bool IsUseAssetBundle() { return m_imp && m_imp->IsUseAssetBundle(); }
    static int GetAllAssetBundleCount() { return m_imp ? m_imp->GetAllAssetBundleCount() : 0; }
    static int GetAssetBundleLoadingStackCount() { return m_imp ? m_imp->GetAssetBundleLoadingStackCount() : 0; }
    static int GetCacheResourceCount() { return m_imp ? m_imp->GetCacheResourceCount() : 0; }
    static void SeeAllAssetBundle() {
        if (m_imp) m_imp->SeeAllAssetBundle();
    }
};

}  // namespace WukGame
