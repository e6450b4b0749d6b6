/*
 * Checks the main level page inside a running HUD: its two columns of entry buttons, the system
 * buttons and their badges, the role header, the target-gift button and the task strips. A test
 * sets the fixture's state (open activities, open functions, named checks, counts) or installs a
 * MainScreenHooks function. It then raises a GameEvent or calls a refresh method directly, and
 * reads back what the widgets show. The order matters: state set before the first Page() or Btn()
 * call is there while the page is built, while later changes are expected to show only after an
 * event or a refresh. The target-gift tests add a fixed clock and a list of gifts that they own.
 */
#include "features/main/MainLevelPage.h"

#include <gtest/gtest.h>

#include <limits>
#include <set>

#include "core/app/CoreClock.h"

#include "core/events/GameEvent.h"
#include "core/events/schema/LogicEvents.h"
#include "core/events/schema/UIEventsAToH.h"
#include "core/events/schema/UIEventsHToZ.h"
#include "core/util/TimeUtil.h"
#include "engine/testing/UiHarness.h"
#include "engine/ui/Layout.h"
#include "features/main/ChallengePage.h"
#include "features/main/GameMainUI.h"
#include "features/main/MainLevelPageBtns.h"
#include "features/main/MainTestUtil.h"
#include "features/main/SelectChapterPage.h"
#include "config/schema/Head.h"
#include "features/main/MainLvPageTaskStrips.h"
#include "protocol/schema/CarnivalGuideTask.h"
#include "protocol/schema/FashionRankGuide.h"
#include "session/datacenter/FuncOpenTypeList.h"

