/*
 * Routes file changes through an installed service and supplies the default service, which hands
 * the work to XFileUtil. The shorter write overloads narrow down step by step: a path is split,
 * text becomes a byte view, and the last overload calls m_imp. Reads call XFileUtil directly and
 * therefore work with no service installed.
 */
#include "core/services/FileUtil.h"

#include <filesystem>

#include "core/services/XFileUtil.h"
#include "engine/Files.h"

namespace WukGame {

bool DFileUtil::WriteToFile(const std::string& dirOut, const std::string& fileName, std::span<const uint8_t> data,
                            int length) {
    return m_imp != nullptr && m_imp->WriteToFile(dirOut, fileName, data, length);
}

bool DFileUtil::WriteToFile(const std::string& dirOut, const std::string& fileName, std::string_view content) {
    // A view of the caller's text, not a copy, so the text must stay alive until the write
    // returns.
    std::span<const uint8_t> bytes(reinterpret_cast<const uint8_t*>(content.data()), content.size());
    return WriteToFile(dirOut, fileName, bytes, static_cast<int>(bytes.size()));
}

bool DFileUtil::WriteToFile(const std::string& path, std::string_view content) {
    std::filesystem::path p(path);
    // "a/b.txt" becomes folder "a" and file "b.txt"; a bare "b.txt" gives an empty folder.
    return WriteToFile(p.parent_path().string(), p.filename().string(), content);
}

bool DFileUtil::CreateDir(const std::string& dir) {
    return m_imp != nullptr && m_imp->CreateDir(dir);
}

void DFileUtil::DeleteFile(const std::string& path) {
    if (m_imp != nullptr) m_imp->DeleteFile(path);
}

void DFileUtil::DeleteDir(const std::string& dir) {
    if (m_imp != nullptr) m_imp->DeleteDir(dir);
}

bool DFileUtil::Exists(const std::string& filePath) {
    return m_imp != nullptr && m_imp->Exists(filePath);
}

std::optional<std::vector<uint8_t>> DFileUtil::ReadFile(const std::string& path, std::string& errInfo) {
    return XFileUtil::ReadFile(path, errInfo);
}

std::optional<std::vector<uint8_t>> DFileUtil::ReadFile(const std::string& path) {
    // The error text is dropped here; callers that need the reason for a failure use the other
    // overload.
    std::string errInfo;
    return XFileUtil::ReadFile(path, errInfo);
}

bool FileUtilImp::WriteToFile(const std::string& dirOut, const std::string& fileName, std::span<const uint8_t> data,
                              int length) {
    return XFileUtil::WriteToFile(dirOut, fileName, data, length);
}

// Constructing the service registers the backup exclusion with XFileUtil. The callback captures
// nothing, so it does not depend on this object's lifetime.
FileUtilImp::FileUtilImp() {
    XFileUtil::SetFolderNoSaveImp([](const std::string& folder) { Engine::Files::ExcludeFromBackup(folder); });
}

bool FileUtilImp::CreateDir(const std::string& dir) {
    XFileUtil::CreateDir(dir);
    // Success is judged by looking at the disk afterwards, so a folder that already existed also
    // counts. An unresolved path gives false, and the error code keeps a failed lookup from
    // throwing.
    auto resolved = Engine::Files::Resolve(dir, false);
    std::error_code ec;
    return resolved && std::filesystem::is_directory(*resolved, ec);
}

void FileUtilImp::DeleteFile(const std::string& path) {
    XFileUtil::DeleteFile(path);
}

void FileUtilImp::DeleteDir(const std::string& dir) {
    XFileUtil::DeleteDir(dir);
}

bool FileUtilImp::Exists(const std::string& filePath) {
    return XFileUtil::IsFileExist(filePath);
}

}  // namespace WukGame
