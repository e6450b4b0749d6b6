#include <memory>

#include "core/app/BLogger.h"
#include "core/app/DLogger.h"
#include "core/app/LogHandlers.h"

int main() {
    // The framework logger first, then the game's, as the start-up scene and the game logic do.
    WukGame::BLogger::SetLogHandler(std::make_unique<WukGame::EngineLogHandler>());
    WukGame::BLogger::SetLevel(31);
    KyvGame::DLogger::SetEditorMode(false);
    KyvGame::DLogger::SetLevel(20);
    WukGame::BLogger::SetLevel(20);
    KyvGame::DLogger::SetLogHandler(std::make_unique<KyvGame::GameLogHandler>());

    KyvGame::DLogger::Log(KyvGame::DLogLevel::INFO, "gameclient started");
    return 0;
}