namespace KyvGame {
namespace {

using ResDef::FuncType;

// Adds lookups on top of the main UI fixture and holds no fields of its own. The first lookup
// builds the HUD when none is open, so a test that wants a hook or a count to be seen at build
// time has to set it before calling Page() or Btn().
class MainLevelPageTest : public MainUiTest::MainFixture {
protected:
    // Reuses the open GameMainUI if there is one and opens it otherwise, so repeated calls in one
    // test reach the same page. Returns null when no HUD could be opened, which is why callers
    // assert on the result before going on.
    MainLevelPage* Page() {
        GameMainUI* hud = Window<GameMainUI>() ? Window<GameMainUI>() : OpenHud();
        return hud ? hud->LevelPage() : nullptr;
    }
    // Finds the entry by its function type and casts it to T. Null means no page, no entry under
    // that type, or an entry of another class, so a non-null result checks the key and the class
    // together.
    template <class T>
    T* Btn(FuncType type) {
        MainLevelPage* page = Page();
        return page ? dynamic_cast<T*>(page->BtnOf(type)) : nullptr;
    }
    // Counts the children of the right column whose own active flag is set. A parent that is
    // switched off does not lower the count.
    int ActiveRightChildren(MainLevelPage* page) {
        int n = 0;
        // activeSelf is a bool, so each child adds 1 or 0.
        for (int i = 0; i < page->m_tfMiddleRight->childCount(); ++i) n += page->m_tfMiddleRight->GetChild(i)->sceneObject()->activeSelf();
        return n;
    }
};

// The total is the sum of the columns, 4 + 18 = 22, so adding or removing an entry means changing
// the number here as well. The typed lookups that follow fail both when a key is missing and when
// the entry under it was made with another class.
TEST_F(MainLevelPageTest, BuildsBothColumnsKeyedByDistinctFunctionTypes) {
    MainLevelPage* page = Page();
    ASSERT_NE(page, nullptr);
    // 4 left, 18 right (the two rate-up entries belong to the summon events).
    EXPECT_EQ(page->Buttons().size(), 22u);
    EXPECT_EQ(page->m_tfMiddleLeft->childCount(), 4);
    EXPECT_NE(Btn<MainLvPageTargetGiftBtnMgr>(FuncType::FUNC_TYPE_POPUP_GIFT), nullptr);
    // The common button is the template that entries are made from, so it must not show as an
    // entry itself.
    EXPECT_FALSE(ShownSelf(page->m_itemComBtn.get()));
    // Each entry is of its own kind, whether its behaviour is only its row or more.
    EXPECT_NE(Btn<MainLvRankUIBtn>(FuncType::FUNC_TYPE_RANK), nullptr);
    EXPECT_NE(Btn<MainLvSkillsBookBtn>(FuncType::FUNC_TYPE_SKILL_BOOKS), nullptr);
    EXPECT_NE(Btn<MainLvPageSuperWelfareWheelBtn>(FuncType::FUNC_TYPE_SUPERWELFARE_WHEEL), nullptr);
    EXPECT_NE(Btn<MainLvPageOptionalGiftBtn>(FuncType::FUNC_TYPE_PERSONAL_DIY), nullptr);
    EXPECT_NE(Btn<MainLvPageNoviceOnlineAwardBtn>(FuncType::FUNC_TYPE_NOVICE_ONLINE_REWARD_ACT), nullptr);
    EXPECT_NE(Btn<MainLvPageSevenDayLoginBtn>(FuncType::FUNC_TYPE_SEVENDAY_LOGIN_ACT), nullptr);
    EXPECT_NE(Btn<MainLvPageHeroWelfareMainBtn>(FuncType::FUNC_TYPE_HERO_WELFARE), nullptr);
    EXPECT_NE(Btn<MainLvPageSuperWelfareNewBtn>(FuncType::FUNC_TYPE_SUPER_WELFARE), nullptr);
    EXPECT_NE(Btn<MainLvPageSevenOptionalGiftBtn>(FuncType::FUNC_TYPE_SEVEN_OPTIONAL_GIFT), nullptr);
    EXPECT_NE(Btn<BadgeRecastActBtn>(FuncType::FUNC_TYPE_HUIZHANG_ACT), nullptr);
}

// CheckFuncOpen is never called here, so the button can change only through the page's reaction to
// the welfare event. Activity 82 open with nothing bought shows it, and having bought everything
// hides it while the activity is still open.
TEST_F(MainLevelPageTest, ThePageRechecksTheSevenDayOptionalGiftOnItsDataChange) {
    MainLevelPage* page = Page();
    ASSERT_NE(page, nullptr);
    auto* btn = Btn<MainLvPageSevenOptionalGiftBtn>(FuncType::FUNC_TYPE_SEVEN_OPTIONAL_GIFT);
    ASSERT_NE(btn, nullptr);
    // The page's own accessor and the lookup by function type must give the same object, because
    // the event handler and the column would otherwise work on different buttons.
    EXPECT_EQ(page->SevenOptionalGiftBtn(), btn);
    allFuncsOpen = true;
    openActs = {82};
    checks.clear();
    if (auto* e = GameEvent::Get<IWelfareUI>()) e->UpdateSevenOptionalGiftData();
    EXPECT_TRUE(btn->IsVisible());
    SetCheck(MainCheck::SevenOptionalAllBuy, true);
    if (auto* e = GameEvent::Get<IWelfareUI>()) e->UpdateSevenOptionalGiftData();
    EXPECT_FALSE(btn->IsVisible());
}

TEST_F(MainLevelPageTest, SystemButtonBadgesReadTheirNodesAsTheirRowsSay) {
    MainLevelPage* page = Page();
    ASSERT_NE(page, nullptr);
    // Pairs each badge with the kind its icon must have: the level-pass award alone is All, the
    // other three are Note. The pairs hold pointers into the page, so they are good only while the
    // page lives.
    const std::pair<const MainRedDot*, RedNoteType> badges[] = {
        {&page->m_gameRedNote, RedNoteType::Note},
        {&page->m_youliRedNote, RedNoteType::Note},
        {&page->m_levelPassAwardRedIcon, RedNoteType::All},
        {&page->m_drawCardRedNote, RedNoteType::Note},
    };
    for (const auto& [badge, type] : badges) {
        // Stops here when the badge has no icon, since the next check reads through that pointer.
        ASSERT_NE(badge->Icon(), nullptr);
        EXPECT_EQ(badge->Icon()->Type, type);
    }
}

// Both hooks go in before Page(), because the title is painted while the page is built. The
// expected vector has one element, so a second paint during the build would fail the test as well
// as a missing one.
TEST_F(MainLevelPageTest, TheRankTitleTakesItsRanksColours) {
    ResDef::GuanZhiConfig rank;
    rank.GuanZhiName = "Captain";
    std::vector<std::string> painted;
    // Only id 0 yields a rank, so a paint also proves that the page asked for rank 0 for this
    // player.
    MainScreenHooks::GetGuanZhiConfig = [&rank](uint32_t id) -> const ResDef::GuanZhiConfig* { return id == 0 ? &rank : nullptr; };
    MainScreenHooks::SetOfficerTextColor = [&painted](const ResDef::GuanZhiConfig& cfg, Engine::Text* text) {
        if (text) painted.push_back(cfg.GuanZhiName);
    };
    MainLevelPage* page = Page();
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(painted, std::vector<std::string>{"Captain"});
}

// However many entries show, the right column lays them side by side at their template's width, so
// none covers another's name: all within the view while few show, the first one at its left edge once
// seven or more do (the rest scroll in).
TEST_F(MainLevelPageTest, TheRightColumnsEntriesLieSideBySideAtTheirOwnWidth) {
    using Engine::Testing::Inside;
    using Engine::Testing::Overlap;
    using Engine::Testing::WorldRectOf;
    MainLevelPage* page = Page();
    ASSERT_NE(page, nullptr);
    // The template's own width is the yardstick: entries are made from it, and the layout may
    // neither stretch nor squeeze them.
    const float width = WorldRectOf(page->m_itemComBtn->transform()).width;
    // The visible area is the column's parent. The column itself can grow wider than that and
    // scroll inside it.
    const Engine::Rect view = WorldRectOf(page->m_tfMiddleRight->parent());
    const std::vector<int32_t> acts = {2, 36, 9, 89, 49, 46, 87, 82, 91, 93};
    // Activities pile up, one more each pass, so the column is measured at a growing number of
    // entries. The tenth and last pass also opens every function, which brings in the entries that
    // wait only for their gate.
    for (size_t i = 0; i < acts.size(); ++i) {
        openActs.insert(acts[i]);
        allFuncsOpen = i + 1 == acts.size();
        page->CheckAllFuncOpen();
        page->RefreshSystemOpen();
        // Lays the column out now, so that the rectangles read below belong to this pass and not
        // to the layout before the latest entries appeared.
        Engine::LayoutRebuilder::ForceRebuildLayoutImmediate(Engine::RectTransform::Of(page->m_tfMiddleRight.get()));
        std::vector<Engine::Rect> shown;
        for (int c = 0; c < page->m_tfMiddleRight->childCount(); ++c) {
            Engine::Transform* child = page->m_tfMiddleRight->GetChild(c);
            if (child->sceneObject()->activeSelf()) shown.push_back(WorldRectOf(child));
        }
        // Adds the number of visible entries to each failure message below, since that number
        // decides which rules apply.
        SCOPED_TRACE(shown.size());
        for (size_t a = 0; a < shown.size(); ++a) {
            EXPECT_NEAR(shown[a].width, width, 0.01f) << "entry " << a << " keeps its width";
            // Starting b at a + 1 compares each pair once and never an entry with itself.
            for (size_t b = a + 1; b < shown.size(); ++b) EXPECT_FALSE(Overlap(shown[a], shown[b])) << a << " and " << b;
            if (shown.size() < 7) {
                EXPECT_TRUE(Inside(shown[a], view)) << "entry " << a << " within the view";
            }
        }
        // From seven entries on the row may run past the view on the right, so only its start is
        // checked. It has to line up with the left edge, or the first entries could not be reached
        // by scrolling.
        if (shown.size() >= 7) {
            EXPECT_NEAR(shown.front().xMin(), view.xMin(), 0.5f) << "the first entry starts at the view's left edge";
        }
    }
}

// Seven is the switching point. With 6 active children the column is aligned upper right with
// pivot (1, 0), and with 7 it is aligned upper left with pivot (0, 1). Alignment and pivot have to
// change together, because the pivot decides from which side the column grows.
TEST_F(MainLevelPageTest, TheRightColumnHangsFromTheRightBelowSevenActiveButtons) {
    MainLevelPage* page = Page();
    ASSERT_NE(page, nullptr);
    auto* layout = page->m_tfMiddleRight->sceneObject()->GetComponent<Engine::HorizontalLayoutGroup>();
    ASSERT_NE(layout, nullptr);
    // A lambda and not a stored value, because the page may change the pivot on each pass and it
    // has to be read again.
    auto pivot = [&] { return Engine::RectTransform::Of(page->m_tfMiddleRight.get())->pivot(); };
    // Activities open one by one until seven buttons show.
    const std::vector<int32_t> acts = {2, 36, 9, 89, 49, 46, 87};
    for (size_t i = 0; i < acts.size(); ++i) {
        openActs.insert(acts[i]);
        // The entries are rechecked first and the system state is refreshed after that. The active
        // count is read only once both are done.
        page->CheckAllFuncOpen();
        page->RefreshSystemOpen();
        const int active = ActiveRightChildren(page);
        if (active < 7) {
            EXPECT_EQ(layout->childAlignment(), Engine::TextAnchor::UpperRight) << active;
            EXPECT_EQ(pivot().x, 1);
            EXPECT_EQ(pivot().y, 0);
        } else {
            EXPECT_EQ(layout->childAlignment(), Engine::TextAnchor::UpperLeft) << active;
            EXPECT_EQ(pivot().x, 0);
            EXPECT_EQ(pivot().y, 1);
        }
    }
    // Makes sure the loop really reached the seven-button branch. If fewer entries opened, the
    // checks above would pass without ever testing the left-aligned case.
    EXPECT_GE(ActiveRightChildren(page), 7);
}

// The chapter, the unlocked level and the best time are set before the page exists, so the first
// expectations cover what the build itself writes on the start button.
TEST_F(MainLevelPageTest, TheStartButtonShowsTheFurthestChapterAndItsBestTime) {
    AddChapter(101, 1, 3);
    SetUnlockLevel(10102);
    SetBestTime(10102, 0);
    MainLevelPage* page = Page();
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(TextOf(page->m_textStartLevel.get()), "1.chapter1");
    // A best time of 0 is shown, not hidden.
    EXPECT_EQ(TextOf(page->m_textLevelTime.get()),
              "最高生存时间：" + TimeUtil::GetFormatTime(0, FormatTimeType::ChineseMinSecType, " : "));
    SetBestTime(10102, 75);
    // The new best time is expected on the label after the level data event. The expected text
    // goes through the same formatter as the zero case, so the test fixes the prefix and the value
    // and leaves the formatter's own output open.
    if (auto* e = GameEvent::Get<IActorLogicEvent>()) e->OnMainPlayerLevelDataChange();
    EXPECT_EQ(TextOf(page->m_textLevelTime.get()),
              "最高生存时间：" + TimeUtil::GetFormatTime(75, FormatTimeType::ChineseMinSecType, " : "));
    Press(page->m_btnStartLevel.get());
    EXPECT_NE(Window<SelectChapterPage>(), nullptr);
}

// The page starts at chapter 1, difficulty 1. An id that matches no chapter has to leave both
// values alone, while id 7 finds the added chapter and takes over its number 3 and difficulty 2.
// The failing lookup comes first, so that it is checked against the starting values.
TEST_F(MainLevelPageTest, ASelectedLevelMatchingNoChapterChangesNothing) {
    AddChapter(7, 3, 1).Difficult = 2;
    MainLevelPage* page = Page();
    ASSERT_NE(page, nullptr);
    if (auto* e = GameEvent::Get<ILevelUI>()) e->OnSelectLevel(555);
    EXPECT_EQ(page->SelectChaterNum(), 1);
    EXPECT_EQ(page->SelectDifficultType(), 1);
    if (auto* e = GameEvent::Get<ILevelUI>()) e->OnSelectLevel(7);
    EXPECT_EQ(page->SelectChaterNum(), 3);
    EXPECT_EQ(page->SelectDifficultType(), 2);
}

TEST_F(MainLevelPageTest, TheMorePanelOpensOnItsEventAndItsCloseButtonRaisesTheClose) {
    MainLevelPage* page = Page();
    ASSERT_NE(page, nullptr);
    EXPECT_FALSE(ShownSelf(page->m_tfTopRightH3Node->sceneObject()));
    if (auto* e = GameEvent::Get<ICommUI>()) e->ShowMoreUI(true);
    EXPECT_TRUE(ShownSelf(page->m_tfTopRightH3Node->sceneObject()));
    EXPECT_TRUE(Shown(page->m_imgMoreBg.get()));
    // The close button is not handed any state by the test: pressing it alone must bring the panel
    // back to hidden, and the close button with it.
    Press(page->m_btnCloseMore.get());
    EXPECT_FALSE(ShownSelf(page->m_tfTopRightH3Node->sceneObject()));
    EXPECT_FALSE(Shown(page->m_btnCloseMore.get()));
}

TEST_F(MainLevelPageTest, SystemButtonsOpenTheirWindowsBehindTheirGates) {
    MainLevelPage* page = Page();
    ASSERT_NE(page, nullptr);
    Press(page->m_btnWanFa.get());
    ASSERT_NE(Window<ChallengePage>(), nullptr);
    // The page is closed again because a null ChallengePage at the end of the test is the proof
    // that the gated press opened nothing.
    Window<ChallengePage>()->Close();
    Frame();
    const std::pair<Engine::Button*, const char*> cases[] = {
        {page->m_btnYouLi.get(), "MainTourUI"}, {page->m_btnZhaoMu.get(), "DrawCardMainUI"}, {page->m_btnOfficer.get(), "OfficerUI"}};
    // Each button is pressed and its window name taken before the next press, so that a name can't
    // be credited to the wrong button.
    for (const auto& [button, target] : cases) {
        Press(button);
        EXPECT_EQ(TakeStandIn(), target);
    }
    // With the functions closed the button stays pressable, but it shows its overlay image and
    // drops its red point. A press then asks for the tip of FUNC_TYPE_MAIN_ACTIVITY and opens no
    // page. The exact one-element vector also shows that none of the earlier open presses asked
    // for a tip.
    allFuncsOpen = false;
    page->RefreshSystemOpen();
    EXPECT_TRUE(ShownSelf(page->m_goWanFaImg.get()));
    EXPECT_FALSE(Shown(page->m_tfWanFaRed.get()));
    Press(page->m_btnWanFa.get());
    EXPECT_EQ(Window<ChallengePage>(), nullptr);
    EXPECT_EQ(tipAsks, std::vector<int32_t>{static_cast<int32_t>(FuncType::FUNC_TYPE_MAIN_ACTIVITY)});
}

TEST_F(MainLevelPageTest, TheVipButtonFollowsItsFunctionAndActivity) {
    // The map is keyed by std::string while the count names are string views, and a string view
    // does not convert by itself, hence the explicit construction. The level is set before the
    // page is built.
    counts[std::string(MainCount::VipLevel)] = 3;
    MainLevelPage* page = Page();
    ASSERT_NE(page, nullptr);
    LevelPageRoleInfoUI* role = page->RoleInfo();
    ASSERT_NE(role, nullptr);
    EXPECT_FALSE(ShownSelf(role->m_btnVip->sceneObject()));
    // Opening the activity is not enough by itself: the page picks it up from the activity event
    // that follows. Only the digit is searched for, so the wording around the level can change
    // freely.
    openActs.insert(44);
    if (auto* e = GameEvent::Get<ICommUI>()) e->OnActivityOpenChg();
    EXPECT_TRUE(ShownSelf(role->m_btnVip->sceneObject()));
    EXPECT_NE(TextOf(role->m_textVip.get()).find('3'), std::string::npos);
}

// Two hooks separate the two ways the header can update. A full fill of the head and a change of
// the dot alone both record the dot's state, but only the fill raises the counter, so the pair of
// values tells which path ran.
TEST_F(MainLevelPageTest, TheHeadsRedPointFollowsTheBagThePurseAndTheHeadList) {
    std::vector<bool> points;
    int fills = 0;
    MainScreenHooks::ShowSelfHead = [&](UIWindowBase&, Engine::Transform*, bool redPoint, std::function<void()>) {
        ++fills;
        points.push_back(redPoint);
    };
    MainScreenHooks::SetSelfHeadRedPoint = [&](UIWindowBase&, Engine::Transform*, bool redPoint) { points.push_back(redPoint); };
    MainLevelPage* page = Page();
    ASSERT_NE(page, nullptr);
    ASSERT_NE(page->RoleInfo(), nullptr);
    // Building the page already fills the head, so the record is emptied to leave only what the
    // events below cause.
    points.clear();
    fills = 0;
    // An item that unlocks a head arrives in the bag: the dot lights at once, the head is not refilled.
    SetCheck(MainCheck::HeadRed, true);
    if (auto* e = GameEvent::Get<IActorLogicEvent>()) e->OnMainPlayerBagDataChange();
    EXPECT_EQ(points, std::vector<bool>{true});
    EXPECT_EQ(fills, 0);
    // Spent on something else: the dot goes out with the purse's change.
    SetCheck(MainCheck::HeadRed, false);
    // This event must also reach the light path, which is why fills is still expected to be 1, and
    // not 2, after the head list event below.
    if (auto* e = GameEvent::Get<IActorLogicEvent>()) e->OnMainPlayerCurrencyChange(ResDef::CurrencyType{}, 100, 0);
    EXPECT_EQ(points, (std::vector<bool>{true, false}));
    // The head list changed: the head is filled again with its dot.
    SetCheck(MainCheck::HeadRed, true);
    if (auto* e = GameEvent::Get<IHeadSettingUI>()) e->UpdateHeadInfo();
    EXPECT_EQ(fills, 1);
    EXPECT_EQ(points, (std::vector<bool>{true, false, true}));
}

// The event's list names only FUNC_TYPE_TASK although chat has opened too. The chat ticker must
// appear all the same, so its recheck can't depend on finding chat, or an entry button, in the
// list.
TEST_F(MainLevelPageTest, AFunctionOpeningWithoutAButtonStillRechecksTheChatTicker) {
    // Closed before the page is built, so that the ticker starts hidden and its later appearance
    // can be put down to the event.
    allFuncsOpen = false;
    MainLevelPage* page = Page();
    ASSERT_NE(page, nullptr);
    EXPECT_FALSE(ShownSelf(page->m_itemChatHomeMsg.get()));
    // Opens the two functions one by one while the general switch stays off.
    openFuncs = {static_cast<int32_t>(FuncType::FUNC_TYPE_CHAT), static_cast<int32_t>(FuncType::FUNC_TYPE_TASK)};
    auto list = std::make_shared<FuncOpenTypeList>();
    net::CSFuncOpenEntry entry;
    entry.FuncOpenID = static_cast<int32_t>(FuncType::FUNC_TYPE_TASK);
    list->Add(entry);
    if (auto* e = GameEvent::Get<IFuncOpenLogic>()) e->OnFuncOpenDataChange(list);
    EXPECT_TRUE(ShownSelf(page->m_itemChatHomeMsg.get()));
}

TEST_F(MainLevelPageTest, ReviveGoodsCountZeroWhenThePlayerHasNone) {
    MainLevelPage* page = Page();
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(TextOf(page->m_textFuHuoBi.get()), "0");
}

// ---- entry buttons

TEST_F(MainLevelPageTest, CountdownTextShowsTotalHoursAndEndsTheTickAfterZero) {
    // Hours are not carried over into days: 360000 s is 100 h and prints as 100:00:00. The third
    // case is 360000 + 300 + 3 = 360303 s, giving 100:05:03, and the second shows that each part
    // is padded to two digits.
    EXPECT_EQ(MainLevelBtnTimeText(360000), "100:00:00");
    EXPECT_EQ(MainLevelBtnTimeText(59), "00:00:59");
    EXPECT_EQ(MainLevelBtnTimeText(100 * 3600 + 5 * 60 + 3), "100:05:03");
    auto* btn = Btn<MainLvMailBtn>(FuncType::FUNC_TYPE_MAIL);
    ASSERT_NE(btn, nullptr);
    // The text is written at once, before a frame has passed.
    btn->InitTime(2, "test countdown");
    EXPECT_EQ(TextOf(btn->m_textTime.get()), "00:00:02");
    // Starting again replaces the 2 seconds left with 1, so the next one-second tick already
    // arrives at zero.
    btn->InitTime(1, "test countdown");  // only the time changes
    // 61 frames carry the countdown over one second. It reaches 0 and the label hides, but the
    // timer lives on for one more tick and stops only in the second run of 61 frames. Code that
    // takes a hidden label for a stopped timer would be wrong in between.
    Frames(61);
    EXPECT_FALSE(ShownSelf(btn->m_textTime->sceneObject()));
    EXPECT_TRUE(btn->TimerRunning());
    Frames(61);
    EXPECT_FALSE(btn->TimerRunning());
}

// One row of the visibility table: the state to set up for an entry and whether it must show.
// gateOpen goes into allFuncsOpen, acts replaces the set of open activities, and each name in
// checks is set to true.
struct EntryCase {
    FuncType button;
    std::vector<int32_t> acts;  // open activities
    std::vector<std::string_view> checks;
    bool gateOpen;
    bool visible;
};

TEST_F(MainLevelPageTest, EachEntryShowsByItsOwnRule) {
    // Rows differ in what they need. The holiday entry with activity 59 shows even with the gate
    // closed, while the rank entry depends on the gate. The activity centre stays hidden with 26
    // or 6 alone and shows with 26 and 84 together. The questionnaire needs its config besides
    // activity 18. The pop-up gift entry stays hidden even with the gate open.
    const std::vector<EntryCase> cases = {
        {FuncType::FUNC_TYPE_RANK, {}, {}, true, true},
        {FuncType::FUNC_TYPE_RANK, {}, {}, false, false},
        {FuncType::FUNC_TYPE_FIRST_CHARGE, {2}, {}, true, true},
        {FuncType::FUNC_TYPE_FIRST_CHARGE, {2}, {MainCheck::FirstChargeDone}, true, false},
        {FuncType::FUNC_TYPE_FIRST_CHARGE, {}, {}, true, false},
        {FuncType::FUNC_TYPE_HOLIDAY_ACT, {59}, {}, false, true},
        {FuncType::FUNC_TYPE_HOLIDAY_ACT, {}, {}, true, false},
        {FuncType::FUNC_TYPE_ACT_CENTER, {26}, {}, true, false},
        {FuncType::FUNC_TYPE_ACT_CENTER, {6}, {}, true, false},
        {FuncType::FUNC_TYPE_ACT_CENTER, {26, 84}, {}, true, true},
        {FuncType::FUNC_TYPE_CUSTOM_SEVEN_DAY, {80}, {MainCheck::SevenDayOpenSec}, false, true},
        {FuncType::FUNC_TYPE_CUSTOM_SEVEN_DAY, {21}, {MainCheck::SevenDayOpen}, false, false},
        {FuncType::FUNC_TYPE_ZHAN_LING, {}, {MainCheck::YueKaOpen}, false, true},
        {FuncType::FUNC_TYPE_QUESTIONNAIRE, {18}, {}, true, false},
        {FuncType::FUNC_TYPE_QUESTIONNAIRE, {18}, {MainCheck::QuestionnaireCfg}, true, true},
        {FuncType::FUNC_TYPE_SUPER_WELFARE, {44}, {}, true, true},
        {FuncType::FUNC_TYPE_SEVEN_OPTIONAL_GIFT, {82}, {MainCheck::SevenOptionalAllBuy}, true, false},
        {FuncType::FUNC_TYPE_POPUP_GIFT, {}, {}, true, false},
    };
    MainLevelPage* page = Page();
    ASSERT_NE(page, nullptr);
    for (size_t i = 0; i < cases.size(); ++i) {
        const EntryCase& c = cases[i];
        allFuncsOpen = c.gateOpen;
        // One page serves every case, so functions, activities and checks are all replaced.
        // Anything left over from the case before could show an entry that should be hidden.
        openFuncs.clear();
        // The braces hold two iterators, so the set is built from the range between them. An empty
        // acts list therefore clears the open activities.
        openActs = {c.acts.begin(), c.acts.end()};
        checks.clear();
        for (std::string_view check : c.checks) SetCheck(check, true);
        IMainLevelPageBtn* btn = page->BtnOf(c.button);
        ASSERT_NE(btn, nullptr) << i;
        // The recheck is called on this one button, so the result comes from its own rule without
        // an event or a refresh of the page.
        btn->CheckFuncOpen();
        EXPECT_EQ(dynamic_cast<MainLevelPageBtnBase*>(btn)->IsVisible(), c.visible) << "case " << i;
    }
}

// Like EntryCase, with the unread mail count as further input and the red point as a second
// expected result.
struct HostedEntryCase {
    FuncType entry;
    bool gateOpen;
    std::vector<int32_t> acts;
    std::vector<std::string_view> checks;
    int64_t unreadMail;
    bool visible;
    bool red;
};

// The entries no screen places follow their rows when a host makes them from the page's template.
TEST_F(MainLevelPageTest, AnEntryAHostMakesShowsAndRedsByItsRow) {
    // Visibility and red point are separate results. With the gate closed and 2 unread mails the
    // FUNC_TYPE_MORE entry is hidden and yet red. The phone binding entry without its activity is
    // hidden and not red, although its red check is set.
    const std::vector<HostedEntryCase> cases = {
        {FuncType::FUNC_TYPE_MORE, false, {}, {}, 2, false, true},  // its red point moves while hidden
        {FuncType::FUNC_TYPE_MORE, true, {}, {}, 0, true, false},
        {FuncType::FUNC_TYPE_BIND_PHONE, true, {MainAct::BIND_PHONE}, {MainCheck::BindPhoneRed}, 0, true, true},
        {FuncType::FUNC_TYPE_BIND_PHONE, true, {}, {MainCheck::BindPhoneRed}, 0, false, false},
        {FuncType::FUNC_TYPE_HERO_RECRUIT_ACT, true, {MainAct::HERO_RECRUIT_ACT}, {MainCheck::HeroRecruitRed}, 0, true, true},
        {FuncType::FUNC_TYPE_YOULI, true, {}, {MainCheck::TourAward}, 0, true, true},
        {FuncType::FUNC_TYPE_NOTIFY, false, {}, {}, 0, false, false},
    };
    MainLevelPage* page = Page();
    ASSERT_NE(page, nullptr);
    for (size_t i = 0; i < cases.size(); ++i) {
        const HostedEntryCase& c = cases[i];
        const MainLvEntry* row = MainLvEntries::Find(c.entry);
        ASSERT_NE(row, nullptr) << i;
        // Unplaced means that neither column builds this entry, so the button has to be made here
        // from its row.
        EXPECT_EQ(row->column, MainLvColumn::Unplaced) << i;
        auto* btn = dynamic_cast<MainLvEntryBtn*>(MainLvEntries::Make(*page, *row, page->m_itemComBtn.get(), page->m_tfMiddleRight.get()));
        ASSERT_NE(btn, nullptr) << i;
        allFuncsOpen = c.gateOpen;
        openActs = {c.acts.begin(), c.acts.end()};
        checks.clear();
        for (std::string_view check : c.checks) SetCheck(check, true);
        counts[std::string(MainCount::UnReadMail)] = c.unreadMail;
        // Gives each case the same start. A red point found afterwards must have been set by the
        // recheck, and an entry whose recheck leaves the point alone reads as not red.
        btn->SetRedPoint(false);
        btn->CheckFuncOpen();
        EXPECT_EQ(btn->IsVisible(), c.visible) << "case " << i;
        EXPECT_EQ(btn->RedPointShown(), c.red) << "case " << i;
    }
}

TEST_F(MainLevelPageTest, TreeBadgesCountTheSubtreeAndMostHideTheCount) {
    // Ties an entry to the red-note node its badge must follow, and says whether the badge prints
    // the number of notes or just a dot.
    struct Case {
        FuncType entry;
        RedNoteNotify node;
        bool countShown;
    };
    const Case cases[] = {
        {FuncType::FUNC_TYPE_MAIL, RedNoteNotify::RedMail, false},
        {FuncType::FUNC_TYPE_HUIZHANG_ACT, RedNoteNotify::BadgeRecastAct, false},
        {FuncType::FUNC_TYPE_SUPER_WELFARE, RedNoteNotify::RedSuperWelfare, true},
        {FuncType::FUNC_TYPE_ZHAN_LING, RedNoteNotify::RedZhanLing, true},
    };
    MainLevelPage* page = Page();
    ASSERT_NE(page, nullptr);
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.entry));
        auto* btn = dynamic_cast<MainLevelPageBtnBase*>(page->BtnOf(c.entry));
        ASSERT_NE(btn, nullptr);
        const RedNoteIcon* icon = btn->Badge().Icon();
        ASSERT_NE(icon, nullptr);
        EXPECT_EQ(icon->Type, RedNoteType::All);
        // Compares addresses: the badge has to be bound to the manager's own item for that node. A
        // different item would miss the changes made through the manager.
        EXPECT_EQ(icon->BoundItem(), RedNoteMgr::Instance().GetRedNoteItem(c.node).get());
        EXPECT_EQ(icon->ShowCount(), c.countShown);
    }
}

