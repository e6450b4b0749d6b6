// The battle's tip bubble: its place off the tapped item, and the technique side's texts.

#include "features/heroes/screens/BattleHeroTipsUi.h"

#include <gtest/gtest.h>

#include <string>

#include "features/heroes/HeroTestUtil.h"
#include "features/heroes/screens/HeroUiUtil.h"
#include "ui/framework/UIManager.h"

namespace KyvGame {
namespace {

class BattleHeroTipsTest : public HeroTest::HeroFixture {
protected:
    void SetUp() override {
        HeroFixture::SetUp();
        StartUISys();
    }
    BattleHeroTipsUi* Open() {
        Mgr().ShowWindowAsync<BattleHeroTipsUi>(nullptr, false, false);
        Frame();
        return Mgr().GetWindow<BattleHeroTipsUi>();
    }
};

TEST(BattleHeroTipsPlace, TheUpperHalfMovesDownAndTheLowerHalfUp) {
    struct Case {
        float anchoredY, deltaY, height, offset;
    };
    for (const Case& c : {Case{0, 40, 100, -85}, Case{120, 0, 30, -30}, Case{-0.5f, 40, 100, 85}})
        EXPECT_EQ(BattleHeroTipsUi::PlacementOffset(c.anchoredY, c.deltaY, c.height), c.offset) << c.anchoredY;
}

TEST_F(BattleHeroTipsTest, AQualityThreeTechniqueCarriesItsCaptionLine) {
    EXPECT_EQ(BattleHeroTipsUi::TechniqueDesc(101), "受到的伤害降低");
    EXPECT_EQ(BattleHeroTipsUi::TechniqueDesc(201), "进阶效果:\n攻击提高");
    EXPECT_EQ(BattleHeroTipsUi::TechniqueDesc(999), "");
}

TEST_F(BattleHeroTipsTest, TheTechniqueTipShowsItsSideAndTheAllProfessionsLabel) {
    BattleHeroTipsUi* tip = Open();
    ASSERT_NE(tip, nullptr);
    tip->InitEquip(0, 0, 0, 40, 201);
    EXPECT_FALSE(HeroUi::IsActive(tip->m_goSkill));
    EXPECT_TRUE(HeroUi::IsActive(tip->m_goEquip));
    EXPECT_EQ(tip->m_textEquipName->text(), "猛击");
    EXPECT_EQ(tip->m_textProfession->text(), "适用职业");
    // No profession on the record: every profession may use it.
    EXPECT_TRUE(HeroUi::IsActive(tip->m_goAllProfession));
    EXPECT_FALSE(HeroUi::IsActive(tip->m_imgProfession));
    // A hero without a composite record leaves the texts as they were.
    tip->Init(0, 0, 0, 40, nullptr);
    EXPECT_TRUE(HeroUi::IsActive(tip->m_goSkill));
    EXPECT_EQ(tip->m_textProfession->text(), "英雄职业");
}

}  // namespace
}  // namespace KyvGame
