#include "battle/actor/ActorEntityMgr.h"

#include <gtest/gtest.h>

#include "battle/actor/ActorTestUtil.h"
#include "battle/actor/EntityDummyPoint.h"
#include "battle/player/BattlePlayer.h"

namespace BattleCore {
namespace {

using namespace testing;
using Side = ActorEntitySide;

TEST(ActorEntityMgr, IdsStartAtTwoAndAreConsumedByFailures) {
    ActorBattle b;
    std::vector<uint32_t> created, destroyed;
    b.Registry().OnActorCreate.push_back([&](ActorEntity* a) { created.push_back(a->ActorID); });
    b.Registry().OnActorDestroy.push_back([&](ActorEntity* a) { destroyed.push_back(a->ActorID); });

    TestActor* first = b.Monster(Side::SideDef);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->ActorID, 2u);
    EXPECT_EQ(b.Spawn(TestActorStats{.type = ActorEntityType::eGridItem}, Side::SideDef), nullptr);  // id 3
    TestActorStats failing;
    failing.failCreate = true;
    EXPECT_EQ(b.Monster(Side::SideDef, At(0, 0), failing), nullptr);  // id 4, destroyed again
    TestActor* next = b.Monster(Side::SideDef);
    EXPECT_EQ(next->ActorID, 5u);

