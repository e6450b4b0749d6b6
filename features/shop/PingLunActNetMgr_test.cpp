/*
 * Delivers server packages to both modules and checks the getters afterwards. One test walks the
 * review through configuration, level limits and claim, then the questionnaire through
 * configuration, completion and logout, so later expectations build on earlier deliveries.
 */
#include "features/shop/PingLunActNetMgr.h"

#include <gtest/gtest.h>

#include "features/shop/ShopTestUtil.h"
#include "protocol/schema/Constants.h"
#include "protocol/schema/catalogue.h"

namespace KyvGame::ShopTest {
namespace {

using net::netMacros;

class StoreReviewTest : public ShopFixture {
protected:
    // The base fixture is prepared first; the Init calls then register the handlers that Deliver
    // depends on.
    void SetUp() override {
        ShopFixture::SetUp();
        PingLunActNetMgr::Instance().Init();
        QuestionnaireDataMgr::Instance().Init();
    }
};

TEST_F(StoreReviewTest, TheReviewOpensFromItsLevelAndTheQuestionnaireEndsWhenDone) {
    auto cfg = Pkg(netMacros::CS_CMD_NOTIFY_PINGLUN_ACT_CFG);
    cfg->Body->NotifyPingLunActCfg()->IsOpen = 1;
    cfg->Body->NotifyPingLunActCfg()->OpenLv = 20;
    // The expected list size of 1 comes from this count, not from the size of the array behind it.
    cfg->Body->NotifyPingLunActCfg()->BootyLists.AwardItemCnt = 1;
    Deliver(*cfg);
    const PingLunActNetMgr& review = PingLunActNetMgr::Instance();
    EXPECT_EQ(review.PingLunActAwardList().size(), 1u);
    // The cases sit around the limit of 20: one level below, exactly on it, and well above.
    struct Case {
        uint32_t level;
        bool open;
    } cases[] = {{19, false}, {20, true}, {35, true}};
    for (const Case& c : cases) {
        Player().Level(c.level);
        EXPECT_EQ(review.CheckPingLunActOpen(), c.open) << c.level;
    }
    // No data package has arrived yet, so the award time is still 0 and a claim is allowed.
    EXPECT_TRUE(review.CanGetAward());
    auto data = Pkg(netMacros::CS_CMD_NOTIFY_PINGLUN_ACT_DATA);
    data->Body->NotifyPingLunActData()->AwardTime = 1700000000;
    Deliver(*data);
    EXPECT_FALSE(review.CanGetAward());

    QuestionnaireDataMgr& q = QuestionnaireDataMgr::Instance();
    EXPECT_EQ(q.Cfg(), nullptr);
    EXPECT_EQ(q.IsShow(), 1);
    auto qcfg = Pkg(netMacros::CS_CMD_QUESTIONNAIRE_CFG);
    qcfg->Body->QuestionnaireCfg()->Title = "survey";
    Deliver(*qcfg);
    ASSERT_NE(q.Cfg(), nullptr);
    auto done = Pkg(netMacros::CS_CMD_QUESTIONNAIRE_DATA);
    done->Body->QuestionnaireData()->IsAward = 1;
    Deliver(*done);
    EXPECT_EQ(q.IsDone(), 1);
    // Moves the flag away from its initial 1, so that the check after the logout proves a reset.
    q.SetIsShow(0);
    // The logout resets the done and red-dot flags; the configuration stays for the next role.
    q.OnRoleLogout();
    EXPECT_EQ(q.IsDone(), 0);
    EXPECT_EQ(q.IsShow(), 1);
    EXPECT_NE(q.Cfg(), nullptr);
}

}  // namespace
}  // namespace KyvGame::ShopTest
