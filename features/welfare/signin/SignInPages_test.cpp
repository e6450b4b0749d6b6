// The sign-in pages in their hub windows: the daily calendar's rows, day states, month-card badge and
// stage chests; the festival page's five lowest days and countdown; both seven-day sign-ins' day
// states following the data and the novice page's hero button; the collect page's tasks and round
// button; the daily page's touch listener in a mini-game, which lives as long as the page.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "core/events/GameEvent.h"
#include "core/events/schema/UIEventsHToZ.h"
#include "core/services/BaseConfigInfo.h"
#include "features/heroes/screens/HeroMainUI.h"
#include "features/shop/ShopHooks.h"
#include "features/welfare/WelfareTestUtil.h"
#include "features/welfare/core/WelfareDataMgr.h"
#include "features/welfare/core/WelfareHubUI.h"
#include "features/welfare/core/WelfareUI.h"
#include "features/welfare/core/WelfareUIController.h"
#include "features/welfare/events/HeroRecruitActPage.h"
#include "features/welfare/signin/SevenDaySignInDataMgr.h"
#include "features/welfare/signin/SignInPages.h"
#include "platform/standin/StandinMiniGameHost.h"
#include "protocol/schema/catalogue.h"
#include "session/wechat/WXSubscribe.h"
#include "ui/framework/kit/UIImageEffect.h"

