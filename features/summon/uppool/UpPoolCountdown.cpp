/*
 * Writes the time left until an activity's end and keeps it current with a loop timer. Start takes
 * the end time from the open entry, shows the first value and creates the timer; each tick runs
 * UpdateTime, which works out the rest again and stops the timer at the end.
 */
#include "features/summon/uppool/UpPoolCountdown.h"

#include "core/text/TextConfigMgr.h"
#include "core/util/TimeUtil.h"
#include "features/shop/ActivityDataMgr.h"
#include "protocol/schema/ActivityConsumeTurntable.h"

namespace KyvGame {

std::optional<std::string> UpPoolCountdown::DateRange(int32_t activityType) {
    const net::CSActivityOpenEntry* entry = ActivityDataMgr::Instance().GetActivityEntry(activityType);
    if (entry == nullptr) return std::nullopt;
    const DateTime open = TimeUtil::UTCToSvrLocalDateTime(entry->OpenTime);
    const DateTime end = TimeUtil::UTCToSvrLocalDateTime(entry->EndTime);
    return TextConfigMgr::Instance().GetText(kTextDates, open.Month(), open.Day(), end.Month(), end.Day());
}

void UpPoolCountdown::Start(Engine::Text* text, int32_t activityType, const std::string& timerName) {
    m_text = text;
    m_timerName = timerName;
    const net::CSActivityOpenEntry* entry = ActivityDataMgr::Instance().GetActivityEntry(activityType);
    if (entry == nullptr) return;
    m_endTime = entry->EndTime;
    // Signed: an ended always-open entry shows the end text, not a wrapped count.
    m_recoverTime = static_cast<float>(m_endTime - static_cast<int64_t>(TimeUtil::GetServerSeconds()));
    StartTimer();
    m_inited = true;
}

// An activity that has already ended gets the end text and no timer.
void UpPoolCountdown::StartTimer() {
    if (m_recoverTime <= 0) {
        if (m_text) m_text->SetText(TextConfigMgr::Instance().GetText(kTextOver));
        return;
    }
    Show();
    // At most one timer exists: a further Start while it runs keeps it and its first name. The
    // callback holds this, so the destructor has to stop the timer.
    if (GameTimer::IsNull(m_gameTimer)) m_gameTimer = GameTimerMgr::Instance().CreateLoopTimer(m_timerName, 1.0f, [this] { UpdateTime(); });
}

void UpPoolCountdown::Show() {
    if (m_text)
        m_text->SetText(TextConfigMgr::Instance().GetText(kTextLeft, TimeUtil::GetFormatTime(m_recoverTime, FormatTimeType::DayHourMinType, " : ")));
}

void UpPoolCountdown::UpdateTime() {
    if (!m_inited) return StopTimer();
    // Read again from the server clock: a count of ticks drifts with the time scale and stops while the app sleeps.
    m_recoverTime = static_cast<float>(m_endTime - static_cast<int64_t>(TimeUtil::GetServerSeconds()));
    if (m_recoverTime <= 0) {
        // Held at zero for RecoverTime(): an end of 1000 read at 1003 gives -3, which becomes 0.
        m_recoverTime = 0;
        if (m_text) m_text->SetText(TextConfigMgr::Instance().GetText(kTextOver));
        return StopTimer();
    }
    Show();
}

void UpPoolCountdown::StopTimer() {
    if (GameTimer::IsNull(m_gameTimer)) return;
    GameTimerMgr::Instance().DestroyTimer(m_gameTimer);
    // The handle is cleared so that Running() turns false and a later Start can create a timer
    // again.
    m_gameTimer = {};
}

}  // namespace KyvGame
