/*
 * Exercises the main screen through the shared fixture and checks what it shows, opens and
 * reports. A test first sets the gate state (allFuncsOpen, openFuncs, openActs) and the
 * MainScreenHooks callbacks, because the screen consults them while it opens, and then calls
 * OpenHud. From there it acts through button presses, GameEvent calls or elapsed frames, and reads
 * the outcome from widgets, from TakeStandIn (the feature window that was asked for) or from
 * tipAsks (the functions the gate was asked to explain). MoneyTreeTest adds a replaceable money
 * tree record, and ShowcaseTest adds three heroes with a recording model. Much of the state
 * touched here is global, such as settings, frame rate, red notes and jump targets, so tests put
 * it back after use.
 */
#include "features/main/GameMainUI.h"

#include <gtest/gtest.h>

#include <functional>
#include <iterator>
#include <map>
#include <tuple>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "config/mgr/ParamConfigTestUtil.h"
#include "core/app/GameTime.h"
#include "core/events/GameEvent.h"
#include "core/events/schema/LogicEvents.h"
#include "core/events/schema/UIEventsAToH.h"
#include "core/events/schema/UIEventsHToZ.h"
#include "config/schema/Hero.h"
#include "core/util/RedNoteMgr.h"
#include "features/main/AssistFightPage.h"
#include "features/main/MainLevelPage.h"
#include "features/main/MainTestUtil.h"
#include "platform/minigame/MiniGameLib.h"
#include "session/datacenter/FuncOpenTypeList.h"
#include "session/player/GoodsInfo.h"
#include "session/save/ClientSaveData.h"
#include "session/save/SaveRecords.h"
#include "core/services/DEngineUtil.h"
#include "ui/common/RedNoteIcon.h"
#include "ui/common/UIActorWidget.h"
#include "ui/common/UIJumpMgr.h"
#include "ui/framework/UIManager.h"

