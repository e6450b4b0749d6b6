// Summoning at the stand-in game server, as the world hears of it: a draw's best hero of the rarer
// grades is broadcast to every role online, and a pool a level-up opens is announced.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "protocol/package/CSPkg.h"
#include "protocol/schema/CardDraw.h"
#include "protocol/schema/Chat.h"
#include "protocol/schema/Constants.h"
#include "protocol/schema/catalogue.h"
#include "testing/gameserver/GameServerStandIn.h"
#include "testing/gameserver/WireClient.h"

namespace StandIn {
namespace {

using net::netMacros;

constexpr const char* kSummonServerKey = "summon-handlers-test-key";
constexpr uint32_t kDrawerUin = 10081;
constexpr uint32_t kWatcherUin = 10082;
// The senior pool draws heroes of grade 3 and above only; pool 106 opens at level 2.
constexpr uint32_t kSeniorPool = 102;
constexpr uint32_t kLevelTwoPool = 106;

class SummonServer : public ::testing::Test {
protected:
    void SetUp() override {
        server.SetServerTime(1600003600);
        // The first element spells out std::tuple so that the plain brace list after it converts
        // to the same type.
        for (auto [uin, id, name] : {std::tuple{kDrawerUin, uint64_t{8101}, "Dora"}, {kWatcherUin, uint64_t{8102}, "Walt"}}) {
            GameServerStandIn::Role role;
            role.roleId = id;
            role.name = name;
            role.createTime = 1600000000;
            server.SetRole(uin, role);
        }
        ASSERT_TRUE(server.UpdatePlayer(kDrawerUin, [](PlayerModel& p) {
            p.diamond = 5000;
            potion = p.AddItem(1001, 1, 1);
        }));
        ASSERT_TRUE(drawer.LogIn(kDrawerUin));
        ASSERT_TRUE(watcher.LogIn(kWatcherUin));
        // Kept for the level-up test, which needs the pool list pushed at login; the watcher's
        // login packages are simply thrown away.
        atLogin = drawer.Drain();
        watcher.Drain();
    }
    // BootyPoolCnt tells how many leading entries of the list are filled, so the loop stops there.
    static std::vector<uint32_t> PoolsOf(const WireClient::Package& p) {
        std::vector<uint32_t> ids;
        const net::CSCmdChouKaDataNotify& n = *p.body->CmdChouKaDataNotify();
        for (int32_t i = 0; i < n.BootyPoolCnt; ++i) ids.push_back(n.ChouKaBootyPoolList[static_cast<size_t>(i)].BootyPoolID);
        return ids;
    }

    // Declared before the clients, which are constructed from it: members are built in declaration
    // order and destroyed in reverse.
    GameServerStandIn server{[] {
        GameServerStandIn::Options o;
        o.encKey = kSummonServerKey;
        o.answerRoles = true;
        return o;
    }()};
    WireClient drawer{server, kSummonServerKey};
    WireClient watcher{server, kSummonServerKey};
    std::vector<WireClient::Package> atLogin;
    // Static so that the captureless lambdas in SetUp and in the level-up test can reach it; SetUp
    // writes it anew before each test.
    static inline uint32_t potion = 0;
};

TEST_F(SummonServer, ADrawsBestRareHeroIsBroadcastToEveryRoleOnline) {
    drawer.Send(netMacros::CS_CMD_CHOUKA_DATA_REQ, [](net::CSPkgBody& b) {
        b.CmdChouKaReq()->BootyPoolID = kSeniorPool;
        b.CmdChouKaReq()->Cnt = 1;
    });
    std::optional<WireClient::Package> answer = drawer.NextOf(netMacros::CS_CMD_CHOUKA_DATA_RES);
    ASSERT_TRUE(answer);
    ASSERT_EQ(answer->body->CmdChouKaRes()->Result.Ret, 0);
    const int32_t hero = answer->body->CmdChouKaRes()->HeroData.ChouKaHeroList[0].HeroID;
    // Keyed by hero id, so 1001 here has nothing to do with the potion's item id 1001. The
    // broadcast carries the hero's name, which the test must look up itself.
    const std::map<int32_t, std::string> names = {{1001, "赵云"}, {1002, "小乔"}, {1011, "关羽"}, {1012, "貂蝉"}, {5001, "悟空"}};
    ASSERT_TRUE(names.contains(hero)) << hero;
    const std::string name = names.at(hero);
    for (WireClient* c : {&drawer, &watcher}) {
        std::optional<WireClient::Package> tip = c->NextOf(netMacros::CS_CMD_BROADCAST_NOTIFY_RES);
        ASSERT_TRUE(tip);
        const net::CSBroadcastNotifyRes& b = *tip->body->BroadcastNotifyRes();
        EXPECT_EQ(b.Type, 2);
        EXPECT_FALSE(b.Msg.empty());
        ASSERT_EQ(b.FormatMsg.ParamCnt, 2);
        EXPECT_EQ(b.FormatMsg.Params[0], "Dora");
        EXPECT_EQ(b.FormatMsg.Params[1], name);
    }
}

TEST_F(SummonServer, APoolALevelUpOpensIsAnnouncedThenListed) {
    const auto login = std::find_if(atLogin.begin(), atLogin.end(), [](const auto& p) { return p.cmd == netMacros::CS_CMD_CHOUKA_DATA_NOTIFY; });
    ASSERT_NE(login, atLogin.end());
    std::vector<uint32_t> open = PoolsOf(*login);
    EXPECT_EQ(std::count(open.begin(), open.end(), kLevelTwoPool), 0) << "not open at level 1";

    // The potion's 100 experience fills level 1.
    drawer.Send(netMacros::CS_CMD_ITEM_USE_REQ, [](net::CSPkgBody& b) {
        b.ItemUseReq()->ItemGID = potion;
        b.ItemUseReq()->ItemNum = 1;
        b.ItemUseReq()->ItemID = 1001;
    });
    ASSERT_TRUE(drawer.NextOf(netMacros::CS_CMD_ITEM_USE_RES));
    // Holds what was passed over while waiting for the item answer, so both notifications have to
    // come ahead of that answer.
    const std::vector<WireClient::Package>& before = drawer.Skipped();
    const auto unlock = std::find_if(before.begin(), before.end(), [](const auto& p) { return p.cmd == netMacros::CS_CMD_CHOUKA_UNLOCK_BOOTY_POOL_NOTIFY; });
    ASSERT_NE(unlock, before.end());
    EXPECT_EQ(unlock->body->CmdChouKaUnlockBootyPoolNotify()->BootyPoolID, kLevelTwoPool);
    // Searching from the unlock onwards makes the order part of the check: a pool list sent only
    // before the announcement would not be found.
    const auto listed = std::find_if(unlock, before.end(), [](const auto& p) { return p.cmd == netMacros::CS_CMD_CHOUKA_DATA_NOTIFY; });
    ASSERT_NE(listed, before.end());
    EXPECT_EQ(listed->body->CmdChouKaDataNotify()->IsTotal, 0);
    EXPECT_EQ(PoolsOf(*listed), std::vector<uint32_t>{kLevelTwoPool});
    EXPECT_EQ(std::count_if(before.begin(), before.end(), [](const auto& p) { return p.cmd == netMacros::CS_CMD_CHOUKA_UNLOCK_BOOTY_POOL_NOTIFY; }), 1);
    EXPECT_EQ(server.PlayerOf(kDrawerUin)->level, 2u);
    EXPECT_TRUE(server.Errors().empty());
}

}  // namespace
}  // namespace StandIn
