/*
 * Drives the unlock queue with framework windows and game events, while hooks filled in by the
 * tests answer for the surrounding features. A pass starts from Check or, after a delay, from a
 * dirty mark; a step then holds the queue or gives way at once, and the test plays the user by
 * sending the matching close event. The base fixture serves the tests of when passes run and
 * repeat; the script fixture records what opens as strings, so order and content compare as one
 * list. Controller, guide data and hooks outlive a test, so setup and teardown must restore them.
 */
#include "features/guide/UnlockUIController.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include <deque>
#include <functional>
#include <optional>

#include "config/schema/Chapter.h"
#include "config/schema/Guide.h"
#include "core/events/EventOwner.h"
#include "core/events/schema/LogicEvents.h"
#include "core/events/schema/UIEventsHToZ.h"
#include "core/util/TimeUtil.h"
#include "session/player/BoxNetMgr.h"
#include "session/player/PlayerDataHooks.h"
#include "core/events/GameEvent.h"
#include "core/events/schema/UIEventsAToH.h"
#include "features/guide/GuideEngine.h"
#include "features/guide/GuideHooks.h"
#include "session/datacenter/DataCenterSys.h"
#include "session/player/PlayerData.h"
#include "ui/framework/UIManager.h"
#include "ui/framework/UiTestUtil.h"

namespace KyvGame {
namespace unlock_test {

// The main screen as the queue sees it: a window of that name.
class GameMainUI : public UIWindow {};
// The class names of these empty windows matter: the tests register templates and close windows by
// the same names written as strings.
class OfficerUI : public UIWindow {};
class DrawCardDisplayHeroUI : public UIWindow {};

class UnlockQueueTest : public UiTest::UiFrameworkFixture {
protected:
    // The order counts: the hooks are reset before the kept-skill hook is installed, or the reset
    // would wipe it, and the controller, a singleton, drops the previous test's login state before
    // its steps run Init again.
    void SetUp() override {
        UiFrameworkFixture::SetUp();
        AddWindowTemplate("GameMainUI");
        StartUISys();
        GuideHooks::ResetAll();
        UnlockUIController::Instance().OnRoleLogout();
        UnlockUIController::Instance().ResetForTests();
        // The increment comes before the comparison, so the first ask answers true and holds the
        // pass at step 0, while later asks answer false and let it go on.
        GuideHooks::CheckKeepSkillOpen = [this] { return ++keepSkillAsks == 1; };
        auto player = std::make_unique<PlayerData>();
        player->roleid = 31;
        DataCenterSys::Instance().SetCurPlayerData(std::move(player));
    }
    // Logs out first, while player and hooks still exist. The hooks must go before the fixture
    // does, since their lambdas capture it.
    void TearDown() override {
        UnlockUIController::Instance().OnRoleLogout();
        GuideDataMgr::Instance().Rebuild({});
        GuideHooks::ResetAll();
        DataCenterSys::Instance().SetCurPlayerData(nullptr);
        UISys::Instance().ResetForTests();
        UiFrameworkFixture::TearDown();
    }
    // The window is requested asynchronously, so a frame has to run before the queue can see the
    // main screen.
    void OpenHud() {
        Mgr().ShowWindowAsync<GameMainUI>(nullptr, false, false);
        Frame();
        ASSERT_TRUE(UnlockUIController::InMainUI());
    }
    static void CloseKeptSkill() {
        if (auto* comm = GameEvent::Get<ICommUI>()) comm->OnKeepSkillUIClose();
    }

