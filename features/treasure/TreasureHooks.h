#pragma once

// What the treasure screens ask of features above them: the summon pools and draw request (the
// treasure draw shares the summon's pools), the rewarded adverts of the shop, and whether another
// player's hero page is open. app/ fills each; an empty hook answers as if nothing were open, owned
// or watchable, and sends nothing.

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace ResDef {
class BootyPoolConfig;
}  // namespace ResDef

namespace KyvGame {

struct TreasureHooks {
    // The open treasure draw pools, in the summon data's order.
    static inline std::function<std::vector<const ResDef::BootyPoolConfig*>()> OpenDrawPools;
    // The server's guarantee count of an open pool; nothing without pool data.
    static inline std::function<std::optional<uint32_t>(uint32_t poolID)> PoolEnsureCnt;
    // The summon's draw with its free-draw and cost rules.
    static inline std::function<void(uint32_t poolID, bool multi)> DrawCardReq;
    // Rewarded adverts: watchable (no cool-down check), watches left and the most a day, show one.
    static inline std::function<bool(int32_t adType)> IsCanWatchAD;
    static inline std::function<int32_t(int32_t adType)> AdCanWatchNum;
    static inline std::function<int32_t(int32_t adType)> AdMaxWatchNum;
    static inline std::function<void(int32_t adType, const std::string& extra)> ShowAd;
    // Whether another player's hero page is open (the manual and tips read that player's treasures).
    static inline std::function<bool()> OtherPlayerHeroPageOpen;
    // The background music of the draw animation: silenced, then faded back in.
    static inline std::function<void(float seconds)> FadeOutBgm;
    static inline std::function<void(float seconds)> FadeInBgm;
    // Stops every playing interface sound of a sound id.
    static inline std::function<void(uint32_t soundId)> StopUISound;

    static std::vector<std::string> DefaultHookNames();
    static void ResetAll();
};

}  // namespace KyvGame
