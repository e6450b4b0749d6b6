// The sample level played headless with the presentation attached.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <optional>
#include <utility>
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
#include "engine/Material.h"
#include "engine/Time.h"
#include "engine/ui/Mask.h"
#include "config/mgr/ModelConfigMgr.h"
#include "config/schema/Monster.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "battle/frame/EntityVisualEvent.h"
#include "battle_client/actors/FrameAnimator.h"
#include "config/schema/Param.h"
#include "config/mgr/ParamConfigMgr.h"
#include "config/ResBinUtil.h"
#include "config/ConfigTestUtil.h"
#include "core/events/schema/LogicEvents.h"
#include "core/events/schema/UIEventsAToH.h"
#include "core/events/GameEvent.h"
#include "config/schema/Hero.h"
#include "config/schema/EffectFont.h"
#include "config/mgr/HeroConfigMgr.h"
#include "config/mgr/ConfigHooks.h"
#include "config/mgr/BattleConfigMgr.h"
#include "battle_client/session/BattleSys.h"
#include "battle_client/session/BattleDataMgr.h"
#include "battle_client/session/BattleClientHooks.h"
#include "battle_client/actors/ActorHooks.h"
#include "battle/player/HeroEntity.h"
#include "battle/actor/ActorEntityMgr.h"

