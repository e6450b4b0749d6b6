// The mission window and its pages over pushed data, without a server: tabs by function gates, the
// daily rows' looks, boxes and their tip, the achievement and challenge rows, and the dispatch selection
// window's slot rules.
#include "features/missions/MissionAchieveUI.h"
#include "core/text/TextConfigMgr.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "config/mgr/BootyConfigMgr.h"
#include "config/mgr/HeroConfigMgr.h"
#include "core/events/GameEvent.h"
#include "core/events/schema/UIEventsAToH.h"
#include "core/events/schema/UIEventsHToZ.h"
#include "core/util/TimeUtil.h"
#include "engine/ui/Layout.h"
#include "engine/ui/LoopListView.h"
#include "engine/testing/UiHarness.h"
#include "engine/ui/RectTransform.h"
#include "features/heroes/data/HeroDataEntry.h"
#include "features/heroes/data/HeroDataMgr.h"
#include "features/heroes/data/HeroHooks.h"
#include "ui/framework/kit/UIEffectGo.h"
#include "features/missions/MissionAchievePage.h"
#include "features/missions/MissionDataMgr.h"
#include "features/missions/MissionOfferRewardPage.h"
#include "features/missions/MissionOfferRewardSelectHeroUI.h"
#include "features/missions/MissionTestUtil.h"
#include "ui/common/BootyHelper.h"
#include "ui/common/ButtonConfirmUIMgr.h"
#include "ui/common/CommonDialogs.h"
#include "ui/framework/kit/UIButton.h"
#include "ui/common/GetRewardUI.h"
#include "ui/common/UIJumpMgr.h"
#include "protocol/schema/AchieveAdvert.h"
#include "protocol/schema/DailyMissionPillEmoji.h"
#include "protocol/schema/HeroData.h"
#include "protocol/schema/MailMission.h"
#include "protocol/schema/MonthCardTrack.h"

namespace KyvGame::MissionTest {
namespace {

// Data goes into the MissionDataMgr singleton as hand-built protocol messages, and the window is
// then opened through its controller, so the pages read it just as they would after a server push.
class MissionWindowTest : public MissionFixture {
protected:
    // The window appears some frames after the request, hence the three frames. The result is null
    // when it did not open, so callers assert on it before use.
    MissionAchieveUI* OpenWindow(MissionType type) {
        MissionUIController::ShowMissionAchieveUI(type);
        Frames(3);
        return Window<MissionAchieveUI>();
    }
    // The second number of a pair is the state: 0 not done, 1 claimable, 2 drawn. FullList marks
    // the push as the complete list, so a mission absent from a later call is gone from the page.
    void Daily(const std::vector<std::pair<uint32_t, uint32_t>>& doneDrawn) {
        auto n = std::make_unique<net::CSDailyMissionNotify>();
        n->FullList = 1;
        for (const auto& [id, state] : doneDrawn) {
            // The post-increment gives the index and leaves the count right: the first entry goes
            // to index 0 and the count becomes 1.
            net::CSDailyMissionEntry& e = n->DailyMissionList[static_cast<size_t>(n->DailyMissionCnt++)];
            e.MissionID = id;
            // The progress is 2 of 3 in each state, so a row's look has to come from the
            // completion time and the drawn flag, not from the progress.
            e.Progress = 2;
            e.ProgressMax = 3;
            // A drawn mission was completed before, so state 2 sets the completion time as well as
            // the flag.
            e.CompleteTime = state >= 1 ? 5 : 0;
            e.HaveDrawn = state == 2 ? 1 : 0;
        }
        MissionDataMgr::Instance().UpdateMissionData(*n);
    }
    // Dispatch 501, an hour long in the design table (the server's entry says `serverDuration`),
    // started `ago` seconds back; its page, opened.
    MissionOfferRewardPage* OneDispatch(int64_t ago, uint32_t serverDuration = 3600) {
        // The config goes in before the mission itself, so the entry that arrives next can already
        // be matched to its duration.
        auto c = std::make_unique<net::CSRewardMissionConfigNotify>();
        c->MissionConfigCnt = 1;
        c->MissionNumMax = 4;
        c->MissionConfigList[0].MissionID = 501;
        c->MissionConfigList[0].RequiredTime = serverDuration;
        MissionDataMgr::Instance().UpdateOfferRewardConfig(*c);
        auto d = std::make_unique<net::CSRewardMissionNotify>();
        d->FullList = 1;
        d->MissionCnt = 1;
        d->MissionList[0].MissionID = 501;
        // Counted back from the server clock, the one the page compares with: 3598 seconds ago
        // leaves 2 of the table's 3600.
        d->MissionList[0].StartTime = static_cast<uint32_t>(TimeUtil::GetServerSeconds() - ago);
        MissionDataMgr::Instance().UpdateOfferRewardData(d.get());
        MissionAchieveUI* window = OpenWindow(MissionType::OfferReward);
        return window ? window->Switcher()->GetChildPage<MissionOfferRewardPage>() : nullptr;
    }
};

TEST_F(MissionWindowTest, TabsFollowTheFunctionGates) {
    // With three gates closed the daily tab alone remains. The window was asked for Achieve, which
    // has no tab now, and shows type 0 instead.
    closedFuncs = {333, 342, 353};
    MissionAchieveUI* window = OpenWindow(MissionType::Achieve);
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->Types(), std::vector<MissionType>{MissionType::DailyMission});
    EXPECT_EQ(window->Switcher()->GetCurShowType(), 0);
    // The first window has to be gone before the gates open again, or the next lookup could find
    // it with its old single tab.
    window->Close();
    Frames(2);
    closedFuncs.clear();
    window = OpenWindow(MissionType::Achieve);
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->Types().size(), 4u);
    EXPECT_EQ(window->Switcher()->GetCurShowType(), static_cast<int>(MissionType::Achieve));
}

