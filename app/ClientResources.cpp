// The resource facade and the bundle layer in the client: every load by resource path goes through
// ResourcesImp, which takes it from the bundles once the start-up has opened them.
#include "app/ClientApp.h"

#include <memory>
#include <set>
#include <string>

#include "core/app/GameApp.h"
#include "core/app/GameCoreConfig.h"
#include "core/services/CoreHooks.h"
#include "core/util/StringFormat.h"
#include "engine/Asset.h"
#include "engine/Debug.h"
#include "engine/Template.h"
#include "platform/webgl/WebGLHelper.h"
#include "platform/webgl/WebGLStartup.h"
#include "session/platforminfo/PlatformConfigMgr.h"
#include "startup/bundle/AssetBundleLoader.h"
#include "startup/bundle/AssetBundlePool.h"
#include "startup/bundle/SceneAssetLoader.h"
#include "startup/release/AssetBundleUtil.h"
#include "startup/release/EngineSceneLoader.h"
#include "startup/release/StartupHooks.h"
#include "startup/release/XGameStartup.h"
#include "startup/resource/DResources.h"
#include "startup/resource/ReleaseSpriteLoader.h"
#include "startup/resource/XResCacheMgr.h"
#include "startup/resource/XResource.h"
#include "ui/framework/StartupScreenView.h"
#include "ui/framework/UIResources.h"

namespace KyvGame {

namespace {

struct FallbackWatch {
    int count = 0;
    std::set<std::string> paths;
};

FallbackWatch& Fallbacks() {
    static FallbackWatch watch;
    return watch;
}

// Once the bundles are open, everything should come from them: a built-in answer is a fallback.
bool BundlesReady() {
    if (!WukGame::GameCoreConfig::UseAssetBundle) return false;
    WukGame::AssetBundleLoader* loader = WukGame::AssetBundleLoader::Instance();
    return loader != nullptr && loader->IsInited();
}

WukGame::AssetBundleLoader* Loader() { return WukGame::AssetBundleLoader::Instance(); }

}  // namespace

void ClientApp::InstallResources() {
    using namespace WukGame;
    DResources::RegistImp(std::make_unique<ResourcesImp>());
    // The web build's preload set admits synchronous loads in an editor run without bundles.
    DResources::IsCurrInPreload = [](const std::string& resPath) { return WebGLMiniGame::DWebGLHelper::IsCurrInPreload(resPath); };

    UIResources::SetTemplateLoader([](std::string_view path) -> const Engine::SceneObjectTemplate* {
        return DResources::LoadResourceAsset<Engine::SceneObjectTemplate>(std::string(path));
    });
    UIResources::SetHotMarker([](const std::string& path) { DResources::MarkResourceHotUnload(path); });
    CoreHooks::LoadResourceAsset = [](const std::string& path) {
        return DResources::LoadResourceAsset(path, Engine::TypeOf<Engine::Object>());
    };
    CoreHooks::DestroyObject = [](Engine::Object* object, float delay) {
        if (delay > 0) {
            DResources::DestroyObject(object, delay);
        } else {
            DResources::DestroyObject(object);
        }
    };
    CoreHooks::CollectGC = [] { DResources::CollectGC(); };
    CoreHooks::DestroyStartupGo = [] { XGameStartup::DestroyStartupGo(); };

    // The cache rules, recycling on and no log line for a full pool, when the application core starts.
    GameApp::SetResourceSetup([] {
        DResources::InitCacheConfig();
        DResources::SetGoPoolEnable(true);
        DResources::SetPoolFullLog(false);
    });

    StartupHooks::InitAssetBundleLoader = [](std::shared_ptr<bool> inited) { return AssetBundleLoader::StartupInit(inited); };
    EngineSceneLoader::SceneBundleLoaderAsync = [](std::string sceneName, EngineSceneLoader::Progress progress) {
        return SceneAssetLoader::Instance().LoadSceneAssetBundleAsync(std::move(sceneName), std::move(progress));
    };
    EngineSceneLoader::SceneBundleLoader = [](const std::string& sceneName, bool persist) {
        SceneAssetLoader::Instance().LoadSceneAssetBundle(sceneName, persist);
    };
    AssetBundlePool::GetTemplateCacheCount = [] { return XResCacheMgr::Instance().GetCacheCount(); };
    AssetBundlePool::IsHaveLoadingTask = [] {
        AssetBundleLoader* loader = Loader();
        return loader != nullptr && loader->IsHaveLoadingTask();
    };
    AssetBundlePool::GetLoadingResourceCount = [] {
        AssetBundleLoader* loader = Loader();
        return loader ? loader->GetAsyncLoadingResourceCount() : 0;
    };

    // The platform info through the facade too (the login services' address may replace its origins).
    PlatformConfigMgr::SetTextLoader([](std::string_view path) { return DResources::LoadTextResource(std::string(path)); });

    // The web build's start-up and its file system over the asset server's list.
    StartupHooks::StartWebGLGame = [](XGameStartup& startup) { return WebGLMiniGame::WebGLStartup::Run(startup); };
    StartupHooks::CreateWebGLVfsDriver = [] { return WebGLMiniGame::WebGLStartup::CreateVfsDriver(); };
    // A host that brings its own start-up objects draws on them.
    StartupHooks::CreateHybridView = [](Engine::SceneObject& root) -> std::unique_ptr<IStartupScreenView> {
        return std::make_unique<HybridStartupScreenView>(root);
    };
}

void ClientApp::WatchBuiltinFallbacks() {
    Fallbacks() = {};
    Engine::Resources::SetLoadObserver([](std::string_view path, const Engine::Object&) {
        if (!BundlesReady()) return;
        FallbackWatch& watch = Fallbacks();
        ++watch.count;
        if (watch.paths.insert(std::string(path)).second)
            Engine::Debug::LogWarning("built-in fallback: " + std::string(path) + " is not in the bundles");
    });
}

int ClientApp::BuiltinFallbackCount() { return Fallbacks().count; }

Engine::Routine ClientApp::EnterBundleMode(std::shared_ptr<bool> ready) {
    using namespace WukGame;
    GameCoreConfig::UseAssetBundle = true;
    XGameStartup::InitAbStartup();
    XGameStartup::InitCustomAbVfs();
    auto inited = std::make_shared<bool>(false);
    co_await AssetBundleLoader::StartupInit(inited);
    if (!*inited) co_return;
    auto* list = XResource::LoadAsset<Engine::TextAsset>(std::string(XGameStartup::kPersistListPath));
    *ready = list != nullptr && XGameStartup::LoadAbCacheConfig(list->bytes());
}

std::string ClientApp::ResourceSummary() {
    WukGame::AssetBundlePool* pool = BundlesReady() ? WukGame::AssetBundlePool::Instance() : nullptr;
    return StringFormat::Format("resources: {0} bundles opened, {1} built-in fallbacks", pool ? pool->OpenedCount() : 0,
                                BuiltinFallbackCount());
}

}  // namespace KyvGame