namespace KyvGame::ActorsTest {
namespace {

using BattleCore::ActorEntityType;

// Adds one check to the shared battle fixture, run after a frame has been stepped: whether the
// actor roots keep up with their entities. It also gathers the positions seen, so the test can
// later prove that the actors travelled and did not merely sit on top of entities that stood
// still.
class ActorsBattleTest : public ActorsBattleFixture {
protected:
    // Each live actor's root shows its binder's position without height, which trails its entity by at
    // most the step whose move events are still queued (a glide's smoothing included). Answers the
    // actors checked.
    int CheckFollowing() {
        int checked = 0;
        for (const auto& [id, actor] : ActorManager::Instance().GetAllActor()) {
            ActorDisplayCmpt* display = actor->Display();
            // An actor that is destroyed, unbound or without a display has nothing to compare, so
            // it is left out of the count too. The caller uses the count to prove that the checks
            // really ran.
            if (GameActor::IsNull(actor) || !actor->BindEntity || !display) continue;
            ++checked;
            const Engine::Vector3 root = actor->Position();
            EXPECT_NEAR(root.x, display->Binder().Pos().x, 1e-4);
            EXPECT_NEAR(root.z, display->Binder().Pos().z, 1e-4);
            // Compared exactly, unlike x and z: the root is expected on the ground plane whatever
            // height the binder holds, so no rounding is involved.
            EXPECT_EQ(root.y, 0);
            const Engine::Vector3 target = BattleCoreUtil::TsToVec(actor->BindEntity->Position());
            // Only the distance on the ground counts, since the root carries no height. An entity
            // at (3, 2, 4) with its root at (3, 0, 3.7) has a lag of 0.3, not about 2.
            const float lag = std::hypot(root.x - target.x, root.z - target.z);
            // A dead actor's binder no longer follows.
            if (actor->BindEntity->IsDied()) continue;
            EXPECT_LT(lag, display->Binder().m_inPool ? 1.0f : 0.5f) << "actor " << id;
            // A pooled binder may lag up to 1.0, but a position more than 0.5 away is not
            // recorded. With a lag of 0.8 such an actor passes the check above and still adds
            // nothing to its path, so the path holds only places where the root was close to its
            // entity.
            if (lag > 0.5f) continue;
            moved[id].push_back(root);
        }
        return checked;
    }
    // Recorded root positions by actor id, in frame order. An entry comes into being only through
    // a push, so a path found here has at least one point and its front and back can be read
    // without a test for empty.
    std::map<uint32_t, std::vector<Engine::Vector3>> moved;
};

// Plays a whole level to its end, comparing actors and entities in every frame, then tears the
// battle down and expects the actor manager, the component pool and the binder pool to be empty.
// Facts that show only in some frames, such as clips, ids and a visible health bar, are collected
// during the loop and judged after it.
TEST_F(ActorsBattleTest, EveryEntityGetsAnActorThatFollowsItAndIsReleasedAfterTheBattle) {
    int deathEffects = 0;
    GameEvent::AddListener(IBattleLogicEvent_Event::DisplayActorDieResEff(),
                           EventListener::Callable(this, [&](Engine::Vector3, bool) { ++deathEffects; }));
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
    // The cap of 6000 frames turns a battle that does not end into a failed assertion after the
    // loop instead of a test that hangs.
    while (frames < 6000 && !battle->HasBattleProcessFinish()) {
        Frame();
        ++frames;
        for (const auto& [id, actor] : ActorManager::Instance().GetAllActor()) {
            // These two are fatal assertions because the lines below dereference the actor and its
            // entity; a failure leaves the test body at once.
            ASSERT_FALSE(GameActor::IsNull(actor));
            ASSERT_NE(actor->BindEntity, nullptr);
            EXPECT_EQ(actor->ActorID, actor->BindEntity->ActorID);
            // Checks the link in both directions: the actor knows its entity, and the manager
            // finds this same actor when it starts from the entity.
            EXPECT_EQ(ActorManager::Instance().GetActorByEntity(actor->BindEntity), actor);
            seen.insert(id);
            const bool hero = actor->BindEntity->ActorType() == ActorEntityType::eHero;
            if (!hero) seenMonsters.insert(id);
            for (const std::string& clip : Clips(*actor)) (hero ? heroClips : monsterClips).insert(clip);
            if (auto* bar = actor->GetCmpt<ActorHeroStatusBar>(); bar && bar->IsInit()) {
                BattleCore::ActorData* data = actor->BindEntity->ActorDataCmpt();
                Engine::SceneObject* hpBg = bar->Bar()->transform()->Find("m_goHpBg")->sceneObject();
                // The bar is expected with a shield of at least 1, or with missing health on a
                // living actor. Shield 0 and 80 of 100 HP shows it, full health with a shield of 5
                // shows it, and a dead actor at 0 of 100 HP without a shield hides it.
                const bool expectShown = data->Shield() >= 1 || (data->HP() < data->MaxHp() && !actor->BindEntity->IsDied());
                EXPECT_EQ(hpBg->activeSelf(), expectShown) << "frame " << frames;
                // Collected with or, because the equality above would also hold in a battle where
                // the bar stayed hidden throughout. The check after the loop rules that out.
                heroBarShown |= expectShown;
            }
            if (actor->BindEntity->IsDied()) {
                auto* sm = actor->GetCmpt<ActorSMVisual>();
                ASSERT_NE(sm, nullptr);
                // A dead entity need not be in the Die state in every frame, so it is enough that
                // one frame finds it there.
                sawDeadMonsterGrey |= sm->CurrState() == BattleCore::ActorStateID::Die;
            }
        }
        followChecks += CheckFollowing();
    }
    ASSERT_TRUE(battle->HasBattleProcessFinish()) << "after " << frames << " frames";
    EXPECT_GE(seen.size(), 3u);
    EXPECT_GE(seenMonsters.size(), 1u);
    // More checks than frames means more than one actor was compared per frame on average. Without
    // this, frames with no actors would let the following test pass with nothing compared.
    EXPECT_GT(followChecks, frames);
    float farthest = 0;
    // Measures the straight line from the first to the last recorded point, not the length of the
    // way walked, so jitter around one spot does not add up to movement.
    for (const auto& [id, path] : moved) farthest = std::max(farthest, Engine::Vector3::Distance(path.front(), path.back()));
    EXPECT_GT(farthest, 1.0f) << "the roots moved with their entities";
    // The clip names the state visuals ask for.
    EXPECT_TRUE(heroClips.count("idle")) << "heroes idle";
    EXPECT_TRUE(monsterClips.count("run")) << "monsters walk in";
    EXPECT_TRUE(monsterClips.count("death")) << "monsters die";
    EXPECT_TRUE(sawDeadMonsterGrey);
    EXPECT_EQ(deathEffects, 0) << "only a world-boss level shows the death resource effect";
    EXPECT_TRUE(heroBarShown) << "a hurt hero shows its HP";

    // The frame after the teardown is part of the check: the manager's map, its owned actors and
    // both pools are expected to be empty once it has run. The scene is searched for a left-over
    // root only after a second frame.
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

// Checks the look of each actor config once, on the first actor of that config whose model object
// exists, and branches by hero, elite monster 2012 and everything else.
TEST_F(ActorsLookTest, ModelsComeFromTheirConfigsWithTheEliteSignAndFlatFrameMonsters) {
    // The level of the elite sprite-frame monster 2012 and the boss 2013.
    ASSERT_TRUE(StartLocalBattle(10102));
    std::set<uint32_t> checkedConfigs;
    // Stops as soon as 2012 has been checked. The pass over the actors is finished first, so other
    // configs that became ready in the same frame are still checked.
    for (int frame = 0; frame < 3000 && !checkedConfigs.count(2012); ++frame) {
        Frame();
        for (const auto& [id, actor] : ActorManager::Instance().GetAllActor()) {
            ActorDisplayCmpt* display = actor->Display();
            // This wait must come before the insert below. Models arrive some frames after their
            // actor, and a config marked as checked too early would be skipped for good without
            // having been looked at.
            if (!display || !display->ModelGo() || !display->ModelGo()->ModeObject()) continue;
            const uint32_t config = actor->GetActorConfigId();
            // The insert answers false for a config already in the set, so a second monster of the
            // same kind is passed over.
            if (!checkedConfigs.insert(config).second) continue;
            const int32_t showType = display->BodyModelConfig()->ShowType;
            const bool hero = actor->BindEntity->ActorType() == ActorEntityType::eHero;
            if (hero) {
                // Hero 1011 is expected with model 111, and whichever other hero the level brings
                // with model 112.
                EXPECT_EQ(actor->GetActorModelID(), config == 1011 ? 111u : 112u) << "the composite config's model";
                EXPECT_NE(actor->GetCmpt<ActorHeroStatusBar>(), nullptr);
            } else if (config == 2012) {
                ASSERT_NE(display->EliteSignGo(), nullptr) << "an elite monster";
                // A monster can already be dead when its model is first seen, so a hidden sign is
                // accepted for a dead one only.
                EXPECT_TRUE(display->EliteSignGo()->activeSelf() || actor->BindEntity->IsDied());
                EXPECT_FLOAT_EQ(display->EliteSignGo()->transform()->localPosition().y, 1.2f);
                EXPECT_EQ(showType, 1);
                EXPECT_NE(actor->GetCmpt<FrameAnimator>(), nullptr);
                // A frame model is laid down by turning its model object, while the show type 2
                // case further down turns the body object around it. Euler angles come back from a
                // rotation, hence the tolerance.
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
    // The loop waits for 2012 alone, so this also demands that 2011 had its model no later than
    // 2012 did.
    EXPECT_TRUE(checkedConfigs.count(2011));
    EXPECT_TRUE(checkedConfigs.count(2012));
}

// In a world-boss level a monster that dies shows the death resource effect where it stands; one that
// reached the end point first shows none.
TEST_F(ActorsLookTest, AWorldBossMonsterShowsItsDeathEffectOnlyWhenItDiedShortOfTheEndPoint) {
    // One death effect as the event delivered it: the place, and whether the dead monster was a
    // boss.
    struct Shown {
        Engine::Vector3 pos;
        bool boss;
    };
    std::vector<Shown> shown;
    GameEvent::AddListener(IBattleLogicEvent_Event::DisplayActorDieResEff(),
                           EventListener::Callable(this, [&](Engine::Vector3 pos, bool boss) { shown.push_back({pos, boss}); }));
    PlayLikeAPlayer();
    // The start parameters are filled here instead of through StartLocalBattle, because the level
    // logic type has to be changed before the battle is created.
    BattleCore::StartLevelParam start = BattleTest::SampleStart(90101);
    start.m_levelLogicType = 2;  // the world-boss logic
    ASSERT_TRUE(BattleCoreSys::Instance().InitBattle(start, BattleParam{7, 0}, false, nullptr, nullptr, nullptr));
    // The numbering differs between the two sides: the start parameter carries 2, while
    // BattleCoreSys reports 3 for the same battle.
    ASSERT_EQ(BattleCoreSys::Instance().GetCurBattleLevelLogicType(), 3) << "a world-boss level";
    GameActor* monster = nullptr;
    // Looks for a living monster that has a model widget. The inner loop does not break, so if
    // several qualify in one frame the last one visited is used; which monster it is does not
    // matter to the checks.
    for (int frame = 0; frame < 900 && !monster; ++frame) {
        Frame();
        for (const auto& [id, actor] : ActorManager::Instance().GetAllActor()) {
            ActorDisplayCmpt* display = actor->Display();
            if (actor->BindEntity->ActorType() != ActorEntityType::eMonster || actor->BindEntity->IsDied()) continue;
            if (display && display->ModelGo()) monster = actor;
        }
    }
    ASSERT_NE(monster, nullptr);
    // Monsters may have died during the frames above. Dropping their effects makes the counts
    // below speak of this monster's events alone.
    shown.clear();
    const Engine::Vector3 where = monster->Position();
    // The event is sent by hand and the result is read without stepping a frame, so the visual
    // side has to handle it inside the call.
    monster->BindEntity->SendVisualEvent(BattleCore::EntityVisualEvent::ACTOR_DIE, nullptr, false, true);
    ASSERT_EQ(shown.size(), 1u) << "short of the end point";
    EXPECT_EQ(shown[0].pos, where);
    const ResDef::MonsterCfg* cfg = MonsterConfigMgr::Instance().GetMonsterCfg(monster->BindEntity->ActorConfigId());
    ASSERT_NE(cfg, nullptr);
    EXPECT_EQ(shown[0].boss, cfg->MonsterType == 2);
    // The arrival flag is set on the same monster, then the same death event is sent again. The
    // count staying at 1 shows that the flag alone suppresses the effect.
    monster->BindEntity->SendVisualEvent(BattleCore::EntityVisualEvent::ACTOR_ARRIVED_POINT, nullptr, false, true);
    ASSERT_TRUE(monster->Display()->IsActorArrivedPoint());
    monster->BindEntity->SendVisualEvent(BattleCore::EntityVisualEvent::ACTOR_DIE, nullptr, false, true);
    EXPECT_EQ(shown.size(), 1u) << "it reached the end point";
    // A world-boss buff is announced to the battle screen by the boss only.
    int announced = 0;
    GameEvent::AddListener(IBattleUI_Event::WorleBossAddBuff(), EventListener::Callable(this, [&announced] { ++announced; }));
    int bosses = 0;
    for (const auto& [id, actor] : ActorManager::Instance().GetAllActor()) {
        if (GameActor::IsNull(actor) || !actor->BindEntity || !actor->Display()) continue;
        // A bool adds 0 or 1. The event goes to every actor that has a display, so with one boss
        // among five actors the counter must end at 1: a silent boss gives 0 and a talking minion
        // gives 2.
        bosses += actor->BindEntity->IsBoss();
        actor->BindEntity->SendVisualEvent(BattleCore::EntityVisualEvent::LEVEL_WORLDBOSS_ADD_BUFF, nullptr, false, true);
    }
    EXPECT_GT(bosses, 0) << "the world boss stands on the map";
    EXPECT_EQ(announced, bosses);
}

// An order set before the hero's model object exists is kept and reaches the sorting group once the
// model is there, even when it is set again to the same value; once the group exists the same value
// is not written again.
TEST_F(ActorsLookTest, AnOrderSetBeforeTheHerosModelReachesItsSortingGroup) {
    ASSERT_TRUE(StartLocalBattle(10101));
    GameActor* hero = nullptr;
    for (int frame = 0; frame < 300 && !hero; ++frame) {
        Frame();
        for (GameActor* actor : ActorManager::Instance().GetAllHeroActors()) {
            // Picks a hero in the short span between having a display and having a model object.
            // Either the widget itself or the object inside it may still be missing. The frame
            // loop stops at once, because one more frame could bring the model.
            if (actor->Display() && !(actor->Display()->ModelGo() && actor->Display()->ModelGo()->ModeObject())) hero = actor;
        }
    }
    ASSERT_NE(hero, nullptr) << "a hero whose model has not arrived yet";
    ActorDisplayCmpt* display = hero->Display();
    display->SetSortingOrder(7);
    display->SetSortingOrder(7);
    EXPECT_EQ(display->SortingGroup(), nullptr) << "no model object to hold a sorting group";
    // Steps only until the model object is there, at most 300 frames, so the next call to set the
    // order is the first one that finds an object to put the sorting group on.
    for (int frame = 0; frame < 300 && !(display->ModelGo() && display->ModelGo()->ModeObject()); ++frame) Frame();
    ASSERT_TRUE(display->ModelGo() && display->ModelGo()->ModeObject());
    display->SetSortingOrder(7);
    Engine::SortingGroup* group = display->SortingGroup();
    ASSERT_NE(group, nullptr);
    EXPECT_EQ(group->sceneObject(), display->ModelGo()->ModeObject());
    EXPECT_EQ(group->sortingOrder, 7);
    // Writes to the group behind the display's back to make a skipped write visible. The display
    // still remembers 7, so setting 7 leaves the 3 in place; 9 differs from the remembered value
    // and is written.
    group->sortingOrder = 3;
    display->SetSortingOrder(7);
    EXPECT_EQ(group->sortingOrder, 3) << "the same value is not applied again";
    display->SetSortingOrder(9);
    EXPECT_EQ(group->sortingOrder, 9);
}

}  // namespace
}  // namespace KyvGame::ActorsTest

namespace KyvGame::ActorsTest {
namespace {

// Adds nothing to the shared fixture; it groups the tests of the actor manager and of the services
// that actors share.
class ActorRegistryTest : public ActorsBattleFixture {};

// Creates a second actor for an entity that already has one. Because id and entity are both the
// same, the first actor is destroyed and its place in the manager and on the entity goes to the
// second.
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
    // The raw pointer keeps its value when the actor is destroyed, while this reference turns
    // false. It is therefore taken before the replacement, as the means to see the destruction.
    GameActorRef old(hero);
    GameActor* again = mgr.CreateActor(1, entity);
    ASSERT_NE(again, nullptr);
    EXPECT_FALSE(old) << "the replaced actor is destroyed, not left behind";
    EXPECT_EQ(mgr.GetActorByID(id), again);
    // Passing the old pointer works here because the object is deleted only at the next late
    // update. This call must stay ahead of the first frame stepped after the replacement.
    EXPECT_FALSE(mgr.DestroyActor(hero)) << "the old actor's destroy no longer removes the new entry";
    EXPECT_EQ(mgr.GetActorByID(id), again);
    EXPECT_EQ(entity->visual, again) << "the manager hands the entity over to the new actor";
    // The replaced actor is deleted at the next late update; the battle's events and its own release
    // of the entity then reach only the new actor.
    for (int i = 0; i < 10; ++i) Frame();
    EXPECT_EQ(mgr.GetActorByID(id), again);
    BattleCoreSys::Instance().DestroyBattle();
    // The hero map must have forgotten the hero as soon as the battle is destroyed, whereas the
    // owned count is read only after another frame, when the deletions have been carried out.
    EXPECT_EQ(mgr.GetHeroActorById(id), nullptr);
    Frame();
    EXPECT_EQ(mgr.OwnedCount(), 0u);
}

// The counterpart of the replacement test: the id is the same but the entity is another one. The
// old actor then still belongs to a living entity, so it loses only its entry in the id map and
// must be freed separately.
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
    // Two entities do not share an id by themselves in this level, so the clash is made by lending
    // the first hero's id to the second. The real id is kept aside for the teardown.
    other->ActorID = id;
    GameActor* taker = mgr.CreateActor(1, other);
    ASSERT_NE(taker, nullptr);
    GameActorRef old(first);
    EXPECT_TRUE(old) << "the old actor is not destroyed";
    EXPECT_EQ(firstEntity->visual, first);
    EXPECT_EQ(mgr.GetActorByID(id), taker) << "the old actor is no longer found by its id";
    // Its entity frees it later: the entry of the new actor stays.
    EXPECT_TRUE(mgr.DestroyActor(first));
    // The test has destroyed the actor in the entity's place, so it also clears the entity's
    // pointer; otherwise the battle's teardown would find a pointer to a destroyed actor.
    firstEntity->visual = nullptr;
    EXPECT_EQ(mgr.GetActorByID(id), taker);
    EXPECT_TRUE(mgr.DestroyActor(taker));
    // The borrowed id is given back before the battle is destroyed, so that the teardown meets
    // this entity under its own id.
    other->ActorID = otherId;
    BattleCoreSys::Instance().DestroyBattle();
    Frame();
    EXPECT_EQ(mgr.OwnedCount(), 0u);
}

// Setting 7 stops nothing, as no earlier sound is held. Setting 0 neither stops nor replaces it,
// and setting 9 stops 7, so the list of stopped sounds holds exactly one entry.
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
    // The switch is captured by reference, so changing the local variable later is enough to turn
    // the read-out off without installing the hook again.
    ActorHooks::ShowMonsterHp = [&on] { return on; };
    // Builds the expected text from the entity's current data at the time of the call, for example
    // "HP:93 ATK:20", so it can be compared both before and after health changes.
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
    // The read-out is taken when the console asks for it, not on each change of health.
    const std::string before = widget->DebugHpText()->text();
    BattleCore::ActorData* data = hero->BindEntity->ActorDataCmpt();
    // Health drops by 7 and the change event is sent, yet the text must stay as it was. Only the
    // refresh that follows may bring the new number.
    data->SetHP(data->HP() - 7);
    hero->BindEntity->SendVisualEvent(BattleCore::EntityVisualEvent::ACTOR_HP_CHANGE, nullptr, false, true);
    EXPECT_EQ(widget->DebugHpText()->text(), before);
    ActorManager::Instance().RefreshAllActorGMHPShow();
    EXPECT_EQ(widget->DebugHpText()->text(), readOut(*hero));
    // Changing the switch does not hide anything by itself; the refresh reads it. The text object
    // is kept and only set inactive, which is why it can still be asked for its state.
    on = false;
    ActorManager::Instance().RefreshAllActorGMHPShow();
    EXPECT_FALSE(widget->DebugHpText()->sceneObject()->activeSelf());
    EXPECT_FALSE(widget->IsDebugHpShown());
}

// A timed outline turns itself off when its time is up; a second request while it runs starts no second timer.
TEST_F(ActorRegistryTest, ATimedOutlineGoesOffByItselfWhenItsTimeIsUp) {
    GameActor* hero = StartWithHero(false);
    ASSERT_NE(hero, nullptr);
    auto* widget = dynamic_cast<ActorSkeletonModelWidget*>(hero->Display()->ModelGo());
    ASSERT_NE(widget, nullptr) << "the sample hero is a skeleton model";
    const int outline = Engine::Shader::PropertyToID(ActorModelWidget::kOutLineOpen);
    const float start = Engine::Time::time();
    hero->Display()->EnableOutLine(true, 0.5f);
    EXPECT_EQ(widget->Block().GetFloat(outline), 1.0f);
    // Asks for 5 seconds while the 0.5 second timer is running. If this request restarted or
    // extended the timer, the outline would stay on past the upper limit checked below.
    hero->Display()->EnableOutLine(true, 5.0f);
    for (int i = 0; i < 600 && widget->Block().GetFloat(outline) != 0.0f; ++i) Frame();
    EXPECT_EQ(widget->Block().GetFloat(outline), 0.0f);
    const float took = Engine::Time::time() - start;
    // The lower limit sits a little under 0.5 to allow for the frame steps. The upper limit of 2.0
    // lies clearly between the two requested times, so it tells which timer ended the outline.
    EXPECT_GE(took, 0.45f);
    EXPECT_LT(took, 2.0f) << "the first timer ends it";
}

// Both requests are made before a frame is stepped. They must share one load, both callbacks must
// be served with the same pool, and the cache must end up with one entry, not two.
TEST_F(ActorRegistryTest, TwoActorsAskingForOneUncachedSpritePoolStartOneLoad) {
    std::vector<FrameSpritePool*> served;
    FrameSpriteManager& mgr = FrameSpriteManager::Instance();
    mgr.GeFrameSpritePool("monster_202", [&](FrameSpritePool* pool) { served.push_back(pool); });
    mgr.GeFrameSpritePool("monster_202", [&](FrameSpritePool* pool) { served.push_back(pool); });
    // At most one, not exactly one: a load that completes within the call leaves nothing pending,
    // and that is accepted as well.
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

namespace KyvGame::ActorsTest {
namespace {

// A hero of the sample level (chapter type 1) with its model, the battle paused; its voices and world
// effects recorded.
class HeroActorTest : public ActorsBattleFixture {
protected:
    // The order matters. The voice hook is set before the battle starts, so the voices on entering
    // are recorded; the effect hook is set after the hero is ready, so the tests begin with an
    // empty effect list.
    void SetUp() override {
        ActorsBattleFixture::SetUp();
        ActorHooks::HeroSoundId = [this](uint32_t heroId, uint32_t, int32_t type) {
            voices.push_back({heroId, type});
            return 0u;
        };
        actor = StartWithHero(true);
        ASSERT_NE(actor, nullptr);
        hero = dynamic_cast<GameHeroActor*>(actor);
        ASSERT_NE(hero, nullptr);
        BattleClientHooks::CreateWorldPosEffect = [this](const WorldEffectParam& p) {
            effects.push_back(p);
            // Hands out 1, 2, 3 and so on as effect ids. They are never 0, which lets a test tell
            // a shown effect from none, and they match the position in the list plus one.
            return static_cast<uint64_t>(effects.size());
        };
    }
    // Counts the recorded requests of one hero for one kind of sound. A request is counted even
    // though the hook answers it with sound id 0.
    int Voices(uint32_t heroId, ModelSoundEvent type) const {
        int n = 0;
        for (const auto& [id, t] : voices) n += id == heroId && t == static_cast<int32_t>(type);
        return n;
    }
    GameActor* actor = nullptr;
    GameHeroActor* hero = nullptr;
    std::vector<std::pair<uint32_t, int32_t>> voices;
    std::vector<WorldEffectParam> effects;
};

// Despite its name, IsOnlyCaptainPlaySound tells whether this hero may speak: in chapter type 1 it
// is true for every hero, and in the other chapter types only for the captain.
TEST_F(HeroActorTest, EveryHeroSpeaksOnEnteringAnOrdinaryBattleAndOnlyTheCaptainInATowerOrBossBattle) {
    BattleDataMgr& data = BattleSys::Instance().DataMgr();
    ASSERT_EQ(data.ChapterType(), 1) << "the sample level's chapter";
    for (GameActor* each : ActorManager::Instance().GetAllHeroActors()) {
        EXPECT_GE(Voices(each->GetActorConfigId(), ModelSoundEvent::BattleHeroEnterSound), 1) << each->GetActorConfigId();
        EXPECT_TRUE(dynamic_cast<GameHeroActor*>(each)->IsOnlyCaptainPlaySound());
    }
    for (uint32_t level : {40101u, 90101u}) {  // a climb-tower and a world-boss level, on the sample map
        // Changes only the battle data underneath the running battle. The same heroes stay on the
        // field, so a different answer can come only from the chapter type.
        ASSERT_TRUE(data.InitBaseInfo(level, 1));
        ASSERT_NE(data.ChapterType(), 1);
        for (GameActor* each : ActorManager::Instance().GetAllHeroActors()) {
            const auto* entity = dynamic_cast<const BattleCore::HeroEntity*>(each->BindEntity);
            ASSERT_NE(entity, nullptr);
            EXPECT_EQ(dynamic_cast<GameHeroActor*>(each)->IsOnlyCaptainPlaySound(), entity->IsCaptain()) << level;
        }
    }
}

// The tuning values with the entering voices held back until a guide step is done.
class HeroVoiceGuideTest : public ActorsBattleFixture {
protected:
    // Reads the real parameter rows and adds one more, with 777 as the guide step. The table holds
    // plain pointers into those rows and to the local row, so it has to be built while both are
    // alive.
    void SetUp() override {
        ActorsBattleFixture::SetUp();
        auto rows = ResBinUtil::ReadResBin<ResDef::FuncParamConfig>();
        ASSERT_TRUE(rows.has_value());
        std::vector<const ResDef::FuncParamConfig*> table;
        for (const auto& row : *rows) table.push_back(row.get());
        ResDef::FuncParamConfig guide;
        guide.FuncID = static_cast<int32_t>(ResDef::FuncIdDef::ShieldHeroEnterSoundGuideID);
        guide.FuncVal = 777;
        table.push_back(&guide);
        KyvGame::testing::TablesOverLoader loader(ResBinUtil::Loader());
        loader.files["FuncParamConfig"] = KyvGame::testing::TableOf<ResDef::FuncParamConfig>(table);
        KyvGame::testing::ScopedResBinLoader scoped(loader);
        // The reset runs while the replaced loader is still in force, as that loader goes out of
        // scope when SetUp ends. The test checks for 777 first, to be sure that the added row
        // arrived.
        ParamConfigMgr::ResetForTests();
    }
    // Drops the parameters with the added guide row, so that tests run later do not inherit the
    // held-back voices.
    void TearDown() override {
        ParamConfigMgr::ResetForTests();
        ActorsBattleFixture::TearDown();
    }
};

TEST_F(HeroVoiceGuideTest, WhileTheGuideStepIsUnfinishedNoHeroSpeaksOnEntering) {
    ASSERT_EQ(ParamConfigMgr::Instance().GetIntParam(ResDef::FuncIdDef::ShieldHeroEnterSoundGuideID), 777);
    std::vector<int32_t> asked;
    ActorHooks::IsGuideFinished = [&asked](int32_t guideId) {
        asked.push_back(guideId);
        return false;
    };
    int entering = 0;
    // Installed before the battle starts, because the heroes would speak while entering. Only
    // entering sounds are counted; other kinds may still be requested.
    ActorHooks::HeroSoundId = [&entering](uint32_t, uint32_t, int32_t type) {
        entering += type == static_cast<int32_t>(ModelSoundEvent::BattleHeroEnterSound);
        return 0u;
    };
    ASSERT_NE(StartWithHero(true), nullptr);
    EXPECT_EQ(entering, 0);
    // Silence alone would prove little. That the guide hook was asked, and asked first about 777,
    // shows that the guide step is what held the voices back.
    ASSERT_FALSE(asked.empty());
    EXPECT_EQ(asked.front(), 777);
}

TEST_F(HeroActorTest, AnUpgradeShowsItsEffectAtTheDisplayAndAnAwakeningRowSpeaks) {
    // Adding 1000 gives a config id that is not this hero's, so the hero must ignore the upgrade:
    // no effect, and the kept effect id stays 0.
    GameEvent::Get<IBattleUI>()->OnHeroUpgrade(hero->GetActorConfigId() + 1000);
    EXPECT_TRUE(effects.empty()) << "another hero's upgrade";
    EXPECT_EQ(hero->UpgradeEffectID(), 0u);
    // Upgraded to the awakening row of its composite table.
    hero->BindEntity->CreateData->m_heroParam->mergeLv = 2;
    GameEvent::Get<IBattleUI>()->OnHeroUpgrade(hero->GetActorConfigId());
    GameEvent::Get<IBattleUI>()->OnHeroUpgrade(hero->GetActorConfigId());
    const ResDef::CommonEffectConfig* cfg = CommonEffectConfigMgr::Instance().GetCommonEffectConfig(GameHeroActor::kEffHeroUpgrade);
    ASSERT_NE(cfg, nullptr);
    ASSERT_EQ(effects.size(), 2u) << "a second upgrade shows a second effect";
    // The recording hook answered 1 for the first effect and 2 for the second, so 2 here means
    // that the newer id has replaced the older one.
    EXPECT_EQ(hero->UpgradeEffectID(), 2u) << "only the newest is kept";
    EXPECT_EQ(effects[1].path, cfg->EffectPath);
    EXPECT_TRUE(effects[1].forceCreate);
    EXPECT_EQ(effects[1].limitType, 0);
    EXPECT_EQ(effects[1].sortLayer, cfg->EffectSortlayer);
    EXPECT_EQ(effects[1].position, hero->Display()->BodyGo()->transform()->position());
    EXPECT_EQ(Voices(hero->GetActorConfigId(), ModelSoundEvent::BattleHeroAwakeningSound), 2);
}

// A battle-level change reloads the model of the first star's composite row at the hero's compose level;
// a level without a row changes nothing.
TEST_F(HeroActorTest, ABattleLevelChangeReloadsTheCompositeModelInTheSameWidget) {
    const ResDef::HeroCompositeInfoCfg* composite =
        HeroConfigMgr::Instance().GetHeroCompositeCfg(hero->GetActorConfigId(), 1, hero->GetActorComposeLv());
    ASSERT_NE(composite, nullptr);
    const ResDef::ModelConfig* want = ModelConfigMgr::Instance().GetModelCfg(composite->HeroModel);
    ASSERT_NE(want, nullptr);
    // The hero shows another model first, so the change is seen.
    hero->Display()->Init(composite->HeroModel == 111 ? 112 : 111, 0);
    // Compares addresses of config rows, which works because both sides hand out rows owned by the
    // config manager. It makes sure that the hero starts from a different model than the one
    // expected after the event.
    ASSERT_NE(hero->Display()->BodyModelConfig(), want);
    ActorModelWidget* widget = hero->Display()->ModelGo();
    ASSERT_NE(widget, nullptr);
    hero->BindEntity->SendVisualEvent(BattleCore::EntityVisualEvent::ACTOR_BATTLE_LV_CHG, nullptr, false, true);
    EXPECT_EQ(hero->Display()->BodyModelConfig(), want);
    EXPECT_EQ(hero->Display()->ModelGo(), widget) << "the same widget, initialised again";
    EXPECT_EQ(widget->ModelCfg(), want);
    const uint32_t lv = hero->BindEntity->CreateData->m_heroParam->mergeLv;
    // No composite row exists for level 99, so the event must leave the model chosen before in
    // place. The old level is put back at the end.
    hero->BindEntity->CreateData->m_heroParam->mergeLv = 99;
    hero->BindEntity->SendVisualEvent(BattleCore::EntityVisualEvent::ACTOR_BATTLE_LV_CHG, nullptr, false, true);
    EXPECT_EQ(hero->Display()->BodyModelConfig(), want);
    hero->BindEntity->CreateData->m_heroParam->mergeLv = lv;
}

// A hero's death is told to the battle with its actor id.
TEST_F(HeroActorTest, AHerosDeathIsAnnouncedWithItsActorId) {
    std::vector<uint32_t> died;
    GameEvent::AddListener(IBattleLogicEvent_Event::OnHeroDie(),
                           EventListener::Callable(this, [&died](uint32_t id) { died.push_back(id); }));
    hero->BindEntity->SendVisualEvent(BattleCore::EntityVisualEvent::ACTOR_DIE, nullptr, false, true);
    // Exactly one announcement, and it carries the id of the actor in this battle, not the hero's
    // config id.
    EXPECT_EQ(died, (std::vector<uint32_t>{hero->BindEntity->ActorID}));
}

TEST_F(HeroActorTest, ASkinWithoutConfigShowsTheCompositeModelAndNoCompositeIsModelZero) {
    const uint32_t composite = HeroConfigMgr::Instance()
                                   .GetHeroCompositeCfg(hero->GetActorConfigId(), hero->GetHeroStar(), hero->GetActorComposeLv())
                                   ->HeroModel;
    // An empty optional stands for a skin without a config, and the model falls back to the
    // composite row. With a value, as in the next case, the skin's model takes precedence.
    ConfigHooks::GetSkinModelID = [](uint32_t, uint32_t) { return std::optional<uint32_t>{}; };
    EXPECT_EQ(hero->GetActorModelID(), composite);
    ConfigHooks::GetSkinModelID = [](uint32_t, uint32_t) { return std::optional<uint32_t>{777}; };
    EXPECT_EQ(hero->GetActorModelID(), 777u);
    // A compose level without a row: the next look-up finds no composite config.
    hero->BindEntity->CreateData->m_heroParam->mergeLv = 99;
    GameEvent::Get<IBattleUI>()->OnHeroUpgrade(hero->GetActorConfigId());
    // The skin hook still answers 777 at this point, yet the result is 0: without a composite row
    // the skin is not used either. The new level took effect through the upgrade event sent just
    // before.
    EXPECT_EQ(hero->GetActorModelID(), 0u);
    // The hook is global, so it is cleared here to keep the skin model out of later tests.
    ConfigHooks::GetSkinModelID = nullptr;
}

}  // namespace
}  // namespace KyvGame::ActorsTest

