#pragma once

// What the server-open ranking tests share: the event's data and the ranking cache emptied as at a
// logout, and the event's windows once they are shown.

#include "features/social/ranking/PlayerRankData.h"
#include "features/welfare/events/OpenRankDataMgr.h"
#include "ui/framework/UIManager.h"
#include "ui/framework/UISys.h"

namespace KyvGame::OpenRankTest {

inline void ClearRankings() {
    OpenRankDataMgr::Instance().OnRoleLogout();
    PlayerRankDataMgr::Instance().ClearALLRank();
}

// The window of type T once created; null while it loads or without one.
template <class T>
T* Shown() {
    T* w = UISys::Mgr() ? UISys::Mgr()->GetWindow<T>() : nullptr;
    return w && w->IsCreated() ? w : nullptr;
}

}  // namespace KyvGame::OpenRankTest
