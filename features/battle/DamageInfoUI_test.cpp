// The damage statistics: rows by damage with ties by hero id from high to low, each with its share of
// the player's total as a float.

#include <gtest/gtest.h>

#include "engine/SceneObject.h"
#include "features/battle/BattleScreensTestUtil.h"
#include "features/battle/BattleViewHooks.h"
#include "features/battle/DamageInfoUI.h"
#include "protocol/schema/ChapterFlow.h"

namespace KyvGame::BattleScreensTest {
namespace {

class DamageInfoTest : public BattleScreensFixture {};

// Runs the real window on three heroes, two of them tied on damage, and checks row order,
// percentages and the parameters handed to the head hook.
TEST_F(DamageInfoTest, RowsFollowTheDamageAndShowTheirShare) {
    net::CSNotifyFinChapter fin;
    // Init reads no more player entries than this count, so it has to be set along with the array
    // slot.
    fin.PlayerCount = 1;
    net::CSFinChapterData& me = fin.PlayerStatDataList[0];
    // The role id has to equal the current player's, otherwise Init finds no entry and builds no
    // rows.
    me.PlayerShowData.RoleID = 90001;
    // The total is the sum of the three damages below: 300 + 500 + 300.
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
    // Each row's hero icon is made from the row's own icon template, with its special state hidden.
    std::vector<BattleHeroHeadParam> heads;
    // The hook records its parameters in call order, which is also row order, and returns null so
    // that no real head is needed.
    BattleViewHooks::CreateHeroHead = [&heads](UIWindowBase&, Engine::Transform*, const BattleHeroHeadParam& p) -> UIWindowWidget* {
        heads.push_back(p);
        return nullptr;
    };
    window->Init(fin, false, Engine::Vector3{});
    // The hook captures a local vector by reference, so it is cleared before that vector goes out
    // of scope.
    BattleViewHooks::CreateHeroHead = nullptr;
    ASSERT_EQ(window->Rows().size(), 3u);
    ASSERT_EQ(heads.size(), 3u);
    for (size_t i = 0; i < heads.size(); ++i) {
        ASSERT_NE(window->Rows()[i]->m_itemHero, nullptr);
        EXPECT_EQ(heads[i].tmpl, window->Rows()[i]->m_itemHero) << i;
        EXPECT_FALSE(window->Rows()[i]->m_itemHero->activeSelf());
        EXPECT_GT(window->Rows()[i]->m_itemHero->transform()->childCount(), 0) << "the template holds a whole hero icon";
        EXPECT_TRUE(heads[i].hideSpState);
    }
    EXPECT_EQ(heads[0].heroId, 10u);
    std::vector<uint32_t> ids;
    std::vector<std::string> shares;
    for (const DamageHeroItem* row : window->Rows()) {
        ids.push_back(row->m_heroId);
        shares.push_back(TextOf(row->m_textDmg));
    }
    EXPECT_EQ(ids, (std::vector<uint32_t>{10, 12, 11}));
    // 500 / 1100 is 45.45% and 300 / 1100 is 27.27%; both are cut to whole percents.
    EXPECT_EQ(shares, (std::vector<std::string>{"45%", "27%", "27%"}));
}

TEST_F(DamageInfoTest, AShareIsZeroWithoutATotalAndFullWhenTheDamageOvershoots) {
    struct Case {
        int64_t damage, total;
        std::string text;
    };
    // The cases cover a zero total with and without damage, a share of 1.5 held at 1, and a third
    // cut down to 33.
    for (const Case& c : std::vector<Case>{{500, 0, "0%"}, {0, 0, "0%"}, {1500, 1000, "100%"}, {1, 3, "33%"}})
        EXPECT_EQ(DamageHeroItem::ShareText(DamageHeroItem::Share(c.damage, c.total)), c.text) << c.damage << "/" << c.total;
}

}  // namespace
}  // namespace KyvGame::BattleScreensTest
