// The chapter select's remembered level and the pass boxes, over tables built row by row and a role
// whose level data arrives as the server sends it.

#include "config/schema/Chapter.writer.h"
#include "config/schema/DailyEliteChallenge.writer.h"

#include "config/mgr/MgrTestUtil.h"

#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <vector>

#include "battle_client/session/LevelCfgMgr.h"
#include "battle_client/session/SelectChapterDataMgr.h"
#include "core/events/GameEvent.h"
#include "core/events/schema/UIEventsHToZ.h"
#include "protocol/schema/Level.h"
#include "session/datacenter/DataCenterSys.h"
#include "session/player/PlayerData.h"
#include "session/player/PlayerDataHooks.h"
#include "session/player/PlayerLevelData.h"

namespace KyvGame {
namespace {

using namespace ResDef;

constexpr int32_t kNormal = static_cast<int32_t>(LevelDifficultType::DifficultNormal);

struct UnlockRow {
    int32_t levelId;
    int32_t maxTime;
    int32_t bossCnt;
};

// The tables and the manager under test are members made anew for each test, while the current
// player, the hook and the event system are process-wide: SetUp installs them and TearDown takes
// back the player and the hook.
class SelectChapterDataTest : public testing::ConfigMgrTest, public EventOwner {
protected:
    void SetUp() override {
        ConfigMgrTest::SetUp();
        if (GameEvent::Get<ILevelUI>() == nullptr) GameEvent::Init();
        Put<ChapterConfig>({
            [](ChapterConfig& r) { r.ChapterID = 101; r.ChapterNum = 1; r.Difficult = 1; r.ChapterType = 1; },
            [](ChapterConfig& r) { r.ChapterID = 102; r.ChapterNum = 2; r.Difficult = 1; r.ChapterType = 1; },
        });
        Put<LevelBaseConfig>({
            [](LevelBaseConfig& r) { r.LevelID = 10101; r.ChapterID = 101; r.Stage = 1; r.Difficult = 1; },
            [](LevelBaseConfig& r) { r.LevelID = 10102; r.ChapterID = 101; r.Stage = 2; r.Difficult = 1; },
            [](LevelBaseConfig& r) { r.LevelID = 10201; r.ChapterID = 102; r.Stage = 1; r.Difficult = 1; },
        });
        // Level 10101 has two boxes, one needing time alone and one needing a boss as well; 10102
        // has none, so it can't make a search succeed.
        Put<LevelBoxConfig>({
            [](LevelBoxConfig& r) { r.LevelID = 10101; r.LevelTime = 60; r.BossCnt = 0; },
            [](LevelBoxConfig& r) { r.LevelID = 10101; r.LevelTime = 300; r.BossCnt = 1; },
            [](LevelBoxConfig& r) { r.LevelID = 10201; r.LevelTime = 10; r.BossCnt = 0; },
        });
        // Lets the player data look up levels in this fixture's tables. The lambda captures this,
        // so TearDown must clear the hook before the fixture is destroyed.
        PlayerDataHooks::GetDiffcultAllLevelCfgs = [this](int32_t d) { return cfgs.GetDiffcultAllLevelCfgs(d); };
        NewRole();
        data.Init();
        GameEvent::AddListener(ILevelUI_Event::OnSelectLevel(),
                               EventListener::Callable(this, [this](uint32_t id) { selected.push_back(id); }));
    }
    void TearDown() override {
        DataCenterSys::Instance().SetCurPlayerData(nullptr);
        PlayerDataHooks::GetDiffcultAllLevelCfgs = nullptr;
        ConfigMgrTest::TearDown();
    }

    // A role's fresh player data (its unlocked levels only ever grow).
    void NewRole() { DataCenterSys::Instance().SetCurPlayerData(std::make_unique<PlayerData>()); }

    // The server's level data: the normal chapters' unlocked levels with their best time and bosses.
    void Unlock(const std::vector<UnlockRow>& rows) {
        auto levels = std::make_unique<net::CSLevelData>();
        size_t i = 0;
        for (const UnlockRow& row : rows) {
            net::CSUnLockLevelInfo& entry = levels->UnlockList[i++];
            entry.LevelType = static_cast<int32_t>(ChapterType::CHAPTER_TYPE_NORMAL);
            entry.Difficult = kNormal;
            entry.LevelID = row.levelId;
            entry.MaxLevelTime = row.maxTime;
            entry.MaxBossCnt = row.bossCnt;
        }
        levels->UnlockCount = static_cast<int32_t>(rows.size());
        // This raises the level data event that reaches InitData, so the selection is already up
        // to date when Unlock returns.
        DataCenterSys::Instance().CurPlayerData()->UpdataLevelData(*levels);
    }

