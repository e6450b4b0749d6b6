/*
 * Declares the layers through which bundle files are found and read: readers, the drivers that
 * create them, the ordered driver list and the shared manager on top. Ownership runs downwards,
 * the manager owning one VfsSystem and that system owning its drivers, while an opened reader
 * belongs to the caller. Register the creation callback, call Init, then read; the manager's
 * lookups report failure while no system exists.
 */
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace WukGame {

using Hash128 = std::array<uint64_t, 2>;

// An open file of a driver.
class IVfsFileReader {
public:
    virtual ~IVfsFileReader() = default;
    virtual int GetErr() = 0;
    // May do real work: the zip reader has to read the entry before it knows the size.
    virtual int GetLen() = 0;
    virtual std::optional<std::vector<uint8_t>> Read(std::string& errInfo) = 0;
};

// One place files may lie in: a folder, the installed package, a web server.
class IVfsDriver {
public:
    virtual ~IVfsDriver() = default;
    virtual std::unique_ptr<IVfsFileReader> OpenReader(const std::string& fileName, std::string& errInfo) = 0;
    virtual void ClearFileExistCache() = 0;
    virtual void RemoveFileExistCache(const std::string& fileName) = 0;
    virtual bool IsFileExist(const std::string& fileName, std::string& errInfo) = 0;
    virtual void Destroy() = 0;
    // The hash is an output; the folder and zip drivers both set it to zeros.
    virtual std::optional<std::string> GetWWWPath(const std::string& fileName, Hash128& hash) = 0;
    virtual std::string TypeName() const = 0;
};

// Drivers in order; the first that has a file answers for it.
class VfsSystem {
public:
    // The order of these calls is the search priority: a driver added earlier hides files of the
    // same name in later ones. The driver must not be null, since lookups use it unchecked.
    void AddVfsDriver(std::unique_ptr<IVfsDriver> driver) { m_vfsDriver.push_back(std::move(driver)); }
    bool IsFileExist(const std::string& name, std::string& errInfo);
    std::unique_ptr<IVfsFileReader> OpenReader(const std::string& name, std::string& errInfo);
    std::optional<std::string> GetWWWPath(const std::string& name, Hash128& hash);
    void ClearFileExistCache();
    void RemoveFileExistCache(const std::string& name);
    void Destroy();
    size_t driverCount() const { return m_vfsDriver.size(); }

private:
    std::vector<std::unique_ptr<IVfsDriver>> m_vfsDriver;
};

// A folder: paths are the folder text followed by the name; existence answers are cached.
class VfsLocalFsDriver : public IVfsDriver {
public:
    // The folder must end with its separator, because names are appended directly: "data/" and
    // "a.ab" give "data/a.ab", while "data" would give "dataa.ab".
    explicit VfsLocalFsDriver(std::string folder) : m_fsFolderPath(std::move(folder)) {}
    std::unique_ptr<IVfsFileReader> OpenReader(const std::string& fileName, std::string& errInfo) override;
    void ClearFileExistCache() override { m_existCache.clear(); }
    void RemoveFileExistCache(const std::string& fileName) override { m_existCache.erase(fileName); }
    bool IsFileExist(const std::string& fileName, std::string& errInfo) override;
    void Destroy() override {}
    std::optional<std::string> GetWWWPath(const std::string& fileName, Hash128& hash) override;
    std::string TypeName() const override { return "VfsLocalFsDriver"; }

private:
    std::string m_fsFolderPath;
    // Keyed by the name without the folder; a stored false is an answer as well.
    std::map<std::string, bool> m_existCache;
};

// The one file system of the bundle code, made by the start-up's creation callback.
class AssetBundleFileMgr {
public:
    using VfsCreateSystem = std::function<std::unique_ptr<VfsSystem>()>;
    static AssetBundleFileMgr& Instance();
    static void ResetForTests();

    // Call before Init. A callback registered while a system exists takes effect there only after
    // Destroy and another Init.
    void RegCustomCreateVfs(VfsCreateSystem create) { m_customCreateSystem = std::move(create); }
    bool Init();
    // Each call makes a separate system owned by the caller; the shared one in m_abVfs is
    // untouched.
    std::unique_ptr<VfsSystem> CreateVfs() { return m_customCreateSystem ? m_customCreateSystem() : nullptr; }
    // Borrowed pointer: null until Init succeeds, and dangling once Destroy or ResetForTests has
    // run.
    VfsSystem* GetVfsSystem() { return m_abVfs.get(); }
    bool IsFileExist(const std::string& name);
    bool IsAbExist(const std::string& bundleName, std::string& errInfo);
    std::optional<std::vector<uint8_t>> ReadNormalFile(const std::string& name, std::string& errInfo);
    std::optional<std::string> ReadTextFile(const std::string& name, std::string& errInfo);
    std::optional<std::vector<uint8_t>> ReadAbFile(const std::string& bundleName, std::string& errInfo) {
        return ReadNormalFile(bundleName + ".ab", errInfo);
    }
    void ClearFileExistCache() {
        if (m_abVfs) m_abVfs->ClearFileExistCache();
    }
    void RemoveFileExistCache(const std::string& name) {
        if (m_abVfs) m_abVfs->RemoveFileExistCache(name);
    }
    void Destroy();

private:
    AssetBundleFileMgr() = default;
    std::unique_ptr<VfsSystem> m_abVfs;
    VfsCreateSystem m_customCreateSystem;
};

}  // namespace WukGame
