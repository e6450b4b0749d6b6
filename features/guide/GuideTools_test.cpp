#include "features/guide/GuideTools.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/testing/EngineFixture.h"
#include "engine/testing/UiHarness.h"
#include "features/guide/GameNotice.h"

namespace KyvGame {
namespace {

using Engine::Testing::CreateCanvas;
using Engine::Testing::CreateUiObject;

class GuideToolsTest : public Engine::Testing::EngineFixture {};

TEST_F(GuideToolsTest, TheActiveLookUpSkipsHiddenStepsAndTakesTheFirstActiveMatch) {
    Engine::SceneObject* root = CreateCanvas("Root");
    Engine::SceneObject* panel = CreateUiObject("Panel", root);
    Engine::SceneObject* hiddenTwin = CreateUiObject("Button", panel);
    Engine::SceneObject* button = CreateUiObject("Button", panel);
    hiddenTwin->SetActive(false);
    Engine::SceneObject* hiddenParent = CreateUiObject("Hidden", root);
    CreateUiObject("Inner", hiddenParent);
    hiddenParent->SetActive(false);
    struct Case {
        const char* path;
        Engine::SceneObject* found;
    };
    const std::vector<Case> cases = {
        {"Panel/Button", button},
        {"Panel", panel},
        {"Hidden/Inner", nullptr},
        {"Panel/Missing", nullptr},
        {"", nullptr},
        {"Panel/", nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        Engine::Transform* t = GuideTools::FindActiveChild(root->transform(), c.path);
        EXPECT_EQ(t ? t->sceneObject() : nullptr, c.found);
    }
}

TEST_F(GuideToolsTest, AnchorCodesPickTheNinePointsAndOthersTheWorldPosition) {
    Engine::SceneObject* root = CreateCanvas("Root");
    Engine::SceneObject* box = CreateUiObject("Box", root, {200, 100}, {0, 0});
    auto* rt = Engine::RectTransform::Of(box->transform());
    ASSERT_NE(rt, nullptr);
    const Engine::Vector3 centre = rt->position();
    const Engine::Vector3 scale = rt->lossyScale();
    struct Case {
        int code;
        float dx;
        float dy;
    };
    const std::vector<Case> cases = {
        {0, -100, 50}, {1, 0, 50}, {2, 100, 50}, {3, -100, 0}, {4, 0, 0},
        {5, 100, 0},   {6, -100, -50}, {7, 0, -50}, {8, 100, -50}, {9, 0, 0}, {-1, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        const Engine::Vector3 p = GuideTools::GetRTAnchorPos(rt, c.code);
        EXPECT_NEAR(p.x, centre.x + c.dx * scale.x, 1e-3);
        EXPECT_NEAR(p.y, centre.y + c.dy * scale.y, 1e-3);
        EXPECT_NEAR(p.z, centre.z, 1e-6);
    }
}

// A tip not yet made plays nothing, so every broadcast waits: a flood keeps the newest.
TEST_F(GuideToolsTest, ABroadcastFloodWaitsInABoundedQueue) {
    auto tip = std::make_unique<GameWorldTip>();
    for (int i = 0; i < 2000; ++i) {
        auto msg = std::make_shared<net::CSBroadcastNotifyRes>();
        msg->Msg = "broadcast " + std::to_string(i);
        tip->AddMessage(msg);
        ASSERT_LE(tip->Queued(), GameWorldTip::kMaxQueuedMessages);
    }
    EXPECT_EQ(tip->Queued(), GameWorldTip::kMaxQueuedMessages);
    EXPECT_FALSE(tip->Scrolling());
}

TEST(GameWorldTipTextTest, ParametersFillTheFormatAndAMissingOneStaysAsWritten) {
    struct Case {
        const char* name;
        const char* format;
        std::vector<std::string> params;
        std::string shown;
    };
    const std::vector<Case> cases = {
        {"no parameters keeps the braces", "{0}获得了{1}", {}, "{0}获得了{1}"},
        {"both parameters", "{0}获得了{1}", {"甲", "神剑"}, "甲获得了神剑"},
        {"a missing parameter stays", "{0}获得了{1}", {"甲"}, "甲获得了{1}"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        net::CSBroadcastNotifyRes msg;
        msg.Msg = c.format;
        msg.FormatMsg.ParamCnt = static_cast<decltype(msg.FormatMsg.ParamCnt)>(c.params.size());
        for (size_t i = 0; i < c.params.size(); ++i) msg.FormatMsg.Params[i] = c.params[i];
        EXPECT_EQ(GameWorldTip::MessageText(msg), c.shown);
    }
}

}  // namespace
}  // namespace KyvGame
