/*
 * Empties the static hooks, after which CallConfigHook returns its caller's fallback for each
 * until a function is installed again.
 */
#include "config/mgr/ConfigHooks.h"

namespace KyvGame {

// A hook added to the struct needs its own line here, or its function survives the reset.
void ConfigHooks::ResetAll() {
    CurPlayer = nullptr;
    GetMoney = nullptr;
    CheckHeroEntryUnlock = nullptr;
    HasTuJianDataEntry = nullptr;
    GetPrivilegeUIntVal = nullptr;
    CheckFuncOpen = nullptr;
    GetFuncOpenAwardTime = nullptr;
    IsActivityRankOpen = nullptr;
    GetFaBaoNewData = nullptr;
    GetOtherPlayerFaBaoNewData = nullptr;
    GetFaBaoNewSuitStar = nullptr;
    CanActiveFaBao = nullptr;
    CanLvUpFaBao = nullptr;
    CanStarUpFaBao = nullptr;
    IsBootyPoolOpen = nullptr;
    GetSkinModelID = nullptr;
    LoadAudioEntity = nullptr;
}

}  // namespace KyvGame
