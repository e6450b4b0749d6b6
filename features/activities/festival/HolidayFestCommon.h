#pragma once

// What the festival pages share: the countdown of their time text, the festival's art set on a
// control, and the look of a claim button.

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "core/app/GameTimer.h"
#include "core/util/TimeUtil.h"
#include "engine/ui/Image.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"

namespace net {
class CSBootyAwardList;
}

namespace KyvGame {

class HolidayActDataMgr;
class RewardItem;
class UIWindowBase;

HolidayActDataMgr& FestMgr();
// The entries of an award list that may be read.
size_t FestAwardCount(const net::CSBootyAwardList& list);
// One reward icon per entry of the list under `parent`, from the template.
void FestFillRewards(UIWindowBase& owner, std::vector<RewardItem*>& items, const net::CSBootyAwardList& list, Engine::Transform* parent,
                     Engine::SceneObject* tmpl);

namespace FestText {
inline constexpr int32_t kEnded = 20310002;
inline constexpr int32_t kTimeLeft = 20900001;
inline constexpr int32_t kTodayLeft = 21042586;
inline constexpr int32_t kCanClaim = 20480005;
inline constexpr int32_t kCannotClaim = 21041400;
}  // namespace FestText

// A one-second countdown on a text. The seconds left are read again at every tick, so the text
// neither drifts nor freezes with the time scale; at zero it shows the ended text and stops.
class FestCountdown {
public:
    using SecondsLeft = std::function<int64_t()>;

    // Takes the seconds left once and shows them; a second passes on each tick. Without a source
    // the text stays as it is.
    void Start(Engine::Text* text, SecondsLeft secondsLeft, int32_t textId, FormatTimeType format, std::string_view timerName);
    void Stop() { m_timer.Reset(); }
    bool Running() const { return !m_timer.IsNull(); }
    const GameTimerHandle& Timer() const { return m_timer.Get(); }
    int64_t SecondsLeftNow() const { return m_left; }
    // One second passes now (the timer's tick).
    void Tick();

private:
    void Show();
    void ShowEnded();

    Engine::Ref<Engine::Text> m_text;
    int64_t m_left = 0;
    int32_t m_textId = 0;
    FormatTimeType m_format = FormatTimeType::ChineseDayHourMinSecType;
    ScopedGameTimer m_timer;
};

// Seconds until the open activity of a type ends; null when it is not open.
FestCountdown::SecondsLeft FestActivityLeft(int32_t activityType);
// Seconds until the server's next midnight.
int64_t FestTodayLeft();

// Sets a festival sprite; an empty name keeps the template's.
void FestSprite(Engine::Image* image, const std::string& name, bool nativeSize = false);
// The title mask, ropes and background of a festival row.
void FestRowStyle(Engine::Image* titleMask, Engine::Image* ropeLeft, Engine::Image* ropeRight, Engine::Image* bg);
// A claim button: its text and colour, grey when it cannot be claimed.
void FestClaimLook(Engine::Button* button, Engine::Text* text, bool canClaim);
// A button greyed through its image and the grey button format.
void FestGrey(Engine::Button* button, bool grey);

}  // namespace KyvGame
