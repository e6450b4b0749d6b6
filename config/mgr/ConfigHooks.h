#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <type_traits>
#include <utility>

namespace KyvGame {

// The audio system's asset of one sound (its clip paths); defined by the audio layer.
class AudioEntity;

// The logged-in player as the config managers read it.
struct ConfigPlayerInfo {
    uint32_t Level = 0;
    uint32_t Stma = 0;
};

// The player's entry of one treasure, as the treasure data module keeps it.
struct FaBaoNewEntryInfo {
    uint16_t Star = 0;
    uint8_t IsActive = 0;
};

// What the config managers ask of higher layers: the player's data and the data modules of features,
// the skin table and the resource facade. app/ installs each when its layer exists; an empty hook
// answers as if there were no player and nothing were open or owned: nothing, 0 or false.
struct ConfigHooks {
    // The data centre's current player; nothing before role login and after logout.
    static inline std::function<std::optional<ConfigPlayerInfo>()> CurPlayer;
    // How much the player holds of a currency type; 0 for an unknown type.
    static inline std::function<uint32_t(int32_t currencyType)> GetMoney;
    // Whether the player's own roster holds a hero of that id.
    static inline std::function<bool(uint32_t heroID)> CheckHeroEntryUnlock;
    // Whether the player's picture book has an entry for the hero.
    static inline std::function<bool(uint32_t heroID)> HasTuJianDataEntry;
    // The player's value of a privilege, already truncated to an unsigned integer; 0 without it.
    static inline std::function<uint32_t(int32_t privilegeType)> GetPrivilegeUIntVal;
    // Whether the server's list of opened functions holds the type; a closed one shows its tip when
    // asked to.
    static inline std::function<bool(int32_t funcType, bool showTips)> CheckFuncOpen;
    // The opened function's preview-reward time (0 until collected); nothing when it is not open.
    static inline std::function<std::optional<uint32_t>(uint32_t funcType)> GetFuncOpenAwardTime;
    // Whether an activity ranking the server last notified maps to the rank.
    static inline std::function<bool(uint32_t rankID)> IsActivityRankOpen;
    // The treasure entries of the player and of the other player being viewed.
    static inline std::function<std::optional<FaBaoNewEntryInfo>(uint32_t faBaoId)> GetFaBaoNewData;
    static inline std::function<std::optional<FaBaoNewEntryInfo>(uint32_t faBaoId)> GetOtherPlayerFaBaoNewData;
    // The star of the player's first suit entry with that id; nothing without one.
    static inline std::function<std::optional<uint8_t>(uint32_t suitId)> GetFaBaoNewSuitStar;
    // The treasure data module's tests of what the player can do with a treasure now.
    static inline std::function<bool(uint32_t faBaoId)> CanActiveFaBao;
    static inline std::function<bool(uint32_t faBaoId)> CanLvUpFaBao;
    static inline std::function<bool(uint32_t faBaoId)> CanStarUpFaBao;
    // Whether the server reports the draw pool open.
    static inline std::function<bool(uint32_t poolID)> IsBootyPoolOpen;
    // The model of a hero's skin (the skin table logs a missing row); nothing without a row.
    static inline std::function<std::optional<uint32_t>(uint32_t heroId, uint32_t skinId)> GetSkinModelID;
    // The audio entity asset at a resource path; null when there is none.
    static inline std::function<std::shared_ptr<AudioEntity>(const std::string& path)> LoadAudioEntity;

    // Empties every hook (tests).
    static void ResetAll();
};

// The hook's answer, or `fallback` when the hook is empty.
template <class R, class... P, class... A>
R CallConfigHook(const std::function<R(P...)>& hook, std::type_identity_t<R> fallback, A&&... args) {
    return hook ? hook(std::forward<A>(args)...) : fallback;
}

}  // namespace KyvGame
