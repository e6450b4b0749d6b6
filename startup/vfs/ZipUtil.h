#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "startup/vfs/VfsSystem.h"

namespace WukGame {

// The native zip reader's entry points, served by libarchive: archives by handle (1 or more), entries
// by index, one current entry per archive read in chunks. Entries above 1 GiB fail to read.
class ZipUtil {
public:
    static int OpenMiniZlib(const std::string& szZipFilePath);
    static int OpenMiniZlibFromMemory(const std::string& szFileName, const uint8_t* buff, int iBuffSize);
    static int CloseMiniZlib(int zipHandle);
    static int GetMiniZlibEntryNum(int zipHandle);
    // Through a 256-byte buffer, as the native library writes it; none on an error.
    static std::optional<std::string> GetMiniZlibEntryName(int zipHandle, int entryId);
    static int SetMiniZlibCurrEntry(int zipHandle, int entry_id);
    // Bytes copied, 0 at the end, negative on an error.
    static int ReadMiniZlibCurrEntry(int zipHandle, uint8_t* buff, int iBuffSize);
    static int CloseMiniZlibCurrEntry(int zipHandle);
    static int WukDexx(const std::string&, uint8_t*, int) { return -1; }
};

// An entry of an archive; lastError is 0 until a read fails.
class XZipEntry {
public:
    virtual ~XZipEntry() = default;
    virtual void Dispose() {}
    virtual std::optional<std::vector<uint8_t>> Read() { return std::nullopt; }
    int lastError() const { return m_lastErr; }

protected:
    int m_lastErr = 0;
};

// An archive whose entries are found by name or by index.
class XZipFile {
public:
    virtual ~XZipFile() = default;
    virtual void Dispose() = 0;
    virtual std::unique_ptr<XZipEntry> FindFileEntry(const std::string& fileName) const = 0;
    virtual std::unique_ptr<XZipEntry> GetFileEntryByIdx(int idx) const = 0;
    virtual bool IsFileExist(const std::string& fileName) const = 0;
};

// An entry of a native archive; borrows the archive's handle and must not outlive it.
class XMiniZipEntry : public XZipEntry {
public:
    XMiniZipEntry(int fileHandle, int entryId) : m_fileHandle(fileHandle), m_entryId(entryId) {}
    // The whole entry read through a 1 MiB buffer; none when nothing was read (lastError says why).
    std::optional<std::vector<uint8_t>> Read() override;

private:
    int m_fileHandle;
    int m_entryId;
};

// An archive read through ZipUtil, its entries mapped by normalised name.
class XMiniZipFile : public XZipFile {
public:
    explicit XMiniZipFile(std::string path);
    XMiniZipFile(std::string path, const std::vector<uint8_t>& data);
    ~XMiniZipFile() override { XMiniZipFile::Dispose(); }
    XMiniZipFile(const XMiniZipFile&) = delete;

    // "assets/ab/" is dropped from the front of a name; anything else stays.
    static std::string NormalizeFilePath(const std::string& path);
    std::unique_ptr<XZipEntry> FindFileEntry(const std::string& fileName) const override;
    std::unique_ptr<XZipEntry> GetFileEntryByIdx(int idx) const override;
    bool IsFileExist(const std::string& fileName) const override { return m_mapEntry.count(fileName) != 0; }
    int entryCount() const;
    // The entry's name with "assets/ab/" dropped; empty when it cannot be read.
    std::string EntryName(int idx) const;
    void Dispose() override;

private:
    void BuildEntryMap();
    int m_zipFileHandle = 0;
    std::string m_zipFilePath;
    std::map<std::string, int> m_mapEntry;
};

// The installed package (or its split package) as a driver of the file system.
class ZipVfsDriver : public IVfsDriver {
public:
    explicit ZipVfsDriver(std::string zipFilePath)
        : m_zipFile(std::make_unique<XMiniZipFile>(zipFilePath)), m_zipFilePath(std::move(zipFilePath)) {}
    std::unique_ptr<IVfsFileReader> OpenReader(const std::string& fileName, std::string& errInfo) override;
    void ClearFileExistCache() override {}
    void RemoveFileExistCache(const std::string&) override {}
    bool IsFileExist(const std::string& fileName, std::string&) override { return m_zipFile->IsFileExist(fileName); }
    void Destroy() override {}
    // "jar:file://" + the package + "!/assets/ab/" + name.
    std::optional<std::string> GetWWWPath(const std::string& fileName, Hash128& hash) override;
    std::string TypeName() const override { return "ZipVfsDriver"; }

private:
    std::unique_ptr<XZipFile> m_zipFile;
    std::string m_zipFilePath;
};

}  // namespace WukGame
