/*
 * Brings the process up when a main scene starts, then passes control to the game logic. GameMain
 * and GameSkillEditorMain run the installed start-up hooks, load the fixed-point tables and
 * initialise the asset version before the hand-over. That last step prefers the class's own static
 * hook and falls back to the ScriptApp instance; with neither, nothing is called. LevelEditorInit
 * stops after registering services.
 */
#include "startup/release/GameMain.h"

#include <span>

#include "battle/fixmath/Fix64LutData.h"
#include "core/app/BLogger.h"
#include "core/app/ScriptApp.h"
#include "core/codec/UnsafeBitConvert.h"
#include "core/services/BaseConfigInfo.h"
#include "core/services/CoreHooks.h"
#include "core/services/DEngineUtil.h"
#include "core/util/StackTrace.h"
#include "core/util/StringFormat.h"
#include "engine/Asset.h"
#include "engine/Fields.h"
#include "engine/Time.h"
#include "engine/media/Input.h"
#include "startup/release/AssetBundlePrepare.h"
#include "startup/release/AssetBundleUtil.h"
#include "startup/release/AssetVersionMgr.h"
#include "startup/release/StartupHooks.h"
#include "startup/resource/XResource.h"

namespace KyvGame {

void GameMain::RegisterType() { Engine::RegisterType<GameMain>(std::string(kTypeName)); }

// Succeeds only if the asset is found and LoadLut accepts its bytes. Otherwise it notes whether
// the bundle exists in the system and external folders, which tells a bundle that was not
// delivered from one that is there but did not load.
bool GameMain::InitFixedLib(bool reportMissing) {
    auto* asset = WukGame::XResource::LoadAsset<Engine::TextAsset>(BattleCore::Fix64LutData::kAssetName);
    std::string error;
    if (asset && BattleCore::Fix64LutData::LoadLut(std::span<const uint8_t>(asset->bytes()), &error)) return true;
    std::string sysPath = WukGame::AssetBundlePrepare::systemAbDir() + std::string(kFixLibBundle);
    std::string externPath = WukGame::AssetBundleUtil::GetExternAssetBundleDir() + std::string(kFixLibBundle);
    std::string detail = StringFormat::Format("[sysAb]Exist:{0}.path:{1}.[externAb]Exist:{2}.path:{3}.",
                                              WukGame::AssetBundleUtil::IsFileExist(sysPath) ? "True" : "False", sysPath,
                                              WukGame::AssetBundleUtil::IsFileExist(externPath) ? "True" : "False",
                                              externPath);
    if (!reportMissing) return false;
    // Only LoadLut fills error, so a missing asset adds nothing here while a rejected table adds
    // its reason.
    if (!error.empty()) detail += " " + error;
    WukGame::BLogger::Warning("{0} {1}", "[FixedLib] LoadAsset fixedLib fail.", detail);
    if (CoreHooks::ReportException) CoreHooks::ReportException("[FixedLib] LoadAsset fixedLib fail.", detail, CurrentStackTrace());
    return false;
}

void GameMain::Start() { StartInGameMode(); }

void GameMain::StartInGameMode() {
    WukGame::DEngineUtil::SetFrameRate(45);
    ProtoBase::UnsafeBitConvert::SetBitMode(ProtoBase::ProtoUnsafeBitMode::UnSafeModeAlign);
    if (WukGame::StartupHooks::InitNativeMgr) WukGame::StartupHooks::InitNativeMgr();
    if (WukGame::StartupHooks::InitServices) WukGame::StartupHooks::InitServices();
    // The result is ignored: start-up goes on without the tables.
    InitFixedLib();
    Engine::Time::SetFixedDeltaTime(1.0f / 60.0f);
    if (WukGame::StartupHooks::SetMediumLodLevel) WukGame::StartupHooks::SetMediumLodLevel();
    auto& mgr = WukGame::AssetVersionMgr::Instance();
    mgr.Init();
    // Has to follow mgr.Init(), because the reporter is given the asset version.
    if (WukGame::StartupHooks::InitCrashReport)
        WukGame::StartupHooks::InitCrashReport(WukGame::BaseConfigInfo::PlatformName, mgr.assetVersion());
    if (InitInGameMode) {
        InitInGameMode();
    } else if (ScriptApp* app = ScriptApp::Instance()) {
        app->InitInGameMode();
    }
}

void GameMain::Update() {
    if (Engine::Input::GetKeyDown(Engine::KeyCode::Escape) && OnBackBtnClick) OnBackBtnClick();
}

void GameSkillEditorMain::Start() {
    if (WukGame::StartupHooks::InitNativeMgr) WukGame::StartupHooks::InitNativeMgr();
    if (WukGame::StartupHooks::InitServices) WukGame::StartupHooks::InitServices();
    // Passing false keeps a missing table out of both the log and the crash reporter. Frame rate,
    // codec mode and physics step are left as they are here.
    GameMain::InitFixedLib(false);
    if (WukGame::StartupHooks::SetMediumLodLevel) WukGame::StartupHooks::SetMediumLodLevel();
    WukGame::AssetVersionMgr::Instance().Init();
    if (InitInSkillEditorMode) {
        InitInSkillEditorMode();
    } else if (ScriptApp* app = ScriptApp::Instance()) {
        app->InitInSkillEditorMode();
    }
}

void LevelEditorInit::Start() {
    if (WukGame::StartupHooks::InitServices) WukGame::StartupHooks::InitServices();
}

}  // namespace KyvGame
