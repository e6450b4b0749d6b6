// The rate-up windows over the client's templates with notifications fed by hand: tabs, red dots,
// entry buttons, task rows and countdowns.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "config/ConfigTestUtil.h"
#include "config/mgr/ModelConfigMgr.h"
#include "config/schema/ActivityRes.h"
#include "core/events/EventOwner.h"
#include "core/events/GameEvent.h"
#include "core/events/schema/UIEventsAToH.h"
#include "core/events/schema/UIEventsHToZ.h"
#include "core/services/CoreHooks.h"
#include "core/text/TextConfigMgr.h"
#include "engine/ui/Selectable.h"
#include "features/main/MainLevelPageBtn.h"
#include "features/shop/ShopTestFakes.h"
#include "features/shop/ShopDataMgr.h"
#include "features/summon/uppool/CommonBuyDialogUI.h"
#include "features/summon/uppool/UpPoolCountdown.h"
#include "features/summon/uppool/UpPoolEntryBtns.h"
#include "features/summon/uppool/UpPoolSelectHeroUI.h"
#include "features/summon/uppool/UpPoolTestUtil.h"
#include "features/summon/uppool/UpPoolSaleGiftUI.h"
#include "features/summon/uppool/UpPoolUI.h"
#include "features/summon/uppool/UpPoolSevenDayCharge.h"
#include "features/summon/uppool/UpPoolUpStarUI.h"
#include "features/missions/MissionAwardItems.h"
#include "features/summon/uppool/UpPoolUpToParUI.h"
#include "features/welfare/core/WelfareDataMgr.h"
#include "protocol/schema/ChargeGiftSignExchange.h"
#include "protocol/schema/Result.h"
#include "session/save/ClientSaveData.h"
#include "session/save/SaveRecords.h"
#include "ui/common/BootyHelper.h"
#include "ui/common/RedNoteIcon.h"
#include "ui/common/RewardItem.h"
#include "ui/common/UIActorWidget.h"
#include "ui/common/UIJumpMgr.h"
#include "ui/framework/UIResources.h"
#include "ui/framework/kit/UIImageEffect.h"

