// The official rank data over the sample tables: Clerk (1, tasks 100:1 and 100:2, two of item 3001 to
// promote) -> Magistrate (2, task 200:1) -> Governor (3, the last, with AutoFight shown).
#include "features/profile/officialrank/OfficerDataMgr.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "features/profile/ProfileTestUtil.h"
#include "session/player/PlayerDataHooks.h"

namespace KyvGame::ProfileTest {
namespace {

struct Task {
    uint32_t taskId, subId;
    int32_t progress, max;
    uint8_t drawn;
};

class OfficerDataTest : public ProfileFixture {
protected:
    void SetUp() override {
        ProfileFixture::SetUp();
        Data().OnRoleLogout();
    }
    void TearDown() override {
        Data().OnRoleLogout();
        ProfileFixture::TearDown();
    }
    static OfficerDataMgr& Data() { return OfficerDataMgr::Instance(); }
    static void Push(uint32_t rank, bool total, const std::vector<Task>& tasks) {
        auto d = std::make_unique<net::CSGuanZhiData>();
        d->IsTotal = total ? 1 : 0;
        d->CurGuanZhiID = rank;
        for (const Task& t : tasks) {
            auto& e = d->TaskList[static_cast<size_t>(d->TaskCnt++)];
            e.TaskID = t.taskId;
            e.TaskSubID = t.subId;
            e.Progress = t.progress;
            e.MaxProgress = t.max;
            e.HaveDrawn = t.drawn;
        }
        Data().UpdateGuanZhiData(*d);
    }
    static const ResDef::GuanZhiConfig* Rank(uint32_t id) { return OfficerConfigMgr::Instance().GetGuanZhiConfig(id); }
};

TEST_F(OfficerDataTest, PartialPushesReplaceOnlyTheirEntries) {
    Push(1, true, {{100, 1, 0, 1, 0}, {100, 2, 1, 3, 0}});
    Push(0, false, {{100, 1, 1, 1, 0}});
    EXPECT_EQ(Data().CurGuanZhiID, 1u);
    ASSERT_NE(Data().GetTaskData(100, 1), nullptr);
    EXPECT_EQ(Data().GetTaskData(100, 1)->Progress, 1);
    EXPECT_EQ(Data().GetTaskData(100, 2)->Progress, 1);
    EXPECT_TRUE(Data().CanGet(Data().GetTaskData(100, 1)));
    EXPECT_FALSE(Data().CanGet(Data().GetTaskData(100, 2)));
    EXPECT_TRUE(Data().HaveCurOfficerRedNote());
    ASSERT_TRUE(Data().GetCurTaskingEntryList());
    EXPECT_EQ(Data().GetCurTaskingEntryList()->size(), 2u);
    Push(0, true, {});
    EXPECT_EQ(Data().GetTaskData(100, 2), nullptr);
}

TEST_F(OfficerDataTest, RankChangesKeepThePreviousRank) {
    Push(1, true, {});
    Push(1, true, {});
    EXPECT_EQ(Data().LastGuanZhiID, 0u);
    Push(2, true, {});
    EXPECT_EQ(Data().LastGuanZhiID, 1u);
    EXPECT_EQ(Data().CurGuanZhiTaskID(), 200u);
    EXPECT_EQ(Data().NextGuanZhiID(), 3u);
    EXPECT_EQ(Data().NextGuanZhiTaskID(), 300u);
    // A task left over from the earlier rank is never claimable.
    Push(0, false, {{100, 1, 1, 1, 0}});
    EXPECT_FALSE(Data().CanGet(Data().GetTaskData(100, 1)));
}

TEST_F(OfficerDataTest, OnlyANewRankRecomputesTheHeroes) {
    // The heroes' attributes are recomputed through the role's hero update, with no record.
    int recomputes = 0;
    auto saved = std::move(PlayerDataHooks::UpdateHeroData);
    PlayerDataHooks::UpdateHeroData = [&](const net::CSHeroData* data) { recomputes += data == nullptr; };
    Push(1, true, {});
    EXPECT_EQ(recomputes, 1);
    Push(1, true, {{100, 1, 1, 1, 0}});
    EXPECT_EQ(recomputes, 1) << "the same rank again";
    Push(0, false, {});
    EXPECT_EQ(recomputes, 1) << "a task-only push";
    Push(2, true, {});
    EXPECT_EQ(recomputes, 2) << "a new rank, once";
    PlayerDataHooks::UpdateHeroData = std::move(saved);
}

TEST_F(OfficerDataTest, PromotionNeedsEveryTaskClaimedAndTheItems) {
    Push(1, true, {{100, 1, 1, 1, 1}, {100, 2, 3, 3, 1}});
    const auto tasks = OfficerConfigMgr::Instance().GetGuanZhiTaskConfigList(100);
    ASSERT_TRUE(tasks);
    GiveItem(3001, 1);
    EXPECT_FALSE(Data().CanGuanZhiUp(Rank(1), &*tasks));
    EXPECT_FALSE(Data().HaveCurOfficerRedNote());
    GiveItem(3001, 2);
    EXPECT_TRUE(Data().CanGuanZhiUp(Rank(1), &*tasks));
    EXPECT_TRUE(Data().HaveCurOfficerRedNote());
    // Not the current rank, or no list: no promotion.
    EXPECT_FALSE(Data().CanGuanZhiUp(Rank(2), &*tasks));
    EXPECT_FALSE(Data().CanGuanZhiUp(Rank(1), nullptr));
    EXPECT_FALSE(Data().IsEnd());
}

TEST_F(OfficerDataTest, TheLastRankEndsOnceItsTasksAreClaimed) {
    Push(3, true, {{300, 1, 10, 10, 0}});
    const auto tasks = OfficerConfigMgr::Instance().GetGuanZhiTaskConfigList(300);
    EXPECT_FALSE(Data().CanGuanZhiUp(Rank(3), &*tasks));
    EXPECT_FALSE(Data().IsEnd());
    Push(0, false, {{300, 1, 10, 10, 1}});
    EXPECT_TRUE(Data().IsEnd());
    // AutoFight reaches the heroes even where it is not shown, and is shown here.
    EXPECT_EQ(Data().CurRankAttrs().size(), 3u);
}

TEST_F(OfficerDataTest, MergedRowsFollowTheHigherRank) {
    // Clerk gives attack 100 and health 500; Magistrate attack 150 and armour 30.
    const auto rows = OfficerConfigMgr::GetMergeAttrList(Rank(1)->AttrList, Rank(2)->AttrList, false);
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0].DataType, 1);
    EXPECT_FLOAT_EQ(rows[0].Value, 100.0f);
    EXPECT_FLOAT_EQ(rows[0].NextValue, 150.0f);
    EXPECT_EQ(rows[1].DataType, 3);
    EXPECT_FLOAT_EQ(rows[1].Value, 0.0f);
    EXPECT_FLOAT_EQ(rows[1].NextValue, 30.0f);
    // AutoFight (59) of the Governor shows only when the rank says so.
    EXPECT_EQ(OfficerConfigMgr::GetMergeAttrList(Rank(2)->AttrList, Rank(3)->AttrList, false).size(), 2u);
    EXPECT_EQ(OfficerConfigMgr::GetMergeAttrList(Rank(2)->AttrList, Rank(3)->AttrList, true).size(), 3u);
}

TEST_F(OfficerDataTest, LogoutDropsTheRankAsWell) {
    Push(2, true, {{200, 1, 0, 5, 0}});
    Data().OnRoleLogout();
    EXPECT_FALSE(Data().HoldsRoleData());
    // The next role's first push carries rank 0: it holds no rank, so no rank attributes.
    Push(0, true, {});
    EXPECT_EQ(Data().CurGuanZhiID, 0u);
    EXPECT_TRUE(Data().CurRankAttrs().empty());
    EXPECT_FALSE(Data().GetCurTaskingEntryList());
}

}  // namespace
}  // namespace KyvGame::ProfileTest
