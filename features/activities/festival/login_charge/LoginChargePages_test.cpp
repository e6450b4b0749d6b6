// The seven-day login window, the total recharge page and the festival consumption page over their
// data modules' records: slot marks, login-day count and showcase; tier order and buttons; progress
// texts and claim order.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/app/CoreClock.h"
#include "core/events/GameEvent.h"
#include "core/util/TimeUtil.h"
#include "core/events/schema/UIEventsHToZ.h"
#include "core/text/TextConfigMgr.h"
#include "features/activities/festival/FestivalTestUtil.h"
#include "features/activities/festival/HolidayActUI.h"
#include "features/activities/festival/HolidayPages.h"
#include "features/activities/festival/login_charge/LoginChargePages.h"
#include "features/welfare/core/WelfareDataMgr.h"
#include "features/welfare/core/WelfareUIController.h"
#include "protocol/schema/ActResourceStarUpWeek.h"
#include "protocol/schema/CumuChargeService.h"
#include "protocol/schema/DailyChargeGrowFund.h"
#include "ui/framework/UIManager.h"

namespace KyvGame {
namespace {

using namespace FestTest;

// The welfare data module is a singleton, so each test clears its records and logs the role out on
// both sides of the body; otherwise the days or recharge records of one test would show up in the
// next.
class LoginChargePagesTest : public FestivalFixture {
protected:
    void SetUp() override {
        FestivalFixture::SetUp();
        StartUISys();
        WelfareDataMgr::Instance().ResetForTests();
        WelfareDataMgr::Instance().ResetForTests();
        WelfareDataMgr::Instance().OnRoleLogout();
    }
    // The window hook is a static function pointer and outlives the test, so it is cleared along
    // with the records. The base fixture goes down last, in the reverse order of SetUp.
    void TearDown() override {
        WelfareWindowHooks::ShowSevenDayLoginPage = nullptr;
        WelfareDataMgr::Instance().ResetForTests();
        WelfareDataMgr::Instance().ResetForTests();
        WelfareDataMgr::Instance().OnRoleLogout();
        FestivalFixture::TearDown();
    }
    template <class W>
    W* Shown() {
        return UiTest::CreatedWindow<W>();
    }
    // An empty festival window to make activity-centre pages in.
    HolidayActUI* ShowHost(HolidayActUIController& controller) {
        // The controller has to register before the event is raised, or nothing answers the call.
        // The caller owns it, so it stays alive for the whole test body.
        controller.RegUIMessage();
        if (auto* e = GameEvent::Get<IHolidayActUI>()) e->ShowHolidayActUI(HolidayActType::HolidayAct_FESTIVAL_EXCHANGE);
        Frames(4);
        return Shown<HolidayActUI>();
    }
    // The seven-day login window opened by its event through the welfare controller, with its seven slots.
    SevenDayLoginPage* ShowSevenDayLogin() {
        // The welfare controller reaches this window through the function pointer, so it must be
        // set before the event is raised below.
        WelfareWindowHooks::ShowSevenDayLoginPage = &SevenDayLoginUIController::ShowSevenDayLoginPage;
        WelfareUIController().RegUIMessage();
        if (auto* e = GameEvent::Get<IWelfareUI>()) e->ShowSevenDayLoginPage();
        Frames(4);
        auto* page = Shown<SevenDayLoginPage>();
        // This is an EXPECT because a gtest ASSERT cannot be used in a function that returns a
        // value. A wrong slot count therefore returns null, and the callers' ASSERT_NE stops the
        // test before it indexes Days().
        EXPECT_TRUE(page != nullptr && page->Days().size() == 7u);
        return page != nullptr && page->Days().size() == 7u ? page : nullptr;
    }
    // These helpers read the object's own active flag, not its parents', so a button inside a
    // hidden slot still counts as active unless it was switched off itself. A null reference
    // counts as inactive.
    static bool Active(Engine::Component* c) { return c && c->sceneObject()->activeSelf(); }
    static bool Active(Engine::SceneObject* o) { return o && o->activeSelf(); }
    static bool Active(Engine::Transform* t) { return t && t->sceneObject()->activeSelf(); }
};

// Covers the first fill of the window from records that arrived before it opened, then the redraw
// of an open window when new data come in.
TEST_F(LoginChargePagesTest, SevenDayLoginMarksTheDaysAndShowsTheFirstRewardNotTaken) {
    auto cfg = std::make_unique<net::CSNotifyLoginActCfg>();
    cfg->ActivityType = 56;
    for (int32_t d = 1; d <= 7; ++d) {
        // The post-increment takes the next free entry and raises the count in one step, so the
        // count always matches the entries filled.
        auto& e = cfg->LoginActList[static_cast<size_t>(cfg->LoginActCnt++)];
        e.LoginDay = d;
        AddItem(e.LoginBootyList, 2, 2, 100 * d);
    }
    WelfareDataMgr::Instance().UpdateSevenDayLoginActCfg(*cfg);
    auto data = std::make_unique<net::CSNotifyLoginActData>();
    // Status 3 is a reward taken, 2 one that can be claimed now; 1 and 0 show neither mark. The
    // login-day count takes in 3 and 2, here three days plus one, which gives the 4 expected
    // below.
    const uint8_t states[] = {3, 3, 3, 2, 1, 0, 0};
    for (int32_t d = 1; d <= 7; ++d) {
        auto& e = data->LoginActList[data->LoginActCnt++];
        e.LoginDay = d;
        e.LoginStatus = states[d - 1];
    }
    WelfareDataMgr::Instance().UpdateSevenDayLoginActData(*data);
    auto res = std::make_unique<net::CSNotifyActResourceCfg>();
    // The showcase rows arrive in descending day order and with gaps. Day 1 is already taken,
    // while days 4 and 5 are not, so the window must pick 4; taking the first row received would
    // give 5.
    for (uint32_t d : {5u, 4u, 1u}) {
        auto& r = res->ResList[static_cast<size_t>(res->ResCnt++)];
        r.ActivityID = 56;
        r.param = d;
        r.ResourceName[2] = "hero of day " + std::to_string(d);
    }
    WelfareDataMgr::Instance().NotifyActResourceCfg(*res);

    auto* page = ShowSevenDayLogin();
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->m_textTimeLeft->text(), TextConfigMgr::Instance().GetText(SevenDayLoginPage::kTextLoginDays, 4)) << "days taken or claimable";
    EXPECT_EQ(page->ShowAwardDay(), 4u);
    EXPECT_EQ(page->m_textHeroDetail->text(), "hero of day 4");
    struct Row {
        bool awarded, claim;
    };
    // One flag serves both the claim button and the red dot, since the two are expected to appear
    // together. Only day 4, with status 2, has them.
    const Row rows[] = {{true, false}, {true, false}, {true, false}, {false, true}, {false, false}, {false, false}, {false, false}};
    for (size_t i = 0; i < 7; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(Active(page->Days()[i]->m_goAwarded.get()), rows[i].awarded);
        EXPECT_EQ(Active(page->Days()[i]->m_btnGetAward.get()), rows[i].claim);
        EXPECT_EQ(Active(page->Days()[i]->m_tfRedNode.get()), rows[i].claim);
    }
    // A claim shows once the data say so.
    data->LoginActList[3].LoginStatus = 3;
    // Index 3 is day 4, now moved from 2 to 3. No frames run between this call and the checks, so
    // the open window has to redraw within the update itself.
    WelfareDataMgr::Instance().UpdateSevenDayLoginActData(*data);
    EXPECT_TRUE(Active(page->Days()[3]->m_goAwarded.get()));
    EXPECT_FALSE(Active(page->Days()[3]->m_btnGetAward.get()));
}

// A configuration that lists fewer days than the window shows hides the later slots: without a day
// they follow no state and claim nothing; a longer configuration shows them again.
TEST_F(LoginChargePagesTest, SevenDayLoginSlotsBeyondAShorterConfigurationAreHidden) {
    // Builds a configuration for days 1 to the given number. The callers pass the dereferenced
    // temporary, which dies at the end of that statement, so whatever a slot reads later must be a
    // copy.
    const auto config = [](int32_t days) {
        auto cfg = std::make_unique<net::CSNotifyLoginActCfg>();
        cfg->ActivityType = 56;
        for (int32_t d = 1; d <= days; ++d) {
            auto& e = cfg->LoginActList[static_cast<size_t>(cfg->LoginActCnt++)];
            e.LoginDay = d;
            AddItem(e.LoginBootyList, 2, 2, 100 * d);
        }
        return cfg;
    };
    // The window opens on the full seven days first, so slots 6 and 7 already hold a day when the
    // shorter configuration arrives.
    WelfareDataMgr::Instance().UpdateSevenDayLoginActCfg(*config(7));
    auto* page = ShowSevenDayLogin();
    ASSERT_NE(page, nullptr);
    ASSERT_EQ(page->Days().size(), 7u);

    WelfareDataMgr::Instance().UpdateSevenDayLoginActCfg(*config(5));
    auto data = std::make_unique<net::CSNotifyLoginActData>();
    // Day 6 is made claimable although the configuration now ends at day 5. A slot that still
    // remembered its old day would light its claim button here.
    auto& day6 = data->LoginActList[data->LoginActCnt++];
    day6.LoginDay = 6;
    day6.LoginStatus = 2;
    WelfareDataMgr::Instance().UpdateSevenDayLoginActData(*data);
    for (size_t i : {5u, 6u}) {
        SevenDayLoginPageDayItem* slot = page->Days()[i];
        EXPECT_FALSE(Active(slot->gameObject())) << "slot " << i + 1;
        EXPECT_EQ(slot->CurCfgEntry(), nullptr) << "slot " << i + 1;
        // The slot being hidden is not enough for this check: the button's own flag must be off as
        // well.
        EXPECT_FALSE(Active(slot->m_btnGetAward.get())) << "slot " << i + 1;
    }
    // Day 5 is the last one listed, so its slot guards the boundary: it has to stay visible and
    // keep its entry.
    EXPECT_TRUE(Active(page->Days()[4]->gameObject()));
    ASSERT_NE(page->Days()[4]->CurCfgEntry(), nullptr);
    EXPECT_EQ(page->Days()[4]->CurCfgEntry()->LoginDay, 5);

    // No new login data follow this configuration. The claim button of day 6 can only come back if
    // its status was kept from the earlier message.
    WelfareDataMgr::Instance().UpdateSevenDayLoginActCfg(*config(7));
    SevenDayLoginPageDayItem* slot6 = page->Days()[5];
    EXPECT_TRUE(Active(slot6->gameObject()));
    ASSERT_NE(slot6->CurCfgEntry(), nullptr);
    EXPECT_EQ(slot6->CurCfgEntry()->LoginDay, 6);
    EXPECT_EQ(slot6->m_textDay->text(), TextConfigMgr::Instance().GetText(SevenDayLoginPageDayItem::kTextDay, 6));
    EXPECT_TRUE(Active(slot6->m_btnGetAward.get())) << "day 6 is claimable";
}

// With 680 recharged, tier 680 is reached and unclaimed, 1000 is still short and 300 is claimed,
// which gives the order 680, 1000, 300.
TEST_F(LoginChargePagesTest, TotalRechargeOrdersUnclaimedReachedTiersFirst) {
    auto conf = std::make_unique<net::CSGetCumuChargeConfRes>();
    for (int32_t t : {300, 680, 1000}) {
        auto& e = conf->CumuChargeActEntries[static_cast<size_t>(conf->EntryNum++)];
        e.CumuMoneyNum = t;
        AddItem(e.BootyAwardList, 2, 2, t);
    }
    WelfareDataMgr::Instance().UpdataCumuChargeActEntry(*conf);
    auto data = std::make_unique<net::CSGetCumuChargeDataRes>();
    // The total equals the middle tier exactly, so this also checks that a tier counts as reached
    // at its own amount and not just above it.
    data->CumuMoneyNum = 680;
    // A claimed tier is recorded by its amount, not by its position in the list, so the record
    // still fits after the tiers are sorted.
    data->CumuChargeActAwardRecord[static_cast<size_t>(data->RecordNum++)].CumuMoney = 300;
    WelfareDataMgr::Instance().UpdataCumuChargeActData(*data);

    // The page is the activity centre's; here it is made inside an empty festival window.
    HolidayActUIController controller;
    auto* host = ShowHost(controller);
    ASSERT_NE(host, nullptr);
    EXPECT_TRUE(host->Types().empty()) << "no festival activity is open";
    auto* made = host->CreateWidgetByResPath<TotalRechargePage>("UI/TotalRechargePage", host->m_tfActivityPanel.get());
    Frames(2);
    ASSERT_NE(made, nullptr);
    TotalRechargePage& page = *made;
    ASSERT_EQ(page.Rows().size(), 3u);
    EXPECT_EQ(page.Rows()[0]->Entry()->CumuMoneyNum, 680);
    EXPECT_EQ(page.Rows()[1]->Entry()->CumuMoneyNum, 1000);
    EXPECT_EQ(page.Rows()[2]->Entry()->CumuMoneyNum, 300);
    // Opening the page reorders shared data: the entries went in as 300, 680, 1000, and a later
    // reader of the module's list meets them in the page's order.
    std::vector<int32_t> stored;
    for (const auto& e : WelfareDataMgr::Instance().CumuChargeActEntryList()) stored.push_back(e->CumuMoneyNum);
    EXPECT_EQ(stored, (std::vector<int32_t>{680, 1000, 300})) << "the welfare module's own list is sorted";
    EXPECT_TRUE(Active(page.Rows()[0]->m_btnGet.get()));
    EXPECT_FALSE(Active(page.Rows()[0]->m_btnGoToCharge.get()));
    EXPECT_FALSE(Active(page.Rows()[1]->m_btnGet.get()));
    EXPECT_TRUE(Active(page.Rows()[1]->m_btnGoToCharge.get()));
    // The amount and the tier are searched for separately, so the check does not depend on any
    // markup around the amount.
    EXPECT_NE(page.Rows()[1]->m_textProgress->text().find("680"), std::string::npos);
    EXPECT_NE(page.Rows()[1]->m_textProgress->text().find("/1000"), std::string::npos);
    // A claimed tier shows its mark in place of both buttons, whereas an unclaimed one shows
    // exactly one of them.
    EXPECT_TRUE(Active(page.Rows()[2]->m_goGotAward.get()));
    EXPECT_FALSE(Active(page.Rows()[2]->m_btnGet.get()));
    EXPECT_FALSE(Active(page.Rows()[2]->m_btnGoToCharge.get()));
}

TEST_F(LoginChargePagesTest, TotalRechargeCountsDownToTheActivityEnd) {
    // The server clock stands still, so only the page's own ticks move the countdown.
    CoreClock::SetRealtimeSource([] { return 100.0f; });
    HolidayActUIController controller;
    auto* host = ShowHost(controller);
    ASSERT_NE(host, nullptr);
    // Builds the expected label for two seconds left, with the text id and time format the page is
    // expected to use, and is called on the spot.
    const std::string left = [](int64_t s) {
        return TextConfigMgr::Instance().GetText(TotalRechargePage::kTextTimeLeft,
                                                 TimeUtil::GetFormatTime(static_cast<double>(s), FormatTimeType::ChineseDayHourMinSecType, " : "));
    }(2);
    const std::string ended = TextConfigMgr::Instance().GetText(FestText::kEnded);

    // Not open: no countdown and no timer.
    auto* closed = host->CreateWidgetByResPath<TotalRechargePage>("UI/TotalRechargePage", host->m_tfActivityPanel.get());
    ASSERT_NE(closed, nullptr);
    // This page was made before the activity is opened further down; that order is what lets the
    // test see the closed state.
    EXPECT_FALSE(closed->TimerRunning());
    EXPECT_NE(closed->m_textActiveTime->text(), ended);

    // Two seconds before the end: the time left, then the end once the seconds run out.
    SetActivities({TotalRechargePage::kActivity});
    // The activity is expected to end six days after the test's base time. Setting the clock to
    // 518400 - 2 seconds past that base leaves a countdown of 2.
    TimeUtil::SetServerTime(PassTest::kPassTestNow + 6 * 86400 - 2, 0);
    auto* page = host->CreateWidgetByResPath<TotalRechargePage>("UI/TotalRechargePage", host->m_tfActivityPanel.get());
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->RecoverTime(), 2.0f);
    EXPECT_EQ(page->m_textActiveTime->text(), left);
    EXPECT_TRUE(page->TimerRunning());
    // The ticks are called by hand in place of the timer. The first takes 2 to 1 and still shows a
    // time; the second reaches 0, shows the end text and stops the timer.
    page->UpdateTime();
    EXPECT_EQ(page->RecoverTime(), 1.0f);
    EXPECT_NE(page->m_textActiveTime->text(), ended);
    page->UpdateTime();
    EXPECT_EQ(page->m_textActiveTime->text(), ended);
    EXPECT_FALSE(page->TimerRunning());

