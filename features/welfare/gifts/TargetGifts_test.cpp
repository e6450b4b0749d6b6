/*
 * Pushes hand-made target gift notifications into the welfare data and reads back what it lists,
 * marks, queues and rewards. A push lists every gift held at that moment, so a test changes state
 * by pushing a new list, and what happens next depends on the pushes before it. A login push sets
 * the starting point that later pushes are measured against. The time-bound cases are built around
 * the fixture's kNow, so offers end relative to that clock.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "features/welfare/WelfareTestUtil.h"

namespace KyvGame::WelfareTest {
namespace {

// Built with positional braces, so the field order is part of every test: {4, 2, t, 0, 50} is gift
// 4 of type 2, reached at t, without a limit and bought at 50. A new field belongs at the end with
// a default.
struct Gift {
    uint32_t id, type, reach;
    int32_t delay = 0;
    uint32_t bought = 0;
    uint32_t goods = 0;
};

class TargetGiftTest : public WelfareFixture {
protected:
    static void Push(const std::vector<Gift>& gifts, bool login = false) {
        auto held = std::make_unique<net::CSNotifyTargetGiftData>();
        net::CSNotifyTargetGiftData& msg = *held;
        msg.IsLogIn = login ? 1 : 0;
        // One slot of TargetGiftList is written per gift, so the list passed in must fit that
        // array.
        msg.TypeCnt = static_cast<uint32_t>(gifts.size());
        for (size_t i = 0; i < gifts.size(); ++i) {
            net::CSTargetGiftEntry& e = msg.TargetGiftList[i];
            e.GiftID = gifts[i].id;
            e.Type = gifts[i].type;
            e.ReachTime = gifts[i].reach;
            e.DelayTime = gifts[i].delay;
            e.BuyTime = gifts[i].bought;
            // Without an explicit goods id each gift gets its own, such as 9010 for gift 10, so
            // gifts never share goods by accident.
            e.GoodID = gifts[i].goods ? gifts[i].goods : 9000 + gifts[i].id;
            e.BootyList.AwardItemCnt = 1;
            // The award count carries the gift id, which lets the charge test tell from the reward
            // alone which gift was shown.
            e.BootyList.AwardItem[0].AwardItemCnt = static_cast<int32_t>(gifts[i].id);
        }
        Data().UpdateTargetGiftData(&msg);
    }
    // Keeps the order of the list, so comparing ids checks the sorting as well as the membership.
    static std::vector<uint32_t> Ids(const std::vector<const net::CSTargetGiftEntry*>& list) {
        std::vector<uint32_t> ids;
        for (const auto* e : list) ids.push_back(e->GiftID);
        return ids;
    }
};

TEST_F(TargetGiftTest, ValidityInBothForms) {
    const uint32_t t = static_cast<uint32_t>(kNow) - 100;
    Push({{1, 1, t, 3600}, {2, 1, t, 0}, {3, 1, t, -5}, {4, 2, t, 0, 50}, {5, 1, t, 0, 50}, {6, 1, 0, 0}});
    // The two expectations differ for gift 4 alone. Gifts 4 and 5 are both bought, and only the
    // type decides that the shop still keeps gift 4.
    struct Case {
        uint32_t id;
        int64_t at;
        bool valid, shop;
    };
    const Case cases[] = {
        {1, t + 3599, true, true}, {1, t + 3600, false, false},  // a timed offer ends at ReachTime + DelayTime
        {2, t + 99999, true, true}, {3, t + 99999, true, true},  // no limit below 1
        {4, 0, false, true},                                     // a bought chapter gift stays for the shop
        {5, 0, false, false},     {6, 0, false, false},          // bought, or not reached
        {77, 0, false, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Data().CheckTargetGiftValid(c.id, c.at), c.valid) << c.id << " at " << c.at;
        EXPECT_EQ(Data().CheckTargetGiftValidForShop(c.id, c.at), c.shop) << c.id << " at " << c.at;
    }
}

TEST_F(TargetGiftTest, MainOrderSeenMarksAndSoonestEnd) {
    // Types 1 and 3 are listed on the main screen, type 2 is not.
    Push({{10, 1, 100}, {20, 3, 200}, {30, 2, 300}});
    // Among unseen gifts the latest reached comes first, 200 before 100. Passing true also lets in
    // gift 30 of type 2.
    EXPECT_EQ(Ids(*Data().GetLastestValidTargetGiftUIEntryList(false)), (std::vector<uint32_t>{20, 10}));
    EXPECT_EQ(Ids(*Data().GetLastestValidTargetGiftUIEntryList(true)), (std::vector<uint32_t>{30, 20, 10}));
    EXPECT_TRUE(Data().CheckTargetGiftRedPoint());
    // A seen gift drops behind the unseen ones even though it was reached later. The red point
    // stays up for gift 10 and goes down once that is marked too; gift 30 is never marked and does
    // not hold it up.
    Data().SetTargetGiftCheck(20);
    EXPECT_EQ(Ids(*Data().GetLastestValidTargetGiftUIEntryList(false)), (std::vector<uint32_t>{10, 20}));
    EXPECT_TRUE(Data().CheckTargetGiftRedPoint());
    Data().SetTargetGiftCheck(10);
    EXPECT_FALSE(Data().CheckTargetGiftRedPoint());

    // The gift whose offer really ends first wins; one without a limit never counts as ending first.
    Push({{1, 1, static_cast<uint32_t>(kNow - 10), 0}, {2, 1, static_cast<uint32_t>(kNow - 20), 500},
          {3, 1, static_cast<uint32_t>(kNow - 30), 100}});
    // Gift 2 ends at kNow + 480 and gift 3 at kNow + 70, so gift 3 is expected.
    ASSERT_NE(Data().GetLastestValidTargetGiftUIEntry(), nullptr);
    EXPECT_EQ(Data().GetLastestValidTargetGiftUIEntry()->GiftID, 3u);
    // Latest reached; an equal reach time goes to the greater goods id.
    Push({{1, 1, 500, 0, 0, 7}, {2, 4, 500, 0, 0, 9}, {3, 1, 400}});
    // Gifts 1 and 2 tie at 500 and goods 9 beats goods 7. Gift 3 has the greatest goods id, 9003,
    // but its earlier reach time already rules it out.
    EXPECT_EQ(Data().GetLastestValidTargetGiftEntry()->GiftID, 2u);
    EXPECT_EQ(Data().GetLastestValidTargetGiftEntryByType(1)->GiftID, 1u);
    EXPECT_EQ(Data().GetAllValidTargetGiftType(), (std::vector<uint32_t>{1, 4}));
}

TEST_F(TargetGiftTest, ShopListsByPage) {
    Push({{1, 3, 100}, {2, 3, 110}, {3, 4, 120}, {4, 4, 130}, {5, 1, 140}});
    // Type 3 belongs to both lists of page 5, type 4 only to the separate one and type 1 to
    // neither. A type appears once although two gifts carry it.
    EXPECT_EQ(Data().GetAllOverlayShowTargetGiftTypeForSpecificShop(5), (std::vector<uint32_t>{3}));
    EXPECT_EQ(Data().GetAllSeparateShowTargetGiftTypeForSpecialShop(5), (std::vector<uint32_t>{3, 4}));
    EXPECT_TRUE(Data().GetAllOverlayShowTargetGiftTypeForSpecificShop(0).empty());
    EXPECT_TRUE(Data().GetAllSeparateShowTargetGiftTypeForSpecialShop(0).empty());
    EXPECT_EQ(Data().GetTargetGiftEntryListByType(4).size(), 2u);
}

TEST_F(TargetGiftTest, LoginSnapshotOnlyMarksAndLaterGiftsQueueOnce) {
    // The latest gift is placed in the middle, so the mark has to be the greatest reach time, not
    // that of the last entry.
    Push({{1, 1, 100}, {2, 1, 300}, {3, 2, 200}}, true);
    EXPECT_FALSE(Data().HasToBeShowTargetGiftUI());
    EXPECT_EQ(Data().GetMaxReachTime(), 300u);
    // New at the mark: queued; older than the mark, bought, or held before: not.
    Push({{1, 1, 100}, {2, 1, 300}, {3, 2, 200}, {4, 1, 300}, {5, 1, 299}, {6, 1, 400, 0, 9}});
    EXPECT_EQ(Data().ToBeShowQueue(), (std::vector<uint32_t>{4}));
    // Gift 4 is now held from the push before, so sending it again must not queue it twice.
    Push({{1, 1, 100}, {2, 1, 300}, {3, 2, 200}, {4, 1, 300}});
    EXPECT_EQ(Data().ToBeShowQueue(), (std::vector<uint32_t>{4}));
}

TEST_F(TargetGiftTest, DequeueTakesTheHeadOncePerFlaggedType) {
    const uint32_t r = static_cast<uint32_t>(kNow - 5);
    // An empty login push comes first, so that the gifts after it count as new arrivals and not as
    // the login snapshot.
    Push({}, true);
    // Type A (1) is flagged before type B (2).
    Push({{11, 1, r}, {12, 1, r}, {21, 2, r}});
    // Two raised flags are worth two dequeues, and each takes the head whatever its type: 11, then
    // 12, both of type 1. The third call yields nothing, noted as 0, while 21 still waits.
    std::vector<uint32_t> taken;
    for (int i = 0; i < 3; ++i) {
        const net::CSTargetGiftEntry* e = Data().TryDequeueToBeShowTargetGiftEntry();
        taken.push_back(e ? e->GiftID : 0);
    }
    EXPECT_EQ(taken, (std::vector<uint32_t>{11, 12, 0}));
    EXPECT_EQ(Data().ToBeShowQueue(), (std::vector<uint32_t>{21}));
    // With every flag down a dequeue still drops what is no longer on offer.
    Push({{11, 1, r}, {12, 1, r}, {21, 2, r, 0, 1}});
    EXPECT_EQ(Data().TryDequeueToBeShowTargetGiftEntry(), nullptr);
    EXPECT_TRUE(Data().ToBeShowQueue().empty());
}

TEST_F(TargetGiftTest, ChargeOfATargetGiftShowsItsContentsEachTime) {
    // The goods id is given explicitly because a charge names only the goods; 777 has to lead back
    // to gift 5.
    Push({{5, 1, 100, 0, 0, 777}});
    auto held = std::make_unique<net::CSNotifyChargeSucc>();
    net::CSNotifyChargeSucc& charge = *held;
    charge.GoodID = 777;
    Data().OnChargeSucc(charge);
    Data().OnChargeSucc(charge);
    EXPECT_EQ(rewardCounts, (std::vector<std::vector<uint32_t>>{{5}, {5}}));
    // After logout the same charge finds no gift to show, so the count stays at two.
    Data().OnRoleLogout();
    Data().OnChargeSucc(charge);
    EXPECT_EQ(rewardCounts.size(), 2u);
}

}  // namespace
}  // namespace KyvGame::WelfareTest