TEST_F(MissionWindowTest, DailyRowsShowTheirStateAndTheBoxesTheirSpritesTipAndBar) {
    // 1 not done, 2 claimable, 3 drawn (sample table rows).
    Daily({{1, 0}, {2, 1}, {3, 2}});
    auto boxes = std::make_unique<net::CSDailyMissionActiveDataNotify>();
    // Degree 50 lies between the second and third thresholds, which gives the bar a fractional
    // step to show.
    boxes->ActiveDegree = 50;
    boxes->ActiveAwardNum = 5;
    for (uint32_t i = 0; i < 5; ++i) {
        net::CSDailyMissionActiveEntry& b = boxes->ActiveAwardList[i];
        // Thresholds 20, 40, 60, 80 and 100. The first two are at most 50 and so complete, and the
        // first is also drawn: box 0 is drawn, box 1 claimable, boxes 2 to 4 still closed.
        b.ActiveDegree = 20 * (i + 1);
        b.CompleteTime = b.ActiveDegree <= 50 ? 1 : 0;
        b.HaveDrawn = i == 0 ? 1 : 0;
        b.BootyAwardList.AwardItemCnt = 1;
        b.BootyAwardList.AwardItem[0].AwardItemType = 2;
        b.BootyAwardList.AwardItem[0].AwardItemCnt = 10;
    }
    MissionDataMgr::Instance().UpdateMissionActiveData(*boxes);
    MissionAchieveUI* window = OpenWindow(MissionType::DailyMission);
    ASSERT_NE(window, nullptr);
    auto* page = window->Switcher()->GetChildPage<MissionPage>();
    ASSERT_NE(page, nullptr);
    ASSERT_EQ(page->Rows().size(), 3u);
    struct Look {
        uint32_t id;
        bool get, jump, finish, bar;
    };
    // The expected order differs from the pushed order 1, 2, 3: claimable comes first, then
    // unfinished, then drawn. A drawn row also loses its progress bar.
    const Look looks[] = {{2, true, false, false, true}, {1, false, true, false, true}, {3, false, false, true, false}};
    for (size_t i = 0; i < 3; ++i) {
        SCOPED_TRACE(looks[i].id);
        MissionPageUIItem* row = page->Rows()[i];
        EXPECT_EQ(row->MissionID(), looks[i].id);
        EXPECT_EQ(Shown(row->m_btnGet.get()), looks[i].get);
        EXPECT_EQ(Shown(row->m_btnCantGet.get()), looks[i].jump);
        EXPECT_EQ(Shown(row->m_imgFinish.get()), looks[i].finish);
        EXPECT_EQ(Shown(row->m_tfProcessBar.get()), looks[i].bar);
    }
    EXPECT_EQ(page->Rows()[1]->m_textProgress->text(), "2/3");
    // Mission 2 pays booty 6002: one icon per row, cloned from the row's reward template.
    const auto booty = BootyConfigMgr::Instance().GetBootyConfigByBootyID(6002);
    // Stops here when the table has no such booty, since the lines below dereference it.
    ASSERT_TRUE(booty.has_value());
    MissionPageUIItem* paid = page->Rows()[0];
    ASSERT_EQ(paid->Rewards().size(), booty->size());
    for (size_t i = 0; i < booty->size(); ++i) {
        EXPECT_EQ(paid->Rewards()[i]->BootyConfig(), (*booty)[i]);
        EXPECT_EQ(paid->Rewards()[i]->transform()->parent(), paid->m_tfContent.get());
    }
    // The advert controls are hidden yet still bound, so a null member would mean that the lookup
    // failed, not that the node is off.
    EXPECT_FALSE(Shown(paid->m_goADRefresh.get()));
    EXPECT_NE(paid->m_btnADRefresh, nullptr);
    EXPECT_NE(paid->m_textADFinish, nullptr);
    // Thresholds 20..100 at degree 50: 0.2 x (2 + 10/20).
    EXPECT_FLOAT_EQ(page->m_sliderProgress->value(), 0.5f);
    ASSERT_EQ(page->Boxes().size(), 5u);
    EXPECT_FALSE(Shown(page->Boxes()[0]->m_tfEffectRoot.get()));  // drawn
    EXPECT_TRUE(Shown(page->Boxes()[1]->m_tfEffectRoot.get()));
    EXPECT_FALSE(Shown(page->Boxes()[4]->m_tfEffectRoot.get()));

    // A box not claimable shows its tip; the fifth box puts the arrow at 620 and shifts the content.
    page->Boxes()[4]->OnClickBoxkBtn();
    DailyMissionUIBoxTip* tip = page->BoxTip();
    ASSERT_NE(tip, nullptr);
    EXPECT_TRUE(Shown(tip->m_imgArrow.get()));
    auto* arrow = dynamic_cast<Engine::RectTransform*>(tip->m_imgArrow->transform());
    auto* content = dynamic_cast<Engine::RectTransform*>(tip->m_tfContent.get());
    EXPECT_FLOAT_EQ(arrow->anchoredPosition().x, 620);
    // The content is placed by its own width for the last box, so the tip stays beside the arrow:
    // a content 300 wide would sit at 20 - 150 = -130.
    EXPECT_FLOAT_EQ(content->anchoredPosition().x, 20 - content->rect().width / 2);
    EXPECT_EQ(tip->missionPageBoxTipItems.size(), 1u);
    page->Boxes()[2]->OnClickBoxkBtn();  // claimable: a request, not the tip
    page->Boxes()[0]->OnClickBoxkBtn();
    EXPECT_FLOAT_EQ(arrow->anchoredPosition().x, -160);
    // The same tip served the fifth box before, so this checks that its content shift is undone
    // and not carried over.
    EXPECT_FLOAT_EQ(content->anchoredPosition().x, 0);
    // Leaving the tab hides the tip.
    window->Switcher()->SwichPage(static_cast<int>(MissionType::Achieve));
    Frame();
    EXPECT_FALSE(Shown(tip->m_imgArrow.get()));
}

using Engine::Testing::Overlap;
using Engine::Testing::WorldRectOf;

