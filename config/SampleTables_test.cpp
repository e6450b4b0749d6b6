// The sample design data of data/config, as the build writes it into table files: every table loads
// through the game's reader, its rows are found by the keys the managers use, and the table writer's
// bytes are the generated writers' bytes.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "config/ConfigTestUtil.h"
#include "config/ConfigTextTable.h"
#include "config/schema/Booty.h"
#include "config/schema/DailyEliteChallenge.h"
#include "config/schema/EffectFont.h"
#include "config/schema/Guide.h"
#include "config/schema/Monster.h"
#include "config/ResDictionary.h"
#include "config/ResDictionary2.h"
#include "config/ResDictionaryList.h"
#include "config/ResList.h"
#include "config/schema/Hero.h"
#include "config/schema/Item.h"
#include "config/schema/Model.h"
#include "config/schema/Shop.h"
#include "config/schema/Skill.h"
#include "config/schema/SoundText.h"
#include "core/app/LogTestSinks.h"
#include "core/codec/ResFileTestUtil.h"

namespace KyvGame {
namespace {

using namespace ResDef;
using testing::FolderBinAssetLoader;
using testing::RowBytes;
using testing::ScopedResBinLoader;

// Comes from a build macro, the same one the shared test environment uses. The fixture's loader
// and the file count in the first test both read this folder, so the count covers exactly the
// tables the loader can serve.
constexpr const char* kTableDir = GC_CONFIG_TABLE_DIR;

// GoogleTest builds a fresh fixture for each test, so the loader, its installation and the
// recorded log events start anew every time. Members are constructed before SetUp and destroyed
// after TearDown, which means the tables can be read throughout a test body.
class SampleTablesTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The level is set through a static call and outlives the fixture, so TearDown has to set
        // it again. The value put back there is the fixed 20, not whatever level was in force
        // before the test.
        DLogger::SetLevel(31);
        sink = testing::InstallDLogSink();
    }
    void TearDown() override { DLogger::SetLevel(20); }

    // Null until SetUp runs. Tests read its events to prove that a load logged nothing, or that a
    // failed lookup logged the expected text.
    testing::RecordingDLogSink* sink = nullptr;
    // Must stay declared before scoped, which is constructed from it. Members are destroyed in
    // reverse order, so the installation ends while the loader still exists.
    FolderBinAssetLoader loader{kTableDir};
    ScopedResBinLoader scoped{loader};
};

// The rows of a table, written again by the generated writer, give the file's bytes after the head.
template <class T>
void ExpectWriterBytes(FolderBinAssetLoader& loader) {
    const std::string name(ResTypeName<T>());
    // The table is fetched twice: here as raw bytes, and below as parsed rows. Writing the rows
    // again and comparing with the raw bytes catches a field that the reader and the writer treat
    // differently.
    std::optional<std::vector<uint8_t>> file = loader.LoadBinAsset(name);
    // A failed ASSERT returns from this helper only, not from the test that called it. One missing
    // table is reported by name and the calls for the remaining tables still run.
    ASSERT_TRUE(file) << name;
    std::optional<ResRowList<T>> rows = ResBinUtil::ReadResBin<T>();
    ASSERT_TRUE(rows) << name;
    ProtoBase::testing::ExpectWriterFile(*file, *rows, [](const T& row) { return RowBytes(row); }, name);
}

