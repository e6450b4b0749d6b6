// The role's red-node marks and its share counts at the stand-in game server, and the mini-game
// configurations a role playing over WebSocket is pushed.
#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "protocol/package/CSPkg.h"
#include "protocol/schema/Constants.h"
#include "protocol/schema/RoleProfile.h"
#include "protocol/schema/WeChat.h"
#include "protocol/schema/catalogue.h"
#include "testing/gameserver/GameServerStandIn.h"
#include "testing/gameserver/ServerHandlers.h"
#include "testing/gameserver/WireClient.h"

namespace StandIn {
namespace {

using net::netMacros;

// Given to the server as encKey and to each WireClient, so both ends of a connection work with the
// same key.
constexpr const char* kKey = "settings-handlers-test-key";
constexpr uint32_t kUin = 10311;
// A server time late in its day: 1700000000 / 86400 is day 19675 with 80000 seconds gone, so 6400
// remain before the share counts would start over.
constexpr uint32_t kDay = 1700000000;

// googletest builds a new fixture for each test, so marks and shares saved in one test are not
// seen by another.
struct SettingsServer : ::testing::Test {
    void SetUp() override {
        GameServerStandIn::Role role;
        role.roleId = 3110;
        role.name = "Marks";
        role.createTime = 1600000000;
        server.SetRole(kUin, role);
        // A fatal failure in SetUp keeps the test body from running, so no test goes on with an
        // unset clock.
        ASSERT_TRUE(server.SetServerTime(kDay));
    }

    // The marks of the next red-node push, by type; none when no push came.
    static std::optional<std::map<int32_t, int32_t>> NextMarks(WireClient& client) {
        std::optional<WireClient::Package> push = client.NextOf(netMacros::CS_CMD_NOTIFY_RED_NODE_DATA);
        if (!push) return std::nullopt;
        const net::CSNotifyRedNodeData& data = *push->body->NotifyRedNodeData();
        // Keyed by type, so a comparison does not depend on the order of the pushed list.
        std::map<int32_t, int32_t> marks;
        for (int32_t i = 0; i < data.RedNodeCount; ++i) marks[data.RedNodeList[static_cast<size_t>(i)].RedNodeType] = data.RedNodeList[static_cast<size_t>(i)].RedNodeParam;
        return marks;
    }

    // The result code of the next such answer. A missing answer gives -1, so a test expecting 0
    // fails instead of reading an empty optional.
    static int32_t Ret(WireClient& client, uint16_t answer) {
        std::optional<WireClient::Package> res = client.NextOf(answer);
        if (!res) return -1;
        // Any command other than the record answer is read as the clear answer, so only these two
        // may be passed in.
        return answer == netMacros::CS_CMD_RECORD_RED_NODE_RES ? res->body->RecordRedNodeRes()->Result.Ret
                                                               : res->body->ClearRedNodeRes()->Result.Ret;
    }

