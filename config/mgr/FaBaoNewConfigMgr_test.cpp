/*
 * Exercises the treasure manager on small hand-made tables, with two maps standing in for the live
 * entries of the player and of the viewed player. The fixture fills the tables and sets the hooks,
 * and a test then builds its own manager, often after putting in other rows for a table. Changing
 * a map afterwards changes the manager's answers at once, because entries are read at each call.
 * Error counts are checked along with the results, since which look-ups log a miss is part of the
 * tested behaviour.
 */
#include "config/mgr/FaBaoNewConfigMgr.h"

#include <map>
#include <set>

#include "config/mgr/GamePlaySkillCfgMgr.h"
#include "config/mgr/HeroConfigMgr.h"
#include "config/mgr/MgrTestUtil.h"

namespace KyvGame {
namespace {

using namespace ResDef;

// The skill and hero managers are members, so they outlive the treasure manager that a test body
// builds on them, and the singletons are not needed for those look-ups.
class FaBaoNewConfigMgrTest : public testing::ConfigMgrTest {
protected:
    void SetUp() override {
        ConfigMgrTest::SetUp();
        // Skills 100 and 101 share profession 1, so treasure 1 keeps its profession while its
        // skill changes between stars 1 and 2.
        Put<GamePlayGongFaCfg>({[](auto& r) {
                                    r.GongFaID = 100;
                                    r.GongFaBelongProfession = 1;
                                },
                                [](auto& r) {
                                    r.GongFaID = 101;
                                    r.GongFaBelongProfession = 1;
                                },
                                [](auto& r) {
                                    r.GongFaID = 200;
                                    r.GongFaBelongProfession = 2;
                                },
                                [](auto& r) {
                                    r.GongFaID = 300;
                                    r.GongFaBelongProfession = 3;
                                }});
        // id, tier, hidden: 4 has no star records.
        Put<FaBaoNewBaseConfig>({[](auto& r) {
                                     r.FaBaoID = 1;
                                     r.FaBaoLevel = 2;
                                 },
                                 [](auto& r) {
                                     // The one hidden treasure, and it does have star rows, so its
                                     // absence from a list can come only from being hidden.
                                     r.FaBaoID = 2;
                                     r.FaBaoLevel = 3;
                                     r.IsHidden = 1;
                                 },
                                 [](auto& r) {
                                     r.FaBaoID = 3;
                                     r.FaBaoLevel = 3;
                                 },
                                 [](auto& r) {
                                     r.FaBaoID = 4;
                                     r.FaBaoLevel = 1;
                                 }});
        // Treasure 2 gets star 2 before star 1, so file order and sorted order give different
        // results for it.
        Put<FaBaoNewUpStarConfig>({Star(1, 1, 100, 0.1f, "one"), Star(1, 2, 101, 0.2f, ""),
                                   Star(1, 3, 101, 0.3f, "three"), Star(2, 2, 200, 0.0f, ""), Star(2, 1, 200, 0.0f, ""),
                                   Star(3, 1, 300, 0.5f, "")});
        Put<HeroProfessionConfig>({[](auto& r) {
            r.ProfessionID = 1;
            r.ProfessionName = "power";
        }});
        ConfigHooks::GetFaBaoNewData = [this](uint32_t id) -> std::optional<FaBaoNewEntryInfo> {
            // Uses find because operator[] would insert an entry, and an entry is exactly what
            // reveals a hidden treasure.
            auto it = own.find(id);
            if (it == own.end()) return std::nullopt;
            return it->second;
        };
        ConfigHooks::GetOtherPlayerFaBaoNewData = [this](uint32_t id) -> std::optional<FaBaoNewEntryInfo> {
            auto it = other.find(id);
            if (it == other.end()) return std::nullopt;
            return it->second;
        };
    }

