#include "app/FightsRun.h"

#include <algorithm>
#include <functional>
#include <vector>

#include "app/ActionsRun.h"
#include "app/BattleScreensWiring.h"
#include "app/ClientApp.h"
#include "app/RunClock.h"
#include "app/RunStages.h"
#include "app/PlayerTop.h"
#include "app/Screenshots.h"
#include "app/WindowTour.h"
#include "battle_client/session/BattleSys.h"
#include "battle_client/session/LevelCfgMgr.h"
#include "config/schema/Item.h"
#include "core/util/StringFormat.h"
#include "engine/Debug.h"
#include "features/battle/BattleResultUI.h"
#include "features/main/ChallengePage.h"
#include "features/main/GameMainUI.h"
#include "features/main/MainLevelPage.h"
#include "features/stages/ChapterStartUI.h"
#include "features/stages/ClimbTowerUI.h"
#include "features/stages/DailyChallengeDataMgr.h"
#include "features/stages/DailyChallengeUI.h"
#include "features/stages/ClimbTowerDataMgr.h"
#include "features/stages/EliteChallengeDataMgr.h"
#include "features/stages/ResLevelDataMgr.h"
#include "features/stages/EliteChallengeUI.h"
#include "features/stages/ResLevelUI.h"
#include "features/activities/worldboss/WorldBossDataMgr.h"
#include "features/activities/worldboss/WorldBossUI.h"
#include "session/datacenter/DataCenterSys.h"
#include "session/player/ActorHelper.h"
#include "session/player/PlayerData.h"
#include "session/player/PlayerLevelData.h"
#include "session/player/PrivilegeDataMgr.h"
#include "ui/common/GetRewardUI.h"
#include "protocol/schema/catalogue.h"
#include "ui/common/CommonDialogs.h"
#include "ui/framework/UIManager.h"
#include "ui/framework/UISys.h"

