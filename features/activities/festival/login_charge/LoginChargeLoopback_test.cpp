// The seven-day login over loopback: the login's pushes fill the days, a tap on the claimable day
// sends 10170 for activity 56 to the stand-in game server, whose answer shows as the reward popup and
// whose push marks the day taken; a day not reached is refused with its tip.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/events/EventOwner.h"
#include "core/events/GameEvent.h"
#include "core/events/schema/UIEventsAToH.h"
#include "core/events/schema/UIEventsHToZ.h"
#include "features/activities/festival/login_charge/LoginChargePages.h"
#include "features/heroes/HeroTestUtil.h"
#include "features/summon/SummonHooks.h"
#include "features/summon/uppool/UpPoolNetMgr.h"
#include "features/welfare/signin/SignInDataMgr.h"
#include "protocol/package/CSPkg.h"
#include "protocol/schema/DailyChargeGrowFund.h"
#include "protocol/schema/catalogue.h"
#include "testing/gameserver/GameServerStandIn.h"
#include "ui/framework/UIManager.h"

namespace KyvGame {
namespace {

using net::netMacros;

class SevenDayLoginLoopbackTest : public HeroTest::HeroLoopbackFixture, public EventOwner {
protected:
    void Prepare(StandIn::PlayerModel&) override {
        static const bool registered = [] {
            UpPoolNetMgr::Instance().Init();
            return true;
        }();
        (void)registered;
        SummonHooks::SevenDayLoginActCfg = [](const net::CSNotifyLoginActCfg& c) { SignInDataMgr::Instance().UpdateSevenDayLoginActCfg(c); };
        SummonHooks::SevenDayLoginActData = [](const net::CSNotifyLoginActData& d) { SignInDataMgr::Instance().UpdateSevenDayLoginActData(d); };
        SignInDataMgr::Instance().OnRoleLogout();
    }
    void SetUp() override {
        HeroLoopbackFixture::SetUp();
        GameEvent::AddListener(ICommUI_Event::ShowGetRewardUI(),
                               EventListener::Callable(this, [this](const std::shared_ptr<net::CSBootyAwardList>& l, bool, bool, bool) {
                                   rewards.push_back(l ? l->AwardItemCnt : -1);
                               }));
        ASSERT_TRUE(PumpUntil([] { return SignInDataMgr::Instance().SevenDayLoginActCfg() != nullptr && SignInDataMgr::Instance().GetSevenDayloginStatu(1) == 2; }));
    }
    void TearDown() override {
        SummonHooks::SevenDayLoginActCfg = nullptr;
        SummonHooks::SevenDayLoginActData = nullptr;
        SignInDataMgr::Instance().OnRoleLogout();
        HeroLoopbackFixture::TearDown();
    }

    std::vector<int32_t> rewards;
};

TEST_F(SevenDayLoginLoopbackTest, TheClaimableDayIsTakenFromItsSlot) {
    StartUISys();
    SevenDayLoginUIController controller;
    controller.RegUIMessage();
    if (auto* e = GameEvent::Get<IWelfareUI>()) e->ShowSevenDayLoginPage();
    ASSERT_TRUE(PumpUntil([] { return UISys::Mgr()->GetWindow<SevenDayLoginPage>() && UISys::Mgr()->GetWindow<SevenDayLoginPage>()->IsCreated(); }));
    SevenDayLoginPage* page = UISys::Mgr()->GetWindow<SevenDayLoginPage>();
    ASSERT_EQ(page->Days().size(), 7u);
    SevenDayLoginPageDayItem* day1 = page->Days()[0];
    ASSERT_TRUE(day1->m_btnGetAward->sceneObject()->activeSelf());
    EXPECT_FALSE(page->Days()[1]->m_btnGetAward->sceneObject()->activeSelf()) << "day 2 is not reached";
    day1->m_btnGetAward->onClick.Invoke();
    ASSERT_TRUE(PumpUntil([&] { return !rewards.empty() && SignInDataMgr::Instance().GetSevenDayloginStatu(1) == 3; }));
    const auto req = LastRequest(netMacros::CS_CMD_LOGIN_ACT_SIGN_REQ);
    ASSERT_TRUE(req && req->Body);
    EXPECT_EQ(req->Body->LoginActSignReq()->ActivityType, 56u);
    EXPECT_EQ(req->Body->LoginActSignReq()->LoginDay, 1);
    EXPECT_TRUE(day1->m_goAwarded->activeSelf());
    EXPECT_FALSE(day1->m_btnGetAward->sceneObject()->activeSelf());
    // A day not reached: the server refuses, the tip shows and nothing changes.
    UpPoolNetMgr::Instance().LoginActSignReq(56, 2);
    ASSERT_TRUE(PumpUntil([&] { return !tips.empty(); }));
    EXPECT_EQ(rewards.size(), 1u);
    EXPECT_EQ(SignInDataMgr::Instance().GetSevenDayloginStatu(2), 0);
}

}  // namespace
}  // namespace KyvGame
