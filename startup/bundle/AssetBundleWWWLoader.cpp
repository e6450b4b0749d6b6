/*
 * Turns a bundle name into an open bundle: the name becomes a file name, the bundle file system
 * gives its path, and the encryption list decides whether the file is opened directly or read,
 * decoded and opened from memory. The synchronous open returns the bundle itself, the asynchronous
 * one a request object to poll until it is done. In the web build the synchronous open is refused
 * and an http or https path is downloaded. Init has to run first, since without the file system no
 * path is found and both opens return null.
 */
#include "startup/bundle/AssetBundleWWWLoader.h"

#include "core/app/BLogger.h"
#include "core/app/GameCoreConfig.h"
#include "startup/release/AssetBundleRule.h"
#include "startup/release/AssetBundleUtil.h"
#include "engine/WebRequest.h"
#include "startup/vfs/VfsSystem.h"

namespace WukGame {

namespace {
// Held in a function so that it is built at first use and ResetForTests can destroy it; a
// reference taken from Instance before a reset dangles afterwards.
std::unique_ptr<AssetBundleEncMgr>& AssetBundleWWWLoaderSlot() {
    static std::unique_ptr<AssetBundleEncMgr> instance;
    return instance;
}

void ReadList(const std::string& fileName, std::set<std::string>& out) {
    std::string error;
    auto text = AssetBundleFileMgr::Instance().ReadTextFile(fileName, error);
    // A missing, empty or malformed list adds nothing to the set; for the encryption list this
    // means that files are opened without decoding.
    if (!text || text->empty()) return;
    auto root = AssetBundleUtil::ParseJson(*text);
    if (root.is_discarded() || !root.is_array()) return;
    for (auto& entry : root)
        if (entry.is_string() && !entry.get_ref<const std::string&>().empty()) out.insert(entry.get<std::string>());
}
}  // namespace

AssetBundleEncMgr::AssetBundleEncMgr() {
    ReadList("cab_list.bytes", m_cabAbMap);
    ReadList("enc_list.bytes", m_encAbMap);
}

AssetBundleEncMgr& AssetBundleEncMgr::Instance() {
    if (!AssetBundleWWWLoaderSlot()) AssetBundleWWWLoaderSlot().reset(new AssetBundleEncMgr());
    return *AssetBundleWWWLoaderSlot();
}

void AssetBundleEncMgr::ResetForTests() { AssetBundleWWWLoaderSlot().reset(); }

void AssetBundleWWWLoader::Init() { m_vfsSystem = AssetBundleFileMgr::Instance().GetVfsSystem(); }

Engine::AssetBundle* AssetBundleWWWLoader::StartSyncLoad(const std::string& bundleName) {
    if (GameCoreConfig::RunWebGLMode()) {
        BLogger::Fatal("WEBGL not support sync load: {0}", bundleName);
        return nullptr;
    }
    std::string file = AssetBundleUtil::GetAssetBundleFileName(bundleName);
    // The hash is filled along with the path but has no use here; the asynchronous open needs it
    // for an instant game's download.
    Hash128 hash{};
    auto path = m_vfsSystem ? m_vfsSystem->GetWWWPath(file, hash) : std::nullopt;
    if (!path) {
        if (AssetBundleUtil::traceAssetBundleDebug) BLogger::Info("invalid ab www path: {0}", bundleName);
        return nullptr;
    }
    if (AssetBundleUtil::traceAssetBundleDebug) BLogger::Info("StartSyncLoad ab www path: {0},{1}", bundleName, *path);
    // The list is keyed by file name, so the converted name is looked up and not the bundle name.
    if (AssetBundleEncMgr::Instance().IsAbFileEncrypt(file)) return LoadEncAssetBudnle(file);
    return Engine::AssetBundle::LoadFromFile(*path);
}

Engine::AssetBundle* AssetBundleWWWLoader::LoadEncAssetBudnle(const std::string& fileName) {
    std::string error;
    auto bytes = AssetBundleFileMgr::Instance().ReadNormalFile(fileName, error);
    if (!bytes || bytes->empty()) return nullptr;
    AssetBundleUtil::DecodeAb(*bytes);
    return Engine::AssetBundle::LoadFromMemory(*bytes);
}

std::unique_ptr<AssetBundleAsyncLoadRequest> AssetBundleWWWLoader::StartAsyncLoad(const std::string& bundleName,
                                                                                   std::string& url) {
    std::string file = AssetBundleUtil::GetAssetBundleFileName(bundleName);
    Hash128 hash{};
    auto path = m_vfsSystem ? m_vfsSystem->GetWWWPath(file, hash) : std::nullopt;
    if (!path) return nullptr;
    // The caller's string is written only once a path is known, so it is unchanged after a null
    // return for an unknown bundle.
    url = *path;
    // The web build downloads what its file system places on a web server; a file it holds locally (a
    // cache of the host) opens as it would elsewhere.
    const bool webAddress = url.rfind("http://", 0) == 0 || url.rfind("https://", 0) == 0;
    if (GameCoreConfig::RunWebGLMode() && webAddress) {
        // An instant game's bundles are the engine's downloads, known by their content hash.
        std::unique_ptr<Engine::WebRequest> request;
        if (GameCoreConfig::RunInstant()) {
            request = Engine::WebRequest::GetAssetBundle(url, hash, 0);
        } else {
            // A handler may return no request; the engine's plain one then takes its place, so
            // that the lines below have one to send.
            if (m_handler) request = m_handler->GetEngineWebRequest(url);
            if (!request) request = Engine::WebRequest::Get(url);
        }
        request->SetTimeout(GameCoreConfig::WebGLAssetBundleLoadTimeout);
        request->SendWebRequest();
        // The handler is passed on as a plain pointer and used again when the bundle is opened, so
        // it has to outlive this request.
        return std::make_unique<AssetBundleAsyncLoadWebGLRequest>(url, std::move(request), m_handler);
    }
    // Encrypted files are decoded on this path too, as when they are opened at once.
    if (AssetBundleEncMgr::Instance().IsAbFileEncrypt(file)) {
        std::string error;
        auto bytes = AssetBundleFileMgr::Instance().ReadNormalFile(file, error);
        if (!bytes || bytes->empty()) return nullptr;
        AssetBundleUtil::DecodeAb(*bytes);
        // The buffer is moved into the open because it is local and the open goes on after this
        // function returns.
        return std::make_unique<AssetBundleAsyncLoadFsRequest>(Engine::AssetBundle::LoadFromMemoryAsync(std::move(*bytes)));
    }
    return std::make_unique<AssetBundleAsyncLoadFsRequest>(Engine::AssetBundle::LoadFromFileAsync(*path));
}

AssetBundleAsyncLoadWebGLRequest::AssetBundleAsyncLoadWebGLRequest(std::string url,
                                                                   std::unique_ptr<Engine::WebRequest> request,
                                                                   IWebRequestABHandle* handler)
    : m_url(std::move(url)), m_request(std::move(request)), m_handler(handler) {}

// Defined here because the header only forward-declares WebRequest, and destroying the
// unique_ptr's object needs the full type.
AssetBundleAsyncLoadWebGLRequest::~AssetBundleAsyncLoadWebGLRequest() = default;

// Without a request this reports done, so a caller polling for the end does not wait forever;
// assetBundle then gives null.
bool AssetBundleAsyncLoadWebGLRequest::isDone() const { return !m_request || m_request->isDone(); }

std::string AssetBundleAsyncLoadWebGLRequest::error() const { return m_request ? m_request->error() : std::string(); }

Engine::AssetBundle* AssetBundleAsyncLoadWebGLRequest::assetBundle() const {
    // This check comes before m_opened is set, so asking too early returns null without using up
    // the single open.
    if (!m_request || !m_request->isDone() || m_request->isNetworkError() || m_request->isHttpError()) return nullptr;
    if (!m_opened) {
        // Opened once: a second open of the same bundle would be refused. An instant game's bundles are
        // the engine's downloads, whatever transport the loader has.
        m_opened = true;
        // m_opened is already set here, so an open that fails is remembered as null and not tried
        // again.
        m_bundle = m_handler && !GameCoreConfig::RunInstant() ? m_handler->GetReqAssetBundle(*m_request)
                                                              : Engine::AssetBundle::LoadFromMemory(m_request->data());
    }
    return m_bundle.get();
}

void AssetBundleAsyncLoadWebGLRequest::Dispose() {
    if (m_request) m_request->Dispose();
}

}  // namespace WukGame
