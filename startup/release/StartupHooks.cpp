/*
 * Assigns an empty function to each static hook, so later calls take the empty-hook defaults; the
 * hooks are shared by the whole process, and a new one needs its own line here.
 */
#include "startup/release/StartupHooks.h"

namespace WukGame {

void StartupHooks::ResetAll() {
    GetDataDir = {};
    GetPlatformName = {};
    LoadStreamAssetFile = {};
    GetArchName = {};
    GetStorageFreeSpaceSize = {};
    StartDownloadProg = {};
    InstallApk = {};
    GetDownloadStateData = {};
    Decompress7zip = {};
    OnUpgrade = {};
    OnUpgradeSuc = {};
    ReportEvent = {};
    InitCrashReport = {};
    InitServices = {};
    InitNativeMgr = {};
    SetMediumLodLevel = {};
    InitAssetBundleLoader = {};
    CreateWebGLVfsDriver = {};
    StartWebGLGame = {};
    CreateHybridView = {};
}

}  // namespace WukGame
