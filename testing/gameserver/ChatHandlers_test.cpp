// Chat at the stand-in game server: world messages reach every role online, private ones the partner
// and the sender each naming the other, a partner away gets them at the next login, refusals change
// nothing.
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <memory>
#include <string>
#include <tuple>

#include "protocol/package/CSPkg.h"
#include "protocol/schema/Chat.h"
#include "protocol/schema/Constants.h"
#include "protocol/schema/ItemBooty.h"
#include "protocol/schema/catalogue.h"
#include "testing/gameserver/GameServerStandIn.h"
#include "testing/gameserver/ServerHandlers.h"
#include "testing/gameserver/WireClient.h"

namespace StandIn {
namespace {

using net::netMacros;

// The server's options and each WireClient take this one key, so both ends of the loopback agree
// on it.
constexpr const char* kChatServerKey = "chat-handlers-test-key";
constexpr uint32_t kChatUinOne = 10301;
constexpr uint32_t kChatUinTwo = 10302;
constexpr uint64_t kChatRoleOne = 8301;
constexpr uint64_t kChatRoleTwo = 8302;

// Runs each test against a fresh server that knows two roles, of which only the first is logged
// in. The second stays offline until a test logs it in, which is what lets a message wait for it.
class ChatHandlersTest : public ::testing::Test {
protected:
    void SetUp() override {
        GameServerStandIn::Options o;
        o.encKey = kChatServerKey;
        o.answerRoles = true;
        server = std::make_unique<GameServerStandIn>(o);
        // Both accounts are registered before anyone connects, so role two can already be found as
        // a chat partner while it is offline.
        for (auto [uin, role, name] : {std::tuple{kChatUinOne, kChatRoleOne, "One"}, std::tuple{kChatUinTwo, kChatRoleTwo, "Two"}}) {
            GameServerStandIn::Role r;
            r.roleId = role;
            r.name = name;
            r.createTime = 1600000000;
            server->SetRole(uin, r);
        }
        one = std::make_unique<WireClient>(*server, kChatServerKey);
        ASSERT_TRUE(one->LogIn(kChatUinOne));
        // Empties what the login pushed. The refusal test takes whatever it drains as a wrongly
        // sent message, so leftovers from the login would make it fail.
        one->Drain();
    }
    // Sends one line and returns the result code of its answer, or -1 when no answer comes, so a
    // missing answer matches neither 0 nor an expected refusal. World lines leave `to` at 0, as
    // the server reads it for private lines only.
    int32_t Say(WireClient& c, uint8_t channel, const std::string& text, uint64_t to = 0) {
        c.Send(netMacros::CS_CMD_CHAT_SPEAK_REQ, [&](net::CSPkgBody& body) {
            body.ChatSpeakReq()->ChatType = channel;
            body.ChatSpeakReq()->Text = text;
            body.ChatSpeakReq()->ToRoleID = to;
        });
        auto answer = c.NextOf(netMacros::CS_CMD_CHAT_SPEAK_RES);
        return answer ? answer->body->ChatSpeakRes()->Result.Ret : -1;
    }
    // The next chat push's only message.
    static std::unique_ptr<net::CSChatItemData> Heard(WireClient& c) {
        // Packages of other commands are not what is waited for here. Null stands both for no push
        // and for a push that does not hold exactly one line, so callers check it before reading.
        auto pkg = c.NextOf(netMacros::CS_CMD_CHAT_NOTIFY_SPEAK);
        if (!pkg || pkg->body->ChatNotifySpeak()->ChatItmeCnt != 1) return nullptr;
        auto item = std::make_unique<net::CSChatItemData>();
        // Copied out because the decoded package goes away with `pkg` when the function returns.
        pkg->body->ChatNotifySpeak()->ChatItemData[0].CopyTo(*item);
        return item;
    }

