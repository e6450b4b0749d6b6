#pragma once

// The actors' battle fixture: the battle client's fixture with the presentation attached (the resource
// facade over the built-in resources holding data/ui, the skeleton service, the actor hooks), frames
// that also run the behaviour singletons and the actor manager, and a record of the clips each model
// was asked to play.

#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "battle_client/BattleClientTestUtil.h"
#include "battle_client/actors/ActorCmpt.h"
#include "battle_client/actors/ActorDisplayCmpt.h"
#include "battle_client/actors/ActorModelWidget.h"
#include "battle_client/actors/ActorHooks.h"
#include "battle_client/actors/ActorManager.h"
#include "battle_client/actors/FrameAnimator.h"
#include "battle_client/actors/PresentationStatics.h"
#include "battle_client/session/BattleSys.h"
#include "core/app/BehaviourSingleton.h"
#include "core/app/GameTime.h"
#include "core/services/CoreHooks.h"
#include "battle_client/driver/BattleCoreSys.h"
#include "engine/Time.h"
#include "engine/Asset.h"
#include "platform/Skeleton.h"
#include "startup/resource/DResources.h"
#include "startup/resource/XResCacheMgr.h"
#include "startup/resource/XResource.h"

namespace KyvGame::ActorsTest {

// The skeleton service that also keeps every clip asked of each model object, by object id.
class RecordingSkeleton final : public WukGame::SkeletonImp {
public:
    float PlayAnimation(Engine::SceneObject* go, const std::string& animName, bool loop, bool forceReplay) override {
        if (go) played[go->GetInstanceID()].push_back(animName);
        return SkeletonImp::PlayAnimation(go, animName, loop, forceReplay);
    }
    std::map<int, std::vector<std::string>> played;
};

// Every file under data/ui as the built-in resources serve it ("Model/Hero/hero_111.template.json").
inline void LoadUiResources() {
    const char* src = std::getenv("GC_SOURCE_DIR");
    const std::filesystem::path root = std::filesystem::path(src ? src : ".") / "data/ui";
    for (const auto& entry : std::filesystem::recursive_directory_iterator(root)) {
        if (!entry.is_regular_file()) continue;
        std::ifstream in(entry.path());
        std::stringstream text;
        text << in.rdbuf();
        Engine::Resources::AddFile(std::filesystem::relative(entry.path(), root).generic_string(), text.str());
    }
}

class ActorsBattleFixture : public BattleTest::BattleClientFixture {
protected:
    void SetUp() override {
        BattleClientFixture::SetUp();
        FrameSpritePool::RegisterType();
        WukGame::XResCacheMgr::ResetForTests();
        WukGame::XResource::EnableGoPoolRecycle = false;
        WukGame::DResources::RegistImp(std::make_unique<WukGame::ResourcesImp>());
        auto skeleton = std::make_unique<RecordingSkeleton>();
        skeletons = skeleton.get();
        WukGame::DSkeleton::RegistImp(std::move(skeleton));
        LoadUiResources();
        // Objects go back through the resource facade, as in the client.
        CoreHooks::DestroyObject = [](Engine::Object* o, float delay) { WukGame::DResources::DestroyObject(o, delay); };
        ActorManager::InstallBattleClientHooks();
    }
    void TearDown() override {
        BattleCoreSys::Instance().ResetForTests();
        ActorManager::Instance().ResetForTests();
        ActorCmptPool::Instance().ResetForTests();
        FrameSpriteManager::Instance().ClearAllCache();
        if (BattleSys::HasInstance()) BattleSys::Instance().GetReceiveAndResendCtrl().OnLeaveBattle();
        PresentationStatics::Reset();
        ActorHooks::ResetAll();
        WukGame::DSkeleton::Unregist();
        CoreHooks::DestroyObject = nullptr;
        WukGame::DResources::Unregist();
        WukGame::XResCacheMgr::ResetForTests();
        BattleClientFixture::TearDown();
    }
    void Frame(float dt = 1.0f / 30.0f) override {
        BattleClientFixture::Frame(dt);
        GameTime::time = Engine::Time::time();
        BehaviourSingleSystem::Instance().OnUpdate();
        BehaviourSingleSystem::Instance().OnLateUpdate();
        ActorManager::Instance().OnLateUpdate();
    }
    // The clips asked of an actor's model.
    std::vector<std::string> Clips(const GameActor& actor) const {
        ActorDisplayCmpt* display = actor.Display();
        Engine::SceneObject* model = display && display->ModelGo() ? display->ModelGo()->ModeObject() : nullptr;
        auto it = model ? skeletons->played.find(model->GetInstanceID()) : skeletons->played.end();
        return it == skeletons->played.end() ? std::vector<std::string>{} : it->second;
    }

    // Starts the sample level and plays until a hero's model has arrived; that hero, or null. With
    // `pause` the battle then stands still while the engine's time goes on.
    GameActor* StartWithHero(bool pause) {
        if (!StartLocalBattle(10101)) return nullptr;
        GameActor* hero = nullptr;
        for (int i = 0; i < 300 && !hero; ++i) {
            Frame();
            for (GameActor* actor : ActorManager::Instance().GetAllHeroActors()) {
                if (actor->Display() && actor->Display()->ModelGo() && actor->Display()->ModelGo()->ModeObject()) hero = actor;
            }
        }
        if (pause) BattleCoreSys::Instance().PauseBattleForGuide();
        return hero;
    }

    RecordingSkeleton* skeletons = nullptr;
};

}  // namespace KyvGame::ActorsTest
