#pragma once

// What the battle screens need of features above them: rewarded adverts (the shop) and the beginner
// guide. Empty: no advert can be watched, no guide is skipped.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace Engine {
class Transform;
}
namespace ResDef {
class ClimbTowerConfig;
}
namespace BattleCore {
class HeroEntity;
}

namespace KyvGame {

class BossHpBar;
class UIWindowBase;
class UIWindowWidget;

struct BattleScreensHooks {
    static inline std::function<bool(int32_t adType, bool checkCoolDown)> IsCanWatchAD;
    static inline std::function<void(int32_t adType, const std::string& extra)> ShowAd;
    static inline std::function<int32_t(int32_t adType)> GetAdCanWatchNum;
    static inline std::function<int32_t(int32_t adType)> GetAdMaxWatchNum;
    // The first booty parameter of an advert type's server config (0 without one).
    static inline std::function<int32_t(int32_t adType)> GetAdBootyParam;
    // Finishes a skippable beginner guide that waits (ending a battle from the pause window).
    static inline std::function<void()> SkipLatestLinkedGuide;
    // The battle presentation: whether a monster of this config id has an actor, and a new boss bar
    // (`multiple`: one of a row) under `parent`, owned by `host`'s widget.
    static inline std::function<bool(uint32_t monsterId)> HasBossActor;
    static inline std::function<std::unique_ptr<BossHpBar>(UIWindowWidget& host, Engine::Transform* parent, bool multiple)> CreateBossHpBar;
    // Audio: a UI sound, the UI background music, a world sound at the origin.
    static inline std::function<void(int32_t soundId)> PlayUISound;
    static inline std::function<void(int32_t bgmId)> PlayUiBgm;
    static inline std::function<void(int32_t soundId)> PlayWorldSound;
    // Tells the server the player looked at the hero skills (the roster's request).
    static inline std::function<void()> SeeHeroSkills;
    // The battle record file manager of the check tool: the addresses of its last query, and the
    // download of one of them.
    static inline std::function<std::vector<std::string>()> BattleBinUrls;
    static inline std::function<void(int32_t index)> DownLoadBinFile;
    // The heroes feature's tip over a tapped hero of the battle team or a learnt technique: the
    // item's world position and height.
    static inline std::function<void(float x, float y, float z, float deltaY, BattleCore::HeroEntity* hero)> ShowBattleHeroTips;
    static inline std::function<void(float x, float y, float z, float deltaY, uint32_t bindId)> ShowBattleEquipTips;
    // The developer tools' in-battle panel, made by `host` under `parent`.
    static inline std::function<UIWindowWidget*(UIWindowBase& host, Engine::Transform* parent)> CreateBattleGmUI;
    // The climb tower (the stages feature): challenges left today (0 or below when used up), whether a
    // floor is open, the highest floor passed, whether an advert type has watches left today, and the
    // start of a floor after its power checks.
    static inline std::function<int32_t()> ClimbTowerLeftChallenges;
    static inline std::function<bool(int32_t levelNumber)> ClimbTowerLevelIsOpen;
    static inline std::function<int32_t()> ClimbTowerPassMaxLevelID;
    static inline std::function<bool(int32_t adType)> HasAdWatches;
    static inline std::function<void(const ResDef::ClimbTowerConfig& floor)> ClimbTowerStartChallenge;

    // The drop manager's automatic pick-up switch, so a change acts in the battle that runs.
    static inline std::function<void(bool on)> SetAutoPickUp;

    // The advert's extra parameter: {"Extra": "<type>"}.
    static std::string AdExtra(int32_t adType);
    static bool CanWatchAd(int32_t adType, bool checkCoolDown) { return IsCanWatchAD && IsCanWatchAD(adType, checkCoolDown); }
    static void UiSound(int32_t id) {
        if (PlayUISound) PlayUISound(id);
    }
    static void UiBgm(int32_t id) {
        if (PlayUiBgm) PlayUiBgm(id);
    }
    static std::vector<std::string> DefaultNames();
    static void ResetAll();
};

}  // namespace KyvGame
