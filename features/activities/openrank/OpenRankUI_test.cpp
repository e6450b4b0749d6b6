// The server-open ranking windows over welfare data and rankings set directly: the cards' order,
// places, leaders and hidden cards, the event's art and countdown, the award tiers' texts, the own
// place's tier, the target's states and the podium's value texts.
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "core/events/EventOwner.h"
#include "core/events/GameEvent.h"
#include "core/events/schema/UIEventsAToH.h"
#include "core/events/schema/UIEventsHToZ.h"
#include "core/text/TextConfigMgr.h"
#include "core/util/RedNoteMgr.h"
#include "core/util/TimeUtil.h"
#include "engine/ui/RectTransform.h"
#include "features/activities/battle_pass/PassTestUtil.h"
#include "features/activities/openrank/OpenRankTestUtil.h"
#include "features/activities/openrank/OpenRankUI.h"
#include "features/social/ranking/PlayerRankData.h"
#include "features/welfare/core/WelfareDataMgr.h"
#include "protocol/schema/PlayerRank.h"
#include "protocol/schema/Rank.h"
#include "session/datacenter/DataCenterSys.h"
#include "ui/common/PlayerDetailUI.h"
#include "ui/common/RedNoteIcon.h"
#include "ui/common/RewardItem.h"
#include "ui/framework/UIManager.h"
#include "ui/framework/UISys.h"

