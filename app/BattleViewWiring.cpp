/*
 * Fills the function slots that battle screens and actors call with lambdas over the roster's hero
 * item, skin data, team setting, sound and guide data. The lambdas capture nothing and look their
 * managers up when called, so they see the state of that moment, not of the wiring. DefaultHooks
 * passes on what BattleViewHooks reports.
 */
#include "app/BattleViewWiring.h"

#include <string>

#include "battle_client/actors/ActorHooks.h"
#include "battle_client/actors/GameActor.h"
#include "battle_client/audio/AudioSys.h"
#include "config/schema/Skill.h"
#include "features/battle/BattleViewHooks.h"
#include "features/battle/FloatingTipsCtrl.h"
#include "features/guide/GuideEngine.h"
#include "features/heroes/screens/HeroItem.h"
#include "features/profile/skins/SkinDataMgr.h"
#include "features/social/team/TeamSys.h"

namespace KyvGame {

void BattleViewWiring::Install() {
    BattleViewHooks::CreateHeroHead = [](UIWindowBase& host, Engine::Transform* parent, const BattleHeroHeadParam& p) -> UIWindowWidget* {
        HeroItem* item = p.tmpl ? host.CreateWidgetByTemplate<HeroItem>(p.tmpl, parent, true) : host.CreateWidgetByType<HeroItem>(parent, true);
        // The caller gets the null back, and the refresh calls below never touch a missing item.
        if (item == nullptr) return nullptr;
        item->RefreshData(p.heroId, false, false, false, false, p.skinId);
        // A negative star means none was given: -1 skips the call, while 0 still sets it.
        if (p.star >= 0) item->RefreshStar(p.star);
        if (p.hideSpState) item->HideSpState();
        return item;
    };
    BattleViewHooks::WearingSkin = [](uint32_t heroId) {
        BattleWornSkin skin;
        const SkinDataMgr& skins = SkinDataMgr::Instance();
        skin.skinId = skins.GetWearingSkinId(heroId);
        if (skin.skinId == 0) return skin;
        // A nonzero id without a config row returns with skinId filled but found not set here, so
        // test found before using the pictures.
        if (const ResDef::SkinBaseConfig* cfg = skins.GetWearingSkinBaseConfig(heroId)) {
            skin.found = true;
            skin.headPic = cfg->HeroHeadPic;
            skin.battleIcon = cfg->HeroBattleIcon;
            skin.cardPic = cfg->HeroCardPic;
        }
        return skin;
    };
    BattleViewHooks::SetCloseBattleHeroComposeLvShow = [](bool closed) { TeamSys::Instance().CloseBattleHeroComposeLvShow = closed; };
    BattleViewHooks::FadeOutBgm = [](float seconds) { AudioSys::GameMgr().FadeOutBgm(seconds); };
    BattleViewHooks::FadeInBgm = [](float seconds) { AudioSys::GameMgr().FadeInBgm(seconds); };
    BattleViewHooks::PlayUISoundId = [](int32_t soundId) { return AudioSys::GameMgr().PlayUISoundEffect(soundId); };
    BattleViewHooks::IsGuideBattleDropItem = [] { return GuideDataMgr::Instance().m_isBattleDropItem; };
    // The hook hands over a reference, so the pointer passed on is never null.
    ActorHooks::CreateMergeTips = [](GameActor& actor) { FloatingTipsCtrl::CreateMergeTips(&actor); };
}

std::vector<std::string> BattleViewWiring::DefaultHooks() { return BattleViewHooks::DefaultNames(); }

}  // namespace KyvGame
