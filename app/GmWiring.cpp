#include "app/GmWiring.h"

#include <memory>
#include <string>
#include <vector>

#include "battle_client/session/BattleClientHooks.h"
#include "battle_client/session/BattleSys.h"
#include "core/app/LogicSysRegistry.h"
#include "core/services/CoreHooks.h"
#include "features/battle/BattleScreensHooks.h"
#include "features/gm/BattleGmUI.h"
#include "features/gm/ClientGm.h"
#include "features/gm/DebugSys.h"
#include "features/gm/DebugTools.h"
#include "features/gm/GMPanel.h"
#include "features/gm/GmCmdHandle.h"
#include "features/gm/SkillEditorPreview.h"
#include "features/stages/BattleBinMgr.h"
#include "session/datacenter/DataCenterRegistry.h"
#include "session/player/GmCommand.h"
#include "ui/framework/UIManager.h"
#include "ui/framework/UISys.h"

namespace KyvGame {

void GmWiring::Install(LogicSysRegistry& systems) {
    if (!systems.Contains("DebugSys")) systems.Register("DebugSys", []() -> ILogicSys& { return DebugSys::Instance(); });
    // Run only in skill-editor mode, as the last system.
    if (!systems.Contains(LogicSysRegistry::kSkillEditorSystem))
        systems.Register(LogicSysRegistry::kSkillEditorSystem, []() -> ILogicSys& { return SkillEditorCameraMgr::Instance(); });
    UIManager::OpenSkillEditorTouchPanel = [](UIManager& ui) { ui.ShowWindowAsync<SkillEditorTouchCtrlUI>(nullptr, false, false); };
    DataCenterRegistry& registry = DataCenterRegistry::Global();
    if (registry.InitStep("ClientGm") == nullptr) {
        registry.RegisterInitStep("ClientGm", [] {
            ClientGm::Instance().Init();
            // The battle check tool's query starts from the console; a build without the command
            // table (the platform SDK's) gets no word either.
            if (ClientGm::Instance().HasCmd("gc"))
                ClientGm::Instance().RegGmCmd(GmWiring::kCheckBattleBinWord, [](const std::vector<std::string>&) {
                    BattleBinMgr::Instance().OnStartCheckBattleBin();
                });
        });
    }
    UIControllerRegistry& controllers = UIControllerRegistry::Global();
    if (!controllers.Contains("InputUIController"))
        controllers.Register("InputUIController", [] { return std::make_unique<InputUIController>(); });
    GmCommand::handleClientGm = [](const std::string& line) { ClientGm::Instance().HandleClientGM(line); };
    // The console's batch of hero placements reaches the battle as GM commands.
    BattleSys::HandleClientGM = [](const std::string& command) { ClientGm::Instance().HandleClientGM(command); };
    CoreHooks::DebugNotchScreen = [] { return ClientGm::Instance().debugNotchScreen; };
    CoreHooks::DebugWXScreen = [] { return ClientGm::Instance().debugWXScreen; };
    // The battle's GM texts go to the console's result box while it is open.
    BattleClientHooks::SaveBattleRecord = [] { return ClientGm::Instance().SaveBattleRecord; };
    BattleClientHooks::ShowGmText = [](const std::string& text) { GmCmdHandle::ShowRawText(text); };
    BattleScreensHooks::CreateBattleGmUI = [](UIWindowBase& host, Engine::Transform* parent) -> UIWindowWidget* {
        return host.CreateWidgetByType<BattleGmUI>(parent, true);
    };
}

void GmWiring::UseDevelopmentNotice(const std::string& base) {
    // The notice script sits at "/notice" of the services' origin, as the rebased platform info has it.
    std::string origin = base;
    if (const size_t scheme = origin.find("://"); scheme != std::string::npos)
        if (const size_t slash = origin.find('/', scheme + 3); slash != std::string::npos) origin.resize(slash);
    GmDevNotice::NoticeUrl = origin.empty() ? std::string() : origin + "/notice";
}

}  // namespace KyvGame
