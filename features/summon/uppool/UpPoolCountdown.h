#pragma once

// The countdown of the rate-up event pages: the time left of an activity on a text, rewritten by a
// named one-second loop timer that the owning page destroys with itself. Seconds left are read again
// from the server clock at each tick, so the text stays right after the app was in the background.

#include <cstdint>
#include <optional>
#include <string>

#include "core/app/GameTimer.h"
#include "engine/ui/Text.h"

namespace KyvGame {

class UpPoolCountdown {
public:
    static constexpr int32_t kTextLeft = 20010110;
    static constexpr int32_t kTextOver = 20310002;
    static constexpr int32_t kTextDates = 20010112;

    // The activity's open and end dates (month and day, server time zone); none without its open entry.
    static std::optional<std::string> DateRange(int32_t activityType);

    UpPoolCountdown() = default;
    UpPoolCountdown(const UpPoolCountdown&) = delete;
    UpPoolCountdown& operator=(const UpPoolCountdown&) = delete;
    ~UpPoolCountdown() { StopTimer(); }

    // SetTimeText: the end of the activity's open entry; without one nothing is shown or started.
    void Start(Engine::Text* text, int32_t activityType, const std::string& timerName);
    void StopTimer();
    void UpdateTime();
    float RecoverTime() const { return m_recoverTime; }
    bool Running() const { return !GameTimer::IsNull(m_gameTimer); }

private:
    void StartTimer();
    void Show();

    Engine::Ref<Engine::Text> m_text;
    std::string m_timerName;
    int64_t m_endTime = 0;
    float m_recoverTime = 0;
    bool m_inited = false;
    GameTimerHandle m_gameTimer;
};

}  // namespace KyvGame
