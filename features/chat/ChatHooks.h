#pragma once

// What chat needs of features built elsewhere; each answers "no" or does nothing until app/ fills it.

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace net {
class CSChatItemData;
}

namespace KyvGame {

struct ChatHooks {
    // The month card of the local player (the pass feature).
    static inline std::function<bool()> haveBuyYueKa;
    // The game's sounds: UI effects and background music stopped (false) or back as the settings say
    // (true); the background music volume. Without them recording and playback leave the sound alone.
    static inline std::function<void(bool open)> setAudioOpen;
    static inline std::function<float()> bgmVolume;
    static inline std::function<void(float volume)> setBgmVolume;
    // Whether the audio system has its game audio manager; while it has none a voice state change
    // shows and silences nothing. Unset (no audio feature), the state changes take effect.
    static inline std::function<bool()> hasGameAudioMgr;
    // The report window for a role, with the reported message when there is one (the report feature).
    static inline std::function<void(uint64_t roleId, const net::CSChatItemData* item)> openReport;

    // The hooks above still at their default, for --verbose.
    static std::vector<std::string> DefaultHookNames() {
        std::vector<std::string> names;
        if (!haveBuyYueKa) names.emplace_back("ChatHooks::haveBuyYueKa");
        if (!setAudioOpen) names.emplace_back("ChatHooks::setAudioOpen");
        if (!bgmVolume) names.emplace_back("ChatHooks::bgmVolume");
        if (!setBgmVolume) names.emplace_back("ChatHooks::setBgmVolume");
        if (!hasGameAudioMgr) names.emplace_back("ChatHooks::hasGameAudioMgr");
        if (!openReport) names.emplace_back("ChatHooks::openReport");
        return names;
    }
};

}  // namespace KyvGame
