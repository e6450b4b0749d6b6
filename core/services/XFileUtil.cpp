/*
 * Reads, writes, creates and deletes files and directories, passing paths through the engine's
 * resolver before touching the disk. The resolver's second argument separates reading (false) from
 * writing and deleting (true), and an unresolved path ends the operation. The write overloads
 * narrow down to the one that takes a length, which does the checks, and the read overloads all
 * rest on the one that fills an error text. The XFileUtil methods use the error-code forms of
 * std::filesystem so that disk errors become return values, while CommonHelper::DeleteDirectory
 * throws.
 */
#include "core/services/XFileUtil.h"

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <limits>
#include <utility>

#include "core/app/BLogger.h"
#include "engine/Files.h"

namespace fs = std::filesystem;

namespace WukGame {

namespace {

std::optional<fs::path> ResolveForWrite(const std::string& path) {
    return Engine::Files::Resolve(path, true);
}

// Refuses an empty name, a rooted one and any ".." step. Only a whole part counts, so "a..b"
// passes while "a/../b" does not.
bool IsSafeFileName(const std::string& fileName) {
    fs::path p(fileName);
    if (fileName.empty() || p.is_absolute() || fileName.front() == '/' || fileName.front() == '\\') return false;
    for (const fs::path& part : p)
        if (part == "..") return false;
    // Where the backslash is not a separator, "a\..\b" is a single part and the loop above does
    // not see its step, hence the plain text search.
    return fileName.find("\\..") == std::string::npos && fileName.find("..\\") == std::string::npos;
}

}  // namespace

std::optional<std::vector<uint8_t>> XFileUtil::ReadFile(const std::string& path, std::string& errInfo) {
    auto resolved = Engine::Files::Resolve(path, false);
    if (!resolved) {
        errInfo = "read file[" + path + "] failed:" + Engine::Files::LastError();
        return std::nullopt;
    }
    // Binary mode keeps the bytes as they are; text mode could translate line ends on some
    // platforms and make the count differ from the file size.
    std::ifstream in(*resolved, std::ios::binary);
    if (!in) {
        errInfo = "read file[" + path + "] failed:" + std::strerror(errno);
        return std::nullopt;
    }
    std::error_code ec;
    uintmax_t size = fs::file_size(*resolved, ec);
    if (ec) {
        errInfo = "read file[" + path + "] failed:" + ec.message();
        return std::nullopt;
    }
    // A size above 2,147,483,647 becomes -1, so the one test below refuses both empty and
    // oversized files; the size in the message, 0 or -1, tells them apart.
    int64_t length =
        size > static_cast<uintmax_t>(std::numeric_limits<int32_t>::max()) ? -1 : static_cast<int64_t>(size);
    if (length < 1) {
        errInfo = "read file failed, empty: " + path + ", expect size: " + std::to_string(length);
        return std::nullopt;
    }
    std::vector<uint8_t> data(static_cast<size_t>(length));
    size_t got = 0;
    // A short read is continued until the buffer is full. Zero bytes means the file ended early,
    // for instance because it shrank after its size was taken, and then the partial data is
    // dropped.
    while (got < data.size()) {
        in.read(reinterpret_cast<char*>(data.data() + got), static_cast<std::streamsize>(data.size() - got));
        std::streamsize n = in.gcount();
        if (n <= 0) break;
        got += static_cast<size_t>(n);
    }
    if (got < data.size()) {
        errInfo = "read file failed: " + path + ", expect size: " + std::to_string(length) +
                  ", read len: " + std::to_string(got);
        return std::nullopt;
    }
    return data;
}

std::optional<std::vector<uint8_t>> XFileUtil::ReadFile(const std::string& path) {
    std::string errInfo;
    auto data = ReadFile(path, errInfo);
    // Every failure sets a non-empty text and success leaves it empty, so the text itself serves
    // as the failure flag.
    if (!errInfo.empty()) BLogger::Info("ReadFile failed: {0}", errInfo);
    return data;
}

std::optional<std::string> XFileUtil::ReadTextFile(const std::string& path) {
    // The error text is dropped here and nothing is logged; the caller only sees none. An empty
    // file also gives none, not an empty string.
    std::string errInfo;
    auto data = ReadFile(path, errInfo);
    if (!data) return std::nullopt;
    return std::string(data->begin(), data->end());
}

bool XFileUtil::WriteToFile(const std::string& dirOut, const std::string& fileName, std::string_view content) {
    return WriteToFile(dirOut, fileName,
                       std::span<const uint8_t>(reinterpret_cast<const uint8_t*>(content.data()), content.size()));
}

bool XFileUtil::WriteToFile(const std::string& dirOut, const std::string& fileName, std::span<const uint8_t> data) {
    return WriteToFile(dirOut, fileName, data, static_cast<int>(data.size()));
}

bool XFileUtil::WriteToFile(const std::string& dirOut, const std::string& fileName, std::span<const uint8_t> data,
                            int length) {
    if (!IsSafeFileName(fileName)) {
        BLogger::Error("WriteToFile refused the file name: {0}", fileName);
        return false;
    }
    // Keeps the write inside the caller's buffer. A length of 0 is valid and gives an empty file.
    // Both this check and the name check come before any directory is made, so a refused call
    // leaves nothing behind.
    if (length < 0 || static_cast<size_t>(length) > data.size()) return false;
    auto dir = ResolveForWrite(dirOut);
    if (!dir) return false;
    std::error_code ec;
    // An existing directory is not an error here, so only `ec` is tested. Directories made this
    // way bypass CreateDir, and the hook is not called for them.
    fs::create_directories(*dir, ec);
    if (ec) return false;
    return Engine::Files::WriteAllBytes(dirOut + "/" + fileName, data.data(), static_cast<size_t>(length));
}

bool XFileUtil::IsFileExist(const std::string& path) {
    auto resolved = Engine::Files::Resolve(path, false);
    std::error_code ec;
    // A directory gives false, and so does a path whose state cannot be read.
    return resolved && fs::is_regular_file(*resolved, ec);
}

bool XFileUtil::CreateDir(const std::string& dir) {
    auto resolved = ResolveForWrite(dir);
    if (!resolved) return false;
    std::error_code ec;
    if (fs::is_directory(*resolved, ec)) return true;
    // Parents first; the run root itself always exists, so this stops inside it.
    fs::path parent = resolved->parent_path();
    // The result of the recursive call can be ignored: if the parent is still missing, the
    // creation below fails. With only "a" present, "a/b/c" creates and reports "a/b" first, then
    // "a/b/c".
    if (!parent.empty() && parent != *resolved && !fs::is_directory(parent, ec)) CreateDir(parent.string());
    if (!fs::create_directory(*resolved, ec) || ec) return false;
    // The hook gets the resolved path, not the caller's, and is not called for a directory that
    // already existed.
    if (m_setImpFunc) m_setImpFunc(resolved->string());
    return true;
}

void XFileUtil::DeleteFile(const std::string& path) {
    auto resolved = ResolveForWrite(path);
    std::error_code ec;
    // The outcome is not reported; a missing file and a failed removal look the same to the
    // caller.
    if (resolved) fs::remove(*resolved, ec);
}

bool XFileUtil::DeleteDir(const std::string& dir) {
    auto resolved = ResolveForWrite(dir);
    if (!resolved) return false;
    std::error_code ec;
    // A missing directory leaves `ec` clear and counts as success; an error while looking sets it
    // and gives false.
    if (!fs::exists(*resolved, ec)) return !ec;
    fs::remove_all(*resolved, ec);
    return !ec;
}

// There is one hook for the whole process: a later call replaces it, and an empty function turns
// it off.
void XFileUtil::SetFolderNoSaveImp(SetFolderNoSave imp) {
    m_setImpFunc = std::move(imp);
}

}  // namespace WukGame

namespace KyvGame {

void CommonHelper::DeleteDirectory(const std::string& path) {
    auto resolved = Engine::Files::Resolve(path, true);
    if (!resolved)
        throw fs::filesystem_error(Engine::Files::LastError(), fs::path(path),
                                   std::make_error_code(std::errc::permission_denied));
    std::error_code ec;
    // The first pass may have removed part of the tree, and the retry goes on with what is left. A
    // path that does not exist is no error and raises nothing.
    fs::remove_all(*resolved, ec);
    if (ec) fs::remove_all(*resolved);  // the second failure raises
}

}  // namespace KyvGame