namespace KyvGame::WelfareTest {
namespace {

// The stores are singletons that outlive a test, so both ends of the fixture log the role out;
// otherwise one test's calendar or sign-in data would show up in the next.
class SignInPagesTest : public WelfareFixture {
protected:
    void SetUp() override {
        WelfareFixture::SetUp();
        WelfareDataMgr::Instance().OnRoleLogout();
        SevenDaySignInDataMgr::Instance().OnRoleLogout();
        WelfareDataMgr::Instance().OnRoleLogout();
        // Captures this, so the value is read from monthCard at the moment the page asks, and a
        // test can change it between openings. TearDown has to clear the hook, since it would
        // otherwise point into a destroyed fixture.
        ShopHooks::HaveBuyYueKa = [this] { return monthCard; };
    }
    void TearDown() override {
        ShopHooks::HaveBuyYueKa = nullptr;
        WelfareDataMgr::Instance().OnRoleLogout();
        SevenDaySignInDataMgr::Instance().OnRoleLogout();
        WelfareDataMgr::Instance().OnRoleLogout();
        WelfareFixture::TearDown();
    }
    // Builds a daily push and hands it to the store. The position in states gives the day, while
    // stages carry their own day numbers because they skip days. An open page redraws inside this
    // call, so a test may check it without running a frame.
    static void Calendar(int32_t signDay, const std::vector<uint8_t>& states, const std::vector<std::pair<int16_t, uint8_t>>& stages,
                         uint32_t yueKaMul = 0) {
        auto res = std::make_unique<net::CSGetDailySignActDataRes>();
        res->SignDay = signDay;
        res->RefreshTime = static_cast<int32_t>(kNow + 86400);
        for (uint8_t st : states) {
            net::CSSignActAwardDataEntry& e = res->SignAwardBootyList[static_cast<size_t>(res->SignCnt)];
            // The slot was picked with the old count, and the increment here makes the day one
            // higher than the index: the first state goes to slot 0 as day 1.
            e.Day = static_cast<int16_t>(++res->SignCnt);
            e.State = st;
            e.YueKaMul = yueKaMul;
            e.BootyAwardList.AwardItemCnt = 1;
            e.BootyAwardList.AwardItem[0].AwardItemType = 2;
            e.BootyAwardList.AwardItem[0].AwardItemCnt = 100;
        }
        for (auto [day, st] : stages) {
            // Slot and count advance together, so the count always equals the number of filled
            // stages and stays 0 for an empty list.
            net::CSSignActAwardDataEntry& e = res->TotalSignAwardBootyList[static_cast<size_t>(res->TotalSignAwardCnt++)];
            e.Day = day;
            e.State = st;
        }
        WelfareDataMgr::Instance().UpdateSignInData(*res);
    }
    template <class P, class W>
    P* PageOf() {
        W* w = Window<W>();
        if (w == nullptr) return nullptr;
        for (size_t i = 0; i < w->ChildCount(); ++i)
            if (auto* page = dynamic_cast<P*>(w->ChildAt(i))) return page;
        return nullptr;
    }
    // Opens the activity first, then the window, and runs two frames before looking the page up.
    // The calendar should already be in the store; the tests push it beforehand.
    SignInPage* OpenSignIn() {
        SetActivities({Open(WelfareDataMgr::kSignActivity)});
        WelfareUIController::ShowHeroWelfareMainUI(HeroWelfarePageType::SignInPage);
        Frame();
        Frame();
        return PageOf<SignInPage, HeroWelfareMainUI>();
    }
    bool monthCard = false;
};

TEST_F(SignInPagesTest, CalendarRowsOfFiveDayStatesAndStages) {
    // 28 is not a multiple of five, so the last row is only partly used.
    std::vector<uint8_t> days(28, SignInStateType::SIGNIN_STATE_CANNOT);
    days[0] = days[1] = SignInStateType::SIGNIN_STATE_DONE;
    days[2] = SignInStateType::SIGNIN_STATE_CAN;
    // The signed count of 2 agrees with the two days marked done. The stages take one state each,
    // in the order done, claimable, out of reach.
    Calendar(2, days, {{1, SignInStateType::SIGNIN_STATE_DONE}, {2, SignInStateType::SIGNIN_STATE_CAN}, {7, SignInStateType::SIGNIN_STATE_CANNOT}});
    SignInPage* page = OpenSignIn();
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(TextOf(page->m_textDays.get()), "已签到2天");
    ASSERT_EQ(page->Rows().size(), 6u);
    const SignInAwardItemGroup* last = page->Rows().back();
    ASSERT_EQ(last->Count, 5);
    // Five full rows hold 25 days, which leaves three for the last row; slots 3 and 4 exist but
    // must be hidden.
    for (int s = 0; s < 5; ++s) EXPECT_EQ(Shown(last->GetItem(s)->gameObject()), s < 3) << "slot " << s;
    EXPECT_FLOAT_EQ(page->m_sliderProgress->value(), 2.0f / 28.0f);
    struct Case {
        int index;
        bool select, awarded;
    };
    // One day per state: index 0 is signed, 2 can be signed, 3 is still ahead and must show
    // neither mark.
    for (const Case& c : {Case{0, false, true}, Case{2, true, false}, Case{3, false, false}}) {
        const SignInAwardItem* day = page->Rows()[0]->GetItem(c.index);
        EXPECT_EQ(Shown(day->m_goSelect.get()), c.select) << c.index;
        EXPECT_EQ(Shown(day->m_goAwarded.get()), c.awarded) << c.index;
        EXPECT_EQ(TextOf(day->m_textDay.get()), "第" + std::to_string(c.index + 1) + "天");
    }
    ASSERT_EQ(page->Stages().size(), 3u);
    // Stages are indexed by position, not by day: index 1 is the claimable stage of day 2, index 2
    // the stage of day 7.
    EXPECT_TRUE(Shown(page->Stages()[1]->m_tfRedPoint.get()));
    EXPECT_FALSE(Shown(page->Stages()[2]->m_tfRedPoint.get()));

    // A new push redraws the page.
    days[2] = SignInStateType::SIGNIN_STATE_DONE;
    // The empty stage list matters as much as the new state: the page has to drop the three chests
    // it drew before rather than keep stale ones.
    Calendar(3, days, {});
    EXPECT_EQ(TextOf(page->m_textDays.get()), "已签到3天");
    EXPECT_TRUE(Shown(page->Rows()[0]->GetItem(2)->m_goAwarded.get()));
    EXPECT_TRUE(page->Stages().empty());
}

TEST_F(SignInPagesTest, MonthCardBadgeShowsOnlyAboveOneForAHolder) {
    struct Case {
        uint32_t mul;
        bool holder, badge;
    };
    // A multiplier of 1 hides the badge even from a holder, 2 shows it to a holder, and 2 without
    // the card hides it.
    for (const Case& c : {Case{1, true, false}, Case{2, true, true}, Case{2, false, false}}) {
        // Set before the push and the opening, because the page asks the hook while it draws.
        monthCard = c.holder;
        Calendar(0, {SignInStateType::SIGNIN_STATE_CAN}, {}, c.mul);
        SignInPage* page = OpenSignIn();
        ASSERT_NE(page, nullptr);
        const SignInAwardItem* day = page->Rows()[0]->GetItem(0);
        EXPECT_EQ(Shown(day->m_imgMultiple.get()), c.badge) << c.mul << " " << c.holder;
        // Above one the badge is grey exactly for a player without the month card.
        if (c.mul > 1) {
            const auto* effect = day->m_imgMultiple->GetComponent<WukGame::UIImageEffect>();
            // A missing effect counts as not grey. A holder therefore passes with no effect or
            // with one switched off, while without the card the effect must exist and be grey.
            EXPECT_EQ(effect != nullptr && effect->IsGray(), !c.holder) << c.holder;
        }
        if (c.badge) {
            EXPECT_EQ(TextOf(day->m_textMultiple.get()), "<color=#EFD263>x2</color>");
        }
        // Closed before the next case, so that each case is drawn by a newly opened page.
        Window<HeroWelfareMainUI>()->Close();
        Frame();
    }
}

TEST_F(SignInPagesTest, FestivalPageShowsTheFiveLowestDaysInOrderWithTheirStates) {
    auto cfg = std::make_unique<net::CSNotifyFestivalSignActCfg>();
    // Seven days, out of order, for five slots: the page has to sort before it cuts. Taking the
    // first five as they come would show 7, 3, 1, 6 and 2.
    for (uint32_t day : {7u, 3u, 1u, 6u, 2u, 5u, 4u}) {
        net::CSFestivalSignActCfgEntry& e = cfg->ConfigList[static_cast<size_t>(cfg->ConfigCnt++)];
        e.Days = day;
        e.Title = "Day " + std::to_string(day);
        e.BootyAwardList.AwardItemCnt = 2;
    }
    WelfareDataMgr::Instance().UpdtaFestivalSignActCfg(*cfg);
    auto data = std::make_unique<net::CSNotifyFestivalSignActData>();
    // Day 1 has one state, day 2 has two that disagree, and days 3 to 7 have none, which covers
    // the lookup's plain, duplicate and absent cases.
    for (auto [day, st] : {std::pair{1u, 1}, {2u, 3}, {2u, 2}}) {
        net::CSFestivalSignActGiftEntry& e = data->FestivalSignActGiftList[static_cast<size_t>(data->GiftCnt++)];
        e.Days = day;
        e.State = static_cast<uint8_t>(st);
    }
    WelfareDataMgr::Instance().UpdtaFestivalSignActData(*data);
    SetActivities({Open(WelfareDataMgr::kFestivalSignActivity)});
    WelfareUIController::ShowWelfareUI(WelfareType::Welfare_ContinueLogin);
    Frame();
    Frame();
    auto* page = PageOf<ContinuouLoginUI, WelfareUI>();
    ASSERT_NE(page, nullptr);
    ASSERT_EQ(page->Items().size(), 5u);
    // Slot k must hold day k + 1, which proves both the order and that days 6 and 7 were the ones
    // dropped.
    for (size_t k = 0; k < 5; ++k) EXPECT_EQ(page->Items()[k]->CurDays(), k + 1);
    const ContinuouLoginUIItem* claimed = page->Items()[0];
    const ContinuouLoginUIItem* can = page->Items()[1];  // listed twice: the later state holds
    const ContinuouLoginUIItem* absent = page->Items()[2];
    EXPECT_TRUE(Shown(claimed->m_goTake.get()));
    EXPECT_TRUE(Shown(can->m_btnTake.get()));
    EXPECT_EQ(absent->StateType(), SignInStateType::SIGNIN_STATE_CANNOT);
    EXPECT_FALSE(Shown(absent->m_btnTake.get()));
    // Rewards come from the configuration, so a day without player data still lists both of its
    // items.
    EXPECT_EQ(absent->Rewards().size(), 2u);
    // Day 2 is claimable and the activity is open; the dot needs both.
    EXPECT_TRUE(WelfareDataMgr::Instance().IsNeedFestivalSignRed());

    // A search that may only match at position 0 is a prefix test. The rest of the text is the
    // remaining time and is left unchecked.
    EXPECT_EQ(TextOf(page->m_textTime.get()).rfind("剩余时间：", 0), 0u) << TextOf(page->m_textTime.get());

    // Once the activity has closed the red dot goes, whatever the days say.
    SetActivities({});
    EXPECT_FALSE(WelfareDataMgr::Instance().IsNeedFestivalSignRed());
}

TEST_F(SignInPagesTest, RegularSevenDaysFollowTheServersDayAndTakenFlag) {
    auto cfg = std::make_unique<net::CSNotifySevenSignActCfg>();
    for (int i = 0; i < 7; ++i) {
        // Lists are stored by position, so index 0 is the reward of day 1; the message carries no
        // day number for them.
        net::CSBootyAwardList& l = cfg->ArrBootyList[static_cast<size_t>(cfg->DayCnt++)];
        l.AwardItemCnt = 1;
        l.AwardItem[0].AwardItemType = 2;
        l.AwardItem[0].AwardItemCnt = 10 * (i + 1);
    }
    SevenDaySignInDataMgr::Instance().UpdateSevenDaySignInCfg(*cfg);
    net::CSNotifySevenSignActData data;
    data.CurrSignRound = 1;
    // Counts from one, unlike the array above: 3 means the third day, which the items show as
    // Day() == 3.
    data.CurrSignDayIdx = 3;
    data.IsTodaySign = 0;
    SevenDaySignInDataMgr::Instance().UpdateSevenDaySignInData(data);
    SetActivities({Open(SevenDaySignInDataMgr::kSevenActivity)});
    WelfareUIController::ShowSuperWelfareNewUI(SuperWelfareNewPageType::SevenDaySignIn);
    Frame();
    Frame();
    auto* page = PageOf<SevenDaySignInPage, SuperWelfareNewUI>();
    ASSERT_NE(page, nullptr);
    EXPECT_FALSE(page->IsNovicePage());
    EXPECT_FALSE(Shown(page->m_goHeroInfo.get()));
    // Six ordinary items; the seventh day is held apart and checked through SeventhDay().
    ASSERT_EQ(page->Days().size(), 6u);
    ASSERT_NE(page->SeventhDay(), nullptr);
    EXPECT_EQ(page->SeventhDay()->Day(), 7);
    for (const DaySignInItem* d : page->Days()) {
        // With day 3 current and not yet signed, 1 and 2 are received, 3 is claimable, and 4 to 6
        // are neither.
        EXPECT_EQ(d->IsReceived(), d->Day() < 3) << d->Day();
        EXPECT_EQ(d->IsCanReceive(), d->Day() == 3) << d->Day();
        EXPECT_EQ(Shown(d->m_btnReceive.get()), d->Day() == 3) << d->Day();
    }
    // Index 2 is day 3 and index 3 is day 4, the two sides of the line between claimable and not
    // open.
    EXPECT_EQ(TextOf(page->Days()[2]->m_textStatu.get()), "可领取");
    EXPECT_EQ(TextOf(page->Days()[3]->m_textStatu.get()), "未开启");

    // Only the flag changes and the day stays 3, so day 3 must move from claimable to received.
    // The checks follow without a frame, so the open page has to refresh during the update itself.
    data.IsTodaySign = 1;
    SevenDaySignInDataMgr::Instance().UpdateSevenDaySignInData(data);
    EXPECT_TRUE(page->Days()[2]->IsReceived());
    EXPECT_FALSE(Shown(page->Days()[2]->m_btnReceive.get()));
    EXPECT_EQ(TextOf(page->Days()[2]->m_textStatu.get()), "已领取");
}

TEST_F(SignInPagesTest, TheNovicePagesHeroButtonOpensThePictureBookEvenWithoutAHeroReward) {
    auto cfg = std::make_unique<net::CSNotifyNewPlayerSignActCfg>();
    for (uint32_t d = 1; d <= 7; ++d) {
        net::CSNewPlayerSignActCfgEntry& e = cfg->ConfigList[static_cast<size_t>(cfg->ConfigCnt++)];
        e.Days = d;
        e.BootyAwardList.AwardItemCnt = 1;
        // Differs from SevenDaySignInPage::kHeroBooty, so no day gives a hero and HeroId() stays
        // 0.
        e.BootyAwardList.AwardItem[0].AwardItemType = 2;
        e.BootyAwardList.AwardItem[0].AwardItemCnt = 10;
    }
    SevenDaySignInDataMgr::Instance().UpdateNoviceSevenDaySignInCfg(*cfg);
    SetActivities({Open(SevenDaySignInDataMgr::kNoviceActivity)});
    WelfareUIController::ShowSuperWelfareNewUI(SuperWelfareNewPageType::NoviceSevenDaySignIn);
    Frame();
    Frame();
    auto* page = PageOf<SevenDaySignInPage, SuperWelfareNewUI>();
    ASSERT_NE(page, nullptr);
    ASSERT_TRUE(page->IsNovicePage());
    EXPECT_EQ(page->HeroId(), 0u);
    ASSERT_NE(page->m_btnShowHero.get(), nullptr);
    // Fires the button's event instead of calling the handler, so the test also covers the button
    // being wired up.
    page->m_btnShowHero->onClick.Invoke();
    Frame();
    Frame();
    HeroMainUI* hero = Window<HeroMainUI>();
    ASSERT_NE(hero, nullptr);
    EXPECT_EQ(hero->CurPageType(), HeroSubType::Illustratedbook);
    // Closed here because this window was opened on top of the welfare window and is not the one
    // under test.
    hero->Close();
    Frame();
}

TEST_F(SignInPagesTest, CollectTasksShowProgressOverTargetAndTheRoundButtonRefusesTakenRounds) {
    WelfareDataMgr& ev = WelfareDataMgr::Instance();
    auto cfg = std::make_unique<net::CSNotifyCollectActCfg>();
    // Both tasks share one target of 5, so the differences checked later come from the player data
    // alone.
    for (uint32_t id : {1u, 2u}) {
        net::CSCollectActCfgEntry& e = cfg->ActCfgList[cfg->ActCfgCnt++];
        e.ActivitySubID = 1;
        e.ActivityTaskID = id;
        e.CollectCnt = 5;
        e.Title = "Task " + std::to_string(id);
    }
    ev.NotifyCollectActCfg(*cfg);
    auto base = std::make_unique<net::CSNotifyCollectActBaseCfg>();
    for (int32_t round : {1, 2}) {
        net::CSCollectActBaseEntry& e = base->ActCfgList[base->ActCfgCnt++];
        e.ActivitySubID = 1;
        e.ActRound = round;
        e.TitleIcon = "title" + std::to_string(round);
    }
    ev.NotifyCollectActBaseCfg(*base);
    auto data = std::make_unique<net::CSNotifyCollectActData>();
    // The same number is opened as an activity below; the data and the activity have to agree on
    // it.
    data->ActivityType = 86;
    data->ActivitySubID = 1;
    data->ActRound = 1;
    // Marks round 1 as taken, which is also the current round; round 2 is configured but not
    // reached.
    data->ActAwardRoundList[static_cast<size_t>(data->ActAwardRoundCount++)] = 1;
    data->TaskList[data->TaskCnt].TaskID = 1;
    // The count goes up only on the last write to a task, so every field of that task lands in the
    // same slot. A field added after the increment would go to the next one.
    data->TaskList[data->TaskCnt++].ProgressValue = 7;
    data->TaskList[data->TaskCnt].TaskID = 2;
    data->TaskList[data->TaskCnt].ProgressValue = 9;
    // A non-zero award time marks the task as taken. Its progress of 9 is over the target too, so
    // only this field sets it apart from the first task.
    data->TaskList[data->TaskCnt++].AwardTime = 5;
    ev.NotifyCollectActData(*data);
    SetActivities({Open(86)});
    WelfareUIController::ShowSuperWelfareNewUI(SuperWelfareNewPageType::CollectAct);
    Frame();
    Frame();
    auto* page = PageOf<HeroRecruitActPage, SuperWelfareNewUI>();
    ASSERT_NE(page, nullptr);
    ASSERT_EQ(page->Tasks().size(), 2u);
    const HeroRecruitTaskItem* open = page->Tasks()[0];
    const HeroRecruitTaskItem* taken = page->Tasks()[1];
    // The text shows the raw progress, 7 of 5, while the slider stops at 1.
    EXPECT_EQ(TextOf(open->m_textProgress.get()), "7/5");
    EXPECT_FLOAT_EQ(open->m_sliderProgress->value(), 1.0f);
    EXPECT_TRUE(open->IsCanGet());
    EXPECT_TRUE(Shown(open->m_btnGet.get()));
    EXPECT_FALSE(Shown(open->m_btnJump.get()));
    // The target is met, but a taken task cannot be claimed again: the award mark replaces the
    // slider.
    EXPECT_FALSE(taken->IsCanGet());
    EXPECT_TRUE(Shown(taken->m_goGotAward.get()));
    EXPECT_FALSE(Shown(taken->m_sliderProgress.get()));
    EXPECT_TRUE(Shown(page->m_goRoundAward.get()));
    EXPECT_FALSE(page->m_textTimeLeft->text().empty());

    // Round 1 is taken and it is the current round: nothing to send, the tip says all is taken.
    page->OnClickRoundAwardBtn();
    ASSERT_FALSE(Tips().empty());
    EXPECT_EQ(Tips().back(), "奖励已全部领取");

    // New configurations replace the store's entries without an event: the page and its tasks still
    // hold what they show.
    ev.NotifyCollectActCfg(*std::make_unique<net::CSNotifyCollectActCfg>());
    ev.NotifyCollectActBaseCfg(*std::make_unique<net::CSNotifyCollectActBaseCfg>());
    // Runs the rule handler after the base configuration has been emptied, so it has to work from
    // what the page holds itself.
    page->OnClickRuleBtn();
    ASSERT_NE(open->Entry(), nullptr);
    EXPECT_EQ(open->Entry()->Title, "Task 1");
}

TEST_F(SignInPagesTest, TheDailyPageListensToTouchesInAMiniGameOnlyWhileItIsOpen) {
    // A guard object, because a failing ASSERT returns from the test early and plain cleanup at
    // the end would be skipped. Its destructor runs when the test body ends, before TearDown.
    struct Unregister {
        ~Unregister() {
            WebGLMiniGame::MiniGameLib::Unregist();
            WXSubscribeDataMgr::Instance().ResetForTests();
        }
    } unregister;
    auto owned = std::make_unique<WebGLMiniGame::StandinMiniGameHost>();
    // Taken before the move, after which owned is empty. The pointer is good only until Unregist.
    WebGLMiniGame::StandinMiniGameHost* host = owned.get();
    host->answerAtOnce = true;
    host->subscribeMainSwitch = true;
    WebGLMiniGame::MiniGameLib::RegistImp(std::move(owned));
    net::CSNotifyWechatSubscribeCfg cfg;
    cfg.AllowAuthTimeRange = 86400;
    cfg.ChannelCnt = 1;
    cfg.ChannelList[0].ChannelID = WukGame::BaseConfigInfo::PlatformName;
    cfg.ChannelList[0].TemplateCnt = 1;
    // The template is filed under the type the page listens with; with another type the touch
    // would find no template to request.
    cfg.ChannelList[0].TemplateIDList[0].Type = SignInPage::kSignSubscribeType;
    cfg.ChannelList[0].TemplateIDList[0].TemplateID = "sign";
    WXSubscribeDataMgr::Instance().UpdateWXSubscribeCfg(&cfg);
    // The host's main switch lets every touch ask.
    WXSubscribeDataMgr::Instance().OnGetWXSubscribeSetting();
    // Guards the rest of the test: with the switch off, a missing request would say nothing about
    // the listener.
    ASSERT_TRUE(WXSubscribeDataMgr::Instance().MainSwitch());

    Calendar(1, std::vector<uint8_t>(28, SignInStateType::SIGNIN_STATE_CANNOT), {});
    ASSERT_NE(OpenSignIn(), nullptr);
    // The type is recorded once, so opening the page registers a single listener.
    EXPECT_EQ(host->touchSubscribed, std::vector<int32_t>{SignInPage::kSignSubscribeType});
    ASSERT_EQ(host->TouchListenerCount(), 1u);
    host->Touch(kNow);
    EXPECT_EQ(host->subscribeRequests, (std::vector<std::vector<std::string>>{{"sign"}})) << "a touch on the page asks";

    Window<HeroWelfareMainUI>()->Close();
    Frame();
    // Makes sure the window is really gone, so that the counts below describe a closed page and
    // not one still closing.
    ASSERT_EQ(Window<HeroWelfareMainUI>(), nullptr);
    EXPECT_EQ(host->touchUnsubscribed, 1);
    EXPECT_EQ(host->TouchListenerCount(), 0u) << "the closed page's own listener is taken off";
    host->Touch(kNow + 1);
    // Still the one request from the first touch.
    EXPECT_EQ(host->subscribeRequests.size(), 1u) << "a touch after the page closed reaches nothing";

    // Opened again, the page listens again, once.
    ASSERT_NE(OpenSignIn(), nullptr);
    EXPECT_EQ(host->TouchListenerCount(), 1u);
    host->Touch(kNow + 2);
    // One request for each opening. A listener left over from the first page would have added
    // another.
    EXPECT_EQ(host->subscribeRequests.size(), 2u);
}

}  // namespace
}  // namespace KyvGame::WelfareTest
