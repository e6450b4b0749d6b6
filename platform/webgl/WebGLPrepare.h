#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/app/BBehaviourSingleton.h"
#include "engine/Routine.h"

namespace WebGLMiniGame {

// Reads and parses the base config in the web build, where no installed file system exists: fetched
// from the packaged-files address, or taken from the mini-game host.
class WebGLPrepare : public WukGame::BBehaviourSingleton<WebGLPrepare> {
    ENGINE_OBJECT(WebGLPrepare, WukGame::BBehaviourSingleton<WebGLPrepare>)
public:
    static constexpr std::string_view kFullTypeName = "WebGLMiniGame.WebGLPrepare";
    static constexpr std::string_view kProgramMd5File = "program_md5.bytes";

    WebGLPrepare() = default;

    // When it has ended, error() is none on success or the failure text.
    Engine::Routine StartPrepare();
    const std::optional<std::string>& error() const { return m_error; }

    // True when the digest list of the program modules is missing or empty in the bundle directory.
    static bool CheckNeedPrepareIOSDllFile();
    // Copies nothing: the program modules would only serve a loader of program code, which this client
    // does not have.
    Engine::Routine PrepareIOSDllFile();
    // Fetches systemAbDir() + fileName and writes it to destDir/fileName.
    Engine::Routine CopyFile(std::string fileName, std::string destDir);
    // Where the packaged bundles are read from; empty on a platform without them.
    static std::string systemAbDir();

private:
    std::optional<std::string> m_error;
};

// Registers the download addresses of the images the base config names.
class WebGLImagePrepare : public WukGame::BBehaviourSingleton<WebGLImagePrepare> {
    ENGINE_OBJECT(WebGLImagePrepare, WukGame::BBehaviourSingleton<WebGLImagePrepare>)
public:
    static constexpr std::string_view kFullTypeName = "WebGLMiniGame.WebGLImagePrepare";

    WebGLImagePrepare() = default;

    // "logo", "loading" and "login" from the base config's addresses; empty ones are skipped.
    void InitUrl();
};

// Fetches the start-up files once and hands each text out once.
class WukWebGLFileCache : public WukGame::BBehaviourSingleton<WukWebGLFileCache> {
    ENGINE_OBJECT(WukWebGLFileCache, WukGame::BBehaviourSingleton<WukWebGLFileCache>)
public:
    static constexpr std::string_view kFullTypeName = "WebGLMiniGame.WukWebGLFileCache";

    WukWebGLFileCache() = default;

    // Files of listCanSkip may be missing; empty texts are not cached. A new text replaces one of the
    // same path that nobody has taken yet. A load failure leaves the cache as it was.
    Engine::Routine StartLoad(std::vector<std::string> listFile, std::vector<std::string> listCanSkip);
    const std::optional<std::string>& error() const { return m_thisLoadError; }
    // The cached text, which leaves the cache; none when it is not (or no longer) cached.
    std::optional<std::string> FetchFileContent(const std::string& fileName);
    size_t CachedCount() const { return m_contentCache.size(); }

private:
    std::map<std::string, std::string> m_contentCache;
    std::optional<std::string> m_thisLoadError;
};

}  // namespace WebGLMiniGame
