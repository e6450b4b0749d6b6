// The carnival window: the panel and first day each state opens on, the switch buttons, the sub-task
// rows in their order and states and their scrolling list, the take label of either panel, the
// featured-hero buttons and the box tips.
#include "features/welfare/carnival/SevenDayHappyUI.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/text/TextConfigMgr.h"

#include "engine/ui/RectTransform.h"
#include "features/heroes/book/HeroIllustratedBookPage.h"
#include "features/heroes/screens/HeroMainUI.h"
#include "features/shop/ShopTestFakes.h"
#include "features/welfare/WelfareTestUtil.h"
#include "features/welfare/carnival/SevenDayHappyDataMgr.h"
#include "protocol/schema/Result.h"
#include "session/player/PlayerDataHooks.h"
#include "ui/common/RewardItem.h"

namespace KyvGame::WelfareTest {
namespace {

// Drives the carnival window through the shared carnival data manager and checks what its controls
// show and which requests they send. A test loads configuration with Configure or by hand-filled
// messages, then progress with Push or a message of its own, and only then opens the window, which
// picks its panel and day from that data. The manager is a singleton that outlives a test, so it
// is reset before and after each one. Tests that open the window repeatedly close it and run a
// frame before the next case.
class CarnivalWindowTest : public WelfareFixture {
protected:
    static constexpr uint32_t kSeven = SevenDayHappyUI::SevenActivity;
    static constexpr uint32_t kFourteen = SevenDayHappyUI::FourteenActivity;
    // The base fixture comes first, then the carnival data is emptied, and both activity types are
    // opened for all the tests. Which carnival counts as running in a test therefore depends on
    // the progress it pushes, not on the activities set here.
    void SetUp() override {
        WelfareFixture::SetUp();
        D().ResetForTests();
        SetActivities({Open(SevenDayHappyDataMgr::kSevenActivityType), Open(SevenDayHappyDataMgr::kFourteenActivityType)});
    }
    void TearDown() override {
        // The carnival data goes before the base fixture is taken down, so no configuration or
        // progress is left in the singleton for a later test.
        SevenDayHappyDataMgr::Instance().ResetForTests();
        WelfareFixture::TearDown();
    }
    static SevenDayHappyDataMgr& D() { return SevenDayHappyDataMgr::Instance(); }
    // Fields are filled by position: {1, 3} is sub-task 3 of task 1 with a maximum of 10, {1, 2,
    // 0} has no maximum, and {1, 4, 10, 9} is gift 9. The task must be one of the days passed to
    // Configure, otherwise the sub-task belongs to a task that was not configured.
    struct Sub {
        uint32_t task, sub;
        uint32_t maxProgress = 10;
        uint32_t gift = 0;  // a free gift of one take
    };
    // Tasks on the days given (task id = its day), each with the sub-tasks listed.
    static void Configure(uint32_t id, const std::vector<int32_t>& days, const std::vector<Sub>& subs) {
        auto tasks = std::make_unique<net::CSNotifyCarnivalTaskCfg>();
        tasks->ActivityID = id;
        for (int32_t day : days) {
            // CfgCnt is both the next free slot and, once the loop ends, the count the receiver
            // reads. The index is not checked against the size of CfgList, so the lists given by a
            // test must stay short.
            net::CSCarnivalTaskCfgEntry& e = tasks->CfgList[static_cast<size_t>(tasks->CfgCnt++)];
            e.TaskID = day;
            e.Days = day;
            e.TaskTitle = "task " + std::to_string(day);
        }
        D().Set(id).UpdateTaskCfg(*tasks);
        auto cfg = std::make_unique<net::CSNotifyCarnivalSubTaskCfg>();
        cfg->ActivityID = id;
        for (const Sub& s : subs) {
            net::CSCarnivalSubTaskCfgEntry& e = cfg->CfgList[static_cast<size_t>(cfg->CfgCnt++)];
            e.ActivityID = id;
            e.TaskID = s.task;
            e.TaskSubID = s.sub;
            e.MaxProgress = s.maxProgress;
            e.TaskBootyList.AwardItemCnt = 1;
            e.TaskBootyList.AwardItem[0].AwardItemType = 2;
            e.TaskBootyList.AwardItem[0].AwardItemCnt = 10;
            // A plain goal ends here with its gift fields at their defaults. For a gift the task
            // reward is copied into the gift reward as well, so both lists hold the same single
            // award of 10.
            if (s.gift == 0) continue;
            e.GiftID = s.gift;
            e.TaskBootyList.CopyTo(e.GiftBootyList);
            e.LimitCnt = 1;
            e.ShopType = static_cast<int32_t>(SevenDayHappyShopType::Free);
        }
        D().Set(id).UpdateSubTaskCfg(*cfg);
    }
    // Filled by position too: {1, 3, 12, 5, 0} is sub-task 3 of task 1 with progress 12, finished
    // at time 5 and not yet drawn. A completion time of 0 means unfinished, and the gift id stays
    // 0 for goals.
    struct Progress {
        uint32_t task, sub;
        int32_t value;
        uint32_t complete;
        uint8_t drawn;
        uint32_t gift = 0;
    };
    // The current day is passed on as given, even past the configured days; one case below sends
    // day 9 with tasks on days 1 to 3 only.
    struct Carnival {
        uint32_t id;
        uint32_t curDay;
        std::vector<Progress> tasks;
    };
    // One full progress push of these carnivals, in this order, both running now.
    static void Push(const std::vector<Carnival>& carnivals) {
        auto data = std::make_unique<net::CSNotifyCarnivalTaskData>();
        // The push is marked as the full list. After a reset, a carnival that is left out has no
        // entry at all, and this is how the cases below make the window see a single carnival.
        data->FullList = 1;
        for (const Carnival& c : carnivals) {
            net::CSCarnivalEntry& e = data->CarnivalList[static_cast<size_t>(data->CarnivalCnt++)];
            e.ActivityID = c.id;
            e.ActDayIdx = c.curDay;
            // The span runs from 100 before the test clock's time to 100 after it, so the carnival
            // has begun and its countdown has not run out while the window is open.
            e.ActOpenTime = static_cast<uint32_t>(kNow - 100);
            e.ActEndTime = static_cast<uint32_t>(kNow + 100);
            for (const Progress& p : c.tasks) {
                net::CSCarnivalTaskDataEntry& t = e.TaskList[static_cast<size_t>(e.TaskCnt++)];
                t.TaskID = p.task;
                t.TaskSubID = p.sub;
                t.Progress = p.value;
                t.CompleteTime = p.complete;
                t.HaveDrawn = p.drawn;
                t.GiftID = p.gift;
            }
        }
        D().UpdateCarnivalTaskData(*data);
    }
    // A finished, undrawn goal: its day is a red day once the current day reaches it.
    static Progress Finished(uint32_t task) { return {task, 1, 10, 5, 0}; }
    static std::string Text(int32_t id) { return TextConfigMgr::Instance().GetText(id); }
    // The name of the template node a control was bound to.
    static std::string NameOf(const Engine::SceneObject* node) { return node ? node->name() : "(none)"; }
    // A component has no name of its own here, so the name of the scene object it sits on is
    // returned. A null component, or one without an object, gives "(none)", so a control that
    // failed to bind shows up as a readable mismatch.
    static std::string NameOf(const Engine::Component* c) { return c && c->sceneObject() ? c->sceneObject()->name() : "(none)"; }
    // The hero the picture-book page was asked to show.
    static uint32_t JumpedHero(HeroMainUI& ui) {
        // Without a switch manager or without the book page the result is 0, which equals neither
        // featured hero, so a page that never opened fails the comparison.
        auto* book = ui.SwitchMgr() ? ui.SwitchMgr()->GetChildPage<HeroIllustratedBookPage>() : nullptr;
        return book ? book->JumpedHeroId() : 0;
    }
};

TEST_F(CarnivalWindowTest, EachPanelsFeaturedHeroButtonShowsItsHeroInThePictureBook) {
    struct Case {
        uint32_t activity;
        uint32_t hero;
    };
    for (const Case& c : {Case{SevenDayHappyUI::SevenActivity, SevenDayHappyUI::kFeaturedHero},
                          Case{SevenDayHappyUI::FourteenActivity, SevenDayHappyUI::kFeaturedHeroSec}}) {
        SCOPED_TRACE(c.activity);
        SevenDayHappyUI* ui = ShopFixture::Open<SevenDayHappyUI>();
        ASSERT_NE(ui, nullptr);
        Engine::Button* btn = ui->Panel(c.activity).m_btnShowHero.get();
        ASSERT_NE(btn, nullptr);
        // The click is raised on the button itself, so the check works for either panel, whether
        // or not it is the one on display.
        btn->onClick.Invoke();
        Frames(2);
        HeroMainUI* hero = Window<HeroMainUI>();
        ASSERT_NE(hero, nullptr);
        EXPECT_EQ(hero->CurPageType(), static_cast<HeroSubType>(SevenDayHappyUI::kHeroPageIllustratedBook));
        EXPECT_EQ(JumpedHero(*hero), c.hero);
        // The hero window is closed as well as the carnival window. If it stayed open, the second
        // case could find the first case's window and read hero 4005 where it expects 3006.
        hero->Close();
        ui->Close();
        Frame();
    }
}

TEST_F(CarnivalWindowTest, EachPanelHasAHiddenBoxTipThatListsABoxAtItsBarPlace) {
    SevenDayHappyUI* ui = ShopFixture::Open<SevenDayHappyUI>();
    ASSERT_NE(ui, nullptr);
    // The bubble is tested on its own: no boxes are configured, and the list and position are
    // handed to it directly.
    SevenDayHappyBoxTip* tip = ui->Panel(SevenDayHappyUI::SevenActivity).boxTip;
    ASSERT_NE(tip, nullptr);
    ASSERT_NE(ui->Panel(SevenDayHappyUI::FourteenActivity).boxTip, nullptr);
    EXPECT_FALSE(Shown(tip->gameObject()));

    net::CSBootyAwardList list;
    list.AwardItemCnt = 2;
    for (int i = 0; i < 2; ++i) {
        list.AwardItem[static_cast<size_t>(i)].AwardItemType = 2;
        // The two awards are 10 and 20, different on purpose for the text check: "20" in the
        // second reward can come only from the second award.
        list.AwardItem[static_cast<size_t>(i)].AwardItemCnt = 10 * (i + 1);
    }
    tip->SetValue(&list, 2);
    ASSERT_EQ(tip->Rewards().size(), 2u);
    EXPECT_EQ(TextOf(tip->Rewards()[1]->m_textNum.get()), "20");
    // The arrow is held as a plain transform, while the anchored position belongs to the rect
    // transform, hence the cast. Position 2 reads kArrowX[2], which is 29.
    auto* arrow = dynamic_cast<Engine::RectTransform*>(tip->m_imgArrow.get());
    ASSERT_NE(arrow, nullptr);
    EXPECT_FLOAT_EQ(arrow->anchoredPosition().x, 29);
    // Past the sixth box the arrow keeps its last place.
    tip->SetValue(&list, 7);
    EXPECT_FLOAT_EQ(arrow->anchoredPosition().x, 29);
    // A null list is accepted and leaves the bubble as it was: the two rewards from the calls
    // before are still there.
    tip->SetValue(nullptr, 0);
    EXPECT_EQ(tip->Rewards().size(), 2u);

    tip->Show(true);
    // The hide handler is called directly, with the bubble open. It must close the bubble itself,
    // or the bubble would still be open when the window is shown again.
    ui->OnHidden();
    EXPECT_FALSE(Shown(tip->gameObject()));
    ui->Close();
    Frame();
}

// The fourteen-day panel's rows come from its own row template and its count boxes bind their own
// marks and threshold text, in the window's real template.
TEST_F(CarnivalWindowTest, TheFourteenDayPanelsRowsAndBoxesUseTheirOwnNodes) {
    Configure(kSeven, {1}, {{1, 1}});
    // The fourteen-day carnival gets two sub-tasks and the seven-day one a single sub-task, so the
    // row count of 2 checked below also tells that the panel read its own set.
    Configure(kFourteen, {1}, {{1, 1}, {1, 2}});
    auto counts = std::make_unique<net::CSNotifyCarnivalTaskCntAwardCfg>();
    counts->ActivityID = kFourteen;
    for (int32_t cnt : {2, 4, 6}) {
        net::CSCarnivalTaskCntAwardEntry& e = counts->CfgList[static_cast<size_t>(counts->CfgCnt++)];
        e.TaskCnt = cnt;
        e.BootyList.AwardItemCnt = 1;
        e.BootyList.AwardItem[0].AwardItemType = 2;
        e.BootyList.AwardItem[0].AwardItemCnt = 10 * cnt;
    }
    D().Set(kFourteen).UpdateTaskAwardCfg(*counts);
    // This message is filled by hand because Push carries neither the number of finished goals nor
    // the records of drawn boxes, and the states of the boxes depend on both.
    auto data = std::make_unique<net::CSNotifyCarnivalTaskData>();
    data->FullList = 1;
    for (uint32_t id : {kSeven, kFourteen}) {
        net::CSCarnivalEntry& e = data->CarnivalList[static_cast<size_t>(data->CarnivalCnt++)];
        e.ActivityID = id;
        e.ActDayIdx = 1;
        e.ActOpenTime = static_cast<uint32_t>(kNow - 100);
        e.ActEndTime = static_cast<uint32_t>(kNow + 100);
        if (id != kFourteen) continue;
        // Four goals done: the box of 2 is drawn, the box of 4 waits, the box of 6 is not reached.
        e.TaskProgressCnt = 4;
        // Both lines write the same record, as the count is raised only in the second one. Raising
        // it here would put the threshold and the drawn flag into different records.
        e.AwardRecord[e.AwardCnt].TaskCnt = 2;
        e.AwardRecord[e.AwardCnt++].HaveDrawn = 1;
    }
    D().UpdateCarnivalTaskData(*data);
    SevenDayHappyUI* ui = ShopFixture::Open<SevenDayHappyUI>();
    ASSERT_NE(ui, nullptr);
    SevenDayHappyPanel& sec = ui->Panel(kFourteen);
    ASSERT_TRUE(Shown(sec.root.get()));

    ASSERT_NE(ui->m_itemFourteenDay.get(), nullptr);
    EXPECT_EQ(NameOf(ui->m_itemFourteenDay.get()), "m_itemFourteenDay");
    EXPECT_EQ(sec.m_itemSevenDay.get(), ui->m_itemFourteenDay.get());
    EXPECT_FALSE(Shown(ui->m_itemFourteenDay.get())) << "the template itself stays hidden";
    ASSERT_EQ(sec.rows.size(), 2u);
    for (SevenDayHappyUITaskItem* row : sec.rows) {
        // Both panels come from the same row class, so the parent's name is what proves that the
        // rows were created under the fourteen-day list.
        EXPECT_EQ(NameOf(row->gameObject()->transform()->parent()), "m_tfItemNodeSec");
        EXPECT_NE(row->m_btnGoTo.get(), nullptr);
    }

    ASSERT_EQ(sec.boxes.size(), 3u);
    for (SevenDayHappyUITaskRewardItem* box : sec.boxes) {
        EXPECT_EQ(NameOf(box->m_imgGot.get()), "m_imgGotSec");
        EXPECT_EQ(NameOf(box->m_goGet.get()), "m_goGetSec");
        EXPECT_EQ(NameOf(box->m_textNum.get()), "m_textNumSec");
        EXPECT_EQ(NameOf(box->m_tfEffectRoot.get()), "m_tfEffectRootSec");
    }
    EXPECT_EQ(TextOf(sec.boxes[1]->m_textNum.get()), "4");
    // With 4 goals done, the drawn box of 2 shows only its got mark, the box of 4 is reached and
    // undrawn and shows only its get mark, and the box of 6 shows neither.
    EXPECT_TRUE(Shown(sec.boxes[0]->m_imgGot.get()));
    EXPECT_FALSE(Shown(sec.boxes[0]->m_goGet.get()));
    EXPECT_FALSE(Shown(sec.boxes[1]->m_imgGot.get()));
    EXPECT_TRUE(Shown(sec.boxes[1]->m_goGet.get()));
    EXPECT_FALSE(Shown(sec.boxes[2]->m_imgGot.get()));
    EXPECT_FALSE(Shown(sec.boxes[2]->m_goGet.get()));
    EXPECT_EQ(TextOf(sec.m_textActiveNum.get()), "4");

    // The seven-day panel keeps the plain names.
    EXPECT_EQ(NameOf(sec.m_itemBox.get()), "m_itemBoxSec");
    EXPECT_EQ(NameOf(ui->Panel(kSeven).m_itemSevenDay.get()), "m_itemSevenDay");
    EXPECT_EQ(NameOf(ui->Panel(kSeven).m_itemBox.get()), "m_itemBox");
    ui->Close();
    Frame();
}

TEST_F(CarnivalWindowTest, EachStateOpensItsPanelOnItsFirstDay) {
    // Here sevenShown is the panel on display and activity is what CurActivityID reports. They are
    // separate fields because the two can differ: with both carnivals running and a red day only
    // in the seven-day one, the seven-day panel is shown while the window still names 21002.
    struct Case {
        const char* name;
        std::vector<Carnival> carnivals;
        bool sevenShown;
        int32_t day;
        uint32_t activity;
        bool switches;
    };
    const Case cases[] = {
        {"one seven-day carnival: its first red day", {{kSeven, 3, {Finished(2)}}}, true, 2, kSeven, false},
        // The window names the seven-day carnival here; the day still comes from the fourteen-day set.
        {"only the fourteen-day carnival: its first red day", {{kFourteen, 5, {Finished(3)}}}, false, 3, kSeven, false},
        {"only the fourteen-day carnival, no red day: its current day", {{kFourteen, 5, {}}}, false, 5, kSeven, false},
        {"both, no red day: the fourteen-day current day, at most 7", {{kSeven, 2, {}}, {kFourteen, 9, {}}}, false, 7, kFourteen, true},
        {"both, a red day only in the seven-day one", {{kSeven, 3, {Finished(2)}}, {kFourteen, 3, {}}}, true, 2, kFourteen, true},
        {"both, a red day in the fourteen-day one", {{kSeven, 3, {Finished(1)}}, {kFourteen, 3, {Finished(3)}}}, false, 3, kFourteen, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The reset drops the configuration along with the progress, so both carnivals are
        // configured again for each case. Tasks exist only on days 1 to 3, yet cases expect day 5
        // or 7: the opening day may be one without tasks.
        D().ResetForTests();
        for (uint32_t id : {kSeven, kFourteen}) Configure(id, {1, 2, 3}, {{1, 1}, {2, 1}, {3, 1}});
        Push(c.carnivals);
        SevenDayHappyUI* ui = ShopFixture::Open<SevenDayHappyUI>();
        ASSERT_NE(ui, nullptr);
        SevenDayHappyPanel& shown = ui->Panel(c.sevenShown ? kSeven : kFourteen);
        EXPECT_TRUE(Shown(shown.root.get()));
        EXPECT_FALSE(Shown(ui->Panel(c.sevenShown ? kFourteen : kSeven).root.get()));
        EXPECT_EQ(shown.curSelectDay, c.day);
        EXPECT_EQ(ui->CurActivityID(), c.activity);
        EXPECT_EQ(Shown(ui->m_btnNormal.get()), c.switches);
        EXPECT_EQ(Shown(ui->m_btnHard.get()), c.switches);
        ui->Close();
        Frame();
    }
}

TEST_F(CarnivalWindowTest, TheRedDayOfTheFirstPanelSelectsItsRedTaskAndTheSwitchesLandOnDayOne) {
    Configure(kSeven, {1, 2, 3}, {{1, 1}, {2, 1}, {3, 1}});
    // Day 3 of the fourteen-day carnival holds two tasks; the second has the red dot.
    auto more = std::make_unique<net::CSNotifyCarnivalTaskCfg>();
    more->ActivityID = kFourteen;
    // Task ids equal their days in Configure, which cannot put two tasks on one day. Here tasks 3
    // and 4 share day 3, so choosing the red task differs from choosing the first one.
    for (auto [task, day] : {std::pair{1, 1}, {2, 2}, {3, 3}, {4, 3}}) {
        net::CSCarnivalTaskCfgEntry& e = more->CfgList[static_cast<size_t>(more->CfgCnt++)];
        e.TaskID = task;
        e.Days = day;
    }
    D().Set(kFourteen).UpdateTaskCfg(*more);
    auto subs = std::make_unique<net::CSNotifyCarnivalSubTaskCfg>();
    subs->ActivityID = kFourteen;
    for (uint32_t task : {1u, 2u, 3u, 4u}) {
        net::CSCarnivalSubTaskCfgEntry& e = subs->CfgList[static_cast<size_t>(subs->CfgCnt++)];
        e.ActivityID = kFourteen;
        e.TaskID = task;
        e.TaskSubID = 1;
    }
    D().Set(kFourteen).UpdateSubTaskCfg(*subs);
    // Both carnivals have a red day, so the fourteen-day panel opens. Its finished goal belongs to
    // task 4, which gives day 3, and on that day the second tab rather than the first.
    Push({{kSeven, 3, {Finished(1)}}, {kFourteen, 3, {Finished(4)}}});
    SevenDayHappyUI* ui = ShopFixture::Open<SevenDayHappyUI>();
    ASSERT_NE(ui, nullptr);
    SevenDayHappyPanel& sec = ui->Panel(kFourteen);
    ASSERT_NE(ui->m_itemFourteenDay.get(), nullptr);
    EXPECT_EQ(sec.curSelectDay, 3);
    EXPECT_EQ(sec.curSelectTaskID, 4);
    ASSERT_EQ(sec.tabs.size(), 2u);
    EXPECT_TRUE(sec.tabs[1]->IsSelect());
    // Both notes show their own carnival's flag.
    EXPECT_TRUE(Shown(ui->m_goRedNoteNormal.get()));
    EXPECT_TRUE(Shown(ui->m_goRedNoteHard.get()));

    Press(ui->m_btnNormal.get());
    EXPECT_TRUE(Shown(ui->Panel(kSeven).root.get()));
    EXPECT_FALSE(Shown(sec.root.get()));
    EXPECT_EQ(ui->Panel(kSeven).curSelectDay, 1);
    // At opening the window named the fourteen-day carnival; pressing the switch moves that name
    // together with the visible panel.
    EXPECT_EQ(ui->CurActivityID(), kSeven);
    Press(ui->m_btnHard.get());
    EXPECT_TRUE(Shown(sec.root.get()));
    // Day 3 still holds the unclaimed goal, so landing on day 1 shows that a switch does not look
    // for a red day. The seven-day switch above cannot show this, since its red day is day 1 as
    // well.
    EXPECT_EQ(sec.curSelectDay, 1);
    EXPECT_EQ(sec.curSelectTaskID, 1) << "a new day selects its first task";
    // A day after the current day is refused with its tip.
    ui->OnClickDayItem(sec, 5);
    // Day 5 lies past the current day 3, so the click only adds the tip and the selection stays
    // where it was.
    EXPECT_EQ(Tips().back(), Text(SevenDayHappyUI::kTextDayLocked));
    EXPECT_EQ(sec.curSelectDay, 1);
    ui->Close();
    Frame();
}

// A count-award configuration that arrives while the window is open changes no box until the window
// is reopened or switched: the boxes go on with the rewards they show when progress comes in.
TEST_F(CarnivalWindowTest, CountBoxesKeepTheirRewardsWhenANewCountConfigurationArrivesWhileOpen) {
    // Each pair is a threshold and the amount of its reward: {3, 33} is a box reached at 3 goals
    // that gives 33.
    const auto awards = [](const std::vector<std::pair<int32_t, int32_t>>& boxes) {
        auto cfg = std::make_unique<net::CSNotifyCarnivalTaskCntAwardCfg>();
        cfg->ActivityID = kSeven;
        for (auto [cnt, gold] : boxes) {
            net::CSCarnivalTaskCntAwardEntry& e = cfg->CfgList[static_cast<size_t>(cfg->CfgCnt++)];
            e.TaskCnt = cnt;
            e.BootyList.AwardItemCnt = 1;
            e.BootyList.AwardItem[0].AwardItemType = 2;
            e.BootyList.AwardItem[0].AwardItemCnt = gold;
        }
        return cfg;
    };
    Configure(kSeven, {1, 2, 3}, {{1, 1}, {2, 1}, {3, 1}});
    D().Set(kSeven).UpdateTaskAwardCfg(*awards({{1, 11}, {3, 33}}));
    Push({{kSeven, 3, {Finished(1)}}});
    SevenDayHappyUI* ui = ShopFixture::Open<SevenDayHappyUI>();
    ASSERT_NE(ui, nullptr);
    SevenDayHappyPanel& seven = ui->Panel(kSeven);
    ASSERT_EQ(seven.boxes.size(), 2u);

    // The second configuration shares no threshold with the first and has three boxes instead of
    // two, so a box rebuilt from it would show in the count, the threshold or the amount.
    D().Set(kSeven).UpdateTaskAwardCfg(*awards({{2, 22}, {4, 44}, {6, 66}}));
    if (auto* e = GameEvent::Get<IWelfareUI>()) e->OnSevenDayTaskCntAwardCfgChange();
    auto data = std::make_unique<net::CSNotifyCarnivalTaskData>();
    data->FullList = 1;
    net::CSCarnivalEntry& entry = data->CarnivalList[static_cast<size_t>(data->CarnivalCnt++)];
    entry.ActivityID = kSeven;
    entry.ActDayIdx = 3;
    entry.ActOpenTime = static_cast<uint32_t>(kNow - 100);
    entry.ActEndTime = static_cast<uint32_t>(kNow + 100);
    // Three finished goals reach the kept box of 3. Measured by the new thresholds, the second box
    // would need 4 and would not be complete, so the check tells the two configurations apart.
    entry.TaskProgressCnt = 3;
    D().UpdateCarnivalTaskData(*data);
    if (auto* e = GameEvent::Get<IWelfareUI>()) e->OnSevenDayDataChange();
    ASSERT_EQ(seven.boxes.size(), 2u);
    EXPECT_EQ(seven.boxes[0]->TaskCnt(), 1);
    EXPECT_EQ(seven.boxes[1]->TaskCnt(), 3);
    EXPECT_TRUE(seven.boxes[1]->IsComplete());
    ASSERT_NE(seven.boxes[1]->Icon(), nullptr);
    // The amount must be 33 from the first configuration; 44 would mean the open box had taken
    // over the new one.
    EXPECT_EQ(seven.boxes[1]->Icon()->Data().Num, 33);
    ui->Close();
    Frame();
}

TEST_F(CarnivalWindowTest, RowsRunGiftsClaimableInProgressDrawnAndShowTheirState) {
    Configure(kSeven, {1}, {{1, 1}, {1, 2, 0}, {1, 3}, {1, 4, 10, 9}});
    // Sub-task 1 is finished and drawn, 2 is under way at 3, 3 is finished with 12 of 10 and
    // undrawn, and 4 is the gift with nothing taken yet. The expected order is the reverse of the
    // configured one, so rows left unsorted would fail.
    Push({{kSeven, 1, {{1, 1, 10, 5, 1}, {1, 2, 3, 0, 0}, {1, 3, 12, 5, 0}, {1, 4, 0, 0, 0, 9}}}});
    SevenDayHappyUI* ui = ShopFixture::Open<SevenDayHappyUI>();
    ASSERT_NE(ui, nullptr);
    SevenDayHappyPanel& p = ui->Panel(kSeven);
    ASSERT_EQ(p.rows.size(), 4u);
    std::vector<uint32_t> order;
    for (SevenDayHappyUITaskItem* row : p.rows) order.push_back(row->SubTaskID());
    EXPECT_EQ(order, (std::vector<uint32_t>{4, 3, 2, 1}));
    SevenDayHappyUITaskItem* gift = p.rows[0];
    EXPECT_TRUE(Shown(gift->m_goBuyGift.get()));
    EXPECT_EQ(TextOf(gift->m_textNoImgCostVal.get()), Text(SevenDayHappyUITaskItem::kTextFree));
    // The gift allows one take and the progress reports none, so the bought-out mark stays hidden.
    EXPECT_FALSE(Shown(gift->m_goBuyOver.get()));
    SevenDayHappyUITaskItem* claimable = p.rows[1];
    EXPECT_EQ(TextOf(claimable->m_textProgress.get()), "10/10") << "progress past the maximum shows the maximum";
    EXPECT_FLOAT_EQ(claimable->m_sliderProcess->value(), 1.0f);
    EXPECT_TRUE(Shown(claimable->m_btnTake.get()));
    EXPECT_EQ(TextOf(claimable->m_textTake.get()), Text(SevenDayHappyUITaskItem::kTextTake));
    SevenDayHappyUITaskItem* going = p.rows[2];
    EXPECT_FALSE(Shown(going->m_tfProcessBar.get())) << "no maximum, no bar";
    EXPECT_TRUE(Shown(going->m_btnGoTo.get()));
    SevenDayHappyUITaskItem* drawn = p.rows[3];
    EXPECT_TRUE(Shown(drawn->m_goAwarded.get()));
    // The drawn row has a maximum of 10, so here it is the drawn state that hides the bar, not a
    // missing maximum as in the row above.
    EXPECT_FALSE(Shown(drawn->m_tfProcessBar.get()));
    EXPECT_FALSE(Shown(drawn->m_btnTake.get()));
    ui->Close();
    Frame();
}

// The label promises what the buttons do: "take" from the task's day on, on either panel.
TEST_F(CarnivalWindowTest, TheTakeLabelWaitsForTheTasksDayOnBothPanels) {
    struct Case {
        uint32_t activity;
        int32_t day;
        uint32_t curDay;
        int32_t label;
    };
    // A goal finished, before or on its day.
    const Case cases[] = {
        {kSeven, 5, 1, SevenDayHappyUITaskItem::kTextNotYet},
        {kSeven, 5, 5, SevenDayHappyUITaskItem::kTextTake},
        {kFourteen, 5, 1, SevenDayHappyUITaskItem::kTextNotYet},
        {kFourteen, 5, 5, SevenDayHappyUITaskItem::kTextTake},
        {kFourteen, 8, 7, SevenDayHappyUITaskItem::kTextNotYet},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.activity) + " day " + std::to_string(c.day) + " on day " + std::to_string(c.curDay));
        D().ResetForTests();
        Configure(kSeven, {1, c.day}, {{1, 1}, {static_cast<uint32_t>(c.day), 1}});
        Configure(kFourteen, {1, c.day}, {{1, 1}, {static_cast<uint32_t>(c.day), 1}});
        // Both carnivals get the same day and the same finished goal, so one setup serves
        // whichever panel the case names.
        Push({{kSeven, c.curDay, {Finished(static_cast<uint32_t>(c.day))}}, {kFourteen, c.curDay, {Finished(static_cast<uint32_t>(c.day))}}});
        SevenDayHappyUI* ui = ShopFixture::Open<SevenDayHappyUI>();
        ASSERT_NE(ui, nullptr);
        SevenDayHappyPanel& p = ui->Panel(c.activity);
        // The day is shown directly because a click on a day past the current one is refused, and
        // the cases of day 5 on day 1 and day 8 on day 7 need just such a day.
        ui->ShowDayInfo(p, c.day);
        ASSERT_EQ(p.rows.size(), 1u);
        // With both carnivals in the same state the window opens on the fourteen-day panel, so the
        // seven-day rows sit under a hidden root. The button's own active flag is read instead of
        // its visibility on screen. The button is active before the day as well; only its label
        // differs.
        EXPECT_TRUE(p.rows[0]->m_btnTake->sceneObject()->activeSelf());
        EXPECT_EQ(TextOf(p.rows[0]->m_textTake.get()), Text(c.label));
        ui->Close();
        Frame();
    }
}

// The row sends the edition its entry names while it reads the panel's data; the buy button checks the
// currency first; a count box claims once reached and only then.
TEST_F(CarnivalWindowTest, RowButtonsSendTheEntrysEditionAndCountBoxesClaimOnlyWhenReached) {
    // Only the task comes from Configure, which would stamp the carnival's own id on the
    // sub-tasks. The entries below need a different one to show which id a request carries.
    Configure(kSeven, {1}, {});
    auto subs = std::make_unique<net::CSNotifyCarnivalSubTaskCfg>();
    subs->ActivityID = kSeven;
    for (uint32_t sub : {1u, 2u}) {
        net::CSCarnivalSubTaskCfgEntry& e = subs->CfgList[static_cast<size_t>(subs->CfgCnt++)];
        e.ActivityID = 21005;  // an edition of the entry's own
        e.TaskID = 1;
        e.TaskSubID = sub;
        e.MaxProgress = 10;
        e.TaskBootyList.AwardItemCnt = 1;
        e.TaskBootyList.AwardItem[0].AwardItemType = 2;
        e.TaskBootyList.AwardItem[0].AwardItemCnt = 10;
        // Sub-task 1 stays a plain goal for the take button. Sub-task 2 becomes gift 70, sold once
        // at a price of 100, for the buy button.
        if (sub == 1) continue;
        e.GiftID = 70;
        e.TaskBootyList.CopyTo(e.GiftBootyList);
        e.LimitCnt = 1;
        e.ShopType = static_cast<int32_t>(SevenDayHappyShopType::MoneyBuy);
        e.MoneyType = 2;
        e.SalePrice = 100;
    }
    D().Set(kSeven).UpdateSubTaskCfg(*subs);
    auto counts = std::make_unique<net::CSNotifyCarnivalTaskCntAwardCfg>();
    counts->ActivityID = kSeven;
    for (int32_t cnt : {1, 5}) {
        net::CSCarnivalTaskCntAwardEntry& e = counts->CfgList[static_cast<size_t>(counts->CfgCnt++)];
        e.TaskCnt = cnt;
        e.BootyList.AwardItemCnt = 1;
        e.BootyList.AwardItem[0].AwardItemType = 2;
        e.BootyList.AwardItem[0].AwardItemCnt = 10;
    }
    D().Set(kSeven).UpdateTaskAwardCfg(*counts);
    auto data = std::make_unique<net::CSNotifyCarnivalTaskData>();
    data->FullList = 1;
    net::CSCarnivalEntry& entry = data->CarnivalList[static_cast<size_t>(data->CarnivalCnt++)];
    entry.ActivityID = kSeven;
    entry.ActDayIdx = 1;
    entry.ActOpenTime = static_cast<uint32_t>(kNow - 100);
    entry.ActEndTime = static_cast<uint32_t>(kNow + 100);
    entry.TaskProgressCnt = 3;
    net::CSCarnivalTaskDataEntry& done = entry.TaskList[static_cast<size_t>(entry.TaskCnt++)];
    done.TaskID = 1;
    done.TaskSubID = 1;
    done.Progress = 10;
    done.CompleteTime = 5;
    D().UpdateCarnivalTaskData(*data);

    // Room for the boxes' rewards in the hero bag.
    const auto bagSize = PlayerDataHooks::HeroBagSize;
    // The hooks are shared by the whole process, so the former ones are kept here and put back at
    // the end. The replacements report 10 places and no heroes.
    const auto heroCount = PlayerDataHooks::HeroCount;
    PlayerDataHooks::HeroBagSize = [] { return 10; };
    PlayerDataHooks::HeroCount = [] { return 0; };
    ShopTest::SentPackets sent;
    ASSERT_TRUE(sent.Install());
    Player().Gold = 50;
    SevenDayHappyUI* ui = ShopFixture::Open<SevenDayHappyUI>();
    ASSERT_NE(ui, nullptr);
    SevenDayHappyPanel& seven = ui->Panel(kSeven);
    ASSERT_EQ(seven.rows.size(), 2u);
    // The rows are found by sub-task id, so this test does not depend on the order in which the
    // list sorts gifts and goals.
    SevenDayHappyUITaskItem* gift = seven.rows[0]->SubTaskID() == 2 ? seven.rows[0] : seven.rows[1];
    SevenDayHappyUITaskItem* goal = seven.rows[0]->SubTaskID() == 1 ? seven.rows[0] : seven.rows[1];
    ASSERT_NE(gift, goal);
    EXPECT_TRUE(Shown(goal->m_btnTake.get()));  // read from the seven-day progress
    Press(goal->m_btnTake.get());
    auto takes = sent.Of(net::netMacros::CS_CMD_DRAWN_CARNIVAL_TASK_AWARD_REQ);
    ASSERT_EQ(takes.size(), 1u);
    EXPECT_EQ(takes[0]->Body->DrawnCarnivalTaskAwardReq()->ActivityID, 21005u);
    EXPECT_EQ(takes[0]->Body->DrawnCarnivalTaskAwardReq()->TaskSubID, 1u);

    Press(gift->m_btnBuy.get());  // 50 gold of 100: nothing is sent
    EXPECT_EQ(sent.Count(net::netMacros::CS_CMD_BUY_CARNIVAL_GIFT_REQ), 0u);
    // Exactly the price is enough. The single request counted afterwards covers both presses, so
    // it also confirms that the press with 50 gold sent nothing.
    Player().Gold = 100;
    Press(gift->m_btnBuy.get());
    auto buys = sent.Of(net::netMacros::CS_CMD_BUY_CARNIVAL_GIFT_REQ);
    ASSERT_EQ(buys.size(), 1u);
    EXPECT_EQ(buys[0]->Body->BuyCarnivalGiftReq()->GiftID, 70);
    EXPECT_EQ(buys[0]->Body->BuyCarnivalGiftReq()->ActivityID, 21005u);

    ASSERT_EQ(seven.boxes.size(), 2u);
    EXPECT_TRUE(Shown(seven.boxes[0]->m_goGet.get()));
    EXPECT_FALSE(Shown(seven.boxes[1]->m_goGet.get()));
    seven.boxes[1]->OnClickBoxkBtn();  // 3 of 5: only the detail
    EXPECT_EQ(sent.Count(net::netMacros::CS_CMD_DRAWN_CARNIVAL_TASK_CNT_AWARD_REQ), 0u);
    seven.boxes[0]->OnClickBoxkBtn();
    auto boxes = sent.Of(net::netMacros::CS_CMD_DRAWN_CARNIVAL_TASK_CNT_AWARD_REQ);
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0]->Body->DrawnCarnivalTaskCntAwardReq()->TaskCnt, 1);
    // A count box sends the id of its panel's carnival, 21001, unlike the rows, whose requests
    // carry the 21005 of their entries.
    EXPECT_EQ(boxes[0]->Body->DrawnCarnivalTaskCntAwardReq()->ActivityID, kSeven);
    ui->Close();
    Frame();
    sent.Uninstall();
    PlayerDataHooks::HeroBagSize = bagSize;
    PlayerDataHooks::HeroCount = heroCount;
}

