/*
 * Passes platform events on to game systems that the sender need not know: systems add handlers to
 * the static lists, and the matching static method invokes the list with what it was given. The
 * class keeps no message of its own, just the subscribers, which the whole program shares.
 */
#pragma once

#include <string>

#include "platform/bridge/CallbackList.h"

namespace WukGame {

// The platform SDK's answers as actions that game systems subscribe to (Add returns a token for
// Remove). Raised from the listener's messages and from a few game events.
class SDKCallback {
public:
    // Subscriptions last as long as the program unless removed, so a handler that uses an object
    // must be removed before that object goes.
    static inline CallbackList<const std::string&> LoginSuccessAction;
    static inline CallbackList<const std::string&> LoginCancelAction;
    static inline CallbackList<> GameLogoutAction;
    static inline CallbackList<bool> ExitAction;
    static inline CallbackList<> BackBtnClickAction;
    static inline CallbackList<> UpgradeAction;
    static inline CallbackList<> UpgradeSucAction;
    static inline CallbackList<> BindAccountSuccessAction;
    static inline CallbackList<const std::string&> FBShareAndThumbUpAction;
    static inline CallbackList<bool> CheckVnGooglePromoRegisterAction;
    static inline CallbackList<const std::string&> OnShowBindPhoneNumReward;
    // No method below raises this one; code that does so calls Invoke on the list directly.
    static inline CallbackList<const std::string&> IphoneSuccessAction;

    static void OnLoginSuccess(const std::string& msg) { LoginSuccessAction.Invoke(msg); }
    static void OnLoginCancel(const std::string& msg) { LoginCancelAction.Invoke(msg); }
    // The message is dropped: logout handlers take no argument.
    static void PlatformToGameLogout(const std::string& /*msg*/) { GameLogoutAction.Invoke(); }
    static void OnExit(bool showGameExit) { ExitAction.Invoke(showGameExit); }
    static void OnBackBtnClick() { BackBtnClickAction.Invoke(); }
    static void OnUpgrade() { UpgradeAction.Invoke(); }
    static void OnUpgradeSuc() { UpgradeSucAction.Invoke(); }
    static void OnBindAccountSuccess() { BindAccountSuccessAction.Invoke(); }
    static void OnFBShareAndThumbUp(const std::string& msg) { FBShareAndThumbUpAction.Invoke(msg); }
    static void OnCheckVnGooglePromoRegister(bool hasPromo) { CheckVnGooglePromoRegisterAction.Invoke(hasPromo); }
    // The names cross over here: the method ends in Action, while the list it invokes begins with
    // On.
    static void OnBindPhoneNumAction(const std::string& msg) { OnShowBindPhoneNumReward.Invoke(msg); }

    // Empties every action (tests).
    static void ClearAll();
};

}  // namespace WukGame
