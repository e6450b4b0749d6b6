// The stand-in game server through a bare loopback client: the handler registry and its
// not-supported answer, the player model and its pushes, the roles file, the test controls.
#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <bit>
#include <chrono>
#include <deque>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <set>
#include <sstream>
#include <string>
#include <thread>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include "core/codec/PbBytes.h"
#include "protocol/package/CSPkg.h"
#include "protocol/schema/BattleStart.h"
#include "protocol/schema/ChapterFlow.h"
#include "protocol/schema/Constants.h"
#include "protocol/schema/CumuChargeService.h"
#include "protocol/schema/RoleProfile.h"
#include "protocol/schema/catalogue.h"
#include "testing/gameserver/GameServerStandIn.h"
#include "testing/gameserver/HeroModel.h"
#include "testing/gameserver/PacketFraming.h"
#include "testing/gameserver/WireClient.h"
#include "testing/ProcessUsage.h"

namespace StandIn {
namespace {

using namespace std::chrono_literals;
using net::netMacros;

constexpr const char* kStandInKey = "game-server-test-key";
constexpr uint32_t kAnnUin = 10001;

bool LogHas(const GameServerStandIn& server, const std::string& text) {
    for (const std::string& line : server.LogLines()) {
        if (line.find(text) != std::string::npos) return true;
    }
    return false;
}

// A bare connection to the server, blocking; -1 when it does not connect.
int ConnectTo(uint16_t port) {
    const int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd < 0) return -1;
    sockaddr_in at{};
    at.sin_family = AF_INET;
    at.sin_port = htons(port);
    at.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    if (::connect(fd, reinterpret_cast<const sockaddr*>(&at), sizeof at) == 0) return fd;
    ::close(fd);
    return -1;
}

// Whether the server has ended the connection: its end (or a reset) is there to read.
bool ClosedByServer(int fd) {
    pollfd p{fd, POLLIN, 0};
    if (::poll(&p, 1, 0) <= 0) return false;
    char byte;
    return ::recv(fd, &byte, 1, MSG_DONTWAIT) <= 0;
}

// Whether the server has ended the connection within the time: what it had sent is read away, then
// its end (or a reset) comes.
bool EndedWithin(GameServerStandIn& server, int fd, std::chrono::milliseconds time) {
    std::vector<uint8_t> sink(65536);
    const auto end = std::chrono::steady_clock::now() + time;
    while (std::chrono::steady_clock::now() < end) {
        server.Poll();
        const ssize_t n = ::recv(fd, sink.data(), sink.size(), MSG_DONTWAIT);
        if (n == 0 || (n < 0 && errno != EAGAIN && errno != EWOULDBLOCK)) return true;
        if (n < 0) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return false;
}

// A bare peer of the server's transport that writes what a test gives it: the bytes as they are
// over TCP, each write as one binary frame (masked under a zero key) over WebSocket.
class RawPeer {
public:
    RawPeer(GameServerStandIn& server, GameServerStandIn::Transport transport)
        : m_fd(ConnectTo(server.Port())), m_webSocket(transport == GameServerStandIn::Transport::WebSocket) {
        if (m_fd < 0 || !m_webSocket) {
            m_open = m_fd >= 0;
            return;
        }
        const std::string upgrade =
            "GET / HTTP/1.1\r\nHost: 127.0.0.1\r\nUpgrade: websocket\r\nConnection: Upgrade\r\n"
            "Sec-WebSocket-Key: cmF3LXBlZXIta2V5LTAwMDE=\r\nSec-WebSocket-Version: 13\r\n\r\n";
        if (::send(m_fd, upgrade.data(), upgrade.size(), MSG_NOSIGNAL) != static_cast<ssize_t>(upgrade.size())) return;
        std::string answer;
        const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(2);
        while (answer.find("\r\n\r\n") == std::string::npos && std::chrono::steady_clock::now() < end) {
            server.Poll();
            char c = 0;
            const ssize_t n = ::recv(m_fd, &c, 1, MSG_DONTWAIT);
            if (n == 1) {
                answer += c;
            } else if (n == 0) {
                break;
            } else {
                std::this_thread::sleep_for(std::chrono::milliseconds(1));
            }
        }
        m_open = answer.rfind("HTTP/1.1 101", 0) == 0;
    }
    ~RawPeer() {
        if (m_fd >= 0) ::close(m_fd);
    }
    RawPeer(const RawPeer&) = delete;
    RawPeer& operator=(const RawPeer&) = delete;

    bool Open() const { return m_open; }
    int Fd() const { return m_fd; }

    // Over WebSocket, `bytes` start a frame of `frameLength` bytes (0: just these).
    bool Write(const std::vector<uint8_t>& bytes, uint64_t frameLength = 0) {
        std::vector<uint8_t> out;
        if (m_webSocket) {
            const uint64_t n = frameLength != 0 ? frameLength : bytes.size();
            out.push_back(0x82);
            if (n < 126) {
                out.push_back(static_cast<uint8_t>(0x80 | n));
            } else if (n <= 0xFFFF) {
                out.insert(out.end(), {0x80 | 126, static_cast<uint8_t>(n >> 8), static_cast<uint8_t>(n)});
            } else {
                out.push_back(0x80 | 127);
                for (int shift = 56; shift >= 0; shift -= 8) out.push_back(static_cast<uint8_t>(n >> shift));
            }
            out.insert(out.end(), 4, 0);
        }
        out.insert(out.end(), bytes.begin(), bytes.end());
        return ::send(m_fd, out.data(), out.size(), MSG_NOSIGNAL) == static_cast<ssize_t>(out.size());
    }

private:
    int m_fd;
    bool m_webSocket;
    bool m_open = false;
};

// The head a packet starts with: its magic and the length it gives.
std::vector<uint8_t> PacketHead(uint32_t length) {
    std::vector<uint8_t> head(kHeadLen);
    ProtoBase::detail::StoreBig<uint16_t>(head.data(), kMiniMagic);
    ProtoBase::detail::StoreBig<uint32_t>(head.data() + 2, length);
    return head;
}

const char* TransportName(GameServerStandIn::Transport t) {
    return t == GameServerStandIn::Transport::Tcp ? "tcp" : "websocket";
}

size_t BytesOf(const std::deque<GameServerStandIn::Received>& packets) {
    size_t bytes = 0;
    for (const auto& p : packets) bytes += p.package.size();
    return bytes;
}

size_t BytesOf(const std::deque<std::string>& lines) {
    size_t bytes = 0;
    for (const std::string& line : lines) bytes += line.size();
    return bytes;
}

class GameServerTest : public ::testing::Test {
protected:
    void SetUp() override {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        dir = std::filesystem::temp_directory_path() /
              ("standin-" + std::string(info->name()) + "-" + std::to_string(::getpid()));
        std::filesystem::remove_all(dir);
        std::filesystem::create_directories(dir);
        Start();
    }
    void TearDown() override {
        client.reset();
        server.reset();
        std::filesystem::remove_all(dir);
    }

    void Start() {
        GameServerStandIn::Options o;
        o.encKey = kStandInKey;
        o.answerRoles = true;
        o.rolesFile = (dir / "roles.json").string();
        o.worldId = worldId;
        o.transport = transport;
        o.packetTimeout = packetTimeout;
        server = std::make_unique<GameServerStandIn>(o);
        client = std::make_unique<WireClient>(*server, kStandInKey, transport);
    }
    // The client goes first, as a player who closes the game, then the server's program.
    void Restart() {
        client.reset();
        for (int i = 0; i < 200 && server->OpenConnectionCount() > 0; ++i) {
            server->Poll();
            std::this_thread::sleep_for(1ms);
        }
        server.reset();
        Start();
    }
    // Ann's role, from the tables, logged in on the client.
    void LogInAnn() {
        GameServerStandIn::Role role;
        role.roleId = 555;
        role.name = "Ann";
        role.createTime = 1600000000;
        server->SetRole(kAnnUin, role);
        ASSERT_TRUE(client->LogIn(kAnnUin));
        client->Drain();
    }
    // The request's own answer, with its result.
    int32_t ResultOf(const WireClient::Package& p, uint16_t request) {
        net::ProtoResult* result = HandlerRegistry::AnswerResult(request, *p.body);
        return result ? result->Ret : -1;
    }

    std::filesystem::path dir;
    uint16_t worldId = 0;
    GameServerStandIn::Transport transport = GameServerStandIn::Transport::Tcp;
    std::chrono::milliseconds packetTimeout{30000};
    std::unique_ptr<GameServerStandIn> server;
    std::unique_ptr<WireClient> client;
};

TEST_F(GameServerTest, ARequestNobodyHandlesIsAnsweredNotSupportedAndLogged) {
    const uint32_t echo = client->Send(netMacros::CS_CMD_BIND_PHONE_AWARD_REQ);
    std::optional<WireClient::Package> answer = client->Next();
    ASSERT_TRUE(answer);
    EXPECT_EQ(answer->cmd, netMacros::CS_CMD_BIND_PHONE_AWARD_RES);
    EXPECT_EQ(answer->echo, echo);
    EXPECT_EQ(ResultOf(*answer, netMacros::CS_CMD_BIND_PHONE_AWARD_REQ), kNotSupported);
    EXPECT_TRUE(LogHas(*server, "no handler for 10079 CS_CMD_BIND_PHONE_AWARD_REQ; answered not supported"));

    // An answer without a result still comes, so the request is not left waiting.
    client->Send(netMacros::CS_CMD_MAIL_QUERY_LIST_REQ);
    answer = client->Next();
    ASSERT_TRUE(answer);
    EXPECT_EQ(answer->cmd, netMacros::CS_CMD_MAIL_QUERY_LIST_RES);
    // A command without an answer gets nothing, and a log line.
    client->Send(netMacros::CS_CMD_SEND_NETWORK_TYPE_REQ);
    EXPECT_FALSE(client->Next(150ms));
    EXPECT_TRUE(LogHas(*server, "no handler for 2016 CS_CMD_SEND_NETWORK_TYPE_REQ, which has no answer"));
    EXPECT_TRUE(server->Errors().empty());
}

TEST_F(GameServerTest, AHandlerReachesTheModelAndItsChangesArePushedBeforeTheAnswer) {
    LogInAnn();
    server->Handlers().Add(netMacros::CS_CMD_BIND_PHONE_AWARD_REQ, [](Request& req) {
        PlayerModel& p = *req.Player();
        p.gold += 50 + req.Random().Below(10);
        p.TakeItem(1001, p.CountOf(1001));
        p.AddItem(2001, 2, req.Now());
        req.Changed(ModelPart::kBase | ModelPart::kBag);
        req.Reply([](net::CSPkgBody& b) { b.BindPhoneAwardRes()->Result.Ret = 0; });
    });
    const uint32_t goldBefore = server->PlayerOf(kAnnUin)->gold;
    client->Send(netMacros::CS_CMD_BIND_PHONE_AWARD_REQ);
    std::optional<WireClient::Package> dirty = client->Next();
    std::optional<WireClient::Package> answer = client->Next();
    ASSERT_TRUE(dirty && answer);
    ASSERT_EQ(dirty->cmd, netMacros::CS_CMD_NOTIFY_ROLE_DATA_DIRTY);
    EXPECT_EQ(answer->cmd, netMacros::CS_CMD_BIND_PHONE_AWARD_RES);
    const net::CSRoleData& data = dirty->body->NotifyRoleDataDirty()->RoleData;
    const PlayerModel& ann = *server->PlayerOf(kAnnUin);
    ASSERT_TRUE(data.HaveBaseData);
    EXPECT_EQ(data.BaseData.Gold, ann.gold);
    EXPECT_GE(ann.gold, goldBefore + 50);
    EXPECT_EQ(ann.Random().Draws(), 1u);
    // The bag as a change: the new stack, and the old one with a count of 0.
    ASSERT_TRUE(data.HaveBagData);
    EXPECT_EQ(data.BagData.IsAll, 0);
    ASSERT_EQ(data.BagData.ItemCnt, 2);
    EXPECT_EQ(data.BagData.ItemData[0].ItemID, 2001u);
    EXPECT_EQ(data.BagData.ItemData[0].StackCnt, 2u);
    EXPECT_EQ(data.BagData.ItemData[1].ItemID, 1001u);
    EXPECT_EQ(data.BagData.ItemData[1].StackCnt, 0u);
    EXPECT_FALSE(server->Handlers().Add(netMacros::CS_CMD_BIND_PHONE_AWARD_REQ, [](Request&) {}));
}

TEST_F(GameServerTest, ARolesDetailTellsTheWorldItPlaysOn) {
    worldId = 2;
    Restart();
    LogInAnn();
    client->Send(netMacros::CS_CMD_ROLE_DETAIL_REQ, [](net::CSPkgBody& b) { b.RoleDetailReq()->RoleID = 555; });
    std::optional<WireClient::Package> answer = client->Next();
    ASSERT_TRUE(answer);
    ASSERT_EQ(answer->cmd, netMacros::CS_CMD_ROLE_DETAIL_RES);
    EXPECT_EQ(answer->body->RoleDetailRes()->RoleData.BaseData.RoleName, "Ann");
    EXPECT_EQ(answer->body->RoleDetailRes()->RoleData.BaseData.WorldID, 2);
}

TEST_F(GameServerTest, ANewRoleLogsInWithItsModelThenTheTimeCurrenciesAndHeroes) {
    server->SetServerTime(1700000123);
    client->Send(netMacros::CS_CMD_ACT_LOGIN_REQ, [](net::CSPkgBody& b) { b.ActLoginReq()->Uin = 10002; });
    std::optional<WireClient::Package> login = client->Next();
    ASSERT_TRUE(login);
    EXPECT_EQ(login->body->ActLoginRes()->SvrTime, 1700000123u);
    EXPECT_EQ(login->body->ActLoginRes()->IsHaveRole, 0);
    client->Send(netMacros::CS_CMD_ROLE_CREATE_REQ, [](net::CSPkgBody& b) { b.RoleCreateReq()->RoleName = "Newbie"; });
    std::optional<WireClient::Package> created = client->Next();
    ASSERT_TRUE(created);
    EXPECT_EQ(created->body->RoleCreateRes()->RoleID, 110002u);
    client->Send(netMacros::CS_CMD_ROLE_LOGIN_REQ, [](net::CSPkgBody& b) { b.RoleLoginReq()->RoleID = 110002; });

    std::optional<WireClient::Package> role = client->Next();
    ASSERT_TRUE(role);
    ASSERT_EQ(role->cmd, netMacros::CS_CMD_ROLE_LOGIN_RES);
    const net::CSRoleData& data = role->body->RoleLoginRes()->RoleData;
    EXPECT_EQ(data.BaseData.RoleName, "Newbie");
    EXPECT_EQ(data.BaseData.Level, 1u);
    EXPECT_EQ(data.BaseData.Stma, 60u);
    EXPECT_EQ(data.BaseData.Gold, 1000u);
    ASSERT_EQ(data.BagData.ItemCnt, 1);
    EXPECT_EQ(data.BagData.IsAll, 1);
    EXPECT_NE(data.BagData.ItemData[0].ItemGID, 0u);
    EXPECT_EQ(data.BagData.ItemData[0].ItemID, 1001u);
    EXPECT_TRUE(data.HaveLevelData);
    std::vector<uint16_t> pushes;
    for (const WireClient::Package& p : client->Drain()) pushes.push_back(p.cmd);
    // The login road's pushes, then the features' at role login (the fight plan and the claimed
    // line-ups; the binding rewards' configuration and state; the shop's activity table, adverts, VIP,
    // quick buys, gold shop, charge records, ladder prices and the refresh counters of its three shops;
    // the unfinished guides, the beginner tasks; the welfare's first charge, target gifts, daily offers,
    // gift stores and revelry; the welfare gifts; the missions; the challenge activities with
    // their times, the climb tower and the daily challenge; the summon's pools; the badges; the passes;
    // the festival; the unread mail; the world boss and the idle tour; the server-open rankings).
    EXPECT_EQ(pushes, (std::vector<uint16_t>{
                          netMacros::CS_CMD_NOTIFY_SVR_TIME, netMacros::CS_CMD_NOTIFY_CURRENCY_DATA, netMacros::CS_CMD_HERO_DATA,
                          netMacros::CS_CMD_FIGHT_PLAN_DATA, netMacros::CS_CMD_NOTIFY_HERO_ZHENRONG_BOOTY_RECORD,
                          netMacros::CS_CMD_NOTIFY_ACCOUNT_BIND_ACT_CFG, netMacros::CS_CMD_NOTIFY_ACCOUNT_BIND_ACT_DATA,
                          netMacros::CS_CMD_MOBILE_BIND_CFG, netMacros::CS_CMD_MOBILE_BIND_DATA,
                          netMacros::CS_CMD_NOTIFY_ACTIVITY_OPEN_CONFIG, netMacros::CS_CMD_NOTIFY_AD_CONFIG_DATA,
                          netMacros::CS_CMD_NOTIFY_AD_DATA, netMacros::CS_CMD_AD_BOOTY_ACT_CFG_NOTIFY,
                          netMacros::CS_CMD_AD_BOOTY_ACT_DATA_NOTIFY, netMacros::CS_CMD_NOTIFY_WX_GAME_CIRCLE_CFG,
                          netMacros::CS_CMD_NOTIFY_WX_GAME_CIRCLE_DATA, netMacros::CS_CMD_NOTIFY_VIP_CFG, netMacros::CS_CMD_NOTIFY_VIP_DATA,
                          netMacros::CS_CMD_QUICK_BUY_CONFIG_NOTIFY, netMacros::CS_CMD_QUICK_BUY_DATA,
                          netMacros::CS_CMD_NOTIFY_GOLD_SHOP_DATA, netMacros::CS_CMD_CHARGE_DATA_RES,
                          netMacros::CS_CMD_NOTIFY_LADDER_PRICE_CONFIG, netMacros::CS_CMD_SHOP_REFRESH_ITEM_NUM_NOTIFY,
                          netMacros::CS_CMD_SHOP_REFRESH_ITEM_NUM_NOTIFY, netMacros::CS_CMD_SHOP_REFRESH_ITEM_NUM_NOTIFY,
                          // The growth fund, privilege cards, login reward, badge recast event, store review, questionnaire,
                          // social-page tasks.
                          netMacros::CS_CMD_NOTIFY_GROW_FUND_CFG, netMacros::CS_CMD_NOTIFY_GROW_FUND_DATA,
                          netMacros::CS_CMD_NOTIFY_MONTH_CARD_ACT_CFG, netMacros::CS_CMD_NOTIFY_MONTH_CARD_ACT_DATA,
                          netMacros::CS_CMD_LOGIN_AWARD_CFG, netMacros::CS_CMD_LOGIN_AWARD_DATA, netMacros::CS_CMD_HUIZHANG_ACT_CFG_NOTIFY,
                          netMacros::CS_CMD_HUIZHANG_ACT_DATA_NOTIFY, netMacros::CS_CMD_NOTIFY_PINGLUN_ACT_CFG,
                          netMacros::CS_CMD_NOTIFY_PINGLUN_ACT_DATA, netMacros::CS_CMD_QUESTIONNAIRE_CFG, netMacros::CS_CMD_QUESTIONNAIRE_DATA,
                          netMacros::CS_CMD_SHARE_ACT_CONFIG, netMacros::CS_CMD_FB_ACT_DATA,
                          // The day's supply box.
                          netMacros::CS_CMD_NOTIFY_SUPPLY_GIFT_DATA, netMacros::CS_CMD_NOTIFY_GUIDE_DATA,
                          netMacros::CS_CMD_NOTIFY_NEW_GUIDE_TASK_ACT_CFG, netMacros::CS_CMD_NOTIFY_NEW_GUIDE_TASK_ACT_DATA,
                          netMacros::CS_CMD_NOTIFY_FIRST_CHARGE_ACT_CFG, netMacros::CS_CMD_NOTIFY_FIRST_CHARGE_ACT_DATA,
                          netMacros::CS_CMD_NOTIFY_TARGET_GIFT_DATA, netMacros::CS_CMD_NOTIFY_DAILY_CHARGE_ACT_CFG,
                          netMacros::CS_CMD_NOTIFY_DAILY_CHARGE_ACT_DATA, netMacros::CS_CMD_NOTIFY_DAILY_BUY_ACT_DATA,
                          // The gift stores: super-welfare, daily, weekly, monthly, new-player.
                          netMacros::CS_CMD_NOTIFY_LEVEL_LIMIT_GIFT_CFG, netMacros::CS_CMD_NOTIFY_LEVEL_LIMIT_GIFT_DATA,
                          netMacros::CS_CMD_NOTIFY_LEVEL_LIMIT_GIFT_CFG, netMacros::CS_CMD_NOTIFY_LEVEL_LIMIT_GIFT_DATA,
                          netMacros::CS_CMD_NOTIFY_LEVEL_LIMIT_GIFT_CFG, netMacros::CS_CMD_NOTIFY_LEVEL_LIMIT_GIFT_DATA,
                          netMacros::CS_CMD_NOTIFY_LEVEL_LIMIT_GIFT_CFG, netMacros::CS_CMD_NOTIFY_LEVEL_LIMIT_GIFT_DATA,
                          netMacros::CS_CMD_NOTIFY_LEVEL_LIMIT_GIFT_CFG, netMacros::CS_CMD_NOTIFY_LEVEL_LIMIT_GIFT_DATA,
                          netMacros::CS_CMD_NOTIFY_SECOND_WEEK_ACT_CFG,
                          netMacros::CS_CMD_NOTIFY_SECOND_WEEK_ACT_DATA,
                          // The welfare gifts: optional packs, the lucky wheel, the money tree, the seven-day gift.
                          netMacros::CS_CMD_NOTIFY_CUSTOM_BAY_CONFIG, netMacros::CS_CMD_CUSTOM_BAG_DATA_RES,
                          netMacros::CS_CMD_NOTIFY_TURNTABLE_PARAM_CFG, netMacros::CS_CMD_NOTIFY_TURNTABLE_CELL_CFG,
                          netMacros::CS_CMD_NOTIFY_TURNTABLE_BOX_CFG, netMacros::CS_CMD_NOTIFY_TURNTABLE_TURN_DATA,
                          netMacros::CS_CMD_NOTIFY_TURNTABLE_AWARD_DATA, netMacros::CS_CMD_MONEYTREE_CONFIG_NOTIFY,
                          netMacros::CS_CMD_MONEYTREE_DATA_NOTIFY, netMacros::CS_CMD_NOTIFY_OPTIONAL_GIFT_CFG_CFG,
                          netMacros::CS_CMD_NOTIFY_OPTIONAL_GIFT_DATA,
                          // The main-level gifts: configuration, then purchase state.
                          netMacros::CS_CHAPTER_GIFT_CFG_NOTIFY, netMacros::CS_CHAPTER_GIFT_DATA_NOTIFY,
                          // The sign-ins, the carnival and the welfare programmes.
                          netMacros::CS_CMD_GET_DAILY_SIGN_ACT_DATA_RES,
                          netMacros::CS_CMD_NOTIFY_FESTIVAL_SIGN_ACT_CFG,
                          netMacros::CS_CMD_NOTIFY_FESTIVAL_SIGN_ACT_DATA,
                          netMacros::CS_CMD_NOTIFY_SEVEN_SIGN_ACT_CFG,
                          netMacros::CS_CMD_NOTIFY_SEVEN_SIGN_ACT_DATA,
                          netMacros::CS_CMD_NOTIFY_NEWPLAYER_SIGN_ACT_CFG,
                          netMacros::CS_CMD_NOTIFY_NEWPLAYER_SIGN_ACT_DATA,
                          netMacros::CS_CMD_NOTIFY_CARNIVAL_TASK_CFG,
                          netMacros::CS_CMD_NOTIFY_CARNIVAL_SUB_TASK_CFG,
                          netMacros::CS_CMD_NOTIFY_CARNIVAL_TASK_CNT_AWARD_CFG, netMacros::CS_CMD_NOTIFY_CARNIVAL_ICON_CFG,
                          netMacros::CS_CMD_NOTIFY_CARNIVAL_TASK_DATA,
                          netMacros::CS_CMD_STORE_COMMENT_GUIDE_CONFIG_NOTIFY,
                          netMacros::CS_CMD_STORE_COMMENT_GUIDE_DATA_NOTIFY,
                          netMacros::CS_CMD_NOTIFY_NOVICE_REWARD_ACT_CFG,
                          netMacros::CS_CMD_NOTIFY_NOVICE_REWARD_ACT_DATA,
                          netMacros::CS_CMD_NOTIFY_HERO_RECRUIT_ACT_CFG,
                          netMacros::CS_CMD_NOTIFY_HERO_RECRUIT_ACT_DATA,
                          netMacros::CS_CMD_NOTIFY_LIANXU_CHARGE_ACT_CFG,
                          netMacros::CS_CMD_NOTIFY_LIANXU_CHARGE_ACT_DATA,
                          netMacros::CS_CMD_NOTIFY_LIANXU_CHARGE_AWARD_DATA,
                          netMacros::CS_CMD_NOTIFY_COLLECT_ACT_CFG,
                          netMacros::CS_CMD_NOTIFY_COLLECT_ACT_BASE_CFG,
                          netMacros::CS_CMD_NOTIFY_COLLECT_ACT_DATA,
                          // The missions: daily, achievements, month-card tasks and dispatch.
                          netMacros::CS_CMD_DAILYMISSION_NOTIFY, netMacros::CS_CMD_DAILYMISSION_ACTIVE_DATA_NOTIFY,
                          netMacros::CS_CMD_ACHIEVE_NOTIFY_RES, netMacros::CS_CMD_NOTIFY_YUEKA_TASK_DATA,
                          netMacros::CS_CMD_REWARD_MISSION_CONFIG_NOTIFY, netMacros::CS_CMD_REWARD_MISSION_NOTIFY,
                          // The stages: challenge activities, climb tower, daily challenge, elite challenge and
                          // resource levels; then the summon.
                          netMacros::CS_CMD_NOTIFY_CHALLENGE_ACTIVITY_CFG, netMacros::CS_CMD_NOTIFY_CHALLENGE_ACT_TIME,
                          netMacros::CS_CMD_NOTIFY_CLIMB_TOWER_DATA, netMacros::CS_CMD_NOTIFY_DAILY_CHALLENGE_DATA,
                          netMacros::CS_CMD_NOTIFY_ELITE_CHALLENGE_DATA, netMacros::CS_CMD_NOTIFY_REPLICA_CHALLENGE_DATA,
                          netMacros::CS_CMD_CHOUKA_DATA_NOTIFY, netMacros::CS_CMD_CHOUKA_CNT_CONFIG_NOTIFY,
                          // The badges, then the treasures with their records and ensure count.
                          netMacros::CS_HUIZHANG_DATA_NOTIFY,
                          netMacros::CS_CMD_NOTIFY_FABAONEW_DATA, netMacros::CS_CMD_NOTIFY_FABAONEW_RECORD,
                          netMacros::CS_CMD_NOTIFY_FABAONEW_ENSURE_CNT,
                          // The rate-up event bundle.
                          netMacros::CS_CMD_NOTIFY_LOGIN_ACT_CFG, netMacros::CS_CMD_NOTIFY_LOGIN_ACT_DATA,
                          netMacros::CS_CMD_NOTIFY_LOGIN_ACT_CFG, netMacros::CS_CMD_NOTIFY_ACT_RESOURCE_CFG, netMacros::CS_CMD_NOTIFY_LOGIN_ACT_DATA,
                          netMacros::CS_CMD_NOTIFY_BUQI_LIANXU_CHARGE_ACT_CFG, netMacros::CS_CMD_NOTIFY_LIANXU_CHARGE_PARAM_CFG,
                          netMacros::CS_CMD_NOTIFY_BUQI_LIANXU_CHARGE_ACT_DATA, netMacros::CS_CMD_NOTIFY_BUQI_LIANXU_CHARGE_AWARD_DATA,
                          netMacros::CS_CMD_NOTIFY_HERO_UP_STAR_ACT_CFG, netMacros::CS_CMD_NOTIFY_HERO_UP_STAR_ACT_DATA,
                          netMacros::CS_CMD_NOTIFY_GOD_GIFT_CFG, netMacros::CS_CMD_NOTIFY_GOD_GIFT_DATA, netMacros::CS_CMD_NOTIFY_TASK_STANDARD_CFG,
                          netMacros::CS_CMD_NOTIFY_TASK_STANDARD_DATA, netMacros::CS_CMD_NOTIFY_LEVEL_LIMIT_GIFT_CFG,
                          netMacros::CS_CMD_NOTIFY_LEVEL_LIMIT_GIFT_DATA,
                          // The equipment with the pills.
                          netMacros::CS_EQUIP_DATA_NOTIFY, netMacros::CS_CMD_NOTIFY_DANYAO_USE_DATA,
                          // The passes: the level pass, the month card and the world-boss pass.
                          netMacros::CS_CMD_NOTIFY_ZHANLING_LEVEL_CONFIG, netMacros::CS_CMD_NOTIFY_ZHANLING_ACT_PARAM_CONFIG,
                          netMacros::CS_CMD_NOTIFY_ZHANLING_DATA, netMacros::CS_CMD_NOTIFY_YUEKA_CFG, netMacros::CS_CMD_NOTIFY_YUEKA_DATA,
                          netMacros::CS_CMD_NOTIFY_SPEC_CFG, netMacros::CS_CMD_NOTIFY_SPEC_DATA,
                          netMacros::CS_CMD_NOTIFY_FEST_ACT_CFG, netMacros::CS_CMD_SEND_FESTIVAL_ZHANLING_LEVEL_CFG,
                          netMacros::CS_CMD_SEND_FESTIVAL_ZHANLING_DATA, netMacros::CS_CMD_NOTIFY_FESTIVAL_JIZI_CFG,
                          netMacros::CS_CMD_NOTIFY_FESTIVAL_JIZI_DATA, netMacros::CS_CMD_NOTIFY_FESTIVAL_MISSION_CFG,
                          netMacros::CS_CMD_NOTIFY_FESTIVAL_MISSION_DATA, netMacros::CS_CMD_NOTIFY_FESTIVAL_MISSION_DEGREE,
                          netMacros::CS_CMD_GET_FEST_CUMU_CONSUME_CONF_RES, netMacros::CS_CMD_GET_FEST_CUMU_CONSUME_DATA_RES,
                          netMacros::CS_CMD_NOTIFY_LEVEL_LIMIT_GIFT_CFG, netMacros::CS_CMD_NOTIFY_LEVEL_LIMIT_GIFT_DATA,
                          netMacros::CS_CMD_MAIL_QUERY_NEW_NUM_RES,
                          // The head info, the titles, the hero skins, the settings, customer service and red-node marks, the emoji, the
                          // talents, the official rank, the world boss and the idle tour.
                          netMacros::CS_CMD_GET_HEAD_INFO_RES, netMacros::CS_CMD_TITLE_DATA_NOTIFY, netMacros::CS_SKIN_DATA_NOTIFY,
                          netMacros::CS_CMD_SETTING_DATA, netMacros::CS_CMD_NOTIFY_VIP_SERVICE_CFG,
                          netMacros::CS_CMD_NOTIFY_VIP_SERVICE_DATA,
                          netMacros::CS_CMD_NOTIFY_RED_NODE_DATA,
                          netMacros::CS_CMD_NOTIFY_EMOJI_DATA, netMacros::CS_CMD_NOTIFY_USING_EMOJI_DATA,
                          netMacros::CS_CMD_NOTIFY_TALENT_DATA, netMacros::CS_CMD_GUANZHI_DATA_NOTIFY,
                          netMacros::CS_CMD_PLAYER_NOTIFY_WORLD_BOSS_DATA, netMacros::CS_CMD_NOTIFY_TOUR_DATA,
                          // The server-open rankings: rankings, award tiers, target tasks, progress, art.
                          netMacros::CS_CMD_NOTIFY_ACT_RANK_CFG, netMacros::CS_CMD_NOTIFY_ACT_RANK_BOOTY_CFG,
                          netMacros::CS_CMD_NOTIFY_ACT_RANK_TASK_CFG, netMacros::CS_CMD_NOTIFY_ACT_RANK_TASK_DATA,
                          netMacros::CS_CMD_NOTIFY_ACT_OPEN_RANK_CFG}));

    server->SetServerTime(1700000500);
    ASSERT_TRUE(server->PushServerTime());
    std::optional<WireClient::Package> time = client->Next();
    ASSERT_TRUE(time);
    EXPECT_EQ(time->body->NotifySvrTime()->SvrTime, 1700000500u);
}

// The client's reconnect after a lost connection logs in the account again but sends no role login:
// the role it was playing (a started battle and all) is in game on the new connection; a fresh
// account login is not.
TEST_F(GameServerTest, AReconnectLoginResumesTheRoleOfTheLostConnection) {
    struct Case {
        uint8_t reconnect;
        bool logout;
        uint8_t unfinished;
    };
    const Case cases[] = {{1, false, 1}, {0, false, 0}, {1, true, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "reconnect " << int{c.reconnect} << (c.logout ? " after a logout" : ""));
        LogInAnn();
        client->Send(netMacros::CS_CMD_START_CHAPTER_REQ, [](net::CSPkgBody& b) {
            b.StartChapterReq()->LevelInfo.LevelID = 10101;
            b.StartChapterReq()->LevelInfo.Difficult = 1;
        });
        std::optional<WireClient::Package> started = client->NextOf(netMacros::CS_CMD_START_CHAPTER_RES);
        ASSERT_TRUE(started);
        ASSERT_EQ(started->body->StartChapterRes()->Result.Ret, 0);
        client->Drain();
        if (c.logout) {
            client->Send(netMacros::CS_CMD_ACT_LOGOUT_REQ);
            ASSERT_TRUE(client->NextOf(netMacros::CS_CMD_ACT_LOGOUT_RES));
        }
        server->CloseConnection();
        client = std::make_unique<WireClient>(*server, kStandInKey);
        // A reconnect comes with the key the first login handed out, a fresh login with the zero key.
        if (c.reconnect == 1) client->SetMiniKey(server->CurrentSimpleKey());
        client->Send(netMacros::CS_CMD_ACT_LOGIN_REQ, [&](net::CSPkgBody& b) {
            b.ActLoginReq()->Uin = kAnnUin;
            b.ActLoginReq()->Reconnect = c.reconnect;
        });
        std::optional<WireClient::Package> login = client->NextOf(netMacros::CS_CMD_ACT_LOGIN_RES);
        ASSERT_TRUE(login);
        EXPECT_EQ(login->body->ActLoginRes()->Reconnect, c.reconnect);
        client->Send(netMacros::CS_CMD_QUERY_UNFINISH_LEVEL_REQ);
        std::optional<WireClient::Package> query = client->NextOf(netMacros::CS_CMD_QUERY_UNFINISH_LEVEL_RES);
        ASSERT_TRUE(query);
        EXPECT_EQ(query->body->QueryUnFinishLevelRes()->HaveUnFinishLevel, c.unfinished);
        EXPECT_EQ(LogHas(*server, "resumed role 555 after a reconnect"), c.unfinished == 1);
        EXPECT_TRUE(server->Errors().empty());
        // The next case starts on a fresh server.
        client.reset();
        server.reset();
        std::filesystem::remove_all(dir);
        std::filesystem::create_directories(dir);
        Start();
    }
}

// A started stage offers the role the gameplay skills of the level's random library, not its hero
// rows: the battle's scrolls draw from these.
TEST_F(GameServerTest, AStartedStageOffersTheSkillRowsOfTheLevelsLibrary) {
    LogInAnn();
    client->Send(netMacros::CS_CMD_START_CHAPTER_REQ, [](net::CSPkgBody& b) {
        b.StartChapterReq()->LevelInfo.LevelID = 10101;
        b.StartChapterReq()->LevelInfo.Difficult = 1;
    });
    std::optional<WireClient::Package> notice = client->NextOf(netMacros::CS_CMD_LEVEL_NOTIFY_ENTER_STAGE);
    ASSERT_TRUE(notice);
    const net::CSBattlePlayerBaseData& base = notice->body->LevelNotifyEnterStage()->PlayerData[0].PlayerBattleData.PlayerBaseData;
    ASSERT_EQ(base.RandomSkillLibCnt, 2);
    EXPECT_EQ(base.RandomSkillLib[0], 3u);
    EXPECT_EQ(base.RandomSkillLib[1], 4u);
    EXPECT_TRUE(server->Errors().empty());
}

// A revive in a started stage costs one revive item and counts against the level's revives; past that
// count, without an item, outside a stage or by an advert the role never watched it is refused and
// changes nothing.
TEST_F(GameServerTest, ARevivePaysAnItemWithinTheLevelsReviveCount) {
    LogInAnn();
    struct Case {
        bool started;
        uint32_t items;
        uint8_t ad;
        int32_t result;
        int32_t count;
        uint32_t itemsLeft;
    };
    // Level 10101 allows one revive; item 1001 is the revive item.
    const Case cases[] = {{false, 2, 0, 21041318, 0, 2}, {true, 0, 0, 21042620, 0, 0}, {true, 2, 0, 0, 1, 1}, {true, 0, 1, 21041318, 0, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "started " << c.started << " items " << c.items << " ad " << int{c.ad});
        ASSERT_TRUE(server->UpdatePlayer(kAnnUin, [&](PlayerModel& p) {
            p.Feature("battle").erase("level");
            if (p.CountOf(1001) > 0) p.TakeItem(1001, p.CountOf(1001));
            if (c.items > 0) p.AddItem(1001, c.items, 1);
        }));
        if (c.started) {
            client->Send(netMacros::CS_CMD_START_CHAPTER_REQ, [](net::CSPkgBody& b) {
                b.StartChapterReq()->LevelInfo.LevelID = 10101;
                b.StartChapterReq()->LevelInfo.Difficult = 1;
            });
            ASSERT_TRUE(client->NextOf(netMacros::CS_CMD_LEVEL_NOTIFY_ENTER_STAGE));
        }
        client->Drain();
        const auto revive = [&] {
            client->Send(netMacros::CS_CMD_LEVEL_RELIVE_REQ, [&](net::CSPkgBody& b) {
                b.LevelReliveReq()->HeroID = 1011;
                b.LevelReliveReq()->IsAd = c.ad;
            });
            return client->NextOf(netMacros::CS_CMD_LEVEL_RELIVE_RES);
        };
        std::optional<WireClient::Package> res = revive();
        ASSERT_TRUE(res);
        EXPECT_EQ(res->body->LevelReliveRes()->Result.Ret, c.result);
        EXPECT_EQ(res->body->LevelReliveRes()->HeroID, 1011);
        EXPECT_EQ(res->body->LevelReliveRes()->ReliveCnt, c.count);
        EXPECT_EQ(server->PlayerOf(kAnnUin)->CountOf(1001), c.itemsLeft);
        if (c.result == 0) {
            // The level's one revive is spent.
            ASSERT_TRUE(server->UpdatePlayer(kAnnUin, [](PlayerModel& p) { p.AddItem(1001, 1, 1); }));
            client->Drain();
            std::optional<WireClient::Package> again = revive();
            ASSERT_TRUE(again);
            EXPECT_EQ(again->body->LevelReliveRes()->Result.Ret, 21041318);
            EXPECT_EQ(again->body->LevelReliveRes()->ReliveCnt, 1);
            EXPECT_EQ(server->PlayerOf(kAnnUin)->CountOf(1001), c.itemsLeft + 1);
        }
    }
    EXPECT_TRUE(server->Errors().empty());
}

TEST_F(GameServerTest, TheModelSurvivesARestartOfTheServer) {
    LogInAnn();
    ASSERT_TRUE(server->UpdatePlayer(kAnnUin, [](PlayerModel& p) {
        p.AddItem(2002, 7, 1);
        p.AddHero(1002, 5, 2);
        p.Unlock(1, 10102, 1);
        p.stages[10101].stars = 3;
        p.Feature("mail")["read"] = nlohmann::json::array({4, 5});
        p.Random().Next();
    }));
    server->SetServerTime(1700000999);
    const nlohmann::json before = server->PlayerOf(kAnnUin)->ToJson();
    RoleRandom expected;
    expected.Reset(server->PlayerOf(kAnnUin)->Random().Seed(), 1);
    const uint32_t nextDraw = expected.Next();

    Restart();
    const PlayerModel* ann = server->PlayerOf(kAnnUin);
    ASSERT_NE(ann, nullptr);
    // The client's leave set the logout time; everything else is as it was.
    EXPECT_EQ(ann->lastLogoutTime, 1700000999u);
    nlohmann::json after = ann->ToJson();
    after["last_logout"] = before["last_logout"];
    EXPECT_EQ(after, before);
    uint32_t draw = 0;
    server->UpdatePlayer(kAnnUin, [&](PlayerModel& p) { draw = p.Random().Next(); });
    EXPECT_EQ(draw, nextDraw);
    EXPECT_TRUE(client->LogIn(kAnnUin));
    EXPECT_TRUE(server->Errors().empty());
}

// The client measures its ping from the time it put in the heartbeat: it comes back as sent.
TEST_F(GameServerTest, AHeartbeatEchoesItsTimeUnchanged) {
    LogInAnn();
    for (float sent : {1234.75f, 0.001f, -2.5f}) {
        client->Send(netMacros::CS_CMD_HEATBEAT_REQ, [&](net::CSPkgBody& b) { b.HeatBeatReq()->HeatEchoTime = sent; });
        std::optional<WireClient::Package> answer = client->NextOf(netMacros::CS_CMD_HEATBEAT_RES);
        ASSERT_TRUE(answer) << sent;
        EXPECT_EQ(std::bit_cast<uint32_t>(answer->body->HeatBeatRes()->HeatEchoTime), std::bit_cast<uint32_t>(sent))
            << sent;
    }
}

// The offered names count again in a restarted server, but never offer a kept role's name.
TEST_F(GameServerTest, ARandomNameSkipsTheNamesOfKeptRoles) {
    client->Send(netMacros::CS_CMD_ACT_LOGIN_REQ, [](net::CSPkgBody& b) { b.ActLoginReq()->Uin = 10002; });
    ASSERT_TRUE(client->Next());
    const auto offered = [this] {
        client->Send(netMacros::CS_CMD_QUERY_RAND_NAME_REQ, [](net::CSPkgBody&) {});
        std::optional<WireClient::Package> answer = client->Next();
        return answer && answer->cmd == netMacros::CS_CMD_QUERY_RAND_NAME_RES ? answer->body->QueryRandNameRes()->Name : std::string();
    };
    const std::string first = offered();
    ASSERT_FALSE(first.empty());
    client->Send(netMacros::CS_CMD_ROLE_CREATE_REQ, [&](net::CSPkgBody& b) { b.RoleCreateReq()->RoleName = first; });
    ASSERT_TRUE(client->Next());
    Restart();
    client->Send(netMacros::CS_CMD_ACT_LOGIN_REQ, [](net::CSPkgBody& b) { b.ActLoginReq()->Uin = 10004; });
    ASSERT_TRUE(client->Next());
    const std::string next = offered();
    EXPECT_FALSE(next.empty());
    EXPECT_NE(next, first);
}

TEST_F(GameServerTest, ARolesFileThatDoesNotReadIsSetAsideAndNothingIsLost) {
    client.reset();
    server.reset();
    {
        std::ofstream out(dir / "roles.json");
        out << R"({"10001": {"role_id": 555, "gold": "lots"}})";
    }
    Start();
    EXPECT_FALSE(server->RoleOf(kAnnUin));
    EXPECT_FALSE(server->Errors().empty());
    std::ifstream aside(dir / "roles.json.broken");
    std::stringstream text;
    text << aside.rdbuf();
    EXPECT_EQ(text.str(), R"({"10001": {"role_id": 555, "gold": "lots"}})");
}

// A roles file whose feature state holds a member of another kind than it is read as does not read:
// it is set aside whole, naming the member.
TEST_F(GameServerTest, ARolesFileWithAFeatureStateOfAnotherKindIsSetAside) {
    client.reset();
    server.reset();
    const std::string roles = R"({"10001": {"role_id": 555, "features": {"mail": {"mails": [{"id": 9001, "gold": "lots"}]}}}})";
    std::ofstream(dir / "roles.json") << roles;
    Start();
    EXPECT_FALSE(server->RoleOf(kAnnUin));
    EXPECT_TRUE(std::any_of(server->Errors().begin(), server->Errors().end(), [](const std::string& e) {
        return e.find("account 10001: features.mail.mails[0].gold is a string, not a number") != std::string::npos;
    }));
    std::ifstream aside(dir / "roles.json.broken");
    std::stringstream text;
    text << aside.rdbuf();
    EXPECT_EQ(text.str(), roles);
}

TEST_F(GameServerTest, ScriptedAnswersReplaceTheHandlerPerCommand) {
    LogInAnn();
    const auto rename = [this](const std::string& name) {
        client->Send(netMacros::CS_CMD_CHANGE_INFO_REQ, [&](net::CSPkgBody& b) { b.ChangeInfoReq()->RoleName = name; });
    };

    GameServerStandIn::Scripted error = GameServerStandIn::Scripted::Error(20020099);
    error.times = 1;
    server->Script(netMacros::CS_CMD_CHANGE_INFO_REQ, error);
    rename("Bea");
    std::optional<WireClient::Package> answer = client->Next();
    ASSERT_TRUE(answer);
    EXPECT_EQ(ResultOf(*answer, netMacros::CS_CMD_CHANGE_INFO_REQ), 20020099);
    EXPECT_EQ(server->PlayerOf(kAnnUin)->name, "Ann");
    // Once only: the handler answers the next one.
    rename("Bea");
    answer = client->Next();
    ASSERT_TRUE(answer);
    EXPECT_EQ(ResultOf(*answer, netMacros::CS_CMD_CHANGE_INFO_REQ), 0);
    EXPECT_EQ(server->PlayerOf(kAnnUin)->name, "Bea");

    server->Script(netMacros::CS_CMD_CHANGE_INFO_REQ, GameServerStandIn::Scripted::Silence());
    rename("Cy");
    EXPECT_FALSE(client->Next(150ms));
    EXPECT_EQ(server->PlayerOf(kAnnUin)->name, "Bea");

    server->Script(netMacros::CS_CMD_CHANGE_INFO_REQ, GameServerStandIn::Scripted::Delay(300ms));
    rename("Cy");
    const auto sent = std::chrono::steady_clock::now();
    answer = client->Next();
    ASSERT_TRUE(answer);
    EXPECT_GE(std::chrono::steady_clock::now() - sent, 290ms);
    EXPECT_EQ(ResultOf(*answer, netMacros::CS_CMD_CHANGE_INFO_REQ), 0);

    server->Script(netMacros::CS_CMD_CHANGE_INFO_REQ,
                   GameServerStandIn::Scripted::AnswerWith([](net::CSPkgBody& b) { b.ChangeInfoRes()->Result.Ret = 7; }));
    rename("Di");
    answer = client->Next();
    ASSERT_TRUE(answer);
    EXPECT_EQ(ResultOf(*answer, netMacros::CS_CMD_CHANGE_INFO_REQ), 7);

    server->Script(netMacros::CS_CMD_CHANGE_INFO_REQ, GameServerStandIn::Scripted::KickWith(12));
    rename("Di");
    answer = client->Next();
    ASSERT_TRUE(answer);
    EXPECT_EQ(answer->cmd, netMacros::CS_CMD_ACT_LOGOUT_RES);
    EXPECT_EQ(answer->body->ActLogoutRes()->GameReason, 12);

    server->ClearScript(netMacros::CS_CMD_CHANGE_INFO_REQ);
    rename("Di");
    answer = client->Next();
    ASSERT_TRUE(answer);
    EXPECT_EQ(server->PlayerOf(kAnnUin)->name, "Di");
    EXPECT_TRUE(LogHas(*server, "scripted silence to 2033 CS_CMD_CHANGE_INFO_REQ"));
}

TEST_F(GameServerTest, AChangedHeroGoesOutAloneAndALostHeroSendsTheWholeList) {
    LogInAnn();
    uint32_t first = 0;
    uint32_t second = 0;
    ASSERT_TRUE(server->UpdatePlayer(kAnnUin, [&](PlayerModel& p) {
        first = p.AddHero(1001, 3, 1);
        second = p.AddHero(1002, 5, 2);
    }, ModelPart::kHeroes));
    const size_t owned = server->PlayerOf(kAnnUin)->heroes.size();
    auto hero = [](PlayerModel& p, uint32_t no) -> HeroEntry& {
        return *std::find_if(p.heroes.begin(), p.heroes.end(), [no](const HeroEntry& h) { return h.heroNo == no; });
    };
    ASSERT_TRUE(client->NextOf(netMacros::CS_CMD_HERO_DATA));
    const struct {
        const char* name;
        std::function<void(PlayerModel&)> change;
        uint8_t isAll;
        // The heroes the record carries, with their levels (the whole list: every hero the role has).
        std::vector<std::pair<uint32_t, uint32_t>> carried;
    } cases[] = {
        {"a level rise", [&](PlayerModel& p) { hero(p, first).level = 4; }, 0, {{first, 4}}},
        {"a star and a stage", [&](PlayerModel& p) {
             hero(p, second).star = 3;
             hero(p, second).minStars = {1};
         }, 0, {{second, 5}}},
        {"nothing of a hero", [](PlayerModel&) {}, 0, {}},
        {"a lost hero", [&](PlayerModel& p) { RemoveHero(p, first); }, 1, {}},
    };
    for (const auto& c : cases) {
        ASSERT_TRUE(server->UpdatePlayer(kAnnUin, c.change, ModelPart::kHeroes)) << c.name;
        std::optional<WireClient::Package> pushed = client->NextOf(netMacros::CS_CMD_HERO_DATA);
        ASSERT_TRUE(pushed) << c.name;
        const net::CSHeroData& data = *pushed->body->HeroData();
        EXPECT_EQ(data.IsAll, c.isAll) << c.name;
        if (c.isAll == 1) {
            EXPECT_EQ(data.HeroNum, owned - 1) << c.name;
            for (uint32_t i = 0; i < data.HeroNum; ++i) EXPECT_NE(data.HeroList[i].HeroNO, first) << c.name;
            continue;
        }
        ASSERT_EQ(data.HeroNum, c.carried.size()) << c.name;
        for (size_t i = 0; i < c.carried.size(); ++i) {
            EXPECT_EQ(data.HeroList[i].HeroNO, c.carried[i].first) << c.name;
            EXPECT_EQ(data.HeroList[i].Level, c.carried[i].second) << c.name;
        }
        // The resonance and the picture book still come whole.
        EXPECT_GT(data.GongMingData.HeroNum, 0u) << c.name;
        EXPECT_GT(data.TuJianNum, 0u) << c.name;
    }
    EXPECT_TRUE(server->Errors().empty());
}

TEST_F(GameServerTest, FunctionsALevelUpOpensArePushedOnceWithTheWholeList) {
    LogInAnn();
    auto ids = [](const WireClient::Package& p) {
        std::set<int32_t> out;
        const net::CSGuideFuncOpenedRes& res = *p.body->GuideFuncOpenedRes();
        for (int32_t i = 0; i < res.FuncOpenedCnt; ++i) out.insert(res.FuncOpenedList[i].FuncOpenID);
        return out;
    };
    client->Send(netMacros::CS_CMD_GUIDE_FUNC_OPENED_REQ);
    std::optional<WireClient::Package> first = client->NextOf(netMacros::CS_CMD_GUIDE_FUNC_OPENED_RES);
    ASSERT_TRUE(first);
    // The sample table: talents open at level 8, official rank at 5, the picture atlas at 6.
    const std::set<int32_t> atLogin = ids(*first);
    for (int32_t gated : {4, 385, 386}) EXPECT_FALSE(atLogin.contains(gated)) << gated;
    EXPECT_TRUE(atLogin.contains(1));

    server->Handlers().Add(netMacros::CS_CMD_BIND_PHONE_AWARD_REQ, [](Request& req) {
        req.Player()->level = 8;
        req.Changed(ModelPart::kBase);
        req.ReplyResult(0);
    });
    client->Send(netMacros::CS_CMD_BIND_PHONE_AWARD_REQ);
    std::optional<WireClient::Package> pushed = client->NextOf(netMacros::CS_CMD_GUIDE_FUNC_OPENED_RES);
    ASSERT_TRUE(pushed);
    EXPECT_EQ(pushed->echo, 0u);
    const std::set<int32_t> after = ids(*pushed);
    for (int32_t gated : {4, 385, 386}) EXPECT_TRUE(after.contains(gated)) << gated;
    EXPECT_TRUE(std::includes(after.begin(), after.end(), atLogin.begin(), atLogin.end()));
    EXPECT_TRUE(LogHas(*server, "functions opened: 4 385 386"));

    // Nothing new opens: no second push.
    client->Send(netMacros::CS_CMD_BIND_PHONE_AWARD_REQ);
    for (const auto& p : client->Drain()) EXPECT_NE(p.cmd, netMacros::CS_CMD_GUIDE_FUNC_OPENED_RES);
}

// The veteran sample account's role, as a local run seeds it: it logs in developed, and a role the
// account already has is kept.
TEST_F(GameServerTest, TheVeteranSampleRoleLogsInDevelopedAndNeverReplacesARole) {
    std::ifstream in(std::string(GC_TESTING_DATA) + "/run_account_veteran.json");
    ASSERT_TRUE(in);
    const nlohmann::json account = nlohmann::json::parse(in);
    const uint32_t uin = account.at("uin").get<uint32_t>();
    std::string error;
    ASSERT_TRUE(server->SeedAccount(account, error)) << error;
    const PlayerModel& veteran = *server->PlayerOf(uin);
    EXPECT_GE(veteran.level, 30u);
    ASSERT_TRUE(client->LogIn(uin));
    std::optional<WireClient::Package> heroes = client->NextOf(netMacros::CS_CMD_HERO_DATA);
    ASSERT_TRUE(heroes);
    const net::CSHeroData& data = *heroes->body->HeroData();
    EXPECT_GE(data.HeroNum, 6u);
    bool sp = false;
    for (uint32_t i = 0; i < data.HeroNum; ++i) sp = sp || data.HeroList[i].HeroID == 5001;
    EXPECT_TRUE(sp) << "the Sp hero";
    // The tower's first floor is passed: the second is the one to fight.
    std::optional<WireClient::Package> tower = client->NextOf(netMacros::CS_CMD_NOTIFY_CLIMB_TOWER_DATA);
    ASSERT_TRUE(tower);
    EXPECT_EQ(tower->body->NotifyClimbTowerData()->PassMaxLevelID, 40101);
    EXPECT_EQ(tower->body->NotifyClimbTowerData()->UnlockMaxLevelID, 40201);
    // Its card's double and triple battle speed, and the daily challenge's sweep.
    std::vector<WireClient::Package> entered = client->Drain();
    for (WireClient::Package& p : client->Skipped()) entered.push_back(std::move(p));
    std::vector<int> privileges;
    for (const WireClient::Package& p : entered) {
        if (p.cmd != netMacros::CS_CMD_NOTIFY_PRIVILEGE_DATA) continue;
        const net::CSNotifyPrivilegeData& n = *p.body->NotifyPrivilegeData();
        for (uint32_t i = 0; i < n.PrivilegeCnt; ++i) privileges.push_back(n.PrivilegeList[i].PrivilegeType);
    }
    EXPECT_EQ(privileges, (std::vector<int>{15, 4, 24}));
    // Its friends are the other seeded roles, and one more applied.
    client->Send(netMacros::CS_CMD_FRIEND_DATA_REQ);
    std::optional<WireClient::Package> friends = client->NextOf(netMacros::CS_CMD_FRIEND_DATA_RES);
    ASSERT_TRUE(friends);
    ASSERT_EQ(friends->body->FriendDataRes()->FriendCnt, 2u);
    EXPECT_EQ(friends->body->FriendDataRes()->FriendData[0].RoleBaseData.RoleName, "Lotus");
    client->Send(netMacros::CS_CMD_FRIEND_APPLY_LIST_REQ);
    std::optional<WireClient::Package> applies = client->NextOf(netMacros::CS_CMD_FRIEND_APPLY_LIST_RES);
    ASSERT_TRUE(applies);
    EXPECT_EQ(applies->body->FriendApplyListRes()->ApplyCnt, 1u);
    // Its own mails, with their own attachments; taking one grants every item of it.
    client->Send(netMacros::CS_CMD_MAIL_QUERY_LIST_REQ);
    std::optional<WireClient::Package> mails = client->NextOf(netMacros::CS_CMD_MAIL_QUERY_LIST_RES);
    ASSERT_TRUE(mails);
    const net::CSMailQueryListRes& list = *mails->body->MailQueryListRes();
    ASSERT_EQ(list.MailCount, 4);
    int waiting = 0;
    for (int i = 0; i < list.MailCount; ++i) waiting += list.MailListData[i].HaveAttach != 0 && list.MailListData[i].AttachFetched == 0;
    EXPECT_EQ(waiting, 2);
    const uint32_t diamonds = veteran.diamond;
    client->Send(netMacros::CS_CMD_MAIL_GET_ATTACH_REQ, [](net::CSPkgBody& body) { body.MailGetAttachReq()->MailID = 9101; });
    std::optional<WireClient::Package> taken = client->NextOf(netMacros::CS_CMD_MAIL_GET_ATTACH_RES);
    ASSERT_TRUE(taken);
    const net::CSMailData& mail = taken->body->MailGetAttachRes()->MailData;
    EXPECT_EQ(mail.Title, "赛季奖励");
    EXPECT_EQ(mail.AttachFetched, 1);
    EXPECT_EQ(mail.AttachData.AwardItemCnt, 2);
    EXPECT_EQ(server->PlayerOf(uin)->diamond, diamonds + 200);
    client->Send(netMacros::CS_CMD_MAIL_GET_ATTACH_REQ, [](net::CSPkgBody& body) { body.MailGetAttachReq()->MailID = 9101; });
    taken = client->NextOf(netMacros::CS_CMD_MAIL_GET_ATTACH_RES);
    ASSERT_TRUE(taken);
    EXPECT_NE(ResultOf(*taken, netMacros::CS_CMD_MAIL_GET_ATTACH_REQ), 0) << "taken once";
    EXPECT_TRUE(server->Errors().empty());

    // Seeding again, or over a role of another shape, leaves the role as it plays.
    nlohmann::json other = account.at("role");
    other["level"] = 2;
    ASSERT_TRUE(server->SeedRole(uin, other, error));
    EXPECT_EQ(server->PlayerOf(uin)->level, veteran.level);
    // A role that does not read is refused with its reason.
    const struct {
        const char* name;
        nlohmann::json role;
    } bad[] = {{"not an object", nlohmann::json::array()}, {"a wrong type", {{"role_id", 9}, {"level", "high"}}}, {"no role id", {{"level", 3}}}};
    for (const auto& b : bad) {
        error.clear();
        EXPECT_FALSE(server->SeedRole(kAnnUin + 77, b.role, error)) << b.name;
        EXPECT_FALSE(error.empty()) << b.name;
        EXPECT_EQ(server->PlayerOf(kAnnUin + 77), nullptr) << b.name;
    }
    // An account file whose other roles are not a short list of roles is refused.
    const struct {
        const char* name;
        nlohmann::json account;
    } badAccounts[] = {{"no uin", {{"role", {{"role_id", 9}}}}},
                       {"others not a list", {{"uin", kAnnUin + 78}, {"role", {{"role_id", 9}}}, {"others", 3}}},
                       {"another without a uin", {{"uin", kAnnUin + 78}, {"role", {{"role_id", 9}}}, {"others", {{{"role", {{"role_id", 8}}}}}}}},
                       {"too many others", {{"uin", kAnnUin + 78}, {"role", {{"role_id", 9}}}, {"others", nlohmann::json::array()}}}};
    for (auto b : badAccounts) {
        if (std::string_view(b.name) == "too many others")
            for (uint32_t i = 0; i < 33; ++i) b.account["others"].push_back({{"uin", kAnnUin + 100 + i}, {"role", {{"role_id", 900 + i}}}});
        error.clear();
        EXPECT_FALSE(server->SeedAccount(b.account, error)) << b.name;
        EXPECT_FALSE(error.empty()) << b.name;
        EXPECT_EQ(server->PlayerOf(kAnnUin + 78), nullptr) << b.name;
    }
}

// A role's feature state of the wrong type, as a hand-edited roles file may hold, refuses the requests
// that read it; the role's login, its other features' pushes and its other requests go on.
TEST_F(GameServerTest, ARoleStateOfTheWrongTypeRefusesOnlyTheRequestsThatReadIt) {
    GameServerStandIn::Role role;
    role.roleId = 555;
    role.name = "Ann";
    role.createTime = 1600000000;
    server->SetRole(kAnnUin, role);
    ASSERT_TRUE(server->UpdatePlayer(kAnnUin, [](PlayerModel& p) {
        p.Feature("mail")["mails"] = nlohmann::json::parse(R"([{"id": 9001, "sendTime": 100, "read": "yes", "fetched": 0},
                                                               {"id": 9002, "sendTime": 200, "read": 0, "fetched": 0, "gold": "lots"}])");
        p.Feature("stageSweep")["day"] = "today";
        p.Feature("battle")["revives"] = "two";
    }));
    ASSERT_TRUE(client->LogIn(kAnnUin));
    // The pushes of the features after the broken ones still come.
    EXPECT_TRUE(client->NextOf(netMacros::CS_CMD_NOTIFY_TOUR_DATA));
    client->Drain();

    const struct {
        const char* name;
        uint16_t cmd;
        BodyFill fill;
    } broken[] = {
        {"a mail's read time as text", netMacros::CS_CMD_MAIL_QUERY_DETAIL_REQ,
         [](net::CSPkgBody& b) { b.MailQueryDetailReq()->MailID = 9001; }},
        {"the sweep's day as text", netMacros::CS_CMD_AWARD_ELITE_CHALLENGE_CUMU_STAR_REQ, {}},
        // Read while the answer is made.
        {"a mail's gold as text, in the list", netMacros::CS_CMD_MAIL_QUERY_LIST_REQ, {}},
        {"a mail's gold as text, in its claim", netMacros::CS_CMD_MAIL_GET_ATTACH_REQ,
         [](net::CSPkgBody& b) { b.MailGetAttachReq()->MailID = 9002; }},
        {"the stage's revives as text", netMacros::CS_CMD_LEVEL_RELIVE_REQ, [](net::CSPkgBody& b) { b.LevelReliveReq()->HeroID = 1001; }},
    };
    for (const auto& c : broken) {
        const uint32_t echo = client->Send(c.cmd, c.fill);
        std::optional<WireClient::Package> answer = client->NextOf(HandlerRegistry::AnswerOf(c.cmd));
        ASSERT_TRUE(answer) << c.name;
        EXPECT_EQ(answer->echo, echo) << c.name;
        // The mail list's answer has no result: it comes as made, empty.
        if (c.cmd == netMacros::CS_CMD_MAIL_QUERY_LIST_REQ) {
            EXPECT_EQ(answer->body->MailQueryListRes()->MailCount, 0) << c.name;
        } else {
            EXPECT_EQ(ResultOf(*answer, c.cmd), kRoleStateBroken) << c.name;
        }
    }
    EXPECT_TRUE(LogHas(*server, "the handler of 7003 CS_CMD_MAIL_QUERY_LIST_REQ failed"));
    EXPECT_TRUE(LogHas(*server, "the handler of 7005 CS_CMD_MAIL_QUERY_DETAIL_REQ failed"));
    EXPECT_TRUE(LogHas(*server, "a role-login push failed"));
    EXPECT_FALSE(server->Errors().empty());

    client->Send(netMacros::CS_CMD_CHANGE_INFO_REQ, [](net::CSPkgBody& b) { b.ChangeInfoReq()->RoleName = "Bea"; });
    std::optional<WireClient::Package> renamed = client->NextOf(netMacros::CS_CMD_CHANGE_INFO_RES);
    ASSERT_TRUE(renamed);
    EXPECT_EQ(ResultOf(*renamed, netMacros::CS_CMD_CHANGE_INFO_REQ), 0);
    EXPECT_EQ(server->PlayerOf(kAnnUin)->name, "Bea");
    // The state stays as the file had it, for its owner to mend.
    EXPECT_EQ(server->PlayerOf(kAnnUin)->FindFeature("stageSweep")->at("day"), "today");
}

// A seed file is read whole and field by field before any of its roles is seeded; a role id or name
// of another role, in the file or in the store, is refused, and an account with a role keeps it.
TEST_F(GameServerTest, ASeedFileIsCheckedFieldByFieldBeforeAnyRoleIsSeeded) {
    GameServerStandIn::Role bea;
    bea.roleId = 777;
    bea.name = "Bea";
    server->SetRole(kAnnUin + 1, bea);
    const std::string cy = R"({"uin": 10012, "role": {"role_id": 900, "name": "Cy"}})";
    const auto account = [](const std::string& role, const std::string& others = "") {
        return nlohmann::json::parse(R"({"uin": 10011, "role": )" + role + R"(, "others": [)" + others + "]}");
    };
    const struct {
        const char* name;
        nlohmann::json account;
        const char* error;
    } cases[] = {
        {"gold below 0", account(R"({"role_id": 901, "gold": -1})"),
         "the account (uin 10011): gold: -1 is not a whole number from 0 to 4294967295"},
        {"a level past its field", account(R"({"role_id": 901, "level": 70000})"), "level: 70000 is not a whole number from 0 to 65535"},
        {"a number past every field", account(R"({"role_id": 901, "gold": 1e300})"), "gold: 1e+300 is not a whole number"},
        {"a currency key that is not a number", account(R"({"role_id": 901, "currencies": {"gems": 5}})"),
         "currencies: key \"gems\" is not a whole number"},
        {"a stage key that is not a number", account(R"({"role_id": 901, "stages": {"x1": {}}})"), "stages: key \"x1\" is not"},
        {"another's field", account(R"({"role_id": 901})", cy + R"(, {"uin": 10013, "role": {"role_id": 902, "exp": "lots"}})"),
         "others[1] (uin 10013): exp is a string, not a number"},
        {"a uin twice", account(R"({"role_id": 901})", R"({"uin": 10011, "role": {"role_id": 902}})"),
         "others[0] (uin 10011): the uin is the account (uin 10011)'s too"},
        {"a role id twice", account(R"({"role_id": 900})", cy), "others[0] (uin 10012): role_id 900 is the account (uin 10011)'s too"},
        {"a name twice", account(R"({"role_id": 901, "name": "Cy"})", cy), "others[0] (uin 10012): name \"Cy\" is the account (uin 10011)'s too"},
        {"another account's role id", account(R"({"role_id": 777})", cy), "the account (uin 10011): role_id 777 is the role of account 10002 already"},
        {"another account's name", account(R"({"role_id": 901, "name": "Bea"})", cy), "name \"Bea\" is another account's role's already"},
        {"no role id", account(R"({"name": "Di"})"), "the account (uin 10011): the role has no role_id"},
        {"a feature state of another kind", account(R"({"role_id": 901, "features": {"mail": {"mails": [{"id": 1, "read": "yes"}]}}})"),
         "the account (uin 10011): features.mail.mails[0].read is a string, not a number"},
        {"another's feature state of another kind", account(R"({"role_id": 901})", R"({"uin": 10012, "role": {"role_id": 900, "features": {"stageSweep": {"day": "today"}}}})"),
         "others[0] (uin 10012): features.stageSweep.day is a string, not a number"},
        {"a friend list naming the role itself", account(R"({"role_id": 901, "features": {"friends": {"friends": [900, 901]}}})"),
         "the account (uin 10011): features.friends.friends[1] names the role itself"},
        {"another's list of those it blocks naming itself", account(R"({"role_id": 901})", R"({"uin": 10012, "role": {"role_id": 900, "features": {"friends": {"black": [900]}}}})"),
         "others[0] (uin 10012): features.friends.black[0] names the role itself"},
        {"a uin that is no account", nlohmann::json::parse(R"({"uin": 0, "role": {"role_id": 901}})"),
         "uin: 0 is not a whole number from 1 to 4294967295"},
        {"a uin as text", nlohmann::json::parse(R"({"uin": "10011", "role": {"role_id": 901}})"), "uin is a string, not a number"},
        {"another's uin past its field", account(R"({"role_id": 901})", R"({"uin": 4294967296, "role": {"role_id": 902}})"),
         "others[0].uin: 4294967296 is not a whole number from 1 to 4294967295"},
    };
    for (const auto& c : cases) {
        std::string error;
        EXPECT_FALSE(server->SeedAccount(c.account, error)) << c.name;
        EXPECT_NE(error.find(c.error), std::string::npos) << c.name << ": " << error;
        for (uint32_t uin : {kAnnUin + 10, kAnnUin + 11, kAnnUin + 12}) EXPECT_EQ(server->PlayerOf(uin), nullptr) << c.name << " " << uin;
        EXPECT_EQ(server->PlayerOf(kAnnUin + 1)->roleId, 777u) << c.name;
    }

    // Bea's account keeps its role and says so; her friend is seeded.
    std::string error;
    ASSERT_TRUE(server->SeedAccount(nlohmann::json::parse(R"({"uin": 10002, "role": {"role_id": 778, "name": "Bee"}, "others": [)" + cy + "]}"), error))
        << error;
    EXPECT_EQ(server->PlayerOf(kAnnUin + 1)->roleId, 777u);
    EXPECT_EQ(server->PlayerOf(kAnnUin + 1)->name, "Bea");
    EXPECT_TRUE(LogHas(*server, "the account (uin 10002) has a role already; it is kept"));
    ASSERT_NE(server->PlayerOf(kAnnUin + 11), nullptr);
    EXPECT_EQ(server->PlayerOf(kAnnUin + 11)->name, "Cy");
    EXPECT_TRUE(server->Errors().empty());
}

// The protocol's times are signed 32-bit: the clock never stands where an activity's end would wrap.
TEST_F(GameServerTest, TheServerClockStaysWithinTheProtocolsSignedTimes) {
    ASSERT_TRUE(server->SetServerTime(1700000000));
    for (uint32_t past : {0x80000000u, 0xFFFFFFFFu, GameServerStandIn::kLatestServerTime + 1}) {
        EXPECT_FALSE(server->SetServerTime(past)) << past;
        EXPECT_EQ(server->ServerTime(), 1700000000u) << past;
    }
    ASSERT_TRUE(server->SetServerTime(GameServerStandIn::kLatestServerTime));
    // A season's end a year on, as the handlers count from the clock, still fits.
    EXPECT_GT(static_cast<int32_t>(server->ServerTime() + 365u * 86400u), 0);
    ASSERT_TRUE(server->SetServerTime(0));
    EXPECT_LE(server->ServerTime(), GameServerStandIn::kLatestServerTime);
}


// A clock started at a chosen second runs on at the real clock's pace; a still clock set later stands.
TEST_F(GameServerTest, AClockStartedAtASecondRunsOnFromIt) {
    EXPECT_FALSE(server->SetServerClockFrom(GameServerStandIn::kLatestServerTime + 1));
    ASSERT_TRUE(server->SetServerClockFrom(1700000000));
    const uint32_t first = server->ServerTime();
    EXPECT_GE(first, 1700000000u);
    EXPECT_LE(first, 1700000002u);
    std::this_thread::sleep_for(std::chrono::milliseconds(1100));
    EXPECT_GT(server->ServerTime(), first);
    ASSERT_TRUE(server->SetServerTime(1700000500));
    EXPECT_EQ(server->ServerTime(), 1700000500u);
}

// A role's clock never runs backwards from one run to the next: a run whose clock would stand before
// the second its roles were last kept at (a still clock after a later one, or a real clock behind a
// still one) stands there instead; a later clock is taken as it is.
TEST_F(GameServerTest, ARolesClockNeverRunsBackwardsBetweenRuns) {
    ASSERT_TRUE(server->SetServerTime(2000000000));
    LogInAnn();
    Restart();
    EXPECT_EQ(server->PlayerOf(kAnnUin)->clock, 2000000000u);
    ASSERT_TRUE(server->SetServerTime(1798603200));
    EXPECT_EQ(server->ServerTime(), 2000000000u);
    ASSERT_TRUE(server->SetServerTime(0));
    EXPECT_EQ(server->ServerTime(), 2000000000u);
    ASSERT_TRUE(server->SetServerTime(2000000100));
    EXPECT_EQ(server->ServerTime(), 2000000100u);
}


// Connections one after another, each closed by its client at once: the server keeps nothing of the
// ended ones, so its memory stays flat, and it still counts them all and serves the next.
TEST_F(GameServerTest, ManyConnectionsOneAfterAnotherLeaveTheServersMemoryFlat) {
    const auto connectAndClose = [this] {
        const int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
        sockaddr_in at{};
        at.sin_family = AF_INET;
        at.sin_port = htons(server->Port());
        at.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        const bool connected = ::connect(fd, reinterpret_cast<const sockaddr*>(&at), sizeof at) == 0;
        ::close(fd);
        server->Poll();
        return connected;
    };
    // Until the server has seen every ended connection close.
    const auto settle = [this](size_t open) {
        for (int i = 0; i < 2000 && server->OpenConnectionCount() > open; ++i) {
            server->Poll();
            std::this_thread::sleep_for(1ms);
        }
        return server->OpenConnectionCount();
    };
    server->Poll();
    const size_t open = server->OpenConnectionCount();
    for (int i = 0; i < 500; ++i) ASSERT_TRUE(connectAndClose());
    ASSERT_EQ(settle(open), open);
    const size_t accepted = server->AcceptedCount();
    const uint64_t heap = Testing::HeapInUse();
    constexpr int kConnections = 40000;
    for (int i = 1; i <= kConnections; ++i) {
        ASSERT_TRUE(connectAndClose()) << "connection " << i;
        if (i % 2000 != 0) continue;
        ASSERT_EQ(settle(open), open) << "after " << i << " connections";
        // An ended connection kept would hold its 64 KiB read buffer.
        ASSERT_LT(Testing::HeapInUse(), heap + (16u << 20)) << "after " << i << " connections";
    }
    EXPECT_EQ(server->AcceptedCount(), accepted + kConnections);
    client = std::make_unique<WireClient>(*server, kStandInKey);
    LogInAnn();
}

// Large packets one after another: the server keeps the most recent within its bounds, so its memory
// stays flat however many come.
TEST_F(GameServerTest, ManyLargePacketsLeaveTheServersMemoryFlat) {
    const int fd = ConnectTo(server->Port());
    ASSERT_GE(fd, 0);
    // Mini packages of 500,000 bytes, numbered: the server records them and answers none.
    constexpr size_t kPackage = 500000;
    uint16_t seq = 0;
    const auto sendNumbered = [&](uint32_t number) {
        std::vector<uint8_t> package(kPackage, 0x5A);
        ProtoBase::detail::StoreBig<uint16_t>(package.data() + 2, 2009);
        ProtoBase::detail::StoreBig<uint32_t>(package.data() + 4, static_cast<uint32_t>(kPackage));
        ProtoBase::detail::StoreBig<uint32_t>(package.data() + 8, number);
        const std::vector<uint8_t> bytes = server->FrameMini(package, seq++);
        for (size_t at = 0; at < bytes.size();) {
            const ssize_t n = ::send(fd, bytes.data() + at, bytes.size() - at, MSG_DONTWAIT | MSG_NOSIGNAL);
            if (n > 0) {
                at += static_cast<size_t>(n);
            } else if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) {
                server->Poll();
            } else {
                return false;
            }
        }
        return true;
    };
    const auto received = [&](size_t count) {
        for (int i = 0; i < 5000 && server->ReceivedCount() < count; ++i) {
            server->Poll();
            std::this_thread::sleep_for(1ms);
        }
        return server->ReceivedCount();
    };
    const size_t before = server->ReceivedCount();
    uint32_t sent = 0;
    // Past the bound first, so what is measured after is the steady state.
    for (; sent < 2 * GameServerStandIn::kPacketBytesKept / kPackage; ++sent) ASSERT_TRUE(sendNumbered(sent));
    ASSERT_EQ(received(before + sent), before + sent);
    const uint64_t heap = Testing::HeapInUse();
    constexpr uint32_t kMore = 400;
    for (uint32_t i = 0; i < kMore; ++i, ++sent) {
        ASSERT_TRUE(sendNumbered(sent));
        if (i % 100 != 99) continue;
        ASSERT_EQ(received(before + sent + 1), before + sent + 1);
        // Every packet kept would be 50 MB more at each check.
        ASSERT_LT(Testing::HeapInUse(), heap + (16u << 20)) << "after " << i + 1 << " more packets";
    }
    const auto& packets = server->Packets();
    EXPECT_LE(BytesOf(packets), GameServerStandIn::kPacketBytesKept);
    EXPECT_GE(BytesOf(packets) + kPackage, GameServerStandIn::kPacketBytesKept);
    ASSERT_FALSE(packets.empty());
    EXPECT_EQ(ProtoBase::detail::LoadBig<uint32_t>(packets.back().package.data() + 8), sent - 1);
    EXPECT_EQ(ProtoBase::detail::LoadBig<uint32_t>(packets.front().package.data() + 8), sent - packets.size());
    EXPECT_EQ(server->ReceivedCount(), before + sent);
    ::close(fd);
    EXPECT_TRUE(server->Errors().empty());
}

