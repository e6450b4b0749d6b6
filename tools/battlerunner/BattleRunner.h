#pragma once

// Headless battles on the binary battle tables: a live run with scripted input that records the
// input stream, and the server's way of checking it, a replay of that record frame by frame.

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace BattleCore::Runner {

struct RunOptions {
    // Folder of the binary tables (<name>.bytes).
    std::string tableDir;
    // Folder of the skill display documents (<id>.asset.json); empty for <tableDir>/skilldisp.
    std::string skillDispDir;
    uint32_t levelId = 10102;
    uint32_t mapId = 1;
    // The start parameters' logic type: 5 is an elite battle, whose players have star missions.
    int32_t levelLogicType = 1;
    int32_t seed = 1;
    int32_t fps = 30;
    // Hero ids of the line-up, in order.
    std::vector<uint32_t> heroes{1011, 1012};
    int32_t heroHp = 1000;
    int32_t heroAtk = 50;
    int32_t mapWidth = 6;
    int32_t mapHeight = 8;
    uint64_t roleId = 9001;
    // Gameplay skill groups the player chose in the chapter's earlier stages.
    std::vector<uint32_t> gongFaIds;
    // A live run stops here when the level has not finished before.
    uint32_t maxFrames = 600;
    // A replay refuses a record that claims more frames: one of a battle that never ends would run
    // for hours. Two hours at 30 frames a second.
    uint32_t maxReplayFrames = 216000;
    // Off: visuals keep no event log and no object per entity (visualEvents stays empty), so the
    // runner's own memory does not grow with the battle.
    bool keepEventLog = true;
    // Called after every frame with the frame id.
    std::function<void(uint32_t)> onFrame;
};

// Hit points and attack above this are refused: the battle scales attributes (a tenth more and
// beyond), and a value near the top of its fixed-point range would overflow on the first frame.
inline constexpr int32_t kMaxHeroAttribute = 1 << 30;
// More heroes than a line-up holds are refused.
inline constexpr size_t kMaxLineUp = 10;
// Files read by the runner (records, check data) are refused above this size, and must be plain files.
inline constexpr uint64_t kMaxInputFileBytes = uint64_t(64) << 20;

struct RunResult {
    bool started = false;
    bool finished = false;
    bool win = false;
    uint32_t frames = 0;
    // The packed CSBattleRunCheckData.
    std::vector<uint8_t> check;
    uint64_t checkHash = 0;
    // Draws from the battle's generator: state the check data do not show.
    uint64_t draws = 0;
    // Ids of the visual events in delivery order.
    std::vector<int32_t> visualEvents;
    // Visuals made, by entity type (EntityTypeDefine): heroes, monsters, each kind of bullet, drops.
    std::map<int32_t, uint32_t> visualsByType;
    // The serialised input record (live runs only).
    std::vector<uint8_t> record;
    std::string error;
};

// Plays the level with scripted input: the line-up's heroes selected one a frame, auto-attack toggled
// on a fixed schedule, a battle prop picked up at frame 60.
RunResult PlayLive(const RunOptions& options);
// Replays a serialised input record to its frame count, as the game server verifies a battle.
RunResult Replay(const RunOptions& options, const std::vector<uint8_t>& record);

uint64_t HashBytes(const std::vector<uint8_t>& bytes);
// FNV-1a over the ids' little-endian bytes.
uint64_t HashEvents(const std::vector<int32_t>& events);
std::string HexHash(uint64_t hash);

// A plain file of at most maxBytes; none for a folder, a device, a missing or unreadable file.
std::optional<std::vector<uint8_t>> ReadFile(const std::string& path, uint64_t maxBytes = kMaxInputFileBytes);
bool WriteFile(const std::string& path, const std::vector<uint8_t>& bytes);

// The options that decide a battle, as the text kept beside a record ("<record>.options"): a record
// holds only the input, so a replay with other options would play another battle.
std::string RecordedOptionsText(const RunOptions& options);
// Takes the recorded options into `options`. An option named in `given` (by its command-line name,
// "seed", "heroes", ...) must agree with the recorded one; false with the reason otherwise, or when
// the text does not read.
bool ApplyRecordedOptions(const std::string& text, const std::vector<std::string>& given, RunOptions& options,
                          std::string& error);

}  // namespace BattleCore::Runner
