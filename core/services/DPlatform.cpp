/*
 * Answers platform questions and runs platform actions through one installed service, and builds
 * the address for the version check. Facade calls go to m_imp and fall back to false or to doing
 * nothing while it is null. The default service in turn prefers the callbacks in CoreHooks and
 * uses the engine, or skips the step, when a hook is not set. The web variant inherits the actions
 * and replaces just the platform answers.
 */
#include "core/services/DPlatform.h"

#include "core/app/GameCoreConfig.h"
#include "core/services/BaseConfigInfo.h"
#include "core/services/CoreHooks.h"
#include "core/util/StringFormat.h"
#include "engine/Application.h"
#include "engine/WebRequest.h"

namespace WukGame {

using KyvGame::CoreHooks;

void DPlatform::QuitGame() {
    if (m_imp != nullptr) m_imp->Quit();
}
bool DPlatform::IsPcOrEditorPlatform() {
    return m_imp != nullptr && m_imp->IsPcOrEditorPlatform();
}
bool DPlatform::IsPcPlatform() {
    return m_imp != nullptr && m_imp->IsPcPlatform();
}
bool DPlatform::IsEditorPlatform() {
    return m_imp != nullptr && m_imp->IsEditorPlatform();
}
bool DPlatform::IsAndroidPlatform() {
    return m_imp != nullptr && m_imp->IsAndroidPlatform();
}
bool DPlatform::IsWebGLPlatform() {
    return m_imp != nullptr && m_imp->IsWebGLPlatform();
}
bool DPlatform::IsIosPlatform() {
    return m_imp != nullptr && m_imp->IsIosPlatform();
}
bool DPlatform::IsWebGLMode() {
    return m_imp != nullptr && m_imp->IsWebGLMode();
}
bool DPlatform::IsInstantGame() {
    return m_imp != nullptr && m_imp->IsInstantGame();
}
bool DPlatform::IsSmallPkg() {
    return m_imp != nullptr && m_imp->IsSmallPkg();
}
void DPlatform::Vibrate() {
    if (m_imp != nullptr) m_imp->Vibrate();
}
void DPlatform::OnGameAppLoaded() {
    if (m_imp != nullptr) m_imp->OnGameAppLoaded();
}
// Read directly from the configuration, so this answer does not depend on an installed service.
bool DPlatform::IsUseAssetBundle() {
    return GameCoreConfig::UseAssetBundle;
}

std::string DPlatform::GetCheckVersionUrl(bool repairClient) {
    return GetCheckVersionUrl(BaseConfigInfo::Version(), repairClient);
}

std::string DPlatform::GetCheckVersionUrl(std::string_view version, bool repairClient) {
    // Unset hooks still yield a complete query: an empty statistics name, package id 0 and
    // haveHotProgram=0.
    std::string statisticsName = CoreHooks::GetStatisticsName ? CoreHooks::GetStatisticsName() : std::string();
    int32_t packageId = CoreHooks::GetPackageID ? CoreHooks::GetPackageID() : 0;
    bool hotProgram = CoreHooks::HaveHotProgram && CoreHooks::HaveHotProgram();
    auto esc = [](std::string_view v) { return Engine::EscapeURL(v); };
    // The platform name, statistics name and version are free text and pass through esc, so a
    // character such as & in them cannot split the query. VerCheckUrl goes in as it is and must
    // not already carry a query, since the format adds the question mark.
    return KyvGame::StringFormat::Format(
        "{0}?channel={1}&real_channel={2}&ver={3}&lua={4}&stage={5}&repairClient={6}&pid={7}&haveHotProgram={8}",
        BaseConfigInfo::VerCheckUrl, esc(BaseConfigInfo::PlatformName), esc(statisticsName), esc(version),
        BaseConfigInfo::IsAssetLua ? 1 : 0, BaseConfigInfo::CltStage, repairClient ? "1" : "0", packageId,
        hotProgram ? "1" : "0");
}

// The hook takes over quitting completely; the engine's own quit runs just when no hook is set.
void PlatformImp::Quit() {
    if (CoreHooks::DoQuit) {
        CoreHooks::DoQuit();
    } else {
        Engine::Application::Quit();
    }
}

bool PlatformImp::IsPcPlatform() {
    return Engine::Application::IsPcProfile();
}
// Gives the same answer as IsPcPlatform, because this service never reports the editor.
bool PlatformImp::IsPcOrEditorPlatform() {
    return Engine::Application::IsPcProfile();
}
// The exact opposite of IsPcPlatform, so one of the two is true at any time.
bool PlatformImp::IsAndroidPlatform() {
    return !Engine::Application::IsPcProfile();
}

bool WebGLPlatformImp::IsWebGLPlatform() {
    return Engine::Application::platform() == Engine::RuntimePlatform::WebGLPlayer;
}

void PlatformImp::Vibrate() {
    Engine::SystemInfo::Vibrate();
}

void PlatformImp::OnGameAppLoaded() {
    if (CoreHooks::DestroyStartupGo) CoreHooks::DestroyStartupGo();
}

// Without a restart hook this ends the game instead. Quit is virtual, so a derived service's own
// version would run here. The method is not part of IPlatform and cannot be reached through the
// facade.
void PlatformImp::RestartGame() {
    if (CoreHooks::RestartApp) {
        CoreHooks::RestartApp();
    } else {
        Quit();
    }
}

}  // namespace WukGame