// Log lines and errors keep the most recent within a count and a byte bound.
TEST_F(GameServerTest, TheLogAndTheErrorsKeepTheMostRecentLines) {
    LogInAnn();
    struct Case {
        const char* name;
        size_t lines;
        size_t padding;
    };
    const Case cases[] = {
        {"short lines, past the count", GameServerStandIn::kLinesKept + 100, 0},
        {"long lines, past the bytes", GameServerStandIn::kLineBytesKept / 1000, 2000},
    };
    const Case* now = nullptr;
    const auto line = [&now](const char* kind, size_t i) { return kind + std::to_string(i) + std::string(now->padding, '.'); };
    server->Handlers().Add(netMacros::CS_CMD_BIND_PHONE_AWARD_REQ, [&](Request& req) {
        for (size_t i = 0; i < now->lines; ++i) {
            req.Log(line("log ", i));
            req.Error(line("error ", i));
        }
        req.Reply({});
    });
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        now = &c;
        client->Send(netMacros::CS_CMD_BIND_PHONE_AWARD_REQ);
        ASSERT_TRUE(client->NextOf(netMacros::CS_CMD_BIND_PHONE_AWARD_RES, 20s));
        // An error is logged too, after its log line.
        for (const std::deque<std::string>* lines : {&server->LogLines(), &server->Errors()}) {
            ASSERT_FALSE(lines->empty());
            EXPECT_LE(lines->size(), GameServerStandIn::kLinesKept);
            EXPECT_LE(BytesOf(*lines), GameServerStandIn::kLineBytesKept);
            EXPECT_EQ(lines->back(), line("error ", c.lines - 1));
        }
        const std::deque<std::string>& errors = server->Errors();
        EXPECT_EQ(errors.front(), line("error ", c.lines - errors.size()));
        // Full to the bound that holds: the count for the short lines, the bytes for the long ones.
        if (c.padding == 0) {
            EXPECT_EQ(errors.size(), GameServerStandIn::kLinesKept);
        } else {
            EXPECT_GT(BytesOf(errors) + c.padding + 16, GameServerStandIn::kLineBytesKept);
        }
    }
}