TEST_F(MainLevelPageTest, TheMailButtonSetsTheMailNodeOnEachMailChange) {
    // The lookup is needed for more than the check: it builds the page, and with it the mail
    // button that reacts to the mail events below.
    ASSERT_NE(Btn<MainLvMailBtn>(FuncType::FUNC_TYPE_MAIL), nullptr);
    auto node = RedNoteMgr::Instance().GetRedNoteItem(RedNoteNotify::RedMail);
    ASSERT_NE(node, nullptr);
    // The count is changed before the event, because the button reads it when the event arrives. 2
    // unread mails set the node's own note and 0 clears it.
    counts[std::string(MainCount::UnReadMail)] = 2;
    GameEvent::Get<IMailUI>()->UpdateMail();
    EXPECT_TRUE(node->SelfNote());
    counts[std::string(MainCount::UnReadMail)] = 0;
    GameEvent::Get<IMailUI>()->UpdateMail();
    EXPECT_FALSE(node->SelfNote());
}

// Walks one button through three states in a fixed order. The point lit by the open wheel is the
// starting value for the closed state, so the steps can't be swapped or split.
TEST_F(MainLevelPageTest, TheWheelKeepsItsPointWhileNeitherWheelNorGiftIsOpen) {
    auto* btn = Btn<MainLvPageSuperWelfareWheelBtn>(FuncType::FUNC_TYPE_SUPERWELFARE_WHEEL);
    ASSERT_NE(btn, nullptr);
    allFuncsOpen = true;
    checks.clear();
    openActs = {MainAct::TURNTABLE};
    SetCheck(MainCheck::TurnTableRed, true);
    btn->CheckFuncOpen();
    EXPECT_TRUE(btn->CurState());
    EXPECT_TRUE(btn->IsVisible());
    EXPECT_TRUE(btn->RedPointShown());
    // Both closed: hidden, and neither the check nor its refresh events move the point.
    openActs.clear();
    // The source of the point goes out here while the point itself is still lit. If the closed
    // button read its source, the point would go out, so finding it lit after the recheck and the
    // event proves that it was left alone.
    SetCheck(MainCheck::TurnTableRed, false);
    btn->CheckFuncOpen();
    EXPECT_FALSE(btn->CurState());
    EXPECT_FALSE(btn->IsVisible());
    GameEvent::Get<IWelfareUI>()->OnSuperWelfareWheelDataUpdate();
    EXPECT_TRUE(btn->RedPointShown());
    // The gift alone shows it again, and the point follows the gift's dot.
    openActs = {MainAct::SUPERWELFARE_GIFT};
    // With the gift open the point is worked out again. The gift's own dot is not set yet, so the
    // point left over from the wheel goes out at this moment.
    btn->CheckFuncOpen();
    EXPECT_TRUE(btn->IsVisible());
    EXPECT_FALSE(btn->RedPointShown());
    SetCheck(MainCheck::SuperWelfareDailyGiftRed, true);
    GameEvent::Get<IWelfareUI>()->UpdateSuperWelfareGift();
    EXPECT_TRUE(btn->RedPointShown());
}

