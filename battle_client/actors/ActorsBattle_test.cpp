// The sample level played headless with the presentation attached.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <vector>
#include <set>
#include <string>

#include "battle/actor/ActorData.h"
#include "battle/actor/ActorEntity.h"
#include "battle/frame/Battle.h"
#include "battle_client/actors/ActorSMVisual.h"
#include "battle_client/actors/ActorStatusBars.h"
#include "battle_client/actors/ActorsTestUtil.h"
#include "battle_client/actors/GameHeroActor.h"
#include "battle_client/driver/BattleCoreDriver.h"
#include "battle_client/driver/BattleCoreSys.h"
#include "config/schema/Model.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "battle/frame/EntityVisualEvent.h"
#include "battle_client/actors/FrameAnimator.h"

namespace KyvGame::ActorsTest {
namespace {

using BattleCore::ActorEntityType;

class ActorsBattleTest : public ActorsBattleFixture {
protected:
    // Each live actor's root shows its binder's position without height, which trails its entity by at
    // most the step whose move events are still queued (a glide's smoothing included). Answers the
    // actors checked.
    int CheckFollowing() {
        int checked = 0;
        for (const auto& [id, actor] : ActorManager::Instance().GetAllActor()) {
            ActorDisplayCmpt* display = actor->Display();
            if (GameActor::IsNull(actor) || !actor->BindEntity || !display) continue;
            ++checked;
            const Engine::Vector3 root = actor->Position();
            EXPECT_NEAR(root.x, display->Binder().Pos().x, 1e-4);
            EXPECT_NEAR(root.z, display->Binder().Pos().z, 1e-4);
            EXPECT_EQ(root.y, 0);
            const Engine::Vector3 target = BattleCoreUtil::TsToVec(actor->BindEntity->Position());
            const float lag = std::hypot(root.x - target.x, root.z - target.z);
            // A dead actor's binder no longer follows.
            if (actor->BindEntity->IsDied()) continue;
            EXPECT_LT(lag, display->Binder().m_inPool ? 1.0f : 0.5f) << "actor " << id;
            if (lag > 0.5f) continue;
            moved[id].push_back(root);
        }
        return checked;
    }
    std::map<uint32_t, std::vector<Engine::Vector3>> moved;
};

TEST_F(ActorsBattleTest, EveryEntityGetsAnActorThatFollowsItAndIsReleasedAfterTheBattle) {
    ASSERT_TRUE(StartLocalBattle(10101));
    std::set<uint32_t> seen;
    std::set<uint32_t> seenMonsters;
    std::set<std::string> heroClips;
    std::set<std::string> monsterClips;
    bool heroBarShown = false;
    bool sawDeadMonsterGrey = false;
    int frames = 0;
    int followChecks = 0;
    BattleCore::Battle* battle = BattleCoreSys::Instance().CurrentBattle();
    while (frames < 6000 && !battle->HasBattleProcessFinish()) {
        Frame();
        ++frames;
        for (const auto& [id, actor] : ActorManager::Instance().GetAllActor()) {
            ASSERT_FALSE(GameActor::IsNull(actor));
            ASSERT_NE(actor->BindEntity, nullptr);
            EXPECT_EQ(actor->ActorID, actor->BindEntity->ActorID);
            EXPECT_EQ(ActorManager::Instance().GetActorByEntity(actor->BindEntity), actor);
            seen.insert(id);
            const bool hero = actor->BindEntity->ActorType() == ActorEntityType::eHero;
            if (!hero) seenMonsters.insert(id);
            for (const std::string& clip : Clips(*actor)) (hero ? heroClips : monsterClips).insert(clip);
            if (auto* bar = actor->GetCmpt<ActorHeroStatusBar>(); bar && bar->IsInit()) {
                BattleCore::ActorData* data = actor->BindEntity->ActorDataCmpt();
                Engine::SceneObject* hpBg = bar->Bar()->transform()->Find("m_goHpBg")->sceneObject();
                const bool expectShown = data->Shield() >= 1 || (data->HP() < data->MaxHp() && !actor->BindEntity->IsDied());
                EXPECT_EQ(hpBg->activeSelf(), expectShown) << "frame " << frames;
                heroBarShown |= expectShown;
            }
            if (actor->BindEntity->IsDied()) {
                auto* sm = actor->GetCmpt<ActorSMVisual>();
                ASSERT_NE(sm, nullptr);
                sawDeadMonsterGrey |= sm->CurrState() == BattleCore::ActorStateID::Die;
            }
        }
        followChecks += CheckFollowing();
    }
    ASSERT_TRUE(battle->HasBattleProcessFinish()) << "after " << frames << " frames";
    EXPECT_GE(seen.size(), 3u);
    EXPECT_GE(seenMonsters.size(), 1u);
    EXPECT_GT(followChecks, frames);
    float farthest = 0;
    for (const auto& [id, path] : moved) farthest = std::max(farthest, Engine::Vector3::Distance(path.front(), path.back()));
    EXPECT_GT(farthest, 1.0f) << "the roots moved with their entities";
    // The clip names the state visuals ask for.
    EXPECT_TRUE(heroClips.count("idle")) << "heroes idle";
    EXPECT_TRUE(monsterClips.count("run")) << "monsters walk in";
    EXPECT_TRUE(monsterClips.count("death")) << "monsters die";
    EXPECT_TRUE(sawDeadMonsterGrey);
    EXPECT_TRUE(heroBarShown) << "a hurt hero shows its HP";

    BattleCoreSys::Instance().DestroyBattle();
    Frame();
    EXPECT_TRUE(ActorManager::Instance().GetAllActor().empty());
    EXPECT_EQ(ActorManager::Instance().OwnedCount(), 0u);
    EXPECT_EQ(ActorCmptPool::Instance().StartedCount(), 0u);
    EXPECT_EQ(ActorCmptPool::Instance().WaitingCount(), 0u);
    EXPECT_EQ(WukGame::EntityTransformBinderPool::Count(), 0u);
    Frame();
    EXPECT_EQ(Engine::SceneObject::Find("GameActor"), nullptr) << "no actor root is left in the scene";
    EXPECT_EQ(Errors("create actor failed"), 0);
}

}  // namespace
}  // namespace KyvGame::ActorsTest

