/*
 * Checks the login reward's day queries, the order of its UI events and the handling of a claim's
 * answer or failed send. Config, states and answers are delivered as server packages after SetUp
 * has run LoginRewardNetMgr's Init. Two listeners write a word per event into one shared list, so
 * a comparison covers both the order and the number of events.
 */
#include "features/shop/LoginRewardDataMgr.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "core/events/GameEvent.h"
#include "core/events/schema/UIEventsHToZ.h"
#include "features/shop/ShopTestUtil.h"
#include "net/game/FailingSends.h"
#include "net/game/GameClient.h"
#include "protocol/schema/Constants.h"
#include "protocol/schema/catalogue.h"

namespace KyvGame::ShopTest {
namespace {

using net::netMacros;

class LoginRewardTest : public ShopFixture {
protected:
    void SetUp() override {
        ShopFixture::SetUp();
        LoginRewardNetMgr::Instance().Init();
        GameEvent::AddListener(ILoginRewardUI_Event::LoginRewardRedCheck(), EventListener::Callable(this, [this] { events.push_back("red"); }));
        GameEvent::AddListener(ILoginRewardUI_Event::OnLoginRewardEntrenceClose(),
                               EventListener::Callable(this, [this] { events.push_back("entrance"); }));
    }
    // Index i gets day i + 1, so index 0 is day 1 in the table further down.
    static void Days(uint32_t n) {
        auto pkg = Pkg(netMacros::CS_CMD_LOGIN_AWARD_CFG);
        pkg->Body->LoginAwardCfg()->CfgNum = n;
        for (uint32_t i = 0; i < n; ++i) pkg->Body->LoginAwardCfg()->CfgList[i].Day = i + 1;
        Deliver(*pkg);
    }
    // Entries keep the given order and are not made unique, which lets a test send the same day
    // twice.
    static void States(const std::vector<std::pair<uint32_t, uint8_t>>& states) {
        auto pkg = Pkg(netMacros::CS_CMD_LOGIN_AWARD_DATA);
        pkg->Body->LoginAwardData()->Num = static_cast<uint32_t>(states.size());
        for (size_t i = 0; i < states.size(); ++i) {
            pkg->Body->LoginAwardData()->DataList[i].Day = states[i].first;
            pkg->Body->LoginAwardData()->DataList[i].State = states[i].second;
        }
        Deliver(*pkg);
    }
    std::vector<std::string> events;
};

TEST_F(LoginRewardTest, DayStatesAndTheOrderOfTheirEvents) {
    const LoginRewardDataMgr& m = LoginRewardDataMgr::Instance();
    EXPECT_FALSE(m.CheckRecvData());
    EXPECT_EQ(m.CheckBGState(0), -1);
    Days(7);
    EXPECT_EQ(events, std::vector<std::string>{"entrance"});
    // The config alone is not enough: index 0 is now a valid day, but without states the answer is
    // still -1.
    EXPECT_EQ(m.CheckBGState(0), -1);
    // Day 2 listed twice: the first entry answers "can get", the last gives the state.
    States({{1, 1}, {2, 0}, {2, 1}, {3, 2}});
    EXPECT_EQ(events, (std::vector<std::string>{"entrance", "red", "entrance"}));
    EXPECT_TRUE(m.CheckRecvData());
    EXPECT_TRUE(m.CheckRecvDayIsCanGet(2));
    EXPECT_FALSE(m.CheckRecvDayIsCanGet(3));
    EXPECT_FALSE(m.CheckRecvDayIsCanGet(9));
    // Index 1 is day 2, whose last entry says claimed. Index 2 has state 2, which is neither
    // claimable nor claimed. Index 3 has a config entry but no state, so it gives -1 and still
    // displays "4". Indexes 7 and -1 fall outside the seven days and display nothing.
    struct Case {
        int index;
        int32_t state;
        bool got;
        const char* display;
    } cases[] = {{0, 1, true, "1"}, {1, 1, true, "2"}, {2, 2, false, "3"}, {3, -1, false, "4"}, {7, -1, false, ""}, {-1, -1, false, ""}};
    for (const Case& c : cases) {
        EXPECT_EQ(m.CheckBGState(c.index), c.state) << c.index;
        EXPECT_EQ(m.IsRecvAward(c.index), c.got) << c.index;
        EXPECT_EQ(m.GetDayDisplay(c.index), c.display) << c.index;
    }
    // The claim's answer, handled as a push: a refusal shows its tip, a grant the reward.
    auto res = Pkg(netMacros::CS_CMD_LOGIN_AWARD_RES);
    res->Body->LoginAwardRes()->Result.Ret = 1621;
    Deliver(*res);
    EXPECT_EQ(Tips().size(), 1u);
    EXPECT_TRUE(rewardCounts.empty());
    // The same package is reused with the refusal cleared. The one reward shown must be the count
    // of 50, with nothing left from the refused round.
    res->Body->LoginAwardRes()->Result.Ret = 0;
    res->Body->LoginAwardRes()->BootyAwardList.AwardItemCnt = 1;
    res->Body->LoginAwardRes()->BootyAwardList.AwardItem[0].AwardItemCnt = 50;
    Deliver(*res);
    EXPECT_EQ(rewardCounts, std::vector<std::vector<uint32_t>>{{50}});
}

TEST_F(LoginRewardTest, AClaimThatCannotBeSentIsReportedUnderTheRequestAndShowsNothing) {
    std::vector<CSMsgResult> onRequest;
    // Listens under the request's own command, not the answer's, because that is where a failed
    // send is reported.
    const CSMsgDelegate listener = CSMsgDelegate::Callable(this, [&onRequest](CSMsgResult r, const net::CSPkg*) { onRequest.push_back(r); });
    GameClient::Instance().RegCmdHandle(netMacros::CS_CMD_LOGIN_AWARD_REQ, listener);
    {
        // Sends fail only while this object lives, so the block keeps the failure to the single
        // claim.
        const FailingSends failing;
        LoginRewardNetMgr::Instance().ReqLoginAward();
    }
    // The listener writes to a local vector by reference, so it has to be removed before the test
    // returns.
    GameClient::Instance().RmvCmdHandle(netMacros::CS_CMD_LOGIN_AWARD_REQ, listener);
    // Exactly one report is expected. The checks after it show that the failure never reached the
    // answer's handler as a tip or a reward.
    EXPECT_EQ(onRequest, std::vector<CSMsgResult>{CSMsgResult::InternalError});
    EXPECT_TRUE(Tips().empty());
    EXPECT_TRUE(rewardCounts.empty());
}

}  // namespace
}  // namespace KyvGame::ShopTest
