// The sample design data of data/battle, as the build writes it into table files: every table loads,
// its rows are found by the keys the battle uses, and the table writer's bytes are the generated
// writers' bytes.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include "battle/config/ResBinTestUtil.h"
#include "battle/config/ResDictionary.h"
#include "battle/config/ResDictionaryList.h"
#include "battle/config/ResList.h"
#include "core/codec/ResFileTestUtil.h"

namespace BattleCore {
namespace {

using namespace testing;

// The folder comes from a macro that must be defined when this test is compiled.
constexpr const char* kTableDir = GC_BATTLE_TABLE_DIR;

// The rows of a table, written again by the generated writer, give the file's bytes after the head.
template <class T>
void ExpectWriterBytes(FolderBinAssetLoader& loader) {
    // The name of the row type serves as the file name and as the label in failure messages.
    const std::string name(ResTypeName<T>());
    std::optional<std::vector<uint8_t>> file = loader.LoadBinAsset(name);
    ASSERT_TRUE(file) << name;
    // Parses the bytes already in hand, so the rows and the bytes they are compared with come from
    // the same read.
    std::optional<ResRowList<T>> rows = ResBinUtil::ReadResBin<T>(std::span<const uint8_t>(*file), name);
    ASSERT_TRUE(rows) << name;
    ProtoBase::testing::ExpectWriterFile(*file, *rows, [](const T& row) { return RowBytes(row); }, name);
}

// Name each row type once. A failed ASSERT inside ExpectWriterBytes ends only that call, so the
// remaining tables are still checked.
template <class... T>
void ExpectAllWriterBytes() {
    FolderBinAssetLoader loader(kTableDir);
    (ExpectWriterBytes<T>(loader), ...);
    // Every table file of the folder was checked.
    size_t files = 0;
    // Counts only the .bytes files directly in the folder, without descending into subfolders.
    for (const auto& entry : std::filesystem::directory_iterator(kTableDir)) {
        if (entry.path().extension() == ".bytes") ++files;
    }
    // A table file whose type is missing from the list makes the counts differ, so new sample data
    // cannot go unchecked by accident.
    EXPECT_EQ(files, sizeof...(T));
}

// When a table is added to the sample data, add its row type to this list too, or the file count
// no longer matches.
TEST(SampleTables, WriterAndToolAgree) {
    ExpectAllWriterBytes<LevelBaseConfig, ChapterConfig, LevelWaveConfig, BornAreaConfig, LevelMapConfig,
                         HeroBaseConfig, HeroProfessionConfig, HeroStarGrowUpConfig, HeroGradingConfig,
                         HeroCompositeInfoCfg, ModelConfig, MonsterCfg, AITaskConfig, SkillBaseConfg,
                         RandomSkillLibraryConfig, SkillRandomConfig, BuffConfig, BuffAttrConfig,
                         BuffGlobalAttrConfig, BuffStateForbidRule, BattleDropCfg, BattleDropLibCfg,
                         BattleDropItemCfg, BootyConfig, GoodsConfig, FuncParamConfig, EliteChallengeConfig,
                         GamePlayGongFaCfg, GamePlaySkillCfg, WorldBossConfig, WorldBossBuffCfg, WorldBossFeatherAwardCfg, GamePlaySkillGroupCfg,
                         NormalTalentConfig, SPHeroConfig>();
}

// The tables keep a pointer to the loader given at Init. As a fixture member it outlives the
// tables, which are locals of each test.
class SampleTablesTest : public ::testing::Test {
protected:
    FolderBinAssetLoader loader{kTableDir};
};

// Follows one level through its links: the level row names its chapter, its id collects the waves,
// and a wave names its born area.
TEST_F(SampleTablesTest, OneLevelWithTwoWaves) {
    ResDictionary<uint32_t, LevelBaseConfig> levels;
    levels.Init(loader, [](const LevelBaseConfig& r) { return r.LevelID; });
    ResDictionary<int32_t, ChapterConfig> chapters;
    chapters.Init(loader, [](const ChapterConfig& r) { return r.ChapterID; });
    // Many waves share one level, so this table groups rows by level; with a unique key, the
    // second wave would be dropped as a repeat.
    ResDictionaryList<uint32_t, LevelWaveConfig> waves;
    waves.Init(loader, [](const LevelWaveConfig& r) { return r.LevelID; });
    ResDictionary<uint32_t, BornAreaConfig> areas;
    areas.Init(loader, [](const BornAreaConfig& r) { return r.AreaID; });

    const LevelBaseConfig* level = nullptr;
    ASSERT_TRUE(levels.TryGetValue(10101, level));
    // Raw values carry 32 fractional bits, so a number is stored times 4294967296: 0.5 becomes
    // 2147483648, and 0.2 becomes 858993459.2, stored as 858993459.
    EXPECT_EQ(level->HpAddRate.RawValue(), 2147483648);   // 0.5
    EXPECT_EQ(level->AttackAddRate.RawValue(), 858993459);  // 0.2, rounded to the nearest raw value
    const ChapterConfig* chapter = nullptr;
    ASSERT_TRUE(chapters.TryGetValue(level->ChapterID, chapter));
    EXPECT_EQ(chapter->StageCount, 10);

    const std::vector<const LevelWaveConfig*>* list = waves.Find(10101);
    ASSERT_NE(list, nullptr);
    // The size is asserted before the list is indexed, since the checks below read entries 0 and
    // 1.
    ASSERT_EQ(list->size(), 2u);
    EXPECT_EQ((*list)[0]->WaveID, 1u);
    EXPECT_EQ((*list)[1]->WaveType, 2);
    // A short first level: the wave is killed, then the one after it, which wins the level.
    EXPECT_EQ((*list)[0]->EndType, 2);
    // Both waves have the same EndType; EndWin is what is checked on the last one.
    EXPECT_EQ((*list)[1]->EndType, 2);
    EXPECT_EQ((*list)[1]->EndWin, 1);
    EXPECT_EQ((*list)[1]->EndParam[0], 0);
    // Built from the raw value so that the comparison is exact: 2.5 times 4294967296 is
    // 10737418240.
    EXPECT_EQ((*list)[0]->ReplenishMonsterInterval, FP::FromRaw(10737418240));  // 2.5

    const BornAreaConfig* area = nullptr;
    ASSERT_TRUE(areas.TryGetValue((*list)[1]->BornAreaID, area));
    EXPECT_EQ(area->BornPos.Y.RawValue(), 61203283968);  // 14.25
    EXPECT_EQ(area->Radius.X.RawValue(), 0);
}

// Checks that ids stored in one table lead to rows in the others. EXPECT is used where the test
// can go on after a miss, ASSERT where the row found is dereferenced next.
TEST_F(SampleTablesTest, HeroesMonstersAndTheirData) {
    ResDictionary<uint32_t, HeroBaseConfig> heroes;
    heroes.Init(loader, [](const HeroBaseConfig& r) { return r.HeroID; });
    ResDictionary<std::string, HeroCompositeInfoCfg> composite;
    composite.Init(loader, [](const HeroCompositeInfoCfg& r) {
        return ResBinUtil::MakeStringKey(r.HeroID, r.StarLevel, r.Level);
    });
    ResDictionary<uint32_t, ModelConfig> models;
    models.Init(loader, [](const ModelConfig& r) { return r.ModelID; });
    ResDictionary<uint32_t, MonsterCfg> monsters;
    monsters.Init(loader, [](const MonsterCfg& r) { return r.MonsterID; });
    ResDictionary<uint32_t, AITaskConfig> tasks;
    tasks.Init(loader, [](const AITaskConfig& r) { return r.ID; });
    ResDictionary<uint32_t, SkillBaseConfg> skills;
    skills.Init(loader, [](const SkillBaseConfg& r) { return r.SkillID; });
    ResDictionary<uint32_t, RandomSkillLibraryConfig> library;
    library.Init(loader, [](const RandomSkillLibraryConfig& r) { return r.ID; });

    // An exact count: adding a hero to the sample data means changing it here and in the count of
    // distinct skills further down.
    EXPECT_EQ(heroes.Data().Count(), 8u);
    // 2111 and 2103, the daily challenge's, are 2011 and 2003 with looping AI roots.
    EXPECT_EQ(monsters.Data().Count(), 13u);
    // Every monster a wave spawns walks, thinks and casts with rows that exist.
    for (const auto& [id, monster] : monsters.Data()) {
        const ModelConfig* model = nullptr;
        EXPECT_TRUE(models.TryGetValue(monster->ModelID, model)) << id;
        const AITaskConfig* ai = nullptr;
        EXPECT_TRUE(tasks.TryGetValue(monster->AIID, ai)) << id;
        for (uint32_t skillId : monster->Skills) {
            const SkillBaseConfg* skill = nullptr;
            // Id 0 marks a slot without a skill. The test for it comes first, so 0 is never looked
            // up.
            EXPECT_TRUE(skillId == 0 || skills.TryGetValue(skillId, skill)) << id << " casts " << skillId;
        }
    }
    for (const auto& [id, hero] : heroes.Data()) {
        const ModelConfig* model = nullptr;
        EXPECT_TRUE(models.TryGetValue(hero->ModelID, model)) << id;
        const HeroCompositeInfoCfg* level1 = nullptr;
        // Level data is keyed by hero, star and level: hero 1001 at star 1, level 1 is "1001_1_1".
        ASSERT_TRUE(composite.TryGetValue(ResBinUtil::MakeStringKey(id, 1, 1), level1)) << id;
        const RandomSkillLibraryConfig* main = nullptr;
        // MainSkill is used in two ways: here as the id of a library row, whose SkillID must
        // exist, and below directly as a skill id.
        ASSERT_TRUE(library.TryGetValue(level1->MainSkill, main)) << id;
        const SkillBaseConfg* skill = nullptr;
        EXPECT_TRUE(skills.TryGetValue(static_cast<uint32_t>(main->SkillID), skill)) << id;
        // A hero shoots the skill named by its library id: without that row it never fires.
        EXPECT_TRUE(skills.TryGetValue(level1->MainSkill, skill)) << id << " shoots skill " << level1->MainSkill;
    }
    // Each hero shoots a skill of its own, drawn by a display document of its own, which exists.
    std::set<uint32_t> shot, drawn;
    for (const auto& [id, hero] : heroes.Data()) {
        const HeroCompositeInfoCfg* level1 = nullptr;
        const SkillBaseConfg* skill = nullptr;
        // A hero without these rows was already reported by the loop above. It is skipped here
        // because the lines below dereference both pointers.
        if (!composite.TryGetValue(ResBinUtil::MakeStringKey(id, 1, 1), level1) ||
            !skills.TryGetValue(level1->MainSkill, skill)) {
            continue;
        }
        // insert gives false in second when the id is already in the set, so the failure names the
        // later of two heroes that share a skill.
        EXPECT_TRUE(shot.insert(skill->SkillID).second) << id << " shares skill " << skill->SkillID;
        EXPECT_TRUE(drawn.insert(skill->SkillDispID).second) << id << " shares display " << skill->SkillDispID;
        // The document is named after the display id: 12 would give "12.asset.json".
        const std::string doc = std::string(GC_SKILLDISP_DOC_DIR) + "/" + std::to_string(skill->SkillDispID) + ".asset.json";
        ASSERT_TRUE(std::filesystem::is_regular_file(doc)) << doc;
        // The client draws each effect the document names from a template of data/ui; without one its
        // chains and bursts are not drawn.
        std::ifstream in(doc);
        // Reads the whole document into one string. The extra parentheses around the first
        // argument keep the line from being parsed as a function declaration.
        const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        // A plain text search, not a JSON parse: group 1 is the path between the quotes. It needs
        // at least one character, so an empty path is not matched and not counted.
        const std::regex path("\"m_templatePath\": *\"([^\"]+)\"");
        size_t effects = 0;
        // The default-constructed iterator marks the end. The iterator refers to both text and
        // path, so both must stay alive for the whole loop.
        for (auto it = std::sregex_iterator(text.begin(), text.end(), path); it != std::sregex_iterator(); ++it, ++effects) {
            // Template paths are relative to the ui folder, which is reached by going up two
            // levels from the documents' folder.
            const std::string file = std::string(GC_SKILLDISP_DOC_DIR) + "/../../ui/" + (*it)[1].str() + ".template.json";
            EXPECT_TRUE(std::filesystem::is_regular_file(file)) << id << " draws " << (*it)[1].str();
        }
        // Without this, a document that names no effect would pass, since the loop above would
        // have nothing to check.
        EXPECT_GT(effects, 0u) << id;
    }
    // Must equal the number of heroes; it also catches any hero that the loop skipped.
    EXPECT_EQ(shot.size(), 8u);
    // One of them is the Sp hero, with its stages.
    ResDictionaryList<uint32_t, SPHeroConfig> sp;
    // Grouped by hero, because one hero has several rows here.
    sp.Init(loader, [](const SPHeroConfig& r) { return r.HeroID; });
    const HeroBaseConfig* spHero = nullptr;
    EXPECT_TRUE(heroes.TryGetValue(5001, spHero));
    ASSERT_NE(sp.Find(5001), nullptr);
    EXPECT_GE(sp.Find(5001)->size(), 2u);

    const HeroCompositeInfoCfg* level3 = nullptr;
    // The same text that MakeStringKey(1001, 1, 3) builds: hero 1001, star 1, level 3.
    ASSERT_TRUE(composite.TryGetValue("1001_1_3", level3));
    EXPECT_EQ(level3->BuffIDList[1], 102u);

    const MonsterCfg* boss = nullptr;
    ASSERT_TRUE(monsters.TryGetValue(2003, boss));
    EXPECT_EQ(boss->MonsterType, 2);
    // 1.25 times 4294967296 is 5368709120.
    EXPECT_EQ(boss->AnimationChangeType[0].AnimationTransitionTime.RawValue(), 5368709120);  // 1.25
    const AITaskConfig* root = nullptr;
    ASSERT_TRUE(tasks.TryGetValue(boss->AIID, root));
    for (uint32_t child : root->SubAIList) {
        // The first 0 ends the list of children, so ids after a gap are not checked. The skill
        // loop below differs: it steps over a 0 and goes on.
        if (child == 0) break;
        const AITaskConfig* task = nullptr;
        EXPECT_TRUE(tasks.TryGetValue(child, task)) << child;
    }
    for (uint32_t skillId : boss->Skills) {
        const SkillBaseConfg* skill = nullptr;
        if (skillId == 0) continue;
        EXPECT_TRUE(skills.TryGetValue(skillId, skill)) << skillId;
    }
}

// Checks the links among buffs, drops and goods, then the parameters that are read by id.
TEST_F(SampleTablesTest, BuffsDropsAndParameters) {
    ResDictionary<uint64_t, BuffAttrConfig> attrs;
    attrs.Init(loader, [](const BuffAttrConfig& r) {
        return ResBinUtil::Make64Key(static_cast<uint32_t>(r.BuffID), static_cast<uint32_t>(r.StackNum));
    });
    // Read straight into a row list, without a keyed table, since the test walks all the buffs and
    // also needs one by position. The result is empty when the read fails, hence the assert.
    std::optional<ResRowList<BuffConfig>> buffs = ResBinUtil::ReadResBin<BuffConfig>(loader);
    ASSERT_TRUE(buffs);
    for (const auto& buff : *buffs) {
        const BuffAttrConfig* first = nullptr;
        // Every buff needs an attribute row for its first stack: buff 102 is looked up under the
        // pair 102, 1.
        EXPECT_TRUE(attrs.TryGetValue(ResBinUtil::Make64Key(static_cast<uint32_t>(buff->BuffID), 1), first))
            << buff->BuffID;
    }
    // Position 1 is the second row of the file, so this depends on the row order. The field holds
    // its ids as one text, separated by a semicolon.
    EXPECT_EQ((*buffs)[1]->ImmunityAttrID, "5;23");

    ResDictionary<uint32_t, BattleDropCfg> drops;
    drops.Init(loader, [](const BattleDropCfg& r) { return r.DropId; });
    ResDictionaryList<uint32_t, BattleDropLibCfg> libs;
    libs.Init(loader, [](const BattleDropLibCfg& r) { return r.ItemLibId; });
    ResDictionary<uint32_t, BattleDropItemCfg> items;
    items.Init(loader, [](const BattleDropItemCfg& r) { return r.ItemId; });
    ResDictionaryList<int32_t, BootyConfig> booty;
    // The key is converted to int32_t to match the booty id, which is taken from a parameter with
    // AsInt below.
    booty.Init(loader, [](const BootyConfig& r) { return static_cast<int32_t>(r.BootyID); });
    ResDictionary<int32_t, GoodsConfig> goods;
    goods.Init(loader, [](const GoodsConfig& r) { return static_cast<int32_t>(r.ItemID); });

    const BattleDropCfg* drop = nullptr;
    // From here one drop is followed to its goods: drop 3001 names a library, the first of that
    // library's two rows names an item, the item's first parameter is a booty id, and the second
    // row of that booty names the goods.
    ASSERT_TRUE(drops.TryGetValue(3001, drop));
    const std::vector<const BattleDropLibCfg*>* lib = libs.Find(drop->ItemLibId);
    ASSERT_NE(lib, nullptr);
    ASSERT_EQ(lib->size(), 2u);
    const BattleDropItemCfg* item = nullptr;
    ASSERT_TRUE(items.TryGetValue((*lib)[0]->ItemId, item));
    // The parameter is a fixed-point number, so it is turned into an integer before it can serve
    // as an id.
    const int32_t bootyId = item->FuncVal[0].AsInt();
    const std::vector<const BootyConfig*>* awards = booty.Find(bootyId);
    ASSERT_NE(awards, nullptr);
    const GoodsConfig* good = nullptr;
    ASSERT_TRUE(goods.TryGetValue((*awards)[1]->ItemID, good));
    // Also shows that text outside ASCII comes through the table file unchanged.
    EXPECT_EQ(good->CanotUseTip, "等级不足");

    // The parameter file: later rows would replace earlier ones; the battle reads these ids.
    std::optional<ResRowList<FuncParamConfig>> params = ResBinUtil::ReadResBin<FuncParamConfig>(loader);
    ASSERT_TRUE(params);
    ResOrderedMap<int32_t, FP> values;
    // Assigning through GetOrAdd lets the last row of an id win. A ResDictionary would keep the
    // first and report the repeat, so it does not fit this file.
    for (const auto& row : *params) values.GetOrAdd(row->FuncID) = row->FuncVal;
    for (FuncIdDef id : {FuncIdDef::AttackAndDefenseRatio, FuncIdDef::DefenseRatio, FuncIdDef::ParamCritAtkRatio,
                         FuncIdDef::InitialCritAtkRatio, FuncIdDef::BattleVersion, FuncIdDef::OneFrameMaxCreateNum,
                         FuncIdDef::FeatherDropItemID, FuncIdDef::CaptainBuff}) {
        EXPECT_TRUE(values.ContainsKey(static_cast<int32_t>(id))) << static_cast<int32_t>(id);
    }
    // The expected value is 1.5: 1.5 times 4294967296 is 6442450944.
    EXPECT_EQ(values.Find(static_cast<int32_t>(FuncIdDef::InitialCritAtkRatio))->RawValue(), 6442450944);
}

// Gameplay group 9001 starts nothing; the others start rules that exist, each its own, with buffs that exist.
TEST_F(SampleTablesTest, GameplayGroupsAndTheirRules) {
    ResDictionary<uint32_t, GamePlayGongFaCfg> groups;
    groups.Init(loader, [](const GamePlayGongFaCfg& r) { return r.GongFaID; });
    ResDictionary<uint32_t, GamePlaySkillCfg> rules;
    rules.Init(loader, [](const GamePlaySkillCfg& r) { return r.SkillId; });
    ResDictionary<int32_t, BuffConfig> buffs;
    buffs.Init(loader, [](const BuffConfig& r) { return r.BuffID; });

    const GamePlayGongFaCfg* empty = nullptr;
    ASSERT_TRUE(groups.TryGetValue(9001, empty));
    // The group's row exists, but each of its rule slots holds 0, so it has nothing to start.
    for (int32_t id : empty->SkillID) EXPECT_EQ(id, 0);
    // Declared outside the loop so that it spans both groups: a rule named twice, in one group or
    // across the two, fails the insert below.
    std::set<int32_t> started;
    for (uint32_t groupId : {9002u, 9003u}) {
        const GamePlayGongFaCfg* group = nullptr;
        ASSERT_TRUE(groups.TryGetValue(groupId, group)) << groupId;
        size_t count = 0;
        for (int32_t id : group->SkillID) {
            // Empty slots are skipped before counting, so count is the number of rules the group
            // really starts.
            if (id == 0) continue;
            ++count;
            EXPECT_TRUE(started.insert(id).second) << id;
            const GamePlaySkillCfg* rule = nullptr;
            ASSERT_TRUE(rules.TryGetValue(static_cast<uint32_t>(id), rule)) << groupId << " starts " << id;
            // The buff is the last parameter given, for each kind the groups use.
            const size_t buffAt = rule->FuncType == static_cast<int32_t>(GamePlaySkillFuncType::GPSF_AddBuffToMonster) ? 1 : 2;
            // The position just chosen is 1 for GPSF_AddBuffToMonster and 2 for any other kind. A
            // group that uses a kind with its buff elsewhere needs a case of its own there.
            const BuffConfig* buff = nullptr;
            EXPECT_TRUE(buffs.TryGetValue(rule->FuncParam[buffAt].AsInt(), buff)) << id;
        }
        // Two rules in each group and no repeats make four distinct rules in all.
        EXPECT_EQ(count, 2u) << groupId;
    }
}

}  // namespace
}  // namespace BattleCore
