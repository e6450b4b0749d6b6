#include "engine/Files.h"

#include <algorithm>
#include <cstdio>
#include <fcntl.h>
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

bool WriteFile(const fs::path& p, const void* data, size_t size, bool sync) {
    std::error_code ec;
    if (p.has_parent_path()) fs::create_directories(p.parent_path(), ec);
    int fd = ::open(p.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) return Fail("Cannot write " + p.string());
    const char* at = static_cast<const char*>(data);
    size_t left = size;
    while (left > 0) {
        ssize_t n = ::write(fd, at, left);
        if (n <= 0) {
            ::close(fd);
            return Fail("Write of " + p.string() + " failed");
        }
        at += n;
        left -= static_cast<size_t>(n);
    }
    if (sync && ::fsync(fd) != 0) {
        ::close(fd);
        return Fail("Flush of " + p.string() + " failed");
    }
    if (::close(fd) != 0) return Fail("Close of " + p.string() + " failed");
    return true;
}

}  // namespace

bool Files::WriteAllBytes(const fs::path& path, const void* data, size_t size) {
    auto p = Resolve(path, true);
    return p && WriteFile(*p, data, size, false);
}

bool Files::WriteAtomic(const fs::path& path, const void* data, size_t size) {
    auto p = Resolve(path, true);
    if (!p) return false;
    fs::path temp = *p;
    temp += ".tmp";
    if (!WriteFile(temp, data, size, true)) return false;
    if (F().crashBeforeRename) {
        F().crashBeforeRename = false;
        return false;
    }
    std::error_code ec;
    fs::rename(temp, *p, ec);
    if (ec) return Fail("Cannot replace " + p->string() + ": " + ec.message());
    // Make the rename itself durable.
    int dir = ::open(p->parent_path().c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dir >= 0) {
        ::fsync(dir);
        ::close(dir);
    }
    return true;
}

bool Files::Copy(const fs::path& from, const fs::path& to, bool overwrite) {
    auto a = Resolve(from, false);
    auto b = Resolve(to, true);
    if (!a || !b) return false;
    std::error_code ec;
    if (b->has_parent_path()) fs::create_directories(b->parent_path(), ec);
    fs::copy_file(*a, *b, overwrite ? fs::copy_options::overwrite_existing : fs::copy_options::none, ec);
    return !ec || Fail("Cannot copy " + a->string() + " to " + b->string() + ": " + ec.message());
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
