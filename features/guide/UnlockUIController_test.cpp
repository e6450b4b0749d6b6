#include "features/guide/UnlockUIController.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "config/schema/Guide.h"
#include "core/events/GameEvent.h"
#include "core/events/schema/UIEventsAToH.h"
#include "features/guide/GuideEngine.h"
#include "features/guide/GuideHooks.h"
#include "session/datacenter/DataCenterSys.h"
#include "session/player/PlayerData.h"
#include "ui/framework/UIManager.h"
#include "ui/framework/UiTestUtil.h"

namespace KyvGame {
namespace unlock_test {

// The main screen as the queue sees it: a window of that name.
class GameMainUI : public UIWindow {};

class UnlockQueueTest : public UiTest::UiFrameworkFixture {
protected:
    void SetUp() override {
        UiFrameworkFixture::SetUp();
        AddWindowTemplate("GameMainUI");
        StartUISys();
        GuideHooks::ResetAll();
        UnlockUIController::Instance().OnRoleLogout();
        UnlockUIController::Instance().ResetForTests();
        GuideHooks::CheckKeepSkillOpen = [this] { return ++keepSkillAsks == 1; };
        auto player = std::make_unique<PlayerData>();
        player->roleid = 31;
        DataCenterSys::Instance().SetCurPlayerData(std::move(player));
    }
    void TearDown() override {
        UnlockUIController::Instance().OnRoleLogout();
        GuideDataMgr::Instance().Rebuild({});
        GuideHooks::ResetAll();
        DataCenterSys::Instance().SetCurPlayerData(nullptr);
        UISys::Instance().ResetForTests();
        UiFrameworkFixture::TearDown();
    }
    void OpenHud() {
        Mgr().ShowWindowAsync<GameMainUI>(nullptr, false, false);
        Frame();
        ASSERT_TRUE(UnlockUIController::InMainUI());
    }
    static void CloseKeptSkill() {
        if (auto* comm = GameEvent::Get<ICommUI>()) comm->OnKeepSkillUIClose();
    }

    int keepSkillAsks = 0;
};

TEST_F(UnlockQueueTest, ChecksDuringAPassGiveExactlyOneMorePass) {
    UnlockUIController& queue = UnlockUIController::Instance();
    queue.Check();
    EXPECT_EQ(keepSkillAsks, 0) << "no pass without the main screen";
    OpenHud();
    queue.Check();
    ASSERT_EQ(keepSkillAsks, 1);
    ASSERT_TRUE(queue.IsInProgress());
    EXPECT_EQ(queue.Index(), 0);
    queue.Check();
    queue.Check();
    EXPECT_TRUE(queue.NeedReCheck());
    CloseKeptSkill();
    EXPECT_EQ(keepSkillAsks, 2);
    EXPECT_FALSE(queue.IsInProgress());
    EXPECT_FALSE(queue.NeedReCheck());
}

TEST_F(UnlockQueueTest, APopupGuideThatCannotStartDoesNotHoldTheQueue) {
    GuideTables tables;
    auto row = std::make_shared<ResDef::GuideConfig>();
    row->GuideID = 5;
    row->Condition = 7;
    row->IsPopupManagement = 1;
    row->Level = 99;
    tables.guides.emplace_back(5, GuideTables::GuideRows{row});
    auto node = std::make_shared<ResDef::GuideNodeConfig>();
    node->NodeID = 501;
    tables.nodes.push_back(node);
    GuideDataMgr& guides = GuideDataMgr::Instance();
    guides.Rebuild(tables);
    const uint16_t unfinished[] = {5};
    guides.UpdataData(unfinished, 1);
    guides.m_popupGuideID = 5;
    GuideHooks::CheckKeepSkillOpen = [] { return false; };
    OpenHud();
    UnlockUIController& queue = UnlockUIController::Instance();
    queue.Check();
    EXPECT_FALSE(queue.IsInProgress());
    EXPECT_EQ(guides.m_popupGuideID, 0u);
    EXPECT_EQ(guides.Current, nullptr);
}

TEST_F(UnlockQueueTest, AMarkRunsOnePassHalfASecondLater) {
    OpenHud();
    UnlockUIController& queue = UnlockUIController::Instance();
    GuideHooks::CheckKeepSkillOpen = [this] {
        ++keepSkillAsks;
        return false;
    };
    queue.MakeDrity();
    queue.MakeDrity();
    queue.OnUpdate();
    EXPECT_TRUE(queue.CheckPending());
    Frames(10, 0.02f);
    EXPECT_EQ(keepSkillAsks, 0);
    Frames(40, 0.02f);
    EXPECT_EQ(keepSkillAsks, 1);
    EXPECT_FALSE(queue.CheckPending());
}

}  // namespace unlock_test
}  // namespace KyvGame
