/*
 * Drives an actor's revive component through whole battles. Each test queues revive shares with
 * CreateRelive, kills the actor and then steps the battle clock, because a death is picked up in a
 * following step and not inside TriggerDie. Results are read from the actor's state, its hit
 * points and bars, and the registry's record of deaths, so a revive that restores health but
 * leaves the actor listed as dead would also fail.
 */
#include "battle/actor/ActorReliveCmpt.h"

#include <gtest/gtest.h>

#include "battle/actor/ActorTestUtil.h"
#include "battle/skill/SkillCaster.h"
#include "battle/skilldisp/SkillDispTestUtil.h"

namespace BattleCore {
namespace {

using namespace testing;
using S = ActorStateID;
using Side = ActorEntitySide;

// addRelive must be set, since the tests fetch ActorReliveCmpt from the actor and use it without a
// null check.
TestActorStats Reviving(int32_t maxHp = 1000, int32_t bars = 1) {
    TestActorStats stats;
    stats.maxHp = maxHp;
    stats.hpCount = bars;
    stats.addRelive = true;
    return stats;
}

TEST(ActorReliveCmpt, MonsterRevivesTwoSecondsAfterItsDeath) {
    struct Case {
        int32_t bars;
        int32_t share;
        int32_t hp;
        int32_t barsAfter;
    };
    // Shares are in ten-thousandths of the whole pool of bars. One bar of 1000 at 5000 gives 500
    // points. Three bars at 5000 make 1.5 bars, for which one full bar of 1000 is expected, not a
    // half-filled second one.
    const Case cases[] = {{1, 5000, 500, 1}, {3, 10000, 1000, 3}, {3, 5000, 1000, 1}};
    for (const Case& c : cases) {
        ActorBattle b;
        TestActor* m = b.Monster(Side::SideDef, At(0, 0), Reviving(1000, c.bars));
        auto* relive = m->GetCmpt<ActorReliveCmpt>();
        relive->CreateRelive({FP(c.share)});
        b.StepUntil(FP(1));
        const FP died = b.context->time;
        m->TriggerDie();
        ASSERT_EQ(m->CurrState(), S::Die);
        b.Step();  // the trigger: the 2 s timer starts
        EXPECT_TRUE(relive->CanRelive());  // nothing stored, one processing
        EXPECT_EQ(relive->ReliveCnt(), 1);
        // The timer starts one step after the death, so exactly two seconds after dying the
        // monster must still be down.
        b.StepUntil(died + FP(2));
        EXPECT_EQ(m->CurrState(), S::Die);
        b.StepUntil(died + FP(3));
        EXPECT_NE(m->CurrState(), S::Die) << c.share;  // revived (and, with no animation time, idle again)
        EXPECT_EQ(m->ActorData_().HP(), c.hp) << c.share;
        EXPECT_EQ(m->ActorData_().HpCount(), c.barsAfter) << c.share;
        EXPECT_FALSE(relive->CanRelive());
        EXPECT_FALSE(m->IsDestroyed);
        // The death was never reported, because the Die state skips ActorDie while CanRelive
        // holds.
        EXPECT_TRUE(b.Registry().DiedActors().empty());
    }
}

TEST(ActorReliveCmpt, SummonedMonsterWhoseSummonerDiedDiesForGood) {
    ActorBattle b;
    TestActor* summoner = b.Monster(Side::SideDef);
    ActorEntityCreateData* data = ActorEntityCreateData::CreateMonsterCreateData(*b.context, 7, Side::SideDef, nullptr,
                                                                                 summoner, true);
    TestActorStats stats = Reviving();
    // The summoner and the flag come from the record.
    b.Registry().SetActorFactory([stats](BattleContext& ctx, const ActorEntityCreateData&) -> std::unique_ptr<ActorEntity> {
        return std::make_unique<TestActor>(ctx, stats);
    });
    auto* m = static_cast<TestActor*>(b.Held(b.Registry().CreateActorEntity(data)));
    ASSERT_NE(m, nullptr);
    EXPECT_TRUE(m->IsNpc);
    m->GetCmpt<ActorReliveCmpt>()->CreateRelive({FP(10000)});
    int deaths = 0;
    b.Registry().OnActorDieAction.push_back([&](ActorEntity* a) { deaths += a == m; });
    m->TriggerDie();
    // This step starts the revive timer while the summoner is still alive; the summoner dies only
    // afterwards, so its death has to be noticed during the wait.
    b.Step();
    summoner->TriggerDie();
    b.StepUntil(FP(3));
    // Entering Die reported nothing because a revive was pending, so the single report comes from
    // the revive being given up.
    EXPECT_EQ(deaths, 1);
    EXPECT_TRUE(m->IsDestroyed);  // reported dead, then swept
}

TEST(ActorReliveCmpt, HeroRevivesAtOnceUntilItsEntriesRunOut) {
    ActorBattle b;
    // The revive burst of the sample tables, with its display document.
    FolderSkillDispLoader documents(GC_SKILLDISP_DOC_DIR);
    b.tables.SkillDisp().UpdateSkillDispDataFromEditor(100, documents.LoadSkillDispData("SkillDisp/100"));
    TestActorStats stats = Reviving();
    stats.revivalTime = FP::Half;
    // Keeps the hero in the battle after its last death, so its state and the dead list can still
    // be checked at the end.
    stats.dieDestroy = false;
    TestActor* hero = b.Hero(At(0, 0), stats);
    TestActor* near = b.Monster(Side::SideDef, At(3, 0));
    TestActor* far = b.Monster(Side::SideDef, At(9, 0));
    int aiNotes = 0;
    near->Event->AddEventListener(EventId(ActorEntityEventType::AIOnHeroRelive),
                                  EventCallback::Bind<>(&aiNotes, 1, [&] { ++aiNotes; }), &aiNotes);
    auto* relive = hero->GetCmpt<ActorReliveCmpt>();
    // Entries are used in the order they were added: the first revive restores 1000 points, the
    // second 500.
    relive->CreateRelive({FP(10000)});
    relive->CreateRelive({FP(5000)});

    hero->TriggerDie();
    b.Step();
    EXPECT_EQ(hero->CurrState(), S::Revival);
    EXPECT_EQ(hero->ActorData_().HP(), 1000);
    b.StepUntil(b.context->time + FP(1));
    // The revive burst hit the enemy within its reach.
    EXPECT_LT(near->ActorData_().HP(), near->ActorData_().MaxHp());
    EXPECT_EQ(far->ActorData_().HP(), far->ActorData_().MaxHp());
    EXPECT_EQ(hero->CurrState(), S::Idle);  // through Revival for its animation time
    EXPECT_EQ(aiNotes, 1);                 // 0.5 s after the revive

    hero->TriggerDie();
    b.Step();
    EXPECT_EQ(hero->ActorData_().HP(), 500);
    EXPECT_EQ(relive->ReliveCnt(), 2);

    // No entry is left now, so entering Die reports the death at once. Revival and Idle both
    // accept Actor_Die, so it does not matter which of them the hero is in.
    hero->TriggerDie();
    b.StepUntil(b.context->time + FP(3));
    EXPECT_EQ(hero->CurrState(), S::Die);
    EXPECT_FALSE(hero->IsDestroyed);
    EXPECT_EQ(b.Registry().DiedActors(), (std::vector<ActorEntity*>{hero}));
}

TEST(ActorReliveCmpt, DestroyingTheActorStopsThePendingRevive) {
    ActorBattle b;
    TestActor* m = b.Monster(Side::SideDef, At(0, 0), Reviving());
    m->GetCmpt<ActorReliveCmpt>()->CreateRelive({FP(10000)});
    int relives = 0;
    m->Event->AddEventListener(EventId(ActorEntityEventType::ActorStateEvent),
                               EventCallback::Bind<ActorStateEvent, const void*>(&relives, 1,
                                                                                 [&](ActorStateEvent e, const void*) {
                                                                                     relives += e == ActorStateEvent::Actor_Relive;
                                                                                 }),
                               &relives);
    m->TriggerDie();
    b.Step();
    b.Step();  // the timer runs now
    b.Registry().DestroyActor(m);
    // Four seconds is well past the two-second delay, so a timer that outlived the actor would
    // have sent its event by now.
    b.StepUntil(FP(4));
    EXPECT_EQ(relives, 0);
    EXPECT_TRUE(m->IsDestroyed);
}

TEST(ActorReliveCmpt, ActorKeptAliveAtZeroStillSpendsAnEntry) {
    ActorBattle b;
    TestActorStats stats = Reviving();
    TestActor* hero = b.Hero(At(0, 0), stats);
    // The die event is dropped under this flag, yet the component still sees the actor reach zero
    // and refills it.
    hero->BuffMgr->m_noDeath = true;
    hero->GetCmpt<ActorReliveCmpt>()->CreateRelive({FP(10000)});
    hero->TriggerDie();
    EXPECT_EQ(hero->CurrState(), S::Idle);
    b.Step();
    EXPECT_EQ(hero->ActorData_().HP(), 1000);
    EXPECT_EQ(hero->CurrState(), S::Idle);  // only Die maps the revive event
    EXPECT_FALSE(hero->GetCmpt<ActorReliveCmpt>()->CanRelive());
}

}  // namespace
}  // namespace BattleCore
