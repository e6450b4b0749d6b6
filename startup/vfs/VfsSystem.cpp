/*
 * Finds and reads files through an ordered list of drivers, and holds the one file system that
 * bundle code shares. A read passes from AssetBundleFileMgr to VfsSystem, which picks the first
 * driver that reports the name, and that driver returns a reader which delivers the bytes. Init
 * must succeed, with a creation callback registered, before reads can work; until then they fail
 * with "vfs init failed". Existence answers of the folder driver are remembered, so changes on
 * disk need a cache removal to be seen.
 */
#include "startup/vfs/VfsSystem.h"

#include "engine/Files.h"

namespace WukGame {

namespace {

// Holds only a path and a length, no open handle, so the file may change on disk between
// OpenReader and Read.
class VfsLocalFsFileReader : public IVfsFileReader {
public:
    explicit VfsLocalFsFileReader(std::string path, int64_t length) : m_path(std::move(path)), m_length(length) {}
    int GetErr() override { return 0; }
    int GetLen() override { return static_cast<int>(m_length); }
    std::optional<std::vector<uint8_t>> Read(std::string& errInfo) override {
        auto bytes = Engine::Files::ReadAllBytes(m_path);
        if (!bytes) {
            errInfo = "read file[" + m_path + "] failed:" + Engine::Files::LastError();
            return std::nullopt;
        }
        // OpenReader refuses lengths below 1, so for its readers this catches a file emptied after
        // opening, ahead of the size comparison below.
        if (m_length < 1 || bytes->empty()) {
            errInfo = "file is empty";
            return std::nullopt;
        }
        // The length taken at opening is what is read; a file cut since then is refused.
        if (static_cast<int64_t>(bytes->size()) < m_length) {
            errInfo = "read file failed: " + m_path + ", expect size: " + std::to_string(m_length) +
                      ", read len: " + std::to_string(bytes->size());
            return std::nullopt;
        }
        // Drops bytes appended after opening: with a length of 4 and 6 bytes now on disk, the
        // first 4 are returned.
        bytes->resize(static_cast<size_t>(m_length));
        return bytes;
    }

private:
    std::string m_path;
    int64_t m_length;
};

// Exposes the owning pointer rather than the object, so that ResetForTests can empty it and the
// next Instance call builds a new manager.
std::unique_ptr<AssetBundleFileMgr>& VfsSystemSlot() {
    static std::unique_ptr<AssetBundleFileMgr> instance;
    return instance;
}

}  // namespace

bool VfsSystem::IsFileExist(const std::string& name, std::string& errInfo) {
    for (auto& d : m_vfsDriver)
        if (d->IsFileExist(name, errInfo)) return true;
    return false;
}

std::unique_ptr<IVfsFileReader> VfsSystem::OpenReader(const std::string& name, std::string& errInfo) {
    for (auto& d : m_vfsDriver) {
        if (!d->IsFileExist(name, errInfo)) continue;
        // This label stays in errInfo when the driver opens the file without writing to it, so
        // callers must judge success by the returned pointer, not by an empty errInfo.
        errInfo = "io-" + d->TypeName();
        // The search ends here even when opening fails: a later driver holding the same name is
        // not tried.
        return d->OpenReader(name, errInfo);
    }
    errInfo = "file not exist: " + errInfo;
    return nullptr;
}

std::optional<std::string> VfsSystem::GetWWWPath(const std::string& name, Hash128& hash) {
    std::string ignored;
    for (auto& d : m_vfsDriver)
        if (d->IsFileExist(name, ignored)) return d->GetWWWPath(name, hash);
    hash = {0, 0};
    return std::nullopt;
}

void VfsSystem::ClearFileExistCache() {
    for (auto& d : m_vfsDriver) d->ClearFileExistCache();
}

void VfsSystem::RemoveFileExistCache(const std::string& name) {
    // More than one driver may have an answer for the name, a remembered "no" included, so the
    // removal goes to the whole list.
    for (auto& d : m_vfsDriver) d->RemoveFileExistCache(name);
}

void VfsSystem::Destroy() {
    for (auto& d : m_vfsDriver) d->Destroy();
}

std::unique_ptr<IVfsFileReader> VfsLocalFsDriver::OpenReader(const std::string& fileName, std::string& errInfo) {
    std::string path = m_fsFolderPath + fileName;
    // Asks the disk, not m_existCache. A missing file and an unreadable length both end as an
    // empty optional and share the error below.
    std::optional<int64_t> length = Engine::Files::Exists(path) ? Engine::Files::Length(path) : std::nullopt;
    if (!length) {
        errInfo = "read file[" + path + "] failed:" + Engine::Files::LastError();
        return nullptr;
    }
    if (*length < 1) {
        errInfo = "read file failed, empty: " + path + ", expect size: " + std::to_string(*length);
        return nullptr;
    }
    return std::make_unique<VfsLocalFsFileReader>(path, *length);
}

bool VfsLocalFsDriver::IsFileExist(const std::string& fileName, std::string&) {
    auto it = m_existCache.find(fileName);
    if (it != m_existCache.end()) return it->second;
    bool exists = Engine::Files::Exists(m_fsFolderPath + fileName);
    // Misses are kept too: a file created after a false answer stays hidden until its name is
    // removed or the cache is cleared.
    m_existCache[fileName] = exists;
    return exists;
}

std::optional<std::string> VfsLocalFsDriver::GetWWWPath(const std::string& fileName, Hash128& hash) {
    hash = {0, 0};
    std::string ignored;
    if (!IsFileExist(fileName, ignored)) return std::nullopt;
    return m_fsFolderPath + fileName;
}

AssetBundleFileMgr& AssetBundleFileMgr::Instance() {
    if (!VfsSystemSlot()) VfsSystemSlot().reset(new AssetBundleFileMgr());
    return *VfsSystemSlot();
}

void AssetBundleFileMgr::ResetForTests() { VfsSystemSlot().reset(); }

bool AssetBundleFileMgr::Init() {
    // An existing system is kept, so repeated calls do not rebuild it. If the callback returns
    // null, a later call tries again.
    if (!m_abVfs && m_customCreateSystem) m_abVfs = m_customCreateSystem();
    return m_abVfs != nullptr;
}

std::optional<std::vector<uint8_t>> AssetBundleFileMgr::ReadNormalFile(const std::string& name, std::string& errInfo) {
    if (!m_abVfs) {
        errInfo = "vfs init failed";
        return std::nullopt;
    }
    auto reader = m_abVfs->OpenReader(name, errInfo);
    if (!reader) return std::nullopt;
    return reader->Read(errInfo);
}

bool AssetBundleFileMgr::IsFileExist(const std::string& name) {
    std::string ignored;
    return m_abVfs && m_abVfs->IsFileExist(name, ignored);
}

bool AssetBundleFileMgr::IsAbExist(const std::string& bundleName, std::string& errInfo) {
    if (!m_abVfs) {
        errInfo = "vfs init failed";
        return false;
    }
    return m_abVfs->IsFileExist(bundleName + ".ab", errInfo);
}

std::optional<std::string> AssetBundleFileMgr::ReadTextFile(const std::string& name, std::string& errInfo) {
    auto bytes = ReadNormalFile(name, errInfo);
    if (!bytes) return std::nullopt;
    return std::string(bytes->begin(), bytes->end());
}

// Drivers are told before they are freed. The creation callback survives, so a later Init can
// build a new system.
void AssetBundleFileMgr::Destroy() {
    if (m_abVfs) m_abVfs->Destroy();
    m_abVfs.reset();
}

}  // namespace WukGame
