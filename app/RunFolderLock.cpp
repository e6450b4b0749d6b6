#include "app/RunFolderLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <string>
#include <system_error>

namespace KyvGame {

namespace {

// The holder's process number, as it wrote it; empty when the file says nothing readable.
std::string HolderOf(int fd) {
    char text[24] = {};
    const ssize_t n = ::pread(fd, text, sizeof text - 1, 0);
    if (n <= 0) return {};
    std::string pid(text, static_cast<size_t>(n));
    while (!pid.empty() && (pid.back() == '\n' || pid.back() == ' ')) pid.pop_back();
    for (char c : pid)
        if (c < '0' || c > '9') return {};
    return pid;
}

// Why the opened file cannot be the lock; empty when it is a regular file of one name.
std::string NotALockFile(int fd) {
    struct stat opened {};
    if (::fstat(fd, &opened) != 0) return std::string("cannot be examined: ") + std::strerror(errno);
    if (!S_ISREG(opened.st_mode)) return "is not a regular file";
    if (opened.st_nlink != 1) return "has " + std::to_string(opened.st_nlink) + " links: another file shares it";
    return {};
}

}  // namespace

bool RunFolderLock::Take(const std::filesystem::path& folder, std::string& error) {
    Release();
    std::error_code ec;
    std::filesystem::create_directories(folder, ec);
    if (ec) {
        error = "the run folder " + folder.string() + " cannot be made: " + ec.message();
        return false;
    }
    const std::filesystem::path path = folder / kFileName;
    // A link in its place could point the lock's writes at another file.
    const int fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0644);
    if (fd < 0) {
        error = "the run folder's lock " + path.string() + " cannot be opened: " + std::strerror(errno);
        return false;
    }
    // Nor may a FIFO, a device or another file hard-linked there take the lock's truncation and pid.
    if (std::string wrong = NotALockFile(fd); !wrong.empty()) {
        error = "the run folder's lock " + path.string() + " " + wrong + "; remove it and run again";
        ::close(fd);
        return false;
    }
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        const int why = errno;
        if (why == EWOULDBLOCK) {
            const std::string holder = HolderOf(fd);
            error = "the run folder " + folder.string() + " is in use by another client" +
                    (holder.empty() ? std::string() : " (process " + holder + ")") +
                    "; one client runs in a folder at a time";
        } else {
            error = "the run folder's lock " + path.string() + " cannot be taken: " + std::strerror(why);
        }
        ::close(fd);
        return false;
    }
    const std::string pid = std::to_string(::getpid()) + "\n";
    const bool noted = ::ftruncate(fd, 0) == 0 && ::pwrite(fd, pid.data(), pid.size(), 0) == static_cast<ssize_t>(pid.size());
    // The lock holds without it: only a refused run's message then lacks the holder's number.
    (void)noted;
    m_fd = fd;
    return true;
}

void RunFolderLock::Release() {
    if (m_fd < 0) return;
    ::close(m_fd);
    m_fd = -1;
}

}  // namespace KyvGame
