#pragma once

// What the server-open ranking tests share: the event's data and the ranking cache emptied as at a
// logout, and the event's windows once they are shown.

#include "features/social/ranking/PlayerRankData.h"
#include "features/welfare/core/WelfareDataMgr.h"
#include "ui/framework/UiTestUtil.h"

namespace KyvGame::OpenRankTest {

inline void ClearRankings() {
    WelfareDataMgr::Instance().OnRoleLogout();
    PlayerRankDataMgr::Instance().ClearALLRank();
}

// The window of type T once created; null while it loads or without one.
template <class T>
T* Shown() {
    return UiTest::CreatedWindow<T>();
}

}  // namespace KyvGame::OpenRankTest
