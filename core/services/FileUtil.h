#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "core/services/BaseClsTemplate.h"

namespace WukGame {

// The file service.
class IFileUtil {
public:
    virtual ~IFileUtil() = default;
    virtual bool WriteToFile(const std::string& dirOut, const std::string& fileName, std::span<const uint8_t> data,
                             int length) = 0;
    virtual bool CreateDir(const std::string& dir) = 0;
    virtual void DeleteFile(const std::string& path) = 0;
    virtual void DeleteDir(const std::string& dir) = 0;
    virtual bool Exists(const std::string& filePath) = 0;
};

// Facade of the file service; false or nothing without one. Reading does not go through the service.
class DFileUtil : public BaseClsTemplate<IFileUtil> {
public:
    static bool WriteToFile(const std::string& dirOut, const std::string& fileName, std::span<const uint8_t> data,
                            int length);
    // UTF-8 without a byte-order mark.
    static bool WriteToFile(const std::string& dirOut, const std::string& fileName, std::string_view content);
    // Split into folder and file name first.
    static bool WriteToFile(const std::string& path, std::string_view content);
    static bool CreateDir(const std::string& dir);
    static void DeleteFile(const std::string& path);
    static void DeleteDir(const std::string& dir);
    static bool Exists(const std::string& filePath);

    static std::optional<std::vector<uint8_t>> ReadFile(const std::string& path, std::string& errInfo);
    static std::optional<std::vector<uint8_t>> ReadFile(const std::string& path);
};

// The file service over the base file utilities. New folders are marked as excluded from device backup.
class FileUtilImp : public IFileUtil {
public:
    FileUtilImp();
    bool WriteToFile(const std::string& dirOut, const std::string& fileName, std::span<const uint8_t> data,
                     int length) override;
    bool CreateDir(const std::string& dir) override;
    void DeleteFile(const std::string& path) override;
    void DeleteDir(const std::string& dir) override;
    bool Exists(const std::string& filePath) override;
};

}  // namespace WukGame
