#include "features/battle/BattleUIController.h"

#include "battle/player/RandomSkillCtrl.h"
#include "core/events/GameEvent.h"
#include "core/events/schema/UIEventsAToH.h"
#include "features/battle/BattleMainUI.h"
#include "features/battle/BattlePauseUI.h"
#include "features/battle/BattleResultUI.h"
#include "features/battle/BattleSelectSkillUI.h"
#include "protocol/schema/ChapterFlow.h"
#include "ui/framework/UIManager.h"

namespace KyvGame {

void BattleUIController::RegUIMessage() {
    GameEvent::AddListener(IBattleUI_Event::CloseAllBattleUI(), &BattleUIController::CloseAllBattleUI);
    GameEvent::AddListener(IBattleUI_Event::ShowBattleMainUI(), &BattleUIController::ShowBattleMainUI);
    GameEvent::AddListener(IBattleUI_Event::ShowBattlePauseUI(), &BattleUIController::ShowBattlePauseUI);
    GameEvent::AddListener(IBattleUI_Event::ShowBattleResultUI(), &BattleUIController::ShowBattleResultUI);
    GameEvent::AddListener(IBattleUI_Event::ShowRandomSkillUI(), &BattleUIController::ShowRandomSkillUI);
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
    mgr->ShowWindowAsync<BattleResultUI>([fin](BattleResultUI* window) {
        if (window) window->InitFrame(fin.get());
    }, true, false);
}

void BattleUIController::ShowRandomSkillUI(const BattleCore::RandomSkillData* offer) {
    UIManager* mgr = UISys::Mgr();
    if (mgr == nullptr || offer == nullptr) return;
    // The battle owns the offer: the window gets its own copy.
    std::shared_ptr<BattleCore::RandomSkillData> copy = offer->Clone();
    mgr->GetWindowAsync<BattleSelectSkillUI>([copy](BattleSelectSkillUI* open) {
        if (open) {
            open->RefreshUI(*copy);
            return;
        }
        if (UIManager* m = UISys::Mgr()) {
            m->ShowWindowAsync<BattleSelectSkillUI>([copy](BattleSelectSkillUI* window) {
                if (window) window->RefreshUI(*copy);
            }, false, false);
        }
    });
}

void BattleUIController::CloseAllBattleUI(bool leaveBattle) {
    if (!leaveBattle) return;
    UIManager* mgr = UISys::Mgr();
    if (mgr == nullptr) return;
    mgr->CloseWindow<BattleMainUI>();
    mgr->CloseWindow<BattleResultUI>();
    mgr->CloseWindow<BattlePauseUI>();
    mgr->CloseWindow("MonsterIntroduceUI");
    mgr->CloseWindow<BattleSelectSkillUI>();
    mgr->CloseWindow("WinLevelUI");
    mgr->CloseWindow("CutLevelUI");
    mgr->CloseWindow("BattleHeroAttrInfoUI");
}

}  // namespace KyvGame
