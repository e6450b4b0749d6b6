/*
 * Checks the look-ups of HeroConfigMgr against small tables built in memory. A test puts rows into
 * the fixture's loader, makes a manager and compares its answers with values worked out from those
 * rows. Tables are read on first need, so rows and hooks are set before the look-ups that use
 * them. Misses and load-time complaints are checked by counting log lines, which makes the order
 * of look-ups and counts matter within a test.
 */
#include "config/mgr/HeroConfigMgr.h"

#include <map>
#include <set>
#include <utility>
#include <vector>

#include "config/mgr/MgrTestUtil.h"
#include "config/mgr/ParamConfigMgr.h"
#include "core/text/TextConfigMgr.h"

namespace KyvGame {
namespace {

using namespace ResDef;

// A row builder replaces its table's whole content, so a second call in one test keeps the second
// set. Columns that a builder does not name stay at the default of the row type.
class HeroConfigMgrTest : public testing::ConfigMgrTest {
protected:
    struct Hero {
        uint32_t id;
        uint32_t grading;
        uint32_t profession;
        uint32_t tuJianShow;
        int32_t unlockChapter;
    };
    void Heroes(const std::vector<Hero>& heroes) {
        // The rows live on the heap, so the pointers gathered in list stay valid while owned
        // grows. Both vectors last until the table bytes have been made.
        std::vector<std::unique_ptr<HeroBaseConfig>> owned;
        std::vector<const HeroBaseConfig*> list;
        for (const Hero& h : heroes) {
            owned.push_back(std::make_unique<HeroBaseConfig>());
            auto& r = *owned.back();
            r.HeroID = h.id;
            r.Grading = h.grading;
            r.ProfessionID = h.profession;
            r.TuJianShowType = h.tuJianShow;
            r.UnlockChapterID = h.unlockChapter;
            list.push_back(&r);
        }
        loader.files["HeroBaseConfig"] = testing::TableBytes<HeroBaseConfig>(list);
    }
    // Level rows: level, NeedBreak, gold cost (currency 2).
    void LevelUps(std::initializer_list<std::tuple<uint32_t, uint32_t, uint32_t>> rows) {
        std::vector<std::unique_ptr<LevelUpConsumedConfig>> owned;
        std::vector<const LevelUpConsumedConfig*> list;
        for (const auto& [level, needBreak, gold] : rows) {
            owned.push_back(std::make_unique<LevelUpConsumedConfig>());
            owned.back()->Level = level;
            owned.back()->NeedBreak = needBreak;
            owned.back()->MoneyConsumedList[0].ConsumedMoneyType = 2;
            owned.back()->MoneyConsumedList[0].ConsumedNum = gold;
            list.push_back(owned.back().get());
        }
        loader.files["LevelUpConsumedConfig"] = testing::TableBytes<LevelUpConsumedConfig>(list);
    }
    // Grow-up rows of hero 1: star, step, skill kind, skill level.
    void GrowUps(std::initializer_list<std::tuple<uint32_t, uint32_t, uint8_t, uint32_t>> rows) {
        std::vector<std::unique_ptr<HeroStarGrowUpConfig>> owned;
        std::vector<const HeroStarGrowUpConfig*> list;
        for (const auto& [star, step, kind, level] : rows) {
            owned.push_back(std::make_unique<HeroStarGrowUpConfig>());
            auto& r = *owned.back();
            r.HeroID = 1;
            r.StarLevel = star;
            r.MinStarLevel = step;
            r.StarUpSkillUpType = kind;
            r.SkillLevel = level;
            list.push_back(&r);
        }
        loader.files["HeroStarGrowUpConfig"] = testing::TableBytes<HeroStarGrowUpConfig>(list);
    }
    // Currencies other than 2 answer 0, so a cost read under another currency would show up as
    // unaffordable. The amount is captured by value because the hook is called after this method
    // has returned.
    void Gold(uint32_t gold) {
        ConfigHooks::GetMoney = [gold](int32_t type) { return type == 2 ? gold : 0u; };
    }
    static std::vector<uint32_t> Ids(const std::vector<const HeroBaseConfig*>& list) {
        std::vector<uint32_t> ids;
        for (const HeroBaseConfig* r : list) ids.push_back(r->HeroID);
        return ids;
    }
};

// The table does hold a star 0 row, so the null for star 0 comes from the argument and not from a
// missing row. Star 2 is a real miss and leaves one error line.
TEST_F(HeroConfigMgrTest, StarZeroIsNullWithoutALookUp) {
    Put<StarQualityConfig>({[](auto& r) { r.StarLevel = 0; }, [](auto& r) { r.StarLevel = 1; }});
    HeroConfigMgr mgr;
    EXPECT_EQ(mgr.GetStarQualityCfg(0), nullptr);
    // Must stand before the look-up of star 1, which reads the table and would raise the count.
    EXPECT_EQ(loader.loads["StarQualityConfig"], 0);
    EXPECT_NE(mgr.GetStarQualityCfg(1), nullptr);
    EXPECT_EQ(mgr.GetStarQualityCfg(2), nullptr);
    EXPECT_EQ(Errors("get config ResDef.StarQualityConfig failed, key: 2!"), 1);
}

TEST_F(HeroConfigMgrTest, SafeIndexNames) {
    HeroConfigMgr mgr;
    struct Case {
        uint32_t type;
        const char* skillKind;
        const char* damageIcon;
    };
    // Types out of range answer like type 0: 5 and 4294967295 give its skill kind. For the icon,
    // types 3 and 4 already give the icon of type 0.
    for (const Case& c :
         {Case{0, "招式", "Ysxq_icon_01"}, Case{1, "招式", "Ysxq_icon_01"}, Case{2, "天赋", "Ysxq_icon_02"},
          Case{3, "觉醒", "Ysxq_icon_01"}, Case{4, "奇经异脉", "Ysxq_icon_01"}, Case{5, "招式", "Ysxq_icon_01"},
          Case{4294967295u, "招式", "Ysxq_icon_01"}}) {
        EXPECT_EQ(mgr.GetSkillLvUpSkillTypeName(c.type), c.skillKind) << c.type;
        EXPECT_EQ(mgr.GetSkillDamageTypeIconName(c.type), c.damageIcon) << c.type;
    }
    EXPECT_EQ(mgr.GetSkillDamageTypeName(2), "属性");
    EXPECT_EQ(HeroConfigMgr::GetValueInArraySafe({}, 1), "");
}

TEST_F(HeroConfigMgrTest, ProfessionTextsOnlyForProfessionsOneToFive) {
    TextConfigMgr::SetTableReader([](const std::function<void(TextConfigRow &&)>& add) {
        for (int i = 0; i < 5; ++i) {
            add(TextConfigRow{static_cast<uint32_t>(21042630 + i), 0, "prof" + std::to_string(i + 1)});
            add(TextConfigRow{static_cast<uint32_t>(21042824 + i), 0, "skin" + std::to_string(i + 1)});
        }
        return true;
    });
    HeroConfigMgr mgr;
    for (int32_t p = 1; p <= 5; ++p) {
        EXPECT_EQ(mgr.GetHeroProfessionName(p), TextConfigMgr::Instance().GetText(21042630 + p - 1));
        EXPECT_EQ(mgr.GetHeroSkinProfessionLabel(p), TextConfigMgr::Instance().GetText(21042824 + p - 1));
        // Without this check the equalities above would also hold if both sides were empty.
        EXPECT_FALSE(mgr.GetHeroProfessionName(p).empty());
    }
    for (int32_t p : {0, 6, -1}) {
        EXPECT_EQ(mgr.GetHeroProfessionName(p), "");
        EXPECT_EQ(mgr.GetHeroSkinProfessionLabel(p), "");
    }
}

// A row's gold is the price of leaving its level, so costs add up from the current level on. The
// climb is held back by the gold, by a level that needs a break and by nowMaxLevel.
TEST_F(HeroConfigMgrTest, HighestAffordableLevel) {
    LevelUps({{1, 0, 100}, {2, 0, 200}, {3, 0, 300}, {4, 1, 0}, {5, 0, 10}});
    struct Case {
        uint32_t gold, curLevel, nowMaxLevel, expected;
    };
    // From level 1, 300 gold pays 100 + 200 and reaches 3; 600 also pays the next 300 and reaches
    // 4, where NeedBreak stops even 100000. The answer is at least curLevel + 1 here: 50 gold
    // cannot pay the first 100 yet gives 2, and level 5 gives 6 with a maximum of 5 or 3. With a
    // maximum of 2, ample gold stops at 2.
    for (const Case& c :
         {Case{300, 1, 10, 3}, Case{50, 1, 10, 2}, Case{600, 1, 10, 4}, Case{100000, 1, 10, 4}, Case{100000, 5, 5, 6},
          Case{100000, 5, 3, 6}, Case{100000, 5, 10, 6}, Case{100000, 1, 2, 2}}) {
        Gold(c.gold);
        HeroConfigMgr mgr;
        EXPECT_EQ(mgr.GetCanArrialMaxLevel(c.curLevel, c.nowMaxLevel), c.expected)
            << c.gold << " " << c.curLevel << " " << c.nowMaxLevel;
    }
}

TEST_F(HeroConfigMgrTest, LevelUpRowsAndBreaks) {
    LevelUps({{1, 0, 1}, {2, 0, 1}, {3, 1, 1}, {4, 0, 1}, {5, 1, 1}});
    HeroConfigMgr mgr;
    EXPECT_EQ(mgr.GetLevelUpConsumedCfg(4)->Level, 4u);
    EXPECT_EQ(mgr.GetLevelUpConsumedCfg(9), nullptr);
    EXPECT_EQ(mgr.GetLevelUpMinBreakLv(0), 3u);
    EXPECT_EQ(mgr.GetQualityMinLevel(0), 1u);
    EXPECT_EQ(mgr.GetNextBreakLevelUpConsumedCfg(1)->Level, 3u);
    // The starting level counts itself: from 3 the answer is 3, not the next break at 5.
    EXPECT_EQ(mgr.GetNextBreakLevelUpConsumedCfg(3)->Level, 3u);
    // With five rows, level 5 lies at the row count and is never examined.
    EXPECT_EQ(mgr.GetNextBreakLevelUpConsumedCfg(4), nullptr);
    EXPECT_EQ(mgr.GetNextBreakLevelUpConsumedCfg(-7)->Level, 3u);
    EXPECT_EQ(Errors(), 1);  // level 0, on the walk from below
    EXPECT_EQ(mgr.GetLevelUpConsumedConfig(0).size(), 5u);

    loader.files.clear();
    HeroConfigMgr empty;
    // With no rows the minimum is the largest signed 32-bit value, while the break search answers
    // 0; neither is a level of the table.
    EXPECT_EQ(empty.GetQualityMinLevel(0), 2147483647u);
    EXPECT_EQ(empty.GetLevelUpMinBreakLv(0), 0u);
}

TEST_F(HeroConfigMgrTest, ARepeatedLevelKeepsTheFirstRowForKeysAndWalksAlike) {
    LevelUps({{1, 0, 10}, {2, 0, 20}, {2, 1, 99}, {3, 1, 30}});
    HeroConfigMgr mgr;
    EXPECT_EQ(mgr.GetLevelUpConsumedCfg(2)->NeedBreak, 0u);
    EXPECT_EQ(mgr.GetLevelUpConsumedConfig(0).size(), 3u);
    EXPECT_EQ(mgr.GetNextBreakLevelUpConsumedCfg(1), nullptr);  // three rows: level 3 is not examined
    // The dropped row was the one with a break at level 2; had it been kept, this would be 2.
    EXPECT_EQ(mgr.GetLevelUpMinBreakLv(0), 3u);
    EXPECT_EQ(Errors("配置表: LevelUpConsumedConfig 第3行 有重复键值: 2 "), 1);
}

TEST_F(HeroConfigMgrTest, SkillLevelsByStarReadTheRowsInStarOrder) {
    // Kind 2 at stars 3, 1, 5 with levels 2, 1, 3, in file order; a kind-1 row between them.
    GrowUps({{3, 0, 2, 2}, {1, 0, 2, 1}, {2, 0, 1, 9}, {5, 0, 2, 3}});
    HeroConfigMgr mgr;
    struct Case {
        uint32_t star, kind, level;
    };
    // The answer is the level of the last row at or below the asked star: star 4 takes star 3's
    // level 2, star 99 takes star 5's level 3, and star 0 has no row below it and gives 0. Kind 1
    // gives 0 in spite of its star 2 row.
    for (const Case& c : {Case{4, 2, 2}, Case{0, 2, 0}, Case{1, 2, 1}, Case{5, 2, 3}, Case{99, 2, 3}, Case{5, 1, 0}}) {
        EXPECT_EQ(mgr.GetSkillLevel(1, c.star, c.kind), c.level) << c.star << " " << c.kind;
    }
    EXPECT_EQ(mgr.GetSkillMaxLevel(1, 2), 3u);
    // The maximum is 1 where the level look-up gives 0, both for kind 1 and for a hero without
    // rows.
    EXPECT_EQ(mgr.GetSkillMaxLevel(1, 1), 1u);
    EXPECT_EQ(mgr.GetSkillMaxLevel(2, 3), 1u);
    EXPECT_EQ(mgr.GetSkillLevel(2, 5, 3), 0u);

    // The optional separates two misses: a hero with rows but none at the star gives an empty
    // list, and a hero without rows gives no value.
    std::optional<std::vector<const HeroStarGrowUpConfig*>> star3 = mgr.GetHeroStarGrowUpCfgs(1, 3);
    ASSERT_TRUE(star3);
    EXPECT_EQ(star3->size(), 1u);
    EXPECT_TRUE(mgr.GetHeroStarGrowUpCfgs(1, 4)->empty());
    EXPECT_FALSE(mgr.GetHeroStarGrowUpCfgs(2, 3));
    std::vector<const HeroStarGrowUpConfig*> kind2 = mgr.GetHeroStarGrowUpConfigList(1, 2);
    ASSERT_EQ(kind2.size(), 3u);
    EXPECT_EQ(kind2[0]->StarLevel, 1u);
    EXPECT_EQ(kind2[1]->StarLevel, 3u);
    EXPECT_EQ(kind2[2]->StarLevel, 5u);
    EXPECT_EQ(mgr.GetHeroStarGrowUpConfig(1, 2, 0)->StarUpSkillUpType, 1);
    EXPECT_EQ(mgr.GetHeroStarGrowUpConfig(1, 2, 1), nullptr);
}

// Every reader sees a hero's rows in star order from the first look-up on, whichever look-up comes
// first; rows of one star keep their file order.
TEST_F(HeroConfigMgrTest, GrowUpRowsAreInStarOrderBeforeAnySkillLevelLookUp) {
    GrowUps({{3, 0, 2, 2}, {1, 0, 2, 1}, {5, 0, 2, 3}, {3, 1, 2, 4}});
    HeroConfigMgr mgr;
    auto rows = [&] {
        std::vector<std::pair<uint32_t, uint32_t>> out;
        for (const HeroStarGrowUpConfig* row : mgr.GetHeroStarGrowUpConfigList(1, 2)) {
            out.emplace_back(row->StarLevel, row->MinStarLevel);
        }
        return out;
    };
    const std::vector<std::pair<uint32_t, uint32_t>> byStar{{1, 0}, {3, 0}, {3, 1}, {5, 0}};
    EXPECT_EQ(rows(), byStar);
    EXPECT_EQ(mgr.GetHeroStarGrowUpCfgs(1, 3)->front()->MinStarLevel, 0u);
    // Star 4 takes the later of the two star 3 rows, level 4. The maximum is also 4, the largest
    // level and not the 3 of the last star.
    EXPECT_EQ(mgr.GetSkillLevel(1, 4, 2), 4u);
    EXPECT_EQ(mgr.GetSkillMaxLevel(1, 2), 4u);
    // The skill-level look-ups leave the order as it was.
    EXPECT_EQ(rows(), byStar);
}

TEST_F(HeroConfigMgrTest, KeyedLookUpsUseTheirCompositeKeys) {
    Put<HeroDecomposeConfig>({[](auto& r) {
        r.HeroID = 1001;
        r.Star = 5;
        r.MoneyNum = 40;
    }});
    Put<HeroCompositeInfoCfg>({[](auto& r) {
        r.HeroID = 1001;
        r.StarLevel = 3;
        r.Level = 12;
        r.MainSkill = 8;
    }});
    Put<HeroGongMingConfig>({[](auto& r) {
        r.GongMingLv = 2;
        r.UpNeedHeroLv = 60;
    }});
    HeroConfigMgr mgr;
    EXPECT_EQ(mgr.GetHeroDecomposeConfig(1001, 5)->MoneyNum, 40u);
    EXPECT_EQ(mgr.GetHeroDecomposeConfig(5, 1001), nullptr);
    EXPECT_EQ(mgr.GetHeroCompositeCfg(1001, 3, 12)->MainSkill, 8u);
    // Joined without a separator, 1001, 31, 2 and 1001, 3, 12 would both read 1001312; the
    // underscores keep them apart.
    EXPECT_EQ(mgr.GetHeroCompositeCfg(1001, 31, 2), nullptr);
    EXPECT_EQ(Errors("get config ResDef.HeroCompositeInfoCfg failed, key: 1001_31_2!"), 1);
    EXPECT_EQ(mgr.GetHeroLvByHeroGongMingLv(2)->UpNeedHeroLv, 60u);
}

// Cost lists whose filled entries do not all come first are named at load and still read.
TEST_F(HeroConfigMgrTest, ACostEntryAfterAnEmptyOneIsNamedAtLoad) {
    struct Case {
        std::vector<uint32_t> types;  // the cost entries' Type, in order
        int errors;
    };
    // Empty entries at the end, or nothing but empty ones, are in order. In the third case the 3
    // follows an empty entry and in the fourth the 1 does, so both are reported.
    const std::vector<Case> cases = {{{1, 2, 0, 0}, 0}, {{0, 0, 0, 0}, 0}, {{1, 0, 3, 0}, 1}, {{0, 1, 0, 0}, 1}};
    for (const Case& c : cases) {
        Put<HeroStarGrowUpConfig>({[&](auto& r) {
            r.HeroID = 7;
            r.StarLevel = 3;
            for (size_t i = 0; i < c.types.size(); ++i) r.HeroStarUpCostList[i].Type = c.types[i];
        }});
        Put<SPHeroConfig>({[&](auto& r) {
            r.HeroID = 8;
            r.HeroJieJi = 1;
            r.CostHero[0].Type = c.types[0];
            r.CostHero[1].Type = c.types[1];
        }});
        HeroConfigMgr mgr;
        // These look-ups cause the two tables to be read, which is when the lines are written, so
        // they come before the counts.
        ASSERT_NE(mgr.GetHeroStarGrowUpCfgs(7, 3), std::nullopt);
        ASSERT_NE(mgr.GetHeroSpSkillCfgByStage(8, 1), nullptr);
        EXPECT_EQ(Errors("HeroStarGrowUpConfig of hero 7 at 3: a cost entry follows an empty one"), c.errors);
        // Two Sp entries: only an empty first one before a filled second counts.
        EXPECT_EQ(Errors("SPHeroConfig of hero 8 at 1: a cost entry follows an empty one"),
                  c.types[0] == 0 && c.types[1] != 0 ? 1 : 0);
        // The counts cover the whole log: without clearing it, the last case would also count the
        // line of the one before and find 2.
        ClearLog();
    }
}

// The two filters hand out a reference to the same list and refill it, so a result has to be used
// or copied before the next filter call.
TEST_F(HeroConfigMgrTest, ChapterAndProfessionFiltersShareOneResultList) {
    // Hero 3's chapter -1 has the bit pattern of 4294967295, the chapter asked for at the end; a
    // plain unsigned comparison would list the hero.
    Heroes({{1, 3, 1, 0, 2}, {2, 3, 2, 0, 2}, {3, 4, 1, 0, -1}, {4, 4, 1, 0, 5}});
    HeroConfigMgr mgr;
    const std::vector<const HeroBaseConfig*>& byProfession = mgr.GetHeroesByHeroProfession(1);
    EXPECT_EQ(Ids(byProfession), (std::vector<uint32_t>{1, 3, 4}));
    const std::vector<const HeroBaseConfig*>& byChapter = mgr.GetUnlockHeroesByChapterID(2);
    EXPECT_EQ(&byChapter, &byProfession);
    // The profession's result now holds the chapter's heroes.
    EXPECT_EQ(Ids(byProfession), (std::vector<uint32_t>{1, 2}));
    // A negative chapter matches no unsigned chapter id.
    EXPECT_TRUE(mgr.GetUnlockHeroesByChapterID(4294967295u).empty());
}

TEST_F(HeroConfigMgrTest, PictureBookListingRules) {
    // id, grading, profession, TuJianShowType: 0 always, 1 never, 2 once met, 7 unknown.
    Heroes({{1, 3, 1, 0, 0}, {2, 3, 1, 1, 0}, {3, 3, 2, 2, 0}, {4, 3, 1, 7, 0}, {5, 4, 1, 2, 0}});
    std::vector<std::unique_ptr<HeroTuJianConfig>> owned;
    std::vector<const HeroTuJianConfig*> rows;
    for (uint32_t id : {4u, 3u, 1u, 2u, 9u, 3u, 5u}) {
        owned.push_back(std::make_unique<HeroTuJianConfig>());
        owned.back()->HeroID = id;
        rows.push_back(owned.back().get());
    }
    loader.files["HeroTuJianConfig"] = testing::TableBytes<HeroTuJianConfig>(rows);
    // The two sets differ at hero 5, owned but not in the atlas, so the results reveal which hook
    // a look-up consults.
    std::set<uint32_t> atlas = {3};
    std::set<uint32_t> owned_heroes = {3, 5};
    ConfigHooks::HasTuJianDataEntry = [&](uint32_t id) { return atlas.contains(id); };
    ConfigHooks::CheckHeroEntryUnlock = [&](uint32_t id) { return owned_heroes.contains(id); };
    HeroConfigMgr mgr;

    // Met (atlas entry), always and unknown kinds are listed; never is not.
    EXPECT_EQ(mgr.GetHeroTotalCnt(), 3);
    EXPECT_EQ(Ids(*mgr.GetHeroesByHeroGrading(3)), (std::vector<uint32_t>{1, 3, 4}));
    EXPECT_EQ(Ids(*mgr.GetHeroesByHeroGradingAndProfession(3, 1)), (std::vector<uint32_t>{1, 4}));
    EXPECT_FALSE(mgr.GetHeroesByHeroGrading(4));  // hero 5 has no atlas entry
    EXPECT_FALSE(mgr.GetHeroesByHeroGradingAndProfession(3, 5));
    EXPECT_FALSE(mgr.IsShowInIllustratedBook(nullptr));

    // The quality groups walk the picture-book file's heroes; "met" means owned here, and an unknown
    // kind is not listed.
    EXPECT_EQ(mgr.GetTuJianHeroIDListByQuality(3, 0), (std::vector<uint32_t>{3, 1}));
    // Profession 1 drops hero 3, which is of profession 2; the 0 in the call above lets both
    // professions through.
    EXPECT_EQ(mgr.GetTuJianHeroIDListByQuality(3, 1), (std::vector<uint32_t>{1}));
    EXPECT_EQ(mgr.GetTuJianHeroIDListByQuality(4, 0), (std::vector<uint32_t>{5}));
    EXPECT_TRUE(mgr.GetTuJianHeroIDListByQuality(3, -1).empty());
    // Four calls each meet hero 9 once and log it, the call with profession -1 included.
    EXPECT_EQ(Errors("get config ResDef.HeroBaseConfig failed, key: 9!"), 4);

    // Seven rows hold six distinct heroes: the dictionary counts hero 3 once, while its list keeps
    // both rows.
    EXPECT_EQ(mgr.GetTuJianAllCfgDic().Count(), 6u);
    ASSERT_NE(mgr.GetHeroTuJianCfgList(3), nullptr);
    EXPECT_EQ(mgr.GetHeroTuJianCfgList(3)->size(), 2u);
    EXPECT_EQ(mgr.GetHeroTuJianCfgList(8), nullptr);
}

// Hero 1 goes through grading 3 to the count 4. The chain breaks at the grading row for hero 2,
// whose grading 9 has none, and at the base row for hero 3; both give 0.
TEST_F(HeroConfigMgrTest, SkillCountNeedsTheBaseAndGradingRows) {
    Heroes({{1, 3, 1, 0, 0}, {2, 9, 1, 0, 0}});
    Put<HeroGradingConfig>({[](auto& r) {
        r.Grading = 3;
        r.MaxSkillCount = 4;
    }});
    HeroConfigMgr mgr;
    EXPECT_EQ(mgr.GetHeroSkillCount(1), 4u);
    EXPECT_EQ(mgr.GetHeroSkillCount(2), 0u);
    EXPECT_EQ(mgr.GetHeroSkillCount(3), 0u);
    EXPECT_EQ(mgr.GetHeroGradingConfigs().size(), 1u);
}

TEST_F(HeroConfigMgrTest, RowsOfAHeroByKindStageAndStar) {
    Put<SkillLvUpConfig>({[](auto& r) {
                              r.HeroID = 1;
                              r.SkillType = 2;
                              r.SkillName = "a";
                          },
                          [](auto& r) {
                              r.HeroID = 1;
                              r.SkillType = 2;
                              r.SkillName = "b";
                          }});
    Put<SPHeroConfig>({[](auto& r) {
                           r.HeroID = 1;
                           r.HeroJieJi = 1;
                       },
                       [](auto& r) {
                           r.HeroID = 1;
                           r.HeroJieJi = 2;
                       }});
    Put<HeroStarRollbackConfig>({[](auto& r) {
        r.HeroID = 1;
        r.StarLevel = 2;
        r.MinStarLevel = 1;
        r.BackHereID = 5;
    }});
    Heroes({{1, 3, 1, 0, 0}});
    HeroConfigMgr mgr;
    EXPECT_EQ(mgr.GetUnlockSkillInfoBySkillType(1, 2)->SkillName, "a");
    EXPECT_EQ(mgr.GetUnlockSkillInfoBySkillType(1, 3), nullptr);
    EXPECT_EQ(mgr.GetHeroSpSkillCfgByStage(1, 2)->HeroJieJi, 2u);
    EXPECT_EQ(mgr.GetHeroSpSkillCfgByStage(2, 1), nullptr);
    EXPECT_EQ(mgr.GetHeroSpSkillCfgs(1)->size(), 2u);
    EXPECT_EQ(mgr.GetHeroSpSkillCfgs(2), nullptr);
    EXPECT_EQ(mgr.GetHeroRollBackConfig(1, 2, 1)->BackHereID, 5u);
    EXPECT_EQ(mgr.GetHeroRollBackConfig(1, 2, 2), nullptr);
    // Has to come before the by-level look-ups: the misses so far leave no error line, and hero 7
    // adds one for its absent base row.
    EXPECT_EQ(Errors(), 0);
    EXPECT_FALSE(mgr.GetUnlockSkillInfoBylevel(1, 10));
    EXPECT_FALSE(mgr.GetUnlockSkillInfoBylevel(7, 10));
    EXPECT_EQ(Errors("get config ResDef.HeroBaseConfig failed, key: 7!"), 1);
    EXPECT_TRUE(mgr.GetNoActiveHideList().empty());
}

// The cap is read through the ParamConfigMgr given to the manager. With 6 stored, level 6 already
// counts as the maximum, and so does 7 above it, while 5 does not.
TEST_F(HeroConfigMgrTest, ComposeLevelCapComesFromTheTuningValue) {
    Put<FuncParamConfig>({[](auto& r) {
        r.FuncID = static_cast<int32_t>(FuncIdDef::HeroMaxLevel);
        r.FuncVal = 6.0f;
    }});
    ParamConfigMgr params;
    HeroConfigMgr mgr(&params);
    EXPECT_FALSE(mgr.IsMaxComposeLv(5));
    EXPECT_TRUE(mgr.IsMaxComposeLv(6));
    EXPECT_TRUE(mgr.IsMaxComposeLv(7));
}

TEST_F(HeroConfigMgrTest, LineUpsAreANewList) {
    // The ids run backwards, so 2 in front shows that the list follows the file and is not sorted
    // by id.
    Put<HeroZhenRongConfig>({[](auto& r) { r.ZhenRongID = 2; }, [](auto& r) { r.ZhenRongID = 1; }});
    HeroConfigMgr mgr;
    std::vector<const HeroZhenRongConfig*> list = mgr.GetAllZhenRongCfgs();
    ASSERT_EQ(list.size(), 2u);
    EXPECT_EQ(list[0]->ZhenRongID, 2u);
}

}  // namespace
}  // namespace KyvGame
