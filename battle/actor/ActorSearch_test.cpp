/*
 * Pins down which actors the registry's searches return and in what order, including ties, limits
 * and use of the random stream. Small hand-placed scenes fix each rule with exact positions. The
 * nearest-target search is then compared with a plain linear scan over many random scenes. Exact
 * order matters throughout, because the expected lists are compared element by element.
 */
#include <gtest/gtest.h>

#include <random>

#include "battle/actor/ActorTestUtil.h"

namespace BattleCore {
namespace {

using namespace testing;
using Sort = SkillRuleEventRandomSort;
using Side = ActorEntitySide;
using List = std::vector<ActorEntity*>;

TEST(ActorSearch, FindNearEnemyActorLimitsAndKeepsVisitingOrder) {
    ActorBattle b;
    TestActor* e1 = b.Monster(Side::SideDef, At(1, 0));
    TestActor* dead = b.Monster(Side::SideDef, At(1, 1));
    TestActor* e2 = b.Monster(Side::SideDef, At(5, 0));
    b.Hero(At(0, 1));  // own side: never a candidate
    dead->TriggerDie();
    struct Case {
        FP distance;
        List expected;
    };
    // The monsters stand at distances 1 and 5. A limit of 5 drops the second one because the
    // comparison is strict, and a slightly larger limit lets it in.
    const Case cases[] = {
        {FP::Zero, {e1, e2}},  // no limit
        {FP(-3), {e1, e2}},    // negative: squared, still no limit
        {FP(5), {e1}},         // strictly inside, centre distance only
        {FP(5) + FP::EN2, {e1, e2}},
    };
    for (const Case& c : cases) {
        // Starts with a stale entry, so the search must clear the list before filling it.
        List out{dead};
        // A count of 0 means that the number of results is not limited.
        b.Registry().FindNearEnemyActor(At(0, 0), Side::SideAtk, c.distance, out, 0, Sort::RandSortNone);
        EXPECT_EQ(out, c.expected) << c.distance.ToString();
    }
}

TEST(ActorSearch, RandomThinningDrawsOverTheWholeListEachTime) {
    ActorBattle b;
    List all;
    for (int i = 0; i < 5; ++i) all.push_back(b.Monster(Side::SideDef, At(i, 0)));
    // A copy of the generator replays the same draws without advancing the battle's own stream.
    TSRandom reference = b.context->random;
    List expected = all;
    // Both draws cover all five places, not just the remaining ones. With draws 3 and 0 the first
    // swap gives 3, 1, 2, 0, 4 and the second 1, 3, 2, 0, 4, so actors 1 and 3 are kept. A shuffle
    // that narrowed its range would pick differently.
    for (int i = 0; i < 2; ++i) std::swap(expected[static_cast<size_t>(reference.Next(0, 5))], expected[static_cast<size_t>(i)]);
    expected.resize(2);
    const uint64_t before = b.context->random.DrawCount();
    List out;
    b.Registry().FindNearEnemyActor(At(0, 0), Side::SideAtk, FP::Zero, out, 2, Sort::RandSortNone);
    EXPECT_EQ(out, expected);
    EXPECT_EQ(b.context->random.DrawCount() - before, reference.DrawCount() - before);
    // The number of draws is part of the result, since anything drawing later from the same stream
    // would shift with it.
    EXPECT_EQ(b.context->random.DrawCount() - before, 2u);
    // Not over-full: no draw.
    b.Registry().FindNearEnemyActor(At(0, 0), Side::SideAtk, FP::Zero, out, 5, Sort::RandSortNone);
    EXPECT_EQ(out, all);
    EXPECT_EQ(b.context->random.DrawCount() - before, 2u);
}

TEST(ActorSearch, SortedInsertionPutsTheNewcomerBeforeEqualOnes) {
    ActorBattle b;
    TestActor* d4 = b.Monster(Side::SideDef, At(4, 0));
    TestActor* d1a = b.Monster(Side::SideDef, At(0, 1));
    TestActor* d3 = b.Monster(Side::SideDef, At(-3, 0));
    TestActor* d1b = b.Monster(Side::SideDef, At(0, -1));
    (void)d4;
    List out;
    b.Registry().FindNearEnemyActor(At(0, 0), Side::SideAtk, FP::Zero, out, 3, Sort::RandDistance);
    // Visited in creation order: d4, then d1a before it, then d3 between them. Last comes d1b,
    // which goes ahead of the equally near d1a and pushes d4 out of the three places.
    EXPECT_EQ(out, (List{d1b, d1a, d3}));

    // Most bars, then most hit points, first; the newcomer wins ties.
    d1a->ActorData_().SetHP(500);
    d3->ActorData_().SetHpCount(2);
    b.Registry().FindNearEnemyActor(At(0, 0), Side::SideAtk, FP::Zero, out, 3, Sort::RandHpH2L);
    // d3 leads with two bars. d4 and d1b are equal, so the later d1b goes first, and d1a with 500
    // points is cut.
    EXPECT_EQ(out, (List{d3, d1b, d4}));
}

TEST(ActorSearch, FindNearActorBySideOrdersAndCuts) {
    ActorBattle b;
    TestActor* far = b.Monster(Side::SideDef, At(0, 3));
    TestActor* a = b.Monster(Side::SideDef, At(2, 0));
    TestActor* c = b.Monster(Side::SideDef, At(-2, 0));  // same distance as a, higher id
    TestActor* appearing = b.Monster(Side::SideDef, At(1, 0));
    // Puts the closest monster into Appear, where it must not be found; it is missing from all the
    // lists below.
    appearing->SM->PerformTransition(static_cast<int32_t>(ActorStateEvent::Actor_EnterAppear), nullptr);
    const ActorEntitySideFilter enemies(Side::SideAtk, true);
    // Order 0 keeps the visiting order, so the far monster at distance 3 comes first.
    EXPECT_EQ(b.Registry().FindNearActorBySide(At(0, 0), enemies, FP(5), 10, nullptr, 0), (List{far, a, c}));
    // Order 2 sorts by distance, then by ID: a and c are both at 2, far is at 3.
    EXPECT_EQ(b.Registry().FindNearActorBySide(At(0, 0), enemies, FP(5), 10, nullptr, 2), (List{a, c, far}));
    // The excluded actor does not use up the single place, so c moves up into it.
    EXPECT_EQ(b.Registry().FindNearActorBySide(At(0, 0), enemies, FP(5), 1, a, 2), (List{c}));
    EXPECT_EQ(b.Registry().FindNearActorBySide(At(0, 0), enemies, FP(5), 10, nullptr, 1), (List{a, c, far}));  // by z, then id
    // The reach grows by the candidate's radius: 2.5 + 0.5 just misses the one at 3.
    EXPECT_EQ(b.Registry().FindNearActorBySide(At(0, 0), enemies, FP(5) / FP(2), 10, nullptr, 0), (List{a, c}));
}

TEST(ActorSearch, NearestTargetKeepsThePlainSquaredDistanceAsItsLimit) {
    ActorBattle b;
    TestActor* hero = b.Hero();
    TestActorStats big;
    big.radius = FP(2);
    TestActor* first = b.Monster(Side::SideDef, At(3, 0), big);  // 9 − 4 < 99²: limit becomes 9
    TestActor* second = b.Monster(Side::SideDef, TSVector{FP(7) / FP(2), FP::Zero, FP::Zero}, big);  // 12.25 − 4 < 9
    (void)first;
    // The second monster is farther away and still wins. Taking the first sets the limit to its
    // plain 9 instead of the radius-reduced 5, and 8.25 is below 9.
    EXPECT_EQ(b.Registry().GetNearestTarget(hero, FP(99)), second);
    // A reach of 1 squares to 1, and the reduced distances 5 and 8.25 both exceed it.
    EXPECT_EQ(b.Registry().GetNearestTarget(hero, FP(1)), nullptr);
    EXPECT_EQ(b.Registry().GetNearestTarget(hero, FP::MaxValue), second);  // too large to square: used as it is

    // Nothing selectable: null; SideNone actors are never enemies.
    ActorBattle n;
    TestActor* h = n.Hero();
    TestActor* dead = n.Monster(Side::SideDef, At(1, 0));
    TestActor* hidden = n.Monster(Side::SideDef, At(2, 0));
    n.Monster(Side::SideNone, At(1, 1));
    dead->TriggerDie();
    hidden->BuffMgr->m_notToBeSelected = true;
    // The three monsters fail for different reasons: one is dead, one is flagged as not selectable
    // and one belongs to no side.
    EXPECT_EQ(n.Registry().GetNearestTarget(h, FP(99)), nullptr);
}

TEST(ActorSearch, DistanceTargetIsNullOnlyWithoutCandidates) {
    ActorBattle b;
    TestActor* hero = b.Hero();
    const ActorEntitySideFilter enemies(Side::SideAtk, true);
    EXPECT_EQ(b.Registry().GetDistanceTarget(hero, FP(10), enemies), nullptr);
    TestActor* m = b.Monster(Side::SideDef, At(20, 0));
    auto none = b.Registry().GetDistanceTarget(hero, FP(10), enemies);
    ASSERT_NE(none, nullptr);
    // A candidate out of reach gives an empty list, while no candidate at all gives null, so
    // callers must tell the two apart.
    EXPECT_TRUE(none->empty());
    auto one = b.Registry().GetDistanceTarget(hero, FP(20), enemies);
    EXPECT_EQ(*one, (List{m}));
    // Every side, the owner included.
    EXPECT_EQ(b.Registry().GetAllTarget(hero, FP(30)), (List{hero, m}));
}

// The plain scan the registry's nearest-target search must agree with: every enemy in the
// registry's order, the limit becoming the plain squared distance of each one taken.
ActorEntity* ScanNearestTarget(ActorEntityMgr& reg, const ActorEntity* own, FP maxDistance) {
    List candidates;
    reg.GetAllActorsBySide(ActorEntityHelper::GetEnemySide(*own), candidates);
    FP limit = maxDistance;
    // Negative reaches stay unsquared: with -3, an actor of radius 2 at the same spot still
    // counts, as 0 - 4 is below -3. The largest value also stays as it is, since squaring it would
    // overflow.
    if (maxDistance >= FP::Zero && maxDistance < FP::MaxValue / FP(2)) limit = maxDistance * maxDistance;
    ActorEntity* best = nullptr;
    for (ActorEntity* a : candidates) {
        if (!ActorEntityHelper::CanBeSelectAsTarget(a)) continue;
        const FP d = TSVector::DistanceSquare(a->Position(), own->Position());
        const FP r = a->ConfigData->RuntimeCapusRadius;
        // The radius is subtracted for the test but not from the stored limit. Of two actors at
        // distance 3 with radius 0.5 the later one wins, as 9 - 0.25 is below 9; with radius 0 the
        // earlier one stays.
        if (d - r * r < limit) {
            best = a;
            limit = d;
        }
    }
    return best;
}

TEST(ActorSearch, NearestTargetAgreesWithThePlainScanOverRandomScenes) {
    // A fixed seed makes a failing scene repeatable.
    std::mt19937 rng(20261228);
    auto pick = [&rng](int32_t n) { return static_cast<int32_t>(rng() % static_cast<uint32_t>(n)); };
    // SideDef is listed twice so that it is drawn twice as often as either other side.
    const Side sides[] = {Side::SideDef, Side::SideDef, Side::SideAtk, Side::SideNone};
    const FP radii[] = {FP::Zero, FP::Half, FP(1), FP(2), FP(37) / FP(10)};
    const FP reaches[] = {FP(1), FP(5), FP(99), FP::MaxValue, FP(-3), FP::Zero};
    int32_t found = 0, queries = 0;
    for (int32_t scene = 0; scene < 150; ++scene) {
        ActorBattle b;
        // Half the scenes on a coarse grid, where equal distances are common.
        const bool grid = scene % 2 == 0;
        auto place = [&] {
            // Whole coordinates from -4 to 4 on both axes; the other scenes use hundredths between
            // -20 and 20.
            if (grid) return At(pick(9) - 4, pick(9) - 4);
            return TSVector{FP(pick(4001) - 2000) / FP(100), FP::Zero, FP(pick(4001) - 2000) / FP(100)};
        };
        List all;
        const int32_t count = 1 + pick(40);
        for (int32_t i = 0; i < count; ++i) {
            TestActorStats stats;
            stats.radius = radii[pick(5)];
            TestActor* a = pick(6) == 0 ? b.Hero(place(), stats) : b.Monster(sides[pick(4)], place(), stats);
            // Five of the twelve outcomes make the actor dead, appearing, off the map,
            // unselectable or destroyed; the other seven leave it alone.
            switch (pick(12)) {
                case 0: a->TriggerDie(); break;
                case 1: a->SM->PerformTransition(static_cast<int32_t>(ActorStateEvent::Actor_EnterAppear), nullptr); break;
                case 2: a->IsLeaveMap = true; break;
                case 3: a->BuffMgr->m_notToBeSelected = true; break;
                case 4: b.Registry().DestroyActor(a); break;
                default: break;
            }
            all.push_back(a);
        }
        for (ActorEntity* own : all) {
            // Destroyed actors remain in the list but cannot serve as the searcher.
            if (ActorEntity::IsNullLike(own)) continue;
            const FP reach = reaches[pick(6)];
            ActorEntity* expected = ScanNearestTarget(b.Registry(), own, reach);
            EXPECT_EQ(b.Registry().GetNearestTarget(own, reach), expected) << "scene " << scene;
            ++queries;
            found += expected != nullptr;
        }
    }
    // The scenes reach both outcomes often.
    EXPECT_GT(found, queries / 4);
    EXPECT_LT(found, queries);
}

}  // namespace
}  // namespace BattleCore
