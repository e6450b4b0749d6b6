#pragma once

// What the summon screens ask of layers not built yet: UI sounds and the background music, the hero
// voice lines, the treasure draw windows and the game club's share button. app/ fills each when its
// owner exists; an empty hook plays nothing, opens nothing and hides the share button.

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace net {
class CSChouKaFabaoData;
class CSNotifyLoginActCfg;
class CSNotifyLoginActData;
}  // namespace net

namespace KyvGame {

struct SummonHooks {
    static inline std::function<void(uint32_t soundId)> PlayUISound;
    static inline std::function<void(float seconds)> FadeOutBgm;
    static inline std::function<void(float seconds)> FadeInBgm;
    // A 2D sound effect; its audio id (0: nothing played).
    static inline std::function<uint32_t(uint32_t soundId)> PlaySound2D;
    static inline std::function<void(uint32_t audioId)> StopSound;
    // Stops every playing interface sound of a sound id.
    static inline std::function<void(uint32_t soundId)> StopUISound;
    // The treasure draw windows with a treasure draw's answer (skip: straight to the display).
    static inline std::function<void(const net::CSChouKaFabaoData& data, uint32_t poolID, int32_t drawCnt, bool skip)> ShowFaBaoDraw;
    // A treasure pool's draw goes out: the treasure windows record what its answer is judged against.
    // The token they give back names the draw in FaBaoDrawEnded, called once the draw has ended
    // (answered, refused, timed out or not sent).
    static inline std::function<uint64_t()> FaBaoDrawSent;
    static inline std::function<void(uint64_t token)> FaBaoDrawEnded;
    // The game club may show its share button, and the share of the whole screen.
    static inline std::function<bool()> CanShowShareBtn;
    static inline std::function<void(int32_t failTextId)> ShareScreenToGameCenter;
    // The welfare centre's seven-day login (activity 56) shares the login-activity messages: its
    // copies go to the welfare store; without one they are dropped.
    static inline std::function<void(const net::CSNotifyLoginActCfg&)> SevenDayLoginActCfg;
    static inline std::function<void(const net::CSNotifyLoginActData&)> SevenDayLoginActData;

    static std::vector<std::string> DefaultHookNames();
    static void ResetAll();

    // Each a no-op without its hook.
    static void Sound(uint32_t soundId) {
        if (PlayUISound) PlayUISound(soundId);
    }
};

}  // namespace KyvGame