    // Declared before the client, so it is destroyed after it: members go in reverse order, and
    // the client was built on a reference to the server.
    std::unique_ptr<GameServerStandIn> server;
    std::unique_ptr<WireClient> one;
};

// Follows one line through both ways of delivery. Role 8302 is offline, so the push to it fails
// and the line is stored under the key "8302" with sender 8301; its login then turns the stored
// line back into a push. The sender's echo names 8302, the partner's copy names 8301.
TEST_F(ChatHandlersTest, APrivateMessageWaitsForItsPartnerAndNamesTheOtherParty) {
    ASSERT_EQ(Say(*one, 3, "are you there", kChatRoleTwo), 0);
    auto echo = Heard(*one);
    ASSERT_NE(echo, nullptr);
    EXPECT_EQ(echo->IsSender, 1);
    EXPECT_EQ(echo->RoleBaseData.RoleID, kChatRoleTwo);

    WireClient two(*server, kChatServerKey);
    ASSERT_TRUE(two.LogIn(kChatUinTwo));
    auto waiting = Heard(two);
    ASSERT_NE(waiting, nullptr);
    EXPECT_EQ(waiting->Text, "are you there");
    EXPECT_EQ(waiting->IsSender, 0);
    EXPECT_EQ(waiting->RoleBaseData.RoleID, kChatRoleOne);
    EXPECT_EQ(waiting->RoleBaseData.RoleName, "One");

    // Online now: the world reaches both, the sender marked as such.
    two.Drain();
    // For a world line both copies name the speaker, unlike a private one, where the sender's copy
    // names the partner. Only IsSender differs between the two: 0 for role one, 1 for role two.
    ASSERT_EQ(Say(two, 4, "hello all"), 0);
    auto toOne = Heard(*one);
    auto toTwo = Heard(two);
    ASSERT_TRUE(toOne && toTwo);
    EXPECT_EQ(toOne->Text, "hello all");
    EXPECT_EQ(toOne->IsSender, 0);
    EXPECT_EQ(toTwo->IsSender, 1);
    EXPECT_EQ(toOne->RoleBaseData.RoleID, kChatRoleTwo);
}

TEST_F(ChatHandlersTest, RefusedMessagesGoNowhere) {
    struct Case {
        uint8_t channel;
        const char* text;
        uint64_t to;
    };
    // Each case ends at another check: 999 is no known role, 8301 is the speaker itself, the empty
    // text is refused before its channel is looked at, and channel 2 is neither private nor world,
    // so no partner is searched for.
    for (const Case& c : {Case{3, "to nobody", 999}, Case{3, "to myself", kChatRoleOne}, Case{4, "", 0}, Case{2, "old world", 0}}) {
        EXPECT_EQ(Say(*one, c.channel, c.text, c.to), kNotSupported) << c.text;
        // Say has already taken the refusal itself, so anything still arriving would be a message
        // that got out despite it.
        EXPECT_TRUE(one->Drain().empty()) << c.text;
    }
    one->Send(netMacros::CS_CMD_CHAT_DEL_REQ, [](net::CSPkgBody& body) { body.ChatDelReq()->RoleID = kChatRoleTwo; });
    auto deleted = one->NextOf(netMacros::CS_CMD_CHAT_DEL_RES);
    ASSERT_TRUE(deleted.has_value());
    EXPECT_EQ(deleted->body->ChatDelRes()->Result.Ret, 0);
    // A report is answered with kNoRole when the reported role is unknown; the reason and the
    // message play no part in the result.
    one->Send(netMacros::CS_CMD_PLAYER_REPORT_REQ, [](net::CSPkgBody& body) { body.PlayerReportReq()->RoleID = 999; });
    auto report = one->NextOf(netMacros::CS_CMD_PLAYER_REPORT_RES);
    ASSERT_TRUE(report.has_value());
    EXPECT_EQ(report->body->PlayerReportRes()->Result.Ret, kNoRole);
}

// A role's earlier lines come again at each login, each on its channel and from its sender; lines of
// an unknown sender, a channel without history, no text or a wrong type are passed over.
TEST_F(ChatHandlersTest, TheLinesARoleHeardBeforeComeAtEachLogin) {
    ASSERT_TRUE(server->UpdatePlayer(kChatUinTwo, [](PlayerModel& p) {
        // Parsed from text, where plain positive numbers become unsigned values. The handler reads
        // only those: a signed number or a string counts as 0, so "4" in quotes becomes channel 0
        // and its line is dropped.
        p.Feature("chat")["heard"] = nlohmann::json::parse(R"([
            {"channel": 1, "from": 8301, "ago": 60, "text": "notice"},
            {"channel": 4, "from": 8301, "ago": 30, "text": "world line"},
            {"channel": 3, "from": 8301, "text": "private line"},
            {"channel": 4, "from": 999, "text": "nobody"},
            {"channel": 2, "from": 8301, "text": "old world"},
            {"channel": 4, "from": 8301, "text": ""},
            {"channel": "4", "from": 8301, "text": "a text channel"},
            {"channel": 4, "from": 8302, "text": "myself"},
            "not a line"
        ])");
    }));
    // The second pass shows that these lines stay in the role's model, whereas waiting private
    // messages are erased once pushed. The client is local to the pass, so each login starts on a
    // new connection.
    for (int login = 0; login < 2; ++login) {
        WireClient two(*server, kChatServerKey);
        ASSERT_TRUE(two.LogIn(kChatUinTwo));
        struct Want {
            uint8_t channel;
            const char* text;
        };
        // The order is that of the stored array, not of the ages. The private line has no "ago",
        // which reads as 0 and stamps it with the current time.
        for (const Want& w : {Want{1, "notice"}, Want{4, "world line"}, Want{3, "private line"}}) {
            auto line = Heard(two);
            ASSERT_NE(line, nullptr) << w.text;
            EXPECT_EQ(line->ChatType, w.channel);
            EXPECT_EQ(line->Text, w.text);
            EXPECT_EQ(line->RoleBaseData.RoleID, kChatRoleOne);
            EXPECT_EQ(line->IsSender, 0);
        }
        // The other six entries must leave no trace. The one from 8302 is dropped because the role
        // itself is its sender.
        for (const WireClient::Package& pkg : two.Drain()) EXPECT_NE(pkg.cmd, netMacros::CS_CMD_CHAT_NOTIFY_SPEAK) << login;
    }
}

TEST_F(ChatHandlersTest, ALinkedItemIsLookedUpInItsOwnersBag) {
    // The lookup goes by the first value, gid 900, and the answer carries the second, item id 7.
    ASSERT_TRUE(server->UpdatePlayer(kChatUinOne, [](PlayerModel& p) { p.bag.push_back(BagItem{900, 7, 3, 1, 0}); }));
    struct Case {
        uint64_t owner;
        uint32_t gid;
        int32_t ret;
    };
    // The owner is checked before the bag: 999 gives kNoRole although gid 900 exists with another
    // role, while gid 901 with a known owner gives kItemShort.
    for (const Case& c : {Case{kChatRoleOne, 900, 0}, Case{kChatRoleOne, 901, kItemShort}, Case{999, 900, kNoRole}}) {
        one->Send(netMacros::CS_CMD_ITEM_DETAIL_REQ, [&](net::CSPkgBody& body) {
            body.ItemDetailReq()->RoleID = c.owner;
            body.ItemDetailReq()->ItemGID = c.gid;
        });
        auto answer = one->NextOf(netMacros::CS_CMD_ITEM_DETAIL_RES);
        ASSERT_TRUE(answer.has_value());
        EXPECT_EQ(answer->body->ItemDetailRes()->Result.Ret, c.ret) << c.gid;
        if (c.ret == 0) {
            EXPECT_EQ(answer->body->ItemDetailRes()->ItemDetail.ItemID, 7u);
        }
    }
}

}  // namespace
}  // namespace StandIn
