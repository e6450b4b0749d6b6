// The picture-book requests against the stand-in game server: the server gets the request's fields,
// the hero record it pushes first carries the changed entry, and the answer's rewards reach the
// reward window; a refusal shows its tip and changes nothing.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/events/EventOwner.h"
#include "core/events/GameEvent.h"
#include "core/events/schema/UIEventsAToH.h"
#include "features/heroes/book/HeroBookLoopbackFixture.h"
#include "features/heroes/book/HeroPictureBookDataMgr.h"
#include "features/heroes/book/HeroPictureBookNetMgr.h"
#include "protocol/package/CSPkg.h"
#include "protocol/schema/Constants.h"
#include "protocol/schema/HeroGrowth.h"
#include "protocol/schema/ItemBooty.h"
#include "protocol/schema/catalogue.h"
#include "testing/gameserver/PlayerModel.h"

namespace KyvGame::HeroBookTest {
namespace {

using net::netMacros;

// EventOwner ties the listener to the test object, which the callback captures.
class HeroBookLoopbackTest : public BookClientFixture, public EventOwner {
protected:
    void SetUpClient() override {
        BookClientFixture::SetUpClient();
        // Keeps the last reward window's list and flags, so a test can wait for awards to become
        // non-null.
        GameEvent::AddListener(ICommUI_Event::ShowGetRewardUI(),
                               EventListener::Callable(this, [this](const std::shared_ptr<net::CSBootyAwardList>& list, bool exp, bool heroes, bool window) {
                                   awards = list;
                                   flags = {exp, heroes, window};
                               }));
    }
    const net::CSHeroTuJianEntry* Entry(uint32_t id) { return HeroPictureBookDataMgr::Instance().GetTuJianDataEntry(id); }

    std::shared_ptr<net::CSBootyAwardList> awards;
    std::vector<bool> flags;
};

TEST_F(HeroBookLoopbackTest, LoginRecordFillsTheBook) {
    ASSERT_NE(Entry(1001), nullptr);
    EXPECT_EQ(Entry(1001)->MaxStar, 3u);
    // The role was given its heroes with stars only, so nothing is activated yet.
    EXPECT_EQ(Entry(1001)->CurAciveStar, 0u);
    EXPECT_EQ(Entry(1002)->MaxStar, 2u);
    EXPECT_EQ(Entry(1011), nullptr);
}

TEST_F(HeroBookLoopbackTest, FirstCollectionRewardIsClaimedOnce) {
    // Read before the request, so that the later checks measure only this reward.
    const uint32_t gold = Player()->Gold;
    HeroPictureBookNetMgr::Instance().ReqHeroPictureBookFirstActive(1001);
    // The hero record is pushed ahead of the answer. Once the rewards have arrived the entry is
    // already marked as claimed and is checked below without another wait.
    ASSERT_TRUE(Until([&] { return awards != nullptr; }));
    EXPECT_EQ(LastRequest(netMacros::CS_CMD_HERO_TUJIAN_FIRST_ACTIVE_REQ)->Body->CSHeroTuJianFirstActiveReq()->HeroID, 1001u);
    // Booty 6001: 200 gold and two of item 1001; heroes first, then the reward window.
    EXPECT_EQ(awards->AwardItemCnt, 2);
    EXPECT_EQ(flags, (std::vector<bool>{false, true, true}));
    EXPECT_EQ(Entry(1001)->FirstActiveAward, 1);
    ASSERT_TRUE(Until([&] { return Player()->Gold == gold + 200; }));
    // Again: refused, nothing changes.
    awards = nullptr;
    // awards was cleared above, so a second reward window would show up as a non-null list.
    HeroPictureBookNetMgr::Instance().ReqHeroPictureBookFirstActive(1001);
    ASSERT_TRUE(Until([&] { return !shownTips.empty(); }));
    EXPECT_EQ(shownTips.back(), "已达上限");
    EXPECT_EQ(awards, nullptr);
    // The server's own figure is checked too: the 200 gold was paid once.
    EXPECT_EQ(Model()->gold, gold + 200);
}

TEST_F(HeroBookLoopbackTest, RowsActivateInOrderWithinTheHighestStar) {
    struct Step {
        uint32_t hero, star;
        const char* tip;  // null: accepted
        uint32_t curAfter;
    } steps[] = {
        {1001, 4, "条件未满足", 0},  // beyond the highest star 3
        {1001, 2, nullptr, 2},
        {1001, 2, "条件未满足", 2},  // not the next row
        {1001, 3, nullptr, 3},
        {1011, 3, "英雄不存在", 0},  // never collected
    };
    // The steps build on each other. 1001 goes from 0 to 2 to 3, and a refused step must leave the
    // row where the step before it put it.
    for (const Step& s : steps) {
        // Cleared for each step, so that the last tip belongs to this step.
        shownTips.clear();
        // The count is taken before sending. Waiting for it to grow makes sure that LastRequest
        // returns this step's request and not the one before.
        const size_t sent = Requests(netMacros::CS_CMD_HERO_TUJIAN_ACTIVE_REQ);
        HeroPictureBookNetMgr::Instance().ReqHeroPictureBookActive(s.hero, s.star);
        ASSERT_TRUE(Until([&] { return Requests(netMacros::CS_CMD_HERO_TUJIAN_ACTIVE_REQ) > sent; }));
        const auto req = LastRequest(netMacros::CS_CMD_HERO_TUJIAN_ACTIVE_REQ);
        // The star is sent even when it will be refused; the server decides, not the client.
        EXPECT_EQ(req->Body->CSHeroTuJianActiveReq()->Star, s.star);
        if (s.tip != nullptr) {
            ASSERT_TRUE(Until([&] { return !shownTips.empty(); })) << s.star;
            EXPECT_EQ(shownTips.back(), s.tip);
        } else {
            // Accepted steps are all for 1001, which has an entry since login, so it can be read
            // without a null check.
            ASSERT_TRUE(Until([&] { return Entry(s.hero)->CurAciveStar == s.curAfter; })) << s.star;
        }
        // 1011 never gets an entry, so a missing one is compared as row 0.
        EXPECT_EQ(Entry(s.hero) ? Entry(s.hero)->CurAciveStar : 0u, s.curAfter);
    }
}

}  // namespace
}  // namespace KyvGame::HeroBookTest