namespace KyvGame {
namespace {

using ResDef::FuncType;

// Adds nothing to the shared fixture, but ShowcaseTest derives from it, so any set-up placed here
// would run for the showcase tests as well. MoneyTreeTest derives from MainFixture directly and
// would not get it.
class GameMainUITest : public MainUiTest::MainFixture {};

// The left column's entries sit one above the other, each with its name below and the money tree with
// its value above: no two of these labels may share pixels.
TEST_F(GameMainUITest, TheLeftColumnsLabelsDoNotOverlap) {
    GameMainUI* hud = OpenHud();
    ASSERT_NE(hud, nullptr);
    const std::pair<const char*, Engine::Text*> labels[] = {{"function preview name", hud->m_textFunctionPreview.get()},
                                                             {"money tree value", hud->m_textMoneyVal.get()},
                                                             {"money tree name", hud->m_textMoneyTree.get()}};
    struct Box {
        float left, bottom, right, top;
    };
    std::vector<Box> boxes;
    for (const auto& [what, text] : labels) {
        ASSERT_NE(text, nullptr) << what;
        Engine::Vector3 corners[4];
        text->rectTransform()->GetWorldCorners(corners);
        // Corner 0 is taken as the lower left and corner 2 as the upper right, the opposite ends
        // of the rectangle. This describes the label fully only while it is not rotated.
        boxes.push_back({corners[0].x, corners[0].y, corners[2].x, corners[2].y});
    }
    for (size_t i = 0; i < boxes.size(); ++i) {
        // Starting at i + 1 compares each pair once and never a label with itself: three labels
        // give the pairs 0-1, 0-2 and 1-2.
        for (size_t j = i + 1; j < boxes.size(); ++j) {
            const Box& a = boxes[i];
            const Box& b = boxes[j];
            // The comparisons are strict, so labels that merely touch do not count as overlapping.
            // With a spanning 0 to 10 and b spanning 10 to 20 across, b.left < a.right is 10 < 10,
            // which is false.
            const bool overlap = a.left < b.right && b.left < a.right && a.bottom < b.top && b.bottom < a.top;
            EXPECT_FALSE(overlap) << labels[i].first << " over " << labels[j].first;
        }
    }
}

TEST_F(GameMainUITest, ClosedFunctionsGreyAndLockTheirTabsUntilTheyOpen) {
    // Closed before the screen opens, since the loop below expects the locks to be there from the
    // first show, without an event.
    allFuncsOpen = false;
    GameMainUI* hud = OpenHud();
    ASSERT_NE(hud, nullptr);
    ASSERT_NE(hud->LevelPage(), nullptr);
    for (int i = 0; i < GameMainUI::kTabCount; ++i) {
        const auto& tab = hud->TabOf(static_cast<GameMainButton>(i));
        EXPECT_TRUE(ShownSelf(tab.lock.get())) << i;
    }
    openFuncs = {static_cast<int32_t>(FuncType::FUNC_TYPE_HERO), static_cast<int32_t>(FuncType::FUNC_TYPE_BAG_SYSTEM)};
    // Changing openFuncs does not tell the open window anything by itself; this event is what
    // makes it read the gate again. Hero and bag are now in the set and lose their locks, while
    // shop and assist are not and must keep theirs.
    if (auto* e = GameEvent::Get<IFuncOpenLogic>()) e->OnFuncOpenDataChange(std::make_shared<FuncOpenTypeList>());
    EXPECT_FALSE(ShownSelf(hud->TabOf(GameMainButton::BtnHero).lock.get()));
    EXPECT_FALSE(ShownSelf(hud->TabOf(GameMainButton::Bag).lock.get()));
    EXPECT_TRUE(ShownSelf(hud->TabOf(GameMainButton::BtnShop).lock.get()));
    EXPECT_TRUE(ShownSelf(hud->TabOf(GameMainButton::BtnZhuJue).lock.get()));
}

// Presses each tab twice, once with its function open and once with it closed. The second press
// must open no window and must ask for the tip of that tab's own function, which catches a tab
// wired to a wrong gate.
TEST_F(GameMainUITest, EachTabOpensItsFeatureAndAClosedOneAsksTheGateWithItsTip) {
    struct Case {
        GameMainButton tab;
        FuncType func;
        const char* opens;  // the stand-in's target, or "AssistFightPage"
    };
    const Case cases[] = {
        {GameMainButton::BtnShop, FuncType::FUNC_TYPE_MAIN_SHOP, "ShopPage"},
        {GameMainButton::BtnHero, FuncType::FUNC_TYPE_HERO, "HeroMainUI"},
        {GameMainButton::BtnMiJi, FuncType::FUNC_TYPE_FABAO, "FaBaoMainUI"},
        {GameMainButton::BtnZhuJue, FuncType::FUNC_TYPE_ZHUJUE, "AssistFightPage"},
        {GameMainButton::Task, FuncType::FUNC_TYPE_TASK, "MissionUI"},
        {GameMainButton::Bag, FuncType::FUNC_TYPE_BAG_SYSTEM, "BagSystemUI"},
    };
    GameMainUI* hud = OpenHud();
    ASSERT_NE(hud, nullptr);
    for (const Case& c : cases) {
        // The previous round left the gate closed, so it has to be opened again before the first
        // press.
        allFuncsOpen = true;
        Press(hud->TabOf(c.tab).button.get());
        if (std::string(c.opens) == "AssistFightPage") {
            auto* page = Window<AssistFightPage>();
            ASSERT_NE(page, nullptr);
            page->Close();
            Frame();
        } else {
            EXPECT_EQ(TakeStandIn(), c.opens);
        }
        allFuncsOpen = false;
        // Emptied so that the exact comparison below sees the question of this press alone.
        tipAsks.clear();
        Press(hud->TabOf(c.tab).button.get());
        EXPECT_EQ(TakeStandIn(), "");
        EXPECT_EQ(Window<AssistFightPage>(), nullptr);
        EXPECT_EQ(tipAsks, std::vector<int32_t>{static_cast<int32_t>(c.func)});
    }
}

TEST_F(GameMainUITest, JumpPageActsAsATapExceptForTheTreasureTab) {
    GameMainUI* hud = OpenHud();
    ASSERT_NE(hud, nullptr);
    // On this tab a tap opens FaBaoMainUI, as the test above shows, but the same tab requested
    // through ShowMainUI must open nothing. It is tried before the hero tab so that a wrongly
    // opened window is noticed by its own check.
    if (auto* e = GameEvent::Get<ICommUI>()) e->ShowMainUI(GameMainButton::BtnMiJi);
    Frame();
    EXPECT_EQ(TakeStandIn(), "");
    if (auto* e = GameEvent::Get<ICommUI>()) e->ShowMainUI(GameMainButton::BtnHero);
    Frame();
    EXPECT_EQ(TakeStandIn(), "HeroMainUI");
}

TEST_F(GameMainUITest, EveryShowRaisesMainUIShowedAndKeepsOneWindow) {
    int showed = 0;
    EventOwner owner;
    // Registered before the first OpenHud, so that the first show is counted along with the
    // second.
    GameEvent::AddListener(ICommUI_Event::MainUIShowed(), EventListener::Callable(&owner, [&showed] { ++showed; }));
    GameMainUI* first = OpenHud();
    // Opened again without closing. The event has to fire a second time although the window is the
    // same object, so listeners cannot take MainUIShowed as a sign of a newly built screen.
    GameMainUI* second = OpenHud();
    EXPECT_EQ(showed, 2);
    EXPECT_EQ(first, second);
}

TEST_F(GameMainUITest, TheGmButtonOfAPhoneBuildOpensTheConsole) {
    int asked = 0;
    EventOwner owner;
    // The test stops at the event: it counts ShowGmPannel requests and does not look for a console
    // window.
    GameEvent::AddListener(ICommUI_Event::ShowGmPannel(), EventListener::Callable(&owner, [&asked] { ++asked; }));
    GameMainUI* hud = OpenHud();
    ASSERT_NE(hud->m_btnGm.get(), nullptr);
    hud->m_btnGm->onClick.Invoke();
    EXPECT_EQ(asked, 1);
}

// Sample goods 1001, 3103 and 2001 sit on the bag's prop, fragment and material tabs; each is red while new.
TEST_F(GameMainUITest, TheBagDotFollowsNewItemsOfThePropFragmentAndMaterialTabs) {
    GameMainUI* hud = OpenHud();
    ASSERT_NE(hud, nullptr);
    const Engine::Transform* dot = hud->TabOf(GameMainButton::Bag).red.get();
    ASSERT_NE(dot, nullptr);
    auto bag = std::make_unique<net::CSBagData>();
    // The bag is filled by hand and handed to the player in one update. The loop writes at index
    // ItemCnt and then raises it, so the entries land at 0, 1 and 2 and the count ends at 3.
    bag->IsOld = 1;
    const uint32_t items[] = {1001, 3103, 2001};
    for (uint32_t i = 0; i < 3; ++i) {
        net::CSItemData& item = bag->ItemData[static_cast<size_t>(bag->ItemCnt++)];
        // ItemGID names this one stack and is the key used for the new-item marks below, while
        // ItemID names the kind of goods. The second entry, for example, is stack 7001 of goods
        // 3103.
        item.ItemGID = 7000 + i;
        item.ItemID = items[i];
        item.StackCnt = 1;
        item.ItemType = 1;
    }
    Player().UpdateRoleBagData(*bag);
    auto refresh = [] {
        if (auto* e = GameEvent::Get<IBagSystemUI>()) e->OnNewItemStateChange();
    };
    // The starting point: all three items are in the bag but none is marked as new, so owning them
    // must not light the dot.
    refresh();
    EXPECT_FALSE(dot->sceneObject()->activeSelf());
    for (uint32_t i = 0; i < 3; ++i) {
        SCOPED_TRACE(items[i]);
        NewItemSaveDataMgr::Instance().Add(7000 + i);
        refresh();
        EXPECT_TRUE(dot->sceneObject()->activeSelf());
        // The mark is taken off before the next item is tried. If it stayed, the dot would remain
        // lit from the first item and the other two tabs would prove nothing.
        NewItemSaveDataMgr::Instance().Remove(7000 + i);
        refresh();
        EXPECT_FALSE(dot->sceneObject()->activeSelf());
    }
}

// Music off and battle vibration on (both away from their defaults); parameter 535 of the sample
// tables caps the frame rate at 45 outside a mini-game.
TEST_F(GameMainUITest, ShowingTheHudPlaysItsMusicAsTheSettingsSayAndSetsTheFrameRate) {
    SystemSaveData& settings = ClientSaveData::Instance().GetSaveData<SystemSaveData>();
    settings.Set(SystemSaveData::sType::musicOn, 0);
    settings.Set(SystemSaveData::sType::battleVibrateData, 1);
    std::vector<uint32_t> bgm;
    std::vector<bool> mutes, vibrates;
    int volumes = 0;
    // The four hooks only record their calls. They are set before OpenHud because the calls under
    // test happen while the screen is being shown.
    MainScreenHooks::PlayUiBgm = [&](uint32_t id) { bgm.push_back(id); };
    MainScreenHooks::MuteAllBgm = [&](bool mute) { mutes.push_back(mute); };
    MainScreenHooks::SetCloseHurtVibrate = [&](bool v) { vibrates.push_back(v); };
    MainScreenHooks::InitVolume = [&] { ++volumes; };
    const int rate = WukGame::DEngineUtil::GetFrameRate();
    // Differs from the expected 45, so that reading 45 afterwards shows that the screen set the
    // rate itself.
    WukGame::DEngineUtil::SetFrameRate(30);
    GameMainUI* hud = OpenHud();
    // Read before the old rate is put back, as the line after it overwrites what the screen chose.
    const int shownRate = WukGame::DEngineUtil::GetFrameRate();
    // The rate and both settings are restored ahead of the assertions. A failing ASSERT leaves the
    // test at once, and anything restored after it would stay changed for later tests.
    WukGame::DEngineUtil::SetFrameRate(rate);
    settings.Set(SystemSaveData::sType::musicOn, SystemSaveData::kDefaults[1]);
    settings.Set(SystemSaveData::sType::battleVibrateData, SystemSaveData::kDefaults[6]);
    ASSERT_NE(hud, nullptr);
    ASSERT_FALSE(bgm.empty());
    // How many times the settings are applied is left open. What counts is that music, mute,
    // vibration and volume go together, so the four counts must agree, and the last call of each
    // decides the final state.
    ASSERT_EQ(mutes.size(), bgm.size());
    ASSERT_EQ(vibrates.size(), bgm.size());
    EXPECT_EQ(volumes, static_cast<int>(bgm.size()));
    EXPECT_EQ(bgm.back(), 2u);
    // The music setting is stored as "on" while the hook takes "mute", so the stored 0 has to
    // arrive inverted, as true. The vibration setting of 1 arrives as true without inversion.
    EXPECT_TRUE(mutes.back());
    EXPECT_TRUE(vibrates.back());
    EXPECT_EQ(shownRate, 45);
}

// The mini-game build's main screen runs at the rate of parameter 537, not of 535.
TEST_F(GameMainUITest, InTheMiniGameBuildTheHudSetsTheMiniGameFrameRate) {
    // Both parameters get a value, and neither equals the starting rate of 60. A result of 45
    // would mean the ordinary parameter was read, and 60 that no rate was set.
    KyvGame::testing::ScopedFuncParams params({{535, 45.0f}, {537, 24.0f}});
    // Registered before the screen opens, because the rate is chosen during the show. It is
    // unregistered again before the first assertion, so a failure does not leave the mini-game
    // platform in place.
    WebGLMiniGame::MiniGameLib::RegistImp(std::make_unique<WebGLMiniGame::BaseMiniGameImp>());
    const int rate = WukGame::DEngineUtil::GetFrameRate();
    WukGame::DEngineUtil::SetFrameRate(60);
    GameMainUI* hud = OpenHud();
    const int shownRate = WukGame::DEngineUtil::GetFrameRate();
    WukGame::DEngineUtil::SetFrameRate(rate);
    WebGLMiniGame::MiniGameLib::Unregist();
    ASSERT_NE(hud, nullptr);
    EXPECT_EQ(shownRate, 24);
}

TEST_F(GameMainUITest, ShopRedFollowsTheFirstShopAdvertWithoutItsCoolDown) {
    std::vector<std::pair<int32_t, bool>> asked;
    bool canWatch = true;
    MainScreenHooks::IsCanWatchAD = [&](int32_t type, bool coolDown) {
        asked.emplace_back(type, coolDown);
        // The answer does not depend on coolDown, so the badge alone cannot tell which flag was
        // passed. That is why each question is also recorded and the pair (5, false) is looked up
        // below.
        return type == 5 && canWatch;
    };
    GameMainUI* hud = OpenHud();
    ASSERT_NE(hud, nullptr);
    EXPECT_TRUE(RedNoteMgr::Instance().GetRedNoteItem(RedNoteNotify::RedShop)->SelfNote());
    ASSERT_NE(hud->TabBadge(GameMainButton::BtnShop), nullptr);
    EXPECT_TRUE(hud->TabBadge(GameMainButton::BtnShop)->Drawn());
    // Searched for instead of compared with the whole list, since the screen may ask about other
    // adverts too; the advert entry test at the end answers for type 6.
    EXPECT_NE(std::find(asked.begin(), asked.end(), std::make_pair(5, false)), asked.end());
    canWatch = false;
    // The hook refers to canWatch, so its answer has already changed, but the badge goes out only
    // when something makes the screen ask again. A change of the bag data is one such trigger.
    if (auto* e = GameEvent::Get<IActorLogicEvent>()) e->OnMainPlayerBagDataChange();
    EXPECT_FALSE(hud->TabBadge(GameMainButton::BtnShop)->Drawn());
}

TEST_F(GameMainUITest, TabBadgesAreRedDotBadgesFollowingTheirNodes) {
    GameMainUI* hud = OpenHud();
    ASSERT_NE(hud, nullptr);
    // The task badge reads its node's own note; the others count the node's whole subtree.
    const std::tuple<GameMainButton, RedNoteNotify, RedNoteType> tabs[] = {
        {GameMainButton::BtnHero, RedNoteNotify::RedHeroMain, RedNoteType::All},
        {GameMainButton::BtnMiJi, RedNoteNotify::RedFaBao, RedNoteType::All},
        {GameMainButton::BtnZhuJue, RedNoteNotify::RedMainPageZhuZhan, RedNoteType::All},
        {GameMainButton::Task, RedNoteNotify::RedTask, RedNoteType::Note},
        {GameMainButton::BtnShop, RedNoteNotify::RedShop, RedNoteType::All},
    };
    for (const auto& [tab, node, type] : tabs) {
        SCOPED_TRACE(static_cast<int>(node));
        const RedNoteIcon* badge = hud->TabBadge(tab);
        ASSERT_NE(badge, nullptr);
        EXPECT_EQ(badge->Type, type);
        // Compares addresses: the badge must be bound to the very node the manager holds, not to
        // another one with equal content.
        EXPECT_EQ(badge->BoundItem(), RedNoteMgr::Instance().GetRedNoteItem(node).get());
        RedNoteMgr::Instance().GetRedNoteItem(node)->SelfNote(true);
        // Read without running a frame in between, so the badge has to follow its node at once.
        EXPECT_TRUE(badge->Drawn());
        // Besides testing the way back, this leaves the node dark. RedNoteMgr is a singleton, and
        // a note left on would carry over into later checks.
        RedNoteMgr::Instance().GetRedNoteItem(node)->SelfNote(false);
        EXPECT_FALSE(badge->Drawn());
    }
    // The function-preview badge counts the previewed functions below its node.
    ASSERT_NE(hud->m_FunctionPreviewRedIcon.Icon(), nullptr);
    EXPECT_EQ(hud->m_FunctionPreviewRedIcon.Icon()->Type, RedNoteType::All);
    // The bag's dot is set by hand; the badge stays on the empty notify it was made with.
    ASSERT_NE(hud->TabBadge(GameMainButton::Bag), nullptr);
    // This badge counts as drawn although the test has set no note, so Drawn says nothing about
    // new items for the bag tab. The bag dot test therefore reads the active flag of the dot
    // object instead.
    EXPECT_TRUE(hud->TabBadge(GameMainButton::Bag)->Drawn());
    EXPECT_EQ(hud->TabBadge(GameMainButton::Bag)->BoundItem(), RedNoteMgr::Instance().GetRedNoteItem(RedNoteNotify::RNNNone).get());
}

TEST_F(GameMainUITest, ChallengeRoutingOpensTheModeWindowBehindItsGate) {
    using ResDef::ChapterType;
    // The normal chapter type is listed with no window, which pins down that an ordinary level is
    // not routed to a mode window.
    const std::pair<ChapterType, const char*> routes[] = {
        {ChapterType::CHAPTER_TYPE_WORLDBOSS, "WorldBossUI"},   {ChapterType::CHAPTER_TYPE_REPLICA, "ResLevelUI"},
        {ChapterType::CHAPTER_TYPE_CLIMB_TOWER, "ClimbTowerUI"}, {ChapterType::CHAPTER_TYPE_ELITE, "EliteChallengeUI"},
        {ChapterType::CHAPTER_TYPE_DAILY, "DailyChallengeUI"},   {ChapterType::CHAPTER_TYPE_NORMAL, ""},
    };
    OpenHud();
    for (const auto& [type, window] : routes) {
        if (auto* e = GameEvent::Get<ICommUI>()) e->OnShowChallenge(type);
        Frame();
        EXPECT_EQ(TakeStandIn(), window) << static_cast<int>(type);
    }
    // The same world boss request succeeded in the loop above, so only the closed gate can explain
    // that nothing opens now.
    allFuncsOpen = false;
    if (auto* e = GameEvent::Get<ICommUI>()) e->OnShowChallenge(ChapterType::CHAPTER_TYPE_WORLDBOSS);
    Frame();
    EXPECT_EQ(TakeStandIn(), "");
}

// Looks at how the windows are requested instead of only which one. For this the test registers
// its own jump targets, which can see the open style and the parameters.
TEST_F(GameMainUITest, ChallengeRoutingOpensEveryModeWindowFull) {
    using ResDef::ChapterType;
    const std::pair<ChapterType, const char*> routes[] = {
        {ChapterType::CHAPTER_TYPE_WORLDBOSS, "WorldBossUI"},   {ChapterType::CHAPTER_TYPE_REPLICA, "ResLevelUI"},
        {ChapterType::CHAPTER_TYPE_CLIMB_TOWER, "ClimbTowerUI"}, {ChapterType::CHAPTER_TYPE_ELITE, "EliteChallengeUI"},
        {ChapterType::CHAPTER_TYPE_DAILY, "DailyChallengeUI"},
    };
    std::vector<std::pair<std::string, UIJumpOpenStyle>> asked;
    std::vector<uint32_t> resLevelParams;
    for (const auto& [type, window] : routes) {
        const std::string name = window;
        UIJumpTargets::Register(name, [&asked, &resLevelParams, name](std::span<const uint32_t> params, std::function<void()>) {
            // The style is read inside the callback because CurrentStyle describes the jump being
            // carried out, and it is no use asking for it after the event has returned.
            asked.emplace_back(name, UIJumpTargets::CurrentStyle());
            if (name == "ResLevelUI") resLevelParams.assign(params.begin(), params.end());
        });
    }
    OpenHud();
    for (const auto& [type, window] : routes)
        if (auto* e = GameEvent::Get<ICommUI>()) e->OnShowChallenge(type);
    // The targets hold references to the local vectors, so they are removed before the assertions,
    // which may leave the test early.
    for (const auto& [type, window] : routes) UIJumpTargets::Unregister(window);
    // The events were sent without a frame after them, so each request must have been carried out
    // directly. The equal size also keeps the index into routes below within range.
    ASSERT_EQ(asked.size(), std::size(routes));
    for (size_t i = 0; i < asked.size(); ++i) {
        EXPECT_EQ(asked[i].first, routes[i].second);
        EXPECT_EQ(asked[i].second, UIJumpOpenStyle::Full) << asked[i].first;
    }
    EXPECT_EQ(resLevelParams, (std::vector<uint32_t>{0, 0})) << "the first page";
}

// Two different functions belong to the assist tab: FUNC_TYPE_ZHUJUE decides whether it opens,
// while FUNC_TYPE_MAIN_ACTIVITY is the one its button is registered under as fly-in target.
TEST_F(GameMainUITest, TheAssistTabIsGatedBySevenButReceivesTheFlyInOfFive) {
    std::map<int32_t, Engine::Transform*> flyIns;
    MainScreenHooks::AddFuncTransform = [&](int32_t func, Engine::Transform* t) { flyIns[func] = t; };
    allFuncsOpen = false;
    // Only the fly-in function is open. If the tab used it as its gate, the press at the end would
    // open the page; instead the tab must ask about FUNC_TYPE_ZHUJUE.
    openFuncs = {static_cast<int32_t>(FuncType::FUNC_TYPE_MAIN_ACTIVITY)};
    GameMainUI* hud = OpenHud();
    ASSERT_NE(hud, nullptr);
    // Counts distinct functions, as a repeated registration replaces its map entry. This check has
    // to come before the lookup below, because operator[] would add a missing key and change the
    // size.
    EXPECT_EQ(flyIns.size(), 5u);
    EXPECT_EQ(flyIns[static_cast<int32_t>(FuncType::FUNC_TYPE_MAIN_ACTIVITY)], hud->TabOf(GameMainButton::BtnZhuJue).button->transform());
    EXPECT_FALSE(flyIns.contains(static_cast<int32_t>(FuncType::FUNC_TYPE_ZHUJUE)));
    EXPECT_FALSE(flyIns.contains(static_cast<int32_t>(FuncType::FUNC_TYPE_FABAO)));
    Press(hud->TabOf(GameMainButton::BtnZhuJue).button.get());
    EXPECT_EQ(Window<AssistFightPage>(), nullptr);
    EXPECT_EQ(tipAsks, std::vector<int32_t>{static_cast<int32_t>(FuncType::FUNC_TYPE_ZHUJUE)});
}

TEST_F(GameMainUITest, LogoutClosesTheMainScreenAndTheNextShowBuildsAFreshOne) {
    GameMainUI* hud = OpenHud();
    ASSERT_NE(hud, nullptr);
    // Serves as a mark on the old window. A fresh one starts at 2.0, so finding 0 later would mean
    // the old object was shown again; comparing addresses would not settle it, since memory can be
    // reused.
    hud->m_delayTime = 0;
    Mgr().CloseAllWindow(true);
    Frame();
    EXPECT_EQ(Window<GameMainUI>(), nullptr);
    GameMainUI* fresh = OpenHud();
    ASSERT_NE(fresh, nullptr);
    EXPECT_FLOAT_EQ(fresh->m_delayTime, 2.0f);
    ASSERT_NE(fresh->LevelPage(), nullptr);
}

// ---- money tree and showcase

class MoneyTreeTest : public MainUiTest::MainFixture {
protected:
    void SetUp() override {
        MainFixture::SetUp();
        openActs = {81};
        // The hook reads the member on each call, so a test can assign a new tree while the screen
        // is open and then announce it with UpdateMoneyTreeDiamondNum.
        MainScreenHooks::GetMoneyTreeData = [this] { return tree; };
    }
    std::string Value(GameMainUI* hud) { return TextOf(hud->m_textMoneyVal.get()); }
    // Stays empty until a test assigns it, and an empty value is what the hook hands on.
    std::optional<MainScreenHooks::MoneyTreeData> tree;
};

TEST_F(MoneyTreeTest, AFreshHudCountsUpAfterItsLeadIn) {
    // The first number is the progress and the second the part of it just added. Counting
    // therefore starts at 120 - 50 = 70 and ends at 120.
    tree = MainScreenHooks::MoneyTreeData{120, 50, false, false};
    GameMainUI* hud = OpenHud();
    ASSERT_NE(hud, nullptr);
    EXPECT_EQ(Value(hud), "70");
    EXPECT_TRUE(hud->m_playProgressAnim);
    Frames(110, 1.0f / 60.0f);  // 1.83 s: still in the lead-in
    EXPECT_EQ(Value(hud), "70");
    EXPECT_TRUE(Shown(hud->m_tfMoneyTreeEffect1.get()));
    // Together with the 110 frames before, this makes 150 frames or 2.5 s, which is beyond the 2.3
    // s that lead-in and counting take.
    Frames(40, 1.0f / 60.0f);  // past 2.0 s and 0.3 s of counting
    EXPECT_EQ(Value(hud), "120");
    EXPECT_FALSE(hud->m_playProgressAnim);
    EXPECT_FALSE(Shown(hud->m_tfMoneyTreeEffect1.get()));
    // A second rise in the same window shows its value on its first counting frame.
    tree = MainScreenHooks::MoneyTreeData{150, 30, false, false};
    if (auto* e = GameEvent::Get<IWelfareUI>()) e->UpdateMoneyTreeDiamondNum();
    // The event alone does not touch the text. It changes on the next frame, and then straight to
    // 150, because the lead-in has been used up in this window.
    EXPECT_EQ(Value(hud), "120");
    Frame();
    EXPECT_EQ(Value(hud), "150");
}

TEST_F(MoneyTreeTest, AnAddedValueAboveTheProgressCountsFromZeroAndNoneStartsNothing) {
    // The subtraction would give 120 - 200 = -80, so the start is held at 0.
    tree = MainScreenHooks::MoneyTreeData{120, 200, false, false};
    GameMainUI* hud = OpenHud();
    ASSERT_NE(hud, nullptr);
    EXPECT_EQ(Value(hud), "0");
    // The window is closed and given a frame, so that the next case runs in a new window with
    // nothing left of the first animation.
    hud->Close();
    Frame();
    // With nothing added there is nothing to count, so the final value shows at once and no
    // animation starts.
    tree = MainScreenHooks::MoneyTreeData{120, 0, false, false};
    hud = OpenHud();
    ASSERT_NE(hud, nullptr);
    EXPECT_EQ(Value(hud), "120");
    EXPECT_FALSE(hud->m_playProgressAnim);
}

TEST_F(MoneyTreeTest, ABoughtTreeAtItsMaximumHidesTheEntry) {
    // The entry disappears only when both flags are set. The two cases with a single flag guard
    // against hiding it for either reason alone.
    const std::pair<MainScreenHooks::MoneyTreeData, bool> cases[] = {
        {{10, 0, true, true}, false}, {{10, 0, false, true}, true}, {{10, 0, true, false}, true}};
    for (const auto& [data, shown] : cases) {
        tree = data;
        GameMainUI* hud = OpenHud();
        ASSERT_NE(hud, nullptr);
        EXPECT_EQ(ShownSelf(hud->m_btnMoneyTree->sceneObject()), shown);
        hud->Close();
        Frame();
    }
}

// One fighting hero per profession, 1000 + profession, with model 2000 + profession.
class ShowcaseTest : public GameMainUITest {
protected:
    void SetUp() override {
        GameMainUITest::SetUp();
        // Professions count from 1 and the array from 0: profession 2 lies in heroes[1] and gets
        // hero 1002 with model 2002.
        for (uint32_t p = 1; p <= 3; ++p) {
            ResDef::HeroBaseConfig& cfg = heroes[p - 1];
            cfg.HeroID = 1000 + p;
            cfg.ModelID = 2000 + p;
            cfg.ProfessionID = p;
        }
        MainScreenHooks::GetFightHeroByProfession = [this](uint32_t profession) -> std::optional<MainScreenHooks::ShowHero> {
            // Keeps profession - 1 inside the array. Profession 0 would wrap around as an unsigned
            // number, and 4 would read past the end.
            if (profession < 1 || profession > 3) return std::nullopt;
            // Hands out a pointer into the fixture's own array, so the configurations have to stay
            // in place as long as the screen uses them.
            return MainScreenHooks::ShowHero{&heroes[profession - 1], true};
        };
        UIActorWidget::hooks.createActor = [](Engine::Transform* root) -> std::unique_ptr<IUIActorModel> {
            return std::make_unique<ShownModel>(root);
        };
        UIActorWidget::hooks.modelShowType = [](uint32_t) -> std::optional<int32_t> { return 2; };
    }
    void TearDown() override {
        // The widget hooks are static and would otherwise still create the recording model in
        // later tests.
        UIActorWidget::ResetHooks();
        GameMainUITest::TearDown();
    }

