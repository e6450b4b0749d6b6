/*
 * Checks both managers of the model config against tables built in memory: the split of fashion
 * effects, the packed key of fashion matches, and the monster rows with their boss list. Each test
 * stores its files first, which matters most for MonsterConfigMgr, as it reads its file in the
 * constructor.
 */
#include "config/mgr/ModelConfigMgr.h"

#include "config/mgr/MgrTestUtil.h"

namespace KyvGame {
namespace {

using namespace ResDef;

using ModelConfigMgrTest = testing::ConfigMgrTest;

// Id 4 has three rows with IsUI 0, 1 and 2. Each call must return exactly one of them, and the row
// with 2 must show up in neither.
TEST_F(ModelConfigMgrTest, FashionKindEffectsSplitByWhereTheyShow) {
    Put<FashionKindEffectConfig>({[](auto& r) {
                                      r.ID = 4;
                                      r.IsUI = 0;
                                      r.Path = "battle";
                                  },
                                  [](auto& r) {
                                      r.ID = 4;
                                      r.IsUI = 1;
                                      r.Path = "ui";
                                  },
                                  [](auto& r) {
                                      r.ID = 4;
                                      r.IsUI = 2;
                                      r.Path = "neither";
                                  },
                                  [](auto& r) {
                                      r.ID = 5;
                                      r.IsUI = 1;
                                      r.Path = "ui only";
                                  }});
    ModelConfigMgr mgr;
    auto inBattle = mgr.GetFashionKindEffectCfg(4, true);
    ASSERT_TRUE(inBattle);
    ASSERT_EQ(inBattle->size(), 1u);
    EXPECT_EQ((*inBattle)[0]->Path, "battle");
    auto onUi = mgr.GetFashionKindEffectCfg(4, false);
    ASSERT_EQ(onUi->size(), 1u);
    EXPECT_EQ((*onUi)[0]->Path, "ui");
    // Id 5 has a row, but for UI only, so the battle call gives an empty list. No value at all is
    // kept for an id without rows, such as 6 below.
    auto uiOnly = mgr.GetFashionKindEffectCfg(5, true);
    ASSERT_TRUE(uiOnly);
    EXPECT_TRUE(uiOnly->empty());
    EXPECT_FALSE(mgr.GetFashionKindEffectCfg(6, true));
    // Neither the empty list nor the unknown id may log an error.
    EXPECT_EQ(Errors(), 0);
}

TEST_F(ModelConfigMgrTest, FashionMatchIsKeyedBodyTypeHighFashionLow) {
    Put<FashionModelMatchConfig>({[](auto& r) {
        r.RoleBodyType = 1;
        r.FashionID = 7;
        r.ModelID = 70;
    }});
    Put<ModelConfig>({[](auto& r) {
        r.ModelID = 70;
        r.BuffScaleFactor = 1.5f;
    }});
    ModelConfigMgr mgr;
    ASSERT_NE(mgr.GetMatchConfig(1, 7), nullptr);
    EXPECT_EQ(mgr.GetMatchConfig(1, 7)->ModelID, 70u);
    EXPECT_EQ(mgr.GetMatchConfig(7, 1), nullptr);
    // The swapped pair makes another key, 7 x 4294967296 + 1 = 30064771073, and the log line shows
    // it as that one number, not as two ids.
    EXPECT_EQ(Errors("get config ResDef.FashionModelMatchConfig failed, key: 30064771073!"), 1);
    EXPECT_EQ(mgr.GetModelCfg(70)->BuffScaleFactor, 1.5f);
    EXPECT_EQ(mgr.GetModelCfg(71), nullptr);
}

TEST_F(ModelConfigMgrTest, BossListIsBuiltWhenTheManagerIsCreated) {
    Put<MonsterCfg>({[](auto& r) {
                         r.MonsterID = 1;
                         r.MonsterType = 0;
                     },
                     [](auto& r) {
                         r.MonsterID = 2;
                         r.MonsterType = 2;
                     },
                     [](auto& r) {
                         r.MonsterID = 3;
                         r.MonsterType = 1;
                     },
                     [](auto& r) {
                         r.MonsterID = 4;
                         r.MonsterType = 2;
                     }});
    MonsterConfigMgr mgr;
    // No look-up has run yet, so this one load comes from the constructor.
    EXPECT_EQ(loader.loads["MonsterCfg"], 1);
    // Type 2 is the boss type: monsters 2 and 4 are listed in file order, while 1 and 3, with
    // types 0 and 1, are left out.
    ASSERT_EQ(mgr.GetBossMonsterCfgs().size(), 2u);
    EXPECT_EQ(mgr.GetBossMonsterCfgs()[0]->MonsterID, 2u);
    EXPECT_EQ(mgr.GetBossMonsterCfgs()[1]->MonsterID, 4u);
    EXPECT_EQ(mgr.GetMonsterCfg(3)->MonsterType, 1);
    EXPECT_EQ(mgr.GetMonsterCfg(5), nullptr);
    EXPECT_EQ(Errors("get config ResDef.MonsterCfg failed, key: 5!"), 1);
    // The failed look-up of id 5 added no entry, so the count is still that of the four rows.
    EXPECT_EQ(mgr.AllMonsterCfg().Data().Count(), 4u);
}

// The second row repeats id 1 with type 0. The first row must win, so monster 1 keeps type 2 and
// stays in the boss list ahead of monster 3.
TEST_F(ModelConfigMgrTest, ADuplicateMonsterKeepsTheFirstRowEverywhere) {
    Put<MonsterCfg>({[](auto& r) {
                         r.MonsterID = 1;
                         r.MonsterType = 2;
                     },
                     [](auto& r) {
                         r.MonsterID = 1;
                         r.MonsterType = 0;
                     },
                     [](auto& r) {
                         r.MonsterID = 3;
                         r.MonsterType = 2;
                     }});
    MonsterConfigMgr mgr;
    EXPECT_EQ(mgr.GetMonsterCfg(1)->MonsterType, 2);
    ASSERT_EQ(mgr.GetBossMonsterCfgs().size(), 2u);
    EXPECT_EQ(mgr.GetBossMonsterCfgs()[1]->MonsterID, 3u);
    // The line names the table, the place of the repeated row counted from 1, and the key. The
    // text has to match down to the space at its end.
    EXPECT_EQ(Errors("配置表: MonsterCfg 第2行 有重复键值: 1 "), 1);
}

}  // namespace
}  // namespace KyvGame
