/*
 * Empties the twelve static lists one by one, so an action added to the class needs its own line
 * here or its subscribers outlive a reset.
 */
#include "platform/SDKCallback.h"

namespace WukGame {

void SDKCallback::ClearAll() {
    LoginSuccessAction.Clear();
    LoginCancelAction.Clear();
    GameLogoutAction.Clear();
    ExitAction.Clear();
    BackBtnClickAction.Clear();
    UpgradeAction.Clear();
    UpgradeSucAction.Clear();
    BindAccountSuccessAction.Clear();
    FBShareAndThumbUpAction.Clear();
    CheckVnGooglePromoRegisterAction.Clear();
    OnShowBindPhoneNumReward.Clear();
    IphoneSuccessAction.Clear();
}

}  // namespace WukGame