namespace KyvGame {
namespace {

using OpenRankTest::Shown;
using PassTest::kPassTestNow;

// One ranking as a test lists it; Rankings() turns it into a config entry. `type` is the key the
// welfare data files it under, so a second entry of the same type replaces the first. `sort`
// orders the cards, smaller first. `rankID` is the number an Answer() must carry to reach this
// ranking, as 302 does for activity 9038.
struct Ranking {
    int32_t activityID;
    uint32_t type, sort, rankID;
};

// Drives the real windows without a server: a test fills the shared data managers through the same
// notify calls a message would use, opens a window, runs some frames and reads the widgets' public
// fields. The managers are singletons, so data outlives a window and must be cleared between
// tests, and between the cases of a looped test. EventOwner lets the fixture itself own the event
// listeners some tests add.
class OpenRankUITest : public PassTest::PassFixture, public EventOwner {
protected:
    // The base fixture comes first, then the UI system. The rankings are cleared before the login,
    // so that a test starts without what an earlier one left in the singletons.
    void SetUp() override {
        PassFixture::SetUp();
        StartUISys();
        Clear();
        // The role login takes the rankings' red-dot node.
        WelfareDataMgr::Instance().OnRoleLogin();
    }
    void TearDown() override {
        // The hooks are global while the functions set by RecordHeadClicks hold this fixture's
        // pointer, so they are reset before anything else is torn down; a later head refresh would
        // otherwise write into a fixture that is gone.
        ProfileHooks::bindHeadClick = nullptr;
        ProfileHooks::showRoleHead = nullptr;
        ProfileHooks::showNullHead = nullptr;
        Clear();
        PassFixture::TearDown();
    }
    // Makes one head widget per node on first use, owned by the card or place, as the profile feature
    // does, and records the clicks given to the head widgets themselves, by the node each was made under.
    void RecordHeadClicks() {
        ProfileHooks::showRoleHead = [this](UIWindowBase& owner, Engine::Transform* parent, const net::CSRoleBaseShowData&) {
            return HeadUnder(owner, parent);
        };
        ProfileHooks::showNullHead = [this](UIWindowBase& owner, Engine::Transform* parent) { return HeadUnder(owner, parent); };
        // The click is stored instead of being wired to a button, so a test can run it by hand. A
        // node missing from the map was never given a click, which is what the empty-place test
        // counts; a second bind on the same node replaces the first.
        ProfileHooks::bindHeadClick = [this](UIWindowBase&, Engine::Transform* parent, std::function<void()> onClick) {
            m_headClicks[parent] = std::move(onClick);
        };
    }
    UIWindowWidget* HeadUnder(UIWindowBase& owner, Engine::Transform* parent) {
        UIWindowWidget*& w = m_heads[parent];
        // Looking up an unknown node inserts a null entry, and the reference lets the new widget
        // be stored straight into it. Later calls for that node return the same widget, so tests
        // can compare pointers to see that a head was reused and not made again.
        if (w == nullptr) {
            Engine::SceneObject* go = Engine::SceneObject::Create("head");
            go->transform()->SetParent(parent, false);
            w = owner.CreateWidget<UIWindowWidget>(go, true);
        }
        return w;
    }
    std::map<Engine::Transform*, std::function<void()>> m_headClicks;
    std::map<Engine::Transform*, UIWindowWidget*> m_heads;
    static void Clear() { OpenRankTest::ClearRankings(); }
    static void Rankings(const std::vector<Ranking>& list) {
        auto cfg = std::make_unique<net::CSNotifyActRankCfg>();
        for (const Ranking& r : list) {
            // The count is used as the slot and raised in the same step, so the first ranking
            // lands in slot 0 and the count ends equal to the list's size. The other builders
            // below fill their fixed arrays the same way.
            net::CSNotifyActRankEntry& e = cfg->CfgList[static_cast<size_t>(cfg->CfgCnt++)];
            e.ActivityID = r.activityID;
            e.ActivityType = r.type;
            e.RankSort = r.sort;
            // Both ids get the same number, so a test needs just one rank id to match its answers
            // with this ranking.
            e.RankID = e.MapRankID = r.rankID;
            e.NoRankTitle = "Unranked " + std::to_string(r.activityID);
        }
        WelfareDataMgr::Instance().NotifyActRankCfg(*cfg);
    }
    // Sends the event's own look. The tests pass 9089, the activity of event type 89, not one of
    // the rankings. RankTitle is the text a card shows in place of a leader's name, and
    // ActivityRule is what the rule button raises.
    static void Art(int32_t activityID) {
        auto cfg = std::make_unique<net::CSNotifyActOpenRankCfg>();
        net::CSNotifyActOpenRankEntry& e = cfg->CfgList[static_cast<size_t>(cfg->CfgCnt++)];
        e.ActivityID = activityID;
        e.ActivityBg = "kfcb_bg";
        e.ActivityTitle = "kfcb_title";
        e.ActivityRule = "Rules";
        e.RankTitle = "No leader yet";
        WelfareDataMgr::Instance().NotifyOpenRankUICfg(*cfg);
    }
    // Tiers of one activity as (worst, best) places, each with one gold award of 10 x its worst place.
    static void Tiers(int32_t activityID, const std::vector<std::pair<int32_t, int32_t>>& tiers) {
        std::vector<std::tuple<int32_t, int32_t, int32_t>> golds;
        // Gold follows from the worst place, so the tier (10, 4) gives 100 and (1, 1) gives 10.
        // Tests that need two tiers with the same places but different awards call TiersWithGold
        // directly.
        for (auto [worst, best] : tiers) golds.emplace_back(worst, best, 10 * worst);
        TiersWithGold(activityID, golds);
    }
    // Tiers as (worst, best, gold).
    static void TiersWithGold(int32_t activityID, const std::vector<std::tuple<int32_t, int32_t, int32_t>>& tiers) {
        auto all = std::make_unique<net::CSNotifyAllActRankBootyCfg>();
        net::CSNotifyActRankBootyCfg& block = all->AllCfgList[static_cast<size_t>(all->AllCfgCnt++)];
        block.ActivityID = activityID;
        for (auto [worst, best, gold] : tiers) {
            net::CSActRankBootyEntry& b = block.CfgList[static_cast<size_t>(block.CfgCnt++)];
            // MinRank takes the worst place, which is the larger number, and MaxRank the best. The
            // tier for places 4 to 10 is therefore MinRank 10 and MaxRank 4; swapped, it would
            // read as an empty range.
            b.MinRank = worst;
            b.MaxRank = best;
            PassTest::AddGold(b.BootyAwardList, gold);
        }
        WelfareDataMgr::Instance().NotifyActRankBootyCfg(*all);
    }
    // A ranking answer: the leaders' names and values, and the own place (none when `self` < 0).
    static void Answer(uint32_t type, const std::vector<std::pair<std::string, std::vector<uint64_t>>>& top, int32_t self,
                       uint64_t firstRole = 101) {
        auto res = std::make_unique<net::CSGetPlayerRankRes>();
        res->RankTypeID = static_cast<int32_t>(type);
        for (const auto& [name, params] : top) {
            net::CSPlayerRankData& d = res->RankList[res->RankCnt++];
            d.BaseDataCnt = 1;
            d.BaseDataList[0].RoleName = name;
            // The count was already raised above, so it is 1 for the first leader, who gets
            // `firstRole`; the second gets role 102 and the third 103. Passing the player's own
            // role id as `firstRole` puts the player in first place.
            d.BaseDataList[0].RoleID = res->RankCnt == 1 ? firstRole : 100 + res->RankCnt;
            for (uint64_t p : params) d.SpecParam[static_cast<size_t>(d.SpecParamCnt++)] = p;
        }
        PlayerRankDataMgr::Instance().UpdataRankInfo(*res);
        // A negative `self` stops here, so no own place is delivered at all. Zero still goes on
        // and delivers a place of 0. The windows must show both as unranked, which is why the
        // own-place test has a case for each.
        if (self < 0) return;
        res->SelfData.Ranking = static_cast<uint16_t>(self);
        PlayerRankDataMgr::Instance().UpdataSelfInfo(*res);
    }
    // Sends a task in two messages, first its config with text and award, then its state, joined
    // by the task id. The config's TaskProgress is a fixed 1; the bar and its text are tested with
    // the state's `progress` and `max`.
    static void Task(int32_t activityID, int32_t taskID, int32_t progress, int32_t max, bool complete, bool drawn) {
        auto cfg = std::make_unique<net::CSNotifyActRankTaskCfg>();
        net::CSNotifyActRankTaskEntry& e = cfg->CfgList[static_cast<size_t>(cfg->CfgCnt++)];
        e.ActivityID = activityID;
        e.TaskID = taskID;
        e.TaskProgress = 1;
        e.TaskDesc = "Reach the target";
        PassTest::AddGold(e.BootyAwardList, 5);
        WelfareDataMgr::Instance().NotifyOpenRankTaskCfg(*cfg);
        auto data = std::make_unique<net::CSNotifyActRankTaskData>();
        net::CSActRankTaskEntry& d = data->RankTaskList[static_cast<size_t>(data->RankTaskCnt++)];
        d.TaskID = static_cast<uint32_t>(taskID);
        d.Progress = progress;
        d.ProgressMax = max;
        // Completion is carried as a time, not a flag: ten seconds before the test's present for a
        // complete task, zero for one still under way. Whether the award was claimed is separate,
        // in HaveDrawn.
        d.CompleteTime = complete ? kPassTestNow - 10 : 0;
        d.HaveDrawn = drawn ? 1 : 0;
        WelfareDataMgr::Instance().NotifyOpenRankTaskData(*data);
    }
    OpenRankActivityUI* OpenEvent() {
        UISys::Mgr()->ShowFullWindowAsync<OpenRankActivityUI>();
        // The window opens asynchronously, so some frames must pass before it can be found.
        // Callers check the result for null before using it.
        Frames(4);
        return Shown<OpenRankActivityUI>();
    }
    // Opens the detail window directly, without a card. The entry is copied out of the config, and
    // the shared pointer held by the callback keeps that copy alive until the window is ready,
    // however late that is. An activity id that matches no ranking leaves the entry at its
    // defaults.
    OpenRankDetailUI* OpenDetail(int32_t activityID) {
        auto entry = std::make_shared<net::CSNotifyActRankEntry>();
        const WelfareDataMgr::ActRankCfgDict& cfgs = WelfareDataMgr::Instance().DictActRankCfg();
        // The dictionary is keyed by activity type, so finding an activity id means going through
        // the values.
        for (uint32_t type : cfgs.Keys())
            if (cfgs[type]->ActivityID == activityID) cfgs[type]->CopyTo(*entry);
        UISys::Mgr()->ShowFullWindowAsync<OpenRankDetailUI>([entry](OpenRankDetailUI* w) {
            if (w) w->SetValue(entry.get());
        });
        Frames(4);
        return Shown<OpenRankDetailUI>();
    }
    // A null object counts as hidden, so a missing node fails an expectation instead of crashing
    // the test. The flag read is the object's own: a visible child of a hidden parent still counts
    // as on.
    static bool On(const Engine::SceneObject* go) { return go && go->activeSelf(); }
    static bool On(const Engine::Component* c) { return c && c->sceneObject() && c->sceneObject()->activeSelf(); }
    static float CardY(OpenRankActivityTabItem* card) { return Engine::RectTransform::Of(card->m_btnMain->transform())->anchoredPosition().y; }
};

// The rankings arrive with sorts 3, 1, 2 and 4 and must come out as 9038, 9039, 9045, 9050. The
// second list given to SetActivities holds ended activities, so 39 alone carries the finished
// mark. Just rank 302 is answered, so the other visible cards fall back to the event's RankTitle.
TEST_F(OpenRankUITest, CardsFollowTheRankSortAndAlternateTheirPlace) {
    SetActivities({89, 38, 45}, {39});
    Rankings({{9045, 45, 3, 304}, {9038, 38, 1, 302}, {9039, 39, 2, 301}, {9050, 50, 4, 999}});
    Art(9089);
    Answer(302, {{"Leader", {12}}}, 1);
    OpenRankActivityUI* ui = OpenEvent();
    ASSERT_NE(ui, nullptr);
    // The hidden card counts too: a ranking that cannot be shown still takes its slot in the tab
    // list, so code going through Tabs() must expect a card whose CurEntry() is null.
    ASSERT_EQ(ui->Tabs().size(), 4u);
    struct Row {
        int32_t activity;
        float y;
        std::string name;
        bool finished;
    };
    const std::vector<Row> rows = {
        {9038, OpenRankActivityTabItem::kEvenCardY, "Leader", false},
        {9039, OpenRankActivityTabItem::kOddCardY, "No leader yet", true},
        {9045, OpenRankActivityTabItem::kEvenCardY, "No leader yet", false},
    };
    for (size_t i = 0; i < rows.size(); ++i) {
        OpenRankActivityTabItem* card = ui->Tabs()[i];
        SCOPED_TRACE(rows[i].activity);
        ASSERT_NE(card->CurEntry(), nullptr);
        EXPECT_EQ(card->CurEntry()->ActivityID, rows[i].activity);
        EXPECT_TRUE(On(card->gameObject()));
        EXPECT_FLOAT_EQ(CardY(card), rows[i].y);
        EXPECT_EQ(card->m_textPlayerName->text(), rows[i].name);
        EXPECT_EQ(On(card->m_goHaveFinish.get()), rows[i].finished);
    }
    // A rank type without its table row gives a hidden card.
    EXPECT_FALSE(On(ui->Tabs()[3]->gameObject()));
    EXPECT_EQ(ui->Tabs()[3]->CurEntry(), nullptr);
}

TEST_F(OpenRankUITest, CardsOfEqualSortKeepTheOrderTheRankingsCameIn) {
    SetActivities({89, 45, 38}, {});
    // All three sorts are 1, so arrival order alone decides. Type 45 came first and keeps that
    // place although its entry is replaced by the third one; were the replacement moved to the
    // end, 9038 would lead.
    Rankings({{9045, 45, 1, 304}, {9038, 38, 1, 302}, {9046, 45, 1, 304}});
    Art(9089);
    OpenRankActivityUI* ui = OpenEvent();
    ASSERT_NE(ui, nullptr);
    ASSERT_GE(ui->Tabs().size(), 2u);
    ASSERT_NE(ui->Tabs()[0]->CurEntry(), nullptr);
    ASSERT_NE(ui->Tabs()[1]->CurEntry(), nullptr);
    // The later entry of type 45 replaces the first in its place.
    EXPECT_EQ(ui->Tabs()[0]->CurEntry()->ActivityID, 9046);
    EXPECT_EQ(ui->Tabs()[1]->CurEntry()->ActivityID, 9038);
}

// The leader's head widget covers the card's head node and takes the tap: its own click opens the
// card's detail, whether or not the card has a leader yet.
TEST_F(OpenRankUITest, ATapOnACardsLeaderHeadOpensItsDetail) {
    // The hooks must be in place before the window opens, because the cards make their heads and
    // bind the clicks while they are being filled.
    RecordHeadClicks();
    auto& headClicks = m_headClicks;
    SetActivities({89, 38});
    Rankings({{9038, 38, 1, 302}});
    Art(9089);
    OpenRankActivityUI* ui = OpenEvent();
    ASSERT_NE(ui, nullptr);
    ASSERT_FALSE(ui->Tabs().empty());
    OpenRankActivityTabItem* card = ui->Tabs()[0];
    // The card keeps the head it made under its head node.
    ASSERT_NE(card->PlayHeadItem(), nullptr);
    EXPECT_EQ(card->PlayHeadItem(), m_heads[card->m_tfPlayerHead.get()]);
    EXPECT_EQ(card->PlayHeadItem()->transform()->parent(), card->m_tfPlayerHead.get());
    auto own = headClicks.find(card->m_tfPlayerHead.get());
    ASSERT_NE(own, headClicks.end());
    EXPECT_EQ(Shown<OpenRankDetailUI>(), nullptr);
    // Runs the click recorded for the head widget, not the card's own button, so the detail window
    // can only have come through the head.
    own->second();
    Frames(4);
    OpenRankDetailUI* detail = Shown<OpenRankDetailUI>();
    ASSERT_NE(detail, nullptr);
    detail->Close();
    Frames(2);
}

TEST_F(OpenRankUITest, TheEventsArtAndCountdownNeedItsActivity) {
    Rankings({{9038, 38, 1, 302}});
    Art(9089);
    {
        // The art for 9089 is already known here, but event 89 is not open. The window must still
        // list its ranking while it leaves the art unset, the time text empty and the timer
        // stopped.
        SetActivities({38});
        OpenRankActivityUI* ui = OpenEvent();
        ASSERT_NE(ui, nullptr);
        EXPECT_EQ(ui->Tabs().size(), 1u);
        EXPECT_EQ(ui->CurOpenRankUICfg(), nullptr);
        EXPECT_FALSE(ui->Countdown().Running());
        EXPECT_EQ(ui->m_textTimeLeft->text(), "");
        // The first window is closed and given frames to go, so that the next open is filled anew
        // with event 89 present.
        ui->Close();
        Frames(4);
    }
    SetActivities({89, 38});
    OpenRankActivityUI* ui = OpenEvent();
    ASSERT_NE(ui, nullptr);
    ASSERT_NE(ui->CurOpenRankUICfg(), nullptr);
    EXPECT_EQ(std::string(ui->CurOpenRankUICfg()->RankTitle), "No leader yet");
    EXPECT_TRUE(ui->Countdown().Running());
    // Six whole days, 518400 seconds, are left. The value is still exact because the few frames
    // run by OpenEvent are fewer than one period of the timer, so no second has been taken off.
    EXPECT_FLOAT_EQ(ui->Countdown().RecoverTime(), 6 * 86400.0f);
    EXPECT_NE(ui->m_textTimeLeft->text().find("<color=#80FE8C>"), std::string::npos) << ui->m_textTimeLeft->text();
}

TEST_F(OpenRankUITest, AwardTiersShowIconsOnlyForTheSingleTopPlaces) {
    SetActivities({89, 38});
    Rankings({{9038, 38, 1, 302}});
    // A tier's text starts with its best place, so (10, 4) reads "4-10". The last tier also covers
    // a single place, but it is not a top one: it gets no icon and is written as a range, "11-11".
    Tiers(9038, {{1, 1}, {2, 2}, {10, 4}, {11, 11}});
    OpenRankDetailUI* ui = OpenDetail(9038);
    ASSERT_NE(ui, nullptr);
    ASSERT_EQ(ui->RankAwards().size(), 4u);
    struct Row {
        std::string text;
        bool icon;
    };
    const std::vector<Row> rows = {{"1", true}, {"2", true}, {"4-10", false}, {"11-11", false}};
    for (size_t i = 0; i < rows.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(ui->RankAwards()[i]->m_textRank->text(), rows[i].text);
        EXPECT_EQ(On(ui->RankAwards()[i]->m_imgRank.get()), rows[i].icon);
        EXPECT_EQ(ui->RankAwards()[i]->Rewards().size(), 1u);
    }
}

TEST_F(OpenRankUITest, OwnPlaceFindsTheLastMatchingTier) {
    struct Case {
        int32_t ranking;
        bool rankShown, noRankShown, award;
        int32_t gold;
    };
    // Tiers {1}, {2-3}, {4-10}, {4-10 again}: the last match wins.
    const std::vector<Case> cases = {
        {7, true, false, true, 110},
        {1, true, false, true, 10},
        {0, false, true, false, 0},
        {20, true, false, false, 0},
        {-1, false, true, false, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.ranking);
        // Without this, the answer of the previous case would stay in the ranking cache; the last
        // case, which delivers no own place, would then show place 20.
        Clear();
        SetActivities({89, 38});
        Rankings({{9038, 38, 1, 302}});
        TiersWithGold(9038, {{1, 1, 10}, {3, 2, 30}, {10, 4, 100}, {10, 4, 110}});
        Answer(302, {}, c.ranking);
        OpenRankDetailUI* ui = OpenDetail(9038);
        ASSERT_NE(ui, nullptr);
        EXPECT_EQ(On(ui->m_textRank.get()), c.rankShown);
        EXPECT_EQ(On(ui->m_textNoRank.get()), c.noRankShown);
        // Checked in every case, so the unranked text must be written even while its label is
        // hidden.
        EXPECT_EQ(ui->m_textNoRank->text(), "Unranked 9038");
        EXPECT_EQ(On(ui->m_goSelfAward.get()), c.award);
        EXPECT_EQ(On(ui->m_goNoAward.get()), !c.award);
        if (c.award) {
            ASSERT_EQ(ui->SelfBooty().size(), 1u);
            EXPECT_EQ(ui->SelfBooty()[0]->Data().Num, c.gold);
            EXPECT_EQ(ui->m_textRank->text(), std::to_string(c.ranking));
        }
        ui->Close();
        Frames(4);
    }
}

TEST_F(OpenRankUITest, TargetShowsItsProgressState) {
    struct Case {
        const char* name;
        int32_t progress, max;
        bool complete, drawn;
        bool haveComplete, getBooty, go, progressShown;
        float width;
        std::string text;
    };
    // Exactly one of three states shows: the claimed mark, the claim button or the go button. The
    // bar is 138 wide when full and scales with progress: 30 of 120 gives 0.25 x 138 = 34.5, and
    // so does 25000 of 100000. A claimed task hides the progress, so its width and text here are
    // placeholders that are not compared.
    const std::vector<Case> cases = {
        {"claimed", 120, 120, true, true, true, false, false, false, 0, ""},
        {"to claim", 120, 120, true, false, false, true, false, true, 138, "120/120"},
        {"under way", 30, 120, false, false, false, false, true, true, 34.5f, "30/120"},
        {"large", 25000, 100000, false, false, false, false, true, true, 34.5f,
         TextConfigMgr::Instance().Numdispose(25000, "{0:0.00}") + "/" + TextConfigMgr::Instance().Numdispose(100000, "{0:0.00}")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Clear();
        SetActivities({89, 38});
        Rankings({{9038, 38, 1, 302}});
        Task(9038, 3801, c.progress, c.max, c.complete, c.drawn);
        OpenRankDetailUI* ui = OpenDetail(9038);
        ASSERT_NE(ui, nullptr);
        ASSERT_NE(ui->TargetTask(), nullptr);
        EXPECT_EQ(ui->m_textTarget->text(), "Reach the target");
        EXPECT_EQ(ui->TargetBooty().size(), 1u);
        EXPECT_EQ(On(ui->m_goHaveComplete.get()), c.haveComplete);
        EXPECT_EQ(On(ui->m_btnGetBooty.get()), c.getBooty);
        EXPECT_EQ(On(ui->m_btnGO.get()), c.go);
        EXPECT_EQ(On(ui->m_goProgress.get()), c.progressShown);
        // The finished mark belongs to an ended activity, not to a finished task, so it stays off
        // even for the claimed case.
        EXPECT_FALSE(On(ui->m_goHaveFinish.get()));
        if (c.progressShown) {
            EXPECT_NEAR(Engine::RectTransform::Of(ui->m_rectProgress.get())->sizeDelta().x, c.width, 1e-4);
            EXPECT_EQ(ui->m_textProgress->text(), c.text);
        }
        ui->Close();
        Frames(4);
    }
}

TEST_F(OpenRankUITest, AnEndedActivityLeavesOnlyTheFinishedMark) {
    SetActivities({89}, {38});
    Rankings({{9038, 38, 1, 302}});
    // The task is complete and unclaimed, which would show the claim button in an open activity.
    // The end of the activity must win over it.
    Task(9038, 3801, 120, 120, true, false);
    OpenRankDetailUI* ui = OpenDetail(9038);
    ASSERT_NE(ui, nullptr);
    EXPECT_EQ(ui->m_textTimeLeft->text(), TextConfigMgr::Instance().GetText(OpenRankCountdown::kTextEnded));
    EXPECT_FALSE(ui->Countdown().Running());
    EXPECT_TRUE(On(ui->m_goHaveFinish.get()));
    for (const Engine::Component* c : {static_cast<const Engine::Component*>(ui->m_btnGetBooty.get()), static_cast<const Engine::Component*>(ui->m_btnGO.get())})
        EXPECT_FALSE(On(c));
    EXPECT_FALSE(On(ui->m_goHaveComplete.get()));
    EXPECT_FALSE(On(ui->m_goProgress.get()));
    // New progress does not undo it.
    Task(9038, 3801, 120, 120, true, false);
    EXPECT_TRUE(On(ui->m_goHaveFinish.get()));
    EXPECT_FALSE(On(ui->m_btnGetBooty.get()));
}

TEST_F(OpenRankUITest, PodiumValueTextsByRankType) {
    TextConfigMgr& t = TextConfigMgr::Instance();
    struct Case {
        uint32_t type;
        std::vector<uint64_t> params;
        std::string value;
    };
    // A value may carry more than the number shown: for 303 and 301 the upper 32 bits are dropped,
    // so (7 << 32) | 123456 shows as 123456, shortened. Rank 304 shows 99999 in full but shortens
    // 250000. Rank 301 needs both parameters and a known chapter; with one parameter, or chapter
    // 999, the text is empty.
    const std::vector<Case> cases = {
        {302, {45}, "45级"},
        {302, {}, ""},
        {303, {(uint64_t{7} << 32) | 123456}, t.Numdispose(uint64_t{123456}, "{0:0.00}")},
        {304, {99999}, "99999"},
        {304, {250000}, t.Numdispose(uint64_t{250000})},
        {301, {1}, ""},
        // Chapter 101 is chapter number 1; the place within it is P1's last digit.
        {301, {(uint64_t{9} << 32) | 101, 23}, "1-3"},
        {301, {999, 5}, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type);
        Clear();
        SetActivities({89, 38});
        // The activity type stays 38 while the rank id changes, so the value's format must follow
        // the rank id and not the activity.
        Rankings({{9038, 38, 1, c.type}});
        Answer(c.type, {{"Top", c.params}}, -1);
        OpenRankDetailUI* ui = OpenDetail(9038);
        ASSERT_NE(ui, nullptr);
        ASSERT_EQ(ui->TopPlayers().size(), 3u);
        OpenRankPlayerInfoItem* first = ui->TopPlayers()[0];
        EXPECT_TRUE(On(first->gameObject()));
        EXPECT_EQ(first->m_textPlayerName->text(), "Top");
        EXPECT_EQ(first->m_textNum->text(), "1");
        // The value label of a place with a player stays on even when its text is empty; it is
        // switched off just for places without one.
        EXPECT_TRUE(On(first->m_textFightVal.get()));
        EXPECT_EQ(first->m_textFightVal->text(), c.value);
        // The places without a player show the empty-place text and no value.
        for (size_t i = 1; i < 3; ++i) {
            EXPECT_EQ(ui->TopPlayers()[i]->m_textPlayerName->text(), t.GetText(OpenRankPlayerInfoItem::kTextEmptyPlace));
            EXPECT_FALSE(On(ui->TopPlayers()[i]->m_textFightVal.get()));
            EXPECT_EQ(ui->TopPlayers()[i]->m_textNum->text(), std::to_string(i + 1));
        }
        // The places sit under separate nodes, so the third node must hold exactly one place
        // widget.
        EXPECT_EQ(ui->m_tfRankThree->childCount(), 1);
        ui->Close();
        Frames(4);
    }
}

TEST_F(OpenRankUITest, PodiumPlacesByRank) {
    SetActivities({89, 38});
    Rankings({{9038, 38, 1, 302}});
    Answer(302, {{"A", {3}}, {"B", {2}}, {"C", {1}}}, 2);
    OpenRankDetailUI* ui = OpenDetail(9038);
    ASSERT_NE(ui, nullptr);
    struct Place {
        Engine::Vector2 num, info, head;
    };
    // Offsets of the number, the player info and the head for first, second and third place. A
    // place widget must set them from its rank, since the lower steps need their parts moved: the
    // third place's number sits at (7.4, -17.7), the first's at the origin.
    const std::vector<Place> places = {{{0, 0}, {0, 0}, {0, 37.1f}}, {{4.8f, -9}, {0, 3.22f}, {0, 37.1f}}, {{7.4f, -17.7f}, {0, -10.8f}, {8.2f, 25.3f}}};
    auto at = [](Engine::Transform* t) { return Engine::RectTransform::Of(t)->anchoredPosition(); };
    for (size_t i = 0; i < places.size(); ++i) {
        SCOPED_TRACE(i);
        OpenRankPlayerInfoItem* p = ui->TopPlayers()[i];
        EXPECT_EQ(p->m_textPlayerName->text(), std::string(1, static_cast<char>('A' + i)));
        EXPECT_NEAR(at(p->m_rectNum.get()).x, places[i].num.x, 1e-4);
        EXPECT_NEAR(at(p->m_rectNum.get()).y, places[i].num.y, 1e-4);
        EXPECT_NEAR(at(p->m_rectPlayInfo.get()).y, places[i].info.y, 1e-4);
        EXPECT_NEAR(at(p->m_rectPlayerHeadItem.get()).x, places[i].head.x, 1e-4);
        EXPECT_NEAR(at(p->m_rectPlayerHeadItem.get()).y, places[i].head.y, 1e-4);
    }
    // The own place comes from the separate self data, not from looking the player up in the list.
    EXPECT_EQ(ui->m_textRank->text(), "2");
}

TEST_F(OpenRankUITest, ButtonsRaiseTheRuleTheRankingWindowAndThePlayerDetail) {
    std::vector<std::string> rules;
    std::vector<std::tuple<int32_t, int32_t, bool, bool>> rankWindows;
    std::vector<uint64_t> details;
    GameEvent::AddListener(ICommUI_Event::ShowCommRuleUI(), EventListener::Callable(this, [&](const std::string& text) { rules.push_back(text); }));
    GameEvent::AddListener(IPlayerRankUI_Event::ShowPlayerRankUI(),
                           EventListener::Callable(this, [&](net::CSRankIDCommonList t, net::CSRankIDCommonList s, bool act, bool init) {
                               rankWindows.emplace_back(static_cast<int32_t>(t), static_cast<int32_t>(s), act, init);
                           }));
    GameEvent::AddListener(IChatUI_Event::ShowPlayerDetail(),
                           EventListener::Callable(this, [&](uint64_t role, const std::string&) { details.push_back(role); }));
    SetActivities({89, 38});
    Rankings({{9038, 38, 1, 302}});
    Art(9089);
    OpenRankActivityUI* event = OpenEvent();
    ASSERT_NE(event, nullptr);
    event->m_btnRule->onClick.Invoke();
    EXPECT_EQ(rules, (std::vector<std::string>{"Rules"}));

    // The own role's head tips; another player's opens the detail.
    Answer(302, {{"Other", {5}}, {"Me", {4}}}, 2);
    OpenRankDetailUI* ui = OpenDetail(9038);
    ASSERT_NE(ui, nullptr);
    ui->TopPlayers()[0]->OnClickHead();
    EXPECT_EQ(details, (std::vector<uint64_t>{101}));
    PlayerRankDataMgr::Instance().ClearALLRank();
    // The same window stays open, and its first place now holds the player's own role. The click
    // must read the player currently shown: the detail count stays at 1 and a tip appears instead.
    Answer(302, {{"Me", {4}}}, 1, Player().roleid);
    tips.clear();
    ui->TopPlayers()[0]->OnClickHead();
    EXPECT_EQ(details.size(), 1u);
    EXPECT_EQ(tips, (std::vector<std::string>{TextConfigMgr::Instance().GetText(OpenRankPlayerInfoItem::kTextOwnHead)}));

    // The ranking window needs its function.
    ui->m_btnGoRankUI->onClick.Invoke();
    EXPECT_TRUE(rankWindows.empty());
    openFuncs.insert(OpenRankDetailUI::kFuncRank);
    ui->m_btnGoRankUI->onClick.Invoke();
    EXPECT_EQ(rankWindows, (std::vector<std::tuple<int32_t, int32_t, bool, bool>>{{302, 302, true, true}}));
}

// A podium head first made for an empty place keeps no click once its player arrives; a head first
// made for a player answers it.
TEST_F(OpenRankUITest, AHeadFirstMadeForAnEmptyPlaceKeepsNoClick) {
    RecordHeadClicks();
    auto& headClicks = m_headClicks;
    std::vector<uint64_t> details;
    GameEvent::AddListener(IChatUI_Event::ShowPlayerDetail(),
                           EventListener::Callable(this, [&](uint64_t role, const std::string&) { details.push_back(role); }));
    SetActivities({89, 38});
    Rankings({{9038, 38, 1, 302}});
    Art(9089);
    // The detail window opens before its ranking is answered: every place is empty.
    OpenRankDetailUI* early = OpenDetail(9038);
    ASSERT_NE(early, nullptr);
    ASSERT_EQ(early->TopPlayers().size(), 3u);
    OpenRankPlayerInfoItem* first = early->TopPlayers()[0];
    ASSERT_NE(first, nullptr);
    ASSERT_NE(first->m_btnHead, nullptr);
    EXPECT_EQ(first->m_textPlayerName->text(), TextConfigMgr::Instance().GetText(OpenRankPlayerInfoItem::kTextEmptyPlace));
    // Kept to compare after the answer: the podium must fill this very widget with the player,
    // since a head made anew would be bound to a click and the case under test would vanish.
    UIWindowWidget* const emptyHead = first->PlayHeadItem();
    ASSERT_NE(emptyHead, nullptr) << "the empty place made its head";
    EXPECT_EQ(emptyHead->transform()->parent(), first->m_rectPlayerHeadItem.get());
    Answer(302, {{"Other", {5}}}, 1);
    Frames(2);
    EXPECT_EQ(first->m_textPlayerName->text(), "Other") << "the answer refreshes the podium";
    EXPECT_EQ(first->PlayHeadItem(), emptyHead) << "the player is shown in the same head";
    tips.clear();
    first->m_btnHead->onClick.Invoke();
    EXPECT_TRUE(details.empty());
    EXPECT_TRUE(tips.empty());
    EXPECT_EQ(headClicks.count(first->m_rectPlayerHeadItem.get()), 0u) << "the head itself was given no click";
    // Closing the window does not drop the cached answer, so the next one finds the player at its
    // first refresh and makes the head with a click.
    early->Close();
    Frames(2);
    // Opened once the ranking is known, the head is made for the player and opens the detail.
    OpenRankDetailUI* late = OpenDetail(9038);
    ASSERT_NE(late, nullptr);
    ASSERT_FALSE(late->TopPlayers().empty());
    late->TopPlayers()[0]->m_btnHead->onClick.Invoke();
    EXPECT_EQ(details, (std::vector<uint64_t>{101}));
    // A tap on the head lands on the head widget's own button, which answers the same.
    auto own = headClicks.find(late->TopPlayers()[0]->m_rectPlayerHeadItem.get());
    ASSERT_NE(own, headClicks.end());
    own->second();
    EXPECT_EQ(details, (std::vector<uint64_t>{101, 101}));
    late->Close();
    Frames(2);
}

// A card or podium place without a player shows the default head, not the portrait it showed last.
TEST_F(OpenRankUITest, PlacesWithoutAPlayerShowTheDefaultHead) {
    // The hooks set below write into the local `heads`, so they must not outlast the test body.
    // The destructor resets them on every way out, including the early return of a failed ASSERT.
    struct HeadHooks {
        ~HeadHooks() {
            ProfileHooks::showRoleHead = nullptr;
            ProfileHooks::showNullHead = nullptr;
        }
    } restore;
    std::vector<std::string> heads;
    ProfileHooks::showRoleHead = [&](UIWindowBase& owner, Engine::Transform* parent, const net::CSRoleBaseShowData& role) {
        heads.push_back("head " + std::to_string(role.Head));
        return HeadUnder(owner, parent);
    };
    ProfileHooks::showNullHead = [&](UIWindowBase& owner, Engine::Transform* parent) {
        heads.push_back("default");
        return HeadUnder(owner, parent);
    };
    SetActivities({89, 38});
    Rankings({{9038, 38, 1, 302}});
    Art(9089);
    OpenRankActivityUI* event = OpenEvent();
    ASSERT_NE(event, nullptr);
    ASSERT_FALSE(heads.empty());
    // Just the last entry is compared, because opening the window may refresh a head more than
    // once.
    EXPECT_EQ(heads.back(), "default");

    Answer(302, {{"Leader", {12}}}, 1);
    // Cleared after the answer, since delivering it may already refresh the open card. What
    // follows then shows exactly the one call made by RefreshLeader. Answer() sets no Head, so the
    // portrait is "head 0".
    heads.clear();
    event->Tabs()[0]->RefreshLeader();
    EXPECT_EQ(heads, (std::vector<std::string>{"head 0"}));
    PlayerRankDataMgr::Instance().ClearALLRank();
    heads.clear();
    event->Tabs()[0]->RefreshLeader();
    EXPECT_EQ(heads, (std::vector<std::string>{"default"}));

    Answer(302, {{"Leader", {12}}}, 1);
    OpenRankDetailUI* ui = OpenDetail(9038);
    ASSERT_NE(ui, nullptr);
    heads.clear();
    ui->Refresh();
    // One leader is known, so the first place shows a portrait and the other two must each ask for
    // the default head, in podium order.
    EXPECT_EQ(heads, (std::vector<std::string>{"head 0", "default", "default"}));
}

TEST_F(OpenRankUITest, TheCountdownEndsIntoTheFinishedTarget) {
    // The package is built by hand because this test needs activities that end two seconds from
    // now, short enough to see the countdown run out.
    auto pkg = std::make_unique<net::CSPkg>();
    pkg->create(net::netMacros::CS_CMD_NOTIFY_ACTIVITY_OPEN_CONFIG);
    net::CSNotifyActivityOpenConfig& acts = *pkg->Body->NotifyActivityOpenConfig();
    for (int32_t type : {89, 38}) {
        net::CSActivityOpenEntry& e = acts.ActivityList[static_cast<size_t>(acts.ActivityCount++)];
        // The ids must match those used by the rankings: type 38 becomes 9038, the activity whose
        // end the detail window counts down to.
        e.ActivityID = 9000 + type;
        e.ActivityType = type;
        e.OpenTime = kPassTestNow - 60;
        e.EndTime = kPassTestNow + 2;
    }
    ActivityDataMgr::Instance().OnActivityOpenConfig(CSMsgResult::NoError, pkg.get());
    Rankings({{9038, 38, 1, 302}});
    Task(9038, 3801, 3, 10, false, false);
    OpenRankDetailUI* ui = OpenDetail(9038);
    ASSERT_NE(ui, nullptr);
    EXPECT_TRUE(On(ui->m_btnGO.get()));
    EXPECT_TRUE(ui->Countdown().Running());
    const std::string ended = TextConfigMgr::Instance().GetText(OpenRankCountdown::kTextEnded);
    // One timer period passes here, taking the time from 2 to 1: the end must not show yet. The
    // second run of frames brings it to 0, which must stop the timer and switch the target from
    // its go button to the finished mark without reopening the window.
    Frames(70);
    EXPECT_FLOAT_EQ(ui->Countdown().RecoverTime(), 1);
    EXPECT_NE(ui->m_textTimeLeft->text(), ended);
    EXPECT_FALSE(On(ui->m_goHaveFinish.get()));
    Frames(70);
    EXPECT_EQ(ui->m_textTimeLeft->text(), ended);
    EXPECT_FALSE(ui->Countdown().Running());
    EXPECT_TRUE(On(ui->m_goHaveFinish.get()));
    EXPECT_FALSE(On(ui->m_btnGO.get()));
    EXPECT_FALSE(On(ui->m_goProgress.get()));
}

TEST_F(OpenRankUITest, ACompleteUnclaimedTaskLightsItsRankingsDot) {
    openFuncs.insert(WelfareDataMgr::kActRankFunc);
    SetActivities({89, 38, 45});
    Rankings({{9038, 38, 1, 302}, {9045, 45, 2, 304}});
    // Complete but not claimed is the one state that lights the dot. The task belongs to 9038
    // alone, so the card of 9045 must stay dark.
    Task(9038, 3801, 10, 10, true, false);
    OpenRankActivityUI* ui = OpenEvent();
    ASSERT_NE(ui, nullptr);
    ASSERT_EQ(ui->Tabs().size(), 2u);
    ASSERT_NE(ui->Tabs()[0]->m_redNote, nullptr);
    EXPECT_TRUE(ui->Tabs()[0]->m_redNote->Drawn());
    EXPECT_FALSE(ui->Tabs()[1]->m_redNote->Drawn());
    // The same task arrives again as claimed while the window is open; the dot must go out on the
    // existing card.
    Task(9038, 3801, 10, 10, true, true);
    Frames(2);
    EXPECT_FALSE(ui->Tabs()[0]->m_redNote->Drawn());
}

}  // namespace
}  // namespace KyvGame
