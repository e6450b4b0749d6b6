// The badge requests against the stand-in game server: each request carries its fields, and only the
// server's answer, its 4401 and its bag changes move the client's badge data.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "features/badges/BadgeDataMgr.h"
#include "features/badges/BadgeNetMgr.h"
#include "features/badges/BadgeLoopbackFixture.h"
#include "features/badges/BadgeTestUtil.h"
#include "protocol/schema/Badge.h"
#include "protocol/schema/Constants.h"
#include "protocol/schema/catalogue.h"
#include "session/datacenter/DataCenterSys.h"
#include "session/player/PlayerData.h"
#include "testing/gameserver/GameServerStandIn.h"
#include "testing/gameserver/PlayerModel.h"

namespace KyvGame::BadgeTest {
namespace {

using net::netMacros;

// The role logs in with these five badges and the default 50 potions, so the numbers asserted in
// the tests all follow from that start.
class BadgeRequestsTest : public BadgeLoopbackFixture {
protected:
    // A purple badge with one skill, and four blue ones.
    std::vector<std::pair<int32_t, std::vector<int32_t>>> StartBadges() const override {
        // The order matters: the fixture adds GIDs to badgeGids in this order, so index 0 is the
        // purple badge and 1 to 4 are the blue ones. Reordering would break Purple() and the
        // decompose test.
        return {{50201, {101}}, {50101, {}}, {50101, {}}, {50101, {}}, {50101, {}}};
    }
    // Counts bag badges only. A worn badge leaves this list, which is why wearing takes it from 5
    // to 4 and taking off brings it back to 5.
    size_t BagBadges() const { return BadgeDataMgr::Instance().GetAllBagBadge().size(); }
    uint32_t Purple() const { return badgeGids[0]; }
};

TEST_F(BadgeRequestsTest, WearSwapAndTakeOffMoveTheBadgeOnlyByTheServersWord) {
    BadgeDataMgr& data = BadgeDataMgr::Instance();
    ASSERT_EQ(BagBadges(), 5u);
    BadgeNetMgr::Instance().WearHuiZhangReq(2, Purple());
    // Nothing changes before the answer.
    EXPECT_EQ(data.GetBadgeByHeroType(2), nullptr);
    // Waits for both effects together, because the worn state and the bag are separate pieces of
    // client data and seeing one does not prove the other has arrived.
    ASSERT_TRUE(Until([&] { return data.GetBadgeByHeroType(2) != nullptr && BagBadges() == 4; }));
    auto req = LastRequest(netMacros::CS_WEAR_HUIZHANG_REQ);
    // Guards the dereferences below: without a recorded request the test stops here instead of
    // crashing.
    ASSERT_TRUE(req);
    EXPECT_EQ(req->Body->WearHuiZhangReq()->HeroType, 2);
    EXPECT_EQ(req->Body->WearHuiZhangReq()->ItemGID, Purple());
    EXPECT_EQ(data.GetBadgeByHeroType(2)->SkillIDList[0], 101);

    BadgeNetMgr::Instance().SwapHuiZhangReq(2, 5);
    // Hero type 5 wears nothing beforehand, so the swap amounts to a move: 5 gains the badge and 2
    // ends up empty. Both halves are checked.
    ASSERT_TRUE(Until([&] { return data.GetBadgeByHeroType(5) != nullptr && data.GetBadgeByHeroType(2) == nullptr; }));
    EXPECT_EQ(LastRequest(netMacros::CS_SWAP_HUIZHANG_REQ)->Body->SwapHuiZhangReq()->HeroType2, 5);

    // Taking off names the badge by GID, not by hero type, so the same GID still works after the
    // swap.
    BadgeNetMgr::Instance().UnWearHuiZhangReq(Purple());
    ASSERT_TRUE(Until([&] { return data.GetBadgeByHeroType(5) == nullptr && BagBadges() == 5; }));
}

TEST_F(BadgeRequestsTest, ARefusalShowsItsTipAndChangesNothing) {
    // The GID 424242 is not one of the role's badges, so the server refuses. The tip serves as the
    // signal that the answer has arrived; only then does checking for no change mean anything.
    BadgeNetMgr::Instance().WearHuiZhangReq(1, 424242);
    ASSERT_TRUE(Until([&] { return !shownTips.empty(); }));
    EXPECT_EQ(BadgeDataMgr::Instance().GetBadgeByHeroType(1), nullptr);
    EXPECT_EQ(BagBadges(), 5u);
    // A keep without a pending recast is refused too, and drops nothing.
    shownTips.clear();
    BadgeNetMgr::Instance().RecastBadgeConfirmReq(Purple(), 0);
    ASSERT_TRUE(Until([&] { return !shownTips.empty(); }));
    EXPECT_EQ(BadgeDataMgr::Instance().GetBadgeParamByItemGID(Purple())->SkillIDList[0], 101);
}

TEST_F(BadgeRequestsTest, RecastOffersTwoSchemesAndKeepingOneChangesTheSkills) {
    BadgeDataMgr& data = BadgeDataMgr::Instance();
    const uint32_t goldBefore = Model()->gold;
    BadgeNetMgr::Instance().RecastBadgeReq(Purple());
    // The schemes come with the notification and the tip with the recast answer, so the test waits
    // for both before it reads either.
    ASSERT_TRUE(Until([&] { return data.GetBadgeRecastData(Purple()) != nullptr && !shownTips.empty(); }));
    EXPECT_EQ(shownTips.back(), G::R(BadgeNetMgr::kTextRecastDone));
    // The recast count is kept per quality, here under key 4, and not per badge.
    EXPECT_EQ(data.GetBadgeRecastCnt(4), 1);
    // The purple cost: two potions and 300 gold.
    EXPECT_EQ(Model()->gold, goldBefore - 300);
    // 50 starting potions less 2 leaves 48. This reads the server's model, so it proves the charge
    // itself and not just the client's view of it.
    EXPECT_EQ(Model()->CountOf(1001), 48u);
    const BadgeRecastDataPtr pending = data.GetBadgeRecastData(Purple());
    // The skills are copied out before the keep, since confirming removes the pending record from
    // the badge data. Index 1 is the second of the two schemes.
    const std::array<int32_t, 2> kept = pending->BadgeParams[1]->SkillIDList;
    // Makes sure the scheme really holds a skill, so the comparison at the end cannot pass on two
    // empty lists.
    EXPECT_GT(kept[0], 0);

    BadgeNetMgr::Instance().RecastBadgeConfirmReq(Purple(), 1);
    ASSERT_TRUE(Until([&] { return data.GetBadgeRecastData(Purple()) == nullptr; }));
    EXPECT_EQ(LastRequest(netMacros::CS_RECAST_HUIZHANG_CONFIRM_REQ)->Body->RecastHuiZhangConfirmReq()->Index, 1);
    // A second wait is needed: the confirm answer drops the pending recast at once, while the
    // badge's new skills come separately with the bag update.
    ASSERT_TRUE(Until([&] { return data.GetBadgeParamByItemGID(Purple())->SkillIDList == kept; }));
}

TEST_F(BadgeRequestsTest, ARefusedKeepLeavesTheSchemesPending) {
    BadgeNetMgr::Instance().RecastBadgeReq(Purple());
    ASSERT_TRUE(Until([&] { return BadgeDataMgr::Instance().GetBadgeRecastData(Purple()) != nullptr; }));
    shownTips.clear();
    game->Script(netMacros::CS_RECAST_HUIZHANG_CONFIRM_REQ, StandIn::GameServerStandIn::Scripted::Error(21049004));
    BadgeNetMgr::Instance().RecastBadgeConfirmReq(Purple(), 0);
    ASSERT_TRUE(Until([&] { return !shownTips.empty(); }));
    // Deleting the recast happens only after an accepted answer, so the schemes are still there
    // and the player can choose again.
    EXPECT_NE(BadgeDataMgr::Instance().GetBadgeRecastData(Purple()), nullptr);
    EXPECT_EQ(BadgeDataMgr::Instance().GetBadgeParamByItemGID(Purple())->SkillIDList[0], 101);
}

TEST_F(BadgeRequestsTest, DecomposeAndComposeChangeTheBagByTheAnswer) {
    BadgeNetMgr::Instance().DecomposeBadgeReq({badgeGids[1]});
    // One blue badge goes, leaving the purple one and three blue ones: 5 - 1 = 4.
    ASSERT_TRUE(Until([&] { return BagBadges() == 4; }));
    auto req = LastRequest(netMacros::CS_HUIZHANG_DECOMPOSE_REQ);
    ASSERT_EQ(req->Body->HuiZhangDecomposeReq()->DecomposeCnt, 1);
    EXPECT_EQ(req->Body->HuiZhangDecomposeReq()->DecomposeGIDList[0], badgeGids[1]);
    // The blue yield: five potions and 100 gold.
    ASSERT_TRUE(Until([&] { return Player()->GetItemCountByItemId(1001) == 55; }));

    BadgeNetMgr::Instance().BadgeItemComposeReq(50101);
    // Composing uses up the three remaining blue badges and adds one purple: 4 - 3 + 1 = 2. It
    // therefore depends on the decompose above having left exactly three.
    ASSERT_TRUE(Until([&] { return BagBadges() == 2; }));
    EXPECT_EQ(LastRequest(netMacros::CS_HUIZHANG_ITEM_COMPOSE_REQ)->Body->HuiZhangItemComposeReq()->ItemID, 50101);
    const auto purples = Player()->GetBagItemByItemID(50201);
    ASSERT_TRUE(purples);
    EXPECT_EQ(purples->size(), 2u);
    // The lookup gives null, not an empty list, once no badge of that id is left.
    EXPECT_EQ(Player()->GetBagItemByItemID(50101), nullptr);
}

TEST_F(BadgeRequestsTest, ADecomposeCarriesAtMostTheFirst256Badges) {
    std::vector<uint32_t> gids;
    // GIDs run from 1000 to 1299, so a slot's value shows its source position: slot 255 must hold
    // 1000 + 255 = 1255.
    for (uint32_t i = 0; i < 300; ++i) gids.push_back(1000 + i);
    BadgeNetMgr::Instance().DecomposeBadgeReq(gids);
    // The request alone is not enough to wait for; the tip shows that the refusal has been
    // handled, so the bag check below comes after it.
    ASSERT_TRUE(Until([&] { return LastRequest(netMacros::CS_HUIZHANG_DECOMPOSE_REQ) != nullptr && !shownTips.empty(); }));
    const auto pkg = LastRequest(netMacros::CS_HUIZHANG_DECOMPOSE_REQ);
    const net::CSHuiZhangDecomposeReq& req = *pkg->Body->HuiZhangDecomposeReq();
    EXPECT_EQ(req.DecomposeCnt, 256);
    EXPECT_EQ(req.DecomposeGIDList[255], 1255u);
    // None of them is the role's: refused, and the bag is as it was.
    EXPECT_EQ(BagBadges(), 5u);
}

TEST_F(BadgeRequestsTest, LockAndUnlockArriveWithTheBagChange) {
    BadgeDataMgr& data = BadgeDataMgr::Instance();
    BadgeNetMgr::Instance().BadgeLockReq(Purple());
    // The lock answer itself changes no data on the client; the flag turns true when the bag
    // record is updated.
    ASSERT_TRUE(Until([&] { return data.GetBadgeParamByItemGID(Purple())->IsLock; }));
    EXPECT_EQ(LastRequest(netMacros::CS_LOCK_HUIZHANG_REQ)->Body->LockHuiZhangReq()->ItemGID, Purple());
    // A locked badge is not decomposed.
    shownTips.clear();
    BadgeNetMgr::Instance().DecomposeBadgeReq({Purple()});
    ASSERT_TRUE(Until([&] { return !shownTips.empty(); }));
    EXPECT_EQ(BagBadges(), 5u);
    BadgeNetMgr::Instance().BadgeUnLockReq(Purple());
    // Unlocking goes the same way, so the flag is polled again instead of being read straight
    // after the request.
    ASSERT_TRUE(Until([&] { return !data.GetBadgeParamByItemGID(Purple())->IsLock; }));
}

}  // namespace
}  // namespace KyvGame::BadgeTest
