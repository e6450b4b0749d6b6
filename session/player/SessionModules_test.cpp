/*
 * Drives the privilege, red-node and booty managers through the packages a server would send, and
 * checks the events, tips and cached data that result. The helpers build a package and push it
 * through the client, while answers to requests are handed straight to the handlers. Since
 * requests fail immediately, an outgoing one is observed by counting deliveries of its answer
 * command.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "session/SessionTestUtil.h"

namespace KyvGame::SessionTest {
namespace {

using Lines = std::vector<std::string>;
using net::netMacros;

class SessionModulesTest : public SessionFixture {
protected:
    void SetUp() override {
        SessionFixture::SetUp();
        events.ListenAll();
        // Requests pass the send gate and fail at once for want of a connection, which hands the answer
        // handlers InternalError: that is how these tests see a request go out.
        GameClient::Instance().SetStatus(GameClientStatus::StatusEnter);
    }
    // The status goes back before the base fixture is torn down, so later tests do not start with
    // an open send gate.
    void TearDown() override {
        GameClient::Instance().SetStatus(GameClientStatus::StatusInit);
        SessionFixture::TearDown();
    }
    // The tips other than the network-failure ones of the failed sends.
    Lines ServerTips() const {
        Lines out;
        for (const std::string& tip : tips) {
            // A tip passes if it starts with "id:21" or contains a space. "Error msg not in
            // textConf, id:21000001" passes by its spaces.
            if (tip.rfind("id:21", 0) == 0 || tip.find(' ') != std::string::npos) out.push_back(tip);
        }
        return out;
    }
    // Counts the deliveries of one answer command (a request that cannot go out reaches them at once).
    struct AnswerWatch : EventOwner {
        // Watches are locals of a test and their callback holds a reference to them, so each test
        // calls Unwatch before it ends.
        int calls = 0;
    };
    void Watch(int32_t cmd, AnswerWatch& watch) {
        GameClient::Instance().RegCmdHandle(cmd, CSMsgDelegate::Callable(&watch, [&watch](CSMsgResult, const net::CSPkg*) {
                                                ++watch.calls;
                                            }));
    }
    void Unwatch(int32_t cmd, AnswerWatch& watch) {
        // This lambda is not the one Watch registered; what the two delegates have in common is
        // the owner, &watch.
        GameClient::Instance().RmvCmdHandle(cmd, CSMsgDelegate::Callable(&watch, [](CSMsgResult, const net::CSPkg*) {}));
    }
    static void PushPrivileges(std::initializer_list<std::pair<uint8_t, float>> entries) {
        auto pkg = Pkg(netMacros::CS_CMD_NOTIFY_PRIVILEGE_DATA);
        auto* body = pkg->Body->NotifyPrivilegeData();
        for (auto [type, value] : entries) {
            // The type goes in at the current count and the next line advances it after writing
            // the value. Swapping the two lines would spread one entry over two slots.
            body->PrivilegeList[body->PrivilegeCnt].PrivilegeType = type;
            body->PrivilegeList[body->PrivilegeCnt++].Val = value;
        }
        Push(*pkg);
    }
    static void PushRedNodes(std::initializer_list<std::pair<int32_t, int32_t>> entries) {
        auto pkg = Pkg(netMacros::CS_CMD_NOTIFY_RED_NODE_DATA);
        auto* body = pkg->Body->NotifyRedNodeData();
        for (auto [type, param] : entries) {
            body->RedNodeList[static_cast<size_t>(body->RedNodeCount)].RedNodeType = type;
            body->RedNodeList[static_cast<size_t>(body->RedNodeCount++)].RedNodeParam = param;
        }
        Push(*pkg);
    }
    // Builds an answer without delivering it, so that a test can pass it to the handler itself. A
    // non-zero ret makes it a refusal.
    static std::unique_ptr<net::CSPkg> BootyAnswer(uint32_t bootyId, int32_t count, int32_t ret = 0) {
        auto pkg = Pkg(netMacros::CS_CMD_QUERY_BOOTY_CONFIG_RES);
        auto* res = pkg->Body->QueryBootyConfigRes();
        res->Result.Ret = ret;
        res->BootyID = bootyId;
        res->BootyAwardList.AwardItemCnt = count;
        return pkg;
    }

    EventLog events;
};

TEST_F(SessionModulesTest, PrivilegesArriveWholeAndAnswerTheirValues) {
    PrivilegeDataMgr& mgr = PrivilegeDataMgr::Instance();
    // Nothing has been pushed yet, so each privilege is missing. Type 17 has a configured lock tip
    // and type 5 has none.
    EXPECT_FALSE(mgr.HasPrivilege(17, true));
    EXPECT_EQ(tips, (Lines{"hero bag locked"}));
    EXPECT_FALSE(mgr.HasPrivilege(5, true)) << "no config: no tip";
    EXPECT_EQ(tips.size(), 1u);
    // The values cover the conversion's edges: 2.9 truncates to 2, while 1e10 exceeds the 32-bit
    // maximum of 4294967295 and is held at that maximum. The second entry for type 5 checks that
    // 9.0 does not displace 2.9.
    PushPrivileges({{17, 20.0f}, {5, 2.9f}, {6, -1.5f}, {7, std::nanf("")}, {8, 1e10f}, {5, 9.0f}});
    EXPECT_EQ(events.lines, (Lines{"Privilege"}));
    EXPECT_TRUE(mgr.HasPrivilege(17, true));
    // A held privilege adds no tip even though tips were asked for, so the count stays at 1.
    EXPECT_EQ(tips.size(), 1u);
    struct Case {
        int32_t type;
        uint32_t value;
    };
    // The first entry of a type counts (types compare as a byte: 261 is 5); negative and NaN values give 0.
    for (const Case& c : {Case{17, 20}, Case{5, 2}, Case{6, 0}, Case{7, 0}, Case{8, std::numeric_limits<uint32_t>::max()},
                          Case{9, 0}, Case{261, 2}}) {
        EXPECT_EQ(mgr.GetPrivilegeUIntVal(c.type), c.value) << c.type;
    }
    EXPECT_FLOAT_EQ(mgr.GetPrivilegeFloatVal(5), 2.9f);
    // The next push replaces the set.
    PushPrivileges({{5, 1.0f}});
    EXPECT_FALSE(mgr.HasPrivilege(17, false));
    PushPrivileges({});
    // An empty push is a valid set too: it drops type 5, which the push before it had granted.
    EXPECT_EQ(mgr.GetPrivilegeData(5), nullptr);
}

TEST_F(SessionModulesTest, RedNodePushesDriveTheServiceAndStarUpDots) {
    // The star-up flag is written to the current player and its event is raised only when there is
    // one, hence the login first.
    PlayerData& player = Login(4);
    std::vector<bool> service;
    RedNodeDataMgr::UpdateServiceRedDot = [&](bool show) { service.push_back(show); };
    PushRedNodes({});
    PushRedNodes({{1, 0}});
    PushRedNodes({{3, 5}, {3, 6}});
    // Each push yields a service line, then a star-up line. The empty push has neither type 1 nor
    // 3, giving 1 and 0; type 1 alone hides the service dot, giving 0 and 0; type 3 alone gives 1
    // and 1, as the push has replaced type 1.
    EXPECT_EQ(events.lines, (Lines{"Service:1", "StarUp:0", "Service:0", "StarUp:0", "Service:1", "StarUp:1"}));
    EXPECT_EQ(service, (std::vector<bool>{true, false, true}));
    EXPECT_TRUE(player.HaveStarUpHero);
    EXPECT_TRUE(RedNodeDataMgr::Instance().HaveRedNode(3));
    // Both entries have type 3, so they fold into a single record.
    EXPECT_EQ(RedNodeDataMgr::Instance().Count(), 1u);
}

TEST_F(SessionModulesTest, ClearingARedNodeRemovesItAtOnce) {
    AnswerWatch watch;
    Watch(netMacros::CS_CMD_CLEAR_RED_NODE_RES, watch);
    Lines updates;
    GameEvent::AddListener(ICommUI_Event::UpdateRedData(),
                           EventListener::Callable(&events, [&](net::RedNodeType type, int32_t param, bool isAdd) {
                               updates.push_back(std::to_string(static_cast<int32_t>(type)) + "," +
                                                 std::to_string(param) + (isAdd ? ",add" : ",remove"));
                           }));
    RedNodeDataMgr& mgr = RedNodeDataMgr::Instance();
    // No record of type 2 exists yet, so the call returns before building a package.
    mgr.ClearRedNodeReq(2);
    EXPECT_EQ(watch.calls, 0) << "nothing to clear, nothing sent";
    PushRedNodes({{2, 7}});
    mgr.ClearRedNodeReq(2);
    // The single delivery is the failed send reporting back. The record is gone all the same,
    // since removal does not wait for a good answer.
    EXPECT_EQ(watch.calls, 1);
    EXPECT_FALSE(mgr.HaveRedNode(2));
    // The parameter 7 still reaches the listener although the record was erased before the event.
    EXPECT_EQ(updates, (Lines{"2,7,remove"}));
    Unwatch(netMacros::CS_CMD_CLEAR_RED_NODE_RES, watch);
}

TEST_F(SessionModulesTest, RecordingTheServiceVisitHidesItsDot) {
    RedNodeDataMgr& mgr = RedNodeDataMgr::Instance();
    // This call makes the manager remember type 1, without which the accepted answer below would
    // not touch the service dot.
    mgr.RecordRedNodeReq(1, 0);
    // Drops whatever was logged so far, so the checks below see only the effect of the handmade
    // answers.
    events.lines.clear();
    auto answer = Pkg(netMacros::CS_CMD_RECORD_RED_NODE_RES);
    // A refusal ends the handler after its tip, so no service line may appear.
    answer->Body->RecordRedNodeRes()->Result.Ret = 21000001;
    mgr.RecordRedNodeRes(CSMsgResult::NoError, answer.get());
    EXPECT_TRUE(events.lines.empty());
    EXPECT_EQ(ServerTips(), (Lines{"Error msg not in textConf, id:21000001"}));
    answer->Body->RecordRedNodeRes()->Result.Ret = 0;
    mgr.RecordRedNodeRes(CSMsgResult::NoError, answer.get());
    EXPECT_EQ(events.lines, (Lines{"Service:0"}));
    EXPECT_FALSE(mgr.HaveRedNode(1)) << "the map changes only by pushes";
}

TEST_F(SessionModulesTest, AwardNotifications) {
    auto notify = [](uint32_t type, int32_t count) {
        auto pkg = Pkg(netMacros::CS_CMD_BOOTY_NOTIFY_RES);
        pkg->Body->BootyNotifyRes()->GetBootyType = type;
        pkg->Body->BootyNotifyRes()->BootyList.AwardItemCnt = count;
        Push(*pkg);
    };
    // Type 2 raises no reward event; its list of 3 is stored and a flag is set for the level-up UI
    // to pick up later.
    notify(2, 3);
    notify(1, 0);
    EXPECT_TRUE(events.lines.empty()) << "level-up awards wait; empty lists show nothing";
    EXPECT_TRUE(BoxNetMgr::Instance().isNeedShowLevelUpUI);
    EXPECT_EQ(BoxNetMgr::Instance().LvUpBootyList().AwardItemCnt, 3);
    notify(1, 2);
    notify(3, 1);
    // Only the two non-empty lists of types 1 and 3 raise an event; the earlier type 1 list with
    // count 0 leaves no line.
    EXPECT_EQ(events.lines, (Lines{"Reward:2", "Reward:1"}));
}

TEST_F(SessionModulesTest, BootyListsAreCachedUntilTheServerSaysOtherwise) {
    BoxNetMgr& box = BoxNetMgr::Instance();
    AnswerWatch watch;
    Watch(netMacros::CS_CMD_QUERY_BOOTY_CONFIG_RES, watch);
    // Id 0 stands for no list: the lookup gives null and sends no query.
    EXPECT_EQ(box.GetBootyListByBootyID(0), nullptr);
    EXPECT_EQ(watch.calls, 0);
    EXPECT_EQ(box.GetBootyListByBootyID(600), nullptr);
    EXPECT_EQ(watch.calls, 1) << "a query went out";
    EXPECT_EQ(box.GetBootyListByBootyID(600), nullptr);
    EXPECT_EQ(watch.calls, 2) << "each call before the answer asks again";
    box.HandleQueryBootyCfgRes(CSMsgResult::NoError, BootyAnswer(600, 2).get());
    // Holding the shared pointer across the next answers lets the test tell an update in place
    // from a replaced object, which would leave this one at 2.
    std::shared_ptr<net::CSBootyAwardList> held = box.GetBootyListByBootyID(600);
    ASSERT_NE(held, nullptr);
    EXPECT_EQ(held->AwardItemCnt, 2);
    // A later answer lands in the same list object.
    box.HandleQueryBootyCfgRes(CSMsgResult::NoError, BootyAnswer(600, 4).get());
    EXPECT_EQ(held->AwardItemCnt, 4);
    // A refusal is a tip and changes nothing.
    box.HandleQueryBootyCfgRes(CSMsgResult::NoError, BootyAnswer(600, 1, 21000002).get());
    EXPECT_EQ(held->AwardItemCnt, 4);
    EXPECT_EQ(ServerTips(), (Lines{"Error msg not in textConf, id:21000002"}));
    // Two accepted answers, two events; the refusal between them and this check raised none.
    EXPECT_EQ(std::count(events.lines.begin(), events.lines.end(), "BootyList"), 2);
    watch.calls = 0;
    // The update notice empties the cache, so the next lookup gives null again and sends a fresh
    // query.
    Push(*Pkg(netMacros::CS_CMD_NOTIFY_BOOTY_UPDATE));
    EXPECT_EQ(box.GetBootyListByBootyID(600), nullptr);
    EXPECT_EQ(watch.calls, 1);
    Unwatch(netMacros::CS_CMD_QUERY_BOOTY_CONFIG_RES, watch);
}

}  // namespace
}  // namespace KyvGame::SessionTest