    // Counts the passes that reached the kept-skill step, the first in the queue. The script
    // fixture installs a hook that leaves it alone.
    int keepSkillAsks = 0;
};

// Two requests made while step 0 waits collapse into one flag. Closing the kept skill finishes the
// first pass and runs the repeat within the same call: the second ask answers false, nothing else
// is due, and the count ends at 2 rather than 3.
TEST_F(UnlockQueueTest, ChecksDuringAPassGiveExactlyOneMorePass) {
    UnlockUIController& queue = UnlockUIController::Instance();
    queue.Check();
    EXPECT_EQ(keepSkillAsks, 0) << "no pass without the main screen";
    OpenHud();
    queue.Check();
    ASSERT_EQ(keepSkillAsks, 1);
    ASSERT_TRUE(queue.IsInProgress());
    EXPECT_EQ(queue.Index(), 0);
    queue.Check();
    queue.Check();
    EXPECT_TRUE(queue.NeedReCheck());
    CloseKeptSkill();
    EXPECT_EQ(keepSkillAsks, 2);
    EXPECT_FALSE(queue.IsInProgress());
    EXPECT_FALSE(queue.NeedReCheck());
}

// The guide id is written straight into m_popupGuideID, as if a trigger had left it waiting. The
// step must clear it to 0 and hand the turn back, otherwise the pass would wait for the close of a
// guide that never began.
TEST_F(UnlockQueueTest, APopupGuideThatCannotStartDoesNotHoldTheQueue) {
    GuideTables tables;
    auto row = std::make_shared<ResDef::GuideConfig>();
    row->GuideID = 5;
    row->Condition = 7;
    row->IsPopupManagement = 1;
    row->Level = 99;
    tables.guides.emplace_back(5, GuideTables::GuideRows{row});
    auto node = std::make_shared<ResDef::GuideNodeConfig>();
    node->NodeID = 501;
    tables.nodes.push_back(node);
    GuideDataMgr& guides = GuideDataMgr::Instance();
    guides.Rebuild(tables);
    const uint16_t unfinished[] = {5};
    guides.UpdataData(unfinished, 1);
    guides.m_popupGuideID = 5;
    // Replaces the fixture's hook, whose first answer would hold the pass at step 0 and keep it
    // from reaching the guide.
    GuideHooks::CheckKeepSkillOpen = [] { return false; };
    OpenHud();
    UnlockUIController& queue = UnlockUIController::Instance();
    queue.Check();
    EXPECT_FALSE(queue.IsInProgress());
    EXPECT_EQ(guides.m_popupGuideID, 0u);
    EXPECT_EQ(guides.Current, nullptr);
}

TEST_F(UnlockQueueTest, AMarkRunsOnePassHalfASecondLater) {
    OpenHud();
    UnlockUIController& queue = UnlockUIController::Instance();
    GuideHooks::CheckKeepSkillOpen = [this] {
        ++keepSkillAsks;
        return false;
    };
    // Two marks before one update still make a single delayed check. Ten frames of 0.02 s give 0.2
    // s, short of kDelayCheck (0.5 s), so nothing has been asked; forty more bring the total to
    // 1.0 s, and exactly one pass has run.
    queue.MakeDrity();
    queue.MakeDrity();
    queue.OnUpdate();
    EXPECT_TRUE(queue.CheckPending());
    Frames(10, 0.02f);
    EXPECT_EQ(keepSkillAsks, 0);
    Frames(40, 0.02f);
    EXPECT_EQ(keepSkillAsks, 1);
    EXPECT_FALSE(queue.CheckPending());
}

// What the queue opens, in order, as one script of the steps between the kept skill and the guide.
class UnlockScriptTest : public UnlockQueueTest, public EventOwner {
protected:
    // The base setup must come first because it resets the guide hooks. The lambdas read the
    // fixture's fields when called, so a test can change gifts, passes or tourStart later without
    // installing a hook again.
    void SetUp() override {
        UnlockQueueTest::SetUp();
        AddWindowTemplate("OfficerUI");
        AddWindowTemplate("DrawCardDisplayHeroUI");
        GuideHooks::CheckKeepSkillOpen = [] { return false; };
        GuideHooks::ShowUnlockChapterResultUI = [this](const auto&) { shown.push_back("chapter"); };
        GuideHooks::HasToBeShowTargetGiftUI = [this] { return !gifts.empty(); };
        GuideHooks::TryDequeueToBeShowTargetGift = [this]() -> std::optional<uint32_t> {
            if (gifts.empty()) return std::nullopt;
            const uint32_t g = gifts.front();
            gifts.pop_front();
            return g;
        };
        GuideHooks::TourStartTimestamp = [this] { return tourStart; };
        GuideHooks::ShowCommonButtonTip = [this](const std::string&, const std::string&, const std::string&,
                                                 std::function<void()>, std::function<void()>) { shown.push_back("idle"); };
        GuideHooks::TakeZhanLingPopActivity = [this]() -> std::optional<int32_t> {
            if (passes.empty()) return std::nullopt;
            const int32_t a = passes.front();
            passes.pop_front();
            return a;
        };
        // One shared record answers for whatever id is asked and is renumbered on each call, so a
        // pointer from an earlier call shows the latest id. Its other fields keep their defaults,
        // which is why the script's chapters unlock no heroes.
        PlayerDataHooks::GetChapterCfg = [this](int32_t id) -> const ResDef::ChapterConfig* {
            chapter.ChapterID = id;
            return &chapter;
        };
        GameEvent::AddListener(IFuncOpenUI_Event::ShowFuncOpenUI(), EventListener::Callable(this, [this](ResDef::FuncType t) {
            shown.push_back("func " + std::to_string(static_cast<int32_t>(t)));
        }));
        GameEvent::AddListener(ICommUI_Event::ShowLevelUpUI(), EventListener::Callable(this, [this](uint32_t from, uint32_t to) {
            shown.push_back("level " + std::to_string(from) + "-" + std::to_string(to));
        }));
        GameEvent::AddListener(IWelfareUI_Event::ShowTargetGiftUI(), EventListener::Callable(this, [this](uint32_t id, bool) {
            shown.push_back("gift " + std::to_string(id));
        }));
        GameEvent::AddListener(IYueKaLogic_Event::OnOpenZhanLingDialog(), EventListener::Callable(this, [this](ResDef::ActivityType a) {
            shown.push_back("pass " + std::to_string(static_cast<int32_t>(a)));
        }));
        // Clock and level are set before the login is announced: the level-up step takes 5 as its
        // starting level there, which the script later sees as the 5 in "level 5-8". The booty
        // flag belongs to a singleton and is cleared so that no pass finds it set by accident.
        TimeUtil::SetServerTime(kNow, 0);
        Player().Level(5);
        UnlockUIController::Instance().OnRoleLogin();
        BoxNetMgr::Instance().isNeedShowLevelUpUI = false;
    }
    // The chapter hook is not one of the guide hooks the base teardown resets, and it captures
    // this fixture, so it is cleared here.
    void TearDown() override {
        BoxNetMgr::Instance().isNeedShowLevelUpUI = false;
        PlayerDataHooks::GetChapterCfg = nullptr;
        UnlockQueueTest::TearDown();
    }
    static PlayerData& Player() { return *DataCenterSys::Instance().CurPlayerData(); }
    // The event is as necessary as the write: the chapter steps compare the new id with their own
    // record when it arrives, and that is also what marks the queue dirty.
    static void UnlockChapter(int32_t id) {
        Player().LevelData().GetChapterGroupInfo(1, 1)->UnlockLevelID = id;
        GameEvent::Get<IActorLogicEvent>()->OnMainPlayerLevelDataChange();
    }