// An accept that fails (here: no descriptor left for the connection) is logged and tried again: the
// connection is taken once a descriptor is free, and the server goes on.
TEST_F(GameServerTest, AnAcceptThatFailsIsTriedAgainAndTheServerGoesOn) {
    if (Testing::kTypeChecksNeedDescriptors) GTEST_SKIP() << "the sanitizer's vptr check needs descriptors of its own";
    server->Poll();
    const size_t accepted = server->AcceptedCount();
    Testing::DescriptorsTaken taken;
    ASSERT_TRUE(taken.Exhausted());
    // The last free descriptor goes to the client's end; the server has none for its own.
    taken.FreeOne();
    const int fd = ConnectTo(server->Port());
    ASSERT_GE(fd, 0);
    for (int i = 0; i < 50; ++i) {
        server->Poll();
        std::this_thread::sleep_for(1ms);
    }
    EXPECT_EQ(server->AcceptedCount(), accepted);
    EXPECT_TRUE(LogHas(*server, "accept failed"));
    taken.GiveBack();
    for (int i = 0; i < 2000 && server->AcceptedCount() == accepted; ++i) {
        server->Poll();
        std::this_thread::sleep_for(1ms);
    }
    EXPECT_EQ(server->AcceptedCount(), accepted + 1);
    ::close(fd);
    client = std::make_unique<WireClient>(*server, kStandInKey);
    LogInAnn();
    EXPECT_EQ(server->AcceptedCount(), accepted + 2);
}

