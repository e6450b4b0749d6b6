#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace KyvGame {

// The fights the headless player starts after its actions: each challenge mode the role can enter,
// opened from the main screen's play modes, reached through its windows and fought through the HUD
// (a start that asks first is answered with its fight button), and the sweep of a passed resource
// level, whose answer is its reward window ("fight: <what> done").
// The stand-in replays every fight's record before it answers: a result window is the sign the replay
// matched, a fight left without one was refused. Each is played to its end and logs "fight: <what>
// won|lost|given up (...)" (given up with the reason the player had), the stage "fights: N won, N lost,
// N given up, N checked by replay, N refused".
class FightsRun {
public:
    // Seconds of frames (RunClock) a window may take to open, a battle to start and a fight to end:
    // a level's own time limit (at most 300 s in the sample levels), which the player does not play
    // past, and a minute for its end, its answer and its result.
    static constexpr float kOpenSeconds = 5.0f;
    static constexpr float kFightSeconds = 360.0f;

    // One look; false while the main screen is not up and once every fight ran. A running battle is
    // left to the battle's player; this only watches it.
    static bool Step();
    static void Reset();
    // The last tip shown, named when a sweep brings no rewards.
    static void NoteTip(const std::string& text);

    // A level of a resource tab as the role stands with it.
    struct LevelMark {
        bool passed = false;
        bool unlocked = false;
    };
    // Why a resource tab shows no start, as its levels tell: a sweep before any level was passed, a
    // fight when each level is passed or locked; empty when they do not tell.
    static std::string ResStartHidden(const std::vector<LevelMark>& levels, bool sweep);
    // A skip's reason for a start the window hides: "its start in W is hidden: why", or "..., reason
    // unknown" without one.
    static std::string HiddenStart(std::string_view window, const std::string& reason);

    // How a fight ended as the run says it: "won", "lost", or "given up" when the player ended it.
    static const char* Outcome(bool won, bool gaveUp);
    // "2 won, 1 lost, 0 given up, 3 checked by replay, 0 refused".
    struct Tally {
        int won = 0, lost = 0, givenUp = 0, checked = 0, refused = 0;
    };
    static std::string Summary(const Tally& tally);
};

}  // namespace KyvGame