TEST_F(SampleTablesTest, EveryTableIsTheWritersBytes) {
    ExpectWriterBytes<PlayerExpConfig>(loader);
    ExpectWriterBytes<GoodsConfig>(loader);
    ExpectWriterBytes<FriendParamConfig>(loader);
    ExpectWriterBytes<SkillRandomConfig>(loader);
    ExpectWriterBytes<HeroCompositeInfoCfg>(loader);
    ExpectWriterBytes<LadderPriceConfig>(loader);
    ExpectWriterBytes<WorldBossProgressAwardCfg>(loader);
    ExpectWriterBytes<EquipDecomposeFilterConfig>(loader);
    ExpectWriterBytes<TextConfig>(loader);
    ExpectWriterBytes<FuncParamConfig>(loader);
    ExpectWriterBytes<BattleParamConfig>(loader);
    ExpectWriterBytes<StarQualityConfig>(loader);
    ExpectWriterBytes<VideoConfig>(loader);
    ExpectWriterBytes<HeroBaseConfig>(loader);
    ExpectWriterBytes<ModelConfig>(loader);
    ExpectWriterBytes<MonsterCfg>(loader);
    ExpectWriterBytes<CurrencyTypeConfig>(loader);
    ExpectWriterBytes<FuncOpenConfig>(loader);
    // The effect table's writer is not among those the shared helper sees: its rows load.
    std::optional<ResRowList<CommonEffectConfig>> effects = ResBinUtil::ReadResBin<CommonEffectConfig>();
    // Unlike the ASSERTs inside the helper, this one stands in the test body, so a failure ends
    // the test and the tables below go unchecked.
    ASSERT_TRUE(effects);
    EXPECT_FALSE(effects->empty());
    ExpectWriterBytes<HeroProfessionConfig>(loader);
    ExpectWriterBytes<TargetGiftShowLogicConfig>(loader);
    ExpectWriterBytes<BootyConfig>(loader);
    ExpectWriterBytes<ShopItemConfig>(loader);
    ExpectWriterBytes<GuideConfig>(loader);
    ExpectWriterBytes<GuideNodeConfig>(loader);
    ExpectWriterBytes<GuideUITargetConfig>(loader);
    ExpectWriterBytes<ChapterConfig>(loader);
    ExpectWriterBytes<LevelBaseConfig>(loader);
    ExpectWriterBytes<LevelMapConfig>(loader);
    ExpectWriterBytes<LevelMapGroupConfig>(loader);
    // Neither is among the writers the shared helper sees: their rows load.
    std::optional<ResRowList<LevelWaveConfig>> waves = ResBinUtil::ReadResBin<LevelWaveConfig>();
    ASSERT_TRUE(waves);
    EXPECT_FALSE(waves->empty());
    // The same waves as the battle's own table: the first level is a short fight ending on boss 2004,
    // the strong boss's level is 10103.
    std::map<uint32_t, std::vector<const LevelWaveConfig*>> byLevel;
    // The map holds plain pointers into the rows owned by waves, so waves must outlive it. Each
    // level's waves keep their table order, which is why index 0 below is the first wave and index
    // 1 the last.
    for (const auto& w : *waves) byLevel[w->LevelID].push_back(w.get());
    // For a level with no rows, operator[] inserts an empty vector and this reports a size of 0.
    // It has to be an ASSERT, because the next lines index both elements.
    ASSERT_EQ(byLevel[10101].size(), 2u);
    EXPECT_EQ(byLevel[10101][0]->MonsterNum, 4u);
    EXPECT_EQ(byLevel[10101][1]->MonsterID, 2004u);
    EXPECT_EQ(byLevel[10101][1]->EndWin, 1);
    ASSERT_EQ(byLevel[10103].size(), 2u);
    EXPECT_EQ(byLevel[10103][1]->MonsterID, 2003u);
    std::optional<ResRowList<LevelBoxConfig>> boxes = ResBinUtil::ReadResBin<LevelBoxConfig>();
    ASSERT_TRUE(boxes);
    EXPECT_EQ(boxes->size(), 3u);
    size_t files = 0;
    // Only files directly in the folder are counted, not those in subfolders. Adding or removing a
    // table changes the total, so the expected number must change with it.
    for (const auto& entry : std::filesystem::directory_iterator(kTableDir)) {
        if (entry.path().extension() == ".bytes") ++files;
    }
    EXPECT_EQ(files, 143u);
    // Checked last so that it covers every load above: a table that loads but logs an event on the
    // way still fails the test.
    EXPECT_TRUE(sink->events.empty());
}

