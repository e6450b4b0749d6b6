/*
 * Turns the battle UI events into calls on the UIManager. RegUIMessage binds the events to static
 * functions, and these open, refresh or close the windows. Opening is asynchronous, so a window's
 * data travels inside the callback that receives the window, and that callback checks for null.
 * Data passed by raw pointer or reference is copied first, because the caller's object may be gone
 * by the time the callback runs. The controller keeps no state: whether a window is open is asked
 * of the manager each time, and without a manager the handlers do nothing.
 */
#include "features/battle/BattleUIController.h"

#include "battle/player/RandomSkillCtrl.h"
#include "core/events/GameEvent.h"
#include "core/events/schema/UIEventsAToH.h"
#include "battle/frame/EntityVisualParams.h"
#include "features/battle/BattleBossWidgets.h"
#include "features/battle/BattleChapterSkillUI.h"
#include "features/battle/BattleInfoPopups.h"
#include "features/battle/BattleMainUI.h"
#include "features/battle/BattlePauseUI.h"
#include "features/battle/BattleResultUI.h"
#include "features/battle/BattleSelectSkillUI.h"
#include "features/battle/BattleSmallWidgets.h"
#include "protocol/schema/ChapterFlow.h"
#include "ui/framework/UIManager.h"

namespace KyvGame {

// The listeners are plain functions with no captured state, so none of them holds a pointer to
// this controller.
void BattleUIController::RegUIMessage() {
    GameEvent::AddListener(IBattleUI_Event::CloseAllBattleUI(), &BattleUIController::CloseAllBattleUI);
    GameEvent::AddListener(IBattleUI_Event::ShowBattleMainUI(), &BattleUIController::ShowBattleMainUI);
    GameEvent::AddListener(IBattleUI_Event::ShowBattlePauseUI(), &BattleUIController::ShowBattlePauseUI);
    GameEvent::AddListener(IBattleUI_Event::ShowBattleResultUI(), &BattleUIController::ShowBattleResultUI);
    GameEvent::AddListener(IBattleUI_Event::ShowMonsterIntroduceUI(), &BattleUIController::ShowMonsterIntroduceUI);
    GameEvent::AddListener(IBattleUI_Event::ShowRandomSkillUI(), &BattleUIController::ShowRandomSkillUI);
    GameEvent::AddListener(IBattleUI_Event::ShowWinLevelUI(), &BattleUIController::ShowWinLevelUI);
    GameEvent::AddListener(IBattleUI_Event::ShowCutLevelUI(), &BattleUIController::ShowCutLevelUI);
    GameEvent::AddListener(IBattleUI_Event::ShowStartRandomSkillUI(), &BattleUIController::ShowStartRandomSkillUI);
    // Nothing shows for a hero's info in battle.
    GameEvent::AddListener(IBattleUI_Event::ShowBattleHeroInfoUI(),
                           +[](const std::shared_ptr<HeroDetailUIParam>&, BattleCore::ActorEntityType) {});
    GameEvent::AddListener(IBattleUI_Event::ShowBattleChapterRandomSkillUI(), &BattleUIController::ShowBattleChapterRandomSkillUI);
    GameEvent::AddListener(IBattleUI_Event::ShowBattleHeroDmgAndAttrInfoUI(), &BattleUIController::ShowBattleHeroDmgAndAttrInfoUI);
    GameEvent::AddListener(IBattleUI_Event::ShowBattleFirstPassBoxInfoUI(), &BattleUIController::ShowBattleFirstPassBoxInfoUI);
}

void BattleUIController::ShowBattleMainUI() {
    if (UIManager* mgr = UISys::Mgr()) mgr->ShowWindowAsync<BattleMainUI>(nullptr, false, false);
}

void BattleUIController::ShowBattlePauseUI() {
    UIManager* mgr = UISys::Mgr();
    if (mgr == nullptr) return;
    // Also a result window still loading keeps the pause away.
    if (mgr->GetWindow<BattleResultUI>() != nullptr) return;
    mgr->ShowWindowAsync<BattlePauseUI>(nullptr, false, true);
}

void BattleUIController::ShowBattleResultUI(const std::shared_ptr<net::CSNotifyFinChapter>& fin) {
    UIManager* mgr = UISys::Mgr();
    if (mgr == nullptr) return;
    // The captured shared pointer keeps the notification alive until the window is there. It may
    // be null, and InitFrame is then called with null, so it has to accept that.
    mgr->ShowWindowAsync<BattleResultUI>([fin](BattleResultUI* window) {
        if (window) window->InitFrame(fin.get());
    }, true, false);
}

void BattleUIController::ShowRandomSkillUI(const BattleCore::RandomSkillData* offer) {
    UIManager* mgr = UISys::Mgr();
    if (mgr == nullptr || offer == nullptr) return;
    // The battle owns the offer: the window gets its own copy.
    std::shared_ptr<BattleCore::RandomSkillData> copy = offer->Clone();
    // Looks for the window first so that a new offer refreshes the open pick instead of putting a
    // second one up. Null here means there is none, and only then is one opened. Both callbacks
    // share the one copy of the offer.
    mgr->GetWindowAsync<BattleSelectSkillUI>([copy](BattleSelectSkillUI* open) {
        if (open) {
            open->RefreshUI(*copy);
            return;
        }
        // The manager is fetched anew, since this callback may run later than the call that
        // started it and the manager could be gone by then.
        if (UIManager* m = UISys::Mgr()) {
            m->ShowWindowAsync<BattleSelectSkillUI>([copy](BattleSelectSkillUI* window) {
                if (window) window->RefreshUI(*copy);
            }, false, false);
        }
    });
}

void BattleUIController::ShowMonsterIntroduceUI(uint32_t monsterId) {
    if (UIManager* mgr = UISys::Mgr()) mgr->ShowWindowAsync<MonsterIntroduceUI>([monsterId](MonsterIntroduceUI* window) {
        if (window) window->InitUI(monsterId);
    }, false, true);
}

void BattleUIController::ShowBattleHeroDmgAndAttrInfoUI(const Engine::Vector3& btnPos) {
    // The position is captured by value: btnPos refers to the caller's vector, which need not
    // outlive this call.
    if (UIManager* mgr = UISys::Mgr()) mgr->ShowWindowAsync<BattleHeroAttrInfoUI>([btnPos](BattleHeroAttrInfoUI* window) {
        if (window) window->Init(btnPos);
    }, false, false);
}

void BattleUIController::ShowBattleFirstPassBoxInfoUI(const Engine::Vector3& btnPos) {
    if (UIManager* mgr = UISys::Mgr()) mgr->ShowWindowAsync<BattleFirstPassBoxInfoUI>([btnPos](BattleFirstPassBoxInfoUI* window) {
        if (window) window->RefreshUI(btnPos);
    }, false, false);
}

void BattleUIController::ShowWinLevelUI() {
    if (UIManager* mgr = UISys::Mgr()) mgr->ShowWindowAsync<WinLevelUI>(nullptr, false, false);
}

void BattleUIController::ShowCutLevelUI() {
    if (UIManager* mgr = UISys::Mgr()) mgr->ShowWindowAsync<CutLevelUI>(nullptr, false, false);
}

void BattleUIController::ShowStartRandomSkillUI(const BattleCore::BattleRollSkillEventParam* param) {
    UIManager* mgr = UISys::Mgr();
    if (mgr == nullptr || param == nullptr) return;
    // Cloned for the same reason as the skill offer: param is only borrowed for the length of the
    // event, while SetData runs when the window arrives.
    std::shared_ptr<BattleCore::BattleRollSkillEventParam> copy = param->Clone();
    mgr->ShowWindowAsync<StartRandomSkillUI>([copy](StartRandomSkillUI* window) {
        if (window) window->SetData(*copy);
    }, false, true);
}

void BattleUIController::ShowBattleChapterRandomSkillUI(const BattleCore::RandomSkillData* offer) {
    UIManager* mgr = UISys::Mgr();
    if (mgr == nullptr || offer == nullptr) return;
    std::shared_ptr<BattleCore::RandomSkillData> copy = offer->Clone();
    // One callback serves both paths below, so a window already there and a new one are filled in
    // the same way.
    auto update = [copy](BattleChapterRandomSkillUI* window) {
        if (window) window->UpdateRandomSkillData(*copy);
    };
    // The choice is made here, before any callback, unlike ShowRandomSkillUI, which decides once
    // GetWindowAsync has answered. A valid window is only updated; otherwise one is opened.
    if (mgr->CheckWindowValid<BattleChapterRandomSkillUI>(false, false)) {
        mgr->GetWindowAsync<BattleChapterRandomSkillUI>(update);
        return;
    }
    mgr->ShowWindowAsync<BattleChapterRandomSkillUI>(update, false, false);
}

void BattleUIController::CloseAllBattleUI(bool leaveBattle) {
    // The event is also raised with false, and then no window may close; only true, for leaving
    // the battle, goes on.
    if (!leaveBattle) return;
    UIManager* mgr = UISys::Mgr();
    if (mgr == nullptr) return;
    // The windows are closed type by type, so a new window that must go away with the battle needs
    // its own line here.
    mgr->CloseWindow<BattleMainUI>();
    mgr->CloseWindow<BattleResultUI>();
    mgr->CloseWindow<BattlePauseUI>();
    mgr->CloseWindow<MonsterIntroduceUI>();
    mgr->CloseWindow<BattleSelectSkillUI>();
    mgr->CloseWindow<WinLevelUI>();
    mgr->CloseWindow<CutLevelUI>();
    mgr->CloseWindow<BattleHeroAttrInfoUI>();
}

}  // namespace KyvGame
