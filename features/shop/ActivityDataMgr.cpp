/*
 * Keeps the list of operational activities the server last sent and answers whether a type is
 * open, open including its delay, or past its end. OnActivityOpenConfig rebuilds the list and then
 * raises an event; the queries scan it in server order and, where they need the time, use the
 * server clock. Entry pointers they return belong to the list, so they must not be kept across a
 * notification or a logout.
 */
#include "features/shop/ActivityDataMgr.h"

#include <algorithm>

#include "core/events/GameEvent.h"
#include "core/events/schema/UIEventsAToH.h"
#include "core/util/TimeUtil.h"
#include "core/util/WukUtil.h"
#include "protocol/package/CSPkg.h"
#include "protocol/schema/catalogue.h"

namespace KyvGame {

void ActivityDataMgr::OnActivityOpenConfig(CSMsgResult result, const net::CSPkg* pkg) {
    // A failed or empty message returns before the clear, so the previous table stays in force.
    if (WukUtil::CheckHaveError(result, pkg, "CSNotifyActivityOpenConfig")) return;
    const net::CSNotifyActivityOpenConfig* msg = pkg->Body ? pkg->Body->NotifyActivityOpenConfig() : nullptr;
    if (msg == nullptr) return;
    m_listOpenActivityList.clear();
    // The count is held between 0 and the array's size: -3 copies nothing, and 50 with an array of
    // 40 copies 40.
    const size_t count = std::min<size_t>(static_cast<size_t>(std::max<int64_t>(msg->ActivityCount, 0)), msg->ActivityList.size());
    for (size_t i = 0; i < count; ++i) {
        auto entry = std::make_unique<net::CSActivityOpenEntry>();
        msg->ActivityList[i].CopyTo(*entry);
        m_listOpenActivityList.push_back(std::move(entry));
    }
    // Raised after the table is complete, so a listener that queries at once sees the new entries.
    // An empty table raises it too.
    if (auto* ui = GameEvent::Get<ICommUI>()) ui->OnActivityOpenChg();
}

bool ActivityDataMgr::IsOpenAt(const net::CSActivityOpenEntry& entry, int64_t now, bool withDelay) {
    if (entry.OpenTime == 0) return true;
    // Both ends are inclusive. With OpenTime 100, EndTime 200 and DelayTime 50, second 200 is
    // open, 201 is open only with the delay, and 251 is closed either way.
    const int64_t end = static_cast<int64_t>(entry.EndTime) + (withDelay ? static_cast<int64_t>(entry.DelayTime) : 0);
    return static_cast<int64_t>(entry.OpenTime) <= now && now <= end;
}

const net::CSActivityOpenEntry* ActivityDataMgr::FirstOfType(int32_t activityType) const {
    for (const auto& entry : m_listOpenActivityList)
        if (entry->ActivityType == activityType) return entry.get();
    return nullptr;
}

bool ActivityDataMgr::IsActivtyOpen(int32_t activityType) const {
    const net::CSActivityOpenEntry* entry = FirstOfType(activityType);
    return entry != nullptr && IsOpenAt(*entry, TimeUtil::GetServerSeconds(), false);
}

bool ActivityDataMgr::IsActivtyOpenAndDelay(int32_t activityType) const {
    const net::CSActivityOpenEntry* entry = FirstOfType(activityType);
    return entry != nullptr && IsOpenAt(*entry, TimeUtil::GetServerSeconds(), true);
}

const net::CSActivityOpenEntry* ActivityDataMgr::GetActivityEntry(int32_t activityType) const {
    const int64_t now = TimeUtil::GetServerSeconds();
    // If the first entry of a type is closed and the second open, this returns the second while
    // IsActivtyOpen says false.
    for (const auto& entry : m_listOpenActivityList)
        if (entry->ActivityType == activityType && IsOpenAt(*entry, now, false)) return entry.get();
    return nullptr;
}

const net::CSActivityOpenEntry* ActivityDataMgr::GetDelayActivityEntry(int32_t activityType) const {
    const int64_t now = TimeUtil::GetServerSeconds();
    // The end is strict here: an entry ending at 200 still counts as running at 200 and matches
    // from 201.
    for (const auto& entry : m_listOpenActivityList)
        if (entry->ActivityType == activityType && static_cast<int64_t>(entry->EndTime) < now && entry->DelayTime != 0)
            return entry.get();
    return nullptr;
}

bool ActivityDataMgr::IsActivityDelayDisappear(int32_t activityType) const {
    return GetDelayActivityEntry(activityType) != nullptr;
}

}  // namespace KyvGame
