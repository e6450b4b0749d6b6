#include "protocol/record/BattleRecordFile.h"

#include <cstdio>
#include <cstring>
#include <fstream>
#include <memory>
#include <span>
#include <system_error>
#include <vector>

#include "core/app/DLogger.h"
#include "core/codec/PbReadBuf.h"
#include "core/codec/PbStack.h"
#include "core/codec/PbWriteBuf.h"
#include "engine/Debug.h"
#include "engine/Files.h"
#include "protocol/schema/LevelVerify.h"

namespace net {

namespace {

// Record files are packed and read with cut version 0.
constexpr uint32_t kCutVersion = 0;

// The reader only says why; the replay that asked reports it, once.
BattleRecordReadResult Refuse(BattleRecordStatus status, int32_t code, std::string message) {
    return {status, code, std::move(message)};
}

bool ReadWholeFile(const std::filesystem::path& file, std::vector<uint8_t>& bytes) {
    std::error_code ec;
    const auto size = std::filesystem::file_size(file, ec);
    // The size is checked before anything is read, so an outside file never sizes an allocation.
    if (ec || size == 0 || size > static_cast<uintmax_t>(BattleRecordFile::kMaxRecordSize)) return false;
    std::ifstream in(file, std::ios::binary);
    if (!in) return false;
    bytes.resize(static_cast<size_t>(size));
    in.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    return in.gcount() == static_cast<std::streamsize>(bytes.size());
}

}  // namespace

std::string BattleRecordFile::FileName(int32_t levelId, uint64_t roleId, const std::tm& localTime) {
    char stamp[32];
    std::snprintf(stamp, sizeof stamp, "%02d-%02d-%02d_%02d_%02d_%02d", (localTime.tm_year + 1900) % 100,
                  localTime.tm_mon + 1, localTime.tm_mday, localTime.tm_hour, localTime.tm_min, localTime.tm_sec);
    return std::to_string(levelId) + "_" + std::to_string(roleId) + "_" + stamp + ".bin";
}

std::filesystem::path BattleRecordFile::Folder(const std::filesystem::path& dataPath) {
    return dataPath / ".." / "EditorData" / "BattleLog";
}

std::filesystem::path BattleRecordFile::Write(const std::filesystem::path& folder, CSLevelVerifyBattleReq& record,
                                              const std::tm& localTime) {
    const std::filesystem::path file =
        folder / FileName(record.StartParam.LevelInfo.LevelID, record.StartParam.PlayerData[0].RoleID, localTime);

    ProtoBase::PbWriteBuf writeBuf(kMaxRecordSize);
    ProtoBase::PbStack stack;
    const int32_t packed = record.pack(writeBuf, kCutVersion, stack);
    if (packed != 0) {
        KyvGame::DLogger::EditorFatal("pack record file failed: {0}, {1}", packed, stack.TrackStack());
        return {};
    }

    // The self-check only reports: a record that packed is still worth keeping for diagnosis.
    auto check = std::make_unique<CSLevelVerifyBattleReq>();
    ProtoBase::PbReadBuf readBuf(writeBuf);
    ProtoBase::PbStack checkStack;
    const int32_t unpacked = check->unpack(readBuf, kCutVersion, checkStack);
    if (unpacked != 0) {
        KyvGame::DLogger::Error("unpack log file faild: {0}, stack:{1}", unpacked, checkStack.TrackStack());
    }

    // The file holds the packed record alone.
    const auto size = static_cast<size_t>(writeBuf.getUsedSize());
    // Written beside the target and renamed over it, so a failed write never leaves a torn record.
    std::error_code ec;
    std::filesystem::create_directories(folder, ec);
    if (ec || !Engine::Files::WriteAtomicAt(file, writeBuf.getBeginPtr(), size)) {
        Engine::Debug::LogError("write record file failed: " + file.string());
        return {};
    }
    return std::filesystem::absolute(file, ec);
}

BattleRecordReadResult BattleRecordFile::Read(const std::filesystem::path& path, int32_t battleVersion,
                                              CSLevelVerifyBattleReq& record) {
    std::vector<uint8_t> file;
    if (!ReadWholeFile(path, file)) return Refuse(BattleRecordStatus::ReadFailed, 0, "read log file failed");
    const std::span<const uint8_t> bytes(file);

    ProtoBase::PbReadBuf readBuf(bytes.data(), static_cast<int32_t>(bytes.size()));
    ProtoBase::PbStack stack;
    const int32_t unpacked = record.unpack(readBuf, kCutVersion, stack);
    if (unpacked != 0) {
        return Refuse(BattleRecordStatus::UnpackFailed, unpacked, "unpack log file faild: " + std::to_string(unpacked));
    }

    // The codec reads a number past the end as 0, so a cut file would still unpack. A whole record
    // packs back to exactly the bytes it was read from; a cut one packs to more, a padded one to
    // fewer, and a damaged one to other bytes.
    const auto consumed = static_cast<size_t>(readBuf.getUsedSize());
    ProtoBase::PbWriteBuf repack(kMaxRecordSize);
    ProtoBase::PbStack repackStack;
    const int32_t repacked = record.pack(repack, kCutVersion, repackStack);
    const auto repackedSize = static_cast<size_t>(repack.getUsedSize());
    if (repacked != 0) {
        return Refuse(BattleRecordStatus::Malformed, repacked,
                      "battle record file does not re-pack: " + std::to_string(repacked));
    }
    if (repackedSize > bytes.size()) {
        return Refuse(BattleRecordStatus::Truncated, 0,
                      "battle record file is cut: it ends after " + std::to_string(bytes.size()) +
                          " bytes, before its record does");
    }
    if (repackedSize != consumed || std::memcmp(repack.getBeginPtr(), bytes.data(), consumed) != 0) {
        return Refuse(BattleRecordStatus::Malformed, 0,
                      "battle record file is damaged: its record does not pack back to the file's bytes");
    }
    if (consumed != bytes.size()) {
        return Refuse(BattleRecordStatus::TrailingData, 0,
                      "battle record file is padded: " + std::to_string(bytes.size() - consumed) +
                          " bytes follow its record");
    }

    if (record.BattleVersion != battleVersion) {
        return Refuse(BattleRecordStatus::WrongVersion,
                      static_cast<int32_t>(CSBattleCheckResult::CS_BATTLE_CHECK_BATTLE_VERSION_FAIL),
                      "battle record version " + std::to_string(record.BattleVersion) + " differs from " +
                          std::to_string(battleVersion));
    }
    return {};
}

}  // namespace net
