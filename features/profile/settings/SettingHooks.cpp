/*
 * Empties the settings hooks and names those still empty; a hook added to the header has to be
 * added to both functions here.
 */
#include "features/profile/settings/SettingHooks.h"

namespace KyvGame {

void SettingHooks::ResetAll() {
    setMusicOn = nullptr;
    setSoundOn = nullptr;
    setMusicVolume = nullptr;
    setSoundVolume = nullptr;
    applyOption = nullptr;
    notAcceptInvite = nullptr;
    setNotAcceptInviteReq = nullptr;
    setElementalDamageTips = nullptr;
    openFpsPanel = nullptr;
}

std::vector<std::string> SettingHooks::DefaultHookNames() {
    std::vector<std::string> names;
// The macro turns the member's name into text, so an empty setMusicOn is listed as
// "SettingHooks::setMusicOn".
#define GC_SETTING_HOOK(name) \
    if (!name) names.push_back("SettingHooks::" #name);
    GC_SETTING_HOOK(setMusicOn) GC_SETTING_HOOK(setSoundOn) GC_SETTING_HOOK(setMusicVolume) GC_SETTING_HOOK(setSoundVolume)
    GC_SETTING_HOOK(applyOption) GC_SETTING_HOOK(notAcceptInvite) GC_SETTING_HOOK(setNotAcceptInviteReq)
    GC_SETTING_HOOK(setElementalDamageTips) GC_SETTING_HOOK(openFpsPanel)
#undef GC_SETTING_HOOK
    return names;
}

}  // namespace KyvGame
