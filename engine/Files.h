#pragma once

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

using Bytes = std::vector<uint8_t>;

// A read stream that knows its length.
class FileStream {
public:
    explicit FileStream(std::ifstream in, int64_t length) : m_in(std::move(in)), m_length(length) {}
    int64_t length() const { return m_length; }
    // Reads up to count bytes; the number read.
    size_t Read(uint8_t* buffer, size_t count);
    bool Seek(int64_t position);

private:
    std::ifstream m_in;
    int64_t m_length;
};

// Files under the run root (and reads from the installed package and built-in data). Any path outside
// fails with an error: a false or empty result, the text in LastError() and an error line in the log.
class Files {
public:
    static bool Exists(const std::filesystem::path& path);
    static bool FolderExists(const std::filesystem::path& path);
    static std::optional<int64_t> Length(const std::filesystem::path& path);
    static std::optional<std::filesystem::file_time_type> LastWriteTime(const std::filesystem::path& path);
    // Checks the length, then reads in one call.
    static std::optional<Bytes> ReadAllBytes(const std::filesystem::path& path);
    static std::optional<std::string> ReadAllText(const std::filesystem::path& path);
    static std::unique_ptr<FileStream> OpenRead(const std::filesystem::path& path);

    // Create parent folders and replace the file: the new one is written beside it under a name made
    // for this write alone and renamed over it, so whatever stood at the name (a link, a file with
    // another name too, a fifo) is replaced and never written to.
    static bool WriteAllBytes(const std::filesystem::path& path, const void* data, size_t size);
    static bool WriteAllBytes(const std::filesystem::path& path, const Bytes& data) {
        return WriteAllBytes(path, data.data(), data.size());
    }
    static bool WriteAllText(const std::filesystem::path& path, std::string_view text) {
        return WriteAllBytes(path, text.data(), text.size());
    }
    // As WriteAllBytes, and durable: the temporary file is flushed to the disk before the rename and
    // the folder after it, so a crash leaves the old file or the new one, never a torn one. A failure
    // leaves the old file whole.
    static bool WriteAtomic(const std::filesystem::path& path, const void* data, size_t size);
    static bool WriteAtomic(const std::filesystem::path& path, std::string_view text) {
        return WriteAtomic(path, text.data(), text.size());
    }
    // WriteAtomic for a file whose place the user chose (the pictures of a run, a record's folder
    // given by its caller): the path is taken as it stands, in or out of the run root.
    static bool WriteAtomicAt(const std::filesystem::path& path, const void* data, size_t size);
    // WriteAtomicAt without the flushes: the old file or the new one whole, but only as durable as the
    // file system keeps it, for files that need not outlive a crash of the machine (a run's pictures).
    static bool ReplaceAt(const std::filesystem::path& path, const void* data, size_t size);

    static bool Copy(const std::filesystem::path& from, const std::filesystem::path& to, bool overwrite = true);
    static bool Move(const std::filesystem::path& from, const std::filesystem::path& to);
    static bool Delete(const std::filesystem::path& path);
    static bool DeleteTopLevelFiles(const std::filesystem::path& folder);
    static bool DeleteFolderRecursive(const std::filesystem::path& folder);
    static bool CreateFolders(const std::filesystem::path& folder);
    // Relative names, sorted; recursive when asked.
    static std::vector<std::string> ListFiles(const std::filesystem::path& folder, bool recursive = false);
    static int64_t FreeSpaceBytes(const std::filesystem::path& path);
    // Kept for the platform hook; nothing to do here.
    static void ExcludeFromBackup(const std::filesystem::path&) {}

    // The absolute path when it lies under the run root (or, for reading, a read-only root).
    static std::optional<std::filesystem::path> Resolve(const std::filesystem::path& path, bool forWrite);
    static const std::string& LastError();

    // Test hook: the next atomic write stops after its temporary file, as if the process died there.
    static void SimulateCrashBeforeRename(bool enabled);
};

// A file this process appends to (a log). It is opened only when what stands at its name is a regular
// file with no other name, or nothing (then it is created): never through a link, never a fifo.
class FileAppender {
    struct Opened {
        int fd;
    };

public:
    explicit FileAppender(Opened opened) : m_fd(opened.fd) {}
    ~FileAppender();
    FileAppender(const FileAppender&) = delete;
    FileAppender& operator=(const FileAppender&) = delete;

    // Nothing, with the reason in Files::LastError(), for a path outside the run root or a name that
    // holds anything else. truncate: the file starts empty.
    static std::unique_ptr<FileAppender> Open(const std::filesystem::path& path, bool truncate = false);
    // The same for a file whose place the user chose, in or out of the run root.
    static std::unique_ptr<FileAppender> OpenAt(const std::filesystem::path& path, bool truncate = false);

    bool Append(const void* data, size_t size);
    bool Append(std::string_view text) { return Append(text.data(), text.size()); }

private:
    int m_fd;
};

}  // namespace Engine
