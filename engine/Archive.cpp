/*
 * Parses zip archives directly and inflates their entries through zlib. A ZipSource hides whether
 * the bytes lie in memory or behind a file descriptor; ReadIndex turns the end record and central
 * directory into a ZipIndex, and ReadEntry takes one ZipEntry of that index, finds its data
 * through the local header, unpacks it and compares its CRC. ReadZip runs both steps over a whole
 * buffer, ZipReader keeps a buffer and its index together for reads by position, and ReadZipEntry
 * works on a file and shares indexes between calls through a mutex-guarded cache. A failure comes
 * back as an empty result with the reason in error.
 */
#include "engine/Archive.h"

#include <sys/stat.h>
#include <unistd.h>
#include <zlib.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <memory>
#include <limits>
#include <mutex>
#include <unordered_map>
#include <vector>

#include "engine/UserFile.h"

namespace Engine {

namespace {

// A zip file is read by offsets from its central directory: its own size needs no bound.
constexpr uint64_t kMaxZipFileBytes = std::numeric_limits<uint64_t>::max();

constexpr uint32_t kLocalSig = 0x04034b50;
constexpr uint32_t kCentralSig = 0x02014b50;
constexpr uint32_t kEndSig = 0x06054b50;
constexpr uint32_t kEnd64Sig = 0x06064b50;
constexpr uint32_t kEnd64LocatorSig = 0x07064b50;
constexpr size_t kEndBytes = 22;
constexpr size_t kMaxCommentBytes = 65535;

// Zip numbers are little-endian and may start at odd offsets, so they are put together byte by
// byte instead of cast. The bytes 50 4b 03 04 give 0x04034b50, whatever the host's byte order.
uint16_t U16(const uint8_t* p) { return static_cast<uint16_t>(p[0] | (p[1] << 8)); }
uint32_t U32(const uint8_t* p) { return uint32_t(p[0]) | (uint32_t(p[1]) << 8) | (uint32_t(p[2]) << 16) | (uint32_t(p[3]) << 24); }
uint64_t U64(const uint8_t* p) { return uint64_t(U32(p)) | (uint64_t(U32(p + 4)) << 32); }

// Bytes at an offset of a zip held in memory or in a file; false when the range passes the end.
class ZipSource {
public:
    virtual ~ZipSource() = default;
    virtual uint64_t size() const = 0;
    // Success means the full n bytes were written. After a failure the buffer may be partly
    // filled, so its contents must not be used.
    virtual bool Read(uint64_t offset, void* out, size_t n) const = 0;
};

class MemorySource final : public ZipSource {
public:
    MemorySource(const void* data, size_t size) : m_data(static_cast<const uint8_t*>(data)), m_size(size) {}
    uint64_t size() const override { return m_size; }
    bool Read(uint64_t offset, void* out, size_t n) const override {
        // Testing the offset first keeps the subtraction from wrapping, and subtracting instead of
        // adding keeps offset + n from overflowing. With a size of 100, offset 90 and n 20 compare
        // as 20 > 10 and are refused.
        if (offset > m_size || n > m_size - offset) return false;
        // memcpy must not be given a null pointer even for zero bytes, and an empty vector may
        // hand one over.
        if (n) std::memcpy(out, m_data + offset, n);
        return true;
    }

private:
    const uint8_t* m_data;
    uint64_t m_size;
};

// Borrows the descriptor and does not close it, so the file's owner has to outlive this object.
// pread leaves the descriptor's own position alone, which is what lets Read be const.
class FileSource final : public ZipSource {
public:
    FileSource(int fd, uint64_t size) : m_fd(fd), m_size(size) {}
    uint64_t size() const override { return m_size; }
    bool Read(uint64_t offset, void* out, size_t n) const override {
        if (offset > m_size || n > m_size - offset) return false;
        auto* dst = static_cast<uint8_t*>(out);
        while (n > 0) {
            ssize_t got = pread(m_fd, dst, n, static_cast<off_t>(offset));
            // A signal can interrupt the call before anything was read; nothing has advanced yet,
            // so the same request is repeated.
            if (got < 0 && errno == EINTR) continue;
            // Zero means the file ended before m_size, for example because it shrank after the
            // size was taken. Treating it as a failure also keeps the loop from spinning.
            if (got <= 0) return false;
            dst += got;
            offset += static_cast<uint64_t>(got);
            n -= static_cast<size_t>(got);
        }
        return true;
    }

private:
    int m_fd;
    uint64_t m_size;
};

// Values taken from the central directory record. Sizes and offset are 64 bits wide so that zip64
// values fit where the short fields hold 32.
struct ZipEntry {
    uint64_t localOffset = 0;
    uint64_t packedBytes = 0;
    uint64_t bytes = 0;
    uint32_t crc = 0;
    uint16_t method = 0;
    uint16_t flags = 0;
    bool plainFile = true;
};

// The central directory of one archive, read once: names in the directory's order and by name.
struct ZipIndex {
    std::vector<std::pair<std::string, ZipEntry>> entries;
    // The keys are views of the strings in entries, so entries must not reallocate once a key
    // exists. Copying a ZipIndex would leave the copy's keys viewing the source's strings; it is
    // moved or shared instead.
    std::unordered_map<std::string_view, size_t> byName;
    uint64_t dataEnd = 0;  // entries' data lies before the directory
};

// Reads the end record and the central directory. Directories are left out; every other name is
// checked, and a duplicate is refused, so one name means one entry. Unchecked, every name is kept for
// the caller to judge, and the first of a name is the one found by it.
std::optional<ZipIndex> ReadIndex(const ZipSource& src, const ArchiveLimits& limits, std::string& error,
                                  bool checkNames = true) {
    const uint64_t size = src.size();
    if (size < kEndBytes) {
        error = "not a zip archive: too short";
        return std::nullopt;
    }
    // The end record is 22 bytes and may be followed by a comment of up to 65535, so the last
    // 65557 bytes are enough to find it.
    const size_t tailBytes = static_cast<size_t>(std::min<uint64_t>(size, kEndBytes + kMaxCommentBytes));
    std::vector<uint8_t> tail(tailBytes);
    const uint64_t tailStart = size - tailBytes;
    if (!src.Read(tailStart, tail.data(), tailBytes)) {
        error = "not a zip archive: cannot read its end";
        return std::nullopt;
    }
    size_t end = std::string::npos;
    // Searches backwards from the last place where 22 bytes still fit. A tail of exactly 22 bytes
    // starts i at 1, and the decrement in the condition makes that one pass with i = 0.
    for (size_t i = tailBytes - kEndBytes + 1; i-- > 0;) {
        // The signature may also turn up by chance inside a comment, so the record's own comment
        // length must fit in what follows it.
        if (U32(&tail[i]) == kEndSig && i + kEndBytes + U16(&tail[i + 20]) <= tailBytes) {
            end = i;
            break;
        }
    }
    if (end == std::string::npos) {
        error = "not a zip archive: no end of central directory";
        return std::nullopt;
    }
    const uint8_t* e = &tail[end];
    const uint64_t endOffset = tailStart + end;
    uint64_t count = U16(e + 10);
    uint64_t dirBytes = U32(e + 12);
    uint64_t dirOffset = U32(e + 16);
    if (U16(e + 4) != 0 || U16(e + 6) != 0 || U16(e + 8) != U16(e + 10)) {
        error = "damaged archive: split archives are not read";
        return std::nullopt;
    }
    // The directory has to end before the record that describes it: the end record here, or the
    // zip64 record if that one is used.
    uint64_t dirLimit = endOffset;
    // One full short field is enough to switch to zip64. Its locator is the 20 bytes right before
    // the end record and holds the offset of the larger record.
    if (count == 0xFFFF || dirBytes == 0xFFFFFFFF || dirOffset == 0xFFFFFFFF) {
        uint8_t loc[20];
        uint8_t rec[56];
        // The order of these tests matters: the subtraction needs endOffset to be at least 20, and
        // the offset in loc means nothing until loc has been read and its signature matched.
        if (endOffset < 20 || !src.Read(endOffset - 20, loc, 20) || U32(loc) != kEnd64LocatorSig ||
            U64(loc + 8) > endOffset - 20 || !src.Read(U64(loc + 8), rec, sizeof rec) || U32(rec) != kEnd64Sig) {
            error = "damaged archive: no zip64 end of central directory";
            return std::nullopt;
        }
        // The three values are replaced together, including those whose short field was not full.
        count = U64(rec + 32);
        dirBytes = U64(rec + 40);
        dirOffset = U64(rec + 48);
        dirLimit = U64(loc + 8);
    }
    // Comes before the reserve below, because the count is the archive's own claim and would
    // otherwise decide how much memory is asked for.
    if (count > limits.maxEntries) {
        error = "archive has more entries than the limit";
        return std::nullopt;
    }
    // Passing this test also bounds the next allocation: the directory cannot be larger than the
    // bytes in front of dirLimit.
    if (dirOffset > dirLimit || dirBytes > dirLimit - dirOffset) {
        error = "damaged archive: central directory out of range";
        return std::nullopt;
    }
    std::vector<uint8_t> dir(static_cast<size_t>(dirBytes));
    if (!src.Read(dirOffset, dir.data(), dir.size())) {
        error = "damaged archive: cannot read the central directory";
        return std::nullopt;
    }
    ZipIndex index;
    index.dataEnd = dirOffset;
    // The count includes directories, which are skipped later, so the entries stored cannot
    // outnumber the reserved places and the vector does not reallocate.
    index.entries.reserve(static_cast<size_t>(count));
    size_t at = 0;
    for (uint64_t n = 0; n < count; ++n) {
        // The length test below keeps at from passing dir.size(), so this subtraction cannot wrap.
        // 46 is the fixed part of a record.
        if (dir.size() - at < 46 || U32(&dir[at]) != kCentralSig) {
            error = "damaged archive: bad central directory record";
            return std::nullopt;
        }
        const uint8_t* h = &dir[at];
        const size_t nameLen = U16(h + 28), extraLen = U16(h + 30), commentLen = U16(h + 32);
        if (dir.size() - at - 46 < nameLen + extraLen + commentLen) {
            error = "damaged archive: bad central directory record";
            return std::nullopt;
        }
        std::string name(reinterpret_cast<const char*>(h + 46), nameLen);
        ZipEntry z;
        z.flags = U16(h + 8);
        z.method = U16(h + 10);
        z.crc = U32(h + 16);
        z.packedBytes = U32(h + 20);
        z.bytes = U32(h + 24);
        z.localOffset = U32(h + 42);
        // Zip64 sizes and offset stand in the extra field, each only when its short field is full.
        const uint8_t* x = h + 46 + nameLen;
        // Walks the extra field block by block: two bytes of id, two of length, then the payload.
        // A block that claims to run past the field ends the walk, and the short values already
        // read stay as they are.
        for (size_t xa = 0; xa + 4 <= extraLen;) {
            const uint16_t id = U16(x + xa), len = U16(x + xa + 2);
            if (xa + 4 + len > extraLen) break;
            if (id == 0x0001) {
                const uint8_t* f = x + xa + 4;
                size_t left = len;
                // Consumes eight bytes when the short field was full, otherwise leaves them for
                // the next field. If just packedBytes was full, the first eight bytes go to it, so
                // the order of the three calls below must match the order in the archive.
                auto take = [&](uint64_t& field) {
                    if (field != 0xFFFFFFFF || left < 8) return;
                    field = U64(f);
                    f += 8;
                    left -= 8;
                };
                take(z.bytes);
                take(z.packedBytes);
                take(z.localOffset);
            }
            xa += 4 + len;
        }
        // Moves on before the directory test, whose continue would otherwise leave the loop at the
        // same record. h still points at the current one.
        at += 46 + nameLen + extraLen + commentLen;
        const uint32_t external = U32(h + 38);
        // The high byte of the creator field tells the host system. For Unix, 3, the upper half of
        // the external attributes is the file mode; for others the mode is taken as 0.
        const uint32_t mode = (U16(h + 4) >> 8) == 3 ? external >> 16 : 0;
        // Archivers mark directories in different ways: a trailing slash, the Unix file type, or
        // the DOS directory attribute 0x10. One of them is enough.
        const bool isDir = (!name.empty() && name.back() == '/') || (mode & S_IFMT) == S_IFDIR || (external & 0x10);
        if (isDir) continue;
        if (checkNames && !IsSafeEntryName(name)) {
            error = "archive entry name refused: \"" + name + "\"";
            return std::nullopt;
        }
        // Without a Unix mode the entry counts as a plain file. A symbolic link gets false here
        // and is turned down when it is read, so listing it still works.
        z.plainFile = mode == 0 || (mode & S_IFMT) == S_IFREG;
        if (checkNames && index.byName.count(name)) {
            error = "archive entry appears twice: \"" + name + "\"";
            return std::nullopt;
        }
        index.entries.emplace_back(std::move(name), z);
        // The map's keys point into the vector: it is reserved, so they stay put.
        index.byName.emplace(index.entries.back().first, index.entries.size() - 1);
    }
    return index;
}

// Unpacks one entry: stops as soon as it passes its declared size or the limit, and checks its sum.
std::optional<Bytes> ReadEntry(const ZipSource& src, const ZipIndex& index, const ZipEntry& z,
                               const ArchiveLimits& limits, std::string& error) {
    if (!z.plainFile) {
        error = "archive entry is not a plain file";
        return std::nullopt;
    }
    if (z.flags & 0x0001) {
        error = "archive entry is encrypted";
        return std::nullopt;
    }
    // Tests the declared size before anything is read or allocated for the entry.
    if (z.bytes > limits.maxEntryBytes) {
        error = "archive entry unpacks to more than the limit";
        return std::nullopt;
    }
    // Read for its signature and its two lengths alone. Sizes and CRC come from the central
    // directory, since a local header may leave them at zero and put them after the data.
    uint8_t local[30];
    if (!src.Read(z.localOffset, local, sizeof local) || U32(local) != kLocalSig) {
        error = "damaged archive entry: bad local header";
        return std::nullopt;
    }
    // The local extra field can differ in length from the one in the directory, so these lengths
    // must come from the local header. An entry at 1000 with a 13-byte name and no extra field has
    // its data at 1043.
    const uint64_t dataStart = z.localOffset + 30 + U16(local + 26) + U16(local + 28);
    if (dataStart > index.dataEnd || z.packedBytes > index.dataEnd - dataStart) {
        error = "damaged archive entry: data out of range";
        return std::nullopt;
    }
    Bytes out;
    if (z.method == 0) {
        if (z.packedBytes != z.bytes) {
            error = "damaged archive entry: stored sizes differ";
            return std::nullopt;
        }
        out.resize(static_cast<size_t>(z.bytes));
        if (!src.Read(dataStart, out.data(), out.size())) {
            error = "damaged archive entry: cannot read";
            return std::nullopt;
        }
    } else if (z.method == 8) {
        z_stream s{};
        // Negative window bits select raw deflate data: a zip entry carries no zlib header or
        // trailer.
        if (inflateInit2(&s, -MAX_WBITS) != Z_OK) {
            error = "damaged archive entry: cannot start inflating";
            return std::nullopt;
        }
        // Frees the inflater's state on each return from this block, the error returns included.
        std::unique_ptr<z_stream, int (*)(z_stream*)> guard(&s, &inflateEnd);
        // The declared size may lie: the buffer grows with what is really unpacked. Room past it lets
        // the inflater keep to its fast path, which wants 258 bytes free, and shows a stream that runs
        // past its declared size.
        constexpr uint64_t kRoom = 258;
        const uint64_t cap = z.bytes + kRoom;
        // An entry declaring 100 bytes gets its full 358 at once; one declaring 200 MiB starts
        // with 1 MiB + 258 and doubles up to its cap as output really arrives.
        out.resize(static_cast<size_t>(std::min<uint64_t>(cap, (uint64_t(1) << 20) + kRoom)));
        uint8_t in[65536];
        uint64_t inAt = 0;
        size_t produced = 0;
        int r = Z_OK;
        while (r != Z_STREAM_END) {
            // Refills once the inflater has used up the previous chunk. inAt counts packed bytes
            // fetched, not bytes consumed.
            if (s.avail_in == 0 && inAt < z.packedBytes) {
                const size_t n = static_cast<size_t>(std::min<uint64_t>(sizeof in, z.packedBytes - inAt));
                if (!src.Read(dataStart + inAt, in, n)) {
                    error = "damaged archive entry: cannot read";
                    return std::nullopt;
                }
                inAt += n;
                s.next_in = in;
                s.avail_in = static_cast<uInt>(n);
            }
            // Full below its cap (at the cap more than the declared size came out, refused below).
            if (produced == out.size())
                out.resize(static_cast<size_t>(std::min<uint64_t>(cap, uint64_t(out.size()) * 2)));
            // Computed again in each round, because the resize may have moved the buffer.
            s.next_out = out.data() + produced;
            // zlib counts in uInt, so a larger remainder is offered in several rounds.
            s.avail_out = static_cast<uInt>(std::min<size_t>(out.size() - produced, std::numeric_limits<uInt>::max()));
            const uInt before = s.avail_out;
            const uInt inBefore = s.avail_in;
            r = inflate(&s, Z_NO_FLUSH);
            produced += before - s.avail_out;
            // Tested after each call, so an overlong stream stops within the 258 spare bytes. An
            // entry declaring 10 bytes has room for 268; when an eleventh comes out, it is refused
            // here.
            if (produced > z.bytes) {
                error = "archive entry unpacks to more than it declares";
                return std::nullopt;
            }
            if (r == Z_STREAM_END) break;
            // Z_BUF_ERROR by itself just means that no progress was possible. With nothing
            // consumed, nothing produced and no packed bytes left to fetch, the stream cannot
            // finish, and looping on would not end.
            if (r == Z_BUF_ERROR && s.avail_out == before && s.avail_in == inBefore && inAt >= z.packedBytes) {
                error = "damaged archive entry: data ends early";
                return std::nullopt;
            }
            if (r != Z_OK && r != Z_BUF_ERROR) {
                error = std::string("damaged archive entry") + (s.msg ? std::string(": ") + s.msg : std::string());
                return std::nullopt;
            }
        }
        if (produced != z.bytes) {
            error = "damaged archive entry: unpacks to less than it declares";
            return std::nullopt;
        }
        // Drops the spare room, so the checksum and the caller see the entry's own bytes.
        out.resize(produced);
    } else {
        error = "archive entry packed with an unknown method " + std::to_string(z.method);
        return std::nullopt;
    }
    uLong sum = crc32(0L, Z_NULL, 0);
    // crc32 takes a uInt length, so the sum is carried over steps of 1 GiB: 2.5 GiB take three
    // calls.
    for (size_t at = 0; at < out.size();) {
        const size_t n = std::min<size_t>(out.size() - at, size_t(1) << 30);
        sum = crc32(sum, out.data() + at, static_cast<uInt>(n));
        at += n;
    }
    if (static_cast<uint32_t>(sum) != z.crc) {
        error = "damaged archive entry: checksum mismatch";
        return std::nullopt;
    }
    return out;
}

// Indexes of the zip files read by entry, kept while the file stays the same one, unchanged.
struct FileStamp {
    dev_t dev = 0;
    ino_t ino = 0;
    off_t size = 0;
    // Nanoseconds, so that a rewrite to the same size within one second can still be told apart
    // where the file system records such times.
    int64_t mtimeNs = 0;
    bool operator==(const FileStamp&) const = default;
};

struct CachedIndex {
    FileStamp stamp;
    std::shared_ptr<const ZipIndex> index;
};

// The mutex guards the map, not the indexes, which are immutable once shared. A reader holding a
// shared_ptr can go on using its index after the map has replaced or dropped it.
class IndexCache {
public:
    std::shared_ptr<const ZipIndex> Find(const std::string& path, const FileStamp& stamp) {
        std::lock_guard<std::mutex> lock(m_mutex);
        auto it = m_indexes.find(path);
        // A stale index stays in the map until Keep overwrites it under the same path.
        if (it == m_indexes.end() || !(it->second.stamp == stamp)) return nullptr;
        return it->second.index;
    }
    void Keep(const std::string& path, const FileStamp& stamp, std::shared_ptr<const ZipIndex> index) {
        std::lock_guard<std::mutex> lock(m_mutex);
        // Bounds the cache without tracking use: a new path arriving at 32 clears the map, while a
        // known path just replaces its own index.
        if (m_indexes.size() >= kMaxArchives && !m_indexes.count(path)) m_indexes.clear();
        m_indexes[path] = CachedIndex{stamp, std::move(index)};
    }

private:
    static constexpr size_t kMaxArchives = 32;
    std::mutex m_mutex;
    std::unordered_map<std::string, CachedIndex> m_indexes;
};

IndexCache& Indexes() {
    static IndexCache cache;
    return cache;
}

}  // namespace

// Looks at the text alone, step by step between slashes. "a/../b" and "a//b" are refused, while
// "a/b/" passes because an empty step is accepted at the very end. Colons are refused too, which
// covers drive names such as "C:x".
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

// All or nothing: one bad entry discards those already unpacked. The result is sorted by name and
// no longer in the directory's order.
std::optional<ArchiveEntries> ReadZip(const void* data, size_t size, std::string& error, ArchiveLimits limits) {
    MemorySource src(data, size);
    std::optional<ZipIndex> index = ReadIndex(src, limits, error);
    if (!index) return std::nullopt;
    ArchiveEntries entries;
    uint64_t total = 0;
    for (const auto& [name, z] : index->entries) {
        if (!z.plainFile) {
            error = "archive entry is not a plain file: \"" + name + "\"";
            return std::nullopt;
        }
        // Uses the declared size, so an archive past the total is turned down before the entry is
        // unpacked. With a limit of 100 and 70 already unpacked, an entry of 40 fails as 40 > 30.
        // The min keeps the subtraction from wrapping.
        if (z.bytes > limits.maxTotalBytes - std::min(total, limits.maxTotalBytes)) {
            error = z.bytes > limits.maxEntryBytes ? "archive entry unpacks to more than the limit"
                                                  : "archive unpacks to more than the limit";
            return std::nullopt;
        }
        std::optional<Bytes> bytes = ReadEntry(src, *index, z, limits, error);
        if (!bytes) {
            // ReadEntry does not know the entry's name, so it is added to the message here.
            error += ": \"" + name + "\"";
            return std::nullopt;
        }
        total += bytes->size();
        entries.emplace(name, std::move(*bytes));
    }
    return entries;
}

struct ZipReader::State {
    Bytes data;
    ZipIndex index;
    ArchiveLimits limits;
};

ZipReader::ZipReader(std::unique_ptr<State> state) : m_state(std::move(state)) {}
ZipReader::~ZipReader() = default;

// The buffer moves into the state before it is indexed, and the state then keeps it for later
// reads. Limits are kept as well, because the size of an entry is tested when it is read and not
// here.
std::unique_ptr<ZipReader> ZipReader::Open(Bytes data, std::string& error, ArchiveLimits limits) {
    auto state = std::make_unique<State>();
    state->data = std::move(data);
    state->limits = limits;
    MemorySource src(state->data.data(), state->data.size());
    std::optional<ZipIndex> index = ReadIndex(src, limits, error, false);
    if (!index) return nullptr;
    // The index's keys point into its vector, which a move leaves where it is.
    state->index = std::move(*index);
    return std::unique_ptr<ZipReader>(new ZipReader(std::move(state)));
}

size_t ZipReader::entryCount() const { return m_state->index.entries.size(); }

// An index out of range throws std::out_of_range here, whereas Read reports it through error.
const std::string& ZipReader::entryName(size_t index) const { return m_state->index.entries.at(index).first; }

std::optional<Bytes> ZipReader::Read(size_t index, std::string& error) const {
    if (index >= m_state->index.entries.size()) {
        error = "no archive entry " + std::to_string(index);
        return std::nullopt;
    }
    MemorySource src(m_state->data.data(), m_state->data.size());
    return ReadEntry(src, m_state->index, m_state->index.entries[index].second, m_state->limits, error);
}

std::optional<Bytes> ReadZipEntry(const std::filesystem::path& zip, std::string_view wanted, std::string& error,
                                  ArchiveLimits limits) {
    // The package may be named by the user: only a regular file is opened, without waiting on a FIFO.
    std::optional<UserFile> file = UserFile::Open(zip, kMaxZipFileBytes, error);
    if (!file) return std::nullopt;
    struct stat st{};
    // Asks the open descriptor and not the path, so the stamp describes the very file being read
    // even if the path has since been pointed at another.
    if (fstat(file->fd(), &st) != 0) {
        error = "cannot open " + zip.string() + ": " + std::strerror(errno);
        return std::nullopt;
    }
    const FileStamp stamp{st.st_dev, st.st_ino, st.st_size, int64_t(st.st_mtim.tv_sec) * 1000000000 + st.st_mtim.tv_nsec};
    FileSource src(file->fd(), file->size());
    const std::string key = zip.string();
    std::shared_ptr<const ZipIndex> index = Indexes().Find(key, stamp);
    if (!index) {
        // A failed parse is not cached, so a damaged file is parsed again on the next call.
        std::optional<ZipIndex> read = ReadIndex(src, limits, error);
        if (!read) {
            error = "cannot open " + key + ": " + error;
            return std::nullopt;
        }
        index = std::make_shared<const ZipIndex>(std::move(*read));
        // Two threads may both miss and parse the same file. The later Keep wins, and each thread
        // goes on with the index it holds.
        Indexes().Keep(key, stamp, index);
    }
    auto it = index->byName.find(wanted);
    if (it == index->byName.end()) {
        error = "entry \"" + std::string(wanted) + "\" not found in " + key;
        return std::nullopt;
    }
    return ReadEntry(src, *index, index->entries[it->second].second, limits, error);
}

}  // namespace Engine
