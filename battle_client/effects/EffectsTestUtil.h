#pragma once

// A fresh engine with the resource facade over a few effect templates, the effect system reset, and
// frames that stamp the game time and run the effect system's late update.

#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "battle_client/effects/EffectSys.h"
#include "core/app/BehaviourSingleton.h"
#include "core/app/GameTime.h"
#include "engine/Asset.h"
#include "engine/Time.h"
#include "engine/testing/EngineFixture.h"
#include "startup/resource/DResources.h"
#include "startup/resource/XResCacheMgr.h"
#include "startup/resource/XResource.h"

namespace KyvGame::EffectsTest {

// An actor with a model transform and nothing else.
class AnchorActor final : public GameActor {
public:
    AnchorActor() {
        Engine::SceneObject* model = Engine::SceneObject::Create("model");
        m_modelTrans = model->transform();
    }
    void SetHidden(bool hidden) { SetHiddenDrag(hidden); }
    uint32_t GetActorModelID() override { return 0; }
    uint32_t GetActorComposeLv() override { return 0; }
    uint32_t GetSortID() override { return 0; }
    uint32_t GetActorQuality() override { return 0; }
};

inline constexpr const char* kFxPath = "Effect/test/fx_a";
inline constexpr const char* kFxPath2 = "Effect/test/fx_b";

class EffectsFixture : public Engine::Testing::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        WukGame::XResCacheMgr::ResetForTests();
        WukGame::XResource::EnableGoPoolRecycle = false;
        WukGame::DResources::RegistImp(std::make_unique<WukGame::ResourcesImp>());
        for (const char* path : {kFxPath, kFxPath2}) {
            Engine::Resources::AddFile(std::string(path) + ".template.json",
                                       R"({"format": "template/1", "root": {"name": "fx",
                                       "components": [{"type": "SpriteRenderer"}],
                                       "children": [{"name": "glow", "components": [{"type": "SpriteRenderer"}]}]}})");
        }
        EffectSys::Instance().ResetForTests();
        EffectSys::Instance().OnInit();
        GameTime::time = 0;
        GameTime::deltaTime = 0;
    }
    void TearDown() override {
        EffectSys::Instance().ResetForTests();
        WukGame::DResources::Unregist();
        WukGame::XResCacheMgr::ResetForTests();
        EngineFixture::TearDown();
    }
    // One frame: the engine ticks (loads arrive), then the effect system updates at the new time.
    void Step(float dt) {
        Tick(dt);
        GameTime::deltaTime = dt;
        GameTime::time = Engine::Time::time();
        BehaviourSingleSystem::Instance().OnUpdate();
        BehaviourSingleSystem::Instance().OnLateUpdate();
        EffectSys::Instance().OnLateUpdate();
    }
    // Frames enough for an asynchronous template load to arrive.
    void Settle() {
        for (int i = 0; i < 3; ++i) Step(0.02f);
    }
    static EffectSys& Sys() { return EffectSys::Instance(); }
};

}  // namespace KyvGame::EffectsTest
