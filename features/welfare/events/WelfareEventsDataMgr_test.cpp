// The event stores: continuous charge's open, dead and claimable days and days awards, hero recruit's
// and novice online rewards' merges and red dots, the novice countdown and the store review's gate.
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <tuple>
#include <vector>

#include "core/util/RedNoteMgr.h"
#include "features/welfare/WelfareTestUtil.h"
#include "features/welfare/core/WelfareDataMgr.h"

namespace KyvGame::WelfareTest {
namespace {

// The store is a singleton that outlives each test, so role data is dropped on both sides of a
// test. Configuration can survive a logout, which is why each test pushes the configuration it
// relies on.
class WelfareEventsTest : public WelfareFixture {
protected:
    // The base fixture goes first here and last in TearDown, so both logouts run while its
    // environment stands.
    void SetUp() override {
        WelfareFixture::SetUp();
        E().OnRoleLogout();
    }
    void TearDown() override {
        E().OnRoleLogout();
        WelfareFixture::TearDown();
    }
    // Goes through the whole welfare store, the same object the net handlers write to.
    static WelfareDataMgr& E() { return WelfareDataMgr::Instance(); }
    // Tier 6 over days 1..4, the days award on day 3; tier 30 on day 1 without one.
    static void LianXuCfg() {
        // The message is built on the heap and filled by count, which relies on CfgCnt starting at
        // 0.
        auto cfg = std::make_unique<net::CSNotifyLianXuChargeActCfg>();
        // Tier 30 is placed between entries of tier 6 so that grouping is really exercised: a
        // split on every change of tier would give three groups, not two.
        for (auto [tier, day, days] : std::vector<std::tuple<int32_t, int32_t, bool>>{{6, 1, false}, {30, 1, false}, {6, 2, false}, {6, 3, true}, {6, 4, false}}) {
            // The post-increment picks the free slot and raises the count in one step, so the
            // count matches the filled entries when pushed.
            net::CSLianXuChargeActCfgEntry& e = cfg->LianXuChargeActCfgList[static_cast<size_t>(cfg->CfgCnt++)];
            e.RMBDangWei = tier;
            e.DayIdx = day;
            e.BootyAwardList.AwardItemCnt = 1;
            // A non-zero item count is what marks a days award. That makes the final day 3 for
            // tier 6, although day 4 exists, and 0 for tier 30.
            e.DaysBootyAwardList.AwardItemCnt = days ? 1 : 0;
        }
        E().UpdateLianXuChargeCfg(*cfg);
    }
    // Takes pairs of day and amount charged that day; next becomes the server's IsOpenNextCharge
    // flag.
    static void LianXuData(std::vector<std::pair<int32_t, int32_t>> days, bool next) {
        auto d = std::make_unique<net::CSNotifyLianXuChargeActData>();
        d->IsOpenNextCharge = next ? 1 : 0;
        for (auto [day, rmb] : days) {
            // The count must move on the second assignment only; raising it here would split one
            // record over two slots.
            d->DailyChargeRecordList[static_cast<size_t>(d->DailyChargeRecordCnt)].Day = day;
            d->DailyChargeRecordList[static_cast<size_t>(d->DailyChargeRecordCnt++)].RMB = rmb;
        }
        E().UpdateLianXuChargeData(*d);
    }
    // Reads the node's own flag, which the store is expected to have set during the push, as no
    // refresh is called here.
    static bool LianXuRed() { return RedNoteMgr::Instance().GetRedNoteItem(RedNoteNotify::RedLianXuGift)->SelfNote(); }
};

// Pushes the configuration once, then charge data twice and the award record last, checking after
// each step what has become open, claimable or taken.
TEST_F(WelfareEventsTest, ContinuousChargeDaysOpenDieAndCountByTier) {
    LianXuCfg();
    ASSERT_EQ(E().GetLianXuChargeCfgDic().size(), 2u);
    EXPECT_EQ(E().GetLianXuChargeCfgDic()[0].first, 6) << "tiers keep the order of their first entry";
    // These pointers stay in use across the data pushes below, which holds as long as the
    // configuration is not pushed again.
    const auto* d1 = E().GetLianXuChargeActCfgEntry(1, 6);
    const auto* d3 = E().GetLianXuChargeActCfgEntry(3, 6);
    const auto* d4 = E().GetLianXuChargeActCfgEntry(4, 6);
    // Day 1 is neither open nor over at this point: with no records there is no charging day to
    // compare it with.
    EXPECT_FALSE(E().CheckDayIsOpen(d1)) << "no charge record yet";
    EXPECT_FALSE(E().CheckDayIsDied(d1));
    EXPECT_EQ(E().CheckDaysByDangWei(6), 0);
    EXPECT_EQ(E().GetFinalDay(30), 0);
    EXPECT_EQ(E().GetFinalDay(6), 3);

    // Days 1 and 3 charged at the tier, day 2 short; without an award record no day award is
    // claimable, so the days before the charging day count as over.
    LianXuData({{1, 6}, {2, 3}, {3, 6}}, false);
    // Expected answers for one day of tier 6.
    struct Case {
        int32_t day;
        bool open, died, charged;
    };
    // Day 2 is uncharged because 3 is less than 6. Day 3 is open but not over, being the latest
    // recorded day, and day 4 stays shut because IsOpenNextCharge is 0.
    for (const Case& c : {Case{1, true, true, true}, Case{2, true, true, false}, Case{3, true, false, true}, Case{4, false, false, false}}) {
        const auto* e = E().GetLianXuChargeActCfgEntry(c.day, 6);
        EXPECT_EQ(E().CheckDayIsOpen(e), c.open) << c.day;
        EXPECT_EQ(E().CheckDayIsDied(e), c.died) << c.day;
        EXPECT_EQ(E().CheckDayHasCharge(e), c.charged) << c.day;
        EXPECT_FALSE(E().CheckDayCanAward(e)) << "no award record yet";
    }
    // Days 1 and 3 reach tier 6, which makes 2 and falls short of the 3 the days award asks for.
    EXPECT_EQ(E().CheckDaysByDangWei(6), 2);
    EXPECT_FALSE(E().CheckCanGetTotalAward(6, 3));
    // Amounts 6, 6 and 9 all reach tier 6, so the count rises to 3. The 9 shows that a charge
    // above the tier counts too.
    LianXuData({{1, 6}, {3, 6}, {4, 9}}, true);
    EXPECT_TRUE(E().CheckDayIsOpen(d4)) << "the next day opens";
    EXPECT_TRUE(E().CheckCanGetTotalAward(6, 3)) << "three charged days, not in a row";
    // No award record has arrived yet, so it is the days award, not a day award, that lights the
    // dot.
    EXPECT_TRUE(LianXuRed());

    // A claim's award record clears the tier's dot without another charge record.
    auto award = std::make_unique<net::CSNotifyLianXuChargeAwardData>();
    // Covers exactly the three charged days; day 2 needs no record because it never reached the
    // tier.
    for (int32_t day : {1, 3, 4}) {
        award->DailyChargeAwardRecordList[static_cast<size_t>(award->DailyAwardRecordCnt)].Day = day;
        award->DailyChargeAwardRecordList[static_cast<size_t>(award->DailyAwardRecordCnt++)].RMBDangWei = 6;
    }
    // Days awards have a record list of their own, keyed by the days needed and the tier. Without
    // this entry the days award would still be claimable and the dot would stay lit.
    award->TotalChargeAwardRecordList[0].Day = 3;
    award->TotalChargeAwardRecordList[0].RMBDangWei = 6;
    award->TotalAwardRecordCnt = 1;
    E().UpdateLianXuChargeAwardData(*award);
    EXPECT_TRUE(E().CheckDailyHasAward(d3));
    EXPECT_TRUE(E().CheckFinalHasAward(6));
    EXPECT_FALSE(E().CheckCanAwardByDangWei(6));
    EXPECT_FALSE(LianXuRed());
}

// Runs two programmes in turn: hero recruit through repeated pushes of one task, then the novice
// tasks from configuration to the last award.
TEST_F(WelfareEventsTest, HeroRecruitAndNoviceOnlineMergeAndLight) {
    auto cfg = std::make_unique<net::CSNotifyHeroRecruitActCfg>();
    cfg->ActCfgList[cfg->ActCfgCnt].ActivityTaskID = 1;
    cfg->ActCfgList[cfg->ActCfgCnt++].HeroCnt = 2;
    E().NotifyHeroRecruitActCfg(*cfg);
    // Sends a message holding task 1 alone, so each call has to update the state already stored
    // under that ID.
    auto push = [](uint32_t progress, uint8_t got) {
        auto d = std::make_unique<net::CSNotifyHeroRecruitActData>();
        d->TaskList[d->TaskCnt].TaskID = 1;
        d->TaskList[d->TaskCnt].ProgressValue = progress;
        d->TaskList[d->TaskCnt++].IsGet = got;
        E().NotifyHeroRecruitActData(*d);
    };
    struct Case {
        uint32_t progress;
        uint8_t got;
        bool red;
    };
    // Two heroes are needed: progress 1 is short, 2 and 3 light the dot, and a taken award puts it
    // out whatever the progress.
    for (const Case& c : {Case{1, 0, false}, Case{2, 0, true}, Case{3, 0, true}, Case{3, 1, false}}) {
        push(c.progress, c.got);
        EXPECT_EQ(E().CheckHeroRecruitRed(), c.red) << c.progress << "/" << int(c.got);
        // Catches a push that adds a second record for task 1 and leaves the lookup on the old
        // one.
        EXPECT_EQ(E().GetHeroRecruitActDataEntry(1)->ProgressValue, c.progress);
    }

    auto tasks = std::make_unique<net::CSNotifyNoviceRewardActCfg>();
    // Sent out of order on purpose; the store has to sort by task ID, since the countdown looks
    // for the task after the highest unlocked one.
    for (auto [id, time] : std::vector<std::pair<uint32_t, uint32_t>>{{3, 1800}, {1, 60}, {2, 600}}) {
        tasks->TaskCfgList[tasks->TaskCfgCnt].ActivityTaskID = id;
        tasks->TaskCfgList[tasks->TaskCfgCnt++].Time = time;
    }
    E().NotifyNoviceRewardActData(*tasks);
    std::vector<uint32_t> order;
    for (const auto& t : E().NoviceOnlineRewardActCfgList()) order.push_back(t->ActivityTaskID);
    EXPECT_EQ(order, (std::vector<uint32_t>{1, 2, 3}));
    EXPECT_FALSE(E().CheckNoviceOnlineRewardAllRecved()) << "a task without a state";
    // 500 s counted by the server, the data 30 s old: the 600 s task opens in 70 s.
    auto data = std::make_unique<net::CSNotifyNoviceRewardActData>();
    data->LastestOnlineTime = 500;
    // Task 1 is the highest unlocked, so the countdown aims at task 2 with its 600 s.
    data->MaxUnlockTaskID = 1;
    data->TaskList[data->TaskCnt].ActivityTaskID = 1;
    data->TaskList[data->TaskCnt++].IsCan = 1;
    E().NotifyNoviceRewardActData(*data);
    // The clock moves only after the push. Moved before it, the data would count as fresh and the
    // countdown would read 100 s.
    SetServerNow(kNow + 30);
    // Dereferencing an empty optional is undefined, so the test must stop here if there is no
    // value.
    ASSERT_TRUE(E().NoviceNextUnlockSeconds().has_value());
    EXPECT_FLOAT_EQ(*E().NoviceNextUnlockSeconds(), 70.0f);
    // Task 1 can be claimed and is not yet received, which is enough for the dot.
    EXPECT_TRUE(E().CheckNoviceOnlineRewardActRed());
    data->MaxUnlockTaskID = 3;
    // The same message is reused: the loop overwrites slot 0 too, clearing the IsCan set earlier.
    data->TaskCnt = 3;
    for (uint32_t i = 0; i < 3; ++i) {
        data->TaskList[i].ActivityTaskID = i + 1;
        data->TaskList[i].IsGet = 1;
        data->TaskList[i].IsCan = 0;
    }
    E().NotifyNoviceRewardActData(*data);
    EXPECT_FALSE(E().NoviceNextUnlockSeconds().has_value()) << "past the last task";
    EXPECT_TRUE(E().CheckNoviceOnlineRewardAllRecved());
    EXPECT_FALSE(E().CheckNoviceOnlineRewardActRed());
}

// Adds one record at a time, so each expectation fails or holds because of a single missing piece.
TEST_F(WelfareEventsTest, StoreReviewFlagsNeedBothRecords) {
    // Opened first, so that the gate's first refusal can come from the absent data record and not
    // from a closed activity.
    SetActivities({Open(WelfareDataMgr::kStoreCommentActivity)});
    EXPECT_FALSE(E().CheckStoreCommentFuncOpen()) << "no data record";
    net::CSStoreCommentGuideDataNotify data;
    data.IsCommented = 1;
    E().UpdateStoreCommentData(data);
    EXPECT_FALSE(E().HaveStoreCommentAwardToGet()) << "no configuration";
    // The gate opens with the data record alone, whereas the award question above also waits for a
    // configuration.
    EXPECT_TRUE(E().CheckStoreCommentFuncOpen());
    // An empty configuration is enough: its presence counts here, not its content.
    E().UpdateStoreCommentCfg(net::CSStoreCommentGuideConfigNotify{});
    EXPECT_TRUE(E().HaveStoreCommentAwardToGet());
    // IsCommented stays 1, so it is the taken award that turns both answers off.
    data.IsGetAward = 1;
    E().UpdateStoreCommentData(data);
    EXPECT_TRUE(E().IsGetAward());
    EXPECT_FALSE(E().HaveStoreCommentAwardToGet());
    EXPECT_FALSE(E().CheckStoreCommentFuncOpen());
}

// Charge tiers are matched by amount, consumption levels by number with spending split by
// currency.
TEST_F(WelfareEventsTest, CumulativeTiersAreTakenByAmountAndLevelsByCurrency) {
    auto conf = std::make_unique<net::CSGetCumuChargeConfRes>();
    // The amount 6 comes twice, so a single award record has to cover both tiers.
    for (int32_t money : {6, 6, 30}) conf->CumuChargeActEntries[static_cast<size_t>(conf->EntryNum++)].CumuMoneyNum = money;
    E().UpdataCumuChargeActEntry(*conf);
    auto data = std::make_unique<net::CSGetCumuChargeDataRes>();
    data->CumuMoneyNum = 30;
    data->CumuChargeActAwardRecord[static_cast<size_t>(data->RecordNum++)].CumuMoney = 6;
    E().UpdataCumuChargeActData(*data);
    EXPECT_TRUE(E().GetGiftIsRwardByDangwei(6)) << "both tiers of 6";
    EXPECT_FALSE(E().CheckIsCanGetChargeEntry()) << "the activity is closed";
    // No data push follows, which shows that the query looks at the activity's state when called.
    SetActivities({Open(WelfareDataMgr::kCumuChargeActivity)});
    EXPECT_TRUE(E().CheckIsCanGetChargeEntry()) << "30 charged reaches the tier of 30";
    // Appended to the same message, which now reports both 6 and 30 as taken and leaves no tier to
    // claim.
    data->CumuChargeActAwardRecord[static_cast<size_t>(data->RecordNum++)].CumuMoney = 30;
    E().UpdataCumuChargeActData(*data);
    EXPECT_FALSE(E().CheckIsCanGetChargeEntry());

    // Levels in gold (type 2) and diamonds (type 3); spending arrives before the configuration.
    auto spent = std::make_unique<net::CSGetCumuConsumeDataRes>();
    spent->CumuConsumeMoneyRecord[static_cast<size_t>(spent->CumuRecordNum)].CumuMoneyType = 3;
    spent->CumuConsumeMoneyRecord[static_cast<size_t>(spent->CumuRecordNum++)].CumuMoney = 500;
    spent->CumuConsumeActAwardRecord[static_cast<size_t>(spent->AwardRecordNum)].CumuMoneyLevel = 2;
    spent->CumuConsumeActAwardRecord[static_cast<size_t>(spent->AwardRecordNum++)].AwardTime = 0;
    E().UpdateConsumeGiftData(*spent);
    EXPECT_FALSE(E().CheckConsumeGiftRedNode()) << "no configuration yet";
    auto levels = std::make_unique<net::CSGetCumuConsumeConfRes>();
    // Level 2 asks exactly the 500 spent, so reaching the amount suffices. Level 1 asks 100 of the
    // other currency; were the currencies added together, 500 would reach it and the dot would
    // stay lit at the end.
    for (auto [level, type, need] : std::vector<std::tuple<int32_t, uint8_t, int32_t>>{{1, 2, 100}, {2, 3, 500}}) {
        net::CSCumuConsumeActEntry& e = levels->CumuConsumeActEntries[static_cast<size_t>(levels->EntryNum++)];
        e.CumuMoneyLevel = level;
        e.CumuMoneyType = type;
        e.CumuMoneyNum = need;
    }
    E().UpdateConsumeGiftCfg(*levels);
    ASSERT_EQ(E().ConsumeCfgList().size(), 2u);
    EXPECT_TRUE(E().CheckConsumeGiftRedNode()) << "diamonds spent reach level 2, whose award time is 0";
    // Any non-zero time marks the level as taken; the value itself is not compared.
    spent->CumuConsumeActAwardRecord[0].AwardTime = 5;
    E().UpdateConsumeGiftData(*spent);
    EXPECT_FALSE(E().CheckConsumeGiftRedNode()) << "level 2 taken; no gold spent for level 1";
    E().OnRoleLogout();
    EXPECT_EQ(E().CurCumuMoneyNum, 0);
    EXPECT_EQ(E().GetConsumeMoneyDataByType(3), nullptr);
    EXPECT_EQ(E().ConsumeCfgList().size(), 2u) << "the configuration stays";
}

// The base configuration and the tasks are pushed once, then each row pushes the round, the taken
// rounds and one task's progress.
TEST_F(WelfareEventsTest, CollectRoundsAreClaimableFromTheFirstUntaken) {
    auto base = std::make_unique<net::CSNotifyCollectActBaseCfg>();
    // Round 0 stands for an entry valid in every round. The entry of sub-activity 8 must not count
    // towards the three rounds of 7.
    for (auto [sub, round] : std::vector<std::pair<uint32_t, int32_t>>{{7, 0}, {7, 2}, {7, 3}, {8, 1}}) {
        base->ActCfgList[base->ActCfgCnt].ActivitySubID = sub;
        base->ActCfgList[base->ActCfgCnt++].ActRound = round;
    }
    E().NotifyCollectActBaseCfg(*base);
    auto cfg = std::make_unique<net::CSNotifyCollectActCfg>();
    // Both tasks need 5, but the rows below send progress for task 1 only.
    for (uint32_t id : {1u, 2u}) {
        cfg->ActCfgList[cfg->ActCfgCnt].ActivityTaskID = id;
        cfg->ActCfgList[cfg->ActCfgCnt++].CollectCnt = 5;
    }
    E().NotifyCollectActCfg(*cfg);
    // The show column is the round GetShowAwardRound should name, and task1Red is the dot of task
    // 1 alone.
    struct Case {
        const char* name;
        int32_t round;
        std::vector<int32_t> taken;
        uint32_t progress1, award1;
        bool canRound, allTaken, task1Red;
        int32_t show;
    };
    // In rounds 1 and 2 progress plays no part, so 1 of 5 is enough while either is untaken. Once
    // both are taken, round 3 needs task 1 at 5; task 2, which has no state, does not hold it
    // back. Taking the task's own award leaves the round award claimable.
    const Case cases[] = {
        {"rounds 1 and 2 open in round 3", 3, {}, 1, 0, true, false, false, 0},
        {"round 1 taken, round 2 open", 3, {1}, 1, 0, true, false, false, 1},
        {"current round incomplete", 3, {1, 2}, 1, 0, false, false, false, 2},
        {"current round complete", 3, {1, 2}, 5, 0, true, false, true, 2},
        {"task award taken", 3, {1, 2}, 9, 7, true, false, false, 2},
        {"all taken", 3, {1, 2, 3}, 5, 7, false, true, false, 3},
    };
    for (const Case& c : cases) {
        // A new message per row, so the taken rounds must replace those of the row before and not
        // add to them.
        auto data = std::make_unique<net::CSNotifyCollectActData>();
        data->ActivitySubID = 7;
        data->ActRound = c.round;
        for (int32_t r : c.taken) data->ActAwardRoundList[static_cast<size_t>(data->ActAwardRoundCount++)] = r;
        data->TaskList[data->TaskCnt].TaskID = 1;
        data->TaskList[data->TaskCnt].ProgressValue = c.progress1;
        data->TaskList[data->TaskCnt++].AwardTime = c.award1;
        E().NotifyCollectActData(*data);
        EXPECT_EQ(E().GetCollectActAllRoundNum(), 3) << c.name;
        EXPECT_EQ(E().IsCanGetRoundAward(), c.canRound) << c.name;
        EXPECT_EQ(E().IsGetAllRoundAward(), c.allTaken) << c.name;
        EXPECT_EQ(E().GetShowAwardRound(), c.show) << c.name;
        // Each task's dot is a dynamic child of the collect node, found by task ID.
        EXPECT_EQ(RedNoteMgr::Instance().GetRedNoteItem(RedNoteNotify::RedCollectAct)->GetDynamicChild(1, "RedNoteDynamicItem")->SelfNote(),
                  c.task1Red)
            << c.name;
        EXPECT_FALSE(RedNoteMgr::Instance().GetRedNoteItem(RedNoteNotify::RedCollectAct)->GetDynamicChild(2, "RedNoteDynamicItem")->SelfNote())
            << "a task without progress never lights";
    }
    // Stops the test before the pointer is followed on the next check.
    ASSERT_NE(E().GetCollectActRoundCfg(), nullptr);
    EXPECT_EQ(E().GetCollectActRoundCfg()->ActRound, 0) << "the every-round entry comes first";
    // A sub-activity of one round has no round award.
    auto one = std::make_unique<net::CSNotifyCollectActData>();
    one->ActivitySubID = 8;
    one->ActRound = 1;
    // Round 1 is current and no task state is sent, yet nothing is claimable, because sub-activity
    // 8 has no further round.
    E().NotifyCollectActData(*one);
    EXPECT_FALSE(E().IsCanGetRoundAward());
}

}  // namespace
}  // namespace KyvGame::WelfareTest
