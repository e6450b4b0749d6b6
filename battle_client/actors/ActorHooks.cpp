/*
 * Reports which of the actor hooks are still empty and puts them all back to empty. Both functions
 * list the hooks by hand, so a hook added to ActorHooks has to be added to each of them.
 */
#include "battle_client/actors/ActorHooks.h"

namespace KyvGame {

std::vector<std::string> ActorHooks::DefaultNames() {
    std::vector<std::string> names;
    // An empty std::function counts as false, so `!Hook` is true exactly while nobody has filled
    // it; such names are collected with the struct's prefix.
    auto add = [&names](bool isDefault, const char* name) {
        if (isDefault) names.emplace_back(std::string("ActorHooks::") + name);
    };
    add(!PlayWorldSound, "PlayWorldSound");
    add(!PlayUISound, "PlayUISound");
    add(!Play2DSound, "Play2DSound");
    add(!StopAudio, "StopAudio");
    add(!ModelSoundId, "ModelSoundId");
    add(!HeroSoundId, "HeroSoundId");
    add(!CloseHurtVibrate, "CloseHurtVibrate");
    add(!CloseBattleHeroComposeLvShow, "CloseBattleHeroComposeLvShow");
    add(!IsGuideFinished, "IsGuideFinished");
    add(!ShowMonsterHp, "ShowMonsterHp");
    add(!AttachBattleVisuals, "AttachBattleVisuals");
    add(!CreateMergeTips, "CreateMergeTips");
    return names;
}

void ActorHooks::ResetAll() {
    PlayWorldSound = nullptr;
    PlayUISound = nullptr;
    Play2DSound = nullptr;
    StopAudio = nullptr;
    ModelSoundId = nullptr;
    HeroSoundId = nullptr;
    CloseHurtVibrate = nullptr;
    CloseBattleHeroComposeLvShow = nullptr;
    IsGuideFinished = nullptr;
    ShowMonsterHp = nullptr;
    AttachBattleVisuals = nullptr;
    CreateMergeTips = nullptr;
}

}  // namespace KyvGame
