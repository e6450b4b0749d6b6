#pragma once

#include <functional>
#include <string>

#include "engine/Routine.h"

namespace Engine {
class AssetBundle;
class WebRequest;
}  // namespace Engine

namespace WebGLMiniGame {

// Makes an asset bundle of a finished bundle request in the loader's own way.
class IWebRequestABHandle {
public:
    virtual ~IWebRequestABHandle() = default;
    virtual Engine::AssetBundle* GetReqAssetBundle(Engine::WebRequest& request) = 0;
};

// What the web build needs of the start-up layer (asset-bundle utilities, version manager,
// release textures, the bundle loader). The start-up layer installs them from app/; an empty hook
// answers as if the layer had nothing: no directory, nothing to load, nowhere to register.
struct WebGLStartupHooks {
    // The writable directory of downloaded bundles, ending with "/".
    static inline std::function<std::string()> GetExternalAbDir;
    // The address the web build's packaged files come from; the engine's streaming-assets path when
    // empty.
    static inline std::function<std::string()> GetStreamingAssetsUrl;
    // Loads the web build's root version information.
    static inline std::function<Engine::Routine()> LoadWebGLRootBaseInfo;
    // Registers the download address of a release texture name.
    static inline std::function<void(const std::string& texName, const std::string& url)> AddTextureUrl;
    // The bundle loader's custom request handler, or null.
    static inline std::function<IWebRequestABHandle*()> GetCustomHandler;

    static std::string StreamingAssetsUrl();
    static void ResetAll();
};

}  // namespace WebGLMiniGame
