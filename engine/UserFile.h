#pragma once

// Files that the user names (command-line options, settings): anything may stand at such a path. Only
// a regular file is opened, without waiting (a FIFO or a device is refused at once), its size is
// checked before a byte is read, and the read never passes the bound, even if the file grows meanwhile.

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

#include "engine/Files.h"

namespace Engine {

// An open descriptor of a regular file, closed with the object.
class UserFile {
public:
    UserFile() = default;
    ~UserFile();
    UserFile(UserFile&& other) noexcept;
    UserFile& operator=(UserFile&& other) noexcept;
    UserFile(const UserFile&) = delete;
    UserFile& operator=(const UserFile&) = delete;

    // The file at path when it is a regular file of at most maxBytes; none with the reason otherwise.
    static std::optional<UserFile> Open(const std::filesystem::path& path, uint64_t maxBytes, std::string& error);

    int fd() const { return m_fd; }
    uint64_t size() const { return m_size; }
    // The whole file, at most the size it had when opened.
    std::optional<Bytes> ReadAll(std::string& error);

private:
    int m_fd = -1;
    uint64_t m_size = 0;
    std::string m_name;
};

// Open and ReadAll in one.
std::optional<Bytes> ReadUserFile(const std::filesystem::path& path, uint64_t maxBytes, std::string& error);

}  // namespace Engine
