/*
 * Opens a path the user named, accepts it only if it is a regular file within a size bound, and
 * reads it into memory. Open does the checks on the descriptor it has just opened and records the
 * size; ReadAll then uses that size as its limit. Failures come back as an empty optional with the
 * reason in error, which is left untouched on success.
 */
#include "engine/UserFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <utility>

namespace Engine {

UserFile::~UserFile() {
    if (m_fd >= 0) ::close(m_fd);
}

// Leaves -1 in the source, so that its destructor does not close the descriptor that now belongs
// here.
UserFile::UserFile(UserFile&& other) noexcept
    : m_fd(std::exchange(other.m_fd, -1)), m_size(other.m_size), m_name(std::move(other.m_name)) {}

UserFile& UserFile::operator=(UserFile&& other) noexcept {
    // Without this check, moving an object onto itself would close its own descriptor first.
    if (this != &other) {
        if (m_fd >= 0) ::close(m_fd);
        m_fd = std::exchange(other.m_fd, -1);
        m_size = other.m_size;
        m_name = std::move(other.m_name);
    }
    return *this;
}

std::optional<UserFile> UserFile::Open(const std::filesystem::path& path, uint64_t maxBytes, std::string& error) {
    const std::string name = path.string();
    if (name.empty()) {
        error = "no file named";
        return std::nullopt;
    }
    // Without O_NONBLOCK, opening a FIFO waits for a writer that may never come.
    const int fd = ::open(name.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (fd < 0) {
        error = "cannot open " + name + ": " + std::strerror(errno);
        return std::nullopt;
    }
    UserFile file;
    // From here on file owns the descriptor, so each early return below closes it.
    file.m_fd = fd;
    file.m_name = name;
    struct stat st {};
    // Asks about the open descriptor, not the path, so the answer holds for the very file that
    // will be read even if the path is replaced meanwhile.
    if (::fstat(fd, &st) != 0) {
        error = "cannot read " + name + ": " + std::strerror(errno);
        return std::nullopt;
    }
    if (!S_ISREG(st.st_mode)) {
        error = name + " is not a regular file";
        return std::nullopt;
    }
    // The bound is inclusive: 10 bytes pass with maxBytes 10 and fail with 9.
    if (st.st_size < 0 || static_cast<uint64_t>(st.st_size) > maxBytes) {
        error = name + " is larger than " + std::to_string(maxBytes) + " bytes";
        return std::nullopt;
    }
    // Regular files never block; the flag only mattered for the open.
    const int flags = ::fcntl(fd, F_GETFL);
    if (flags >= 0) ::fcntl(fd, F_SETFL, flags & ~O_NONBLOCK);
    file.m_size = static_cast<uint64_t>(st.st_size);
    return file;
}

std::optional<Bytes> UserFile::ReadAll(std::string& error) {
    // An empty file gives an empty buffer, which is a success and not nullopt.
    Bytes bytes(static_cast<size_t>(m_size));
    size_t got = 0;
    while (got < bytes.size()) {
        // Reads at an explicit offset, so the descriptor's own position stays where it is. One
        // call may return fewer bytes than asked for, hence the loop.
        const ssize_t n = ::pread(m_fd, bytes.data() + got, bytes.size() - got, static_cast<off_t>(got));
        if (n < 0) {
            if (errno == EINTR) continue;
            error = "cannot read " + m_name + ": " + std::strerror(errno);
            return std::nullopt;
        }
        if (n == 0) break;  // the file shrank since it was opened
        got += static_cast<size_t>(n);
    }
    bytes.resize(got);
    return bytes;
}

std::optional<Bytes> ReadUserFile(const std::filesystem::path& path, uint64_t maxBytes, std::string& error) {
    std::optional<UserFile> file = UserFile::Open(path, maxBytes, error);
    if (!file) return std::nullopt;
    return file->ReadAll(error);
}

}  // namespace Engine
