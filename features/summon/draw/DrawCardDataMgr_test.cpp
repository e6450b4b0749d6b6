// The pool data rules over the sample pool table: pool lists full and partial, draw-count reward lists,
// tabs, free draws, red dots and the role's logout.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "config/mgr/ConfigHooks.h"
#include "config/schema/Param.h"
#include "config/mgr/DrawCardConfigMgr.h"
#include "config/schema/DrawPool.h"
#include "core/util/TimeUtil.h"
#include "features/heroes/HeroTestUtil.h"
#include "features/shop/AdDataMgr.h"
#include "features/shop/AdvertTestUtil.h"
#include "features/summon/draw/DrawCardDataMgr.h"
#include "protocol/schema/CardDraw.h"
#include "session/save/ClientSaveData.h"
#include "session/save/SaveRecords.h"

namespace KyvGame {
namespace {

// The fixed server time; the free-draw boundaries below are counted from it.
constexpr int64_t kPoolNow = 1700000000;

// Leaving out the second value, as in {101}, means a last free draw at time 0.
struct PoolArg {
    uint32_t id = 0;
    uint32_t lastFree = 0;
};

// Writes into the message's existing array by index and never grows it, so a test may not pass
// more pools than the message has room for.
std::unique_ptr<net::CSCmdChouKaDataNotify> PoolList(bool total, const std::vector<PoolArg>& pools) {
    auto n = std::make_unique<net::CSCmdChouKaDataNotify>();
    n->IsTotal = total ? 1 : 0;
    n->BootyPoolCnt = static_cast<int32_t>(pools.size());
    for (size_t i = 0; i < pools.size(); ++i) {
        n->ChouKaBootyPoolList[i].BootyPoolID = pools[i].id;
        n->ChouKaBootyPoolList[i].LastFreeTime = pools[i].lastFree;
    }
    return n;
}

// Each pair is a pool id and a draw count. An empty vector gives count 0, which the manager takes
// as "keep the lists".
std::unique_ptr<net::CSCmdChouKaCntConfigNotify> RewardList(const std::vector<std::pair<uint32_t, int32_t>>& rewards) {
    auto n = std::make_unique<net::CSCmdChouKaCntConfigNotify>();
    n->CntRewardCfgCnt = static_cast<int32_t>(rewards.size());
    for (size_t i = 0; i < rewards.size(); ++i) {
        n->CntRewardCfgList[i].CardPoolID = rewards[i].first;
        n->CntRewardCfgList[i].Cnt = rewards[i].second;
    }
    return n;
}

// Runs each test with a logged-in role, a fixed clock and an empty manager.
class DrawCardDataTest : public HeroTest::HeroFixture {
protected:
    void SetUp() override {
        HeroFixture::SetUp();
        Login();
        TimeUtil::ServerTime = kPoolNow;
        TimeUtil::lastUpdateSeverTime = 0;
        TimeUtil::SetServerTime(static_cast<uint64_t>(kPoolNow), 0);
        // The manager is a singleton, so whatever the login or an earlier test left in it is
        // dropped before the test body runs.
        Data().OnRoleLogout();
        // Points the config side's question at the manager under test, so both agree on which
        // pools are open.
        ConfigHooks::IsBootyPoolOpen = [](uint32_t pool) { return DrawCardDataMgr::Instance().isPoolOpen(pool); };
    }
    void TearDown() override {
        // Clears the singleton while the base fixture is still up, so the next test does not
        // inherit pools.
        Data().OnRoleLogout();
        HeroFixture::TearDown();
    }
    static DrawCardDataMgr& Data() { return DrawCardDataMgr::Instance(); }
    // Type 1 is DrawCardType::Hero; the ids come back in the order in which the tabs were first
    // met.
    static std::vector<uint32_t> TabPools() {
        std::vector<uint32_t> ids;
        for (const auto* row : Data().GetCurOpenBootyPoolConfigList(1)) ids.push_back(row->BootyPoolID);
        return ids;
    }
};

TEST_F(DrawCardDataTest, PoolListsOpenAndCloseAsTheServerSays) {
    Data().UpdateChouKaBootyPool(*PoolList(true, {{101}, {102}}));
    EXPECT_EQ(Data().OpenPoolIds(), (std::vector<uint32_t>{101, 102}));
    // A partial list adds and replaces, never closes.
    Data().UpdateChouKaBootyPool(*PoolList(false, {{104}, {101, 5}}));
    // Pool 101 keeps its first place though the partial list names it after 104; only its entry
    // changes.
    EXPECT_EQ(Data().OpenPoolIds(), (std::vector<uint32_t>{101, 102, 104}));
    EXPECT_EQ(Data().GetBootyPoolData(101)->LastFreeTime, 5u);
    // A full list names pool 102 twice: the last copy at the first one's place; id 0 is skipped.
    Data().UpdateChouKaBootyPool(*PoolList(true, {{102, 1}, {0}, {101}, {102, 2}}));
    EXPECT_EQ(Data().OpenPoolIds(), (std::vector<uint32_t>{102, 101}));
    EXPECT_EQ(Data().GetBootyPoolData(102)->LastFreeTime, 2u);
    // A full list with no pools is still a full list, so it closes everything.
    Data().UpdateChouKaBootyPool(*PoolList(true, {}));
    EXPECT_TRUE(Data().OpenPoolIds().empty());
    EXPECT_FALSE(Data().isPoolOpen(101));
}

TEST_F(DrawCardDataTest, RewardListsWithCountZeroAreKept) {
    Data().UpdataChoukaCntBootyNotify(*RewardList({{104, 10}, {104, 30}, {102, 5}}));
    ASSERT_NE(Data().GetChouKaCntBootyNotifyByPoolID(104), nullptr);
    EXPECT_EQ(Data().GetChouKaCntBootyNotifyByPoolID(104)->size(), 2u);
    // Count 0 returns before the clear, so both rewards of pool 104 survive.
    Data().UpdataChoukaCntBootyNotify(*RewardList({}));
    EXPECT_EQ(Data().GetChouKaCntBootyNotifyByPoolID(104)->size(), 2u);
    // Any other list replaces every pool's, the unnamed ones too.
    Data().UpdataChoukaCntBootyNotify(*RewardList({{104, 50}}));
    EXPECT_EQ(Data().GetChouKaCntBootyNotifyByPoolID(104)->size(), 1u);
    EXPECT_EQ(Data().GetChouKaCntBootyNotifyByPoolID(102), nullptr);
}

TEST_F(DrawCardDataTest, OneTabPerOpenTabFirstArrivalWins) {
    // 105 and 106 share tab 4; 103 has no tab.
    Data().UpdateChouKaBootyPool(*PoolList(true, {{106}, {103}, {101}, {105}}));
    // Pool 106 arrived before 105 and takes tab 4, 103 is dropped for having no tab, and 101
    // follows with its own.
    EXPECT_EQ(TabPools(), (std::vector<uint32_t>{106, 101}));
    std::vector<uint32_t> sameTab;
    for (const auto* row : DrawCardConfigMgr::Instance().GetSameTabBootyPoolConfigList(106)) sameTab.push_back(row->BootyPoolID);
    // This query runs over the config table, so 105 comes before 106 although 106 arrived first.
    EXPECT_EQ(sameTab, (std::vector<uint32_t>{105, 106}));
    EXPECT_TRUE(DrawCardConfigMgr::Instance().GetSameTabBootyPoolConfigList(999).empty());
}

// Checks both sides of the boundary: a draw 86400 s ago is ready exactly now, one 86399 s ago is
// ready a second from now.
TEST_F(DrawCardDataTest, FreeDrawsFollowTheInterval) {
    struct Case {
        uint32_t pool;
        uint32_t lastFree;
        bool free;
    };
    // Pool 101 refreshes after 86400 s; 103 has no free draw.
    const Case cases[] = {
        {101, static_cast<uint32_t>(kPoolNow - 86400), true},
        {101, static_cast<uint32_t>(kPoolNow - 86399), false},
        {101, 0, true},
        {103, 0, false},
    };
    for (const Case& c : cases) {
        // A full list leaves this pool as the only open one, so the summary check below must give
        // the same answer as the pool's own.
        Data().UpdateChouKaBootyPool(*PoolList(true, {{c.pool, c.lastFree}}));
        EXPECT_EQ(Data().IsBootyPoolFree(c.pool), c.free) << c.pool << " " << c.lastFree;
        EXPECT_EQ(Data().IsNeedShowDrawCardRed(), c.free);
    }
    // The last case left only 103 open, and a closed pool is never free.
    EXPECT_FALSE(Data().IsBootyPoolFree(102));
}

// Tries the ticket threshold from both sides, 4 against 5 and 9 against 10, then the toggle over a
// count that would light the dot.
TEST_F(DrawCardDataTest, SummonRedDotByTicketsFreeDrawsAndTheToggle) {
    DrawCardSaveData& save = ClientSaveData::Instance().GetSaveData<DrawCardSaveData>();
    struct Case {
        uint32_t pool;
        uint32_t tickets;
        bool noRed;
        bool red;
    };
    // Pool 105 is a line-up pool (5 tickets light it); 102 needs 10; both cost item 4002.
    const Case cases[] = {
        {105, 5, false, true}, {105, 4, false, false}, {102, 9, false, false}, {102, 10, false, true}, {102, 10, true, false},
    };
    for (const Case& c : cases) {
        // The last free draw is set to now, so no free draw can light the dot and the tickets
        // alone decide.
        Data().UpdateChouKaBootyPool(*PoolList(true, {{c.pool, static_cast<uint32_t>(kPoolNow)}}));
        Bag({{4002, c.tickets}});
        save.DrawCard_NoRed = c.noRed ? 1 : 0;
        EXPECT_EQ(Data().IsDrawCardRed(), c.red) << c.pool << " " << c.tickets;
    }
    // The save record outlives the loop, so the toggle is put back for later tests.
    save.DrawCard_NoRed = 0;
}

// The paid pool lights the dot when the score pays a draw; a watchable hero advert lights it whatever
// the no-red toggle says.
TEST_F(DrawCardDataTest, SummonRedDotByThePaidPoolAndTheHeroAdverts) {
    DrawCardSaveData& save = ClientSaveData::Instance().GetSaveData<DrawCardSaveData>();
    struct Case {
        const char* name;
        bool paidOpen;
        uint32_t score;
        int32_t adType;
        int32_t watched;
        bool noRed;
        bool red;
    };
    // The paid pool 103 costs 100 of the score; each advert allows 3 watches.
    const Case cases[] = {
        {"score pays", true, 100, 0, 0, false, true},
        {"score short", true, 99, 0, 0, false, false},
        {"score pays, no red", true, 100, 0, 0, true, false},
        {"paid pool closed", false, 100, 0, 0, false, false},
        {"senior advert, no red", false, 0, DrawCardDataMgr::kAdTypeSeniorHero, 0, true, true},
        {"normal advert, no red", false, 0, DrawCardDataMgr::kAdTypeNormalHero, 2, true, true},
        {"normal advert watched out", false, 0, DrawCardDataMgr::kAdTypeNormalHero, 3, false, false},
    };
    // Opens the advert function for this role, which the two advert cases that expect a lit dot
    // count on.
    openFuncs.insert(static_cast<int32_t>(ResDef::FuncType::FUNC_TYPE_AD));
    for (const Case& c : cases) {
        // Pool 103 has no free draw and no tab, so neither the free-draw check nor the ticket loop
        // can light the dot here; that leaves the score and the adverts.
        Data().UpdateChouKaBootyPool(*PoolList(true, c.paidOpen ? std::vector<PoolArg>{{103}} : std::vector<PoolArg>{}));
        Player().TianXiBaoJuan = c.score;
        AdvertTest::ClearAdverts();
        // With 3 watches allowed, 2 used leave one and light the dot, while 3 used leave none.
        if (c.adType != 0) AdvertTest::Offer({.type = c.adType, .watched = c.watched, .lastWatch = static_cast<uint32_t>(kPoolNow), .resetTime = 600, .booty = {102}});
        save.DrawCard_NoRed = c.noRed ? 1 : 0;
        EXPECT_EQ(Data().IsDrawCardRed(), c.red) << c.name;
    }
    // Adverts, score and toggle are reset so that none of them leaks into another test.
    AdvertTest::ClearAdverts();
    Player().TianXiBaoJuan = 0;
    save.DrawCard_NoRed = 0;
}

TEST_F(DrawCardDataTest, UnlockedTabsAndTheRateUpPool) {
    Data().UpdateBootyPoolUnlock(105);
    Data().UpdateBootyPoolUnlock(106);
    Data().UpdateBootyPoolUnlock(999);
    // Pools 105 and 106 share tab 4, which is stored once; 999 has no row and adds nothing.
    EXPECT_EQ(Data().NewUnlockBootyPool(), (std::vector<int32_t>{4}));
    // Unlocking a tab does not open a pool: no pool list has arrived yet, so there is no up pool.
    EXPECT_FALSE(Data().isUpPoolOpen());
    EXPECT_EQ(Data().GetOpeningUpPoolCfg(), nullptr);
    Data().UpdateChouKaBootyPool(*PoolList(true, {{101}, {104}}));
    EXPECT_TRUE(Data().isUpPoolOpen());
    ASSERT_NE(Data().GetOpeningUpPoolCfg(), nullptr);
    // Of the two open pools only 104 is of the Up kind, so it is the one returned.
    EXPECT_EQ(Data().GetOpeningUpPoolCfg()->BootyPoolID, 104u);
    EXPECT_TRUE(Data().RemoveNewUnlockTab(4));
    // The first removal took the only entry, so the second finds nothing.
    EXPECT_FALSE(Data().RemoveNewUnlockTab(4));
}

// Fills all four pieces of role state first, then checks each through its own getter, because
// HoldsRoleData alone would not tell which one remained.
TEST_F(DrawCardDataTest, LogoutLeavesNothingOfTheRole) {
    Data().UpdateChouKaBootyPool(*PoolList(true, {{101}, {104}}));
    Data().UpdataChoukaCntBootyNotify(*RewardList({{104, 10}}));
    Data().UpdateBootyPoolUnlock(105);
    Data().SetHasOpenUI(true);
    EXPECT_TRUE(Data().HoldsRoleData());
    Data().OnRoleLogout();
    EXPECT_FALSE(Data().HoldsRoleData());
    EXPECT_TRUE(Data().OpenPoolIds().empty());
    EXPECT_EQ(Data().GetChouKaCntBootyNotifyByPoolID(104), nullptr);
    EXPECT_TRUE(Data().NewUnlockBootyPool().empty());
    EXPECT_FALSE(Data().HasOpenUI());
}

}  // namespace
}  // namespace KyvGame
