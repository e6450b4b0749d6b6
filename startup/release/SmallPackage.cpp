/*
 * Keeps one small JSON record on disk between runs, reached through a static facade that forwards
 * to the registered service. Recording overwrites the file, reading hands back its two texts, and
 * removing deletes it; each builds the same path from the folder that InfoPath works out on first
 * use. Without a service the facade does nothing, or reports no record.
 */
#include "startup/release/SmallPackage.h"

#include "core/app/BLogger.h"
#include "engine/Files.h"
#include "startup/release/AssetBundleUtil.h"
#include "startup/release/ReleaseUtil.h"

namespace WukGame {

void DSmallPackage::RecordSmallPkgGrayInfo(const std::string& version, const std::string& assetUrl) {
    if (m_imp) m_imp->RecordSmallPkgGrayInfo(version, assetUrl);
}

void DSmallPackage::RemoveSmallPkgGrayInfo() {
    if (m_imp) m_imp->RemoveSmallPkgGrayInfo();
}

bool DSmallPackage::GetSmallPkgGrayInfo(std::string& version, std::string& assetUrl) {
    version.clear();
    assetUrl.clear();
    return m_imp && m_imp->GetSmallPkgGrayInfo(version, assetUrl);
}

const std::string& SmallPackageImp::InfoPath() {
    if (m_infoPath.empty()) m_infoPath = ReleaseUtil::GetDataDir() + "/smallpkg";
    return m_infoPath;
}

void SmallPackageImp::RecordSmallPkgGrayInfo(const std::string& version, const std::string& assetUrl) {
    AssetBundleUtil::Json json{{"version", version}, {"assetUrl", assetUrl}};
    std::string path = InfoPath() + "/" + m_smallPkgGrayInfoName;
    // The folder has to exist before the write, and || skips the write when creating it fails. A
    // failure is only logged; the caller is not told.
    if (!Engine::Files::CreateFolders(InfoPath()) || !Engine::Files::WriteAtomic(path, json.dump()))
        BLogger::Error("write gray info failed: {0}", path);
}

void SmallPackageImp::RemoveSmallPkgGrayInfo() { AssetBundleUtil::DeleteFile(InfoPath() + "/" + m_smallPkgGrayInfoName); }

bool SmallPackageImp::GetSmallPkgGrayInfo(std::string& version, std::string& assetUrl) {
    version.clear();
    assetUrl.clear();
    std::string path = InfoPath() + "/" + m_smallPkgGrayInfoName;
    if (!AssetBundleUtil::IsFileExist(path)) return false;
    std::optional<std::string> text = AssetBundleUtil::ReadTextFile(path);
    // An unreadable or empty file counts as no record, without an error line, and both outputs
    // stay empty.
    if (!text || text->empty()) return false;
    auto json = AssetBundleUtil::ParseJson(*text);
    if (json.is_discarded() || !json.is_object()) {
        BLogger::Error("gray info is not a JSON object: {0}", path);
        return false;
    }
    version = AssetBundleUtil::ReadJsonKey<std::string>(json, "version");
    assetUrl = AssetBundleUtil::ReadJsonKey<std::string>(json, "assetUrl");
    return true;
}

}  // namespace WukGame