TEST_F(SampleTablesTest, OneKeyTables) {
    ResDictionary<uint32_t, PlayerExpConfig> levels;
    levels.Init([](const PlayerExpConfig& r) { return r.Level; });
    const PlayerExpConfig* level = nullptr;
    ASSERT_TRUE(levels.TryGetValue(1, level));
    EXPECT_EQ(level->MaxStma, 60u);
    // Exact comparison of floats is sound here because 10, like the 1.5, 2.5 and 0.25 used in
    // other checks, has an exact binary form. A value such as 0.1 would need the f suffix to match
    // at all.
    EXPECT_EQ(level->ImpactData[0].Value, 10.0f);
    EXPECT_EQ(level->PrivilegeList[0].PrivilegeType, static_cast<int32_t>(PrivilegeType::PRIVILEGE_ADD_STMA_LIMIT));
    ASSERT_TRUE(levels.TryGetValue(2, level));
    EXPECT_EQ(level->FightValWeight, 1.5f);

    ResDictionary<FriendFuncIdDef, FriendParamConfig> friends;
    // The row stores the id as a number, so the selector casts it to the enum that serves as key
    // type. The failure message below then shows the key as the enumerator's name.
    friends.Init([](const FriendParamConfig& r) { return static_cast<FriendFuncIdDef>(r.FuncID); });
    const FriendParamConfig* param = nullptr;
    ASSERT_TRUE(friends.TryGetValue(FriendFuncIdDef::SendOnePlayerTiLiLimit, param));
    EXPECT_EQ(param->FuncVal, 2.5f);
    // This miss must come directly before the next check, which reads the last recorded event and
    // relies on there being one.
    EXPECT_FALSE(friends.TryGetValue(FriendFuncIdDef::BlackCntLimit, param));
    EXPECT_NE(sink->events.back().Message.find("get config ResDef.FriendParamConfig failed, key: BlackCntLimit!"),
              std::string::npos);
}

TEST_F(SampleTablesTest, CompositeKeys) {
    ResDictionary<uint64_t, SkillRandomConfig> draws;
    draws.Init([](const SkillRandomConfig& r) { return ResBinUtil::Make64Key(r.RandomLibID, r.RandomID); });
    const SkillRandomConfig* draw = nullptr;
    // The key is spelled out by hand to pin the layout of Make64Key: first argument in the high 32
    // bits, second in the low. Library 1, draw 2 gives 4294967296 + 2 = 4294967298. The uint64_t
    // matters, since shifting a 32-bit 1 by 32 is undefined.
    ASSERT_TRUE(draws.TryGetValue((uint64_t{1} << 32) | 2, draw));
    EXPECT_EQ(draw->BindID, 3u);
    ASSERT_TRUE(draws.TryGetValue(ResBinUtil::Make64Key(2, 1), draw));
    EXPECT_EQ(draw->Weights, 25u);
    // Rows (1, 2) and (2, 1) were both found above, yet (2, 2) must not be: the two halves count
    // only as a pair.
    EXPECT_FALSE(draws.TryGetValue(ResBinUtil::Make64Key(2, 2), draw, true));

    ResDictionary<std::string, HeroCompositeInfoCfg> levels;
    levels.Init([](const HeroCompositeInfoCfg& r) { return ResBinUtil::MakeStringKey(r.HeroID, r.StarLevel, r.Level); });
    const HeroCompositeInfoCfg* info = nullptr;
    // A literal key, so the test also fixes the format of MakeStringKey: the three numbers in
    // order, joined by underscores.
    ASSERT_TRUE(levels.TryGetValue("1001_3_12", info));
    EXPECT_EQ(info->WakeIcon, "wake_1001");
    EXPECT_EQ(info->BuffIDList[1], 9002u);
    EXPECT_EQ(info->AttrList[0].Value, 0.25f);
    // "1001_3_1" and "10013_1_2" are different keys, though their digits run alike.
    ASSERT_TRUE(levels.TryGetValue(ResBinUtil::MakeStringKey(1001, 3, 1), info));
    EXPECT_EQ(info->MainSkill, 31000u);
    // Without the underscores, 10013, 1, 2 and the 1001, 3, 12 looked up earlier would both read
    // 1001312, and one row would hide the other.
    ASSERT_TRUE(levels.TryGetValue(ResBinUtil::MakeStringKey(10013, 1, 2), info));
    EXPECT_EQ(info->MainSkill, 31300u);

    ResDictionary2<int32_t, int32_t, LadderPriceConfig> ladder;
    // Two selectors take the place of a packed key: the first gives the outer key, the second the
    // inner one, and a lookup passes them in that order.
    ladder.Init([](const LadderPriceConfig& r) { return r.PriceID; }, [](const LadderPriceConfig& r) { return r.Num; });
    const LadderPriceConfig* price = nullptr;
    ASSERT_TRUE(ladder.TryGetValue(109, 3, price));
    EXPECT_EQ(price->CurrencyNum, 200);
    EXPECT_FALSE(ladder.TryGetValue(122, 2, price, true));
}

