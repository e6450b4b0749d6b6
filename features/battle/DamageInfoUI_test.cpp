// The damage statistics: rows by damage with ties by hero id from high to low, each with its share of
// the player's total as a float.

#include <gtest/gtest.h>

#include "features/battle/BattleScreensTestUtil.h"
#include "features/battle/DamageInfoUI.h"
#include "protocol/schema/ChapterFlow.h"

namespace KyvGame::BattleScreensTest {
namespace {

class DamageInfoTest : public BattleScreensFixture {};

TEST_F(DamageInfoTest, RowsFollowTheDamageAndShowTheirShare) {
    net::CSNotifyFinChapter fin;
    fin.PlayerCount = 1;
    net::CSFinChapterData& me = fin.PlayerStatDataList[0];
    me.PlayerShowData.RoleID = 90001;
    me.StatData.TotalDamage = 1100;
    me.HeroCount = 3;
    me.HeroShowData[0].HeroID = 11;
    me.HeroShowData[0].Damage = 300;
    me.HeroShowData[1].HeroID = 10;
    me.HeroShowData[1].Damage = 500;
    me.HeroShowData[2].HeroID = 12;
    me.HeroShowData[2].Damage = 300;
    Mgr().ShowWindowAsync<DamageInfoUI>(nullptr, false, false);
    Frame();
    DamageInfoUI* window = Window<DamageInfoUI>();
    ASSERT_NE(window, nullptr);
    window->Init(fin, false, Engine::Vector3{});
    ASSERT_EQ(window->Rows().size(), 3u);
    std::vector<uint32_t> ids;
    std::vector<std::string> shares;
    for (const DamageHeroItem* row : window->Rows()) {
        ids.push_back(row->m_heroId);
        shares.push_back(TextOf(row->m_textDmg));
    }
    EXPECT_EQ(ids, (std::vector<uint32_t>{10, 12, 11}));
    EXPECT_EQ(shares, (std::vector<std::string>{"45%", "27%", "27%"}));
}

TEST_F(DamageInfoTest, AShareIsZeroWithoutATotalAndFullWhenTheDamageOvershoots) {
    struct Case {
        int64_t damage, total;
        std::string text;
    };
    for (const Case& c : std::vector<Case>{{500, 0, "0%"}, {0, 0, "0%"}, {1500, 1000, "100%"}, {1, 3, "33%"}})
        EXPECT_EQ(DamageHeroItem::ShareText(DamageHeroItem::Share(c.damage, c.total)), c.text) << c.damage << "/" << c.total;
}

}  // namespace
}  // namespace KyvGame::BattleScreensTest
