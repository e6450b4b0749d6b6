/*
 * Connects the main screen's hooks and jump targets to the login, guide and party systems.
 * Register does this once, and the callbacks it leaves behind look up their system or window when
 * they are called, so none of those windows has to exist yet. LoginWiring::RegisterScreens calls
 * it along with the login's own setup.
 */
#include "app/MainScreenWiring.h"

#include <memory>

#include "features/guide/FuncOpenMgr.h"
#include "features/main/AssistFightPage.h"
#include "features/main/ChapterStartRequests.h"
#include "features/main/ChallengePage.h"
#include "features/main/GameMainUI.h"
#include "features/main/MainScreenHooks.h"
#include "features/main/SelectChapterPage.h"
#include "features/main/ZhuJuePage.h"
#include "features/social/team/TeamSys.h"
#include "session/login/LoginSys.h"
#include "ui/common/UIJumpMgr.h"
#include "ui/framework/UIManager.h"
#include "ui/framework/UISys.h"

namespace KyvGame {

void MainScreenWiring::Register() {
    UIControllerRegistry& controllers = UIControllerRegistry::Global();
    // This one name guards the whole method. Without it, a second call would wrap the Run hook
    // around itself once more.
    if (controllers.Contains("GameMainUIController")) return;
    controllers.Register("GameMainUIController", [] { return std::make_unique<GameMainUIController>(); });
    // The notice entry asks the login for its notices; the preview entry recomputes the preview dots.
    MainScreenHooks::Run = [previous = MainScreenHooks::Run](std::string_view action) {
        if (action == MainAction::LoadNotify) return LoginSys::Instance().LoadNotify();
        if (action == MainAction::RefreshFuncPreviewRedNode) return FuncOpenMgr::Instance().RefreshFuncPreviewRedNode();
        // Other actions go to the handler that was installed before, if there was one; the two
        // above never reach it.
        if (previous) previous(action);
    };
    // The chapter select's party choice goes out through the party's request module.
    MainScreenHooks::TeamChangeSelectChapterReq = [](int32_t levelId, int32_t difficult) {
        TeamNetMsgMgr::Instance().TeamChangeSelectChapterReq(levelId, difficult);
    };
    // A jump to a main tab names the tab as its first parameter.
    UIJumpTargets::Register("GameMainUI.JumpPage", [](std::span<const uint32_t> params, std::function<void()> onOpened) {
        UIManager* mgr = UISys::Mgr();
        GameMainUI* hud = mgr ? mgr->GetWindow<GameMainUI>() : nullptr;
        // With no main screen up the jump is dropped, and onOpened is not called.
        if (hud == nullptr || !hud->IsCreated()) return;
        // The tab is read from index 1, and index 0 is not looked at: {7, 3} opens tab 3, while
        // {7} or an empty list opens tab 0.
        hud->JumpPage(static_cast<GameMainButton>(params.size() > 1 ? params[1] : 0));
        if (onOpened) onOpened();
    });
    UIJumpTargets::RegisterWindow<SelectChapterPage>("SelectChapterPage");
    UIJumpTargets::RegisterWindow<AssistFightPage>("AssistFightPage");
    UIJumpTargets::RegisterWindow<ChallengePage>("ChallengePage");
    UIJumpTargets::RegisterWindow<ZhuJuePage>("ZhuJuePage");
    UIJumpTargets::RegisterWindow<GoldChallengeUI>("GoldChallengeUI");
}

std::vector<std::string> MainScreenWiring::DefaultHooks() { return MainScreenHooks::DefaultHookNames(); }

}  // namespace KyvGame
