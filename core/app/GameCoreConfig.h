#pragma once

namespace WukGame {

// The framework's static settings, read by the resource loader.
struct GameCoreConfig {
    // Load from asset bundles instead of the engine's built-in resources.
    static inline bool UseAssetBundle = false;
    static inline int PersistCachePoolCount = 30;
    static inline bool RunLuaMode = false;
    static inline bool s_runWebGLPlatform = false;
    static inline bool s_runInstant = false;
    static inline int WebGLAssetBundleLoadTimeout = 20;
    static inline int WebGLAssetBundleRetryCount = 2;
    static inline int WebGLAssetBundleFailConfirmTimeout = 20;
    static inline int ResourceMaxAsyncLoadNum = 5;
    static inline bool EnableResourceAsyncLimit = true;
    static inline bool DisableWarmupShader = false;
    static inline bool InitWarmupShader = true;

    // RunWebGL can only be written.
    static void SetRunWebGL(bool value) { s_runWebGLPlatform = value; }
    static bool RunInstant() { return s_runInstant; }
    static void SetRunInstant(bool value) { s_runInstant = value; }
    static bool RunWebGLMode() { return s_runWebGLPlatform || s_runInstant; }
};

}  // namespace WukGame