// A connection that sends no whole packet within the time-out is closed, over either transport; a
// client that has logged in and then stays quiet is not.
TEST_F(GameServerTest, AConnectionThatSendsNoPacketIsClosedAndAQuietClientStays) {
    for (const auto kind : {GameServerStandIn::Transport::Tcp, GameServerStandIn::Transport::WebSocket}) {
        SCOPED_TRACE(kind == GameServerStandIn::Transport::Tcp ? "tcp" : "websocket");
        transport = kind;
        packetTimeout = 300ms;
        Restart();
        LogInAnn();
        std::vector<int> silent;
        for (int i = 0; i < 3; ++i) silent.push_back(ConnectTo(server->Port()));
        // One sends the first bytes of a packet head and no more.
        silent.push_back(ConnectTo(server->Port()));
        for (int fd : silent) ASSERT_GE(fd, 0);
        ASSERT_EQ(::send(silent.back(), "\x32\x45\x00", 3, MSG_NOSIGNAL), 3);
        const auto start = std::chrono::steady_clock::now();
        const auto waited = [&] { return std::chrono::steady_clock::now() - start; };
        while (waited() < 3 * packetTimeout || (server->OpenConnectionCount() > 1 && waited() < 5s)) {
            server->Poll();
            std::this_thread::sleep_for(1ms);
        }
        EXPECT_EQ(server->OpenConnectionCount(), 1u);
        for (int fd : silent) {
            EXPECT_TRUE(ClosedByServer(fd));
            ::close(fd);
        }
        EXPECT_TRUE(LogHas(*server, "a connection sent no packet in its first 300 ms; closed"));
        // The client, quiet for longer than the time-out, is still served.
        EXPECT_FALSE(client->Closed());
        client->Send(netMacros::CS_CMD_BIND_PHONE_AWARD_REQ);
        EXPECT_TRUE(client->NextOf(netMacros::CS_CMD_BIND_PHONE_AWARD_RES));
    }
}

