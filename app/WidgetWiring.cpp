#include "app/WidgetWiring.h"

#include "features/main/MainScreenHooks.h"
#include "session/player/BindRewardMgrs.h"
#include "ui/common/BindWindows.h"
#include "ui/common/UIJumpMgr.h"
#include "ui/common/RewardItem.h"

namespace KyvGame {

void WidgetWiring::Install() {
    // The main level page's binding entry opens the binding page; its dot is the phone module's.
    UIJumpTargets::RegisterWindow<BindPhoneUI>("BindPhoneUI");
    UIJumpTargets::RegisterWindow<BindPhoneInputUI>("BindPhoneInputUI");
    UIJumpTargets::RegisterWindow<BindAccountActUI>("BindAccountActUI");
    MainScreenHooks::RegisterCheck(MainCheck::BindPhoneRed, [] { return BindPhoneDataMgr::Instance().CheckRedPoint(); });
}

}  // namespace KyvGame