// Three daily rows lie under the activity bar, apart from one another, and each row's buttons beside
// its reward icons.
TEST_F(MissionWindowTest, DailyRowsLieUnderTheActivityBarAndTheirButtonsBesideTheirRewards) {
    Daily({{1, 0}, {2, 1}, {3, 2}});
    MissionAchieveUI* window = OpenWindow(MissionType::DailyMission);
    ASSERT_NE(window, nullptr);
    auto* page = window->Switcher()->GetChildPage<MissionPage>();
    ASSERT_NE(page, nullptr);
    ASSERT_EQ(page->Rows().size(), 3u);
    // Layout otherwise waits for its own pass. Rebuilding now makes the rectangles read below
    // final.
    Engine::LayoutRebuilder::ForceRebuildLayoutImmediate(Engine::RectTransform::Of(page->m_rectTaskContent.get()));
    // The slider's parent is measured, so the space of the whole bar node counts and not just the
    // slider.
    const Engine::Rect bar = WorldRectOf(page->m_sliderProgress->transform()->parent());
    const Engine::Rect view = WorldRectOf(page->m_scrollRect.get());
    std::vector<Engine::Rect> rows;
    for (MissionPageUIItem* row : page->Rows()) {
        SCOPED_TRACE(row->MissionID());
        // The reward icons are placed by this inner layout, which needs its own rebuild before
        // their rectangles are compared.
        Engine::LayoutRebuilder::ForceRebuildLayoutImmediate(Engine::RectTransform::Of(row->m_tfContent.get()));
        const Engine::Rect r = WorldRectOf(row->transform());
        EXPECT_FALSE(Overlap(r, bar)) << "over the activity bar";
        // The row's lower edge must lie within the view; 0.01 allows for float rounding.
        EXPECT_LE(r.yMin(), view.yMax() + 0.01f);
        EXPECT_GE(r.yMin(), view.yMin() - 0.01f) << "the three rows fit the view";
        // Each row is compared with those before it, which covers each pair once: 0, 1 and 2
        // checks for the three rows.
        for (const Engine::Rect& other : rows) EXPECT_FALSE(Overlap(r, other));
        rows.push_back(r);
        // Without icons the loop below would check nothing and still pass.
        ASSERT_FALSE(row->Rewards().empty());
        for (TaskRewardItem* icon : row->Rewards()) {
            ASSERT_NE(icon->m_imgIcon, nullptr);
            const Engine::Rect i = WorldRectOf(icon->m_imgIcon->transform());
            // Both buttons are checked whatever the row's state, since a reused row may later show
            // the other one.
            EXPECT_FALSE(Overlap(i, WorldRectOf(row->m_btnGet->transform())));
            EXPECT_FALSE(Overlap(i, WorldRectOf(row->m_btnCantGet->transform())));
            EXPECT_FALSE(Overlap(i, WorldRectOf(row->m_textDesc->transform()))) << "the description stays above the icons";
        }
    }
}

TEST_F(MissionWindowTest, AchievementRowsCapProgressAndTheNoGetButtonTips) {
    auto n = std::make_unique<net::CSAchieveNotifyRes>();
    n->FullList = 1;
    n->AchieveCnt = 2;
    n->ArrAchieve[0].AchieveID = 2001;  // JumpID 0, MaxProgress 1
    // Progress 3 is above the maximum of 1, so the row must cap it in the text and in the slider
    // alike.
    n->ArrAchieve[0].Progress = 3;
    n->ArrAchieve[1].AchieveID = 1001;  // claimable
    n->ArrAchieve[1].CompleteTime = 5;
    n->ArrAchieve[1].Progress = 1;
    // The span covers just the two filled entries, so the rest of the array is not read as
    // achievements.
    MissionDataMgr::Instance().Update(std::span<const net::CSAchieveEntry>(n->ArrAchieve.data(), 2), 2);
    MissionAchieveUI* window = OpenWindow(MissionType::Achieve);
    ASSERT_NE(window, nullptr);
    auto* page = window->Switcher()->GetChildPage<MissionAchievePage>();
    ASSERT_NE(page, nullptr);
    ASSERT_EQ(page->Rows().size(), 2u);
    // The page keeps the list it showed, in the shown order.
    ASSERT_EQ(page->AchieveList().size(), 2u);
    // 1001 was pushed second but is claimable, so it moves ahead of 2001.
    EXPECT_EQ(page->AchieveList()[0]->ID(), 1001u);
    EXPECT_EQ(page->AchieveList()[1]->ID(), 2001u);
    MissionAchievePageItem* claimable = page->Rows()[0];
    MissionAchievePageItem* regular = page->Rows()[1];
    EXPECT_EQ(claimable->ID(), 1001u);
    EXPECT_TRUE(Shown(claimable->m_btnGet.get()));
    EXPECT_EQ(regular->m_textProgress->text(), "1/1");
    EXPECT_FLOAT_EQ(regular->m_sliderProcess->value(), 1.0f);
    // Without a jump there is nowhere to go, so the row offers the button that tips in place of
    // the go button.
    EXPECT_TRUE(Shown(regular->m_btnNoGet.get()));
    EXPECT_NE(regular->m_textNoGet, nullptr);
    EXPECT_FALSE(Shown(regular->m_btnCantGet.get()));
    Press(regular->m_btnNoGet.get());
    // Comparing the whole list also catches a second tip from one press. The text is looked up by
    // id, so a new wording in the table does not break the test.
    EXPECT_EQ(Tips(), std::vector<std::string>{TextConfigMgr::Instance().GetText(21042653)});
}

TEST_F(MissionWindowTest, ChallengeClaimsWithoutTheMonthCardAskForItInstead) {
    int asked = 0;
    // The listener counts the requests for the dialog, so the test needs no dialog window.
    GameEvent::AddListener(ICommUI_Event::ShowCommonButtonTipUI(),
                           EventListener::Callable(this, [&](const std::shared_ptr<CommonButtonTipUIParam>&) { ++asked; }));
    auto n = std::make_unique<net::CSNotifyYueKaTaskData>();
    n->TaskCnt = 2;
    // Mission 1 has a completion time and so can be claimed, but the account has no month card.
    n->TaskList[0].MissionID = 1;
    n->TaskList[0].CompleteTime = 5;
    n->TaskList[1].MissionID = 77;  // no row: hidden
    MissionDataMgr::Instance().UpdateChallengeMissionData(*n);
    MissionAchieveUI* window = OpenWindow(MissionType::ChallengeMission);
    ASSERT_NE(window, nullptr);
    auto* page = window->Switcher()->GetChildPage<MissionChallengePage>();
    ASSERT_NE(page, nullptr);
    // The mission without a config row still takes a place in Rows(); its controls are what is
    // hidden.
    ASSERT_EQ(page->Rows().size(), 2u);
    EXPECT_TRUE(Shown(page->m_btnGetAll.get()));
    EXPECT_FALSE(Shown(page->Rows()[1]->m_btnGet.get()));
    Press(page->Rows()[0]->m_btnGet.get());
    Press(page->m_btnGetAll.get());
    // One request from the row's own button and one from the button that claims everything.
    EXPECT_EQ(asked, 2);
}

TEST_F(MissionWindowTest, AChallengeJumpClosesTheMissionWindowEvenWhenTheJumpFails) {
    // Mission 2's row names no jump (id 0), so the jump itself goes nowhere.
    auto n = std::make_unique<net::CSNotifyYueKaTaskData>();
    n->TaskCnt = 1;
    // No completion time, so the row shows its go button.
    n->TaskList[0].MissionID = 2;
    MissionDataMgr::Instance().UpdateChallengeMissionData(*n);
    MissionAchieveUI* window = OpenWindow(MissionType::ChallengeMission);
    ASSERT_NE(window, nullptr);
    auto* page = window->Switcher()->GetChildPage<MissionChallengePage>();
    ASSERT_NE(page, nullptr);
    ASSERT_EQ(page->Rows().size(), 1u);
    ASSERT_TRUE(Shown(page->Rows()[0]->m_btnCantGet.get()));
    // Confirms the premise: this jump fails, so the window closing below cannot be the work of a
    // successful jump. MissionJump differs here, as it closes the window after a success.
    EXPECT_FALSE(UIJumpMgr::Instance().JumpUI(0));
    Press(page->Rows()[0]->m_btnCantGet.get());
    Frames(2);
    EXPECT_EQ(Window<MissionAchieveUI>(), nullptr);
}

