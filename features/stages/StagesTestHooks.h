#pragma once

// The stages tests' shared set-up: the level tables behind the player's chapter records, as app/ wires
// them (a role made after this has a record for every level), and the server's notices handed to the
// client as the connection would.

#include <cstdint>
#include <memory>
#include <vector>

#include "battle_client/session/LevelCfgMgr.h"
#include "features/stages/StagesModules.h"
#include "net/game/GameClient.h"
#include "protocol/package/CSPkg.h"
#include "protocol/schema/Constants.h"
#include "protocol/schema/catalogue.h"
#include "session/datacenter/DataCenterRegistry.h"
#include "session/datacenter/DataCenterSys.h"
#include "session/player/PlayerData.h"
#include "session/player/PlayerDataHooks.h"

namespace KyvGame::StagesTest {

inline void InstallLevelRecordHooks() {
    PlayerDataHooks::GetDiffcultAllLevelCfgs = [](int32_t difficult) { return LevelCfgMgr::Instance().GetDiffcultAllLevelCfgs(difficult); };
    PlayerDataHooks::GetChapterType = [](int32_t levelId) { return LevelCfgMgr::Instance().GetChapterType(static_cast<uint32_t>(levelId)); };
    PlayerDataHooks::GetDiffcultAllChapterCfgs = [](int32_t difficult, int32_t chapterType) {
        return LevelCfgMgr::Instance().GetDiffcultAllChapterCfgs(difficult, chapterType);
    };
}

// A data centre over the stage modules, started, with a role of this id current.
struct StagesCentre {
    explicit StagesCentre(uint64_t roleId) : centre((StagesModules::Register(registry), registry)) {
        started = centre.OnInit();
        auto role = std::make_unique<PlayerData>();
        role->roleid = roleId;
        centre.SetCurPlayerData(std::move(role));
    }
    DataCenterRegistry registry;
    DataCenterSys centre;
    bool started = false;
};

inline std::unique_ptr<net::CSPkg> NoticePkg(int32_t cmd) {
    auto pkg = std::make_unique<net::CSPkg>();
    pkg->create(cmd);
    return pkg;
}

inline void Deliver(const net::CSPkg& pkg) { GameClient::Instance().Dispatcher().NotifyMsg(pkg); }

// One entry of the server's challenge-activity list.
struct ChallengeActivityRow {
    int32_t id = 0, group = 0, funcType = 0, free = 0, buyMax = 0;
    uint8_t open = 1;
};

inline void DeliverChallengeActivities(const std::vector<ChallengeActivityRow>& list) {
    auto pkg = NoticePkg(net::netMacros::CS_CMD_NOTIFY_CHALLENGE_ACTIVITY_CFG);
    net::CSNotifyChallengeActivityCfg& n = *pkg->Body->NotifyChallengeActivityCfg();
    n.CfgCount = static_cast<int32_t>(list.size());
    for (size_t i = 0; i < list.size(); ++i) {
        n.CfgList[i].ChallengeID = list[i].id;
        n.CfgList[i].GroupID = list[i].group;
        n.CfgList[i].SysOpenID = list[i].funcType;
        n.CfgList[i].FreeChallengeNum = list[i].free;
        n.CfgList[i].BuyMaxNum = list[i].buyMax;
        n.CfgList[i].IsOpen = list[i].open;
    }
    Deliver(*pkg);
}

}  // namespace KyvGame::StagesTest
