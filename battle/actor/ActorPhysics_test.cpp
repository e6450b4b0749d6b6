#include "battle/actor/ActorPhysics.h"

#include <gtest/gtest.h>

#include "battle/actor/ActorTestUtil.h"
#include "battle/fixmath/FixTestTables.h"

namespace BattleCore {
namespace {

using namespace testing;
using Side = ActorEntitySide;
using List = std::vector<ActorEntity*>;

// Monsters are 1 × 1 squares (radius 0.5, height 1) around their position.
struct PhysicsBattle : ActorBattle {
    PhysicsBattle() {
        Testing::LoadGeneratedTables();
        hero = Hero(At(0, 0));
        m1 = Monster(Side::SideDef, At(3, 0));
        m2 = Monster(Side::SideDef, At(6, 0));
        m3 = Monster(Side::SideDef, At(0, 4));
    }
    ActorPhysics& P() { return Registry().Physics(); }
    TestActor *hero, *m1, *m2, *m3;
};

TEST(ActorPhysics, SegmentAndSweptCircleListsInCandidateOrder) {
    PhysicsBattle b;
    List out{b.hero};
    b.P().RaycastActor(At(0, 0), TSVector::right, FP(10), out, Side::SideAtk, 0, b.hero);
    EXPECT_EQ(out, (List{b.m1, b.m2}));
    // Stops half a unit short of m2's near edge.
    b.P().RaycastActor(At(0, 0), TSVector::right, FP(5), out, Side::SideAtk, 0, b.hero);
    EXPECT_EQ(out, (List{b.m1}));
    b.P().RaycastActor(At(0, 0), At(0, 10), out, Side::SideAtk);
    EXPECT_EQ(out, (List{b.m3}));
    // Swept sideways by 1: the circle reaches m3's edge at z = 3.5 only in the full form's end circle.
    b.P().SphereCastActor(At(0, 0), FP(1), TSVector::forward, FP(5) / FP(2), out, Side::SideAtk, 0, nullptr, false);
    EXPECT_EQ(out, (List{b.m3}));
    b.P().SphereCastActor(At(0, 0), FP(1), TSVector::forward, FP(1) / FP(2), out, Side::SideAtk, 0, nullptr, true);
    EXPECT_TRUE(out.empty());
}

TEST(ActorPhysics, TargetTypeOneSearchesTheGivenSide) {
    PhysicsBattle b;
    List out;
    b.P().SphereCastActor(At(-2, 0), FP::Half, TSVector::right, FP(4), out, Side::SideAtk, 1, nullptr, true);
    EXPECT_EQ(out, (List{b.hero}));
    b.P().SphereCastActor(At(-2, 0), FP::Half, TSVector::right, FP(4), out, Side::SideAtk, 1, b.hero, true);
    EXPECT_TRUE(out.empty());  // the caster is skipped
}

TEST(ActorPhysics, UnhittableAndDeadActors) {
    PhysicsBattle b;
    List out;
    b.m1->BuffMgr->m_lossOfBarrier = true;
    b.P().RaycastActor(At(0, 0), TSVector::right, FP(10), out, Side::SideAtk, 0, nullptr);
    EXPECT_EQ(out, (List{b.m2}));
    EXPECT_FALSE(b.P().RaycastActor(At(0, 0), TSVector::right, FP(10), b.m1));
    b.m1->BuffMgr->m_lossOfBarrier = false;

    b.m2->SM->PerformTransition(static_cast<int32_t>(ActorStateEvent::Actor_EnterAppear), nullptr);
    EXPECT_FALSE(b.P().SphereCastActor(At(0, 0), FP::Half, TSVector::right, FP(10), b.m2, true));

    b.m3->TriggerDie();
    b.P().SphereOverlapActor(At(0, 4), FP(1), out, Side::SideAtk);
    EXPECT_TRUE(out.empty());  // the list forms pass over the dead
    EXPECT_TRUE(b.P().RaycastActor(At(0, 0), TSVector::forward, FP(10), b.m3));  // the single forms do not
}

TEST(ActorPhysics, CircleSectorAndBoxQueries) {
    PhysicsBattle b;
    List out;
    // A circle touching m1's edge at x = 2.5.
    b.P().SphereOverlapActor(At(1, 0), FP(3) / FP(2), out, Side::SideAtk);
    EXPECT_EQ(out, (List{b.m1}));
    EXPECT_TRUE(b.P().SphereOverlapActor(At(1, 0), FP(3) / FP(2), Side::SideAtk));
    EXPECT_FALSE(b.P().SphereOverlapActor(At(1, 0), FP(3) / FP(2) - FP::Precision, Side::SideAtk));

    // A 90° sector facing +x reaches m1 and m2, not m3 straight ahead in z.
    b.P().RangeOverlapActor(At(0, 0), FP(10), TSVector::right, FP(90), out, Side::SideAtk);
    EXPECT_EQ(out, (List{b.m1, b.m2}));
    // Facing away from m1, but m1's centre is within 0.01 of the sector's centre.
    b.P().RangeOverlapActor(TSVector{FP(3) + FP::EN3, FP::Zero, FP::Zero}, FP(1), TSVector::left, FP(10), out,
                            Side::SideAtk);
    EXPECT_EQ(out, (List{b.m1}));
    // Its extent counts only for the circle part: a sector brushing m1's corner but pointing away misses.
    b.P().RangeOverlapActor(At(3, 2), FP(2), TSVector::forward, FP(90), out, Side::SideAtk);
    EXPECT_TRUE(out.empty());

    // A 2 wide, 8 long box along +x from x = 1 to 9 holds m1 and m2.
    b.P().BoxOverlapActor(At(5, 0), FP(2), FP(8), TSVector::right, out, Side::SideAtk);
    EXPECT_EQ(out.size(), 2u);
    EXPECT_TRUE(b.P().BoxOverlapActor(At(0, 4), FP(1), FP(1), TSVector::forward, Side::SideAtk));
    EXPECT_FALSE(b.P().BoxOverlapActor(At(0, 8), FP(1), FP(1), TSVector::forward, Side::SideAtk));

    // Given candidate lists: null or empty returns at once with the result emptied.
    out = {b.hero};
    b.P().SphereOverlapActor(At(0, 0), FP(100), nullptr, out);
    EXPECT_TRUE(out.empty());
    const List only{b.m2, b.m1};
    b.P().SphereOverlapActor(At(0, 0), FP(100), &only, out);
    EXPECT_EQ(out, only);
}

// Any bullet type with a destroyed flag, a transform and a radius.
struct FakeBullet : Entity {
    FakeBullet(BattleContext& context, TSVector pos, FP radius) : Entity(context), m_radius(radius) {
        transform->SetPosition(pos);
    }
    std::string name() const override { return {}; }
    int32_t GetTypeId() const override { return 3; }
    FP Radius() const { return m_radius; }
    bool m_isDestoryed = false;
    FP m_radius;
};

TEST(ActorPhysics, FlyBulletQueriesTestTheBulletsCircle) {
    PhysicsBattle b;
    FakeBullet touching(*b.context, At(3, 0), FP(1));  // its circle reaches x = 2
    FakeBullet far(*b.context, At(10, 0), FP(1));
    FakeBullet gone(*b.context, At(0, 0), FP(1));
    gone.m_isDestoryed = true;
    const std::vector<FakeBullet*> bullets{&far, &touching, &gone};
    std::vector<FakeBullet*> out;
    b.P().SphereOverlapFlyBullet(At(0, 0), FP(2), &bullets, out);
    EXPECT_EQ(out, (std::vector<FakeBullet*>{&touching}));  // circles touching exactly overlap
    b.P().BoxOverlapFlyBullet(At(0, 0), FP(2), FP(2), TSVector::right, &bullets, out);
    EXPECT_TRUE(out.empty());  // the box ends at x = 1, the circle begins at 2
    b.P().BoxOverlapFlyBullet(At(1, 0), FP(2), FP(2), TSVector::right, &bullets, out);
    EXPECT_EQ(out, (std::vector<FakeBullet*>{&touching}));
    b.P().SphereOverlapFlyBullet(At(0, 0), FP(2), static_cast<const std::vector<FakeBullet*>*>(nullptr), out);
    EXPECT_TRUE(out.empty());
}

}  // namespace
}  // namespace BattleCore
