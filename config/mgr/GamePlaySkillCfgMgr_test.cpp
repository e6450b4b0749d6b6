/*
 * Checks how skill rows are keyed, grouped and sorted, with tables handed to the test loader
 * before a local manager is created. The random-skill tests cover when the index by previous skill
 * gets built, what a search does to the list it reads, and that a failed search logs nothing. The
 * others cover two-part keys and by-id misses, which do log. Order matters within a test, since a
 * search changes what a later list look-up shows.
 */
#include "config/mgr/GamePlaySkillCfgMgr.h"

#include "config/mgr/MgrTestUtil.h"

namespace KyvGame {
namespace {

using namespace ResDef;

class GamePlaySkillCfgMgrTest : public testing::ConfigMgrTest {
protected:
    // Random records: library, id, previous skill, bound skill.
    void Randoms(std::initializer_list<std::array<uint32_t, 4>> rows) {
        // `owned` keeps the rows alive while `list` passes them on as plain pointers. The order of
        // `rows` becomes the file order that the tests rely on.
        std::vector<std::unique_ptr<SkillRandomConfig>> owned;
        std::vector<const SkillRandomConfig*> list;
        for (const auto& r : rows) {
            owned.push_back(std::make_unique<SkillRandomConfig>());
            owned.back()->RandomLibID = r[0];
            owned.back()->RandomID = r[1];
            owned.back()->PreSkill = r[2];
            owned.back()->BindID = r[3];
            list.push_back(owned.back().get());
        }
        loader.files["SkillRandomConfig"] = testing::TableBytes<SkillRandomConfig>(list);
    }
};

TEST_F(GamePlaySkillCfgMgrTest, TheNextStageIsTheLibraryOneRecordWithTheSmallestBindId) {
    // Record 101 has the smallest BindID for skill 50 but sits in library 2, so it must not win.
    // Records 102 and 104 tie at BindID 3 to test how equals are ordered.
    Randoms({{1, 100, 50, 7}, {2, 101, 50, 1}, {1, 102, 50, 3}, {1, 103, 60, 9}, {1, 104, 50, 3}, {2, 105, 70, 1}});
    GamePlaySkillCfgMgr mgr;
    EXPECT_EQ(mgr.GetSkillRandomConfigLst(50), nullptr);  // not built before the first search
    // Building keeps file order; a search sorts only the list it reads.
    mgr.InitSkillRandomByPreSkillDic();
    const auto* built = mgr.GetSkillRandomConfigLst(50);
    ASSERT_NE(built, nullptr);
    // Skill 50 is named by four records; dropping 101 leaves 100, 102 and 104.
    ASSERT_EQ(built->size(), 3u);
    EXPECT_EQ((*built)[0]->RandomID, 100u);
    EXPECT_EQ((*built)[1]->RandomID, 102u);
    EXPECT_EQ((*built)[2]->RandomID, 104u);
    const SkillRandomConfig* next = mgr.GetSkillRandomConfigByPreSkill(50);
    ASSERT_NE(next, nullptr);
    EXPECT_EQ(next->RandomID, 102u);  // BindID 3, the first of the two in file order
    // The search above sorted the stored list in place, so the order is now 102, 104, 100, with
    // BindIDs 3, 3, 7.
    const auto* list = mgr.GetSkillRandomConfigLst(50);
    ASSERT_NE(list, nullptr);
    ASSERT_EQ(list->size(), 3u);
    EXPECT_EQ((*list)[0]->BindID, 3u);
    EXPECT_EQ((*list)[1]->RandomID, 104u);
    EXPECT_EQ((*list)[2]->BindID, 7u);
    EXPECT_EQ(mgr.GetSkillRandomConfigByPreSkill(60)->RandomID, 103u);
    // Only records of other libraries name skill 70.
    EXPECT_EQ(mgr.GetSkillRandomConfigByPreSkill(70), nullptr);
    // No record at all names skill 71, and the result is the same null as for 70.
    EXPECT_EQ(mgr.GetSkillRandomConfigByPreSkill(71), nullptr);
    // Searches that find nothing, like those for 70 and 71, are silent.
    EXPECT_EQ(Errors(), 0);
}

TEST_F(GamePlaySkillCfgMgrTest, WithoutLibraryOneEverySearchIsEmpty) {
    Randoms({{2, 1, 5, 1}});
    GamePlaySkillCfgMgr mgr;
    EXPECT_EQ(mgr.GetSkillRandomConfigByPreSkill(5), nullptr);
    // The index is still empty after the first search, so this one goes through the building pass
    // again.
    EXPECT_EQ(mgr.GetSkillRandomConfigByPreSkill(5), nullptr);
    // Building twice must not read the file twice: the second pass uses the rows already loaded.
    EXPECT_EQ(loader.loads["SkillRandomConfig"], 1);
}

TEST_F(GamePlaySkillCfgMgrTest, RandomRecordsAreKeyedLibraryThenId) {
    // Library 1 with id 2 is asked for both ways round below. A key that ignored the order of its
    // halves would wrongly find the record for (2, 1) too.
    Randoms({{1, 2, 0, 0}});
    GamePlaySkillCfgMgr mgr;
    EXPECT_NE(mgr.GetSkillRandomConfig(1, 2), nullptr);
    EXPECT_EQ(mgr.GetSkillRandomConfig(2, 1), nullptr);
    EXPECT_EQ(Errors(), 0);
}

TEST_F(GamePlaySkillCfgMgrTest, GameplaySkillsByProfessionAndLevel) {
    // Rows 1 and 3 share profession 2, level 1, while row 2 has those values swapped, so a key
    // built in the wrong order would return the wrong list.
    Put<GamePlayGongFaCfg>({[](auto& r) {
                                r.GongFaID = 1;
                                r.GongFaBelongProfession = 2;
                                r.GongFaLevel = 1;
                            },
                            [](auto& r) {
                                r.GongFaID = 2;
                                r.GongFaBelongProfession = 1;
                                r.GongFaLevel = 2;
                            },
                            [](auto& r) {
                                r.GongFaID = 3;
                                r.GongFaBelongProfession = 2;
                                r.GongFaLevel = 1;
                            },
                            [](auto& r) {
                                r.GongFaID = 4;
                                r.GongFaBelongProfession = -1;
                                r.GongFaLevel = 0;
                            }});
    GamePlaySkillCfgMgr mgr;
    const auto* list = mgr.GetGamePlayGongFaCfgs(2, 1);
    ASSERT_NE(list, nullptr);
    ASSERT_EQ(list->size(), 2u);
    EXPECT_EQ((*list)[0]->GongFaID, 1u);
    EXPECT_EQ((*list)[1]->GongFaID, 3u);
    EXPECT_EQ(mgr.GetGamePlayGongFaCfgs(1, 2)->size(), 1u);
    // Profession 2 and level 2 both occur in the rows, but never together, so there is no list.
    EXPECT_EQ(mgr.GetGamePlayGongFaCfgs(2, 2), nullptr);
    // A signed field enters the key as its 32-bit pattern.
    EXPECT_EQ(mgr.GetGamePlayGongFaCfgs(4294967295u, 0)->front()->GongFaID, 4u);
    // The by-id table holds its own record objects.
    EXPECT_NE(mgr.GetGongFaCfg(1), (*list)[0].get());
    EXPECT_EQ(mgr.GetGongFaCfg(1)->GongFaLevel, 1);
    // The null for (2, 2) came from a silent look-up, so the count is still zero before the logged
    // miss on id 9.
    EXPECT_EQ(Errors(), 0);
    EXPECT_EQ(mgr.GetGongFaCfg(9), nullptr);
    EXPECT_EQ(Errors("get config ResDef.GamePlayGongFaCfg failed, key: 9!"), 1);
}

TEST_F(GamePlaySkillCfgMgrTest, SkillFunctionsAndHeroAssociations) {
    Put<GamePlaySkillCfg>({[](auto& r) {
        r.SkillId = 11;
        r.FuncType = 3;
    }});
    Put<SkillAssociationHeroConfig>({[](auto& r) {
        r.SkillID = 11;
        // Using slot 14 instead of the first checks that a value keeps its place in the array when
        // the row is read back.
        r.HeroID[14] = 99;
    }});
    GamePlaySkillCfgMgr mgr;
    EXPECT_EQ(mgr.GetSkillCfgList(11)->FuncType, 3);
    EXPECT_EQ(mgr.GetSkillAssociationHeroList(11)->HeroID[14], 99u);
    EXPECT_EQ(mgr.GetSkillCfgList(12), nullptr);
    EXPECT_EQ(mgr.GetSkillAssociationHeroList(12), nullptr);
    // Id 12 is missing from both tables, and each logged look-up adds one error.
    EXPECT_EQ(Errors(), 2);
}

}  // namespace
}  // namespace KyvGame
