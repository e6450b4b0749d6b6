// The main screen's requests at the stand-in game server.
#include <gtest/gtest.h>

#include "protocol/package/CSPkg.h"
#include "protocol/schema/Constants.h"
#include "protocol/schema/catalogue.h"
#include "testing/gameserver/GameServerStandIn.h"
#include "testing/gameserver/WireClient.h"

namespace StandIn {
namespace {

using net::netMacros;

// Drives the chapter choice over the wire against a server holding one role. The role and its
// unlocked level are put in place before the log-in, then an unlocked and a locked level are
// chosen in turn. Each answer's code is compared, and the kept choice is read straight from the
// server's model.
constexpr const char* kMainScreenKey = "main-screen-test-key";
constexpr uint32_t kBobUin = 10077;

TEST(MainScreenHandlersTest, TheChapterChoiceIsKeptForAnUnlockedLevelAndRefusedOtherwise) {
    GameServerStandIn::Options o;
    o.encKey = kMainScreenKey;
    o.answerRoles = true;
    GameServerStandIn server(o);
    WireClient client(server, kMainScreenKey);
    GameServerStandIn::Role role;
    role.roleId = 777;
    role.name = "Bob";
    role.createTime = 1600000000;
    server.SetRole(kBobUin, role);
    ASSERT_TRUE(server.UpdatePlayer(kBobUin, [](PlayerModel& p) { p.Unlock(1, 10101, 1); }));
    ASSERT_TRUE(client.LogIn(kBobUin));
    // The log-in's own pushes must go first, because choose takes whatever package comes next as
    // its answer.
    client.Drain();

    auto choose = [&](int32_t levelId) {
        client.Send(netMacros::CS_CMD_TEAM_CHANGE_SELECT_CHAPTER_REQ, [&](net::CSPkgBody& body) {
            body.TeamChangeSelectChapterReq()->LevelInfo.LevelID = levelId;
            body.TeamChangeSelectChapterReq()->LevelInfo.Difficult = 1;
        });
        std::optional<WireClient::Package> answer = client.Next();
        EXPECT_TRUE(answer);
        // An ASSERT cannot stand in a lambda that returns a value, so a missing answer becomes -1.
        if (!answer) return -1;
        EXPECT_EQ(answer->cmd, netMacros::CS_CMD_TEAM_CHANGE_SELECT_CHAPTER_RES);
        return answer->body->TeamChangeSelectChapterRes()->Result.Ret;
    };
    EXPECT_EQ(choose(10101), 0);
    const nlohmann::json* state = server.PlayerOf(kBobUin)->FindFeature("mainscreen");
    ASSERT_NE(state, nullptr);
    EXPECT_EQ(state->value("selectedLevel", 0), 10101);
    EXPECT_EQ(choose(10105), 21042770);
    // The refused 10105 has not overwritten the earlier choice.
    EXPECT_EQ(server.PlayerOf(kBobUin)->FindFeature("mainscreen")->value("selectedLevel", 0), 10101);
    EXPECT_TRUE(server.Errors().empty());
}

}  // namespace
}  // namespace StandIn
