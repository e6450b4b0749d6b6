// The world boss's rank popups over the sample rank bands (1, 2, 3 and 4-10): the award preview, the
// rank reward table and the rules popup.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "config/mgr/BootyConfigMgr.h"
#include "core/text/TextConfigMgr.h"
#include "engine/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/Texture.h"
#include "features/activities/worldboss/WorldBossPopups.h"
#include "features/activities/worldboss/WorldBossUI.h"
#include "features/heroes/HeroTestUtil.h"
#include "features/social/ranking/PlayerRankData.h"
#include "protocol/schema/PlayerRank.h"
#include "ui/framework/UIManager.h"
#include "ui/framework/UISys.h"

namespace KyvGame {
namespace {

class WorldBossPopupsTest : public HeroTest::HeroFixture {
protected:
    void SetUp() override {
        HeroFixture::SetUp();
        StartUISys();
        Login();
        PlayerRankDataMgr::Instance().ClearALLRank();
    }
    void TearDown() override {
        PlayerRankDataMgr::Instance().ClearALLRank();
        HeroFixture::TearDown();
    }
    template <class T>
    T* Open() {
        UISys::Mgr()->ShowWindowAsync<T>(nullptr, false, false);
        Frames(4);
        T* w = UISys::Mgr()->GetWindow<T>();
        return w && w->IsCreated() ? w : nullptr;
    }
    // The player's own world-boss place, as a ranking answer gives it.
    static void OwnRank(int32_t ranking) {
        auto res = std::make_unique<net::CSGetPlayerRankRes>();
        res->RankTypeID = WorldBossUI::kRankType;
        res->SelfData.Ranking = ranking;
        PlayerRankDataMgr::Instance().UpdataSelfInfo(*res);
    }
    static std::string SpriteOf(const Engine::Image* image) {
        return image && image->sprite() ? image->sprite()->name() : std::string();
    }
    static bool Shown(const Engine::Component* c) { return c && c->sceneObject()->activeSelf(); }
};

TEST_F(WorldBossPopupsTest, ThePreviewShowsThreeMedalsABandAndTheOwnPlacesRewards) {
    OwnRank(7);
    auto* ui = Open<WorldBossRankBootyPreViewUI>();
    ASSERT_NE(ui, nullptr);
    ui->Init();
    ASSERT_EQ(ui->Rows().size(), 4u);
    for (size_t i = 0; i < 3; ++i) {
        EXPECT_TRUE(Shown(ui->Rows()[i]->m_imgRank.get())) << i;
        EXPECT_FALSE(Shown(ui->Rows()[i]->m_textRank.get())) << i;
    }
    EXPECT_FALSE(Shown(ui->Rows()[3]->m_imgRank.get()));
    EXPECT_EQ(ui->Rows()[3]->m_textRank->text(), "4-10");
    EXPECT_EQ(ui->m_textRank->text(), "7");
    // Place 7 lies in the fourth band.
    const auto booty = BootyConfigMgr::Instance().GetBootyConfigByBootyID(7104);
    ASSERT_TRUE(booty.has_value());
    EXPECT_EQ(ui->OwnRewards().size(), booty->size());

    OwnRank(0);
    ui->Init();
    EXPECT_EQ(ui->m_textRank->text(), TextConfigMgr::Instance().GetText(WorldBossRankBootyPreViewUI::kTextNotRank));
}

TEST_F(WorldBossPopupsTest, TheRewardTableRunsByWorstPlaceAndNamesAnUnrankedPlayer) {
    UseSprites({"phb_icon_01", "phb_icon_02", "phb_icon_03", "phb_icon_04", "phb_frame_01", "phb_frame_02", "phb_frame_03"});
    OwnRank(0);
    auto* ui = Open<WorldBossRewardUI>();
    ASSERT_NE(ui, nullptr);
    ASSERT_EQ(ui->Rows().size(), 4u);
    EXPECT_EQ(ui->Rows()[0]->m_textRankNum->text(), "1");
    EXPECT_EQ(ui->Rows()[2]->m_textRankNum->text(), "3");
    EXPECT_EQ(SpriteOf(ui->Rows()[2]->m_imgRankNum.get()), "phb_icon_03");
    EXPECT_EQ(ui->Rows()[3]->m_textRankNum->text(), "4+");
    EXPECT_EQ(SpriteOf(ui->Rows()[3]->m_imgRankNum.get()), "phb_icon_04");
    EXPECT_FALSE(Shown(ui->Rows()[3]->m_imgBg.get())) << "no frame past the third place";
    TextConfigMgr& texts = TextConfigMgr::Instance();
    EXPECT_EQ(ui->m_textMyRank->text(), texts.GetText(WorldBossRewardUI::kTextRank, texts.GetText(WorldBossRewardUI::kTextNoRank)));
    OwnRank(5);
    ui->SetOwnRankText();
    EXPECT_EQ(ui->m_textMyRank->text(), texts.GetText(WorldBossRewardUI::kTextRank, 5));
}

TEST_F(WorldBossPopupsTest, AChallengeWithoutRulesClosesTheRulesPopup) {
    auto* ui = Open<WorldBossTipsUI>();
    ASSERT_NE(ui, nullptr);
    ui->Init(987654);
    Frames(4);
    EXPECT_EQ(UISys::Mgr()->GetWindow<WorldBossTipsUI>(), nullptr);
}

}  // namespace
}  // namespace KyvGame
