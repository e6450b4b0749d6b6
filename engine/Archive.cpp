#include "engine/Archive.h"

#include <archive.h>
#include <archive_entry.h>

#include <algorithm>
#include <limits>
#include <memory>

#include "engine/UserFile.h"

namespace Engine {

namespace {

struct ArchiveDeleter {
    void operator()(archive* a) const { archive_read_free(a); }
};
using ArchivePtr = std::unique_ptr<archive, ArchiveDeleter>;

ArchivePtr NewReader() {
    ArchivePtr a(archive_read_new());
    archive_read_support_format_zip(a.get());
    return a;
}

// A zip file is read as a stream, entry by entry: its own size needs no bound.
constexpr uint64_t kMaxZipFileBytes = std::numeric_limits<uint64_t>::max();

std::string ArchiveError(archive* a, const char* what) {
    const char* e = archive_error_string(a);
    return std::string(what) + (e ? std::string(": ") + e : std::string());
}

// Reads the current entry's data chunk by chunk, stopping as soon as the entry passes its declared
// size or the entry limit, or the running total passes the archive limit.
bool ReadData(archive* a, archive_entry* entry, Bytes& out, uint64_t& total, const ArchiveLimits& limits,
              std::string& error) {
    uint64_t entryLimit = limits.maxEntryBytes;
    if (archive_entry_size_is_set(entry)) {
        const uint64_t declared = static_cast<uint64_t>(std::max<la_int64_t>(archive_entry_size(entry), 0));
        if (declared > entryLimit) {
            error = "archive entry unpacks to more than the limit";
            return false;
        }
        entryLimit = declared;
        out.reserve(static_cast<size_t>(declared));
    }
    uint8_t buffer[65536];
    for (;;) {
        la_ssize_t n = archive_read_data(a, buffer, sizeof buffer);
        if (n == 0) return true;
        if (n < 0) {
            error = ArchiveError(a, "damaged archive entry");
            return false;
        }
        if (out.size() + static_cast<uint64_t>(n) > entryLimit) {
            error = archive_entry_size_is_set(entry) && entryLimit < limits.maxEntryBytes
                        ? "archive entry unpacks to more than it declares"
                        : "archive entry unpacks to more than the limit";
            return false;
        }
        total += static_cast<uint64_t>(n);
        if (total > limits.maxTotalBytes) {
            error = "archive unpacks to more than the limit";
            return false;
        }
        out.insert(out.end(), buffer, buffer + n);
    }
}

}  // namespace

bool IsSafeEntryName(std::string_view name) {
    if (name.empty() || name.front() == '/' || name.find('\\') != std::string_view::npos || name.find(':') != std::string_view::npos)
        return false;
    size_t start = 0;
    for (;;) {
        size_t end = name.find('/', start);
        std::string_view step = name.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start);
        if (step == "..") return false;
        if (step.empty() && end != std::string_view::npos) return false;
        if (end == std::string_view::npos) return true;
        start = end + 1;
    }
}

std::optional<ArchiveEntries> ReadZip(const void* data, size_t size, std::string& error, ArchiveLimits limits) {
    ArchivePtr a = NewReader();
    if (archive_read_open_memory(a.get(), data, size) != ARCHIVE_OK) {
        error = ArchiveError(a.get(), "not a zip archive");
        return std::nullopt;
    }
    ArchiveEntries entries;
    uint64_t total = 0;
    size_t count = 0;
    archive_entry* entry = nullptr;
    for (;;) {
        int r = archive_read_next_header(a.get(), &entry);
        if (r == ARCHIVE_EOF) break;
        if (r != ARCHIVE_OK && r != ARCHIVE_WARN) {
            error = ArchiveError(a.get(), "damaged archive");
            return std::nullopt;
        }
        const char* path = archive_entry_pathname(entry);
        std::string name = path ? path : "";
        if (++count > limits.maxEntries) {
            error = "archive has more entries than the limit";
            return std::nullopt;
        }
        if (archive_entry_filetype(entry) == AE_IFDIR) continue;
        if (!IsSafeEntryName(name)) {
            error = "archive entry name refused: \"" + name + "\"";
            return std::nullopt;
        }
        if (archive_entry_filetype(entry) != AE_IFREG) {
            error = "archive entry is not a plain file: \"" + name + "\"";
            return std::nullopt;
        }
        if (entries.count(name)) {
            error = "archive entry appears twice: \"" + name + "\"";
            return std::nullopt;
        }
        if (archive_entry_size_is_set(entry) && uint64_t(archive_entry_size(entry)) + total > limits.maxTotalBytes) {
            error = "archive unpacks to more than the limit";
            return std::nullopt;
        }
        Bytes bytes;
        if (!ReadData(a.get(), entry, bytes, total, limits, error)) return std::nullopt;
        entries.emplace(std::move(name), std::move(bytes));
    }
    return entries;
}

std::optional<Bytes> ReadZipEntry(const std::filesystem::path& zip, std::string_view wanted, std::string& error,
                                  ArchiveLimits limits) {
    // The package may be named by the user: only a regular file is opened, without waiting on a FIFO.
    std::optional<UserFile> file = UserFile::Open(zip, kMaxZipFileBytes, error);
    if (!file) return std::nullopt;
    ArchivePtr a = NewReader();
    if (archive_read_open_fd(a.get(), file->fd(), 65536) != ARCHIVE_OK) {
        error = ArchiveError(a.get(), ("cannot open " + zip.string()).c_str());
        return std::nullopt;
    }
    archive_entry* entry = nullptr;
    size_t count = 0;
    for (;;) {
        int r = archive_read_next_header(a.get(), &entry);
        if (r == ARCHIVE_EOF) break;
        if (r != ARCHIVE_OK && r != ARCHIVE_WARN) {
            error = ArchiveError(a.get(), "damaged archive");
            return std::nullopt;
        }
        if (++count > limits.maxEntries) {
            error = "archive has more entries than the limit";
            return std::nullopt;
        }
        const char* path = archive_entry_pathname(entry);
        if (!path || wanted != path) continue;
        if (archive_entry_filetype(entry) != AE_IFREG) break;
        Bytes bytes;
        uint64_t total = 0;
        if (!ReadData(a.get(), entry, bytes, total, limits, error)) return std::nullopt;
        return bytes;
    }
    error = "entry \"" + std::string(wanted) + "\" not found in " + zip.string();
    return std::nullopt;
}

}  // namespace Engine
