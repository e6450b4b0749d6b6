#pragma once

#include <filesystem>
#include <string>

namespace KyvGame {

// One client at a time in a run folder: two would share its saved login, caches and settings, and one's
// writes would undo the other's. The lock is a file in the folder held locked while the client runs;
// the system frees it when the process ends, however it ends, so a killed run leaves nothing to clean.
class RunFolderLock {
public:
    static constexpr const char* kFileName = "gameclient.lock";

    RunFolderLock() = default;
    RunFolderLock(const RunFolderLock&) = delete;
    RunFolderLock& operator=(const RunFolderLock&) = delete;
    ~RunFolderLock() { Release(); }

    // Makes the folder when it is missing and takes its lock; false with a message naming the folder
    // (and the process holding it, when it said) when another run holds it or it cannot be taken.
    bool Take(const std::filesystem::path& folder, std::string& error);
    void Release();
    bool Held() const { return m_fd >= 0; }

private:
    int m_fd = -1;
};

}  // namespace KyvGame
