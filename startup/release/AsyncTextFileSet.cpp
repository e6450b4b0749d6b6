/*
 * Reads a list of files one after another into a map of texts by name, from the bundle files or,
 * in WebGL mode, by web request; a caller runs StartLoad to its end, checks the error and then
 * takes each text by name.
 */
#include "startup/release/AsyncTextFileSet.h"

#include "core/app/GameCoreConfig.h"
#include "engine/WebRequest.h"
#include "startup/vfs/VfsSystem.h"

namespace WukGame {

void AsyncTextFileSet::SetLoadError(const std::string&, std::string error) { m_loadError = std::move(error); }

std::optional<std::vector<uint8_t>> AsyncTextFileSet::ReadEncFile(const std::string& fileName) {
    std::string error;
    return AssetBundleFileMgr::Instance().ReadNormalFile(fileName, error);
}

std::optional<std::string> AsyncTextFileSet::ReadEncTextFile(const std::string& fileName) {
    auto bytes = ReadEncFile(fileName);
    if (!bytes) return std::nullopt;
    return std::string(bytes->begin(), bytes->end());
}

std::optional<std::string> AsyncTextFileSet::GetFileContent(const std::string& filePath) const {
    auto it = m_allFileData.find(filePath);
    return it == m_allFileData.end() ? std::nullopt : it->second;
}

Engine::Routine AsyncTextFileSet::StartLoad(std::vector<std::string> fileList, std::set<std::string> canIgnorFile) {
    m_loadError.clear();
    for (const std::string& name : fileList) {
        if (!GameCoreConfig::RunWebGLMode()) {
            // An unreadable file is stored as an empty optional and sets no load error, so
            // GetFileContent answers it like a name that was never loaded.
            m_allFileData[name] = ReadEncTextFile(name);
            continue;
        }
        VfsSystem* vfs = AssetBundleFileMgr::Instance().GetVfsSystem();
        Hash128 hash{};
        std::optional<std::string> url = vfs ? vfs->GetWWWPath(name, hash) : std::nullopt;
        if (!url) {
            // Only a missing path can be ignored; a request that fails ends the load even for a
            // name in this set.
            if (canIgnorFile.count(name)) continue;
            m_loadError = "GetWWWPath failed";
            co_return;
        }
        auto request = Engine::WebRequest::Get(*url);
        request->SendWebRequest();
        co_await *request;
        if (!request->error().empty()) {
            m_loadError = request->error();
            co_return;
        }
        m_allFileData[name] = request->text();
    }
}

}  // namespace WukGame
