// The welfare programmes at the stand-in game server that real-money charges feed: continuous and
// cumulative charge, the paid daily offers with the day's purchase state, the carnival's paid gift,
// the star-up event's paid tiers; and the collect activity's rounds and the looks the login pushes name.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "protocol/package/CSPkg.h"
#include "protocol/schema/ActResourceStarUpWeek.h"
#include "protocol/schema/CarnivalGuideTask.h"
#include "protocol/schema/ChargeGiftSignExchange.h"
#include "protocol/schema/Constants.h"
#include "protocol/schema/CumuChargeService.h"
#include "protocol/schema/DailyChargeGrowFund.h"
#include "protocol/schema/ItemBooty.h"
#include "protocol/schema/OptionalChapterGift.h"
#include "protocol/schema/catalogue.h"
#include "testing/gameserver/GameServerStandIn.h"
#include "testing/gameserver/ServerHandlers.h"
#include "testing/gameserver/ShopCharge.h"
#include "testing/gameserver/WireClient.h"

namespace StandIn {
namespace {

using net::netMacros;
using Awards = std::vector<std::tuple<int32_t, int32_t>>;

// Handed to both the server's options and the client, so the two ends of the connection work with
// the same key.
constexpr const char* kWelfareServerKey = "welfare-handlers-test-key";
constexpr uint32_t kWelfareUin = 10071;
constexpr uint64_t kWelfareRoleId = 7101;
// 2020-09-13 20:26 at UTC+8, well after that day's reset; an hour on, the role plays.
constexpr uint32_t kCreated = 1600000000;
// Seconds in a day. Adding it to the server time moves the date on by one and keeps the hour, so a
// test started at 21:26 resumes at 21:26 the next day.
constexpr uint32_t kDay = 86400;
// Results the handlers refuse with.
constexpr int32_t kNotReady = 20560004;
// Answers a repeated claim of a reward already paid. kNotReady answers a claim whose condition is
// not met yet, and kNotSupported one that names a reward the programme does not have.
constexpr int32_t kTaken = 21042659;
// Award item types, the first half of each pair in Awards; the second half is the amount, so
// {kGold, 1000} means 1000 gold.
constexpr int32_t kGold = 2;
constexpr int32_t kDiamond = 3;

class WelfareServer : public ::testing::Test {
protected:
    // The order matters: the clock and the player are settled before the login, because the login
    // pushes kept in atLogin describe that state. A fatal failure in here makes GoogleTest skip
    // the test body.
    void SetUp() override {
        server.SetServerTime(kCreated + 3600);
        GameServerStandIn::Role role;
        role.roleId = kWelfareRoleId;
        role.name = "Wendy";
        role.createTime = kCreated;
        server.SetRole(kWelfareUin, role);
        // Replaces whatever heroes the role has with a single one at 2 stars. The star-up test
        // relies on those stars, and the collect test on starting from one hero.
        ASSERT_TRUE(server.UpdatePlayer(kWelfareUin, [](PlayerModel& p) {
            p.heroes.clear();
            p.AddHero(1001, 1, 2);
        }));
        ASSERT_TRUE(client.LogIn(kWelfareUin));
        // Emptying the client here keeps the login pushes apart from those of the first charge,
        // which would otherwise turn up in the same list.
        atLogin = client.Drain();
    }
    // Needs the role made in SetUp, since the result of PlayerOf is dereferenced unchecked. Tests
    // copy a balance out before acting and compare it with a fresh read afterwards.
    const PlayerModel& Model() const { return *server.PlayerOf(kWelfareUin); }
    // The pushes of a paid order of the goods.
    std::vector<WireClient::Package> Charge(uint32_t goodId) {
        // A braced list is evaluated left to right, so the counter is raised before the text is
        // built and both agree: the first order is 1 with "order-1". A true result means the
        // payment was confirmed, not that anything was granted; tests of refused purchases pass
        // through here too.
        EXPECT_TRUE(ConfirmCharge(server, {kWelfareRoleId, goodId, ++orders, "order-" + std::to_string(orders)}));
        return client.Drain();
    }
    // Sends a request and waits for the answer paired with its command. Everything else that
    // arrives is left in `pushed`, replacing what the previous Ask left there, so pointers taken
    // from `pushed` must be used before the next Ask. The answer is empty if none came.
    std::optional<WireClient::Package> Ask(uint16_t cmd, const BodyFill& fill) {
        client.Send(cmd, fill);
        std::optional<WireClient::Package> answer = client.NextOf(HandlerRegistry::AnswerOf(cmd));
        // Packages passed over while waiting come first and those drained after the answer are
        // appended, which keeps arrival order and lets Last find the newest state.
        pushed = std::move(client.Skipped());
        // A moved-from vector has no guaranteed contents, so it is cleared explicitly before the
        // next request fills it.
        client.Skipped().clear();
        std::vector<WireClient::Package> after = client.Drain();
        for (auto& p : after) pushed.push_back(std::move(p));
        return answer;
    }
    // The last package of `cmd` among `pkgs`, or null.
    static const net::CSPkgBody* Last(const std::vector<WireClient::Package>& pkgs, uint16_t cmd) {
        // The scan runs to the end so that a later push of the same command replaces an earlier
        // one. The result points into a package owned by `pkgs`, so callers keep the list in a
        // variable for as long as they read the body.
        const net::CSPkgBody* found = nullptr;
        for (const auto& p : pkgs)
            if (p.cmd == cmd) found = p.body.get();
        return found;
    }
    static size_t CountOf(const std::vector<WireClient::Package>& pkgs, uint16_t cmd) {
        // Returns a plain number, so unlike Last it can be given the temporary list straight from
        // Charge.
        return static_cast<size_t>(std::count_if(pkgs.begin(), pkgs.end(), [cmd](const auto& p) { return p.cmd == cmd; }));
    }
    // Turns a wire award list into pairs that can be compared with ==. The order of entries is
    // kept, so a comparison also checks their order.
    static Awards Of(const net::CSBootyAwardList& list) {
        Awards out;
        // The list's AwardItemCnt is the number of filled entries, while the same name inside an
        // entry is that item's amount.
        for (int32_t i = 0; i < list.AwardItemCnt; ++i) out.emplace_back(list.AwardItem[static_cast<size_t>(i)].AwardItemType, list.AwardItem[static_cast<size_t>(i)].AwardItemCnt);
        return out;
    }
    // A continuous-charge claim: its result and awards.
    std::pair<int32_t, Awards> ClaimLianXu(bool daily, int32_t day, int32_t tier) {
        auto answer = Ask(netMacros::CS_CMD_GET_LIANXU_CHARGE_AWARD_REQ, [&](net::CSPkgBody& b) {
            net::CSGetLianXuChargeAwardReq& r = *b.GetLianXuChargeAwardReq();
            r.ActivityType = 35;
            // Chooses between two kinds of reward: 1 claims the reward of one particular day, 0
            // the reward for having charged on that many days. `day` is thus an ordinal in the
            // first case and a count in the second.
            r.IsDaily = daily ? 1 : 0;
            r.Day = day;
            r.RMBDangWei = tier;
        });
        // -1 stands for no answer, so a lost reply shows up as a failed comparison instead of a
        // dereference of an empty optional.
        if (!answer) return {-1, {}};
        const net::CSGetLianXuChargeAwardRes& res = *answer->body->GetLianXuChargeAwardRes();
        EXPECT_EQ(res.ActivityType, 35u);
        return {res.Result.Ret, Of(res.BootyAwardList)};
    }

