#pragma once

#include <memory>
#include <optional>
#include <set>
#include <string>

#include "engine/AssetBundle.h"

namespace WukGame {

class VfsSystem;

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
    // Encrypted files are decoded first, as by the synchronous open.
    std::unique_ptr<AssetBundleAsyncLoadRequest> StartAsyncLoad(const std::string& bundleName, std::string& url);

private:
    VfsSystem* m_vfsSystem = nullptr;
};

}  // namespace WukGame
