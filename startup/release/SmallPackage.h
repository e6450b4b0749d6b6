#pragma once

#include <string>

#include "core/services/BaseClsTemplate.h"

namespace WukGame {

// The gray (trial) update a small-package build remembers for its next version check.
class ISmallPackage {
public:
    virtual ~ISmallPackage() = default;
    virtual void RecordSmallPkgGrayInfo(const std::string& version, const std::string& assetUrl) = 0;
    virtual void RemoveSmallPkgGrayInfo() = 0;
    virtual bool GetSmallPkgGrayInfo(std::string& version, std::string& assetUrl) = 0;
};

class DSmallPackage : public BaseClsTemplate<ISmallPackage> {
public:
    static void RecordSmallPkgGrayInfo(const std::string& version, const std::string& assetUrl);
    static void RemoveSmallPkgGrayInfo();
    // False with both texts empty without a service.
    static bool GetSmallPkgGrayInfo(std::string& version, std::string& assetUrl);
};

// The record "gray_info.bytes" in the data folder's "/smallpkg": {"version":..,"assetUrl":..}, written
// atomically. A record that is not such an object counts as absent (with an error line).
class SmallPackageImp : public ISmallPackage {
public:
    static constexpr const char* m_smallPkgGrayInfoName = "gray_info.bytes";

    void RecordSmallPkgGrayInfo(const std::string& version, const std::string& assetUrl) override;
    void RemoveSmallPkgGrayInfo() override;
    bool GetSmallPkgGrayInfo(std::string& version, std::string& assetUrl) override;

private:
    const std::string& InfoPath();
    std::string m_infoPath;
};

}  // namespace WukGame
