// The table seams apart from the rest of the composition root: the config tables' names must not meet
// the foundation's own table-head type in one unit.
#include "app/ClientApp.h"

#include <cstdint>

#include "battle_client/driver/BattleCoreSys.h"
#include "config/ConfigTextTable.h"
#include "config/ResBinResourceLoader.h"
#include "config/ResBinUtil.h"
#include "config/mgr/ParamConfigMgr.h"
#include "core/services/CoreHooks.h"
#include "core/text/TextConfigMgr.h"
#include "core/util/TimeUtil.h"
#include "startup/resource/ResBinFacadeResources.h"

namespace KyvGame {

void ClientApp::InstallTableReaders() {
    // Through the resource facade: from the bundles once the start-up has opened them.
    static WukGame::ResBinFacadeResources resources;
    static ResBinResourceLoader loader(resources);
    // The battle's tables and skill display documents come the same way.
    BattleCoreSys::SetResources(&resources);
    ResBinUtil::SetLoader(&loader);
    TextConfigMgr::SetTableReader(ConfigTextTableReader());
    CoreHooks::GetText = [](int32_t textId) { return TextConfigMgr::Instance().GetText(textId); };
    // The clock's tuning values (the feedback cool-down) from the parameter table.
    TimeUtil::SetIntParamSource([](int32_t paramId) { return ParamConfigMgr::Instance().GetIntParam(paramId); });
}

}  // namespace KyvGame