namespace KyvGame {

namespace {

constexpr int kCloseLooks = 40;

using StartOf = std::function<Engine::Button*(UIWindow&)>;

// One press on the way to a fight: the window it is in, the control pressed, and why the window
// hides that control when the role's data tells (empty when it does not).
struct FightStep {
    const char* window;
    StartOf press;
    std::function<std::string(UIWindow&)> hidden = nullptr;
};

struct FightDef {
    const char* what;
    ResDef::ChapterType type;
    // From the mode's window, opened from its card in the play modes, to the press that starts it.
    std::vector<FightStep> steps;
    // A sweep fights nothing: its answer shows the rewards.
    bool sweep = false;
    // What the day or the role has used up of the mode (its attempts, its sweeps), looked at in the
    // window of the last step, empty while one is left: the fight is then skipped with it, not started.
    std::function<std::string(UIWindow&)> spent = nullptr;
};

constexpr const char* kAttemptsUsedUp = "today's attempts are used up";

std::string TowerSpent(UIWindow&) {
    const ClimbTowerDataMgr& tower = ClimbTowerDataMgr::Instance();
    if (tower.PassMaxLevelID != 0 && tower.PassMaxLevelID >= tower.UnlockMaxLevelID) return "every unlocked floor was passed";
    return tower.LeftChallengeCount() < 1 ? kAttemptsUsedUp : "";
}

// The daily challenge's battle and sweep each cost its level's stamina.
std::string DailyStaminaShort() {
    const DailyChallengeDataMgr& daily = DailyChallengeDataMgr::Instance();
    const ResDef::LevelBaseConfig* level = LevelCfgMgr::Instance().GetLevelBaseCfg(static_cast<uint32_t>(daily.ChallengeID));
    const auto stamina = static_cast<uint32_t>(level ? std::max(level->StartCostStma, 0) : 0);
    if (!ActorHelper::CheckCurrencyEnough(static_cast<int32_t>(ResDef::CurrencyType::CURRENCY_STMA), stamina, false))
        return StringFormat::Format("its {0} stamina are more than the role holds", stamina);
    return {};
}

std::string DailySpent(UIWindow&) { return DailyChallengeDataMgr::Instance().IsHaveTime() ? DailyStaminaShort() : kAttemptsUsedUp; }

std::string DailySweepSpent(UIWindow&) {
    if (!PrivilegeDataMgr::Instance().HasPrivilege(DailyChallengeUI::kPrivilegeSweep, false)) return "the role lacks the sweep's privilege";
    if (DailyChallengeDataMgr::Instance().SaoDangCount < 1) return "today's sweeps are used up";
    return DailyStaminaShort();
}

std::string EliteSpent(UIWindow&) { return EliteChallengeDataMgr::Instance().GetCurCanChallengeNum() < 1 ? kAttemptsUsedUp : ""; }

// The tab of the resource challenge the window shows; null before its data.
const ResLevelTab* ShownResTab(UIWindow& w) {
    auto* ui = dynamic_cast<ResLevelUI*>(&w);
    const int32_t page = ResLevelDataMgr::Instance().EnterResLevelPage;
    if (ui == nullptr || page < 0 || static_cast<size_t>(page) >= ui->Tabs().size()) return nullptr;
    const ResLevelTab* tab = ui->Tabs()[static_cast<size_t>(page)];
    return tab && tab->m_cfg ? tab : nullptr;
}

// The sweeps left today of the resource challenge the window shows, as the window counts them (its
// battles are not counted); none used up before its data.
std::string ResSweepSpent(UIWindow& w) {
    const ResLevelTab* tab = ShownResTab(w);
    const net::CSReplicaChallengeEntry* entry = tab ? ResLevelDataMgr::Instance().GetResLevelDataByChallengeID(tab->m_cfg->ChallengeID) : nullptr;
    if (entry == nullptr) return {};
    return tab->m_cfg->FreeChallengeNum + entry->BuyBattleNum - entry->SaoDangCount < 1 ? "today's sweeps are used up" : "";
}

bool LevelPassed(const ResDef::LevelBaseConfig* level) {
    const PlayerData* player = DataCenterSys::Instance().CurPlayerData();
    const ChapterInfo* info = level && player ? player->GetChapterInfoByIdType(static_cast<int32_t>(level->LevelID), level->Difficult) : nullptr;
    return info != nullptr && info->PassCount > 0;
}

// Where a level stands in a list of another index: each index reads its rows for itself, so the same
// level is another row there.
template <class List>
auto FindLevel(const List& levels, const ResDef::LevelBaseConfig* level) {
    return std::find_if(levels.begin(), levels.end(), [level](const ResDef::LevelBaseConfig* row) {
        return row != nullptr && level != nullptr && row->LevelID == level->LevelID;
    });
}

// A challenge's levels in the order its window lists them: by chapter.
std::vector<const ResDef::LevelBaseConfig*> ResLevels(int32_t challengeId) {
    std::vector<const ResDef::LevelBaseConfig*> out;
    if (const auto* list = LevelCfgMgr::Instance().GetChapterCfgListByChallengeID(challengeId))
        for (const auto& row : *list) out.push_back(row.get());
    std::stable_sort(out.begin(), out.end(), [](auto* a, auto* b) { return a->ChapterID < b->ChapterID; });
    return out;
}

// The levels of the resource tab the window shows, in its order, as the role stands with each.
std::vector<FightsRun::LevelMark> ShownResLevels(UIWindow& w) {
    std::vector<FightsRun::LevelMark> marks;
    auto* ui = dynamic_cast<ResLevelUI*>(&w);
    const ResLevelTab* tab = ShownResTab(w);
    if (ui == nullptr || tab == nullptr) return marks;
    const std::vector<const ResDef::LevelBaseConfig*> levels = ResLevels(tab->m_cfg->ChallengeID);
    for (size_t i = 0; i < levels.size() && i < ui->Items().size(); ++i) {
        const ResLevelItem* item = ui->Items()[i];
        if (item != nullptr) marks.push_back({LevelPassed(levels[i]), item->IsUnlock});
    }
    return marks;
}

std::string ResSweepHidden(UIWindow& w) { return FightsRun::ResStartHidden(ShownResLevels(w), true); }
std::string ResFightHidden(UIWindow& w) { return FightsRun::ResStartHidden(ShownResLevels(w), false); }

std::string WorldBossSpent(UIWindow&) {
    const WorldBossDataMgr& boss = WorldBossDataMgr::Instance();
    return boss.WorldBossData() != nullptr && boss.GetBattleLeftCount() < 1 ? kAttemptsUsedUp : "";
}

template <class W, class F>
StartOf In(F pick) {
    return [pick](UIWindow& w) -> Engine::Button* {
        auto* ui = dynamic_cast<W*>(&w);
        return ui ? pick(*ui) : nullptr;
    };
}

// The first resource level that allows a revive.
const ResDef::LevelBaseConfig* ReviveLevel() {
    for (const ResDef::LevelBaseConfig* level : LevelCfgMgr::Instance().GetAllLevelCfgs())
        if (level && level->ChallengeID != 0 && level->ReviveNum > 0 &&
            LevelCfgMgr::Instance().GetChapterType(level->LevelID) == static_cast<int32_t>(ResDef::ChapterType::CHAPTER_TYPE_REPLICA))
            return level;
    return nullptr;
}

// Why the revive level shows no start: the role passed it, or has not opened it.
std::string ReviveLevelHidden(UIWindow& w) {
    const ResDef::LevelBaseConfig* level = ReviveLevel();
    if (level == nullptr) return "no resource level allows a revive";
    const std::vector<const ResDef::LevelBaseConfig*> levels = ResLevels(level->ChallengeID);
    const auto at = FindLevel(levels, level);
    auto* ui = dynamic_cast<ResLevelUI*>(&w);
    if (ui == nullptr || at == levels.end() || static_cast<size_t>(at - levels.begin()) >= ui->Items().size()) return {};
    if (LevelPassed(level)) return StringFormat::Format("its level {0} was passed", level->LevelID);
    const ResLevelItem* item = ui->Items()[static_cast<size_t>(at - levels.begin())];
    return item && !item->IsUnlock ? StringFormat::Format("its level {0} is locked", level->LevelID) : std::string();
}

const std::vector<FightDef>& List() {
    static const std::vector<FightDef> list = {
        {"climb tower floor", ResDef::ChapterType::CHAPTER_TYPE_CLIMB_TOWER,
         {{"ClimbTowerUI", In<ClimbTowerUI>([](ClimbTowerUI& ui) { return ui.m_btnChallengeNor.get(); })}},
         false,
         TowerSpent},
        {"daily challenge", ResDef::ChapterType::CHAPTER_TYPE_DAILY,
         {{"DailyChallengeUI", In<DailyChallengeUI>([](DailyChallengeUI& ui) { return ui.m_btnChallenge.get(); })}},
         false,
         DailySpent},
        // Once the day's battle scored, its level sweeps.
        {"daily challenge sweep", ResDef::ChapterType::CHAPTER_TYPE_DAILY,
         {{"DailyChallengeUI", In<DailyChallengeUI>([](DailyChallengeUI& ui) -> Engine::Button* {
               // Without the sweep's privilege or a sweep left the press only tips.
               const PrivilegeDataMgr& privileges = PrivilegeDataMgr::Instance();
               if (!privileges.HasPrivilege(DailyChallengeUI::kPrivilegeSweep, false) || DailyChallengeDataMgr::Instance().SaoDangCount < 1)
                   return nullptr;
               return ui.m_btnSaoDang.get();
           })}},
         true,
         DailySweepSpent},
        {"elite stage", ResDef::ChapterType::CHAPTER_TYPE_ELITE,
         {{"EliteChallengeUI", In<EliteChallengeUI>([](EliteChallengeUI& ui) -> Engine::Button* {
               for (EliteChallengeChapterRowItem* row : ui.Rows())
                   for (EliteChallengeChapterItem* item : {row ? row->m_leftItem : nullptr, row ? row->m_rightItem : nullptr})
                       if (item && item->CanChallenge() && TourPressable(item->m_btnClick.get())) return item->m_btnClick.get();
               return nullptr;
           })},
          {"EliteChallengeChapterUI", In<EliteChallengeChapterUI>([](EliteChallengeChapterUI& ui) { return ui.m_btnChallenge.get(); })},
          {"EliteChapterStartUI", In<EliteChapterStartUI>([](EliteChapterStartUI& ui) { return ui.m_btnStart.get(); })}},
         false,
         EliteSpent},
        {"resource stage sweep", ResDef::ChapterType::CHAPTER_TYPE_REPLICA,
         {{"ResLevelUI", In<ResLevelUI>([](ResLevelUI& ui) -> Engine::Button* {
               for (ResLevelItem* item : ui.Items())
                   if (item && TourPressable(item->m_btnSweep.get())) return item->m_btnSweep.get();
               return nullptr;
           }),
           ResSweepHidden}},
         true,
         ResSweepSpent},
        {"resource stage", ResDef::ChapterType::CHAPTER_TYPE_REPLICA,
         {{"ResLevelUI", In<ResLevelUI>([](ResLevelUI& ui) -> Engine::Button* {
               for (ResLevelItem* item : ui.Items())
                   if (item && item->IsUnlock && TourPressable(item->m_btnChallenge.get())) return item->m_btnChallenge.get();
               return nullptr;
           }),
           ResFightHidden}}},
        // A resource level that allows a revive, on its challenge's tab: its monster fells a hero,
        // whom the player revives.
        {"resource revive stage", ResDef::ChapterType::CHAPTER_TYPE_REPLICA,
         {{"ResLevelUI", In<ResLevelUI>([](ResLevelUI& ui) -> Engine::Button* {
               const ResDef::LevelBaseConfig* level = ReviveLevel();
               for (ResLevelTab* tab : ui.Tabs()) {
                   if (level == nullptr || tab == nullptr || tab->m_cfg == nullptr || tab->m_cfg->ChallengeID != level->ChallengeID) continue;
                   Engine::Button* press = tab->gameObject() ? tab->gameObject()->GetComponent<Engine::Button>() : nullptr;
                   if (TourPressable(press)) return press;
               }
               return nullptr;
           }),
           [](UIWindow&) { return ReviveLevel() ? std::string() : std::string("no resource level allows a revive"); }},
          {"ResLevelUI", In<ResLevelUI>([](ResLevelUI& ui) -> Engine::Button* {
               const ResDef::LevelBaseConfig* level = ReviveLevel();
               const std::vector<const ResDef::LevelBaseConfig*> levels = ResLevels(level ? level->ChallengeID : 0);
               const auto at = FindLevel(levels, level);
               const auto index = static_cast<size_t>(at - levels.begin());
               if (at == levels.end() || index >= ui.Items().size()) return nullptr;
               ResLevelItem* item = ui.Items()[index];
               return item && item->IsUnlock && TourPressable(item->m_btnChallenge.get()) ? item->m_btnChallenge.get() : nullptr;
           }),
           ReviveLevelHidden}}},
        {"world boss", ResDef::ChapterType::CHAPTER_TYPE_WORLDBOSS,
         {{"WorldBossUI", In<WorldBossUI>([](WorldBossUI& ui) { return ui.m_btnChallenge.get(); })}},
         false,
         WorldBossSpent},
    };
    return list;
}

enum class Phase { Closing, Hub, Window, Starting, Sweeping, Fighting, Finished };

struct RunState {
    Phase phase = Phase::Closing;
    size_t next = 0;
    size_t step = 0;
    int closeLooks = 0;
    // Unscaled time the phase began; -1 before the first look.
    float since = -1;
    bool sawResult = false;
    bool answered = false;
    bool won = false;
    bool gaveUp = false;
    std::string gaveUpFor;
    std::string resultPage;
    FightsRun::Tally tally;
    int failed = 0;
    int swept = 0;
    // Revives the player spent in the current fight.
    int32_t revives = 0;
    // The role's data when the fight or sweep started.
    ActionsRun::Snapshot before;
    std::string lastTip;
};

RunState& R() {
    static RunState state;
    return state;
}

// Frames, not the real clock: a step that waits gives up at the same frame in every run.
float Now() { return static_cast<float>(RunClock::Seconds()); }

bool Shown(UIWindow* w) { return w != nullptr && w->IsCreated(); }

void Next() {
    RunState& s = R();
    s.phase = Phase::Closing;
    s.closeLooks = 0;
    s.step = 0;
    s.since = Now();
    ++s.next;
}

void Fail(const FightDef& fight, const std::string& why) {
    ++R().failed;
    Engine::Debug::Log("fight: " + std::string(fight.what) + " failed: " + why);
    if (RunStages* stages = ClientApp::Stages()) stages->Fail("the fight " + std::string(fight.what) + " failed: " + why);
    Next();
}

// What the fight's answer changed of the role's own data ("; gold 100 -> 300"), empty when nothing: what
// other roles do meanwhile (a friend, a chat line) is left out.
std::string FightChanges() {
    const RunState& s = R();
    ActionsRun::Snapshot now = ActionsRun::Look();
    now.friends = s.before.friends;
    now.worldChat = s.before.worldChat;
    now.subscriptions = s.before.subscriptions;
    now.clubUploads = s.before.clubUploads;
    now.shares = s.before.shares;
    const std::string changes = ActionsRun::Changes(s.before, now);
    return changes.empty() ? std::string() : "; " + changes;
}

void Skip(const FightDef& fight, const std::string& why) {
    Engine::Debug::Log("fight: " + std::string(fight.what) + " skipped: " + why);
    Next();
}

void Finish() {
    RunState& s = R();
    s.phase = Phase::Finished;
    const std::string summary = FightsRun::Summary(s.tally);
    Engine::Debug::Log("fights: " + summary);
    RunStages* stages = ClientApp::Stages();
    if (stages == nullptr) return;
    stages->Reach(RunStages::Fights, summary);
    if (s.tally.refused > 0) stages->Fail(StringFormat::Format("{0} fights were refused by the server's replay", s.tally.refused));
}

}  // namespace

std::string FightsRun::ResStartHidden(const std::vector<LevelMark>& levels, bool sweep) {
    if (levels.empty()) return {};
    int passed = 0, locked = 0;
    for (const LevelMark& level : levels) {
        if (level.passed) ++passed;
        else if (!level.unlocked) ++locked;
    }
    // Only a passed level sweeps; only an open one not passed yet is fought.
    if (sweep) return passed == 0 ? "no level of its tab was passed yet" : "";
    if (passed + locked < static_cast<int>(levels.size())) return {};
    return StringFormat::Format("each level of its tab is passed ({0}) or locked ({1})", passed, locked);
}

std::string FightsRun::HiddenStart(std::string_view window, const std::string& reason) {
    std::string line = "its start in " + std::string(window) + " is hidden";
    return reason.empty() ? line + ", reason unknown" : line + ": " + reason;
}

const char* FightsRun::Outcome(bool won, bool gaveUp) { return won ? "won" : gaveUp ? "given up" : "lost"; }

std::string FightsRun::Summary(const Tally& t) {
    return StringFormat::Format("{0} won, {1} lost, {2} given up, {3} checked by replay, {4} refused", t.won, t.lost, t.givenUp, t.checked,
                                t.refused);
}

void FightsRun::Reset() { R() = RunState{}; }

void FightsRun::NoteTip(const std::string& text) { R().lastTip = text; }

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
        UIWindow* top = PlayerTopWindow(mgr);
        // A start that asks first (a stronger floor, say): the player reads it and fights.
        if (auto* ask = dynamic_cast<CommonButtonTipUI*>(top); ask != nullptr && !s.answered) {
            const std::string question = ask->m_textContent ? ask->m_textContent->text() : std::string();
            Engine::Button* fight = ask->m_buttons[1].button;
            const std::string label = ask->m_buttons[1].label ? ask->m_buttons[1].label->text() : std::string();
            s.answered = true;
            if (!PlayerPress(fight, "\"" + label + "\" to \"" + question + "\"")) Fail(List()[s.next], "its start asks \"" + question + "\" without a way on");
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
            s.gaveUp = BattleScreensWiring::GaveUp();
            s.gaveUpFor = BattleScreensWiring::GaveUpFor();
            s.resultPage = result->Page() ? result->Page()->TypeName() : std::string("no page");
            if (Screenshots::Started()) Screenshots::Take("fight-" + std::string(fight.what));
        }
        if (BattleSys::Instance().IsRunningBattle() || Shown(result)) {
            s.revives = std::max(s.revives, BattleSys::Instance().CurRunData().ReviveNum);
            if (Now() - s.since > kFightSeconds) Fail(fight, "the fight did not end");
            return false;
        }
        if (s.revives > 0) Engine::Debug::Log(StringFormat::Format("fight: {0} hero revived ({1} revives used)", fight.what, s.revives));
        s.revives = 0;
        if (s.sawResult) {
            ++s.tally.checked;
            const bool gaveUp = s.gaveUp && !s.won;
            ++(s.won ? s.tally.won : gaveUp ? s.tally.givenUp : s.tally.lost);
            Engine::Debug::Log(StringFormat::Format("fight: {0} {1} ({2}result window {3}, checked by the server's replay{4})", fight.what,
                                                    Outcome(s.won, s.gaveUp), gaveUp && !s.gaveUpFor.empty() ? s.gaveUpFor + "; " : "",
                                                    s.resultPage, FightChanges()));
        } else {
            ++s.tally.refused;
            Engine::Debug::Log(StringFormat::Format("fight: {0} refused: the battle was left without a result window", fight.what));
        }
        Next();
        return false;
    }
    auto* hud = mgr->GetWindow<GameMainUI>();
    if (!Shown(hud) || BattleSys::Instance().IsRunningBattle()) return false;
    UIWindow* top = PlayerTopWindow(mgr);
    if (s.phase == Phase::Closing) {
        if (s.since < 0) s.since = Now();
        // Back from a battle the mode's window opens again, after its loading.
        if (top != nullptr && top != hud && top->IsInLoading()) return true;
        if (CloseWindowOverMain(top, hud, s.closeLooks, kCloseLooks)) return true;
        if (s.next >= List().size()) {
            Finish();
            return true;
        }
        MainLevelPage* page = hud->LevelPage();
        if (!PlayerPress(page ? page->m_btnWanFa.get() : nullptr, "the main screen's play modes")) {
            if (Now() - s.since > kOpenSeconds) Fail(List()[s.next], "the play modes are hidden or inactive");
            return true;
        }
        s.phase = Phase::Hub;
        s.since = Now();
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
            // The last mode's window, opened again after its battle's loading, can come over the play
            // modes after they were pressed and hide their cards: it is closed and the modes pressed again.
            if (top != nullptr && top != modes && top != hud && !top->IsFixedUI() && !top->IsInLoading() && ++s.closeLooks < kCloseLooks) {
                top->Close();
                s.phase = Phase::Closing;
                return true;
            }
            for (ChallengrItem* item : modes->Items()) {
                // A list keeps the cards it no longer needs, hidden.
                if (item == nullptr || item->Cfg() == nullptr || item->Cfg()->ChapterType != static_cast<int32_t>(fight.type) ||
                    item->gameObject() == nullptr || !item->gameObject()->activeInHierarchy())
                    continue;
                if (!item->IsOpen()) {
                    Skip(fight, "its mode is not open for this role");
                    return true;
                }
                // The list may still be laying out its cards after a battle.
                if (!PlayerPress(item->m_btnClick.get(), StringFormat::Format("the card of mode {0}", item->Cfg()->ChallengeID))) {
                    if (Now() - s.since > kOpenSeconds) {
                        const Engine::Button* card = item->m_btnClick.get();
                        UIWindow* over = mgr->GetCurTopWindow();
                        Fail(fight, StringFormat::Format("its card is hidden or inactive ({0}, {1} on top)",
                                                         card == nullptr ? "no button"
                                                         : !card->sceneObject() || !card->sceneObject()->activeInHierarchy() ? "hidden"
                                                         : !card->IsInteractable() ? "not interactable" : "disabled",
                                                         over ? over->TypeName() : std::string("nothing")));
                    }
                    return true;
                }
                s.phase = Phase::Window;
                s.since = Now();
                return true;
            }
            // The cards are laid out a few frames after the window opens.
            if (Now() - s.since > kOpenSeconds) {
                std::string cards;
                for (ChallengrItem* item : modes->Items()) {
                    if (item == nullptr || item->Cfg() == nullptr) continue;
                    const bool shown = item->gameObject() != nullptr && item->gameObject()->activeInHierarchy();
                    cards += StringFormat::Format("{0}{1} kind {2}{3}", cards.empty() ? "" : ", ", item->Cfg()->ChallengeID,
                                                  item->Cfg()->ChapterType, shown ? "" : " hidden");
                }
                Skip(fight, "the play modes list no such mode (cards: " + cards + (top ? "; " + top->TypeName() + " on top)" : ")"));
            }
            return true;
        }
        case Phase::Window: {
            const FightStep& step = fight.steps[s.step];
            UIWindow* window = mgr->GetUIWindowByType(step.window);
            if (!Shown(window) || window->IsInLoading()) {
                if (Now() - s.since > kOpenSeconds) Fail(fight, std::string(step.window) + " did not open");
                return true;
            }
            Engine::Button* start = step.press(*window);
            const bool last = s.step + 1 == fight.steps.size();
            const std::string spent = last && fight.spent ? fight.spent(*window) : std::string();
            if (!TourPressable(start) || !spent.empty()) {
                // The start shows once the mode's data arrived; a mode without attempts left keeps it hidden,
                // or shows it for a purchase of more.
                if (Now() - s.since > kOpenSeconds)
                    Skip(fight, !spent.empty() ? spent : FightsRun::HiddenStart(step.window, step.hidden ? step.hidden(*window) : std::string()));
                return true;
            }
            s.since = Now();
            if (s.step + 1 < fight.steps.size()) {
                PlayerPress(start, std::string("the way to the ") + fight.what + " in " + step.window);
                ++s.step;
                return true;
            }
            if (!fight.sweep) BattleScreensWiring::NextFight();
            s.before = ActionsRun::Look();
            PlayerPress(start, "the start of the " + std::string(fight.what));
            s.phase = fight.sweep ? Phase::Sweeping : Phase::Starting;
            s.sawResult = false;
            s.answered = false;
            return true;
        }
        case Phase::Sweeping: {
            // The sweep's answer shows what it brought.
            auto* rewards = mgr->GetWindow<GetRewardUI>();
            if (Shown(rewards)) {
                ++s.swept;
                Engine::Debug::Log(StringFormat::Format("fight: {0} done (reward window GetRewardUI{1})", fight.what, FightChanges()));
                if (Screenshots::Started()) Screenshots::Take("fight-" + std::string(fight.what));
                Next();
                return true;
            }
            if (Now() - s.since > kOpenSeconds) Fail(fight, "no reward window came (last tip: " + s.lastTip + ")");
            return true;
        }
        default: break;
    }
    return false;
}

}  // namespace KyvGame