TEST_F(MissionWindowTest, ChallengeRowsArePooledRefilledByIndexAndTheScrollResetsOnRefresh) {
    // Twelve missions alternating between the two sample rows; the progress tells them apart.
    auto push = [](int32_t progressBase) {
        // Mission i carries progress base + i out of 40. With base 0 the first row reads 0/40;
        // with base 100 the value is over the maximum and is capped to 40/40.
        auto n = std::make_unique<net::CSNotifyYueKaTaskData>();
        n->TaskCnt = 12;
        for (int32_t i = 0; i < 12; ++i) {
            net::CSYueKaTaskEntry& e = n->TaskList[static_cast<size_t>(i)];
            // Ids run 1, 2, 1, 2 and so on, so an id alone does not tell which index a row shows.
            e.MissionID = 1 + static_cast<uint32_t>(i % 2);
            e.Progress = progressBase + i;
            e.ProgressMax = 40;
        }
        MissionDataMgr::Instance().UpdateChallengeMissionData(*n);
    };
    push(0);
    MissionAchieveUI* window = OpenWindow(MissionType::ChallengeMission);
    ASSERT_NE(window, nullptr);
    auto* page = window->Switcher()->GetChildPage<MissionChallengePage>();
    ASSERT_NE(page, nullptr);
    Engine::LoopListView* view = page->ListView();
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->ItemTotalCount(), 12);
    // Kept as the pool size before scrolling. Fewer than 12 rows for 12 missions shows that rows
    // are recycled and not made one per mission.
    const int pooled = page->RowsMade();
    EXPECT_EQ(static_cast<int>(page->Rows().size()), view->ShownItemCount());
    EXPECT_GT(pooled, 0);
    EXPECT_LT(pooled, 12);
    EXPECT_TRUE(Shown(page->m_btnNoGetAll.get()));
    // Valid indices run from 0 to 11; one step outside at either end gives null, so the list view
    // gets no item.
    EXPECT_EQ(page->GetListItemByIndex(view, -1), nullptr);
    EXPECT_EQ(page->GetListItemByIndex(view, 12), nullptr);

    ASSERT_FALSE(page->Rows().empty());
    MissionChallengePageItem* row = page->Rows()[0];
    // Ties the widget to the list view's own item for index 0, not just to some row with the same
    // text.
    EXPECT_EQ(row->LoopItem(), view->GetShownItemByItemIndex(0));
    EXPECT_EQ(row->m_textProgress->text(), "0/40");
    EXPECT_FALSE(Shown(row->m_goADRefresh.get()));
    EXPECT_FALSE(Shown(row->m_goADFinish.get()));
    EXPECT_NE(row->m_btnADRefresh, nullptr);
    EXPECT_NE(row->m_textADFinish, nullptr);
    // These two controls do not exist on challenge rows, so code that fills such a row has to
    // accept null for them.
    EXPECT_EQ(row->m_tfRedNote, nullptr);
    EXPECT_EQ(row->m_btnNoGet, nullptr);
    // Mission 1 pays booty 6002: two icons cloned from the row's reward template, each holding its row.
    const auto booty = BootyConfigMgr::Instance().GetBootyConfigByBootyID(6002);
    ASSERT_TRUE(booty.has_value());
    ASSERT_EQ(row->Rewards().size(), booty->size());
    for (size_t i = 0; i < booty->size(); ++i) {
        EXPECT_EQ(row->Rewards()[i]->BootyConfig(), (*booty)[i]);
        EXPECT_EQ(row->Rewards()[i]->transform()->parent(), row->m_tfContent.get());
        EXPECT_NE(row->Rewards()[i]->m_btnSelf, nullptr);
    }
    // A press opens the item's tip once.
    std::vector<BootyClickWindow> opened;
    // The hook is global and the lambda below captures a local vector, so the former hook is put
    // back straight after the press.
    const auto savedOpen = BootyClickHooks::open;
    BootyClickHooks::open = [&](const BootyClick& click) { opened.push_back(click.window); };
    Press(row->Rewards()[0]->m_btnSelf);
    BootyClickHooks::open = savedOpen;
    EXPECT_EQ(opened, std::vector<BootyClickWindow>{BootyClickWindow::ItemTips});

    // Scrolled to the end, the same pool shows the last rows; new data brings the first back.
    view->MovePanelToItemIndex(11);
    Frames(2);
    // Index 0 is out of view and its row has gone back to the pool.
    EXPECT_EQ(view->GetShownItemByItemIndex(0), nullptr);
    ASSERT_NE(view->GetShownItemByItemIndex(11), nullptr);
    // One more row is allowed, as a scrolled view can show a partial row at both ends.
    EXPECT_LE(page->RowsMade(), pooled + 1);
    push(100);
    Frames(2);
    ASSERT_FALSE(page->Rows().empty());
    // The text 40/40 alone would fit index 11 as well; the item check proves that the view is back
    // at index 0.
    EXPECT_EQ(page->Rows()[0]->LoopItem(), view->GetShownItemByItemIndex(0));
    EXPECT_EQ(page->Rows()[0]->m_textProgress->text(), "40/40");
}

TEST_F(MissionWindowTest, ADispatchCountdownTurnsClaimableOnTheClientAlone) {
    MissionOfferRewardPage* page = OneDispatch(3598);
    ASSERT_NE(page, nullptr);
    ASSERT_EQ(page->Items().size(), 1u);
    MissionOfferRewardItem* item = page->Items()[0];
    EXPECT_TRUE(Shown(item->m_btnDispatching.get()));
    // An hour less 3598 seconds leaves 2.
    EXPECT_EQ(item->m_textProgress->text(), "00 : 00 : 02");
    // Two seconds pass on both clocks; the item's own countdown reaches 0.
    SetServerNow(TimeUtil::GetServerSeconds() + 2);
    // Enough frames for two ticks; the resync test passes a single tick in 70. No data event is
    // sent here, so the change to claimable comes from the item's own countdown.
    Frames(130);
    EXPECT_TRUE(Shown(item->m_btnGetReward.get()));
    EXPECT_FALSE(item->TimerRunning());
}

