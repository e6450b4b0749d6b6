/*
 * Takes a snapshot of the platform flags and counts the nesting of profiling samples. Init must
 * run before the getters mean anything, and again after the platform or its hooks change. The
 * debug switches and the mini-game hook are asked on each call instead.
 */
#include "core/util/WukPlatform.h"

#include "core/app/GameCoreConfig.h"
#include "core/services/CoreHooks.h"
#include "core/services/DPlatform.h"

namespace KyvGame {

namespace {

bool Ask(const std::function<bool()>& hook) {
    // An empty std::function would throw when called, so an unset hook counts as false.
    return hook && hook();
}

}  // namespace

void WukPlatform::Init() {
    m_isPcOrEditor = WukGame::DPlatform::IsPcOrEditorPlatform();
    m_isEditor = WukGame::DPlatform::IsEditorPlatform();
    m_isPc = WukGame::DPlatform::IsPcPlatform();
    m_isAndroid = WukGame::DPlatform::IsAndroidPlatform();
    m_isIos = WukGame::DPlatform::IsIosPlatform();
    m_isSdk = Ask(CoreHooks::IsSDKVersion);
    m_isUseAssetBundle = WukGame::GameCoreConfig::UseAssetBundle;
    m_isNotchScreen = Ask(CoreHooks::IsNotchinScreen);
}

bool WukPlatform::IsNotchScreen() {
    if (m_isSdk) return m_isNotchScreen;
    return Ask(CoreHooks::DebugNotchScreen) || m_isNotchScreen;
}

bool WukPlatform::IsMiniGameScreen() {
    return Ask(CoreHooks::DebugWXScreen) || (!m_isPcOrEditor && Ask(CoreHooks::IsMiniGame));
}

void WukPlatform::QuitGame() {
    WukGame::DPlatform::QuitGame();
}

void WukProfiler::BeginSample(const char*) {
    ++m_currLevel;
    if (m_profileLevel < 0 || m_profileLevel >= m_currLevel) ++m_sampleLevel;
}

void WukProfiler::EndSample() {
    // Compared before m_currLevel drops. With a profile level of 1 and three open samples, the
    // ends at depths 3 and 2 leave m_sampleLevel at 1, and the end at depth 1 lowers it to 0.
    if (m_sampleLevel >= m_currLevel) --m_sampleLevel;
    --m_currLevel;
}

}  // namespace KyvGame
