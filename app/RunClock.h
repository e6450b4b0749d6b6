#pragma once

namespace KyvGame {

// The headless run's clock: the seconds its frames stand for at the frame rates set (a frame at 45 per
// second counts 1/45 s, however long it took). The run's steps time their waits on it instead of the
// real clock, so the same run does the same thing at the same frame on a slow machine as on a fast one.
class RunClock {
public:
    // The frames since the last reading count at the rate set now: the steps read it every frame.
    static double Seconds();
    // While on, the client's server time stands at the second of the server's last sync, as the clock
    // of a server held at one second does: a countdown then reads the same in two runs however many
    // frames the answers took. Off gives the real clock back.
    static void HoldServerTime(bool on);
};

}  // namespace KyvGame