    // Keeps only what it was asked to show.
    class ShownModel : public IUIActorModel {
    public:
        explicit ShownModel(Engine::Transform* root) {
            m_model = Engine::SceneObject::Create("Model");
            m_model->transform()->SetParent(root, false);
        }
        bool IsAlive() const override { return true; }
        // Records the request without loading anything. The tests read the id back through
        // GetModelId; the last argument is ignored.
        void UpdateModel(UIActorModelType type, uint32_t id, bool) override { m_info.Set(type, id); }
        void AddFrameAnimator() override {}
        float PlayAnim(const std::string&, bool, bool) override { return 0.0f; }
        void SetAnimeSpeed(float) override {}
        void RefreshModelSortingLayer() override {}
        void SetDummyEffectActive(bool) override {}
        Engine::SceneObject* ModelObject() const override { return m_model; }
        void Destroy() override {}

    private:
        Engine::SceneObject* m_model = nullptr;
    };

    ResDef::HeroBaseConfig heroes[3];
};

TEST_F(ShowcaseTest, ShowcaseFillsOneSlotPerProfessionFirstAndLastDrawnAbove) {
    GameMainUI* hud = OpenHud();
    ASSERT_NE(hud, nullptr);
    ASSERT_EQ(hud->m_showHeroItemList.size(), 4u);  // four slots, three professions in the sample table
    EXPECT_EQ(hud->m_showHeroItemList[0]->HeroId(), 1001u);
    // The first slot has the higher order, 6 against 5 for the two after it, and so is drawn above
    // them.
    EXPECT_EQ(hud->m_showHeroItemList[0]->SortingOrder(), 6);
    EXPECT_EQ(hud->m_showHeroItemList[1]->SortingOrder(), 5);
    EXPECT_EQ(hud->m_showHeroItemList[2]->SortingOrder(), 5);
    // There is no fourth profession to fill this slot; it still exists, and hero id 0 marks it as
    // empty.
    EXPECT_EQ(hud->m_showHeroItemList[3]->HeroId(), 0u);
    ASSERT_NE(hud->m_showHeroItemList[1]->m_actorModel, nullptr);
    EXPECT_EQ(hud->m_showHeroItemList[1]->m_actorModel->GetModelId(), 2002u);
}

TEST_F(ShowcaseTest, AWornSkinShowsItsModelAndASkinChangeRefreshesIt) {
    std::map<uint32_t, uint32_t> worn = {{1002, 5002}};
    UIActorWidget::hooks.skinModelId = [&worn](const ResDef::HeroBaseConfig& hero) -> uint32_t {
        auto it = worn.find(hero.HeroID);
        // Returning 0 means that no skin is worn, and the hero's own model is used: hero 1001
        // shows 2001, while 1002 shows its skin 5002.
        return it == worn.end() ? 0 : it->second;
    };
    GameMainUI* hud = OpenHud();
    ASSERT_NE(hud, nullptr);
    ASSERT_EQ(hud->m_showHeroItemList.size(), 4u);
    EXPECT_EQ(hud->m_showHeroItemList[0]->m_actorModel->GetModelId(), 2001u);
    EXPECT_EQ(hud->m_showHeroItemList[1]->m_actorModel->GetModelId(), 5002u);
    // Moves the skin from one hero to the other, so that a single event has to both put a skin on
    // and take one off. The hook refers to this map and sees the change at once.
    worn = {{1001, 5001}};
    if (auto* e = GameEvent::Get<IHeroUI>()) e->OnHeroSkinDataChange();
    EXPECT_EQ(hud->m_showHeroItemList[0]->m_actorModel->GetModelId(), 5001u);
    EXPECT_EQ(hud->m_showHeroItemList[1]->m_actorModel->GetModelId(), 2002u);
}

TEST_F(GameMainUITest, TheAdvertEntryReappearsOnTheFirstFrameAfterItsCoolDown) {
    openActs = {78};
    bool coolingDown = true;
    // Asked without the cool-down the advert is available from the start; asked with it, only once
    // coolingDown is false. The entry is hidden at first, so it must depend on the question that
    // includes the cool-down.
    MainScreenHooks::IsCanWatchAD = [&](int32_t type, bool coolDown) { return type == 6 && (!coolDown || !coolingDown); };
    GameMainUI* hud = OpenHud();
    ASSERT_NE(hud, nullptr);
    EXPECT_FALSE(ShownSelf(hud->m_btnLimitedWelfareAd->sceneObject()));
    coolingDown = false;
    // No event is raised here. The entry has to notice the end of the cool-down by itself, in its
    // frame update.
    Frame();
    EXPECT_TRUE(ShownSelf(hud->m_btnLimitedWelfareAd->sceneObject()));
}

}  // namespace
}  // namespace KyvGame
