/*
 * Computes the seconds an activity has left and writes them to a label as a countdown.
 */
#include "features/welfare/core/WelfareCountdown.h"

#include "core/text/TextConfigMgr.h"
#include "core/util/TimeUtil.h"
#include "features/shop/ActivityDataMgr.h"
#include "features/shop/ShopUtil.h"
#include "protocol/schema/Shop.h"

namespace KyvGame::WelfareCountdown {

std::optional<uint32_t> SecondsLeft(int32_t activityType, bool needEndTime) {
    const net::CSActivityOpenEntry* entry = ActivityDataMgr::Instance().GetActivityEntry(activityType);
    // No value means there is no countdown at all, while 0 means it has run out.
    if (entry == nullptr || (needEndTime && entry->EndTime == 0)) return std::nullopt;
    const int64_t left = static_cast<int64_t>(entry->EndTime) - TimeUtil::GetServerSeconds();
    // End 1000 at server time 940 gives 60; at 1005 it gives 0.
    return left > 0 ? static_cast<uint32_t>(left) : 0;
}

void Write(Engine::Text* text, uint32_t& left) {
    TextConfigMgr& t = TextConfigMgr::Instance();
    if (left == 0) return ShopUi::SetText(text, t.GetText(kTimeOver));
    ShopUi::SetText(text, t.GetText(kTimeLeft, TimeUtil::GetFormatTime(left, FormatTimeType::DayHourMinType, " : ")));
    // Lowers the caller's counter after showing it; the zero check above prevents wrapping.
    --left;
}

}  // namespace KyvGame::WelfareCountdown