    // The frozen time source is static, so an empty one is put back to keep it out of later tests.
    CoreClock::SetRealtimeSource({});
}

// Tiers of 100, 200 and 300 meet a spend of 230 with the first already claimed, so the page must
// list levels 2, 3, 1.
TEST_F(LoginChargePagesTest, ConsumptionTiersShowProgressAndPutTheClaimedLast) {
    SetActivities({FestAct::kCumuConsume});
    auto conf = std::make_unique<net::CSGetFestCumuConsumeConfRes>();
    conf->EndTime = static_cast<int32_t>(PassTest::kPassTestNow + 86400);
    for (int32_t lv : {1, 2, 3}) {
        auto& e = conf->FestCumuConsumeActEntries[static_cast<size_t>(conf->EntryNum++)];
        e.CumuMoneyLevel = lv;
        // The tiers, the spend record and the claim record share type 3, which ties the 230 spent
        // to these tiers.
        e.CumuMoneyType = 3;
        e.CumuMoneyNum = 100 * lv;
        e.ShowText = "Spend " + std::to_string(100 * lv);
        AddItem(e.BootyAwardList, 2, 2, 10);
    }
    Fest().UpdateLimitChargeData(*conf);
    auto data = std::make_unique<net::CSGetFestCumuConsumeDataRes>();
    // Both lines fill the same record: the count goes up only in the second. Raising it here would
    // put the amount into the next record, apart from its type.
    data->FestCumuConsumeMoneyRecord[static_cast<size_t>(data->CumuRecordNum)].CumuMoneyType = 3;
    data->FestCumuConsumeMoneyRecord[static_cast<size_t>(data->CumuRecordNum++)].CumuMoney = 230;
    auto& drawn = data->FestCumuConsumeActAwardRecord[static_cast<size_t>(data->AwardRecordNum++)];
    drawn.CumuMoneyLevel = 1;
    drawn.CumuMoneyType = 3;
    drawn.CumuMoney = 100;
    Fest().UpdateCumuConsumeData(*data);

    HolidayActUIController controller;
    controller.RegUIMessage();
    if (auto* e = GameEvent::Get<IHolidayActUI>()) e->ShowHolidayActUI(HolidayActType::HolidayAct_CONSUME_GIFT);
    Frames(6);
    auto* ui = Shown<HolidayActUI>();
    ASSERT_NE(ui, nullptr);
    auto* page = ui->PageMgr()->GetChildPage<HolidayLimitConsumeUI>();
    ASSERT_NE(page, nullptr);
    ASSERT_EQ(page->Tiers().size(), 3u);
    EXPECT_EQ(page->Tiers()[0]->CSCumuConsumeActEntry()->CumuMoneyLevel, 2) << "reached, unclaimed";
    EXPECT_EQ(page->Tiers()[1]->CSCumuConsumeActEntry()->CumuMoneyLevel, 3);
    EXPECT_EQ(page->Tiers()[2]->CSCumuConsumeActEntry()->CumuMoneyLevel, 1) << "claimed last";
    // Level 2 is reached and unclaimed, and that is enough to light the tab's dot.
    EXPECT_TRUE(ui->TabDot(HolidayActType::HolidayAct_CONSUME_GIFT));
    struct Row {
        std::string progress;
        bool button, got, dot;
    };
    // The spend is capped at the tier: 230 reads as 200/200 and 100/100, but stays 230/300 where
    // it falls short. The first colour marks a reached tier, the second a short one. An unreached
    // tier keeps its button.
    const Row rows[] = {{"<color=#129434>200</color>/200", true, false, true},
                        {"<color=#D5330E>230</color>/300", true, false, false},
                        {"<color=#129434>100</color>/100", false, true, true}};
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        HolidayLimitConsumeUIItem* row = page->RowAt(i);
        ASSERT_NE(row, nullptr);
        EXPECT_EQ(row->m_textProgress->text(), rows[i].progress);
        EXPECT_EQ(Active(row->m_btnGet.get()), rows[i].button);
        EXPECT_EQ(Active(row->m_goGot.get()), rows[i].got);
    }
    // Both rows show a button, so the label alone tells the player which one can be claimed.
    EXPECT_EQ(page->RowAt(0)->m_textGet->text(), TextConfigMgr::Instance().GetText(FestText::kCanClaim));
    EXPECT_EQ(page->RowAt(1)->m_textGet->text(), TextConfigMgr::Instance().GetText(FestText::kCannotClaim));
}

}  // namespace
}  // namespace KyvGame
