#pragma once

// Opens and closes the battle's windows on the battle UI events: the code that decides to show a
// window raises the event, this controller turns it into the window.

#include <cstdint>
#include <memory>

#include "core/events/EventOwner.h"
#include "engine/Math.h"
#include "ui/framework/UISys.h"

namespace BattleCore {
class RandomSkillData;
struct BattleRollSkillEventParam;
}
namespace net {
class CSNotifyFinChapter;
}

namespace KyvGame {

class BattleUIController : public IUiController, public EventOwner {
public:
    void RegUIMessage() override;

    static void ShowBattleMainUI();
    static void CloseAllBattleUI(bool leaveBattle);
    static void ShowBattlePauseUI();
    static void ShowBattleResultUI(const std::shared_ptr<net::CSNotifyFinChapter>& fin);
    static void ShowRandomSkillUI(const BattleCore::RandomSkillData* offer);
    static void ShowMonsterIntroduceUI(uint32_t monsterId);
    static void ShowBattleHeroDmgAndAttrInfoUI(const Engine::Vector3& btnPos);
    static void ShowBattleFirstPassBoxInfoUI(const Engine::Vector3& btnPos);
    static void ShowWinLevelUI();
    static void ShowCutLevelUI();
    static void ShowStartRandomSkillUI(const BattleCore::BattleRollSkillEventParam* param);
    static void ShowBattleChapterRandomSkillUI(const BattleCore::RandomSkillData* offer);
};

}  // namespace KyvGame