// A packet whose head gives a length past the bound closes its connection as soon as the head is
// in, though the rest never comes (over WebSocket, though its message is not whole); the server goes
// on.
TEST_F(GameServerTest, APacketPastTheLengthBoundClosesItsConnectionBeforeItIsRead) {
    using Transport = GameServerStandIn::Transport;
    struct Case {
        Transport transport;
        uint32_t length;
        // Over WebSocket, the frame the packet's head starts.
        uint64_t frame;
    };
    const Case cases[] = {
        {Transport::Tcp, GameServerStandIn::kMaxPacketBytes, 0},
        {Transport::Tcp, 0xFFFFFFFFu, 0},
        {Transport::WebSocket, GameServerStandIn::kMaxPacketBytes, GameServerStandIn::kMaxPacketBytes},
        {Transport::WebSocket, 0xFFFFFFFFu, uint64_t{8} << 20},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(TransportName(c.transport)) + " " + std::to_string(c.length));
        transport = c.transport;
        Restart();
        LogInAnn();
        RawPeer peer(*server, c.transport);
        ASSERT_TRUE(peer.Open());
        ASSERT_TRUE(peer.Write(PacketHead(c.length), c.frame));
        EXPECT_TRUE(EndedWithin(*server, peer.Fd(), 2s));
        EXPECT_TRUE(std::find(server->Errors().begin(), server->Errors().end(), "bad length " + std::to_string(c.length)) !=
                    server->Errors().end());
        client->Send(netMacros::CS_CMD_BIND_PHONE_AWARD_REQ);
        EXPECT_TRUE(client->NextOf(netMacros::CS_CMD_BIND_PHONE_AWARD_RES));
    }
}

