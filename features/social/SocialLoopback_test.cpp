// Friends, mail and rankings over loopback: the client's windows and a second role on a bare
// connection share one stand-in world. Presses go out with the windows' fields, the answers land in
// the data modules and the windows' texts, and refusals show their tip and change nothing.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>

#include "core/events/EventOwner.h"
#include "core/events/GameEvent.h"
#include "core/text/TextConfigMgr.h"
#include "engine/SceneObject.h"
#include "features/social/SocialTestUtil.h"
#include "features/social/friends/FriendNetMsgMgr.h"
#include "features/social/friends/FriendWindows.h"
#include "features/social/mail/MailWindows.h"
#include "features/social/ranking/RankWindows.h"
#include "features/social/team/TeamSys.h"
#include "battle_client/session/BattleSys.h"
#include "core/events/schema/UIEventsHToZ.h"
#include "engine/Application.h"
#include "features/main/MainLevelPage.h"
#include "features/profile/widgets/PlayerHeadItem.h"
#include "protocol/package/CSPkg.h"
#include "protocol/schema/Constants.h"
#include "protocol/schema/catalogue.h"
#include "testing/client/ClientLoopback.h"
#include "testing/gameserver/GameServerStandIn.h"
#include "testing/gameserver/PlayerModel.h"
#include "testing/gameserver/WireClient.h"

namespace KyvGame::SocialTest {
namespace {

using net::netMacros;
using StandIn::GameServerStandIn;

constexpr uint32_t kSocialUinB = 20502;
constexpr uint64_t kBee = 5001;

// The player "Tester" (role 4242) at level 3 on the main screen and the other role "Bee" at level 7
// in the same world on a bare connection, so the ranking has an order.
class SocialLoopbackTest : public Testing::ClientLoopbackFixture, public EventOwner {
protected:
    void SetUpClient() override {
        GameServerStandIn::Role self = ReturningRole(3);
        self.roleId = 4242;
        self.name = "Tester";
        ASSERT_TRUE(LogInReturningRole(self)) << log().Text();
        RecordRewardPopups();
        RecordTips();
        GameEvent::AddListener(IFriendUI_Event::UpdateSearchData(),
                               EventListener::Callable(this, [this](const std::shared_ptr<FriendSearchResultData>&) { ++heard["UpdateSearchData"]; }));
        GameEvent::AddListener(IMailUI_Event::GetReward(), EventListener::Callable(this, [this](uint64_t) { ++heard["GetReward"]; }));
        GameServerStandIn::Role bee = ReturningRole(7);
        bee.roleId = kBee;
        bee.name = "Bee";
        other = LogInOther(kSocialUinB, bee);
        ASSERT_NE(other, nullptr);
    }
    void TearDownClient() override { other.reset(); }
    static uint32_t SelfUin() { return ReturningAccount().uin; }
    static std::string Text(int32_t id) { return TextConfigMgr::Instance().GetText(id); }
    static FriendMgr& Friends() { return FriendMgr::Instance(); }
    static MailDataMgr& Mail() { return MailDataMgr::Instance(); }
    FriendUI* OpenFriends() {
        GameEvent::Get<IFriendUI>()->ShowFriendUI(FriendUITabType::Apply);
        Until([] { return Window<FriendUI>() != nullptr; });
        return Window<FriendUI>();
    }
    template <class PageT>
    PageT* ShowTab(FriendUI* ui, FriendUITabType tab) {
        ui->Pages()->SwichPage(static_cast<int>(tab));
        Until([ui] { return ui->Pages()->GetChildPage<PageT>() != nullptr; });
        return ui->Pages()->GetChildPage<PageT>();
    }

