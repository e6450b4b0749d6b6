// The mailbox as the answers fill it: headers newest first without repeats, details and claims,
// claim-all's bounds, local deletion, refusals and transport failures.
#include <gtest/gtest.h>

#include "features/social/SocialTestUtil.h"
#include "net/game/FailingSends.h"

namespace KyvGame::SocialTest {
namespace {

using net::netMacros;

// The answers go straight into the mailbox's handlers, so a test needs neither a server nor a
// request sent first.
class MailDataTest : public SocialFixture {
protected:
    // The index into MailListData is not checked here, so callers keep to 50 headers a packet.
    static void ListAnswer(const std::vector<Header>& headers, CSMsgResult result = CSMsgResult::NoError) {
        auto pkg = Pkg(netMacros::CS_CMD_MAIL_QUERY_LIST_RES);
        net::CSMailQueryListRes& res = *pkg->Body->MailQueryListRes();
        res.MailCount = static_cast<int32_t>(headers.size());
        for (size_t i = 0; i < headers.size(); ++i) FillHeader(headers[i], res.MailListData[i]);
        Mail().OnQueryMailList(result, pkg.get());
    }
    // Award i of mail `id` gets the count id * 100 + i, so a count tells both its mail and its
    // place: 119 is the twentieth award of mail 1, 300 the first of mail 3.
    static void FillMail(uint64_t id, uint32_t read, bool fetched, int awards, net::CSMailData& out) {
        out.MailID = id;
        out.ReadTime = read;
        out.AttachFetched = fetched ? 1 : 0;
        out.AttachData.AwardItemCnt = awards;
        for (int i = 0; i < awards; ++i) out.AttachData.AwardItem[static_cast<size_t>(i)].AwardItemCnt = static_cast<int32_t>(id * 100 + i);
    }
    // Keeps the held order, so comparing the result checks the sorting as well as the contents.
    static std::vector<uint64_t> Ids() {
        std::vector<uint64_t> ids;
        for (const auto& h : Mail().GetMailList()) ids.push_back(h->MailID);
        return ids;
    }
};

TEST_F(MailDataTest, AListAnswerAddsNewHeadersNewestFirstAndKeepsHeldOnes) {
    // Ids and send times disagree on purpose: sorted by time the order is 2, 3, 1, which neither
    // id order nor arrival order gives.
    ListAnswer({{1, 100}, {2, 300}, {3, 200}});
    EXPECT_EQ(Ids(), (std::vector<uint64_t>{2, 3, 1}));
    EXPECT_EQ(Mail().LatestMailTime(), 300u);
    EXPECT_EQ(Mail().GetUnReadMailCnt(), 3);
    // A repeat keeps its held state and moves nothing.
    ListAnswer({{2, 900, 50, false, false}});
    EXPECT_EQ(Ids(), (std::vector<uint64_t>{2, 3, 1}));
    EXPECT_EQ(Mail().GetMailList()[0]->ReadTime, 0u);
    // The repeat's send time of 900 does not count either: a header already held is ignored as a
    // whole.
    EXPECT_EQ(Mail().LatestMailTime(), 300u);
    // Cleared so that the counts below belong to the empty answer alone, which must still announce
    // itself.
    heard.clear();
    ListAnswer({});
    EXPECT_EQ(heard["RefreshMailList"], 1);
    EXPECT_EQ(heard["UpdateMail"], 1);
}

// A box of more than the window's 100 keeps every mail: later list requests ask only for mail newer
// than the newest held, so a dropped header would stay hidden until the next login.
TEST_F(MailDataTest, ABoxOfMoreThanAHundredKeepsEveryMail) {
    uint64_t id = 1;
    for (int answer = 0; answer < 3; ++answer) {
        std::vector<Header> headers;
        // Id and send time rise together, so the last mail sent, 150, must come first, with send
        // time 1150.
        for (int i = 0; i < 50; ++i, ++id) headers.push_back({id, static_cast<uint32_t>(1000 + id)});
        ListAnswer(headers);
    }
    const std::vector<uint64_t> ids = Ids();
    ASSERT_EQ(ids.size(), 150u);
    EXPECT_EQ(ids.front(), 150u);
    EXPECT_EQ(ids.back(), 1u);
    EXPECT_EQ(Mail().GetUnReadMailCnt(), 150);
    // The next list request asks from the newest send time.
    EXPECT_EQ(Mail().LatestMailTime(), 1150u);
}

// 200 list answers of 50 new mails each: past the bound the box keeps the newest after every answer
// (so an answer costs the same at the end as at the start) and still knows the latest send time.
TEST_F(MailDataTest, AListFloodKeepsTheNewestMailsOfTheBox) {
    uint64_t id = 1;
    for (int answer = 0; answer < 200; ++answer) {
        std::vector<Header> headers;
        for (int i = 0; i < 50; ++i, ++id) headers.push_back({id, static_cast<uint32_t>(1000 + id)});
        ListAnswer(headers);
        // Checked after each answer, not just at the end, so the box may not outgrow the bound in
        // between.
        ASSERT_LE(Mail().GetMailList().size(), MailDataMgr::kMaxMails);
    }
    const std::vector<uint64_t> ids = Ids();
    ASSERT_EQ(ids.size(), MailDataMgr::kMaxMails);
    EXPECT_EQ(ids.front(), id - 1);
    // The loop leaves id at 10001, so the 5000 mails kept are 10000 down to 5001.
    EXPECT_EQ(ids.back(), id - MailDataMgr::kMaxMails);
    EXPECT_EQ(Mail().LatestMailTime(), static_cast<uint32_t>(1000 + id - 1));
    EXPECT_EQ(Mail().GetUnReadMailCnt(), static_cast<int32_t>(MailDataMgr::kMaxMails));
}

TEST_F(MailDataTest, AFailedListShowsBothTipsAndChangesNothing) {
    ListAnswer({{1, 100}});
    // The failed answer carries a header of its own, which shows that the transport result is
    // looked at before the contents.
    ListAnswer({{5, 500}}, CSMsgResult::MsgTimeOut);
    EXPECT_EQ(Ids(), (std::vector<uint64_t>{1}));
    // Fatal on purpose: with fewer than two tips the unsigned `size() - 2` below would wrap
    // around.
    ASSERT_GE(shownTips.size(), 2u);
    EXPECT_EQ(shownTips[shownTips.size() - 2], Text(20210001));
    EXPECT_EQ(shownTips.back(), TextConfigMgr::Instance().GetText(20020002, static_cast<int32_t>(CSMsgResult::MsgTimeOut)));
}

TEST_F(MailDataTest, AListRequestAwaitsNothingSoOneThatCannotBeSentShowsNoTip) {
    Mail().Init();
    ListAnswer({{1, 100}});
    shownTips.clear();
    {
        // The guard lives only for this block, so the one list request is all that meets it.
        const FailingSends failing;
        Mail().QueryMailList();
    }
    EXPECT_EQ(Ids(), (std::vector<uint64_t>{1}));
    // The streamed part is evaluated only when the check fails, so front() is never called on an
    // empty list.
    EXPECT_TRUE(shownTips.empty()) << shownTips.front();
}

TEST_F(MailDataTest, ADetailMarksItsHeaderReadAndARefusalChangesNothing) {
    ListAnswer({{1, 100, 0, true}});
    auto pkg = Pkg(netMacros::CS_CMD_MAIL_QUERY_DETAIL_RES);
    pkg->Body->MailQueryDetailRes()->Result.Ret = 20210005;
    // The refusal comes with a complete mail, so it is Ret that decides and not whether data is
    // there.
    FillMail(1, 150, false, 1, pkg->Body->MailQueryDetailRes()->MailData);
    Mail().OnQueryMailDetail(CSMsgResult::NoError, pkg.get());
    EXPECT_EQ(shownTips.back(), Text(20210005));
    EXPECT_EQ(Mail().GetMailData(1), nullptr);
    EXPECT_EQ(Mail().GetUnReadMailCnt(), 1);
    // The same packet is sent again with only Ret changed, so the differences below come from that
    // alone.
    pkg->Body->MailQueryDetailRes()->Result.Ret = 0;
    Mail().OnQueryMailDetail(CSMsgResult::NoError, pkg.get());
    ASSERT_NE(Mail().GetMailData(1), nullptr);
    EXPECT_EQ(Mail().GetUnReadMailCnt(), 0);
    // One event over both answers, so the refusal raised none.
    EXPECT_EQ(heard["RefreshMailData"], 1);
}

TEST_F(MailDataTest, ClaimAllSendsUpToFiftyUnclaimedInListOrder) {
    struct Case {
        int unclaimed;
        int claimed;
        size_t sent;
    };
    // No unclaimed mail, fewer than the limit of 50, and more than it.
    for (const Case c : {Case{0, 3, 0}, Case{3, 2, 3}, Case{60, 0, 50}}) {
        // The cases reuse the same ids, and a held header would be ignored as a repeat, so the box
        // is emptied first.
        Mail().OnRoleLogout();
        std::vector<Header> headers;
        // Send times fall as ids rise, so list order is id order: of the 60 mails the ids 100 to
        // 149 are asked for.
        for (int i = 0; i < c.unclaimed; ++i) headers.push_back({static_cast<uint64_t>(100 + i), static_cast<uint32_t>(10000 - i), 0, true});
        for (int i = 0; i < c.claimed; ++i) headers.push_back({static_cast<uint64_t>(500 + i), 1, 5, true, true});
        // Up to 50 headers per answer.
        for (size_t at = 0; at < headers.size(); at += 50)
            ListAnswer(std::vector<Header>(headers.begin() + static_cast<long>(at), headers.begin() + static_cast<long>(std::min(at + 50, headers.size()))));
        const std::vector<uint64_t> sentIds = Mail().ClaimAllIds();
        EXPECT_EQ(sentIds.size(), c.sent) << c.unclaimed;
        if (c.sent > 0) {
            EXPECT_EQ(sentIds.front(), 100u);
            EXPECT_EQ(sentIds.back(), 100u + c.sent - 1);
        }
    }
}

TEST_F(MailDataTest, AClaimAllAnswerShowsAtMostThirtyTwoItemsAndTheRefusalsAsTips) {
    ListAnswer({{1, 300, 0, true}, {2, 200, 0, true}, {3, 100, 0, true}});
    auto pkg = Pkg(netMacros::CS_CMD_MAIL_GET_ALL_ATTACH_RES);
    net::CSMailGetAllAttachRes& res = *pkg->Body->MailGetAllAttachRes();
    res.MailCount = 3;
    FillMail(1, 10, true, 20, res.MailGetAllAttach[0].MailData);
    // Only the middle mail is refused; the answer as a whole succeeds, and the mails around it
    // must still be stored.
    res.MailGetAllAttach[1].Result.Ret = 20210006;
    FillMail(3, 10, true, 20, res.MailGetAllAttach[2].MailData);
    Mail().OnFetchAllMailAttach(CSMsgResult::NoError, pkg.get());
    ASSERT_EQ(rewardCounts.size(), 1u);
    // 20 and 20 awards make 40, cut to 32: all of mail 1 and the first twelve of mail 3.
    ASSERT_EQ(rewardCounts[0].size(), 32u);
    EXPECT_EQ(rewardCounts[0][19], 119u);
    EXPECT_EQ(rewardCounts[0][20], 300u);  // mail 3's first item after mail 1's twenty
    EXPECT_EQ(shownTips.back(), Text(20210006));
    EXPECT_NE(Mail().GetMailData(3), nullptr);
    EXPECT_EQ(Mail().GetMailData(2), nullptr);
    // Index 1 is mail 2, the second newest; its refusal leaves the header unclaimed.
    EXPECT_EQ(Mail().GetMailList()[1]->AttachFetched, 0);
    EXPECT_EQ(heard["GetAllReward"], 1);
}

TEST_F(MailDataTest, LocalDeletionKeepsUnreadAndUnclaimedMail) {
    // The fields are id, send time, read time, has attachment, claimed. Mail 2 goes because it is
    // read and has nothing attached, mail 4 because it is read and claimed; 1 and 5 are unread,
    // and 3 still has something to claim.
    ListAnswer({{1, 600}, {2, 500, 5}, {3, 400, 5, true}, {4, 300, 5, true, true}, {5, 200, 0, true}});
    Mail().OnDelRewardedMail();
    EXPECT_EQ(Ids(), (std::vector<uint64_t>{1, 3, 5}));
}

}  // namespace
}  // namespace KyvGame::SocialTest
