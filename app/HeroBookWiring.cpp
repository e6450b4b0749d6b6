/*
 * Connects the picture book, the atlas and the pills page to code that knows nothing of them, by
 * filling hook slots and registering windows under names. Install has to run first: it registers
 * the data modules, then the hooks, the login step and the jump names. TourStep reaches the atlas
 * and the pills page through those same names, so these steps depend on Install. Windows are made
 * asynchronously, and what they show is handed over in a callback that must allow for a null
 * window.
 */
#include "app/HeroBookWiring.h"

#include "app/WindowTour.h"

#include <vector>

#include "config/schema/Hero.h"

#include "battle_client/session/BattleClientHooks.h"
#include "features/equipment/pill/DanYaoPage.h"
#include "features/guide/GuideHooks.h"
#include "features/heroes/book/BattleHeroPickUI.h"
#include "features/heroes/book/HeroBookHooks.h"
#include "features/heroes/book/HeroDrawAtlasDataMgr.h"
#include "features/heroes/book/HeroDrawAtlasUI.h"
#include "features/heroes/book/HeroPictureBookDataMgr.h"
#include "features/heroes/book/HeroPictureBookDetailUI.h"
#include "features/main/MainScreenHooks.h"
#include "session/login/LoginHooks.h"
#include "ui/common/UIJumpMgr.h"
#include "ui/framework/UIManager.h"
#include "ui/framework/UISys.h"

namespace KyvGame {

namespace {

// The battle's hero offers and the chapter unlock queue open their windows with copies of the offer.
void InstallPickWindows() {
    // The offer arrives by reference and the window is made later, so the inner lambda keeps its
    // own vector; a captured reference could dangle by then.
    BattleClientHooks::ShowSelectBattleHero = [](const std::vector<BattleCore::HeroBaseData>& heroes, bool isMain) {
        if (UIManager* mgr = UISys::Mgr())
            mgr->ShowWindowAsync<SelectBattleHeroUI>([heroes, isMain](SelectBattleHeroUI* w) {
                if (w) w->InitHeroList(heroes, isMain);
            });
    };
    BattleClientHooks::ShowUpgradeBattleHero = &UpgradeBattleHeroUI::ShowOffer;
    GuideHooks::ShowUnlockChapterResultUI = [](const std::vector<const ResDef::HeroBaseConfig*>& heroes) {
        if (UIManager* mgr = UISys::Mgr())
            mgr->ShowWindowAsync<UnlockChapterResultUI>([heroes](UnlockChapterResultUI* w) {
                // Copying this vector copies pointers, not rows: the config rows themselves must
                // stay in place until the window has read them.
                if (w) w->InitUI(heroes);
            });
    };
}

}  // namespace

void HeroBookWiring::Install(DataCenterRegistry& modules) {
    HeroBookModules::Register(modules);
    InstallHeroBookHooks();
    MainScreenHooks::RegisterCheck(MainCheck::DrawAtlasRed, [] { return HeroDrawAtlasDataMgr::Instance().IsShowRed(); });
    // The red-dot tree is the role's: both modules take their nodes once the login data is in.
    LoginHooks::SetLoginData(LoginHooks::LoginDataStep::PictureBook, [] {
        HeroPictureBookDataMgr::Instance().OnLoginData();
        HeroDrawAtlasDataMgr::Instance().OnLoginData();
    });
    UIJumpTargets::RegisterWindow<HeroDrawAtlasUI>("HeroDrawAtlasUI");
    UIJumpTargets::RegisterWindow<DanYaoPage>("DanYaoPage");
    InstallPickWindows();
}

bool HeroBookWiring::TourStep() {
    // A hero of the sample tables, shown as the summon's pool view shows one.
    static constexpr uint32_t kTourHero = 1001;
    // Static, so the list is built once and the tour keeps its place between calls; a local one
    // would start at the first window each time.
    static WindowTour tour({
        {"picture atlas", "HeroDrawAtlasUI", [] { UIJumpTargets::Open("HeroDrawAtlasUI", {}); }},
        {"picture atlas bonus", "HeroDrawAtlasAllAttrUI", [] { UISys::Mgr()->ShowWindowAsync<HeroDrawAtlasAllAttrUI>(); }},
        {"picture atlas step", "HeroDrawAtlasSureUI", [] {
             const auto heroes = HeroDrawAtlasDataMgr::Instance().GetHeroListByProfessionType(1);
             // Calling front() on an empty vector is undefined, so a profession without heroes
             // gives a null hero instead.
             const ResDef::HeroBaseConfig* hero = heroes.empty() ? nullptr : heroes.front();
             UISys::Mgr()->ShowWindowAsync<HeroDrawAtlasSureUI>([hero](HeroDrawAtlasSureUI* w) {
                 if (w) w->Init(hero);
             });
         }},
        {"pills", "DanYaoPage", [] { UIJumpTargets::Open("DanYaoPage", {}); }},
        {"picture book detail", "HeroPictureBookDetailUI", [] { HeroPictureBookDetailUI::OpenShowOnly(kTourHero, 0); }},
    });
    return tour.Step();
}

}  // namespace KyvGame