TEST_F(SampleTablesTest, ListAndSortedTables) {
    ResDictionaryList<int32_t, WorldBossProgressAwardCfg> awards;
    // Progress ids repeat in this table. Rows with the same id are gathered in one list, in the
    // order checked below, instead of colliding on the key.
    awards.Init([](const WorldBossProgressAwardCfg& r) { return r.ProgressID; });
    const ResRowList<WorldBossProgressAwardCfg>* first = awards.Data().Find(1);
    ASSERT_NE(first, nullptr);
    ASSERT_EQ(first->size(), 2u);
    EXPECT_EQ((*first)[0]->AwardID, 7101u);
    EXPECT_EQ((*first)[1]->AwardID, 7102u);

    ResDictionary<uint32_t, GoodsConfig> goods;
    goods.Init([](const GoodsConfig& r) { return r.ItemID; });
    ResDictionaryList<uint32_t, GoodsConfig> goodsByType;
    goodsByType.Init([](const GoodsConfig& r) { return static_cast<uint32_t>(r.ItemType); });
    ASSERT_EQ(goodsByType.Data().Find(5)->size(), 8u);
    const GoodsConfig* box = nullptr;
    ASSERT_TRUE(goods.TryGetValue(2001, box));
    EXPECT_EQ(box->CanotUseTip, "等级不足");
    EXPECT_EQ(box->Func.ArrFuncParam[2], -1);
    EXPECT_EQ(box->GetWayID[3], 0u);

    ResList<EquipDecomposeFilterConfig> filter;
    filter.Init([](const EquipDecomposeFilterConfig& a, const EquipDecomposeFilterConfig& b) {
        // A negative result puts a first, so the list ascends by quality and the row of quality 2
        // lands at index 0. The braces refuse a narrowing conversion, so a field type that does
        // not fit in int fails to compile.
        return int{a.EquipQuality} - int{b.EquipQuality};
    });
    ASSERT_EQ(filter.Data().size(), 3u);
    EXPECT_EQ(filter.Data()[0]->EquipQuality, 2);
    EXPECT_EQ(filter.Data()[2]->PlayerLevel, 30);
    EXPECT_TRUE(sink->events.empty());
}

