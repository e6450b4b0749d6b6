// The revive window holds the battle, refuses without a revive item, and revives only on the
// server's answer for its own hero.

#include <gtest/gtest.h>

#include "battle_client/session/BattleSys.h"
#include "config/ConfigTestUtil.h"
#include "config/mgr/ItemConfigMgr.h"
#include "core/events/GameEvent.h"
#include "core/events/schema/UIEventsAToH.h"
#include "engine/Time.h"
#include "features/battle/BattleHeroReliveUi.h"
#include "features/battle/BattleScreensHooks.h"
#include "features/battle/BattleScreensTestUtil.h"
#include "protocol/schema/LevelExtras.h"

namespace KyvGame::BattleScreensTest {
namespace {

class BattleReliveTest : public BattleScreensFixture {
protected:
    void TearDown() override {
        // The hooks are shared by the whole program, so a lambda set in one test would still
        // answer in the next.
        BattleScreensHooks::ResetAll();
        BattleScreensFixture::TearDown();
    }
    // Init runs in the load callback, as soon as the window exists, and the frame gives the load
    // time to finish. The callback may get null, and then the result is null too.
    BattleHeroReliveUi* Open(uint32_t heroId) {
        Mgr().ShowWindowAsync<BattleHeroReliveUi>([heroId](BattleHeroReliveUi* w) {
            if (w) w->Init(heroId);
        }, false, false);
        Frame();
        return Window<BattleHeroReliveUi>();
    }
};

TEST_F(BattleReliveTest, OnlyTheAnswerForItsOwnHeroRevivesAndCountsAndTellsTheCards) {
    std::vector<uint32_t> relived;
    GameEvent::AddListener(IBattleUI_Event::OnHeroRelive(), EventListener::Callable(this, [&](uint32_t id) { relived.push_back(id); }));
    BattleHeroReliveUi* window = Open(1001);
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(Engine::Time::timeScale(), 0.0f);
    // Without an advert the plain cancel shows.
    EXPECT_TRUE(Shown(window->m_btnNoAdCancel));
    EXPECT_FALSE(Shown(window->m_btnAdRevive));
    net::CSLevelReliveRes other;
    other.HeroID = 1002;
    other.ReliveCnt = 1;
    // The answer is handed in directly, so no server is needed. Hero 1002 is not the 1001 the
    // window was opened for.
    window->OnReliveRes(other, false);
    Frame();
    // The foreign answer must neither close the window nor raise the event.
    ASSERT_NE(Window<BattleHeroReliveUi>(), nullptr);
    EXPECT_TRUE(relived.empty());
    net::CSLevelReliveRes mine;
    mine.HeroID = 1001;
    mine.ReliveCnt = 2;
    // Passing true marks this as an advert revive, which is what lets the advert counter move as
    // well.
    window->OnReliveRes(mine, true);
    Frame();
    EXPECT_EQ(Window<BattleHeroReliveUi>(), nullptr);
    EXPECT_EQ(relived, std::vector<uint32_t>{1001});
    // The 2 is the answer's own ReliveCnt, not a count of the answers seen here. The advert
    // counter rose from 0 by one.
    EXPECT_EQ(BattleSys::Instance().CurRunData().ReviveNum, 2);
    EXPECT_EQ(BattleSys::Instance().CurRunData().AdReviveNum, 1);
    EXPECT_EQ(Engine::Time::timeScale(), 1.0f);
}

// The sample player holds no revive item, so the press ends at the local check and the window
// stays open.
TEST_F(BattleReliveTest, WithoutAReviveItemThePressSendsNothing) {
    BattleHeroReliveUi* window = Open(1001);
    ASSERT_NE(window, nullptr);
    window->OnClickRevive();
    Frame();
    EXPECT_NE(Window<BattleHeroReliveUi>(), nullptr);
    EXPECT_EQ(BattleSys::Instance().CurRunData().ReviveNum, 0);
}

TEST_F(BattleReliveTest, WithoutTheReviveItemsRowTheWindowStopsBeforeTheAdvertButtons) {
    // Adverts can be watched and the allowance is 3. With none used, 3 - 0 is above zero and the
    // path opens.
    BattleScreensHooks::IsCanWatchAD = [](int32_t, bool) { return true; };
    BattleScreensHooks::GetAdBootyParam = [](int32_t) { return 3; };
    // With the row the advert path opens.
    BattleHeroReliveUi* window = Open(1001);
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(Shown(window->m_btnAdRevive));
    EXPECT_FALSE(Shown(window->m_btnNoAdCancel));
    // The first window has to go, so that the next Open builds a fresh one whose buttons Init has
    // not touched.
    window->Close();
    Frame();
    ASSERT_EQ(Window<BattleHeroReliveUi>(), nullptr);

    // The sample tables with a goods table of no rows.
    testing::TablesOverLoader loader(ResBinUtil::Loader());
    // Only the goods table is replaced; the hero and model tables still load, so Init gets past
    // the model and stops at the missing row.
    loader.files["GoodsConfig"] = testing::TableOf<ResDef::GoodsConfig>({});
    {
        testing::ScopedResBinLoader scoped(loader);
        // Drops the rows already loaded, so that the next read goes through the replaced loader.
        ItemConfigMgr::Instance().ResetForTests();
        // Must happen inside the scope, because Init looks up the goods row while the window
        // opens.
        window = Open(1001);
        // Drops the empty table again, so that later reads do not go on using it.
        ItemConfigMgr::Instance().ResetForTests();
    }
    ASSERT_NE(window, nullptr);
    // The buttons stay as the window was made: the plain cancel closes it.
    EXPECT_FALSE(Shown(window->m_btnAdRevive));
    EXPECT_FALSE(Shown(window->m_btnAdClose));
    EXPECT_TRUE(Shown(window->m_btnNoAdCancel));
    // Init returned before it wrote the price, so the text is still blank.
    EXPECT_TRUE(TextOf(window->m_textCost).empty());
}

TEST_F(BattleReliveTest, TheAdvertReviveGoesOnceTheAllowanceIsUsedUp) {
    BattleScreensHooks::IsCanWatchAD = [](int32_t, bool) { return true; };
    BattleScreensHooks::GetAdBootyParam = [](int32_t) { return 2; };
    struct Case {
        int32_t used;
        bool advert;
    };
    // Against the allowance of 2 the four cases leave 2, 1, 0 and -1; only a remainder above zero
    // shows the advert.
    for (const Case c : {Case{0, true}, Case{1, true}, Case{2, false}, Case{3, false}}) {
        // Set before the window opens, since Init reads the counter once to choose the buttons.
        BattleSys::Instance().CurRunData().AdReviveNum = c.used;
        BattleHeroReliveUi* window = Open(1001);
        ASSERT_NE(window, nullptr) << c.used;
        EXPECT_EQ(Shown(window->m_btnAdRevive), c.advert) << c.used;
        EXPECT_EQ(Shown(window->m_btnAdClose), c.advert) << c.used;
        // With the allowance used up only the cancel and the item revive remain.
        EXPECT_EQ(Shown(window->m_btnNoAdCancel), !c.advert) << c.used;
        window->Close();
        Frame();
        ASSERT_EQ(Window<BattleHeroReliveUi>(), nullptr);
    }
    // The run data outlives this test, so the counter goes back to 0 for the tests that follow.
    BattleSys::Instance().CurRunData().AdReviveNum = 0;
}

}  // namespace
}  // namespace KyvGame::BattleScreensTest