// Lookup by function works only while no two keyed rows share one, since a second row with the
// same function could never be found. Rows with a maker are counted apart and take no part in that
// rule.
TEST_F(MainLevelPageTest, EachEntryRowKeysAFunctionOfItsOwn) {
    std::set<int32_t> seen;
    size_t made = 0;
    // The row is taken by reference, because its address is compared with the one Find returns. A
    // copy would have an address of its own.
    for (const MainLvEntry& row : MainLvEntries::All()) {
        if (!row.maker.empty()) {
            ++made;
            continue;
        }
        // insert reports false in second when the value was already there, so a duplicate function
        // fails here and its number is printed.
        EXPECT_TRUE(seen.insert(static_cast<int32_t>(row.func)).second) << static_cast<int32_t>(row.func);
        EXPECT_EQ(MainLvEntries::Find(row.func), &row);
    }
    EXPECT_EQ(made, 2u);  // the rate-up summon entries
}

TEST_F(MainLevelPageTest, TheSevenDayButtonTakesTheSecondFaceWhenBothEventsRun) {
    auto* btn = Btn<MainLvPageSevenDayBtn>(FuncType::FUNC_TYPE_CUSTOM_SEVEN_DAY);
    ASSERT_NE(btn, nullptr);
    // Activities 21 and 80 are both open and both seven-day checks are set, so either face could
    // be chosen. The name and the red point must then both come from the second one, and the note
    // is written to the RedSeven node that the badge reads.
    openActs = {21, 80};
    SetCheck(MainCheck::SevenDayOpen, true);
    SetCheck(MainCheck::SevenDayOpenSec, true);
    SetCheck(MainCheck::SevenDayShowRedSec, true);
    btn->CheckFuncOpen();
    EXPECT_EQ(TextOf(btn->m_textName.get()), MainUi::Text(21042806));
    EXPECT_TRUE(RedNoteMgr::Instance().GetRedNoteItem(RedNoteNotify::RedSeven)->SelfNote());
    EXPECT_TRUE(btn->Badge().Shown());
}

