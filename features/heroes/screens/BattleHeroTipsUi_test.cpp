// The battle's tip bubble: its place off the tapped item, and the technique side's texts.

#include "features/heroes/screens/BattleHeroTipsUi.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "config/mgr/GamePlaySkillCfgMgr.h"
#include "config/schema/GamePlaySkill.h"
#include "config/schema/HeroSkill.h"
#include "config/schema/Skill.h"
#include "core/text/TextConfigMgr.h"
#include "features/heroes/HeroClientFixture.h"
#include "features/heroes/HeroTablesTestUtil.h"
#include "features/heroes/HeroTestUtil.h"
#include "features/heroes/screens/HeroUiUtil.h"
#include "ui/framework/UIManager.h"

namespace KyvGame {
namespace {

// Adds a running UI system to the plain hero fixture, so a test can open the real window and read
// its widgets. The placement test needs neither tables nor windows and therefore uses a bare TEST.
class BattleHeroTipsTest : public HeroTest::HeroFixture {
protected:
    void SetUp() override {
        // The base set-up has to run first, because the UI system is started on top of what it
        // prepares.
        HeroFixture::SetUp();
        StartUISys();
    }
    // Showing the window is asynchronous, so one frame is run before the window is asked for. The
    // result can still be null, which is why callers assert the pointer before they use it.
    BattleHeroTipsUi* Open() {
        Mgr().ShowWindowAsync<BattleHeroTipsUi>(nullptr, false, false);
        Frame();
        return Mgr().GetWindow<BattleHeroTipsUi>();
    }
};

// The expected distances equal half of deltaY plus half of the height plus kGap: 40 / 2 + 100 / 2
// + 15 = 85, and 0 + 30 / 2 + 15 = 30. The sign alone depends on anchoredY.
TEST(BattleHeroTipsPlace, TheUpperHalfMovesDownAndTheLowerHalfUp) {
    struct Case {
        float anchoredY, deltaY, height, offset;
    };
    // An anchoredY of exactly 0 counts as the upper half and gives a negative offset, while -0.5
    // already flips the sign. All the numbers are exact in binary, so comparing floats with
    // EXPECT_EQ holds. The streamed anchoredY tells which case failed.
    for (const Case& c : {Case{0, 40, 100, -85}, Case{120, 0, 30, -30}, Case{-0.5f, 40, 100, 85}})
        EXPECT_EQ(BattleHeroTipsUi::PlacementOffset(c.anchoredY, c.deltaY, c.height), c.offset) << c.anchoredY;
}

TEST_F(BattleHeroTipsTest, AQualityThreeTechniqueCarriesItsCaptionLine) {
    // Technique 101 yields its bare description, 201 gets the caption and a line break in front,
    // and the id 999 yields an empty string instead of failing.
    EXPECT_EQ(BattleHeroTipsUi::TechniqueDesc(101), "受到的伤害降低");
    EXPECT_EQ(BattleHeroTipsUi::TechniqueDesc(201), "进阶效果:\n攻击提高");
    EXPECT_EQ(BattleHeroTipsUi::TechniqueDesc(999), "");
}

TEST_F(BattleHeroTipsTest, TheTechniqueTipShowsItsSideAndTheAllProfessionsLabel) {
    BattleHeroTipsUi* tip = Open();
    ASSERT_NE(tip, nullptr);
    tip->InitEquip(0, 0, 0, 40, 201);
    // The two sides exclude each other: filling the technique side must also switch the skill side
    // off.
    EXPECT_FALSE(HeroUi::IsActive(tip->m_goSkill));
    EXPECT_TRUE(HeroUi::IsActive(tip->m_goEquip));
    EXPECT_EQ(tip->m_textEquipName->text(), "猛击");
    EXPECT_EQ(tip->m_textProfession->text(), "适用职业");
    // No profession on the record: every profession may use it.
    EXPECT_TRUE(HeroUi::IsActive(tip->m_goAllProfession));
    // The profession icon gives way to the all-professions label, so exactly one of the two is
    // active here.
    EXPECT_FALSE(HeroUi::IsActive(tip->m_imgProfession));
    // A hero without a composite record leaves the texts as they were.
    tip->Init(0, 0, 0, 40, nullptr);
    EXPECT_TRUE(HeroUi::IsActive(tip->m_goSkill));
    // Even a null hero switches the side and the profession caption back, so one open window can
    // serve a technique and then a hero.
    EXPECT_EQ(tip->m_textProfession->text(), "英雄职业");
}

// The client as it runs, over tables that give hero 1011 an awakening skill (its composite row of star
// 1, level 2 carries the awakening) and technique 202 a predecessor, 201; 203's predecessor has no
// technique row.
class BattleHeroTipsLoopTest : public HeroTest::HeroClientFixture {
protected:
    // The same constants go into the table row and into the expectations, so the two cannot drift
    // apart.
    static constexpr const char* kAwakeName = "破阵";
    static constexpr const char* kAwakeDesc = "觉醒后连射三箭";
    // Both tables start from the packaged rows and only gain new ones, so the ordinary skill of
    // hero 1011 stays available for the level 1 check.
    void SetUpTables() override {
        // The tests read kAwakeBg and gf_icon_202 back by name from the background and the
        // technique icon.
        UseSprites({BattleHeroTipsUi::kAwakeBg, BattleHeroTipsUi::kTechniqueBg, "gf_icon_202"});
        using HeroTest::EditedTable;
        using HeroTest::TableName;
        ReplaceTable(TableName<ResDef::SkillLvUpConfig>(),
                     EditedTable<ResDef::SkillLvUpConfig>(PackageTable(TableName<ResDef::SkillLvUpConfig>()),
                                                          [](std::vector<std::shared_ptr<ResDef::SkillLvUpConfig>>& rows) {
                                                              // This row must appear only once the hero is
                                                              // awakened: the test expects its name at level 2 and
                                                              // the ordinary skill's name at level 1.
                                                              auto awake = std::make_shared<ResDef::SkillLvUpConfig>();
                                                              awake->HeroID = 1011;
                                                              awake->SkillType = 3;
                                                              awake->SkillName = kAwakeName;
                                                              awake->SkillDesc = kAwakeDesc;
                                                              awake->SkillIconName = "skill_1011";
                                                              rows.push_back(awake);
                                                          }));
        ReplaceTable(TableName<ResDef::SkillRandomConfig>(),
                     EditedTable<ResDef::SkillRandomConfig>(PackageTable(TableName<ResDef::SkillRandomConfig>()),
                                                            [](std::vector<std::shared_ptr<ResDef::SkillRandomConfig>>& rows) {
                                                                // The first pair covers a predecessor that can be
                                                                // described, the second one whose description cannot
                                                                // be found.
                                                                for (auto [id, pre] : {std::pair{202u, 201u}, std::pair{203u, 999u}}) {
                                                                    auto row = std::make_shared<ResDef::SkillRandomConfig>();
                                                                    row->RandomLibID = 1;
                                                                    row->RandomID = id;
                                                                    row->PreSkill = pre;
                                                                    rows.push_back(row);
                                                                }
                                                            }));
    }
};

TEST_F(BattleHeroTipsLoopTest, AnAwakenedHeroShowsItsAwakeningSkillOnItsOwnBackground) {
    BattleHeroTipsUi* tip = Open<BattleHeroTipsUi>();
    ASSERT_NE(tip, nullptr);
    // The template's sprite is read before the first Init, since Init may replace it. The
    // assertion after it makes sure that the two backgrounds differ; otherwise the later sprite
    // checks would prove nothing.
    const std::string templateBg = HeroUi::SpriteName(tip->m_imgBg);
    ASSERT_NE(templateBg, BattleHeroTipsUi::kAwakeBg);
    // Not awakened at level 1: the moves skill on the template's background.
    tip->Init(0, 0, 0, 40, 1011, 1, 1);
    EXPECT_EQ(tip->m_textSkillName->text(), "穿云箭");
    EXPECT_EQ(tip->m_textHeroName->text(), "关羽");
    EXPECT_EQ(HeroUi::SpriteName(tip->m_imgBg), templateBg);
    // Awakened at level 2: the awakening skill.
    tip->Init(0, 0, 0, 40, 1011, 1, 2);
    EXPECT_EQ(tip->m_textSkillName->text(), kAwakeName);
    EXPECT_EQ(tip->m_textSkillDesc->text(), kAwakeDesc);
    EXPECT_EQ(HeroUi::SpriteName(tip->m_imgBg), BattleHeroTipsUi::kAwakeBg);
}

TEST_F(BattleHeroTipsLoopTest, AQualityThreeTechniqueWithAPredecessorShowsItsDescriptionFirst) {
    GamePlaySkillCfgMgr& skills = GamePlaySkillCfgMgr::Instance();
    const ResDef::GamePlayGongFaCfg* pre = skills.GetGongFaCfg(201);
    const ResDef::GamePlayGongFaCfg* own = skills.GetGongFaCfg(202);
    const ResDef::GamePlayGongFaCfg* lone = skills.GetGongFaCfg(203);
    // The records are dereferenced below, so a missing one has to end the test here. The quality
    // is asserted too, because the caption line depends on it.
    ASSERT_TRUE(pre && own && lone);
    ASSERT_EQ(own->GongFaQuality, 3);
    const std::string caption = TextConfigMgr::Instance().GetText(BattleHeroTipsUi::kTextQualityThree);
    // The first line break of the pair ends the predecessor's text and the second leaves the empty
    // line. The caption comes from the text table, so the expectation follows the configured
    // wording.
    const std::string shown = std::string(pre->GongFaDesc) + "\n\n" + caption + "\n" + std::string(own->GongFaDesc);
    EXPECT_EQ(BattleHeroTipsUi::TechniqueDesc(202), shown);
    // A predecessor without a technique row adds nothing.
    EXPECT_EQ(BattleHeroTipsUi::TechniqueDesc(203), caption + "\n" + std::string(lone->GongFaDesc));
    BattleHeroTipsUi* tip = Open<BattleHeroTipsUi>();
    ASSERT_NE(tip, nullptr);
    tip->InitEquip(0, 0, 0, 40, 202);
    // The window must show the very text that the static function returns, with the predecessor's
    // part included.
    EXPECT_EQ(tip->m_textEquipDesc->text(), shown);
    EXPECT_EQ(HeroUi::SpriteName(tip->m_imgEquipIcon), "gf_icon_202");
}

}  // namespace
}  // namespace KyvGame
