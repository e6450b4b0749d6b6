#pragma once

// What the guide, the unlock queue and the notices ask of features not built yet (the battle, the
// welfare and activity data, the kept skill, the tour, the battle pass, audio, adverts, the hero
// windows). Each owner fills its hooks from app/ when it lands; until then a hook answers as if its
// feature had nothing: no battle runs, nothing is due, no sound plays.

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/Math.h"

namespace Engine {
class PointerEventData;
}

namespace ResDef {
class HeroBaseConfig;
}

namespace KyvGame {

struct GuideHooks {
    // The battle: one runs (not finished), it is being quit, the replay of another's battle, and the
    // pause (time scale 0) or resume at the game speed.
    static inline std::function<bool()> IsInBattle;
    static inline std::function<bool()> IsQuitBattle;
    static inline std::function<bool()> IsVisitMode;
    static inline std::function<void(bool pause)> PauseGame;
    // The world position of the battle's first live monster in actor id order; none without one.
    static inline std::function<std::optional<Engine::Vector3>()> FirstMonsterPosition;
    // The world position of the battle drop of an item, and its click radius; none without the drop.
    static inline std::function<std::optional<Engine::Vector3>(uint32_t itemId)> DropItemPosition;
    static inline std::function<void(uint32_t itemId, float radius)> SetDropItemRadius;
    // The battle HUD's touch panel, while the HUD is open and active: whether it still exists, and its
    // pointer-down and pointer-up handling.
    struct TouchPanel {
        std::function<bool()> alive;
        std::function<void(Engine::PointerEventData&)> pointerDown;
        std::function<void(Engine::PointerEventData&)> pointerUp;
    };
    static inline std::function<std::optional<TouchPanel>()> GetBattleTouchPanel;

    // Audio: a chapter sound (its play id, 0 without config), stopping one, and a UI sound.
    static inline std::function<uint32_t(uint32_t soundId)> PlayChapterSoundEffect;
    static inline std::function<void(uint32_t playId)> StopAudioClip;
    static inline std::function<void(uint32_t soundId)> PlayUISoundEffect;
    // The advert manager's preload once the first guide of a device is over.
    static inline std::function<void()> PreLoadAfterGuide;

    // The unlock queue's steps.
    // The kept skill of the last battle: one is kept, and dropping it.
    static inline std::function<bool()> CheckKeepSkillOpen;
    static inline std::function<void()> ClearKeepSkillData;
    // Opens the heroes-unlocked window of a chapter with its heroes.
    static inline std::function<void(const std::vector<const ResDef::HeroBaseConfig*>& heroes)> ShowUnlockChapterResultUI;
    // The activity table: an activity of the type is open now.
    static inline std::function<bool(int32_t activityType)> IsActivtyOpen;
    // The first charge: the reward was drawn; the stored wish to show its offer (get and set, which saves).
    static inline std::function<bool()> HaveDrawFirCharge;
    static inline std::function<bool()> IsNeedShowFirstCharge;
    static inline std::function<void(bool show)> SetNeedShowFirstCharge;
    // Target gifts waiting to be shown, and the next one taken off their list (its gift id).
    static inline std::function<bool()> HasToBeShowTargetGiftUI;
    static inline std::function<std::optional<uint32_t>()> TryDequeueToBeShowTargetGift;
    // The start (server seconds) of the running idle tour, 0 without one.
    static inline std::function<uint32_t()> TourStartTimestamp;
    // The battle-pass activities whose dialog is due: the first one taken off the list.
    static inline std::function<std::optional<int32_t>()> TakeZhanLingPopActivity;
    // The common one-button tip dialog: title, content, the orange button's text and action, and the
    // action of its close button.
    static inline std::function<void(const std::string& title, const std::string& content, const std::string& button,
                                     std::function<void()> onButton, std::function<void()> onClose)>
        ShowCommonButtonTip;

    // The hooks still at their default, for --verbose.
    static std::vector<std::string> DefaultHookNames();
    static void ResetAll();
};

}  // namespace KyvGame
