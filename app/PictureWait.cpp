#include "app/PictureWait.h"

#include "config/mgr/PlayerExpConfigMgr.h"
#include "features/activities/centre/ActRankUI.h"
#include "features/activities/openrank/OpenRankUI.h"
#include "features/activities/worldboss/WorldBossUI.h"
#include "features/social/ranking/PlayerRankData.h"
#include "features/stages/EliteChallengeUI.h"
#include "features/summon/draw/DrawCardDisplayHeroUI.h"
#include "features/summon/draw/ShowDrawCardBootyUI.h"
#include "features/treasure/FaBaoDrawWindows.h"
#include "protocol/schema/Rank.h"
#include "ui/framework/UIWindow.h"
#include "ui/framework/UISys.h"
#include "app/PageTour.h"

namespace KyvGame {

namespace {

// A ranking the window asked for and whose answer has not come; one without its table row is never
// asked for.
bool RankingAwaited(uint32_t type) {
    if (RankConfigMgr::Instance().GetRankCfgById(type) == nullptr) return false;
    return !PlayerRankDataMgr::Instance().CheckIsHandResByType(static_cast<net::CSRankIDCommonList>(type));
}

}  // namespace

bool PictureWaits(const UIWindow& window) {
    if (const auto* booty = dynamic_cast<const ShowDrawCardBootyUI*>(&window)) return !booty->CardsShown();
    if (const auto* hero = dynamic_cast<const DrawCardDisplayHeroUI*>(&window)) return hero->Entering();
    if (const auto* treasure = dynamic_cast<const FaBaoDrawCardDisplayUI*>(&window)) return treasure->Entering();
    if (const auto* result = dynamic_cast<const FaBaoDrawCardResultUI*>(&window)) return result->Entering();
    if (dynamic_cast<const WorldBossUI*>(&window) != nullptr) return RankingAwaited(WorldBossUI::kRankType);
    // A chapter's new stars show one by one on the game clock, then fly to the total.
    if (const auto* elite = dynamic_cast<const EliteChallengeUI*>(&window)) return elite->UpStarEffectPlaying();
    // The activity ranks ask for the shown activity's ranking under its own id, its table row the mapped one's.
    if (const auto* act = dynamic_cast<const ActRankUI*>(&window)) {
        const net::CSNotifyActRankEntry* e = act->CurShowActEntry();
        return e != nullptr && RankConfigMgr::Instance().GetRankCfgById(e->MapRankID) != nullptr &&
               !PlayerRankDataMgr::Instance().CheckIsHandResByType(static_cast<net::CSRankIDCommonList>(e->RankID));
    }
    if (const auto* ranks = dynamic_cast<const OpenRankActivityUI*>(&window)) {
        for (const OpenRankActivityTabItem* tab : ranks->Tabs())
            if (tab != nullptr && tab->CurEntry() != nullptr && RankingAwaited(tab->CurEntry()->MapRankID)) return true;
    }
    return false;
}

Screenshots::Settled ScreenSettled() {
    return Screenshots::SteadyLists([]() -> std::optional<std::vector<int>> {
        UIManager* mgr = UISys::Mgr();
        UIWindow* top = mgr ? mgr->GetCurTopWindow() : nullptr;
        if (top == nullptr) return std::nullopt;
        for (const UIWindow* w : mgr->GetAllWindowList())
            if (w != nullptr && w->IsCreated() && w->Visible() && PictureWaits(*w)) return std::vector<int>{0};
        if (!top->IsCreated() || top->IsInLoading() || dynamic_cast<const DrawCardAnimatorUI*>(top) != nullptr ||
            dynamic_cast<const FaBaoDrawCardAnimatorUI*>(top) != nullptr)
            return std::vector<int>{0};
        return PageTour::ShownRows(*top);
    });
}

}  // namespace KyvGame
