#pragma once

// The scene and audio tests' fixture: a fresh engine whose built-in resources are data/ui (the sound
// descriptors, clips, mixer, strip and widget templates), the resource facade, the build's config
// tables, default settings and a fresh audio system.

#include <memory>
#include <string>

#include "battle_client/audio/AudioEntity.h"
#include "battle_client/audio/AudioSys.h"
#include "config/ResBinUtil.h"
#include "config/mgr/ConfigHooks.h"
#include "core/codec/ResBinTestUtil.h"
#include "engine/testing/EngineFixture.h"
#include "session/save/ClientSaveData.h"
#include "startup/resource/DResources.h"
#include "ui/framework/UIWindow.h"

namespace KyvGame::SceneTest {

class SampleDataFixture : public Engine::Testing::EngineFixture {
protected:
    void Configure(Engine::EngineConfig& config) override { config.resourcesFolder = GC_AUDIO_DATA_DIR; }
    void SetUp() override {
        EngineFixture::SetUp();
        static ProtoBase::testing::FolderBinAssetLoader tables{GC_CONFIG_TABLE_DIR};
        ResBinUtil::SetLoader(&tables);
        WukGame::DResources::RegistImp(std::make_unique<WukGame::ResourcesImp>());
        ConfigHooks::LoadAudioEntity = [](const std::string& path) { return AudioEntity::Load(path); };
        ClientSaveData::Instance().Clear();
        AudioSys::Instance().ResetForTests();
    }
    void TearDown() override {
        AudioSys::Instance().ResetForTests();
        ConfigHooks::LoadAudioEntity = nullptr;
        WukGame::DResources::Unregist();
        EngineFixture::TearDown();
    }
};

// A widget the test owns, to hold the widgets under test.
class HostWidget : public UIWindowWidget {};

}  // namespace KyvGame::SceneTest
