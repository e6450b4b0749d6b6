// The missions' requests at the stand-in game server: dispatch starts with the heroes checked, claims
// on the server clock, refreshes free once a day and then paid, and box claims by degree.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "protocol/package/CSPkg.h"
#include "protocol/schema/Constants.h"
#include "protocol/schema/DailyMissionPillEmoji.h"
#include "protocol/schema/MailMission.h"
#include "protocol/schema/catalogue.h"
#include "testing/gameserver/GameServerStandIn.h"
#include "testing/gameserver/ServerHandlers.h"
#include "testing/gameserver/WireClient.h"

namespace StandIn {
namespace {

using net::netMacros;

// Runs dispatch, refresh and box requests through a wire client against a server with a fixed
// clock. The fixture sets the clock, the role and its diamonds before the log-in, so the state
// built at role entry is known. Small helpers send one request and return its result code. Within
// a test the steps build on each other, since they share one role: a started dispatch binds its
// heroes for the cases after it, and a claimed mission supplies the degree for the boxes.
constexpr const char* kMissionServerKey = "missions-handlers-test-key";
constexpr uint32_t kMissionUin = 10074;
constexpr uint64_t kMissionRoleId = 7401;
// This is 16:53:20 in UTC+8, so the hour added later stays within the same mission day and resets
// nothing.
constexpr uint32_t kMissionNow = 1760000000;

class MissionsHandlersTest : public ::testing::Test {
protected:
    void SetUp() override {
        GameServerStandIn::Options o;
        o.encKey = kMissionServerKey;
        o.answerRoles = true;
        o.newRole.heroIds = {1001, 1002, 1011};  // professions 1, 2, 1
        server = std::make_unique<GameServerStandIn>(o);
        // Set before the log-in, because the role's mission day and log-in completion times are
        // taken from this clock.
        server->SetServerTime(kMissionNow);
        client = std::make_unique<WireClient>(*server, kMissionServerKey);
        GameServerStandIn::Role role;
        role.roleId = kMissionRoleId;
        role.name = "Sender";
        role.createTime = 1600000000;
        server->SetRole(kMissionUin, role);
        // Less than the 60 a paid refresh of three missions costs, which the refresh test relies
        // on.
        ASSERT_TRUE(server->UpdatePlayer(kMissionUin, [](PlayerModel& p) { p.diamond = 30; }));
        ASSERT_TRUE(client->LogIn(kMissionUin));
        client->Drain();
        // The numbers are given by the server, so they are read back; the tests expect them in the
        // order of heroIds above.
        for (const HeroEntry& h : Model().heroes) heroNos.push_back(h.heroNo);
        ASSERT_EQ(heroNos.size(), 3u);
    }
    const PlayerModel& Model() const { return *server->PlayerOf(kMissionUin); }
    // Sends the heroes in the given order and returns the result code, or -1 when no answer came,
    // which none of the expected codes equals.
    int32_t Start(uint32_t mission, const std::vector<uint32_t>& heroes) {
        client->Send(netMacros::CS_CMD_START_REWARD_MISSION_REQ, [&](net::CSPkgBody& body) {
            body.StartRewardMissionReq()->MissionID = mission;
            body.StartRewardMissionReq()->HeroNOCount = static_cast<int32_t>(heroes.size());
            for (size_t i = 0; i < heroes.size(); ++i) body.StartRewardMissionReq()->HeroNOList[i] = heroes[i];
        });
        auto answer = client->NextOf(netMacros::CS_CMD_START_REWARD_MISSION_RES);
        return answer ? answer->body->StartRewardMissionRes()->Result.Ret : -1;
    }
    int32_t Finish(uint32_t mission) {
        // Sets the mission id alone and not IsOneKey, so the claim is meant for this one mission.
        client->Send(netMacros::CS_CMD_FINISH_REWARD_MISSION_REQ, [&](net::CSPkgBody& body) { body.FinishRewardMissionReq()->MissionID = mission; });
        auto answer = client->NextOf(netMacros::CS_CMD_FINISH_REWARD_MISSION_RES);
        return answer ? answer->body->FinishRewardMissionRes()->Result.Ret : -1;
    }
    int32_t Refresh() {
        client->Send(netMacros::CS_CMD_REFRESH_REWARD_MISSION_REQ, [](net::CSPkgBody&) {});
        auto answer = client->NextOf(netMacros::CS_CMD_REFRESH_REWARD_MISSION_RES);
        return answer ? answer->body->RefreshRewardMissionRes()->Result.Ret : -1;
    }