    std::unique_ptr<StandIn::WireClient> other;
    std::map<std::string, int> heard;
};

TEST_F(SocialLoopbackTest, AFriendRequestIsAcceptedBetweenTwoClients) {
    FriendUI* ui = OpenFriends();
    ASSERT_NE(ui, nullptr);
    EXPECT_EQ(ui->Pages()->GetCurShowType(), static_cast<int>(FriendUITabType::Friend));  // the tab asked for is not used
    FriendListPage* list = ui->Pages()->GetChildPage<FriendListPage>();
    ASSERT_NE(list, nullptr);
    EXPECT_TRUE(Shown(list->m_goNoInfo.get()));

    // An empty application list: accept-all shows its tip and sends nothing.
    FriendApplyPage* apply = ShowTab<FriendApplyPage>(ui, FriendUITabType::Apply);
    ASSERT_NE(apply, nullptr);
    Press(apply->m_btnAcceptAll.get());
    EXPECT_EQ(shownTips.back(), Text(20190032));
    EXPECT_EQ(Requests(netMacros::CS_CMD_FRIEND_APPLY_PROC_REQ), 0u);

    // The other role applies: the application reaches the page with his name.
    other->Send(netMacros::CS_CMD_FRIEND_APPLY_REQ, [](net::CSPkgBody& body) { body.FriendApplyReq()->ApplyRoleID = 4242; });
    ASSERT_TRUE(Until([apply] { return apply->Rows().size() == 1; }));
    EXPECT_TRUE(HasText(apply->gameObject(), "Bee"));
    EXPECT_TRUE(Friends().CheckApplyRedNode());

    // Accepting sends the applicant with "pass"; the answer's tip shows, the application leaves and
    // both roles have each other as friends.
    Press(apply->Rows()[0]->m_btnYes.get());
    ASSERT_TRUE(Until([] { return Friends().IsFriend(kBee); }));
    auto sent = Request(netMacros::CS_CMD_FRIEND_APPLY_PROC_REQ, 0);
    ASSERT_NE(sent, nullptr);
    EXPECT_EQ(sent->Body->FriendApplyProcReq()->RoleID, kBee);
    EXPECT_EQ(sent->Body->FriendApplyProcReq()->Proc, static_cast<uint8_t>(net::ApplyProcEnum::APPLY_PROC_PASS));
    EXPECT_TRUE(TipShown(Text(20190034)));
    EXPECT_TRUE(Friends().GetFriendApplyData().empty());
    auto theirs = other->NextOf(netMacros::CS_CMD_FRIEND_DATA_RES);
    ASSERT_TRUE(theirs.has_value());
    ASSERT_EQ(theirs->body->FriendDataRes()->FriendCnt, 1);
    EXPECT_EQ(theirs->body->FriendDataRes()->FriendData[0].RoleBaseData.RoleName, "Tester");
    ShowTab<FriendListPage>(ui, FriendUITabType::Friend);
    ASSERT_TRUE(Until([list] { return list->Rows().size() == 1; }));
    EXPECT_TRUE(HasText(list->gameObject(), "Bee"));
    EXPECT_FALSE(Shown(list->m_goNoInfo.get()));
}

TEST_F(SocialLoopbackTest, ASearchFindsAPlayerAndAnUnknownNameShowsTheServersRefusal) {
    FriendUI* ui = OpenFriends();
    ASSERT_NE(ui, nullptr);
    FriendAddPage* add = ShowTab<FriendAddPage>(ui, FriendUITabType::Add);
    ASSERT_NE(add, nullptr);
    // The recommended players come with the page: the other role, not the player himself.
    ASSERT_TRUE(Until([add] { return add->Rows().size() == 1; }));
    EXPECT_TRUE(HasText(add->gameObject(), "Bee"));

    // An empty search sends nothing; an unknown name shows the refusal and no search result.
    Press(add->m_btnSearch.get());
    EXPECT_EQ(Requests(netMacros::CS_CMD_FRIEND_SEARCH_REQ), 0u);
    add->m_inputID->SetText("Nobody");
    Press(add->m_btnSearch.get());
    ASSERT_TRUE(Until([this] { return !shownTips.empty() && shownTips.back() == Text(20190010); }));
    EXPECT_EQ(heard["UpdateSearchData"], 0);
    EXPECT_EQ(Request(netMacros::CS_CMD_FRIEND_SEARCH_REQ, 0)->Body->FriendSearchReq()->Name, "Nobody");

    // A found player replaces the rows; adding him marks the row at once and sends his id.
    add->m_inputID->SetText("Bee");
    Press(add->m_btnSearch.get());
    ASSERT_TRUE(Until([this] { return heard["UpdateSearchData"] == 1; }));
    ASSERT_EQ(add->Rows().size(), 1u);
    FriendAddItem* row = add->Rows()[0];
    Press(row->m_btnAdd.get());
    EXPECT_TRUE(Shown(row->m_goAdded.get()));
    EXPECT_FALSE(Shown(row->m_btnAdd.get()));
    ASSERT_TRUE(Until([this] { return TipShown(Text(20190012)); }));
    EXPECT_EQ(Request(netMacros::CS_CMD_FRIEND_APPLY_REQ, 0)->Body->FriendApplyReq()->ApplyRoleID, kBee);
    auto toThem = other->NextOf(netMacros::CS_CMD_FRIEND_APPLY_LIST_RES);
    ASSERT_TRUE(toThem.has_value());
    EXPECT_EQ(toThem->body->FriendApplyListRes()->ApplyList[0].RoleBaseData.RoleName, "Tester");

    // Applying again before he answered is refused as an application already waiting for him.
    FriendNetMsgMgr::Instance().FriendAddReq(kBee);
    ASSERT_TRUE(Until([this] { return TipShown(Text(20190013)); }));
    EXPECT_EQ(Request(netMacros::CS_CMD_FRIEND_APPLY_REQ, 1)->Body->FriendApplyReq()->ApplyRoleID, kBee);
    EXPECT_FALSE(other->NextOf(netMacros::CS_CMD_FRIEND_APPLY_LIST_RES, std::chrono::milliseconds(200)).has_value());
}

TEST_F(SocialLoopbackTest, AMailAttachmentIsClaimedOnce) {
    Mgr().ShowWindowAsync<MailUI>(nullptr, false, false);
    ASSERT_TRUE(Until([] { return Window<MailUI>() != nullptr && Window<MailUI>()->Pane().m_mailDetail != nullptr; }));
    MailUI* ui = Window<MailUI>();
    EXPECT_EQ(Request(netMacros::CS_CMD_MAIL_QUERY_LIST_REQ, 0)->Body->MailQueryListReq()->LatestTime, 0u);
    ASSERT_EQ(ui->Rows().size(), 2u);
    EXPECT_TRUE(HasText(ui->gameObject(), "欢迎"));
    // The newest mail shows first: the gift, with its gold and the receive button.
    EXPECT_EQ(ui->SelectMailId(), 9002u);
    EXPECT_TRUE(HasText(ui->m_rectMailDetialRoot->sceneObject(), "一些起步用的金币。"));
    EXPECT_TRUE(Shown(ui->Pane().m_goReward.get()));
    EXPECT_EQ(ui->m_textNum->text(), G::R(21042768, 2, 100));

    Press(ui->Pane().m_btnReceive.get());
    ASSERT_TRUE(Until([this] { return heard["GetReward"] == 1; }));
    EXPECT_EQ(Request(netMacros::CS_CMD_MAIL_GET_ATTACH_REQ, 0)->Body->MailGetAttachReq()->MailID, 9002u);
    EXPECT_EQ(Mail().GetMailList()[0]->AttachFetched, 1);
    EXPECT_FALSE(Shown(ui->Pane().m_btnReceive.get()));
    EXPECT_TRUE(rewardCounts.empty());  // a single claim opens no reward popup

    // Nothing left to claim: receive-all shows its tip and sends nothing; a second claim is refused.
    Press(ui->m_btnReceiveAll.get());
    EXPECT_EQ(shownTips.back(), G::R(21042651));
    EXPECT_EQ(Requests(netMacros::CS_CMD_MAIL_GET_ALL_ATTACH_REQ), 0u);
    Mail().FetchMailAttach(9002);
    ASSERT_TRUE(Until([this] { return !shownTips.empty() && shownTips.back() == Text(20210006); }));
    EXPECT_EQ(heard["GetReward"], 1);
}

TEST_F(SocialLoopbackTest, ARankingPageIsRead) {
    GameEvent::Get<IPlayerRankUI>()->ShowPlayerRankUI(net::CSRankIDCommonList::RANKID_LEVEL, net::CSRankIDCommonList::RANKID_LEVEL, false, true);
    ASSERT_TRUE(Until([] { return PlayerRankDataMgr::Instance().CheckIsHandResByType(net::CSRankIDCommonList::RANKID_LEVEL); }));
    PlayerRankUI* ui = Window<PlayerRankUI>();
    ASSERT_NE(ui, nullptr);
    auto req = Request(netMacros::CS_CMD_GET_PLAYER_RANK_REQ, 0);
    ASSERT_NE(req, nullptr);
    EXPECT_EQ(req->Body->GetPlayerRankReq()->RankTypeID, 204);
    EXPECT_EQ(req->Body->GetPlayerRankReq()->TopCnt, 10);
    EXPECT_EQ(req->Body->GetPlayerRankReq()->IsCross, 0);
    ASSERT_TRUE(Until([ui] { return ui->TopItems().size() == 3; }));
    // The middle place is rank 1, the higher level; the own row names the player's place.
    EXPECT_TRUE(HasText(ui->TopItems()[1]->gameObject(), "Bee"));
    EXPECT_TRUE(HasText(ui->TopItems()[0]->gameObject(), "Tester"));
    EXPECT_TRUE(HasText(ui->TopItems()[1]->gameObject(), "7级"));
    ASSERT_NE(ui->SelfItem(), nullptr);
    EXPECT_EQ(ui->SelfItem()->m_textRankNum->text(), "2");
    // Two players fill no list row; the trailing empty row falls on the podium.
    EXPECT_TRUE(ui->Page()->Rows().empty());
    // Raised again after the answer, the window asks for nothing more.
    GameEvent::Get<IPlayerRankUI>()->ShowPlayerRankUI(net::CSRankIDCommonList::RANKID_LEVEL, net::CSRankIDCommonList::RANKID_LEVEL, false, true);
    for (int i = 0; i < 5; ++i) AdvanceReal(0.1);
    EXPECT_EQ(Requests(netMacros::CS_CMD_GET_PLAYER_RANK_REQ), 1u);
}

// The head widget's own button lies over the row's and takes the tap: another player's head asks for his
// detail; the player's own head, on the podium or in the own row, shows the own-head tip and asks nothing.
TEST_F(SocialLoopbackTest, ATapOnARankedHeadAsksForThatPlayersDetailAndTheOwnHeadShowsTheTip) {
    GameEvent::Get<IPlayerRankUI>()->ShowPlayerRankUI(net::CSRankIDCommonList::RANKID_LEVEL, net::CSRankIDCommonList::RANKID_LEVEL, false, true);
    ASSERT_TRUE(Until([] { return PlayerRankDataMgr::Instance().CheckIsHandResByType(net::CSRankIDCommonList::RANKID_LEVEL); }));
    PlayerRankUI* ui = Window<PlayerRankUI>();
    ASSERT_NE(ui, nullptr);
    ASSERT_TRUE(Until([ui] { return ui->TopItems().size() == 3 && ui->SelfItem() != nullptr; }));
    const auto headOf = [](RankUIItem* row) -> PlayerHeadItem* {
        for (size_t i = 0; i < row->ChildCount(); ++i) {
            auto* head = dynamic_cast<PlayerHeadItem*>(row->ChildAt(i));
            if (head && head->transform()->parent() == row->m_tfPlayerIcon.get()) return head;
        }
        return nullptr;
    };
    PlayerHeadItem* bee = headOf(ui->TopItems()[1]);
    ASSERT_NE(bee, nullptr);
    EXPECT_EQ(bee, ui->TopItems()[1]->PlayerHead());
    const size_t asked = Requests(netMacros::CS_CMD_ROLE_DETAIL_REQ);
    Press(bee->m_btnClickIcon.get());
    ASSERT_TRUE(Until([asked, this] { return Requests(netMacros::CS_CMD_ROLE_DETAIL_REQ) > asked; }));
    EXPECT_EQ(LastRequest(netMacros::CS_CMD_ROLE_DETAIL_REQ)->Body->RoleDetailReq()->RoleID, kBee);
    for (RankUIItem* own : {static_cast<RankUIItem*>(ui->TopItems()[0]), ui->SelfItem()}) {
        PlayerHeadItem* head = headOf(own);
        ASSERT_NE(head, nullptr);
        shownTips.clear();
        Press(head->m_btnClickIcon.get());
        ASSERT_TRUE(Until([this] { return !shownTips.empty(); }));
        EXPECT_EQ(shownTips.back(), Text(21042772));
    }
    for (int i = 0; i < 5; ++i) AdvanceReal(0.1);
    EXPECT_EQ(Requests(netMacros::CS_CMD_ROLE_DETAIL_REQ), asked + 1) << "no detail of the player himself";
}

TEST_F(SocialLoopbackTest, AChapterRankingNamesEachRolesFurthestMainStoryStage) {
    // Bee reached chapter 1's second stage, lost on its third; the tower floor is no story progress.
    ASSERT_TRUE(game->UpdatePlayer(kSocialUinB, [](StandIn::PlayerModel& p) {
        p.stages[10101].passCount = 1;
        p.stages[10102].passCount = 2;
        p.stages[10103].battleCount = 1;
    }));
    ASSERT_TRUE(game->UpdatePlayer(SelfUin(), [](StandIn::PlayerModel& p) {
        p.stages[10101].passCount = 1;
        p.stages[40201].passCount = 1;
    }));
    const auto chapterRank = net::CSRankIDCommonList::RANKID_FIN_LEVEL;
    GameEvent::Get<IPlayerRankUI>()->ShowPlayerRankUI(chapterRank, chapterRank, false, true);
    ASSERT_TRUE(Until([] { return PlayerRankDataMgr::Instance().CheckIsHandResByType(net::CSRankIDCommonList::RANKID_FIN_LEVEL); }));
    PlayerRankUI* ui = Window<PlayerRankUI>();
    ASSERT_NE(ui, nullptr);
    EXPECT_EQ(Request(netMacros::CS_CMD_GET_PLAYER_RANK_REQ, 0)->Body->GetPlayerRankReq()->RankTypeID, 201);
    ASSERT_TRUE(Until([ui] { return ui->TopItems().size() == 3; }));
    EXPECT_TRUE(HasText(ui->TopItems()[1]->gameObject(), "Bee"));
    EXPECT_TRUE(HasText(ui->TopItems()[1]->gameObject(), "1-2"));
    EXPECT_TRUE(HasText(ui->TopItems()[0]->gameObject(), "1-1"));
    ASSERT_NE(ui->SelfItem(), nullptr);
    EXPECT_EQ(ui->SelfItem()->m_textRankNum->text(), "2");

    // The server-open chapter ranking leaves out a role with no story stage passed.
    ASSERT_TRUE(game->UpdatePlayer(kSocialUinB, [](StandIn::PlayerModel& p) { p.stages.clear(); }));
    const auto openRank = net::CSRankIDCommonList::RANKID_SVR_OPEN_FIN_LEVEL;
    PlayerRankNetMgr::Instance().PlayerRankReq(openRank, 10, nullptr, false);
    ASSERT_TRUE(Until([] { return PlayerRankDataMgr::Instance().CheckIsHandResByType(net::CSRankIDCommonList::RANKID_SVR_OPEN_FIN_LEVEL); }));
    const auto& list = PlayerRankDataMgr::Instance().GetCurTypeRankList(openRank);
    ASSERT_EQ(list.size(), 1u);
    EXPECT_EQ(list[0]->BaseDataList[0].RoleName, "Tester");
    ASSERT_EQ(list[0]->SpecParamCnt, 2);
    EXPECT_EQ(list[0]->SpecParam[0], 101u);
    EXPECT_EQ(list[0]->SpecParam[1], 1u);
    EXPECT_EQ(PlayerRankDataMgr::Instance().GetCurTypeSelfInfo(openRank)->Ranking, 1);
}

TEST_F(SocialLoopbackTest, ABlockedPlayerIsUnblockedFromTheBlockPage) {
    FriendNetMsgMgr::Instance().SetFriendBlackReq(kBee);
    ASSERT_TRUE(Until([] { return Friends().IsBlack(kBee); }));
    EXPECT_EQ(Request(netMacros::CS_CMD_ADD_BLACK_LIST_REQ, 0)->Body->AddBlackListReq()->RoleID, kBee);
    FriendUI* ui = OpenFriends();
    ASSERT_NE(ui, nullptr);
    FriendBlackPage* black = ShowTab<FriendBlackPage>(ui, FriendUITabType::Black);
    ASSERT_NE(black, nullptr);
    ASSERT_EQ(black->Rows().size(), 1u);
    EXPECT_TRUE(HasText(black->gameObject(), "Bee"));
    Press(black->Rows()[0]->m_btnDelete.get());
    ASSERT_TRUE(Until([] { return !Friends().IsBlack(kBee); }));
    EXPECT_EQ(Request(netMacros::CS_CMD_DEL_BLACK_LIST_REQ, 0)->Body->DelBlackListReq()->RoleID, kBee);
    EXPECT_TRUE(black->Rows().empty());
    EXPECT_TRUE(Shown(black->m_goNoInfo.get()));
    // Unblocking someone not blocked is refused: the tip, and nothing changes.
    const size_t tips = shownTips.size();
    FriendNetMsgMgr::Instance().FriendDelBlackReq(kBee);
    ASSERT_TRUE(Until([this, tips] { return shownTips.size() > tips; }));
    EXPECT_EQ(shownTips.back(), Text(20190038));
    EXPECT_FALSE(Friends().IsBlack(kBee));
}

TEST_F(SocialLoopbackTest, AFriendsStaminaGiftIsCollectedFromHisRow) {
    // Friends first: the other role applies and the player accepts.
    other->Send(netMacros::CS_CMD_FRIEND_APPLY_REQ, [](net::CSPkgBody& body) { body.FriendApplyReq()->ApplyRoleID = 4242; });
    ASSERT_TRUE(Until([] { return Friends().CheckApplyRedNode(); }));
    FriendNetMsgMgr::Instance().HandleFriendAddReq(kBee, static_cast<int32_t>(net::ApplyProcEnum::APPLY_PROC_PASS));
    ASSERT_TRUE(Until([] { return Friends().IsFriend(kBee); }));
    // He sends a gift: the stamina list shows it waiting, and the row's get button collects it.
    other->Send(netMacros::CS_CMD_FRIEND_SEND_TILI_REQ, [](net::CSPkgBody& body) { body.FriendSendTiLiReq()->RoleID = 4242; });
    ASSERT_TRUE(Until([] { return Friends().CheckTiLiRedNode(); }));
    FriendUI* ui = OpenFriends();
    ASSERT_NE(ui, nullptr);
    FriendListPage* list = ui->Pages()->GetChildPage<FriendListPage>();
    ASSERT_TRUE(list != nullptr && list->Rows().size() == 1);
    EXPECT_TRUE(Shown(list->m_goReceiveTiLiRedPoint.get()));
    Press(list->Rows()[0]->m_btnGet.get());
    ASSERT_TRUE(Until([this] { return TipShown(Text(20190028)); }));
    auto req = Request(netMacros::CS_CMD_FRIEND_GET_TILI_REQ, 0);
    EXPECT_EQ(req->Body->FriendGetTiLiReq()->RoleID, kBee);
    EXPECT_EQ(req->Body->FriendGetTiLiReq()->IsOneClick, 0);
    ASSERT_TRUE(Until([] { return !Friends().CheckTiLiRedNode(); }));
    EXPECT_EQ(Friends().todayGetLitiVal(), 1u);
    EXPECT_FALSE(Shown(list->m_goReceiveTiLiRedPoint.get()));
}

TEST_F(SocialLoopbackTest, AnInvitationRowShowsTheFriendsHeadAndItsTapAsksForHisDetail) {
    other->Send(netMacros::CS_CMD_FRIEND_APPLY_REQ, [](net::CSPkgBody& body) { body.FriendApplyReq()->ApplyRoleID = 4242; });
    ASSERT_TRUE(Until([] { return Friends().CheckApplyRedNode(); }));
    FriendNetMsgMgr::Instance().HandleFriendAddReq(kBee, static_cast<int32_t>(net::ApplyProcEnum::APPLY_PROC_PASS));
    ASSERT_TRUE(Until([] { return Friends().IsFriend(kBee); }));
    ContactsPtr bee;
    for (const ContactsPtr& c : Friends().GetFriendListData())
        if (c && c->roleId == kBee) bee = c;
    ASSERT_NE(bee, nullptr);
    // Nothing records an invitation by itself: the player's own call stands in for the server.
    TeamSys::Instance().HanldInviteFriendBattleRes(bee, TeamSys::kChapterTypeNormal);
    GameEvent::Get<ITeamUI>()->ShowTeamInviteInfoUI(true);
    ASSERT_TRUE(Until([] { return Window<InviteFriendUI>() != nullptr && Window<InviteFriendUI>()->Rows().size() == 1; }));
    InviteFriendUIItem* row = Window<InviteFriendUI>()->Rows()[0];
    PlayerHeadItem* head = nullptr;
    for (size_t i = 0; i < row->ChildCount() && head == nullptr; ++i) head = dynamic_cast<PlayerHeadItem*>(row->ChildAt(i));
    ASSERT_NE(head, nullptr);
    EXPECT_EQ(head->transform()->parent(), row->m_tfIcon.get());
    EXPECT_FALSE(head->IconSprite().empty());
    const size_t asked = Requests(netMacros::CS_CMD_ROLE_DETAIL_REQ);
    Press(head->m_btnClickIcon.get());
    ASSERT_TRUE(Until([asked, this] { return Requests(netMacros::CS_CMD_ROLE_DETAIL_REQ) > asked; }));
    EXPECT_EQ(LastRequest(netMacros::CS_CMD_ROLE_DETAIL_REQ)->Body->RoleDetailReq()->RoleID, kBee);
    TeamSys::Instance().ClearData();
}

// A new role in its first battle: an invitation that arrives now, sent or received, opens no tip and
// does not vibrate the phone; the player's switch reaches the team's state through its event.
class TeamInviteInBattleTest : public Testing::ClientLoopbackFixture {
protected:
    void SetUpClient() override { ASSERT_TRUE(LogInFreshRole()) << log().Text(); }
};

TEST_F(TeamInviteInBattleTest, AnInvitationDuringABattleOpensNothingAndDoesNotVibrate) {
    ASSERT_TRUE(Until([] { return BattleSys::Instance().IsInBattle(); }, 3000)) << "the first battle never ran";
    const int vibrations = Engine::SystemInfo::vibrateCount();
    auto friendOne = std::make_shared<ContactsData>();
    friendOne->roleId = 9001;
    TeamSys::Instance().HanldInviteFriendBattleRes(friendOne, TeamSys::kChapterTypeNormal);
    auto friendTwo = std::make_shared<ContactsData>();
    friendTwo->roleId = 9002;
    TeamSys::Instance().AddReceivedInviteForTests(friendTwo, TeamSys::kChapterTypeNormal);
    ASSERT_TRUE(TeamSys::Instance().IsInTeam() && TeamSys::Instance().IsShouDaoYaoQing());
    GameEvent::Get<ITeamUI>()->ShowInviteTeammateUI();
    Frames(10);
    EXPECT_EQ(Window<MainInviteTipUI>(), nullptr);
    EXPECT_EQ(Engine::SystemInfo::vibrateCount(), vibrations);
    ASSERT_TRUE(BattleSys::Instance().IsInBattle());
    for (const bool isClose : {true, false}) {
        GameEvent::Get<ITeamUI>()->CloseInviteShock(isClose);
        EXPECT_EQ(TeamSys::Instance().CloseInviteShock, isClose);
    }
    TeamSys::Instance().ClearData();
}

}  // namespace
}  // namespace KyvGame::SocialTest
