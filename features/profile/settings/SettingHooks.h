#pragma once

// What the settings windows need of the audio, the party, the battle's number tips, the draw screen and
// the debug panels; each does nothing until app/ fills it.

#include <functional>
#include <string>
#include <vector>

namespace KyvGame {

struct SettingHooks {
    // Music and sound effects: on/off and the volume (0..2, twice the slider).
    static inline std::function<void(bool on)> setMusicOn;
    static inline std::function<void(bool on)> setSoundOn;
    static inline std::function<void(float volume)> setMusicVolume;
    static inline std::function<void(float volume)> setSoundVolume;
    // An option row's owner (SettingTooleType as int) set to on.
    static inline std::function<void(int type, bool on)> applyOption;
    // The party's current refusal of invitations, and its request.
    static inline std::function<bool()> notAcceptInvite;
    static inline std::function<void(bool notAccept)> setNotAcceptInviteReq;
    // The battle's elemental damage tips.
    static inline std::function<void(bool show)> setElementalDamageTips;
    static inline std::function<void()> openFpsPanel;

    static void ResetAll();
    // The hooks still at their default, for the client's hook list.
    static std::vector<std::string> DefaultHookNames();
};

}  // namespace KyvGame
