// The sample design data of data/battle, as the build writes it into table files: every table loads,
// its rows are found by the keys the battle uses, and the table writer's bytes are the generated
// writers' bytes.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include "battle/actor/ActorAttrData.h"
#include "battle/config/ResBinTestUtil.h"
#include "battle/config/ResDictionary.h"
#include "battle/config/ResDictionaryList.h"
#include "battle/config/ResList.h"
#include "battle/skilldisp/SkillDispReader.h"
#include "core/codec/ResFileTestUtil.h"

#include <nlohmann/json.hpp>

namespace BattleCore {
namespace {

using namespace testing;

constexpr const char* kTableDir = GC_BATTLE_TABLE_DIR;

// The rows of a table, written again by the generated writer, give the file's bytes after the head.
template <class T>
void ExpectWriterBytes(FolderBinAssetLoader& loader) {
    const std::string name(ResTypeName<T>());
    std::optional<std::vector<uint8_t>> file = loader.LoadBinAsset(name);
    ASSERT_TRUE(file) << name;
    std::optional<ResRowList<T>> rows = ResBinUtil::ReadResBin<T>(std::span<const uint8_t>(*file), name);
    ASSERT_TRUE(rows) << name;
    ProtoBase::testing::ExpectWriterFile(*file, *rows, [](const T& row) { return RowBytes(row); }, name);
}

template <class... T>
void ExpectAllWriterBytes() {
    FolderBinAssetLoader loader(kTableDir);
    (ExpectWriterBytes<T>(loader), ...);
    // Every table file of the folder was checked.
    size_t files = 0;
    for (const auto& entry : std::filesystem::directory_iterator(kTableDir)) {
        if (entry.path().extension() == ".bytes") ++files;
    }
    EXPECT_EQ(files, sizeof...(T));
}

TEST(SampleTables, WriterAndToolAgree) {
    ExpectAllWriterBytes<LevelBaseConfig, ChapterConfig, LevelWaveConfig, BornAreaConfig, LevelMapConfig,
                         HeroBaseConfig, HeroProfessionConfig, HeroStarGrowUpConfig, HeroGradingConfig,
                         HeroCompositeInfoCfg, ModelConfig, MonsterCfg, AITaskConfig, SkillBaseConfg,
                         RandomSkillLibraryConfig, SkillRandomConfig, BuffConfig, BuffAttrConfig,
                         BuffGlobalAttrConfig, BuffStateForbidRule, BattleDropCfg, BattleDropLibCfg,
                         BattleDropItemCfg, BootyConfig, GoodsConfig, FuncParamConfig, EliteChallengeConfig,
                         GamePlayGongFaCfg, GamePlaySkillCfg, WorldBossConfig, WorldBossBuffCfg, WorldBossFeatherAwardCfg, GamePlaySkillGroupCfg,
                         NormalTalentConfig, SPHeroConfig, SpecialTalentConfig, HuiZhangSkillConfig,
                         ClimbTowerFaceDifficultCfg>();
}

class SampleTablesTest : public ::testing::Test {
protected:
    FolderBinAssetLoader loader{kTableDir};
};

TEST_F(SampleTablesTest, OneLevelWithTwoWaves) {
    ResDictionary<uint32_t, LevelBaseConfig> levels;
    levels.Init(loader, [](const LevelBaseConfig& r) { return r.LevelID; });
    ResDictionary<int32_t, ChapterConfig> chapters;
    chapters.Init(loader, [](const ChapterConfig& r) { return r.ChapterID; });
    ResDictionaryList<uint32_t, LevelWaveConfig> waves;
    waves.Init(loader, [](const LevelWaveConfig& r) { return r.LevelID; });
    ResDictionary<uint32_t, BornAreaConfig> areas;
    areas.Init(loader, [](const BornAreaConfig& r) { return r.AreaID; });

    const LevelBaseConfig* level = nullptr;
    ASSERT_TRUE(levels.TryGetValue(10101, level));
    EXPECT_EQ(level->HpAddRate.RawValue(), 2147483648);   // 0.5
    EXPECT_EQ(level->AttackAddRate.RawValue(), 858993459);  // 0.2, rounded to the nearest raw value
    const ChapterConfig* chapter = nullptr;
    ASSERT_TRUE(chapters.TryGetValue(level->ChapterID, chapter));
    EXPECT_EQ(chapter->StageCount, 10);

    const std::vector<const LevelWaveConfig*>* list = waves.Find(10101);
    ASSERT_NE(list, nullptr);
    ASSERT_EQ(list->size(), 2u);
    EXPECT_EQ((*list)[0]->WaveID, 1u);
    EXPECT_EQ((*list)[1]->WaveType, 2);
    // A short first level: the wave is killed, then the one after it, which wins the level.
    EXPECT_EQ((*list)[0]->EndType, 2);
    EXPECT_EQ((*list)[1]->EndType, 2);
    EXPECT_EQ((*list)[1]->EndWin, 1);
    EXPECT_EQ((*list)[1]->EndParam[0], 0);
    EXPECT_EQ((*list)[0]->ReplenishMonsterInterval, FP::FromRaw(10737418240));  // 2.5

    const BornAreaConfig* area = nullptr;
    ASSERT_TRUE(areas.TryGetValue((*list)[1]->BornAreaID, area));
    EXPECT_EQ(area->BornPos.Y.RawValue(), 61203283968);  // 14.25
    EXPECT_EQ(area->Radius.X.RawValue(), 0);
}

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
            EXPECT_TRUE(skillId == 0 || skills.TryGetValue(skillId, skill)) << id << " casts " << skillId;
        }
    }
    for (const auto& [id, hero] : heroes.Data()) {
        const ModelConfig* model = nullptr;
        EXPECT_TRUE(models.TryGetValue(hero->ModelID, model)) << id;
        const HeroCompositeInfoCfg* level1 = nullptr;
        ASSERT_TRUE(composite.TryGetValue(ResBinUtil::MakeStringKey(id, 1, 1), level1)) << id;
        const RandomSkillLibraryConfig* main = nullptr;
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
        if (!composite.TryGetValue(ResBinUtil::MakeStringKey(id, 1, 1), level1) ||
            !skills.TryGetValue(level1->MainSkill, skill)) {
            continue;
        }
        EXPECT_TRUE(shot.insert(skill->SkillID).second) << id << " shares skill " << skill->SkillID;
        EXPECT_TRUE(drawn.insert(skill->SkillDispID).second) << id << " shares display " << skill->SkillDispID;
        const std::string doc = std::string(GC_SKILLDISP_DOC_DIR) + "/" + std::to_string(skill->SkillDispID) + ".asset.json";
        ASSERT_TRUE(std::filesystem::is_regular_file(doc)) << doc;
        // The client draws each effect the document names from a template of data/ui; without one its
        // chains and bursts are not drawn.
        std::ifstream in(doc);
        const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        const std::regex path("\"m_templatePath\": *\"([^\"]+)\"");
        size_t effects = 0;
        for (auto it = std::sregex_iterator(text.begin(), text.end(), path); it != std::sregex_iterator(); ++it, ++effects) {
            const std::string file = std::string(GC_SKILLDISP_DOC_DIR) + "/../../ui/" + (*it)[1].str() + ".template.json";
            EXPECT_TRUE(std::filesystem::is_regular_file(file)) << id << " draws " << (*it)[1].str();
        }
        EXPECT_GT(effects, 0u) << id;
    }
    EXPECT_EQ(shot.size(), 8u);
    // One of them is the Sp hero, with its stages.
    ResDictionaryList<uint32_t, SPHeroConfig> sp;
    sp.Init(loader, [](const SPHeroConfig& r) { return r.HeroID; });
    const HeroBaseConfig* spHero = nullptr;
    EXPECT_TRUE(heroes.TryGetValue(5001, spHero));
    ASSERT_NE(sp.Find(5001), nullptr);
    EXPECT_GE(sp.Find(5001)->size(), 2u);

    const HeroCompositeInfoCfg* level3 = nullptr;
    ASSERT_TRUE(composite.TryGetValue("1001_1_3", level3));
    EXPECT_EQ(level3->BuffIDList[1], 102u);

    const MonsterCfg* boss = nullptr;
    ASSERT_TRUE(monsters.TryGetValue(2003, boss));
    EXPECT_EQ(boss->MonsterType, 2);
    EXPECT_EQ(boss->AnimationChangeType[0].AnimationTransitionTime.RawValue(), 5368709120);  // 1.25
    const AITaskConfig* root = nullptr;
    ASSERT_TRUE(tasks.TryGetValue(boss->AIID, root));
    for (uint32_t child : root->SubAIList) {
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

// The elements of a list a display may leave out.
template <class T>
const std::vector<T>& Listed(const std::optional<std::vector<T>>& list) {
    static const std::vector<T> none;
    return list ? *list : none;
}

// The veteran account's first hero leads its line-up in every fight of its run, at the compose level its
// hero level reaches (19, the highest). Its skill there is drawn by one display that fires fly bullets and
// a ray, starts a rule event and a jump, and installs repeat elements of each kind that answer the shoot,
// self-event and landing ids the display's own elements raise: a run casts all of them.
TEST_F(SampleTablesTest, TheVeteransCaptainCastsEveryKindOfElement) {
    ResDictionary<std::string, HeroCompositeInfoCfg> composite;
    composite.Init(loader, [](const HeroCompositeInfoCfg& r) {
        return ResBinUtil::MakeStringKey(r.HeroID, r.StarLevel, r.Level);
    });
    ResDictionary<uint32_t, SkillBaseConfg> skills;
    skills.Init(loader, [](const SkillBaseConfg& r) { return r.SkillID; });
    ResDictionary<uint32_t, RandomSkillLibraryConfig> library;
    library.Init(loader, [](const RandomSkillLibraryConfig& r) { return r.ID; });

    std::ifstream account(std::string(GC_SKILLDISP_DOC_DIR) + "/../../testing/run_account_veteran.json");
    ASSERT_TRUE(account);
    const nlohmann::json captain = nlohmann::json::parse(account).at("role").at("heroes").at(0);
    const uint32_t heroId = captain.at("hero_id").get<uint32_t>();
    const uint32_t star = captain.at("star").get<uint32_t>();
    uint32_t level = 0;  // the battle's compose level: the hero level, at most the star's last row
    const HeroCompositeInfoCfg* row = nullptr;
    for (uint32_t l = 1; l <= captain.at("level").get<uint32_t>(); ++l) {
        const HeroCompositeInfoCfg* next = nullptr;
        if (!composite.TryGetValue(ResBinUtil::MakeStringKey(heroId, star, l), next)) break;
        level = l;
        row = next;
    }
    ASSERT_NE(row, nullptr) << heroId;
    EXPECT_EQ(level, 19u);
    const RandomSkillLibraryConfig* main = nullptr;
    ASSERT_TRUE(library.TryGetValue(row->MainSkill, main)) << row->MainSkill;
    EXPECT_EQ(main->Type, 0);
    const SkillBaseConfg* skill = nullptr;
    ASSERT_TRUE(skills.TryGetValue(row->MainSkill, skill)) << row->MainSkill;

    std::ifstream in(std::string(GC_SKILLDISP_DOC_DIR) + "/" + std::to_string(skill->SkillDispID) + ".asset.json");
    ASSERT_TRUE(in) << skill->SkillDispID;
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    std::string error;
    const std::optional<SkillDispScriptObject> doc = SkillDispReader::Parse(text, error);
    ASSERT_TRUE(doc && doc->m_skillDispData) << error;
    const SkillDispData& disp = *doc->m_skillDispData;
    const std::regex path("\"m_templatePath\": *\"([^\"]+)\"");
    for (auto it = std::sregex_iterator(text.begin(), text.end(), path); it != std::sregex_iterator(); ++it) {
        const std::string file = std::string(GC_SKILLDISP_DOC_DIR) + "/../../ui/" + (*it)[1].str() + ".template.json";
        EXPECT_TRUE(std::filesystem::is_regular_file(file)) << "the client draws " << (*it)[1].str() << " from a template";
    }

    // Element kinds by trigger type, and the ids the elements raise and listen to.
    std::map<std::string, std::set<int32_t>> kinds;
    std::set<int32_t> shootIds, selfIds, landingIds;
    std::vector<std::pair<std::string, const SkillRepeatTriggleParam*>> listeners;
    auto note = [&](const std::string& kind, const SkillElemData& e) {
        kinds[kind].insert(static_cast<int32_t>(e.m_triggerType));
        if (e.m_triggerType != SkillElemTriggerType::TriggerTypeRange) listeners.emplace_back(kind, &e.m_triggleRepeat);
    };
    for (const SkillElemBullet& e : Listed(disp.m_allElemBullet)) {
        const bool ray = e.m_bulletData.m_bulletType == SkillBulletType::RayBullet;
        note(ray ? "ray bullet" : "fly bullet", e);
        if (ray) {
            EXPECT_TRUE(e.m_bulletTestParam.m_hasShootPoint) << "a ray strikes through its emitter test";
        }
        shootIds.insert(e.m_impactData.m_shootId);
    }
    for (const SkillElemRuleEvent& e : Listed(disp.m_allRuleEvent)) {
        note("rule event", e);
        if (e.m_eventType == SkillRuleEventType::RuleSelfTrigger) selfIds.insert(e.m_selfTriggerEvent.m_triggerSelfId);
        if (e.m_eventType == SkillRuleEventType::RuleHitRandomTriggerHit) shootIds.insert(e.m_hitRandomTriggerHit.m_shootId);
    }
    for (const SkillElemTranslate& e : Listed(disp.m_allElemTranslate)) {
        note("translate", e);
        if (e.m_triggerType == SkillElemTriggerType::TriggerTypeRange) landingIds.insert(e.m_transParam.m_translateId);
    }
    for (const SkillElemChooseTargetEvent& e : Listed(disp.m_allChooseTargetEvent)) {
        note("target choice", e);
        shootIds.insert(e.m_shootId);
    }
    for (const SkillElemShootPoint& e : Listed(disp.m_allElemShootPoint)) {
        note("shoot point", e);
        shootIds.insert(e.m_impactData.m_shootId);
    }
    for (const SkillElemLightChain& e : Listed(disp.m_allElemLightChain)) {
        note("light chain", e);
        shootIds.insert(e.m_impactData.m_shootId);
    }
    for (const char* kind : {"fly bullet", "ray bullet", "rule event", "translate"}) {
        EXPECT_TRUE(kinds[kind].count(0)) << "no " << kind << " on the cast's clock";
    }
    for (const char* kind : {"fly bullet", "target choice", "rule event", "translate", "shoot point", "light chain"}) {
        EXPECT_TRUE(kinds[kind].count(1)) << "no repeat " << kind;
    }
    EXPECT_TRUE(kinds["rule event"].count(2)) << "no rule event for the owner as a whole";

    // Every repeat element of the skill answers an id that the display raises (a hit on the owner
    // comes from the monsters).
    for (const auto& [kind, param] : listeners) {
        switch (param->m_eventType) {
            case SkillRepeatTriggleEvent::ShootEvent:
                EXPECT_TRUE(param->m_shootId > 0 && shootIds.count(param->m_shootId)) << kind << " " << param->m_shootId;
                break;
            case SkillRepeatTriggleEvent::TriggerSelf:
                EXPECT_TRUE(selfIds.count(param->m_triggerSelfId)) << kind << " " << param->m_triggerSelfId;
                break;
            case SkillRepeatTriggleEvent::TranslateFinishEvent:
                EXPECT_TRUE(landingIds.count(param->m_translateId)) << kind << " " << param->m_translateId;
                break;
            case SkillRepeatTriggleEvent::TriggerHitted: break;
            default: ADD_FAILURE() << kind << " listens to event " << static_cast<int32_t>(param->m_eventType);
        }
    }
}

TEST_F(SampleTablesTest, BuffsDropsAndParameters) {
    ResDictionary<uint64_t, BuffAttrConfig> attrs;
    attrs.Init(loader, [](const BuffAttrConfig& r) {
        return ResBinUtil::Make64Key(static_cast<uint32_t>(r.BuffID), static_cast<uint32_t>(r.StackNum));
    });
    std::optional<ResRowList<BuffConfig>> buffs = ResBinUtil::ReadResBin<BuffConfig>(loader);
    ASSERT_TRUE(buffs);
    for (const auto& buff : *buffs) {
        const BuffAttrConfig* first = nullptr;
        EXPECT_TRUE(attrs.TryGetValue(ResBinUtil::Make64Key(static_cast<uint32_t>(buff->BuffID), 1), first))
            << buff->BuffID;
    }
    EXPECT_EQ((*buffs)[1]->ImmunityAttrID, "5;23");

    ResDictionary<uint32_t, BattleDropCfg> drops;
    drops.Init(loader, [](const BattleDropCfg& r) { return r.DropId; });
    ResDictionaryList<uint32_t, BattleDropLibCfg> libs;
    libs.Init(loader, [](const BattleDropLibCfg& r) { return r.ItemLibId; });
    ResDictionary<uint32_t, BattleDropItemCfg> items;
    items.Init(loader, [](const BattleDropItemCfg& r) { return r.ItemId; });
    ResDictionaryList<int32_t, BootyConfig> booty;
    booty.Init(loader, [](const BootyConfig& r) { return static_cast<int32_t>(r.BootyID); });
    ResDictionary<int32_t, GoodsConfig> goods;
    goods.Init(loader, [](const GoodsConfig& r) { return static_cast<int32_t>(r.ItemID); });

    const BattleDropCfg* drop = nullptr;
    ASSERT_TRUE(drops.TryGetValue(3001, drop));
    const std::vector<const BattleDropLibCfg*>* lib = libs.Find(drop->ItemLibId);
    ASSERT_NE(lib, nullptr);
    ASSERT_EQ(lib->size(), 2u);
    const BattleDropItemCfg* item = nullptr;
    ASSERT_TRUE(items.TryGetValue((*lib)[0]->ItemId, item));
    const int32_t bootyId = item->FuncVal[0].AsInt();
    const std::vector<const BootyConfig*>* awards = booty.Find(bootyId);
    ASSERT_NE(awards, nullptr);
    const GoodsConfig* good = nullptr;
    ASSERT_TRUE(goods.TryGetValue((*awards)[1]->ItemID, good));
    EXPECT_EQ(good->CanotUseTip, "等级不足");

    // The parameter file: later rows would replace earlier ones; the battle reads these ids.
    std::optional<ResRowList<FuncParamConfig>> params = ResBinUtil::ReadResBin<FuncParamConfig>(loader);
    ASSERT_TRUE(params);
    ResOrderedMap<int32_t, FP> values;
    for (const auto& row : *params) values.GetOrAdd(row->FuncID) = row->FuncVal;
    for (FuncIdDef id : {FuncIdDef::AttackAndDefenseRatio, FuncIdDef::DefenseRatio, FuncIdDef::ParamCritAtkRatio,
                         FuncIdDef::InitialCritAtkRatio, FuncIdDef::BattleVersion, FuncIdDef::OneFrameMaxCreateNum,
                         FuncIdDef::FeatherDropItemID, FuncIdDef::CaptainBuff}) {
        EXPECT_TRUE(values.ContainsKey(static_cast<int32_t>(id))) << static_cast<int32_t>(id);
    }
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
    for (int32_t id : empty->SkillID) EXPECT_EQ(id, 0);
    std::set<int32_t> started;
    for (uint32_t groupId : {9002u, 9003u}) {
        const GamePlayGongFaCfg* group = nullptr;
        ASSERT_TRUE(groups.TryGetValue(groupId, group)) << groupId;
        size_t count = 0;
        for (int32_t id : group->SkillID) {
            if (id == 0) continue;
            ++count;
            EXPECT_TRUE(started.insert(id).second) << id;
            const GamePlaySkillCfg* rule = nullptr;
            ASSERT_TRUE(rules.TryGetValue(static_cast<uint32_t>(id), rule)) << groupId << " starts " << id;
            // The buff is the last parameter given, for each kind the groups use.
            const size_t buffAt = rule->FuncType == static_cast<int32_t>(GamePlaySkillFuncType::GPSF_AddBuffToMonster) ? 1 : 2;
            const BuffConfig* buff = nullptr;
            EXPECT_TRUE(buffs.TryGetValue(rule->FuncParam[buffAt].AsInt(), buff)) << id;
        }
        EXPECT_EQ(count, 2u) << groupId;
    }
}


// What the battle gives at game start and on entering the map: the special talents' gameplay
// skills, the badge skills' buffs and the tower's day skills all have their rows.
TEST_F(SampleTablesTest, TalentsBadgeSkillsAndTowerDays) {
    ResDictionary<uint32_t, GamePlaySkillCfg> rules;
    rules.Init(loader, [](const GamePlaySkillCfg& r) { return r.SkillId; });
    ResDictionary<int32_t, BuffConfig> buffs;
    buffs.Init(loader, [](const BuffConfig& r) { return r.BuffID; });
    const GamePlaySkillCfg* rule = nullptr;
    const BuffConfig* buff = nullptr;

    ResDictionary<uint32_t, SpecialTalentConfig> talents;
    talents.Init(loader, [](const SpecialTalentConfig& r) { return r.SPTalentID; });
    const SpecialTalentConfig* talent = nullptr;
    ASSERT_TRUE(talents.TryGetValue(202, talent));
    EXPECT_TRUE(rules.TryGetValue(talent->SkillID, rule)) << talent->SkillID;
    EXPECT_EQ(talent->AttrList[0].DataType, static_cast<int16_t>(ActorAttrDataType::Atk));

    ResDictionary<int32_t, HuiZhangSkillConfig> badges;
    badges.Init(loader, [](const HuiZhangSkillConfig& r) { return r.SkillID; });
    const HuiZhangSkillConfig* badge = nullptr;
    ASSERT_TRUE(badges.TryGetValue(101, badge));
    EXPECT_TRUE(buffs.TryGetValue(badge->BuffID[0], buff)) << badge->BuffID[0];

    ResList<ClimbTowerFaceDifficultCfg> days;
    days.Init(loader);
    ASSERT_FALSE(days.Data().empty());
    EXPECT_EQ(days.Data()[0]->OpenDay, 1);
    for (const ClimbTowerAddParam& day : days.Data()[0]->AddParamLst) {
        EXPECT_TRUE(rules.TryGetValue(static_cast<uint32_t>(day.BuffID), rule)) << day.BuffID;
    }
}

}  // namespace
}  // namespace BattleCore
