// What the common displays answer for the layers below them once the app has wired them.

#include "app/CommonUiWiring.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "core/events/GameEvent.h"
#include "core/events/schema/UIEventsAToH.h"
#include "core/text/TextConfigMgrTesting.h"
#include "engine/testing/EngineFixture.h"
#include "session/player/PlayerData.h"
#include "session/player/PlayerDataHooks.h"
#include "ui/common/ButtonConfirmUIMgr.h"
#include "ui/framework/kit/UISpriteHelper.h"

namespace KyvGame {
namespace {

struct ConfirmEar : EventOwner {
    void OnShow(const std::shared_ptr<ButtonTipTitleConfirmUIParam>& p) { asked.push_back(p); }
    std::vector<std::shared_ptr<ButtonTipTitleConfirmUIParam>> asked;
};

class CommonUiWiringTest : public Engine::Testing::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        GameEvent::Init();
        GameEvent::AddListener(ICommUI_Event::ShowTipTitleConfirmUI(), &ear, &ConfirmEar::OnShow);
    }
    void TearDown() override {
        GameEvent::RemoveListener(ICommUI_Event::ShowTipTitleConfirmUI(), &ear, &ConfirmEar::OnShow);
        PlayerDataHooks::Reset();
        // The sprite loader installed here reads through the client's resource facade.
        WukGame::UISpriteHelper::Reset();
        GameEvent::ResetForTests();
        // The dialog's texts were read without the client's tables: the next test reads them again.
        ReadTextsAgainForTests();
        EngineFixture::TearDown();
    }
    ConfirmEar ear;
};

// A price asks the shared confirm dialog before anything is spent; its confirm button spends.
TEST_F(CommonUiWiringTest, SpendingAsksTheConfirmDialog) {
    CommonUiWiring::Install();
    PlayerData player;
    std::vector<std::string> calls;
    player.ShowConfirmUICostCurrency(3, 20, [&] { calls.push_back("spend"); }, [&] { calls.push_back("close"); });
    ASSERT_EQ(ear.asked.size(), 1u);
    EXPECT_EQ(calls, std::vector<std::string>{"close"});
    const auto& param = ear.asked[0];
    ASSERT_TRUE(param->m_arrBtnAction[1]);
    EXPECT_FALSE(param->m_arrBtnAction[0]);
    param->m_arrBtnAction[1]();
    EXPECT_EQ(calls, (std::vector<std::string>{"close", "spend"}));
    // Nothing to pay: no question.
    player.ShowConfirmUICostCurrency(3, 0, [&] { calls.push_back("free"); }, nullptr);
    EXPECT_EQ(ear.asked.size(), 1u);
    EXPECT_EQ(calls.back(), "free");
}

}  // namespace
}  // namespace KyvGame