namespace KyvGame::ActorsTest {
namespace {

class ActorsLookTest : public ActorsBattleFixture {};

TEST_F(ActorsLookTest, ModelsComeFromTheirConfigsWithTheEliteSignAndFlatFrameMonsters) {
    // The level of the elite sprite-frame monster 2012 and the boss 2013.
    ASSERT_TRUE(StartLocalBattle(10102));
    std::set<uint32_t> checkedConfigs;
    for (int frame = 0; frame < 3000 && !checkedConfigs.count(2012); ++frame) {
        Frame();
        for (const auto& [id, actor] : ActorManager::Instance().GetAllActor()) {
            ActorDisplayCmpt* display = actor->Display();
            if (!display || !display->ModelGo() || !display->ModelGo()->ModeObject()) continue;
            const uint32_t config = actor->GetActorConfigId();
            if (!checkedConfigs.insert(config).second) continue;
            const int32_t showType = display->BodyModelConfig()->ShowType;
            const bool hero = actor->BindEntity->ActorType() == ActorEntityType::eHero;
            if (hero) {
                EXPECT_EQ(actor->GetActorModelID(), config == 1011 ? 111u : 112u) << "the composite config's model";
                EXPECT_NE(actor->GetCmpt<ActorHeroStatusBar>(), nullptr);
            } else if (config == 2012) {
                ASSERT_NE(display->EliteSignGo(), nullptr) << "an elite monster";
                EXPECT_TRUE(display->EliteSignGo()->activeSelf() || actor->BindEntity->IsDied());
                EXPECT_FLOAT_EQ(display->EliteSignGo()->transform()->localPosition().y, 1.2f);
                EXPECT_EQ(showType, 1);
                EXPECT_NE(actor->GetCmpt<FrameAnimator>(), nullptr);
                EXPECT_NEAR(display->ModelGo()->ModeObject()->transform()->eulerAngles().x, 90, 1e-3) << "lies flat";
                EXPECT_EQ(display->UpdateDisplaySkeletonAnim("run", true, false, 1), 0.0f) << "a frame model has no clip length";
            } else {
                EXPECT_EQ(display->EliteSignGo(), nullptr) << config;
            }
            if (showType == 2) {
                EXPECT_NEAR(display->BodyGo()->transform()->localEulerAngles().x, 90, 1e-3);
            }
        }
    }
    EXPECT_TRUE(checkedConfigs.count(2011));
    EXPECT_TRUE(checkedConfigs.count(2012));
}

}  // namespace
}  // namespace KyvGame::ActorsTest

