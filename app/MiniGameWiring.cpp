#include "app/MiniGameWiring.h"

#include "app/PageTour.h"
#include "app/WindowTour.h"
#include "core/events/GameEvent.h"
#include "core/events/schema/UIEventsHToZ.h"
#include "core/util/StringFormat.h"
#include "core/util/TimeUtil.h"
#include "engine/Debug.h"
#include "features/main/GameMainUI.h"
#include "features/welfare/cards/GameClubMainUI.h"
#include "features/welfare/core/WelfareHubUI.h"
#include "features/welfare/core/WelfareUIController.h"
#include "platform/minigame/MiniGameLib.h"
#include "platform/standin/StandinMiniGameHost.h"
#include "protocol/schema/Rank.h"
#include "ui/framework/SwitchPageMgr.h"
#include "ui/framework/UIManager.h"
#include "ui/framework/UISys.h"

namespace KyvGame {

namespace {

// The game club is a page of the welfare window, shown only in the mini-game build: the tour looks for
// the page itself.
struct ClubTour {
    // The main screen's window id (a later one may take its address, never its id).
    uint32_t hud = 0;
    bool done = false;
    bool opening = false;
    int waited = 0;
    int loading = 0;
};

ClubTour& Club() {
    static ClubTour tour;
    return tour;
}

GameClubMainUI* ClubPage(UIManager& mgr) {
    auto* welfare = mgr.GetWindow<HeroWelfareMainUI>();
    SwitchPageMgr* pages = welfare && welfare->IsCreated() ? welfare->PageMgr() : nullptr;
    return pages ? pages->GetChildPage<GameClubMainUI>() : nullptr;
}

bool ClubStep(UIManager& mgr, const GameMainUI* hud) {
    ClubTour& t = Club();
    if (t.hud != hud->WindowId()) t = ClubTour{hud->WindowId()};
    if (t.done) return false;
    if (!t.opening) {
        t.opening = true;
        WelfareUIController::ShowHeroWelfareMainUI(HeroWelfarePageType::GameClubPage);
        return true;
    }
    GameClubMainUI* page = ClubPage(mgr);
    if (page == nullptr && (!CountsTowardsPatience(mgr, t.loading) || ++t.waited < WindowTour::kWaitFrames)) return true;
    t.done = true;
    if (page == nullptr) {
        TourTally::Failed("game club");
        return true;
    }
    TourTally::Opened("game club", "GameClubMainUI");
    if (UIWindow* welfare = mgr.GetWindow<HeroWelfareMainUI>()) PageTour::Visit(welfare);
    return true;
}

}  // namespace

WebGLMiniGame::StandinMiniGameHost* MiniGameWiring::Host() {
    return dynamic_cast<WebGLMiniGame::StandinMiniGameHost*>(WebGLMiniGame::MiniGameLib::GetImp());
}

void MiniGameWiring::Touch(const std::string& where) {
    WebGLMiniGame::StandinMiniGameHost* host = Host();
    // Only a touch someone listens to is worth a line.
    if (host == nullptr || host->TouchListenerCount() == 0) return;
    Engine::Debug::Log(StringFormat::Format("player: touches {0} ({1} touch listeners)", where, host->TouchListenerCount()));
    host->Touch(TimeUtil::GetServerSeconds());
}

bool MiniGameWiring::TourStep() {
    if (!WebGLMiniGame::MiniGameLib::IsMiniGame()) return false;
    UIManager* mgr = UISys::Mgr();
    GameMainUI* hud = mgr ? mgr->GetWindow<GameMainUI>() : nullptr;
    if (hud == nullptr || !hud->IsCreated()) return false;
    // The ranking of the player's friends, which the host draws into the window's picture.
    static WindowTour ranking({
        {"friends' ranking", "WXPlayerRankUI", [] {
             if (auto* e = GameEvent::Get<IPlayerRankUI>()) e->ShowWXPlayerRankUI(net::CSRankIDCommonList::RANKID_FIGHT_VAL);
         }},
    });
    if (ranking.Step()) return true;
    return ClubStep(*mgr, hud);
}

void MiniGameWiring::Reset() { Club() = ClubTour{}; }

}  // namespace KyvGame
