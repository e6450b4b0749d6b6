/*
 * Tests level progress through the player object, from unlock and battle messages to the queries
 * for stages, stars and passed chapters. The fixture replaces the config hooks with small
 * in-memory tables and logs a player in. Its Unlock and Records helpers build the two messages and
 * hand them to the player, so the tests state their input as short number rows. Hook calls for
 * star rises are collected in a list, and warnings are read back from the log sink.
 */
#include <gtest/gtest.h>

#include "config/schema/Chapter.h"
#include "protocol/schema/Level.h"
#include "session/SessionTestUtil.h"
#include "session/player/PlayerData.h"
#include "session/player/PlayerDataHooks.h"

namespace KyvGame::SessionTest {
namespace {

// Two normal chapters (1001 with levels 1, 2; 1002 with level 3) and elite level 501 of chapter 2001,
// all of difficulty 1; chapter ids double as level keys of their progress records.
class LevelDataTest : public SessionFixture {
protected:
    // The hooks are installed before the login because a group reads the level configs just once,
    // in its constructor. Configs supplied later would leave the groups without records.
    void SetUp() override {
        SessionFixture::SetUp();
        for (auto [id, chapter] : {std::pair{1u, 1001}, std::pair{2u, 1001}, std::pair{3u, 1002}, std::pair{501u, 2001},
                                   std::pair{1001u, 1001}, std::pair{1002u, 1002}}) {
            auto level = std::make_unique<ResDef::LevelBaseConfig>();
            level->LevelID = id;
            level->ChapterID = chapter;
            level->Difficult = 1;
            levels.push_back(std::move(level));
        }
        // Chapter 1002 with ChapterNum 2 is listed ahead of 1001 with ChapterNum 1, so the tests
        // that expect 1001 first cannot pass on list order alone.
        for (auto [id, num, stages] : {std::tuple{1002, 2, 2}, std::tuple{1001, 1, 3}}) {
            auto chapter = std::make_unique<ResDef::ChapterConfig>();
            chapter->ChapterID = id;
            chapter->ChapterNum = num;
            chapter->StageCount = stages;
            chapter->Difficult = 1;
            chapter->ChapterType = 1;
            chapters.push_back(std::move(chapter));
        }
        // Index 0 is chapter 1002, because of the listing order above. Its condition names level
        // 2, which has to be cleared before the chapter opens.
        chapters[0]->UnlockChapterCondition[0] = 2;
        PlayerDataHooks::GetDiffcultAllLevelCfgs = [this](int32_t difficult) {
            std::vector<const ResDef::LevelBaseConfig*> list;
            if (difficult == 1) {
                for (const auto& l : levels) list.push_back(l.get());
            }
            return list;
        };
        PlayerDataHooks::GetAllLevelCfgs = [this] {
            std::vector<const ResDef::LevelBaseConfig*> list;
            for (const auto& l : levels) list.push_back(l.get());
            return list;
        };
        // Level 501 alone reports type 5, so its battle records land in the elite group and those
        // of the other levels in the normal one.
        PlayerDataHooks::GetChapterType = [](int32_t levelId) { return levelId == 501 ? 5 : 1; };
        PlayerDataHooks::GetDiffcultAllChapterCfgs = [this](int32_t difficult, int32_t type) {
            std::vector<const ResDef::ChapterConfig*> list;
            if (difficult == 1 && type == 1) {
                for (const auto& c : chapters) list.push_back(c.get());
            }
            return list;
        };
        PlayerDataHooks::GetChapterCfg = [this](int32_t id) -> const ResDef::ChapterConfig* {
            for (const auto& c : chapters) {
                if (c->ChapterID == id) return c.get();
            }
            return nullptr;
        };
        PlayerDataHooks::SetEliteUpStarChapterID = [this](int32_t id) { upStar.push_back(id); };
        player = &Login(9);
    }

