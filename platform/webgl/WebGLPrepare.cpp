/*
 * Fetches or asks for the base config text and parses it, registers the picture addresses that
 * config names, and loads start-up texts into a take-once cache. The routines end normally whether
 * they succeed or fail, so a caller awaits one and then reads error() before using its result.
 * InitUrl reads static BaseConfigInfo fields, so it belongs after a successful StartPrepare. The
 * cache stands apart from both: StartLoad fills it and FetchFileContent empties it text by text.
 */
#include "platform/webgl/WebGLPrepare.h"

#include <cstdint>
#include <memory>
#include <set>
#include <span>
#include <string_view>

#include "core/services/BaseConfigInfo.h"
#include "core/services/DPlatform.h"
#include "core/services/XFileUtil.h"
#include "engine/Application.h"
#include "core/util/StringFormat.h"
#include "engine/Files.h"
#include "engine/WebRequest.h"
#include "platform/DWukLib.h"
#include "platform/minigame/MiniGameLib.h"
#include "startup/release/AssetBundleUtil.h"
#include "startup/release/AssetVersionMgr.h"
#include "startup/release/AsyncTextFileSet.h"
#include "startup/resource/ReleaseSpriteLoader.h"

namespace WebGLMiniGame {

using WukGame::BaseConfigInfo;
using WukGame::DPlatform;

namespace {

// Adds a slash only where a non-empty base lacks one: "a" and "a/" both give "a/b" for the name
// "b", while an empty base gives plain "b", not "/b".
std::string JoinPath(std::string base, const std::string& name) {
    if (!base.empty() && base.back() != '/') base += '/';
    return base + name;
}

}  // namespace

Engine::Routine WebGLPrepare::StartPrepare() {
    // The singleton keeps its error between runs, so without this a successful retry would still
    // report the earlier failure.
    m_error.reset();
    std::string baseDir = Engine::Application::streamingAssetsPath();
    if (DPlatform::IsIosPlatform() && DPlatform::IsWebGLMode()) baseDir = "file://" + baseDir;
    // Done before the config is read, so a run that later fails on the config has still been
    // through this step.
    WukGame::AssetVersionMgr::Instance().LoadWebGLRootBaseInfo();

    std::string text;
    // A mini game that is not an instant game takes the text from its host and sends no request;
    // the other cases fetch a file.
    if (DPlatform::IsInstantGame() || !MiniGameLib::IsMiniGame()) {
        WukGame::IWukLibNative* native = WukGame::WukLibUtil::GetWukLib();
        std::string platformName = native ? native->GetPlatformName() : std::string();
        // The name "abc" selects Config_abc.bytes; without a native library, or with an empty
        // name, it is Config.bytes.
        std::string fileName =
            platformName.empty() ? std::string("Config.bytes") : KyvGame::StringFormat::Format("Config_{0}.bytes", platformName);
        std::unique_ptr<Engine::WebRequest> request = Engine::WebRequest::Get(JoinPath(baseDir, fileName));
        request->SendWebRequest();
        co_await *request;
        if (!request->error().empty()) {
            m_error = "read config.bytes failed: " + request->error();
            co_return;
        }
        text = request->text();
    } else {
        text = MiniGameLib::GetConfigText();
    }

    std::string parseError;
    if (!BaseConfigInfo::Init("", text, parseError)) {
        m_error = "parse config.bytes failed: " + parseError;
        co_return;
    }
    if (DPlatform::IsIosPlatform() && CheckNeedPrepareIOSDllFile()) co_await PrepareIOSDllFile();
}

bool WebGLPrepare::CheckNeedPrepareIOSDllFile() {
    // Without a bundle folder there is no list to find: a name alone would be read from the run's folder.
    const std::string& dir = WukGame::AssetBundleUtil::GetExternAssetBundleDir();
    if (dir.empty()) return true;
    // The name is appended as is, so the folder has to end in a slash.
    std::optional<std::string> text = WukGame::AssetBundleUtil::ReadTextFile(dir + std::string(kProgramMd5File));
    return !text || text->empty();
}

// No program code is ever loaded, so there is nothing to copy.
Engine::Routine WebGLPrepare::PrepareIOSDllFile() { co_return; }

// Both strings are taken by value because they are read again after the routine has been
// suspended, when a caller's temporaries may be gone.
Engine::Routine WebGLPrepare::CopyFile(std::string fileName, std::string destDir) {
    std::unique_ptr<Engine::WebRequest> request = Engine::WebRequest::Get(systemAbDir() + fileName);
    request->SendWebRequest();
    co_await *request;
    if (request->error().empty() && request->isDone()) {
        const Engine::Bytes& data = request->data();
        if (!WukGame::XFileUtil::WriteToFile(destDir, fileName, std::span<const uint8_t>(data.data(), data.size())))
            m_error = "write " + fileName + " failed";
    } else {
        m_error = request->error();
    }
}

// The first matching platform wins. Each non-empty result ends in a slash, since CopyFile appends
// the file name directly.
std::string WebGLPrepare::systemAbDir() {
    if (DPlatform::IsPcOrEditorPlatform()) return "file:///" + Engine::Application::dataPath() + "/../ab_enc/ab/";
    if (DPlatform::IsAndroidPlatform()) return Engine::Application::streamingAssetsPath() + "/ab/";
    if (DPlatform::IsIosPlatform()) return "file://" + Engine::Application::streamingAssetsPath() + "/ab/";
    return {};
}

// An empty address makes no call at all, so it does not clear one registered earlier under the
// same key.
void WebGLImagePrepare::InitUrl() {
    using WukGame::UIReleaseTextureHelper;
    if (!BaseConfigInfo::DownLogoUrl.empty()) UIReleaseTextureHelper::AddTextureUrl("logo", BaseConfigInfo::DownLogoUrl);
    if (!BaseConfigInfo::DownLoadingUrl.empty())
        UIReleaseTextureHelper::AddTextureUrl("loading", BaseConfigInfo::DownLoadingUrl);
    if (!BaseConfigInfo::LoginBGUrl.empty()) UIReleaseTextureHelper::AddTextureUrl("login", BaseConfigInfo::LoginBGUrl);
}

Engine::Routine WukWebGLFileCache::StartLoad(std::vector<std::string> listFile, std::vector<std::string> listCanSkip) {
    m_thisLoadError.reset();
    // Through the bundle file system's addresses, the files' hashed names on the asset server.
    WukGame::AsyncTextFileSet set;
    Engine::Routine load = set.StartLoad(listFile, std::set<std::string>(listCanSkip.begin(), listCanSkip.end()));
    co_await std::move(load);
    // The cache is touched only past this check, which is what keeps a failed load from leaving
    // some of its texts behind.
    if (!set.error().empty()) {
        m_thisLoadError = set.error();
        co_return;
    }
    for (const std::string& path : listFile) {
        std::optional<std::string> text = set.GetFileContent(path);
        // With no text or an empty one, an older text still waiting under this path stays.
        if (text && !text->empty()) m_contentCache[path] = std::move(*text);
    }
}

std::optional<std::string> WukWebGLFileCache::FetchFileContent(const std::string& fileName) {
    auto it = m_contentCache.find(fileName);
    if (it == m_contentCache.end()) return std::nullopt;
    // The text is moved out before the erase, which destroys the map's own string.
    std::string text = std::move(it->second);
    m_contentCache.erase(it);
    return text;
}

}  // namespace WebGLMiniGame