namespace KyvGame {
namespace {

using net::netMacros;
using UpPoolTest::kUpPoolTestNow;

// The pager's page of an id, as its type; null before it exists.
template <class T>
T* WindowPagerPage(ScrollSwitchPageMgr* mgr, UpPoolUpToParPageType id) {
    ScrollChildPageBase* page = nullptr;
    // A null manager is tested first, so a window without a pager yields null instead of being
    // dereferenced. The dynamic_cast turns a page of another type into null too, which makes a
    // wrong T fail the caller's ASSERT_NE.
    return mgr && mgr->TryGetChildPage(static_cast<int>(id), page) ? dynamic_cast<T*>(page) : nullptr;
}


// GoogleTest builds a new fixture object for every test, while the managers reached through
// Instance() and the hooks some tests swap outlive it. A test that replaces a hook, a sprite set
// or a config table therefore puts it back at its end, so that the next one starts from the usual
// state.
class UpPoolWindowsTest : public UpPoolTest::UpPoolFixture {
protected:
    // The base set-up comes first and the UI system second; Open relies on UISys being up by the
    // time a test body runs.
    void SetUp() override {
        UpPoolFixture::SetUp();
        StartUISys();
        // The ids are added after the base set-up, so they are in openFuncs when any test of this
        // class begins.
        for (int32_t f : {365, 383, 384}) openFuncs.insert(f);
    }
    // Undoes SetUp in reverse: the button makers that MakeEntry registered go first, then the base
    // state. MakeEntry registers them again on its next call, so clearing them here costs a later
    // test nothing.
    void TearDown() override {
        MainLevelPageBtnMakers::Clear();
        UpPoolFixture::TearDown();
    }
    // The show call is asynchronous, so three frames are stepped before the window is looked up by
    // its type. The result is null if no such window exists by then, hence the ASSERT_NE after
    // each use. The pointer is borrowed: tests end a window with Close() and do not delete it.
    template <class T>
    T* Open() {
        UISys::Mgr()->ShowWindowAsync<T>(nullptr, false, false);
        Frames(3);
        return UiTest::CreatedWindow<T>();
    }
    // The god-bless gift page of an opened up-to-par window, its tasks (77) ending this far from now; the gift's
    // own end (76) is far, since the page counts down to the tasks' end.
    UpPoolGodGiftPage* OpenGodGiftPage(uint32_t openTime, int64_t tasksEndOffset, UpPoolUpToParUI*& ui) {
        // The open list is built by hand here rather than with OpenActivities, because the
        // countdown tests must choose the open and end time of each entry.
        auto pkg = std::make_unique<net::CSPkg>();
        pkg->create(netMacros::CS_CMD_NOTIFY_ACTIVITY_OPEN_CONFIG);
        net::CSNotifyActivityOpenConfig& msg = *pkg->Body->NotifyActivityOpenConfig();
        for (int32_t t : {76, 77}) {
            // ActivityCount serves as the write index and is raised in the same step: activity 76
            // lands in entry 0, 77 in entry 1, and the count ends at 2.
            net::CSActivityOpenEntry& e = msg.ActivityList[static_cast<size_t>(msg.ActivityCount++)];
            e.ActivityType = t;
            e.OpenTime = openTime;
            // With an offset of 2 the tasks end two seconds after the test's fixed now; with -5
            // they ended five seconds before it. The gift's end stays a full day ahead in both
            // cases, so it cannot be the one that stops the countdown.
            e.EndTime = static_cast<uint32_t>(t == 77 ? kUpPoolTestNow + tasksEndOffset : kUpPoolTestNow + 86400);
        }
        // The handler is called directly with a raw pointer; the package itself stays owned by
        // this function and is freed when it returns.
        ActivityDataMgr::Instance().OnActivityOpenConfig(CSMsgResult::NoError, pkg.get());
        // The clock is set back before the window opens, because a caller's loop may have moved it
        // in an earlier pass. CountdownsEndAtZeroAndStop leaves it three seconds ahead, which
        // would shift the next case's time left.
        TimeUtil::SetServerTime(kUpPoolTestNow, 0);
        ui = Open<UpPoolUpToParUI>();
        // The out-parameter is already written at this point, so a caller can tell a window that
        // did not open (ui null) from a page that did not appear (ui set, result null).
        if (ui == nullptr) return nullptr;
        // The page is asked for explicitly, so the result does not depend on which tab the window
        // opens with; the frames after it give the page time to be created.
        ui->SwitchPage(static_cast<int32_t>(UpPoolUpToParPageType::GodBlessGift));
        Frames(3);
        return WindowPagerPage<UpPoolGodGiftPage>(ui->PageMgr(), UpPoolUpToParPageType::GodBlessGift);
    }
    // Feeds a two-day login activity 31 whose days both point at art row resId: 1 is a row the tab
    // can use, 99 is one it lacks. The day states follow in a second notification, so one call
    // leaves day 1 claimable and day 2 locked.
    static void LoginConfig(uint32_t resId) {
        Push(netMacros::CS_CMD_NOTIFY_LOGIN_ACT_CFG, [&](net::CSPkgBody& b) {
            net::CSNotifyLoginActCfg& c = *b.NotifyLoginActCfg();
            c.ActivityType = 31;
            c.LoginActCnt = 2;
            for (int i = 0; i < 2; ++i) {
                c.LoginActList[static_cast<size_t>(i)].ActivityType = 31;
                // Entries count from 0 but days from 1, so entry 0 is day 1. The data below names
                // its days the same way, and the two lists belong together by that number.
                c.LoginActList[static_cast<size_t>(i)].LoginDay = i + 1;
                c.LoginActList[static_cast<size_t>(i)].ActResrcID = resId;
            }
        });
        Push(netMacros::CS_CMD_NOTIFY_LOGIN_ACT_DATA, [](net::CSPkgBody& b) {
            net::CSNotifyLoginActData& d = *b.NotifyLoginActData();
            d.ActivityType = 31;
            d.LoginActCnt = 2;
            d.LoginActList[0].LoginDay = 1;
            // The tests read status 2 as a day that can be claimed and status 4, given to day 2
            // below, as one that is still locked.
            d.LoginActList[0].LoginStatus = 2;
            d.LoginActList[1].LoginDay = 2;
            d.LoginActList[1].LoginStatus = 4;
        });
    }
    // Tasks (id, max, progress, complete, drawn) of activity 77.
    struct Task {
        // A max of 0 is allowed here and is used on purpose: TaskRowsSortAndCapTheirProgress
        // checks how a row shows it.
        uint32_t id, max;
        int32_t progress;
        // The two flags are separate steps: a complete task that is not drawn offers its reward,
        // and one that is drawn as well shows as finished.
        bool complete, drawn;
    };
    // Sends the task definitions first and their states second, both in the order given, with
    // TaskID tying a state to its definition. Keeping the caller's order matters, since the
    // sorting test feeds its tasks deliberately out of order.
    static void FeedTasks(const std::vector<Task>& tasks) {
        Push(netMacros::CS_CMD_NOTIFY_TASK_STANDARD_CFG, [&](net::CSPkgBody& b) {
            net::CSNotifyTaskStandardConfig& c = *b.NotifyTaskStandardConfig();
            c.ActivityType = 77;
            for (const Task& t : tasks) {
                c.TaskList[c.TaskCnt].TaskID = t.id;
                // The index is raised only in this second statement, so the id and the maximum go
                // into the same entry. Raising it one line earlier would split each task over two
                // entries.
                c.TaskList[c.TaskCnt++].MaxProgress = t.max;
            }
        });
        Push(netMacros::CS_CMD_NOTIFY_TASK_STANDARD_DATA, [&](net::CSPkgBody& b) {
            net::CSNotifyTaskStandardData& d = *b.NotifyTaskStandardData();
            d.ActivityType = 77;
            for (const Task& t : tasks) {
                net::CSTaskStandardDataEntry& e = d.TaskList[d.TaskCnt++];
                e.TaskID = t.id;
                e.Progress = t.progress;
                // The flag becomes a time: any non-zero moment stands for a completed task and 0
                // for an open one.
                e.CompleteTime = t.complete ? kUpPoolTestNow : 0;
                e.HaveDrawn = t.drawn ? 1 : 0;
            }
        });
    }
    // Builds a main-page entry button by its registered name without opening the main page. A
    // UpPoolSelectHeroUI window serves as host, and the button is made from the item template
    // found inside a main page allocated under it. The result is null when the host window, the
    // page or the template node is missing; callers also cast it to the button type they expect.
    MainLevelPageBtnBase* MakeEntry(const char* name) {
        RegisterUpPoolEntryBtns();
        auto* host = Open<UpPoolSelectHeroUI>();
        if (host == nullptr) return nullptr;
        Engine::SceneObject* page = UIResources::AllocSceneObject("UI/MainLevelPage", host->transform());
        Engine::Transform* tmpl = page ? page->transform()->Find("m_tfRoot/m_itemComBtn") : nullptr;
        MainLevelPageBtnBase* btn = tmpl ? MainLevelPageBtnMakers::Make(name, *host, tmpl->sceneObject(), host->transform()) : nullptr;
        // The page is only switched off, not destroyed, so the template object passed to Make
        // stays alive as long as the host does.
        if (page) page->SetActive(false);
        return btn;
    }
};

// Activity 31 is open in both halves and only the art id differs, so the missing row is what costs
// the tab. With 99 the current page type still reads LoginWelfare although there are no tabs, so
// that value alone does not prove that a page exists.
TEST_F(UpPoolWindowsTest, ALoginConfigWithoutItsArtRowGetsNoTab) {
    OpenActivities({30, 31});
    LoginConfig(99);
    UpPoolUI* ui = Open<UpPoolUI>();
    ASSERT_NE(ui, nullptr);
    EXPECT_EQ(ui->PageMgr()->TabCount(), 0);
    EXPECT_EQ(ui->CurPageType(), UpPoolPageType::LoginWelfare);
    // The first window is closed and given two frames before the config changes, so the second
    // Open starts anew and its tab count comes from the new config.
    ui->Close();
    Frames(2);
    LoginConfig(1);
    ui = Open<UpPoolUI>();
    ASSERT_NE(ui, nullptr);
    ASSERT_EQ(ui->PageMgr()->TabCount(), 1);
    // The icon is returned as a pointer and may be null for a type without a tab, so it is tested
    // before the next line dereferences it.
    ASSERT_NE(ui->GetTabIconByType(UpPoolPageType::LoginWelfare), nullptr);
    EXPECT_EQ(*ui->GetTabIconByType(UpPoolPageType::LoginWelfare), "uppool_tab_login");
    // No SwichPage call was made: a lone login tab is chosen as the window opens, and its page
    // already exists.
    EXPECT_EQ(ui->PageMgr()->GetCurShowType(), 1);
    EXPECT_NE(ui->PageMgr()->GetChildPage<UpPoolLoginWelfareUI>(), nullptr);
}

TEST_F(UpPoolWindowsTest, LoginDayColumnsShowTheirProgressAndLock) {
    // The sprites have to be in place before the window opens, because the columns pick them while
    // they are being filled and the checks below read the names back.
    ShopTest::InstallNamedSprites({"zl_img_fenge", "zl_img_fengehui"});
    // A failed ASSERT returns from the test at once. Doing the removal in a destructor takes the
    // named sprites away on that path too, so they do not leak into another test.
    struct SpritesGone {
        ~SpritesGone() { ShopTest::RemoveNamedSprites(); }
    } spritesGone;
    OpenActivities({30, 31});
    LoginConfig(1);  // day 1 reached and claimable, day 2 locked
    UpPoolUI* ui = Open<UpPoolUI>();
    ASSERT_NE(ui, nullptr);
    auto* page = ui->PageMgr()->GetChildPage<UpPoolLoginWelfareUI>();
    ASSERT_NE(page, nullptr);
    UpPoolLoginWelfareItem* day1 = page->ColumnOf(0);
    UpPoolLoginWelfareItem* day2 = page->ColumnOf(1);
    ASSERT_TRUE(day1 && day2);
    // Guards the width checks that follow: were the full width 0, half of it would be 0 as well,
    // and an unfilled bar would pass for day 1.
    ASSERT_GT(day1->MaxProgressW(), 0.0f);
    // The day reached today fills half its bar; a later day none, and it is locked and grey.
    EXPECT_FLOAT_EQ(day1->m_imgProgress->sizeDelta().x, day1->MaxProgressW() * 0.5f);
    EXPECT_FALSE(day1->m_goLocked->activeSelf());
    EXPECT_EQ(ShopTest::SpriteNameOf(day1->m_imgLv.get()), "zl_img_fenge");
    EXPECT_FLOAT_EQ(day2->m_imgProgress->sizeDelta().x, 0.0f);
    EXPECT_TRUE(day2->m_goLocked->activeSelf());
    EXPECT_EQ(ShopTest::SpriteNameOf(day2->m_imgLv.get()), "zl_img_fengehui");
    ASSERT_TRUE(day2->m_textLevel);
    EXPECT_EQ(day2->m_textLevel->text(), TextConfigMgr::Instance().GetText(UpPoolLoginWelfareItem::kTextDay, 2));
    // The free reward of day 1 waits; day 2's cannot be taken yet. Without the pass only the buy button shows.
    EXPECT_TRUE(day1->LeftItem()->m_goCanGet->activeSelf());
    // Day 1 is judged by its visible claim mark and day 2 by CouldGet, the state behind a press.
    EXPECT_FALSE(day2->LeftItem()->CouldGet());
    EXPECT_TRUE(page->m_goBigIconLock->activeSelf());
    EXPECT_TRUE(page->m_btnPayBootyCost->sceneObject()->activeSelf());
    EXPECT_FALSE(page->m_btnGetAll->sceneObject()->activeSelf());
    // The time plate and each column's paid-reward scroller are bound to their own nodes.
    ASSERT_TRUE(page->m_imgActTimeBg);
    EXPECT_EQ(page->m_imgActTimeBg->sceneObject()->name(), "m_imgActTimeBg");
    // The parent is compared besides the name, because a time text bound from elsewhere in the
    // template would still be non-null.
    EXPECT_EQ(page->m_textActivityTime->transform()->parent(), page->m_imgActTimeBg->transform());
    for (UpPoolLoginWelfareItem* day : {day1, day2}) {
        ASSERT_TRUE(day->m_scrollGoldView);
        EXPECT_EQ(day->m_scrollGoldView->transform()->parent(), day->transform());
        // The scroller's content must be the very node under which the paid items are placed;
        // otherwise they would sit outside the part that scrolls.
        EXPECT_EQ(day->m_scrollGoldView->content(), day->m_tfRightItemParent.get());
    }
    // The scroll view's corners are taken when the page binds its members.
    const Engine::Vector3* corners = page->ScrollRectPos();
    // Corner 0 lies on the left edge and corner 2 on the right. If the corners had been taken
    // before the list had a size, both would have the same x and the comparison would fail.
    EXPECT_GT(corners[2].x, corners[0].x);
    // The last day's preview shows only while that day's column lies beyond the list's right edge.
    Engine::Vector3 lastDay[4];
    Engine::RectTransform::Of(day2->transform())->GetWorldCorners(lastDay);
    // The preview is refreshed by hand right after the column is measured, so the expected and the
    // shown state come from the same layout.
    page->RefreshRecommend();
    // Corner 1 of the day's column stands for its left edge and corner 2 of the list for the right
    // one; the preview is due once the first reaches or passes the second.
    EXPECT_EQ(page->m_imgRecommendNode->sceneObject()->activeSelf(), lastDay[1].x >= corners[2].x);
    // The check above accepts either outcome as long as both sides agree. This one fixes the
    // outcome for two days, so the test does not depend on the comparison alone.
    EXPECT_FALSE(page->m_imgRecommendNode->sceneObject()->activeSelf()) << "two days fit in the list";
}

TEST_F(UpPoolWindowsTest, PaidItemsCloneTheTemplateWhoseOwnItemStaysHidden) {
    OpenActivities({30, 31});
    LoginConfig(1);
    // This second config repeats the two days and adds paid rewards, which LoginConfig does not
    // fill. The day states it sent are not sent again.
    Push(netMacros::CS_CMD_NOTIFY_LOGIN_ACT_CFG, [](net::CSPkgBody& b) {
        net::CSNotifyLoginActCfg& c = *b.NotifyLoginActCfg();
        c.ActivityType = 31;
        c.LoginActCnt = 2;
        for (int i = 0; i < 2; ++i) {
            net::CSLoginActCfgEntry& e = c.LoginActList[static_cast<size_t>(i)];
            e.ActivityType = 31;
            e.LoginDay = i + 1;
            e.ActResrcID = 1;
            // Two paid rewards a day, with ids 1001 and 1002, lead to the two clones counted
            // further down.
            e.PayBootyList.AwardItemCnt = 2;
            for (int k = 0; k < 2; ++k) {
                e.PayBootyList.AwardItem[static_cast<size_t>(k)].AwardItemType = 1;
                e.PayBootyList.AwardItem[static_cast<size_t>(k)].AwardItemID = 1001 + k;
                e.PayBootyList.AwardItem[static_cast<size_t>(k)].AwardItemCnt = 1;
            }
        }
    });
    UpPoolUI* ui = Open<UpPoolUI>();
    ASSERT_NE(ui, nullptr);
    auto* page = ui->PageMgr()->GetChildPage<UpPoolLoginWelfareUI>();
    ASSERT_NE(page, nullptr);
    ASSERT_NE(page->GetItemRewardTemplate(), nullptr);
    EXPECT_EQ(page->GetItemRewardTemplate()->name(), "m_itemLevelTemp");
    UpPoolLoginWelfareItem* day1 = page->ColumnOf(0);
    ASSERT_NE(day1, nullptr);
    // Compares pointers, not contents: the column reads the data module's own object, so a later
    // change there is seen without handing the column new data.
    EXPECT_EQ(day1->LoginData(), UpPoolDataMgr::Instance().LoginActData());
    // The template's own paid item exists once and stays hidden; the shown ones are its clones.
    UpPoolRewardItem* own = day1->RightTemplateItem();
    ASSERT_NE(own, nullptr);
    EXPECT_EQ(own->gameObject(), day1->m_itemRewardR.get());
    EXPECT_FALSE(own->gameObject()->activeSelf());
    // The count equals the configured two rewards. The hidden template item is not in the list;
    // counting it would give three.
    ASSERT_EQ(day1->RightItems().size(), 2u);
    for (UpPoolRewardItem* item : day1->RightItems()) {
        ASSERT_NE(item, nullptr);
        // Showing the template item itself among the clones would hide a reward, since that object
        // stays inactive.
        EXPECT_NE(item, own);
        EXPECT_TRUE(item->gameObject()->activeSelf());
        EXPECT_TRUE(item->IsZhanLing());
        EXPECT_EQ(item->ActData(), UpPoolDataMgr::Instance().LoginActData());
        // Each clone holds only its own icon, not a copy of the template item's.
        ASSERT_TRUE(item->m_itemReward);
        EXPECT_EQ(item->m_itemReward->childCount(), 1);
    }
    EXPECT_TRUE(day1->LeftItem()->IsZhanLing());
}

// One button goes through all the cases, so it has to turn visible after having been hidden, not
// just start out right. Neither the event (30) nor side activities are enough alone: {30} and {31,
// 32} keep it hidden, while {30, 31} and {30, 34} show it.
TEST_F(UpPoolWindowsTest, RateUpButtonNeedsTheEventAndASideActivity) {
    struct Case {
        const char* name;
        std::vector<int32_t> open;
        bool shown;
    };
    const std::vector<Case> cases = {
        {"event only", {30}, false},
        {"side activity only", {31, 32}, false},
        {"event and login", {30, 31}, true},
        {"event and sale", {30, 34}, true},
    };
    auto* btn = dynamic_cast<MainLvPageUpPoolBtn*>(MakeEntry("MainLvPageUpPoolBtn"));
    ASSERT_NE(btn, nullptr);
    for (const Case& c : cases) {
        auto pkg = std::make_unique<net::CSPkg>();
        pkg->create(netMacros::CS_CMD_NOTIFY_ACTIVITY_OPEN_CONFIG);
        // A fresh message per case carries the whole open list, so activities of the case before
        // it do not carry over.
        net::CSNotifyActivityOpenConfig& msg = *pkg->Body->NotifyActivityOpenConfig();
        for (int32_t t : c.open) msg.ActivityList[static_cast<size_t>(msg.ActivityCount++)].ActivityType = t;
        ActivityDataMgr::Instance().OnActivityOpenConfig(CSMsgResult::NoError, pkg.get());
        // The button is told to look again by hand, which keeps the case independent of when it
        // would refresh by itself.
        btn->CheckFuncOpen();
        EXPECT_EQ(btn->IsVisible(), c.shown) << c.name;
    }
    // A hidden button never writes node 61.
    LoginConfig(1);
    // The last case left 30 and 34 open and the button visible, so this check writes the node, and
    // the claimable day 1 just fed lights it.
    btn->CheckFuncOpen();
    EXPECT_TRUE(Dot(RedNoteNotify::RedUPPoolActivity));
    OpenActivities({30});
    btn->CheckFuncOpen();
    LoginConfig(1);
    // Login data with no entries leaves nothing to claim. A hidden button that still wrote the
    // node would switch it off here, so the lit node below shows that it did not.
    Push(netMacros::CS_CMD_NOTIFY_LOGIN_ACT_DATA, [](net::CSPkgBody& b) { b.NotifyLoginActData()->ActivityType = 31; });
    EXPECT_FALSE(btn->IsVisible());
    EXPECT_TRUE(Dot(RedNoteNotify::RedUPPoolActivity)) << "the node keeps its last value";
}

TEST_F(UpPoolWindowsTest, SummonTaskButtonKeepsTheTemplateFaceWithoutAGiftConfig) {
    OpenActivities({76, 77});
    auto* btn = dynamic_cast<MainLvUpToParBtn*>(MakeEntry("MainLvUpToParBtn"));
    ASSERT_NE(btn, nullptr);
    btn->CheckFuncOpen();
    EXPECT_TRUE(btn->IsActive());
    ASSERT_NE(btn->m_textName.get(), nullptr);
    const std::string templateName = btn->m_textName->text();
    // Makes the final name check meaningful: if the template already read "Gift", the text would
    // match without the config having been used.
    EXPECT_NE(templateName, "Gift");
    Push(netMacros::CS_CMD_NOTIFY_GOD_GIFT_CFG, [](net::CSPkgBody& b) {
        b.NotifyGodGiftConfig()->ActivityType = 76;
        b.NotifyGodGiftConfig()->EntranceName = "Gift";
    });
    // The gift is marked as already taken, so its red point has no reason to stay once the button
    // reads the data again.
    Push(netMacros::CS_CMD_NOTIFY_GOD_GIFT_DATA, [](net::CSPkgBody& b) { b.NotifyGodGiftData()->IsGetAward = 1; });
    // Task and gift data alone do not refresh the red point.
    EXPECT_TRUE(btn->RedPointShown());
    // One call makes the button read both notifications: the red point goes out and the name
    // changes from the template's to the configured one.
    btn->CheckFuncOpen();
    EXPECT_FALSE(btn->RedPointShown());
    EXPECT_EQ(btn->m_textName->text(), "Gift");
}

TEST_F(UpPoolWindowsTest, TheSummonTaskWindowBindsOnlyOpenPages) {
    OpenActivities({77});
    // A single task, complete but not drawn, is enough to give the task page a row.
    FeedTasks({{1, 1, 1, true, false}});
    UpPoolUpToParUI* ui = Open<UpPoolUpToParUI>();
    ASSERT_NE(ui, nullptr);
    EXPECT_TRUE(ui->IsInitFinish());
    ASSERT_NE(ui->m_imgTabBG.get(), nullptr);
    EXPECT_FALSE(ui->m_imgTabBG->sceneObject()->activeSelf()) << "the tab background stays hidden";
    EXPECT_NE(ui->m_scrollTab.get(), nullptr);
    // The gift activity is closed: one tab, the tasks; a page id without a page selects nothing.
    EXPECT_EQ(ui->PageMgr()->GetTabNum(), 1);
    // The id is noted before the two requests, because they are judged by changing nothing rather
    // than by reaching a particular page.
    const int before = ui->PageMgr()->CurrentChildID();
    ui->SwitchPage(static_cast<int32_t>(UpPoolUpToParPageType::GodBlessGift));
    ui->SwitchPage(static_cast<int32_t>(UpPoolUpToParPageType::SaleGift));
    Frames(3);
    EXPECT_EQ(ui->PageMgr()->CurrentChildID(), before);
    // A valid request after the two ignored ones must still work, so a pager left stuck by them
    // would be noticed here.
    ui->SwitchPage(static_cast<int32_t>(UpPoolUpToParPageType::UpToParForCall));
    Frames(3);
    EXPECT_NE(WindowPagerPage<UpPoolUpToParPage>(ui->PageMgr(), UpPoolUpToParPageType::UpToParForCall), nullptr);
    // The tab row's authored 600 is for a 1334-wide canvas and grows or shrinks with it.
    const float canvas = UISys::Mgr()->GetCanvasRectTransformWidthAndHeight().x;
    // The canvas keeps the 734 units that the authored layout leaves beside the row: a 1334-wide
    // canvas gives 600, and one 1600 wide would give 866.
    EXPECT_FLOAT_EQ(ui->TabMinWidth(), canvas - (1334.0f - 600.0f));
    // The gift page was requested above while its activity was closed; the request must not have
    // created it either.
    EXPECT_EQ(WindowPagerPage<UpPoolGodGiftPage>(ui->PageMgr(), UpPoolUpToParPageType::GodBlessGift), nullptr);
}

TEST_F(UpPoolWindowsTest, TaskRowsSortAndCapTheirProgress) {
    OpenActivities({76, 77});
    // The tasks are fed in reverse, so an unsorted list cannot pass. Rewards waiting to be taken
    // come first (1 and 3), then unfinished tasks (2 and 4), then the drawn one (5), with ids
    // rising inside each group.
    FeedTasks({{5, 10, 15, true, true}, {4, 0, 0, false, false}, {3, 10, 15, true, false}, {2, 10, 4, false, false}, {1, 10, 10, true, false}});
    UpPoolUpToParUI* ui = Open<UpPoolUpToParUI>();
    ASSERT_NE(ui, nullptr);
    ui->SwitchPage(static_cast<int32_t>(UpPoolUpToParPageType::UpToParForCall));
    Frames(3);
    auto* page = WindowPagerPage<UpPoolUpToParPage>(ui->PageMgr(), UpPoolUpToParPageType::UpToParForCall);
    ASSERT_NE(page, nullptr);
    std::vector<uint32_t> order;
    for (const auto& t : page->Tasks()) order.push_back(t->TaskID);
    EXPECT_EQ(order, (std::vector<uint32_t>{1, 3, 2, 4, 5}));
    // The page sorts the data module's own list, so the module reads the same order.
    std::vector<uint32_t> held;
    for (const auto& t : *Data().GetTaskStandardCfgsByType(77)) held.push_back(t->TaskID);
    // Anyone who reads the module's list after the page has opened gets this sorted order, so an
    // index remembered from the order of the notification no longer points at the same task.
    EXPECT_EQ(held, order);
    // The index is the position after sorting, not the task id: index 1 is task 3, and index 4 is
    // task 5. The last three flags name the claim button, the go button and the finished mark, of
    // which each row shows exactly one.
    struct Row {
        int index;
        const char* progress;
        float slider;
        bool get, go, finish;
    };
    // Progress beyond the maximum is cut for both text and bar: 15 of 10 reads "10/10" at 1.0, and
    // 4 of 10 reads "4/10" at 0.4. A maximum of 0 is shown as "0/1" with an empty bar, so there is
    // no division by zero behind the slider value.
    const Row rows[] = {
        {1, "10/10", 1.0f, true, false, false},  // 15 of 10
        {2, "4/10", 0.4f, false, true, false},
        {3, "0/1", 0.0f, false, true, false},  // MaxProgress 0
        {4, "10/10", 1.0f, false, false, true},
    };
    for (const Row& r : rows) {
        UpPoolUpToParTaskItem* row = page->RowOf(r.index);
        ASSERT_NE(row, nullptr) << r.index;
        EXPECT_EQ(row->m_textProgress->text(), r.progress) << r.index;
        EXPECT_FLOAT_EQ(row->m_sliderProcess->value(), r.slider) << r.index;
        EXPECT_EQ(row->m_btnGet->sceneObject()->activeSelf(), r.get) << r.index;
        EXPECT_EQ(row->m_btnCantGet->sceneObject()->activeSelf(), r.go) << r.index;
        EXPECT_EQ(row->m_imgFinish->activeSelf(), r.finish) << r.index;
    }
}

// A task's reward icons are task reward icons: clickable, with the quality box effect of a rainbow item.
TEST_F(UpPoolWindowsTest, TaskRewardIconsShowTheQualityBoxEffect) {
    OpenActivities({76, 77});
    // FeedTasks fills no rewards, so this test sends its own definition with one reward attached.
    Push(netMacros::CS_CMD_NOTIFY_TASK_STANDARD_CFG, [](net::CSPkgBody& b) {
        net::CSNotifyTaskStandardConfig& c = *b.NotifyTaskStandardConfig();
        c.ActivityType = 77;
        net::CSTaskStandardCfgEntry& t = c.TaskList[c.TaskCnt++];
        t.TaskID = 1;
        t.MaxProgress = 1;
        t.BootyList.AwardItemCnt = 1;
        t.BootyList.AwardItem[0].AwardItemType = static_cast<int32_t>(net::BootyItemType::BOOTY_ITEM_TYPE_GOODS);
        t.BootyList.AwardItem[0].AwardItemID = 3103;  // a rainbow-quality item
        t.BootyList.AwardItem[0].AwardItemCnt = 1;
    });
    Push(netMacros::CS_CMD_NOTIFY_TASK_STANDARD_DATA, [](net::CSPkgBody& b) {
        net::CSNotifyTaskStandardData& d = *b.NotifyTaskStandardData();
        d.ActivityType = 77;
        // The state carries only the id, so progress stays at 0 and the task unfinished; the
        // reward icon is expected all the same.
        d.TaskList[d.TaskCnt++].TaskID = 1;
    });
    UpPoolUpToParUI* ui = Open<UpPoolUpToParUI>();
    ASSERT_NE(ui, nullptr);
    ui->SwitchPage(static_cast<int32_t>(UpPoolUpToParPageType::UpToParForCall));
    Frames(3);
    auto* page = WindowPagerPage<UpPoolUpToParPage>(ui->PageMgr(), UpPoolUpToParPageType::UpToParForCall);
    ASSERT_NE(page, nullptr);
    UpPoolUpToParTaskItem* row = page->RowOf(0);
    ASSERT_NE(row, nullptr);
    // The size is asserted before element 0 is read, since indexing an empty vector is undefined.
    ASSERT_EQ(row->Rewards().size(), 1u);
    ASSERT_NE(row->Rewards()[0], nullptr);
    EXPECT_EQ(row->Rewards()[0]->Quality(), RewardItem::kRainbowQuality);
    EXPECT_TRUE(row->Rewards()[0]->HasQualityBoxEffect());
    // The mission reward icon keeps its own copy of the award, which its press tips.
    ASSERT_NE(row->Rewards()[0]->AwardItem(), nullptr);
    EXPECT_EQ(row->Rewards()[0]->AwardItem()->AwardItemCnt, 1);
}

TEST_F(UpPoolWindowsTest, CountdownsEndAtZeroAndStop) {
    // The flag tells whether the countdown should still run when the page opens. Both cases must
    // end with the same closing text, one by running out and the other from the start.
    struct Case {
        const char* name;
        uint32_t open;
        int64_t endOffset;
        bool runs;
    };
    // An always-open entry (open time 0) that has ended is still the activity's entry.
    const Case cases[] = {{"two seconds left", kUpPoolTestNow - 10, 2, true}, {"ended", 0, -5, false}};
    const std::string over = TextConfigMgr::Instance().GetText(UpPoolCountdown::kTextOver);
    for (const Case& c : cases) {
        UpPoolUpToParUI* ui = nullptr;
        UpPoolGodGiftPage* page = OpenGodGiftPage(c.open, c.endOffset, ui);
        ASSERT_NE(ui, nullptr) << c.name;
        ASSERT_NE(page, nullptr) << c.name;
        // For the ended case this is the main check: an end five seconds past must not start a
        // countdown at all.
        EXPECT_EQ(page->Countdown().Running(), c.runs) << c.name;
        if (c.runs) {
            EXPECT_NE(page->m_textActivityTime->text(), over) << c.name;
            // The tasks end at now + 2, so now + 3 is one second past the end: the countdown has
            // to see a negative remainder and still stop at the closing text.
            TimeUtil::SetServerTime(kUpPoolTestNow + 3, 0);
            // The countdown notices the new time at its next tick, not at once, so enough frames
            // must pass for one to come.
            Frames(70);
            EXPECT_FALSE(page->Countdown().Running()) << c.name;
        }
        EXPECT_EQ(page->m_textActivityTime->text(), over) << c.name;
        // Each pass opens its own window. Closing this one and letting two frames go by keeps the
        // next lookup by type from finding it.
        ui->Close();
        Frames(2);
    }
}

TEST_F(UpPoolWindowsTest, CountdownFollowsTheServerClock) {
    UpPoolUpToParUI* ui = nullptr;
    UpPoolGodGiftPage* page = OpenGodGiftPage(kUpPoolTestNow - 10, 100, ui);
    ASSERT_NE(ui, nullptr);
    ASSERT_NE(page, nullptr);
    const float start = page->Countdown().RecoverTime();
    // The tasks end 100 seconds from now; the bound of 95 leaves room for the time that passed
    // while the window opened.
    EXPECT_GT(start, 95.0f);
    // After the app slept for a minute the next tick shows the time really left, not one second less.
    TimeUtil::SetServerTime(kUpPoolTestNow + 60, 0);
    // Steps frame by frame and stops at the first drop, so the value read below comes from a
    // single tick. The limit of 600 frames keeps the test from hanging if the countdown stands
    // still.
    for (int i = 0; i < 600 && page->Countdown().RecoverTime() >= start; ++i) Frames(1);
    // With the clock 60 seconds on, about 40 of the 100 seconds are left. A countdown that just
    // took off one second would read about 99 and fail, as the limit is about 41.
    EXPECT_LE(page->Countdown().RecoverTime(), start - 59.0f);
    EXPECT_GT(page->Countdown().RecoverTime(), 0.0f);
    EXPECT_TRUE(page->Countdown().Running());
    ui->Close();
    Frames(2);
}

TEST_F(UpPoolWindowsTest, SaleDatesAndDayWordsFollowTheServerTimeZone) {
    // 1700000000 is 2023-11-14 22:13:20 UTC; twenty days later is 2023-12-04.
    const uint32_t end = kUpPoolTestNow + 20 * 86400;
    auto pkg = std::make_unique<net::CSPkg>();
    pkg->create(netMacros::CS_CMD_NOTIFY_ACTIVITY_OPEN_CONFIG);
    net::CSNotifyActivityOpenConfig& msg = *pkg->Body->NotifyActivityOpenConfig();
    net::CSActivityOpenEntry& e = msg.ActivityList[static_cast<size_t>(msg.ActivityCount++)];
    e.ActivityType = static_cast<int32_t>(UpPoolAct::kZhuanShuTeHui);
    // Opening at the fixed now and ending twenty days, or 1728000 seconds, later puts the two
    // dates in different months, so both month and day are exercised.
    e.OpenTime = kUpPoolTestNow;
    e.EndTime = end;
    ActivityDataMgr::Instance().OnActivityOpenConfig(CSMsgResult::NoError, pkg.get());
    // The two formats differ in padding: the date range writes the fourth as "12月4日", while
    // GetTimeStr writes "12月04日". The expected strings are kept apart for that reason.
    struct Case {
        int32_t secsWest;
        const char* range;
        const char* openDay;
        const char* endDay;
    };
    // With the server two hours ahead of UTC both dates are a day later.
    const Case cases[] = {{0, "活动时间：11月14日-12月4日", "11月14日", "12月04日"},
                          {7200, "活动时间：11月15日-12月5日", "11月15日", "12月05日"}};
    for (const Case& c : cases) {
        // A positive second argument moves the displayed time forward: 22:13:20 plus 7200 seconds
        // is 00:13:20 on the next day, so the 14th becomes the 15th and the 4th becomes the 5th.
        TimeUtil::SetServerTime(kUpPoolTestNow, c.secsWest);
        EXPECT_EQ(UpPoolCountdown::DateRange(static_cast<int32_t>(UpPoolAct::kZhuanShuTeHui)), std::optional<std::string>(c.range))
            << c.secsWest;
        EXPECT_EQ(UpPoolSevenDayCharge::GetTimeStr(kUpPoolTestNow), c.openDay) << c.secsWest;
        EXPECT_EQ(UpPoolSevenDayCharge::GetTimeStr(end), c.endDay) << c.secsWest;
    }
    // The offset belongs to the shared clock, not to this test, so it goes back to 0 once the
    // cases are done.
    TimeUtil::SetServerTime(kUpPoolTestNow, 0);
    // Without its open entry the date range is not written at all.
    EXPECT_EQ(UpPoolCountdown::DateRange(9999), std::nullopt);
}

TEST_F(UpPoolWindowsTest, StarUpPageScrollsToTheTierToActOn) {
    // freeGot and paidGot hold one flag per tier, and a jumpedTo of -1 means that the page did not
    // scroll. Star 3 reaches tiers 0 to 2; with tier 0 taken, the first waiting free reward is
    // tier 1. With all three taken, the first bundle not bought apart from tier 0 is again tier 1.
    // Rank 3 reaches only tiers 0 and 1, both taken, and every bundle is bought, so nothing is
    // left to scroll to; rank 4 also reaches tier 2, which still waits.
    struct Case {
        const char* name;
        uint8_t checkType;
        uint32_t level;
        std::vector<uint8_t> freeGot, paidGot;
        int jumpedTo;
    };
    // Thresholds by tier: star 1, 2, 3, 4 or rank 2, 3, 4, 5.
    const std::vector<Case> cases = {
        {"first unreceived reached tier", 1, 3, {1, 0, 0, 0}, {0, 0, 0, 0}, 1},
        {"tier 0 unreceived: no scroll", 1, 3, {0, 0, 0, 0}, {0, 0, 0, 0}, -1},
        {"all received: first unbought but tier 0", 1, 3, {1, 1, 1, 0}, {0, 0, 1, 0}, 1},
        {"rank compares HeroJieJi", 2, 3, {1, 1, 0, 0}, {1, 1, 1, 1}, -1},
        {"rank reached", 2, 4, {1, 1, 0, 0}, {1, 1, 1, 1}, 2},
    };
    OpenActivities({30, 33});
    for (const Case& c : cases) {
        Push(netMacros::CS_CMD_NOTIFY_HERO_UP_STAR_ACT_CFG, [&](net::CSPkgBody& b) {
            net::CSNotifyHeroUpStarActCfg& cfg = *b.NotifyHeroUpStarActCfg();
            cfg.ActivityType = 33;
            cfg.HeroID = 1001;
            for (uint32_t i = 0; i < 4; ++i) {
                net::CSHeroUpStarActAwardCfgEntry& e = cfg.BootyList[cfg.BootyCnt++];
                // Every entry carries both thresholds and the check type picks the one that
                // counts: 1 compares the level with StarLevel, 2 with HeroJieJi. Mixing them up
                // would show in the fourth case, where level 3 reaches star tier 2 but not rank
                // tier 2.
                e.CheckType = c.checkType;
                e.StarLevel = i + 1;
                e.HeroJieJi = i + 2;
                e.ActResrcID = 1;
                e.FreeBootyAwardList.AwardItemCnt = 1;
                e.FreeBootyAwardList.AwardItem[0].AwardItemType = 3;
                e.FreeBootyAwardList.AwardItem[0].AwardItemCnt = 10;
            }
        });
        Push(netMacros::CS_CMD_NOTIFY_HERO_UP_STAR_ACT_DATA, [&](net::CSPkgBody& b) {
            net::CSNotifyHeroUpStarActData& d = *b.NotifyHeroUpStarActData();
            d.ActivityType = 33;
            // The same field holds the hero's star or rank, depending on the check type of the
            // config.
            d.Level = c.level;
            for (size_t i = 0; i < 4; ++i) {
                net::CSHeroUpStarActAwardEntry& e = d.BootyList[d.BootyCnt++];
                e.Level = static_cast<uint32_t>(i + 1);
                e.FreeBootyReceived = c.freeGot[i];
                e.PayBootyReceived = c.paidGot[i];
            }
        });
        UpPoolUI* ui = Open<UpPoolUI>();
        ASSERT_NE(ui, nullptr) << c.name;
        // The tab is checked first, so a missing tab is reported as such and not as a page that
        // failed to appear after the switch.
        ASSERT_NE(ui->PageMgr()->GetTabById(static_cast<int>(UpPoolPageType::UpStar)), nullptr) << c.name;
        ui->PageMgr()->SwichPage(static_cast<int>(UpPoolPageType::UpStar));
        Frames(2);
        auto* page = ui->PageMgr()->GetChildPage<UpPoolUpStarUI>();
        ASSERT_NE(page, nullptr) << c.name;
        EXPECT_EQ(page->JumpedTo(), c.jumpedTo) << c.name;
        EXPECT_EQ(page->ActiveType(), 33u) << c.name;
        // Compares addresses, which works because c is a reference into the vector. The layout
        // checks do not depend on the case, so one pass is enough.
        if (&c == &cases.front()) {
            // The container holding the page's art and list is bound.
            ASSERT_TRUE(page->m_rectContainer);
            EXPECT_EQ(page->m_rectContainer->parent(), page->transform());
            EXPECT_EQ(page->m_scrollReward->transform()->parent(), page->m_rectContainer.get());
            // The drawing order's last index follows the rows shown now, not a larger one made earlier.
            int top = -1;
            // RowOf gives null for a tier that has no row at present, so the loop keeps the
            // highest index that does have one.
            for (int i = 0; i < 4; ++i)
                if (page->RowOf(i) != nullptr) top = i;
            // The next steps hide the top row and expect the index below it, so at least two rows
            // must be there.
            ASSERT_GE(top, 1);
            page->SortItemHierarchy();
            EXPECT_EQ(page->LastCreateIndex(), top);
            // Only the top row is hidden, not removed. The sort must skip inactive rows, or the
            // last index would stay at top.
            page->RowOf(top)->gameObject()->SetActive(false);
            page->SortItemHierarchy();
            EXPECT_EQ(page->LastCreateIndex(), top - 1);
            page->RowOf(top)->gameObject()->SetActive(true);
        }
        ui->Close();
        Frames(2);
    }
}

TEST_F(UpPoolWindowsTest, TheSaleHeroFollowsTheGiftSortedFirst) {
    // Gifts as the server lists them: tier 2 (art row 2, hero 1002) before tier 1 (art row 1, hero 1001).
    auto feed = [](std::initializer_list<std::pair<uint32_t, uint32_t>> tiers) {
        net::CSNotifyLevelLimitGiftCfg msg;
        msg.ActivityType = 34;
        // Each pair is a tier and its art row. The entries keep the order in which they are
        // passed, so the caller decides how unsorted the list arrives.
        for (auto [dangWei, art] : tiers) {
            net::CSLevelLimitGiftCfgEntry& e = msg.GiftDataList[static_cast<size_t>(msg.GiftCnt++)];
            e.DangWei = dangWei;
            e.MaxBuyCnt = 1;
            e.GoodType = 1;
            e.ActResrcID = art;
        }
        // The list goes straight to the welfare manager instead of through a pushed notification.
        // A call replaces what was there: feeding an empty list later removes both gifts.
        WelfareDataMgr::Instance().UpdataLevelLimitGiftRes(&msg);
    };
    OpenActivities({30, 34});
    // The higher tier comes first on purpose: a page that took the first gift as delivered would
    // show art row 2 and the wrong hero.
    feed({{2, 2}, {1, 1}});
    UpPoolUI* ui = Open<UpPoolUI>();
    ASSERT_NE(ui, nullptr);
    ui->PageMgr()->SwichPage(static_cast<int>(UpPoolPageType::SaleGift));
    Frames(2);
    auto* page = ui->PageMgr()->GetChildPage<UpPoolSaleGiftUI>();
    ASSERT_NE(page, nullptr);
    ASSERT_EQ(page->Order().size(), 2u);
    // The art row and the name checked below belong to this front entry, so the order is confirmed
    // before them.
    EXPECT_EQ(page->Order().front()->DangWei, 1u);
    // The container and the gift column's scroll view are bound, and each card's advert icon and text.
    ASSERT_TRUE(page->m_rectContainer && page->m_scrollReward);
    EXPECT_EQ(page->m_rectContainer->parent(), page->transform());
    // The gift content sits two levels below the scroll view, hence the double parent.
    EXPECT_EQ(page->m_tfRewardContent->parent()->parent(), page->m_scrollReward->transform());
    ASSERT_EQ(page->Cards().size(), 2u);
    for (UpPoolSaleGiftUIItem* card : page->Cards()) {
        ASSERT_TRUE(card->m_imgADBuyIcon && card->m_textADBuy);
        EXPECT_EQ(card->m_imgADBuyIcon->transform()->parent(), card->m_btnADBuy->transform());
        EXPECT_EQ(card->m_textADBuy->transform()->parent(), card->m_btnADBuy->transform());
    }
    ASSERT_NE(page->ResConfig(), nullptr);
    EXPECT_EQ(page->ResConfig()->ActResID, 1u);
    EXPECT_EQ(page->m_textName->text(), "赵云");
    // An emptied list leaves no art row behind.
    feed({});
    // The window stays open and no frames are stepped between the empty list and these checks, so
    // the page has to follow the change at once. A kept art row would point at a gift that is no
    // longer listed.
    EXPECT_TRUE(page->Order().empty());
    EXPECT_EQ(page->ResConfig(), nullptr);
    ui->Close();
    Frames(2);
}

TEST_F(UpPoolWindowsTest, MakeUpChargeDaysLockUntilThePreviousDayIsCharged) {
    // The age of the last charge, in seconds, is the only input that changes: 0 puts it on the
    // current day and 86400 on the day before.
    struct Case {
        const char* name;
        int64_t lastChargeAgo;
        bool day2Locked;
    };
    // Today is day 2 of the event; the make-up day is 3, so day 2 opens only once day 1's tier was
    // charged before today.
    const Case cases[] = {{"day 1 charged today", 0, true}, {"day 1 charged yesterday", 86400, false}};
    OpenActivities({30, 31, 32});
    for (const Case& c : cases) {
        Push(netMacros::CS_CMD_NOTIFY_BUQI_LIANXU_CHARGE_ACT_CFG, [](net::CSPkgBody& b) {
            net::CSNotifyBuQiLianXuChargeActCfg& cfg = *b.NotifyBuQiLianXuChargeActCfg();
            cfg.ActivityType = 32;
            // Opening exactly one day before now makes today day 2, which TodayIndex confirms
            // below. Day 1 is then past, day 2 is today and day 3 still lies ahead.
            cfg.OpenTime = kUpPoolTestNow - 86400;
            for (int32_t day = 1; day <= 3; ++day) {
                net::CSBuQiLianXuChargeActCfgEntry& e = cfg.LianXuChargeActCfgList[static_cast<size_t>(cfg.CfgCnt++)];
                e.DayIdx = day;
                e.RMBDangWei = 6;
                e.ActResrcID = 1;
            }
        });
        Push(netMacros::CS_CMD_NOTIFY_LIANXU_CHARGE_PARAM_CFG, [](net::CSPkgBody& b) {
            net::CSNotifyLianXuChargeParamCfg& p = *b.NotifyLianXuChargeParamCfg();
            p.CfgCnt = 1;
            p.LianXuChargeParamCfgList[0].ActivityType = 32;
            p.LianXuChargeParamCfgList[0].FuncID = 1;
            // This value is the make-up day of the test. Day 2 lies before it and so follows the
            // rule that the previous day must have been charged before today.
            p.LianXuChargeParamCfgList[0].FuncVal = 3;
        });
        Push(netMacros::CS_CMD_NOTIFY_BUQI_LIANXU_CHARGE_ACT_DATA, [&](net::CSPkgBody& b) {
            net::CSNotifyBuQiLianXuChargeActData& d = *b.NotifyBuQiLianXuChargeActData();
            d.ActivityType = 32;
            d.DailyChargeRecordCnt = 1;
            d.DailyChargeRecordList[0].Day = 1;
            // The charge of 6 meets day 1's tier of 6 exactly, so day 1 can be claimed in both
            // cases and only its time decides whether day 2 is locked.
            d.DailyChargeRecordList[0].RMB = 6;
            d.DailyChargeRecordList[0].LastChargeTime = static_cast<uint32_t>(kUpPoolTestNow - c.lastChargeAgo);
        });
        Push(netMacros::CS_CMD_NOTIFY_BUQI_LIANXU_CHARGE_AWARD_DATA, [](net::CSPkgBody& b) { b.NotifyBQLianXuChargeAwardData()->ActivityType = 32; });
        // The time of the last hint lives in the save data and outlasts a pass. Without this reset
        // the second case would find the hint already shown and count no event.
        ClientSaveData::Instance().GetSaveData<ActivityPageTipsSaveData>().LastShowBuQiLianXuChargeTipsTime = 0;
        int clickEvents = 0;
        // Declared after clickEvents and therefore destroyed before it, as the listener holds a
        // reference to that counter. It is registered before the window opens, so an event raised
        // during the first show is counted.
        EventOwner owner;
        GameEvent::AddListener(IUpPoolUI_Event::UpdateSevenDayClickTime(), EventListener::Callable(&owner, [&] { ++clickEvents; }));
        UpPoolUI* ui = Open<UpPoolUI>();
        ASSERT_NE(ui, nullptr) << c.name;
        ASSERT_NE(ui->PageMgr()->GetTabById(static_cast<int>(UpPoolPageType::SevenDayCharge)), nullptr) << c.name;
        ui->PageMgr()->SwichPage(static_cast<int>(UpPoolPageType::SevenDayCharge));
        Frames(2);
        auto* page = ui->PageMgr()->GetChildPage<UpPoolSevenDayCharge>();
        ASSERT_NE(page, nullptr) << c.name;
        EXPECT_EQ(UpPoolSevenDayCharge::TodayIndex(), 2) << c.name;
        // Day 1 has a reward waiting, so the page starts at row 0 although today is day 2.
        EXPECT_EQ(page->JumpedTo(), 0) << c.name << ": day 1 is claimable";
        UpPoolSdChgAwardItem* day1 = page->RowOf(0);
        UpPoolSdChgAwardItem* day2 = page->RowOf(1);
        UpPoolSdChgAwardItem* day3 = page->RowOf(2);
        ASSERT_TRUE(day1 && day2 && day3) << c.name;
        EXPECT_TRUE(day1->m_btnGet->sceneObject()->activeSelf()) << c.name;
        EXPECT_EQ(day2->m_dimgLockDay->sceneObject()->activeSelf(), c.day2Locked) << c.name;
        // The charge button and the lock are opposites on day 2: exactly one of them is visible in
        // each case.
        EXPECT_EQ(day2->m_goToCharge->activeSelf(), !c.day2Locked) << c.name;
        EXPECT_TRUE(day3->m_dimgLockDay->sceneObject()->activeSelf()) << c.name << ": a day after today";
        // Shown once in this window: the daily hint is stored and told once.
        EXPECT_EQ(clickEvents, 1) << c.name;
        // Showing the page has stored the time of the hint, so the module no longer reports it as
        // due for today.
        EXPECT_FALSE(UpPoolDataMgr::Instance().CheckBuQiLianXuChargeTipsActive(false)) << c.name;
        // The pooling check is about rows and not about locks, so it runs for the first case
        // alone.
        if (&c == &cases[0]) {
            // A data change rebuilds the shown rows, then rebuilds them again from the first day: after the
            // two passes through the list's pool every day is back on the row it had.
            UpPoolSdChgAwardItem* before[3] = {day1, day2, day3};
            // The data event is raised directly, without new data, so any row that changed place
            // would come from the rebuild itself.
            if (auto* events = GameEvent::Get<IUpPoolUI>()) events->UpdateSevenDayChargeData();
            for (int i = 0; i < 3; ++i) EXPECT_EQ(page->RowOf(i), before[i]) << "day " << i + 1;
        }
        // Leaving the page and coming back shows it a second time on the same day; the count must
        // stay at 1.
        ui->PageMgr()->SwichPage(static_cast<int>(UpPoolPageType::LoginWelfare));
        ui->PageMgr()->SwichPage(static_cast<int>(UpPoolPageType::SevenDayCharge));
        EXPECT_EQ(clickEvents, 1) << c.name;
        ui->Close();
        Frames(2);
    }
}

TEST_F(UpPoolWindowsTest, MakeUpChargeTipLineFromItsDayAndRuleTextWithTodaysTier) {
    // The parameter value and the award data vary independently. The tip depends on the value: 0
    // hides it, 2 shows it because today is day 2, and 3 hides it because that day has not come.
    // The rule text depends on the award data: without it the text is empty, even though the tip
    // is shown.
    struct Case {
        const char* name;
        int32_t v;      // the parameter row's value for the activity
        bool award;     // award data came
        bool tipShown;
        const char* rule;
    };
    // The event opened a day ago: today is day 2, whose tier (12) the texts name.
    const Case cases[] = {
        {"v 0 keeps the tip hidden", 0, true, false, "连续充值规则"},
        {"from the start of day v", 2, true, true, "连续充值规则"},
        {"before day v", 3, true, false, "连续充值规则"},
        {"without award data the rule is empty", 2, false, true, ""},
    };
    OpenActivities({30, 31, 32});
    for (const Case& c : cases) {
        // Adds the case name to every failure inside this pass, so the checks below need no
        // message of their own.
        SCOPED_TRACE(c.name);
        // Clears the data module between cases. The last case needs it most: award data from the
        // three before it would otherwise still be there, and its rule text would not be empty.
        UpPoolDataMgr::Instance().OnRoleLogout();
        Push(netMacros::CS_CMD_NOTIFY_BUQI_LIANXU_CHARGE_ACT_CFG, [](net::CSPkgBody& b) {
            net::CSNotifyBuQiLianXuChargeActCfg& cfg = *b.NotifyBuQiLianXuChargeActCfg();
            cfg.ActivityType = 32;
            cfg.OpenTime = kUpPoolTestNow - 86400;
            for (int32_t day = 1; day <= 3; ++day) {
                net::CSBuQiLianXuChargeActCfgEntry& e = cfg.LianXuChargeActCfgList[static_cast<size_t>(cfg.CfgCnt++)];
                e.DayIdx = day;
                // Each day gets its own tier, 6, 12 and 18, so the number in a text tells which
                // day it was taken from. Day 2's 12 is expected in the tip line.
                e.RMBDangWei = 6 * day;
                e.ActResrcID = 1;
            }
        });
        Push(netMacros::CS_CMD_NOTIFY_LIANXU_CHARGE_PARAM_CFG, [&](net::CSPkgBody& b) {
            net::CSNotifyLianXuChargeParamCfg& p = *b.NotifyLianXuChargeParamCfg();
            p.CfgCnt = 1;
            p.LianXuChargeParamCfgList[0].ActivityType = 32;
            p.LianXuChargeParamCfgList[0].ActivityID = 9032;
            p.LianXuChargeParamCfgList[0].FuncID = 1;
            p.LianXuChargeParamCfgList[0].FuncVal = c.v;
        });
        // The award data is left out entirely in the last case, not sent empty, because its mere
        // arrival is what the rule text depends on.
        if (c.award)
            Push(netMacros::CS_CMD_NOTIFY_BUQI_LIANXU_CHARGE_AWARD_DATA, [](net::CSPkgBody& b) { b.NotifyBQLianXuChargeAwardData()->ActivityType = 32; });
        std::vector<std::string> rules;
        EventOwner owner;
        // The rule window is not opened for real; the listener collects the text that it would be
        // given.
        GameEvent::AddListener(ICommUI_Event::ShowCommRuleUI(), EventListener::Callable(&owner, [&](const std::string& text) { rules.push_back(text); }));
        UpPoolUI* ui = Open<UpPoolUI>();
        ASSERT_NE(ui, nullptr);
        ui->PageMgr()->SwichPage(static_cast<int>(UpPoolPageType::SevenDayCharge));
        Frames(2);
        auto* page = ui->PageMgr()->GetChildPage<UpPoolSevenDayCharge>();
        ASSERT_NE(page, nullptr);
        ASSERT_NE(page->m_textEndTips.get(), nullptr);
        EXPECT_EQ(page->m_textEndTips->sceneObject()->activeSelf(), c.tipShown);
        // The tip text is checked even where the line is hidden, since it is filled in regardless
        // of visibility. Without award data nothing is claimed about it.
        if (c.award) {
            EXPECT_EQ(page->m_textEndTips->text(), "12后结束");
        }
        // One press must raise exactly one event. In the last case the event still comes, with an
        // empty string, so the expected list has one empty entry and not none.
        page->m_btnRule->onClick.Invoke();
        EXPECT_EQ(rules, (std::vector<std::string>{c.rule}));
        ui->Close();
        Frames(2);
    }
}

TEST_F(UpPoolWindowsTest, StarUpBundlesShowBoughtGrayAndUnreachedFreeIconsOpenDetails) {
    // Star tiers 1..4 at star 3: tiers 0-2 reached, tier 0's bundle bought, tier 3 unreached.
    OpenActivities({30, 33});
    Push(netMacros::CS_CMD_NOTIFY_HERO_UP_STAR_ACT_CFG, [](net::CSPkgBody& b) {
        net::CSNotifyHeroUpStarActCfg& cfg = *b.NotifyHeroUpStarActCfg();
        cfg.ActivityType = 33;
        cfg.HeroID = 1001;
        for (uint32_t i = 0; i < 4; ++i) {
            net::CSHeroUpStarActAwardCfgEntry& e = cfg.BootyList[cfg.BootyCnt++];
            e.CheckType = 1;
            e.StarLevel = i + 1;
            e.ActResrcID = 1;
            // Goods ids run from 500 for tier 0 to 503 for tier 3, so the number in a tip tells
            // which row was pressed.
            e.GoodID = 500 + i;
            e.FreeBootyAwardList.AwardItemCnt = 1;
            e.FreeBootyAwardList.AwardItem[0].AwardItemType = 3;
            e.FreeBootyAwardList.AwardItem[0].AwardItemCnt = 10;
        }
    });
    Push(netMacros::CS_CMD_NOTIFY_HERO_UP_STAR_ACT_DATA, [](net::CSPkgBody& b) {
        net::CSNotifyHeroUpStarActData& d = *b.NotifyHeroUpStarActData();
        d.ActivityType = 33;
        d.Level = 3;
        for (uint32_t i = 0; i < 4; ++i) {
            net::CSHeroUpStarActAwardEntry& e = d.BootyList[d.BootyCnt++];
            e.Level = i + 1;
            // Only the paid part of tier 0 is marked as received. The free rewards of all tiers
            // stay untaken, which the clicks further down rely on.
            e.PayBootyReceived = i == 0 ? 1 : 0;
        }
    });
    std::vector<std::string> tips;
    // The tip and detail hooks are shared by the whole program, so the previous ones are kept here
    // and put back at the end of the test.
    const auto savedTip = CoreHooks::ShowTipMsg;
    CoreHooks::ShowTipMsg = [&](const std::string& text) { tips.push_back(text); };
    std::vector<BootyClickWindow> details;
    const auto savedOpen = BootyClickHooks::open;
    BootyClickHooks::open = [&](const BootyClick& click) { details.push_back(click.window); };
    UpPoolUI* ui = Open<UpPoolUI>();
    ASSERT_NE(ui, nullptr);
    ui->PageMgr()->SwichPage(static_cast<int>(UpPoolPageType::UpStar));
    Frames(2);
    auto* page = ui->PageMgr()->GetChildPage<UpPoolUpStarUI>();
    ASSERT_NE(page, nullptr);
    // A button can hold several image effects, so one gray effect anywhere below it counts as
    // gray, and false means that none was found.
    auto gray = [](UpStarItem* row) {
        for (auto* e : row->m_btnBuy->sceneObject()->GetComponentsInChildren<WukGame::UIImageEffect>(true))
            if (e->IsGray()) return true;
        return false;
    };
    UpStarItem* bought = page->RowOf(0);
    UpStarItem* open = page->RowOf(1);
    ASSERT_TRUE(bought && open);
    EXPECT_EQ(bought->m_textPrice->text(), TextConfigMgr::Instance().GetText(21041397));
    EXPECT_TRUE(gray(bought));
    EXPECT_NE(open->m_textPrice->text(), TextConfigMgr::Instance().GetText(21041397));
    EXPECT_FALSE(gray(open));
    // Without goods for the tier the press tips its goods id; the gray look does not block it.
    open->m_btnBuy->onClick.Invoke();
    // The bought bundle looks gray yet still answers a press, so two tips are expected: 501 for
    // tier 1, pressed first, and 500 for tier 0.
    bought->m_btnBuy->onClick.Invoke();
    EXPECT_EQ(tips, (std::vector<std::string>{TextConfigMgr::Instance().GetText(20030005, 501),
                                              TextConfigMgr::Instance().GetText(20030005, 500)}));
    // A reached free reward claims; an unreached one opens the item's details.
    ASSERT_NE(open->FreeReward(), nullptr);
    open->FreeReward()->OnItemClick();
    // Tier 1 is reached at star 3, so the click goes to claiming; the detail hook must not have
    // been called.
    EXPECT_TRUE(details.empty());
    // RowOf gives null if the list does not show tier 3. That is reported as a failure in the else
    // branch and not skipped silently.
    if (UpStarItem* locked = page->RowOf(3)) {
        EXPECT_TRUE(gray(locked));
        // The earlier presses have filled the list, so it is emptied first; otherwise the check
        // for no tip would fail for the wrong reason.
        tips.clear();
        locked->m_btnBuy->onClick.Invoke();
        EXPECT_TRUE(tips.empty()) << "an unreached tier is not for sale";
        ASSERT_NE(locked->FreeReward(), nullptr);
        locked->FreeReward()->OnItemClick();
        EXPECT_EQ(details.size(), 1u);
    } else {
        // ADD_FAILURE marks the test as failed but carries on, so the hooks below are still put
        // back.
        ADD_FAILURE() << "tier 3 is not shown";
    }
    // Both hooks are restored while tips and details still exist, because the replacements hold
    // references to these locals.
    BootyClickHooks::open = savedOpen;
    CoreHooks::ShowTipMsg = savedTip;
    ui->Close();
    Frames(2);
}

TEST_F(UpPoolWindowsTest, ATaskGoButtonClosesTheEventWindowThenJumps) {
    OpenActivities({76, 77});
    // Progress of 4 out of 10 leaves the task unfinished, which is what makes its row offer the go
    // button instead of the claim button.
    FeedTasks({{1, 10, 4, false, false}});
    // Way 7 of the sample table: the chapter page.
    Data().GetTaskStandardCfgsByType(77)->front()->TaskJump = 7;
    std::vector<uint32_t> asked;
    bool windowGone = false;
    // The test stands in for the chapter page as jump target: it keeps the parameters that it is
    // given and opens nothing.
    UIJumpTargets::Register("SelectChapterPage", [&](std::span<const uint32_t> params, std::function<void()>) {
        asked.assign(params.begin(), params.end());
        // Whether the window is gone has to be sampled inside the jump. Looking after the press
        // would show only that it closed at some point, not that it closed first.
        windowGone = UiTest::CreatedWindow<UpPoolUpToParUI>() == nullptr;
    });
    // Declared after asked and windowGone and so destroyed before them: the target that refers to
    // both is removed while they still exist, also when an ASSERT ends the test early.
    struct Unregister {
        ~Unregister() { UIJumpTargets::Unregister("SelectChapterPage"); }
    } unregister;
    UpPoolUpToParUI* ui = Open<UpPoolUpToParUI>();
    ASSERT_NE(ui, nullptr);
    ui->SwitchPage(static_cast<int32_t>(UpPoolUpToParPageType::UpToParForCall));
    Frames(3);
    auto* page = WindowPagerPage<UpPoolUpToParPage>(ui->PageMgr(), UpPoolUpToParPageType::UpToParForCall);
    ASSERT_NE(page, nullptr);
    UpPoolUpToParTaskItem* row = page->RowOf(0);
    ASSERT_NE(row, nullptr);
    ASSERT_TRUE(row->m_btnCantGet->sceneObject()->activeSelf());
    // The press closes the window that owns row, page and ui, so none of the three is used after
    // this line.
    row->m_btnCantGet->onClick.Invoke();
    ASSERT_FALSE(asked.empty()) << "no jump";
    // The 2 comes from the jump row behind way 7, not from the task, so it shows that the way was
    // looked up and its parameter passed on.
    EXPECT_EQ(asked.front(), 2u);
    EXPECT_TRUE(windowGone) << "the event window closes before the jump";
}

TEST_F(UpPoolWindowsTest, TheGiftHeroIsAStillPictureWithoutADetailFileElseTheModel) {
    // The sample models all have a detail file: a still one joins them for this test.
    const ResDef::ModelConfig* sample = ModelConfigMgr::Instance().GetModelCfg(101);
    ASSERT_NE(sample, nullptr);
    ResDef::ModelConfig animated;
    animated.ModelID = 101;
    // The detail file is borrowed from the sample row, so model 101 still counts as a model that
    // can be shown. The still one gets no detail file but an image name, and that difference is
    // what the page decides on.
    animated.ModelDetailFile = sample->ModelDetailFile;
    animated.UIScale = 80;
    ResDef::ModelConfig still;
    still.ModelID = 9001;
    still.StaticImageName = "hero_pic_still";
    still.UIScale = 1.5f;
    still.ModelUIHorOffset = 20;
    still.ModelUIVerOffset = -30;
    testing::TablesOverLoader loader(ResBinUtil::Loader());
    loader.files["ModelConfig"] = testing::TableOf<ResDef::ModelConfig>({&animated, &still});
    {
        testing::ScopedResBinLoader scoped(loader);
        // A fresh manager drops the rows read before, and the lookup on the next line makes it
        // read the replaced table while the scoped loader is still in force. Later lookups in this
        // test happen after that block has ended.
        ModelConfigMgr::Instance() = ModelConfigMgr();
        ASSERT_NE(ModelConfigMgr::Instance().GetModelCfg(9001), nullptr);
    }
    UpPoolUpToParUI* ui = nullptr;
    UpPoolGodGiftPage* page = OpenGodGiftPage(kUpPoolTestNow - 100, 3600, ui);
    ASSERT_NE(page, nullptr);
    ASSERT_TRUE(page->m_goModel.get() && page->m_imgModel.get() && page->ActorModel());
    // Which of the two is visible after opening depends on the gift data, so the state is recorded
    // and compared and not assumed.
    const bool modelShown = page->m_goModel->activeSelf();
    const bool pictureShown = page->m_imgModel->sceneObject()->activeSelf();
    page->RefreshActorModel(0);
    EXPECT_EQ(page->m_goModel->activeSelf(), modelShown) << "model id 0 leaves both";
    EXPECT_EQ(page->m_imgModel->sceneObject()->activeSelf(), pictureShown);

    page->RefreshActorModel(9001);
    EXPECT_FALSE(page->m_goModel->activeSelf());
    EXPECT_TRUE(page->m_imgModel->sceneObject()->activeSelf());
    // Scale and offsets come from the model's row: 1.5 as the scale, 20 and -30 as the local
    // position. All three differ from the usual 1 and 0, so values that were not applied would be
    // noticed.
    EXPECT_FLOAT_EQ(page->m_imgModel->transform()->localScale().x, 1.5f);
    EXPECT_FLOAT_EQ(page->m_imgModel->transform()->localPosition().x, 20.0f);
    EXPECT_FLOAT_EQ(page->m_imgModel->transform()->localPosition().y, -30.0f);

    // Going back from the picture to the model checks the other direction: the page must hide the
    // picture again and not just show the model beside it.
    page->RefreshActorModel(101);
    EXPECT_TRUE(page->m_goModel->activeSelf());
    EXPECT_FALSE(page->m_imgModel->sceneObject()->activeSelf());
    EXPECT_EQ(page->ActorModel()->SortOrder(), 10);
    EXPECT_FLOAT_EQ(page->m_goModel->transform()->localScale().x, animated.UIScale);
    ui->Close();
    Frames(2);
    // The manager still holds the two-row table made for this test, so it is replaced by an empty
    // one that reads the usual tables again.
    ModelConfigMgr::Instance() = ModelConfigMgr();
}

TEST_F(UpPoolWindowsTest, TabDotsFollowTheirDataAndSeeingTheMakeUpPageClearsItsDaily) {
    OpenActivities({30, 31, 32});
    LoginConfig(1);  // day 1 claimable
    Push(netMacros::CS_CMD_NOTIFY_BUQI_LIANXU_CHARGE_ACT_CFG, [](net::CSPkgBody& b) {
        net::CSNotifyBuQiLianXuChargeActCfg& cfg = *b.NotifyBuQiLianXuChargeActCfg();
        cfg.ActivityType = 32;
        cfg.OpenTime = kUpPoolTestNow - 86400;
        cfg.CfgCnt = 1;
        cfg.LianXuChargeActCfgList[0].DayIdx = 1;
        cfg.LianXuChargeActCfgList[0].RMBDangWei = 6;
        cfg.LianXuChargeActCfgList[0].ActResrcID = 1;
    });
    Push(netMacros::CS_CMD_NOTIFY_BUQI_LIANXU_CHARGE_AWARD_DATA, [](net::CSPkgBody& b) { b.NotifyBQLianXuChargeAwardData()->ActivityType = 32; });
    // With the stored time at 0 the daily hint counts as not yet shown, which lights the make-up
    // dot when the window opens.
    ClientSaveData::Instance().GetSaveData<ActivityPageTipsSaveData>().LastShowBuQiLianXuChargeTipsTime = 0;
    UpPoolUI* ui = Open<UpPoolUI>();
    ASSERT_NE(ui, nullptr);
    // Gives false for a missing tab or icon as well as for an undrawn dot. A false result
    // therefore says something about the dot only where the tab is known to exist, which is why
    // the make-up tab is asserted next.
    auto dot = [&](UpPoolPageType t) {
        SwitchTabItem* tab = ui->PageMgr()->GetTabById(static_cast<int>(t));
        return tab != nullptr && tab->RedIcon() != nullptr && tab->RedIcon()->Drawn();
    };
    ASSERT_NE(ui->PageMgr()->GetTabById(static_cast<int>(UpPoolPageType::SevenDayCharge)), nullptr);
    EXPECT_TRUE(dot(UpPoolPageType::LoginWelfare)) << "a claimable day";
    EXPECT_TRUE(dot(UpPoolPageType::SevenDayCharge)) << "the daily hint, not yet seen today";
    // The login data changes to nothing claimable: only its own dot follows.
    Push(netMacros::CS_CMD_NOTIFY_LOGIN_ACT_DATA, [](net::CSPkgBody& b) {
        net::CSNotifyLoginActData& d = *b.NotifyLoginActData();
        d.ActivityType = 31;
        d.LoginActCnt = 1;
        d.LoginActList[0].LoginDay = 1;
        // Status 3 leaves nothing to claim on the only day listed, so the login dot has to go out
        // without the window being opened again.
        d.LoginActList[0].LoginStatus = 3;
    });
    EXPECT_FALSE(dot(UpPoolPageType::LoginWelfare));
    EXPECT_TRUE(dot(UpPoolPageType::SevenDayCharge));
    // Showing the page is what stores the daily hint as seen; no button is pressed.
    ui->PageMgr()->SwichPage(static_cast<int>(UpPoolPageType::SevenDayCharge));
    Frames(2);
    EXPECT_FALSE(dot(UpPoolPageType::SevenDayCharge)) << "seen once today";
    // A change of the activity list redraws the make-up charge dot alone: the login dot keeps its look
    // although its data changed unannounced.
    ClientSaveData::Instance().GetSaveData<ActivityPageTipsSaveData>().LastShowBuQiLianXuChargeTipsTime = 0;
    // The module hands out its data as const. The cast changes the module's own copy in place, so
    // no notification is sent and no dot learns of it.
    auto* login = const_cast<net::CSNotifyLoginActData*>(UpPoolDataMgr::Instance().LoginActData());
    ASSERT_NE(login, nullptr);
    login->LoginActList[0].LoginStatus = static_cast<uint8_t>(net::LoginActSignStatus::LOGIN_ACT_CAN_RECV_STATUS);
    // Confirms that the module now sees a claimable reward. The login dot staying off below is
    // thus due to its not being redrawn, not to the data.
    ASSERT_TRUE(UpPoolDataMgr::Instance().HaveLoginWelfareRewardToGet());
    // Raises the event for a changed activity list by hand. The make-up dot comes back because its
    // stored time was set to 0 again just before.
    if (auto* e = GameEvent::Get<ICommUI>()) e->OnActivityOpenChg();
    EXPECT_TRUE(dot(UpPoolPageType::SevenDayCharge));
    EXPECT_FALSE(dot(UpPoolPageType::LoginWelfare));
    ui->Close();
    Frames(2);
}

TEST_F(UpPoolWindowsTest, ThePassButtonTipsMissingGoodsElseOffersEveryDaysPaidRewardsMerged) {
    // shopKnows decides whether the goods are loaded into the shop data, and tipText names the
    // text expected from the press. A payShop of 0 and goods that the shop lacks give different
    // tips, so the two reasons can be told apart.
    struct Case {
        const char* name;
        uint32_t payShop;
        bool shopKnows;
        int tipText;  // 0: the buy dialog opens
    };
    const Case cases[] = {
        {"no paid goods configured", 0, false, 20010109},
        {"goods the shop does not know", 77, false, 20030005},
        {"known goods", 77, true, 0},
    };
    OpenActivities({30, 31});
    std::vector<std::string> tips;
    const auto savedTip = CoreHooks::ShowTipMsg;
    CoreHooks::ShowTipMsg = [&](const std::string& text) { tips.push_back(text); };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        tips.clear();
        // The shop data outlasts a pass, so it is emptied first; the case with unknown goods holds
        // only if id 77 is really absent.
        ShopDataMgr::Instance().ResetForTests();
        if (c.shopKnows) {
            auto res = std::make_unique<net::CSQueryGoodsInfoRes>();
            // The answer is marked as the complete list and holds the one goods id that this case
            // needs.
            res->IsAll = 1;
            res->GoodsCount = 1;
            res->GoodsList[0].GoodsID = c.payShop;
            ShopDataMgr::Instance().UpdateGoodsInfo(*res);
        }
        // LoginConfig supplies the day states; the config pushed right after it describes the same
        // two days again, now with goods and rewards.
        LoginConfig(1);
        Push(netMacros::CS_CMD_NOTIFY_LOGIN_ACT_CFG, [&](net::CSPkgBody& b) {
            net::CSNotifyLoginActCfg& cfg = *b.NotifyLoginActCfg();
            cfg.ActivityType = 31;
            cfg.LoginActCnt = 2;
            for (int i = 0; i < 2; ++i) {
                net::CSLoginActCfgEntry& e = cfg.LoginActList[static_cast<size_t>(i)];
                e.ActivityType = 31;
                e.LoginDay = i + 1;
                e.ActResrcID = 1;
                // Both days carry the same goods id, since one pass covers the whole activity.
                e.PayShopID = c.payShop;
                e.PayBootyList.AwardItemCnt = 1;
                e.PayBootyList.AwardItem[0].AwardItemType = 3;
                e.PayBootyList.AwardItem[0].AwardItemCnt = 10;
                e.BuyBootyList.AwardItemCnt = 1;
                e.BuyBootyList.AwardItem[0].AwardItemType = 2;
                // The buy list differs by day, 50 on the first and 100 on the second, so the
                // dialog shows which day's list it has used.
                e.BuyBootyList.AwardItem[0].AwardItemCnt = 50 * (i + 1);
            }
        });
        UpPoolUI* ui = Open<UpPoolUI>();
        ASSERT_NE(ui, nullptr);
        auto* page = ui->PageMgr()->GetChildPage<UpPoolLoginWelfareUI>();
        ASSERT_NE(page, nullptr);
        page->m_btnPayBootyCost->onClick.Invoke();
        Frames(3);
        CommonBuyDialogUI* dialog = UiTest::CreatedWindow<CommonBuyDialogUI>();
        // This text takes the goods id as its parameter and the other one takes none, so the
        // expected strings are built separately.
        if (c.tipText == 20030005) {
            EXPECT_EQ(tips, (std::vector<std::string>{TextConfigMgr::Instance().GetText(20030005, c.payShop)}));
        } else if (c.tipText != 0) {
            EXPECT_EQ(tips, (std::vector<std::string>{TextConfigMgr::Instance().GetText(c.tipText)}));
        }
        // Ties the two outcomes together: either a tip or the dialog, never both and never
        // neither.
        EXPECT_EQ(dialog != nullptr, c.tipText == 0);
        if (dialog != nullptr) {
            EXPECT_TRUE(tips.empty());
            ASSERT_EQ(dialog->Areas().size(), 2u);
            // Now: the first day's buy list; in all: both days' paid rewards in one, then that buy list.
            EXPECT_EQ(dialog->Areas()[0]->Items().size(), 1u);
            ASSERT_EQ(dialog->Areas()[1]->Items().size(), 2u);
            std::vector<int64_t> counts;
            for (RewardItem* item : dialog->Areas()[1]->Items()) counts.push_back(item->Data().Num);
            // Sorted before comparing, so the order of the icons in the dialog is left open.
            std::sort(counts.begin(), counts.end());
            // Two days of 10 merge into one entry of 20, and the first day's buy list adds 50.
            // Unmerged rewards would make three entries, and the second day's list would bring in
            // 100.
            EXPECT_EQ(counts, (std::vector<int64_t>{20, 50}));
            dialog->Close();
        }
        ui->Close();
        Frames(2);
    }
    // The replacement refers to the local tips, so the former hook returns before that list goes
    // out of scope.
    CoreHooks::ShowTipMsg = savedTip;
    ShopDataMgr::Instance().ResetForTests();
}

TEST_F(UpPoolWindowsTest, WithOnlyTheMakeUpChargeAndTheSaleGiftTwoTabsShowNoPageUntilATap) {
    ShopTest::InstallNamedSprites({"uppool_tab_charge", "uppool_tab_charge_an", "uppool_tab_sale", "uppool_tab_sale_an"});
    // Activity 31 is left out, so there is no login tab for the window to choose by itself, unlike
    // in the tests that open it.
    OpenActivities({30, 32, 34});
    Push(netMacros::CS_CMD_NOTIFY_BUQI_LIANXU_CHARGE_ACT_CFG, [](net::CSPkgBody& b) {
        net::CSNotifyBuQiLianXuChargeActCfg& cfg = *b.NotifyBuQiLianXuChargeActCfg();
        cfg.ActivityType = 32;
        cfg.OpenTime = kUpPoolTestNow - 86400;
        // One charge day is enough for the make-up tab; the test is about the tabs and not about
        // the rows of the page.
        cfg.CfgCnt = 1;
        cfg.LianXuChargeActCfgList[0].DayIdx = 1;
        cfg.LianXuChargeActCfgList[0].RMBDangWei = 6;
        cfg.LianXuChargeActCfgList[0].ActResrcID = 1;
    });
    // The sale tab needs at least one gift besides its open activity, and the gift's art row is
    // where the tab icon comes from.
    auto gifts = std::make_unique<net::CSNotifyLevelLimitGiftCfg>();
    gifts->ActivityType = 34;
    gifts->GiftCnt = 1;
    gifts->GiftDataList[0].DangWei = 1;
    gifts->GiftDataList[0].MaxBuyCnt = 1;
    gifts->GiftDataList[0].GoodType = 1;
    gifts->GiftDataList[0].ActResrcID = 1;
    WelfareDataMgr::Instance().UpdataLevelLimitGiftRes(gifts.get());
    UpPoolUI* ui = Open<UpPoolUI>();
    ASSERT_NE(ui, nullptr);
    EXPECT_EQ(ui->PageMgr()->TabCount(), 2);
    // The tabs stand in a fixed order, the make-up charge before the sale gift.
    EXPECT_EQ(ui->PageMgr()->IdList(), (std::vector<int>{static_cast<int>(UpPoolPageType::SevenDayCharge), static_cast<int>(UpPoolPageType::SaleGift)}));
    // Kept in a variable because it is compared with both page ids: the current type must be
    // neither of them, whatever value it has.
    const int shownBefore = ui->PageMgr()->GetCurShowType();
    EXPECT_NE(shownBefore, static_cast<int>(UpPoolPageType::SevenDayCharge)) << "no page before a tap";
    EXPECT_NE(shownBefore, static_cast<int>(UpPoolPageType::SaleGift));
    // Each tab shows its art's icon when chosen and the "_an" one otherwise.
    const std::pair<UpPoolPageType, std::string> icons[] = {{UpPoolPageType::SevenDayCharge, "uppool_tab_charge"},
                                                            {UpPoolPageType::SaleGift, "uppool_tab_sale"}};
    for (const auto& [type, icon] : icons) {
        SwitchTabItem* tab = ui->PageMgr()->GetTabById(static_cast<int>(type));
        ASSERT_NE(tab, nullptr) << icon;
        // Both icons of a tab are set whether or not it is chosen, so they can be checked before
        // any tap.
        EXPECT_EQ(ShopTest::SpriteNameOf(tab->m_selectIcon.get()), icon);
        EXPECT_EQ(ShopTest::SpriteNameOf(tab->m_noSelectIcon.get()), icon + "_an");
    }
    // Stands in for the tap: from here on the sale page is the current one.
    ui->PageMgr()->SwichPage(static_cast<int>(UpPoolPageType::SaleGift));
    Frames(2);
    EXPECT_EQ(ui->PageMgr()->GetCurShowType(), static_cast<int>(UpPoolPageType::SaleGift));
    ui->Close();
    Frames(2);
    auto none = std::make_unique<net::CSNotifyLevelLimitGiftCfg>();
    // A gift list with no entries replaces the one fed above, so the shared welfare manager holds
    // no gift of activity 34 for the tests that follow.
    none->ActivityType = 34;
    WelfareDataMgr::Instance().UpdataLevelLimitGiftRes(none.get());
    ShopTest::RemoveNamedSprites();
}

}  // namespace
}  // namespace KyvGame
