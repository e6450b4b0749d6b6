#pragma once

#include <memory>
#include <optional>
#include <set>
#include <string>

#include "engine/AssetBundle.h"

namespace Engine {
class WebRequest;
}

namespace WukGame {

class VfsSystem;

// A web build's own bundle transport: the request for a bundle address, the bundle of a finished
// request and the unload. None is installed; the engine's are used.
class IWebRequestABHandle {
public:
    virtual ~IWebRequestABHandle() = default;
    virtual std::unique_ptr<Engine::WebRequest> GetEngineWebRequest(const std::string& url) = 0;
    virtual Engine::AssetBundle* GetReqAssetBundle(Engine::WebRequest& request) = 0;
    virtual void UnloadAssetBundle(Engine::AssetBundle* bundle, bool unloadAllLoadedObjects) = 0;
    virtual std::string TypeName() const = 0;
};

// A bundle open that completes over later frames.
class AssetBundleAsyncLoadRequest {
public:
    virtual ~AssetBundleAsyncLoadRequest() = default;
    virtual bool isDone() const = 0;
    virtual std::string error() const = 0;
    virtual Engine::AssetBundle* assetBundle() const = 0;
    virtual void Dispose() {}
};

class AssetBundleAsyncLoadFsRequest : public AssetBundleAsyncLoadRequest {
public:
    explicit AssetBundleAsyncLoadFsRequest(std::unique_ptr<Engine::AssetBundleCreateRequest> request)
        : m_requst(std::move(request)) {}
    bool isDone() const override { return m_requst->isDone(); }
    std::string error() const override { return assetBundle() ? std::string() : "load assetbundle erorr"; }
    Engine::AssetBundle* assetBundle() const override { return m_requst->assetBundle(); }
    Engine::AssetBundleCreateRequest& request() { return *m_requst; }

private:
    std::unique_ptr<Engine::AssetBundleCreateRequest> m_requst;
};

// A bundle download of the web build: done with its request; no bundle after a network error or an
// error status, else the handler's bundle of the request (not in an instant game) or the downloaded
// bytes opened once.
class AssetBundleAsyncLoadWebGLRequest : public AssetBundleAsyncLoadRequest {
public:
    AssetBundleAsyncLoadWebGLRequest(std::string url, std::unique_ptr<Engine::WebRequest> request,
                                     IWebRequestABHandle* handler);
    ~AssetBundleAsyncLoadWebGLRequest() override;
    bool isDone() const override;
    std::string error() const override;
    Engine::AssetBundle* assetBundle() const override;
    void Dispose() override;
    const std::string& url() const { return m_url; }
    const Engine::WebRequest* webRequest() const { return m_request.get(); }

private:
    std::string m_url;
    std::unique_ptr<Engine::WebRequest> m_request;
    IWebRequestABHandle* m_handler;
    mutable bool m_opened = false;
    mutable Engine::Ref<Engine::AssetBundle> m_bundle;
};

// The build's lists of encrypted and compressed-type bundle files, read once at first use.
class AssetBundleEncMgr {
public:
    static AssetBundleEncMgr& Instance();
    static void ResetForTests();
    bool IsAbFileEncrypt(const std::string& fileName) const { return m_encAbMap.count(fileName) > 0; }
    bool IsAbCompressType(const std::string& fileName) const { return m_cabAbMap.count(fileName) > 0; }

private:
    AssetBundleEncMgr();
    std::set<std::string> m_cabAbMap;
    std::set<std::string> m_encAbMap;
};

// Opens one bundle file found through the bundle file system, decoding encrypted ones first.
class AssetBundleWWWLoader {
public:
    void Init();
    Engine::AssetBundle* StartSyncLoad(const std::string& bundleName);
    Engine::AssetBundle* LoadEncAssetBudnle(const std::string& fileName);
    // Encrypted files are decoded first, as by the synchronous open. In the web build the bundle is
    // downloaded: in an instant game by the engine, keyed by the file's content hash; otherwise
    // through the handler's request when one is set.
    std::unique_ptr<AssetBundleAsyncLoadRequest> StartAsyncLoad(const std::string& bundleName, std::string& url);
    void SetCustomHandler(IWebRequestABHandle* handler) { m_handler = handler; }

private:
    VfsSystem* m_vfsSystem = nullptr;
    IWebRequestABHandle* m_handler = nullptr;
};

}  // namespace WukGame
