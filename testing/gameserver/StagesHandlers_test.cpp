// The challenge modes' purchases and sweeps at the stand-in game server: what an attempt costs on its
// activity's price ladder, and what a sweep needs of the role.
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "protocol/package/CSPkg.h"
#include "protocol/schema/Constants.h"
#include "protocol/schema/catalogue.h"
#include "testing/gameserver/GameServerStandIn.h"
#include "testing/gameserver/WireClient.h"

namespace StandIn {
namespace {

using net::netMacros;

constexpr const char* kStagesServerKey = "stages-handlers-test-key";
// The role that SetUp creates and logs in; the tests read and change the server's model through
// this number.
constexpr uint32_t kDoraUin = 10093;
// The middle of a server day (12:00 at UTC+8), far from its 05:00 turn.
constexpr uint32_t kNoon = 1798603200;
// The number of the server day. Adding three hours moves the 05:00 turn at UTC+8, which is 21:00
// UTC, onto UTC midnight, so a plain division by 86400 steps at the turn. For kNoon it gives
// 20817.
constexpr int64_t kToday = (int64_t{kNoon} + 3 * 3600) / 86400;
constexpr int32_t kBuyLimit = 21041349;
constexpr int32_t kNoAttempts = 21042696;

// Each test gets a new server with its clock fixed at kNoon and one role logged in. The cases of a
// loop share both, so Prepare has to bring the role back to a known state before a case begins.
struct StagesServer : ::testing::Test {
    void SetUp() override {
        server.SetServerTime(kNoon);
        GameServerStandIn::Role role;
        role.roleId = 779;
        role.name = "Dora";
        role.createTime = 1600000000;
        server.SetRole(kDoraUin, role);
        ASSERT_TRUE(client.LogIn(kDoraUin));
        client.Drain();
    }
    const PlayerModel& Dora() { return *server.PlayerOf(kDoraUin); }
    // Empties the features these tests look at and the stages, then lets the case seed its own
    // state; prepare runs last so that nothing it writes is wiped. Diamonds are not reset, so a
    // case that checks them sets them itself.
    void Prepare(const std::function<void(PlayerModel&)>& prepare) {
        ASSERT_TRUE(server.UpdatePlayer(kDoraUin, [&](PlayerModel& p) {
            for (const char* feature : {"stages", "stageSweep", "worldboss", "profile"}) p.Feature(feature) = nlohmann::json::object();
            p.stages.clear();
            prepare(p);
        }));
        client.Drain();
    }
    // Sends one request and returns the package that carries its answer's command, or nothing if
    // none came. Clearing the skipped packages and draining keep the leftovers of one request out
    // of the next.
    std::optional<WireClient::Package> Ask(uint16_t cmd, const BodyFill& fill) {
        client.Send(cmd, fill);
        std::optional<WireClient::Package> answer = client.NextOf(HandlerRegistry::AnswerOf(cmd));
        client.Skipped().clear();
        client.Drain();
        return answer;
    }
    // Adds up the awards of type 3, the diamonds, so that a case can part what the role paid from
    // what a sweep gave it.
    static uint32_t DiamondsIn(const net::CSBootyAwardList& list) {
        uint32_t n = 0;
        for (int32_t i = 0; i < list.AwardItemCnt; ++i) {
            const net::CSBootyAwardItem& a = list.AwardItem[static_cast<size_t>(i)];
            if (a.AwardItemType == 3) n += static_cast<uint32_t>(a.AwardItemCnt);
        }
        return n;
    }

