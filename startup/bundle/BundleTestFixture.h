#pragma once

// Shared set-up of the bundle tests: a fresh engine, a bundle folder behind the bundle file system with a
// driver that records which bundle files were opened, and fresh singletons.

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/app/GameCoreConfig.h"
#include "engine/BundleWriter.h"
#include "engine/testing/EngineFixture.h"
#include "startup/bundle/AssetBundleDepend.h"
#include "startup/bundle/AssetBundleLoader.h"
#include "startup/bundle/AssetBundlePool.h"
#include "startup/bundle/AssetBundleWWWLoader.h"
#include "startup/release/AssetBundleRule.h"
#include "startup/release/AssetBundleUtil.h"
#include "startup/vfs/VfsSystem.h"

namespace WukGame::Testing {

// A folder driver that notes every bundle file asked for a path (that is, opened).
class RecordingDriver : public VfsLocalFsDriver {
public:
    RecordingDriver(std::string folder, std::vector<std::string>& opened)
        : VfsLocalFsDriver(std::move(folder)), m_opened(opened) {}
    std::optional<std::string> GetWWWPath(const std::string& fileName, Hash128& hash) override {
        auto path = VfsLocalFsDriver::GetWWWPath(fileName, hash);
        if (path) m_opened.push_back(fileName.substr(0, fileName.size() - 3));
        return path;
    }

private:
    std::vector<std::string>& m_opened;
};

inline void ResetBundleState() {
    AssetBundleFileMgr::ResetForTests();
    AssetBundleDepend::ResetForTests();
    AssetBundleEncMgr::ResetForTests();
    AssetBundlePool::ResetForTests();
    AssetBundleLoader::ResetForTests();
    AssetBundlePool::MapMd5Name = nullptr;
    AssetBundleUtil::ResetSettings();
    AssetBundleUtil::m_abHashMd5 = false;
    GameCoreConfig::SetRunWebGL(false);
    GameCoreConfig::SetRunInstant(false);
    GameCoreConfig::InitWarmupShader = true;
}

class BundleFixture : public Engine::Testing::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        ResetBundleState();
        m_dir = runRoot() / "ab";
        std::filesystem::create_directories(m_dir);
        // The index files the loader requires; tests write their own over them.
        for (const char* name : {"resources.bytes", "deps.bytes", "shader_path_info.bytes"}) WriteFile(name, "{}");
        std::string folder = m_dir.string() + "/";
        AssetBundleFileMgr::Instance().RegCustomCreateVfs([this, folder] {
            auto vfs = std::make_unique<VfsSystem>();
            vfs->AddVfsDriver(std::make_unique<RecordingDriver>(folder, m_opened));
            return vfs;
        });
    }
    void TearDown() override {
        ResetBundleState();
        EngineFixture::TearDown();
    }

    void WriteFile(const std::string& name, const std::string& text) {
        std::ofstream(m_dir / name, std::ios::binary) << text;
    }
    // A bundle of text assets (name, content).
    void WriteBundle(const std::string& name, const std::vector<std::pair<std::string, std::string>>& assets,
                     bool encrypt = false) {
        Engine::BundleWriter writer(name);
        for (const auto& [asset, text] : assets) writer.AddAsset(asset, "TextAsset", text);
        auto bytes = writer.Build();
        ASSERT_TRUE(bytes);
        if (encrypt) AssetBundleUtil::EncodeAb(*bytes);
        std::ofstream(m_dir / (name + ".ab"), std::ios::binary)
            .write(reinterpret_cast<const char*>(bytes->data()), static_cast<std::streamsize>(bytes->size()));
    }
    // Runs the loader's start-up routine to its end.
    AssetBundleLoader* InitLoader() {
        AssetBundleLoader* loader = AssetBundleLoader::Instance();
        loader->StartRoutine(loader->Init(false, nullptr));
        EXPECT_TRUE(RunUntil([loader] { return loader->IsInited(); }, 20));
        m_opened.clear();
        return loader;
    }

    std::filesystem::path m_dir;
    std::vector<std::string> m_opened;
};

}  // namespace WukGame::Testing