// Either clause is enough to show the button. With limits of 600 and level 10105, a charge of 599
// at level 10105 hides it, so reaching the level is not enough. A charge of exactly 600 shows it,
// and so does level 10106 with no charge at all.
TEST_F(MainLevelPageTest, TheStoreReviewLevelClauseIsStrictAndTheChargeClauseIsNot) {
    auto* btn = Btn<MainLvPageStoreReviewsActBtn>(FuncType::FUNC_TYPE_STORE_COMMENT_GUIDE);
    ASSERT_NE(btn, nullptr);
    SetCheck(MainCheck::StoreCommentFuncOpen, true);
    MainScreenHooks::GetStoreCommentCfg = [] { return MainScreenHooks::StoreCommentCfg{600, 10105}; };
    SetUnlockLevel(10105);
    Player().TotalRmb = 599;
    // The player's data is edited in place and no event is raised, so the button is rechecked by
    // hand after each change.
    btn->CheckFuncOpen();
    EXPECT_FALSE(btn->IsVisible());
    Player().TotalRmb = 600;
    btn->CheckFuncOpen();
    EXPECT_TRUE(btn->IsVisible());
    Player().TotalRmb = 0;
    SetUnlockLevel(10106);
    btn->CheckFuncOpen();
    EXPECT_TRUE(btn->IsVisible());
}