// A connection that sent a whole packet and then only the start of the next is closed once the
// time-out has passed since that packet began, over either transport.
TEST_F(GameServerTest, AConnectionThatStopsInTheMiddleOfAPacketIsClosed) {
    for (const auto kind : {GameServerStandIn::Transport::Tcp, GameServerStandIn::Transport::WebSocket}) {
        SCOPED_TRACE(TransportName(kind));
        transport = kind;
        packetTimeout = 300ms;
        Restart();
        LogInAnn();
        RawPeer peer(*server, kind);
        ASSERT_TRUE(peer.Open());
        // A heartbeat, whole, and the first bytes of another in the same write.
        std::vector<uint8_t> package(16, 0);
        ProtoBase::detail::StoreBig<uint16_t>(package.data() + 2, netMacros::CS_CMD_HEATBEAT_REQ);
        ProtoBase::detail::StoreBig<uint32_t>(package.data() + 4, static_cast<uint32_t>(package.size()));
        std::vector<uint8_t> bytes = server->FrameMini(package, 0);
        const size_t whole = bytes.size();
        bytes.insert(bytes.end(), bytes.begin(), bytes.begin() + 8);
        const size_t received = server->ReceivedCount();
        const auto start = std::chrono::steady_clock::now();
        ASSERT_TRUE(peer.Write(bytes));
        EXPECT_TRUE(EndedWithin(*server, peer.Fd(), 5s));
        EXPECT_GE(std::chrono::steady_clock::now() - start, packetTimeout);
        EXPECT_EQ(server->ReceivedCount(), received + 1) << whole;
        EXPECT_TRUE(LogHas(*server, "a connection left a packet unfinished for 300 ms; closed"));
        EXPECT_FALSE(client->Closed());
        client->Send(netMacros::CS_CMD_BIND_PHONE_AWARD_REQ);
        EXPECT_TRUE(client->NextOf(netMacros::CS_CMD_BIND_PHONE_AWARD_RES));
    }
}

