// The world boss's rank popups over the sample rank bands (1, 2, 3 and 4-10): the award preview, the
// rank reward table and the rules popup.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "config/ConfigTestUtil.h"
#include "config/mgr/BootyConfigMgr.h"
#include "config/mgr/WorldBossConfigMgr.h"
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
#include "ui/common/RewardItem.h"
#include "ui/framework/UIManager.h"
#include "ui/framework/UISys.h"

namespace KyvGame {
namespace {

// Starts each test logged in and with an empty ranking cache, so the player's place is whatever
// the test sets through OwnRank.
class WorldBossPopupsTest : public HeroTest::HeroFixture {
protected:
    void SetUp() override {
        HeroFixture::SetUp();
        StartUISys();
        Login();
        // The manager is a singleton that outlives the fixture, so a place set by one test would
        // show up in the next without this and the matching call in TearDown.
        PlayerRankDataMgr::Instance().ClearALLRank();
    }
    void TearDown() override {
        PlayerRankDataMgr::Instance().ClearALLRank();
        HeroFixture::TearDown();
    }
    // Null when the window is missing or not yet created, so the caller's ASSERT_NE stops the test
    // before a half-made window is used.
    template <class T>
    T* Open() {
        UISys::Mgr()->ShowWindowAsync<T>(nullptr, false, false);
        // Showing is asynchronous; the frames give the window time to be loaded and created.
        Frames(4);
        T* w = UISys::Mgr()->GetWindow<T>();
        return w && w->IsCreated() ? w : nullptr;
    }
    // The player's own world-boss place, as a ranking answer gives it.
    static void OwnRank(int32_t ranking) {
        // The answer is handed straight to the cache with no request involved. RankTypeID has to
        // be the type the popups look up, or they would find no entry.
        auto res = std::make_unique<net::CSGetPlayerRankRes>();
        res->RankTypeID = WorldBossUI::kRankType;
        res->SelfData.Ranking = ranking;
        PlayerRankDataMgr::Instance().UpdataSelfInfo(*res);
    }
    // A missing image or sprite gives an empty name, so a comparison fails with a readable message
    // instead of dereferencing null.
    static std::string SpriteOf(const Engine::Image* image) {
        return image && image->sprite() ? image->sprite()->name() : std::string();
    }
    // Reads the object's own flag and does not look at its parents.
    static bool Shown(const Engine::Component* c) { return c && c->sceneObject()->activeSelf(); }
};

// Runs Init twice on one window, first with a ranked and then with an unranked entry.
TEST_F(WorldBossPopupsTest, ThePreviewShowsThreeMedalsABandAndTheOwnPlacesRewards) {
    // Set before Init, which picks the own reward band from the cached place.
    OwnRank(7);
    auto* ui = Open<WorldBossRankBootyPreViewUI>();
    ASSERT_NE(ui, nullptr);
    ui->Init();
    ASSERT_EQ(ui->Rows().size(), 4u);
    // Places 1 to 3 show the medal with the range text hidden; the fourth row is the other way
    // round.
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

    // This entry exists with Ranking 0, so it covers the unranked text chosen inside
    // SetOwnRankText, not the case without an entry.
    OwnRank(0);
    ui->Init();
    EXPECT_EQ(ui->m_textRank->text(), TextConfigMgr::Instance().GetText(WorldBossRankBootyPreViewUI::kTextNotRank));
}

TEST_F(WorldBossPopupsTest, TheRewardTableRunsByWorstPlaceAndNamesAnUnrankedPlayer) {
    UseSprites({"phb_icon_01", "phb_icon_02", "phb_icon_03", "phb_icon_04", "phb_frame_01", "phb_frame_02", "phb_frame_03"});
    // Must come before Open, because this window draws the own place while it is being created.
    OwnRank(0);
    auto* ui = Open<WorldBossRewardUI>();
    ASSERT_NE(ui, nullptr);
    ASSERT_EQ(ui->Rows().size(), 4u);
    EXPECT_EQ(ui->Rows()[0]->m_textRankNum->text(), "1");
    EXPECT_EQ(ui->Rows()[2]->m_textRankNum->text(), "3");
    EXPECT_EQ(SpriteOf(ui->Rows()[2]->m_imgRankNum.get()), "phb_icon_03");
    // The fourth row is past the medal positions, so it takes the best place of band 4-10 and adds
    // a plus sign.
    EXPECT_EQ(ui->Rows()[3]->m_textRankNum->text(), "4+");
    EXPECT_EQ(SpriteOf(ui->Rows()[3]->m_imgRankNum.get()), "phb_icon_04");
    EXPECT_FALSE(Shown(ui->Rows()[3]->m_imgBg.get())) << "no frame past the third place";
    TextConfigMgr& texts = TextConfigMgr::Instance();
    EXPECT_EQ(ui->m_textMyRank->text(), texts.GetText(WorldBossRewardUI::kTextRank, texts.GetText(WorldBossRewardUI::kTextNoRank)));
    OwnRank(5);
    // Called directly, so the check covers the redraw from the cache and not the event that
    // normally leads to it.
    ui->SetOwnRankText();
    EXPECT_EQ(ui->m_textMyRank->text(), texts.GetText(WorldBossRewardUI::kTextRank, 5));
}

// Uses bands that do not match their positions, so that marks taken from the position can be told
// apart from marks taken from the band.
TEST_F(WorldBossPopupsTest, TheRewardTableShowsBandsListedOutOfOrderByWorstPlaceAndMarksThemByPosition) {
    UseSprites({"phb_icon_01", "phb_icon_02", "phb_icon_03", "phb_icon_04", "phb_frame_01", "phb_frame_02", "phb_frame_03"});
    // Bands listed with worst places 10, 1 and 3.
    std::vector<std::unique_ptr<ResDef::WorldBossRankAwardCfg>> bands;
    // The tuples hold best place, worst place and award. Sorted by worst place they become 1-1,
    // 2-3 and 4-10, with awards 7101, 7103 and 7104.
    for (auto [best, worst, award] : {std::tuple{4, 10, 7104u}, std::tuple{1, 1, 7101u}, std::tuple{2, 3, 7103u}}) {
        auto& b = bands.emplace_back(std::make_unique<ResDef::WorldBossRankAwardCfg>());
        b->MaxRank = best;
        b->MinRank = worst;
        b->AwardID = award;
    }
    testing::TablesOverLoader loader(ResBinUtil::Loader());
    loader.files["WorldBossRankAwardCfg"] = testing::TableOf<ResDef::WorldBossRankAwardCfg>({bands[0].get(), bands[1].get(), bands[2].get()});
    // The sample bands come back once the test's loader is gone.
    struct Reread {
        ~Reread() { WorldBossConfigMgr::Instance().ResetForTests(); }
    } reread;
    // Locals are destroyed in reverse order, so this one goes before reread. The replaced loader
    // is therefore out of use when reread resets the manager, and the next read gets the sample
    // bands.
    testing::ScopedResBinLoader scoped(loader);
    // Drops bands the manager may already have read, so the next lookup goes through the test's
    // loader.
    WorldBossConfigMgr::Instance().ResetForTests();
    OwnRank(0);
    auto* ui = Open<WorldBossRewardUI>();
    ASSERT_NE(ui, nullptr);
    ASSERT_EQ(ui->Rows().size(), 3u);
    const uint32_t awards[] = {7101, 7103, 7104};
    for (size_t i = 0; i < 3; ++i) {
        const auto booty = BootyConfigMgr::Instance().GetBootyConfigByBootyID(awards[i]);
        ASSERT_TRUE(booty && !booty->empty()) << awards[i];
        ASSERT_FALSE(ui->Rows()[i]->Rewards().empty()) << i;
        // The first item of each row's award shows which band landed in that row.
        EXPECT_EQ(ui->Rows()[i]->Rewards()[0]->Data().ItemId, static_cast<int32_t>(booty->front()->ItemID)) << i;
        // The numbers run 1, 2, 3 although the second band is 2-3 and the third 4-10.
        EXPECT_EQ(ui->Rows()[i]->m_textRankNum->text(), std::to_string(i + 1)) << i;
    }
    // The third row is marked as the third place, whatever its band.
    EXPECT_EQ(SpriteOf(ui->Rows()[2]->m_imgRankNum.get()), "phb_icon_03");
    EXPECT_EQ(SpriteOf(ui->Rows()[2]->m_imgBg.get()), "phb_frame_03");
    EXPECT_TRUE(Shown(ui->Rows()[2]->m_imgBg.get()));
    // The table itself keeps its order.
    EXPECT_EQ(WorldBossConfigMgr::Instance().GetWorldBossRankAwardCfgList().front()->MinRank, 10);
    // Closed, with frames for it to take effect, while the bands and the loader are still alive;
    // both are locals that vanish at the end of the test.
    ui->Close();
    Frames(2);
}

TEST_F(WorldBossPopupsTest, AChallengeWithoutRulesClosesTheRulesPopup) {
    auto* ui = Open<WorldBossTipsUI>();
    ASSERT_NE(ui, nullptr);
    // An ID with no rules in the sample config, which sends Init down its closing path.
    ui->Init(987654);
    // The close needs frames to run through before the manager stops returning the window.
    Frames(4);
    EXPECT_EQ(UISys::Mgr()->GetWindow<WorldBossTipsUI>(), nullptr);
}

}  // namespace
}  // namespace KyvGame
