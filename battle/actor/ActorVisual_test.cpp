/*
 * Checks how an actor's changes reach its visual, and how library skills, freezing and a zero bar
 * count act on the actor. Each test builds its own ActorBattle, spawns actors through it and reads
 * the outcome from the actor, its buff manager or the recording host. In the visual tests a type
 * is registered before its actor is spawned, because the visual is made along with the actor.
 */
#include <gtest/gtest.h>

#include "battle/actor/ActorTestUtil.h"
#include "battle/buff/BuffManger.h"
#include "battle/config/BattleConfigMgrs.h"

namespace BattleCore {
namespace {

using namespace testing;
using Side = ActorEntitySide;

// Compares whole entries, so "1:1" does not also count "1:10".
int Count(const std::vector<std::string>& log, const std::string& entry) {
    return static_cast<int>(std::count(log.begin(), log.end(), entry));
}

TEST(ActorVisual, ThinnedActorsFlushOnlyOnSkippedFrames) {
    RecordingVisualHost host;  // outlives the battle, which frees its visuals
    ActorBattle b;
    host.Register(*b.context, 1);
    host.Register(*b.context, 2);
    TestActor* hero = b.Hero();
    TestActor* monster = b.Monster(Side::SideDef, At(5, 0));  // id 3: updates on even frames
    for (TestActor* a : {hero, monster}) {
        // Each update shifts the actor by one unit, so the move entries in the log count the
        // updates whose events have been flushed.
        a->AddCmpt<ProbeCmpt>()->onUpdate = [](ProbeCmpt& p) {
            TSVector pos = p.OwnActor()->Position();
            pos.x = pos.x + FP::One;
            p.OwnActor()->SetPosition(pos);
        };
    }
    const std::string heroMove = "1:1", monsterMove = "2:1";
    // Drops whatever spawning has logged, so the counts start with frame 1.
    host.log.clear();
    b.Step();  // frame 1: the monster is skipped
    EXPECT_EQ(Count(host.log, heroMove), 1);
    EXPECT_EQ(Count(host.log, monsterMove), 0);
    b.Step();  // frame 2: it moves, its events wait
    EXPECT_EQ(Count(host.log, monsterMove), 0);
    b.Step();  // frame 3: delivered
    EXPECT_EQ(Count(host.log, monsterMove), 1);
    // The hero updates and flushes in all three frames: 1 + 1 + 1.
    EXPECT_EQ(Count(host.log, heroMove), 3);
}

TEST(ActorVisual, HitPointEventsCarryTheChange) {
    RecordingVisualHost host;  // outlives the battle, which frees its visuals
    ActorBattle b;
    host.Register(*b.context, 1);
    TestActor* hero = b.Hero();
    std::vector<int32_t> changes;
    // The hero must be spawned by now, since back() needs an entry; it is the hero's visual
    // because no other actor exists.
    host.visuals.back()->onEvent = [&](int32_t id) {
        if (id != static_cast<int32_t>(EntityVisualEvent::ACTOR_HP_CHANGE)) return;
        auto* p = dynamic_cast<HpShieldChangeData*>(hero->EventParam().GetCurrentParam(id));
        // A failed ASSERT leaves only the lambda; the list then lacks the entry and the final
        // comparison fails too.
        ASSERT_NE(p, nullptr);
        changes.push_back(p->ChangeValue);
    };
    // The hero starts at the default 1000, so the change is 400 - 1000 = -600.
    hero->ActorData_().SetHP(400);
    hero->FlushVisualEvent();
    hero->ActorData_().SetHP(400);  // the same value still queues a zero change
    hero->FlushVisualEvent();
    EXPECT_EQ(changes, (std::vector<int32_t>{-600, 0}));
}

// Counts OnVisualReady calls.
class ReadyCmpt : public ActorEntityCmpt {
public:
    void OnVisualReady() override { ++ready; }
    int ready = 0;
};

TEST(ActorVisual, ComponentsAreToldWhenTheVisualIsReady) {
    RecordingVisualHost host;
    ActorBattle b;
    // TestActor reports type 2 for everything but heroes, so this registration serves the monster
    // alone.
    host.Register(*b.context, 2);
    TestActor* withVisual = b.Monster(Side::SideDef);
    EXPECT_EQ(withVisual->AddCmpt<ReadyCmpt>()->ready, 1);  // the visual exists: told at once
    TestActor* noVisual = b.Hero();  // no visual registered for heroes
    EXPECT_EQ(noVisual->AddCmpt<ReadyCmpt>()->ready, 0);
}

// Spawn marks heroes as hero class, and TestActor stores a main skill only for that class, so the
// monster stays at 0.
TEST(ActorEntity, LibrarySkillsByRecordType) {
    ActorBattle b;
    TestActor* hero = b.Hero();
    TestActor* monster = b.Monster(Side::SideDef);
    TestActorStats noCaster;
    noCaster.addCaster = false;
    TestActor* mute = b.Hero(At(1, 0), noCaster);
    hero->ProcessLibrarySkill(5001);
    monster->ProcessLibrarySkill(5001);
    mute->ProcessLibrarySkill(5002);
    // An unknown id must leave the 5001 set above in place.
    hero->ProcessLibrarySkill(999);  // no such record
    EXPECT_EQ(hero->mainSkill, 5001u);
    EXPECT_EQ(monster->mainSkill, 0u);
    EXPECT_EQ(mute->mainSkill, 0u);
}

TEST(ActorEntity, BuffLibrarySkillsAddRemoveAndForget) {
    // Library skill 5003 is buff 102, which stacks.
    ActorBattle b;
    TestActor* hero = b.Hero();
    hero->ProcessLibrarySkill(5003);
    hero->ProcessLibrarySkill(5003);
    EXPECT_EQ(hero->BuffMgr->GetBuffStackCount(102), 2);
    hero->ForgetLibrarySkill(5003);
    EXPECT_EQ(hero->BuffMgr->GetBuffStackCount(102), 1) << "forgetting loses one stack";
    hero->RemoversLibrarySkill(5003);
    EXPECT_FALSE(hero->BuffMgr->CheckHasBuffID(102)) << "removing takes the buff";
}

TEST(ActorEntity, AFrozenHeroHoldsTheFrostBuffUntilItGoes) {
    ActorBattle b;
    const int32_t frost = b.tables.Get<ParamConfigMgr>().GetIntParam(FuncIdDef::HeroFrostBuffID);
    const BuffConfigClient* frostCfg = b.tables.Get<BuffConfigMgr>().GetBuffConfig(frost);
    // Stops the test here, as the next line dereferences the record.
    ASSERT_NE(frostCfg, nullptr);
    EXPECT_EQ(frostCfg->buffConfig->State.StateID, static_cast<uint16_t>(BuffStateID::BUFF_STATE_HERO_FROST));
    TestActor* hero = b.Hero();
    hero->SetIsFrozen(true);
    EXPECT_TRUE(hero->BuffMgr->CheckHasBuffID(frost));
    hero->SetIsFrozen(false);
    EXPECT_FALSE(hero->BuffMgr->CheckHasBuffID(frost));
    // Frozen again so that the destruction starts with the buff in place.
    hero->SetIsFrozen(true);
    b.Registry().DestroyActor(hero);
    // The actor can still be read because Spawn keeps a reference to it in held.
    EXPECT_FALSE(hero->BuffMgr->CheckHasBuffID(frost)) << "a destroyed hero keeps no frost buff";
}

// A bar count of 0 becomes 1, while the 1000 hit points and the shield of 50 stay as given.
TEST(ActorEntity, NoConfiguredBarsGivesOne) {
    ActorBattle b;
    TestActorStats stats;
    stats.hpCount = 0;
    stats.shield = 50;
    TestActor* m = b.Monster(Side::SideDef, At(0, 0), stats);
    EXPECT_EQ(m->ActorData_().HpCount(), 1);
    EXPECT_EQ(m->ActorData_().HP(), 1000);
    EXPECT_EQ(m->ActorData_().Shield(), 50);
}

}  // namespace
}  // namespace BattleCore
