#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/Files.h"

namespace Engine {

// Zip archives read through their central directory, which is read once per file and kept while the
// file is unchanged, so an entry costs the same wherever it lies. Entry names are checked: an absolute
// name, a ".." step, a duplicate or anything that is not a plain file is refused, and so are archives
// past the limits.
struct ArchiveLimits {
    size_t maxEntries = 65536;
    uint64_t maxTotalBytes = uint64_t(1) << 30;
    // One entry; and never more than the entry's own header declares.
    uint64_t maxEntryBytes = uint64_t(256) << 20;
};

using ArchiveEntries = std::map<std::string, Bytes>;

// Every entry of a zip in memory; none with error set when the archive is damaged or breaks a rule.
std::optional<ArchiveEntries> ReadZip(const void* data, size_t size, std::string& error, ArchiveLimits limits = {});
// One entry of a zip file, read without unpacking the rest; none with error set when missing or damaged.
std::optional<Bytes> ReadZipEntry(const std::filesystem::path& zip, std::string_view entry, std::string& error,
                                  ArchiveLimits limits = {});
// A zip held in memory, its central directory read once: entries in the directory's order, each
// unpacked only when read. Names are listed as they stand (directories left out): the caller checks
// each name it writes out.
class ZipReader {
public:
    // None with error set when the archive is damaged or breaks a rule.
    static std::unique_ptr<ZipReader> Open(Bytes data, std::string& error, ArchiveLimits limits = {});
    ~ZipReader();
    size_t entryCount() const;
    const std::string& entryName(size_t index) const;
    // None with error set when the entry is damaged or past the limits.
    std::optional<Bytes> Read(size_t index, std::string& error) const;

private:
    struct State;
    explicit ZipReader(std::unique_ptr<State> state);
    std::unique_ptr<State> m_state;
};

// True for a relative name without "..", empty steps or backslashes.
bool IsSafeEntryName(std::string_view name);

}  // namespace Engine
