// The shop's requests at the stand-in game server: game-currency buys, adverts and the supply box, VIP,
// the grant of a paid real-money order and the activity centre's gift stores.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "protocol/package/CSPkg.h"
#include "protocol/schema/ActivityConsumeTurntable.h"
#include "protocol/schema/ChargeGiftSignExchange.h"
#include "protocol/schema/Constants.h"
#include "protocol/schema/LoginAwardMonthCard.h"
#include "protocol/schema/catalogue.h"
#include "testing/gameserver/GameServerStandIn.h"
#include "testing/gameserver/ServerHandlers.h"
#include "testing/gameserver/ShopCharge.h"
#include "testing/gameserver/WireClient.h"
#include "testing/loginserver/PayServiceStandIn.h"

namespace StandIn {
namespace {

using net::netMacros;

// The server's options and every client here use this one key, including the second client the
// supply box test builds for its repeat login.
constexpr const char* kShopServerKey = "shop-handlers-test-key";
// The uin names the account at login and in the model lookups; the paid-order grant goes by the
// role id instead, so that test needs both.
constexpr uint32_t kShopUin = 10065;
constexpr uint64_t kShopRoleId = 6501;

// Each test gets a fresh server with one logged-in role holding 1200 gold and 50 diamonds. Many
// expectations are absolute sums built on that purse, such as 700 gold after a 500 gold buy, so
// changing it here changes results throughout the tests.
class ShopHandlersTest : public ::testing::Test {
protected:
    // The role and its purse are in place before the login. The fatal asserts keep a test body
    // from running when the setup failed.
    void SetUp() override {
        GameServerStandIn::Options o;
        o.encKey = kShopServerKey;
        o.answerRoles = true;
        server = std::make_unique<GameServerStandIn>(o);
        client = std::make_unique<WireClient>(*server, kShopServerKey);
        GameServerStandIn::Role role;
        role.roleId = kShopRoleId;
        role.name = "Shopper";
        // The gift store test expects two activities to open at this moment and to end a week
        // after it, so its kCreated has to stay equal to this value.
        role.createTime = 1600000000;
        server->SetRole(kShopUin, role);
        ASSERT_TRUE(server->UpdatePlayer(kShopUin, [](PlayerModel& p) {
            p.gold = 1200;
            p.diamond = 50;
        }));
        ASSERT_TRUE(client->LogIn(kShopUin));
        // The login's pushes are taken out of the client here and kept aside. They include kinds
        // the tests wait for later, such as the advert data, which must then come from the test's
        // own request.
        loginPkgs = client->Drain();
        for (const auto& pkg : loginPkgs) atLogin.push_back(pkg.cmd);
    }
    // This reads the server's own player by reference, so a test that compares before and after
    // copies the numbers first.
    const PlayerModel& Model() const { return *server->PlayerOf(kShopUin); }
    // The result of the answer to a buy of one shop item.
    int32_t Buy(int32_t shopId, net::CSBootyAwardList* booty = nullptr) {
        client->Send(netMacros::CS_CMD_BUY_SHOP_ITEM_REQ, [&](net::CSPkgBody& body) { body.BuyShopItemReq()->ShopID = shopId; });
        auto answer = client->NextOf(netMacros::CS_CMD_BUY_SHOP_ITEM_RES);
        // A fatal assert cannot be used in a function that returns a value, so a missing answer is
        // recorded as a failure and given back as -1, which differs from 0, the result of a
        // successful buy.
        EXPECT_TRUE(answer);
        if (!answer) return -1;
        // The answer ends with this call, so the award list is copied into the caller's object.
        if (booty != nullptr) answer->body->BuyShopItemRes()->BootyList.CopyTo(*booty);
        return answer->body->BuyShopItemRes()->Result.Ret;
    }