    LevelCfgMgr cfgs;
    // Holds a reference to cfgs, which is declared first so that it is destroyed after data.
    SelectChapterDataMgr data{cfgs};
    // Ids in the order OnSelectLevel announced them; the listener from SetUp appends one per
    // event.
    std::vector<uint32_t> selected;
};

TEST_F(SelectChapterDataTest, TheSelectionFollowsNewlyUnlockedLevelsButKeepsAnOlderPick) {
    Unlock({{10101, 0, 0}});
    EXPECT_EQ(data.CurSelectLevelId(), 10101);
    EXPECT_EQ(data.LastMaxLevelID(), 10101);
    Unlock({{10101, 0, 0}, {10102, 0, 0}});
    EXPECT_EQ(data.CurSelectLevelId(), 10102) << "a newer unlocked level moves the selection";
    data.ChangeSelectChpater(10101);
    // Returns early because 10101 is already selected, so it adds nothing to `selected`.
    data.ChangeSelectChpater(10101);
    Unlock({{10101, 0, 0}, {10102, 0, 0}});
    EXPECT_EQ(data.CurSelectLevelId(), 10101) << "the player's older pick stays";
    EXPECT_EQ(data.LastMaxLevelID(), 10102);
    // The four entries are the first unlock, the move to 10102, the manual pick, and the third
    // unlock, which moved nothing but still announced.
    EXPECT_EQ(selected, (std::vector<uint32_t>{10101, 10102, 10101, 10101}))
        << "every level-data event announces the selection; the same pick twice only once";
    Unlock({{10101, 0, 0}, {99999, 0, 0}});
    EXPECT_EQ(data.CurSelectLevelId(), 10101) << "an unlocked level without config moves nothing";
}

TEST_F(SelectChapterDataTest, PassBoxesOfUnlockedLevelsReadyUntilCollected) {
    struct Case {
        const char* name;
        std::vector<UnlockRow> unlocked;
        std::vector<std::array<int32_t, 4>> collected;  // level, time, bosses, collect time
        bool ready;
        uint32_t level;
    };
    // The time bound is inclusive: 59 misses the box at 60, and 60 reaches it. At 400 with 0
    // bosses the box at 300 still lacks its one boss; with 1 boss it is the box that is ready. In
    // the last row 10101 has time 0, so the search goes on to 10201, where 50 passes the required
    // 10.
    const std::vector<Case> cases = {
        {"nothing reached", {{10101, 59, 0}}, {}, false, 0},
        {"time reached", {{10101, 60, 0}}, {}, true, 10101},
        {"first collected, second lacks its boss", {{10101, 400, 0}}, {{10101, 60, 0, 5}}, false, 0},
        {"both reached, first collected", {{10101, 400, 1}}, {{10101, 60, 0, 5}}, true, 10101},
        {"a collect time of 0 is not collected", {{10101, 60, 0}}, {{10101, 60, 0, 0}}, true, 10101},
        {"the next chapter's level is searched too", {{10101, 0, 0}, {10201, 50, 0}}, {}, true, 10201},
    };
    for (const Case& c : cases) {
        // `data` lives through the whole loop, so the logout drops the box times and selection of
        // the case before, and NewRole replaces the player's records.
        data.OnRoleLogout();
        NewRole();
        for (const auto& box : c.collected) data.UpdateChapterBoxGetTime(box[0], box[1], box[2], static_cast<uint32_t>(box[3]));
        Unlock(c.unlocked);
        uint32_t level = 0;
        EXPECT_EQ(data.IsCanGetReward(level, kNormal), c.ready) << c.name;
        EXPECT_EQ(level, c.level) << c.name;
    }
    // Unlocked only up to 10102: the box of 10201 is out of reach even with a record that reaches it.
    data.OnRoleLogout();
    NewRole();
    // 10102 lies in chapter number 1, so the search ends after that number and does not come to
    // 10201, whose record of 50 would pass its box at 10.
    Unlock({{10102, 0, 0}});
    ChapterInfo* ahead = DataCenterSys::Instance().CurPlayerData()->LevelData().GetChapterInfo(kNormal, 10201);
    ASSERT_NE(ahead, nullptr);
    ahead->MaxPassTime = 50;
    // A start value other than 0 shows that a failed search doesn't write to its out parameter.
    uint32_t level = 7;
    EXPECT_FALSE(data.IsCanGetReward(level, kNormal));
    EXPECT_EQ(level, 7u) << "left as it was";
}

TEST_F(SelectChapterDataTest, BoxKeysMatchWholeFloatTimesAndLogoutForgetsTheRole) {
    data.UpdateChapterBoxGetTime(10101, 60, 0, 1234);
    EXPECT_EQ(data.GetChapterBoxGetTime(10101, 60.0f, 0), 1234u);
    // 60.5 is not whole and returns 0 before any lookup, while the next check builds the key
    // 10101_60_1, which was not stored.
    EXPECT_EQ(data.GetChapterBoxGetTime(10101, 60.5f, 0), 0u);
    EXPECT_EQ(data.GetChapterBoxGetTime(10101, 60.0f, 1), 0u);
    Unlock({{10102, 0, 0}});
    data.ChangeSelectChpater(10101);
    EXPECT_TRUE(data.HoldsRoleData());
    data.OnRoleLogout();
    // HoldsRoleData looks at the selection and the boxes only, so the maximum that is kept doesn't
    // count as role data.
    EXPECT_FALSE(data.HoldsRoleData());
    EXPECT_EQ(data.CurSelectLevelId(), 0);
    EXPECT_EQ(data.GetChapterBoxGetTime(10101, 60.0f, 0), 0u);
    EXPECT_EQ(data.LastMaxLevelID(), 10102) << "the furthest level seen stays";
    NewRole();
    // The maximum goes down from 10102 to 10101 here: a selection of 0 makes InitData overwrite it
    // without comparing.
    Unlock({{10101, 0, 0}});
    EXPECT_EQ(data.CurSelectLevelId(), 10101) << "the next role's first level data sets the selection afresh";
    EXPECT_EQ(data.LastMaxLevelID(), 10101);
}

}  // namespace
}  // namespace KyvGame
