/*
 * Fetches the listed files one at a time, each request awaited before the next starts, and stores
 * each loaded text under its path as listed, so a lookup needs that same spelling and not the
 * fetched address.
 */
#include "platform/webgl/WebGLTextFileSet.h"

#include <algorithm>
#include <memory>

#include "core/util/StringFormat.h"
#include "engine/WebRequest.h"
#include "platform/webgl/WebGLHooks.h"

namespace WebGLMiniGame {

std::string WebGLTextFileSet::AddressOf(const std::string& filePath) {
    if (filePath.find("://") != std::string::npos) return filePath;
    std::string base = WebGLStartupHooks::StreamingAssetsUrl();
    // A base of "files" and one of "files/" both turn "a.txt" into "files/a.txt"; an empty base
    // leaves the path as listed.
    if (!base.empty() && base.back() != '/') base += '/';
    return base + filePath;
}

// The lists are taken by value so that the coroutine frame owns them across each co_await.
Engine::Routine WebGLTextFileSet::StartLoad(std::vector<std::string> fileList, std::vector<std::string> canIgnorFile) {
    m_contents.clear();
    m_loadError.reset();
    for (const std::string& path : fileList) {
        std::unique_ptr<Engine::WebRequest> request = Engine::WebRequest::Get(AddressOf(path));
        request->SendWebRequest();
        co_await *request;
        if (request->error().empty()) {
            m_contents[path] = request->text();
            continue;
        }
        bool canSkip = std::find(canIgnorFile.begin(), canIgnorFile.end(), path) != canIgnorFile.end();
        // A failure does not end the loop: later files still load.
        if (!canSkip && !m_loadError)
            m_loadError = KyvGame::StringFormat::Format("load file failed: {0}, error: {1}", path, request->error());
    }
}

std::optional<std::string> WebGLTextFileSet::GetFileContent(const std::string& filePath) const {
    auto it = m_contents.find(filePath);
    if (it == m_contents.end()) return std::nullopt;
    return it->second;
}

}  // namespace WebGLMiniGame