TEST_F(MissionWindowTest, AServerDurationShorterThanTheTablesCountsDownTheTablesTime) {
    // The server's entry says half an hour, the design table an hour; 50 minutes have passed.
    MissionOfferRewardPage* page = OneDispatch(3000, 1800);
    ASSERT_NE(page, nullptr);
    ASSERT_EQ(page->Items().size(), 1u);
    MissionOfferRewardItem* item = page->Items()[0];
    EXPECT_TRUE(Shown(item->m_btnDispatching.get()));
    EXPECT_TRUE(item->TimerRunning());
    // The table's 3600 seconds less 3000 leave 600. By the server's 1800 the mission would be over
    // and claimable already.
    EXPECT_EQ(item->m_textProgress->text(), "00 : 10 : 00");
    ASSERT_NE(item->m_sliderProcess, nullptr);
    // The slider shows the elapsed share: 600 of 3600 seconds left gives about 0.833.
    EXPECT_NEAR(item->m_sliderProcess->value(), 1.0f - 600.0f / 3600.0f, 1e-4f);
    // The time the server's entry names has long run out: a data event refreshes without restarting.
    if (auto* e = GameEvent::Get<IMissionUI>()) e->UpdateOfferRewardData();
    // The clock has not moved since the page opened, so a refresh must leave the time as it was.
    EXPECT_EQ(item->m_textProgress->text(), "00 : 10 : 00");
    // The table's hour ends; the next data event finds the mission claimable and the timer stopped.
    SetServerNow(TimeUtil::GetServerSeconds() + 600);
    // No frames run after the clock moves, so this event is what finds the time over, not a tick.
    if (auto* e = GameEvent::Get<IMissionUI>()) e->UpdateOfferRewardData();
    EXPECT_TRUE(Shown(item->m_btnGetReward.get()));
    EXPECT_FALSE(Shown(item->m_btnDispatching.get()));
    EXPECT_FALSE(item->TimerRunning());
    // A zero duration has nothing to count and must leave the timer stopped.
    item->StartTimer(0);
    EXPECT_FALSE(item->TimerRunning());
}

TEST_F(MissionWindowTest, ADailyMissionTheTablesLackHidesItsReusedRowWhichNoLongerJumps) {
    Daily({{1, 0}, {2, 1}});
    MissionAchieveUI* window = OpenWindow(MissionType::DailyMission);
    ASSERT_NE(window, nullptr);
    auto* page = window->Switcher()->GetChildPage<MissionPage>();
    ASSERT_NE(page, nullptr);
    ASSERT_EQ(page->Rows().size(), 2u);
    MissionPageUIItem* reused = nullptr;
    // Looked up by id, because the claimable mission 2 is sorted ahead of it.
    for (MissionPageUIItem* row : page->Rows())
        if (row->MissionID() == 1) reused = row;
    ASSERT_NE(reused, nullptr);
    // Mission 1 is replaced by one without a config row: its row is reused for it.
    Daily({{2, 1}, {999, 0}});
    // The window stays open, so the event makes the page read the new data into the rows it
    // already has.
    if (auto* e = GameEvent::Get<IMissionUI>()) e->RefreshMissionPage();
    ASSERT_EQ(page->Rows().size(), 2u);
    int hidden = 0;
    for (MissionPageUIItem* row : page->Rows()) {
        if (row->Visible()) continue;
        ++hidden;
        // Id 0 shows that the row has forgotten mission 1 and is not merely hidden with its old
        // data.
        EXPECT_EQ(row->MissionID(), 0u);
        // Its go button runs no old jump: the window stays, as it would not after a jump to 7.
        row->OnClickCantGetBtn();
        Frames(2);
        EXPECT_NE(Window<MissionAchieveUI>(), nullptr);
    }
    // The checks above sit inside a loop that skips visible rows; this count proves that they ran
    // for exactly one.
    EXPECT_EQ(hidden, 1);
    // Once the tables know the mission again, the row shows again.
    Daily({{1, 0}, {2, 1}});
    if (auto* e = GameEvent::Get<IMissionUI>()) e->RefreshMissionPage();
    for (MissionPageUIItem* row : page->Rows()) EXPECT_TRUE(row->Visible()) << row->MissionID();
}

TEST_F(MissionWindowTest, TheWindowPlaysItsSoundAndClaimableBoxesTheirEffects) {
    std::vector<uint32_t> sounds;
    HeroHooks::PlayUISound = [&sounds](uint32_t id) { sounds.push_back(id); };
    auto boxes = std::make_unique<net::CSDailyMissionActiveDataNotify>();
    // Thresholds are 20 and 40, so at degree 30 the first box is claimable and the second still
    // closed.
    boxes->ActiveDegree = 30;
    boxes->ActiveAwardNum = 2;
    for (uint32_t i = 0; i < 2; ++i) {
        boxes->ActiveAwardList[i].ActiveDegree = 20 * (i + 1);
        boxes->ActiveAwardList[i].CompleteTime = i == 0 ? 1 : 0;
    }
    MissionDataMgr::Instance().UpdateMissionActiveData(*boxes);
    MissionAchieveUI* window = OpenWindow(MissionType::DailyMission);
    // The hook is cleared before the assert because its lambda refers to the local vector, and a
    // failed assert would leave the test with the hook still set.
    HeroHooks::PlayUISound = nullptr;
    ASSERT_NE(window, nullptr);
    // Exactly one sound for one opening; a second play would make the lists differ.
    EXPECT_EQ(sounds, std::vector<uint32_t>{MissionAchieveUI::kSoundTabLan});
    auto* page = window->Switcher()->GetChildPage<MissionPage>();
    ASSERT_NE(page, nullptr);
    ASSERT_EQ(page->Boxes().size(), 2u);
    MissionPageBoxItem* claimable = page->Boxes()[0];
    MissionPageBoxItem* closed = page->Boxes()[1];
    ASSERT_NE(claimable->m_effect01, nullptr);
    ASSERT_NE(claimable->m_effect02, nullptr);
    EXPECT_TRUE(claimable->m_effect01->IsActive());
    EXPECT_EQ(closed->m_effect01, nullptr) << "made on first need";
    // Each box carries the red-point effect and the claimable one its two glows.
    EXPECT_GE(claimable->UIEffectCount(), 3u);
    // The red-point effect alone, which is also why the claimable box above needs at least three.
    EXPECT_EQ(closed->UIEffectCount(), 1u);
    // Claimed and notified: the effects hide; claimable again the next day: they show again.
    boxes->ActiveAwardList[0].HaveDrawn = 1;
    MissionDataMgr::Instance().UpdateMissionActiveData(*boxes);
    if (auto* e = GameEvent::Get<IMissionUI>()) e->RefreshMissionPage();
    // The box widget is the same one as before the refresh and its effect still exists; it is
    // switched off, not destroyed.
    EXPECT_FALSE(claimable->m_effect01->IsActive());
    EXPECT_FALSE(claimable->m_effect02->IsActive());
    boxes->ActiveAwardList[0].HaveDrawn = 0;
    MissionDataMgr::Instance().UpdateMissionActiveData(*boxes);
    if (auto* e = GameEvent::Get<IMissionUI>()) e->RefreshMissionPage();
    EXPECT_TRUE(claimable->m_effect01->IsActive());
}

