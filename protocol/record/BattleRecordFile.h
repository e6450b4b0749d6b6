#pragma once

#include <cstdint>
#include <ctime>
#include <filesystem>
#include <string>

namespace net {

class CSLevelVerifyBattleReq;

// Why a battle record file was refused.
enum class BattleRecordStatus {
    Ok,
    ReadFailed,      // missing, empty, unreadable or larger than any record file
    UnpackFailed,    // the record's own unpack failed; `code` holds the codec's code
    Truncated,       // the file ends before the record does
    TrailingData,    // bytes follow the record
    Malformed,       // the bytes do not re-pack to themselves
    WrongVersion,    // written by another battle version; `code` is CS_BATTLE_CHECK_BATTLE_VERSION_FAIL
};

struct BattleRecordReadResult {
    BattleRecordStatus status = BattleRecordStatus::Ok;
    int32_t code = 0;
    std::string message;

    bool ok() const { return status == BattleRecordStatus::Ok; }
};

// The battle record file: exactly the bytes of one CSLevelVerifyBattleReq packed with cut version 0,
// nothing before or after, so that packing the unpacked file gives the file's bytes.
// Developer builds write one after a battle; a replay reads it back. The reader is strict: a file
// that is not exactly one record of the running battle version (cut, padded, prefixed or damaged: it
// does not re-pack to its own bytes) is refused and nothing of it is used.
class BattleRecordFile {
public:
    // The writer's buffer: a larger battle cannot be stored.
    static constexpr int32_t kMaxRecordSize = 1048576;

    // "{level}_{role}_{yy-MM-dd_HH_mm_ss}.bin". Only ids and the time go into
    // the name, so no outside text chooses a path.
    static std::string FileName(int32_t levelId, uint64_t roleId, const std::tm& localTime);

    // The record folder: "/../EditorData/BattleLog" appended to the data path.
    static std::filesystem::path Folder(const std::filesystem::path& dataPath);

    // Packs `record` (a failure logs the codec's code and record path and
    // writes nothing), unpacks the bytes again as a self-check (a failure is
    // logged but does not stop the write) and writes them into `folder`, which is
    // created when missing, named after the level of the start parameters, the
    // first player and `localTime`. Returns the file's full path, or an empty
    // path when the record does not pack or the file cannot be written; nothing
    // is left on disk then.
    static std::filesystem::path Write(const std::filesystem::path& folder, CSLevelVerifyBattleReq& record,
                                       const std::tm& localTime);

    // Reads the file into `record` and checks that it is exactly one record
    // written by `battleVersion`. On any refusal the result says why, and
    // `record` must not be used; nothing is logged, the caller reports it.
    static BattleRecordReadResult Read(const std::filesystem::path& file, int32_t battleVersion,
                                       CSLevelVerifyBattleReq& record);
};

}  // namespace net