// Every hero, monster and skin of the sample tables has a model row, each hero look of the battle's
// composite rows a row of the client's, and every model a detail file that is a template of data/ui:
// the battle and the screens load it, and without one they show no figure.
TEST_F(SampleTablesTest, EveryHeroMonsterAndSkinHasAModelWithItsDetailFile) {
    const std::filesystem::path source = GC_SOURCE_DIR;
    ResDictionary<uint32_t, ModelConfig> models;
    models.Init([](const ModelConfig& r) { return r.ModelID; });
    // Reports through ADD_FAILURE and EXPECT rather than ASSERT, so a single run lists every row
    // with a missing model or template. The who text tells which row asked for the model.
    auto expectModel = [&](uint32_t modelId, const std::string& who) {
        const ModelConfig* model = nullptr;
        if (!models.TryGetValue(modelId, model, true)) {
            ADD_FAILURE() << who << " has no row of model " << modelId;
            // Leaves the lambda only, and the caller's loop goes on. Without it the code below
            // would use a model that was not found.
            return;
        }
        const std::string detail(model->ModelDetailFile);
        EXPECT_FALSE(detail.empty()) << who << ": model " << modelId << " has no detail file";
        std::vector<std::string> templates{detail};
        // For show types 1 and 2 the model file must be a template as well; for other types only
        // the detail file is checked.
        if (model->ShowType == 1 || model->ShowType == 2) templates.emplace_back(model->ModelFile);
        for (const std::string& path : templates) {
            // The empty test comes first because an empty path would turn into a lookup of a file
            // named just ".template.json". A path a/b is looked for as data/ui/a/b.template.json.
            EXPECT_TRUE(!path.empty() && std::filesystem::exists(source / "data" / "ui" / (path + ".template.json")))
                << who << ": model " << modelId << " names \"" << path << "\", which is no template of data/ui";
        }
    };
    std::optional<ResRowList<HeroBaseConfig>> heroes = ResBinUtil::ReadResBin<HeroBaseConfig>();
    std::optional<ResRowList<HeroCompositeInfoCfg>> looks = ResBinUtil::ReadResBin<HeroCompositeInfoCfg>();
    std::optional<ResRowList<SkinBaseConfig>> skins = ResBinUtil::ReadResBin<SkinBaseConfig>();
    std::optional<ResRowList<MonsterCfg>> monsters = ResBinUtil::ReadResBin<MonsterCfg>();
    ASSERT_TRUE(heroes && looks && skins && monsters);
    std::set<uint32_t> heroIds, monsterIds;
    std::set<std::string> lookKeys;
    // This loop must run before the one over the looks, which consults heroIds.
    for (const auto& h : *heroes) {
        heroIds.insert(h->HeroID);
        expectModel(h->ModelID, "hero " + std::to_string(h->HeroID));
    }
    for (const auto& c : *looks) {
        lookKeys.insert(ResBinUtil::MakeStringKey(c->HeroID, c->StarLevel, c->Level));
        // A look whose hero has no base row skips the model check, but its key is already in
        // lookKeys and still counts for the battle comparison below.
        if (heroIds.count(c->HeroID)) expectModel(c->HeroModel, "hero look " + ResBinUtil::MakeStringKey(c->HeroID, c->StarLevel, c->Level));
    }
    for (const auto& s : *skins) expectModel(s->SkinModelID, "skin " + std::to_string(s->SkinID));
    for (const auto& m : *monsters) {
        monsterIds.insert(m->MonsterID);
        expectModel(m->ModelID, "monster " + std::to_string(m->MonsterID));
    }
    // What the battle fights with, the client shows: its monsters and hero looks have the client's rows.
    auto battleRows = [&](const char* table) {
        std::ifstream in(source / "data" / "battle" / (std::string(table) + ".json"));
        // With exceptions turned off, a missing or malformed file yields a discarded value instead
        // of a throw. That is not an array, so the check below fails with the table's name and the
        // caller loops over an empty array.
        nlohmann::json rows = nlohmann::json::parse(in, nullptr, false);
        EXPECT_TRUE(rows.is_array()) << table;
        return rows.is_array() ? rows : nlohmann::json::array();
    };
    // The comparison runs one way: client rows that the battle's data lacks are accepted.
    for (const nlohmann::json& m : battleRows("MonsterCfg"))
        EXPECT_TRUE(monsterIds.count(m.value("MonsterID", 0u))) << "the battle's monster " << m.value("MonsterID", 0u) << " has no client row";
    for (const nlohmann::json& c : battleRows("HeroCompositeInfoCfg")) {
        // Built by the same function as lookKeys, so equal numbers give equal strings. A field
        // absent from the JSON counts as 0: hero 1001, level 1 with no star level becomes
        // "1001_0_1".
        const std::string key = ResBinUtil::MakeStringKey(c.value("HeroID", 0u), c.value("StarLevel", 0u), c.value("Level", 0u));
        EXPECT_TRUE(lookKeys.count(key)) << "the battle's hero look " << key << " has no client row";
    }
}

// Every row of the sample texts, as the data folder writes them.
size_t SampleTextRows() {
    // Read from the environment at run time, whereas the model test takes the macro of the same
    // name at compile time. The test program has to be started with this variable set.
    const char* source = std::getenv("GC_SOURCE_DIR");
    if (source == nullptr) return 0;
    std::ifstream in(std::filesystem::path(source) / "data" / "config" / "TextConfig.json");
    const nlohmann::json rows = nlohmann::json::parse(in, nullptr, false);
    // An unset variable, an unreadable file and bad JSON all end in 0, which the caller's lower
    // bound turns into a failure.
    return rows.is_array() ? rows.size() : 0;
}

TEST_F(SampleTablesTest, TheTextTableReadsThroughTheConfigReader) {
    // A manager of the test's own, so the counts and texts below do not depend on what other code
    // has loaded.
    TextConfigMgr texts(ConfigTextTableReader());
    const size_t rows = SampleTextRows();
    // Needed before the equality check: if both the source file and the table came up empty, 0
    // would equal 0 and the test would pass without reading a text.
    ASSERT_GT(rows, 900u) << "GC_SOURCE_DIR names the source folder";
    EXPECT_EQ(texts.Count(), rows);
    EXPECT_EQ(texts.GetText(TextDefine::ID_LABEL_COMM_CONFIRM), "确定");
    // The argument is put into the stored text in place of its placeholder, sign included.
    EXPECT_EQ(texts.GetText(20020027, FormatArg(-2)), "登录失败，错误码：-2");
    // The network error label comes before a record's name: it takes no argument of its own.
    EXPECT_EQ(texts.GetText(20010070), "网络异常：");
    // An id without a row gives back "id:" and the number, so a missing text shows up as its id
    // rather than as an empty string.
    EXPECT_EQ(texts.GetText(5), "id:5");
}

}  // namespace
}  // namespace KyvGame