namespace KyvGame::ActorsTest {
namespace {

class ActorRegistryTest : public ActorsBattleFixture {};

TEST_F(ActorRegistryTest, ASecondActorUnderALiveIdReplacesTheFirstAndTheHeroMapForgetsDestroyedHeroes) {
    ASSERT_TRUE(StartLocalBattle(10101));
    ActorManager& mgr = ActorManager::Instance();
    GameActor* hero = nullptr;
    for (int i = 0; i < 200 && !hero; ++i) {
        Frame();
        std::vector<GameActor*> heroes = mgr.GetAllHeroActors();
        if (!heroes.empty()) hero = heroes.front();
    }
    ASSERT_NE(hero, nullptr);
    const uint32_t id = hero->ActorID;
    EXPECT_EQ(mgr.GetHeroActorById(id), hero);
    EXPECT_EQ(mgr.GetActorByHeroID(hero->GetActorConfigId()), hero);
    BattleCore::ActorEntity* entity = hero->BindEntity;
    GameActorRef old(hero);
    GameActor* again = mgr.CreateActor(1, entity);
    ASSERT_NE(again, nullptr);
    EXPECT_FALSE(old) << "the replaced actor is destroyed, not left behind";
    EXPECT_EQ(mgr.GetActorByID(id), again);
    EXPECT_FALSE(mgr.DestroyActor(hero)) << "the old actor's destroy no longer removes the new entry";
    EXPECT_EQ(mgr.GetActorByID(id), again);
    EXPECT_EQ(entity->visual, again) << "the manager hands the entity over to the new actor";
    // The replaced actor is deleted at the next late update; the battle's events and its own release
    // of the entity then reach only the new actor.
    for (int i = 0; i < 10; ++i) Frame();
    EXPECT_EQ(mgr.GetActorByID(id), again);
    BattleCoreSys::Instance().DestroyBattle();
    EXPECT_EQ(mgr.GetHeroActorById(id), nullptr);
    Frame();
    EXPECT_EQ(mgr.OwnedCount(), 0u);
}

TEST_F(ActorRegistryTest, AnotherEntityUnderALiveIdTakesTheEntryAndTheOldActorStaysUntilItsEntityFreesIt) {
    ASSERT_TRUE(StartLocalBattle(10101));
    ActorManager& mgr = ActorManager::Instance();
    std::vector<GameActor*> heroes;
    for (int i = 0; i < 200 && heroes.size() < 2; ++i) {
        Frame();
        heroes = mgr.GetAllHeroActors();
    }
    ASSERT_GE(heroes.size(), 2u);
    GameActor* first = heroes[0];
    BattleCore::ActorEntity* firstEntity = first->BindEntity;
    BattleCore::ActorEntity* other = heroes[1]->BindEntity;
    const uint32_t id = first->ActorID;
    const uint32_t otherId = other->ActorID;
    other->ActorID = id;
    GameActor* taker = mgr.CreateActor(1, other);
    ASSERT_NE(taker, nullptr);
    GameActorRef old(first);
    EXPECT_TRUE(old) << "the old actor is not destroyed";
    EXPECT_EQ(firstEntity->visual, first);
    EXPECT_EQ(mgr.GetActorByID(id), taker) << "the old actor is no longer found by its id";
    // Its entity frees it later: the entry of the new actor stays.
    EXPECT_TRUE(mgr.DestroyActor(first));
    firstEntity->visual = nullptr;
    EXPECT_EQ(mgr.GetActorByID(id), taker);
    EXPECT_TRUE(mgr.DestroyActor(taker));
    other->ActorID = otherId;
    BattleCoreSys::Instance().DestroyBattle();
    Frame();
    EXPECT_EQ(mgr.OwnedCount(), 0u);
}

TEST_F(ActorRegistryTest, TheHeroEntrySoundReplacesTheOneStillPlayingAndZeroIsIgnored) {
    std::vector<uint32_t> stopped;
    ActorHooks::StopAudio = [&](uint32_t audioId) { stopped.push_back(audioId); };
    ActorManager& mgr = ActorManager::Instance();
    mgr.SetHeroEnterSoundID(7);
    mgr.SetHeroEnterSoundID(0);
    EXPECT_EQ(mgr.HeroEnterSoundID(), 7u);
    mgr.SetHeroEnterSoundID(9);
    EXPECT_EQ(mgr.HeroEnterSoundID(), 9u);
    EXPECT_EQ(stopped, (std::vector<uint32_t>{7}));
}

TEST_F(ActorRegistryTest, TheGmReadOutShowsEachActorsHealthAndAttackWhileTheSwitchIsOn) {
    GameActor* hero = StartWithHero(false);
    ASSERT_NE(hero, nullptr);
    ActorModelWidget* widget = hero->Display()->ModelGo();
    ASSERT_NE(widget, nullptr);
    EXPECT_EQ(widget->DebugHpText(), nullptr) << "made when first shown";
    bool on = true;
    ActorHooks::ShowMonsterHp = [&on] { return on; };
    const auto readOut = [](const GameActor& actor) {
        const BattleCore::ActorData* data = actor.BindEntity->ActorDataCmpt();
        return "HP:" + std::to_string(data->HP()) + " ATK:" + std::to_string(data->AttrData().Atk);
    };
    ActorManager::Instance().RefreshAllActorGMHPShow();
    int shown = 0;
    for (const auto& [id, actor] : ActorManager::Instance().GetAllActor()) {
        if (GameActor::IsNull(actor) || !actor->BindEntity || !actor->Display() || !actor->Display()->ModelGo()) continue;
        Engine::Text* text = actor->Display()->ModelGo()->DebugHpText();
        ASSERT_NE(text, nullptr) << id;
        EXPECT_TRUE(text->sceneObject()->activeSelf()) << id;
        EXPECT_EQ(text->text(), readOut(*actor)) << id;
        ++shown;
    }
    EXPECT_GT(shown, 0);
    // A change of health is read out at once.
    BattleCore::ActorData* data = hero->BindEntity->ActorDataCmpt();
    data->SetHP(data->HP() - 7);
    hero->BindEntity->SendVisualEvent(BattleCore::EntityVisualEvent::ACTOR_HP_CHANGE, nullptr, false, true);
    EXPECT_EQ(widget->DebugHpText()->text(), readOut(*hero));
    on = false;
    ActorManager::Instance().RefreshAllActorGMHPShow();
    EXPECT_FALSE(widget->DebugHpText()->sceneObject()->activeSelf());
    EXPECT_FALSE(widget->IsDebugHpShown());
}

TEST_F(ActorRegistryTest, TwoActorsAskingForOneUncachedSpritePoolStartOneLoad) {
    std::vector<FrameSpritePool*> served;
    FrameSpriteManager& mgr = FrameSpriteManager::Instance();
    mgr.GeFrameSpritePool("monster_202", [&](FrameSpritePool* pool) { served.push_back(pool); });
    mgr.GeFrameSpritePool("monster_202", [&](FrameSpritePool* pool) { served.push_back(pool); });
    EXPECT_LE(mgr.PendingCount(), 1u);
    for (int i = 0; i < 5 && served.size() < 2; ++i) Frame();
    ASSERT_EQ(served.size(), 2u);
    EXPECT_NE(served[0], nullptr);
    EXPECT_EQ(served[0], served[1]);
    EXPECT_EQ(mgr.CachedCount(), 1u);
    mgr.GeFrameSpritePool("monster_202", [&](FrameSpritePool* pool) { served.push_back(pool); });
    EXPECT_EQ(served.size(), 3u) << "a cached pool is handed over inside the call";
    mgr.ClearAllCache();
    EXPECT_EQ(mgr.CachedCount(), 0u);
}

}  // namespace
}  // namespace KyvGame::ActorsTest