// The box tip lays its rows out at once, each row opens its item's detail tip, and the boxes take their
// sprites' own sizes.
TEST_F(MissionWindowTest, BoxTipRowsLieInLineAtOnceAndOpenTheirItemsTip) {
    // Gives both box sprites a known size, so the native-size check below has something to
    // measure.
    UseSprites({"icon_tybx_baoxiang06", "icon_tybx_baoxiang06_a"}, 88, 80);
    auto boxes = std::make_unique<net::CSDailyMissionActiveDataNotify>();
    boxes->ActiveDegree = 10;
    boxes->ActiveAwardNum = 2;
    for (uint32_t i = 0; i < 2; ++i) {
        net::CSDailyMissionActiveEntry& b = boxes->ActiveAwardList[i];
        b.ActiveDegree = 20 * (i + 1);
        // Box 0 is complete and drawn although the degree of 10 is below its threshold of 20: its
        // look follows the fields sent by the server, not a comparison on the client.
        b.CompleteTime = i == 0 ? 1 : 0;
        b.HaveDrawn = i == 0 ? 1 : 0;
        b.BootyAwardList.AwardItemCnt = 3;
        for (size_t k = 0; k < 3; ++k) {
            b.BootyAwardList.AwardItem[k].AwardItemType = 2;
            // Counts 10, 11 and 12 differ, so the count seen by the click hook tells which row was
            // pressed.
            b.BootyAwardList.AwardItem[k].AwardItemCnt = static_cast<int32_t>(10 + k);
        }
    }
    MissionDataMgr::Instance().UpdateMissionActiveData(*boxes);
    MissionAchieveUI* window = OpenWindow(MissionType::DailyMission);
    ASSERT_NE(window, nullptr);
    auto* page = window->Switcher()->GetChildPage<MissionPage>();
    ASSERT_TRUE(page != nullptr && page->Boxes().size() == 2u);
    for (MissionPageBoxItem* box : page->Boxes()) {
        Engine::Image* image = box->m_dimgBox.get();
        ASSERT_TRUE(image != nullptr && image->sprite() != nullptr);
        const Engine::Rect r = image->sprite()->rect();
        // The box takes the sprite's native size: at one pixel per unit 88 by 80, at two pixels
        // per unit 44 by 40.
        EXPECT_EQ(Engine::RectTransform::Of(image->transform())->sizeDelta(),
                  Engine::Vector2(r.width / image->pixelsPerUnit(), r.height / image->pixelsPerUnit()))
            << box->SpriteName();
    }
    // The drawn box has the sprite ending in _a, the closed one the plain sprite.
    EXPECT_EQ(page->Boxes()[0]->SpriteName(), "icon_tybx_baoxiang06_a");
    EXPECT_EQ(page->Boxes()[1]->SpriteName(), "icon_tybx_baoxiang06");
    page->Boxes()[1]->OnClickBoxkBtn();
    DailyMissionUIBoxTip* tip = page->BoxTip();
    ASSERT_TRUE(tip != nullptr && tip->missionPageBoxTipItems.size() == 3u);
    // Before any frame: laid out in a row.
    float x = -1e9f;
    for (DailyMissionBoxTipItem* row : tip->missionPageBoxTipItems) {
        const float at = Engine::RectTransform::Of(row->transform())->anchoredPosition().x;
        // Strictly increasing positions rule out rows still stacked on one spot, which is how
        // unplaced clones would look.
        EXPECT_GT(at, x);
        x = at;
    }
    std::vector<BootyClickWindow> opened;
    std::vector<int32_t> counts;
    const auto savedOpen = BootyClickHooks::open;
    BootyClickHooks::open = [&](const BootyClick& click) {
        opened.push_back(click.window);
        // A click without item data records -1 and fails the comparison below instead of crashing
        // inside the hook.
        counts.push_back(click.info ? click.info->Num : -1);
    };
    DailyMissionBoxTipItem* second = tip->missionPageBoxTipItems[1];
    ASSERT_NE(second->m_btn, nullptr);
    second->m_btn->onClick.Invoke();
    BootyClickHooks::open = savedOpen;
    ASSERT_NE(second->ShowData(), nullptr);
    EXPECT_EQ(opened, std::vector<BootyClickWindow>{BootyClickWindow::ItemTips});
    EXPECT_EQ(counts, std::vector<int32_t>{second->ShowData()->Num});
}

TEST_F(MissionWindowTest, AnActivityBadgeWritesItsNumber) {
    Daily({{1, 0}});
    MissionAchieveUI* window = OpenWindow(MissionType::DailyMission);
    ASSERT_NE(window, nullptr);
    auto* page = window->Switcher()->GetChildPage<MissionPage>();
    ASSERT_TRUE(page != nullptr && !page->Rows().empty());
    MissionPageUIItem* row = page->Rows()[0];
    ASSERT_NE(row->m_itemTaskActive, nullptr);
    // The test creates the badge itself on the row's node, so SetActiveNum can be tried with
    // chosen numbers.
    auto* badge = row->CreateWidget<TaskActiveItem>(row->m_itemTaskActive->sceneObject(), true);
    ASSERT_NE(badge, nullptr);
    ASSERT_TRUE(badge->m_imgIcon != nullptr && badge->m_textActiveNum != nullptr);
    badge->SetActiveNum(35);
    EXPECT_EQ(badge->m_textActiveNum->text(), "35");
    // Above the largest signed 32-bit value; written through an int it would read -294967296.
    badge->SetActiveNum(4000000000u);
    EXPECT_EQ(badge->m_textActiveNum->text(), "4000000000");
}