TEST_F(MainLevelPageTest, ClicksOpenTheirFeatureAndAGatedClickShowsTheTip) {
    auto* pass = Btn<MainLvTongXingZhengBtn>(FuncType::FUNC_TYPE_ZHAN_LING);
    ASSERT_NE(pass, nullptr);
    // With the gate closed the click must open nothing and ask for one tip. The same click with
    // the gate open then leads to the feature's window.
    allFuncsOpen = false;
    pass->OnClick(pass);
    Frame();
    EXPECT_EQ(TakeStandIn(), "");
    EXPECT_EQ(tipAsks, std::vector<int32_t>{621});
    allFuncsOpen = true;
    pass->OnClick(pass);
    Frame();
    EXPECT_EQ(TakeStandIn(), "TongXingZhengMainUI");
    // A questionnaire click without its config does nothing.
    auto* question = Btn<MainLvPageQuestionaireBtn>(FuncType::FUNC_TYPE_QUESTIONNAIRE);
    ASSERT_NE(question, nullptr);
    question->OnClick(question);
    Frame();
    EXPECT_EQ(TakeStandIn(), "");
    // This entry only manages the gift button and is not meant to be clicked itself, so a click on
    // it has to leave one log message.
    auto* holder = Btn<MainLvPageTargetGiftBtnMgr>(FuncType::FUNC_TYPE_POPUP_GIFT);
    holder->OnClick(holder);
    EXPECT_EQ(LogCount("MainLvPageTargetGiftBtnMgr should not be clicked"), 1);
}

// Activity 36 is put in its delay period and its end time is set to 0. A check then shows the
// button, and it hides by itself after a second. A new check shows it once more, so the hiding is
// not final and each check starts another second.
TEST_F(MainLevelPageTest, TheNewServerButtonHidesOneSecondAfterEachCheckInTheDelayPeriod) {
    delayActs = {36};
    MainScreenHooks::GetActivityEndTime = [](int32_t) { return std::optional<int64_t>(0); };
    auto* btn = Btn<MainLvPageNewServerRevelryBtn>(FuncType::FUNC_TYPE_NEW_SERVER_REVELRY);
    ASSERT_NE(btn, nullptr);
    btn->CheckFuncOpen();
    EXPECT_TRUE(btn->IsVisible());
    // 70 frames are a little more than the second after which the button hides.
    Frames(70);
    EXPECT_FALSE(btn->IsVisible());
    btn->CheckFuncOpen();
    EXPECT_TRUE(btn->IsVisible());
}

// ---- target-gift entry

class TargetGiftEntryTest : public MainLevelPageTest {
protected:
    void SetUp() override {
        // The base fixture is set up first, so that the clock and the gift hook installed here
        // come after whatever it sets.
        MainLevelPageTest::SetUp();
        // The server clock stands still: the countdowns run on the frames' game time only, so a busy
        // machine's passing second cannot shift them.
        CoreClock::SetRealtimeSource([] { return 100.0f; });
        TimeUtil::SetServerTime(1000000, 0);
        // The list is put together again on each call from the gifts as they are now, so a test
        // can add, edit or remove gifts without installing the hook again. It hands out plain
        // pointers, and ownership stays with the fixture.
        MainScreenHooks::GetTargetGiftList = [this] {
            std::vector<const net::CSTargetGiftEntry*> list;
            for (const auto& g : gifts) list.push_back(g.get());
            return list;
        };
    }
    // Adds a gift reached at time reach that lasts delay seconds from then. Each gift has its own
    // allocation, so the returned reference and the pointers given to the page stay good when the
    // vector grows. They end when that gift is erased.
    net::CSTargetGiftEntry& Gift(uint32_t id, uint32_t type, uint32_t reach, int32_t delay, uint32_t goods = 0) {
        auto g = std::make_unique<net::CSTargetGiftEntry>();
        g->GiftID = id;
        g->Type = type;
        g->ReachTime = reach;
        g->DelayTime = delay;
        g->GoodID = goods;
        gifts.push_back(std::move(g));
        return *gifts.back();
    }
    void TearDown() override {
        // Takes the fixed clock away again before the base fixture is torn down, so that later
        // tests do not run on a time that stands still.
        CoreClock::SetRealtimeSource({});
        MainLevelPageTest::TearDown();
    }
    // Tells the page that the gifts have changed. Editing the vector alone raises no event, so
    // tests call this or refresh the button directly.
    void Changed() {
        if (auto* e = GameEvent::Get<IWelfareUI>()) e->TargetGiftDataChange();
    }
    std::vector<std::unique_ptr<net::CSTargetGiftEntry>> gifts;
};

