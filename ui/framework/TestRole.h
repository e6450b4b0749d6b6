#pragma once

// The role a UI test plays: the current player data as a login leaves it, and what a logout clears of
// it in the client; the server clock, the tips and the reward popups as the feature fixtures and the
// loopback client set them up. Test code only.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "config/mgr/ConfigHooks.h"
#include "core/app/CoreClock.h"
#include "core/events/EventOwner.h"
#include "core/events/GameEvent.h"
#include "core/events/schema/UIEventsAToH.h"
#include "core/services/CoreHooks.h"
#include "core/util/RedNoteMgr.h"
#include "core/util/TimeUtil.h"
#include "protocol/schema/Result.h"
#include "session/datacenter/DataCenterSys.h"
#include "session/player/PlayerData.h"
#include "session/save/ClientSaveData.h"
#include "ui/framework/UIManager.h"
#include "ui/framework/UISys.h"

namespace KyvGame::UiTest {

// A role of the test's as the current player; the data centre owns it.
inline PlayerData& EnterTestRole(uint64_t roleId, const std::string& name = "Tester") {
    auto player = std::make_unique<PlayerData>();
    player->roleid = roleId;
    player->roleName = name;
    PlayerData& role = *player;
    DataCenterSys::Instance().SetCurPlayerData(std::move(player));
    return role;
}

// The role gone as its logout leaves the client: the windows, the player data, its saved data and red
// dots, the config and tip hooks and the server clock.
inline void LeaveTestRole() {
    UISys::Instance().ResetForTests();
    DataCenterSys::Instance().SetCurPlayerData(nullptr);
    ClientSaveData::Instance().Clear();
    RedNoteMgr::Instance().OnRoleLogout();
    ConfigHooks::ResetAll();
    CoreHooks::ShowTipMsg = nullptr;
    TimeUtil::ServerTime = 0;
    TimeUtil::lastUpdateSeverTime = 0;
}

// The server clock reads `now` at the current real time and runs on with it.
inline void SetServerNow(int64_t now) {
    TimeUtil::ServerTime = now;
    TimeUtil::lastUpdateSeverTime = CoreClock::RealtimeSinceStartup();
}

// Tips go to the window system's tip window, as the client routes them.
inline void RouteTipsToWindows() {
    CoreHooks::ShowTipMsg = [](const std::string& text) {
        if (UIManager* mgr = UISys::Mgr()) mgr->ShowTipMsg(text);
    };
}

// From now on each reward popup raised is kept in `into`, its items' counts, while `owner` lives.
inline void RecordRewardCounts(const EventOwner* owner, std::vector<std::vector<uint32_t>>& into) {
    GameEvent::AddListener(ICommUI_Event::ShowGetRewardUI(),
                           EventListener::Callable(owner, [&into](const std::shared_ptr<net::CSBootyAwardList>& list, bool, bool, bool) {
                               std::vector<uint32_t> counts;
                               if (list)
                                   for (int32_t i = 0; i < list->AwardItemCnt; ++i)
                                       counts.push_back(static_cast<uint32_t>(list->AwardItem[static_cast<size_t>(i)].AwardItemCnt));
                               into.push_back(std::move(counts));
                           }));
}

}  // namespace KyvGame::UiTest