TEST_F(MissionWindowTest, TheDispatchCountdownTicksLocallyAndResyncsOnEachDataEvent) {
    MissionOfferRewardPage* page = OneDispatch(3500);
    ASSERT_NE(page, nullptr);
    ASSERT_EQ(page->Items().size(), 1u);
    MissionOfferRewardItem* item = page->Items()[0];
    // 3600 less 3500 leaves 100 seconds.
    EXPECT_EQ(item->m_textProgress->text(), "00 : 01 : 40");
    // The server clock jumps 60 seconds while one tick passes: the item counts down by one.
    SetServerNow(TimeUtil::GetServerSeconds() + 60);
    Frames(70);
    // By the server clock 40 seconds are left, but ticks lower the item's own counter, from 100 to
    // 99.
    EXPECT_EQ(item->m_textProgress->text(), "00 : 01 : 39");
    // The next data event restarts the countdown from the server clock.
    if (auto* e = GameEvent::Get<IMissionUI>()) e->UpdateOfferRewardData();
    // Now 3560 of the 3600 seconds have passed on the server clock, so the event corrects 99 to
    // 40.
    EXPECT_EQ(item->m_textProgress->text(), "00 : 00 : 40");
    EXPECT_TRUE(item->TimerRunning());
    // The page's free-refresh red point carries its effect once shown.
    if (Shown(page->m_tfRefreshRedPoint.get())) {
        EXPECT_GE(page->UIEffectCount(), 1u);
    }
}

// A paid refresh costs the price rate for each mission it replaces (three here); a rate of 0 hides the
// cost icon and text, and the refresh still asks before it is sent.
TEST_F(MissionWindowTest, ARefreshCostOfZeroHidesTheCostYetThePaidRefreshStillAsks) {
    int asked = 0;
    GameEvent::AddListener(ICommUI_Event::ShowTipTitleConfirmUI(),
                           EventListener::Callable(this, [&asked](const std::shared_ptr<ButtonTipTitleConfirmUIParam>&) { ++asked; }));
    struct Case {
        uint32_t rate;
        bool shown;
        std::string cost;
    };
    MissionOfferRewardPage* page = nullptr;
    // The shown costs are 20 x 3 = 60, 0 and 7 x 3 = 21. The zero case stands in the middle, so
    // the last one proves that hidden cost controls come back.
    for (const Case& c : {Case{20, true, "60"}, Case{0, false, "0"}, Case{7, true, "21"}}) {
        SCOPED_TRACE(c.rate);
        auto config = std::make_unique<net::CSRewardMissionConfigNotify>();
        config->MissionConfigCnt = 1;
        config->MissionConfigList[0].MissionID = 501;
        config->MissionConfigList[0].RequiredTime = 3600;
        config->MissionNumMax = 4;
        config->RefreshMissionNum = 3;
        config->RefreshTimesMax = 5;
        config->MissionRefreshPriceRate = c.rate;
        config->MissionRefreshMoneyType = 3;
        MissionDataMgr::Instance().UpdateOfferRewardConfig(*config);
        // The day's free refresh is spent; mission 501 waits to be sent.
        auto data = std::make_unique<net::CSRewardMissionNotify>();
        data->FullList = 1;
        data->MissionCnt = 1;
        data->MissionList[0].MissionID = 501;
        // With no free refresh left and one of five refreshes used, the next one is paid and still
        // permitted.
        data->IsCanFreeRefresh = 0;
        data->RefreshCnt = 1;
        MissionDataMgr::Instance().UpdateOfferRewardData(data.get());
        // The window is opened in the first round and kept, so the later cases test that pushed
        // data updates an open page.
        if (page == nullptr) {
            MissionAchieveUI* window = OpenWindow(MissionType::OfferReward);
            ASSERT_NE(window, nullptr);
            page = window->Switcher()->GetChildPage<MissionOfferRewardPage>();
            ASSERT_NE(page, nullptr);
        }
        // Pins the factor in the expected costs; if it changed, the cost texts would fail without
        // showing why.
        ASSERT_EQ(MissionDataMgr::Instance().GetCanRefreshTaskNum(), 3);
        EXPECT_EQ(Shown(page->m_imgCost.get()), c.shown);
        EXPECT_EQ(Shown(page->m_textCost.get()), c.shown);
        // The text is written even while it is hidden, so the zero case still reads 0.
        EXPECT_EQ(page->m_textCost->text(), c.cost);
        // The counter runs on through the cases, so each press is measured against the value just
        // before it.
        const int before = asked;
        Press(page->m_btnRefresh.get());
        EXPECT_EQ(asked, before + 1) << "a paid refresh asks, whatever it costs";
    }
}

// ---- hero selection

class MissionSelectTest : public MissionFixture {
protected:
    void SetUp() override {
        MissionFixture::SetUp();
        // The sample hero table: 1001 and 1011 of profession 1 (gradings 3, 4), 1002 and 1012 of profession 2.
        GiveHeroes({1001, 1011, 1002, 1012});  // professions 1, 1, 2, 2
        // The selection window is opened by itself, without a dispatch page behind it; the tests
        // give it missions directly.
        Mgr().ShowWindowAsync<MissionOfferRewardSelectHeroUI>(nullptr, false, false);
        Frames(2);
        window = Window<MissionOfferRewardSelectHeroUI>();
        // A fatal failure in SetUp makes the framework skip the test body, so the tests can use
        // the window without checking it again.
        ASSERT_NE(window, nullptr);
    }
    // One required hero per listed profession: {1, 1, 2} asks for two heroes of profession 1 and
    // one of profession 2, with quality at least 2 and the given star.
    void Mission(std::vector<int32_t> professions, uint16_t star = 1) {
        auto c = std::make_unique<net::CSRewardMissionConfigEntry>();
        c->MissionID = 503;
        c->RequiredHeroNum = static_cast<uint16_t>(professions.size());
        c->HeroQualityMin = 2;
        c->HeroStarMin = star;
        for (size_t i = 0; i < professions.size(); ++i) c->HeroProfessionIDList[i] = professions[i];
        // The entry is freed when this returns, so the window cannot lean on the pointer
        // afterwards.
        window->RefreshConfig(c.get());
    }
    // Takes the hero's number in the roster, not its table id: 1 and 2 are of profession 1, 3 and
    // 4 of profession 2. A grid row has four cells, some of which may have no entry. The result is
    // null when the current filter leaves the hero out.
    MissionOfferRewardSelectHeroItem* CellOf(uint32_t heroNo) {
        for (auto* row : window->Rows())
            for (int c = 0; c < 4; ++c)
                if (auto* cell = row->Cell(c); cell && cell->Entry() && cell->Entry()->HeroNO == heroNo) return cell;
        return nullptr;
    }
    // A toggle: it selects a free hero and releases a selected one. The cell is looked up at each
    // tap, as a refill may put the hero in another one.
    void Tap(uint32_t heroNo) { window->TryRevertSelectHeroState(CellOf(heroNo)); }

    MissionOfferRewardSelectHeroUI* window = nullptr;
};

