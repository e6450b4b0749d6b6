#include "engine/Files.h"

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <functional>
#include <random>
#include <sys/stat.h>
#include <unistd.h>

#include "engine/Debug.h"

namespace Engine {

namespace fs = std::filesystem;

namespace {

struct FileState {
    fs::path runRoot = fs::absolute("run").lexically_normal();
    std::vector<fs::path> readRoots;
    // The run root with its links followed, once it exists: every path resolved is checked against it.
    fs::path realRunRoot;
    std::string lastError;
    bool crashBeforeRename = false;
};

FileState& F() {
    static FileState state;
    return state;
}

bool Fail(std::string message) {
    F().lastError = message;
    Debug::LogError(message);
    return false;
}

bool Under(const fs::path& p, const fs::path& root) {
    auto pi = p.begin();
    for (auto ri = root.begin(); ri != root.end(); ++ri, ++pi) {
        if (ri->empty()) continue;  // trailing separator
        if (pi == p.end() || *pi != *ri) return false;
    }
    return true;
}

}  // namespace

namespace detail {
void ResetFiles(const fs::path& runRoot, std::vector<fs::path> readRoots) {
    FileState& f = F();
    f.runRoot = fs::absolute(runRoot).lexically_normal();
    f.readRoots.clear();
    for (auto& r : readRoots) f.readRoots.push_back(fs::absolute(r).lexically_normal());
    f.realRunRoot.clear();
    f.lastError.clear();
    f.crashBeforeRename = false;
}
}  // namespace detail

namespace {

fs::path RealRunRoot(FileState& f) {
    if (!f.realRunRoot.empty()) return f.realRunRoot;
    std::error_code ec;
    fs::path real = fs::weakly_canonical(f.runRoot, ec);
    if (ec) real = f.runRoot;
    // Kept only once the root exists: until then a link could still be made in its place.
    if (fs::exists(f.runRoot, ec)) f.realRunRoot = real;
    return real;
}

// True when abs, which lies under the run root, stays under it with its links followed. Only the steps
// below the root are looked at, one lstat each, and the full resolution runs only past a link.
bool StaysUnderRunRoot(FileState& f, const fs::path& abs) {
    fs::path at = f.runRoot;
    const fs::path rel = abs.lexically_relative(f.runRoot);
    for (const fs::path& step : rel) {
        if (step.empty() || step == ".") continue;
        at /= step;
        struct stat st{};
        if (::lstat(at.c_str(), &st) != 0) break;  // nothing further exists, so no link either
        if (S_ISLNK(st.st_mode)) {
            std::error_code ec;
            fs::path real = fs::weakly_canonical(abs, ec);
            return Under(ec ? abs : real, RealRunRoot(f));
        }
    }
    return true;
}

}  // namespace

std::optional<fs::path> Files::Resolve(const fs::path& path, bool forWrite) {
    FileState& f = F();
    if (path.empty()) {
        Fail("Empty file path");
        return std::nullopt;
    }
    fs::path abs = (path.is_absolute() ? path : f.runRoot / path).lexically_normal();
    // Symbolic links inside the root must not lead out of it either.
    if (Under(abs, f.runRoot) && StaysUnderRunRoot(f, abs)) return abs;
    if (!forWrite)
        for (const fs::path& r : f.readRoots)
            if (Under(abs, r)) return abs;
    Fail("Path outside the run root: " + path.string());
    return std::nullopt;
}

const std::string& Files::LastError() { return F().lastError; }

void Files::SimulateCrashBeforeRename(bool enabled) { F().crashBeforeRename = enabled; }

bool Files::Exists(const fs::path& path) {
    auto p = Resolve(path, false);
    std::error_code ec;
    return p && fs::is_regular_file(*p, ec);
}

bool Files::FolderExists(const fs::path& path) {
    auto p = Resolve(path, false);
    std::error_code ec;
    return p && fs::is_directory(*p, ec);
}

std::optional<int64_t> Files::Length(const fs::path& path) {
    auto p = Resolve(path, false);
    if (!p) return std::nullopt;
    std::error_code ec;
    auto size = fs::file_size(*p, ec);
    if (ec) return std::nullopt;
    return static_cast<int64_t>(size);
}

std::optional<fs::file_time_type> Files::LastWriteTime(const fs::path& path) {
    auto p = Resolve(path, false);
    if (!p) return std::nullopt;
    std::error_code ec;
    auto time = fs::last_write_time(*p, ec);
    if (ec) return std::nullopt;
    return time;
}

std::optional<Bytes> Files::ReadAllBytes(const fs::path& path) {
    auto p = Resolve(path, false);
    if (!p) return std::nullopt;
    std::ifstream in(*p, std::ios::binary | std::ios::ate);
    if (!in) {
        Fail("Cannot open " + p->string());
        return std::nullopt;
    }
    std::streamoff size = in.tellg();
    if (size < 0) {
        Fail("Cannot read the length of " + p->string());
        return std::nullopt;
    }
    Bytes data(static_cast<size_t>(size));
    in.seekg(0);
    if (size > 0 && !in.read(reinterpret_cast<char*>(data.data()), size)) {
        Fail("Read of " + p->string() + " ended early");
        return std::nullopt;
    }
    return data;
}

std::optional<std::string> Files::ReadAllText(const fs::path& path) {
    auto bytes = ReadAllBytes(path);
    if (!bytes) return std::nullopt;
    return std::string(bytes->begin(), bytes->end());
}

size_t FileStream::Read(uint8_t* buffer, size_t count) {
    m_in.read(reinterpret_cast<char*>(buffer), static_cast<std::streamsize>(count));
    return static_cast<size_t>(m_in.gcount());
}

bool FileStream::Seek(int64_t position) {
    m_in.clear();
    m_in.seekg(position);
    return static_cast<bool>(m_in);
}

std::unique_ptr<FileStream> Files::OpenRead(const fs::path& path) {
    auto p = Resolve(path, false);
    if (!p) return nullptr;
    std::error_code ec;
    auto size = fs::file_size(*p, ec);
    std::ifstream in(*p, std::ios::binary);
    if (ec || !in) {
        Fail("Cannot open " + p->string());
        return nullptr;
    }
    return std::make_unique<FileStream>(std::move(in), static_cast<int64_t>(size));
}

namespace {

bool WriteAll(int fd, const void* data, size_t size) {
    const char* at = static_cast<const char*>(data);
    while (size > 0) {
        const ssize_t n = ::write(fd, at, size);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        at += n;
        size -= static_cast<size_t>(n);
    }
    return true;
}

std::string Reason() { return std::strerror(errno); }

constexpr size_t kTemporaryStem = 200;  // short enough for the longest name a folder allows
constexpr size_t kTemporaryHex = 20;

// A name beside the target that no one can have foreseen: made anew for each write and created
// exclusively, so whatever stands at any older name (a link, a fifo, a folder) is never opened.
std::string TemporaryName(const std::string& target) {
    thread_local std::mt19937_64 random{std::random_device{}() ^ (uint64_t(::getpid()) << 32)};
    static std::atomic<uint64_t> counter{0};
    char tail[48];
    std::snprintf(tail, sizeof tail, ".%016llx%04llx.tmp", static_cast<unsigned long long>(random()),
                  static_cast<unsigned long long>(counter.fetch_add(1) & 0xffff));
    return target.substr(0, kTemporaryStem) + tail;
}

// Whether entry is a name TemporaryName makes for target.
bool IsTemporaryOf(std::string_view entry, std::string_view target) {
    const std::string_view stem = target.substr(0, kTemporaryStem);
    constexpr std::string_view kTail = ".tmp";
    if (entry.size() != stem.size() + 1 + kTemporaryHex + kTail.size() || !entry.starts_with(stem) ||
        entry[stem.size()] != '.' || !entry.ends_with(kTail))
        return false;
    const std::string_view hex = entry.substr(stem.size() + 1, kTemporaryHex);
    return std::all_of(hex.begin(), hex.end(), [](char c) { return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'); });
}

// Removes the temporary files that writes of name killed before their rename left in dir. A writer
// holds a lock on its temporary file until it is renamed, so only a file whose writer is gone is
// taken, and only a regular file of this user with that one name; a link is never followed.
void RemoveStaleTemporaries(int dir, const std::string& name) {
    const int scan = ::openat(dir, ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (scan < 0) return;
    DIR* listing = ::fdopendir(scan);
    if (!listing) {
        ::close(scan);
        return;
    }
    std::vector<std::string> stale;
    while (const dirent* entry = ::readdir(listing))
        if (IsTemporaryOf(entry->d_name, name)) stale.emplace_back(entry->d_name);
    ::closedir(listing);
    for (const std::string& temp : stale) {
        struct stat named{};
        if (::fstatat(dir, temp.c_str(), &named, AT_SYMLINK_NOFOLLOW) != 0 || !S_ISREG(named.st_mode) ||
            named.st_uid != ::geteuid() || named.st_nlink != 1)
            continue;
        const int fd = ::openat(dir, temp.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
        if (fd < 0) continue;
        struct stat opened{};
        // Still the file looked at, and its writer gone (its lock went with it); then still at that name.
        if (::fstat(fd, &opened) == 0 && opened.st_dev == named.st_dev && opened.st_ino == named.st_ino &&
            ::flock(fd, LOCK_EX | LOCK_NB) == 0 && ::fstatat(dir, temp.c_str(), &named, AT_SYMLINK_NOFOLLOW) == 0 &&
            named.st_dev == opened.st_dev && named.st_ino == opened.st_ino)
            ::unlinkat(dir, temp.c_str(), 0);
        ::close(fd);
    }
}

// Cleared once a file with no name could not be given one here (no /proc, say): later writes name
// their temporary file from the start.
std::atomic<bool> g_unnamedFiles{true};

// Gives the unnamed file fd a new temporary name beside name in dir; false with errno set.
bool NameUnnamed(int fd, int dir, const std::string& name, std::string& temp) {
    for (int attempt = 0; attempt < 16; ++attempt) {
        temp = TemporaryName(name);
        if (::linkat(fd, "", dir, temp.c_str(), AT_EMPTY_PATH) == 0) return true;
        if (errno == EEXIST) continue;
        // Linking a descriptor itself takes a privilege; its name under /proc does not.
        const std::string self = "/proc/self/fd/" + std::to_string(fd);
        if (::linkat(AT_FDCWD, self.c_str(), dir, temp.c_str(), AT_SYMLINK_FOLLOW) == 0) return true;
        if (errno != EEXIST) return false;
    }
    errno = EEXIST;
    return false;
}

// Fills a new temporary file beside p through fill, then renames it over p (synced when asked: the
// data before the rename, the folder after it). Whatever stood at p is replaced, never written to.
// The file has no name until it is whole where the file system allows (O_TMPFILE), so a write killed
// on the way leaves nothing; where it does not, the leftovers of killed writes go at the next write.
// fill may be called a second time, on a new file, and must then write the same bytes.
bool ReplaceFile(const fs::path& p, bool sync, const std::function<bool(int fd, std::string& why)>& fill) {
    std::error_code ec;
    const fs::path folder = p.has_parent_path() ? p.parent_path() : fs::path(".");
    fs::create_directories(folder, ec);
    const std::string name = p.filename().string();
    if (name.empty() || name == "." || name == "..") return Fail("Cannot write " + p.string() + ": not a file name");
    const int dir = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dir < 0) return Fail("Cannot write " + p.string() + ": its folder cannot be opened: " + Reason());
    RemoveStaleTemporaries(dir, name);
    std::string temp;
    int fd = -1;
    auto failed = [&](std::string message) {
        if (fd >= 0) ::close(fd);
        if (!temp.empty()) ::unlinkat(dir, temp.c_str(), 0);
        ::close(dir);
        return Fail(std::move(message));
    };
    const bool unnamed = g_unnamedFiles && (fd = ::openat(dir, ".", O_TMPFILE | O_WRONLY | O_CLOEXEC, 0644)) >= 0;
    for (int round = 0; round < 16 && fd < 0; ++round) {
        for (int attempt = 0; attempt < 16 && fd < 0; ++attempt) {
            temp = TemporaryName(name);
            fd = ::openat(dir, temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644);
            if (fd < 0 && errno != EEXIST) {
                temp.clear();
                return failed("Cannot write " + p.string() + ": " + Reason());
            }
        }
        if (fd < 0) break;
        // Held until the rename, so that a later write leaves this file alone while its writer lives;
        // a file system without locks goes without. Taken once the file is made, so a write that swept
        // the file meanwhile, or another that holds it, means a new name.
        const bool held = ::flock(fd, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK;
        struct stat named{}, opened{};
        const bool same = ::fstatat(dir, temp.c_str(), &named, AT_SYMLINK_NOFOLLOW) == 0 && ::fstat(fd, &opened) == 0 &&
                          named.st_dev == opened.st_dev && named.st_ino == opened.st_ino;
        if (same && !held) break;
        if (same) ::unlinkat(dir, temp.c_str(), 0);
        ::close(fd);
        fd = -1;
    }
    if (fd < 0) {
        temp.clear();
        return failed("Cannot write " + p.string() + ": no free temporary name beside it");
    }
    struct stat st{};
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode) || st.st_nlink != (unnamed ? 0u : 1u))
        return failed("Cannot write " + p.string() + ": its temporary file is not a new regular file");
    // Nothing else can hold a file with no name: the lock is for the moment it has one.
    if (unnamed) ::flock(fd, LOCK_EX | LOCK_NB);
    std::string why;
    if (!fill(fd, why)) return failed("Write of " + p.string() + " failed: " + why);
    if (sync && ::fsync(fd) != 0) return failed("Flush of " + p.string() + " failed: " + Reason());
    if (unnamed && !NameUnnamed(fd, dir, name, temp)) {
        // Nothing was named: this write starts again with a named file, and so do the later ones.
        temp.clear();
        ::close(fd);
        ::close(dir);
        g_unnamedFiles = false;
        return ReplaceFile(p, sync, fill);
    }
    if (sync && F().crashBeforeRename) {
        F().crashBeforeRename = false;
        ::close(fd);
        ::close(dir);
        return false;
    }
    if (::renameat(dir, temp.c_str(), dir, name.c_str()) != 0) return failed("Cannot replace " + p.string() + ": " + Reason());
    temp.clear();
    // Closed after the rename, so the lock outlasts the temporary name.
    const int closed = ::close(fd);
    fd = -1;
    if (closed != 0) return failed("Close of " + p.string() + " failed: " + Reason());
    // The rename itself made durable.
    if (sync && ::fsync(dir) != 0 && errno != EINVAL) return failed("Sync of the folder of " + p.string() + " failed: " + Reason());
    ::close(dir);
    return true;
}

bool ReplaceWith(const fs::path& p, const void* data, size_t size, bool sync) {
    return ReplaceFile(p, sync, [&](int fd, std::string& why) {
        if (WriteAll(fd, data, size)) return true;
        why = Reason();
        return false;
    });
}

}  // namespace

bool Files::WriteAllBytes(const fs::path& path, const void* data, size_t size) {
    auto p = Resolve(path, true);
    return p && ReplaceWith(*p, data, size, false);
}

bool Files::WriteAtomic(const fs::path& path, const void* data, size_t size) {
    auto p = Resolve(path, true);
    return p && ReplaceWith(*p, data, size, true);
}

bool Files::WriteAtomicAt(const fs::path& path, const void* data, size_t size) {
    if (path.empty()) return Fail("Empty file path");
    return ReplaceWith(fs::absolute(path).lexically_normal(), data, size, true);
}

bool Files::ReplaceAt(const fs::path& path, const void* data, size_t size) {
    if (path.empty()) return Fail("Empty file path");
    return ReplaceWith(fs::absolute(path).lexically_normal(), data, size, false);
}

bool Files::Copy(const fs::path& from, const fs::path& to, bool overwrite) {
    auto a = Resolve(from, false);
    auto b = Resolve(to, true);
    if (!a || !b) return false;
    struct stat st{};
    if (!overwrite && ::lstat(b->c_str(), &st) == 0) return Fail("Cannot copy " + a->string() + " to " + b->string() + ": it exists");
    const int in = ::open(a->c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (in < 0) return Fail("Cannot copy " + a->string() + ": " + Reason());
    if (::fstat(in, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(in);
        return Fail("Cannot copy " + a->string() + ": not a regular file");
    }
    const bool copied = ReplaceFile(*b, false, [in](int out, std::string& why) {
        std::vector<char> buffer(1 << 16);
        for (off_t at = 0;;) {
            const ssize_t n = ::pread(in, buffer.data(), buffer.size(), at);
            if (n > 0) at += n;
            if (n < 0 && errno == EINTR) continue;
            if (n < 0 || !WriteAll(out, buffer.data(), static_cast<size_t>(std::max<ssize_t>(n, 0)))) {
                why = Reason();
                return false;
            }
            if (n == 0) return true;
        }
    });
    ::close(in);
    return copied;
}

bool Files::Move(const fs::path& from, const fs::path& to) {
    auto a = Resolve(from, true);
    auto b = Resolve(to, true);
    if (!a || !b) return false;
    std::error_code ec;
    if (b->has_parent_path()) fs::create_directories(b->parent_path(), ec);
    fs::rename(*a, *b, ec);
    return !ec || Fail("Cannot move " + a->string() + " to " + b->string() + ": " + ec.message());
}

bool Files::Delete(const fs::path& path) {
    auto p = Resolve(path, true);
    if (!p) return false;
    std::error_code ec;
    fs::remove(*p, ec);
    return !ec || Fail("Cannot delete " + p->string());
}

bool Files::DeleteTopLevelFiles(const fs::path& folder) {
    auto p = Resolve(folder, true);
    if (!p) return false;
    std::error_code ec;
    bool ok = true;
    for (auto it = fs::directory_iterator(*p, ec); !ec && it != fs::directory_iterator(); it.increment(ec))
        if (it->is_regular_file()) ok = fs::remove(it->path(), ec) && ok;
    return ok;
}

bool Files::DeleteFolderRecursive(const fs::path& folder) {
    auto p = Resolve(folder, true);
    if (!p) return false;
    if (*p == F().runRoot) return Fail("Refusing to delete the run root");
    std::error_code ec;
    fs::remove_all(*p, ec);
    return !ec || Fail("Cannot delete " + p->string());
}

bool Files::CreateFolders(const fs::path& folder) {
    auto p = Resolve(folder, true);
    if (!p) return false;
    std::error_code ec;
    fs::create_directories(*p, ec);
    return !ec || Fail("Cannot create " + p->string());
}

std::vector<std::string> Files::ListFiles(const fs::path& folder, bool recursive) {
    std::vector<std::string> out;
    auto p = Resolve(folder, false);
    if (!p) return out;
    std::error_code ec;
    if (recursive) {
        for (auto it = fs::recursive_directory_iterator(*p, ec); !ec && it != fs::recursive_directory_iterator();
             it.increment(ec))
            if (it->is_regular_file()) out.push_back(it->path().lexically_relative(*p).generic_string());
    } else {
        for (auto it = fs::directory_iterator(*p, ec); !ec && it != fs::directory_iterator(); it.increment(ec))
            if (it->is_regular_file()) out.push_back(it->path().filename().string());
    }
    std::sort(out.begin(), out.end());
    return out;
}

namespace {

// The descriptor, or -1 after a Fail.
int OpenForAppend(const fs::path& p, bool truncate) {
    std::error_code ec;
    if (p.has_parent_path()) fs::create_directories(p.parent_path(), ec);
    // Not blocking, so that a fifo is refused rather than waited on; a link is refused by the open.
    const int fd = ::open(p.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC, 0644);
    if (fd < 0) {
        Fail("Cannot open " + p.string() + " to append: " + (errno == ELOOP ? std::string("it is a link") : Reason()));
        return -1;
    }
    struct stat st{};
    std::string refused;
    if (::fstat(fd, &st) != 0) refused = Reason();
    else if (!S_ISREG(st.st_mode)) refused = "not a regular file";
    else if (st.st_nlink != 1) refused = "the file has another name too";
    else if (truncate && ::ftruncate(fd, 0) != 0) refused = Reason();
    else if (::fcntl(fd, F_SETFL, O_APPEND) != 0) refused = Reason();
    if (!refused.empty()) {
        ::close(fd);
        Fail("Cannot open " + p.string() + " to append: " + refused);
        return -1;
    }
    return fd;
}

}  // namespace

std::unique_ptr<FileAppender> FileAppender::Open(const fs::path& path, bool truncate) {
    auto p = Files::Resolve(path, true);
    const int fd = p ? OpenForAppend(*p, truncate) : -1;
    return fd < 0 ? nullptr : std::make_unique<FileAppender>(Opened{fd});
}

std::unique_ptr<FileAppender> FileAppender::OpenAt(const fs::path& path, bool truncate) {
    if (path.empty()) {
        Fail("Empty file path");
        return nullptr;
    }
    const int fd = OpenForAppend(fs::absolute(path).lexically_normal(), truncate);
    return fd < 0 ? nullptr : std::make_unique<FileAppender>(Opened{fd});
}

FileAppender::~FileAppender() { ::close(m_fd); }

bool FileAppender::Append(const void* data, size_t size) { return WriteAll(m_fd, data, size); }

int64_t Files::FreeSpaceBytes(const fs::path& path) {
    auto p = Resolve(path.empty() ? F().runRoot : path, false);
    if (!p) return 0;
    std::error_code ec;
    fs::path probe = *p;
    while (!fs::exists(probe, ec) && probe.has_parent_path() && probe != probe.parent_path()) probe = probe.parent_path();
    auto info = fs::space(probe, ec);
    return ec ? 0 : static_cast<int64_t>(info.available);
}

}  // namespace Engine
