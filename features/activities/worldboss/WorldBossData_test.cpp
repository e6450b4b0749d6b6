// The world boss's counts, open window and red dot from its notification and the challenge activity,
// and the damage bar's value.
#include <gtest/gtest.h>

#include <algorithm>

#include <memory>
#include <vector>

#include "core/util/RedNoteMgr.h"
#include "core/util/TimeUtil.h"
#include "features/activities/worldboss/WorldBossDataMgr.h"
#include "features/activities/worldboss/WorldBossUI.h"
#include "features/heroes/HeroTestUtil.h"
#include "features/stages/ChallengeDataMgr.h"
#include "protocol/schema/ChallengeTower.h"
#include "protocol/schema/WorldBoss.h"

namespace KyvGame {
namespace {

constexpr int32_t kOpen = 1000000;
// The window is 86400 seconds long, one day.
constexpr int32_t kEnd = 1086400;

class WorldBossDataTest : public HeroTest::HeroFixture {
protected:
    void SetUp() override {
        HeroFixture::SetUp();
        TimeUtilSources sources;
        // Realtime is held at 0 so that elapsed time cannot move the server clock between SetNow
        // and a check; the boundary test depends on the exact second.
        sources.realtime = [] { return 0.0f; };
        TimeUtil::SetSources(std::move(sources));
        // Ten seconds inside the window, so tests that are not about time start with the activity
        // open.
        SetNow(kOpen + 10);
        // The red dot also needs the function to be open; a test closes it again by clearing this
        // set.
        openFuncs.insert(WorldBossDataMgr::kFuncWorldBoss);
    }
    // The managers are singletons and outlive the test, so their data is dropped here or the next
    // test would start with these counts.
    void TearDown() override {
        WorldBossDataMgr::Instance().OnRoleLogout();
        ChallengeDataMgr::Instance().OnRoleLogout();
        RedNoteMgr::Instance().OnRoleLogout();
        TimeUtil::SetSources({});
        HeroFixture::TearDown();
    }
    static void SetNow(int32_t now) { TimeUtil::SetServerTime(static_cast<uint64_t>(now), 0); }
    // The world boss activity: 2 free battles, 2 to buy.
    static void Activity(bool withWorldBoss = true) {
        auto cfg = std::make_unique<net::CSNotifyChallengeActivityCfg>();
        // The post-increment picks the first free slot and raises the count in one step; an entry
        // beyond the count would not be part of the list.
        net::CSChallengeActivityEntry& e = cfg->CfgList[static_cast<size_t>(cfg->CfgCount++)];
        e.ChallengeID = 7;
        // With 103 the lookup by kFuncWorldBoss finds no entry, although the rest of the activity
        // and its time are still filled in.
        e.SysOpenID = withWorldBoss ? WorldBossDataMgr::kFuncWorldBoss : 103;
        e.ChapterType = 2;
        e.IsOpen = 1;
        e.FreeChallengeNum = 2;
        e.BuyMaxNum = 2;
        ChallengeDataMgr::Instance().UpdatePlayerChallengeData(cfg.get());
        auto time = std::make_unique<net::CSNotifyChallengeActTime>();
        net::CSNotifyChallengeActTimeEntry& t = time->NotifyList[static_cast<size_t>(time->NotifyCount++)];
        // Must match the activity's ChallengeID above, as that is the link WorldBossActTime
        // follows from the rules to the time.
        t.ChallengeID = 7;
        t.OpenTime = kOpen;
        t.EndTime = kEnd;
        ChallengeDataMgr::Instance().UpdatePlayerChallengeTimeData(time.get());
    }
    static void Notify(int32_t bought, int32_t used, int64_t maxDamage = 0) {
        auto n = std::make_unique<net::CSNotifyPlayerWorldBossData>();
        n->BuyBattleNum = bought;
        n->BattleCount = used;
        // Summed in 64 bits because 2 + INT32_MAX would overflow an int, then clamped to fit the
        // field. GetChallengeNum does not read this value, so its tests do not rest on it.
        n->LeftBattleCount = static_cast<int32_t>(std::clamp<int64_t>(int64_t{2} + bought - used, INT32_MIN, INT32_MAX));
        n->MaxDamage = maxDamage;
        // Twice the maximum, so a mix-up of the two damage getters would show: 500 gives 1000.
        n->TotalDamage = maxDamage * 2;
        n->BossChallengeID = 1;
        n->LevelInfo.LevelID = 90101;
        // The notification is destroyed when this function returns, so later reads also prove that
        // the manager kept its own copy.
        WorldBossDataMgr::Instance().UpdatePlayerWorldBossData(n.get());
    }
    // Reads the state stored in the red-dot node rather than calling CheckWorldBossRedPoint, so it
    // shows whether the notification really set it. A missing node reads as off.
    static bool Dot() {
        auto item = RedNoteMgr::Instance().GetRedNoteItem(RedNoteNotify::RedGameWorldBoss);
        return item && item->SelfNote();
    }
};

TEST_F(WorldBossDataTest, BeforeTheFirstNotificationOnlyTheActivityRulesCount) {
    Activity();
    const WorldBossDataMgr& boss = WorldBossDataMgr::Instance();
    int32_t level = -1;
    EXPECT_EQ(boss.CurrChallengeID(), 0);
    EXPECT_FALSE(boss.TryGetLevelID(level));
    EXPECT_EQ(boss.GetHighestDamage(), 0);
    EXPECT_EQ(boss.GetChallengeNum(), 2);
    Notify(1, 0, 500);
    EXPECT_EQ(boss.CurrChallengeID(), 1);
    ASSERT_TRUE(boss.TryGetLevelID(level));
    EXPECT_EQ(level, 90101);
    EXPECT_EQ(boss.GetHighestDamage(), 500);
    EXPECT_EQ(boss.GetTotalDamage(), 1000);
    // 2 free + 1 bought - 0 used = 3.
    EXPECT_EQ(boss.GetChallengeNum(), 3);
    WorldBossDataMgr::Instance().OnRoleLogout();
    EXPECT_EQ(boss.WorldBossData(), nullptr);
    EXPECT_EQ(boss.GetBattleLeftCount(), 0);
}

TEST_F(WorldBossDataTest, ChallengesLeftNeverGoBelowZero) {
    Activity();
    // The expected count is 2 free plus bought minus used: 2 + 2 - 3 = 1, while 2 + 0 - 5 = -3 is
    // raised to 0. The two INT32_MAX rows fix the 32-bit wrap in place.
    const struct {
        int32_t bought, used, left;
    } cases[] = {{0, 0, 2}, {1, 1, 2}, {0, 2, 0}, {0, 5, 0}, {2, 3, 1}, {INT32_MAX, 0, 0}, {INT32_MAX, 2, INT32_MAX}};
    for (const auto& c : cases) {
        Notify(c.bought, c.used);
        EXPECT_EQ(WorldBossDataMgr::Instance().GetChallengeNum(), c.left) << c.bought << " bought, " << c.used << " used";
    }
}

TEST_F(WorldBossDataTest, BothEndsOfTheWindowCountAsOpen) {
    Activity();
    // One second outside and the exact second of either end, so a change from <= to < would fail.
    const struct {
        int32_t now;
        bool open;
    } cases[] = {{kOpen - 1, false}, {kOpen, true}, {kEnd, true}, {kEnd + 1, false}};
    for (const auto& c : cases) {
        SetNow(c.now);
        EXPECT_EQ(WorldBossDataMgr::Instance().IsActivtyOpen(), c.open) << c.now;
    }
}

TEST_F(WorldBossDataTest, TheLastBattleTurnsTheDotOffAtOnce) {
    Activity();
    Notify(0, 1);
    EXPECT_TRUE(Dot());
    Notify(0, 2);
    EXPECT_FALSE(Dot());
    // The function closed: no dot even with battles left.
    openFuncs.clear();
    // The node changes on a notification, so one is sent after closing the function. With 0 used
    // there are 2 battles left, which leaves the closed function as the reason for the dot being
    // off.
    Notify(0, 0);
    EXPECT_FALSE(Dot());
}

TEST_F(WorldBossDataTest, WithoutTheWorldBossActivityEverythingIsClosed) {
    // The time entry for challenge 7 still exists, but without the matching activity entry nothing
    // leads to it.
    Activity(false);
    Notify(0, 0);
    const WorldBossDataMgr& boss = WorldBossDataMgr::Instance();
    int32_t open = 0;
    int32_t end = 0;
    EXPECT_FALSE(boss.IsActivtyOpen());
    EXPECT_FALSE(boss.TryGetOpenTime(open));
    EXPECT_FALSE(boss.TryGetEndTime(end));
    EXPECT_FALSE(boss.TryGetActivityTime(open, end));
    EXPECT_EQ(boss.GetChallengeNum(), 0);
    EXPECT_FALSE(Dot());
}

TEST(WorldBossBarTest, TheBarFillsByItsSegments) {
    const std::vector<int64_t> four = {100, 200, 300, 400};
    // The first threshold sits at 0.038 and the other three segments share 0.962 equally. Damage
    // 250 is one and a half segments past 100, so 0.038 + 0.481 = 0.519; damage 50 is half of the
    // first part, 0.019. No thresholds give 0, and two equal ones must not divide by their zero
    // width.
    const struct {
        std::vector<int64_t> thresholds;
        int64_t damage;
        float value;
    } cases[] = {
        {four, 250, 0.038f + 0.962f / 3 * 1.5f}, {four, 50, 0.019f}, {four, 400, 1.0f}, {four, 9999, 1.0f},
        {four, 0, 0.0f},                          {{}, 500, 0.0f},   {{100, 100}, 100, 1.0f},
    };
    for (const auto& c : cases) EXPECT_NEAR(WorldBossUI::SliderValue(c.thresholds, c.damage), c.value, 1e-4) << c.damage;
}

TEST(WorldBossBarTest, RankSpritesGoToTheFirstThree) {
    EXPECT_STREQ(RankHeadItem::RankSprite(1), "boss_img_08");
    EXPECT_STREQ(RankHeadItem::RankSprite(3), "boss_img_06");
    // Past third place the name is an empty string, not null.
    EXPECT_STREQ(RankHeadItem::RankSprite(4), "");
}

}  // namespace
}  // namespace KyvGame