// A peer that reads nothing while the server has more than the bound to send it is closed, and
// what waited for it goes: the server's memory does not grow with what it cannot send.
TEST_F(GameServerTest, APeerThatReadsNothingIsClosedPastTheUnsentBound) {
    LogInAnn();
    const int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    ASSERT_GE(fd, 0);
    const int small = 4096;
    ASSERT_EQ(::setsockopt(fd, SOL_SOCKET, SO_RCVBUF, &small, sizeof small), 0);
    sockaddr_in at{};
    at.sin_family = AF_INET;
    at.sin_port = htons(server->Port());
    at.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    ASSERT_EQ(::connect(fd, reinterpret_cast<const sockaddr*>(&at), sizeof at), 0);
    const size_t accepted = server->AcceptedCount();
    for (int i = 0; i < 2000 && server->AcceptedCount() == accepted; ++i) {
        server->Poll();
        std::this_thread::sleep_for(1ms);
    }
    ASSERT_EQ(server->AcceptedCount(), accepted + 1);
    const uint64_t heap = Testing::HeapInUse();
    constexpr size_t kChunk = size_t{1} << 20;
    // Once the connection is closed there is none to send to.
    size_t sent = 0;
    while (sent < 2 * GameServerStandIn::kUnsentBytesKept / kChunk && server->SendRaw(std::vector<uint8_t>(kChunk, 0x5A))) {
        ++sent;
        server->Poll();
    }
    // The sockets on both sides hold a few of the chunks.
    EXPECT_LE(sent, GameServerStandIn::kUnsentBytesKept / kChunk + 8);
    EXPECT_TRUE(EndedWithin(*server, fd, 5s));
    ::close(fd);
    EXPECT_TRUE(LogHas(*server, "bytes unread; closed"));
    EXPECT_LT(Testing::HeapInUse(), heap + (16u << 20));
    EXPECT_EQ(server->OpenConnectionCount(), 1u);
    client->Send(netMacros::CS_CMD_BIND_PHONE_AWARD_REQ);
    EXPECT_TRUE(client->NextOf(netMacros::CS_CMD_BIND_PHONE_AWARD_RES));
}
}  // namespace
}  // namespace StandIn
