/*
 * Tests how a beam grows from its source, waits out its start delay and follows a moving caster.
 * The fixture fills one shared element, Fire turns it into a beam through the bullet manager, and
 * Steps moves the battle on by frames of a tenth of a second. A test therefore sets the element
 * before it calls Fire, then reads the beam's transform, its test rectangle or the hits gathered
 * so far.
 */
#include "battle/bullet/RayBullet.h"

#include <gtest/gtest.h>

#include "battle/bullet/BulletTestUtil.h"
#include "battle/fixmath/TSMath.h"

namespace BattleCore {
namespace {

using namespace testing;

constexpr int32_t kRayShoot = 5;

// A hero casting skill 1, whose repeat effect sees every hit of shoot id 5, at 10 frames a second;
// a beam along +z at 10 units a second with a rectangle test firing once.
struct RayFixture : testing::ShootFixture<SkillElemBullet> {
    void SetUp() override {
        Watch(kRayShoot);
        elem.m_bulletData.m_bulletType = SkillBulletType::RayBullet;
        elem.m_bulletData.m_initMoveSpeed = FP(10);
        SkillBulletTestParam& test = elem.m_bulletTestParam;
        test.m_hasShootPoint = true;
        test.m_shootTestParam.m_type = SkillShootTestType::SHOOTTEST_RECT;
        test.m_shootTestParam.m_rect.m_width = FP(1);
        test.m_shootFireCount.m_fireCount = 1;
    }
    RayBullet* Fire(TSVector pos = At(0, 0)) {
        BulletMgr& mgr = *b.context->bulletMgr;
        CreateRayBulletParam p = CreateRayBulletParam::CreateParam(elem);
        p.initPos = pos;
        p.initForward = TSVector::forward;
        return mgr.CreateRayBullet(mgr.CreateBaseParam(hero, 1, rows), p);
    }
    // Positions and lengths add up a tenth of a second at a time in fixed-point numbers, so they
    // are compared within a small margin.
    static bool Near(FP a, FP e) { return TSMath::Abs(a - e) < FP::EN3; }
};

TEST_F(RayFixture, GrowsFromItsSourceWithItsOwnRectangle) {
    elem.m_bulletTestParam.m_shootTestParam.m_type = SkillShootTestType::SHOOTTEST_DYNAMIC_RAY;
    elem.m_bulletTestParam.m_shootTestParam.m_dynamicRay.m_width = FP(3);
    // An exhausted function is dropped and no longer follows the beam.
    elem.m_bulletTestParam.m_shootFireCount.m_fireCount = 100;
    RayBullet* first = Fire(At(5, 0));
    ASSERT_NE(first, nullptr);
    Steps(2);
    RayBullet* second = Fire(At(5, 0));
    Steps(1);
    // Ten units a second for three frames of 0.1 s make 3; the second beam, fired two frames
    // later, has grown for one frame and is 1 long.
    EXPECT_TRUE(Near(first->m_bulletTestParam.m_shootTestParam.m_rect.m_length, FP(3)));
    EXPECT_TRUE(Near(second->m_bulletTestParam.m_shootTestParam.m_rect.m_length, FP(1)));
    EXPECT_EQ(first->m_bulletTestParam.m_shootTestParam.m_rect.m_width, FP(3)) << "the dynamic ray's width";
    EXPECT_EQ(elem.m_bulletTestParam.m_shootTestParam.m_rect.m_width, FP(1)) << "the element keeps its own";
    // The beams have written 3 and 1 by now, so an unchanged 2 here shows that growth goes to each
    // beam's own copy.
    EXPECT_EQ(elem.m_bulletTestParam.m_shootTestParam.m_rect.m_length, FP(2));
    EXPECT_EQ(first->transform->SourcePosition(), At(5, 0));

    elem.m_bulletData.m_initMoveSpeed = FP::Zero;
    RayBullet* still = Fire(At(5, 0));
    Steps(2);
    // Without speed the head never leaves the source, so the rectangle keeps a length of zero.
    EXPECT_EQ(still->transform->position(), At(5, 0));
    EXPECT_EQ(still->m_bulletTestParam.m_shootTestParam.m_rect.m_length, FP::Zero);
}

TEST_F(RayFixture, FiresOnlyOnceFlying) {
    // A beam ended during its start delay never fires; one left alone hits the monster at its start.
    elem.m_bulletData.m_delayMove = Tenths(3);
    elem.m_bulletData.m_ignoreSpeedAdditive = true;
    for (const bool endEarly : {true, false}) {
        // The two rounds stand ten units apart, so the monster left over from the first is out of
        // the second beam's way.
        TestActor* m = b.Monster(ActorEntitySide::SideDef, At(endEarly ? 20 : 30, 1));
        hits.clear();
        RayBullet* r = Fire(At(endEarly ? 20 : 30, 0));
        ASSERT_NE(r, nullptr);
        EXPECT_FALSE(r->m_isFlying);
        if (endEarly) b.context->bulletMgr->DestoryBindNormalBullet(*r);
        // Eight frames are 0.8 s, well past the start delay of 0.3 s, so a beam that was still
        // alive has had time to fly and hit.
        Steps(8);
        EXPECT_EQ(Live(r), !endEarly);
        EXPECT_EQ(hits.size(), endEarly ? 0u : 1u);
        if (!endEarly) {
            EXPECT_EQ(hits[0], m);
        }
    }
}

TEST_F(RayFixture, SourceFollowsTheCaster) {
    elem.m_bulletData.m_rayBulletSourcePosMoveType = RayBulletSourcePosMoveType::MoveTypeFollowActor;
    RayBullet* r = Fire(At(0, 0));
    Steps(1);
    hero->transform->SetPosition(At(2, 0));
    Steps(1);
    EXPECT_EQ(r->transform->SourcePosition(), At(2, 0));
    // Two frames at 10 units a second bring the head to z = 2, and its x stays 0 although the
    // source moved to x = 2.
    EXPECT_TRUE(Near(r->transform->position().z, FP(2))) << "the head keeps its own course";
    EXPECT_EQ(r->transform->position().x, FP::Zero);
}

}  // namespace
}  // namespace BattleCore
