// The seven-day login over loopback: the login's pushes fill the days and the featured day's line, a
// tap on the claimable day sends 10170 for activity 56 to the stand-in game server, whose answer shows as the reward popup and
// whose push marks the day taken; a day not reached is refused with its tip.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/events/GameEvent.h"
#include "core/events/schema/UIEventsAToH.h"
#include "core/events/schema/UIEventsHToZ.h"
#include "features/activities/festival/login_charge/LoginChargePages.h"
#include "features/summon/uppool/UpPoolNetMgr.h"
#include "features/welfare/core/WelfareDataMgr.h"
#include "protocol/package/CSPkg.h"
#include "protocol/schema/DailyChargeGrowFund.h"
#include "protocol/schema/catalogue.h"
#include "testing/client/ClientLoopback.h"

namespace KyvGame {
namespace {

using net::netMacros;

constexpr uint32_t kLoginLoopNow = 1700000000;

// A level-1 role created just before the stand-in's clock, on the main screen: the client's own wiring
// fills the days from its login.
class SevenDayLoginLoopbackTest : public Testing::ClientLoopbackFixture {
protected:
    void SetUpClient() override {
        ASSERT_TRUE(LogInNewBareRole(kLoginLoopNow));
        RecordRewardPopups();
        RecordTips();
        ASSERT_TRUE(Until([] { return WelfareDataMgr::Instance().SevenDayLoginActCfg() != nullptr && WelfareDataMgr::Instance().GetSevenDayloginStatu(1) == 2; }));
    }
};

TEST_F(SevenDayLoginLoopbackTest, TheClaimableDayIsTakenFromItsSlot) {
    if (auto* e = GameEvent::Get<IWelfareUI>()) e->ShowSevenDayLoginPage();
    ASSERT_TRUE(Until([] { return Window<SevenDayLoginPage>() != nullptr; }));
    SevenDayLoginPage* page = Window<SevenDayLoginPage>();
    ASSERT_EQ(page->Days().size(), 7u);
    SevenDayLoginPageDayItem* day1 = page->Days()[0];
    // The top shows the first featured day not taken, in the hero line the server's resources name.
    EXPECT_EQ(TextOf(page->m_textHeroDetail.get()), "第二天登录，英雄即刻加入");
    ASSERT_TRUE(day1->m_btnGetAward->sceneObject()->activeSelf());
    EXPECT_FALSE(page->Days()[1]->m_btnGetAward->sceneObject()->activeSelf()) << "day 2 is not reached";
    day1->m_btnGetAward->onClick.Invoke();
    ASSERT_TRUE(Until([&] { return !rewardCounts.empty() && WelfareDataMgr::Instance().GetSevenDayloginStatu(1) == 3; }));
    const auto req = LastRequest(netMacros::CS_CMD_LOGIN_ACT_SIGN_REQ);
    ASSERT_TRUE(req && req->Body);
    EXPECT_EQ(req->Body->LoginActSignReq()->ActivityType, 56u);
    EXPECT_EQ(req->Body->LoginActSignReq()->LoginDay, 1);
    EXPECT_TRUE(day1->m_goAwarded->activeSelf());
    EXPECT_FALSE(day1->m_btnGetAward->sceneObject()->activeSelf());
    // A day not reached: the server refuses, the tip shows and nothing changes.
    UpPoolNetMgr::Instance().LoginActSignReq(56, 2);
    ASSERT_TRUE(Until([&] { return !shownTips.empty(); }));
    EXPECT_EQ(rewardCounts.size(), 1u);
    EXPECT_EQ(WelfareDataMgr::Instance().GetSevenDayloginStatu(2), 0);
}

}  // namespace
}  // namespace KyvGame
