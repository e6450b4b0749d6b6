#include "startup/bundle/AssetBundleWWWLoader.h"

#include "core/app/BLogger.h"
#include "core/app/GameCoreConfig.h"
#include "startup/release/AssetBundleRule.h"
#include "startup/release/AssetBundleUtil.h"
#include "startup/vfs/VfsSystem.h"

namespace WukGame {

namespace {
std::unique_ptr<AssetBundleEncMgr>& AssetBundleWWWLoaderSlot() {
    static std::unique_ptr<AssetBundleEncMgr> instance;
    return instance;
}

void ReadList(const std::string& fileName, std::set<std::string>& out) {
    std::string error;
    auto text = AssetBundleFileMgr::Instance().ReadTextFile(fileName, error);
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
    Hash128 hash{};
    auto path = m_vfsSystem ? m_vfsSystem->GetWWWPath(file, hash) : std::nullopt;
    if (!path) {
        if (AssetBundleUtil::traceAssetBundleDebug) BLogger::Info("invalid ab www path: {0}", bundleName);
        return nullptr;
    }
    if (AssetBundleUtil::traceAssetBundleDebug) BLogger::Info("StartSyncLoad ab www path: {0},{1}", bundleName, *path);
    if (AssetBundleEncMgr::Instance().IsAbFileEncrypt(file)) return LoadEncAssetBudnle(file);
    return Engine::AssetBundle::LoadFromFile(*path);
}

Engine::AssetBundle* AssetBundleWWWLoader::LoadEncAssetBudnle(const std::string& fileName) {
    std::string error;
    auto bytes = AssetBundleFileMgr::Instance().ReadNormalFile(fileName, error);
    if (!bytes || bytes->empty()) return nullptr;
    AssetBundleCipher::DecodeAb(*bytes);
    return Engine::AssetBundle::LoadFromMemory(*bytes);
}

std::unique_ptr<AssetBundleAsyncLoadRequest> AssetBundleWWWLoader::StartAsyncLoad(const std::string& bundleName,
                                                                                   std::string& url) {
    std::string file = AssetBundleUtil::GetAssetBundleFileName(bundleName);
    Hash128 hash{};
    auto path = m_vfsSystem ? m_vfsSystem->GetWWWPath(file, hash) : std::nullopt;
    if (!path) return nullptr;
    url = *path;
    // Encrypted files are decoded on this path too, as when they are opened at once.
    if (AssetBundleEncMgr::Instance().IsAbFileEncrypt(file)) {
        std::string error;
        auto bytes = AssetBundleFileMgr::Instance().ReadNormalFile(file, error);
        if (!bytes || bytes->empty()) return nullptr;
        AssetBundleCipher::DecodeAb(*bytes);
        return std::make_unique<AssetBundleAsyncLoadFsRequest>(Engine::AssetBundle::LoadFromMemoryAsync(std::move(*bytes)));
    }
    // The web build's download transport is not part of this client yet; its files open like local ones.
    return std::make_unique<AssetBundleAsyncLoadFsRequest>(Engine::AssetBundle::LoadFromFileAsync(*path));
}

}  // namespace WukGame
