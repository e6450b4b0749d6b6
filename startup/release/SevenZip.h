#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace WukGame {

// The 7z extractor behind the platform's Decompress7zip, over libarchive. Entry names are checked and
// only plain files are written; with fullPaths false every file lands in the output folder under its
// last name component. Each file is written to a temporary name and renamed, so a file is either
// whole or absent.
class SevenZip {
public:
    static constexpr int32_t kOk = 1;
    static constexpr int32_t kOpenFailed = -1;
    static constexpr int32_t kDamaged = -2;
    static constexpr int32_t kUnsafeEntry = -3;
    static constexpr int32_t kTooLarge = -4;
    static constexpr int32_t kWriteFailed = -5;
    static constexpr int32_t kEntryMissing = -6;

    // Unpacked bytes above this fail the archive.
    static constexpr uint64_t kMaxTotalBytes = uint64_t(1) << 30;

    // Unpacks the archive at filePath into exctractionPath. With entry given, only the file of that
    // last name component is written (others are skipped with a warning) and its absence is an error.
    // 1 on success, a negative code otherwise.
    static int32_t Extract(const std::string& filePath, const std::string& exctractionPath, bool fullPaths,
                           const std::string& entry);
    // The bytes the archive's headers give for what Extract would write (with entry given, the files of
    // that last name component), read without unpacking; none for an archive that cannot be read or
    // an entry of no given size. Extract fails an entry that unpacks past its given size, so this is a
    // bound on what it writes. Reading ends once the sum passes stopAbove.
    static std::optional<uint64_t> DeclaredSize(const std::string& filePath, const std::string& entry,
                                                uint64_t stopAbove = UINT64_MAX);
};

}  // namespace WukGame