    EXPECT_EQ(created, (std::vector<uint32_t>{2, 5}));
    EXPECT_EQ(destroyed, (std::vector<uint32_t>{4}));
    EXPECT_EQ(b.Registry().GetActorByID(2), first);
    EXPECT_EQ(b.Registry().GetActorByID(4), nullptr);
    EXPECT_EQ(b.Registry().AllActors().size(), 2u);
}

// Hero records are new ones; a wave monster's comes from the pool and keeps the owner of the actor
// that used it before, since its own sets none.
TEST(ActorEntityCreateData, AReusedRecordKeepsTheOwnerOfItsLastActor) {
    ActorBattle b;
    BattlePlayer player(*b.battle);
    player.m_side = Side::SideAtk;
    auto& pool = b.context->Pools().GetPool<FMemPool<ActorEntityCreateData>>();
    b.Registry().DestroyActor(b.Monster());
    ASSERT_EQ(pool.FreeCount(), 1u);

    ActorEntityCreateData* heroData = ActorEntityCreateData::CreateHeroCreateData(*b.context, HeroCreateParam{}, &player);
    EXPECT_EQ(pool.FreeCount(), 1u) << "not taken from the pool";
    ActorEntity* hero = b.Held(b.Registry().CreateActorEntity(heroData));
    ASSERT_NE(hero, nullptr);
    EXPECT_EQ(hero->OwnPlayer, &player);
    b.Registry().DestroyActor(hero);
    ASSERT_EQ(pool.FreeCount(), 2u);

    MonsterCreateParam* param = ActorEntityCreateData::AllocMonsterParam(*b.context);
    param->m_monsterID = 7;
    ActorEntityCreateData* waveData = ActorEntityCreateData::CreateMonsterCreateData(*b.context, param, Side::SideDef);
    EXPECT_EQ(waveData, heroData) << "the last freed record";
    ActorEntity* wave = b.Held(b.Registry().CreateActorEntity(waveData));
    ASSERT_NE(wave, nullptr);
    EXPECT_EQ(wave->OwnPlayer, &player);
    EXPECT_EQ(wave->ActorEntitySide_, Side::SideDef);
    b.Registry().DestroyActor(wave);
}

TEST(ActorEntityMgr, ComponentsInCreationOrder) {
    ActorBattle b;
    TestActorStats stats;
    stats.addRelive = true;
    TestActor* hero = b.Hero(At(0, 0), stats);
    ASSERT_NE(hero, nullptr);
    const auto& list = hero->Components();
    ASSERT_EQ(list.size(), 7u);
    EXPECT_EQ(list[0], static_cast<ActorEntityCmpt*>(hero->ActorDataCmpt()));
    EXPECT_EQ(list[1], static_cast<ActorEntityCmpt*>(hero->BuffMgr));
    EXPECT_EQ(list[2], static_cast<ActorEntityCmpt*>(hero->DmPoint));
    EXPECT_EQ(list[3], static_cast<ActorEntityCmpt*>(hero->SM));
    EXPECT_NE(dynamic_cast<SkillEntityImpactCmpt*>(list[4]), nullptr);
    EXPECT_EQ(list[5], static_cast<ActorEntityCmpt*>(hero->GetSkillCaster()));
    EXPECT_EQ(list[6], static_cast<ActorEntityCmpt*>(hero->GetCmpt<ActorReliveCmpt>()));
    // Found only under the type it was added as, and never twice.
    hero->AddCmpt<LateCmpt>();
    EXPECT_EQ(hero->GetCmpt<ProbeCmpt>(), nullptr);
    EXPECT_EQ(hero->AddCmpt<LateCmpt>(), hero->GetCmpt<LateCmpt>());
    EXPECT_EQ(list.size(), 8u);
    // Starting values: one bar, full hit points and the configured shield.
    EXPECT_EQ(hero->ActorData_().HpCount(), 1);
    EXPECT_EQ(hero->ActorData_().HP(), 1000);
    EXPECT_EQ(hero->CurrState(), ActorStateID::Idle);
}

struct ThinCase {
    uint8_t mode;
    uint32_t actorId;
    std::vector<uint32_t> frames;  // update frames among 1..8
    int32_t ratio;
};

class Thinning : public ::testing::TestWithParam<ThinCase> {};

TEST_P(Thinning, MonstersUpdateOnTheirFramesWithAScaledStep) {
    const ThinCase& c = GetParam();
    ActorBattle b(c.mode);
    // Ids from 2: spawn until the one under test exists.
    TestActor* actor = nullptr;
    for (uint32_t id = 2; id <= c.actorId; ++id) actor = b.Monster(Side::SideDef);
    auto* probe = actor->AddCmpt<ProbeCmpt>();
    for (int i = 0; i < 8; ++i) b.Step();
    std::vector<uint32_t> frames;
    for (const auto& s : probe->steps) {
        frames.push_back(s.frame);
        EXPECT_EQ(s.dt, b.context->deltaTime * FP(c.ratio));
    }
    EXPECT_EQ(frames, c.frames);
}

INSTANTIATE_TEST_SUITE_P(Modes, Thinning,
                         ::testing::Values(ThinCase{0, 2, {1, 3, 5, 7}, 2}, ThinCase{0, 3, {2, 4, 6, 8}, 2},
                                           ThinCase{1, 2, {1, 3, 5, 7}, 2}, ThinCase{1, 3, {2, 4, 6, 8}, 2},
                                           ThinCase{2, 2, {2, 6}, 4}, ThinCase{2, 3, {3, 7}, 4},
                                           ThinCase{2, 5, {1, 5}, 4}));

TEST(ActorEntityMgr, HeroesRunEveryFrameAndAClearedSkipFlagGivesOneFullRateUpdate) {
    ActorBattle b;
    TestActor* hero = b.Hero();
    TestActor* monster = b.Monster(Side::SideDef);  // id 3: frames 2, 4, ...
    auto* heroProbe = hero->AddCmpt<ProbeCmpt>();
    auto* probe = monster->AddCmpt<ProbeCmpt>();
    b.Step();  // frame 1: skipped
    monster->IsNeedSkipFrame = false;
    b.Step();  // frame 2: unscaled, and thinning again
    b.Step();  // frame 3: skipped
    b.Step();  // frame 4: scaled
    ASSERT_EQ(probe->steps.size(), 2u);
    EXPECT_EQ(probe->steps[0].frame, 2u);
    EXPECT_EQ(probe->steps[0].dt, b.context->deltaTime);
    EXPECT_EQ(probe->steps[1].dt, b.context->deltaTime * FP(2));
    EXPECT_TRUE(monster->IsNeedSkipFrame);
    ASSERT_EQ(heroProbe->steps.size(), 4u);
    for (const auto& s : heroProbe->steps) EXPECT_EQ(s.dt, b.context->deltaTime);
    EXPECT_EQ(heroProbe->starts, 1);
}

TEST(ActorEntityMgr, ComponentAddedDuringTheUpdateIsUpdatedInThatPass) {
    ActorBattle b;
    TestActor* hero = b.Hero();
    auto* probe = hero->AddCmpt<ProbeCmpt>();
    probe->onUpdate = [](ProbeCmpt& p) {
        if (!p.OwnActor()->GetCmpt<LateCmpt>()) p.OwnActor()->AddCmpt<LateCmpt>();
    };
    b.Step();
    auto* late = hero->GetCmpt<LateCmpt>();
    ASSERT_NE(late, nullptr);
    ASSERT_EQ(late->steps.size(), 1u);
    EXPECT_EQ(late->steps[0].frame, 1u);
    EXPECT_EQ(late->starts, 1);
}

// The frame passes by a component with neither Start nor FixedUpdate of its own; one with only a
// Start is still started once.
TEST(ActorEntityMgr, OnlyComponentsWithAnUpdateOrAStartAreCalled) {
    struct StartOnly : ActorEntityCmpt {
        void Start() override { ++starts; }
        int32_t starts = 0;
    };
    struct Inert : ActorEntityCmpt {};
    ActorBattle b;
    TestActor* hero = b.Hero();
    auto* started = hero->AddCmpt<StartOnly>();
    auto* inert = hero->AddCmpt<Inert>();
    auto* late = hero->AddCmpt<LateCmpt>();  // its override is inherited
    EXPECT_TRUE(started->m_hasUpdate);
    EXPECT_FALSE(inert->m_hasUpdate);
    EXPECT_TRUE(late->m_hasUpdate);
    b.Step();
    b.Step();
    EXPECT_EQ(started->starts, 1);
    EXPECT_TRUE(started->m_callStart);
    EXPECT_FALSE(inert->m_callStart);
    EXPECT_EQ(late->steps.size(), 2u);
}

// A component with nothing to do switches its update off and is passed by until something switches
// it on: in the same pass when that comes before its turn, and never started twice. Removing another
// component leaves it off.
struct WakeCase {
    bool wakerFirst;               // the component that wakes it comes before it in the list
    bool removeOther;              // the waker removes a third component at its second update
    std::vector<uint32_t> frames;  // the sleeper's update frames among 1..4
};

class SwitchedOffUpdate : public ::testing::TestWithParam<WakeCase> {};

TEST_P(SwitchedOffUpdate, IsPassedByUntilSwitchedOn) {
    struct Other : ActorEntityCmpt {
        void FixedUpdate(FP) override {}
    };
    const WakeCase& c = GetParam();
    ActorBattle b;
    TestActor* hero = b.Hero();
    ProbeCmpt* waker = c.wakerFirst ? hero->AddCmpt<ProbeCmpt>() : nullptr;
    ProbeCmpt* sleeper = hero->AddCmpt<LateCmpt>();
    if (!waker) waker = hero->AddCmpt<ProbeCmpt>();
    hero->AddCmpt<Other>();
    sleeper->onUpdate = [](ProbeCmpt& p) { p.SetWantsUpdate(false); };
    waker->onUpdate = [&c, sleeper](ProbeCmpt& p) {
        if (c.removeOther && p.steps.size() == 2) p.OwnActor()->RemoveCmpt<Other>();
        if (p.steps.size() == 3) sleeper->SetWantsUpdate(true);
    };
    for (int i = 0; i < 4; ++i) b.Step();
    std::vector<uint32_t> frames;
    for (const auto& s : sleeper->steps) frames.push_back(s.frame);
    EXPECT_EQ(frames, c.frames);
    EXPECT_EQ(sleeper->starts, 1);
    EXPECT_EQ(waker->steps.size(), 4u);
}

INSTANTIATE_TEST_SUITE_P(Orders, SwitchedOffUpdate,
                         ::testing::Values(WakeCase{true, false, {1, 3}}, WakeCase{false, false, {1, 4}},
                                           WakeCase{false, true, {1, 4}}, WakeCase{true, true, {1, 3}}));

TEST(ActorEntityMgr, InDieOnlyTheReviveComponentRuns) {
    ActorBattle b;
    TestActorStats stats;
    stats.dieDestroy = false;
    TestActor* plain = b.Hero(At(0, 0), stats);
    stats.addRelive = true;
    TestActor* withRelive = b.Hero(At(1, 0), stats);
    auto* p1 = plain->AddCmpt<ProbeCmpt>();
    auto* p2 = withRelive->AddCmpt<ProbeCmpt>();
    plain->TriggerDie();
    withRelive->TriggerDie();
    b.Step();
    EXPECT_TRUE(p1->steps.empty());
    EXPECT_TRUE(p2->steps.empty());
    EXPECT_EQ(plain->updates, 0);
    EXPECT_EQ(withRelive->updates, 0);
    // No entry stored: the revive component ran but found nothing to do.
    EXPECT_TRUE(withRelive->IsDied());
}

TEST(ActorEntityMgr, DeadAreSweptUnlessTheyCanStillRevive) {
    ActorBattle b;
    TestActor* plain = b.Monster(Side::SideDef);
    TestActorStats reviving;
    reviving.addRelive = true;
    TestActor* withEntry = b.Monster(Side::SideDef, At(1, 0), reviving);
    withEntry->GetCmpt<ActorReliveCmpt>()->CreateRelive({FP(10000)});
    TestActorStats hero;
    hero.dieDestroy = false;
    TestActor* keptHero = b.Hero(At(2, 0), hero);

    int dieNotes = 0;
    b.Registry().OnActorDieAction.push_back([&](ActorEntity*) { ++dieNotes; });
    plain->TriggerDie();
    keptHero->TriggerDie();
    withEntry->TriggerDie();  // can revive: its death is not reported
    EXPECT_EQ(dieNotes, 2);
    EXPECT_EQ(b.Registry().GetAllActorsBySide(Side::SideDef, false).size(), 2u);  // dead included
    EXPECT_TRUE(b.Registry().GetAllActorsBySide(Side::SideAtk, false).empty());   // never dead heroes
    b.Step();
    EXPECT_TRUE(plain->IsDestroyed);
    EXPECT_FALSE(withEntry->IsDestroyed);
    EXPECT_FALSE(keptHero->IsDestroyed);
    EXPECT_EQ(b.Registry().DiedActors(), (std::vector<ActorEntity*>{keptHero}));

    // Listed once, notified each time.
    b.Registry().OnActorDied(keptHero);
    EXPECT_EQ(b.Registry().DiedActors().size(), 1u);
    EXPECT_EQ(dieNotes, 3);
}

// A destroyed actor is freed at the next update once no reference holds it; dead actors that
// target each other do not keep each other.
TEST(ActorEntityMgr, DestroyedActorsAreFreedOnceNothingHoldsThem) {
    ActorBattle b;
    ActorEntityMgr& reg = b.Registry();
    auto unheld = [&](TSVector pos) {
        ActorEntityCreateData* data = b.context->Pools().GetPool<FMemPool<ActorEntityCreateData>>().Alloc();
        data->m_actorType = ActorEntityType::eMonster;
        data->m_side = Side::SideDef;
        data->SetBornPos(pos, TSVector::forward);
        return reg.CreateActorEntity(data);
    };
    ActorEntity* a = unheld(At(0, 0));
    ActorEntity* c = unheld(At(1, 0));
    ActorEntity* kept = unheld(At(2, 0));
    a->SetTarget(c);
    c->SetTarget(a);
    ActorRef holder = kept;
    const size_t owned = reg.OwnedActorCount();
    for (ActorEntity* dead : {a, c, kept}) dead->TriggerDie();
    b.Step();  // destroyed in the sweep at the end of the update
    EXPECT_TRUE(kept->IsDestroyed);
    EXPECT_EQ(reg.OwnedActorCount(), owned);
    b.Step();  // freed at the start of the next one, but for the one still held
    EXPECT_EQ(reg.OwnedActorCount(), owned - 2);
    EXPECT_TRUE(ActorEntity::IsNullLike(holder)) << "still readable, and destroyed";
    holder = nullptr;
    b.Step();
    EXPECT_EQ(reg.OwnedActorCount(), owned - 3);
}

// A destroyed actor whose last reference goes and that is held again before the next update stays
// until that reference goes too.
TEST(ActorEntityMgr, ADestroyedActorHeldAgainStaysUntilThatReferenceGoes) {
    ActorBattle b;
    ActorEntityMgr& reg = b.Registry();
    ActorEntityCreateData* data = b.context->Pools().GetPool<FMemPool<ActorEntityCreateData>>().Alloc();
    data->m_actorType = ActorEntityType::eMonster;
    data->m_side = Side::SideDef;
    ActorEntity* a = reg.CreateActorEntity(data);
    ActorRef first = a;
    const size_t owned = reg.OwnedActorCount();
    reg.DestroyActor(a);
    b.Step();  // let go of what it holds; still held
    EXPECT_EQ(reg.OwnedActorCount(), owned);
    first = nullptr;
    ActorRef again = a;
    b.Step();
    EXPECT_EQ(reg.OwnedActorCount(), owned);
    EXPECT_TRUE(ActorEntity::IsNullLike(again));
    again = nullptr;
    b.Step();
    EXPECT_EQ(reg.OwnedActorCount(), owned - 1);
}

// Freed from any place among the owned actors, in any order: each free moves another actor's place,
// and that one is still found and freed when its turn comes.
TEST(ActorEntityMgr, DestroyedActorsAreFreedFromAnyPlace) {
    const std::vector<std::vector<size_t>> orders[] = {
        {{4}, {0}, {2, 1}, {3}},  // the last, the first, then the rest
        {{1, 3}, {4, 0, 2}},
        {{0, 1, 2, 3, 4}},
    };
    for (const auto& rounds : orders) {
        ActorBattle b;
        ActorEntityMgr& reg = b.Registry();
        std::vector<ActorEntity*> actors;
        for (int i = 0; i < 5; ++i) {
            ActorEntityCreateData* data = b.context->Pools().GetPool<FMemPool<ActorEntityCreateData>>().Alloc();
            data->m_actorType = ActorEntityType::eMonster;
            data->m_side = Side::SideDef;
            data->SetBornPos(At(i, 0), TSVector::forward);
            actors.push_back(reg.CreateActorEntity(data));
        }
        size_t owned = reg.OwnedActorCount();
        for (const auto& round : rounds) {
            for (size_t k : round) reg.DestroyActor(actors[k]);
            b.Step();
            owned -= round.size();
            EXPECT_EQ(reg.OwnedActorCount(), owned);
        }
    }
}

TEST(ActorEntity, DestroyedActorsReadAsNull) {
    ActorBattle b;
    TestActor* a = b.Monster(Side::SideDef);
    TestActor* c = b.Monster(Side::SideDef);
    TestActor* live = b.Monster(Side::SideDef);
    live->SetTarget(a);
    b.Registry().DestroyActor(a);
    b.Registry().DestroyActor(c);
    EXPECT_FALSE(b.Registry().DestroyActor(a));
    EXPECT_TRUE(ActorEntity::Same(a, nullptr));
    EXPECT_TRUE(ActorEntity::Same(a, c));
    EXPECT_FALSE(ActorEntity::Same(a, live));
    EXPECT_TRUE(a->Equals(nullptr));
    EXPECT_FALSE(live->Equals(nullptr));
    // From a destroyed target to null changes nothing.
    live->SetTarget(nullptr);
    EXPECT_EQ(live->Target(), a);
    live->SetTarget(c);
    EXPECT_EQ(live->Target(), a);
    EXPECT_EQ(a->AddCmpt<ProbeCmpt>(), nullptr);
    EXPECT_TRUE(a->Components().empty());
}

TEST(ActorEntity, RemovingAComponentRemovesItsListeners) {
    ActorBattle b;
    TestActor* a = b.Monster(Side::SideDef);
    const size_t before = a->Event->ListenerCount(EventId(ActorEntityEventType::SkillImpacted));
    a->RemoveCmpt<SkillEntityImpactCmpt>();
    EXPECT_EQ(a->Event->ListenerCount(EventId(ActorEntityEventType::SkillImpacted)), before - 1);
    EXPECT_EQ(a->GetCmpt<SkillEntityImpactCmpt>(), nullptr);
}

bool NearDummy(const TSVector& a, const TSVector& b) { return (a - b).magnitude() < FP::EN3; }

std::string DummyText(const TSVector& v) {
    return std::to_string(v.x.AsFloat()) + "," + std::to_string(v.y.AsFloat()) + "," + std::to_string(v.z.AsFloat());
}

// The fire point sits 0.4 below the actor; an offset turns with the actor, or in the global form is
// only mirrored for an actor facing left.
TEST(EntityDummyPoint, FirePointsOffsetsAndMirroring) {
    ActorBattle b;
    TestActor* a = b.Monster(ActorEntitySide::SideDef, TSVector(1, 2, 3));
    const EntityDummyPoint& dm = *a->DmPoint;
    const FP fireZ = FP(3) - FP(4) * FP::EN1;  // 2.6
    EXPECT_EQ(dm.GetDummyPosition(DummyPoint::DM_ACTOR_CENTER), TSVector(1, 2, 3));
    EXPECT_EQ(dm.GetDummyPosition(DummyPoint::DM_FIRE), TSVector(FP(1), FP(2), fireZ));

    struct Case {
        TSVector forward;
        TSVector turned;    // the offset (1, 0, 2) turned by the facing
        TSVector mirrored;  // the same offset in the global form with mirroring asked
    };
    const Case cases[] = {
        {TSVector::forward, TSVector(1, 0, 2), TSVector(1, 0, 2)},
        {TSVector::right, TSVector(2, 0, -1), TSVector(1, 0, 2)},
        {TSVector::left, TSVector(-2, 0, 1), TSVector(-1, 0, 2)},
        {TSVector::back, TSVector(-1, 0, -2), TSVector(1, 0, 2)},
    };
    const TSVector offset(1, 0, 2);
    for (const Case& c : cases) {
        a->transform->SetForwardNormal(c.forward);
        const std::string at = DummyText(c.forward);
        EXPECT_TRUE(NearDummy(dm.GetDummyPosition(DummyPoint::DM_ACTOR_CENTER, offset), TSVector(1, 2, 3) + c.turned))
            << at << " gives " << DummyText(dm.GetDummyPosition(DummyPoint::DM_ACTOR_CENTER, offset));
        EXPECT_TRUE(NearDummy(dm.GetDummyPosition(DummyPoint::DM_FIRE, offset), TSVector(FP(1), FP(2), fireZ) + c.turned)) << at;
        for (DummyPoint point : {DummyPoint::DM_ACTOR_CENTER, DummyPoint::DM_FIRE}) {
            for (bool global : {false, true}) {
                EXPECT_EQ(dm.GetDummyPosition(point, offset, global, true), TSVector(1, 2, 3) + c.mirrored) << at;
                EXPECT_EQ(dm.GetDummyPosition(point, offset, global, false), TSVector(1, 2, 3) + offset) << at;
            }
        }
    }
}

}  // namespace
}  // namespace BattleCore
