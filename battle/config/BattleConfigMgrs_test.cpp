/*
 * Runs the battle's config managers over table files built in memory and checks what their
 * look-ups return and what gets logged. A test adds rows through the fixture, writes them as table
 * files into the loader, then asks the shared config set for a manager, which reads those files.
 * The order matters: a table must be written before the manager that reads it is first fetched, as
 * some managers read their tables while being constructed. Rows are often written out of order,
 * repeated or with gaps, so that the expected values show which row wins. Two tests work without
 * the fixture, one on the memory report of table reads and one on the stack rows of sub-skills.
 */
#include "battle/config/BattleConfigMgrs.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "battle/config/ResBinTestUtil.h"
#include "core/app/LogTestFixture.h"
#include "core/app/LogTestSinks.h"
#include "battle/player/BattlePlayer.h"

namespace BattleCore {
namespace {

using testing::MemoryBinAssetLoader;

// Sets the row count of a table file's head.
void PutCount(std::vector<uint8_t>& file, uint32_t resnum) {
    // The count is stored big-endian in bytes 12 to 15, so the file must hold at least 16 bytes.
    // For a count of 3 the shifts 24, 16, 8 and 0 give the bytes 0, 0, 0 and 3.
    for (int k = 0; k < 4; ++k) file[12 + static_cast<size_t>(k)] = static_cast<uint8_t>(resnum >> (24 - 8 * k));
}

// Holds the rows a test adds, the in-memory files made from them and the one config set read from
// those files.
class ConfigMgrsTest : public KyvGame::testing::BLogTest {
protected:
    // Returns a reference to fill in after the row is stored. Each row has its own heap
    // allocation, so the reference stays valid when later additions make the vector grow.
    template <class T>
    T& Add() {
        auto row = std::make_unique<T>();
        T& ref = *row;
        m_rows[std::string(ResTypeName<T>())].push_back(std::shared_ptr<void>(std::move(row)));
        return ref;
    }
    // Writes the rows added of T as its table file.
    template <class T>
    void Write() {
        // Rows keep the order in which they were added, which becomes the file order. The cast
        // back from void is valid because rows are filed under the name of their type. The file is
        // a snapshot: a row added or changed afterwards needs another Write.
        std::vector<const T*> view;
        for (const auto& row : m_rows[std::string(ResTypeName<T>())]) view.push_back(static_cast<const T*>(row.get()));
        loader.files[std::string(ResTypeName<T>())] = testing::TableOf(view);
    }
    // Built on the first call and then reused, so all look-ups of one test share the same
    // managers, error list and memory report.
    BattleConfigSet& Set() {
        if (!m_set) m_set = std::make_unique<BattleConfigSet>(loader);
        return *m_set;
    }

