/*
 * Checks the activity look-ups, the filters for offered activities, the rule lists, and the
 * parameters and styles per chapter type. The fixture supplies one activity table to every test,
 * and tests that need other tables add them before creating the manager. Several cases pin down
 * which of two matching rows wins and that misses stay silent.
 */
#include "config/mgr/ChallengeConfigMgr.h"

#include <algorithm>
#include <set>

#include "config/FuncGateOverrideTestUtil.h"
#include "config/mgr/MgrTestUtil.h"

namespace KyvGame {
namespace {

using namespace ResDef;

class ChallengeConfigMgrTest : public testing::ConfigMgrTest {
protected:
    void SetUp() override {
        ConfigMgrTest::SetUp();
        struct R {
            int32_t id, type, sysOpen;
            uint8_t isOpen;
        };
        // Keeps the records alive until the table bytes are written from the raw pointers in
        // `list`.
        std::vector<std::unique_ptr<ChallengeActivityCfg>> owned;
        std::vector<const ChallengeActivityCfg*> list;
        // Activities 11 and 13 share chapter type and gate, 14 and 15 carry flags other than 1,
        // and 16 has a chapter type too large for a byte.
        for (const R& r : std::vector<R>{
                 {11, 5, 121, 1}, {12, 2, 101, 1}, {13, 5, 121, 1}, {14, 5, 7, 0}, {15, 5, 8, 2}, {16, 300, 9, 1}}) {
            owned.push_back(std::make_unique<ChallengeActivityCfg>());
            owned.back()->ChallengeID = r.id;
            owned.back()->ChapterType = r.type;
            owned.back()->SysOpenID = r.sysOpen;
            owned.back()->IsOpen = r.isOpen;
            list.push_back(owned.back().get());
        }
        loader.files["ChallengeActivityCfg"] = testing::TableBytes<ChallengeActivityCfg>(list);
    }
    static std::vector<int32_t> Ids(const std::vector<const ChallengeActivityCfg*>& list) {
        std::vector<int32_t> ids;
        for (const ChallengeActivityCfg* r : list) ids.push_back(r->ChallengeID);
        return ids;
    }
};

TEST_F(ChallengeConfigMgrTest, ChallengeIdOfTheFirstActivityWithTheGate) {
    ChallengeConfigMgr mgr;
    // Starts at a value no row has, so the checks show that the call wrote to it.
    int32_t id = -1;
    EXPECT_TRUE(mgr.TryGetChallengeID(5, 121, id));
    EXPECT_EQ(id, 11);
    EXPECT_TRUE(mgr.TryGetChallengeID(2, 101, id));
    EXPECT_EQ(id, 12);
    id = -1;
    // Gate 101 exists, but under chapter type 2; both values must match in the same row.
    EXPECT_FALSE(mgr.TryGetChallengeID(5, 101, id));
    EXPECT_EQ(id, 0);
    id = -1;
    // Here the chapter type itself has no rows, which must end in the same false and 0.
    EXPECT_FALSE(mgr.TryGetChallengeID(4, 121, id));
    EXPECT_EQ(id, 0);
    EXPECT_EQ(Errors(), 0);
}

TEST_F(ChallengeConfigMgrTest, ListsKeepOnlyOfferedActivities) {
    ChallengeConfigMgr mgr;
    // Chapter type 5 has four rows; 14 with flag 0 and 15 with flag 2 drop out.
    EXPECT_EQ(Ids(mgr.GetChallengeActCfgsByType(5)), (std::vector<int32_t>{11, 13}));
    EXPECT_TRUE(mgr.GetChallengeActCfgsByType(3).empty());
    // A chapter type above 255 cannot be asked for by a byte.
    EXPECT_TRUE(mgr.GetChallengeActCfgsByType(static_cast<uint8_t>(300)).empty());
    EXPECT_EQ(mgr.GetChallengeActCfgsByID(12)->SysOpenID, 101);
    EXPECT_EQ(mgr.GetChallengeActCfgsByID(99), nullptr);

    testing::FuncGateOverride gates;
    // Closing gate 101 removes activity 12, the only row that uses it.
    gates.closed.insert(101);
    gates.Install();
    // Activity 16 appears here although the byte-typed getter cannot reach it, because this list
    // walks all records without a key.
    EXPECT_EQ(Ids(mgr.GetChallengeActCfgs()), (std::vector<int32_t>{11, 13, 16}));
    // The gate is asked for every record, the closed ones included, and never with its tip.
    EXPECT_EQ(gates.asked.size(), 6u);
    EXPECT_TRUE(gates.askedWithTip.empty());
    // Uninstalled while `gates` is still in scope, so the override does not stay behind for later
    // tests.
    testing::FuncGateOverride::Remove();
    EXPECT_EQ(Errors(), 0);
}

TEST_F(ChallengeConfigMgrTest, RulesAreNullWithoutAnyAndTheTablesOwnListOtherwise) {
    Put<BattleRuleConfig>({[](auto& r) {
                               r.ChallengeID = 11;
                               r.SortID = 2;
                               r.Content = "b";
                           },
                           [](auto& r) {
                               r.ChallengeID = 11;
                               r.SortID = 1;
                               r.Content = "a";
                           }});
    ChallengeConfigMgr mgr;
    EXPECT_EQ(mgr.GetBattleRuleConfigList(12), nullptr);
    const auto* rules = mgr.GetBattleRuleConfigList(11);
    ASSERT_NE(rules, nullptr);
    // The row with SortID 2 comes first because it was put first; the table does not sort by
    // SortID.
    EXPECT_EQ((*rules)[0]->Content, "b");
    // The same address twice shows that no copy is made per call.
    EXPECT_EQ(mgr.GetBattleRuleConfigList(11), rules);
    // The rule window sorts a copy for itself.
    std::vector<const BattleRuleConfig*> sorted;
    for (const auto& r : *rules) sorted.push_back(r.get());
    std::stable_sort(sorted.begin(), sorted.end(), [](auto* a, auto* b) { return a->SortID < b->SortID; });
    EXPECT_EQ(sorted[0]->Content, "a");
    // Sorting the pointer copy must leave the shared list as it was, or every other reader would
    // see the new order.
    EXPECT_EQ((*mgr.GetBattleRuleConfigList(11))[0]->Content, "b");
}

TEST_F(ChallengeConfigMgrTest, ParametersAndStylesByChapterType) {
    // FuncID 2 occurs twice, with 3 and later 5, so the look-up below must return 3.
    Put<ChallengeParamCfg>({[](auto& r) {
                                r.ChapterType = 4;
                                r.FuncID = 2;
                                r.FuncVal = 3;
                            },
                            [](auto& r) {
                                r.ChapterType = 4;
                                r.FuncID = 3;
                                r.FuncVal = 9;
                            },
                            [](auto& r) {
                                r.ChapterType = 4;
                                r.FuncID = 2;
                                r.FuncVal = 5;
                            }});
    Put<ChallengeStyleCfg>({[](auto& r) {
        r.ChapterType = 4;
        r.Bg = "tower";
    }});
    ChallengeConfigMgr mgr;
    EXPECT_EQ(mgr.GetChallengeParamCfg(4, 2)->FuncVal, 3.0f);
    // The two misses differ: chapter type 4 has rows but no FuncID 5, while chapter type 6 has no
    // rows at all.
    EXPECT_EQ(mgr.GetChallengeParamCfg(4, 5), nullptr);
    EXPECT_EQ(mgr.GetChallengeParamCfg(6, 2), nullptr);
    // The list keeps the repeated FuncID, hence three rows and not two.
    EXPECT_EQ(mgr.GetChallengeParamCfgLis(4)->size(), 3u);
    EXPECT_EQ(mgr.GetChallengeParamCfgLis(6), nullptr);
    EXPECT_EQ(mgr.GetChallengeStyleCfgByType(4)->Bg, "tower");
    EXPECT_EQ(mgr.GetChallengeStyleCfgByType(5), nullptr);
    EXPECT_EQ(Errors(), 0);
}

}  // namespace
}  // namespace KyvGame
