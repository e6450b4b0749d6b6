/*
 * Empties all the hooks at once, so that callers which test a hook first, such as the
 * special-skill icon's click, take their path for a missing window again.
 */
#include "features/heroes/screens/HeroScreenHooks.h"

namespace KyvGame {

void HeroScreenHooks::Reset() {
    OpenDecomposeUI = nullptr;
    BindEmojiPage = nullptr;
    OpenOneClickStarUpUI = nullptr;
    OpenHeroUpLvUI = nullptr;
    OpenHeroCallUI = nullptr;
    OpenOneKeyCongratUI = nullptr;
    ShowSpGeniusTips = nullptr;
    BindEquipPage = nullptr;
    IsInSkinPanel = nullptr;
    BindSkinPage = nullptr;
    EnterSkinPage = nullptr;
    ShowOtherPlayerTreasures = nullptr;
    ShowOtherPlayerEquips = nullptr;
    ShowOtherPlayerBadge = nullptr;
}

}  // namespace KyvGame
