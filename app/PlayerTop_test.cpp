// The window the headless player acts on, against the stand-in game server over loopback: a rare hero
// drawn is broadcast back to the drawer while the sword plays, and its marquee sorts above the sword.
#include "app/PlayerTop.h"

#include <gtest/gtest.h>

#include "core/events/GameEvent.h"
#include "core/events/schema/UIEventsAToH.h"
#include "features/guide/GameNotice.h"
#include "features/guide/GuideUI.h"
#include "features/summon/draw/DrawCardDisplayHeroUI.h"
#include "features/summon/draw/DrawCardMainUI.h"
#include "features/summon/draw/DrawCardPageItem.h"
#include "session/save/ClientSaveData.h"
#include "session/save/SaveRecords.h"
#include "testing/client/ClientLoopback.h"
#include "ui/framework/UISys.h"
#include "ui/framework/UiTestUtil.h"

namespace KyvGame {
namespace {

constexpr uint32_t kSeniorPool = 102;
constexpr uint32_t kTicket = 4002;

class PlayerTopTest : public Testing::ClientLoopbackFixture {
protected:
    void SetUpClient() override {
        game->SetServerTime(1700000000);
        ASSERT_TRUE(LogInBareRole([](StandIn::PlayerModel& role) {
            role.diamond = 5000;
            role.AddItem(kTicket, 1, 1);
        })) << log().Text();
        ClientSaveData::Instance().GetSaveData<DrawCardSaveData>().DrawCard_SkipAnimation = 0;
        // No guide runs for the role, as for the run's role after its first chapter.
        if (auto* guide = UiTest::CreatedWindow<GuideUI>()) guide->Close();
        Frames(1);
    }
};

TEST_F(PlayerTopTest, TheWorldTipOverADrawLeavesThePlayerOnTheSwordAndThenTheHero) {
    UIManager* mgr = UISys::Mgr();
    ASSERT_NE(mgr, nullptr);
    EXPECT_EQ(PlayerTopWindow(nullptr), nullptr);
    if (auto* ui = GameEvent::Get<IDrawCardUI>()) ui->ShowDrawCardMainUI(0);
    ASSERT_TRUE(Until([] { return UiTest::CreatedWindow<DrawCardMainUI>() != nullptr; }));
    DrawCardMainUI* main = UiTest::CreatedWindow<DrawCardMainUI>();
    DrawCardPageItem* page = nullptr;
    for (DrawCardTabItem* tab : main->Tabs())
        if (tab && tab->BootyPoolID() == kSeniorPool) main->OnClickTabItem(tab);
    for (DrawCardPageItem* p : main->Pages())
        if (p && p->PoolID() == kSeniorPool) page = p;
    ASSERT_NE(page, nullptr);
    ASSERT_EQ(UiTest::CreatedWindow<GuideUI>(), nullptr);
    EXPECT_EQ(PlayerTopWindow(mgr), main);
    ASSERT_TRUE(Press(page->gameObject(), "btnNode/m_btnSingleDraw"));
    // Every hero of the senior pool is broadcast: the marquee opens while the sword still plays.
    ASSERT_TRUE(Until([] { return UiTest::CreatedWindow<GameWorldTip>() != nullptr; })) << log().Text();
    auto* sword = UiTest::CreatedWindow<DrawCardAnimatorUI>();
    ASSERT_NE(sword, nullptr) << "the broadcast came after the sword";
    EXPECT_EQ(mgr->GetCurTopWindow(), UiTest::CreatedWindow<GameWorldTip>());
    EXPECT_EQ(PlayerTopWindow(mgr), sword);
    // The drawn hero opens over the marquee; a floating tip over the hero leaves the player on it.
    ASSERT_TRUE(Until([] { return UiTest::CreatedWindow<DrawCardDisplayHeroUI>() != nullptr; }));
    auto* display = UiTest::CreatedWindow<DrawCardDisplayHeroUI>();
    EXPECT_EQ(PlayerTopWindow(mgr), display);
    mgr->ShowTipMsg(std::string("tip"));
    Frames(2);
    EXPECT_EQ(PlayerTopWindow(mgr), display);
}

}  // namespace
}  // namespace KyvGame
