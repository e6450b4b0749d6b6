#pragma once

// What the battle screens show of features above them: the roster's hero icon, the skins heroes
// wear, the player's switch that hides compose levels in battle, and the music fades around the
// result. Empty: no icon (the row keeps its name and numbers), no skin, the switch is not passed on,
// the music goes on.

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace Engine {
class SceneObject;
class Transform;
}

namespace KyvGame {

class UIWindowBase;
class UIWindowWidget;

// How a hero icon is filled.
struct BattleHeroHeadParam {
    uint32_t heroId = 0;
    // The star row shown; below 0 the icon's own.
    int32_t star = -1;
    // The skin whose head is shown; 0 for the hero's own head.
    uint32_t skinId = 0;
    // Hides the icon's special-state badge.
    bool hideSpState = false;
    // The row's hero icon template the icon is made from; none: the icon's own.
    Engine::SceneObject* tmpl = nullptr;
};

// The skin the player's hero wears and its pictures.
struct BattleWornSkin {
    uint32_t skinId = 0;
    // The skin's config exists (its pictures are then the ones below).
    bool found = false;
    std::string headPic;
    std::string battleIcon;
    std::string cardPic;
};

struct BattleViewHooks {
    // The roster's hero icon, made under `parent` and owned by `host`; null without the roster.
    static inline std::function<UIWindowWidget*(UIWindowBase& host, Engine::Transform* parent, const BattleHeroHeadParam& param)>
        CreateHeroHead;
    // The skin the player's hero wears; skin 0 for none.
    static inline std::function<BattleWornSkin(uint32_t heroId)> WearingSkin;
    // Passes the player's "hide compose levels in battle" setting to the team settings.
    static inline std::function<void(bool closed)> SetCloseBattleHeroComposeLvShow;
    // The background music: fade out, fade back in (seconds); a UI sound's play id (0: none).
    static inline std::function<void(float seconds)> FadeOutBgm;
    static inline std::function<void(float seconds)> FadeInBgm;
    static inline std::function<uint32_t(int32_t soundId)> PlayUISoundId;
    // The beginner guide waits for the player to pick a drop itself: taps pick nothing.
    static inline std::function<bool()> IsGuideBattleDropItem;

    static bool GuideHoldsDrops() { return IsGuideBattleDropItem && IsGuideBattleDropItem(); }
    static BattleWornSkin WornSkin(uint32_t heroId) { return WearingSkin ? WearingSkin(heroId) : BattleWornSkin{}; }
    static std::vector<std::string> DefaultNames();
    static void ResetAll();
};

}  // namespace KyvGame
