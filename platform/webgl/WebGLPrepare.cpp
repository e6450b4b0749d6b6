#include "platform/webgl/WebGLPrepare.h"

#include <cstdint>
#include <memory>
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
#include "platform/webgl/WebGLHooks.h"
#include "platform/webgl/WebGLTextFileSet.h"

namespace WebGLMiniGame {

using WukGame::BaseConfigInfo;
using WukGame::DPlatform;

namespace {

std::string JoinPath(std::string base, const std::string& name) {
    if (!base.empty() && base.back() != '/') base += '/';
    return base + name;
}

}  // namespace

Engine::Routine WebGLPrepare::StartPrepare() {
    m_error.reset();
    std::string baseDir = WebGLStartupHooks::StreamingAssetsUrl();
    if (DPlatform::IsIosPlatform() && DPlatform::IsWebGLMode()) baseDir = "file://" + baseDir;
    if (WebGLStartupHooks::LoadWebGLRootBaseInfo) co_await WebGLStartupHooks::LoadWebGLRootBaseInfo();

    std::string text;
    if (DPlatform::IsInstantGame() || !MiniGameLib::IsMiniGame()) {
        WukGame::IWukLibNative* native = WukGame::WukLibUtil::GetWukLib();
        std::string platformName = native ? native->GetPlatformName() : std::string();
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
    std::string dir = WebGLStartupHooks::GetExternalAbDir ? WebGLStartupHooks::GetExternalAbDir() : std::string();
    std::optional<std::string> text = Engine::Files::ReadAllText(dir + std::string(kProgramMd5File));
    return !text || text->empty();
}

Engine::Routine WebGLPrepare::PrepareIOSDllFile() {
    if (!DPlatform::IsIosPlatform()) co_return;
    std::string destDir = WebGLStartupHooks::GetExternalAbDir ? WebGLStartupHooks::GetExternalAbDir() : std::string();
    for (std::string_view name : kProgramFiles) co_await CopyFile(std::string(name), destDir);
}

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

std::string WebGLPrepare::systemAbDir() {
    if (DPlatform::IsPcOrEditorPlatform()) return "file:///" + Engine::Application::dataPath() + "/../ab_enc/ab/";
    if (DPlatform::IsAndroidPlatform()) return Engine::Application::streamingAssetsPath() + "/ab/";
    if (DPlatform::IsIosPlatform()) return "file://" + Engine::Application::streamingAssetsPath() + "/ab/";
    return {};
}

void WebGLImagePrepare::InitUrl() {
    if (!WebGLStartupHooks::AddTextureUrl) return;
    if (!BaseConfigInfo::DownLogoUrl.empty()) WebGLStartupHooks::AddTextureUrl("logo", BaseConfigInfo::DownLogoUrl);
    if (!BaseConfigInfo::DownLoadingUrl.empty())
        WebGLStartupHooks::AddTextureUrl("loading", BaseConfigInfo::DownLoadingUrl);
    if (!BaseConfigInfo::LoginBGUrl.empty()) WebGLStartupHooks::AddTextureUrl("login", BaseConfigInfo::LoginBGUrl);
}

Engine::Routine WukWebGLFileCache::StartLoad(std::vector<std::string> listFile, std::vector<std::string> listCanSkip) {
    m_thisLoadError.reset();
    WebGLTextFileSet set;
    co_await set.StartLoad(listFile, listCanSkip);
    if (set.LoadError()) {
        m_thisLoadError = set.LoadError();
        co_return;
    }
    for (const std::string& path : listFile) {
        std::optional<std::string> text = set.GetFileContent(path);
        if (text && !text->empty()) m_contentCache[path] = std::move(*text);
    }
}

std::optional<std::string> WukWebGLFileCache::FetchFileContent(const std::string& fileName) {
    auto it = m_contentCache.find(fileName);
    if (it == m_contentCache.end()) return std::nullopt;
    std::string text = std::move(it->second);
    m_contentCache.erase(it);
    return text;
}

}  // namespace WebGLMiniGame
