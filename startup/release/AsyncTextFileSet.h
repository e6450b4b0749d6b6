#pragma once

#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "engine/Routine.h"

namespace WukGame {

// The texts of several small files read at once for the bundle index reader: through the bundle file
// system, or by web request in the web build.
class AsyncTextFileSet {
public:
    Engine::Routine StartLoad(std::vector<std::string> fileList, std::set<std::string> canIgnorFile);
    std::optional<std::string> GetFileContent(const std::string& filePath) const;
    const std::string& error() const { return m_loadError; }
    void SetLoadError(const std::string& fileName, std::string error);
    static std::optional<std::vector<uint8_t>> ReadEncFile(const std::string& fileName);
    static std::optional<std::string> ReadEncTextFile(const std::string& fileName);

private:
    std::map<std::string, std::optional<std::string>> m_allFileData;
    std::string m_loadError;
};

}  // namespace WukGame