    MemoryBinAssetLoader loader;

private:
    // Keyed by table name. A shared_ptr<void> made from a typed pointer still destroys the row as
    // its real type, which lets one map hold rows of different tables.
    std::map<std::string, std::vector<std::shared_ptr<void>>> m_rows;
    // Declared after the loader it is built on, and so destroyed before it.
    std::unique_ptr<BattleConfigSet> m_set;
};

TEST_F(ConfigMgrsTest, BuffAttributeRowsStartAtStackOneWithoutGaps) {
    // Buff 10 has no row for stack 3, so its list ends at 2 and the row for 4 is left out. Buff 20
    // starts at 2, so it has no usable first row and the whole buff is absent.
    for (auto [buff, stack] : {std::pair{10, 1}, {10, 2}, {10, 4}, {20, 2}}) {
        BuffAttrConfig& attr = Add<BuffAttrConfig>();
        attr.BuffID = buff;
        attr.StackNum = stack;
    }
    Add<BuffConfig>().BuffID = 10;
    Add<BuffConfig>().BuffID = 20;
    for (int32_t state : {0, 3, 25}) Add<BuffStateForbidRule>().StateID = state;
    Write<BuffAttrConfig>();
    Write<BuffConfig>();
    Write<BuffStateForbidRule>();

    BuffConfigMgr& mgr = Set().Get<BuffConfigMgr>();
    const BuffConfigClient* buff = mgr.GetBuffConfig(10);
    ASSERT_NE(buff, nullptr);
    ASSERT_EQ(buff->listAttrConfig.size(), 2u);
    EXPECT_EQ(buff->FindAttr(5)->StackNum, 2);
    EXPECT_EQ(buff->FindAttr(0)->StackNum, 1);
    EXPECT_EQ(mgr.GetBuffConfig(20), nullptr) << "no row for stack 1";
    EXPECT_NE(mgr.GetBuffForbidRule(3), nullptr);
    // State 0 gives nothing even though a row was written for it. State 25 is one past the last
    // slot, -1 lies below the first, and 1 and 24 are in range but have no row.
    for (int32_t state : {0, 1, 24, 25, -1}) EXPECT_EQ(mgr.GetBuffForbidRule(state), nullptr) << state;
    // With no rows there is no first row to fall back on, so the result is null.
    EXPECT_EQ(BuffConfigClient().FindAttr(1), nullptr);
}

TEST_F(ConfigMgrsTest, RepeatedBuffAttributeRowIsReportedWithItsRowAndTheFirstKept) {
    // The duration tells the two rows of stack 1 apart: 5 must survive and 9 be dropped. The
    // repeat must not count as a gap either, so stack 2 is still reached.
    for (auto [stack, duration] : {std::pair{1, 5}, {1, 9}, {2, 7}}) {
        BuffAttrConfig& attr = Add<BuffAttrConfig>();
        attr.BuffID = 10;
        attr.StackNum = stack;
        attr.DurTime = FP(duration);
    }
    Add<BuffConfig>().BuffID = 10;
    Write<BuffAttrConfig>();
    Write<BuffConfig>();

    const BuffConfigClient* buff = Set().Get<BuffConfigMgr>().GetBuffConfig(10);
    ASSERT_NE(buff, nullptr);
    ASSERT_EQ(buff->listAttrConfig.size(), 2u);
    EXPECT_EQ(buff->FindAttr(1)->DurTime, FP(5));
    EXPECT_EQ(buff->FindAttr(2)->DurTime, FP(7));
    std::vector<std::string> repeats;
    // Only lines naming this table are counted, so errors about anything else do not affect the
    // result.
    for (const std::string& line : Errors()) {
        if (line.find("BuffAttrConfig") != std::string::npos) repeats.push_back(line);
    }
    ASSERT_EQ(repeats.size(), 1u);
    // The reported row number counts from 1: the repeat is the second row written. The key is the
    // buff id and stack count packed into 64 bits, and the message ends with a space.
    EXPECT_TRUE(repeats[0].ends_with("|配置表: BuffAttrConfig 第2行 有重复键值: " +
                                     std::to_string(ResBinUtil::Make64Key(10, 1)) + " "))
        << repeats[0];
}

TEST_F(ConfigMgrsTest, MaxComposeLevelStopsAtTheFirstGap) {
    struct Case {
        uint32_t hero;
        std::vector<uint32_t> levels;
        uint32_t max;
    };
    std::vector<uint32_t> many;
    for (uint32_t l = 1; l <= 25; ++l) many.push_back(l);
    // Hero 1001 lacks level 4, so level 5 is not reached and the answer is 3. Hero 1002 has no
    // rows and gets 1. Hero 1003 has 25 levels without a gap and is cut off at kMaxComposeLv, 19.
    const std::vector<Case> cases = {{1001, {1, 2, 3, 5}, 3}, {1002, {}, 1}, {1003, many, 19}};
    for (const Case& c : cases) {
        for (uint32_t level : c.levels) {
            HeroCompositeInfoCfg& row = Add<HeroCompositeInfoCfg>();
            row.HeroID = c.hero;
            row.StarLevel = 3;
            row.Level = level;
        }
    }
    Write<HeroCompositeInfoCfg>();
    HeroConfigMgr& mgr = Set().Get<HeroConfigMgr>();
    for (const Case& c : cases) EXPECT_EQ(mgr.GetMaxComposeLv(c.hero, 3), c.max) << c.hero;
    // The argument order differs between these calls: here it is hero, level, star, while
    // GetHeroCompositeCfg takes hero, star, level.
    EXPECT_TRUE(mgr.IsMaxComposeLv(1001, 3, 3));
    EXPECT_FALSE(mgr.IsMaxComposeLv(1001, 2, 3));
    EXPECT_NE(mgr.GetHeroCompositeCfg(1001, 3, 2), nullptr);
    EXPECT_EQ(ResBinUtil::MakeStringKey(1001, 3, 2), "1001_3_2");
    // The limit is 0 for every hero, so any level from 1 up counts as having reached it.
    EXPECT_EQ(mgr.GetBattleComposeLvLimit(1001), 0u);
    EXPECT_TRUE(mgr.IsBattleComposeLvLimit(1001, 1));
}

TEST_F(ConfigMgrsTest, ClimbTowerRowOfTheLatestOpenDay) {
    // Written out of order, so the look-up cannot rely on the file being sorted by day.
    for (int32_t day : {9, 1, 4}) Add<ClimbTowerFaceDifficultCfg>().OpenDay = day;
    Write<ClimbTowerFaceDifficultCfg>();
    BattleConfigMgr& mgr = Set().Get<BattleConfigMgr>();
    struct Case {
        int32_t openDay;
        int32_t found;  // 0: none
    };
    // Day 0 lies before the first row and finds nothing; day 8 falls between 4 and 9 and takes 4;
    // day 100 takes the last row. No row has day 0, which leaves 0 free to mean none.
    for (Case c : {Case{0, 0}, Case{4, 4}, Case{8, 4}, Case{100, 9}}) {
        const ClimbTowerFaceDifficultCfg* row = mgr.GetClimbTowerFaceDifficultCfg(c.openDay);
        EXPECT_EQ(row ? row->OpenDay : 0, c.found) << c.openDay;
    }
}

TEST_F(ConfigMgrsTest, ClimbTowerRowsOfOneOpenDayGiveTheLastInFileOrderAndOneErrorAtLoad) {
    // The buff id only marks which row was returned. Day 5 resolves to day 3, whose rows carry 30,
    // 31 and 32, and the last one wins. Day 3 is repeated twice but must give a single error.
    for (auto [day, buff] : {std::pair{3, 30}, {1, 10}, {3, 31}, {3, 32}, {7, 70}}) {
        ClimbTowerFaceDifficultCfg& row = Add<ClimbTowerFaceDifficultCfg>();
        row.OpenDay = day;
        row.AddParamLst[0].BuffID = buff;
    }
    Write<ClimbTowerFaceDifficultCfg>();
    BattleConfigMgr& mgr = Set().Get<BattleConfigMgr>();
    const ClimbTowerFaceDifficultCfg* row = mgr.GetClimbTowerFaceDifficultCfg(5);
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->AddParamLst[0].BuffID, 32);
    EXPECT_EQ(mgr.GetClimbTowerFaceDifficultCfg(9)->AddParamLst[0].BuffID, 70);
    ASSERT_EQ(Errors().size(), 1u) << "once for the table, not per look-up";
    EXPECT_TRUE(Errors()[0].ends_with("|ClimbTowerFaceDifficultCfg: repeated OpenDay 3")) << Errors()[0];
}

TEST_F(ConfigMgrsTest, ParametersByIdWithLaterRowsWinning) {
    // Id 506 appears twice, so 7 must replace 600. Id 170 holds -1.5, whose floor is -2; cutting
    // off the fraction would give -1.
    for (auto [id, value] : {std::pair{506, FP(600)}, {170, FP(-3) / FP(2)}, {506, FP(7)}}) {
        FuncParamConfig& row = Add<FuncParamConfig>();
        row.FuncID = id;
        row.FuncVal = value;
    }
    Write<FuncParamConfig>();
    ParamConfigMgr& mgr = Set().Get<ParamConfigMgr>();
    EXPECT_EQ(mgr.GetFloatParam(FuncIdDef::BattleMaxTime), FP(7));
    EXPECT_EQ(mgr.GetIntParam(FuncIdDef::EliteMonsterBoxOpenDelay), -2);
    EXPECT_EQ(mgr.GetFloatParam(FuncIdDef::BattleVersion), FP::Zero);
    EXPECT_EQ(mgr.GetIntParam(FuncIdDef::BattleVersion), 0);

    struct Case {
        ReRandSkillType type;
        BattleParamFuncIdDef id;
    };
    // The mapping is static and needs no table. COST_ELITE_COPY shares its id with COST_TYPE, and
    // NONE_TYPE yields BattleParamIdStart.
    for (Case c : {Case{ReRandSkillType::VIP_TYPE, BattleParamFuncIdDef::VIPReRandSkillCnt},
                   Case{ReRandSkillType::AD_TYPE, BattleParamFuncIdDef::AdReRandSkillCnt},
                   Case{ReRandSkillType::COST_TYPE, BattleParamFuncIdDef::CostReRandSkillCnt},
                   Case{ReRandSkillType::COST_WORLD_BOSS, BattleParamFuncIdDef::WorldBossRerollSkillCnt},
                   Case{ReRandSkillType::COST_GOLD_COPY, BattleParamFuncIdDef::GoldCopyRerollSkillCnt},
                   Case{ReRandSkillType::COST_ELITE_COPY, BattleParamFuncIdDef::CostReRandSkillCnt},
                   Case{ReRandSkillType::COST_CLIMB_TOWER_COPY, BattleParamFuncIdDef::ClimbTowerChallengeRerollSkillCnt},
                   Case{ReRandSkillType::NONE_TYPE, BattleParamFuncIdDef::BattleParamIdStart}}) {
        EXPECT_EQ(ParamConfigMgr::GetFuncIDDefByType(c.type), c.id) << static_cast<int>(c.type);
    }
}

TEST_F(ConfigMgrsTest, EachTableOfTheSetIsMeasuredAsItIsRead) {
    for (int32_t id : {506, 170}) Add<FuncParamConfig>().FuncID = id;
    Write<FuncParamConfig>();
    const size_t paramBytes = loader.files["FuncParamConfig"].size();
    EXPECT_TRUE(Set().ResBin().GetMemoryUsed().Empty());
    // The result is dropped: the call is made so that the manager exists and has read its table.
    // Before it the report was empty, which shows that making the set reads nothing.
    Set().Get<ParamConfigMgr>().GetIntParam(FuncIdDef::BattleVersion);
    const ResBinUtil& resBin = Set().ResBin();
    ASSERT_NE(resBin.GetMemoryUsed().Find("FuncParamConfig"), nullptr);
    EXPECT_EQ(*resBin.GetMemoryUsed().Find("FuncParamConfig"), static_cast<int32_t>(paramBytes));
    EXPECT_EQ(resBin.m_profileMemorySize, static_cast<int32_t>(paramBytes));
    // No name is left open once the read has ended.
    EXPECT_FALSE(resBin.m_profileName.has_value());
    // A second set over the same files keeps its own report.
    BattleConfigSet other(loader);
    EXPECT_TRUE(other.ResBin().GetMemoryUsed().Empty());
}

TEST(ResBinMemory, AMissingFileTakesNothingAndARereadReplacesItsEntry) {
    MemoryBinAssetLoader files;
    files.files["A"] = std::vector<uint8_t>(30, 1);
    files.files["B"] = std::vector<uint8_t>(7, 2);
    ResBinUtil profile;
    ResBinUtil::ProfiledLoader loader(files, profile);
    EXPECT_TRUE(loader.LoadBinAsset("A"));
    // A failed load must leave no table open and add nothing, so the total stays at the 30 bytes
    // of the first file.
    EXPECT_FALSE(loader.LoadBinAsset("Missing"));
    EXPECT_FALSE(profile.m_profileName.has_value());
    EXPECT_EQ(profile.m_profileMemorySize, 30);
    EXPECT_TRUE(loader.LoadBinAsset("B"));
    // The second read of this file finds 12 bytes, which replace the 30 recorded before instead of
    // being added to them.
    files.files["A"].resize(12);
    EXPECT_TRUE(loader.LoadBinAsset("A"));
    std::vector<std::pair<std::string, int32_t>> seen(profile.GetMemoryUsed().begin(), profile.GetMemoryUsed().end());
    EXPECT_EQ(seen, (std::vector<std::pair<std::string, int32_t>>{{"A", 12}, {"B", 7}}));
    EXPECT_EQ(files.loads["A"], 2);
    // Without an open table an end changes nothing.
    profile.EndProfile(99);
    EXPECT_EQ(profile.GetMemoryUsed().Count(), 2u);
}

TEST_F(ConfigMgrsTest, ListLookUps) {
    for (auto [progress, upType, damage] : {std::tuple{1, uint8_t{2}, 100}, {1, uint8_t{2}, 200}, {1, uint8_t{3}, 100}}) {
        WorldBossBuffCfg& row = Add<WorldBossBuffCfg>();
        row.ProgressID = progress;
        row.UpType = upType;
        row.Damage = damage;
        // Gives each row a distinct id, 102, 202 and 103, so the 202 expected below proves that
        // both the type and the damage matched.
        row.BuffID = damage + upType;
    }
    for (auto [type, func] : {std::pair{4, 1}, {4, 2}, {4, 1}, {5, 1}}) {
        ChallengeParamCfg& row = Add<ChallengeParamCfg>();
        row.ChapterType = type;
        row.FuncID = func;
    }
    for (uint32_t id : {1u, 3u, 2u}) Add<NormalTalentConfig>().TalentID = id;
    for (uint32_t id : {5u, 6u}) {
        SkillRandomConfig& row = Add<SkillRandomConfig>();
        row.RandomLibID = 7;
        row.RandomID = id;
    }
    Write<WorldBossBuffCfg>();
    Write<ChallengeParamCfg>();
    Write<NormalTalentConfig>();
    Write<SkillRandomConfig>();

    WorldBossConfigMgr& boss = Set().Get<WorldBossConfigMgr>();
    EXPECT_EQ(boss.GetWorldBossBuffCfgList(1, 2)->size(), 2u);
    EXPECT_EQ(boss.GetWorldBossBuffCfg(1, 2, 200)->BuffID, 202);
    // Damage must match a row here: 300 does not fall back to the row for 200, unlike the stack
    // look-ups.
    EXPECT_EQ(boss.GetWorldBossBuffCfg(1, 2, 300), nullptr);
    EXPECT_EQ(boss.GetWorldBossBuffCfgList(2, 2), nullptr);

    EXPECT_EQ(Set().Get<LevelCfgMgr>().GetChallengeParamCfgs(4, 1).size(), 2u);
    EXPECT_TRUE(Set().Get<LevelCfgMgr>().GetChallengeParamCfgs(6, 1).empty());
    EXPECT_EQ(Set().Get<LevelCfgMgr>().GetChapterNum(1), 0);

    HeroConfigMgr& hero = Set().Get<HeroConfigMgr>();
    const auto talents = hero.GetNormalTalentConfigListByIndex(2);
    ASSERT_EQ(talents.size(), 2u);
    // Id 2 was written last, so it must also come last of the two rows found.
    EXPECT_EQ(talents[1]->TalentID, 2u) << "file order";
    // Id 3 is the second row in the file, so the index is matched against the talent id and is not
    // a position.
    EXPECT_EQ(hero.GetNormalTalentConfigByIndex(3)->TalentID, 3u);
    EXPECT_TRUE(hero.GetNormalTalentConfigListByIndex(-1).empty());

    GamePlaySkillCfgMgr& skills = Set().Get<GamePlaySkillCfgMgr>();
    // Without a player there are no library ids to look up, so the list is empty although library
    // 7 has rows.
    EXPECT_TRUE(skills.GetSkillRandomConfigList(nullptr, 7).empty());
    EXPECT_NE(skills.GetSkillRandomConfig(7, 6), nullptr);
}

TEST_F(ConfigMgrsTest, MissingTablesMissSilently) {
    // No file was written at all. Each look-up answers with null or 0 according to its return
    // type.
    EXPECT_EQ(Set().Get<LevelCfgMgr>().GetLevelBaseCfg(1), nullptr);
    EXPECT_EQ(Set().Get<SkillConfigMgr>().GetSkillDispIdBySkillId(1), 0);
    EXPECT_EQ(Set().Get<HeroConfigMgr>().TryGetSpecialTalentSkillConfig(1), 0u);
    EXPECT_EQ(Set().Get<DropItemConfigMgr>().GetBootyConfigByBootyID(1), nullptr);
    EXPECT_EQ(Set().Get<MonsterConfigMgr>().GetAITaskConfig(1), nullptr);
    EXPECT_EQ(&Set().Get<LevelCfgMgr>(), &Set().Get<LevelCfgMgr>()) << "one manager per set";
}

// A table whose file is there but does not read plays empty: the set names it, and the buff manager
// warns with its own line and then names the forbid rules' table.
TEST_F(ConfigMgrsTest, ATableThatDoesNotReadIsNamedUnderItsOwnName) {
    auto* sink = KyvGame::testing::InstallBLogSink();
    // Set before the manager is made, because the lines counted below are logged while it reads.
    // The level belongs to the logger and not to the test, so it is set to 0 at the end.
    WukGame::BLogger::SetLevel(31);
    for (int32_t state : {3, 4}) Add<BuffStateForbidRule>().StateID = state;
    Write<BuffStateForbidRule>();
    std::vector<uint8_t>& rules = loader.files["BuffStateForbidRule"];
    PutCount(rules, 3);  // one row more than the file holds
    BuffConfigMgr& mgr = Set().Get<BuffConfigMgr>();
    // The row for state 3 is intact in the file, yet nothing of it is kept: a table that fails to
    // read yields no rows.
    EXPECT_EQ(mgr.GetBuffForbidRule(3), nullptr);
    ASSERT_EQ(Set().UnreadableTables().size(), 1u);
    EXPECT_EQ(Set().UnreadableTables()[0].first, "BuffStateForbidRule");
    EXPECT_NE(Set().UnreadableTables()[0].second.find("BuffStateForbidRule"), std::string::npos);
    // Lines are "LEVEL|time|message".
    int named = 0;
    int warned = 0;
    for (const auto& e : sink->events) {
        if (e.Level == WukGame::BLogLevel::ERROR && e.Message.ends_with("|Load BuffStateForbidRule config failed")) ++named;
        if (e.Level == WukGame::BLogLevel::WARNING && e.Message.ends_with("|Load BuffVisualProperty config failed")) ++warned;
    }
    EXPECT_EQ(named, 1);
    EXPECT_EQ(warned, 1);
    // Missing tables are no failure of reading.
    EXPECT_EQ(Set().Get<LevelCfgMgr>().GetLevelBaseCfg(1), nullptr);
    EXPECT_EQ(Set().UnreadableTables().size(), 1u);
    WukGame::BLogger::SetLevel(0);
}

TEST(SubSkillAttrData, StackCountsMustAscend) {
    SubSkillAttrConfig rows[4];
    // The second 3 equals the last count and the 2 lies below it, so both are refused and the
    // first two rows remain. A request for 2 then gives the row for 1, 9 gives the row for 3, and
    // 0 falls back to the first row.
    const int32_t stacks[] = {1, 3, 3, 2};
    SubSkillAttrData data;
    for (int i = 0; i < 4; ++i) {
        rows[i].StackNum = stacks[i];
        data.AddAttrItem(&rows[i]);
    }
    ASSERT_EQ(data.m_listAttr.size(), 2u);
    EXPECT_EQ(data.FindMatchAttr(2), &rows[0]);
    EXPECT_EQ(data.FindMatchAttr(9), &rows[1]);
    EXPECT_EQ(data.FindMatchAttr(0), &rows[0]);
    EXPECT_EQ(SubSkillAttrData().FindMatchAttr(1), nullptr);
}

}  // namespace
}  // namespace BattleCore
