// The rank windows over pushed rank data: the promotion popup's rows and backgrounds, and the rank
// window on a rank above the current one.
#include "features/profile/officialrank/OfficerUI.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <utility>

#include "config/ConfigTestUtil.h"
#include "config/mgr/BootyConfigMgr.h"
#include "config/mgr/ItemConfigMgr.h"
#include "engine/ui/ScrollRect.h"
#include "core/app/LogTestSinks.h"
#include "features/profile/ProfileTestUtil.h"
#include "features/profile/officialrank/OfficerDataMgr.h"
#include "protocol/schema/BattlePassGodGift.h"
#include "ui/common/RedNoteIcon.h"

namespace KyvGame::ProfileTest {
namespace {

class OfficerUiTest : public ProfileFixture {
protected:
    void SetUp() override {
        ProfileFixture::SetUp();
        OfficerDataMgr::Instance().OnRoleLogout();
    }
    void TearDown() override {
        OfficerHooks::PassInfo = nullptr;
        OfficerDataMgr::Instance().OnRoleLogout();
        ProfileFixture::TearDown();
    }
    static void Rank(uint32_t id) {
        auto d = std::make_unique<net::CSGuanZhiData>();
        d->IsTotal = 1;
        d->CurGuanZhiID = id;
        OfficerDataMgr::Instance().UpdateGuanZhiData(*d);
    }
};

TEST_F(OfficerUiTest, ThePromotionPopupComparesTheRanksAndNamesTheTextReward) {
    Rank(2);
    Rank(3);
    OfficerUpUI* up = Open<OfficerUpUI>();
    ASSERT_NE(up, nullptr);
    // Magistrate -> Governor: attack, armour and the shown AutoFight, then the Magistrate's reward text.
    const auto& rows = up->AttrRows();
    ASSERT_EQ(rows.size(), 4u);
    EXPECT_FLOAT_EQ(rows[0].Value, 150.0f);
    EXPECT_FLOAT_EQ(rows[0].NextValue, 200.0f);
    EXPECT_EQ(rows[2].DataType, OfficerConfigMgr::kAttrAutoFight);
    EXPECT_FLOAT_EQ(rows[2].Value, 0.0f);
    EXPECT_TRUE(rows[3].IsStringType);
    EXPECT_EQ(rows[3].StrValue, "天赋点+5");
    EXPECT_TRUE(Shown(up->m_textNextOfficerName.get()));
    EXPECT_EQ(TextOf(up->m_textNextOfficerName.get()), "太守");
    // Backgrounds alternate, starting with a shown one on the first row.
    ASSERT_EQ(up->RowItems().size(), 4u);
    for (size_t i = 0; i < 4; ++i) EXPECT_EQ(Shown(up->RowItems()[i]->m_goBg.get()), i % 2 == 0) << "row " << i;
}

TEST_F(OfficerUiTest, ARankAboveTheCurrentOneShowsItsTasksAsNotOpen) {
    Rank(1);
    OfficerUI* ui = Open<OfficerUI>();
    ASSERT_NE(ui, nullptr);
    // Rank 0 of three: the strip shows the ladder up to three ranks beyond it.
    EXPECT_EQ(ui->Titles().size(), 3u);
    ui->ClickTitleInfo(1);
    ASSERT_NE(ui->Selected(), nullptr);
    EXPECT_EQ(ui->Selected()->GuanZhiID, 2u);
    EXPECT_FALSE(Shown(ui->m_btnUpOfficer.get()));
    EXPECT_TRUE(Shown(ui->m_btnNoUpOfficer.get()));
    // The promotion button carries one plain dot.
    ASSERT_NE(ui->UpOfficerRedIcon(), nullptr);
    EXPECT_EQ(ui->UpOfficerRedIcon()->transform()->parent(), ui->m_tfUpOfficerBtnRedNote.get());
    ASSERT_EQ(ui->Tasks().size(), 1u);
    EXPECT_TRUE(Shown(ui->Tasks()[0]->m_textNoOpen.get()));
    EXPECT_FALSE(Shown(ui->Tasks()[0]->m_btnGoto.get()));
    EXPECT_EQ(TextOf(ui->Tasks()[0]->m_textProgress.get()), "0/5");
    // The Magistrate has no up-reward: its text is a row of its own.
    ASSERT_EQ(ui->AttrRows().size(), 3u);
    EXPECT_EQ(ui->AttrRows()[2].Name, "天赋点+5");
    // The last rank selected while current: the end block replaces the bottom block.
    Rank(3);
    EXPECT_TRUE(Shown(ui->m_goAllUnlock.get()));
    EXPECT_FALSE(Shown(ui->m_goTaskingDownInfo.get()));
}

TEST_F(OfficerUiTest, BeforeTheFirstRankPushTheLadderShowsWithoutTasksOrButtons) {
    // No rank pushed yet: rank 0 is not a row of the table.
    OfficerUI* ui = Open<OfficerUI>();
    ASSERT_NE(ui, nullptr);
    ASSERT_EQ(ui->Titles().size(), 3u);
    for (const OfficerTitleInfoItem* item : ui->Titles()) {
        EXPECT_FALSE(Shown(item->m_btnCurOfficer.get())) << "no rank is the current one";
        EXPECT_FALSE(Shown(item->m_rectXian.get())) << "no rank is reached";
    }
    EXPECT_TRUE(ui->Tasks().empty());
    EXPECT_FALSE(Shown(ui->m_goTaskingDownInfo.get()));
    EXPECT_FALSE(Shown(ui->m_goAllUnlock.get()));
    // Selecting a rank on the strip still draws no task and no button.
    ui->ClickTitleInfo(1);
    EXPECT_TRUE(ui->Tasks().empty());
    EXPECT_FALSE(Shown(ui->m_goTaskingDownInfo.get()));
    // The push brings a known rank: the window refills with its tasks and the bottom block.
    Rank(1);
    EXPECT_TRUE(Shown(ui->Titles()[0]->m_btnCurOfficer.get()));
    EXPECT_EQ(ui->Tasks().size(), 2u);
    EXPECT_TRUE(Shown(ui->m_goTaskingDownInfo.get()));
    EXPECT_TRUE(Shown(ui->m_btnNoUpOfficer.get()));
}

TEST_F(OfficerUiTest, TheStripMovesToTheSelectedRankOverAFifthOfASecond) {
    Rank(2);
    OfficerUI* ui = Open<OfficerUI>();
    ASSERT_NE(ui, nullptr);
    auto* strip = dynamic_cast<Engine::RectTransform*>(ui->m_rectTitleInfoContent.get());
    ASSERT_NE(strip, nullptr);
    // The template's scroll view pulls its content back within bounds; the window alone moves it here.
    auto* scroll = strip->parent()->parent()->GetComponent<Engine::ScrollRect>();
    ASSERT_NE(scroll, nullptr);
    scroll->SetEnabled(false);
    // The current rank sits at index 1; a rank below it and one above are offset apart.
    EXPECT_NEAR(ui->StripTarget(0), 0.0f, 1e-4f);
    EXPECT_NEAR(ui->StripTarget(1), 1 * -203.6055f - 18.1f, 1e-3f);
    EXPECT_NEAR(ui->StripTarget(2), 2 * -203.6055f - 36.2f, 1e-3f);
    ui->ClickTitleInfo(1);
    Frames(30);
    EXPECT_NEAR(strip->anchoredPosition().x, 1 * -203.6055f - 18.1f, 1e-3f);
    // A later selection is not placed at once: it tweens there.
    ui->ClickTitleInfo(2);
    EXPECT_NEAR(strip->anchoredPosition().x, 1 * -203.6055f - 18.1f, 1e-3f) << "not at once";
    Frames(30);
    EXPECT_NEAR(strip->anchoredPosition().x, 2 * -203.6055f - 36.2f, 1e-3f);
    EXPECT_FLOAT_EQ(strip->anchoredPosition().y, 0.0f);
}

TEST_F(OfficerUiTest, TheRankPassRewardsFollowTheStageAndTheEntry) {
    // Pass level 1 targets the Clerk: one free reward and two paid ones.
    auto row = std::make_unique<net::CSZhanLingCfgEntry>();
    row->ZhanLingLevel = 1;
    row->Dest = 1;
    for (net::CSBootyAwardList* list : {&row->FreeBootyList, &row->ExtraBootyList, &row->ExtraBootyList}) {
        net::CSBootyAwardItem& item = list->AwardItem[static_cast<size_t>(list->AwardItemCnt++)];
        item.AwardItemType = 1;
        item.AwardItemID = 1001;
        item.AwardItemCnt = 1;
    }
    bool bought = false;
    OfficerHooks::PassInfo = [&](uint32_t guanZhiId) -> std::optional<OfficerPassInfo> {
        OfficerPassInfo info;
        info.levelRow = guanZhiId == 1 ? row.get() : nullptr;
        info.passLevel = 1;
        info.stageBought = bought;
        return info;
    };
    Rank(1);
    OfficerUI* ui = Open<OfficerUI>();
    ASSERT_NE(ui, nullptr);
    const OfficerPassBlock& pass = ui->Pass();
    EXPECT_TRUE(Shown(pass.m_goAwardInfo.get()));
    EXPECT_TRUE(Shown(pass.m_goUpgradeAward2.get()));
    // Not bought and no entry at the level: the free reward is claimable, both paid ones are locked.
    EXPECT_TRUE(Shown(pass.m_goNormalRed.get()));
    EXPECT_TRUE(Shown(pass.m_goUpgradeLock.get()));
    EXPECT_TRUE(Shown(pass.m_goUpgrade2Lock.get()));
    // Each red anchor holds one plain dot, made with the rewards.
    const std::pair<RedNoteIcon*, Engine::SceneObject*> badges[] = {{pass.m_normalRedIcon, pass.m_goNormalRed.get()},
                                                                    {pass.m_upgradeRedIcon, pass.m_goUpgradeRed.get()},
                                                                    {pass.m_upgrade2RedIcon, pass.m_goUpgrade2Red.get()}};
    for (const auto& [icon, anchor] : badges) {
        ASSERT_NE(icon, nullptr);
        ASSERT_NE(anchor, nullptr);
        EXPECT_EQ(icon->transform()->parent(), anchor->transform());
    }
    bought = true;
    ui->ClickTitleInfo(0);
    EXPECT_TRUE(Shown(pass.m_goUpgradeRed.get()));
    EXPECT_FALSE(Shown(pass.m_goUpgradeLock.get()));
    EXPECT_EQ(pass.m_upgradeRedIcon, badges[1].first) << "made once";
    EXPECT_EQ(pass.m_goUpgradeRed->transform()->childCount(), 1);
    // A rank no level targets: everything locked, no second paid reward.
    ui->ClickTitleInfo(1);
    EXPECT_TRUE(Shown(pass.m_goNormalLock.get()));
    EXPECT_FALSE(Shown(pass.m_goUpgradeAward2.get()));
    // Function 627 closed (no pass view): the block hides.
    OfficerHooks::PassInfo = nullptr;
    ui->ClickTitleInfo(0);
    EXPECT_FALSE(Shown(pass.m_goAwardInfo.get()));
}

// A goods row missing from the config files is an error line, never a fatal one.
TEST_F(OfficerUiTest, AnUpRewardItemWithoutAGoodsRowIsAnErrorLineAndNoRowIsDrawn) {
    // Booty rows are chosen by the player's level.
    ConfigHooks::CurPlayer = [] { return std::optional<ConfigPlayerInfo>(ConfigPlayerInfo{30, 0}); };
    const auto booty = BootyConfigMgr::Instance().GetBootyConfigByBootyID(7001);
    ASSERT_TRUE(booty && !booty->empty());
    const uint32_t itemId = booty->front()->ItemID;
    // The sample tables with a goods table of no rows.
    testing::TablesOverLoader loader(ResBinUtil::Loader());
    loader.files["GoodsConfig"] = testing::TableOf<ResDef::GoodsConfig>({});
    OfficerUpUI* up = nullptr;
    {
        testing::ScopedResBinLoader scoped(loader);
        ItemConfigMgr::Instance().ResetForTests();
        // Magistrate's promotion from rank 1, whose up-reward is booty 7001.
        Rank(1);
        Rank(2);
        up = Open<OfficerUpUI>();
        ItemConfigMgr::Instance().ResetForTests();
    }
    ConfigHooks::CurPlayer = nullptr;
    int errors = 0, fatal = 0;
    for (const DLogEvent& e : sink->events) {
        errors += e.Level == DLogLevel::ERROR &&
                  e.Message.find("道具配置表找不到该配置，id：" + std::to_string(itemId)) != std::string::npos;
        fatal += e.Level == DLogLevel::FATAL;
    }
    EXPECT_EQ(errors, 1);
    EXPECT_EQ(fatal, 0);
    // The line ended the window's creation, not the open: the window is there, with its titles and no rows.
    ASSERT_NE(up, nullptr);
    EXPECT_EQ(TextOf(up->m_textNextOfficerName.get()), "县令");
    for (const CommonAttrInfo& row : up->AttrRows()) EXPECT_FALSE(row.IsItemType);
    EXPECT_EQ(up->m_tfAttrInfoList->childCount(), 1) << "only the row template";
    EXPECT_FALSE(Shown(up->m_goAwardInfo.get()));
}

}  // namespace
}  // namespace KyvGame::ProfileTest
