#include "features/guide/GuideUI.h"

#include <gtest/gtest.h>

#include <memory>

#include "config/schema/Guide.h"
#include "features/guide/GuideDelayAction.h"
#include "features/guide/GuideEngine.h"
#include "features/guide/GuideHooks.h"
#include "features/guide/GuideTools.h"
#include "session/datacenter/DataCenterSys.h"
#include "session/player/PlayerData.h"
#include "session/save/ClientSaveData.h"
#include "ui/framework/UISys.h"
#include "ui/framework/UiTestUtil.h"

namespace KyvGame {
namespace {

class GuideOverlayTest : public UiTest::UiFrameworkFixture {
protected:
    void SetUp() override {
        UiFrameworkFixture::SetUp();
        StartUISys();
        GuideHooks::ResetAll();
        GuideDelayAction::Instance().Clear();
        auto player = std::make_unique<PlayerData>();
        player->roleid = 52;
        DataCenterSys::Instance().SetCurPlayerData(std::move(player));
    }
    void TearDown() override {
        GuideDataMgr::Instance().Rebuild({});
        GuideDelayAction::Instance().Clear();
        GuideHooks::ResetAll();
        DataCenterSys::Instance().SetCurPlayerData(nullptr);
        ClientSaveData::Instance().Clear();
        UISys::Instance().ResetForTests();
        UiFrameworkFixture::TearDown();
    }
    // A forcible, skippable guide whose one step waits many frames.
    static void StartSkippableGuide(uint32_t id) {
        GuideTables t;
        auto row = std::make_shared<ResDef::GuideConfig>();
        row->GuideID = id;
        row->GuideType = 1;
        row->IsSkipGuide = 1;
        row->SkipText = "skip the lesson?";
        row->Condition = 7;
        t.guides.emplace_back(id, GuideTables::GuideRows{row});
        auto node = std::make_shared<ResDef::GuideNodeConfig>();
        node->NodeID = id * 100 + 1;
        node->EventType = 6;
        node->EventParam = 100000;
        node->EventParam2 = "F";
        t.nodes.push_back(node);
        GuideDataMgr::Instance().Rebuild(t);
        const uint16_t unfinished[] = {static_cast<uint16_t>(id)};
        GuideDataMgr::Instance().UpdataData(unfinished, 1);
        ASSERT_TRUE(GuideDataMgr::Instance().TryPerformGuide(id));
    }
};

TEST_F(GuideOverlayTest, TheSkipButtonShowsItsConfirmationWithTheGuidesTextAndConfirmSkipsTheGuide) {
    StartSkippableGuide(42);
    Frames(3);
    GuideUI* overlay = GuideTools::GetGuideUI();
    ASSERT_NE(overlay, nullptr);
    ASSERT_TRUE(overlay->m_btnSkip);
    EXPECT_TRUE(overlay->m_btnSkip->sceneObject()->activeSelf());
    overlay->m_btnSkip->onClick.Invoke();
    GuideConfirmSkipWidget* confirm = overlay->SkipWidget();
    ASSERT_NE(confirm, nullptr);
    EXPECT_TRUE(overlay->m_tfSkipRoot->sceneObject()->activeSelf());
    ASSERT_TRUE(confirm->m_textContent);
    EXPECT_EQ(confirm->m_textContent->text(), "skip the lesson?");
    // Cancel only hides it; the guide runs on.
    ASSERT_TRUE(confirm->m_btnCancel && confirm->m_btnConfirm);
    confirm->m_btnCancel->onClick.Invoke();
    EXPECT_FALSE(overlay->m_tfSkipRoot->sceneObject()->activeSelf());
    ASSERT_NE(GuideDataMgr::Instance().Current, nullptr);
    overlay->m_btnSkip->onClick.Invoke();
    EXPECT_EQ(overlay->SkipWidget(), confirm);  // made once
    confirm->m_btnConfirm->onClick.Invoke();
    EXPECT_EQ(GuideDataMgr::Instance().Current, nullptr);
    EXPECT_TRUE(GuideDataMgr::Instance().IsGuideFinished(42));
}

}  // namespace
}  // namespace KyvGame
