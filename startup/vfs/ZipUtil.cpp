/*
 * Reads zip archives through integer handles and presents them as a file system driver. Opening
 * parses the archive and stores it in a shared registry; an entry is then made current, which
 * unpacks it whole into memory, copied out in chunks and closed. XMiniZipFile maps normalised
 * names to entry indexes, XMiniZipEntry runs the read sequence, and ZipVfsDriver wraps the result
 * in a caching reader. Entries hold just a handle and an index, so they stop working once their
 * archive is closed.
 */
#include "startup/vfs/ZipUtil.h"

#include <algorithm>
#include <cstring>
#include <map>

#include "core/app/BLogger.h"
#include "engine/Application.h"
#include "engine/Archive.h"
#include "engine/Files.h"

namespace WukGame {

namespace {

// 1 shifted left by 30 is 1,073,741,824 bytes, below the largest 32-bit int, so an entry's size
// still fits the int that GetLen returns.
constexpr uint64_t kMaxEntryBytes = uint64_t(1) << 30;

// While current is -1, currentData is empty and position is 0. Otherwise currentData holds the
// whole unpacked entry, and position, the next byte to copy, never passes its end.
struct OpenArchive {
    std::string path;
    std::unique_ptr<Engine::ZipReader> zip;  // the archive's bytes and its directory
    int current = -1;
    std::vector<uint8_t> currentData;
    size_t position = 0;
};

// Handles count up from 1 and are not reused after a close, so a stale handle finds nothing rather
// than another archive.
struct Registry {
    std::map<int, OpenArchive> archives;
    int next = 1;
};

Registry& R() {
    static Registry registry;
    return registry;
}

// The directory is read once; each entry is reached by its offset.
int Register(std::string path, std::vector<uint8_t> bytes) {
    Engine::ArchiveLimits limits;
    limits.maxEntryBytes = kMaxEntryBytes;
    std::string error;
    OpenArchive archive;
    archive.path = std::move(path);
    archive.zip = Engine::ZipReader::Open(std::move(bytes), error, limits);
    // Only archives with a reader enter the registry, which lets the functions below use a->zip
    // without a null test.
    if (!archive.zip) {
        BLogger::Warning("cannot open zip {0}: {1}", archive.path, error);
        return -1;
    }
    int handle = R().next++;
    R().archives.emplace(handle, std::move(archive));
    return handle;
}

// The pointer refers to a map node: opening or closing other archives leaves it valid, closing
// this one ends it.
OpenArchive* Find(int handle) {
    auto it = R().archives.find(handle);
    return it == R().archives.end() ? nullptr : &it->second;
}

}  // namespace

int ZipUtil::OpenMiniZlib(const std::string& szZipFilePath) {
    auto bytes = Engine::Files::ReadAllBytes(szZipFilePath);
    if (!bytes) return -1;
    return Register(szZipFilePath, std::move(*bytes));
}

int ZipUtil::OpenMiniZlibFromMemory(const std::string& szFileName, const uint8_t* buff, int iBuffSize) {
    if (!buff || iBuffSize < 1) return -1;
    return Register(szFileName, std::vector<uint8_t>(buff, buff + iBuffSize));
}

int ZipUtil::CloseMiniZlib(int zipHandle) { return R().archives.erase(zipHandle) ? 0 : -1; }

// An unknown handle gives 0, the same as an archive without entries.
int ZipUtil::GetMiniZlibEntryNum(int zipHandle) {
    OpenArchive* a = Find(zipHandle);
    return a ? static_cast<int>(a->zip->entryCount()) : 0;
}

std::optional<std::string> ZipUtil::GetMiniZlibEntryName(int zipHandle, int entryId) {
    OpenArchive* a = Find(zipHandle);
    if (!a || entryId < 0 || entryId >= static_cast<int>(a->zip->entryCount())) return std::nullopt;
    // The native library writes at most 255 bytes and a NUL.
    std::string name = a->zip->entryName(static_cast<size_t>(entryId));
    if (name.size() > 255) name.resize(255);
    // Without a NUL, find returns npos and substr keeps the whole name.
    return name.substr(0, name.find('\0'));
}

// The entry is unpacked before any state changes, so a failed call leaves the previous current
// entry and its position as they were.
int ZipUtil::SetMiniZlibCurrEntry(int zipHandle, int entry_id) {
    OpenArchive* a = Find(zipHandle);
    if (!a || entry_id < 0 || entry_id >= static_cast<int>(a->zip->entryCount())) return -1;
    std::string error;
    std::optional<std::vector<uint8_t>> data = a->zip->Read(static_cast<size_t>(entry_id), error);
    if (!data) {
        BLogger::Warning("cannot read entry {0} of {1}: {2}", entry_id, a->path, error);
        return -1;
    }
    a->current = entry_id;
    a->currentData = std::move(*data);
    a->position = 0;
    return 0;
}

int ZipUtil::ReadMiniZlibCurrEntry(int zipHandle, uint8_t* buff, int iBuffSize) {
    OpenArchive* a = Find(zipHandle);
    if (!a || a->current < 0 || !buff || iBuffSize < 0) return -1;
    // Since position never exceeds the size, the subtraction cannot wrap. A 2-byte entry with a 1
    // MiB buffer gives 2 on the first call and 0 on the next.
    size_t n = std::min(static_cast<size_t>(iBuffSize), a->currentData.size() - a->position);
    // The test skips memcpy for an empty entry, whose data() may be null.
    if (n) std::memcpy(buff, a->currentData.data() + a->position, n);
    a->position += n;
    return static_cast<int>(n);
}

int ZipUtil::CloseMiniZlibCurrEntry(int zipHandle) {
    OpenArchive* a = Find(zipHandle);
    if (!a) return -1;
    a->current = -1;
    a->currentData.clear();
    a->position = 0;
    return 0;
}

std::optional<std::vector<uint8_t>> XMiniZipEntry::Read() {
    if (ZipUtil::SetMiniZlibCurrEntry(m_fileHandle, m_entryId) != 0) {
        // Marks an entry that could not be made current, for example because its archive was
        // closed; -10000 below marks a read that returned 0.
        m_lastErr = -1000;
        return std::nullopt;
    }
    constexpr int kBuffer = 1048576;
    std::vector<uint8_t> buffer(kBuffer);
    std::vector<uint8_t> collected;
    for (;;) {
        int n = ZipUtil::ReadMiniZlibCurrEntry(m_fileHandle, buffer.data(), kBuffer);
        if (n == 0) {
            m_lastErr = -10000;
            break;
        }
        if (n < 0) {
            m_lastErr = n;
            break;
        }
        collected.insert(collected.end(), buffer.begin(), buffer.begin() + n);
        // A short chunk is the last one, so the loop ends without touching m_lastErr. An entry of
        // 1,048,577 bytes takes two passes, 1,048,576 bytes and then 1.
        if (n < kBuffer) break;
    }
    ZipUtil::CloseMiniZlibCurrEntry(m_fileHandle);
    if (collected.empty()) return std::nullopt;
    return collected;
}

// A failed open leaves the handle at -1 and the map empty: the object is still usable, but lookups
// find nothing.
XMiniZipFile::XMiniZipFile(std::string path) : m_zipFilePath(std::move(path)) {
    m_zipFileHandle = ZipUtil::OpenMiniZlib(m_zipFilePath);
    BuildEntryMap();
}

XMiniZipFile::XMiniZipFile(std::string path, const std::vector<uint8_t>& data) : m_zipFilePath(std::move(path)) {
    m_zipFileHandle = ZipUtil::OpenMiniZlibFromMemory(m_zipFilePath, data.data(), static_cast<int>(data.size()));
    BuildEntryMap();
}

std::string XMiniZipFile::NormalizeFilePath(const std::string& path) {
    static const std::string prefix = "assets/ab/";
    // Searching backwards from position 0 can match only at the very start, so a prefix further
    // inside the path is kept.
    return path.rfind(prefix, 0) == 0 ? path.substr(prefix.size()) : path;
}

void XMiniZipFile::BuildEntryMap() {
    if (m_zipFileHandle < 1) return;
    int count = ZipUtil::GetMiniZlibEntryNum(m_zipFileHandle);
    for (int i = 0; i < count; ++i) {
        std::optional<std::string> name = ZipUtil::GetMiniZlibEntryName(m_zipFileHandle, i);
        if (!name) continue;
        std::string normal = NormalizeFilePath(*name);
        // An entry named exactly "assets/ab/" becomes empty and has no name to be found by.
        if (normal.empty()) continue;
        // The first entry keeps the name. Two different entries can meet here: "assets/ab/x" and
        // "x" both become "x".
        if (!m_mapEntry.emplace(normal, i).second) BLogger::Warning("zip entry {0} listed twice in {1}", normal, m_zipFilePath);
    }
}

int XMiniZipFile::entryCount() const { return m_zipFileHandle > 0 ? ZipUtil::GetMiniZlibEntryNum(m_zipFileHandle) : 0; }

std::string XMiniZipFile::EntryName(int idx) const {
    if (m_zipFileHandle < 1) return {};
    return NormalizeFilePath(ZipUtil::GetMiniZlibEntryName(m_zipFileHandle, idx).value_or(""));
}

// The argument is compared as given, so pass the normalised form: "a.ab" finds the entry
// "assets/ab/a.ab", the full name does not.
std::unique_ptr<XZipEntry> XMiniZipFile::FindFileEntry(const std::string& fileName) const {
    auto it = m_mapEntry.find(fileName);
    return it == m_mapEntry.end() ? nullptr : std::make_unique<XMiniZipEntry>(m_zipFileHandle, it->second);
}

std::unique_ptr<XZipEntry> XMiniZipFile::GetFileEntryByIdx(int idx) const {
    if (idx < 0 || idx >= entryCount()) return nullptr;
    return std::make_unique<XMiniZipEntry>(m_zipFileHandle, idx);
}

void XMiniZipFile::Dispose() {
    if (m_zipFileHandle > 0) ZipUtil::CloseMiniZlib(m_zipFileHandle);
    // Zeroing the handle makes a second Dispose harmless, as when the destructor follows an
    // explicit call.
    m_zipFileHandle = 0;
    m_mapEntry.clear();
}

namespace {

// Keeps the first successful result, so GetLen followed by Read unpacks the entry once. A failed
// read is not kept, and the next call tries again.
class ZipVfsReader : public IVfsFileReader {
public:
    explicit ZipVfsReader(std::unique_ptr<XZipEntry> entry) : m_zipEntry(std::move(entry)) {}
    int GetErr() override { return m_zipEntry->lastError(); }
    int GetLen() override {
        std::string ignored;
        if (!m_zipData) Read(ignored);
        return m_zipData ? static_cast<int>(m_zipData->size()) : 0;
    }
    std::optional<std::vector<uint8_t>> Read(std::string&) override {
        if (!m_zipData) m_zipData = m_zipEntry->Read();
        return m_zipData;
    }

private:
    std::unique_ptr<XZipEntry> m_zipEntry;
    std::optional<std::vector<uint8_t>> m_zipData;
};

}  // namespace

std::unique_ptr<IVfsFileReader> ZipVfsDriver::OpenReader(const std::string& fileName, std::string&) {
    auto entry = m_zipFile->FindFileEntry(fileName);
    if (!entry) return nullptr;
    return std::make_unique<ZipVfsReader>(std::move(entry));
}

std::optional<std::string> ZipVfsDriver::GetWWWPath(const std::string& fileName, Hash128& hash) {
    hash = {0, 0};
    return "jar:file://" + Engine::Application::dataPath() + "!/assets/ab/" + fileName;
}

}  // namespace WukGame