// Rows past the panel's view are reached by scrolling; none lies over the count-box bar below.
TEST_F(CarnivalWindowTest, EachPanelsRowsScrollToTheLastSubTaskAboveTheCountBoxBar) {
    using Engine::Testing::Overlap;
    using Engine::Testing::WorldRectOf;
    const std::vector<Sub> subs = {{1, 1}, {1, 2}, {1, 3}, {1, 4}, {1, 5}};
    Configure(kSeven, {1}, subs);
    Configure(kFourteen, {1}, subs);
    Push({{kSeven, 1, {}}, {kFourteen, 1, {}}});
    SevenDayHappyUI* ui = ShopFixture::Open<SevenDayHappyUI>();
    ASSERT_NE(ui, nullptr);
    // The window opens on the fourteen-day panel when neither carnival has a red day, and the
    // refresh call then brings up the panel to be measured. A frame runs before the rectangles are
    // read, because the new rows must be laid out first.
    for (uint32_t id : {kFourteen, kSeven}) {
        const std::string what = id == kSeven ? "seven-day rows" : "fourteen-day rows";
        ui->RefreshActivityData(id);
        Frame();
        SevenDayHappyPanel& p = ui->Panel(id);
        ASSERT_TRUE(Shown(p.root.get())) << what;
        ASSERT_EQ(p.rows.size(), subs.size()) << what;
        std::vector<Engine::Transform*> rows;
        for (SevenDayHappyUITaskItem* row : p.rows) rows.push_back(row->transform());
        // The height comes from the panel's own row template; on the fourteen-day panel the same
        // field holds the fourteen-day template.
        ExpectListScrollsToItsLastRow(what, p.m_tfItemNode.get(), rows, Engine::RectTransform::Of(p.m_itemSevenDay->transform())->rect().height);
        // The rows' node is the content that scrolls, so its parent is measured as the view. That
        // area must stay clear of the count slider, the boxes and the task tabs, however many rows
        // the list holds.
        const Engine::Rect view = WorldRectOf(p.m_tfItemNode->parent());
        EXPECT_FALSE(Overlap(view, WorldRectOf(p.m_sliderTask->transform()))) << what;
        EXPECT_FALSE(Overlap(view, WorldRectOf(p.m_tfBoxNode.get()))) << what;
        EXPECT_FALSE(Overlap(view, WorldRectOf(p.m_tfTabNode.get()))) << what;
    }
    ui->Close();
    Frame();
}

}  // namespace
}  // namespace KyvGame::WelfareTest