    // Makes a function that fills one star row. It captures by value because it runs after Star
    // has returned, when the parameters, the text included, are gone.
    static std::function<void(FaBaoNewUpStarConfig&)> Star(uint32_t id, uint8_t star, uint32_t gongFa, float ratio,
                                                           std::string desc) {
        return [=](FaBaoNewUpStarConfig& r) {
            r.FaBaoID = id;
            r.Star = star;
            r.GongFaID = gongFa;
            r.UpStarBaseRatio = ratio;
            r.UpStarDesc = desc;
        };
    }
    static std::vector<uint32_t> Ids(const std::vector<const FaBaoNewBaseConfig*>& list) {
        std::vector<uint32_t> ids;
        for (const FaBaoNewBaseConfig* r : list) ids.push_back(r->FaBaoID);
        return ids;
    }

    // Entries of the player, by treasure ID; a missing key means no entry. The values are the star
    // and then the active flag, so {2, 1} is star 2, active.
    std::map<uint32_t, FaBaoNewEntryInfo> own;
    // The viewed player's entries, kept apart so that a mix-up between the two hooks shows in the
    // results.
    std::map<uint32_t, FaBaoNewEntryInfo> other;
    GamePlaySkillCfgMgr skills;
    HeroConfigMgr heroes{nullptr};
};

TEST_F(FaBaoNewConfigMgrTest, StarRatioIsOnePlusTheBonusOfTheLastStarReached) {
    FaBaoNewConfigMgr mgr(&skills, &heroes);
    struct Case {
        uint32_t id, star;
        float ratio;
    };
    // Star 0 lies below the first row and star 9 above the last; treasure 4 has no star rows and 9
    // no records at all. The expected values are written as the same float sums the code makes, so
    // exact comparison holds.
    for (const Case& c : {Case{1, 0, 1.0f}, Case{1, 1, 1.0f + 0.1f}, Case{1, 2, 1.0f + 0.2f}, Case{1, 3, 1.0f + 0.3f},
                          Case{1, 9, 1.0f + 0.3f}, Case{4, 5, 1.0f}, Case{9, 5, 1.0f}}) {
        EXPECT_EQ(mgr.GetFaBaoStarRatio(c.id, c.star), c.ratio) << c.id << " " << c.star;
    }
    EXPECT_EQ(mgr.GetMaxStar(1), 3);
    EXPECT_EQ(mgr.GetMaxStar(4), 0);
}

TEST_F(FaBaoNewConfigMgrTest, InitialStarIsTheLowestStarOfTheList) {
    FaBaoNewConfigMgr mgr(&skills, &heroes);
    ASSERT_NE(mgr.GetFaBaoStarUpConfigInit(2), nullptr);
    EXPECT_EQ(mgr.GetFaBaoStarUpConfigInit(2)->Star, 1);
    // The star list a caller walks is in ascending star.
    const auto* stars = mgr.GetFaBaoStarUpConfigs(2);
    ASSERT_NE(stars, nullptr);
    EXPECT_EQ((*stars)[0]->Star, 1);
    EXPECT_EQ((*stars)[1]->Star, 2);
    // Stars stored as 2, 1 are complete once sorted, so neither the sorting nor the initial
    // look-up logs anything.
    EXPECT_EQ(Errors(), 0);
    // Without star records the look-up is made under star 999.
    EXPECT_EQ(mgr.GetFaBaoStarUpConfigInit(4), nullptr);
    // The key is treasure 4 in the upper 32 bits and star 999 in the lower: 4 * 4294967296 + 999.
    EXPECT_EQ(Errors("get config ResDef.FaBaoNewUpStarConfig failed, key: 17179870183!"), 1);
}

TEST_F(FaBaoNewConfigMgrTest, StarRowsThatDoNotRunFromOneUpAreLoggedOnce) {
    // 1: stars 1, 2, 3 in order; 2: 2 and 1 out of order but whole; 3: a gap; 5: no star 1.
    Put<FaBaoNewUpStarConfig>({Star(1, 1, 100, 0, ""), Star(1, 2, 100, 0, ""), Star(1, 3, 100, 0, ""), Star(2, 2, 200, 0, ""),
                               Star(2, 1, 200, 0, ""), Star(3, 1, 300, 0, ""), Star(3, 3, 300, 0, ""), Star(5, 2, 300, 0, "")});
    FaBaoNewConfigMgr mgr(&skills, &heroes);
    // Asking for treasure 1 sorts the lists of all treasures, which is why the messages about 3
    // and 5 are already there.
    ASSERT_NE(mgr.GetFaBaoStarUpConfigs(1), nullptr);
    // The 2 in the message is the number of rows, not the highest star: treasure 3 has stars 1 and
    // 3.
    EXPECT_EQ(Errors("====>FaBaoNewUpStarConfig =>FaBaoID:3 star rows do not run 1..2"), 1);
    EXPECT_EQ(Errors("====>FaBaoNewUpStarConfig =>FaBaoID:5 star rows do not run 1..1"), 1);
    // A total of two shows that treasure 1 and the unordered treasure 2 were accepted in silence.
    EXPECT_EQ(Errors(), 2);
    // The rows stay usable, and later look-ups log nothing more.
    ASSERT_NE(mgr.GetFaBaoStarUpConfigs(3), nullptr);
    EXPECT_EQ(mgr.GetFaBaoStarUpConfigs(3)->size(), 2u);
    EXPECT_EQ(Errors(), 2);
}

TEST_F(FaBaoNewConfigMgrTest, CurrentAndNextStarFollowThePlayersEntry) {
    FaBaoNewConfigMgr mgr(&skills, &heroes);
    // No entry: the initial star, and its skill.
    EXPECT_EQ(mgr.GetCurrentFaBaoNewUpStarConfig(1)->Star, 1);
    EXPECT_EQ(mgr.GetGongFaIdByFaBaoId(1)->GongFaID, 100u);
    // Without an entry the next star is the initial one, the same row as the current star.
    EXPECT_EQ(mgr.GetNextFaBaoNewUpStarConfig(1)->Star, 1);
    own[1] = {2, 1};
    EXPECT_EQ(mgr.GetCurrentFaBaoNewUpStarConfig(1)->Star, 2);
    EXPECT_EQ(mgr.GetNextFaBaoNewUpStarConfig(1)->Star, 3);
    own[1] = {3, 1};
    // Star 3 is the last of treasure 1, so the look-up for star 4 finds nothing.
    EXPECT_EQ(mgr.GetNextFaBaoNewUpStarConfig(1), nullptr);
    EXPECT_EQ(mgr.GetFaBaoProfessionByFaBaoID(1), 1);
    EXPECT_EQ(mgr.GetFaBaoProfessionNameByFaBaoID(1), "power");
    // The other player's entry is read apart.
    other[1] = {1, 1};
    // The own entry stands at star 3 with skill 101 and the other one at star 1 with skill 100, so
    // reading the wrong map would change all three results.
    EXPECT_EQ(mgr.GetOtherCurrentFaBaoNewUpStarConfig(1)->Star, 1);
    EXPECT_EQ(mgr.GetOtherGongFaIdByFaBaoId(1)->GongFaID, 100u);
    EXPECT_EQ(mgr.GetGongFaIdByFaBaoId(1)->GongFaID, 101u);
}

TEST_F(FaBaoNewConfigMgrTest, AnEntryAtAStarWithoutARecordHasNoSkillAndNoProfession) {
    // Treasure 3 has a row for star 1 only, so an entry at star 7 points at nothing.
    own[3] = {7, 1};
    FaBaoNewConfigMgr mgr(&skills, &heroes);
    EXPECT_EQ(mgr.GetCurrentFaBaoNewUpStarConfig(3), nullptr);
    EXPECT_EQ(mgr.GetGongFaIdByFaBaoId(3), nullptr);
    EXPECT_EQ(mgr.GetFaBaoProfessionByFaBaoID(3), 0);
    // Treasure 3 is not hidden and has an entry, yet it drops out for want of a skill. Treasure 2
    // is hidden and 4 has no stars, which leaves 1.
    EXPECT_EQ(Ids(mgr.GetFaBaoBaseConfigListByProfession(0)), (std::vector<uint32_t>{1}));
    // Profession 0 has no profession row: the name look-up logs its miss.
    EXPECT_EQ(mgr.GetFaBaoProfessionNameByFaBaoID(3), "");
    EXPECT_EQ(Errors("get config ResDef.HeroProfessionConfig failed, key: 0!"), 1);
}

TEST_F(FaBaoNewConfigMgrTest, ProfessionListsShowHiddenTreasuresOnceTheyHaveAnEntry) {
    FaBaoNewConfigMgr mgr(&skills, &heroes);
    // 4 has no current skill; 2 is hidden without an entry.
    EXPECT_EQ(Ids(mgr.GetFaBaoBaseConfigListByProfession(0)), (std::vector<uint32_t>{1, 3}));
    // The entry is not active; that it exists is enough to show the hidden treasure.
    own[2] = {1, 0};
    EXPECT_EQ(Ids(mgr.GetFaBaoBaseConfigListByProfession(0)), (std::vector<uint32_t>{1, 2, 3}));
    EXPECT_EQ(Ids(mgr.GetFaBaoBaseConfigListByProfession(2)), (std::vector<uint32_t>{2}));
    EXPECT_TRUE(mgr.GetFaBaoBaseConfigListByProfession(5).empty());
    // The other player's list: the other's entries decide about hidden ones.
    EXPECT_EQ(Ids(mgr.GetOtherFaBaoBaseConfigListByProfession(0)), (std::vector<uint32_t>{1, 3}));
    other[2] = {2, 1};
    EXPECT_EQ(Ids(mgr.GetOtherFaBaoBaseConfigListByProfession(0)), (std::vector<uint32_t>{1, 2, 3}));
    // Counts 1, 3 and 4. Treasure 2 now has entries on both sides and is still left out because it
    // is hidden.
    EXPECT_EQ(mgr.GetAllFaBaoCount(0), 3);
    EXPECT_EQ(mgr.GetAllFaBaoCount(1), 0);
    EXPECT_EQ(mgr.GetFaBaoBaseConfigByGongFaId(300)->FaBaoID, 3u);
    // Skill 101 belongs to stars 2 and 3 of treasure 1, which stands at star 1 without an entry,
    // so no current skill matches.
    EXPECT_EQ(mgr.GetFaBaoBaseConfigByGongFaId(101), nullptr);
}

TEST_F(FaBaoNewConfigMgrTest, DisplayOrderGroupsThenTierThenId) {
    // These rows take the place of the fixture's, so treasure 4 is of tier 3 in this test.
    Put<FaBaoNewBaseConfig>({[](auto& r) {
                                 r.FaBaoID = 9;
                                 r.FaBaoLevel = 2;
                             },
                             [](auto& r) {
                                 r.FaBaoID = 5;
                                 r.FaBaoLevel = 3;
                             },
                             [](auto& r) {
                                 r.FaBaoID = 4;
                                 r.FaBaoLevel = 3;
                             },
                             [](auto& r) {
                                 r.FaBaoID = 6;
                                 r.FaBaoLevel = 1;
                             },
                             [](auto& r) {
                                 r.FaBaoID = 7;
                                 r.FaBaoLevel = 1;
                             },
                             [](auto& r) {
                                 r.FaBaoID = 8;
                                 r.FaBaoLevel = 1;
                             }});
    FaBaoNewConfigMgr mgr(&skills, &heroes);
    std::vector<const FaBaoNewBaseConfig*> rows;
    for (const auto& r : mgr.FaBaoBaseConfigs()) rows.push_back(r.get());
    std::vector<const FaBaoNewBaseConfig*> nonePlayed(rows.begin(), rows.begin() + 3);
    // The rows are 9, 5 and 4. With no hook answers and no entries they all share the last group:
    // tier 3 comes before tier 2, and 4 before 5.
    EXPECT_EQ(Ids(mgr.SortFaBao(nonePlayed)), (std::vector<uint32_t>{4, 5, 9}));

    // 8 can be activated; 7 is active and can grow; 6 is active and cannot; the rest are neither.
    std::set<uint32_t> activatable = {8};
    ConfigHooks::CanActiveFaBao = [&](uint32_t id) { return activatable.contains(id); };
    ConfigHooks::CanLvUpFaBao = [](uint32_t id) { return id == 7; };
    ConfigHooks::CanStarUpFaBao = [](uint32_t) { return false; };
    own[7] = {1, 1};
    own[6] = {1, 1};
    // An entry that is not active leaves 9 in the last group, together with treasures that have no
    // entry.
    own[9] = {1, 0};
    // 8 is in the first group, 7 in the second and 6 in the third, although 4 and 5 are of a
    // higher tier: the group outweighs the tier.
    EXPECT_EQ(Ids(mgr.SortFaBao(rows)), (std::vector<uint32_t>{8, 7, 6, 4, 5, 9}));
    // Row 1 is treasure 5 of tier 3 and row 0 is treasure 9 of tier 2, so the tier decides; the
    // next check compares 4 with 5 in one tier, where the ID decides.
    EXPECT_EQ(FaBaoNewConfigMgr::SortFaBaoCfg(*rows[1], *rows[0]), -1);
    EXPECT_EQ(FaBaoNewConfigMgr::SortFaBaoCfg(*rows[2], *rows[1]), -1);
    EXPECT_EQ(FaBaoNewConfigMgr::SortFaBaoCfg(*rows[0], *rows[0]), 0);
}

TEST_F(FaBaoNewConfigMgrTest, LevelRecordsOfTheTreasuresProfession) {
    // Tier 2 has level records of profession 2 only; treasure 1 is of profession 1.
    Put<FaBaoNewUpQualityConfig>({[](auto& r) {
                                      r.FaBaoLevel = 2;
                                      r.ProfessionalID = 2;
                                      r.QualityLevel = 1;
                                  },
                                  [](auto& r) {
                                      r.FaBaoLevel = 3;
                                      r.ProfessionalID = 3;
                                      r.QualityLevel = 0;
                                  },
                                  [](auto& r) {
                                      r.FaBaoLevel = 3;
                                      r.ProfessionalID = 3;
                                      r.QualityLevel = 1;
                                  },
                                  [](auto& r) {
                                      r.FaBaoLevel = 3;
                                      r.ProfessionalID = 2;
                                      r.QualityLevel = 1;
                                  }});
    FaBaoNewConfigMgr mgr(&skills, &heroes);
    // Tier 2 has rows but none of profession 1, so the list is empty and its size less 1 is -1.
    EXPECT_EQ(mgr.GetMaxLevel(1), -1);
    // Profession 3 has levels 0 and 1 in tier 3; the row of profession 2 in the same tier must not
    // be counted.
    EXPECT_EQ(mgr.GetMaxLevel(3), 1);
    EXPECT_EQ(mgr.GetMaxLevel(4), 0);   // no current skill
    EXPECT_EQ(mgr.GetMaxLevel(99), 0);  // no base record
    // Two rows of tier 3 have level 1, so the profession alone decides which is returned.
    EXPECT_EQ(mgr.GetFaBaoUpgradeConfig(3, 3, 1)->ProfessionalID, 3);
    EXPECT_EQ(mgr.GetFaBaoUpgradeConfig(3, 3, 2), nullptr);
    // Tier 5 has no rows, which gives no list at all; tier 2 below has rows of another profession,
    // which gives an empty list.
    EXPECT_FALSE(mgr.GetFaBaoUpgradeConfigs(5, 3));
    EXPECT_TRUE(mgr.GetFaBaoUpgradeConfigs(2, 1)->empty());
    // The other player's entry decides the profession of the Other form.
    other[3] = {1, 1};
    EXPECT_NE(mgr.GetOtherFaBaoUpgradeConfig(3, 3, 0), nullptr);
}

TEST_F(FaBaoNewConfigMgrTest, SuitsOrderAndAttributes) {
    auto suit = [](uint32_t id, uint8_t star, uint32_t sort, std::array<std::pair<uint8_t, float>, 3> attrs) {
        return std::function<void(FaBaoNewSuitConfig&)>([=](FaBaoNewSuitConfig& r) {
            r.SuitID = id;
            r.SuitStar = star;
            r.SortID = sort;
            for (size_t i = 0; i < 3; ++i) {
                // Every entry gets a positive DataType, so the load check finds no gap and the
                // test is about AddType and Value alone.
                r.ImpactData[i].DataType = static_cast<int16_t>(i + 1);
                r.ImpactData[i].AddType = attrs[i].first;
                r.ImpactData[i].Value = attrs[i].second;
            }
        });
    };
    // For suit 10, star 1 offers 5, an entry without AddType and a zero value; star 2 offers 0.5
    // and a negative value; star 3 offers 7. At star 2 reached, 5 and 0.5 must remain.
    Put<FaBaoNewSuitConfig>(
        {suit(10, 1, 30, {{{1, 5.0f}, {0, 9.0f}, {1, 0.0f}}}), suit(20, 2, 1, {{{1, 1.0f}, {0, 0}, {0, 0}}}),
         suit(10, 2, 0, {{{2, 0.5f}, {1, -1.0f}, {0, 0}}}), suit(30, 1, 10, {{{0, 0}, {0, 0}, {0, 0}}}),
         suit(10, 3, 0, {{{1, 7.0f}, {0, 0}, {0, 0}}})});
    FaBaoNewConfigMgr mgr(&skills, &heroes);
    // The star-1 rows give 10 for suit 30 and 30 for suit 10. Suit 20 has only a star-2 row, so it
    // comes last in spite of its SortID of 1.
    EXPECT_EQ(mgr.GetAllSuitIds(), (std::vector<uint32_t>{30, 10, 20}));
    EXPECT_EQ(mgr.GetSuitConfig(10, 2)->SortID, 0u);
    EXPECT_EQ(mgr.GetSuitConfig(10, 4), nullptr);
    EXPECT_EQ(mgr.GetSuitConfig(40, 1), nullptr);

    EXPECT_TRUE(mgr.GetSuitAllAttr(10).empty());  // no suit entry
    ConfigHooks::GetFaBaoNewSuitStar = [](uint32_t id) -> std::optional<uint8_t> {
        if (id == 10) return 2;
        return std::nullopt;
    };
    std::vector<const ResAttrImpactData*> attrs = mgr.GetSuitAllAttr(10);
    ASSERT_EQ(attrs.size(), 2u);
    EXPECT_EQ(attrs[0]->Value, 5.0f);
    EXPECT_EQ(attrs[1]->Value, 0.5f);
    // Suit 20 has a usable attribute, but the hook reports no star for it.
    EXPECT_TRUE(mgr.GetSuitAllAttr(20).empty());
}

TEST_F(FaBaoNewConfigMgrTest, SlotsFunctionsAndDecomposition) {
    Put<FaBaoNewSlotConfig>({[](auto& r) {
        r.ProfessionalID = 2;
        r.SlotID = 1;
        r.NeedRoleLevel = 30;
    }});
    Put<FaBaoNewFuncConfig>({[](auto& r) {
        r.FuncID = 3;
        r.Param = 4;
    }});
    Put<FaBaoNewDescomposeConfig>({[](auto& r) {
        r.ChipLevel = 3;
        r.ProfessionalID = 2;
        r.ChipCnt = 8;
    }});
    Put<FaBaoNewProbabilityShowConfig>({[](auto& r) {
                                            r.ID = 2;
                                            r.Name = "b";
                                        },
                                        [](auto& r) {
                                            r.ID = 1;
                                            r.Name = "a";
                                        }});
    FaBaoNewConfigMgr mgr(&skills, &heroes);
    EXPECT_EQ(mgr.GetSlotOpenLv(2, 1), 30u);
    EXPECT_EQ(mgr.GetSlotOpenLv(1, 2), 999u);
    EXPECT_EQ(mgr.GetFaBaoFuncIntParam(FaBaoNewFuncType::FaBaoBattleLevelLimit), 4);
    // Covers the slot look-up above too: a slot without a record must not log.
    EXPECT_EQ(Errors(), 0);
    EXPECT_EQ(mgr.GetFaBaoFuncIntParam(1), 0);
    EXPECT_EQ(mgr.GetBaoNewDescomposeConfig(3, 2)->ChipCnt, 8u);
    // Level 2 with profession 3 swaps the two parts of the stored key and must not find the row of
    // level 3 and profession 2.
    EXPECT_EQ(mgr.GetBaoNewDescomposeConfig(2, 3), nullptr);
    // One line for the missing function 1 and one for the missing decomposition key.
    EXPECT_EQ(Errors(), 2);
    ASSERT_EQ(mgr.ProbabilityConfigs().size(), 2u);
    // ID 2 was put in first and stays first, so the rows are not sorted by ID.
    EXPECT_EQ(mgr.ProbabilityConfigs()[0]->Name, "b");
}

TEST_F(FaBaoNewConfigMgrTest, DescribedStarsKeepFileOrder) {
    // The order in the file is 3, 1, 2, and star 2 has no text; a sorted walk would give "one"
    // before "three".
    Put<FaBaoNewUpStarConfig>({Star(1, 3, 100, 0, "three"), Star(1, 1, 100, 0, "one"), Star(1, 2, 100, 0, "")});
    FaBaoNewConfigMgr mgr(&skills, &heroes);
    std::vector<const FaBaoNewUpStarConfig*> described = mgr.GetHaveDescFaBaoStarUpConfigs(1);
    ASSERT_EQ(described.size(), 2u);
    EXPECT_EQ(described[0]->UpStarDesc, "three");
    EXPECT_EQ(described[1]->UpStarDesc, "one");
    EXPECT_TRUE(mgr.GetHaveDescFaBaoStarUpConfigs(9).empty());
}

// The screens take level and suit attributes by position: a row whose filled entries do not all come
// first is named when its table loads, and stays in the table.
TEST_F(FaBaoNewConfigMgrTest, AnAttributeAfterAnEmptyOneIsNamedAtLoad) {
    struct Case {
        std::vector<int16_t> types;  // DataType of the entries, in order
        int errors;
    };
    // The case 0, 0, 1, 2 has two filled entries after empty ones but expects a single message,
    // and -1, 4, 0, 0 shows that a negative type counts as empty.
    const Case cases[] = {{{1, 2, 3, 0}, 0}, {{0, 0, 0, 0}, 0}, {{1, 0, 3, 0}, 1}, {{0, 0, 1, 2}, 1}, {{-1, 4, 0, 0}, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::PrintToString(c.types));
        Put<FaBaoNewUpQualityConfig>({[&](auto& r) {
            r.FaBaoLevel = 3;
            r.ProfessionalID = 3;
            r.QualityLevel = 2;
            for (size_t i = 0; i < c.types.size(); ++i) r.FaBaoAttr[i].DataType = c.types[i];
        }});
        // A suit row holds three entries.
        Put<FaBaoNewSuitConfig>({[&](auto& r) {
            r.SuitID = 10;
            r.SuitStar = 2;
            for (size_t i = 0; i < 3; ++i) r.ImpactData[i].DataType = c.types[i];
        }});
        // A new manager for each case, so that its tables hold the rows just put in.
        FaBaoNewConfigMgr mgr(&skills, &heroes);
        // These look-ups show that the named rows are kept, and they make sure both tables have
        // been read before the messages are counted.
        ASSERT_NE(mgr.GetFaBaoUpgradeConfig(3, 3, 2), nullptr);
        ASSERT_NE(mgr.GetSuitConfig(10, 2), nullptr);
        EXPECT_EQ(Errors("FaBaoNewUpQualityConfig of 3 at 2: an attribute follows an empty one"), c.errors);
        // A suit row receives only the first three types, so its result is worked out apart from
        // c.errors: types 1, 0, 3 leave a gap, while 1, 2, 3 do not.
        const bool suitGap = (c.types[0] <= 0 && (c.types[1] > 0 || c.types[2] > 0)) || (c.types[1] <= 0 && c.types[2] > 0);
        EXPECT_EQ(Errors("FaBaoNewSuitConfig of 10 at 2: an attribute follows an empty one"), suitGap ? 1 : 0);
        // Both messages name the same keys in every case, so leftovers would be counted again in
        // the next one.
        ClearLog();
    }
}

}  // namespace
}  // namespace KyvGame