    // The options come from a lambda called on the spot, because the server is constructed with
    // the fixture, before SetUp could fill them in.
    GameServerStandIn server{[] {
        GameServerStandIn::Options o;
        o.encKey = kWelfareServerKey;
        o.answerRoles = true;
        return o;
    }()};
    // Declared after the server because members are built in declaration order and destroyed in
    // reverse, so the server exists for the client's whole life.
    WireClient client{server, kWelfareServerKey};
    std::vector<WireClient::Package> atLogin;
    std::vector<WireClient::Package> pushed;
    // Raised by Charge, giving each paid order in a test its own number and text.
    uint64_t orders = 0;
};

// Walks through three days with one charge on each, claiming before, at and after the point where
// a reward is due, so that each refusal code is met as well as both kinds of payment.
TEST_F(WelfareServer, ContinuousChargeCountsEachDaysChargesAndPaysEachRewardOnce) {
    const net::CSPkgBody* data = Last(atLogin, netMacros::CS_CMD_NOTIFY_LIANXU_CHARGE_ACT_DATA);
    ASSERT_NE(data, nullptr);
    EXPECT_EQ(data->NotifyLianXuChargeActData()->DailyChargeRecordCnt, 0);
    EXPECT_EQ(data->NotifyLianXuChargeActData()->IsOpenNextCharge, 1) << "day 1 is open to charge";
    EXPECT_EQ(ClaimLianXu(true, 1, 6).first, kNotReady);

    // Goods 101 is recorded as 6 RMB, which is why the claims below name tier 6.
    const std::vector<WireClient::Package> charged = Charge(101);
    data = Last(charged, netMacros::CS_CMD_NOTIFY_LIANXU_CHARGE_ACT_DATA);
    ASSERT_NE(data, nullptr);
    ASSERT_EQ(data->NotifyLianXuChargeActData()->DailyChargeRecordCnt, 1);
    EXPECT_EQ(data->NotifyLianXuChargeActData()->DailyChargeRecordList[0].Day, 1);
    EXPECT_EQ(data->NotifyLianXuChargeActData()->DailyChargeRecordList[0].RMB, 6);
    // Today's charge closes the day: the flag was 1 at login and drops to 0 once day 1 has its
    // record.
    EXPECT_EQ(data->NotifyLianXuChargeActData()->IsOpenNextCharge, 0);

    const uint32_t gold = Model().gold;
    EXPECT_EQ(ClaimLianXu(true, 1, 6), std::make_pair(0, Awards{{kGold, 1000}}));
    EXPECT_EQ(Model().gold, gold + 1000);
    // `pushed` still holds what came with the successful claim; the next claim replaces it, so the
    // record is read first.
    const net::CSPkgBody* awards = Last(pushed, netMacros::CS_CMD_NOTIFY_LIANXU_CHARGE_AWARD_DATA);
    ASSERT_NE(awards, nullptr);
    ASSERT_EQ(awards->NotifyLianXuChargeAwardData()->DailyAwardRecordCnt, 1);
    EXPECT_EQ(awards->NotifyLianXuChargeAwardData()->DailyChargeAwardRecordList[0].Day, 1);
    EXPECT_EQ(ClaimLianXu(true, 1, 6).first, kTaken);
    EXPECT_EQ(ClaimLianXu(false, 3, 6).first, kNotReady) << "one day charged of three";

    // The next two days charged: day 2's record is the charge, and three days pay the days reward.
    server.SetServerTime(kCreated + 3600 + kDay);
    const std::vector<WireClient::Package> day2 = Charge(101);
    data = Last(day2, netMacros::CS_CMD_NOTIFY_LIANXU_CHARGE_ACT_DATA);
    ASSERT_NE(data, nullptr);
    EXPECT_EQ(data->NotifyLianXuChargeActData()->DailyChargeRecordCnt, 2);
    server.SetServerTime(kCreated + 3600 + 2 * kDay);
    // The third daily charge completes the count. Its pushes are dropped, since the claim below
    // shows the effect.
    Charge(101);
    const uint32_t diamonds = Model().diamond;
    EXPECT_EQ(ClaimLianXu(false, 3, 6), std::make_pair(0, Awards{{kDiamond, 200}}));
    EXPECT_EQ(Model().diamond, diamonds + 200);
    // Fetched again because the earlier pointer went with the old `pushed` list. The days reward
    // has its own record count, separate from the daily one checked above.
    awards = Last(pushed, netMacros::CS_CMD_NOTIFY_LIANXU_CHARGE_AWARD_DATA);
    ASSERT_NE(awards, nullptr);
    EXPECT_EQ(awards->NotifyLianXuChargeAwardData()->TotalAwardRecordCnt, 1);
    EXPECT_EQ(ClaimLianXu(false, 2, 6).first, kNotSupported) << "day 2 has no days reward";
    // The refused claims above are ordinary answers and must not show up as server errors.
    EXPECT_TRUE(server.Errors().empty());
}

// Follows the running total from 0 to 6, claims against it, then moves the clock beyond the
// activity's week.
TEST_F(WelfareServer, CumulativeChargeTotalsTheWeeksChargesAndPaysEachTierOnce) {
    // Asks for the total afresh. -1 marks a missing answer and cannot be mistaken for the valid
    // total 0.
    const auto data = [&] {
        auto answer = Ask(netMacros::CS_CMD_GET_CUMU_CHARGE_DATA_REQ, {});
        return answer ? answer->body->GetCumuChargeDataRes()->CumuMoneyNum : -1;
    };
    const auto claim = [&](int32_t money) {
        auto answer = Ask(netMacros::CS_CMD_GET_CUMU_CHARGE_AWARD_REQ, [money](net::CSPkgBody& b) { b.GetCumuChargeAwardReq()->CumuMoney = money; });
        return answer ? std::make_pair(answer->body->GetCumuChargeAwardRes()->Result.Ret, Of(answer->body->GetCumuChargeAwardRes()->BootyAwardList))
                      : std::make_pair(-1, Awards{});
    };
    EXPECT_EQ(data(), 0);
    EXPECT_EQ(claim(6).first, kNotReady);

    const std::vector<WireClient::Package> charged = Charge(101);
    // The push after a charge uses the same command as the answer to a data request, so it is
    // looked up under the response's name although nothing was asked.
    const net::CSPkgBody* total = Last(charged, netMacros::CS_CMD_GET_CUMU_CHARGE_DATA_RES);
    ASSERT_NE(total, nullptr) << "a charge pushes the new total";
    EXPECT_EQ(total->GetCumuChargeDataRes()->CumuMoneyNum, 6);
    EXPECT_EQ(claim(6), std::make_pair(0, Awards{{kDiamond, 60}}));
    // Paying a tier pushes the data again, now with the claimed tier on record; that record is
    // what the client learns about taken tiers.
    total = Last(pushed, netMacros::CS_CMD_GET_CUMU_CHARGE_DATA_RES);
    ASSERT_NE(total, nullptr);
    ASSERT_EQ(total->GetCumuChargeDataRes()->RecordNum, 1);
    EXPECT_EQ(total->GetCumuChargeDataRes()->CumuChargeActAwardRecord[0].CumuMoney, 6);
    EXPECT_EQ(claim(6).first, kTaken);
    // 30 is a real tier that a total of 6 does not reach, whereas 7 on the next line is no tier at
    // all and gets a different refusal, although 6 falls short of it too.
    EXPECT_EQ(claim(30).first, kNotReady);
    EXPECT_EQ(claim(7).first, kNotSupported);

    // Past the week a charge no longer counts.
    server.SetServerTime(kCreated + 8 * kDay);
    // The payment itself still goes through, but the total asked for next stays at 6.
    Charge(103);
    EXPECT_EQ(data(), 6);
}

// Checks the offers announced at login, then buys the single offer 131 and the bundle 132 in both
// orders on two different days, since either one closes the other for that day.
TEST_F(WelfareServer, PaidDailyOffersAreBoughtWithTheirGoodsOnceADay) {
    const net::CSPkgBody* cfg = Last(atLogin, netMacros::CS_CMD_NOTIFY_DAILY_CHARGE_ACT_CFG);
    ASSERT_NE(cfg, nullptr);
    std::vector<std::pair<int32_t, int32_t>> offers;
    for (int32_t i = 0; i < cfg->NotifyDailyChargeActConfig()->DailyChargeCfgCnt; ++i) {
        const net::CSDailyChargeActCfgEntry& e = cfg->NotifyDailyChargeActConfig()->DailyChargeCfgList[static_cast<size_t>(i)];
        offers.emplace_back(e.ShopID, e.ShopType);
        // Offer 1 has type 0 and is left out of the price check; 131 and 132 have other types and
        // must be priced.
        if (e.ShopType != 0) {
            EXPECT_GT(ChargePrice(static_cast<uint32_t>(e.ShopID)), 0) << "a paid offer is goods of the shop";
        }
    }
    EXPECT_EQ(offers, (std::vector<std::pair<int32_t, int32_t>>{{1, 0}, {131, 1}, {132, 2}}));
    const net::CSPkgBody* buy = Last(atLogin, netMacros::CS_CMD_NOTIFY_DAILY_BUY_ACT_DATA);
    ASSERT_NE(buy, nullptr);
    EXPECT_EQ(buy->NotifyDailyBuyActData()->TodayGoodID, 131);
    EXPECT_EQ(buy->NotifyDailyBuyActData()->TodayBuy, 0);

    const uint32_t diamonds = Model().diamond;
    std::vector<WireClient::Package> pkgs = Charge(131);
    const net::CSPkgBody* award = Last(pkgs, netMacros::CS_CMD_BOOTY_NOTIFY_RES);
    ASSERT_NE(award, nullptr);
    EXPECT_EQ(award->BootyNotifyRes()->GetBootyType, 3u);
    EXPECT_EQ(Of(award->BootyNotifyRes()->BootyList), (Awards{{kDiamond, 60}}));
    EXPECT_EQ(Model().diamond, diamonds + 60);
    // Two separate pushes report the purchase: this one counts buys per offer, and the daily-buy
    // data below flips TodayBuy from 0 to 1.
    const net::CSPkgBody* counts = Last(pkgs, netMacros::CS_CMD_NOTIFY_DAILY_CHARGE_ACT_DATA);
    ASSERT_NE(counts, nullptr);
    ASSERT_EQ(counts->NotifyDailyChargeActData()->DailyChargeDataCnt, 1);
    EXPECT_EQ(counts->NotifyDailyChargeActData()->DailyChargeDataList[0].ShopID, 131);
    EXPECT_EQ(counts->NotifyDailyChargeActData()->DailyChargeDataList[0].BuyCnt, 1);
    buy = Last(pkgs, netMacros::CS_CMD_NOTIFY_DAILY_BUY_ACT_DATA);
    ASSERT_NE(buy, nullptr);
    EXPECT_EQ(buy->NotifyDailyBuyActData()->TodayBuy, 1);

    // The bundle is closed the day a single offer was bought; the next day it buys them all.
    EXPECT_EQ(CountOf(Charge(132), netMacros::CS_CMD_BOOTY_NOTIFY_RES), 0u);
    // The order for 132 was confirmed, yet it granted nothing: the balance still shows just the 60
    // from offer 131.
    EXPECT_EQ(Model().diamond, diamonds + 60);
    server.SetServerTime(kCreated + 3600 + kDay);
    pkgs = Charge(132);
    award = Last(pkgs, netMacros::CS_CMD_BOOTY_NOTIFY_RES);
    ASSERT_NE(award, nullptr);
    EXPECT_EQ(Of(award->BootyNotifyRes()->BootyList), (Awards{{kDiamond, 300}}));
    counts = Last(pkgs, netMacros::CS_CMD_NOTIFY_DAILY_CHARGE_ACT_DATA);
    ASSERT_NE(counts, nullptr);
    EXPECT_EQ(counts->NotifyDailyChargeActData()->DailyChargeDataCnt, 2) << "the bundle and the single offer it bought";
    // The reverse of the first day's check: with the bundle bought, the single offer grants
    // nothing.
    EXPECT_EQ(CountOf(Charge(131), netMacros::CS_CMD_BOOTY_NOTIFY_RES), 0u);
}

// Takes the paid gift from the login configuration rather than fixed numbers, buys it, and
// compares the notice with that same configuration.
TEST_F(WelfareServer, TheCarnivalsPaidGiftIsBoughtThroughItsGoodsAndItsDayIconsArePushed) {
    const net::CSPkgBody* icons = Last(atLogin, netMacros::CS_CMD_NOTIFY_CARNIVAL_ICON_CFG);
    ASSERT_NE(icons, nullptr);
    EXPECT_EQ(icons->NotifyCarnivalIconCfg()->CfgCnt, 7);
    // The list counts from 0, so index 6 is the seventh day.
    EXPECT_EQ(icons->NotifyCarnivalIconCfg()->CfgList[6].Day, 7);
    const net::CSPkgBody* subs = Last(atLogin, netMacros::CS_CMD_NOTIFY_CARNIVAL_SUB_TASK_CFG);
    ASSERT_NE(subs, nullptr);
    // Set to the last entry with ShopType 1. It points into atLogin, which the test leaves
    // untouched, so it stays valid through the charges below.
    const net::CSCarnivalSubTaskCfgEntry* gift = nullptr;
    for (int32_t i = 0; i < subs->NotifyCarnivalSubTaskCfg()->CfgCnt; ++i)
        if (subs->NotifyCarnivalSubTaskCfg()->CfgList[static_cast<size_t>(i)].ShopType == 1) gift = &subs->NotifyCarnivalSubTaskCfg()->CfgList[static_cast<size_t>(i)];
    ASSERT_NE(gift, nullptr);
    EXPECT_GT(ChargePrice(static_cast<uint32_t>(gift->ShopID)), 0);

    std::vector<WireClient::Package> pkgs = Charge(static_cast<uint32_t>(gift->ShopID));
    const net::CSPkgBody* bought = Last(pkgs, netMacros::CS_CMD_CHARGE_CARNIVAL_GIFT_NOTIFY);
    ASSERT_NE(bought, nullptr);
    const net::CSChargeCarnivalGiftNotify& n = *bought->ChargeCarnivalGiftNotify();
    EXPECT_EQ(n.Result.Ret, 0);
    EXPECT_EQ(std::make_tuple(n.GiftID, n.TaskID, n.TaskSubID, n.ActivityID),
              std::make_tuple(static_cast<int32_t>(gift->GiftID), gift->TaskID, gift->TaskSubID, 21001u));
    // What was granted must equal what the configuration promised, item by item and in the same
    // order.
    EXPECT_EQ(Of(n.BootyList), Of(gift->GiftBootyList));
    const net::CSPkgBody* state = Last(pkgs, netMacros::CS_CMD_NOTIFY_CARNIVAL_TASK_DATA);
    ASSERT_NE(state, nullptr);
    const net::CSCarnivalEntry& e = state->NotifyCarnivalTaskData()->CarnivalList[0];
    bool counted = false;
    // The gift's place among the records is not assumed, so each one is looked at; id and count
    // must match within a single record.
    for (int32_t i = 0; i < e.GiftCnt; ++i) counted = counted || (e.GiftRecord[static_cast<size_t>(i)].GiftID == gift->GiftID && e.GiftRecord[static_cast<size_t>(i)].BuyCnt == 1);
    EXPECT_TRUE(counted);
    // Its limit is one.
    EXPECT_EQ(CountOf(Charge(static_cast<uint32_t>(gift->ShopID)), netMacros::CS_CMD_CHARGE_CARNIVAL_GIFT_NOTIFY), 0u);
}

// Goods and tiers share an index, so goods[1] belongs to BootyList[1], the second tier. With the
// hero at 2 stars, that tier can be bought and goods[2] cannot.
TEST_F(WelfareServer, TheStarUpEventsPaidTiersAreGoodsBoughtOnceTheHeroReachesThem) {
    const net::CSPkgBody* cfg = Last(atLogin, netMacros::CS_CMD_NOTIFY_HERO_UP_STAR_ACT_CFG);
    ASSERT_NE(cfg, nullptr);
    std::vector<uint32_t> goods;
    for (uint32_t i = 0; i < cfg->NotifyHeroUpStarActCfg()->BootyCnt; ++i) {
        goods.push_back(cfg->NotifyHeroUpStarActCfg()->BootyList[i].GoodID);
        EXPECT_GT(ChargePrice(goods.back()), 0);
    }
    // A fatal check, because goods[1] and goods[2] are indexed below.
    ASSERT_EQ(goods.size(), 3u);
    // The featured hero stands at 2 stars: tier 2 is bought, tier 3 not yet.
    std::vector<WireClient::Package> pkgs = Charge(goods[1]);
    const net::CSPkgBody* award = Last(pkgs, netMacros::CS_CMD_BOOTY_NOTIFY_RES);
    ASSERT_NE(award, nullptr);
    EXPECT_EQ(Of(award->BootyNotifyRes()->BootyList), Of(cfg->NotifyHeroUpStarActCfg()->BootyList[1].PayBootyAwardList));
    const net::CSPkgBody* data = Last(pkgs, netMacros::CS_CMD_NOTIFY_HERO_UP_STAR_ACT_DATA);
    ASSERT_NE(data, nullptr);
    // Buying tier 2 marks that tier alone; tier 1 stays unbought although the hero has passed it.
    EXPECT_EQ(data->NotifyHeroUpStarActData()->BootyList[0].PayBootyReceived, 0);
    EXPECT_EQ(data->NotifyHeroUpStarActData()->BootyList[1].PayBootyReceived, 1);
    EXPECT_EQ(CountOf(Charge(goods[2]), netMacros::CS_CMD_BOOTY_NOTIFY_RES), 0u);
    EXPECT_EQ(CountOf(Charge(goods[1]), netMacros::CS_CMD_BOOTY_NOTIFY_RES), 0u) << "bought once";
}

TEST_F(WelfareServer, TheCollectActivitysRoundsAreTakenInOrderOnceTheirTasksAreComplete) {
    // Claims one round and returns its result and awards, or -1 with no awards if no answer came.
    // The answer must name the round that was asked for.
    const auto round = [&](uint32_t r) {
        auto answer = Ask(netMacros::CS_CMD_COLLECT_ACT_ROUND_RECV_REQ, [r](net::CSPkgBody& b) {
            b.CollectActRoundRecvReq()->ActivitySubID = 1;
            b.CollectActRoundRecvReq()->ActRound = r;
        });
        if (!answer) return std::make_pair(-1, Awards{});
        EXPECT_EQ(answer->body->CollectActRoundRecvRes()->ActRound, r);
        return std::make_pair(answer->body->CollectActRoundRecvRes()->Result.Ret, Of(answer->body->CollectActRoundRecvRes()->BootyAwardList));
    };
    const net::CSPkgBody* base = Last(atLogin, netMacros::CS_CMD_NOTIFY_COLLECT_ACT_BASE_CFG);
    ASSERT_NE(base, nullptr);
    ASSERT_EQ(base->NotifyCollectActBaseCfg()->ActCfgCnt, 2u) << "two rounds";
    EXPECT_EQ(base->NotifyCollectActBaseCfg()->ActCfgList[0].ActBgIcon, "sjhd_bg");
    EXPECT_EQ(round(1).first, kNotReady) << "one hero of twenty";

    // Adds hero 2001 nineteen times to the one from SetUp. Repeated ids are enough, so the task
    // counts heroes owned, not different ones.
    ASSERT_TRUE(server.UpdatePlayer(kWelfareUin, [](PlayerModel& p) {
        while (p.heroes.size() < 20) p.AddHero(2001);
    }));
    // Round 2 is paid further down with no change to the heroes in between, so this refusal comes
    // from the order of rounds and not from an unfinished task.
    EXPECT_EQ(round(2).first, kNotReady) << "round 1 comes first";
    EXPECT_EQ(round(1), std::make_pair(0, Awards{{kDiamond, 100}}));
    const net::CSPkgBody* data = Last(pushed, netMacros::CS_CMD_NOTIFY_COLLECT_ACT_DATA);
    ASSERT_NE(data, nullptr);
    // Taking round 1 moves the current round on to 2 and puts round 1 on the list of those already
    // paid.
    EXPECT_EQ(data->NotifyCollectActData()->ActRound, 2);
    ASSERT_EQ(data->NotifyCollectActData()->ActAwardRoundCount, 1);
    EXPECT_EQ(data->NotifyCollectActData()->ActAwardRoundList[0], 1);
    EXPECT_EQ(round(1).first, kTaken);
    EXPECT_EQ(round(2), std::make_pair(0, Awards{{kDiamond, 200}}));
    // The configuration has two rounds, so a third is refused as unknown and not as unfinished.
    EXPECT_EQ(round(3).first, kNotSupported);
}

// Reads the login pushes alone: no request or charge is made, so each look must already be named
// when the client logs in.
TEST_F(WelfareServer, TheLoginPushesNameTheLooksTheirPagesShow) {
    const net::CSPkgBody* res = Last(atLogin, netMacros::CS_CMD_NOTIFY_ACT_RESOURCE_CFG);
    ASSERT_NE(res, nullptr) << "the seven-day login's hero art and text";
    ASSERT_GE(res->NotifyActResourceCfg()->ResCnt, 1);
    const net::CSActResourceCfgEntry& look = res->NotifyActResourceCfg()->ResList[0];
    EXPECT_EQ(look.ActivityID, 56);
    // Three names are required for this activity and an empty one fails; their exact text is left
    // open, unlike the gift icons below.
    EXPECT_FALSE(look.ResourceName[0].empty());
    EXPECT_FALSE(look.ResourceName[1].empty());
    EXPECT_FALSE(look.ResourceName[2].empty());

    const net::CSPkgBody* optional = Last(atLogin, netMacros::CS_CMD_NOTIFY_OPTIONAL_GIFT_CFG_CFG);
    ASSERT_NE(optional, nullptr);
    EXPECT_EQ(optional->NotifyOptionalGiftCfg()->GiftCfgList[0].SelectIcon, "qrlb_tab_hero1_xz");
    EXPECT_EQ(optional->NotifyOptionalGiftCfg()->GiftCfgList[0].UnselectIcon, "qrlb_tab_hero1_wxz");

    const net::CSPkgBody* chapter = Last(atLogin, netMacros::CS_CHAPTER_GIFT_CFG_NOTIFY);
    ASSERT_NE(chapter, nullptr);
    for (int32_t i = 0; i < chapter->ChapterGiftCfgNotify()->ChapterGiftCfgCnt; ++i)
        EXPECT_NE(chapter->ChapterGiftCfgNotify()->ChapterGiftCfgList[static_cast<size_t>(i)].bossID, 0u) << "a model to show";
}

}  // namespace
}  // namespace StandIn
