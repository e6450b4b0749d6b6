#pragma once

namespace KyvGame {

// Platform flags cached at start-up, so hot paths read a field instead of asking the platform layer.
class WukPlatform {
public:
    // From the platform facade, the platform bridge and the framework's asset-bundle switch.
    static void Init();

    static bool IsPcOrEditorPlatform() { return m_isPcOrEditor; }
    static bool IsEditorPlatform() { return m_isEditor; }
    static bool IsPcPlatform() { return m_isPc; }
    static bool IsAndroidPlatform() { return m_isAndroid; }
    static bool IsIosPlatform() { return m_isIos; }
    static bool IsSDKVersion() { return m_isSdk; }
    static bool IsUseAssetBundle() { return m_isUseAssetBundle; }
    // With the SDK the device's answer; without it the GM switch may stand in.
    static bool IsNotchScreen();
    // The GM switch, or a mini-game outside PC and editor.
    static bool IsMiniGameScreen();
    static void QuitGame();

private:
    static inline bool m_isPcOrEditor = false;
    static inline bool m_isEditor = false;
    static inline bool m_isPc = false;
    static inline bool m_isAndroid = false;
    static inline bool m_isIos = false;
    static inline bool m_isSdk = false;
    static inline bool m_isUseAssetBundle = false;
    static inline bool m_isNotchScreen = false;
};

// Nesting counters for profiling samples; the name is not recorded. Begins and ends must pair.
class WukProfiler {
public:
    static void SetProfileLevel(int level) { m_profileLevel = level; }
    static void BeginSample(const char* name);
    static void BeginFirstSample(const char* name) { BeginSample(name); }
    static void EndSample();
    static void EndFirstSample() { EndSample(); }

    static inline int m_profileLevel = -1;
    static inline int m_currLevel = 0;
    static inline int m_sampleLevel = 0;
};

}  // namespace KyvGame
