#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/Routine.h"

namespace WebGLMiniGame {

// Loads a list of text files of the web build over web requests, from the packaged-files address
// (paths that are already addresses are fetched as they are). Files named as skippable may be
// missing; the first other failure is kept in LoadError().
class WebGLTextFileSet {
public:
    // Runs on the caller's host; the set must outlive the routine.
    Engine::Routine StartLoad(std::vector<std::string> fileList, std::vector<std::string> canIgnorFile);
    const std::optional<std::string>& LoadError() const { return m_loadError; }
    // The text of a loaded file, or none.
    std::optional<std::string> GetFileContent(const std::string& filePath) const;

    // The address a listed path is fetched from.
    static std::string AddressOf(const std::string& filePath);

private:
    std::map<std::string, std::string> m_contents;
    std::optional<std::string> m_loadError;
};

}  // namespace WebGLMiniGame
