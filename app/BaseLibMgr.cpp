/*
 * Sets up services in two ways: the full set is left to ClientApp, while the tool path creates a
 * new log handler and resource service on each call.
 */
#include "app/BaseLibMgr.h"

#include <memory>

#include "app/ClientApp.h"
#include "core/app/BLogger.h"
#include "core/app/LogHandlers.h"
#include "startup/resource/DResources.h"

namespace KyvGame {

void BaseLibMgr::InitLib() { ClientApp::InstallServices(); }

void BaseLibMgr::InitLibForEditorNotRun() {
    WukGame::BLogger::SetLogHandler(std::make_unique<WukGame::EngineLogHandler>());
    WukGame::BLogger::SetLevel(31);
    WukGame::DResources::RegistImp(std::make_unique<WukGame::EditorNotRunResourcesImp>());
}

}  // namespace KyvGame
