// The game club page in the hero welfare hub of the mini-game build, over a scripted host: rows in the
// task order with their neutral first state, progress, claim, go and taken states, the go caption and
// button by authorisation, and the failed-authorisation tip at most once.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "core/events/GameEvent.h"
#include "core/events/schema/UIEventsAToH.h"
#include "core/events/schema/UIEventsHToZ.h"
#include "features/shop/GameClubDataMgr.h"
#include "features/shop/ShopTestFakes.h"
#include "features/shop/GameClubTestHost.h"
#include "features/welfare/WelfareTestUtil.h"
#include "features/welfare/cards/GameClubMainUI.h"
#include "features/welfare/core/WelfareHubUI.h"
#include "features/welfare/core/WelfareUIController.h"
#include "platform/minigame/MiniGameLib.h"
#include "protocol/schema/Constants.h"
#include "protocol/schema/RoleProfile.h"
#include "protocol/schema/WeChat.h"
#include "protocol/schema/catalogue.h"
#include "session/player/RedNodeDataMgr.h"
#include "ui/common/RedNoteIcon.h"

namespace KyvGame {
namespace {

using WebGLMiniGame::MiniGameLib;

// Runs the page against the real club data manager, with a scripted host in place of the platform.
// Both the manager and the host registration are process-wide, so each test has to start and end
// with them cleared.
class GameClubPageTest : public WelfareTest::WelfareFixture {
protected:
    // The order matters: the singleton's leftovers from an earlier test are dropped first, then
    // the host is registered, the activity opened and the configuration sent. Progress data is
    // left out, so a test decides through Data() whether the page opens before or after it
    // arrives.
    void SetUp() override {
        WelfareFixture::SetUp();
        GameClubDataMgr::Instance().OnRoleLogout();
        GameClubDataMgr::Instance().ResetAuthorizeForTests();
        auto host = ShopTest::GameClubTestHost();
        // The raw pointer is taken before the move because ownership of the host then passes to
        // MiniGameLib; tests use it to read what the page asked for and to script the answers.
        this->host = host.get();
        MiniGameLib::RegistImp(std::move(host));
        SetActivities({Open(GameClubDataMgr::kActivityGameCircle)});
        auto cfg = std::make_unique<net::CSNotifyWXGameCircleCfg>();
        // Each tuple is task id, target and lifetime flag. Only task 2 is a lifetime task, which
        // is what makes its row disappear once claimed, while task 3, claimed but not lifetime,
        // keeps a row.
        for (auto [id, target, life] : {std::tuple{1u, 10u, 0u}, {2u, 5u, 1u}, {3u, 5u, 0u}, {4u, 5u, 0u}}) {
            net::CSWXGameCircleTaskCfg& e = cfg->TaskList[cfg->TaskCnt++];
            e.TaskID = id;
            e.Progress = target;
            e.IsLife = life;
            e.TaskDesc = "task " + std::to_string(id);
            e.JumpLink = "page/" + std::to_string(id);
        }
        GameClubDataMgr::Instance().NotifyWXGameClubCfg(*cfg);
    }
    // Undoes SetUp before the base fixture goes down. The host pointer must not be used after the
    // host is unregistered.
    void TearDown() override {
        GameClubDataMgr::Instance().OnRoleLogout();
        MiniGameLib::Unregist();
        WelfareFixture::TearDown();
    }
    // Gives the four tasks one state each: 1 is unfinished at 3 of 10, 2 and 3 are finished and
    // claimed, 4 is finished and unclaimed. The ids must match those configured in SetUp.
    static void Data() {
        auto data = std::make_unique<net::CSNotifyWXGameCircleData>();
        for (auto [id, p, got] : {std::tuple{1u, 3u, false}, {2u, 5u, true}, {3u, 5u, true}, {4u, 5u, false}}) {
            net::CSWXGameCircleTaskData& e = data->TaskList[data->TaskCnt++];
            e.TaskID = id;
            e.Progress = p;
            e.IsRecvAward = got ? 1 : 0;
        }
        GameClubDataMgr::Instance().NotifyWXGameClubData(*data);
    }
    // Opens the hub on the club page and finds the page by type among the window's children. It
    // returns null if the window or the tab is missing, so callers assert on the result before
    // using it.
    GameClubMainUI* OpenPage() {
        WelfareUIController::ShowHeroWelfareMainUI(HeroWelfarePageType::GameClubPage);
        Frame();
        Frame();
        HeroWelfareMainUI* w = Window<HeroWelfareMainUI>();
        if (w == nullptr || !w->HasTab(GameClubMainUI::kPageId)) return nullptr;
        for (size_t i = 0; i < w->ChildCount(); ++i)
            if (auto* page = dynamic_cast<GameClubMainUI*>(w->ChildAt(i))) return page;
        return nullptr;
    }
    static std::string Text(int32_t id) { return TextConfigMgr::Instance().GetText(id); }
    WebGLMiniGame::StandinMiniGameHost* host = nullptr;
};

TEST_F(GameClubPageTest, RowsShowProgressClaimGoAndTakenStates) {
    Data();
    GameClubMainUI* page = OpenPage();
    ASSERT_NE(page, nullptr);
    // Unauthorised on first showing: asked once, refused, tip once.
    EXPECT_EQ(host->askedScopes.size(), 1u);
    // The rows come out as tasks 4, 1, 3: claimable first, then unfinished, then taken. The
    // indexes below rely on that order.
    ASSERT_EQ(page->Rows().size(), 3u);  // the claimed lifetime task is gone
    const GameClubItem* partial = page->Rows()[1];
    const GameClubItem* done = page->Rows()[0];
    const GameClubItem* taken = page->Rows()[2];
    EXPECT_EQ(done->TaskId(), 4u);
    EXPECT_TRUE(Shown(done->m_btnGet.get()));
    EXPECT_EQ(partial->TaskId(), 1u);
    EXPECT_EQ(TextOf(partial->m_textProgress.get()), "3/10");
    // The raw value is not the fraction: 3 of 10 is stored as 0.03 yet normalises to 0.3, so with
    // a minimum of zero the slider's maximum is 0.1. Checking both values pins the range as well
    // as the fill.
    EXPECT_FLOAT_EQ(partial->m_sliderProgress->value(), 0.03f);
    EXPECT_FLOAT_EQ(partial->m_sliderProgress->normalizedValue(), 0.3f);
    EXPECT_FLOAT_EQ(done->m_sliderProgress->normalizedValue(), 1.0f);  // 5 of 5 draws a full bar
    EXPECT_TRUE(Shown(partial->m_goToJump.get()));
    EXPECT_EQ(TextOf(partial->m_textGoToJump.get()), Text(GameClubItem::kTextGoUnauthorised));
    EXPECT_EQ(taken->TaskId(), 3u);
    EXPECT_TRUE(Shown(taken->m_goGotAward.get()));
    EXPECT_FALSE(Shown(taken->m_btnGet.get()));

    // A second refusal shows no second tip.
    auto refusals = [this] {
        const std::vector<std::string> tips = Tips();
        return std::count(tips.begin(), tips.end(), Text(GameClubMainUI::kTextAuthorizeFailed));
    };
    EXPECT_EQ(refusals(), 1);
    MiniGameLib::MiniOnShowCallBack();
    EXPECT_EQ(host->askedScopes.size(), 1u);  // the foreground check does not ask
    EXPECT_EQ(refusals(), 1);

    // The neutral state of creation: no button, "0/target".
    page->RefreshUI(true);
    EXPECT_EQ(TextOf(page->Rows()[1]->m_textProgress.get()), "0/10");
    EXPECT_FALSE(Shown(page->Rows()[1]->m_goToJump.get()));
    EXPECT_FALSE(Shown(page->Rows()[0]->m_btnGet.get()));
}

TEST_F(GameClubPageTest, TheGoButtonAuthorisesFirstThenOpensTheTaskPage) {
    Data();
    GameClubMainUI* page = OpenPage();
    ASSERT_NE(page, nullptr);
    GameClubItem* partial = page->Rows()[1];
    // While the scope is missing, the press leads to the host's settings and not to the task page.
    // The scripted settings grant nothing yet, hence the tip.
    Press(partial->m_btnGoToJump.get());
    EXPECT_EQ(host->settingsOpened, 1);
    EXPECT_TRUE(host->openedPages.empty());
    EXPECT_EQ(Tips().back(), Text(GameClubItem::kTextStillUnauthorised));

    // The player grants the scope in the settings; the game shows again and the rows follow.
    host->settingGranted = true;
    MiniGameLib::MiniOnShowCallBack();
    EXPECT_EQ(TextOf(partial->m_textGoToJump.get()), Text(GameClubItem::kTextGoAuthorised));
    Press(partial->m_btnGoToJump.get());
    // The link is the JumpLink built in SetUp for task 1.
    EXPECT_EQ(host->openedPages, std::vector<std::string>{"page/1"});
}

TEST_F(GameClubPageTest, TheHubsGameClubTabDotFollowsTheTasksAndTheClubsRedNode) {
    ASSERT_NE(OpenPage(), nullptr);
    HeroWelfareMainUI* w = Window<HeroWelfareMainUI>();
    ASSERT_NE(w, nullptr);
    SwitchTabItem* tab = w->PageMgr()->GetTabById(PageKey(HeroWelfarePageType::GameClubPage));
    ASSERT_NE(tab, nullptr);
    // A tab without a red icon counts as dark, so the lambda works before an icon exists.
    auto dot = [tab] { return tab->RedIcon() != nullptr && tab->RedIcon()->Drawn(); };
    EXPECT_FALSE(dot());
    // A finished, unclaimed task: the club's data lights it.
    Data();
    EXPECT_TRUE(dot());

    // The club's server red node counts too, told through the red-node event of its own type only.
    GameClubDataMgr::Instance().OnRoleLogout();
    // After the logout the finished task must no longer count, otherwise the dot could not go dark
    // at the end when only the red node is cleared.
    auto nodes = Pkg(net::netMacros::CS_CMD_NOTIFY_RED_NODE_DATA);
    nodes->Body->NotifyRedNodeData()->RedNodeCount = 1;
    nodes->Body->NotifyRedNodeData()->RedNodeList[0].RedNodeType = static_cast<int32_t>(net::RedNodeType::RedNodeTypeWXGameCircle);
    nodes->Body->NotifyRedNodeData()->RedNodeList[0].RedNodeParam = 1;
    RedNodeDataMgr::Instance().HandleNotifyRedNodeData(CSMsgResult::NoError, nodes.get());
    auto* ui = GameEvent::Get<ICommUI>();
    ASSERT_NE(ui, nullptr);
    ui->UpdateRedData(net::RedNodeType::RedNodeTypeClickVipService, 0, true);
    EXPECT_TRUE(dot());  // unchanged: not the club's node
    if (auto* e = GameEvent::Get<IWelfareUI>()) e->UpdateGameClubData();
    EXPECT_TRUE(dot());
    // With the tasks gone, the node was the last thing keeping the dot lit.
    RedNodeDataMgr::Instance().ClearRedNodeReq(static_cast<int32_t>(net::RedNodeType::RedNodeTypeWXGameCircle));
    EXPECT_FALSE(dot());
}

TEST_F(GameClubPageTest, OnlyTheFirstShowingClearsTheClubsRedNodeAndAsksForAuthorisation) {
    ShopTest::SentPackets sent;
    // The capture has to be in place before the page opens, because the clear request goes out
    // during the first showing.
    ASSERT_TRUE(sent.Install());
    auto nodes = Pkg(net::netMacros::CS_CMD_NOTIFY_RED_NODE_DATA);
    nodes->Body->NotifyRedNodeData()->RedNodeCount = 1;
    nodes->Body->NotifyRedNodeData()->RedNodeList[0].RedNodeType = static_cast<int32_t>(net::RedNodeType::RedNodeTypeWXGameCircle);
    // A parameter other than 0 or 1 shows that the clear request carries the node's own value and
    // not a default.
    nodes->Body->NotifyRedNodeData()->RedNodeList[0].RedNodeParam = 7;
    RedNodeDataMgr::Instance().HandleNotifyRedNodeData(CSMsgResult::NoError, nodes.get());
    ASSERT_NE(OpenPage(), nullptr);
    auto clears = sent.Of(net::netMacros::CS_CMD_CLEAR_RED_NODE_REQ);
    ASSERT_EQ(clears.size(), 1u);
    EXPECT_EQ(clears[0]->Body->ClearRedNodeReq()->RedNodeType, static_cast<int32_t>(net::RedNodeType::RedNodeTypeWXGameCircle));
    EXPECT_EQ(clears[0]->Body->ClearRedNodeReq()->RedNodeParam, 7);
    EXPECT_EQ(host->askedScopes.size(), 1u);  // the first download may ask for the scope

    // Away and back: nothing more is asked or sent.
    HeroWelfareMainUI* w = Window<HeroWelfareMainUI>();
    ASSERT_NE(w, nullptr);
    // Switching within the same window keeps the page object, so its second showing is tested and
    // not a fresh first one.
    w->PageMgr()->SwichPage(2);
    w->PageMgr()->SwichPage(GameClubMainUI::kPageId);
    Frame();
    EXPECT_EQ(sent.Count(net::netMacros::CS_CMD_CLEAR_RED_NODE_REQ), 1u);
    EXPECT_EQ(host->askedScopes.size(), 1u);
    sent.Uninstall();
}

}  // namespace
}  // namespace KyvGame
