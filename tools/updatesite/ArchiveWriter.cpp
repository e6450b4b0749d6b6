/*
 * Packs a map of names and bytes into a 7z or zip archive held in memory. Both public functions go
 * through Write, which opens the format over one preallocated buffer, adds a header and data for
 * each entry, closes the archive and trims the buffer to the length written. A failure on the way
 * gives no archive at all.
 */
#include "tools/updatesite/ArchiveWriter.h"

#include <archive.h>
#include <archive_entry.h>

#include <memory>

namespace Tools {

namespace {

struct WriterCloser {
    void operator()(archive* a) const { archive_write_free(a); }
};
struct EntryCloser {
    void operator()(archive_entry* e) const { archive_entry_free(e); }
};

std::optional<Bytes> Write(const FileMap& entries, bool sevenZip, std::string* error,
                           const std::function<bool(const std::string&)>& stored) {
    std::unique_ptr<archive, WriterCloser> a(archive_write_new());
    int r = sevenZip ? archive_write_set_format_7zip(a.get()) : archive_write_set_format_zip(a.get());
    if (r != ARCHIVE_OK) {
        if (error) *error = archive_error_string(a.get()) ? archive_error_string(a.get()) : "format not supported";
        return std::nullopt;
    }
    // Deflate, not LZMA: bundles arrive deflated already (LZMA gains nothing over them at many times the
    // cost), and the stand-in server packs its tree at every start.
    if (sevenZip) archive_write_set_options(a.get(), "7zip:compression=deflate");
    // Generous bound on the output; libarchive writes into a fixed buffer.
    size_t capacity = 4096;
    // Running past this bound fails the write. An entry of 8000 bytes with a 10-letter name adds
    // 8000 + 1000 + 10 + 1024 = 10034.
    for (auto& [name, bytes] : entries) capacity += bytes.size() + bytes.size() / 8 + name.size() + 1024;
    Bytes out(capacity);
    size_t used = 0;
    // libarchive keeps the pointers to out and used from here on, so out must not be resized
    // before the close.
    if (archive_write_open_memory(a.get(), out.data(), out.size(), &used) != ARCHIVE_OK) {
        if (error) *error = archive_error_string(a.get());
        return std::nullopt;
    }
    for (auto& [name, bytes] : entries) {
        // A zip entry takes the compression set before its header.
        if (!sevenZip && stored) {
            if (stored(name)) archive_write_zip_set_compression_store(a.get());
            else archive_write_zip_set_compression_deflate(a.get());
        }
        std::unique_ptr<archive_entry, EntryCloser> e(archive_entry_new());
        archive_entry_set_pathname(e.get(), name.c_str());
        archive_entry_set_filetype(e.get(), AE_IFREG);
        archive_entry_set_perm(e.get(), 0644);
        archive_entry_set_size(e.get(), static_cast<la_int64_t>(bytes.size()));
        // A fixed time keeps the clock out of the archive's bytes.
        archive_entry_set_mtime(e.get(), 0, 0);
        // A mere warning on the header counts as a failure too. An empty file has a header and no
        // data call.
        if (archive_write_header(a.get(), e.get()) != ARCHIVE_OK ||
            (!bytes.empty() && archive_write_data(a.get(), bytes.data(), bytes.size()) < 0)) {
            if (error) *error = archive_error_string(a.get()) ? archive_error_string(a.get()) : "write failed";
            return std::nullopt;
        }
    }
    // Closing writes the archive's directory, so its result decides whether the archive is
    // complete, and used is final only after it.
    if (archive_write_close(a.get()) != ARCHIVE_OK) {
        if (error) *error = archive_error_string(a.get()) ? archive_error_string(a.get()) : "close failed";
        return std::nullopt;
    }
    out.resize(used);
    return out;
}

}  // namespace

std::optional<Bytes> Write7z(const FileMap& entries, std::string* error) { return Write(entries, true, error, {}); }
// With no predicate the choice for each entry is skipped and libarchive's default compression
// stands.
std::optional<Bytes> WriteZip(const FileMap& entries, std::string* error,
                              const std::function<bool(const std::string&)>& stored) {
    return Write(entries, false, error, stored);
}

}  // namespace Tools
