#pragma once

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <thread>

namespace Engine::Testing {

// What another program may have left at a name the client writes: each must be replaced or refused,
// never written through, never waited on.
enum class Planted { Link, HardLink, Fifo, Folder };
inline constexpr Planted kPlantedKinds[] = {Planted::Link, Planted::HardLink, Planted::Fifo, Planted::Folder};

inline const char* PlantedName(Planted kind) {
    switch (kind) {
        case Planted::Link: return "a symbolic link";
        case Planted::HardLink: return "a hard link";
        case Planted::Fifo: return "a fifo";
        case Planted::Folder: return "a folder";
    }
    return "?";
}

// The text of a regular file (never waiting on a fifo that stands there).
inline std::string FileText(const std::filesystem::path& path) {
    std::error_code ec;
    if (!std::filesystem::is_regular_file(path, ec)) return "(not a regular file)";
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

inline void PutText(const std::filesystem::path& path, const std::string& text) {
    std::filesystem::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary | std::ios::trunc) << text;
}

// Puts a thing of that kind at `at`. The links lead to `victim`, which must exist (and, for the hard
// link, lie on the same file system).
inline bool Plant(Planted kind, const std::filesystem::path& at, const std::filesystem::path& victim) {
    std::error_code ec;
    std::filesystem::create_directories(at.parent_path(), ec);
    switch (kind) {
        case Planted::Link: std::filesystem::create_symlink(victim, at, ec); break;
        case Planted::HardLink: std::filesystem::create_hard_link(victim, at, ec); break;
        case Planted::Fifo: return ::mkfifo(at.c_str(), 0644) == 0;
        case Planted::Folder: std::filesystem::create_directory(at, ec); break;
    }
    return !ec;
}

// Whether what `at` holds is still of that kind.
inline bool StillPlanted(Planted kind, const std::filesystem::path& at) {
    struct stat st{};
    if (::lstat(at.c_str(), &st) != 0) return false;
    switch (kind) {
        case Planted::Link: return S_ISLNK(st.st_mode);
        case Planted::HardLink: return S_ISREG(st.st_mode) && st.st_nlink == 2;
        case Planted::Fifo: return S_ISFIFO(st.st_mode);
        case Planted::Folder: return S_ISDIR(st.st_mode);
    }
    return false;
}

// Runs write on a thread of its own. A write still running after two seconds is taken to wait on the
// fifo at `fifo`: the fifo is then read until the write ends, and the answer is true.
inline bool BlocksOn(const std::filesystem::path& fifo, const std::function<void()>& write) {
    std::atomic<bool> done{false};
    std::thread writer([&] {
        write();
        done = true;
    });
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(2);
    while (!done && std::chrono::steady_clock::now() < until) std::this_thread::sleep_for(std::chrono::milliseconds(5));
    const bool blocked = !done;
    if (blocked) {
        const int reader = ::open(fifo.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
        char buffer[4096];
        while (!done) {
            if (reader < 0 || ::read(reader, buffer, sizeof buffer) <= 0) std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        if (reader >= 0) ::close(reader);
    }
    writer.join();
    return blocked;
}

}  // namespace Engine::Testing
