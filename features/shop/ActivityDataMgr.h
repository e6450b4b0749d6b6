#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "core/app/Singleton.h"
#include "core/util/CSMsgResult.h"
#include "protocol/schema/ActivityConsumeTurntable.h"

namespace net {
class CSPkg;
}

namespace KyvGame {

// The server's table of operational activities (4702) and the open test every feature gate asks.
// Every notification replaces the whole table; times are compared with the server clock in 64 bits.
class ActivityDataMgr : public Singleton<ActivityDataMgr> {
public:
    // The data centre forwards 4702 here.
    void OnActivityOpenConfig(CSMsgResult result, const net::CSPkg* pkg);
    void OnRoleLogout() { m_listOpenActivityList.clear(); }

    // The first entry of the type decides; a later entry of the same type is not looked at.
    bool IsActivtyOpen(int32_t activityType) const;
    // As IsActivtyOpen, with the window ending at EndTime + DelayTime.
    bool IsActivtyOpenAndDelay(int32_t activityType) const;
    // The first entry of the type that is open now, skipping closed ones; null when none is.
    const net::CSActivityOpenEntry* GetActivityEntry(int32_t activityType) const;
    // Some entry of the type has ended and has a delay, however long ago it ended.
    bool IsActivityDelayDisappear(int32_t activityType) const;
    const net::CSActivityOpenEntry* GetDelayActivityEntry(int32_t activityType) const;

    const std::vector<std::unique_ptr<net::CSActivityOpenEntry>>& List() const { return m_listOpenActivityList; }

    // The open test of one entry at `now` (server seconds); OpenTime 0 is always open.
    static bool IsOpenAt(const net::CSActivityOpenEntry& entry, int64_t now, bool withDelay);

private:
    const net::CSActivityOpenEntry* FirstOfType(int32_t activityType) const;

    std::vector<std::unique_ptr<net::CSActivityOpenEntry>> m_listOpenActivityList;
};

}  // namespace KyvGame