    // Rows are {type, level, difficulty, stage}.
    void Unlock(std::initializer_list<std::array<int32_t, 4>> entries) {
        auto data = std::make_unique<net::CSLevelData>();
        for (const auto& e : entries) {
            // The index is the count before its increment, so the entry and the count stay in
            // step; InitData reads no further than the count.
            net::CSUnLockLevelInfo& info = data->UnlockList[static_cast<size_t>(data->UnlockCount++)];
            info.LevelType = e[0];
            info.LevelID = e[1];
            info.Difficult = e[2];
            info.MaxLevelTime = e[3];
        }
        player->UpdataLevelData(*data);
    }
    // Records {level, stage, passCount, star} of difficulty 1.
    void Records(std::initializer_list<std::array<int32_t, 4>> entries) {
        auto data = std::make_unique<net::CSBattleRecordData>();
        for (const auto& e : entries) {
            net::CSLevelDataEntry& entry = data->LevelDataList[static_cast<size_t>(data->LevelDataCount++)];
            entry.LevelInfo.LevelID = e[0];
            entry.LevelInfo.Difficult = 1;
            entry.MaxLevelTime = e[1];
            entry.PassCount = e[2];
            entry.BattleStar = e[3];
        }
        player->UpdateBattleRecordData(*data);
    }

