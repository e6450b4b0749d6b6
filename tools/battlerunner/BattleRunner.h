#pragma once

// Headless battles on the binary battle tables: a live run with scripted input that records the
// input stream, and the server's way of checking it, a replay of that record frame by frame.

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace net {
class CSBattleLevelStartParam;
}

namespace BattleCore::Runner {

struct RunOptions {
    // Folder of the binary tables (<name>.bytes).
    std::string tableDir;
    // Folder of the skill display documents (<id>.asset.json); empty for <tableDir>/skilldisp.
    std::string skillDispDir;
    // The fixed-point lookup tables; empty for the data folder's, beside the tables folder.
    std::string lutFile;
    uint32_t levelId = 10102;
    uint32_t mapId = 1;
    // The start parameters' logic type: 1 a level, 5 an elite level, whose players have star missions.
    // 2, the world boss, is refused: its boss's hit points come from the server.
    int32_t levelLogicType = 1;
    uint32_t seed = 1;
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
    // The digest of the tables a record was made on (TablesDigest); kept with the record's options.
    std::string tablesDigest;
    // Called after every frame with the frame id.
    std::function<void(uint32_t)> onFrame;
};

// Hit points and attack above this are refused: the battle scales attributes (a tenth more and
// beyond), and a value near the top of its fixed-point range would overflow on the first frame.
inline constexpr int32_t kMaxHeroAttribute = 1 << 30;
// More heroes than a line-up holds are refused.
inline constexpr size_t kMaxLineUp = 10;
// A battle's frame rate is from 1 to this, as the server's check takes it.
inline constexpr int32_t kMaxFps = 240;
// Files read by the runner (records, check data) are refused above this size, and must be plain files.
inline constexpr uint64_t kMaxInputFileBytes = uint64_t(64) << 20;

struct RunResult {
    bool started = false;
    bool finished = false;
    // Finished and won: a battle stopped between its win and its end is not won.
    bool win = false;
    uint32_t frames = 0;
    // The battle's own clock where it stopped, in seconds.
    float seconds = 0;
    // The packed CSBattleRunCheckData.
    std::vector<uint8_t> check;
    uint64_t checkHash = 0;
    // Draws from the battle's generator: state the check data do not show.
    uint64_t draws = 0;
    // The revive commands the battle ran (a replay's: those of its record up to where it stopped).
    uint32_t revives = 0;
    // Ids of the visual events in delivery order.
    std::vector<int32_t> visualEvents;
    // Visuals made, by entity type (EntityTypeDefine): heroes, monsters, each kind of bullet, drops.
    std::map<int32_t, uint32_t> visualsByType;
    // The serialised input record (live runs only).
    std::vector<uint8_t> record;
    std::string error;
};

// Plays the level with scripted input: the line-up's heroes selected one a frame, auto-attack toggled
// on a fixed schedule, a battle prop picked up at frame 60. Fails, naming the frame, as soon as the
// input record could hold no more commands. A tables folder lacking one of the tables every battle
// reads is refused naming it; a skill display the battle asked for and did not find fails the run.
RunResult PlayLive(const RunOptions& options);
// Replays a serialised input record to its frame count, as the game server verifies a battle.
RunResult Replay(const RunOptions& options, const std::vector<uint8_t>& record);

// Replays a stage's verification record as the game server checks it: the record's start parameters,
// seed, frame rate and skip mode, its input record stepped to its frame count.
RunResult ReplayStage(const std::string& tableDir, const net::CSBattleLevelStartParam& start,
                      const std::vector<uint8_t>& record);

// Empty when a battle can run at `fps`, the reason otherwise; the server's check and the runner share it.
std::string FrameRateError(int32_t fps);
// <tableDir>/../Config/FixLibData/Fix64LutData: the data folder's lookup tables.
std::string DefaultLutFile(const std::string& tableDir);
// Loads the fixed-point lookup tables from `file` the first time a battle needs them (once a process,
// on any thread); false with the reason when they do not load or are not the tables a battle indexes.
bool LoadFixedPointTables(const std::string& file, std::string& error);

uint64_t HashBytes(const std::vector<uint8_t>& bytes);
// FNV-1a over the ids' little-endian bytes.
uint64_t HashEvents(const std::vector<int32_t>& events);
std::string HexHash(uint64_t hash);

// A plain file of at most maxBytes; none for a folder, a device, a missing or unreadable file.
std::optional<std::vector<uint8_t>> ReadFile(const std::string& path, uint64_t maxBytes = kMaxInputFileBytes);
// Writes a regular file; false, writing nothing, when the path names a folder, a device or anything
// else that is not one.
bool WriteFile(const std::string& path, const std::vector<uint8_t>& bytes);
// Empty when `path` can be written as a regular file (missing or one already); otherwise a sentence
// naming the path and the reason.
std::string WritableFileError(const std::string& path);
// A digest of the tables folder: every <name>.bytes and every skill display document, by name and
// content. Empty when the folders do not read.
std::string TablesDigest(const RunOptions& options);

// The options that decide a battle, as the text kept beside a record ("<record>.options"): a record
// holds only the input, so a replay with other options would play another battle.
std::string RecordedOptionsText(const RunOptions& options);
// Takes the recorded options into `options`. An option named in `given` (by its command-line name,
// "seed", "heroes", ...) must agree with the recorded one; false with the reason otherwise, or when
// the text does not read. The tables' digest is taken as recorded (none in older records). A negative
// seed, as the earlier runner kept seeds of 2^31 and more, is read as the same 32 bits unsigned.
bool ApplyRecordedOptions(const std::string& text, const std::vector<std::string>& given, RunOptions& options,
                          std::string& error);

}  // namespace BattleCore::Runner