    // Declared before the client, which is built on it: members are constructed in this order and
    // destroyed in reverse, so the client does not outlive its server. Both are given the same
    // key.
    GameServerStandIn server{[] {
        GameServerStandIn::Options o;
        o.encKey = kStagesServerKey;
        o.answerRoles = true;
        return o;
    }()};
    WireClient client{server, kStagesServerKey};
};

// Follows the keys down from a feature. A null feature, a missing step or a value that is not an
// integer reads as 0, so a counter not yet written compares equal to 0. The contains test comes
// first because the const operator[] must not be given an absent key.
int32_t Count(const nlohmann::json* state, const std::vector<std::string>& path) {
    for (const std::string& key : path) {
        if (state == nullptr || !state->is_object() || !state->contains(key)) return 0;
        state = &(*state)[key];
    }
    return state->is_number_integer() ? state->get<int32_t>() : 0;
}

// Each bought attempt costs the price of its number on the activity's ladder (CostID 109: 50, 100 and
// 200 diamonds; CostID 1: 20, 50 and 100); a role that cannot pay it, or past the most it may buy, is
// refused and keeps its diamonds and its attempts.
TEST_F(StagesServer, BoughtAttemptsCostTheirLadderPrice) {
    // results holds one expected code per purchase, in the order they are sent; diamondsLeft and
    // bought are compared once, after the last of them.
    struct Case {
        const char* what;
        int32_t challenge;
        const char* feature;
        std::vector<std::string> counter;
        uint32_t diamonds;
        std::vector<int32_t> results;
        uint32_t diamondsLeft;
        int32_t bought;
    };
    // Two tower attempts take 50 + 100 from 1000 and leave 850; with 60, the first leaves 10,
    // short of the 100 for the second. The resource tab takes 20 + 50 + 100 and leaves 830. The
    // limit cases still hold hundreds of diamonds when refused, so kBuyLimit cannot stem from an
    // empty purse.
    const Case cases[] = {
        {"the tower, twice and once past its most", 4, "stages", {"towerBought"}, 1000, {0, 0, kBuyLimit}, 850, 2},
        {"the tower, the second unpaid", 4, "stages", {"towerBought"}, 60, {0, kCurrencyShort}, 10, 1},
        {"the daily challenge, unpaid", 6, "stages", {"dailyBought"}, 40, {kCurrencyShort}, 40, 0},
        {"the elite challenge", 5, "stageSweep", {"eliteBought"}, 1000, {0, 0, kBuyLimit}, 850, 2},
        {"a resource level tab", 31, "stageSweep", {"res", "31", "bought"}, 1000, {0, 0, 0, kBuyLimit}, 830, 3},
        {"the world boss, the second unpaid", 7, "worldboss", {"bought"}, 120, {0, kCurrencyShort}, 70, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Prepare([&](PlayerModel& p) { p.diamond = c.diamonds; });
        // No reset between these purchases: each one has to meet the next price on the ladder.
        for (int32_t expected : c.results) {
            std::optional<WireClient::Package> answer = Ask(netMacros::CS_CMD_CHALLENGE_ACT_BUY_COUNT_REQ, [&](net::CSPkgBody& b) {
                b.ChallengeActBuyCountReq()->ChallengeID = c.challenge;
            });
            ASSERT_TRUE(answer);
            EXPECT_EQ(answer->body->ChallengeActBuyCountRes()->Result.Ret, expected);
        }
        EXPECT_EQ(Dora().diamond, c.diamondsLeft);
        EXPECT_EQ(Count(Dora().FindFeature(c.feature), c.counter), c.bought);
    }
    // The world boss's own purchase request is priced alike.
    Prepare([](PlayerModel& p) { p.diamond = 40; });
    // With 40 diamonds the first price of 50 is out of reach, so the role must keep all 40.
    std::optional<WireClient::Package> own = Ask(netMacros::CS_CMD_BUY_BOSS_BATTLE_COUNT_REQ, {});
    ASSERT_TRUE(own);
    EXPECT_EQ(own->body->BuyBossBattleCountRes()->Result.Ret, kCurrencyShort);
    EXPECT_EQ(Dora().diamond, 40u);
    EXPECT_TRUE(server.Errors().empty());
}

// The daily challenge's sweep is the privilege of a role that holds privilege 24 (the window's rule);
// without it the sweep is refused as locked and changes nothing.
TEST_F(StagesServer, TheDailySweepNeedsTheSweepPrivilege) {
    struct Case {
        const char* what;
        nlohmann::json privileges;
        int32_t result;
    };
    // A privilege without a value counts as held, while one with the value 0 does not; type 15
    // shows that holding another privilege is no help.
    const Case cases[] = {
        {"no privilege", nlohmann::json::array(), 20010116},
        {"the sweep privilege", {{{"type", 24u}, {"val", 1}}}, 0},
        {"the sweep privilege without a value", {{{"type", 24u}}}, 0},
        {"the sweep privilege at 0", {{{"type", 24u}, {"val", 0}}}, 20010116},
        {"another privilege", {{{"type", 15u}, {"val", 1}}}, 20010116},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Prepare([&](PlayerModel& p) {
            p.Feature("profile")["privileges"] = c.privileges;
            p.Feature("stages") = {{"day", kToday}, {"dailyGroup", 1}, {"dailyPoint", 400}, {"dailyBest", 400}, {"dailySweeps", 2}};
        });
        std::optional<WireClient::Package> answer =
            Ask(netMacros::CS_CMD_CHAPTER_SAO_DANG_REQ, [](net::CSPkgBody& b) { b.ChapterSaoDangReq()->LevelID = 60101; });
        ASSERT_TRUE(answer);
        EXPECT_EQ(answer->body->ChapterSaoDangRes()->Result.Ret, c.result);
        // dailySweeps holds what is left: a sweep takes it from 2 to 1 and raises the seeded 400
        // points to 800. A refusal leaves both at their seed.
        const nlohmann::json* s = Dora().FindFeature("stages");
        EXPECT_EQ(Count(s, {"dailySweeps"}), c.result == 0 ? 1 : 2);
        EXPECT_EQ(Count(s, {"dailyPoint"}), c.result == 0 ? 800 : 400);
    }
    EXPECT_TRUE(server.Errors().empty());
}

// A one-key sweep that buys first pays every purchase still open on its ladder (CostID 1: 20, 50 and
// 100 diamonds), then sweeps them all; a role that cannot pay the sum is refused and keeps everything.
TEST_F(StagesServer, AOneKeySweepThatBuysPaysEveryPurchaseLeft) {
    // bought and swept are the tab's counters before the request, boughtAfter and sweptAfter those
    // after it. Unlike dailySweeps, this sweep counter goes up.
    struct Case {
        const char* what;
        uint8_t useBuy;
        uint32_t diamonds;
        int32_t bought;
        int32_t swept;
        int32_t result;
        uint32_t paid;
        int32_t boughtAfter;
        int32_t sweptAfter;
    };
    // The tab gives two free sweeps and one more per purchase, so three purchases end at 5 sweeps.
    // From one bought, the prices left are 50 + 100 = 150. With 100 diamonds the first two
    // purchases (70) would fit, yet none is made, since the whole 170 is asked at once. With
    // nothing left to buy, even a role without diamonds gets kNoAttempts and not kCurrencyShort.
    const Case cases[] = {
        {"buying all three", 1, 1000, 0, 2, 0, 170, 3, 5},
        {"buying all three, unpaid", 1, 100, 0, 2, kCurrencyShort, 0, 0, 2},
        {"buying the last two", 1, 200, 1, 3, 0, 150, 3, 5},
        {"the free sweeps, not buying", 0, 1000, 0, 0, 0, 0, 0, 2},
        {"nothing left, not buying", 0, 1000, 0, 2, kNoAttempts, 0, 0, 2},
        {"nothing left to buy or sweep", 1, 0, 3, 5, kNoAttempts, 0, 3, 5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Prepare([&](PlayerModel& p) {
            p.diamond = c.diamonds;
            // Prepare has just emptied the stages, so the role is given a passed stage again
            // before it sweeps.
            p.stages[30101].passCount = 1;
            p.Feature("stageSweep") = {{"day", kToday},
                                       {"eliteBattles", 0},
                                       {"eliteBought", 0},
                                       {"res", {{"31", {{"bought", c.bought}, {"sweeps", c.swept}, {"battles", 0}}}}}};
        });
        std::optional<WireClient::Package> answer = Ask(netMacros::CS_CMD_CHAPTER_ONE_KEY_SAO_DANG_REQ, [&](net::CSPkgBody& b) {
            b.ChapterOneKeySaoDangReq()->ChapterType = 3;
            b.ChapterOneKeySaoDangReq()->ChallengeID = 31;
            b.ChapterOneKeySaoDangReq()->IsUseBuy = c.useBuy;
        });
        ASSERT_TRUE(answer);
        // Needed beyond its result code: what was paid is the diamonds before, plus those in
        // BootyList, minus those the role holds now.
        const net::CSChapterOneKeySaoDangRes& res = *answer->body->ChapterOneKeySaoDangRes();
        EXPECT_EQ(res.Result.Ret, c.result);
        // The sweeps' rewards may hold diamonds of their own.
        EXPECT_EQ(c.diamonds + DiamondsIn(res.BootyList) - Dora().diamond, c.paid);
        const nlohmann::json* s = Dora().FindFeature("stageSweep");
        EXPECT_EQ(Count(s, {"res", "31", "bought"}), c.boughtAfter);
        EXPECT_EQ(Count(s, {"res", "31", "sweeps"}), c.sweptAfter);
    }
    EXPECT_TRUE(server.Errors().empty());
}

}  // namespace
}  // namespace StandIn