    // Held by pointer so that the config addresses handed out by the hooks stay the same when the
    // vector grows.
    std::vector<std::unique_ptr<ResDef::LevelBaseConfig>> levels;
    std::vector<std::unique_ptr<ResDef::ChapterConfig>> chapters;
    std::vector<int32_t> upStar;
    PlayerData* player = nullptr;
};

// With nothing passed, both chapter queries give 1001, the first chapter by number. Difficulty 2
// and type 5 have no chapters in the hook's list and give 0.
TEST_F(LevelDataTest, NewRoleHasNoProgress) {
    EXPECT_EQ(player->GetCurUnlockLevelID(1, 1), 0);
    EXPECT_EQ(player->GetMaxClearanceLevelID(1, 1), 0u);
    EXPECT_EQ(player->GetMaxPassChapterID(1, 1), 1001);
    EXPECT_EQ(player->GetMaxNoPassChapterId(1, 1), 1001);
    EXPECT_EQ(player->GetMaxNoPassChapterId(2, 1), 0) << "no chapters";
    EXPECT_EQ(player->GetMaxPassChapterID(2, 1), 0) << "no chapter list: 0, not the first chapter's 1001";
    EXPECT_EQ(player->GetMaxPassChapterID(1, 5), 0);
}

TEST_F(LevelDataTest, GroupsPerKindAndDifficulty) {
    PlayerLevelData& data = player->LevelData();
    // Types 6 and 99 have no map of their own and share the normal groups, hence the same pointer.
    EXPECT_EQ(data.GetChapterGroupInfo(1, 6), data.GetChapterGroupInfo(1, 1));
    EXPECT_EQ(data.GetChapterGroupInfo(1, 99), data.GetChapterGroupInfo(1, 1));
    EXPECT_NE(data.GetChapterGroupInfo(1, 5), data.GetChapterGroupInfo(1, 1));
    // Groups exist for difficulties 1 to 4, so 5 finds none.
    EXPECT_EQ(data.GetChapterGroupInfo(5, 1), nullptr);
    // The groups of one difficulty share level ids.
    EXPECT_NE(data.GetChapterGroupInfo(1, 2)->GetChapterInfo(3), nullptr);
    // The level hook returns an empty list for difficulty 2, so that group exists but holds no
    // records.
    EXPECT_EQ(data.GetChapterGroupInfo(2, 1)->GetChapterInfo(3), nullptr);
    // Argument order: level first.
    EXPECT_EQ(player->GetChapterInfoByIdType(3, 1), data.GetChapterInfo(1, 3));
}

TEST_F(LevelDataTest, UnlockOnlyGrowsAndBadEntriesAreSkipped) {
    // The rows cover a normal entry, a lower level that must not pull the unlock back, difficulty
    // 9 with no group, and level 77 with a group but no record. The last one still raises the
    // unlocked level to 77.
    Unlock({{1, 2, 1, 3}, {1, 1, 1, 1}, {1, 7, 9, 0}, {1, 77, 1, 0}});
    EXPECT_EQ(player->GetCurUnlockLevelID(1, 1), 77);
    EXPECT_EQ(player->GetMaxPassStage(1, 2), 3);
    EXPECT_EQ(player->GetMaxClearanceLevelID(1, 1), 3u) << "walking back, the first config below the unlocked level";
    auto warnings = [this](const std::string& text) {
        return std::count_if(sink->events.begin(), sink->events.end(), [&](const auto& e) {
            return e.Level == DLogLevel::WARNING && e.Message.find(text) != std::string::npos;
        });
    };
    // Difficulty 9 has no name and is logged as a number, while type 1 is logged by name. The
    // colons after "Fail" are full-width and must match the log text exactly.
    EXPECT_EQ(warnings("GetChapterGroupInfo Fail ： Difficult :9 ChapterType :CHAPTER_TYPE_NORMAL"), 1);
    EXPECT_EQ(warnings("GetChapterInfo Fail ： ChapterID :77 Difficult :DifficultNormal"), 1);
    // The second message clears the records first. Level 2 is not in it, so its stage drops from 3
    // to 0, while the unlocked level survives the reset.
    Unlock({{1, 1, 1, 0}});
    EXPECT_EQ(player->GetCurUnlockLevelID(1, 1), 77);
    EXPECT_EQ(player->GetMaxPassStage(1, 2), 0) << "progress is replaced";
}

TEST_F(LevelDataTest, StarsAndTheStarRise) {
    // The star value is a bit set: 5 is binary 101 and counts as 2 stars, 7 is 111 and counts as
    // 3.
    Records({{1, 1, 1, 5}, {2, 1, 1, 7}, {501, 1, 1, 1}});
    EXPECT_EQ(player->GetChapterBattleStarCount(1, 1), 2);
    EXPECT_EQ(player->GetChapterBattleStarCount(2, 1), 3);
    EXPECT_EQ(player->GetChapterBattleStarCount(42, 1), 0);
    EXPECT_TRUE(upStar.empty()) << "the login records fill the star map silently";
    // Level 501 goes from 1 to 3 and is reported; the repeat finds 3 already stored and adds
    // nothing, so the list holds a single 501.
    Records({{501, 1, 1, 3}});
    Records({{501, 1, 1, 3}});
    EXPECT_EQ(upStar, (std::vector<int32_t>{501}));
}

TEST_F(LevelDataTest, FullyPassedChaptersInChapterOrder) {
    // Chapter 1001 (3 stages, first in order) passed, 1002 not.
    Records({{1001, 3, 1, 0}, {1002, 1, 1, 0}});
    EXPECT_EQ(player->GetMaxPassChapterID(1, 1), 1001);
    EXPECT_EQ(player->GetMaxNoPassChapterId(1, 1), 1002);
    EXPECT_EQ(player->GetCacheMaxNoPassChapterId(4, 1), 1002);
    Records({{1001, 3, 1, 0}, {1002, 2, 1, 0}});
    EXPECT_EQ(player->GetMaxPassChapterID(1, 1), 1002);
    EXPECT_EQ(player->GetMaxNoPassChapterId(1, 1), 1002) << "all passed: the last chapter";
}

TEST_F(LevelDataTest, ChapterUnlockConditions) {
    EXPECT_TRUE(player->CanChallengeChapter(1001)) << "conditions (0, 0)";
    EXPECT_FALSE(player->CanChallengeChapter(1002)) << "level 2 has no clear";
    // Reaching stage 1 with a pass count of 0 is not a clear; the same record with a pass count of
    // 1 opens chapter 1002.
    Records({{2, 1, 0, 0}});
    EXPECT_FALSE(player->CanChallengeChapter(1002));
    Records({{2, 1, 1, 0}});
    EXPECT_TRUE(player->CanChallengeChapter(1002));
    EXPECT_FALSE(player->CanChallengeChapter(nullptr));
}

}  // namespace
}  // namespace KyvGame::SessionTest