    GameServerStandIn server{[] {
        GameServerStandIn::Options o;
        o.encKey = kKey;
        o.answerRoles = true;
        return o;
    }()};
};

// A recorded mark comes back in the whole set at once and at the next login; a cleared one does not.
TEST_F(SettingsServer, RedNodeMarksAreKeptForTheRole) {
    using Marks = std::map<int32_t, int32_t>;
    {
        // The inner block ends this client before the second one logs in, while the server lives
        // on; what the second login shows comes from the server's saved state.
        WireClient client(server, kKey);
        ASSERT_TRUE(client.LogIn(kUin));
        // Entering pushes the set even when it is empty, so an empty map is expected; a push that
        // never came gives nullopt, which is not equal to it. Reading it here also leaves the next
        // call to find the push of the first record.
        EXPECT_EQ(NextMarks(client), Marks{});

        client.Send(netMacros::CS_CMD_RECORD_RED_NODE_REQ, [](net::CSPkgBody& b) {
            b.RecordRedNodeReq()->RedNodeType = 1;
            b.RecordRedNodeReq()->RedNodeParam = 5;
        });
        // The server replies first and pushes the set after, so the result is read before the
        // marks.
        EXPECT_EQ(Ret(client, netMacros::CS_CMD_RECORD_RED_NODE_RES), 0);
        EXPECT_EQ(NextMarks(client), (Marks{{1, 5}}));

        client.Send(netMacros::CS_CMD_RECORD_RED_NODE_REQ, [](net::CSPkgBody& b) {
            b.RecordRedNodeReq()->RedNodeType = 4;
            b.RecordRedNodeReq()->RedNodeParam = 7;
        });
        EXPECT_EQ(Ret(client, netMacros::CS_CMD_RECORD_RED_NODE_RES), 0);
        EXPECT_EQ(NextMarks(client), (Marks{{1, 5}, {4, 7}}));

        // A later record of a type replaces its parameter.
        client.Send(netMacros::CS_CMD_RECORD_RED_NODE_REQ, [](net::CSPkgBody& b) {
            b.RecordRedNodeReq()->RedNodeType = 4;
            b.RecordRedNodeReq()->RedNodeParam = 9;
        });
        EXPECT_EQ(Ret(client, netMacros::CS_CMD_RECORD_RED_NODE_RES), 0);
        EXPECT_EQ(NextMarks(client), (Marks{{1, 5}, {4, 9}}));

        // No mark type 0: refused, and the set stays.
        client.Send(netMacros::CS_CMD_RECORD_RED_NODE_REQ, [](net::CSPkgBody& b) { b.RecordRedNodeReq()->RedNodeType = 0; });
        // The type is refused before anything is stored or pushed, so no marks are awaited here.
        EXPECT_EQ(Ret(client, netMacros::CS_CMD_RECORD_RED_NODE_RES), kNotSupported);

        client.Send(netMacros::CS_CMD_CLEAR_RED_NODE_REQ, [](net::CSPkgBody& b) {
            // The server erases by type alone; the parameter sent along plays no part.
            b.ClearRedNodeReq()->RedNodeType = 1;
            b.ClearRedNodeReq()->RedNodeParam = 5;
        });
        EXPECT_EQ(Ret(client, netMacros::CS_CMD_CLEAR_RED_NODE_RES), 0);
        for (const WireClient::Package& p : client.Drain()) EXPECT_NE(p.cmd, netMacros::CS_CMD_NOTIFY_RED_NODE_DATA);
    }
    WireClient again(server, kKey);
    ASSERT_TRUE(again.LogIn(kUin));
    // Type 1 was cleared, type 4 holds its last parameter and the refused type 0 left no entry.
    EXPECT_EQ(NextMarks(again), (Marks{{4, 9}}));
    again.Drain();
}

// Each share is answered with its id and counted for the day; a new day starts from nothing.
TEST_F(SettingsServer, SharesAreCountedPerDay) {
    WireClient client(server, kKey);
    ASSERT_TRUE(client.LogIn(kUin));
    client.Drain();
    // Sends one share and returns the count pushed for its id. No answer or no push gives nullopt
    // and a push without the id gives 0, so each of these fails against the expected counts. The
    // checks inside are EXPECT, since a fatal ASSERT needs a function returning void.
    const auto share = [&client](uint32_t id) -> std::optional<uint32_t> {
        client.Send(netMacros::CS_CMD_WECHAT_SHARE_REQ, [id](net::CSPkgBody& b) { b.WeChatShareReq()->ID = id; });
        std::optional<WireClient::Package> res = client.NextOf(netMacros::CS_CMD_WECHAT_SHARE_RES);
        if (!res) return std::nullopt;
        EXPECT_EQ(res->body->WeChatShareRes()->Result.Ret, 0);
        EXPECT_EQ(res->body->WeChatShareRes()->ID, id);
        std::optional<WireClient::Package> data = client.NextOf(netMacros::CS_CMD_NOTIFY_WECHAT_SHARE_DATA);
        if (!data) return std::nullopt;
        const net::CSNotifyWeChatShareData& d = *data->body->NotifyWeChatShareData();
        // Searched by id because the server walks its counts by text key, where "10" comes before
        // "3".
        for (uint32_t i = 0; i < d.Cnt; ++i)
            if (d.List[i].ID == id) return d.List[i].DailyShareCnt;
        return 0;
    };
    EXPECT_EQ(share(3), 1u);
    EXPECT_EQ(share(3), 2u);
    // Id 8 starts at 1 although id 3 stands at 2: each id has its own count.
    EXPECT_EQ(share(8), 1u);
    // Moves the clock from day 19675 to 19676. The next share finds another day saved and empties
    // all counts first, so id 3 gives 1 and not 3.
    ASSERT_TRUE(server.SetServerTime(kDay + 86400));
    EXPECT_EQ(share(3), 1u);
    client.Drain();
}

// A role that logs in over WebSocket, as the mini-game build does, is pushed its share, the share
// card and the subscription templates, and its activity table holds the share and the game club; a
// role over TCP gets none of them.
TEST(MiniGameConfigurations, AreForARoleOverWebSocketOnly) {
    const std::vector<uint16_t> miniGamePushes = {netMacros::CS_CMD_NOTIFY_WECHAT_SHARE_CONFIG,
                                                  netMacros::CS_CMD_NOTIFY_WECHAT_SHARE_SHOW_CONFIG,
                                                  netMacros::CS_CMD_NOTIFY_WECHAT_SUBSCRIBE_CFG};
    // Each round has its own server and the same role, so the transport is the only difference
    // between them.
    for (ServerTransport transport : {ServerTransport::WebSocket, ServerTransport::Tcp}) {
        const bool web = transport == ServerTransport::WebSocket;
        GameServerStandIn::Options o;
        o.encKey = kKey;
        o.answerRoles = true;
        // The server decides on the mini-game pushes by this option, not by anything the client
        // sends; the client below is given the same transport.
        o.transport = transport;
        GameServerStandIn server(o);
        GameServerStandIn::Role role;
        role.roleId = 3120;
        role.name = "Web";
        role.createTime = 1600000000;
        server.SetRole(kUin, role);
        ASSERT_TRUE(server.SetServerTime(kDay));
        WireClient client(server, kKey, transport);
        ASSERT_TRUE(client.LogIn(kUin)) << "web " << web;
        // Joined with what Drain returns, so a push counts whichever of the two lists it ended up
        // in.
        std::vector<WireClient::Package> got = std::move(client.Skipped());
        for (WireClient::Package& p : client.Drain()) got.push_back(std::move(p));

        // Sets, so the counts below are 0 or 1: they tell whether a command or activity came, not
        // how often.
        std::set<uint16_t> cmds;
        std::set<int32_t> activityTypes;
        for (const WireClient::Package& p : got) {
            cmds.insert(p.cmd);
            if (p.cmd == netMacros::CS_CMD_NOTIFY_ACTIVITY_OPEN_CONFIG) {
                const net::CSNotifyActivityOpenConfig& acts = *p.body->NotifyActivityOpenConfig();
                for (int32_t i = 0; i < acts.ActivityCount; ++i) activityTypes.insert(acts.ActivityList[static_cast<size_t>(i)].ActivityType);
            }
            if (p.cmd == netMacros::CS_CMD_NOTIFY_WECHAT_SUBSCRIBE_CFG) {
                const net::CSNotifyWechatSubscribeCfg& cfg = *p.body->NotifyWechatSubscribeCfg();
                // Fatal, so the first entry is read only when the count says it is there.
                ASSERT_EQ(cfg.ChannelCnt, 1u);
                EXPECT_EQ(cfg.ChannelList[0].ChannelID, "c1");
                ASSERT_EQ(cfg.ChannelList[0].TemplateCnt, 2u);
                EXPECT_EQ(cfg.ChannelList[0].TemplateIDList[0].Type, 1);
                EXPECT_EQ(cfg.IsCloseAuth, 0);
            }
            // These fields are checked only if the push came; its absence is caught by the command
            // check after the loop.
            if (p.cmd == netMacros::CS_CMD_NOTIFY_WECHAT_SHARE_CONFIG) {
                const net::CSNotifyWeChatShareConfig& cfg = *p.body->NotifyWeChatShareConfig();
                ASSERT_EQ(cfg.Count, 1);
                EXPECT_EQ(cfg.List[0].DailyShareCnt, 3u);
                EXPECT_EQ(cfg.List[0].BattleShareCnt, 1u);
            }
        }
        // Needed on both transports: without this push, finding no activity 55 or 67 over TCP
        // would prove nothing.
        ASSERT_TRUE(cmds.count(netMacros::CS_CMD_NOTIFY_ACTIVITY_OPEN_CONFIG)) << "web " << web;
        for (uint16_t cmd : miniGamePushes) EXPECT_EQ(cmds.count(cmd), web ? 1u : 0u) << "web " << web << ", push " << cmd;
        for (int32_t type : {55, 67}) EXPECT_EQ(activityTypes.count(type), web ? 1u : 0u) << "web " << web << ", activity " << type;
    }
}

}  // namespace
}  // namespace StandIn
