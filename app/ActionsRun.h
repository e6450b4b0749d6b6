#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace KyvGame {

// What the headless player does after the tour: a few real actions, each started where a player
// starts it and done by pressing the windows' own controls. An action is done once the server's answer
// changed the client's data and the change stood still for kStillFrames; it logs "action: <what> done
// (<the change>)". A control that is not there, a refusal or no answer within kAnswerSeconds fails the
// run, naming the action. An action the role's data leaves nothing to do for (every mail already
// claimed) is skipped: "action: <what> skipped: <why>".
class ActionsRun {
public:
    // Seconds of frames (RunClock) an action's window may take to open, and its answer to change something.
    static constexpr float kOpenSeconds = 5.0f;
    static constexpr float kAnswerSeconds = 10.0f;
    // Frames the answered change must stand still before the action is done, and the most frames
    // waited for that after the answer.
    static constexpr int kStillFrames = 4;
    static constexpr int kMostSettleFrames = 90;

    // One look; false while the main screen is not up and once every action ran.
    static bool Step();
    static void Reset();
    // A picture run, before its tour: true while another role's world greeting (a second client's)
    // is awaited, up to a time-out, so that no picture depends on the moment it arrives.
    static bool AwaitGreeting();
    // Whether the player waited in this frame for another role (a greeting, an answer, an
    // application): such a wait lasts as long as the other client takes, not a number of frames.
    static bool AwaitsOtherRole();
    // The tips shown since the start: a tip after a press is how a refusal reaches the player.
    static void NoteTip(const std::string& text);

    // One hero of the roster as a change names it: its id, level and star.
    struct HeroMark {
        uint32_t id = 0;
        int64_t level = 0, star = 0;
        bool operator==(const HeroMark&) const = default;
    };
    // What the player's data holds, compared before and after a press.
    struct Snapshot {
        // worldChat: the lines this role said in the world chat.
        int64_t gold = -1, diamond = -1, heroes = -1, items = -1, worldChat = -1;
        // The claimed daily missions; the mails whose attachment was taken; the calendar days signed in.
        int64_t dailyClaimed = -1, mailsTaken = -1, signedDays = -1;
        // The claimed achievements; the worn equipment pieces and the sum of the equipment slots' levels.
        int64_t achievesClaimed = -1, equipWorn = -1, slotLevels = -1;
        // The worn head frame; the friends.
        int64_t headFrame = -1, friends = -1;
        // In the mini-game build: the subscription dialogs the host showed and the game club uploads
        // the game's web service answered.
        int64_t subscriptions = -1, clubUploads = -1;
        // In the mini-game build: the shares to the game centre the host took.
        int64_t shares = -1;
        // The currencies a draw grants: summon points and the paid pool's scrolls.
        int64_t summonPoints = -1, summonScrolls = -1;
        // The roster by hero number, so a change names the hero whose level or star rose (a total
        // would hide it behind a material hero that left).
        std::map<uint32_t, HeroMark> roster{};
        // The treasures the role holds; unknown without role data.
        std::optional<std::set<uint32_t>> treasures{};
    };
    // The skip reason of a friend request the server refused as already applied to (its tip is the
    // refusal's text), else empty.
    static std::string FriendRequestRefusal(const std::string& tip, const std::string& alreadyApplied, uint64_t roleId);

    // What the player's data holds now.
    static Snapshot Look();
    // "gold 1000 -> 6000, diamonds 100 -> 80, hero 1011 stars 1 -> 2, treasure 3001 gained"; empty
    // when nothing differs.
    static std::string Changes(const Snapshot& before, const Snapshot& after);

    // An answer may come as more than one message (an enhancement, then the gold it cost), read in
    // different frames: it has come to rest once what it changed stood still kStillFrames frames, or
    // kMostSettleFrames after it was first seen.
    class AnswerSettle {
    public:
        void Reset() { m_first = -1; }
        bool Settled(const Snapshot& now, int64_t frame);

    private:
        Snapshot m_last;
        int64_t m_first = -1, m_stillFrom = -1;
    };
};

}  // namespace KyvGame