TEST_F(TargetGiftEntryTest, TheButtonShowsWhileAGiftShownOnTheMainScreenIsValid) {
    auto* holder = Btn<MainLvPageTargetGiftBtnMgr>(FuncType::FUNC_TYPE_POPUP_GIFT);
    ASSERT_NE(holder, nullptr);
    const int64_t now = TimeUtil::GetServerSeconds();
    // The sample show-logic table shows type 1 on the main screen, not type 2.
    Gift(1, 2, static_cast<uint32_t>(now - 10), 0);
    Changed();
    // The gift button is made only when a gift for the main screen turns up. The type 2 gift is
    // not one, so there is no button yet, not even a hidden one.
    EXPECT_EQ(holder->GiftBtn(), nullptr);
    Gift(2, 1, static_cast<uint32_t>(now - 10), 90);
    Changed();
    ASSERT_NE(holder->GiftBtn(), nullptr);
    EXPECT_TRUE(holder->GiftBtn()->IsVisible());
    // The holder stays hidden even while its gift button shows, so visibility has to be asked of
    // GiftBtn() and not of the holder.
    EXPECT_FALSE(holder->IsVisible());
    // A non-zero buy time marks the gift as bought. With no other gift left for the main screen
    // the button hides, but the object is kept.
    gifts[1]->BuyTime = 5;
    Changed();
    EXPECT_FALSE(holder->GiftBtn()->IsVisible());
}

TEST_F(TargetGiftEntryTest, CountdownOfTheGiftThatRunsOutFirst) {
    const auto now = static_cast<uint32_t>(TimeUtil::GetServerSeconds());
    // Time left is reach plus lifetime minus now. This gift gives -10, below the 90 of the other
    // two, and so it is picked first although it never runs out.
    Gift(1, 1, now - 10, 0);
    Gift(2, 1, now - 10, 100);  // 90 s left
    Gift(3, 1, now, 90);        // 90 s left as well: the earlier one wins
    Changed();
    auto* holder = Btn<MainLvPageTargetGiftBtnMgr>(FuncType::FUNC_TYPE_POPUP_GIFT);
    MainLvPageTargetGiftBtn* btn = holder->GiftBtn();
    ASSERT_NE(btn, nullptr);
    ASSERT_NE(btn->Entry(), nullptr);
    // The unlimited gift counts as running out first (its reach time minus now).
    EXPECT_EQ(btn->Entry()->GiftID, 1u);
    // Erasing destroys the gift that the button's entry points to, so the button is refreshed
    // before its entry is read again. Gifts 2 and 3 then tie at 90 s, and 2 is both reached and
    // listed earlier.
    gifts.erase(gifts.begin());
    btn->RefreshTargetGiftBtn();
    EXPECT_EQ(btn->Entry()->GiftID, 2u);
    btn->RefreshTime();
    EXPECT_EQ(TextOf(btn->m_textTime.get()), "00:01:30");
    // One second of frames takes the 90 seconds down to 89. The server clock stands still, so the
    // step can come only from the button's own timer.
    Frames(61);
    EXPECT_EQ(btn->TimeLeft(), 89);
}

TEST_F(TargetGiftEntryTest, ALifetimeBelowOneHasNoCountdown) {
    const auto now = static_cast<uint32_t>(TimeUtil::GetServerSeconds());
    Gift(1, 1, now - 10, 0);
    Changed();
    auto* holder = Btn<MainLvPageTargetGiftBtnMgr>(FuncType::FUNC_TYPE_POPUP_GIFT);
    ASSERT_NE(holder, nullptr);
    MainLvPageTargetGiftBtn* btn = holder->GiftBtn();
    ASSERT_NE(btn, nullptr);
    // 0 and a negative lifetime are both unlimited; a positive one counts down.
    const struct {
        int32_t delay;
        int32_t left;
        bool timer;
    } cases[] = {{0, std::numeric_limits<int32_t>::max(), false},
                 {-5, std::numeric_limits<int32_t>::max(), false},
                 {100, 90, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.delay);
        // The gift is edited in place, so the hook gives the new lifetime at the next refresh. For
        // 100 the time left is 100 - 10 = 90, while 0 and -5 report the largest int32 value and
        // start no timer.
        gifts[0]->DelayTime = c.delay;
        btn->RefreshTargetGiftBtn();
        EXPECT_EQ(btn->GetNowTime(), c.left);
        btn->RefreshTime();
        EXPECT_EQ(btn->TimerRunning(), c.timer);
    }
    // No gift at all reports 0, which keeps it apart from an unlimited gift with its largest
    // value.
    gifts.clear();
    btn->RefreshTargetGiftBtn();
    EXPECT_EQ(btn->GetNowTime(), 0);
}

TEST_F(TargetGiftEntryTest, TheLatestGiftOfATypeBreaksReachTiesByTheGreaterGoods) {
    const auto now = static_cast<uint32_t>(TimeUtil::GetServerSeconds());
    // The reach time is compared first and the goods id only on a tie. Gifts 1 and 2 tie at now -
    // 5, and goods 30 beats 10. Gift 3 has the greatest goods id, 90, but was reached earlier and
    // loses before goods are looked at.
    Gift(1, 1, now - 5, 0, 10);
    Gift(2, 1, now - 5, 0, 30);
    Gift(3, 1, now - 9, 0, 90);
    const net::CSTargetGiftEntry* latest = TargetGiftRules::GetLastestValidTargetGiftEntryByType(1, now);
    ASSERT_NE(latest, nullptr);
    EXPECT_EQ(latest->GiftID, 2u);
    EXPECT_EQ(TargetGiftRules::FuncTypeOf(0), FuncType::FUNC_TYPE_TARGET_GIFT_LEVEL);
    EXPECT_EQ(TargetGiftRules::FuncTypeOf(10), FuncType::FUNC_TYPE_TARGETGIFT_HERO_QUALITY);
    // Click numbers and gift types are separate numberings: type 10 above maps to the hero quality
    // function, while click 10 belongs to the hero star-up function. A function that is no target
    // gift has no click number, and nullopt says so.
    EXPECT_EQ(TargetGiftRules::WelfareClickOf(FuncType::FUNC_TYPE_TARGETGIFT_HERO_STAR_UP), 10);
    EXPECT_EQ(TargetGiftRules::WelfareClickOf(FuncType::FUNC_TYPE_RANK), std::nullopt);
}

// ---- task strips

