#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/app/BBehaviourSingleton.h"
#include "core/services/BaseClsTemplate.h"
#include "engine/Routine.h"
#include "startup/bundle/AssetBundleDepend.h"

namespace WebGLMiniGame {

using WukGame::AssetBundleLoadFromType;
using WukGame::AssetPreloadResWebGLItem;
using PreloadItemPtr = std::shared_ptr<AssetPreloadResWebGLItem>;

// The operation of one preload batch: fin turns true once the batch has been processed.
struct WebGLHelperPreloadAsyncOper {
    bool fin = false;
};
using PreloadOperPtr = std::shared_ptr<WebGLHelperPreloadAsyncOper>;

enum class WebGLPreloadFailOperStatus : int32_t { StatusWaitConfirm = 0, StatusConfirmOK = 1, StatusConfirmCancel = 2 };

// A failed bundle of a batch, waiting for the player's answer (retry or cancel). It is answered once.
class WebGLPreloadFailOper {
public:
    WebGLPreloadFailOper(std::string path, std::function<void(bool)> onAction)
        : m_path(std::move(path)), m_onAction(std::move(onAction)) {}

    // False, changing nothing, when it was answered already.
    bool ConfirmRetry(bool retry);

    std::string m_path;
    WebGLPreloadFailOperStatus m_status = WebGLPreloadFailOperStatus::StatusWaitConfirm;
    std::function<void(bool)> m_onAction;
};
using PreloadFailCallback = std::function<void(std::shared_ptr<WebGLPreloadFailOper>)>;

// Announcing in advance what a screen, level or battle will need, in the web build.
class IWebGLHelper {
public:
    virtual ~IWebGLHelper() = default;
    virtual void BeginPreload() = 0;
    virtual void AddPreloadAsset(const std::string& groupKey, AssetBundleLoadFromType sourceType,
                                 const std::string& fromSource, int32_t useCount, bool needLoadObject) = 0;
    // Null for an empty batch.
    virtual PreloadOperPtr EndPreload(int32_t maxCountOnce, PreloadFailCallback onLoadFailed) = 0;
    virtual void ClearPreloadAsset(const std::string& groupKey) = 0;
    virtual bool IsCurrInPreload(const std::string& resPath) = 0;
    virtual int32_t GetPreloadResourceCount() = 0;
};

// Facade; neutral without a service (the native builds): no batch, a null operation, nothing
// preloaded, count 0.
class DWebGLHelper : public WukGame::BaseClsTemplate<IWebGLHelper> {
public:
    static void BeginPreload();
    // Always a resource entry.
    static void AddPreloadAsset(const std::string& groupKey, const std::string& fromSource, int32_t useCount,
                                bool needLoadObject);
    static PreloadOperPtr EndPreload(int32_t maxCountOnce, PreloadFailCallback onLoadFail);
    static void ClearPreloadAsset(const std::string& groupKey);
    static bool IsCurrInPreload(const std::string& resPath);
    static int32_t GetPreloadResourceCount();
};

// The asset-bundle loader's web preload, as the helper uses it (the start-up layer implements it).
class IWebGLPreloadLoader {
public:
    // A failed bundle: the loader's own answer handle and the bundle's path.
    using FailCallback = std::function<void(std::function<bool(bool retry)> confirmRetry, const std::string& bundlePath)>;

    virtual ~IWebGLPreloadLoader() = default;
    virtual Engine::Routine PreloadWebGLResList(std::vector<PreloadItemPtr> listItem, int32_t maxPreloadCountOnce,
                                                std::function<void(float)> progress, FailCallback onLoadFailed) = 0;
    virtual void ClearWebGLPreload(const std::string& groupKey) = 0;
    virtual bool IsCurrInPreload(const std::string& resPath) = 0;
    virtual int32_t GetPreloadResourceCount() = 0;
};

// The asset-bundle loader of the start-up layer as the helper's loader.
class BundleLoaderPreload final : public IWebGLPreloadLoader {
public:
    Engine::Routine PreloadWebGLResList(std::vector<PreloadItemPtr> listItem, int32_t maxPreloadCountOnce,
                                        std::function<void(float)> progress, FailCallback onLoadFailed) override;
    void ClearWebGLPreload(const std::string& groupKey) override;
    bool IsCurrInPreload(const std::string& resPath) override;
    int32_t GetPreloadResourceCount() override;
};

// The web build's helper: batches go to the bundle loader's preload. The loader is not owned.
class WebGLHelperImp : public IWebGLHelper {
public:
    explicit WebGLHelperImp(IWebGLPreloadLoader* loader) : m_loader(loader) {}

