/*
 * Checks which device and layer answers are kept and which are asked anew, by exchanging the
 * engine's device profile between two questions.
 */
#include "core/app/GameRuntime.h"

#include <gtest/gtest.h>

#include "engine/Application.h"
#include "engine/testing/EngineFixture.h"

namespace KyvGame {
namespace {

class GameRuntimeTest : public Engine::Testing::EngineFixture {};

TEST_F(GameRuntimeTest, DeviceAndLayerAnswersAreTakenOnce) {
    Engine::DeviceProfile device;
    device.graphicsShaderLevel = 50;
    device.supportedRenderTargetCount = 4;
    device.supportsInstancing = true;
    // The capable device has to be in place before the first IsSupportMRT call of the process,
    // because that answer stays.
    Engine::SystemInfo::SetDevice(device);
    EXPECT_TRUE(GameSystemInfo::IsSupportMRT());
    // Level 20 is below the required 30, so a fresh query would return false.
    device.graphicsShaderLevel = 20;
    device.supportsImageEffects = false;
    Engine::SystemInfo::SetDevice(device);
    EXPECT_TRUE(GameSystemInfo::IsSupportMRT()) << "cached";
    EXPECT_FALSE(GameSystemInfo::IsSupportBlur()) << "asked each time";

    EXPECT_EQ(GameLayer::DefaultLayer(), 0);
    EXPECT_EQ(GameLayer::EffectLayer(), Engine::LayerMask::NameToLayer("Effect"));
    EXPECT_EQ(GameLayer::ActorAtkLayer(), Engine::LayerMask::NameToLayer("Actor_Atk"));
    EXPECT_EQ(GameLayer::UIActorLayer(), Engine::LayerMask::NameToLayer("UI_Actor"));
}

}  // namespace
}  // namespace KyvGame
