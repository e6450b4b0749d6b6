// The friend lists as the answers fill them: order, merges, applications, the block list, the stamina
// counts and dots, the offline texts, the config values, and the data centre's logout.
#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "core/app/GameApp.h"
#include "features/social/SocialModules.h"
#include "features/social/SocialTestUtil.h"
#include "features/social/friends/FriendNetMsgMgr.h"
#include "net/game/FailingSends.h"
#include "session/datacenter/DataCenterRegistry.h"
#include "session/datacenter/DataCenterSys.h"
#include "session/player/PlayerData.h"

namespace KyvGame::SocialTest {
namespace {

// The tests read the fixture's records: heard counts raised events by name, and shownTips holds
// the tips.
class FriendMgrTest : public SocialFixture {};

TEST_F(FriendMgrTest, FriendsAreOrderedOnlineThenStrongerThenHigher) {
    // A row is role, name, online, power and level. 3 and 2 are online and ordered by power; 1 and
    // 4 tie at 500, so level 20 puts 4 before 1.
    Friends().UpdateFriendData(*FriendList({{1, "a", false, 500, 9}, {2, "b", true, 100, 5}, {3, "c", true, 300, 1}, {4, "d", false, 500, 20}}));
    EXPECT_EQ(Roles(Friends().GetFriendListData()), (std::vector<uint64_t>{3, 2, 4, 1}));
    EXPECT_TRUE(Friends().IsFriend(4));
    EXPECT_FALSE(Friends().IsFriend(9));
}

TEST_F(FriendMgrTest, APartialAnswerReplacesAKnownFriendAndAddsANewOne) {
    Friends().UpdateFriendData(*FriendList({{1, "a", true, 500}, {2, "b", true, 100}}));
    // Holding the pointer keeps the old object alive, so its address cannot be reused and the
    // inequality below proves a new contact.
    const ContactsPtr before = Friends().GetFriendListData()[1];
    // The 0 makes the answer partial; 3 and 4 are the day's sent and collected totals. Friend 1 is
    // not in it and must survive, between 2 with power 900 and the offline 5.
    Friends().UpdateFriendData(*FriendList({{2, "b2", true, 900}, {5, "e", false, 1}}, 0, 3, 4));
    const ContactsList& list = Friends().GetFriendListData();
    EXPECT_EQ(Roles(list), (std::vector<uint64_t>{2, 1, 5}));
    EXPECT_EQ(list[0]->roleName, "b2");
    EXPECT_NE(list[0], before);  // the new contact object, not the old one changed
    EXPECT_EQ(Friends().todaySendCount(), 3u);
    EXPECT_EQ(Friends().todayGetLitiVal(), 4u);
}

TEST_F(FriendMgrTest, ApplicationsKeepArrivalOrderAndARepeatMovesToTheEnd) {
    Friends().UpdateFriendApplyList(*ApplyList({{1}, {2}, {3}}));
    // The list held 1, 2, 3; the repeat is taken from the front and added behind 3.
    Friends().UpdateFriendApplyList(*ApplyList({{1}}));
    EXPECT_EQ(Roles(Friends().GetFriendApplyData()), (std::vector<uint64_t>{2, 3, 1}));
    EXPECT_TRUE(Friends().CheckApplyRedNode());
    Friends().DelFriendApplyList(3);
    EXPECT_EQ(Roles(Friends().GetFriendApplyData()), (std::vector<uint64_t>{2, 1}));
    Friends().DelFriendApplyList(0);
    EXPECT_TRUE(Friends().GetFriendApplyData().empty());
    EXPECT_FALSE(Friends().CheckApplyRedNode());
}

TEST_F(FriendMgrTest, TheRecommendedListLeavesThePlayerOut) {
    net::CSFriendRecommendRes res;
    res.PlayerCnt = 3;
    FillWho({7}, res.RecommendFriendList[0]);
    // The player's own row sits in the middle, so the test covers both the skip and the loop going
    // on after it.
    FillWho({Player().roleid}, res.RecommendFriendList[1]);
    FillWho({8}, res.RecommendFriendList[2]);
    Friends().UpdateFriendReCommend(res);
    EXPECT_EQ(Roles(Friends().GetFindData()), (std::vector<uint64_t>{7, 8}));
    EXPECT_EQ(heard["UpdateRecommonFriend"], 1);
}

TEST_F(FriendMgrTest, ABlockListRemovesEachBlockedFriend) {
    Friends().UpdateFriendData(*FriendList({{1}, {2}, {3}}));
    // Filling the friends raised an event of its own, which must not count towards the three
    // expected below.
    heard.clear();
    net::CSQueryBlackListDataRes res;
    res.BlackListCnt = 3;
    FillWho({1}, res.BlackList[0]);
    FillWho({3}, res.BlackList[1]);
    // Role 9 is blocked without being a friend: he joins the block list, but removes nothing and
    // adds no friend event.
    FillWho({9}, res.BlackList[2]);
    Friends().UpdateFriendBlackList(res);
    EXPECT_EQ(Roles(Friends().GetFriendListData()), (std::vector<uint64_t>{2}));
    EXPECT_EQ(Roles(Friends().GetFriendBlackData()), (std::vector<uint64_t>{1, 3, 9}));
    EXPECT_TRUE(Friends().IsInBlackList(9));
    // Once per removed friend and once at the end.
    EXPECT_EQ(heard["UpdateFriendData"], 3);
    // The first call returns the name of the removed row; the second finds nobody and returns an
    // empty string.
    EXPECT_EQ(Friends().DelFriendData(2), "Other");
    EXPECT_EQ(Friends().DelFriendData(2), "");
}

TEST_F(FriendMgrTest, StaminaCountsAndTheGiftDot) {
    // The sample limits: 20 gifts a day to collect, 5 stamina each, 2 gifts per friend (2.5 cut).
    EXPECT_EQ(FriendCfgMgr::Instance().GetMaxSendTiLiCnt(), 2u);
    EXPECT_EQ(FriendCfgMgr::Instance().GetMaxGetTiLi(), 20u);
    EXPECT_EQ(FriendCfgMgr::Instance().GetSendTiLiVal(), 5u);
    EXPECT_EQ(FriendCfgMgr::Instance().GetBlackMaxLimitCnt(), 0u);  // no row
    struct Case {
        // The day's total, which CanReceiveTiLiCnt takes from the limit of 20: 19 leaves (1 * 5) /
        // 5 = 1.
        uint16_t collectedToday;
        // A gift is role, received count and collected count.
        std::vector<Gift> gifts;
        uint32_t canReceive;
        bool dot;
    };
    const Case cases[] = {
        {0, {{1, 1, 0}}, 20, true},
        {19, {{1, 1, 0}}, 1, true},
        {20, {{1, 1, 0}}, 0, false},   // the day's limit reached
        {25, {{1, 1, 0}}, 0, false},   // past it: no wrap-around
        {0, {{1, 1, 1}}, 20, false},   // already collected
        {0, {{1, 0, 0}}, 20, false},   // nothing sent
    };
    for (const Case& c : cases) {
        // The friend answer sets the day's total, from which the receive count and the dot are
        // worked out below.
        Friends().UpdateFriendData(*FriendList({{1}}, 1, 0, c.collectedToday));
        Friends().UpdateFriendTiLiList(*TiLiList(c.gifts));
        EXPECT_EQ(Friends().CanReceiveTiLiCnt(), c.canReceive) << c.collectedToday;
        EXPECT_EQ(Friends().CheckTiLiRedNode(), c.dot) << c.collectedToday;
        EXPECT_EQ(Friends().CheckFriendRedNode(), c.dot);
    }
}

TEST_F(FriendMgrTest, AStaminaAnswerUpdatesAHeldContactInPlace) {
    Friends().UpdateFriendTiLiList(*TiLiList({{1, 0, 0}, {2, 1, 0}}));
    const ContactsPtr held = Friends().GetFriendTiLiDataByRoleId(2);
    ASSERT_NE(held, nullptr);
    // Set by hand through the shared pointer, to show whether CopyData puts the held value back
    // after its assignment.
    held->GuanZhiID = 6;
    // The 0 makes this answer partial. A full one would clear the list first, and role 2 would get
    // a new object.
    Friends().UpdateFriendTiLiList(*TiLiList({{2, 1, 1}}, 0));
    EXPECT_EQ(Friends().GetFriendTiLiDataByRoleId(2), held);
    EXPECT_EQ(held->GetCnt, 1);
    EXPECT_EQ(held->GuanZhiID, 6u);  // kept
    EXPECT_EQ(Friends().GetFriendTiLiData().size(), 2u);
    EXPECT_EQ(Friends().GetFriendTiLiDataByRoleId(9), nullptr);
}

TEST_F(FriendMgrTest, OfflineTexts) {
    struct Case {
        int64_t ago;
        int32_t text;
        int64_t arg;
    };
    // The cases sit on the edges of the ranges: 600 still has a text without a number, 601 gives
    // 601 / 60 = 10, 86400 gives 24 hours and 864001 passes the last day text. An argument of -1
    // marks a text without a number.
    const Case cases[] = {{-5, 20010049, -1}, {600, 20060001, -1}, {601, 20060002, 10}, {3600, 20060002, 60},
                          {86400, 20060005, 24}, {864000, 20060004, 10}, {864001, 20190023, -1}};
    for (const Case& c : cases) {
        const std::string want = c.arg < 0 ? Text(c.text) : TextConfigMgr::Instance().GetText(c.text, c.arg);
        EXPECT_EQ(FriendMgr::DisplayOffLineTime(static_cast<uint32_t>(kNow - c.ago)), want) << c.ago;
    }
}

TEST_F(FriendMgrTest, ReportReasonsAreTheTablesOwnListSortedInPlace) {
    const ResRowList<ResDef::ReportConfig>& first = FriendCfgMgr::Instance().GetReportConfigs();
    std::vector<uint32_t> ids;
    for (const auto& r : first) ids.push_back(r->ReportID);
    // The file holds 3, 1, 2; equal sorts keep their order.
    EXPECT_EQ(ids, (std::vector<uint32_t>{1, 3, 2}));
    // Comparing addresses shows that the second call returned the same list and not a sorted copy.
    EXPECT_EQ(&FriendCfgMgr::Instance().GetReportConfigs(), &first);
}

TEST_F(FriendMgrTest, ThePlayerDetailOpensForOthersOnly) {
    std::vector<uint64_t> asked;
    GameEvent::AddListener(IChatUI_Event::ShowPlayerDetail(),
                           EventListener::Callable(this, [&asked](uint64_t role, const std::string&) { asked.push_back(role); }));
    ContactsData other;
    other.roleId = 7;
    ContactsData self;
    self.roleId = Player().roleid;
    FriendMgr::ShowPlayerDetail(&other);
    FriendMgr::ShowPlayerDetail(&self);
    // Neither the player himself nor a null contact may raise the event, so role 7 stays alone in
    // the list.
    FriendMgr::ShowPlayerDetail(nullptr);
    EXPECT_EQ(asked, (std::vector<uint64_t>{7}));
}

// The role logout as the data centre runs it: every list and counter of the first role is read back
// through its own query.
TEST_F(FriendMgrTest, TheDataCentresLogoutLeavesNothingOfTheFirstRole) {
    DataCenterRegistry registry;
    SocialModules::Register(registry);
    DataCenterSys centre(registry);
    ASSERT_TRUE(centre.OnInit());
    GameApp::Instance().AddLogicSys(FriendMgr::Instance());
    GameApp::Instance().AddLogicSys(PlayerRankDataMgr::Instance());
    auto role = std::make_unique<PlayerData>();
    role->roleid = 4242;
    centre.SetCurPlayerData(std::move(role));
    // One store to check: fill puts something in, and holds tells whether it can still be read
    // back.
    struct Row {
        const char* store;
        std::function<void()> fill;
        std::function<bool()> holds;
    };
    // The counters row fills nothing itself, because the friends row before it sends totals of 2
    // and 3.
    const std::vector<Row> rows = {
        {"friends", [] { Friends().UpdateFriendData(*FriendList({{1}}, 1, 2, 3)); }, [] { return Friends().IsFriend(1); }},
        {"counters", [] {}, [] { return Friends().todaySendCount() != 0 || Friends().todayGetLitiVal() != 0; }},
        {"applications", [] { Friends().UpdateFriendApplyList(*ApplyList({{2}})); }, [] { return Friends().CheckApplyRedNode(); }},
        {"stamina", [] { Friends().UpdateFriendTiLiList(*TiLiList({{1, 1, 0}})); }, [] { return Friends().GetFriendTiLiDataByRoleId(1) != nullptr; }},
        {"block list", [] {
             net::CSQueryBlackListDataRes res;
             res.BlackListCnt = 1;
             // The role blocked must not be 1: blocked friends are removed, and the friends row
             // still looks for role 1.
             FillWho({3}, res.BlackList[0]);
             Friends().UpdateFriendBlackList(res);
         }, [] { return Friends().IsBlack(3); }},
        {"mail", [] {
             auto pkg = ShopFixture::Pkg(net::netMacros::CS_CMD_MAIL_QUERY_LIST_RES);
             pkg->Body->MailQueryListRes()->MailCount = 1;
             FillHeader({11, kNow}, pkg->Body->MailQueryListRes()->MailListData[0]);
             Mail().OnQueryMailList(CSMsgResult::NoError, pkg.get());
         }, [] { return Mail().GetUnReadMailCnt() != 0 || Mail().LatestMailTime() != 0; }},
        {"ranking", [] {
             // Large: on the heap, not the test's stack.
             auto res = std::make_unique<net::CSGetPlayerRankRes>();
             res->RankTypeID = 202;
             PlayerRankDataMgr::Instance().UpdataSelfInfo(*res);
         }, [] { return PlayerRankDataMgr::Instance().CheckIsHandResByType(net::CSRankIDCommonList::RANKID_FIGHT_VAL); }},
    };
    for (const Row& r : rows) r.fill();
    // Checked before the logout as well, so that an empty store afterwards shows it was emptied
    // and not merely never filled.
    for (const Row& r : rows) EXPECT_TRUE(r.holds()) << r.store;
    centre.CleanClientData();
    for (const Row& r : rows) EXPECT_FALSE(r.holds()) << r.store;
}

TEST_F(FriendMgrTest, AListOrDeletionRequestAwaitsNothingSoOneThatCannotBeSentShowsNoTip) {
    FriendNetMsgMgr& net = FriendNetMsgMgr::Instance();
    // These six requests go out through SendPush, which names no handler for an answer.
    const std::function<void()> sends[] = {
        [&] { net.FriendDataReq(); },      [&] { net.FriendApplyListReq(); }, [&] { net.FriendBlackListReq(); },
        [&] { net.FriendTiLiListReq(); },  [&] { net.FriendReCommendReq(); }, [&] { net.FriendDelReq(7); },
    };
    net.Init();
    {
        // Sends fail while this object lives; the inner block ends that before the checks.
        const FailingSends failing;
        for (const auto& send : sends) send();
    }
    // The streamed message is evaluated only when the check fails, so front() is not called on an
    // empty list.
    EXPECT_TRUE(shownTips.empty()) << shownTips.front();
    EXPECT_EQ(heard["FriendDelSuccess"], 0);
}

}  // namespace
}  // namespace KyvGame::SocialTest
