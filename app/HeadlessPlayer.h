#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "core/app/GameTimer.h"

namespace KyvGame {

class AuthAccountObject;

// Plays the login screens of a client that has no one in front of it: fills the account form with a
// given account, consents, presses start once the directory is in, commits the role name offered and
// answers the disconnect dialog with its reconnect button. It presses the screens' own controls, so the
// road it takes is the player's.
class HeadlessPlayer {
public:
    static constexpr float kLookInterval = 0.02f;
    // A press is repeated at most this often (seconds of frames, RunClock) while its screen stays.
    static constexpr float kRepeatAfter = 3.0f;
    // Presses of one control that get nowhere before the player gives up.
    static constexpr int kMaxTries = 3;
    // After the tour the player looks at the main screen this long (seconds of frames, RunClock)
    // before its actions: the run's idle frames.
    static constexpr double kRestAfterTour = 3.0;
    // Called once when the player gives up, with the reason (the run then ends as failed, saying it);
    // without it the player logs "player: <reason>" itself.
    static inline std::function<void(const std::string& reason)> onGiveUp;

    struct Account {
        std::string uuid;
        std::string passwd;
    };

    // An account file holds two short texts; anything larger is not one.
    static constexpr uint64_t kMaxAccountFileBytes = 64 << 10;
    // Reads {"uuid", "passwd"} from a regular JSON file of at most kMaxAccountFileBytes; false with a
    // message.
    static bool ReadAccount(const std::string& path, Account& account, std::string& error);

    // The account file's account becomes the saved login before the login screens read it: the account
    // played is the one given, whatever login an earlier run of the folder saved.
    static void SaveLogin(const Account& account);
    // The run's failure when the login service answered the login with a refusal (the tip it showed),
    // empty for an accepted login or none yet.
    static std::string Refusal(const AuthAccountObject* answer, const std::string& tip);

    // Starts looking at the screens every kLookInterval seconds (unscaled) and pressing.
    static void Start(Account account);
    static void Stop();
    static bool Running();
    // The player rests on the main screen after its tour.
    static bool Resting();
    // A tip the screens showed; the last one goes into the reason of giving up.
    static void NoteTip(const std::string& text);

    // One look at the screens (the timer's step).
    static void Step();

private:
    static bool InGameStep();
};

}  // namespace KyvGame
