// The ranking cache as the answers fill it: the own entry follows every answer, the first list stays
// until cleared, the list is cut to the type's MaxShow, and a request's callback diverts the answers.
#include <gtest/gtest.h>

#include "features/social/SocialTestUtil.h"
#include "net/game/FailingSends.h"
#include "protocol/schema/PlayerRank.h"
#include "protocol/schema/Rank.h"

namespace KyvGame::SocialTest {
namespace {

using net::CSRankIDCommonList;
using net::netMacros;

class PlayerRankDataTest : public SocialFixture {
protected:
    // An answer for the type: `count` entries whose value is base + index, and the own place.
    static std::unique_ptr<net::CSPkg> Answer(int32_t type, int count, uint64_t base, uint16_t ownPlace, int32_t ret = 0) {
        auto pkg = Pkg(netMacros::CS_CMD_GET_PLAYER_RANK_RES);
        net::CSGetPlayerRankRes& res = *pkg->Body->GetPlayerRankRes();
        res.Result.Ret = ret;
        res.RankTypeID = type;
        // RankCnt is one byte, and the loop below writes straight into RankList, so count has to
        // fit both.
        res.RankCnt = static_cast<uint8_t>(count);
        for (int i = 0; i < count; ++i) {
            res.RankList[static_cast<size_t>(i)].SpecParamCnt = 1;
            // Values rise from base, so an entry shows which answer it came from: base 900 gives
            // 900, 901, 902 and so on.
            res.RankList[static_cast<size_t>(i)].SpecParam[0] = base + static_cast<uint64_t>(i);
        }
        res.SelfData.Ranking = ownPlace;
        return pkg;
    }
    static PlayerRankDataMgr& Data() { return PlayerRankDataMgr::Instance(); }
    // Calls the handler directly, so these answers need neither Init nor a request.
    static void Handle(const net::CSPkg& pkg) { PlayerRankNetMgr::Instance().HandlePlayerRankData(CSMsgResult::NoError, &pkg); }
};

TEST_F(PlayerRankDataTest, TheOwnEntryFollowsEachAnswerAndTheFirstListStays) {
    constexpr auto kFight = CSRankIDCommonList::RANKID_FIGHT_VAL;
    Handle(*Answer(202, 3, 100, 2));
    // One event from storing the own entry, one from storing the list.
    EXPECT_EQ(heard["OnPlayerRankChanged"], 2);
    // Differs from the first answer in length, values and own place, so each check below can tell
    // which of the two was kept.
    Handle(*Answer(202, 5, 900, 4));
    ASSERT_NE(Data().GetCurTypeSelfInfo(kFight), nullptr);
    EXPECT_EQ(Data().GetCurTypeSelfInfo(kFight)->Ranking, 4);
    ASSERT_EQ(Data().GetCurTypeRankList(kFight).size(), 3u);
    EXPECT_EQ(Data().GetPlayerRankDataByRank(kFight, 0)->SpecParam[0], 100u);
    // Three entries have the indexes 0 to 2, so 3 is the first one past the end.
    EXPECT_EQ(Data().GetPlayerRankDataByRank(kFight, 3), nullptr);
    Data().ClearALLRank();
    EXPECT_FALSE(Data().CheckIsHandResByType(kFight));
    EXPECT_TRUE(Data().GetCurTypeRankList(kFight).empty());
}

TEST_F(PlayerRankDataTest, TheListIsCutToMaxShow) {
    struct Case {
        int32_t type;
        // Entries in the answer, before the cut.
        int stored;
        size_t shown;
    };
    // 204 shows 10, 202 shows 50, 205 has no row.
    for (const Case& c : {Case{204, 15, 10}, Case{202, 15, 15}, Case{205, 15, 15}}) {
        // Without this, a list left for the type would stay and the new answer's entries would be
        // ignored.
        Data().ClearALLRank();
        Handle(*Answer(c.type, c.stored, 1, 0));
        const auto type = static_cast<CSRankIDCommonList>(c.type);
        EXPECT_EQ(Data().GetCurTypeRankList(type).size(), c.shown) << c.type;
        EXPECT_EQ(Data().GetCurTypeRankList(type).size(), c.shown) << c.type;  // the cut is kept
    }
}

TEST_F(PlayerRankDataTest, ARefusalShowsItsTipAndChangesNothing) {
    // A non-zero Ret is the refusal; the three entries and the own place in the same answer must
    // then be ignored.
    Handle(*Answer(202, 3, 1, 1, 20010051));
    EXPECT_EQ(shownTips.back(), Text(20010051));
    EXPECT_FALSE(Data().CheckIsHandResByType(CSRankIDCommonList::RANKID_FIGHT_VAL));
    EXPECT_EQ(heard["OnPlayerRankChanged"], 0);
}

TEST_F(PlayerRankDataTest, ARequestAwaitsNothingSoOneThatCannotBeSentReachesNoHandler) {
    // Registers the handler, so an answer would have a way to reach the callback.
    PlayerRankNetMgr::Instance().Init();
    int calls = 0;
    {
        const FailingSends failing;
        PlayerRankNetMgr::Instance().PlayerRankReq(CSRankIDCommonList::RANKID_FIGHT_VAL, 10,
                                                   [&calls](const net::CSGetPlayerRankRes&) { ++calls; }, false);
    }
    EXPECT_TRUE(shownTips.empty()) << shownTips.front();
    EXPECT_EQ(calls, 0);
    EXPECT_EQ(heard["OnPlayerRankChanged"], 0);
    // The stored lambda refers to the local calls, while the manager outlives the test.
    PlayerRankNetMgr::Instance().PlayerRankReq(CSRankIDCommonList::RANKID_FIGHT_VAL, 10, {}, false);  // drops the callback
}

TEST_F(PlayerRankDataTest, ACallbackTakesTheAnswersInsteadOfTheList) {
    int calls = 0;
    PlayerRankNetMgr::Instance().PlayerRankReq(CSRankIDCommonList::RANKID_LEVEL, 10, [&calls](const net::CSGetPlayerRankRes&) { ++calls; }, false);
    Handle(*Answer(204, 3, 1, 1));
    Handle(*Answer(204, 3, 1, 1));
    // One request, two answers, two calls: the callback is not used up by the first answer.
    EXPECT_EQ(calls, 2);
    EXPECT_TRUE(Data().CheckIsHandResByType(CSRankIDCommonList::RANKID_LEVEL));
    // The own entry was stored, but the callback kept the answers from the list.
    EXPECT_TRUE(Data().GetCurTypeRankList(CSRankIDCommonList::RANKID_LEVEL).empty());
    // A null callback makes the slot empty, so the next answer goes to the list, and it also ends
    // the reference to the local calls.
    PlayerRankNetMgr::Instance().PlayerRankReq(CSRankIDCommonList::RANKID_LEVEL, 10, nullptr, false);
    Handle(*Answer(204, 3, 1, 1));
    EXPECT_EQ(calls, 2);
    EXPECT_EQ(Data().GetCurTypeRankList(CSRankIDCommonList::RANKID_LEVEL).size(), 3u);
}

}  // namespace
}  // namespace KyvGame::SocialTest