    // The client is built on a reference to the server. Being declared after it, the client is
    // destroyed first and never outlives it.
    std::unique_ptr<GameServerStandIn> server;
    std::unique_ptr<WireClient> client;
    std::vector<uint16_t> atLogin;
    // Tests hold pointers into these package bodies, so the vector must stay unchanged while they
    // are in use.
    std::vector<WireClient::Package> loginPkgs;
};

TEST_F(ShopHandlersTest, TheLoginPushesTheShopsTables) {
    // Only the presence of each command is checked, neither its position nor how often it came.
    const std::vector<uint16_t>& cmds = atLogin;
    for (uint16_t cmd : {netMacros::CS_CMD_NOTIFY_ACTIVITY_OPEN_CONFIG, netMacros::CS_CMD_NOTIFY_AD_CONFIG_DATA, netMacros::CS_CMD_NOTIFY_AD_DATA,
                         netMacros::CS_CMD_NOTIFY_VIP_CFG, netMacros::CS_CMD_NOTIFY_VIP_DATA, netMacros::CS_CMD_CHARGE_DATA_RES,
                         netMacros::CS_CMD_SHOP_REFRESH_ITEM_NUM_NOTIFY}) {
        EXPECT_NE(std::find(cmds.begin(), cmds.end(), cmd), cmds.end()) << cmd;
    }
}

TEST_F(ShopHandlersTest, AGameCurrencyBuySpendsGrantsAndCountsItsDailyLimit) {
    // The role may already own some of these items, so the counts are compared as differences from
    // here.
    const uint32_t potions = Model().CountOf(1001), materials = Model().CountOf(2002);
    net::CSBootyAwardList booty;
    ASSERT_EQ(Buy(1101, &booty), 0);
    ASSERT_EQ(booty.AwardItemCnt, 1);
    EXPECT_EQ(booty.AwardItem[0].AwardItemID, 1001);
    EXPECT_EQ(booty.AwardItem[0].AwardItemCnt, 5);
    EXPECT_EQ(Model().gold, 700u);
    EXPECT_EQ(Model().CountOf(1001), potions + 5);
    // No request is sent for this list: the shop's item counts follow a successful buy by
    // themselves. One of three daily buys is used, so two are left.
    auto list = client->NextOf(netMacros::CS_CMD_GET_SHOP_ITEM_RES);
    ASSERT_TRUE(list);
    const net::CSGetShopItemRes& shop = *list->body->GetShopItemRes();
    ASSERT_GE(shop.ShopItemCount, 1);
    EXPECT_EQ(shop.ShopItemList[0].ShopID, 1101u);
    EXPECT_EQ(shop.ShopItemList[0].LeftBuyCnt, 2);

    // The rows run in order on one purse. Gold goes from 700 to 200 in the first, and the next buy
    // of 1101 fails for want of gold while one of its three daily buys is still left.
    struct Case {
        int32_t shopId;
        int32_t result;
        uint32_t goldAfter;
        uint32_t diamondAfter;
    } cases[] = {
        {1101, 0, 200, 50},          // the second of three
        {1101, 20010081, 200, 50},   // 500 gold asked, 200 held: nothing spent
        {1102, 20010081, 200, 50},   // 60 diamonds asked, 50 held
        {9999, 20030005, 200, 50},   // no such goods
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Buy(c.shopId), c.result) << c.shopId;
        EXPECT_EQ(Model().gold, c.goldAfter) << c.shopId;
        EXPECT_EQ(Model().diamond, c.diamondAfter) << c.shopId;
    }
    // With 200 diamonds the first buy leaves 140, which would pay for another at 60, so the second
    // refusal can only come from the daily limit.
    ASSERT_TRUE(server->UpdatePlayer(kShopUin, [](PlayerModel& p) { p.diamond = 200; }));
    EXPECT_EQ(Buy(1102), 0);
    EXPECT_EQ(Buy(1102), 21042916);  // one a day
    EXPECT_EQ(Model().diamond, 140u);
    // Ten materials come from the one accepted buy; the refused one adds none.
    EXPECT_EQ(Model().CountOf(2002), materials + 10);
    EXPECT_TRUE(server->Errors().empty());
}

// The consumption rewards count the diamonds the role spends (not those it gains) and pay a tier the
// spending reached once; the spending and the claims go out again after a claim.
TEST_F(ShopHandlersTest, TheConsumptionRewardsPayATierTheDiamondsSpentReachedOnce) {
    // Three refusals are told apart: a tier the spending has not reached, a tier already paid, and
    // a tier that is not in the table.
    constexpr int32_t kNotReady = 20560004, kTaken = 21042659, kNoTier = 20010051;
    // Gives -1 unless there is exactly one record and it is of money type 3, so an absent or
    // different record cannot pass for a spending of 0.
    const auto spent = [&](const net::CSGetCumuConsumeDataRes& d) {
        return d.CumuRecordNum == 1 && d.CumuConsumeMoneyRecord[0].CumuMoneyType == 3 ? d.CumuConsumeMoneyRecord[0].CumuMoney : -1;
    };
    const auto data = [&] {
        client->Send(netMacros::CS_CMD_GET_CUMU_CONSUME_DATA_REQ);
        return client->NextOf(netMacros::CS_CMD_GET_CUMU_CONSUME_DATA_RES);
    };
    const auto claim = [&](int32_t level) {
        client->Send(netMacros::CS_CMD_GET_CUMU_CONSUME_AWARD_REQ,
                     [&](net::CSPkgBody& body) { body.GetCumuConsumeAwardReq()->CumuMoneyLevel = level; });
        return client->NextOf(netMacros::CS_CMD_GET_CUMU_CONSUME_AWARD_RES);
    };
    client->Send(netMacros::CS_CMD_GET_CUMU_CONSUME_CONF_REQ);
    auto conf = client->NextOf(netMacros::CS_CMD_GET_CUMU_CONSUME_CONF_RES);
    ASSERT_TRUE(conf);
    ASSERT_EQ(conf->body->GetCumuConsumeConfRes()->EntryNum, 2);
    const net::CSCumuConsumeActEntry& first = conf->body->GetCumuConsumeConfRes()->CumuConsumeActEntries[0];
    EXPECT_EQ(first.CumuMoneyLevel, 1);
    EXPECT_EQ(first.CumuMoneyType, 3);
    EXPECT_EQ(first.CumuMoneyNum, 50);

    auto before = data();
    ASSERT_TRUE(before);
    // A role that has spent nothing still gets its one record, with 0 in it.
    EXPECT_EQ(spent(*before->body->GetCumuConsumeDataRes()), 0);
    EXPECT_EQ(before->body->GetCumuConsumeDataRes()->AwardRecordNum, 0);
    auto early = claim(1);
    ASSERT_TRUE(early);
    EXPECT_EQ(early->body->GetCumuConsumeAwardRes()->Result.Ret, kNotReady);

    // Diamonds given are no spending; the 60 a buy takes are.
    ASSERT_TRUE(server->UpdatePlayer(kShopUin, [](PlayerModel& p) { p.diamond = 200; }));
    // The rise from 50 to 200 diamonds must leave the record at 0. The buy then takes 60, which
    // passes the first tier's 50.
    ASSERT_EQ(Buy(1102), 0);
    auto after = data();
    ASSERT_TRUE(after);
    EXPECT_EQ(spent(*after->body->GetCumuConsumeDataRes()), 60);

    // Read just before the claim, so that the difference afterwards is the tier's 2000 gold alone.
    const uint32_t gold = Model().gold;
    auto paid = claim(1);
    ASSERT_TRUE(paid);
    const net::CSGetCumuConsumeAwardRes& res = *paid->body->GetCumuConsumeAwardRes();
    EXPECT_EQ(res.Result.Ret, 0);
    EXPECT_EQ(res.ActivityID, 9007);
    EXPECT_EQ(res.CumuMoneyLevel, 1);
    ASSERT_EQ(res.BootyAwardList.AwardItemCnt, 1);
    EXPECT_EQ(res.BootyAwardList.AwardItem[0].AwardItemCnt, 2000);
    EXPECT_EQ(Model().gold, gold + 2000);
    // This package was not asked for: the server sends it after the claim, now with the paid tier
    // and its time.
    auto records = client->NextOf(netMacros::CS_CMD_GET_CUMU_CONSUME_DATA_RES);
    ASSERT_TRUE(records);
    const net::CSGetCumuConsumeDataRes& d = *records->body->GetCumuConsumeDataRes();
    ASSERT_EQ(d.AwardRecordNum, 1);
    EXPECT_EQ(d.CumuConsumeActAwardRecord[0].CumuMoneyLevel, 1);
    EXPECT_GT(d.CumuConsumeActAwardRecord[0].AwardTime, 0);

    // Tier 1 was just paid, tier 2 is above the 60 spent and tier 9 is not among the two entries.
    // Only the first element names std::pair; the list's element type is deduced from it, and the
    // bare braces follow it.
    for (auto [level, result] : {std::pair{1, kTaken}, {2, kNotReady}, {9, kNoTier}}) {
        auto again = claim(level);
        ASSERT_TRUE(again) << level;
        EXPECT_EQ(again->body->GetCumuConsumeAwardRes()->Result.Ret, result) << level;
    }
    // None of the three refused claims added gold.
    EXPECT_EQ(Model().gold, gold + 2000);
    EXPECT_TRUE(server->Errors().empty());
}

TEST_F(ShopHandlersTest, AnAdvertPaysOnlyAfterItsStartAndWithinItsWatches) {
    auto finish = [&](int32_t type) {
        client->Send(netMacros::CS_CMD_FIN_WATCH_AD_REQ, [&](net::CSPkgBody& body) { body.FinWatchAdReq()->AdType = type; });
        auto answer = client->NextOf(netMacros::CS_CMD_FIN_WATCH_AD_RES);
        return answer ? answer->body->FinWatchAdRes()->Result.Ret : -1;
    };
    // Draining drops the start's answer and anything sent with it, so a package found after the
    // finish belongs to the finish. The start's own result is not looked at here.
    auto start = [&](int32_t type) {
        client->Send(netMacros::CS_CMD_START_WATCH_AD_REQ, [&](net::CSPkgBody& body) { body.StartWatchAdReq()->AdType = type; });
        client->Drain();
    };
    const uint32_t diamonds = Model().diamond;
    // No start has been sent yet, so the finish is refused. The same code comes back below when
    // the day's single watch is used up.
    EXPECT_EQ(finish(5), 20320003);
    start(5);
    EXPECT_EQ(finish(5), 0);
    auto reward = client->NextOf(netMacros::CS_CMD_NOTIFY_WATCH_AD);
    ASSERT_TRUE(reward);
    ASSERT_EQ(reward->body->NotifyWatchAd()->BootyList.AwardItemCnt, 1);
    EXPECT_EQ(reward->body->NotifyWatchAd()->BootyList.AwardItem[0].AwardItemCnt, 20);
    auto counts = client->NextOf(netMacros::CS_CMD_NOTIFY_AD_DATA);
    ASSERT_TRUE(counts);
    EXPECT_EQ(Model().diamond, diamonds + 20);
    // Type 5 is watched once a day.
    start(5);
    EXPECT_EQ(finish(5), 20320003);
    EXPECT_EQ(Model().diamond, diamonds + 20);
}

// The start of an advert there is not is refused as its finish is, and the role keeps nothing of it.
TEST_F(ShopHandlersTest, AnAdvertStartOfATypeThereIsNotIsRefusedAndKeepsNothing) {
    // The types cover zero, a gap below the existing type 5, a number far too large and a negative
    // one.
    for (int32_t type : {0, 3, 999, -5}) {
        // Adds the type to every failure message inside the loop, including those of the
        // assertions without text of their own.
        SCOPED_TRACE(type);
        // The whole model is compared as JSON, so anything a refused start left behind would show,
        // whichever field it went into.
        const nlohmann::json before = Model().ToJson();
        client->Send(netMacros::CS_CMD_START_WATCH_AD_REQ, [&](net::CSPkgBody& body) { body.StartWatchAdReq()->AdType = type; });
        auto answer = client->NextOf(netMacros::CS_CMD_START_WATCH_AD_RES);
        ASSERT_TRUE(answer);
        EXPECT_EQ(answer->body->StartWatchAdRes()->Result.Ret, kNotSupported);
        EXPECT_EQ(Model().ToJson(), before);
        // Leaves the queue empty, so the next type reads its own answer.
        client->Drain();
    }
    EXPECT_TRUE(server->Errors().empty());
}

TEST_F(ShopHandlersTest, TheLoginOffersTheDaysSupplyBoxUntilItIsTaken) {
    // The result points into the packages passed in, so they have to outlive it. The fixture's
    // list does; the temporary at the end of this test lives just long enough for the call to
    // empty().
    auto offers = [](const std::vector<WireClient::Package>& pkgs) {
        std::vector<const net::CSNotifySupplyGiftData*> out;
        for (const auto& pkg : pkgs)
            if (pkg.cmd == netMacros::CS_CMD_NOTIFY_SUPPLY_GIFT_DATA) out.push_back(pkg.body->NotifySupplyGiftData());
        return out;
    };
    // This local list of offers hides the fixture's member of the same name, which holds command
    // numbers.
    const auto atLogin = offers(loginPkgs);
    ASSERT_EQ(atLogin.size(), 1u);
    const net::CSNotifySupplyGiftData& offer = *atLogin[0];
    EXPECT_EQ(offer.GiftID, 1u);
    EXPECT_EQ(offer.MoneyType, 3u);
    EXPECT_EQ(offer.Money, 30u);
    // Free at 17:00 in UTC+8 of the server's day, which turns at 05:00.
    const int64_t dayStart = (static_cast<int64_t>(server->ServerTime()) + 3 * 3600) / 86400 * 86400 - 3 * 3600;
    EXPECT_EQ(offer.FreeTime, static_cast<uint32_t>(dayStart + 12 * 3600));
    ASSERT_EQ(offer.BootyList.AwardItemCnt, 2);
    EXPECT_EQ(offer.BootyList.AwardItem[0].AwardItemCnt, 2000);

    // Taken, it is not offered again that day.
    client->Send(netMacros::CS_CMD_SUPPLY_GIFT_AWARD_REQ, [](net::CSPkgBody& body) { body.SupplyGiftAwardReq()->GiftID = 1; });
    auto answer = client->NextOf(netMacros::CS_CMD_SUPPLY_GIFT_AWARD_RES);
    ASSERT_TRUE(answer);
    ASSERT_EQ(answer->body->SupplyGiftAwardRes()->Result.Ret, 0);
    // The offer is a login push, so a second login on the same day is needed to see that it stays
    // away.
    WireClient again(*server, kShopServerKey);
    ASSERT_TRUE(again.LogIn(kShopUin));
    EXPECT_TRUE(offers(again.Drain()).empty());
}

TEST_F(ShopHandlersTest, TheSupplyBoxIsBoughtUntilItTurnsFreeAndTakenOnceADay) {
    // 2026-12-30 12:00 in UTC+8: the day's box turns free at 17:00.
    constexpr uint32_t kNoon = 1798603200;
    struct Case {
        const char* what;
        uint32_t time;
        uint32_t diamonds;
        uint32_t gift;
        int32_t result;
        uint32_t diamondsAfter;
    };
    // Diamonds are set anew for each row, but whether the box was taken carries over. The first
    // two rows are refused and must not use it up, or the third could not buy it. The last row has
    // 0 diamonds at 18:00 the next day, so it succeeds only if the box is both renewed and free.
    const Case cases[] = {
        {"too few diamonds before its free time", kNoon, 29, 1, kCurrencyShort, 29},
        {"a gift not offered", kNoon, 50, 2, kNotSupported, 50},
        {"bought for its price", kNoon, 50, 1, 0, 20},
        {"taken again the same day, once free", kNoon + 6 * 3600, 50, 1, 21042569, 50},
        {"the next day after its free time", kNoon + 86400 + 6 * 3600, 0, 1, 0, 0},
    };
    for (const Case& c : cases) {
        ASSERT_TRUE(server->SetServerTime(c.time));
        ASSERT_TRUE(server->UpdatePlayer(kShopUin, [&c](PlayerModel& p) { p.diamond = c.diamonds; }));
        // Clears whatever the change of clock or purse may have sent before the request goes out.
        client->Drain();
        // Gold and potions are not reset between rows, so each row measures its own gain.
        const uint32_t gold = Model().gold, potions = Model().CountOf(1001);
        client->Send(netMacros::CS_CMD_SUPPLY_GIFT_AWARD_REQ, [&c](net::CSPkgBody& body) { body.SupplyGiftAwardReq()->GiftID = c.gift; });
        auto answer = client->NextOf(netMacros::CS_CMD_SUPPLY_GIFT_AWARD_RES);
        ASSERT_TRUE(answer) << c.what;
        const net::CSSupplyGiftAwardRes& res = *answer->body->SupplyGiftAwardRes();
        const bool granted = c.result == 0;
        EXPECT_EQ(res.Result.Ret, c.result) << c.what;
        // A refusal must also carry an empty award list, not just a failing result.
        EXPECT_EQ(res.BootyList.AwardItemCnt, granted ? 2 : 0) << c.what;
        EXPECT_EQ(Model().diamond, c.diamondsAfter) << c.what;
        EXPECT_EQ(Model().gold, gold + (granted ? 2000u : 0u)) << c.what;
        EXPECT_EQ(Model().CountOf(1001), potions + (granted ? 2u : 0u)) << c.what;
    }
}

TEST_F(ShopHandlersTest, TheVipDailyGiftIsTakenOnceADay) {
    auto daily = [&] {
        client->Send(netMacros::CS_CMD_VIP_DAILY_REQ);
        auto answer = client->NextOf(netMacros::CS_CMD_VIP_DAILY_RES);
        return answer ? answer->body->VipDailyRes()->Result.Ret : -1;
    };
    EXPECT_EQ(daily(), 0);
    // The gift adds 500 to the starting 1200 gold, and the second request leaves the sum as it
    // was.
    EXPECT_EQ(Model().gold, 1700u);
    EXPECT_EQ(daily(), 21042569);
    EXPECT_EQ(Model().gold, 1700u);
}

TEST_F(ShopHandlersTest, APaidOrderIsGrantedOnceWithTheChargeSuccessThenTheRecords) {
    PayServiceStandIn pay;
    std::string body;
    ASSERT_TRUE(pay.Handle("/createorder", {{"uin", std::to_string(kShopUin)}, {"roleid", std::to_string(kShopRoleId)}, {"goodid", "101"}}, body));
    const nlohmann::json order = nlohmann::json::parse(body);
    ASSERT_EQ(order.value("ret", -1), 0);
    const std::string orderId = order.value("OrderID", "");
    ASSERT_FALSE(orderId.empty());
    // An order that was created but not paid is not handed out.
    EXPECT_TRUE(pay.TakePaid().empty());
    // The same payment is reported twice. Both calls are answered with 0, yet the order is handed
    // out once below.
    for (int i = 0; i < 2; ++i) {
        ASSERT_TRUE(pay.Handle("/pay", {{"order_id", "pay-1"}, {"app_order_id", orderId}, {"amount", "6"}}, body));
        EXPECT_EQ(nlohmann::json::parse(body).value("ret", -1), 0);
    }
    ASSERT_TRUE(pay.Handle("/pay", {{"order_id", "pay-2"}, {"app_order_id", "SO1"}, {"amount", "6"}}, body));
    // The default here is 0, so an answer without the field fails the check; where success is
    // expected the default is -1 for the same reason.
    EXPECT_NE(nlohmann::json::parse(body).value("ret", 0), 0);
    const std::vector<PayServiceStandIn::Order> paid = pay.TakePaid();
    ASSERT_EQ(paid.size(), 1u);

    const uint32_t diamonds = Model().diamond;
    // The test itself carries the paid order from the pay service to the game server, field by
    // field in the order role, goods, order number, order id.
    ASSERT_TRUE(ConfirmCharge(*server, {paid[0].roleId, paid[0].goodId, paid[0].orderNo, paid[0].orderId}));
    // All pushes are taken at once because their sequence is checked: the success notice must come
    // before the charge records.
    std::vector<WireClient::Package> pushes = client->Drain();
    ASSERT_GE(pushes.size(), 2u);
    EXPECT_EQ(pushes[0].cmd, netMacros::CS_CMD_NOTIFY_CHARGE_SUCC);
    const net::CSNotifyChargeSucc& succ = *pushes[0].body->NotifyChargeSucc();
    EXPECT_EQ(succ.GoodID, 101u);
    EXPECT_EQ(succ.OrderID, orderId);
    EXPECT_EQ(succ.OrderNo, paid[0].orderNo);
    EXPECT_EQ(succ.AddDiamond, 60);
    EXPECT_EQ(succ.AddExtraDiamond, 60);  // doubled the first time
    EXPECT_EQ(pushes[1].cmd, netMacros::CS_CMD_CHARGE_DATA_RES);
    EXPECT_EQ(pushes[1].body->ChargeDataRes()->DataNum, 1);
    // 60 diamonds bought and 60 extra make the 120.
    EXPECT_EQ(Model().diamond, diamonds + 120);
    // A role that is not logged in gets nothing.
    EXPECT_FALSE(ConfirmCharge(*server, {kShopRoleId + 1, 101, 1, "SO-other"}));
}

TEST_F(ShopHandlersTest, TheCentresGiftStoresOpenOnTheirScheduleAndCountTheirPurchases) {
    constexpr uint32_t kCreated = 1600000000;
    constexpr uint32_t kWeek = 7 * 86400;
    // These pointers, and those in the map, refer to bodies owned by loginPkgs, which nothing in
    // this test changes.
    const net::CSNotifyActivityOpenConfig* acts = nullptr;
    std::map<uint32_t, const net::CSNotifyLevelLimitGiftCfg*> stores;
    for (const auto& pkg : loginPkgs) {
        if (pkg.cmd == netMacros::CS_CMD_NOTIFY_ACTIVITY_OPEN_CONFIG) acts = pkg.body->NotifyActivityOpenConfig();
        if (pkg.cmd == netMacros::CS_CMD_NOTIFY_LEVEL_LIMIT_GIFT_CFG) {
            const net::CSNotifyLevelLimitGiftCfg* cfg = pkg.body->NotifyLevelLimitGiftCfg();
            // The stores come one package each, so they are gathered by activity type for the
            // lookups below.
            stores[cfg->ActivityType] = cfg;
        }
    }
    ASSERT_NE(acts, nullptr);
    // The total recharge and the new-player gifts run a week from the role's creation, the daily,
    // weekly and monthly gifts without end; each store has a free gift of its own kind.
    const struct {
        // A schedule without end is expected as 0 in both times, not as a far-off date.
        uint32_t activity, openTime, endTime, giftType;
    } schedules[] = {{6, kCreated, kCreated + kWeek, 0}, {43, kCreated, kCreated + kWeek, 0},
                     {8, 0, 0, 1},  {41, 0, 0, 2}, {42, 0, 0, 3}};
    for (const auto& c : schedules) {
        const net::CSActivityOpenEntry* entry = nullptr;
        for (int32_t i = 0; i < acts->ActivityCount; ++i)
            if (acts->ActivityList[static_cast<size_t>(i)].ActivityType == static_cast<int32_t>(c.activity)) entry = &acts->ActivityList[static_cast<size_t>(i)];
        ASSERT_NE(entry, nullptr) << c.activity;
        EXPECT_EQ(entry->OpenTime, c.openTime) << c.activity;
        EXPECT_EQ(entry->EndTime, c.endTime) << c.activity;
        // The total recharge is checked for its schedule only; the other four must also have sent
        // a store.
        if (c.activity == 6) continue;
        ASSERT_TRUE(stores.contains(c.activity)) << c.activity;
        // The check for the key comes first because the map's index operator would otherwise
        // insert a null pointer, and this line would dereference it.
        const net::CSNotifyLevelLimitGiftCfg& cfg = *stores[c.activity];
        bool free = false;
        for (int32_t i = 0; i < cfg.GiftCnt; ++i) {
            EXPECT_EQ(cfg.GiftDataList[static_cast<size_t>(i)].GiftType, c.giftType) << c.activity;
            // A good type of 0 marks the free gift, and one such entry in the store is enough.
            free = free || cfg.GiftDataList[static_cast<size_t>(i)].GoodType == 0;
        }
        EXPECT_TRUE(free) << c.activity;
    }

    // Purchases: 1200 gold and 50 diamonds held.
    const struct {
        // The rows share one purse and one set of counts, so their order matters. The 30 diamonds
        // paid in the third row leave 20, which is why the weekly gift at 120 is refused, and
        // every later row still expects 20.
        uint32_t activity, dangWei;
        int32_t result;
        uint32_t diamondAfter;
        uint32_t countAfter;
    } buys[] = {
        {8, 1, 0, 50, 1},             // free
        {8, 1, 20650003, 50, 1},      // once only
        {8, 2, 0, 20, 1},             // 30 diamonds
        {41, 2, 20010081, 20, 0},     // 120 diamonds asked
        {42, 2, 20010081, 20, 0},     // 20000 gold asked
        {43, 1, 0, 20, 1},            // the new-player free gift
        {8, 9, 20010051, 20, 0},      // no such tier
    };
    for (const auto& b : buys) {
        client->Send(netMacros::CS_CMD_LEVEL_LIMIT_GIFT_BUY_REQ, [&](net::CSPkgBody& body) {
            body.LevelLimitGiftBuyReq()->ActivityType = b.activity;
            body.LevelLimitGiftBuyReq()->DangWei = b.dangWei;
        });
        auto answer = client->NextOf(netMacros::CS_CMD_LEVEL_LIMIT_GIFT_BUY_RES);
        ASSERT_TRUE(answer) << b.activity << "/" << b.dangWei;
        EXPECT_EQ(answer->body->LevelLimitGiftBuyRes()->Result.Ret, b.result) << b.activity << "/" << b.dangWei;
        EXPECT_EQ(Model().diamond, b.diamondAfter) << b.activity << "/" << b.dangWei;
        // A refused buy ends its row here, without waiting for a push of the counts, so its
        // countAfter is not compared.
        if (b.result != 0) continue;
        auto counts = client->NextOf(netMacros::CS_CMD_NOTIFY_LEVEL_LIMIT_GIFT_DATA);
        ASSERT_TRUE(counts) << b.activity;
        const net::CSNotifyLevelLimitGiftData& d = *counts->body->NotifyLevelLimitGiftData();
        EXPECT_EQ(d.ActivityType, b.activity);
        // Stays 0 when the tier is not in the pushed list, so an accepted buy missing from it
        // fails the comparison with 1.
        uint32_t bought = 0;
        for (int32_t i = 0; i < d.GiftCnt; ++i)
            if (d.LevelLimitGiftList[static_cast<size_t>(i)].DangWei == b.dangWei) bought = d.LevelLimitGiftList[static_cast<size_t>(i)].BuyCnt;
        EXPECT_EQ(bought, b.countAfter) << b.activity << "/" << b.dangWei;
    }
    EXPECT_TRUE(server->Errors().empty());
}

}  // namespace
}  // namespace StandIn