    void BeginPreload() override { m_listAssetList.clear(); }
    void AddPreloadAsset(const std::string& groupKey, AssetBundleLoadFromType sourceType, const std::string& fromSource,
                         int32_t useCount, bool needLoadObject) override;
    PreloadOperPtr EndPreload(int32_t maxCountOnce, PreloadFailCallback onLoadFailed) override;
    void ClearPreloadAsset(const std::string& groupKey) override;
    bool IsCurrInPreload(const std::string& resPath) override;
    int32_t GetPreloadResourceCount() override;

private:
    IWebGLPreloadLoader* m_loader;
    std::vector<PreloadItemPtr> m_listAssetList;
};

// Runs the loader's preload routines.
class WebGLHelperImpCaller : public WukGame::BBehaviourSingleton<WebGLHelperImpCaller> {
    ENGINE_OBJECT(WebGLHelperImpCaller, WukGame::BBehaviourSingleton<WebGLHelperImpCaller>)
public:
    static constexpr std::string_view kFullTypeName = "WebGLMiniGame.WebGLHelperImpCaller";
    WebGLHelperImpCaller() = default;

    PreloadOperPtr StartPreload(IWebGLPreloadLoader* loader, std::vector<PreloadItemPtr> listItem, int32_t maxCountOnce,
                                PreloadFailCallback onLoadFailed);
};

// Simulates the bookkeeping on plain resources, without downloading: each entry counts as loaded
// after a short random delay, and nothing fails.
class EngineResourceWebGLHelpSimImp : public IWebGLHelper {
public:
    void BeginPreload() override { m_listWaitPreloadList.clear(); }
    // The template flag is always false.
    void AddPreloadAsset(const std::string& groupKey, AssetBundleLoadFromType sourceType, const std::string& fromSource,
                         int32_t useCount, bool needLoadObject) override;
    PreloadOperPtr EndPreload(int32_t maxCountOnce, PreloadFailCallback onLoadFailed) override;
    void ClearPreloadAsset(const std::string& groupKey) override;
    // Paths holding "Level/Water" count as always preloaded.
    bool IsCurrInPreload(const std::string& resPath) override;
    int32_t GetPreloadResourceCount() override;

    // An entry already there takes the new entry's groups and use count.
    void AddLoadedPreloadResource(const PreloadItemPtr& configItem);
    std::map<std::string, PreloadItemPtr>* GetCurrPreloadDict(AssetBundleLoadFromType fromType);

private:
    std::map<std::string, PreloadItemPtr> m_dictCurrPreloadResource;
    std::map<std::string, PreloadItemPtr> m_dictCurrPreloadScene;
    std::vector<PreloadItemPtr> m_listWaitPreloadList;
    std::vector<std::string> m_listTempToDel;
};

class EngineResourceWebGLHelpSimCaller : public WukGame::BBehaviourSingleton<EngineResourceWebGLHelpSimCaller> {
    ENGINE_OBJECT(EngineResourceWebGLHelpSimCaller, WukGame::BBehaviourSingleton<EngineResourceWebGLHelpSimCaller>)
public:
    static constexpr std::string_view kFullTypeName = "WebGLMiniGame.EngineResourceWebGLHelpSimCaller";
    static constexpr std::string_view kEditorPreloadList = "/../output/ab_webgl/ab/preload_webgl_editor.bytes";
    static constexpr std::string_view kStartupGroup = "wuk_start_webgl_key";

    EngineResourceWebGLHelpSimCaller() = default;

    // The simulator, owned here.
    EngineResourceWebGLHelpSimImp* Imp() { return &m_imp; }
    // Copies the list, so the caller may reuse its own at once.
    PreloadOperPtr StartPreload(EngineResourceWebGLHelpSimImp* sim, const std::vector<PreloadItemPtr>& listItem);
    // The editor's start-up preload list, all at once; false when it cannot be read.
    bool PreloadStartupWebGLResList();
    // None when the text is missing or empty, not an object with a "list" array, or an element lacks
    // a text "asset".
    static std::optional<std::vector<PreloadItemPtr>> LoadStartupPreload(const std::string& configPath);
    static std::optional<std::vector<PreloadItemPtr>> ParseStartupPreload(const std::string& text);

private:
    EngineResourceWebGLHelpSimImp m_imp;
};

}  // namespace WebGLMiniGame