    // Declared before the client, which is built on it: members are destroyed in reverse order, so
    // the client goes first.
    std::unique_ptr<GameServerStandIn> server;
    std::unique_ptr<WireClient> client;
    std::vector<uint32_t> heroNos;
};

TEST_F(MissionsHandlersTest, ADispatchStartsOnlyWithFittingFreeHeroesAndPaysOnceItsTimeHasRun) {
    // The first and third hero share profession 1, so either fits where the other does; the second
    // has profession 2.
    const uint32_t warrior = heroNos[0], mage = heroNos[1], veteran = heroNos[2];
    struct Case {
        const char* what;
        uint32_t mission;
        std::vector<uint32_t> heroes;
        int32_t result;
    };
    // The order matters, as all cases act on the same role. The first start of 502 makes its
    // repeat fail and keeps the veteran away from 501, while the warrior, of the same profession,
    // is still free.
    const Case cases[] = {
        {"too few heroes", 502, {warrior}, 21049005},
        {"a hero the role lacks", 501, {999}, 21049005},
        {"a profession the mission does not want", 501, {mage}, 21049005},
        {"the same hero twice", 502, {warrior, warrior}, 21049005},
        {"a mission not on offer", 505, {mage}, 21049004},
        {"fitting heroes", 502, {veteran, mage}, 0},
        {"a mission already started", 502, {veteran, mage}, 21049004},
        {"a hero away on a running mission", 501, {veteran}, 21049005},
        {"a free hero", 501, {warrior}, 0},
    };
    for (const Case& c : cases) EXPECT_EQ(Start(c.mission, c.heroes), c.result) << c.what;
    auto offer = client->NextOf(netMacros::CS_CMD_REWARD_MISSION_NOTIFY);
    ASSERT_TRUE(offer);

    // 501 lasts an hour: not claimable before, claimable after; 502 (two hours) still runs.
    EXPECT_EQ(Finish(501), 21049004);
    // Exactly the required hour: the elapsed time equals the limit, which already counts as
    // finished.
    server->SetServerTime(kMissionNow + 3600);
    // Read before the claim, so the check measures the award alone.
    const uint32_t gold = Model().gold;
    EXPECT_EQ(Finish(501), 0);
    EXPECT_EQ(Model().gold, gold + 200);
    // A claimed mission is refused with the same code as one still running.
    EXPECT_EQ(Finish(501), 21049004);
    EXPECT_EQ(Finish(502), 21049004);
}

TEST_F(MissionsHandlersTest, RefreshesAreFreeOnceADayThenPaidAndBoxesWaitForTheirDegree) {
    EXPECT_EQ(Refresh(), 0);
    // The day's first refresh costs nothing, whatever number of missions it replaces.
    EXPECT_EQ(Model().diamond, 30u);
    // Four idle missions, three replaced at 20 diamonds each: 60 asked, 30 held.
    EXPECT_EQ(Refresh(), kCurrencyShort);
    EXPECT_EQ(Model().diamond, 30u);
    // The refused refresh took neither diamonds nor one of the day's refreshes, so the next try
    // needs just the money.
    ASSERT_TRUE(server->UpdatePlayer(kMissionUin, [](PlayerModel& p) { p.diamond = 100; }));
    EXPECT_EQ(Refresh(), 0);
    // 100 held less 3 * 20 leaves 40.
    EXPECT_EQ(Model().diamond, 40u);

    // The log-in mission gives 20 degrees once claimed: the 20 box opens, the 40 box does not.
    auto claimBox = [&](uint32_t degree) {
        client->Send(netMacros::CS_CMD_DRAWN_DAILY_ACTIVE_AWARD_REQ, [&](net::CSPkgBody& body) { body.DrawnDailyActiveAwardReq()->ActiveDegree = degree; });
        auto answer = client->NextOf(netMacros::CS_CMD_DRAWN_DAILY_ACTIVE_AWARD_RES);
        return answer ? answer->body->DrawnDailyActiveAwardRes()->Result.Ret : -1;
    };
    // The log-in mission is complete by now but unclaimed, so the day's degree is still 0.
    EXPECT_EQ(claimBox(20), 21049004);
    client->Send(netMacros::CS_CMD_DAILYMISSION_ALL_AWARD_REQ, [](net::CSPkgBody&) {});
    auto all = client->NextOf(netMacros::CS_CMD_DAILYMISSION_ALL_AWARD_RES);
    ASSERT_TRUE(all);
    EXPECT_EQ(all->body->DailyMissionAllAwardRes()->Result.Ret, 0);
    EXPECT_EQ(claimBox(20), 0);
    // The degree is still 20, so this refusal comes from the box being marked as drawn.
    EXPECT_EQ(claimBox(20), 21049004);
    EXPECT_EQ(claimBox(40), 21049004);
}

}  // namespace
}  // namespace StandIn
