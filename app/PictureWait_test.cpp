// What a window's picture waits for, against the stand-in game server over loopback: the rankings the
// world boss window and the server-open rankings ask for when they open, and the entrance of a drawn
// hero or treasure.
#include <gtest/gtest.h>

#include <memory>

#include "app/PictureWait.h"
#include "features/activities/centre/ActRankUI.h"
#include "features/activities/openrank/OpenRankUI.h"
#include "features/activities/worldboss/WorldBossUI.h"
#include "features/social/ranking/PlayerRankData.h"
#include "features/summon/draw/DrawCardDisplayHeroUI.h"
#include "features/summon/draw/ShowDrawCardBootyUI.h"
#include "features/treasure/FaBaoDrawWindows.h"
#include "features/welfare/core/WelfareDataMgr.h"
#include "protocol/schema/CardDraw.h"
#include "protocol/schema/PlayerRank.h"
#include "protocol/schema/Rank.h"
#include "testing/client/ClientLoopback.h"
#include "ui/common/CommonUIController.h"
#include "ui/framework/UIManager.h"
#include "ui/framework/UISys.h"

namespace KyvGame {
namespace {

// The stand-in's clock within the server-open rankings' days.
constexpr uint32_t kNow = 1700000000;

// A role that played before, made an hour before the stand-in's clock, so its server-open rankings run.
class PictureWaitTest : public Testing::ClientLoopbackFixture {
protected:
    void SetUpClient() override {
        game->SetServerTime(kNow);
        GameServerStandIn::Role role = ReturningRole(1);
        role.createTime = kNow - 3600;
        ASSERT_TRUE(LogInReturningRole(role)) << log().Text();
        ASSERT_TRUE(Until([] { return WelfareDataMgr::Instance().DictActRankCfg().Count() > 0; })) << log().Text();
    }
    template <class W>
    W* Displayed() {
        W* w = nullptr;
        UISys::Mgr()->ShowWindowAsync<W>([&w](W* created) { w = created; }, false, false);
        return Until([&w] { return w != nullptr; }) ? w : nullptr;
    }
};

TEST_F(PictureWaitTest, TheWorldBossWindowWaitsForTheRankingItAskedFor) {
    WorldBossUI* window = Open<WorldBossUI>();
    ASSERT_NE(window, nullptr);
    ASSERT_TRUE(Until([&] { return !PictureWaits(*window); }, 600));
    EXPECT_TRUE(PlayerRankDataMgr::Instance().CheckIsHandResByType(static_cast<net::CSRankIDCommonList>(WorldBossUI::kRankType)));
    // Every world boss notice clears the rankings and asks again: the picture waits once more.
    window->SetActivityData();
    EXPECT_TRUE(PictureWaits(*window));
    EXPECT_TRUE(Until([&] { return !PictureWaits(*window); }, 600));
}

TEST_F(PictureWaitTest, TheServerOpenRankingsWaitForEveryCardsRanking) {
    OpenRankActivityUI* window = Open<OpenRankActivityUI>();
    ASSERT_NE(window, nullptr);
    ASSERT_FALSE(window->Tabs().empty());
    ASSERT_TRUE(Until([&] { return !PictureWaits(*window); }, 600));
    PlayerRankDataMgr::Instance().ClearALLRank();
    EXPECT_TRUE(PictureWaits(*window)) << "the cards show no ranking";
    // The cards ask again when the activities change.
    window->UpdateActTypeTab();
    EXPECT_TRUE(Until([&] { return !PictureWaits(*window); }, 600));
    for (const OpenRankActivityTabItem* tab : window->Tabs())
        EXPECT_TRUE(PlayerRankDataMgr::Instance().CheckIsHandResByType(static_cast<net::CSRankIDCommonList>(tab->CurEntry()->MapRankID)));
}

TEST_F(PictureWaitTest, TheActivityRanksWaitForTheShownActivitysRanking) {
    ActRankUI* window = Open<ActRankUI>();
    ASSERT_NE(window, nullptr);
    const net::CSNotifyActRankEntry* shown = window->CurShowActEntry();
    ASSERT_NE(shown, nullptr) << "no activity rank is open";
    const auto type = static_cast<net::CSRankIDCommonList>(shown->RankID);
    ASSERT_TRUE(Until([&] { return !PictureWaits(*window); }, 600));
    EXPECT_TRUE(PlayerRankDataMgr::Instance().CheckIsHandResByType(type));
    // The own band reads the answer's rank: without it the picture would show the unranked row.
    window->OnClickShowAward();
    ASSERT_NE(window->SelfAward(), nullptr);
    const net::CSSelfInfo* self = PlayerRankDataMgr::Instance().GetCurTypeSelfInfo(type);
    ASSERT_NE(self, nullptr);
    EXPECT_EQ(Shown(window->SelfAward()->m_textNoAward.get()), self->Ranking < 1);
    PlayerRankDataMgr::Instance().ClearALLRank();
    EXPECT_TRUE(PictureWaits(*window)) << "the shown activity's ranking has no answer";
}

TEST_F(PictureWaitTest, ADrawnHeroIsPicturedOnceItsEntranceEnded) {
    DrawCardDisplayHeroUI* window = Displayed<DrawCardDisplayHeroUI>();
    ASSERT_NE(window, nullptr);
    DrawCardDisplayHeroParam param;
    param.heroList = {1001};
    param.qualityList = {1001};
    window->InitUI(param);
    EXPECT_TRUE(PictureWaits(*window));
    EXPECT_FALSE(Shown(window->m_tfHero.get())) << "the hero comes after its entrance";
    ASSERT_TRUE(Until([&] { return !PictureWaits(*window); }, 600));
    EXPECT_TRUE(Shown(window->m_tfHero.get()));
}

TEST_F(PictureWaitTest, ADrawnTreasureIsPicturedOnceItsCardAndSkipShow) {
    FaBaoDrawCardDisplayUI* window = Displayed<FaBaoDrawCardDisplayUI>();
    ASSERT_NE(window, nullptr);
    auto entry = std::make_shared<net::CSChouKaFabaoEntry>();
    entry->FabaoID = 7001;
    FaBaoDrawCardDisplayParam param;
    param.FaBaoList = {entry};
    param.NewList = {entry};
    window->InitUI(param);
    EXPECT_TRUE(PictureWaits(*window));
    ASSERT_TRUE(Until([&] { return !PictureWaits(*window); }, 600));
    EXPECT_TRUE(Shown(window->m_rectFaBao.get()));
    EXPECT_TRUE(Shown(window->m_btnJump.get()));
}

// The picture after a draw waits for the draw summary's cards, which come one after another: a
// picture taken as the answer came showed the summary's title alone.
TEST_F(PictureWaitTest, TheScreenAfterADrawIsPicturedOnceTheSummarysCardsShow) {
    ShowDrawCardBootyUI* window = Displayed<ShowDrawCardBootyUI>();
    ASSERT_NE(window, nullptr);
    net::CSChouKaHeroData drawn;
    drawn.ChouKaHeroCnt = 2;
    drawn.ChouKaHeroList[0].HeroID = 1001;
    drawn.ChouKaHeroList[1].HeroID = 1002;
    window->Init(drawn, {}, 101, 2);
    Screenshots::Settled settled = ScreenSettled();
    EXPECT_FALSE(settled());
    ASSERT_TRUE(Until([&] { return settled(); }, 600));
    EXPECT_TRUE(window->CardsShown());
}

}  // namespace
}  // namespace KyvGame