    static constexpr uint32_t kNow = 1'800'000'000;
    std::vector<std::string> shown;
    std::deque<uint32_t> gifts;
    std::deque<int32_t> passes;
    // Zero stands for no tour: the script's early rows run with it and expect no idle hint,
    // although the distance to kNow is huge.
    uint32_t tourStart = 0;
    ResDef::ChapterConfig chapter;
};

TEST_F(UnlockScriptTest, StepsShowTheirWindowsOnceAndInOrder) {
    OpenHud();
    UnlockUIController& queue = UnlockUIController::Instance();
    auto* funcs = GameEvent::Get<IFuncOpenLogic>();
    auto* comm = GameEvent::Get<ICommUI>();
    struct Row {
        const char* what;
        std::function<void()> act;
        std::vector<std::string> shows;
        int32_t waitsAt;  // -1: the pass is over
    };
    // The rows are one continuous story, not separate cases: recorded chapter, last shown level,
    // remaining gifts and the once-per-login hint carry over, so moving or removing a row changes
    // what later ones see.
    const std::vector<Row> script = {
        {"the first chapter seen after login is only recorded", [&] { UnlockChapter(2); queue.Check(); }, {}, -1},
        {"functions with an open hint queue in event order, one without none",
         [&] {
             // Type 1 has no open hint and is left out, so 4 shows first and 385 waits for its
             // close.
             funcs->OnFuncOpen(static_cast<ResDef::FuncType>(4));
             funcs->OnFuncOpen(static_cast<ResDef::FuncType>(1));
             funcs->OnFuncOpen(static_cast<ResDef::FuncType>(385));
             EXPECT_TRUE(queue.Dirty());
             queue.Check();
         },
         {"func 4"}, 1},
        {"closing a notice shows the next", [] { GameEvent::Get<IFuncOpenUI>()->OnFuncOpenUIClose(); }, {"func 385"}, 1},
        {"closing the last notice moves on", [] { GameEvent::Get<IFuncOpenUI>()->OnFuncOpenUIClose(); }, {}, -1},
        {"a new chapter that unlocks no heroes does not hold the queue",
         [&] {
             UnlockChapter(3);
             EXPECT_TRUE(queue.Dirty());
             queue.Check();
         },
         {}, -1},
        {"a level gained without the booty flag shows nothing",
         [&] {
             // The unshown gain must not move the recorded level: the next window starts at 5, not
             // at 7.
             Player().Level(7);
             GameEvent::Get<IActorLogicEvent>()->OnMainPlayerLevelChange();
             EXPECT_TRUE(queue.Dirty());
             queue.Check();
         },
         {}, -1},
        {"the level-up window spans every level since the last shown",
         [&] {
             Player().Level(8);
             BoxNetMgr::Instance().isNeedShowLevelUpUI = true;
             queue.Check();
         },
         {"level 5-8"}, 4},
        {"its close moves on", [&] { comm->OnLevelUpUIClose(); }, {}, -1},
        {"no new level, no window",
         [&] {
             // The flag alone is not enough, as level 8 was already shown.
             BoxNetMgr::Instance().isNeedShowLevelUpUI = true;
             queue.Check();
             BoxNetMgr::Instance().isNeedShowLevelUpUI = false;
         },
         {}, -1},
        {"a gift taken off while the hero display is open is dropped",
         [&] {
             // Gift 7 is taken off the queue but not shown because the hero display is open; 8
             // stays for the next row.
             gifts = {7, 8};
             Mgr().ShowWindowAsync<DrawCardDisplayHeroUI>(nullptr, false, false);
             Frame();
             queue.Check();
             EXPECT_EQ(gifts.size(), 1u);
             Mgr().CloseWindow("DrawCardDisplayHeroUI");
             Frame();
         },
         {}, -1},
        {"the next gift shows once the display is gone", [&] { queue.Check(); }, {"gift 8"}, 6},
        {"the gift's real close moves on", [] { GameEvent::Get<ITargetGiftUI>()->OnTargetGiftUIRealClose(); }, {}, -1},
        {"the idle hint waits for its hours of idle tour",
         [&] {
             // The tour began 28,740 s ago, one minute short of eight hours; the next row moves
             // the start back to 28,860 s, one minute past.
             tourStart = kNow - 8 * 3600 + 60;
             queue.Check();
         },
         {}, -1},
        {"after them it shows", [&] {
             tourStart = kNow - 8 * 3600 - 60;
             queue.Check();
         }, {"idle"}, 7},
        {"the tour window's close moves on", [] { GameEvent::Get<ITourUI>()->OnMainTourUIClose(); }, {}, -1},
        {"the idle hint shows once per login", [&] { queue.Check(); }, {}, -1},
        {"a due battle-pass dialog waits for the officer window",
         [&] {
             // The step holds the queue at 8 with nothing shown yet. Closing the officer window is
             // enough to open the dialog, with no further Check.
             passes = {9};
             Mgr().ShowWindowAsync<OfficerUI>(nullptr, false, false);
             Frame();
             queue.Check();
         },
         {}, 8},
        {"and opens when it closes", [&] { Mgr().CloseWindow("OfficerUI"); }, {"pass 9"}, 8},
        {"its close ends the pass", [] { GameEvent::Get<IYueKaLogic>()->OnZhanLingDialogClose(); }, {}, -1},
    };
    // The record is cleared before each act, so a row answers for its own windows alone. The index
    // is compared just for a waiting pass.
    for (const Row& row : script) {
        SCOPED_TRACE(row.what);
        shown.clear();
        row.act();
        EXPECT_EQ(shown, row.shows);
        EXPECT_EQ(queue.IsInProgress(), row.waitsAt >= 0);
        if (row.waitsAt >= 0) {
            EXPECT_EQ(queue.Index(), row.waitsAt);
        }
    }
}


// Dismissing the idle hint with its close button opens no tour window, yet the queue moves on.
TEST_F(UnlockScriptTest, ClosingTheIdleHintWithItsCrossMovesOnToTheNextStep) {
    std::function<void()> closeHint;
    // Keeps the second callback, the one for closing the hint, so the test can press the cross
    // itself.
    GuideHooks::ShowCommonButtonTip = [&](const std::string&, const std::string&, const std::string&, std::function<void()>,
                                          std::function<void()> onClose) {
        shown.push_back("idle");
        closeHint = std::move(onClose);
    };
    tourStart = kNow - 8 * 3600 - 60;
    // Gives the following step something to show, so that moving on is visible as "pass 9" at
    // index 8.
    passes = {9};
    OpenHud();
    UnlockUIController& queue = UnlockUIController::Instance();
    queue.Check();
    EXPECT_EQ(shown, std::vector<std::string>{"idle"});
    ASSERT_EQ(queue.Index(), 7);
    ASSERT_TRUE(closeHint);
    closeHint();
    EXPECT_EQ(shown, (std::vector<std::string>{"idle", "pass 9"}));
    EXPECT_EQ(queue.Index(), 8);
    GameEvent::Get<IYueKaLogic>()->OnZhanLingDialogClose();
    EXPECT_FALSE(queue.IsInProgress());
}

// Only a running pass moves on: a step's window closed while no pass runs (opened from elsewhere, or
// after a pass stopped off the main screen) starts none of the later steps, which would otherwise
// open their windows outside any pass and beside those of the next one.
TEST_F(UnlockScriptTest, AStepEndingWhileNoPassRunsStartsNothing) {
    OpenHud();
    UnlockUIController& queue = UnlockUIController::Instance();
    // Leaves a notice waiting, so that a queue wrongly moved on by the close below would betray
    // itself with "func 4". The index is already 0, the kept skill's own place, so the running
    // flag is what has to stop it.
    GameEvent::Get<IFuncOpenLogic>()->OnFuncOpen(static_cast<ResDef::FuncType>(4));
    ASSERT_FALSE(queue.IsInProgress());
    ASSERT_EQ(queue.Index(), 0);
    CloseKeptSkill();
    EXPECT_TRUE(shown.empty());
    EXPECT_FALSE(queue.IsInProgress());
    // The next pass shows the notice, once.
    queue.Check();
    EXPECT_EQ(shown, std::vector<std::string>{"func 4"});
    EXPECT_EQ(queue.Index(), 1);
    // A pass stopped off the main screen keeps its place, and its step's late end changes nothing.
    Mgr().CloseWindow("GameMainUI");
    Frame();
    GameEvent::Get<IFuncOpenUI>()->OnFuncOpenUIClose();
    EXPECT_FALSE(queue.IsInProgress());
    EXPECT_EQ(queue.Index(), 1);
    // With the main screen back, a second late close tests the running flag by itself: index 1
    // still matches the notice step, but no new pass was requested.
    OpenHud();
    shown.clear();
    GameEvent::Get<IFuncOpenUI>()->OnFuncOpenUIClose();
    EXPECT_TRUE(shown.empty());
    EXPECT_FALSE(queue.IsInProgress());
    EXPECT_EQ(queue.Index(), 1);
}

}  // namespace unlock_test
}  // namespace KyvGame