TEST_F(MissionSelectTest, SlotsTakeTheMissionsProfessionsAsAMultiset) {
    Mission({1, 1, 2});
    Tap(1);
    // Slots hold roster numbers, and 0 marks an empty slot.
    EXPECT_EQ(window->Slots(), (std::vector<uint32_t>{1, 0, 0}));
    EXPECT_TRUE(CellOf(1)->IsSelect());
    Tap(2);
    Tap(3);
    EXPECT_EQ(window->Slots(), (std::vector<uint32_t>{1, 2, 3}));
    // Slot 1 emptied by tapping its hero again; the next hero goes there.
    Tap(2);
    // The other heroes keep their places. Slots are tied to professions, so closing the gap could
    // put hero 3 into a slot meant for profession 1.
    EXPECT_EQ(window->Slots(), (std::vector<uint32_t>{1, 0, 3}));
    EXPECT_EQ(window->CurrentSlot(), 1);
    Tap(4);  // profession 2 is full
    EXPECT_EQ(Tips(), std::vector<std::string>{TextConfigMgr::Instance().GetText(20760008)});
    Tap(2);
    // The refused hero 4 changed nothing, and hero 2 goes back into the gap at slot 1.
    EXPECT_EQ(window->Slots(), (std::vector<uint32_t>{1, 2, 3}));
    // Three profession lines and the quality and star lines, all met.
    ASSERT_EQ(window->Lines().size(), 5u);
    for (const DispatchTextData& line : window->Lines()) EXPECT_TRUE(line.IsArrived) << line.Desc;
}

TEST_F(MissionSelectTest, OneKeyFillsOnlyEmptySlotsAndTellsWhenItRunsOut) {
    // The profession 2 slot comes first here, so a fill by roster order alone would go wrong.
    Mission({2, 1, 1});
    Tap(3);  // profession 2 into slot 0 by hand
    window->OnClickOneKeySendBtn();
    // Slot 0 kept; slot 1 takes the lowest hero of profession 1 (quality 3 before 4).
    EXPECT_EQ(window->Slots(), (std::vector<uint32_t>{3, 1, 2}));
    EXPECT_TRUE(Tips().empty());

    // A new mission starts with empty slots. It wants three heroes of profession 1 and the roster
    // has two, so the last slot stays 0.
    Mission({1, 1, 1});
    window->OnClickOneKeySendBtn();
    EXPECT_EQ(window->Slots(), (std::vector<uint32_t>{1, 2, 0}));
    EXPECT_EQ(Tips(), std::vector<std::string>{TextConfigMgr::Instance().GetText(21042560)});
    // The cursor rests on the first slot still empty.
    EXPECT_EQ(window->CurrentSlot(), 2);
    EXPECT_TRUE(CellOf(1)->IsSelect());
    // An unwanted profession, then a send with an empty slot.
    Tap(4);
    window->OnClickSendBtn();
    // Two refusals are expected, one from the tap and one from the send. The list is searched for
    // both, so neither their order nor other tips matter.
    const std::vector<std::string> tips = Tips();
    EXPECT_NE(std::find(tips.begin(), tips.end(), TextConfigMgr::Instance().GetText(20760007)), tips.end());
    EXPECT_NE(std::find(tips.begin(), tips.end(), TextConfigMgr::Instance().GetText(20490004)), tips.end());
}

TEST_F(MissionSelectTest, ProfessionTabsFilterTheGridAndSixLinesMakeThePanelTall) {
    Mission({1, 2, 1, 2}, 5);
    const auto& professions = HeroConfigMgr::Instance().GetHeroProfessionConfigs();
    // Tabs and profession configs run in parallel, which lets the loop below use one index for
    // both.
    ASSERT_EQ(window->RaceTabs().size(), professions.size());
    SwitchTabItem* second = nullptr;
    for (size_t i = 0; i < professions.size(); ++i)
        if (professions[i]->ProfessionID == 2) second = window->RaceTabs()[i];
    ASSERT_NE(second, nullptr);
    ASSERT_NE(window->AllTab(), nullptr);
    EXPECT_TRUE(window->AllTab()->IsSelect());
    auto* kit = dynamic_cast<WukGame::UIButton*>(second->gameObject()->GetComponent<Engine::Button>());
    ASSERT_NE(kit, nullptr);
    // The sound name belongs to the kit's button class, hence the cast from the engine button
    // before it.
    EXPECT_EQ(kit->clickSoundName, MissionOfferRewardSelectHeroUI::kTabClickSound);
    Press(kit);
    EXPECT_TRUE(second->IsSelect());
    // One tab is selected at a time: choosing a profession releases the tab for all heroes.
    EXPECT_FALSE(window->AllTab()->IsSelect());
    std::vector<uint32_t> shown;
    for (const auto& h : window->GridHeroes()) shown.push_back(h->HeroNO);
    EXPECT_EQ(shown, (std::vector<uint32_t>{3, 4}));
    Press(window->AllTab()->gameObject()->GetComponent<Engine::Button>());
    EXPECT_FALSE(second->IsSelect());
    // Going back to that tab lifts the filter, and the full roster returns.
    EXPECT_EQ(window->GridHeroes().size(), 4u);
    // Four heroes fill one pooled grid row.
    ASSERT_NE(window->ListView(), nullptr);
    // Four heroes at four cells a row make one item, so index 1 below is already past the end.
    EXPECT_EQ(window->ListView()->ItemTotalCount(), 1);
    ASSERT_EQ(window->Rows().size(), 1u);
    EXPECT_EQ(window->GetListItemByIndex(window->ListView(), 1), nullptr);
    ASSERT_NE(window->PopUpBg(), nullptr);
    ASSERT_NE(window->PopUpBg()->m_textTitle, nullptr);
    EXPECT_EQ(window->PopUpBg()->m_textTitle->text(), "派遣");
    // The picker keeps the share of the canvas height its template gives it on a 750-high canvas.
    auto* picker = dynamic_cast<Engine::RectTransform*>(window->m_goSelectHeroWidget.get());
    ASSERT_NE(picker, nullptr);
    // The height is 600/750, or 0.8, of the canvas: a canvas 1000 high gives a picker of 800.
    EXPECT_FLOAT_EQ(picker->rect().height, Mgr().GetCanvasRectTransformWidthAndHeight().y * 600 / 750);
    // Four profession lines and the quality and star lines.
    ASSERT_EQ(window->Lines().size(), 6u);
    EXPECT_FALSE(window->Lines()[1].IsArrived);  // star 5 wanted
    auto* bg = dynamic_cast<Engine::RectTransform*>(window->m_rectBg.get());
    ASSERT_NE(bg, nullptr);
    // The height of the background panel with six requirement lines.
    EXPECT_FLOAT_EQ(bg->sizeDelta().y, 424);
}

}  // namespace
}  // namespace KyvGame::MissionTest
