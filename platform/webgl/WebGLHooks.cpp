/*
 * Picks the packaged files' address from a hook or the engine, and empties every hook on reset.
 */
#include "platform/webgl/WebGLHooks.h"

#include "engine/Application.h"

namespace WebGLMiniGame {

// A set hook decides alone, even when it returns an empty string.
std::string WebGLStartupHooks::StreamingAssetsUrl() {
    return GetStreamingAssetsUrl ? GetStreamingAssetsUrl() : Engine::Application::streamingAssetsPath();
}

// A new hook needs its line here, or it survives the reset.
void WebGLStartupHooks::ResetAll() {
    GetExternalAbDir = nullptr;
    GetStreamingAssetsUrl = nullptr;
    LoadWebGLRootBaseInfo = nullptr;
    AddTextureUrl = nullptr;
    GetCustomHandler = nullptr;
}

}  // namespace WebGLMiniGame
