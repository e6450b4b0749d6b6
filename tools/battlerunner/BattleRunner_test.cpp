// A live battle and the replay of its serialised record agree byte for byte, and battles on two
// threads agree with one alone.

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <string>
#include <vector>
#include <map>
#include <memory>
#include <thread>
#include <utility>

#include "battle/fixmath/Fix64LutData.h"
#include "battle/frame/EntityVisualEvent.h"
#include "battle/input/InputCmdDataSet.h"
#include "battle_client/BattleClientSamplesTestUtil.h"
#include "battle_client/driver/BattleHelper.h"
#include "core/codec/PbReadBuf.h"
#include "core/codec/PbWriteBuf.h"
#include "protocol/schema/BattleRun.h"
#include "protocol/schema/BattleStart.h"
#include "tools/battlerunner/BattleRunner.h"

namespace BattleCore::Runner {
namespace {

RunOptions Options(uint32_t seed = 20240611) {
    RunOptions o;
    o.tableDir = GC_BATTLE_TABLE_DIR;
    o.seed = seed;
    o.maxFrames = 400;
    return o;
}

TEST(BattleRunner, ReplayOfTheRecordGivesTheSameCheckDataAndEvents) {
    const RunResult live = PlayLive(Options());
    ASSERT_TRUE(live.error.empty()) << live.error;
    ASSERT_TRUE(live.started);
    EXPECT_GT(live.frames, 0u);
    EXPECT_FALSE(live.check.empty());
    EXPECT_FALSE(live.record.empty());
    EXPECT_FALSE(live.visualEvents.empty());

    const RunResult replay = Replay(Options(), live.record);
    ASSERT_TRUE(replay.error.empty()) << replay.error;
    EXPECT_EQ(replay.frames, live.frames);
    EXPECT_EQ(replay.check, live.check);
    EXPECT_EQ(replay.checkHash, live.checkHash);
    EXPECT_EQ(replay.visualEvents, live.visualEvents);
    EXPECT_EQ(replay.draws, live.draws);
}

std::unique_ptr<net::CSBattleRunCheckData> Unpack(const std::vector<uint8_t>& bytes) {
    auto check = std::make_unique<net::CSBattleRunCheckData>();
    ProtoBase::PbReadBuf buf(bytes.data(), static_cast<int32_t>(bytes.size()));
    ProtoBase::PbStack stack;
    EXPECT_EQ(check->unpack(buf, 0, stack), 0);
    return check;
}

// An elite stage of a chapter whose earlier stage chose a gameplay skill group: the record holds the
// group, the prop picked up, the star missions and the booty dropped, and a replay gives it again.
TEST(BattleRunner, CheckDataHoldsSkillsPropsStarMissionsAndBooty) {
    RunOptions o = Options();
    o.levelId = 10101;
    o.levelLogicType = 5;
    o.gongFaIds = {9001};
    o.maxFrames = 900;
    const RunResult live = PlayLive(o);
    ASSERT_TRUE(live.error.empty()) << live.error;
    const auto check = Unpack(live.check);
    ASSERT_EQ(check->PlayerCount, 1);
    const net::CSBattlePlayerRunData& p = check->PlayerRunData[0];
    ASSERT_EQ(p.SkillCount, 1);
    EXPECT_EQ(p.SkillList[0].RandomType, 2);
    EXPECT_EQ(p.SkillList[0].BindID, 9001u);
    ASSERT_EQ(p.BattleItemCnt, 1);
    EXPECT_EQ(p.BattleItemList[0].ItemID, 7001);
    EXPECT_EQ(p.BattleItemList[0].ItemType, 1);
    EXPECT_EQ(p.BattleItemList[0].ItemCnt, 1);
    // Every star slot of the chapter is a mission; the first, one hero of profession 1 taken in, is
    // counted once per line-up entry.
    ASSERT_EQ(p.StarMissionCnt, 3);
    EXPECT_EQ(p.StarMissionList[0].StarType, 4);
    EXPECT_EQ(p.StarMissionList[0].StarParam3, 2);
    EXPECT_EQ(p.StarMissionList[0].IsFin, 1);
    EXPECT_EQ(p.StarMissionList[1].StarType, 2);
    EXPECT_EQ(p.StarMissionList[1].IsFin, 0);
    ASSERT_GE(p.BootyAwardList.AwardItemCnt, 1);
    EXPECT_EQ(p.BootyAwardList.AwardItem[0].AwardItemType, 2);
    EXPECT_EQ(p.BootyAwardList.AwardItem[0].AwardItemCnt, 150);
    EXPECT_EQ(p.HeroCount, 2);
    EXPECT_GT(p.HeroList[1].Damage, 0);
    EXPECT_GT(p.TaskEventData.KillEntityNum, 0);

    const RunResult replay = Replay(o, live.record);
    ASSERT_TRUE(replay.error.empty()) << replay.error;
    EXPECT_EQ(replay.check, live.check);
    EXPECT_EQ(replay.visualEvents, live.visualEvents);
    EXPECT_EQ(replay.draws, live.draws);
}

// The first level of the first chapter is a short fight one hero wins, whichever hero the player
// places; the replay agrees.
TEST(BattleRunner, FirstSampleLevelIsAShortWinForOneHero) {
    // The README names hero 1001's frame.
    const std::pair<uint32_t, uint32_t> heroes[] = {{1001u, 1201u}, {1011u, 0u}};
    for (const auto& [hero, wonAt] : heroes) {
        RunOptions o = Options();
        o.levelId = 10101;
        o.heroes = {hero};
        o.maxFrames = 3000;
        const RunResult live = PlayLive(o);
        ASSERT_TRUE(live.error.empty()) << live.error;
        EXPECT_TRUE(live.finished) << hero;
        EXPECT_TRUE(live.win) << hero;
        EXPECT_LT(live.frames, 1500u) << hero;
        if (wonAt) {
            EXPECT_EQ(live.frames, wonAt) << hero;
        }
        const auto check = Unpack(live.check);
        ASSERT_EQ(check->PlayerRunData[0].HeroCount, 1) << hero;
        EXPECT_GT(check->PlayerRunData[0].HeroList[0].Damage, 0) << hero;
        EXPECT_EQ(check->PlayerRunData[0].TaskEventData.KillEntityNum, 5) << hero;
        const RunResult replay = Replay(o, live.record);
        EXPECT_EQ(replay.check, live.check) << hero;
        EXPECT_TRUE(replay.win) << hero;
    }
}

// The sample level won by its heroes' own casts: light chains and emitters from the skill display
// documents, the monsters' emitters and the boss's aura. (An empty magazine reloads only once the
// shot's animation has ended, so the line-up needs some attack above the default.)
TEST(BattleRunner, SampleLevelIsWonByRealCasts) {
    RunOptions o = Options();
    o.maxFrames = 9000;
    o.heroAtk = 60;
    const RunResult live = PlayLive(o);
    ASSERT_TRUE(live.error.empty()) << live.error;
    EXPECT_TRUE(live.finished);
    EXPECT_TRUE(live.win);
    EXPECT_GT(live.visualsByType.at(static_cast<int32_t>(EntityTypeDefine::EntityLightChainBullet)), 50u);
    EXPECT_GT(live.visualsByType.at(static_cast<int32_t>(EntityTypeDefine::EntityShootPointBullet)), 100u);
    EXPECT_EQ(live.visualsByType.at(static_cast<int32_t>(EntityTypeDefine::EntityHero)), 2u);
    EXPECT_EQ(live.visualsByType.at(static_cast<int32_t>(EntityTypeDefine::EntityMonster)), 141u);
    const auto check = Unpack(live.check);
    const net::CSBattlePlayerRunData& p = check->PlayerRunData[0];
    EXPECT_EQ(p.IsWin, 1);
    // The sweep before the boss takes the rest of the field without kills.
    EXPECT_EQ(p.TaskEventData.KillEntityNum, 113);
    EXPECT_EQ(p.TaskEventData.KillBossNum, 1);
    ASSERT_EQ(p.HeroCount, 2);
    EXPECT_GT(p.HeroList[0].Damage, 0);
    EXPECT_GT(p.HeroList[1].Damage, 0);
    EXPECT_LT(p.HeroList[0].HP, 1000) << "the monsters' casts land too";

    const RunResult replay = Replay(o, live.record);
    EXPECT_EQ(replay.frames, live.frames);
    EXPECT_EQ(replay.check, live.check);
    EXPECT_EQ(replay.visualsByType, live.visualsByType);
}

// Level 31201 allows a revive: its one monster walks up to the nearest hero and fells it with a
// single blow that reaches no other hero, and the heroes left win the level; a lone hero loses it.
TEST(BattleRunner, TheReviveLevelsMonsterFellsOneHeroOfTheLineUp) {
    const auto died = [](const RunResult& r) {
        return std::count(r.visualEvents.begin(), r.visualEvents.end(), static_cast<int32_t>(EntityVisualEvent::ACTOR_DIE));
    };
    const std::vector<uint32_t> lineUps[] = {{1001, 1012}, {1012, 1002, 1011}, {5001, 1002, 1021, 2001}, {1001}};
    for (const std::vector<uint32_t>& heroes : lineUps) {
        RunOptions o = Options();
        o.levelId = 31201;
        o.heroes = heroes;
        // The level's time limit: the monster holds out long against heroes of level 1.
        o.maxFrames = 9000;
        const RunResult live = PlayLive(o);
        ASSERT_TRUE(live.error.empty()) << live.error;
        EXPECT_TRUE(live.finished) << heroes.size();
        const bool alone = heroes.size() == 1;
        EXPECT_EQ(live.win, !alone) << heroes.size();
        // The fallen hero and, in a win, the monster.
        EXPECT_EQ(died(live), alone ? 1 : 2) << heroes.size();
        const RunResult replay = Replay(o, live.record);
        EXPECT_EQ(replay.check, live.check) << heroes.size();
        EXPECT_EQ(replay.visualEvents, live.visualEvents) << heroes.size();
    }
}

TEST(BattleRunner, BrokenRecordIsRefused) {
    const RunResult live = PlayLive(Options());
    ASSERT_TRUE(live.error.empty()) << live.error;
    std::vector<uint8_t> cut(live.record.begin(), live.record.begin() + static_cast<long>(live.record.size() / 2));
    EXPECT_FALSE(Replay(Options(), cut).error.empty());
    EXPECT_FALSE(Replay(Options(), {}).error.empty());
}

TEST(BattleRunner, LineUpsAndAttributesTheBattleCannotHoldAreRefused) {
    struct Case {
        const char* name;
        void (*edit)(RunOptions&);
        const char* error;
    } cases[] = {
        {"empty line-up", [](RunOptions& o) { o.heroes.clear(); }, "the line-up is empty"},
        {"unknown hero", [](RunOptions& o) { o.heroes = {1011, 999999}; }, "unknown hero 999999"},
        {"too many heroes", [](RunOptions& o) { o.heroes.assign(kMaxLineUp + 1, 1011); }, "more than 10 heroes"},
        {"unknown skill group", [](RunOptions& o) { o.gongFaIds = {424242}; }, "unknown gameplay skill group 424242"},
        {"no hit points", [](RunOptions& o) { o.heroHp = 0; }, "hero hit points must be from 1"},
        // Past the fixed-point range once the battle scales it.
        {"hit points near the top", [](RunOptions& o) { o.heroHp = 1952257862; }, "hero hit points must be from 1"},
        {"negative attack", [](RunOptions& o) { o.heroAtk = -1; }, "hero attack must be from 0"},
        {"no frame rate", [](RunOptions& o) { o.fps = 0; }, "frame rate 0 is not from 1 to 240"},
        {"frame rate too high", [](RunOptions& o) { o.fps = 100000; }, "frame rate 100000 is not from 1 to 240"},
        {"frame rate at the top", [](RunOptions& o) { o.fps = INT32_MAX; }, "frame rate 2147483647 is not from 1"},
        {"hero twice", [](RunOptions& o) { o.heroes = {1011, 1012, 1011}; }, "hero 1011 is in the line-up twice"},
        {"unknown level", [](RunOptions& o) { o.levelId = 424242; }, "unknown level 424242"},
        {"unknown map", [](RunOptions& o) { o.mapId = 4242; }, "unknown map 4242"},
        {"unknown logic type", [](RunOptions& o) { o.levelLogicType = 7; }, "unknown logic type 7"},
        {"world boss", [](RunOptions& o) { o.levelLogicType = 2; }, "cannot set the boss's hit-point ratio"},
    };
    const RunResult good = PlayLive(Options());
    ASSERT_TRUE(good.error.empty()) << good.error;
    for (const Case& c : cases) {
        RunOptions o = Options();
        c.edit(o);
        const RunResult live = PlayLive(o);
        EXPECT_NE(live.error.find(c.error), std::string::npos) << c.name << ": " << live.error;
        EXPECT_FALSE(live.started) << c.name;
        EXPECT_NE(Replay(o, good.record).error.find(c.error), std::string::npos) << c.name;
    }
    RunOptions strong = Options();
    strong.heroHp = kMaxHeroAttribute;
    strong.heroAtk = kMaxHeroAttribute;
    EXPECT_TRUE(PlayLive(strong).error.empty());
}

TEST(BattleRunner, ARecordClaimingMoreFramesThanAReplayRunsIsRefused) {
    const RunResult live = PlayLive(Options());
    ASSERT_TRUE(live.error.empty()) << live.error;
    InputCmdDataSet set;
    ProtoBase::PbReadBuf in(live.record.data(), static_cast<int32_t>(live.record.size()));
    ASSERT_TRUE(set.FromSerilizeData(in));
    for (uint32_t frames : {UINT32_MAX, Options().maxReplayFrames + 1}) {
        set.SetTotalRunFrameCount(frames);
        std::vector<uint8_t> claimed(set.SerilizeSizeBound());
        ProtoBase::PbWriteBuf out(claimed.data(), static_cast<int32_t>(claimed.size()));
        ASSERT_TRUE(set.ToSerilizeData(out));
        claimed.resize(static_cast<size_t>(out.getUsedSize()));
        const RunResult r = Replay(Options(), claimed);
        EXPECT_NE(r.error.find("frames, more than the 216000 a replay runs"), std::string::npos) << r.error;
        EXPECT_EQ(r.frames, 0u);
    }
}

// The veteran's captain, hero 1001 at star 3 and compose level 19, shoots skill 5004 (display 11109):
// arrows (fly bullets, more of them split off the ones that hit), a ray, and repeat spear thrusts on
// the self events its rule event raises. The same record replayed with the captain at level 1 (skill
// 5001, a spear thrust only) makes none of the bullets.
TEST(BattleRunner, TheVeteransCaptainShootsBulletsRaysAndRepeatElements) {
    RunOptions o = Options();
    o.heroes = {1001, 1012};
    o.maxFrames = 1500;
    const RunResult live = PlayLive(o);
    ASSERT_TRUE(live.error.empty()) << live.error;
    auto replay = [&](uint32_t level, uint32_t star) {
        StartLevelParam start = KyvGame::BattleSamples::SampleStart(10102, 9001);
        HeroBaseData& captain = start.m_playerCreateParam[0].heroBaseData[0];
        captain.heroID = 1001;
        captain.heroLevel = level;
        captain.heroStar = star;
        auto cs = std::make_unique<net::CSBattleLevelStartParam>();
        KyvGame::BattleHelper::ConvertInputParamToCsParam(start, {20240611, 0, 30}, *cs);
        RunResult r = ReplayStage(GC_BATTLE_TABLE_DIR, *cs, live.record);
        EXPECT_TRUE(r.error.empty()) << level << ": " << r.error;
        EXPECT_EQ(r.frames, live.frames) << level;
        return r;
    };
    auto made = [](const RunResult& r, EntityTypeDefine type) {
        const auto it = r.visualsByType.find(static_cast<int32_t>(type));
        return it == r.visualsByType.end() ? 0u : it->second;
    };
    const RunResult first = replay(1, 1);
    const RunResult veteran = replay(19, 3);
    EXPECT_EQ(made(first, EntityTypeDefine::EntityFlyBullet), 0u);
    EXPECT_EQ(made(first, EntityTypeDefine::EntityRayBullet), 0u);
    const uint32_t rays = made(veteran, EntityTypeDefine::EntityRayBullet);
    EXPECT_GT(rays, 3u);
    // Three arrows a shot, and the split ones besides.
    EXPECT_GT(made(veteran, EntityTypeDefine::EntityFlyBullet), 3 * rays);
    // A chain of the cast and the two thrusts its rule event's self events start.
    EXPECT_GE(made(veteran, EntityTypeDefine::EntityLightChainBullet), 3 * rays);
    EXPECT_NE(veteran.checkHash, first.checkHash);
    const RunResult again = replay(19, 3);
    EXPECT_EQ(again.check, veteran.check);
    EXPECT_EQ(again.visualsByType, veteran.visualsByType);
}

// A stage end's start record as the client sends it: refused where the battle could not hold it.
TEST(BattleRunner, AStageRecordsOwnStartIsReplayedOrRefused) {
    const RunResult live = PlayLive(Options());
    ASSERT_TRUE(live.error.empty()) << live.error;
    struct Row {
        const char* what;
        int32_t fps;
        uint32_t hero;
        int32_t hp;
        const char* error;  // empty: it replays
    };
    const Row rows[] = {
        {"as sent", 30, 1011, 1000, ""},
        {"no frame rate", 0, 1011, 1000, "frame rate 0 is not from 1"},
        {"unknown hero", 30, 99999, 1000, "unknown hero 99999"},
        {"attribute out of range", 30, 1011, kMaxHeroAttribute + 1, "a hero attribute beyond"},
    };
    for (const Row& row : rows) {
        StartLevelParam start = KyvGame::BattleSamples::SampleStart(10102, 9001, row.hp);
        start.m_playerCreateParam[0].heroBaseData[0].heroID = row.hero;
        auto cs = std::make_unique<net::CSBattleLevelStartParam>();
        KyvGame::BattleHelper::ConvertInputParamToCsParam(start, {20240611, 0, row.fps}, *cs);
        const RunResult r = ReplayStage(GC_BATTLE_TABLE_DIR, *cs, live.record);
        if (*row.error == 0) {
            EXPECT_TRUE(r.error.empty()) << row.what << ": " << r.error;
            EXPECT_EQ(r.frames, live.frames) << row.what;
        } else {
            EXPECT_NE(r.error.find(row.error), std::string::npos) << row.what << ": " << r.error;
            EXPECT_FALSE(r.started) << row.what;
        }
    }
}

TEST(BattleRunner, OnlyPlainFilesWithinTheBoundAreRead) {
    const std::string dir = ::testing::TempDir() + "runner-files";
    std::filesystem::create_directories(dir);
    const std::string file = dir + "/a.rec";
    ASSERT_TRUE(WriteFile(file, {1, 2, 3}));
    EXPECT_EQ(ReadFile(file), (std::vector<uint8_t>{1, 2, 3}));
    EXPECT_FALSE(ReadFile(file, 2));
    EXPECT_FALSE(ReadFile(dir));
    EXPECT_FALSE(ReadFile("/dev/zero"));
    EXPECT_FALSE(ReadFile(dir + "/missing"));
}

TEST(BattleRunner, AReplayTakesTheOptionsKeptBesideTheRecordAndRefusesOthers) {
    RunOptions made = Options(77);
    made.tablesDigest = "0123456789abcdef";
    made.heroes = {1012};
    made.gongFaIds = {9001};
    const std::string kept = RecordedOptionsText(made);
    std::string error;
    RunOptions plain = Options();
    ASSERT_TRUE(ApplyRecordedOptions(kept, {"tables"}, plain, error)) << error;
    EXPECT_EQ(plain.seed, 77u);
    EXPECT_EQ(plain.tablesDigest, made.tablesDigest);
    EXPECT_EQ(plain.heroes, made.heroes);
    EXPECT_EQ(plain.gongFaIds, made.gongFaIds);
    EXPECT_EQ(plain.tableDir, std::string(GC_BATTLE_TABLE_DIR));

    RunOptions same = made;
    EXPECT_TRUE(ApplyRecordedOptions(kept, {"seed", "heroes"}, same, error)) << error;
    RunOptions other = Options(78);
    EXPECT_FALSE(ApplyRecordedOptions(kept, {"seed"}, other, error));
    EXPECT_EQ(error, "the record was made with --seed 77, not 78");
    for (const std::string& broken : {std::string("seed x\n"), std::string("seed 1\n"), std::string("colour 3\n") + kept,
                                      std::string("seed 99999999999\n") + kept}) {
        RunOptions o = Options();
        EXPECT_FALSE(ApplyRecordedOptions(broken, {}, o, error)) << broken;
        EXPECT_EQ(o.seed, Options().seed) << "nothing is taken from text that does not read";
    }
}

// A missing folder, table or display document is named: without it the battle would be another.
TEST(BattleRunner, MissingTablesAreNamed) {
    const std::string dir = ::testing::TempDir() + "runner-tables";
    struct Case {
        const char* drop;  // relative to the copy of the tables; empty: the folder itself
        std::string error;
    } cases[] = {
        {"", "no tables folder " + dir},
        {"skilldisp", "no skill display folder " + dir + "/skilldisp"},
        {"MonsterCfg.bytes", "missing table " + dir + "/MonsterCfg.bytes"},
        {"LevelBaseConfig.bytes", "missing table " + dir + "/LevelBaseConfig.bytes"},
    };
    for (const Case& c : cases) {
        std::filesystem::remove_all(dir);
        if (*c.drop) {
            std::filesystem::copy(GC_BATTLE_TABLE_DIR, dir, std::filesystem::copy_options::recursive);
            std::filesystem::remove_all(dir + "/" + c.drop);
        }
        RunOptions o = Options();
        o.tableDir = dir;
        o.lutFile = DefaultLutFile(GC_BATTLE_TABLE_DIR);
        const RunResult r = PlayLive(o);
        EXPECT_EQ(r.error.substr(0, c.error.size()), c.error) << c.drop;
        EXPECT_TRUE(r.record.empty()) << c.drop;
    }
    std::filesystem::remove_all(dir);
}

// A rule table that does not read would play as an empty one: a battle without its rules. Cut short,
// with a row count its rows cannot fill, or with a row whose text runs past the file, it is refused
// naming the table, by the live run, the replay and the stage replay the stand-in server runs.
TEST(BattleRunner, TablesThatDoNotReadAreRefusedNamingThem) {
    const RunResult live = PlayLive(Options());
    ASSERT_TRUE(live.error.empty()) << live.error;
    const std::string dir = ::testing::TempDir() + "runner-unreadable";
    struct Case {
        const char* what;
        const char* table;
        std::function<void(std::vector<uint8_t>&)> spoil;
    };
    const auto putCount = [](std::vector<uint8_t>& file, uint32_t n) {
        for (int k = 0; k < 4; ++k) file[12 + static_cast<size_t>(k)] = static_cast<uint8_t>(n >> (24 - 8 * k));
    };
    const auto count = [](const std::vector<uint8_t>& file) {
        return (uint32_t{file[12]} << 24) | (uint32_t{file[13]} << 16) | (uint32_t{file[14]} << 8) | file[15];
    };
    const std::vector<Case> cases = {
        {"cut short", "BuffStateForbidRule", [](std::vector<uint8_t>& f) { f.resize(f.size() - 3); }},
        {"a row count too large", "BuffStateForbidRule", [&](std::vector<uint8_t>& f) { putCount(f, count(f) + 1); }},
        {"a lying row count", "MonsterCfg", [&](std::vector<uint8_t>& f) { putCount(f, 0xFFFFFFFFu); }},
        // The first row's text length (after the item id and the use level) claims more than there is.
        {"a row whose text length lies", "GoodsConfig", [](std::vector<uint8_t>& f) {
             for (size_t i = 28; i < 32; ++i) f[i] = i == 28 ? 0x7F : 0xFF;
         }},
    };
    for (const Case& c : cases) {
        std::filesystem::remove_all(dir);
        std::filesystem::copy(GC_BATTLE_TABLE_DIR, dir, std::filesystem::copy_options::recursive);
        const std::string file = dir + "/" + c.table + ".bytes";
        std::optional<std::vector<uint8_t>> bytes = ReadFile(file);
        ASSERT_TRUE(bytes) << c.what;
        c.spoil(*bytes);
        ASSERT_TRUE(WriteFile(file, *bytes));
        RunOptions o = Options();
        o.tableDir = dir;
        o.lutFile = DefaultLutFile(GC_BATTLE_TABLE_DIR);
        const std::string named = std::string("the table ") + c.table + " does not read";
        const RunResult played = PlayLive(o);
        EXPECT_EQ(played.error.substr(0, named.size()), named) << c.what << ": " << played.error;
        EXPECT_FALSE(played.started) << c.what;
        EXPECT_TRUE(played.record.empty()) << c.what;
        const RunResult replayed = Replay(o, live.record);
        EXPECT_EQ(replayed.error.substr(0, named.size()), named) << c.what << ": " << replayed.error;
        EXPECT_FALSE(replayed.started) << c.what;
        StartLevelParam start = KyvGame::BattleSamples::SampleStart(10102, 9001, 1000);
        auto cs = std::make_unique<net::CSBattleLevelStartParam>();
        KyvGame::BattleHelper::ConvertInputParamToCsParam(start, {20240611, 0, 30}, *cs);
        const RunResult staged = ReplayStage(dir, *cs, live.record);
        EXPECT_EQ(staged.error.substr(0, named.size()), named) << c.what << ": " << staged.error;
        EXPECT_FALSE(staged.started) << c.what;
    }
    std::filesystem::remove_all(dir);
}

// A folder's tables are checked once and again only when a file of the folder changed: a table spoiled
// in place, removed, or put back between two calls is seen at the next.
TEST(BattleRunner, AChangeToAFolderOfTablesIsSeenAtTheNextCall) {
    const RunResult live = PlayLive(Options());
    ASSERT_TRUE(live.error.empty()) << live.error;
    const std::string dir = ::testing::TempDir() + "runner-changed";
    std::filesystem::remove_all(dir);
    std::filesystem::copy(GC_BATTLE_TABLE_DIR, dir, std::filesystem::copy_options::recursive);
    RunOptions o = Options();
    o.tableDir = dir;
    o.lutFile = DefaultLutFile(GC_BATTLE_TABLE_DIR);
    const std::string file = dir + "/MonsterCfg.bytes";
    const std::optional<std::vector<uint8_t>> good = ReadFile(file);
    ASSERT_TRUE(good);
    EXPECT_EQ(Replay(o, live.record).check, live.check);
    EXPECT_EQ(Replay(o, live.record).check, live.check) << "the same folder, unchanged";
    std::vector<uint8_t> cut(good->begin(), good->end() - 3);
    std::ofstream(file, std::ios::binary | std::ios::trunc).write(reinterpret_cast<const char*>(cut.data()), static_cast<std::streamsize>(cut.size()));
    const RunResult spoiled = Replay(o, live.record);
    EXPECT_EQ(spoiled.error.rfind("the table MonsterCfg does not read", 0), 0u) << spoiled.error;
    EXPECT_FALSE(spoiled.started);
    ASSERT_TRUE(WriteFile(file, *good));
    EXPECT_EQ(Replay(o, live.record).check, live.check) << "put back";
    std::filesystem::remove(file);
    EXPECT_EQ(Replay(o, live.record).error, "missing table " + file);
    std::filesystem::remove_all(dir);
}

// A copy of the sample tables, modified an hour ago: a verdict on them is kept.
void CopySettledTables(const std::filesystem::path& to) {
    std::filesystem::create_directories(to.parent_path());
    std::filesystem::copy(GC_BATTLE_TABLE_DIR, to, std::filesystem::copy_options::recursive);
    const auto past = std::filesystem::file_time_type::clock::now() - std::chrono::hours(1);
    for (const auto& entry : std::filesystem::recursive_directory_iterator(to))
        if (entry.is_regular_file()) std::filesystem::last_write_time(entry.path(), past);
}

// The MonsterCfg table cut short, written to `file` in place (through whatever name leads there).
void WriteCutMonsters(const std::filesystem::path& file) {
    const std::optional<std::vector<uint8_t>> good = ReadFile(std::string(GC_BATTLE_TABLE_DIR) + "/MonsterCfg.bytes");
    ASSERT_TRUE(good);
    std::ofstream(file, std::ios::binary | std::ios::trunc).write(reinterpret_cast<const char*>(good->data()), static_cast<std::streamsize>(good->size() - 3));
}

// A kept verdict on a folder of tables holds only while each table is the same file: a change to a
// table, or one the folder's own entries do not show (a table's link led elsewhere, a link on its way
// pointed elsewhere, a table written through another hard link, the folder's link pointed elsewhere,
// the folder above moved and another put in its place) makes the next replay check them again and
// refuse them before the battle; a table missing there is refused too.
TEST(BattleRunner, AKeptTablesVerdictHoldsOnlyWhileEachTableIsTheSameFile) {
    const RunResult live = PlayLive(Options());
    ASSERT_TRUE(live.error.empty()) << live.error;
    namespace fs = std::filesystem;
    const fs::path dir = fs::path(::testing::TempDir()) / "runner-kept";
    const fs::path elsewhere = dir / "elsewhere";
    struct Case {
        const char* what;
        const char* tables;  // the folder replayed from, under dir
        std::function<void()> make;
        std::function<void()> change;
        std::string error;
    };
    const Case cases[] = {
        {"a table's link led elsewhere", "tables",
         [&] {
             CopySettledTables(dir / "tables");
             fs::create_directories(elsewhere);
             fs::rename(dir / "tables/MonsterCfg.bytes", elsewhere / "MonsterCfg.bytes");
             fs::create_symlink(elsewhere / "MonsterCfg.bytes", dir / "tables/MonsterCfg.bytes");
         },
         [&] {
             WriteCutMonsters(elsewhere / "cut.bytes");
             fs::rename(elsewhere / "cut.bytes", elsewhere / "MonsterCfg.bytes");
         },
         "the table MonsterCfg does not read"},
        {"a table written in place", "tables", [&] { CopySettledTables(dir / "tables"); },
         [&] { WriteCutMonsters(dir / "tables/MonsterCfg.bytes"); }, "the table MonsterCfg does not read"},
        {"a link on the way of a table's link pointed elsewhere", "tables",
         [&] {
             CopySettledTables(dir / "tables");
             fs::create_directories(elsewhere / "a");
             fs::create_directories(elsewhere / "b");
             fs::rename(dir / "tables/MonsterCfg.bytes", elsewhere / "a/MonsterCfg.bytes");
             WriteCutMonsters(elsewhere / "b/MonsterCfg.bytes");
             fs::create_directory_symlink("a", elsewhere / "via");
             fs::create_symlink("../elsewhere/via/MonsterCfg.bytes", dir / "tables/MonsterCfg.bytes");
         },
         [&] {
             fs::remove(elsewhere / "via");
             fs::create_directory_symlink("b", elsewhere / "via");
         },
         "the table MonsterCfg does not read"},
        {"a table written through another hard link", "tables",
         [&] {
             CopySettledTables(dir / "tables");
             fs::create_directories(elsewhere);
             fs::create_hard_link(dir / "tables/MonsterCfg.bytes", elsewhere / "MonsterCfg.bytes");
         },
         [&] { WriteCutMonsters(elsewhere / "MonsterCfg.bytes"); }, "the table MonsterCfg does not read"},
        {"the folder's link pointed elsewhere", "current",
         [&] {
             CopySettledTables(dir / "a");
             CopySettledTables(dir / "b");
             WriteCutMonsters(dir / "b/MonsterCfg.bytes");
             fs::create_directory_symlink(dir / "a", dir / "current");
         },
         [&] {
             fs::remove(dir / "current");
             fs::create_directory_symlink(dir / "b", dir / "current");
         },
         "the table MonsterCfg does not read"},
        {"the folder above moved and another put in its place", "up/tables",
         [&] {
             CopySettledTables(dir / "up/tables");
             CopySettledTables(dir / "next/tables");
             WriteCutMonsters(dir / "next/tables/MonsterCfg.bytes");
         },
         [&] {
             fs::rename(dir / "up", dir / "old");
             fs::rename(dir / "next", dir / "up");
         },
         "the table MonsterCfg does not read"},
        {"a table missing in the folder the link now leads to", "current",
         [&] {
             CopySettledTables(dir / "a");
             CopySettledTables(dir / "b");
             fs::remove(dir / "b/LevelWaveConfig.bytes");
             fs::create_directory_symlink(dir / "a", dir / "current");
         },
         [&] {
             fs::remove(dir / "current");
             fs::create_directory_symlink(dir / "b", dir / "current");
         },
         "missing table " + (dir / "current/LevelWaveConfig.bytes").string()},
    };
    for (const Case& c : cases) {
        fs::remove_all(dir);
        c.make();
        RunOptions o = Options();
        o.tableDir = (dir / c.tables).string();
        o.lutFile = DefaultLutFile(GC_BATTLE_TABLE_DIR);
        const RunResult before = Replay(o, live.record);
        ASSERT_TRUE(before.error.empty()) << c.what << ": " << before.error;
        EXPECT_EQ(before.check, live.check) << c.what;
        c.change();
        const RunResult after = Replay(o, live.record);
        EXPECT_EQ(after.error.substr(0, c.error.size()), c.error) << c.what << ": " << after.error;
        EXPECT_FALSE(after.started) << c.what;
    }
    fs::remove_all(dir);
}

// The earlier runner kept a seed of 2^31 or more signed: such a record reads as the same seed.
TEST(BattleRunner, ASeedTheEarlierRunnerKeptSignedReadsUnsigned) {
    RunOptions made = Options(2147483648u);
    std::string kept = RecordedOptionsText(made);
    const std::string line = "seed 2147483648\n";
    ASSERT_NE(kept.find(line), std::string::npos) << kept;
    kept.replace(kept.find(line), line.size(), "seed -2147483648\n");
    RunOptions read = Options();
    std::string error;
    ASSERT_TRUE(ApplyRecordedOptions(kept, {}, read, error)) << error;
    EXPECT_EQ(read.seed, 2147483648u);
    RunOptions named = Options(2147483648u);
    EXPECT_TRUE(ApplyRecordedOptions(kept, {"seed"}, named, error)) << error;
    kept.replace(kept.find("seed -2147483648\n"), 17, "seed -2147483649\n");
    EXPECT_FALSE(ApplyRecordedOptions(kept, {}, read, error));
}

TEST(BattleRunner, TablesDigestFollowsTheirContent) {
    const std::string dir = ::testing::TempDir() + "runner-digest";
    std::filesystem::remove_all(dir);
    std::filesystem::copy(GC_BATTLE_TABLE_DIR, dir, std::filesystem::copy_options::recursive);
    RunOptions o = Options();
    const std::string sample = TablesDigest(o);
    o.tableDir = dir;
    EXPECT_EQ(sample.size(), 16u);
    EXPECT_EQ(TablesDigest(o), sample);
    ASSERT_TRUE(WriteFile(dir + "/MonsterCfg.bytes", {1}));
    EXPECT_NE(TablesDigest(o), sample);
    std::filesystem::remove_all(dir);
}

// The lookup tables are loaded for the battle, and its sines work at any frame rate it accepts.
TEST(BattleRunner, FixedPointTablesAreLoadedForTheBattle) {
    for (int32_t fps : {1, 240}) {
        RunOptions o = Options();
        o.fps = fps;
        o.maxFrames = 300;
        const RunResult live = PlayLive(o);
        ASSERT_TRUE(live.error.empty()) << fps << ": " << live.error;
        EXPECT_TRUE(Fix64LutData::CheckBattleTables());
        EXPECT_EQ(Replay(o, live.record).check, live.check) << fps;
    }
}

// A run stopped between the win and the end of the level is not won, and neither are its check data.
TEST(BattleRunner, ARunStoppedBeforeTheEndIsNotWon) {
    RunOptions o = Options();
    o.levelId = 10101;
    o.heroes = {1001};
    o.maxFrames = 3000;
    const RunResult whole = PlayLive(o);
    ASSERT_TRUE(whole.finished && whole.win);
    // Find the last frame before the end: the level is won at some frame, and ends a few later.
    o.maxFrames = whole.frames - 1;
    const RunResult cut = PlayLive(o);
    ASSERT_TRUE(cut.error.empty()) << cut.error;
    EXPECT_FALSE(cut.finished);
    EXPECT_FALSE(cut.win);
    EXPECT_EQ(Unpack(cut.check)->PlayerRunData[0].IsWin, 0);
    EXPECT_EQ(Replay(o, cut.record).check, cut.check);
}

TEST(BattleRunner, ARecordWithBytesAppendedIsRefused) {
    const RunResult live = PlayLive(Options());
    ASSERT_TRUE(live.error.empty()) << live.error;
    std::vector<uint8_t> longer = live.record;
    longer.push_back(0);
    EXPECT_EQ(Replay(Options(), longer).error, "the input record has 1 bytes after its end");
}

// The script sends only commands that change something, and a run stops as soon as the record is full.
TEST(BattleRunner, ALiveRunStopsWhenTheRecordIsFull) {
    // A level the line-up neither wins nor loses.
    RunOptions o = Options();
    o.levelId = 10103;
    o.heroHp = kMaxHeroAttribute;
    o.heroAtk = 0;
    o.keepEventLog = false;
    o.maxFrames = UINT32_MAX;
    const RunResult r = PlayLive(o);
    // Two selections, a prop and a toggle every 90 frames from frame 180.
    EXPECT_EQ(r.error, "the input record is full at frame 44910: it holds at most 500 commands besides touches");
    EXPECT_EQ(r.frames, 44909u);
}

// Every sample level plays a battle of its own, which its replay gives again for each line-up; the
// runner's default frame count ends none of them. Each hero shoots a skill of its own, so each line-up
// plays another battle on the same level and seed.
TEST(BattleRunner, EverySampleLevelPlaysItsOwnBattleAndReplaysIt) {
    const uint32_t levels[] = {10101, 10102, 10103, 30101, 30201, 31101, 40101, 40201,
                               40301, 501,   502,   503,   60101, 60201, 90101};
    const std::vector<uint32_t> lineUps[] = {{1011, 1012}, {1001},       {1012, 1002, 1011},
                                             {1021, 2001}, {2002, 5001}, {5001, 1002, 1021, 2001}};
    std::map<uint64_t, std::string> caseOfCheck;
    for (const std::vector<uint32_t>& heroes : lineUps) {
        std::map<uint64_t, uint32_t> levelOfCheck;
        for (uint32_t level : levels) {
            RunOptions o = Options(7);
            o.levelId = level;
            o.heroes = heroes;
            o.maxFrames = RunOptions{}.maxFrames;
            const RunResult live = PlayLive(o);
            ASSERT_TRUE(live.error.empty()) << level << ": " << live.error;
            EXPECT_FALSE(live.finished) << level;
            const RunResult replay = Replay(o, live.record);
            ASSERT_TRUE(replay.error.empty()) << level << ": " << replay.error;
            EXPECT_EQ(replay.check, live.check) << level;
            EXPECT_EQ(replay.visualEvents, live.visualEvents) << level;
            EXPECT_EQ(replay.draws, live.draws) << level;
            const auto [same, fresh] = levelOfCheck.emplace(live.checkHash, level);
            EXPECT_TRUE(fresh) << "levels " << same->second << " and " << level << " play the same battle";
            std::string name = std::to_string(level) + " with";
            for (uint32_t hero : heroes) name += " " + std::to_string(hero);
            const auto [other, own] = caseOfCheck.emplace(live.checkHash, name);
            EXPECT_TRUE(own) << other->second << " and " << name << " play the same battle";
        }
    }
}

// The gameplay groups change the fight, not only its record: the same level, seed and line-up deal
// other damage under each group's rules. Group 9001 has no rules.
TEST(BattleRunner, GameplayGroupsPlayBattlesOfTheirOwn) {
    std::map<std::vector<int64_t>, uint32_t> groupOfDamage;
    for (uint32_t group : {0u, 9001u, 9002u, 9003u}) {
        RunOptions o = Options(7);
        o.heroes = {1011, 1012, 1021, 1002};
        o.maxFrames = 1200;
        if (group != 0) o.gongFaIds = {group};
        const RunResult live = PlayLive(o);
        ASSERT_TRUE(live.error.empty()) << group << ": " << live.error;
        EXPECT_EQ(Replay(o, live.record).check, live.check) << group;
        const auto check = Unpack(live.check);
        ASSERT_TRUE(check);
        std::vector<int64_t> damage;
        for (int32_t i = 0; i < check->PlayerRunData[0].HeroCount; ++i) {
            damage.push_back(check->PlayerRunData[0].HeroList[static_cast<size_t>(i)].Damage);
        }
        ASSERT_FALSE(damage.empty()) << group;
        const auto [same, fresh] = groupOfDamage.emplace(damage, group);
        if (group == 9001) {
            EXPECT_EQ(same->second, 0u);
        } else {
            EXPECT_TRUE(fresh) << "groups " << same->second << " and " << group << " deal the same damage";
        }
    }
}

TEST(BattleRunner, BattlesOnTwoThreadsShareNothing) {
    const RunResult alone = PlayLive(Options());
    RunResult a, b;
    std::thread ta([&] { a = PlayLive(Options()); });
    std::thread tb([&] { b = PlayLive(Options()); });
    ta.join();
    tb.join();
    EXPECT_EQ(a.check, alone.check);
    EXPECT_EQ(b.check, alone.check);
    EXPECT_EQ(a.record, alone.record);
    EXPECT_EQ(b.visualEvents, alone.visualEvents);
    EXPECT_EQ(a.draws, alone.draws);
    EXPECT_EQ(b.draws, alone.draws);
}

}  // namespace
}  // namespace BattleCore::Runner
