// The GM line at the stand-in game server: only the roles it was told are GMs' run their lines.
#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <string>

#include "protocol/package/CSPkg.h"
#include "protocol/schema/Constants.h"
#include "protocol/schema/catalogue.h"
#include "testing/gameserver/GameServerStandIn.h"
#include "testing/gameserver/WireClient.h"

namespace StandIn {
namespace {

using net::netMacros;

// The server's options and every WireClient take this same key.
constexpr const char* kGmServerKey = "gm-handlers-test-key";
constexpr uint32_t kPlainUin = 10094;
constexpr uint32_t kGmUin = 10095;
constexpr uint64_t kGmRole = 781;

// Sets up two roles that differ in what matters here: 781 is listed in gmRoles and 780 is not. The
// server is a member, so each test starts with a new one, and SetUp adds the roles to it.
struct GmServer : ::testing::Test {
    void SetUp() override {
        for (const auto& [uin, roleId] : {std::pair{kPlainUin, uint64_t{780}}, std::pair{kGmUin, kGmRole}}) {
            GameServerStandIn::Role role;
            role.roleId = roleId;
            role.name = "Role" + std::to_string(roleId);
            role.createTime = 1600000000;
            server.SetRole(uin, role);
        }
    }
    // The console's text for each of `times` lines of the role.
    std::string RunLines(uint32_t uin, const std::string& line, int times) {
        // Each call logs in with a client of its own and drains it before the first line is sent.
        WireClient client(server, kGmServerKey);
        EXPECT_TRUE(client.LogIn(uin));
        client.Drain();
        std::string text;
        for (int i = 0; i < times; ++i) {
            // The next line goes out only after the wait for this one's answer, so text ends as
            // the last answer's message. It stays empty if no answer came.
            client.Send(netMacros::CS_CMD_GM_REQ, [&](net::CSPkgBody& b) { b.GMReq()->input = line; });
            std::optional<WireClient::Package> answer = client.NextOf(netMacros::CS_CMD_GM_RES);
            EXPECT_TRUE(answer);
            if (answer) text = answer->body->GMRes()->msg;
        }
        client.Drain();
        return text;
    }

    // The options are filled in a lambda because the server takes them when it is constructed,
    // before SetUp runs.
    GameServerStandIn server{[] {
        GameServerStandIn::Options o;
        o.encKey = kGmServerKey;
        o.answerRoles = true;
        o.gmRoles = {kGmRole};
        return o;
    }()};
};

// A plain role's lines are refused and change nothing, however often they are sent; a GM role's run.
TEST_F(GmServer, OnlyAGmRolesLinesRun) {
    // The added amounts are totals over all the repeats: 1000 gold sent twice is 2000.
    struct Case {
        const char* what;
        uint32_t uin;
        std::string line;
        int times;
        std::string text;
        uint32_t goldAdded;
        size_t heroesAdded;
    };
    // The cases share one server, so the GM role still holds the 2000 gold when its heroes are
    // added. Expectations are therefore differences, not absolute amounts.
    const Case cases[] = {
        {"a plain role's gold, ten times", kPlainUin, "addmoney 2 1000000", 10, "refused: role 780 is not a GM's role", 0, 0},
        {"a plain role's heroes", kPlainUin, "addhero 1001 10", 1, "refused: role 780 is not a GM's role", 0, 0},
        {"a plain role's bag", kPlainUin, "clearbag", 1, "refused: role 780 is not a GM's role", 0, 0},
        {"a GM role's gold", kGmUin, "addmoney 2 1000", 2, "addmoney 2 +1000 ok", 2000, 0},
        {"a GM role's heroes", kGmUin, "addhero 1001 2", 1, "addhero 1001 ok", 0, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // This must be a copy: a reference would show the model after the lines ran, and the
        // differences below would vanish.
        const PlayerModel before = *server.PlayerOf(c.uin);
        EXPECT_EQ(RunLines(c.uin, c.line, c.times), c.text);
        const PlayerModel& after = *server.PlayerOf(c.uin);
        EXPECT_EQ(after.gold, before.gold + c.goldAdded);
        EXPECT_EQ(after.heroes.size(), before.heroes.size() + c.heroesAdded);
        if (c.uin == kPlainUin) {
            EXPECT_EQ(after.bag.size(), before.bag.size());
        }
    }
    // Checked once at the end, so it covers all the cases together.
    EXPECT_TRUE(server.Errors().empty());
}

}  // namespace
}  // namespace StandIn
