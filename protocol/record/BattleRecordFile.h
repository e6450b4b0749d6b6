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
    BadChecksum,     // a headed file whose record is not the bytes its checksum was taken of
};

struct BattleRecordReadResult {
    BattleRecordStatus status = BattleRecordStatus::Ok;
    int32_t code = 0;
    std::string message;
    // The file carries the head of an earlier writer (its record was checked by that head's CRC).
    bool withHead = false;

    bool ok() const { return status == BattleRecordStatus::Ok; }
};

// The battle record file: exactly the bytes of one CSLevelVerifyBattleReq packed with cut version 0,
// nothing before or after, so that packing the unpacked file gives the file's bytes. An earlier
// writer put a head of 8 bytes before the record, kHeadMagic then the CRC-32 (big-endian) of what
// follows; such files are still read, their record checked by that CRC first.
// Developer builds write one after a battle; a replay reads it back. The reader is strict: a file
// that is not exactly one record of the running battle version (cut, padded or damaged: it does
// not re-pack to its own bytes), or a headed one whose record fails its CRC, is refused and nothing
// of it is used.
class BattleRecordFile {
public:
    // The writer's buffer: a larger battle cannot be stored.
    static constexpr int32_t kMaxRecordSize = 1048576;
    static constexpr int32_t kHeadSize = 8;
    static constexpr int32_t kMaxFileSize = kMaxRecordSize + kHeadSize;
    // A record begins with the account id, whose first byte this would make negative.
    static constexpr uint8_t kHeadMagic[4] = {0x89, 'B', 'R', 'F'};

    // "{level}_{role}_{yy-MM-dd_HH_mm_ss}.bin". Only ids and the time go into
    // the name, so no outside text chooses a path.
    static std::string FileName(int32_t levelId, uint64_t roleId, const std::tm& localTime);

    // The record folder: "/../EditorData/BattleLog" appended to the data path.
    static std::filesystem::path Folder(const std::filesystem::path& dataPath);

    // Packs `record`, unpacks the bytes again as a self-check (a failure is
    // logged but does not stop the write) and writes them into `folder`, which is
    // created when missing, named after the level of the start parameters, the
    // first player and `localTime`. Returns the file's full path, or an empty
    // path when the record does not pack or the file cannot be written; nothing
    // is left on disk then.
    static std::filesystem::path Write(const std::filesystem::path& folder, CSLevelVerifyBattleReq& record,
                                       const std::tm& localTime);

    // Reads the file into `record` and checks that it is exactly one record
    // written by `battleVersion`. On any refusal the result says why, and
    // `record` must not be used; nothing is logged, the caller reports it. A
    // headed file is read when its CRC holds, with `withHead` set.
    static BattleRecordReadResult Read(const std::filesystem::path& file, int32_t battleVersion,
                                       CSLevelVerifyBattleReq& record);
};

}  // namespace net
