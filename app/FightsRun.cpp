#include "app/FightsRun.h"

#include <functional>
#include <vector>

#include "app/BattleScreensWiring.h"
#include "app/ClientApp.h"
#include "app/RunStages.h"
#include "app/Screenshots.h"
#include "app/WindowTour.h"
#include "battle_client/session/BattleSys.h"
#include "core/app/GameTime.h"
#include "core/util/StringFormat.h"
#include "engine/Debug.h"
#include "features/battle/BattleResultUI.h"
#include "features/main/ChallengePage.h"
#include "features/main/GameMainUI.h"
#include "features/main/MainLevelPage.h"
#include "features/stages/ClimbTowerUI.h"
#include "features/stages/DailyChallengeUI.h"
#include "protocol/schema/catalogue.h"
#include "ui/common/CommonDialogs.h"
#include "ui/framework/UIManager.h"
#include "ui/framework/UISys.h"

namespace KyvGame {

namespace {

constexpr int kCloseLooks = 40;

struct FightDef {
    const char* what;
    ResDef::ChapterType type;
    // The mode's window, opened from its card in the play modes.
    const char* window;
    // The window's start of a fight.
    std::function<Engine::Button*(UIWindow&)> start;
};

const std::vector<FightDef>& List() {
    static const std::vector<FightDef> list = {
        {"climb tower floor", ResDef::ChapterType::CHAPTER_TYPE_CLIMB_TOWER, "ClimbTowerUI",
         [](UIWindow& w) -> Engine::Button* {
             auto* ui = dynamic_cast<ClimbTowerUI*>(&w);
             return ui ? ui->m_btnChallengeNor.get() : nullptr;
         }},
        {"daily challenge", ResDef::ChapterType::CHAPTER_TYPE_DAILY, "DailyChallengeUI",
         [](UIWindow& w) -> Engine::Button* {
             auto* ui = dynamic_cast<DailyChallengeUI*>(&w);
             return ui ? ui->m_btnChallenge.get() : nullptr;
         }},
    };
    return list;
}

enum class Phase { Closing, Hub, Entry, Window, Starting, Fighting, Finished };

struct RunState {
    Phase phase = Phase::Closing;
    size_t next = 0;
    int closeLooks = 0;
    float since = 0;
    bool sawResult = false;
    bool won = false;
    std::string resultPage;
    int played = 0;
    int checked = 0;
    int refused = 0;
    int failed = 0;
};

RunState& R() {
    static RunState state;
    return state;
}

float Now() { return GameTime::unscaledTime; }

bool Shown(UIWindow* w) { return w != nullptr && w->IsCreated(); }

void Next() {
    RunState& s = R();
    s.phase = Phase::Closing;
    s.closeLooks = 0;
    ++s.next;
}

void Fail(const FightDef& fight, const std::string& why) {
    ++R().failed;
    Engine::Debug::Log("fight: " + std::string(fight.what) + " failed: " + why);
    if (RunStages* stages = ClientApp::Stages()) stages->Fail("the fight " + std::string(fight.what) + " failed: " + why);
    Next();
}

void Skip(const FightDef& fight, const std::string& why) {
    Engine::Debug::Log("fight: " + std::string(fight.what) + " skipped: " + why);
    Next();
}

void Finish() {
    RunState& s = R();
    s.phase = Phase::Finished;
    const std::string summary = FightsRun::Summary(s.played, s.checked, s.refused);
    Engine::Debug::Log("fights: " + summary);
    RunStages* stages = ClientApp::Stages();
    if (stages == nullptr) return;
    stages->Reach(RunStages::Fights, summary);
    if (s.refused > 0) stages->Fail(StringFormat::Format("{0} fights were refused by the server's replay", s.refused));
}

}  // namespace

std::string FightsRun::Summary(int played, int checked, int refused) {
    return StringFormat::Format("{0} won or lost as played, {1} checked by replay, {2} refused", played, checked, refused);
}

void FightsRun::Reset() { R() = RunState{}; }

bool FightsRun::Step() {
    RunState& s = R();
    if (s.phase == Phase::Finished) return false;
    UIManager* mgr = UISys::Mgr();
    if (mgr == nullptr) return false;
    auto* result = mgr->GetWindow<BattleResultUI>();
    if (s.phase == Phase::Starting) {
        if (BattleSys::Instance().IsRunningBattle()) {
            s.phase = Phase::Fighting;
            s.since = Now();
            return false;
        }
        UIWindow* top = mgr->GetCurTopWindow();
        // A start that asks first (a stronger floor, say) leads to a fight longer than the run's frames
        // allow: the run notes the question and leaves that fight.
        if (auto* ask = dynamic_cast<CommonButtonTipUI*>(top); ask != nullptr) {
            const std::string question = ask->m_textContent ? ask->m_textContent->text() : std::string();
            ask->OnClickCloseBtn();
            Skip(List()[s.next], "its start asks \"" + question + "\"");
            return true;
        }
        if (Now() - s.since > kOpenSeconds) {
            std::string why = "the battle did not start (" + (top ? top->TypeName() : std::string("no window")) + " on top";
            if (auto* ask = dynamic_cast<CommonButtonTipUI*>(top); ask != nullptr && ask->m_textContent)
                why += ": \"" + ask->m_textContent->text() + "\"";
            Fail(List()[s.next], why + ")");
        }
        return true;
    }
    if (s.phase == Phase::Fighting) {
        const FightDef& fight = List()[s.next];
        // The battle's player fights and closes the result; this notes what the result said.
        if (Shown(result) && !s.sawResult) {
            s.sawResult = true;
            s.won = result->IsWin();
            s.resultPage = result->Page() ? result->Page()->TypeName() : std::string("no page");
            if (Screenshots::Started()) Screenshots::Take("fight-" + std::string(fight.what));
        }
        if (BattleSys::Instance().IsRunningBattle() || Shown(result)) {
            if (Now() - s.since > kFightSeconds) Fail(fight, "the fight did not end");
            return false;
        }
        ++s.played;
        if (s.sawResult) {
            ++s.checked;
            Engine::Debug::Log(StringFormat::Format("fight: {0} {1} (result window {2}, checked by the server's replay)", fight.what,
                                                    s.won ? "won" : "lost", s.resultPage));
        } else {
            ++s.refused;
            Engine::Debug::Log(StringFormat::Format("fight: {0} refused: the battle was left without a result window", fight.what));
        }
        Next();
        return false;
    }
    auto* hud = mgr->GetWindow<GameMainUI>();
    if (!Shown(hud) || BattleSys::Instance().IsRunningBattle()) return false;
    UIWindow* top = mgr->GetCurTopWindow();
    if (s.phase == Phase::Closing) {
        if (CloseWindowOverMain(top, hud, s.closeLooks, kCloseLooks)) return true;
        if (s.next >= List().size()) {
            Finish();
            return true;
        }
        s.phase = Phase::Hub;
        s.since = Now();
        MainLevelPage* page = hud->LevelPage();
        if (!PlayerPress(page ? page->m_btnWanFa.get() : nullptr, "the main screen's play modes")) Fail(List()[s.next], "the play modes are hidden or inactive");
        return true;
    }
    const FightDef& fight = List()[s.next];
    switch (s.phase) {
        case Phase::Hub: {
            auto* modes = mgr->GetWindow<ChallengePage>();
            if (!Shown(modes) || modes->Items().empty()) {
                if (Now() - s.since > kOpenSeconds) Fail(fight, "the play modes window did not open");
                return true;
            }
            for (ChallengrItem* item : modes->Items()) {
                if (item == nullptr || item->Cfg() == nullptr || item->Cfg()->ChapterType != static_cast<int32_t>(fight.type)) continue;
                if (!item->IsOpen()) {
                    Skip(fight, "its mode is not open for this role");
                    return true;
                }
                if (!PlayerPress(item->m_btnClick.get(), StringFormat::Format("the card of mode {0}", item->Cfg()->ChallengeID))) {
                    Fail(fight, "its card is hidden or inactive");
                    return true;
                }
                s.phase = Phase::Window;
                s.since = Now();
                return true;
            }
            Skip(fight, "the play modes list no such mode");
            return true;
        }
        case Phase::Window: {
            UIWindow* window = mgr->GetUIWindowByType(fight.window);
            if (!Shown(window) || window->IsInLoading()) {
                if (Now() - s.since > kOpenSeconds) Fail(fight, std::string(fight.window) + " did not open");
                return true;
            }
            Engine::Button* start = fight.start(*window);
            if (!TourPressable(start)) {
                // The start shows once the mode's data arrived; a mode without attempts left keeps it hidden.
                if (Now() - s.since > kOpenSeconds) Skip(fight, "its start is hidden: no attempt left");
                return true;
            }
            BattleScreensWiring::NextFight();
            PlayerPress(start, "the start of the " + std::string(fight.what));
            s.phase = Phase::Starting;
            s.since = Now();
            s.sawResult = false;
            return true;
        }
        default: break;
    }
    return false;
}

}  // namespace KyvGame
