#pragma once

// The windows the hero screens open that other parts of the hero feature or other features build:
// the decomposition and one-key star-up windows, the level-up popup, the call window, the one-key
// congratulation window and the special-skill tips. Until one is built its hook is empty and the
// opening is logged.

#include <cstdint>
#include <functional>
#include <memory>

#include "engine/Math.h"

namespace net {
class CSHeroOneKeyStarUpRes;
}
namespace ResDef {
class HeroBaseConfig;
class SkillLvUpConfig;
}
namespace Engine {
class Transform;
}

namespace KyvGame {

class HeroDataEntry;
class SwitchPageMgr;
class UIWindowBase;

struct HeroScreenHooks {
    static inline std::function<void()> OpenDecomposeUI;
    static inline std::function<void()> OpenOneClickStarUpUI;
    // Closes an open level-up popup first.
    static inline std::function<void(uint32_t heroNo)> OpenHeroUpLvUI;
    static inline std::function<void(uint32_t heroNo)> OpenHeroCallUI;
    static inline std::function<void(const std::shared_ptr<net::CSHeroOneKeyStarUpRes>& res)> OpenOneKeyCongratUI;
    // The special-skill tips at a world position for one stage (0: every stage after the first).
    static inline std::function<void(HeroDataEntry* hero, Engine::Vector3 pos, const ResDef::SkillLvUpConfig* skill,
                                     uint32_t stage)>
        ShowSpGeniusTips;

    // Binds the equipment page as tab `tabId` of the detail area (the equipment feature builds it).
    static inline std::function<void(SwitchPageMgr& switcher, int tabId)> BindEquipPage;
    // The skin page is open (the profile feature's skins): the plan page then leaves the model alone.
    static inline std::function<bool()> IsInSkinPanel;
    // Binds the hero skin page as tab `tabId` of the detail area (the profile feature builds it).
    static inline std::function<void(SwitchPageMgr& switcher, int tabId)> BindSkinPage;
    // The detail area slides in (`enter`) or out while the skin tab is current: the skin page enters or
    // leaves its preview, when it has been created.
    static inline std::function<void(SwitchPageMgr& switcher, bool enter)> EnterSkinPage;
    // Binds the emoji page as tab `tabId` of the hero window (the profile feature builds it).
    static inline std::function<void(SwitchPageMgr& switcher, int tabId)> BindEmojiPage;

    // Another player's hero window, read-only: the treasure slots of the profession, the four
    // equipment positions and the badge of the profession, each made once under `parent` of `owner`
    // and refilled from the viewed player's data (the treasure, equipment and badge features).
    static inline std::function<void(UIWindowBase& owner, Engine::Transform* parent, uint32_t profession)> ShowOtherPlayerTreasures;
    static inline std::function<void(UIWindowBase& owner, Engine::Transform* parent, const ResDef::HeroBaseConfig& hero, uint32_t heroLevel)>
        ShowOtherPlayerEquips;
    static inline std::function<void(UIWindowBase& owner, Engine::Transform* parent, uint32_t profession)> ShowOtherPlayerBadge;

    static void Reset();
};

}  // namespace KyvGame
