/*
 * Unpacks 7z archives through libarchive and adds up the sizes that their headers declare. Both
 * methods load the whole archive file into memory and walk its entries in order. Extract stops at
 * the first entry it cannot accept and returns a negative code; files written before that point
 * stay on disk. DeclaredSize writes nothing, so it can be asked beforehand how much room Extract
 * may need.
 */
#include "startup/release/SevenZip.h"

#include <archive.h>
#include <archive_entry.h>

#include <memory>
#include <vector>

#include "core/app/BLogger.h"
#include "engine/Files.h"
#include "startup/release/AssetBundleUtil.h"

namespace WukGame {

namespace {

struct ArchiveCloser {
    // Freeing also closes the archive, so every early return below releases it through the
    // unique_ptr.
    void operator()(archive* a) const { archive_read_free(a); }
};

// "a/b/c.bin" gives "c.bin", and a name without a slash is returned unchanged.
std::string LastComponent(const std::string& name) {
    size_t slash = name.rfind('/');
    return slash == std::string::npos ? name : name.substr(slash + 1);
}

}  // namespace

int32_t SevenZip::Extract(const std::string& filePath, const std::string& exctractionPath, bool fullPaths,
                          const std::string& entry) {
    // libarchive reads from this buffer without copying it, so it is declared before the archive
    // handle and outlives it.
    std::optional<std::vector<uint8_t>> data = Engine::Files::ReadAllBytes(filePath);
    if (!data) return kOpenFailed;
    std::unique_ptr<archive, ArchiveCloser> a(archive_read_new());
    archive_read_support_format_7zip(a.get());
    if (archive_read_open_memory(a.get(), data->data(), data->size()) != ARCHIVE_OK) return kDamaged;

    std::string outDir = exctractionPath;
    if (!outDir.empty() && outDir.back() != '/') outDir += '/';
    uint64_t total = 0;
    bool found = false;
    archive_entry* e = nullptr;
    std::vector<uint8_t> buffer(65536);
    for (;;) {
        int r = archive_read_next_header(a.get(), &e);
        if (r == ARCHIVE_EOF) break;
        if (r != ARCHIVE_OK) return kDamaged;
        const char* rawName = archive_entry_pathname(e);
        std::string name = rawName ? rawName : "";
        if (archive_entry_filetype(e) == AE_IFDIR) continue;
        // A link or other special entry, or a bad path, fails the whole archive. The full name is
        // checked even when only its last component will be used.
        if (archive_entry_filetype(e) != AE_IFREG || !AssetBundleUtil::IsSafeRelativePath(name)) {
            BLogger::Warning("7z entry refused: {0} in {1}", name, filePath);
            return kUnsafeEntry;
        }
        std::string outName = fullPaths ? name : LastComponent(name);
        if (!entry.empty() && outName != entry) {
            BLogger::Warning("7z entry skipped: {0} in {1}", name, filePath);
            continue;
        }
        const bool sized = archive_entry_size_is_set(e);
        int64_t size = sized ? archive_entry_size(e) : 0;
        // Tested before reserve, so a huge declared size cannot cause a huge allocation. With
        // 1000000000 bytes already unpacked, an entry of 100000000 would pass the limit of
        // 1073741824 and is refused.
        if (size < 0 || total + static_cast<uint64_t>(size) > kMaxTotalBytes) return kTooLarge;
        std::vector<uint8_t> bytes;
        bytes.reserve(static_cast<size_t>(size));
        for (;;) {
            la_ssize_t n = archive_read_data(a.get(), buffer.data(), buffer.size());
            if (n < 0) return kDamaged;
            if (n == 0) break;
            total += static_cast<uint64_t>(n);
            // Needed again while reading, because an entry without a declared size counted as 0
            // above.
            if (total > kMaxTotalBytes) return kTooLarge;
            // More than the header gave: the archive lies about its size.
            if (sized && bytes.size() + static_cast<size_t>(n) > static_cast<uint64_t>(size)) return kDamaged;
            bytes.insert(bytes.end(), buffer.begin(), buffer.begin() + n);
        }
        // The entry is complete in memory by now, so one that proves damaged or too large never
        // reaches the disk.
        if (!Engine::Files::WriteAtomic(outDir + outName, bytes.data(), bytes.size())) return kWriteFailed;
        found = true;
    }
    // Without a requested entry, an archive that holds no files still succeeds.
    if (!entry.empty() && !found) return kEntryMissing;
    return kOk;
}

std::optional<uint64_t> SevenZip::DeclaredSize(const std::string& filePath, const std::string& entry,
                                               uint64_t stopAbove) {
    std::optional<std::vector<uint8_t>> data = Engine::Files::ReadAllBytes(filePath);
    if (!data) return std::nullopt;
    std::unique_ptr<archive, ArchiveCloser> a(archive_read_new());
    archive_read_support_format_7zip(a.get());
    if (archive_read_open_memory(a.get(), data->data(), data->size()) != ARCHIVE_OK) return std::nullopt;
    uint64_t total = 0;
    archive_entry* e = nullptr;
    for (;;) {
        int r = archive_read_next_header(a.get(), &e);
        if (r == ARCHIVE_EOF) break;
        if (r != ARCHIVE_OK) return std::nullopt;
        if (archive_entry_filetype(e) != AE_IFREG) continue;
        const char* rawName = archive_entry_pathname(e);
        if (!entry.empty() && LastComponent(rawName ? rawName : "") != entry) continue;
        // One matching file without a size makes the total unknown, so no partial sum is returned.
        if (!archive_entry_size_is_set(e) || archive_entry_size(e) < 0) return std::nullopt;
        total += static_cast<uint64_t>(archive_entry_size(e));
        // The result is then a partial sum that only shows the limit was passed: sizes 60, 50 and
        // 70 with stopAbove 100 return 110.
        if (total > stopAbove) break;
    }
    return total;
}

}  // namespace WukGame
