#include "core/services/CoreHooks.h"

namespace KyvGame {

void CoreHooks::ResetAll() {
    GetStatisticsName = nullptr;
    GetPackageID = nullptr;
    HaveHotProgram = nullptr;
    IsSDKVersion = nullptr;
    IsNotchinScreen = nullptr;
    DoQuit = nullptr;
    RestartApp = nullptr;
    IsMiniGame = nullptr;
    ReportException = nullptr;
    ReportFatalLog = nullptr;
    SetWebGLFrameRate = nullptr;
    DestroyStartupGo = nullptr;
    DestroyObject = nullptr;
    CollectGC = nullptr;
    LoadResourceAsset = nullptr;
    ShowTipMsg = nullptr;
    GetText = nullptr;
    DebugNotchScreen = nullptr;
    DebugWXScreen = nullptr;
}

}  // namespace KyvGame
