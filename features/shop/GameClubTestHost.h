#pragma once

// The mini-game host of the game club tests: the stand-in host answering at once, with the club's
// scope not granted until a test grants it.

#include <memory>

#include "platform/standin/StandinMiniGameHost.h"

namespace KyvGame::ShopTest {

inline std::unique_ptr<WebGLMiniGame::StandinMiniGameHost> GameClubTestHost() {
    auto host = std::make_unique<WebGLMiniGame::StandinMiniGameHost>();
    host->answerAtOnce = true;
    host->authorizeSucc = false;
    return host;
}

}  // namespace KyvGame::ShopTest