TEST_F(MainLevelPageTest, OfficerStripShowsTheClaimableTaskFirstThenTheNextUnstarted) {
    // Three configs, sub-tasks 1 to 3, stand against two records: the first finished and drawn,
    // the second finished but not drawn, and none for the third. That leaves one claimable task
    // and one not yet started.
    std::vector<std::unique_ptr<ResDef::GuanZhiTaskConfig>> cfgs;
    for (uint32_t i = 1; i <= 3; ++i) {
        auto c = std::make_unique<ResDef::GuanZhiTaskConfig>();
        c->TaskID = 7;
        c->TaskSubID = i;
        c->TaskDesc = "task" + std::to_string(i);
        c->MaxProgress = 5;
        cfgs.push_back(std::move(c));
    }
    std::vector<std::unique_ptr<net::CSGuanZhiTaskEntry>> records;
    // Adds a player record for a sub-task. A non-zero drawn means that the reward has been taken.
    auto record = [&](uint32_t sub, int32_t progress, uint8_t drawn) {
        auto r = std::make_unique<net::CSGuanZhiTaskEntry>();
        r->TaskID = 7;
        r->TaskSubID = sub;
        r->Progress = progress;
        r->MaxProgress = 5;
        r->HaveDrawn = drawn;
        records.push_back(std::move(r));
    };
    record(1, 5, 1);
    record(2, 5, 0);
    MainScreenHooks::GetCurTaskingEntryList = [&]() -> std::optional<std::vector<const net::CSGuanZhiTaskEntry*>> {
        std::vector<const net::CSGuanZhiTaskEntry*> list;
        for (const auto& r : records) list.push_back(r.get());
        return list;
    };
    MainScreenHooks::GetGuanZhiTaskConfigList = [&](uint32_t) -> std::optional<std::vector<const ResDef::GuanZhiTaskConfig*>> {
        std::vector<const ResDef::GuanZhiTaskConfig*> list;
        for (const auto& c : cfgs) list.push_back(c.get());
        return list;
    };
    MainScreenHooks::GetGuanZhiTaskConfig = [&](uint32_t, uint32_t sub) -> const ResDef::GuanZhiTaskConfig* {
        // Sub-task ids count from 1 and the vector from 0, so id 2 reads index 1. Ids outside 1 to
        // 3 yield null.
        return sub >= 1 && sub <= cfgs.size() ? cfgs[sub - 1].get() : nullptr;
    };
    MainLevelPage* page = Page();
    ASSERT_NE(page, nullptr);
    MainLvPageOfficerTaskBtn* strip = page->OfficerTask();
    ASSERT_NE(strip, nullptr);
    strip->RefreshTaskInfo();
    EXPECT_TRUE(strip->Visible());
    EXPECT_EQ(TextOf(strip->m_textTaskDes.get()), "task2");
    EXPECT_EQ(TextOf(strip->m_textTaskProgress.get()), "5/5");
    // With its reward drawn, task 2 is no longer claimable and the strip moves on to task 3. That
    // one has no record, so its progress reads as 0 and its maximum of 5 can come only from the
    // config.
    records[1]->HaveDrawn = 1;
    strip->RefreshTaskInfo();
    EXPECT_EQ(TextOf(strip->m_textTaskDes.get()), "task3");
    EXPECT_EQ(TextOf(strip->m_textTaskProgress.get()), "0/5");
}

TEST_F(MainLevelPageTest, OfficerStripStaysHiddenBelowItsOpenLevel) {
    // std::in_place makes an optional that holds an empty list, which is not the same as an
    // optional without a value.
    MainScreenHooks::GetCurTaskingEntryList = [] { return std::optional<std::vector<const net::CSGuanZhiTaskEntry*>>(std::in_place); };
    MainLevelPage* page = Page();
    ASSERT_NE(page, nullptr);
    MainLvPageOfficerTaskBtn* strip = page->OfficerTask();
    ASSERT_NE(strip, nullptr);
    strip->CheckFunOpen();  // level 0 is below the sample open level 5
    EXPECT_FALSE(strip->Visible());
}

// Completion is told by CompleteTime and not by progress: 0 means still running, and the task
// counts as done later with its progress still at 2 of 5.
TEST_F(MainLevelPageTest, BeginnerTaskDoneButNotTakenShowsTheFinishedMarkAndTheRedPoint) {
    net::CSNotifyNewGuidTaskData task;
    task.TaskID = 3;
    task.CurProgress = 2;
    task.CompleteTime = 0;
    net::CSNewGuidTaskCfgEntry cfg;
    cfg.TaskID = 3;
    cfg.TaskName = "beat a level";
    cfg.ProgressMax = 5;
    // The hook returns the address of the local task, so the edits made further down are seen at
    // the next refresh without installing it again.
    MainScreenHooks::GetCurGuideTask = [&] { return &task; };
    MainScreenHooks::GetGuideTaskCfg = [&](uint32_t id) { return id == 3 ? &cfg : nullptr; };
    MainLevelPage* page = Page();
    ASSERT_NE(page, nullptr);
    auto* strip = page->CreateWidget<MainLvPageGuideTaskBtn>("m_tfRoot/TopLayer/m_itemGuideTask");
    ASSERT_NE(strip, nullptr);
    strip->RefreshTaskInfo();
    EXPECT_TRUE(ShownSelf(strip->gameObject()));
    EXPECT_EQ(TextOf(strip->m_textTaskProgress.get()), "<color=#ff815a>2</color>/5");
    // The finished text replaces the progress text when the event arrives, and the award check
    // lights the red point. Both values are set before the event, because the strip reads them
    // while handling it.
    task.CompleteTime = 100;
    SetCheck(MainCheck::GuideTaskAward, true);
    if (auto* e = GameEvent::Get<IGuideTaskUI>()) e->RefreshGuideTaskData();
    EXPECT_TRUE(ShownSelf(strip->m_textFinish->sceneObject()));
    EXPECT_FALSE(ShownSelf(strip->m_textTaskProgress->sceneObject()));
    EXPECT_TRUE(ShownSelf(strip->m_itemGuideTaskRedNode.get()));
    // A task without a config has nothing to show, so the refresh must hide the whole strip and
    // not just its texts.
    MainScreenHooks::GetGuideTaskCfg = [](uint32_t) -> const net::CSNewGuidTaskCfgEntry* { return nullptr; };
    strip->RefreshTaskInfo();
    EXPECT_FALSE(ShownSelf(strip->gameObject()));
}

TEST_F(MainLevelPageTest, TheInviteTipShowsItsButtonsByThePartyStateAndKeepsItsEffectLayers) {
    bool inTeam = true;
    bool invited = false;
    MainScreenHooks::IsInTeam = [&inTeam] { return inTeam; };
    MainScreenHooks::IsShouDaoYaoQing = [&invited] { return invited; };
    MainInviteTipUI* tip = Open<MainInviteTipUI>();
    ASSERT_NE(tip, nullptr);
    EXPECT_EQ(tip->GetWindowType(), UIWindowType::WindowTop);
    EXPECT_TRUE(tip->IsFixedUI());
    EXPECT_NE(tip->m_shouInvitelLayer.get(), nullptr);
    EXPECT_NE(tip->m_invitelLayer.get(), nullptr);
    // Init reads the party state again on each call, so one window can be put through both states:
    // in a team the invite button shows, and invited without a team the other one does. Each state
    // also checks that the opposite button is hidden.
    tip->Init();
    EXPECT_TRUE(ShownSelf(tip->m_btnInvite->sceneObject()));
    EXPECT_FALSE(ShownSelf(tip->m_btnShouInvite->sceneObject()));
    inTeam = false;
    invited = true;
    tip->Init();
    EXPECT_FALSE(ShownSelf(tip->m_btnInvite->sceneObject()));
    EXPECT_TRUE(ShownSelf(tip->m_btnShouInvite->sceneObject()));
    // Both hooks refer to local variables of this test, so they are removed before those variables
    // go out of scope.
    MainScreenHooks::IsInTeam = nullptr;
    MainScreenHooks::IsShouDaoYaoQing = nullptr;
}

}  // namespace
}  // namespace KyvGame
